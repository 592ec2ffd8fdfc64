// SPDX-License-Identifier: MIT
#include "fechas.h"
#include "form1.h"

#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace daystep;

namespace {

// The two texts Form1::cmdSig_Click shows: the first when any field is not numeric, the second
// when the three numbers fail FechaOk.
const QString kNoNumerica = QStringLiteral("Error: fecha no numérica");
const QString kIncorrecta = QStringLiteral("Error: fecha incorrecta");


// The window as it first opens, with a scripted desktop behind it.
struct Window {
    // Declared before form, so it is built before the form and destroyed after it.
    ScriptedSession session;
    Form1 form;
    // These initialisers run after form is constructed, because members are built in declaration
    // order; moving them above form would search a widget not yet built.
    QLineEdit* txtDía = Find<QLineEdit>(form, "txtDía");
    QLineEdit* txtMes = Find<QLineEdit>(form, "txtMes");
    QLineEdit* txtAño = Find<QLineEdit>(form, "txtAño");

    Window() { form.show(); }

    // Day, month and year texts in that order, matching the fecha and after columns.
    QStringList Fecha() const { return {txtDía->text(), txtMes->text(), txtAño->text()}; }
    void Press(const QString& button) { Click(Find<QPushButton>(form, button)); }

    // Types the date and clicks "+".
    void Siguiente(const QStringList& fecha)
    {
        // All three fields are filled before "+" is pressed, so cmdSig_Click reads the whole date
        // at once.
        Type(txtDía, fecha[0]);
        Type(txtMes, fecha[1]);
        Type(txtAño, fecha[2]);
        Press("cmdSig");
    }
};

} // namespace

