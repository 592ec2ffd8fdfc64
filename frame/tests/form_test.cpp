// SPDX-License-Identifier: MIT
// The form run time: the output area, the dispatch of handlers and the
// desktop dialogs.
#include "announcement.h"
#include "commandbutton.h"
#include "freshprocess.h"
#include "label.h"
#include "outputarea.h"
#include "program.h"
#include "scriptedsession.h"
#include "textbox.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

// In a fresh process: a fixture worked wrongly, which must stop the process
// with its own message before anything comes after it.
const FreshProcessTask misuse("misuse", [](const QString& which) {
    QWidget form;
    auto* box = new QLineEdit(&form);
    box->setObjectName(QStringLiteral("txtRes"));
    box->setReadOnly(true);
    ScriptedSession session;
    if (which == "unanswered prompt")
        RunHandler(form, [] { InputPrompt(QStringLiteral("Número")); });
    else if (which == "missing control")
        Find<QLineEdit>(form, QStringLiteral("txtNada"));
    else if (which == "locked box")
        Type(box, QStringLiteral("1"));
    else if (which == "second session")
        ScriptedSession another;
    return QStringLiteral("went on; messages: ") + session.messages.join(u'|');
});

// In a fresh process, where no dialog has loaded Qt's Spanish yet: a text
// box's own menu, opened from the keyboard, as its actions read.
const FreshProcessTask textBoxMenu("text box menu", [](const QString&) {
    SetUpRunTime(QStringLiteral("Prueba"));
    QWidget form;
    auto* box = new QLineEdit(QStringLiteral("12"), &form);
    form.show();
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(box, &asked);
    QStringList actions;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                actions << action->text().remove(u'&').section(u'\t', 0, 0);
    return actions.join(u'|');
});

// In a fresh process, whose program has not waited yet: the program under
// "Paso a paso", with a thread playing the launcher at the socket's other
// end. WaitForStepper offers the program and returns only once released;
// after that it waits no more.
const FreshProcessTask stepperHold("stepper hold", [](const QString&) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        FixtureMisuse(QStringLiteral("no socket pair"));
    qputenv("COURSE_STEPPER_FD", QByteArray::number(ends[1]));
    std::atomic<bool> released = false;
    char offer = 0;
    std::thread launcher([&] {
        ::read(ends[0], &offer, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // gdb attaching
        released = true;
        const char release = 'g';
        ::send(ends[0], &release, 1, 0);
    });
    WaitForStepper();
    const bool waitedForRelease = released;
    launcher.join();
    WaitForStepper(); // at once
    return QStringLiteral("offer %1, waited for the release %2").arg(QChar(offer)).arg(waitedForRelease ? u"yes" : u"no");
});

class FormTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunFreshProcessTaskIfAsked(); }

private slots:
    void initTestCase() { SetUpRunTime(QStringLiteral("Prueba")); }

    void outputAreaPrintsItems_data();
    void outputAreaPrintsItems();
    void outputAreaClearStartsAtTopLeft();
    void outputAreaScrollsToLinesBeyondItsEdge();
    void printedLinesShowBehindAMessageBox();

    void runTimeErrorIsReportedAndEndsWithStatusOne();
    void endProgramStopsTheHandlerWithStatusZero();
    void otherExceptionsDoNotLeaveTheHandler();
    void loadFormRunsTheLoadHandlerAsAHandler();
    void fixtureMisuseStopsWithItsOwnMessage_data();
    void fixtureMisuseStopsWithItsOwnMessage();

    void messageBoxIsTitledWithTheProgramAndSaysAceptar();
    void inputPromptGivesTheTypedTextOrEmptyOnCancel();
    void textBoxMenuSpeaksSpanishBeforeAnyDialog();
    void stepperHoldOffersAndWaitsForTheRelease();

    void escapeClosesMessageBoxAndCancelsPrompt();
    void keysThatPressAFocusedButton_data();
    void keysThatPressAFocusedButton();

    void whatAHandlerWroteIsAnnounced();
    void anUnfinishedLineIsAnnouncedAgainWithItsEnd();
    void whatAHandlerSetsAgainIsAnnouncedAgain();
    void linesBeyondTheFirstTwentyAreCounted_data();
    void linesBeyondTheFirstTwentyAreCounted();
    void repeatKeySpeaksTheLastAnnouncementAgain();
    void eachAnnouncementKeepsItsOwnText();
    void linesPrintedBeforeADialogAreItsDescription_data();
    void linesPrintedBeforeADialogAreItsDescription();
    void tabIntoABoxSelectsItsTextOnceTheFocusIsIn();

    void textBoxTakesTextOfAnyLength();
    void textBoxIsReadToItsLastLetter();
    void textWrittenIntoABoxShowsFromItsStart_data();
    void textWrittenIntoABoxShowsFromItsStart();

