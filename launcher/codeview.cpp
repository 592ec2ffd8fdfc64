// SPDX-License-Identifier: MIT
#include "codeview.h"

#include "announcement.h"
#include "cpphighlighter.h"

#include <QKeyEvent>
#include <QSet>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTextBlock>
#include <QToolTip>

namespace launcher {

namespace {

// Zoom clamps every size to this range: at 48 points Ctrl++ stays at 48, and at 6 Ctrl+- stays at
// 6.
constexpr int SmallestPointSize = 6;
constexpr int LargestPointSize = 48;

// Each colour helper picks between two fixed colours by IsDark, which tests whether the palette's
// Base lightness is below 128. ShowMarks and the painters call these helpers at paint time, so the
// marks follow a change of theme.
QColor CurrentLineColour(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x4d, 0x45, 0x10) : QColor(0xff, 0xef, 0x9a);
}

QColor ErrorLineColour(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x5c, 0x1f, 0x1f) : QColor(0xff, 0xd4, 0xd4);
}

QColor ErrorTextColour(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0xff, 0xb4, 0xab) : QColor(0x9b, 0x00, 0x00);
}

QColor WarningLineColour(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x4a, 0x3a, 0x10) : QColor(0xff, 0xe8, 0xc2);
}

QColor WarningTextColour(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0xff, 0xcc, 0x80) : QColor(0x80, 0x4a, 0x00);
}

// Tab pads to the next multiple of this: at column 6 it inserts 4 - 6 % 4 = 2 spaces, and at
// column 8 it inserts 4.
constexpr int IndentWidth = 4;

} // namespace

// The margin on the left that numbers the lines; the current one in bold.
class CodeView::LineNumbers : public QWidget {
public:
    // Parented to the view, so it is drawn inside the view's frame; PlaceMargins sets its
    // geometry.
    explicit LineNumbers(CodeView& code) : QWidget(&code), code_(code) {}

    int Width() const
    {
        // The digits of the line count, plus two digit widths of padding: 120 lines give 3 digits,
        // so the margin is 5 widths of '9'. The max keeps an empty document at one digit.
        const int digits = QString::number(std::max(1, code_.blockCount())).size();
        return code_.fontMetrics().horizontalAdvance(u'9') * (digits + 2);
    }

protected:
    // Painting goes through the view, whose firstVisibleBlock, blockBoundingGeometry and
    // contentOffset give each line's position.
    void paintEvent(QPaintEvent* event) override { code_.PaintLineNumbers(event); }

private:
    CodeView& code_;
};

CodeView::CodeView(QWidget* parent)
    : QPlainTextEdit(parent),
      numbers_(new LineNumbers(*this)),
      search_(new QLineEdit(this)),
      highlighter_(new CppHighlighter(document()))
{
    setReadOnly(true);
    // A caret that the arrow keys move: the line that Ejecutar hasta aquí runs to.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The highlighter's constructor used a default QPalette; this switches it to the view's own
    // palette.
    highlighter_->UsePalette(palette());

    search_->setAccessibleName(QStringLiteral("Buscar en el código"));
    search_->setPlaceholderText(QStringLiteral("Buscar en el código (Intro: siguiente; Esc: cerrar)"));
    search_->setClearButtonEnabled(true);
    search_->hide();
    // textEdited fires only on typing, not on programmatic changes, and searches from the current
    // match's start so the match grows in place.
    connect(search_, &QLineEdit::textEdited, this, [this] { Find(false, true); });
    // Enter searches from the current cursor, whose selection is the last match, so it moves on to
    // the next one.
    connect(search_, &QLineEdit::returnPressed, this, [this] { Find(false, false); });

    // The view's keys work in the search box too; the box's own only there.
    auto shortcut = [this](QWidget* where, const QKeySequence& keys, auto action) {
        // WidgetWithChildrenShortcut makes a shortcut active while focus is in its widget or any
        // child. The search box is a child of the view, so the view's keys also work there, while
        // the box's own keys work only in the box.
        auto* made = new QShortcut(keys, where, this, action);
        made->setContext(Qt::WidgetWithChildrenShortcut);
    };
    shortcut(this, QKeySequence::Find, [this] { OpenSearch(); });
    shortcut(this, QKeySequence::ZoomIn, [this] { Zoom(1); });
    shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { Zoom(1); }); // "+" is shifted on some keyboards
    shortcut(this, QKeySequence::ZoomOut, [this] { Zoom(-1); });
    shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Zoom(0); });
    shortcut(search_, QKeySequence(Qt::SHIFT | Qt::Key_Return), [this] { Find(true, false); });
    shortcut(search_, QKeySequence(Qt::Key_Escape), [this] { CloseSearch(); });

    // A new line count can change the number of digits, for example going from 99 to 100 lines,
    // which widens the margin.
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeView::PlaceMargins);
    // When the text scrolls, dy is non-zero and the margin's pixels are scrolled by the same
    // amount so the numbers stay beside their lines. Otherwise only the margin strip matching the
    // repainted rect is redrawn.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            numbers_->scroll(0, dy);
        else
            numbers_->update(0, rect.y(), numbers_->width(), rect.height());
    });
    // Lays out the margin and the hidden search box before the first resize.
    PlaceMargins();
}

