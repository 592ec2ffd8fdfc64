#pragma once

#include "checked.h"

#include <QPlainTextEdit>

enum class LineEnd { NewLine, StayOnLine };

// The area a program prints its lines into. Printed text stays until Clear;
// lines beyond the bottom or right edge are reached with the scroll bars.
// Screen readers read it as read-only text, one printed line per line.
class OutputArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit OutputArea(QWidget* parent = nullptr);

    // Erases everything and moves the print position to the top left.
    void Clear();
    // A text is printed as given; a CR LF inside it starts a new line.
    void Print(const QString& text, LineEnd end = LineEnd::NewLine);
    // A number is printed with one blank before it unless negative, and one after.
    void Print(double number, LineEnd end = LineEnd::NewLine);
    void Print(Int16 number, LineEnd end = LineEnd::NewLine);
    void Print(Int32 number, LineEnd end = LineEnd::NewLine);

    // The printed lines joined by line feeds.
    QString PrintedText() const;

private:
    void PrintNumber(const QString& numberText, bool negative, LineEnd end);

    // The last item ended its line: the line end is written with the next
    // item, so that the text never ends in an empty line.
    bool lineEndPending_ = false;
};
