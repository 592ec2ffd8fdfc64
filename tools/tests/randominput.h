// SPDX-License-Identifier: MIT
#pragma once

// What a student may type into a box or answer to a prompt, drawn at random
// from a seeded generator so that a session repeats from its seed: numbers
// small and at every type's edge, with either decimal mark, groups and
// exponents; empty texts and blanks; words, digit strings and operators;
// control characters, characters outside Windows-1252, emoji and lone
// surrogates; forty digits; texts of 40 000 characters and of one megabyte;
// and Cancel.

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : random_(seed) {}

    // After this many prompts in one click every answer is Cancel or "0" in
    // turn, which ends every loop of prompts the programs have.
    static constexpr int kPromptsBeforeWindingDown = 40;

    // The answer to the given prompt, the how-manieth of its click; nothing
    // for Cancel.
    std::optional<QString> Answer(const QString& prompt, int promptOfTheClick)
    {
        if (promptOfTheClick > kPromptsBeforeWindingDown)
            return promptOfTheClick % 2 ? std::nullopt : std::optional(QStringLiteral("0"));
        if (Chance(10))
            return std::nullopt;
        if (const auto largest = kLargestAnswer.find(prompt); largest != kLargestAnswer.end())
            return QString::number(Between(-5, *largest));
        return Chance(75) ? Number() : Text(); // most prompts ask for a number: sessions go on further
    }

    // A whole number from low to high, both included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // True with the given chance in a hundred.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <std::size_t N>
    QString OneOf(const std::array<const char16_t*, N>& texts)
    {
        return QString::fromUtf16(texts[Between(0, int(N) - 1)]);
    }

    QString Text()
    {
        const int kind = Between(1, 1000); // in a thousand
        if (kind <= 500)
            return Number();
        if (kind <= 580)
            return QString();
        if (kind <= 620)
            return OneOf(kBlanks);
        if (kind <= 790)
            return Word();
        if (kind <= 820)
            return ControlCharacters();
        if (kind <= 870)
            return OneOf(kOutsideWindows1252);
        if (kind <= 978)
            return Text() + Text();
        if (kind <= 998)
            return Word().repeated(40'000 / 8); // past the 16-bit lengths
        return QStringLiteral("Dábale arroz a la zorra el abad ").repeated(32'768); // a megabyte
    }

    // Mostly small numbers, so that loops stay short; now and then one at the
    // edge of a 16-bit, 32-bit or double value, or forty digits long.
    QString Number()
    {
        const int kind = Between(1, 100);
        QString number;
        if (kind <= 55)
            number = QString::number(Between(-20, 100));
        else if (kind <= 65)
            number = QString::number(Between(100, 2000));
        else if (kind <= 78)
            number = QString::number(Between(-999, 999)) + OneOf(kDecimalMarks) + QString::number(Between(0, 99));
        else if (kind <= 86)
            number = OneOf(kEdges);
        else if (kind <= 93)
            number = OneOf(kGroupsAndExponents);
        else
            number = (Chance(30) ? QStringLiteral("-") : QString()) + Digits(40);
        if (Chance(15))
            number = OneOf(kBlanks) + number + OneOf(kBlanks);
        return number;
    }

    QString Digits(int count)
    {
        QString digits;
        for (int i = 0; i < count; ++i)
            digits += QChar(u'0' + Between(0, 9));
        return digits;
    }

private:
    QString Word()
    {
        if (Chance(40))
            return Digits(Between(1, 12)); // the check-digit fields take digits by count
        return OneOf(kWords);
    }

    QString ControlCharacters()
    {
        QString text;
        for (int i = Between(1, 4); i > 0; --i)
            text += QChar(kControls[Between(0, int(kControls.size()) - 1)]) + Number();
        return text;
    }

    static constexpr std::array kBlanks = {u" ", u"   ", u"\t", u" \t "};
    static constexpr std::array kDecimalMarks = {u",", u"."};
    static constexpr std::array kEdges = {
        u"0", u"-0", u"32767", u"32766", u"-32768", u"32768", u"-32769", u"16384", u"12599", u"12600", u"447",
        u"446", u"46340", u"46341", u"3641", u"4682", u"65534", u"65535", u"65536", u"99999999", u"2147483647",
        u"2147483648", u"-2147483648", u"-2147483649", u"32767,5", u"32767.5", u"-32768,5", u"2,5", u"3.5"};
    static constexpr std::array kGroupsAndExponents = {
        u"1.234,5", u"1,234.5", u"1.000.000", u"1,000,000", u"12.34", u"1e3", u"2E-2", u"1,5e3", u"1.5e3",
        u"1e308", u"1e309", u"-1e400", u"1e-400", u"4,9e-324", u"1,7976931348623157e308", u"1.7976931348623157e308",
        u"+,5", u"5,", u"e5", u"1e", u"--1", u"+-1", u",", u"."};
    static constexpr std::array kWords = {
        u"Dábale arroz a la zorra el abad", u"ab", u"aa", u"Ana", u"ana", u"a b a", u"ñandú", u"ÁÉÍÓÚ", u"Z", u"z",
        u"ñ", u"T", u"x", u"+", u"-", u"*", u"/", u"\\", u"^", u"mod", u"=", u"abc", u"12abc", u"1 000", u"€",
        u"«»", u"¿?", u"Ÿ", u"ß", u"µ"};
    static constexpr std::array<char16_t, 10> kControls = {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1B, 0x7F, 0x85, 0x2028};
    static constexpr std::array kOutsideWindows1252 = {
        u"Σας", u"漢字", u"😀", u"1😀", u"👍🏽", u"e\u0301", u"\u200b", u"\ufeff", u"\xD800", u"\xDFFF" u"9", u"\uffff"};

    // Prompts whose answer sets work that grows with its square: the tree of
    // 16383 rows would print 268 million characters. They get small numbers.
    inline static const QHash<QString, int> kLargestAnswer = {{QStringLiteral("Dimensión del pino"), 300}};

    std::mt19937_64 random_;
};

// The controls of a form that a student can use now: visible, enabled and
// passing the given test.
template <typename Control>
QList<Control*> Usable(const QWidget& form, bool (*usable)(const Control&))
{
    QList<Control*> controls;
    for (Control* control : form.findChildren<Control*>())
        if (control->isVisible() && control->isEnabled() && usable(*control))
            controls << control;
    return controls;
}

inline bool IsSalir(const QAbstractButton& button) { return button.text() == QStringLiteral("Salir"); }
