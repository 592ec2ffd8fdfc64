// SPDX-License-Identifier: MIT
#include "cpphighlighter.h"

#include <QRegularExpression>

namespace launcher {

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

namespace {

enum BlockState { Code = 0, InsideBlockComment = 1 };

QTextCharFormat Coloured(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// Keywords, literals, comments and preprocessor lines, found in one pass
// from left to right, so that a quote inside a comment or a "//" inside a
// string is taken as what it is.
const QRegularExpression& Tokens()
{
    static const QRegularExpression tokens(QStringLiteral(
        R"((?<comment>//.*$)|(?<block>/\*)|(?<string>"(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?))"
        R"(|(?<number>\b(?:0[xX][0-9a-fA-F']+|[0-9][0-9']*(?:\.[0-9']*)?(?:[eE][+-]?[0-9]+)?)[uUlLfF]*\b))"
        R"(|(?<keyword>\b(?:alignas|auto|bool|break|case|catch|char|class|const|constexpr|continue|default|)"
        R"(delete|do|double|else|enum|explicit|false|float|for|if|inline|int|long|namespace|new|noexcept|)"
        R"(nullptr|operator|override|private|protected|public|return|short|signed|sizeof|static|)"
        R"(static_cast|struct|switch|template|this|throw|true|try|typename|unsigned|using|virtual|void|)"
        R"(while)\b))"));
    return tokens;
}

} // namespace

CppHighlighter::CppHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    UsePalette(QPalette());
}

// On white, dark saturated colours; on a dark base, light ones: each at a
// contrast of at least 4.5 to 1 against its base.
void CppHighlighter::UsePalette(const QPalette& palette)
{
    const bool dark = IsDark(palette);
    keyword_ = Coloured(dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x00, 0x33, 0x99), true);
    string_ = Coloured(dark ? QColor(0xf2, 0x8b, 0x82) : QColor(0xa3, 0x15, 0x15));
    comment_ = Coloured(dark ? QColor(0x81, 0xc9, 0x95) : QColor(0x1e, 0x6b, 0x30), false, true);
    number_ = Coloured(dark ? QColor(0xe0, 0xb0, 0xff) : QColor(0x80, 0x20, 0x90));
    preprocessor_ = Coloured(dark ? QColor(0xfd, 0xd6, 0x63) : QColor(0x80, 0x50, 0x00));
    rehighlight();
}

void CppHighlighter::highlightBlock(const QString& text)
{
    qsizetype from = 0;
    if (previousBlockState() == InsideBlockComment) {
        const qsizetype end = text.indexOf(QLatin1String("*/"));
        if (end < 0) {
            setFormat(0, text.size(), comment_);
            setCurrentBlockState(InsideBlockComment);
            return;
        }
        setFormat(0, end + 2, comment_);
        from = end + 2;
    }
    setCurrentBlockState(Code);
    // A preprocessor line in its colour; a quoted file name on it is still a
    // string, and a comment after it a comment.
    if (text.trimmed().startsWith(u'#'))
        setFormat(0, text.size(), preprocessor_);
    QRegularExpressionMatchIterator found = Tokens().globalMatch(text, from);
    while (found.hasNext()) {
        const QRegularExpressionMatch token = found.next();
        if (token.capturedStart(QStringLiteral("block")) >= 0) {
            const qsizetype start = token.capturedStart();
            const qsizetype end = text.indexOf(QLatin1String("*/"), start + 2);
            if (end < 0) {
                setFormat(start, text.size() - start, comment_);
                setCurrentBlockState(InsideBlockComment);
                return;
            }
            setFormat(start, end + 2 - start, comment_);
            // Tokens after the comment on the same line.
            found = Tokens().globalMatch(text, end + 2);
            continue;
        }
        if (token.capturedStart(QStringLiteral("comment")) >= 0)
            setFormat(token.capturedStart(), token.capturedLength(), comment_);
        else if (token.capturedStart(QStringLiteral("string")) >= 0)
            setFormat(token.capturedStart(), token.capturedLength(), string_);
        else if (token.capturedStart(QStringLiteral("number")) >= 0)
            setFormat(token.capturedStart(), token.capturedLength(), number_);
        else if (token.capturedStart(QStringLiteral("keyword")) >= 0)
            setFormat(token.capturedStart(), token.capturedLength(), keyword_);
    }
}

} // namespace launcher
