// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "announcement.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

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

// The form that stands aside for a debugger: not active to screen readers.
QPointer<QWidget> standingAside;

// A program's window, which tells of the key that repeats its last result
// after the window's own description, if it has one.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget() == standingAside)
            state.active = false;
        return state;
    }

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

namespace {

// How long the form answers screen readers before the handler stops it, and
// how long it waits to be active again after a dialog.
constexpr int AnsweringMs = 250;
constexpr int MostWaitForActivationMs = 1000;

bool UnderADebugger()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed() != "0";
    return false;
}

// While a handler runs under a debugger, the program tells screen readers
// only of the dialogs it shows and of the form's standing aside. The debugger
// may pause the program at any line; a screen reader deals with the events it
// was given in turn, and would come to the form's (its coming back to the
// front as a prompt closes, its controls' changes) after the pause, waiting on
// each question it asks about them until its time is up, silent meanwhile
// (Orca: most of a second an event, seconds in all, while the student steps
// on at a key a second). What the handler wrote is announced once it ends.
QAccessible::UpdateHandler heardHandler = nullptr;
bool filtering = false;
bool saying = false; // the form's activity, said on purpose

void HeardWhileStepped(QAccessibleEvent* event);

void Heard(QAccessibleEvent* event)
{
    if (heardHandler)
        return heardHandler(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HeardWhileStepped);
}

void HeardWhileStepped(QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    const QWidget* window = widget ? widget->window() : nullptr;
    if (saying || (qobject_cast<const QDialog*>(window) && window->isVisible()))
        Heard(event);
}

void FilterWhileStepped()
{
    if (!std::exchange(filtering, true))
        heardHandler = QAccessible::installUpdateHandler(HeardWhileStepped);
}

void HearAll()
{
    if (std::exchange(filtering, false))
        QAccessible::installUpdateHandler(heardHandler);
}

// Tells screen readers that the form's activity changed: the bridge sends
// window:activate or window:deactivate as its state now says.
void SayActivity(QWidget& form)
{
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent event(&form, active);
    saying = true;
    QAccessible::updateAccessibility(&event);
    saying = false;
}

// The form activated again (its prompt closed, the student came back to it)
// is active to screen readers again.
class BackInFront : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched == standingAside) {
            standingAside = nullptr;
            if (!filtering) // back in the middle of a handler: it stands aside again (Again)
                SayActivity(*static_cast<QWidget*>(watched));
        }
        return false;
    }
};

BackInFront& TheBackInFront()
{
    static BackInFront filter;
    return filter;
}

// Answers screen readers' questions for a while, or until done() says so.
// The student's keys wait their turn.
void Answer(int ms, const std::function<bool()>& done = [] { return false; })
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop answering;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &answering, [&] {
        if (elapsed.elapsed() >= ms || done())
            answering.quit();
    });
    look.start(20);
    answering.exec(QEventLoop::ExcludeUserInputEvents);
}

// The form of the handler that runs under a debugger.
QPointer<QWidget> steppedForm;

void StandAside(QWidget& form)
{
    standingAside = &form;
    form.installEventFilter(&TheBackInFront());
    SayActivity(form);
    Answer(AnsweringMs);
}

} // namespace

SteppingAside::SteppingAside(QWidget& form)
{
    if (!QAccessible::isActive() || !form.isActiveWindow() || !UnderADebugger())
        return;
    form_ = &form;
    steppedForm = &form;
    FilterWhileStepped();
    StandAside(form);
}

SteppingAside::~SteppingAside()
{
    if (!form_)
        return;
    HearAll();
    steppedForm = nullptr;
    form_->removeEventFilter(&TheBackInFront());
    if (standingAside != form_)
        return;
    standingAside = nullptr;
    if (form_->isActiveWindow())
        SayActivity(*form_);
}

void SteppingAside::HandlerEnded() { HearAll(); }

void SteppingAside::Again()
{
    QWidget* form = steppedForm;
    if (!form)
        return;
    Answer(MostWaitForActivationMs, [form] { return form->isActiveWindow(); });
    if (form->isActiveWindow() && standingAside != form)
        StandAside(*form);
}
