// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace launcher {

// One error or warning of a build of a student's copy, from g++'s
// structured output (-fdiagnostics-format=json) or, for a link error, from
// the linker, which has none. Lines and columns are 1-based.
struct Diagnostic {
    enum class Kind { Error, Warning };
    Kind kind = Kind::Error;
    QString file; // the copy's file name (frmsuma.cpp); empty when outside the copy
    int line = 0;
    int column = 0;
    QString message; // the compiler's own, in its language
    QString option;  // the warning's flag (-Wunused-variable); empty for errors
    // gcc's first fix-it hint: the text it would put at fixLine (";", a
    // closest name), empty when it offers none.
    QString fixText;
    int fixLine = 0;
    QString declaredFile; // where a note says the named routine is declared
    int declaredLine = 0;
    bool linker = false;  // an undefined reference, found by the linker
    QString sentence;     // what the student reads: BeginnerSentence or the message
};

// The diagnostics of one build's output (Ninja's, with each compiler run's
// JSON on a line of its own and the linker's lines), those of the copy's
// own files first, in the order the compiler gave them. Files are named
// relative to copyFolder.
QList<Diagnostic> ReadDiagnostics(const QByteArray& output, const QString& copyFolder);

} // namespace launcher
