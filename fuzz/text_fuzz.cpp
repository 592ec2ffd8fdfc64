// SPDX-License-Identifier: MIT
// Any text through the Windows-1252 text functions. Bytes 1 to 4 are a
// start and a count for Substring; the rest is the text.
// - case mapping never changes a text's length, and a character of the
//   Windows-1252 repertoire stays in it;
// - every character's code lies from 0 to 255;
// - Substring gives the characters from start on, at most count of them, or
//   the invalid-argument error for a start below 1 or a negative count.
#include "fuzzinput.h"
#include "values.h"

namespace {

bool InRepertoire(QChar c) { return CharCode(QString(c)).value() != '?' || c == u'?'; }

void CheckCaseMapping(const QString& text, const QString& mapped)
{
    Require(mapped.size() == text.size(), "case mapping keeps the length", text);
    for (qsizetype i = 0; i < text.size(); ++i)
        Require(!InRepertoire(text[i]) || InRepertoire(mapped[i]), "case mapping stays in Windows-1252", text);
}

void CheckSubstring(const QString& text, int start, int count)
{
    try {
        const QString part = Substring(text, start, count);
        Require(start >= 1 && count >= 0, "Substring refuses a start below 1 and a negative count", text);
        Require(part.size() <= count && text.mid(start - 1).startsWith(part) &&
                    (part.size() == count || start - 1 + part.size() >= text.size()),
                "Substring gives count characters from start, fewer past the end", text);
    } catch (const RunTimeError& error) {
        Require(error.kind() == ErrorKind::InvalidArgument && (start < 1 || count < 0),
                "Substring raises only the invalid-argument error", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input{data, size};
    if (size < 5)
        return 0;
    const QString text = input.Text(5);

    Require(Length(text).value() == text.size(), "Length counts the characters", text);
    CheckCaseMapping(text, ToUpper(text));
    CheckCaseMapping(text, ToLower(text));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = CharCode(QString(text[i])).value();
        Require(code >= 0 && code <= 255, "character codes lie from 0 to 255", text);
    }
    // Small starts and counts, either sign, reach the text's ends.
    CheckSubstring(text, std::int16_t(data[1] | data[2] << 8), std::int16_t(data[3] | data[4] << 8));
    return 0;
}
