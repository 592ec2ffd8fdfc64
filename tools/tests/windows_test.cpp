// SPDX-License-Identifier: MIT
// Every program's window: measured with the fonts the programs really use,
// captions and texts fit their controls and controls stay inside the window
// without overlapping; screen readers get the names; "Salir" ends the program.
#include "commandbutton.h"
#include "windows.h"
#include "program.h"
#include "scriptedsession.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Where the text of a text box is drawn.
QRect TextRect(const QLineEdit& box)
{
    // The option takes the box's state, palette and rectangle, and the style's own frame width is
    // added so that the contents rectangle leaves room for the frame.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const int margin = 2; // QLineEdit's own horizontal margin on each side
    // Only the sides are trimmed, so a contents rectangle 100 pixels wide leaves 96 for the text
    // and keeps its full height.
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).adjusted(margin, 0, -margin, 0);
}

bool Inside(const QRect& needed, const QRect& room)
{
    // Only sizes are compared, not positions, because a bounding rectangle may sit outside the
    // room without the text being too big. For example, 80 by 14 needed fits 90 by 20 but not 78
    // by 20.
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The room a text needs, laid out as the control lays it out.
QRect Needed(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text)
{
    // With TextWordWrap the text is broken to the room's width. The result can still come out
    // wider than the room when one word is longer than a line, or taller when the lines do not
    // fit.
    return metrics.boundingRect(room, flags, text);
}

// What a control shows on the window: a label only its text (its box may
// reach under a neighbour, as the forms' labels do by a pixel), any other
// control its whole box.
QRect Shown(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label)
        return control.geometry();
    // The label's own alignment and wrapping are used, so its text is measured as the label lays
    // it out.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Translating by the label's position puts the rectangle in the parent's coordinates, which is
    // where the other controls' geometry lives.
    return Needed(label->fontMetrics(), label->contentsRect(), flags, label->text()).translated(label->pos());
}

// A form may lay a label under the box it names, which draws over it.
bool LabelUnderItsBox(const QWidget& control, const QWidget& other)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    // A control that comes earlier in the parent's children is drawn first, so a later sibling
    // covers it.
    const QObjectList& stack = control.parent()->children(); // the later drawn on top
    // Only the label whose buddy is that very box is let off, and only when the box comes later
    // and so covers the label.
    return label && label->buddy() == &other && stack.indexOf(&control) < stack.indexOf(&other);
}

QString Describe(const QWidget& form, const QWidget& control, const QString& text)
{
    // For example, "Form1: cmdEj1 \"1: Primo\"" names the form, the control and the text that
    // failed.
    return QStringLiteral("%1: %2 \"%3\"").arg(form.objectName(), control.objectName(), text);
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    // The three tests below reuse the same rows, so each one runs once for every program.
    void controlsStayInsideTheWindowWithoutOverlapping_data() { everyTextFitsItsControl_data(); }
    void controlsStayInsideTheWindowWithoutOverlapping();
    void screenReadersGetCaptionsAndTexts_data() { everyTextFitsItsControl_data(); }
    void screenReadersGetCaptionsAndTexts();
    void salirEndsTheProgram_data() { everyTextFitsItsControl_data(); }
    void salirEndsTheProgram();

private:
    std::unique_ptr<QWidget> ShownWindow(int index);
};

void WindowsTest::everyTextFitsItsControl_data()
{
    QTest::addColumn<int>("index");
    // Each row is named by the course title and carries the program's index in ProgramWindows().
    for (int i = 0; i < int(ProgramWindows().size()); ++i)
        QTest::newRow(qPrintable(ProgramWindows()[i].course.title)) << i;
}

std::unique_ptr<QWidget> WindowsTest::ShownWindow(int index)
{
    const ProgramWindow& window = ProgramWindows()[index];
    // The run time is set up for the program before its window is built.
    SetUpRunTime(window.course.title);
    std::unique_ptr<QWidget> form(window.makeWindow());
    // Showing the window gives its controls their final geometry and makes isVisible() true, which
    // the overlap test relies on.
    form->show();
    return form;
}

