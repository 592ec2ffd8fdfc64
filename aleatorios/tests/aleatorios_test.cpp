// SPDX-License-Identifier: MIT
// Aleatorios: the list routines on small fixtures, each button's message as a
// user sees it, and which lists repeat from one run to the next.
#include "form1.h"
#include "listas.h"

#include "arrays.h"
#include "clickwithanswers.h"
#include "freshprocess.h"
#include "program.h"
#include "regionalsettings.h"
#include "values.h"

#include <QRegularExpression>
#include <QtTest>

using namespace aleatorios;

namespace {

// The values of a list message, which ends each value with a CR LF.
QStringList Values(const QString& message)
{
    // A message that does not end with CR LF gives no values at all. Chopping the last CR LF
    // before splitting keeps a trailing empty entry out, so "3\r\n-2\r\n" gives "3" and "-2".
    if (!message.endsWith(QStringLiteral("\r\n")))
        return {};
    return message.chopped(2).split(QStringLiteral("\r\n"));
}

// The values of the one message that clicking the named button shows.
QStringList ListShownByClicking(Form1& form, const QString& button)
{
    // The click gets an empty list of prepared answers. qFail only records the failure and the
    // function goes on: with no message, value(0) gives an empty string, which Values turns into
    // an empty list.
    const QStringList messages = ClickWithAnswers(form, button, {}).messages;
    if (messages.size() != 1)
        QTest::qFail(qPrintable(button + " showed " + QString::number(messages.size()) + " messages, not one"),
                     __FILE__, __LINE__);
    return Values(messages.value(0));
}

// In a fresh process: the list of the first button clicked after start.
const FreshProcessTask firstList("firstList", [](const QString& button) {
    // A new form in a new process makes this click the first one since start, which is the case
    // the unseeded buttons repeat on. The values are joined with '|' so the parent can compare
    // whole lists as one string.
    Form1 form;
    form.show();
    return ListShownByClicking(form, button).join(u'|');
});

} // namespace

class AleatoriosTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before any test slot, so a process started for a fresh-process
    // task handles it there.
    static void initMain() { RunFreshProcessTaskIfAsked(); }

private slots:
    void initTestCase() { SetUpRunTime(QStringLiteral("Aleatorios")); }
    // The form is one member shared by every test, so the unseeded buttons go on with the
    // generator's sequence from one test to the next.
    void init() { form.show(); }

    void firstUnseededListsRepeatOnEveryRun_data();
    void firstUnseededListsRepeatOnEveryRun();

    void searchFindsTheLastEqualElementUpToN_data();
    void searchFindsTheLastEqualElementUpToN();
    void diceStayWithinOneToSix();
    void listMessagesEndEveryValueWithALineBreak();
    void marksUnderEnglishSettings();

    void marksAndDice_data();
    void marksAndDice();
    void distributionCountsAddUpTo600();
    void lotoNumbersAreSixDistinctInDrawingOrder();
    void secondUnseededListGoesOnWithTheSequence();

private:
    QStringList ValuesAfterClicking(const QString& button) { return ListShownByClicking(form, button); }

    Form1 form;
};

void AleatoriosTest::firstUnseededListsRepeatOnEveryRun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("repeats");
    // Only cmd1 and cmd5 leave the seed alone; cmd2, cmd3 and cmd4 call ReseedRandom first, so
    // their first list changes between runs.
    QTest::newRow("Lista notas") << "cmd1" << true;
    QTest::newRow("Números loto") << "cmd5" << true;
    QTest::newRow("Lista notas aleatorias") << "cmd2" << false;
    QTest::newRow("Lista dados") << "cmd3" << false;
    QTest::newRow("Distribución") << "cmd4" << false;
}

void AleatoriosTest::firstUnseededListsRepeatOnEveryRun()
{
    QFETCH(QString, button);
    QFETCH(bool, repeats);
    // Two separate fresh processes run the same first click, and their joined lists are compared
    // for equality.
    const QString first = RunInFreshProcess("firstList", button);
    QVERIFY2(!first.isEmpty(), "the fresh process gave no list");
    QCOMPARE(RunInFreshProcess("firstList", button) == first, repeats);
}

// The array starts at 1, so a read of element 0 would be an index error.
void AleatoriosTest::searchFindsTheLastEqualElementUpToN_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    // With the fixture 8, 7, 5, 9, 5, 2 and N = 5, the search starts at position 5, which holds 5.
    // With N = 4 it steps past the 9 at position 4 down to the 5 at position 3.
    QTest::newRow("last of two equal") << 5 << 5 << 5;
    QTest::newRow("only the first N count") << 5 << 4 << 3;
    // The 2 sits at position 6, above N, so the search walks down to 0. With N = 0 it returns 0 at
    // once and never reads an element.
    QTest::newRow("beyond N is not found") << 2 << 5 << 0;
    QTest::newRow("not there") << 4 << 6 << 0;
    QTest::newRow("empty: 0 at once") << 0 << 0 << 0;
    QTest::newRow("first element") << 8 << 6 << 1;
}

