// SPDX-License-Identifier: MIT
#pragma once

#include "checked.h"

#include <QPlainTextEdit>
#include <QStringList>

enum class LineEnd { NewLine, StayOnLine };

// The area a program prints its lines into. Printed text stays until Clear;
// lines beyond the bottom or right edge are reached with the scroll bars.
// Screen readers read it as read-only text, one printed line per line.
//
// A line keeps its first MostCharactersPerLine characters, far beyond the
// right edge; the rest of it is dropped, so that a loop printing very long
// lines cannot exhaust the memory.
//
// Printing collects the text and hands it to the area in one piece when the
// handler ends or opens a dialog (ShowAllPrinted), so that printing thousands
// of lines costs about as much as setting them at once.
class OutputArea : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype MostCharactersPerLine = 1024;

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
    QString PrintedText();
    // Hands every area's collected text to it.
    static void ShowAllPrinted();

    // The lines printed since the last call: the first `most` of them, the
    // last one, and how many there are in all. The caret moves to the first
    // of them, where a screen reader user goes on reading.
    struct NewLines {
        QStringList first;
        QString last;
        int count = 0;
    };
    NewLines TakeNewLines(int most);

private:
    void PrintNumber(const QString& numberText, bool negative, LineEnd end);
    void StartLine();
    void ShowPrinted();

    QString unshown_;             // printed, not yet handed to the area
    qsizetype lineLength_ = 0;    // characters kept on the line being printed
    bool lineEndPending_ = false; // the last item ended its line: the line end
                                  // is written with the next item, so that the
                                  // text never ends in an empty line
    bool printedSinceTaken_ = false;
    int firstNewLine_ = 0;        // the first line that TakeNewLines has not given
};
