// SPDX-License-Identifier: MIT
#include "cuenta.h"
#include "form1.h"

#include "program.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace bankcheck;

namespace {

// Weights of the first control digit, over the eight digits of entity and office; kPesos2 is the
// same list preceded by 1 and 2, for the ten account digits.
const std::vector<Int16> kPesos1 = {4, 8, 5, 10, 9, 7, 3, 6};
const std::vector<Int16> kPesos2 = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The tests compare these texts character for character, so each must match what the form shows
// exactly.
const QString kMalEntidad = QStringLiteral("El código de la entidad debe tener 4 dígitos");
const QString kMalOficina = QStringLiteral("El código de la oficina debe tener 4 dígitos");
const QString kMalControl = QStringLiteral("El código de la control debe tener 2 dígitos");
const QString kMalCuenta = QStringLiteral("El número de la cuenta debe tener 10 dígitos");

const QStringList kFields = {"txtEnt", "txtOfi", "txtCtr", "txtCta"};

// The window as it first opens, with a scripted desktop behind it.
struct Window {
    // Declared before form, so it is built first and destroyed last, around the whole life of the
    // window.
    ScriptedSession session;
    Form1 form;

    Window() { form.show(); }
    QLineEdit* Field(const QString& name) const { return Find<QLineEdit>(form, name); }

    // Types the four fields, in the order of kFields, and clicks "Comprobar".
    void Comprobar(const QStringList& texts)
    {
        // texts needs at least as many entries as kFields; each box is typed in turn before the
        // click.
        for (int i = 0; i < kFields.size(); ++i)
            Type(Field(kFields[i]), texts[i]);
        Click(Find<QPushButton>(form, "Command1"));
    }
};

} // namespace

class BankCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime("BankCheck"); }

    void digitos_data()
    {
        QTest::addColumn<QString>("str");
        QTest::addColumn<bool>("digitos");
        // An empty string counts as all digits, so empty fields are refused only by their length,
        // as the "all empty" row below expects.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("every digit") << "0123456789" << true;
        QTest::newRow("letter") << "12a4" << false;
        QTest::newRow("blank") << "12 4" << false;
        QTest::newRow("sign") << "-123" << false;
        QTest::newRow("decimal comma") << "1,23" << false;
        // '/' (47) and ':' (58) sit just below '0' and just above '9', the edges of the digit
        // range.
        QTest::newRow("/ (47)") << "/" << false;
        QTest::newRow(": (58)") << ":" << false;
    }

    void digitos()
    {
        QFETCH(QString, str);
        QFETCH(bool, digitos);
        QCOMPARE(Digitos(str), digitos);
    }

    // Remainder 0 gives 0, remainder 1 gives 1, any other r gives 11 - r.
    void calDigCtrl_data()
    {
        QTest::addColumn<QString>("str");
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("digit");
        // 1·4 + 2·8 + 3·5 + 4·10 + 5·9 + 6·7 + 7·3 + 8·6 = 231 = 21·11, remainder 0, digit 0.
        QTest::newRow("example, entity and office (231, r 0)") << "12345678" << true << 0;
        // 1·1 + 2·2 + 3·4 + 4·8 + 5·5 + 6·10 + 7·9 + 8·7 + 9·3 + 0·6 = 280, remainder 5, digit 11
        // − 5 = 6.
        QTest::newRow("example, account (280, r 5)") << "1234567890" << false << 6;
        QTest::newRow("all zeros, first") << "00000000" << true << 0;
        QTest::newRow("all zeros, second") << "0000000000" << false << 0;
        QTest::newRow("sum 1, r 1") << "1000000000" << false << 1;
        QTest::newRow("sum 6, r 6") << "0000000001" << false << 5;
        // The single 1 sits in the fourth place, weight 10, so the sum is 10 and 11 − 10 = 1.
        QTest::newRow("sum 10, r 10") << "00010000" << true << 1;
        QTest::newRow("sum 3, r 3") << "0000000010" << false << 8;
        QTest::newRow("all nines, first (468, r 6)") << "99999999" << true << 5;
        QTest::newRow("all nines, largest sum (495, r 0)") << "9999999999" << false << 0;
    }

    void calDigCtrl()
    {
        QFETCH(QString, str);
        QFETCH(bool, first);
        QFETCH(int, digit);
        QCOMPARE(CalDigCtrl(str, first ? kPesos1 : kPesos2).value(), digit);
    }

    // The first rule that applies gives the one message; every length is
    // tested before any field's characters.
    void comprobarAnswersInOneMessage_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << kMalEntidad;
        QTest::newRow("short entity") << QStringList{"123", "5678", "06", "1234567890"} << kMalEntidad;
        QTest::newRow("letter in entity") << QStringList{"12a4", "5678", "06", "1234567890"} << kMalEntidad;
        QTest::newRow("short office") << QStringList{"1234", "567", "06", "1234567890"} << kMalOficina;
        // "12a4" has the right length, so the check moves on, and office "567" is three digits
        // long: its message wins.
        QTest::newRow("short office before letters in entity")
            << QStringList{"12a4", "567", "06", "1234567890"} << kMalOficina;
        QTest::newRow("blank in office") << QStringList{"1234", "56 8", "06", "1234567890"} << kMalOficina;
        QTest::newRow("one control digit") << QStringList{"1234", "5678", "6", "1234567890"} << kMalControl;
        QTest::newRow("sign in control") << QStringList{"1234", "5678", "-6", "1234567890"} << kMalControl;
        QTest::newRow("short account") << QStringList{"1234", "5678", "06", "123456789"} << kMalCuenta;
        QTest::newRow("short account before letters in control")
            << QStringList{"1234", "5678", "x6", "123456789"} << kMalCuenta;
        QTest::newRow("decimal comma in account") << QStringList{"1234", "5678", "06", "12345678,0"} << kMalCuenta;
        QTest::newRow("example, right") << QStringList{"1234", "5678", "06", "1234567890"}
                                        << "Cuenta bancaria correcta";
        QTest::newRow("example, other digits") << QStringList{"1234", "5678", "07", "1234567890"}
                                               << "Cuenta bancaria incorrecta: 06";
        // The expected "06" is worked out from entity, office and account, so the digits typed in
        // the control box never change it.
        QTest::newRow("example, digits swapped") << QStringList{"1234", "5678", "60", "1234567890"}
                                                 << "Cuenta bancaria incorrecta: 06";
        QTest::newRow("all zeros") << QStringList{"0000", "0000", "00", "0000000000"} << "Cuenta bancaria correcta";
        QTest::newRow("remainder 1 and 10 both give 1")
            << QStringList{"0001", "0000", "00", "1000000000"} << "Cuenta bancaria incorrecta: 11";
    }

    void comprobarAnswersInOneMessage()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        Window w;

        w.Comprobar(fields);

        // Exactly one message per click, with no exit; the loop after it checks that every box
        // still holds what was typed.
        QCOMPARE(w.session.messages, QStringList{message});
        QVERIFY(!w.session.exitStatus);
        for (int i = 0; i < kFields.size(); ++i)
            QCOMPARE(w.Field(kFields[i])->text(), fields[i]);
    }

    // Each box takes no more than its field's length, typed or pasted.
    void boxesRefuseCharactersBeyondTheirLimit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept");
        QTest::newRow("txtEnt") << "txtEnt" << "1234";
        QTest::newRow("txtOfi") << "txtOfi" << "1234";
        QTest::newRow("txtCtr") << "txtCtr" << "12";
        QTest::newRow("txtCta") << "txtCta" << "1234567890";
    }

    void boxesRefuseCharactersBeyondTheirLimit()
    {
        QFETCH(QString, box);
        QFETCH(QString, kept);
        Window w;
        QLineEdit* field = w.Field(box);
        // Two characters beyond the limit, tried first by typing and then by pasting with Ctrl+V.
        const QString tooLong = kept + "56";

        QTest::keyClicks(field, tooLong);
        QCOMPARE(field->text(), kept);

        // Cleared first, so the paste starts from an empty box and the limit alone decides what
        // stays.
        field->clear();
        QApplication::clipboard()->setText(tooLong);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), kept);
    }

    void opensWithTheFocusOnTheEntityAndTabsInOrder()
    {
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral(" Cuenta bancaria"));
        // Activated so that keyboard focus is inside the window before the tab order is walked.
        w.form.activateWindow();
        // txtEnt appears again at the end: tabbing past Command2 wraps back to the first field.
        QCOMPARE(TabOrder(w.form), (QStringList{"txtEnt", "txtOfi", "txtCtr", "txtCta", "Command1", "Command2",
                                                "txtEnt"}));
    }

    void headingIsCentredAtThirteenAndAHalfPoints()
    {
        Window w;
        const auto* heading = Find<QLabel>(w.form, "Label2");
        // The mask drops the vertical bits, so only the horizontal alignment is compared.
        QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(heading->font().pointSizeF(), 13.5);
    }

    void screenReadersNameEachFieldByItsLabel()
    {
        Window w;
        const QStringList labels = {"Entidad:", "Oficina:", "Control:", "Cuenta:"};
        for (int i = 0; i < kFields.size(); ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(w.Field(kFields[i]))->text(QAccessible::Name), labels[i]);
    }
};

// Builds the application and runs every private slot, each _data function feeding its test row by
// row.
QTEST_MAIN(BankCheckTest)
#include "bankcheck_test.moc"
