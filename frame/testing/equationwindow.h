// SPDX-License-Identifier: MIT
#pragma once

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "scriptedsession.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

// The "Resolución de una ecuación" window, RootFinder's or Ecuaciones', as
// the program opens it (its load handler run by the frame, then shown), with
// a scripted desktop behind it.
template <typename Form>
struct EquationWindow {
    ScriptedSession session;
    Form form;

    EquationWindow()
    {
        LoadForm(form);
        form.show();
    }

    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(form, name); }
    void Press(const QString& button) { Click(Find<QPushButton>(form, button)); }

    // Types the three coefficients and clicks "Calcular".
    void Calcular(const QString& a, const QString& b, const QString& c)
    {
        Type(Box("txtA"), a);
        Type(Box("txtB"), b);
        Type(Box("txtC"), c);
        Press("cmdCalcular");
    }

    // The texts of these rows of result controls as the user reads them,
    // visible controls only: a row's joined by blanks, the rows by " / ";
    // "" when none shows.
    QString Shown(const QList<QStringList>& rows) const
    {
        QStringList shownRows;
        for (const QStringList& row : rows) {
            QStringList shown;
            for (const QString& name : row) {
                const QWidget* control = Find<QWidget>(form, name);
                if (!control->isVisible())
                    continue;
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    shown << label->text();
                else
                    shown << qobject_cast<const QLineEdit*>(control)->text();
            }
            if (!shown.isEmpty())
                shownRows << shown.join(u' ');
        }
        return shownRows.join(QStringLiteral(" / "));
    }

    // "editable", "read-only" or "disabled" when all three coefficient boxes
    // agree, else "mixed".
    QString Coefficients() const
    {
        QStringList states;
        for (const char* name : {"txtA", "txtB", "txtC"}) {
            const QLineEdit* box = Box(name);
            states << (!box->isEnabled() ? "disabled" : box->isReadOnly() ? "read-only" : "editable");
        }
        states.removeDuplicates();
        return states.size() == 1 ? states.first() : QStringLiteral("mixed");
    }
};

// The tests both windows share, each run from a test function of its own
// with its own rows. Window is the test's EquationWindow, which adds
// Results(): the result controls as the user reads them.

// The columns of a row of coefficients, typed under English settings when
// decimalPeriod is set.
inline void AddCoefficientColumns()
{
    QTest::addColumn<bool>("decimalPeriod");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
}

// "Calcular" shows the row's "results"; the coefficients keep their texts,
// in the state the window leaves them in while a result shows.
template <typename Window>
void EquationShowsTheRoots(const QString& coefficients)
{
    QFETCH(bool, decimalPeriod);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    const RegionalSettings settings(decimalPeriod);
    Window window;

    window.Calcular(a, b, c);

    QTEST(window.Results(), "results");
    QCOMPARE(window.Coefficients(), coefficients);
    QCOMPARE(window.Box("txtA")->text(), a);
    QCOMPARE(window.Box("txtB")->text(), b);
    QCOMPARE(window.Box("txtC")->text(), c);
    QVERIFY(window.session.messages.isEmpty());
    QVERIFY(!window.session.exitStatus);
}

// "Calcular" answers in the row's "message" and shows no result; the
// coefficients keep their texts, in the row's state of "coefficients".
template <typename Window>
void EquationAnswersInAMessage()
{
    QFETCH(bool, decimalPeriod);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, message);
    const RegionalSettings settings(decimalPeriod);
    Window window;

    window.Calcular(a, b, c);

    QCOMPARE(window.session.messages, QStringList{message});
    QCOMPARE(window.Results(), QString());
    QTEST(window.Coefficients(), "coefficients");
    QCOMPARE(window.Box("txtA")->text(), a);
    QCOMPARE(window.Box("txtB")->text(), b);
    QCOMPARE(window.Box("txtC")->text(), c);
    QVERIFY(!window.session.exitStatus);
}

// Both windows check the double range at every step: a square, a product or
// a root beyond it ends the program with the overflow error.
inline void EquationBeyondTheDoubleRange_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("b²") << "1" << "1e200" << "0";
    QTest::newRow("4a") << "1e308" << "0" << "1";
    QTest::newRow("4ac") << "1e200" << "0" << "1e200";
    QTest::newRow("a root") << "1e-300" << "1e10" << "1e10";
    QTest::newRow("the first-degree root") << "0" << "1e-300" << "1e300";
}

template <typename Window>
void EquationBeyondTheDoubleRange()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    Window window;

    window.Calcular(a, b, c);

    QCOMPARE(window.session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
    QCOMPARE(window.session.exitStatus, 1);
}
