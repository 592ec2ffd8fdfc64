// SPDX-License-Identifier: MIT
#pragma once

// How every fuzz target reads libFuzzer's bytes, so that one saved input
// replays the same case: the first byte chooses the regional settings and
// how the text is spelt, the bytes after it are the text.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct FuzzInput {
    const std::uint8_t* data;
    std::size_t size;

    // Bit 0 of the first byte: Spanish (decimal comma) or English (decimal
    // period) settings, applied at once as the programs' regional settings.
    void UseSettings() const
    {
        const bool english = size > 0 && (data[0] & 1);
        QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Spanish, QLocale::Spain));
    }

    // The text from byte `from` on. Bit 1 of the first byte: raw UTF-16
    // (little-endian code units, any of them, lone surrogates included), or
    // Latin-1 bytes, where 0xFF brings in the next two bytes as one UTF-16
    // code unit: short numbers are found far sooner in that spelling.
    QString Text(std::size_t from = 1) const
    {
        QString text;
        const bool utf16 = size > 0 && (data[0] & 2);
        for (std::size_t i = from; i < size; ++i) {
            if (utf16 || data[i] == 0xFF) {
                if (!utf16)
                    ++i;
                if (i + 1 >= size)
                    break;
                text += QChar(char16_t(data[i] | data[i + 1] << 8));
                ++i;
            } else {
                text += QChar(char16_t(data[i]));
            }
        }
        return text;
    }
};

// Quotes a text with every character outside printable ASCII as \uXXXX.
inline QByteArray Quoted(const QString& text)
{
    QByteArray quoted = "\"";
    for (const QChar c : text)
        quoted += c.unicode() >= 32 && c.unicode() < 127 ? QByteArray(1, char(c.unicode()))
                                                         : QByteArray("\\u") + QByteArray::number(c.unicode(), 16);
    return quoted + '"';
}

// A broken invariant of a target whose input is no regional text: says
// which, and aborts.
inline void Require(bool holds, const char* invariant)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// A broken invariant: says which and for what text, and aborts, so that
// libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* invariant, const QString& text)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s; text %s under %s settings\n", invariant, Quoted(text).constData(),
                 qPrintable(QLocale().name()));
    std::abort();
}
