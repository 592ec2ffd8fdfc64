// SPDX-License-Identifier: MIT
#pragma once

#include "runtimeerror.h"

#include <QByteArray>

#include <functional>
#include <optional>

// The kind of run-time error an action raised; empty when it raised none.
//   QCOMPARE(ErrorOf([&] { result = ToInteger(text); }), Raised(ErrorKind::Overflow));
using Raised = std::optional<ErrorKind>;
inline constexpr Raised NoError = std::nullopt;

inline Raised ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RunTimeError& error) {
        return error.kind();
    }
    return NoError;
}

// How QCOMPARE shows a Raised value when a comparison fails.
inline char* toString(const Raised& raised)
{
    static const char* const names[] = {"Overflow", "TypeMismatch", "DivisionByZero", "InvalidArgument",
                                        "IndexOutOfRange"};
    return qstrdup(raised ? names[int(*raised)] : "no error");
}
