#include "outputarea.h"

#include "conversions.h"

#include <QTextCursor>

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
    lineEndPending_ = false;
}

void OutputArea::Print(const QString& text, LineEnd end)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (lineEndPending_)
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lineEndPending_ = end == LineEnd::NewLine;
}

void OutputArea::Print(double number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }
void OutputArea::Print(Int16 number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }
void OutputArea::Print(Int32 number, LineEnd end) { PrintNumber(NumberText(number), number < 0, end); }

void OutputArea::PrintNumber(const QString& numberText, bool negative, LineEnd end)
{
    Print((negative ? QString() : QStringLiteral(" ")) + numberText + u' ', end);
}

QString OutputArea::PrintedText() const { return toPlainText(); }
