// SPDX-License-Identifier: MIT
#include "dni.h"
#include "form1.h"

#include "program.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace idletter;

namespace {

// The window as it first opens, with a scripted desktop behind it.
struct Window {
    // Declared before form, so it is built first and destroyed last; the tests read the shown
    // messages and the exit status from it.
    ScriptedSession session;
    Form1 form;
    // Members start in order of declaration, so the form exists when its fields are looked up by
    // object name.
    QLineEdit* txtDni = Find<QLineEdit>(form, "txtDni");
    QLineEdit* txtLetra = Find<QLineEdit>(form, "txtLetra");

    Window() { form.show(); }

    // Types both fields and clicks "Verificar".
    void Verificar(const QString& dni, const QString& letra)
    {
        Type(txtDni, dni);
        Type(txtLetra, letra);
        Click(Find<QPushButton>(form, "Command2"));
    }
};

} // namespace

class IdLetterTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase() { SetUpRunTime("IdLetter"); }

    void digitos_data()
    {
        QTest::addColumn<QString>("str");
        QTest::addColumn<bool>("digitos");
        // Empty text passes, since the loop over its characters never runs.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("every digit") << "0123456789" << true;
        QTest::newRow("letter among digits") << "12a4" << false;
        QTest::newRow("letter last") << "1234567X" << false;
        QTest::newRow("blank inside") << "1234 678" << false;
        QTest::newRow("sign") << "-1234567" << false;
        QTest::newRow("decimal comma") << "1,5" << false;
        // The neighbours of "0" (48) and "9" (57).
        QTest::newRow("/ (47)") << "/" << false;
        QTest::newRow(": (58)") << ":" << false;
        // Digits outside ASCII compare above "9" by code unit, so they fail.
        QTest::newRow("superscript two") << "²" << false;
        QTest::newRow("full-width one") << "１" << false;
    }

    void digitos()
    {
        QFETCH(QString, str);
        QFETCH(bool, digitos);
        QCOMPARE(Digitos(str), digitos);
    }

    // The first rule that applies gives the one message.
    void verificarAnswersInOneMessage_data()
    {
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("message");
        const QString corta = "El número de DNI debe tener 8 dígitos";
        const QString extranos = "Caracteres extraños en el DNI";
        QTest::newRow("both empty") << "" << "" << corta;
        // The length rule comes first, so a right letter does not help a short number, and seven
        // letters are reported as short rather than as strange characters.
        QTest::newRow("seven digits, right letter") << "1234567" << "L" << corta;
        QTest::newRow("seven letters") << "abcdefg" << "" << corta;
        QTest::newRow("letter in the number") << "1234567X" << "Z" << extranos;
        QTest::newRow("blank in the number") << "1234 678" << "Z" << extranos;
        // Eight characters, so the length rule passes and Digitos refuses the sign.
        QTest::newRow("sign") << "+1234567" << "Z" << extranos;
        QTest::newRow("decimal comma") << "123456,8" << "Z" << extranos;
        // 12345678 = 23 × 536768 + 14, and position 15 of the letter table is Z.
        QTest::newRow("upper-case letter") << "12345678" << "Z" << "Letra correcta: Z";
        // The typed letter goes through ToUpper before the comparison.
        QTest::newRow("lower-case letter") << "12345678" << "z" << "Letra correcta: Z";
        QTest::newRow("wrong letter") << "12345678" << "A" << "Letra incorrecta. Debería ser: Z";
        QTest::newRow("empty letter") << "12345678" << "" << "Letra incorrecta. Debería ser: Z";
        QTest::newRow("remainder 0") << "00000000" << "t" << "Letra correcta: T";
        QTest::newRow("remainder 1") << "00000001" << "R" << "Letra correcta: R";
        QTest::newRow("23 is remainder 0 again") << "00000023" << "T" << "Letra correcta: T";
        QTest::newRow("remainder 22, the last letter") << "00000022" << "E" << "Letra correcta: E";
        // 99999999 = 23 × 4347826 + 1, so the letter is at position 2, R.
        QTest::newRow("largest number") << "99999999" << "R" << "Letra correcta: R";
        // 12 gives position 13, N; ToUpper turns ñ into Ñ, which never equals a table letter.
        QTest::newRow("ñ is never right") << "00000012" << "ñ" << "Letra incorrecta. Debería ser: N";
        QTest::newRow("a digit is never right") << "00000000" << "0" << "Letra incorrecta. Debería ser: T";
    }

    void verificarAnswersInOneMessage()
    {
        QFETCH(QString, dni);
        QFETCH(QString, letra);
        QFETCH(QString, message);
        Window w;

        w.Verificar(dni, letra);

        // Exactly one message, no exit status recorded, and both fields as typed, since the form
        // only reads them.
        QCOMPARE(w.session.messages, QStringList{message});
        QVERIFY(!w.session.exitStatus);
        QCOMPARE(w.txtDni->text(), dni);
        QCOMPARE(w.txtLetra->text(), letra);
    }

    // The boxes refuse what goes beyond their MaxLength, typed or pasted.
    void boxesRefuseCharactersBeyondTheirLimit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("txtDni") << "txtDni" << "123456789" << "12345678";
        QTest::newRow("txtLetra") << "txtLetra" << "ZA" << "Z";
    }

    void boxesRefuseCharactersBeyondTheirLimit()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Window w;
        QLineEdit* field = Find<QLineEdit>(w.form, box);

        // keyClicks stops at MaxLength; after clear, the same text pasted with Ctrl+V is cut to
        // the same length.
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), kept);

        field->clear();
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), kept);
    }

    // A ninth digit typed after eight is refused, so the number checked is
    // the eight the box shows.
    void ninthDigitIsNotChecked()
    {
        Window w;
        // The box keeps 12345678, whose letter is Z.
        QTest::keyClicks(w.txtDni, "123456789");
        QTest::keyClicks(w.txtLetra, "Z");

        Click(Find<QPushButton>(w.form, "Command2"));

        QCOMPARE(w.session.messages, QStringList{"Letra correcta: Z"});
    }

    void opensWithTheFocusOnTheNumberAndTabsInOrder()
    {
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Letra DNI"));
        // The list starts at txtDni and returns to it after Command1, so the tab order cycles
        // through the four widgets.
        w.form.activateWindow();
        QCOMPARE(TabOrder(w.form), (QStringList{"txtDni", "txtLetra", "Command2", "Command1", "txtDni"}));
    }

    void screenReadersNameBothFields()
    {
        Window w;
        // The name a screen reader announces, read through Qt's accessibility interface for each
        // field.
        auto name = [](QWidget* box) { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name); };
        QCOMPARE(name(w.txtDni), QStringLiteral("DNI:"));
        QCOMPARE(name(w.txtLetra), QStringLiteral("Letra"));
    }
};

// Creates the application and runs every private slot; each _data slot gives its test one run per
// row.
QTEST_MAIN(IdLetterTest)
#include "idletter_test.moc"