private:
    QWidget form_;
};

using Printing = std::function<void(OutputArea&)>;

void FormTest::outputAreaPrintsItems_data()
{
    QTest::addColumn<Printing>("printing");
    QTest::addColumn<QString>("printed");

    QTest::newRow("text as given") << Printing([](OutputArea& a) { a.Print(" Mínima: 3,5 "); }) << " Mínima: 3,5 ";
    QTest::newRow("positive number between blanks")
        << Printing([](OutputArea& a) { a.Print(Int16(23)); }) << " 23 ";
    QTest::newRow("negative number has no leading blank")
        << Printing([](OutputArea& a) { a.Print(Int32(-7)); }) << "-7 ";
    QTest::newRow("double with the regional comma") << Printing([](OutputArea& a) { a.Print(2.5); }) << " 2,5 ";
    QTest::newRow("one item a line") << Printing([](OutputArea& a) {
        a.Print("a");
        a.Print("b");
    }) << "a\nb";
    QTest::newRow("stay on line") << Printing([](OutputArea& a) {
        a.Print("x =", LineEnd::StayOnLine);
        a.Print(Int16(4), LineEnd::StayOnLine);
        a.Print("!");
    }) << "x = 4 !";
    QTest::newRow("CR LF inside a text starts a line") << Printing([](OutputArea& a) { a.Print("uno\r\ndos"); })
                                                       << "uno\ndos";
    QTest::newRow("empty lines are kept between lines") << Printing([](OutputArea& a) {
        a.Print("a");
        a.Print("");
        a.Print("b");
    }) << "a\n\nb";
    const QString longest(OutputArea::MostCharactersPerLine, u'x');
    QTest::newRow("a very long line keeps its first characters") << Printing([](OutputArea& a) {
        a.Print(QString(OutputArea::MostCharactersPerLine - 1, u'x'), LineEnd::StayOnLine);
        a.Print("xyz\r\nsigue", LineEnd::StayOnLine);
        a.Print(QString(OutputArea::MostCharactersPerLine + 5, u'x'));
        a.Print("fin");
    }) << longest + "\nsigue" + longest.left(OutputArea::MostCharactersPerLine - 5) + "\nfin";
}

void FormTest::outputAreaPrintsItems()
{
    QFETCH(Printing, printing);
    QFETCH(QString, printed);
    OutputArea area;
    printing(area);
    QCOMPARE(area.PrintedText(), printed);
}

void FormTest::outputAreaClearStartsAtTopLeft()
{
    OutputArea area;
    area.Print("viejo", LineEnd::StayOnLine);
    area.Clear();
    area.Print("nuevo");
    QCOMPARE(area.PrintedText(), QStringLiteral("nuevo"));
}

void FormTest::outputAreaScrollsToLinesBeyondItsEdge()
{
    OutputArea area;
    area.resize(113, 100);
    area.show();
    RunHandler(form_, [&] {
        for (int i = 1; i <= 50; ++i)
            area.Print(Int16(i));
    });
    QCoreApplication::processEvents();
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    QCOMPARE(area.verticalScrollBar()->value(), 0); // the view stays at the first lines
    QCOMPARE(area.PrintedText().count(u'\n'), 49);
}

