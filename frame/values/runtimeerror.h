// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The failures a program does not handle itself: the frame reports them in a
// message box and ends the program.
enum class ErrorKind { Overflow, TypeMismatch, DivisionByZero, InvalidArgument, IndexOutOfRange };

// The step-through view reads a thrown error with gdb, without calling the
// program's code: the kind at a fixed place, right after the vtable pointer,
// and the cause by its member's name. Keep both where they are.
class RunTimeError : public std::exception {
public:
    explicit RunTimeError(ErrorKind kind, QString cause = {});

    ErrorKind kind() const { return kind_; }
    // The Spanish text shown to the user, the same for every error of a kind.
    QString message() const;
    // What caused this error, with the values that did, in plain Spanish:
    // "7 / 0: división entre cero". Built where the error is raised.
    const QString& cause() const { return cause_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
    QString cause_;
    QByteArray utf8_;
};
