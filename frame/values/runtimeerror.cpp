// SPDX-License-Identifier: MIT
#include "runtimeerror.h"

#include <utility>

namespace {

// Every kind has its own text; the empty string after the switch is reached only by a value
// outside the enumeration.
QString MessageFor(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Overflow: return QStringLiteral("Error de ejecución: desbordamiento");
    case ErrorKind::TypeMismatch: return QStringLiteral("Error de ejecución: el valor no es un número");
    case ErrorKind::DivisionByZero: return QStringLiteral("Error de ejecución: división por cero");
    case ErrorKind::InvalidArgument: return QStringLiteral("Error de ejecución: argumento no válido");
    case ErrorKind::IndexOutOfRange: return QStringLiteral("Error de ejecución: índice fuera del intervalo");
    }
    return {};
}

} // namespace

// The UTF-8 bytes are kept in a member so that the pointer what() returns lives as long as the
// error.
RunTimeError::RunTimeError(ErrorKind kind, QString cause)
    : kind_(kind), cause_(std::move(cause)), utf8_(MessageFor(kind).toUtf8())
{
}

// Rebuilt from the kind on each call, so it gives the same text that what() holds in UTF-8.
QString RunTimeError::message() const { return MessageFor(kind_); }

const char* RunTimeError::what() const noexcept { return utf8_.constData(); }