void FormTest::runTimeErrorIsReportedAndEndsWithStatusOne()
{
    ScriptedSession session;
    bool after = false;
    const std::optional<int> ended = RunHandler(form_, [&] {
        Int16 n = 32767;
        ++n;
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(ended, 1);
    QCOMPARE(session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
    QCOMPARE(session.exitStatus, 1);
}

void FormTest::endProgramStopsTheHandlerWithStatusZero()
{
    ScriptedSession session;
    bool after = false;
    const std::optional<int> ended = RunHandler(form_, [&] {
        EndProgram();
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(ended, 0);
    QVERIFY(session.messages.isEmpty());
    QCOMPARE(session.exitStatus, 0);
}

void FormTest::otherExceptionsDoNotLeaveTheHandler()
{
    ScriptedSession session;
    RunHandler(form_, [] { throw std::bad_alloc(); });
    QCOMPARE(session.exitStatus, 1);
    QCOMPARE(session.messages.size(), 1);
}

// A form with a load handler, which the frame runs as it runs a click's.
struct LoadingForm : QWidget {
    bool loaded = false;
    void Form_Load()
    {
        loaded = true;
        EndProgram();
    }
};

// A load handler that the frame could not call is found, so that LoadForm
// refuses to compile rather than open the window unprepared.
struct PrivateLoad : QWidget {
private:
    void Form_Load() {}
};
struct LoadWithArguments : QWidget {
    void Form_Load(int) {}
};
static_assert(HasLoadHandler<LoadingForm> && load_handler::DeclaresFormLoad<LoadingForm>);
static_assert(!HasLoadHandler<PrivateLoad> && load_handler::DeclaresFormLoad<PrivateLoad>);
static_assert(!HasLoadHandler<LoadWithArguments> && load_handler::DeclaresFormLoad<LoadWithArguments>);
static_assert(!load_handler::DeclaresFormLoad<QWidget>);

void FormTest::loadFormRunsTheLoadHandlerAsAHandler()
{
    ScriptedSession session;
    LoadingForm form;
    QCOMPARE(LoadForm(form), 0);
    QVERIFY(form.loaded);
    QCOMPARE(session.exitStatus, 0);

    QWidget withoutLoadHandler;
    QCOMPARE(LoadForm(withoutLoadHandler), std::nullopt);
}

// Never a run-time error of the program: the process stops at the misuse,
// naming it.
void FormTest::fixtureMisuseStopsWithItsOwnMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("unanswered prompt") << "a prompt was shown with no answer queued: \"Número\"";
    QTest::newRow("missing control") << "no control named txtNada";
    QTest::newRow("locked box") << "cannot type into txtRes";
    QTest::newRow("second session") << "a second scripted session while one is in place";
}

void FormTest::fixtureMisuseStopsWithItsOwnMessage()
{
    QFETCH(QString, message);
    const FreshProcessRun run = RunFreshProcess("misuse", QTest::currentDataTag());
    QCOMPARE(run.output, QString());
    QVERIFY(!run.finishedWell);
    QVERIFY2(run.errors.contains("Test fixture misused: " + message), qPrintable(run.errors));
}

// Answers the desktop dialog that the next call opens, once it is shown.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

// What the last dialog opened gave screen readers as its description.
static QString Described;

void FormTest::messageBoxIsTitledWithTheProgramAndSaysAceptar()
{
    QString title, text, button;
    QAccessible::Role role = QAccessible::NoRole;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        role = QAccessible::queryAccessibleInterface(box)->role();
        title = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        text = box->text();
        button = box->buttons().value(0)->text().remove(u'&');
        box->accept();
    });
    MessageBox("uno\r\n<b>dos</b>");
    QCOMPARE(role, QAccessible::AlertMessage); // screen readers speak an alert the moment it opens
    QCOMPARE(title, QStringLiteral("Prueba"));
    QCOMPARE(text, QStringLiteral("uno\n<b>dos</b>"));
    QCOMPARE(button, QStringLiteral("Aceptar"));
}

void FormTest::textBoxMenuSpeaksSpanishBeforeAnyDialog()
{
    const QString actions = RunInFreshProcess("text box menu");
    QVERIFY2(actions.startsWith(QStringLiteral("Deshacer|Rehacer|Cortar|Copiar|Pegar")), qPrintable(actions));
}

void FormTest::stepperHoldOffersAndWaitsForTheRelease()
{
    QCOMPARE(RunInFreshProcess("stepper hold"), QStringLiteral("offer h, waited for the release yes"));
}

void FormTest::inputPromptGivesTheTypedTextOrEmptyOnCancel()
{
    QString title, cancel;
    QAccessible::Role role = QAccessible::NoRole;
    WhenShown<QInputDialog>([&](QInputDialog* dialog) {
        role = QAccessible::queryAccessibleInterface(dialog)->role();
        title = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral(" Ana "));
        dialog->accept();
    });
    QCOMPARE(InputPrompt("Introduce tu nombre"), QStringLiteral(" Ana "));
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(title, QStringLiteral("Prueba"));

    WhenShown<QInputDialog>([&](QInputDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("x"));
        cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text().remove(u'&');
        dialog->reject();
    });
    QCOMPARE(InputPrompt("Introduce tu nombre"), QString());
    QCOMPARE(cancel, QStringLiteral("Cancelar"));
}

