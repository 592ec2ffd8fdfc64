// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

class QLineEdit;

namespace launcher {

class CppHighlighter;

// A program's code as a student reads it: read-only, C++ in colour, line
// numbers in a margin, a search box (Ctrl+F; Enter finds the next, Shift+Enter
// the previous, Escape closes it) and a text size that follows Ctrl++, Ctrl+-
// and Ctrl+0. While a program is stepped through, the line where it stands is
// highlighted, and a line that raised a run-time error is marked with the
// error's text beside it and its explanation as the line's tooltip.
//
// Editable (a student's own copy under Practicar), it keeps all that and
// adds undo and redo, Tab as four spaces and Enter keeping the line's
// indentation, and says the number of each line a key takes the caret to;
// the compiler's errors and warnings are marked on their lines.
class CodeView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeView(QWidget* parent = nullptr);

    // A file's text, C++ coloured or (a form's XML) plain; no mark, at its top.
    void ShowCode(const QString& text, bool cpp);
    QString LineText(int line) const; // 1-based; empty past the end

    // The line where the program stands: highlighted, the cursor on it and
    // scrolled into view. The error mark, if any, stays.
    void MarkCurrentLine(int line);
    void MarkErrorLine(int line, const QString& message, const QString& explanation = {});
    void ClearMarks();
    int CurrentLine() const { return current_; }
    int ErrorLine() const { return error_; }
    QString ErrorText() const { return errorText_; }
    QString ErrorExplanation() const { return errorExplanation_; }

    QLineEdit* SearchBox() const { return search_; }

    // Editable for a student's copy; read-only (the default) for the originals.
    void SetEditable(bool editable);
    bool IsEditable() const { return !isReadOnly(); }

    // The build's diagnostics, each marked on its line with its sentence
    // beside it (an error's in the error colour); none clears them.
    struct LineNote {
        int line = 0;
        QString text;
        bool error = true;
    };
    void ShowNotes(const QList<LineNote>& notes);
    const QList<LineNote>& Notes() const { return notes_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class LineNumbers;

    void EditKey(QKeyEvent* event);
    void PlaceMargins();
    void PaintLineNumbers(QPaintEvent* event);
    void PaintErrorText();
    void PaintNote(int line, const QString& text, const QColor& colour);
    void ShowMarks();
    void OpenSearch();
    void CloseSearch();
    void Find(bool backwards, bool fromSelectionStart);
    void Zoom(int steps);

    LineNumbers* numbers_;
    QLineEdit* search_;
    CppHighlighter* highlighter_;
    int basePointSize_ = 0; // the size before the first zoom
    int current_ = 0;
    int error_ = 0;
    QString errorText_;
    QString errorExplanation_;
    QList<LineNote> notes_;
};

} // namespace launcher