// Notes and marks are cleared before the new text goes in, so no old line number marks the new
// file. The zoom's base size is left as it is.
void CodeView::ShowCode(const QString& text, bool cpp)
{
    notes_.clear();
    current_ = 0;
    error_ = 0;
    errorText_.clear();
    errorExplanation_.clear();
    // Set before setPlainText, so the new text is highlighted when it is inserted; non-C++ text
    // gets no highlighter.
    highlighter_->setDocument(cpp ? document() : nullptr);
    setPlainText(text);
    ShowMarks();
}

QString CodeView::LineText(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    return block.isValid() ? block.text() : QString();
}

void CodeView::MarkCurrentLine(int line)
{
    // Stored even when the line doesn't exist; ShowMarks then simply draws no mark for it.
    current_ = line;
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (block.isValid()) {
        // The cursor goes to the start of the line and is centred. error_ is not touched, so an
        // error mark stays.
        setTextCursor(QTextCursor(block));
        centerCursor();
    }
    ShowMarks();
}

void CodeView::MarkErrorLine(int line, const QString& message, const QString& explanation)
{
    // Stored before MarkCurrentLine, so the single ShowMarks it calls draws both marks, and the
    // error's line also becomes the current one.
    error_ = line;
    errorText_ = message;
    errorExplanation_ = explanation;
    MarkCurrentLine(line);
}

// Over the error's line, its explanation: too long to be written beside it.
bool CodeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !notes_.isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // cursorForPosition gives the block under the pointer; adding 1 turns it into a line
        // number.
        const int line = cursorForPosition(help->pos()).blockNumber() + 1;
        QStringList texts;
        for (const LineNote& note : notes_)
            if (note.line == line)
                texts << note.text;
        if (!texts.isEmpty()) {
            QToolTip::showText(help->globalPos(), texts.join(u'\n'), viewport());
            return true;
        }
    }
    // While an explanation exists, tooltip events are consumed everywhere: off the error's line
    // any tooltip is hidden and no default tooltip shows.
    if (event->type() == QEvent::ToolTip && error_ > 0 && !errorExplanation_.isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (cursorForPosition(help->pos()).blockNumber() + 1 == error_)
            QToolTip::showText(help->globalPos(), errorExplanation_, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

// Notes survive this; only ShowNotes with an empty list removes them.
void CodeView::ClearMarks()
{
    current_ = 0;
    error_ = 0;
    errorText_.clear();
    errorExplanation_.clear();
    ShowMarks();
}

// Both marks are whole-width backgrounds under the text, which keeps its colours.
void CodeView::ShowMarks()
{
    // Built in a fixed order: notes first, then the current line, with the error's line last.
    QList<QTextEdit::ExtraSelection> marks;
    auto mark = [&](int line, const QColor& colour) {
        const QTextBlock block = document()->findBlockByNumber(line - 1);
        if (line <= 0 || !block.isValid())
            return;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.format.setBackground(colour);
        // A cursor with no selection plus FullWidthSelection colours the whole row across the
        // viewport, not just under the text.
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << selection;
    };
    for (const LineNote& note : notes_)
        mark(note.line, note.error ? ErrorLineColour(palette()) : WarningLineColour(palette()));
    mark(current_, CurrentLineColour(palette()));
    mark(error_, ErrorLineColour(palette()));
    setExtraSelections(marks);
    // The margin depends on current_, error_ and notes_ for bold and colour, and the viewport on
    // them for the text painted beside lines, so both are repainted.
    numbers_->update();
    viewport()->update();
}

void CodeView::PlaceMargins()
{
    // The search box's strip is reserved only while the box is visible.
    const int searchHeight = search_->isVisible() ? search_->sizeHint().height() : 0;
    // The viewport is shrunk on the left for the numbers and at the bottom for the search box; the
    // two widgets are then placed into those strips of contentsRect.
    setViewportMargins(numbers_->Width(), 0, 0, searchHeight);
    const QRect inside = contentsRect();
    numbers_->setGeometry(inside.left(), inside.top(), numbers_->Width(), inside.height() - searchHeight);
    // QRect::bottom is top + height - 1, so bottom + 1 is the lower edge and the box's top lies
    // searchHeight above it.
    search_->setGeometry(inside.left(), inside.bottom() + 1 - searchHeight, inside.width(), searchHeight);
}

void CodeView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first so that contentsRect is already the new size.
    QPlainTextEdit::resizeEvent(event);
    PlaceMargins();
}

void CodeView::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // On a palette change, UsePalette recolours the code and ShowMarks rebuilds the marks with the
    // new colours. On a font change, a digit's width changes and with it the margin.
    if (event->type() == QEvent::PaletteChange) {
        highlighter_->UsePalette(palette());
        ShowMarks();
    } else if (event->type() == QEvent::FontChange) {
        PlaceMargins();
    }
}

