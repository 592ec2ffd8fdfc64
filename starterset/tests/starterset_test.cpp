// SPDX-License-Identifier: MIT
// StarterSet: each exercise as a user works it, from its prompts to its one
// message; the 16-bit overflows where the lab puts them; a cancelled prompt
// or a text that is not a number ends the program with the run-time error.
#include "frm1.h"

#include "clickwithanswers.h"
#include "program.h"
#include "regionalsettings.h"
#include "runtimeerror.h"
#include "taborder.h"

#include <QtTest>

#include <map>

namespace {

// Exercises 1.5 to 1.8 all ask with these same prompts, and kPrompts compares prompts word for
// word, so one copy of each text serves all four.
const QString kPrimero = "Introduce el primer número";
const QString kSegundo = "Introduce el segundo número";
const QString kTercero = "Introduce el tercer número";

// Every exercise's prompts, in the order they come.
const std::map<QString, QStringList> kPrompts = {
    {"cmd1", {"Introduce el primer sumando", "Introduce el segundo sumando"}},
    {"cmd2", {"Introduce radio (metros)"}},
    {"cmd3", {"Introduce un número"}},
    {"cmd4", {"Introduce grados celsius"}},
    {"cmd5", {kPrimero, kSegundo}},
    {"cmd6", {kPrimero, kSegundo, kTercero}},
    {"cmd7", {kPrimero, kSegundo}},
    {"cmd8", {kPrimero, kSegundo, kTercero}},
    {"cmd9", {"Introduce cantidad total de segundos"}},
};

} // namespace

// A single frm1 serves every row of every test function. The exercises keep only local variables
// between their prompts and their message, so a row cannot leave values behind for the next one.
class StarterSetTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test function. The member form has already been built by then,
    // as part of this object.
    void initTestCase() { SetUpRunTime("StarterSet"); }
    void init() { form.show(); }

    void answersInOneMessage_data();
    void answersInOneMessage();
    void runTimeErrorEndsTheProgram_data();
    void runTimeErrorEndsTheProgram();
    void cancelInAnyPromptEndsTheProgram_data();
    void cancelInAnyPromptEndsTheProgram();
    void tabOrderRunsDownTheColumns();

private:
    starterset::frm1 form;
};