void AleatoriosTest::searchFindsTheLastEqualElementUpToN()
{
    QFETCH(int, num);
    QFETCH(int, count);
    // The "first element" row shows that position 1 of this fixture holds 8.
    const Array<Int16> v = Ints(6, {8, 7, 5, 9, 5, 2});
    QTEST(int(PosEnVector(num, v, count).value()), "position");
}

void AleatoriosTest::diceStayWithinOneToSix()
{
    QSet<int> faces;
    // 100 rounds of 10 throws make 1,000 throws. Each must lie in 1 to 6, and together they must
    // show all six faces, so a range cut short at either end fails.
    for (int round = 0; round < 100; ++round) {
        Array<Int16> dados(1, 10);
        IniVectorDados(dados);
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(dados[k] >= 1 && dados[k] <= 6);
            faces << dados[k].value();
        }
    }
    QCOMPARE(faces.size(), 6);
}

void AleatoriosTest::listMessagesEndEveryValueWithALineBreak()
{
    // The session collects each message box text in session.messages instead of showing it.
    ScriptedSession session;
    SacaVectorInt(Ints(4, {3, -2, 0, 12000}));
    Array<double> notas(1, 4);
    notas[1] = 0;
    notas[2] = 3.14159;
    notas[3] = 9.999;
    notas[4] = 0.005;
    SacaVectorDbl(notas);
    // Under the default settings the pattern "0.00" writes a decimal comma and rounds to two
    // places: 9.999 gives 10,00 and 0.005 gives 0,01.
    QCOMPARE(session.messages, (QStringList{"3\r\n-2\r\n0\r\n12000\r\n", "0,00\r\n3,14\r\n10,00\r\n0,01\r\n"}));
}

void AleatoriosTest::marksUnderEnglishSettings()
{
    // The settings object switches the number format for this test only, so marks must use a
    // period, with one or two digits before it.
    const RegionalSettings settings(kEnglish);
    for (const QString& mark : ValuesAfterClicking("cmd1"))
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{1,2}\.\d\d$)")).match(mark).hasMatch(), qPrintable(mark));
}

void AleatoriosTest::marksAndDice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    // "\d,\d\d" allows a single digit before the comma, so the alternative "10,00" is needed for
    // the only two-digit mark.
    QTest::newRow("Lista notas") << "cmd1" << R"(\d,\d\d|10,00)";
    QTest::newRow("Lista notas aleatorias") << "cmd2" << R"(\d,\d\d|10,00)";
    QTest::newRow("Lista dados") << "cmd3" << "[1-6]";
}

// Ten values, no blanks around them; a mark just below 10 may round to 10,00.
void AleatoriosTest::marksAndDice()
{
    QFETCH(QString, button);
    QFETCH(QString, value);
    // anchoredPattern makes the pattern match the whole value, so a blank before or after a value
    // fails.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(value));
    for (int click = 0; click < 20; ++click) {
        const QStringList values = ValuesAfterClicking(button);
        QCOMPARE(values.size(), 10);
        for (const QString& v : values)
            QVERIFY2(pattern.match(v).hasMatch(), qPrintable(v));
    }
}

void AleatoriosTest::distributionCountsAddUpTo600()
{
    // Each of the 600 throws adds 1 to exactly one count, so six plain integers must add up to
    // 600.
    const QStringList counts = ValuesAfterClicking("cmd4");
    QCOMPARE(counts.size(), 6);
    int total = 0;
    for (const QString& count : counts) {
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d+$)")).match(count).hasMatch(), qPrintable(count));
        total += count.toInt();
    }
    QCOMPARE(total, 600);
}

void AleatoriosTest::lotoNumbersAreSixDistinctInDrawingOrder()
{
    bool someUnsorted = false;
    // Each of 200 draws must give six distinct numbers from 1 to 49. One unsorted draw among them
    // is enough to show the numbers are not sorted.
    for (int draw = 0; draw < 200; ++draw) {
        const QStringList numbers = ValuesAfterClicking("cmd5");
        QCOMPARE(numbers.size(), 6);
        QSet<int> distinct;
        for (const QString& number : numbers) {
            QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d\d?$)")).match(number).hasMatch(), qPrintable(number));
            QVERIFY(number.toInt() >= 1 && number.toInt() <= 49);
            distinct << number.toInt();
        }
        QCOMPARE(distinct.size(), 6);
        someUnsorted |= !std::is_sorted(numbers.begin(), numbers.end(),
                                        [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    }
    QVERIFY(someUnsorted); // shown as drawn, not sorted
}

void AleatoriosTest::secondUnseededListGoesOnWithTheSequence()
{
    // Both clicks happen in this process with no reseed, so the second list comes from the
    // sequence right after the first.
    QVERIFY(ValuesAfterClicking("cmd1") != ValuesAfterClicking("cmd1"));
}

QTEST_MAIN(AleatoriosTest)
#include "aleatorios_test.moc"
