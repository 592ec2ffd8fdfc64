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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class LineNumbers;

    void PlaceMargins();
    void PaintLineNumbers(QPaintEvent* event);
    void PaintErrorText();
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
};

} // namespace launcher
