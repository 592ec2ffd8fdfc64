// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "announcement.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

namespace {

// A text box as screen readers read it. Qt's own interface for a line edit
// reports each character's text attributes as an empty run (start = end =
// offset); Orca joins those runs into the line it speaks and drops the last
// character of the text. Here the whole text is one run, without attributes.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? ShownText() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            Box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset <= endOffset ? ShownText().mid(startOffset, endOffset - startOffset) : QString();
    }
    int characterCount() const override { return ShownText().size(); }

    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        const bool selected = index == 0 && Box()->hasSelectedText();
        *startOffset = selected ? Box()->selectionStart() : 0;
        *endOffset = selected ? Box()->selectionEnd() : 0;
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            Box()->setSelection(startOffset, endOffset - startOffset);
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Box()->deselect();
    }

    // A character's place on the screen, measured from the caret, which
    // already stands where alignment and scrolling put it.
    QRect characterRect(int offset) const override
    {
        const QString shown = ShownText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Box()->font());
        const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                      - metrics.horizontalAdvance(shown.left(Box()->cursorPosition()));
        const QRect character(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
        return character.translated(Box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        Box()->setText(Box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Box()->setText(Box()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Box()->setText(Box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // What the box shows: a password box gives one star per character.
    QString ShownText() const
    {
        switch (Box()->echoMode()) {
        case QLineEdit::Normal:
            return Box()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(Box()->text().size(), u'*');
        }
    }
};

// A program's window, which tells of the key that repeats its last result
// after the window's own description, if it has one.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        const QString own = QAccessibleWidget::text(kind);
        return own.isEmpty() ? RepeatKeyHint() : own + u' ' + RepeatKeyHint();
    }
};

// A form is a plain QWidget, which Qt would present as a filler: it is the
// application's window. Message boxes keep Qt's alert role and prompts their
// dialog role. Every line edit, the forms' text boxes and the prompts' entry
// lines alike, is read whole.
QAccessibleInterface* ForScreenReaders(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new AccessibleTextBox(box);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget->windowType() == Qt::Window) // not a dialog, menu or tooltip
        return new AccessibleForm(widget);
    return nullptr;
}

} // namespace

void PresentWindowsToScreenReaders() { QAccessible::installFactory(ForScreenReaders); }
