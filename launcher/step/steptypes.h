// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace launcher {

// One parameter or local variable of the routine where the program stands.
struct StepVariable {
    QString name;         // as in the code
    QString value;        // as the program would write it: integers as numbers, doubles as
                          // NumberText writes them (regional decimal mark), texts in quotes,
                          // arrays as their bounds and elements, "(1 a 3): 4; 5; 6"; "sin valor" when
                          // not yet initialised
    bool changed = false; // changed since the previous stop in the same routine call
    bool watched = false; // watched with "Vigilar" in this call
    qint64 low = 0;       // an array's first index
    QStringList items = {}; // an array's elements, each written as value writes it
    QString brief = {};   // a long value as it is spoken, «600 elementos; los primeros, 3, 5, 1, 6…»;
                          // empty when the value is short enough to be spoken whole

    QString Spoken() const { return brief.isEmpty() ? value : brief; }
};

// What a local shows before its declaration has run.
inline const QString kNoValue = QStringLiteral("sin valor");

// The variable of that name in the list, or null.
inline const StepVariable* VariableNamed(const QList<StepVariable>& variables, const QString& name)
{
    for (const StepVariable& variable : variables)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

// Where the program stands: a line of its own code.
struct StepStop {
    QString function; // the routine as the student knows it, e.g. "cmdSum_Click" or "Digitos"
    QString source;   // relative to the source tree, as in CourseProgram::sources, e.g. "suma/frmsuma.cpp"
    int line = 0;     // 1-based
    QList<StepVariable> variables; // parameters then locals of that routine; form controls not listed
    QString happened = {}; // "Qué ha pasado": what the line just run did, in one sentence; may be empty
    QStringList told = {}; // the variables whose new value "happened" gives: not said again
    QString watchChange = {}; // when a watched variable's change stopped the run: «suma pasa de 6 a 10.»
};

// How the run was last resumed.
enum class Step { None, Next, In, Out, Continue };

} // namespace launcher

Q_DECLARE_METATYPE(launcher::StepStop)