// decimalPeriod comes last in the lambda and defaults to false, so only the rows that need the
// period as decimal separator have to name it.
void StarterSetTest::answersInOneMessage_data()
{
    QTest::addColumn<bool>("decimalPeriod");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    auto row = [](const char* name, const QString& button, const QStringList& answers, const QString& message,
                  bool decimalPeriod = false) {
        QTest::newRow(name) << decimalPeriod << button << answers << message;
    };
    row("1.1: 3 + 4", "cmd1", {"3", "4"}, "3 + 4 = 7");
    row("1.1: -5 + 5", "cmd1", {"-5", "5"}, "-5 + 5 = 0");
    row("1.1: largest sum", "cmd1", {"32766", "1"}, "32766 + 1 = 32767");
    // Under the decimal comma, 2,5 becomes 2 and 3,5 becomes 4. Halves round to the even
    // neighbour, so the sum is 2 + 4 = 6.
    row("1.1: 2,5 rounds to 2", "cmd1", {"2,5", "3,5"}, "2 + 4 = 6");
    row("1.1: 2.5 rounds to 2 under a decimal period", "cmd1", {"2.5", "3.5"}, "2 + 4 = 6", true);
    // With radius 1, the area is 4π = 12.566… and the volume is 4π/3 = 4.188…. Both are shown to
    // fifteen significant digits, with the decimal separator in force.
    row("1.2: radius 1", "cmd2", {"1"},
        "radio: 1 metros\r\nárea: 12,5663706143592 metros cuadrados\r\nvolumen: 4,18879020478639 metros cúbicos");
    row("1.2: radius 2", "cmd2", {"2"},
        "radio: 2 metros\r\nárea: 50,2654824574366 metros cuadrados\r\nvolumen: 33,5103216382911 metros cúbicos");
    row("1.2: radius 0,5", "cmd2", {"0,5"},
        "radio: 0,5 metros\r\nárea: 3,14159265358979 metros cuadrados\r\nvolumen: 0,523598775598298 metros cúbicos");
    row("1.2: radius 1.5 under a decimal period", "cmd2", {"1.5"},
        "radio: 1.5 metros\r\nárea: 28.2743338823081 metros cuadrados\r\nvolumen: 14.1371669411541 metros cúbicos",
        true);
    row("1.3: 5", "cmd3", {"5"}, "Número: 5\r\n6\r\n7\r\n8\r\n9\r\n10");
    // 32762 + 5 = 32767 is the largest start that still fits in 16 bits; one more overflows, as
    // the error rows show.
    row("1.3: up to 32767", "cmd3", {"32762"}, "Número: 32762\r\n32763\r\n32764\r\n32765\r\n32766\r\n32767");
    row("1.3: through zero", "cmd3", {"-2"}, "Número: -2\r\n-1\r\n0\r\n1\r\n2\r\n3");
    // The expected text keeps the two blanks before "son".
    row("1.4: 20, two blanks before son", "cmd4", {"20"}, "20 ºC  son 68 ºF");
    row("1.4: 100", "cmd4", {"100"}, "100 ºC  son 212 ºF");
    row("1.4: -40", "cmd4", {"-40"}, "-40 ºC  son -40 ºF");
    // 9 × 37,5 / 5 + 32 = 67,5 + 32 = 99,5.
    row("1.4: 37,5", "cmd4", {"37,5"}, "37,5 ºC  son 99,5 ºF");
    row("1.4: 37.5 under a decimal period", "cmd4", {"37.5"}, "37.5 ºC  son 99.5 ºF", true);
    row("1.5: 3 and 4", "cmd5", {"3", "4"}, "n1: 3. n2: 4. Media: 3");
    // -3 + -4 = -7, and halving it toward zero gives -3, not -4.
    row("1.5: truncated toward zero", "cmd5", {"-3", "-4"}, "n1: -3. n2: -4. Media: -3");
    row("1.6: 1, 2 and 4", "cmd6", {"1", "2", "4"}, "n1: 1. n2: 2. n3: 4. Media: 2");
    row("1.6: truncated toward zero", "cmd6", {"-1", "-2", "-4"}, "n1: -1. n2: -2. n3: -4. Media: -2");
    // Each partial sum fits in 16 bits: 30000 − 30000 = 0, then 0 + 30000 = 30000. Dividing by 3
    // gives 10000.
    row("1.6: sums that stay in 16 bits", "cmd6", {"30000", "-30000", "30000"},
        "n1: 30000. n2: -30000. n3: 30000. Media: 10000");
    row("1.7: 1 and 2", "cmd7", {"1", "2"}, "x: 2. y: 1");
    row("1.8: 1, 2 and 3", "cmd8", {"1", "2", "3"}, "x: 2. y: 3. z: 1");
    row("1.9: 3725", "cmd9", {"3725"}, "3725 segundos son: 1 horas, 2 minutos y 5 segundos.");
    row("1.9: 59", "cmd9", {"59"}, "59 segundos son: 0 horas, 0 minutos y 59 segundos.");
    // 32767 ÷ 3600 = 9 hours, leaving 32767 − 32400 = 367. That is 6 minutes (360), leaving 7
    // seconds.
    row("1.9: 32767", "cmd9", {"32767"}, "32767 segundos son: 9 horas, 6 minutos y 7 segundos.");
    // -3725 gives -1 hours when truncated toward zero. The remainder is -3725 + 3600 = -125, which
    // splits into -2 minutes and -5 seconds, so every part keeps the sign.
    row("1.9: negative, truncated toward zero", "cmd9", {"-3725"},
        "-3725 segundos son: -1 horas, -2 minutos y -5 segundos.");
}

void StarterSetTest::answersInOneMessage()
{
    QFETCH(bool, decimalPeriod);
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    // settings stays in scope through the click, so the exercise's conversions and NumberText run
    // under the separator chosen by the row.
    const RegionalSettings settings(decimalPeriod);

    const ClickOutcome outcome = ClickWithAnswers(form, button, answers);

    // A full run shows every prompt of the exercise in order, then exactly one message, and the
    // program does not end.
    QCOMPARE(outcome.prompts, kPrompts.at(button));
    QCOMPARE(outcome.messages, QStringList{message});
    QVERIFY(!outcome.exitStatus);
}

