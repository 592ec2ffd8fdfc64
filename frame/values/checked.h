// SPDX-License-Identifier: MIT
#pragma once

#include "arithmetic.h"
#include "raise.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// A whole number held in T (16 or 32 bits) whose every operation checks the
// range: a result that does not fit raises the overflow run-time error instead
// of wrapping around. Storing a double rounds it half to even first.
template <typename T>
class Checked {
public:
    using Rep = T;
    static constexpr T Min = std::numeric_limits<T>::min();
    static constexpr T Max = std::numeric_limits<T>::max();
    static constexpr int Bits = std::numeric_limits<T>::digits + 1;

    constexpr Checked() = default;

    template <std::integral I>
    constexpr Checked(I value) : value_(Fit(static_cast<long long>(value))) {}

    template <std::floating_point F>
    Checked(F value) : value_(Round(static_cast<double>(value))) {}

    template <typename U>
    constexpr Checked(Checked<U> other) : value_(Fit(other.value())) {}

    constexpr T value() const { return value_; }
    constexpr explicit operator double() const { return value_; }

    Checked& operator+=(Checked other) { return *this = *this + other; }
    Checked& operator-=(Checked other) { return *this = *this - other; }
    Checked& operator*=(Checked other) { return *this = *this * other; }
    // With a double the operation is done in doubles, then rounded on storing.
    template <std::floating_point F> Checked& operator+=(F other) { return *this = *this + other; }
    template <std::floating_point F> Checked& operator-=(F other) { return *this = *this - other; }
    template <std::floating_point F> Checked& operator*=(F other) { return *this = *this * other; }
    Checked& operator++() { return *this += 1; }
    Checked& operator--() { return *this -= 1; }
    Checked operator++(int) { const Checked old = *this; ++*this; return old; }
    Checked operator--(int) { const Checked old = *this; --*this; return old; }
    Checked operator-() const { return Result(0, Operation::Negate, value_, -static_cast<long long>(value_)); }

    friend Checked operator+(Checked a, Checked b)
    {
        return Result(a.value_, Operation::Add, b.value_, static_cast<long long>(a.value_) + b.value_);
    }
    friend Checked operator-(Checked a, Checked b)
    {
        return Result(a.value_, Operation::Subtract, b.value_, static_cast<long long>(a.value_) - b.value_);
    }
    friend Checked operator*(Checked a, Checked b)
    {
        return Result(a.value_, Operation::Multiply, b.value_, static_cast<long long>(a.value_) * b.value_);
    }
    // "/" always divides as doubles; IntDiv and Mod below divide whole numbers.
    friend double operator/(Checked a, Checked b) { return Divide(a.value_, b.value_); }
    friend constexpr auto operator<=>(Checked a, Checked b) = default;
    friend constexpr bool operator==(Checked a, Checked b) = default;

    // With a double on either side the operation is done in doubles.
    template <std::floating_point F> friend double operator+(Checked a, F b)
    {
        return CheckFinite(a.value_, Operation::Add, b, a.value_ + b);
    }
    template <std::floating_point F> friend double operator+(F a, Checked b)
    {
        return CheckFinite(a, Operation::Add, b.value_, a + b.value_);
    }
    template <std::floating_point F> friend double operator-(Checked a, F b)
    {
        return CheckFinite(a.value_, Operation::Subtract, b, a.value_ - b);
    }
    template <std::floating_point F> friend double operator-(F a, Checked b)
    {
        return CheckFinite(a, Operation::Subtract, b.value_, a - b.value_);
    }
    template <std::floating_point F> friend double operator*(Checked a, F b)
    {
        return CheckFinite(a.value_, Operation::Multiply, b, a.value_ * b);
    }
    template <std::floating_point F> friend double operator*(F a, Checked b)
    {
        return CheckFinite(a, Operation::Multiply, b.value_, a * b.value_);
    }
    template <std::floating_point F> friend double operator/(Checked a, F b) { return Divide(a.value_, b); }
    template <std::floating_point F> friend double operator/(F a, Checked b) { return Divide(a, b.value_); }
    template <std::floating_point F> friend auto operator<=>(Checked a, F b) { return a.value_ <=> b; }
    template <std::floating_point F> friend bool operator==(Checked a, F b) { return a.value_ == b; }

