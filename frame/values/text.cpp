// SPDX-License-Identifier: MIT
#include "text.h"

#include "conversions.h"
#include "runtimeerror.h"

#include <array>

namespace {

// Codes 128 to 159 of Windows-1252; zero marks the five unassigned codes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code of "?", which WindowsCode also gives any character that has no Windows-1252 code.
constexpr int kQuestionMark = 63;

// Codes below 128 and from 160 to 255 are the same in Unicode and Windows-1252; the rest are
// looked up in kHighControls, whose index i stands for code 128 + i. A zero entry never matches,
// because a character with Unicode 0 has already returned.
int WindowsCode(QChar c)
{
    const char16_t unicode = c.unicode();
    if (unicode < 128 || (unicode >= 160 && unicode <= 255))
        return unicode;
    for (int i = 0; i < int(kHighControls.size()); ++i)
        if (kHighControls[i] == unicode)
            return 128 + i;
    return kQuestionMark;
}

// A code of 63 means either "?" itself or a character outside the repertoire; only the first
// counts as inside.
bool InRepertoire(QChar c) { return WindowsCode(c) != kQuestionMark || c == u'?'; }

// QChar maps one character to one (ß stays ß), so no mapping changes the
// length of a text; a partner outside Windows-1252 (µ to Greek Μ) is refused.
template <typename Map>
QString MapEachCharacter(const QString& text, Map map)
{
    // Each mapped character replaces the one in the copy only when it has a Windows-1252 code;
    // otherwise the original stays.
    QString result = text;
    for (QChar& c : result) {
        const QChar mapped = map(c);
        if (InRepertoire(mapped))
            c = mapped;
    }
    return result;
}

} // namespace

Int32 Length(const QString& text) { return Int32(text.size()); }

QString Substring(const QString& text, Int32 start, Int32 count)
{
    if (start.value() < 1) {
        throw RunTimeError(ErrorKind::InvalidArgument,
                           QStringLiteral("Substring desde la posición %1: la primera posición es la 1")
                               .arg(start.value()));
    }
    if (count.value() < 0) {
        throw RunTimeError(ErrorKind::InvalidArgument,
                           QStringLiteral("Substring de %1 caracteres: el número de caracteres no puede ser negativo")
                               .arg(count.value()));
    }
    // mid cuts the count short at the end and gives "" when the start lies past it:
    // Substring("Hola", 3, 5) is mid(2, 5), which is "la".
    return text.mid(start.value() - 1, count.value());
}

Int16 CharCode(const QString& text)
{
    if (text.isEmpty()) {
        throw RunTimeError(ErrorKind::InvalidArgument,
                           QStringLiteral("CharCode de \"\": el texto está vacío y no tiene ningún carácter"));
    }
    // WindowsCode gives codes from 0 to 255, which fit an Int16.
    return Int16(WindowsCode(text[0]));
}

QString ToUpper(const QString& text)
{
    return MapEachCharacter(text, [](QChar c) { return c.toUpper(); });
}

QString ToLower(const QString& text)
{
    return MapEachCharacter(text, [](QChar c) { return c.toLower(); });
}