void WindowsTest::everyTextFitsItsControl()
{
    QFETCH(int, index);
    const std::unique_ptr<QWidget> form = ShownWindow(index);
    for (const CommandButton* button : form->findChildren<CommandButton*>()) {
        const QRect room = button->CaptionRect();
        const QFontMetrics metrics = button->fontMetrics();
        // When the caption fits on one line at full width it is measured unwrapped. Otherwise it
        // is wrapped, and the height of its lines must fit the caption rectangle.
        const bool oneLine = metrics.horizontalAdvance(button->text()) <= room.width();
        const int flags = Qt::AlignCenter | (oneLine ? 0 : int(Qt::TextWordWrap));
        QVERIFY2(Inside(Needed(metrics, room, flags, button->text()), room),
                 qPrintable(Describe(*form, *button, button->text())));
    }
    for (const QLabel* label : form->findChildren<QLabel*>())
        QVERIFY2(Inside(Shown(*label), label->contentsRect()), qPrintable(Describe(*form, *label, label->text())));
    for (const QLineEdit* box : form->findChildren<QLineEdit*>()) {
        const QRect room = TextRect(*box);
        // A line edit shows a single line, so only its alignment is passed and there is no
        // wrapping.
        QVERIFY2(Inside(Needed(box->fontMetrics(), room, int(box->alignment()), box->text()), room),
                 qPrintable(Describe(*form, *box, box->text())));
    }
}

void WindowsTest::controlsStayInsideTheWindowWithoutOverlapping()
{
    QFETCH(int, index);
    const std::unique_ptr<QWidget> form = ShownWindow(index);
    // Only the form's direct children are checked; controls nested inside them are not.
    const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        // The form's rect() and a child's geometry share the form's coordinates.
        QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (const QWidget* other : controls)
            QVERIFY2(control == other || !control->isVisible() || !other->isVisible() || LabelUnderItsBox(*control, *other) ||
                         LabelUnderItsBox(*other, *control) ||
                         !Shown(*control).intersects(Shown(*other)),
                     qPrintable(control->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
}

void WindowsTest::screenReadersGetCaptionsAndTexts()
{
    QFETCH(int, index);
    const std::unique_ptr<QWidget> form = ShownWindow(index);
    auto accessible = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };

    QCOMPARE(accessible(form.get())->role(), QAccessible::Window);
    QCOMPARE(accessible(form.get())->text(QAccessible::Name), form->windowTitle());
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        QCOMPARE(accessible(button)->text(QAccessible::Name), button->text());
    for (QLabel* label : form->findChildren<QLabel*>())
        QCOMPARE(accessible(label)->text(QAccessible::Name), label->text());
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        // A box's accessible name must not be empty, for example one it gets from a label.
        QVERIFY2(!accessible(box)->text(QAccessible::Name).isEmpty(), qPrintable(box->objectName() + " has no name"));
        QAccessibleTextInterface* text = accessible(box)->textInterface();
        QVERIFY(text);
        // The text read through the accessibility interface must equal the box's whole text.
        QCOMPARE(text->text(0, text->characterCount()), box->text());
    }
    for (QPlainTextEdit* area : form->findChildren<QPlainTextEdit*>()) {
        // Leading and trailing spaces and a line break check that screen readers get the output
        // text exactly as written.
        area->setPlainText(QStringLiteral(" 1 \n 2 "));
        QAccessibleInterface* output = accessible(area);
        QVERIFY2(!output->text(QAccessible::Name).isEmpty(), qPrintable(area->objectName() + " has no name"));
        // Output areas must be reported as read-only.
        QVERIFY(output->state().readOnly);
        QCOMPARE(output->textInterface()->text(0, output->textInterface()->characterCount()), QStringLiteral(" 1 \n 2 "));
    }
}

void WindowsTest::salirEndsTheProgram()
{
    QFETCH(int, index);
    const std::unique_ptr<QWidget> form = ShownWindow(index);
    ScriptedSession session;
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    const auto salir = std::find_if(buttons.begin(), buttons.end(),
                                    [](QPushButton* button) { return button->text() == QStringLiteral("Salir"); });
    QVERIFY2(salir != buttons.end(), "no \"Salir\" button");
    Click(*salir);
    // Clicking "Salir" must end with status 0 and show no message box.
    QCOMPARE(session.exitStatus, 0);
    QVERIFY(session.messages.isEmpty());
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