void FormTest::escapeClosesMessageBoxAndCancelsPrompt()
{
    WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    MessageBox("Hola");
    QVERIFY(!QApplication::activeModalWidget());

    WhenShown<QInputDialog>([](QInputDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("Ana"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(InputPrompt("Introduce tu nombre"), QString());
}

// Enter and Space press it; Enter with Ctrl or Shift held is another key.
void FormTest::keysThatPressAFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+keypad Enter") << Qt::Key_Enter << (Qt::KeypadModifier | Qt::ControlModifier) << 0;
}

void FormTest::keysThatPressAFocusedButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QWidget form;
    auto* button = new CommandButton(QStringLiteral("Sumar"), &form);
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    form.show();
    button->setFocus();
    QTest::keyClick(button, key, modifiers);
    QTEST(clicks, "clicks");
}

// A form as the programs have them: an output area, a named result box and a label.
struct AnnouncingForm : QWidget {
    OutputArea* area = new OutputArea(this);
    TextBox* result = new TextBox(this);
    Label* sign = new Label(QStringLiteral("?"), this);
    QLabel* rootLabel = new QLabel(QStringLiteral("Raíz 1:"), this);
    TextBox* root = new TextBox(this);

    AnnouncingForm()
    {
        result->setAccessibleName(QStringLiteral("Resultado"));
        rootLabel->setBuddy(root);
        show();
    }
    QString Announced() const
    {
        for (QWidget* child : findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible->role() == QAccessible::Notification && child->isVisible())
                return accessible->text(QAccessible::Name);
        }
        return QStringLiteral("(nothing)");
    }
    // Hides the notification, as it is once Orca has spoken it, so that a
    // later Announced() tells whether it was shown again.
    void Quiet()
    {
        for (QWidget* child : findChildren<QWidget*>())
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
                child->hide();
    }
};

void FormTest::whatAHandlerWroteIsAnnounced()
{
    ScriptedSession session;
    AnnouncingForm form;
    form.area->Print("antes");

    RunHandler(form, [&] {
        for (Int16 i = 1; i <= 25; ++i)
            form.area->Print(i);
        form.result->setText(QStringLiteral("12"));
        form.sign->setText(QStringLiteral("+"));
        form.rootLabel->setText(QStringLiteral("Raíz:"));
        form.root->setText(QStringLiteral("2"));
    });
    QStringList lines = {QStringLiteral("antes")};
    for (int i = 1; i <= 19; ++i)
        lines << QStringLiteral(" %1 ").arg(i);
    QCOMPARE(form.Announced(), (lines << "y 6 líneas más; la última:  25 " << "Resultado: 12" << "+" << "Raíz: 2").join(u'\n'));
    QCOMPARE(form.area->textCursor().blockNumber(), 0); // read from the first new line on

    RunHandler(form, [&] { form.area->Print("fin"); });
    QCOMPARE(form.Announced(), QStringLiteral("fin"));
    QCOMPARE(form.area->textCursor().blockNumber(), 26);

    const QString before = form.Announced();
    RunHandler(form, [] {});
    QCOMPARE(form.Announced(), before); // nothing new, nothing spoken again
}

// A line a handler leaves open is read again, whole, when the next handler
// ends it.
void FormTest::anUnfinishedLineIsAnnouncedAgainWithItsEnd()
{
    ScriptedSession session;
    AnnouncingForm form;

    RunHandler(form, [&] { form.area->Print("x =", LineEnd::StayOnLine); });
    QCOMPARE(form.Announced(), QStringLiteral("x ="));

    RunHandler(form, [&] { form.area->Print(Int16(4)); });
    QCOMPARE(form.Announced(), QStringLiteral("x = 4 "));
    QCOMPARE(form.area->textCursor().blockNumber(), 0);

    RunHandler(form, [&] { form.area->Print("fin"); });
    QCOMPARE(form.Announced(), QStringLiteral("fin"));
    QCOMPARE(form.area->textCursor().blockNumber(), 1);
}