// Checks the date routines directly, then the Fechas window through a scripted session whose
// messages and exitStatus the checks read.
class DayStepTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, before any other slot.
    void initTestCase() { SetUpRunTime("DayStep"); }

    // Routines ---------------------------------------------------------------

    void bisiesto_data()
    {
        QTest::addColumn<int>("año");
        QTest::addColumn<bool>("bisiesto");
        // Bisiesto is called with plain ints from these rows, converted to Int16 at the call.
        QTest::newRow("2000, divisible by 400") << 2000 << true;
        QTest::newRow("2004") << 2004 << true;
        QTest::newRow("2096, the last before 2100") << 2096 << true;
        // 2100 is divisible by 100 but not by 400, so it is a common year, while 2000 is divisible
        // by 400 and leap.
        QTest::newRow("2100, divisible by 100") << 2100 << false;
        QTest::newRow("2001") << 2001 << false;
        QTest::newRow("2002") << 2002 << false;
        // 1900 and 2400 lie outside FechaOk's years, yet Bisiesto applies its rule to them as
        // well.
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2400") << 2400 << true;
    }

    void bisiesto()
    {
        QFETCH(int, año);
        QFETCH(bool, bisiesto);
        QCOMPARE(Bisiesto(año), bisiesto);
    }

    void fechaOk_data()
    {
        QTest::addColumn<int>("día");
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("año");
        QTest::addColumn<bool>("ok");
        // The rows probe each clause of FechaOk: the ranges, day 31 in February, April, June,
        // September and November, day 30 in February, and 29 February outside leap years.
        QTest::newRow("first valid date") << 1 << 1 << 2000 << true;
        QTest::newRow("last valid date") << 31 << 12 << 2100 << true;
        QTest::newRow("year 1999") << 31 << 12 << 1999 << false;
        QTest::newRow("year 2101") << 1 << 1 << 2101 << false;
        QTest::newRow("day 0") << 0 << 1 << 2005 << false;
        QTest::newRow("day 32") << 32 << 1 << 2005 << false;
        QTest::newRow("negative day") << -1 << 1 << 2005 << false;
        QTest::newRow("month 0") << 1 << 0 << 2005 << false;
        QTest::newRow("month 13") << 1 << 13 << 2005 << false;
        QTest::newRow("31 January") << 31 << 1 << 2005 << true;
        QTest::newRow("31 April") << 31 << 4 << 2005 << false;
        QTest::newRow("31 June") << 31 << 6 << 2005 << false;
        QTest::newRow("31 September") << 31 << 9 << 2005 << false;
        QTest::newRow("31 November") << 31 << 11 << 2005 << false;
        QTest::newRow("30 November") << 30 << 11 << 2005 << true;
        QTest::newRow("31 February") << 31 << 2 << 2000 << false;
        QTest::newRow("30 February") << 30 << 2 << 2000 << false;
        QTest::newRow("29 February 2000") << 29 << 2 << 2000 << true;
        QTest::newRow("29 February 2096") << 29 << 2 << 2096 << true;
        // 2100 is inside the range but not leap, so 29 February 2100 fails on the leap clause
        // alone.
        QTest::newRow("29 February 2100") << 29 << 2 << 2100 << false;
        QTest::newRow("29 February 2001") << 29 << 2 << 2001 << false;
        QTest::newRow("28 February 2001") << 28 << 2 << 2001 << true;
    }

    void fechaOk()
    {
        QFETCH(int, día);
        QFETCH(int, mes);
        QFETCH(int, año);
        QFETCH(bool, ok);
        QCOMPARE(FechaOk(día, mes, año), ok);
    }

    // Every month end of a common and of a leap year, and days inside a month.
    void dayStep_data()
    {
        QTest::addColumn<QList<int>>("fecha");
        QTest::addColumn<QList<int>>("siguiente");
        QTest::newRow("inside a month") << QList{15, 6, 2050} << QList{16, 6, 2050};
        QTest::newRow("30 January") << QList{30, 1, 2005} << QList{31, 1, 2005};
        QTest::newRow("31 January") << QList{31, 1, 2005} << QList{1, 2, 2005};
        // DayStep adds 1 and, when FechaOk rejects the result, moves to day 1 of the next month:
        // 29 February 2005 fails, so 28 February 2005 gives 1 March.
        QTest::newRow("28 February 2005") << QList{28, 2, 2005} << QList{1, 3, 2005};
        QTest::newRow("31 March") << QList{31, 3, 2005} << QList{1, 4, 2005};
        QTest::newRow("30 April") << QList{30, 4, 2005} << QList{1, 5, 2005};
        QTest::newRow("31 May") << QList{31, 5, 2005} << QList{1, 6, 2005};
        QTest::newRow("30 June") << QList{30, 6, 2005} << QList{1, 7, 2005};
        QTest::newRow("31 July") << QList{31, 7, 2005} << QList{1, 8, 2005};
        QTest::newRow("31 August") << QList{31, 8, 2005} << QList{1, 9, 2005};
        QTest::newRow("30 September") << QList{30, 9, 2005} << QList{1, 10, 2005};
        QTest::newRow("31 October") << QList{31, 10, 2005} << QList{1, 11, 2005};
        QTest::newRow("30 November") << QList{30, 11, 2005} << QList{1, 12, 2005};
        // Month 13 wraps to January of the next year.
        QTest::newRow("31 December") << QList{31, 12, 2005} << QList{1, 1, 2006};
        QTest::newRow("28 February 2000") << QList{28, 2, 2000} << QList{29, 2, 2000};
        QTest::newRow("29 February 2000") << QList{29, 2, 2000} << QList{1, 3, 2000};
        QTest::newRow("28 February 2004") << QList{28, 2, 2004} << QList{29, 2, 2004};
        QTest::newRow("29 February 2096") << QList{29, 2, 2096} << QList{1, 3, 2096};
        QTest::newRow("28 February 2100") << QList{28, 2, 2100} << QList{1, 3, 2100};
        // DayStep checks only the raised day, not the date after the month wrap, so it returns 1
        // January 2101 even though FechaOk rejects that year.
        QTest::newRow("last valid date") << QList{31, 12, 2100} << QList{1, 1, 2101};
    }

    void dayStep()
    {
        QFETCH(QList<int>, fecha);
        QFETCH(QList<int>, siguiente);
        // The row's ints become Int16 values, which DayStep changes in place through its reference
        // parameters.
        Int16 día = fecha[0], mes = fecha[1], año = fecha[2];
        DayStep(día, mes, año);
        QCOMPARE((QList<int>{día.value(), mes.value(), año.value()}), siguiente);
    }

    // The window -------------------------------------------------------------

    // The next day written back as plain numbers, or one message that leaves
    // the fields as typed. Each field is checked and read under the same
    // regional settings, so a decimal is rounded half to even, not cut off.
    void siguienteWritesTheNextDayOrSaysWhy_data()
    {
        // Each row runs under its own locale, which decides the decimal and group marks the fields
        // accept.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("fecha");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        // An empty message means no message box at all; after equals fecha whenever a message is
        // expected, since cmdSig_Click returns before writing the fields.
        const QString none;
        QTest::newRow("leap day") << kSpanish << QStringList{"28", "2", "2000"} << QStringList{"29", "2", "2000"}
                                  << none;
        QTest::newRow("new year") << kSpanish << QStringList{"31", "12", "2005"} << QStringList{"1", "1", "2006"}
                                  << none;
        // The fields are rewritten from the numbers, so "05" and " 1 " come back as 6 and 1.
        QTest::newRow("leading zeros and blanks go") << kSpanish << QStringList{"05", " 1 ", "2005"}
                                                     << QStringList{"6", "1", "2005"} << none;
        // 7,6 is read as day 8 and written back as 9; 7,5 rounds up to 8 and 6,5 down to 6, each
        // to the even neighbour, giving 9 and 7.
        QTest::newRow("7,6 is the 8th") << kSpanish << QStringList{"7,6", "1", "2005"}
                                        << QStringList{"9", "1", "2005"} << none;
        QTest::newRow("7,5 rounds to the 8th") << kSpanish << QStringList{"7,5", "1", "2005"}
                                               << QStringList{"9", "1", "2005"} << none;
        QTest::newRow("6,5 rounds to the 6th") << kSpanish << QStringList{"6,5", "1", "2005"}
                                               << QStringList{"7", "1", "2005"} << none;
        // Under Spanish settings the period groups digits, so 2.005 is read as 2005.
        QTest::newRow("year in digit groups") << kSpanish << QStringList{"1", "1", "2.005"}
                                              << QStringList{"2", "1", "2005"} << none;
        QTest::newRow("7.6 under a decimal period") << kEnglish << QStringList{"7.6", "1", "2005"}
                                                    << QStringList{"9", "1", "2005"} << none;
        QTest::newRow("6.5 under a decimal period") << kEnglish << QStringList{"6.5", "1", "2005"}
                                                    << QStringList{"7", "1", "2005"} << none;
        QTest::newRow("29 February 2100") << kSpanish << QStringList{"29", "2", "2100"}
                                          << QStringList{"29", "2", "2100"} << kIncorrecta;
        QTest::newRow("29 February 2001") << kSpanish << QStringList{"29", "2", "2001"}
                                          << QStringList{"29", "2", "2001"} << kIncorrecta;
        QTest::newRow("31 April") << kSpanish << QStringList{"31", "4", "2005"} << QStringList{"31", "4", "2005"}
                                  << kIncorrecta;
        QTest::newRow("1999") << kSpanish << QStringList{"31", "12", "1999"} << QStringList{"31", "12", "1999"}
                              << kIncorrecta;
        QTest::newRow("day 0") << kSpanish << QStringList{"0", "1", "2005"} << QStringList{"0", "1", "2005"}
                               << kIncorrecta;
        QTest::newRow("month 0") << kSpanish << QStringList{"1", "0", "2005"} << QStringList{"1", "0", "2005"}
                                 << kIncorrecta;
        QTest::newRow("negative day") << kSpanish << QStringList{"-1", "1", "2005"}
                                      << QStringList{"-1", "1", "2005"} << kIncorrecta;
        // 0,4 rounds to day 0 and fails FechaOk, but the field keeps the typed 0,4.
        QTest::newRow("0,4 rounds to day 0") << kSpanish << QStringList{"0,4", "1", "2005"}
                                             << QStringList{"0,4", "1", "2005"} << kIncorrecta;
        QTest::newRow("all empty") << kSpanish << QStringList{"", "", ""} << QStringList{"", "", ""}
                                   << kNoNumerica;
        QTest::newRow("letters in the month") << kSpanish << QStringList{"1", "enero", "2005"}
                                              << QStringList{"1", "enero", "2005"} << kNoNumerica;
        QTest::newRow("empty year") << kSpanish << QStringList{"1", "1", ""} << QStringList{"1", "1", ""}
                                    << kNoNumerica;
        QTest::newRow("decimal period under a decimal comma")
            << kSpanish << QStringList{"7.6", "1", "2005"} << QStringList{"7.6", "1", "2005"} << kNoNumerica;
        QTest::newRow("decimal comma under a decimal period")
            << kEnglish << QStringList{"7,6", "1", "2005"} << QStringList{"7,6", "1", "2005"} << kNoNumerica;
        // All three fields are checked for numbers before any is converted, so the letter in the
        // month is reported and 40000 never reaches the conversion that would overflow.
        QTest::newRow("not numeric comes before too large")
            << kSpanish << QStringList{"40000", "x", "2005"} << QStringList{"40000", "x", "2005"} << kNoNumerica;
    }

    void siguienteWritesTheNextDayOrSaysWhy()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, fecha);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        // The settings are built before the window, so they apply to every field from the first
        // click.
        const RegionalSettings settings(locale);
        Window w;

        w.Siguiente(fecha);

        QCOMPARE(w.Fecha(), after);
        QCOMPARE(w.session.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!w.session.exitStatus);
    }

    // Repeated clicks walk the calendar until the date leaves its years.
    void clicksWalkPastTheLastValidDate()
    {
        Window w;
        // 30 December 2100 is typed; the first click writes 31 December, the second 1 January
        // 2101, with no message.
        w.Siguiente({"30", "12", "2100"});
        w.Press("cmdSig");
        QCOMPARE(w.Fecha(), (QStringList{"1", "1", "2101"}));
        QVERIFY(w.session.messages.isEmpty());

        // The fields now hold 2101, which FechaOk rejects, so this click only shows the message.
        w.Press("cmdSig");

        QCOMPARE(w.session.messages, QStringList{kIncorrecta});
        QCOMPARE(w.Fecha(), (QStringList{"1", "1", "2101"}));
    }

    // A numeric field beyond 16 bits ends the program.
    void valueBeyondSixteenBitsEndsTheProgram_data()
    {
        // Each value passes the numeric check but not the 16-bit conversion: 32767,5 rounds to the
        // even 32768, one past the top, and -32769 is one below the bottom.
        QTest::addColumn<QStringList>("fecha");
        QTest::newRow("day 40000") << QStringList{"40000", "1", "2005"};
        QTest::newRow("month -32769") << QStringList{"1", "-32769", "2005"};
        QTest::newRow("year 32767,5 rounds up") << QStringList{"1", "1", "32767,5"};
    }

    void valueBeyondSixteenBitsEndsTheProgram()
    {
        QFETCH(QStringList, fecha);
        Window w;

        w.Siguiente(fecha);

        // The overflow comes from the conversion, after the numeric check has passed, and it ends
        // the program with status 1.
        QCOMPARE(w.session.messages, QStringList{RunTimeError(ErrorKind::Overflow).message()});
        QCOMPARE(w.session.exitStatus, 1);
    }

    void borrarEmptiesTheDateAndLeavesTheFocus()
    {
        Window w;
        w.Siguiente({"1", "1", "2005"});
        // The focus is moved to the month box so the check below can tell that Borrar left it
        // there.
        w.txtMes->setFocus();

        w.Press("cmdBorrar");

        QCOMPARE(w.Fecha(), (QStringList{"", "", ""}));
        QCOMPARE(w.form.focusWidget(), w.txtMes);
        // Empty fields are not numeric, so a click after Borrar gives that message.
        w.Press("cmdSig");
        QCOMPARE(w.session.messages, QStringList{kNoNumerica});
    }

    void opensWithTheFocusOnTheDayAndTabsInOrder()
    {
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Fechas"));
        w.form.activateWindow();
        // The tab chain runs through the three boxes and then the buttons, and returns to txtDía
        // after cmdSalir.
        QCOMPARE(TabOrder(w.form), (QStringList{"txtDía", "txtMes", "txtAño", "cmdSig", "cmdBorrar", "cmdSalir",
                                                "txtDía"}));
    }

    void boxesAreCentredAndNamedByTheirLabels()
    {
        Window w;
        const QList<QLineEdit*> boxes = {w.txtDía, w.txtMes, w.txtAño};
        const QStringList labels = {"Día", "Mes", "Año"};
        for (int i = 0; i < boxes.size(); ++i) {
            // Only the horizontal bits of the alignment are compared, so any vertical alignment is
            // ignored.
            QCOMPARE(boxes[i]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            // Each box's accessible name must equal the text of its label: Día, Mes and Año.
            QCOMPARE(QAccessible::queryAccessibleInterface(boxes[i])->text(QAccessible::Name), labels[i]);
        }
    }
};

// QTEST_MAIN supplies main(), which creates the application object the form needs and runs every
// slot above.
QTEST_MAIN(DayStepTest)
#include "daystep_test.moc"
