// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace launcher {

// A dark theme's palette, whose base is dark: the code's colours are chosen for it.
bool IsDark(const QPalette& palette);

// C++ as the course's code is written: keywords, strings and characters,
// comments (a block comment may span lines) and numbers, each in a colour
// that stays readable on the palette's base, light or dark.
class CppHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit CppHighlighter(QTextDocument* document);

    // The colours for a palette; the document is coloured again.
    void UsePalette(const QPalette& palette);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat keyword_, string_, comment_, number_, preprocessor_;
};

} // namespace launcher