void CodeView::PaintLineNumbers(QPaintEvent* event)
{
    QPainter painter(numbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    // Numbers end half a digit short of the margin's right edge, as padding.
    const int right = numbers_->width() - fontMetrics().horizontalAdvance(u'9') / 2;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // Block geometry is in document coordinates; contentOffset moves it into the viewport's,
        // which line up vertically with the margin because the viewport has no top margin.
        const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
        if (shape.top() > event->rect().bottom())
            break;
        if (!block.isVisible() || shape.bottom() < event->rect().top())
            continue;
        const int line = block.blockNumber() + 1;
        QFont number = font();
        // Any note, a warning's too, makes the number bold and, below, draws it in the error
        // colour.
        const bool noted = std::any_of(notes_.begin(), notes_.end(), [line](const LineNote& note) { return note.line == line; });
        number.setBold(line == current_ || line == error_ || noted);
        painter.setFont(number);
        // The error or a note takes precedence, then the current line in the normal text colour;
        // every other number is drawn in the dimmer placeholder colour.
        painter.setPen(line == error_ || noted ? ErrorTextColour(palette())
                       : line == current_ ? palette().color(QPalette::Text)
                                          : palette().color(QPalette::PlaceholderText));
        painter.drawText(QRectF(0, shape.top(), right, shape.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(line));
    }
}

void CodeView::paintEvent(QPaintEvent* event)
{
    // The base class paints text and mark backgrounds first, so the notes are drawn over them.
    QPlainTextEdit::paintEvent(event);
    PaintErrorText();
}

// The error's text after the end of its line, in the error's colour; the
// first note of each noted line likewise.
void CodeView::PaintErrorText()
{
    QSet<int> painted;
    for (const LineNote& note : notes_) {
        if (painted.contains(note.line))
            continue;
        painted.insert(note.line);
        PaintNote(note.line, note.text, note.error ? ErrorTextColour(palette()) : WarningTextColour(palette()));
    }
    // Painted after the notes, so on a noted error line it is drawn over the note's text.
    if (error_ > 0 && !errorText_.isEmpty())
        PaintNote(error_, errorText_, ErrorTextColour(palette()));
}

void CodeView::PaintNote(int line, const QString& text, const QColor& colour)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
    // Starts two spaces past the end of the line's text, measured with the view's regular font,
    // after the scroll offset and the document margin.
    const qreal left = contentOffset().x() + document()->documentMargin() +
                       fontMetrics().horizontalAdvance(block.text()) + 2 * fontMetrics().horizontalAdvance(u' ');
    QPainter painter(viewport());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colour);
    // Cut short with "…" where the view ends, rather than mid-letter: the
    // whole sentence is the line's tooltip and in the list of errors.
    const qreal room = viewport()->width() - left;
    painter.drawText(QRectF(left, shape.top(), room, shape.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(bold).elidedText(QStringLiteral("◀ ") + text, Qt::ElideRight, int(room)));
}

void CodeView::ShowNotes(const QList<LineNote>& notes)
{
    // Replaces all earlier notes; an empty list clears them.
    notes_ = notes;
    ShowMarks();
}

void CodeView::SetEditable(bool editable)
{
    setReadOnly(!editable);
    // Read-only restores the same flags the constructor sets, so the caret still moves by keys.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab indents while editing; Ctrl+Tab then leaves the view, as in Qt's own editors.
    setTabChangesFocus(!editable);
    setUndoRedoEnabled(editable);
}

