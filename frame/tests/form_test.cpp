// SPDX-License-Identifier: MIT
// The form run time: the output area, the dispatch of handlers and the
// desktop dialogs.
#include "commandbutton.h"
#include "outputarea.h"
#include "program.h"
#include "scriptedsession.h"
#include "textbox.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <functional>

class FormTest : public QObject {
    Q_OBJECT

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

    void messageBoxIsTitledWithTheProgramAndSaysAceptar();
    void inputPromptGivesTheTypedTextOrEmptyOnCancel();

    void escapeClosesMessageBoxAndCancelsPrompt();
    void enterAndSpacePressAFocusedButton_data();
    void enterAndSpacePressAFocusedButton();

    void whatAHandlerWroteIsAnnounced();

    void textBoxTakesTextOfAnyLength();
    void textBoxIsReadToItsLastLetter();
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

void FormTest::enterAndSpacePressAFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void FormTest::enterAndSpacePressAFocusedButton()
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
    QCOMPARE(clicks, 1);
}

// A form as the programs have them: an output area, a named result box and a label.
struct AnnouncingForm : QWidget {
    OutputArea* area = new OutputArea(this);
    TextBox* result = new TextBox(this);
    QLabel* sign = new QLabel(QStringLiteral("?"), this);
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
    QCOMPARE(form.Announced(), (lines << "y 5 líneas más, la última:" << " 25 " << "Resultado: 12" << "+" << "Raíz: 2").join(u'\n'));
    QCOMPARE(form.area->textCursor().blockNumber(), 0); // read from the first new line on

    RunHandler(form, [&] { form.area->Print("fin"); });
    QCOMPARE(form.Announced(), QStringLiteral("fin"));
    QCOMPARE(form.area->textCursor().blockNumber(), 26);

    const QString before = form.Announced();
    RunHandler(form, [] {});
    QCOMPARE(form.Announced(), before); // nothing new, nothing spoken again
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

void FormTest::textWrittenIntoABoxShowsFromItsStart()
{
    QWidget form;
    auto* result = new TextBox(&form);
    result->setGeometry(0, 0, 60, 20);
    result->setEnabled(false);
    form.show();
    result->setText(QStringLiteral("12,5663706143592"));
    QCOMPARE(result->cursorPosition(), 0);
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
