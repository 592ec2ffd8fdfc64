// SPDX-License-Identifier: MIT
#include "outputarea.h"

#include "conversions.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>

namespace {

// The areas holding printed text that they do not show yet.
QList<QPointer<OutputArea>>& AreasWithUnshownText()
{
    // QPointer turns null when its area is destroyed, so ShowAllPrinted skips an area gone before
    // its text was shown.
    static QList<QPointer<OutputArea>> areas;
    return areas;
}

} // namespace

OutputArea::OutputArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // A caret that the keyboard moves through the lines, for screen readers to follow.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
}

void OutputArea::Clear()
{
    clear();
    unshown_.clear();
    lineLength_ = 0;
    lineEndPending_ = false;
    printedSinceTaken_ = false;
    firstNewLine_ = 0;
}

void OutputArea::Print(const QString& text, LineEnd end)
{
    // An area joins the list as its collected text starts; ShowPrinted empties that text again.
    if (unshown_.isEmpty())
        AreasWithUnshownText().append(this);
    // The line end held back from the previous item is written only now, so the text never ends in
    // an empty line.
    if (lineEndPending_)
        StartLine();
    const QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (qsizetype start = 0;;) {
        const qsizetype lineEnd = lines.indexOf(u'\n', start);
        // With no line feed left, -1 takes the rest of the text.
        const QStringView line = QStringView(lines).mid(start, lineEnd < 0 ? -1 : lineEnd - start);
        // Only the room left on the line is kept: with 1000 characters kept, a 50-character piece
        // keeps 24, and once 1024 are kept the rest is dropped.
        const QStringView kept = line.left(MostCharactersPerLine - lineLength_);
        unshown_ += kept;
        lineLength_ += kept.size();
        if (lineEnd < 0)
            break;
        StartLine();
        start = lineEnd + 1;
    }
    lineEndPending_ = end == LineEnd::NewLine;
    printedSinceTaken_ = true;
}

void OutputArea::StartLine()
{
    unshown_ += u'\n';
    lineLength_ = 0;
}

void OutputArea::Print(double number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }
void OutputArea::Print(Int16 number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }
void OutputArea::Print(Int32 number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }

void OutputArea::PrintNumber(const QString& numberText, bool negative, LineEnd end)
{
    // For 5, whose text is "5", this prints " 5 ".
    Print((negative ? QString() : QStringLiteral(" ")) + numberText + u' ', end);
}

void OutputArea::ShowPrinted()
{
    if (unshown_.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(unshown_);
    unshown_.clear();
}

void OutputArea::ShowAllPrinted()
{
    // The list is taken and left empty; each area rejoins it with its next Print.
    for (OutputArea* area : std::exchange(AreasWithUnshownText(), {}))
        if (area)
            area->ShowPrinted();
}

QString OutputArea::PrintedText()
{
    ShowPrinted();
    return toPlainText();
}

OutputArea::NewLines OutputArea::TakeNewLines(int most)
{
    NewLines lines;
    if (!printedSinceTaken_)
        return lines;
    ShowPrinted();
    const QTextBlock first = document()->findBlockByNumber(firstNewLine_);
    lines.count = document()->blockCount() - firstNewLine_;
    for (QTextBlock block = first; block.isValid() && lines.first.size() < most; block = block.next())
        lines.first << block.text();
    lines.last = document()->lastBlock().text();

    QTextCursor caret(first);
    setTextCursor(caret);
    // A line left open is given again with what the next handler adds to it.
    firstNewLine_ = document()->blockCount() - (lineEndPending_ ? 0 : 1);
    printedSinceTaken_ = false;
    return lines;
}