// The last answer raises the error; the answers before it are lost.
void StarterSetTest::runTimeErrorEndsTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<ErrorKind>("error");
    const ErrorKind overflow = ErrorKind::Overflow, notANumber = ErrorKind::TypeMismatch;
    // The answers stop at the one that fails; ClickWithAnswers gets no more answers than the
    // exercise asks for before the error.
    QTest::newRow("1.1: sum above 32767") << "cmd1" << QStringList{"32767", "1"} << overflow;
    QTest::newRow("1.1: sum below -32768") << "cmd1" << QStringList{"-32768", "-1"} << overflow;
    // ToInteger fails on the first answer, 32768, one above the 16-bit maximum, so the second
    // prompt never comes.
    QTest::newRow("1.1: operand beyond 16 bits") << "cmd1" << QStringList{"32768"} << overflow;
    QTest::newRow("1.1: not a number") << "cmd1" << QStringList{"3", "cuatro"} << notANumber;
    QTest::newRow("1.1: decimal period under a decimal comma") << "cmd1" << QStringList{"2.5"} << notANumber;
    // The area uses r² = 1E206, which fits. The cube, 1E309, is beyond the largest double (about
    // 1.8E308), so CheckFinite fails on the volume.
    QTest::newRow("1.2: volume beyond the double range") << "cmd2" << QStringList{"1E103"} << overflow;
    QTest::newRow("1.2: not a number") << "cmd2" << QStringList{"uno"} << notANumber;
    QTest::newRow("1.3: 32763 + 5") << "cmd3" << QStringList{"32763"} << overflow;
    // 9 × 1E308 = 9E308 is beyond the double range before the division by 5.
    QTest::newRow("1.4: beyond the double range") << "cmd4" << QStringList{"1E308"} << overflow;
    QTest::newRow("1.5: sum above 32767") << "cmd5" << QStringList{"30000", "3000"} << overflow;
    // 30000 + 30000 = 60000 overflows before -30000 is added, even though the final 30000 would
    // fit.
    QTest::newRow("1.6: first sum above 32767") << "cmd6" << QStringList{"30000", "30000", "-30000"} << overflow;
    // -30000 − 2000 = -32000 still fits; adding -1000 gives -33000, below -32768.
    QTest::newRow("1.6: second sum below -32768") << "cmd6" << QStringList{"-30000", "-2000", "-1000"} << overflow;
    QTest::newRow("1.7: beyond 16 bits") << "cmd7" << QStringList{"1", "-32769"} << overflow;
    QTest::newRow("1.8: beyond 16 bits") << "cmd8" << QStringList{"1", "2", "99999"} << overflow;
    QTest::newRow("1.9: 32768") << "cmd9" << QStringList{"32768"} << overflow;
    // A text of blanks only is not a number, the same as an empty one.
    QTest::newRow("1.9: blanks only") << "cmd9" << QStringList{"  "} << notANumber;
}

void StarterSetTest::runTimeErrorEndsTheProgram()
{
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    QFETCH(ErrorKind, error);

    const ClickOutcome outcome = ClickWithAnswers(form, button, answers);

    // The prompts seen are the first answers.size() ones, because the last answer ends the
    // exercise before any later prompt.
    QCOMPARE(outcome.prompts, kPrompts.at(button).first(answers.size()));
    // The one message is the run-time error's own text, and the exit status is 1.
    QCOMPARE(outcome.messages, QStringList{RunTimeError(error).message()});
    QCOMPARE(outcome.exitStatus, 1);
}

// Every prompt of every exercise, cancelled after the ones before it were
// answered: the empty text is not a number.
void StarterSetTest::cancelInAnyPromptEndsTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answered");
    for (const auto& [button, prompts] : kPrompts)
        for (int answered = 0; answered < prompts.size(); ++answered)
            QTest::addRow("%s, prompt %d", qPrintable(button), answered + 1) << button << answered;
}

void StarterSetTest::cancelInAnyPromptEndsTheProgram()
{
    QFETCH(QString, button);
    QFETCH(int, answered);

    // Each earlier prompt gets "1", which every exercise accepts and which overflows none of them.
    // For answered = 2, the answers are {"1", "1", Cancelled}.
    const ClickOutcome outcome = ClickWithAnswers(form, button, QStringList(answered, "1") << Cancelled);

    QCOMPARE(outcome.prompts, kPrompts.at(button).first(answered + 1));
    // A cancelled prompt gives the same type-mismatch error as an empty text.
    QCOMPARE(outcome.messages, QStringList{RunTimeError(ErrorKind::TypeMismatch).message()});
    QCOMPARE(outcome.exitStatus, 1);
}

// "1.1" has the focus when the window opens.
void StarterSetTest::tabOrderRunsDownTheColumns()
{
    // The test uses a freshly opened window rather than the shared form, so the first name is the
    // widget that has the focus at opening. The final cmd1 shows that Tab wraps from Salir back to
    // the start.
    starterset::frm1 opened;
    opened.show();
    QCOMPARE(TabOrder(opened), (QStringList{"cmd1", "cmd4", "cmd7", "cmd2", "cmd5", "cmd8", "cmd3", "cmd6", "cmd9",
                                            "cmdSalir", "cmd1"}));
}

// QTEST_MAIN supplies main, builds the application object and runs the private slots in the order
// they are declared.
QTEST_MAIN(StarterSetTest)
#include "starterset_test.moc"