// Editing, a key that takes the caret to another line says the line's
// number: a screen reader reads the line it comes to, but not which it is.
// Only keys: the caret put on a compiler's error is said with the error.
void CodeView::keyPressEvent(QKeyEvent* event)
{
    // The block before the key is handled, compared with the one after.
    const int line = textCursor().blockNumber();
    EditKey(event);
    // Read-only moves are not announced, and neither are moves made by MarkCurrentLine, since
    // those don't come through here.
    if (!isReadOnly() && textCursor().blockNumber() != line)
        Announce(*window(), QStringLiteral("Línea %1").arg(textCursor().blockNumber() + 1));
}

// Editing: Tab puts spaces up to the next multiple of four columns, Enter
// starts the new line at the indentation of the one it leaves.
void CodeView::EditKey(QKeyEvent* event)
{
    // Only a bare Tab is handled; Shift+Tab and Ctrl+Tab go to the base class. Any selection is
    // replaced by the spaces.
    if (!isReadOnly() && event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Tab) {
        QTextCursor cursor = textCursor();
        const int column = cursor.positionInBlock();
        cursor.insertText(QString(IndentWidth - column % IndentWidth, u' '));
        return;
    }
    if (!isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        QTextCursor cursor = textCursor();
        const QString line = cursor.block().text();
        // The count of leading spaces and tabs: "    if (x)" gives 4.
        const qsizetype indent = std::find_if(line.begin(), line.end(), [](QChar c) { return c != u' ' && c != u'\t'; }) - line.begin();
        // With the caret inside the indentation, only the part left of it is copied: at column 2
        // of a four-space line, 2 characters.
        cursor.insertText(u'\n' + line.left(std::min<qsizetype>(indent, cursor.positionInBlock())));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeView::OpenSearch()
{
    // Shown before PlaceMargins, which reserves the box's strip only when it is visible.
    search_->show();
    PlaceMargins();
    search_->setFocus();
    // Selecting the old text lets typing replace it.
    search_->selectAll();
}

void CodeView::CloseSearch()
{
    // PlaceMargins and focus are handled only when the box was open.
    if (!search_->isVisible())
        return;
    search_->hide();
    PlaceMargins();
    setFocus();
}

// The next (or previous) place of the search box's text, case ignored,
// wrapping round the file; while typing, the search starts where the last
// found place starts, so that it grows in place.
void CodeView::Find(bool backwards, bool fromSelectionStart)
{
    const QString wanted = search_->text();
    // An empty box leaves the cursor and the box's colour as they were.
    if (wanted.isEmpty())
        return;
    QTextCursor from = textCursor();
    // If "whi" was found at 100–103, typing "l" searches again from 100, so "whil" is found at the
    // same place rather than the next one.
    if (fromSelectionStart)
        from.setPosition(from.selectionStart());
    // No FindCaseSensitively flag, so case is ignored.
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor found = document()->find(wanted, from, flags);
    // Nothing further on: the search runs again from the document's start, or from its end when
    // searching backwards.
    if (found.isNull()) {
        QTextCursor wrapped(document());
        if (backwards)
            wrapped.movePosition(QTextCursor::End);
        found = document()->find(wanted, wrapped, flags);
    }
    search_->setAccessibleDescription(found.isNull() ? QStringLiteral("No está en este archivo") : QString());
    // Built from the view's palette each time, so a successful search drops the error tint that a
    // failed one set.
    QPalette shown = palette();
    if (found.isNull())
        shown.setColor(QPalette::Base, ErrorLineColour(palette()));
    search_->setPalette(shown);
    if (!found.isNull()) {
        setTextCursor(found);
        centerCursor();
    }
}

// Ctrl++ and Ctrl+- by one point, Ctrl+0 back to the size the view had.
void CodeView::Zoom(int steps)
{
    QFont sized = font();
    // Taken on the first zoom only, so Ctrl+0 returns to the font size the view had before any
    // zoom.
    if (basePointSize_ == 0)
        basePointSize_ = sized.pointSize();
    // Base 10, two Ctrl++ give 12, and Ctrl+0 gives 10 again.
    const int size = steps == 0 ? basePointSize_ : sized.pointSize() + steps;
    sized.setPointSize(std::clamp(size, SmallestPointSize, LargestPointSize));
    // setFont raises a FontChange, and changeEvent then resizes the margin for the new digit
    // width.
    setFont(sized);
}

} // namespace launcher
