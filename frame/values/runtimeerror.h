// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>

// The failures a program does not handle itself: the frame reports them in a
// message box and ends the program.
enum class ErrorKind { Overflow, TypeMismatch, DivisionByZero, InvalidArgument, IndexOutOfRange };

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(ErrorKind kind);

    ErrorKind kind() const { return kind_; }
    // The Spanish text shown to the user.
    QString message() const;
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
    QByteArray utf8_;
};