// What a handler sets is spoken every time, the same text as before too, in
// the form's order; what it leaves alone is not.
void FormTest::whatAHandlerSetsAgainIsAnnouncedAgain()
{
    ScriptedSession session;
    AnnouncingForm form;
    form.root->setText(QStringLiteral("2"));
    const auto resultAndSign = [&] {
        form.sign->setText(QStringLiteral("+"));
        form.result->setText(QStringLiteral("12"));
    };
    RunHandler(form, resultAndSign);
    QCOMPARE(form.Announced(), QStringLiteral("Resultado: 12\n+"));

    form.Quiet();
    RunHandler(form, resultAndSign);
    QCOMPARE(form.Announced(), QStringLiteral("Resultado: 12\n+"));

    form.Quiet();
    RunHandler(form, [&] { form.sign->setText(QStringLiteral("+")); });
    QCOMPARE(form.Announced(), QStringLiteral("+"));

    form.Quiet();
    RunHandler(form, [&] { form.result->setText(QStringLiteral("")); });
    QCOMPARE(form.Announced(), QStringLiteral("(nothing)")); // an emptied box has nothing to say
}

void FormTest::linesBeyondTheFirstTwentyAreCounted_data()
{
    QTest::addColumn<int>("printed");
    QTest::addColumn<QStringList>("afterTheTwentieth");
    QTest::newRow("twenty") << 20 << QStringList{};
    QTest::newRow("one more") << 21 << QStringList{"y 1 línea más; la última:  21 "};
    QTest::newRow("two more") << 22 << QStringList{"y 2 líneas más; la última:  22 "};
    QTest::newRow("many more") << 300 << QStringList{"y 280 líneas más; la última:  300 "};
}

// The first twenty lines, then how many follow, the last one included.
void FormTest::linesBeyondTheFirstTwentyAreCounted()
{
    QFETCH(int, printed);
    QFETCH(QStringList, afterTheTwentieth);
    ScriptedSession session;
    AnnouncingForm form;
    RunHandler(form, [&] {
        for (Int16 i = 1; i <= printed; ++i)
            form.area->Print(i);
    });
    const QStringList announced = form.Announced().split(u'\n');
    QCOMPARE(announced.first(), QStringLiteral(" 1 "));
    QCOMPARE(announced.at(19), QStringLiteral(" 20 "));
    QCOMPARE(announced.mid(20), afterTheTwentieth);
}

// Every window tells of the key in its description.
void FormTest::repeatKeySpeaksTheLastAnnouncementAgain()
{
    ScriptedSession session;
    AnnouncingForm form;
    QVERIFY(QAccessible::queryAccessibleInterface(&form)
                ->text(QAccessible::Description)
                .contains(QStringLiteral("F12 repite el último resultado.")));
    RunHandler(form, [&] { form.result->setText(QStringLiteral("12")); });

    form.Quiet();
    QTest::keyClick(form.result, Qt::Key_F12, Qt::ShiftModifier);
    QCOMPARE(form.Announced(), QStringLiteral("(nothing)"));
    QTest::keyClick(form.result, Qt::Key_F12);
    QCOMPARE(form.Announced(), QStringLiteral("Resultado: 12"));
}