    // A plain whole number is compared as it is: a comparison never overflows.
    template <std::integral I> friend constexpr auto operator<=>(Checked a, I b)
    {
        return static_cast<long long>(a.value_) <=> static_cast<long long>(b);
    }
    template <std::integral I> friend constexpr bool operator==(Checked a, I b)
    {
        return static_cast<long long>(a.value_) == static_cast<long long>(b);
    }

    // The result of an operation, worked out exactly in 64 bits: stored when
    // it fits, else the overflow error, explained with the operation.
    static constexpr Checked Result(long long left, Operation operation, long long right, long long exact)
    {
        if (exact < Min || exact > Max)
            RaiseOverflow(left, operation, right, exact, Bits);
        Checked result;
        result.value_ = static_cast<T>(exact);
        return result;
    }

private:
    static constexpr T Fit(long long value)
    {
        if (value < Min || value > Max)
            RaiseOutOfRange(value, Bits);
        return static_cast<T>(value);
    }

    static T Round(double value)
    {
        const double rounded = std::nearbyint(value); // half to even under the default rounding mode
        if (!(rounded >= Min && rounded <= Max))      // also rejects NaN
            RaiseRoundedOutOfRange(value, Bits);
        return static_cast<T>(rounded);
    }

    T value_ = 0;
};

using Int16 = Checked<std::int16_t>;
using Int32 = Checked<std::int32_t>;

// Mixing a 16-bit and a 32-bit operand widens to 32 bits, as the language of
// the course does. Templates, so that a plain int operand is not drawn in.
template <typename A, typename B>
concept MixedWidths = (std::same_as<A, Int16> && std::same_as<B, Int32>) ||
                      (std::same_as<A, Int32> && std::same_as<B, Int16>);

template <typename A, typename B> requires MixedWidths<A, B>
Int32 operator+(A a, B b) { return Int32(a) + Int32(b); }
template <typename A, typename B> requires MixedWidths<A, B>
Int32 operator-(A a, B b) { return Int32(a) - Int32(b); }
template <typename A, typename B> requires MixedWidths<A, B>
Int32 operator*(A a, B b) { return Int32(a) * Int32(b); }
template <typename A, typename B> requires MixedWidths<A, B>
double operator/(A a, B b) { return Int32(a) / Int32(b); }
template <typename A, typename B> requires MixedWidths<A, B>
auto operator<=>(A a, B b) { return Int32(a) <=> Int32(b); }
template <typename A, typename B> requires MixedWidths<A, B>
bool operator==(A a, B b) { return Int32(a) == Int32(b); }

// Integer division truncates toward zero; the remainder takes the dividend's
// sign. A plain whole-number divisor takes the dividend's type; a 16-bit and
// a 32-bit operand widen to 32 bits, as above.
template <typename T>
Checked<T> IntDiv(Checked<T> dividend, std::type_identity_t<Checked<T>> divisor)
{
    if (divisor.value() == 0)
        RaiseDivisionByZero(dividend.value(), Operation::IntDiv, 0);
    // -32768 divided by -1 overflows
    return Checked<T>::Result(dividend.value(), Operation::IntDiv, divisor.value(),
                              static_cast<long long>(dividend.value()) / divisor.value());
}

template <typename T>
Checked<T> Mod(Checked<T> dividend, std::type_identity_t<Checked<T>> divisor)
{
    if (divisor.value() == 0)
        RaiseDivisionByZero(dividend.value(), Operation::Mod, 0);
    return Checked<T>::Result(dividend.value(), Operation::Mod, divisor.value(),
                              static_cast<long long>(dividend.value()) % divisor.value());
}

template <typename A, typename B> requires MixedWidths<A, B>
Int32 IntDiv(A dividend, B divisor) { return IntDiv(Int32(dividend), Int32(divisor)); }
template <typename A, typename B> requires MixedWidths<A, B>
Int32 Mod(A dividend, B divisor) { return Mod(Int32(dividend), Int32(divisor)); }
