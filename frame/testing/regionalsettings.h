// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

// The settings the tests run under (a decimal comma, digit groups of
// periods), and the other number shape the programs must follow (a decimal
// period, digit groups of commas).
inline const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);
inline const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Puts regional settings in force for as long as it lives and gives back the
// earlier ones when it goes out of scope, also when a check failed part-way
// through the test.
class RegionalSettings {
public:
    explicit RegionalSettings(const QLocale& settings) { QLocale::setDefault(settings); }
    // English settings when asked for a decimal period, else as they are.
    explicit RegionalSettings(bool decimalPeriod) : RegionalSettings(decimalPeriod ? kEnglish : QLocale()) {}
    ~RegionalSettings() { QLocale::setDefault(earlier_); }
    RegionalSettings(const RegionalSettings&) = delete;
    RegionalSettings& operator=(const RegionalSettings&) = delete;

private:
    const QLocale earlier_;
};