// A screen reader comes to a notification's event late, when newer ones
// may have shown: each announcement is a notification of its own, which
// keeps its text for it.
void FormTest::eachAnnouncementKeepsItsOwnText()
{
    AnnouncingForm form;
    Announce(form, QStringLiteral("línea 28"));
    QAccessibleInterface* first = nullptr;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            first = QAccessible::queryAccessibleInterface(child);
    QVERIFY(first);
    Announce(form, QStringLiteral("línea 29"));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("línea 28"));
    QCOMPARE(form.Announced(), QStringLiteral("línea 29"));
    // However many come after it within moments, as stops at a key a second
    // while a screen reader is held up: each keeps its own text.
    for (int i = 0; i < 10; ++i)
        Announce(form, QString::number(i));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("línea 28"));
    QStringList kept;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            kept << QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
    QCOMPARE(kept, (QStringList{"línea 28", "línea 29", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // A key held down keeps no more than so many: the oldest make way.
    for (int i = 10; i < 10 + MostAnnouncementsKept; ++i)
        Announce(form, QString::number(i));
    kept.clear();
    for (QWidget* child : form.findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            kept << QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
    QCOMPARE(kept.size(), MostAnnouncementsKept);
    QVERIFY(!kept.contains(QStringLiteral("línea 28")));
    QVERIFY(kept.contains(QStringLiteral("10")));
    QCOMPARE(form.Announced(), QString::number(9 + MostAnnouncementsKept));
}

// A message box or a prompt speaks the lines printed before it, while the
// handler waits on it; they are not spoken again when the handler ends.
using OpenDialog = std::function<void()>;

void FormTest::linesPrintedBeforeADialogAreItsDescription_data()
{
    QTest::addColumn<OpenDialog>("open");
    QTest::newRow("prompt") << OpenDialog([] {
        WhenShown<QInputDialog>([](QInputDialog* dialog) {
            Described = dialog->accessibleDescription();
            dialog->reject();
        });
        InputPrompt("¿La tabla de qué número?");
    });
    QTest::newRow("message box") << OpenDialog([] {
        WhenShown<QMessageBox>([](QMessageBox* box) {
            Described = box->accessibleDescription();
            box->accept();
        });
        MessageBox("Fin de la tabla");
    });
}

void FormTest::linesPrintedBeforeADialogAreItsDescription()
{
    QFETCH(OpenDialog, open);
    AnnouncingForm form;
    Described.clear();
    RunHandler(form, [&] {
        form.area->Print("3 x 1 = 3");
        form.area->Print("3 x 2 = 6");
        open();
        form.area->Print("fin");
    });
    QCOMPARE(Described, QStringLiteral("3 x 1 = 3\n3 x 2 = 6"));
    QCOMPARE(form.Announced(), QStringLiteral("fin"));
}

// Tab into a filled box selects its text once screen readers have heard of
// the focus, so that they speak the text with the box, and only then.
void FormTest::tabIntoABoxSelectsItsTextOnceTheFocusIsIn()
{
    QWidget form;
    auto* first = new TextBox(&form);
    auto* account = new TextBox(&form);
    account->setText(QStringLiteral("0200051332"));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(account->hasFocus());
    QVERIFY(!account->hasSelectedText());
    QTRY_COMPARE(account->selectedText(), QStringLiteral("0200051332"));
}

// Lines printed before a dialog opens are on the area while the dialog waits.
void FormTest::printedLinesShowBehindAMessageBox()
{
    OutputArea area;
    area.show();
    QString shownBehind;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        shownBehind = area.toPlainText();
        box->accept();
    });
    RunHandler(form_, [&] {
        for (Int16 i = 1; i <= 3; ++i)
            area.Print(i);
        MessageBox("Hecho");
    });
    QCOMPARE(shownBehind, QStringLiteral(" 1 \n 2 \n 3 "));
}

void FormTest::textBoxTakesTextOfAnyLength()
{
    TextBox box;
    const QString sentence(40000, u'a');
    box.setText(sentence);
    QCOMPARE(box.text(), sentence);
}

// A result box (disabled or read-only) shows a long text from its start; in
// a box the user types into, the caret stays at the end, where typing goes on.
void FormTest::textWrittenIntoABoxShowsFromItsStart_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("caret");
    QTest::newRow("disabled") << false << false << 0;
    QTest::newRow("read-only") << true << true << 0;
    QTest::newRow("editable") << true << false << 16;
}

void FormTest::textWrittenIntoABoxShowsFromItsStart()
{
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);
    QWidget form;
    auto* box = new TextBox(&form);
    box->setGeometry(0, 0, 60, 20);
    box->setEnabled(enabled);
    box->setReadOnly(readOnly);
    form.show();
    box->setText(QStringLiteral("12,5663706143592"));
    QTEST(box->cursorPosition(), "caret");
}

// Screen readers build the line they speak from the text's attribute runs;
// a text box is one run over its whole text, so its last letter is spoken too.
void FormTest::textBoxIsReadToItsLastLetter()
{
    TextBox box;
    box.setText(QStringLiteral("ab"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    QCOMPARE(text->text(start, end), QStringLiteral("ab"));
}

QTEST_MAIN(FormTest)
#include "form_test.moc"
