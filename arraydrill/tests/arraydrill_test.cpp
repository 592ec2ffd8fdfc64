// SPDX-License-Identifier: MIT
// ArrayDrill: the array routines on small fixtures, and each exercise button
// as a user sees it in the output area.
#include "form1.h"
#include "vectores.h"

#include "arrays.h"
#include "clickwithanswers.h"
#include "freshprocess.h"
#include "program.h"
#include "regionalsettings.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using namespace arraydrill;

namespace {

// In a fresh process: the first lottery draw after the program starts.
const FreshProcessTask firstDraw("firstLotoDraw", [](const QString&) {
    Form1 form;
    form.show();
    // The lines printed by the first lottery draw in a new process, joined with '|' into one
    // string.
    return ClickWithAnswers(form, "cmd8", {}).lines.join(u'|');
});

QList<double> Marks(const QStringList& lines)
{
    QList<double> marks;
    for (const QString& line : lines)
        marks << ToDouble(line);
    return marks;
}

} // namespace

class ArrayDrillTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunFreshProcessTaskIfAsked(); }

private slots:
    void initTestCase() { SetUpRunTime(QStringLiteral("ArrayDrill")); }
    // The same form serves every test, so cmd8 draws from whatever state the earlier clicks left.
    void init() { form.show(); }

    void firstLotoDrawRepeatsOnEveryStart();

    void extremePositionsTakeTheFirstOfEqualElements_data();
    void extremePositionsTakeTheFirstOfEqualElements();
    void sumAndMeanOfTheFirstElements();
    void copyAndElementWiseSum();
    void selectionSort_data();
    void selectionSort();
    void sentinelSearch_data();
    void sentinelSearch();
    void marksPrintWithTwoDecimals();

    void markButtonsPrintTheMarksAndTheirResult_data();
    void markButtonsPrintTheMarksAndTheirResult();
    void copyAndSortButtons();
    void vectorSumButton();
    void lotoDrawIsSixDistinctAscendingNumbers();
    void reseededButtonsDiffer();
    void decimalPeriodUnderEnglishSettings();

private:
    // The printed lines after clicking the named button.
    QStringList LinesAfterClicking(const QString& button) { return ClickWithAnswers(form, button, {}).lines; }
    Form1 form;
};

void ArrayDrillTest::firstLotoDrawRepeatsOnEveryStart()
{
    // cmd8 never reseeds, so two fresh starts give the same six numbers.
    const QString first = RunInFreshProcess("firstLotoDraw");
    QCOMPARE(first.split(u'|').size(), 6);
    QCOMPARE(RunInFreshProcess("firstLotoDraw"), first);

    LinesAfterClicking("cmd1"); // a reseeded button first: the draw goes on from its sequence
    // This draw comes from the sequence cmd1 reseeded, so it must differ from the fresh-start
    // draw.
    QVERIFY(LinesAfterClicking("cmd8").join(u'|') != first);
}

void ArrayDrillTest::extremePositionsTakeTheFirstOfEqualElements_data()
{
    QTest::addColumn<QList<double>>("marks");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");
    // With 5, 2, 7, 2, 7, only a strictly smaller or strictly larger element moves the position,
    // so the first 2 (position 2) and the first 7 (position 3) win.
    QTest::newRow("ties") << QList<double>{5, 2, 7, 2, 7} << 5 << 2 << 3;
    QTest::newRow("all equal") << QList<double>{4, 4, 4} << 3 << 1 << 1;
    // With N = 2, only 5 and 6 are looked at, so the 1 at position 3 does not count.
    QTest::newRow("only the first N count") << QList<double>{5, 6, 1, 9} << 2 << 1 << 2;
    QTest::newRow("one element") << QList<double>{3} << 1 << 1 << 1;
}

void ArrayDrillTest::extremePositionsTakeTheFirstOfEqualElements()
{
    QFETCH(QList<double>, marks);
    QFETCH(int, count);
    const Array<double> v = Doubles(marks);
    QTEST(int(iMin(count, v).value()), "smallest");
    QTEST(int(iMax(count, v).value()), "largest");
}

void ArrayDrillTest::sumAndMeanOfTheFirstElements()
{
    // The sum of the first three is 1.5 + 2.5 + 3 = 7, which leaves out the 100. The mean of the
    // first two is 4 / 2 = 2.
    const Array<double> v = Doubles({1.5, 2.5, 3, 100});
    QCOMPARE(SumaVector(3, v), 7.0);
    QCOMPARE(MediaVector(2, v), 2.0);
    // iMin2 searches positions 2 to 4 of 0, 5, 3, 3. It skips the 0 at position 1 and keeps the
    // first 3, at position 3.
    QCOMPARE(iMin2(2, 4, Doubles({0, 5, 3, 3})).value(), 3);
}

void ArrayDrillTest::copyAndElementWiseSum()
{
    const Array<double> a = Doubles({1, 2, 3});
    const Array<double> b = Doubles({10, 20, 30});
    Array<double> copy(1, 3);
    CopiaVector(2, a, copy);
    QCOMPARE(copy[1], 1.0);
    QCOMPARE(copy[2], 2.0);
    QCOMPARE(copy[3], 0.0); // beyond N: untouched, still zero
    Array<double> sum(1, 3);
    // The third element is 3 + 30, which checks that position N is included.
    SumaVectores(3, a, b, sum);
    QCOMPARE(sum[3], 33.0);
}

void ArrayDrillTest::selectionSort_data()
{
    QTest::addColumn<QList<double>>("marks");
    QTest::newRow("already ascending") << QList<double>{1, 2, 3, 4};
    QTest::newRow("descending") << QList<double>{9, 7, 5, 3, 1};
    // The fixture repeats both 5 and 1, so ties must be handled by the selection sort.
    QTest::newRow("equal marks end up together") << QList<double>{5, 1, 5, 0.5, 1};
    QTest::newRow("one element") << QList<double>{8};
}

void ArrayDrillTest::selectionSort()
{
    QFETCH(QList<double>, marks);
    Array<double> v = Doubles(marks);
    // The Array counts from 1 and the QList from 0, so element k is compared with marks[k - 1].
    OrdenaVector(int(marks.size()), v);
    std::sort(marks.begin(), marks.end());
    for (int k = 1; k <= marks.size(); ++k)
        QCOMPARE(v[k], marks[k - 1]);
}

void ArrayDrillTest::sentinelSearch_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    // Each row uses the fixture 5, 20, 30. With N = 0, the sentinel goes to slot 1 and the search
    // stops there at once.
    QTest::newRow("empty list") << 17 << 0 << 1;
    QTest::newRow("smaller than all") << 2 << 3 << 1;
    // 12 passes the 5 and stops at 20, so it goes at position 2. The 20 row also stops at 2,
    // because the scan only moves on while an element is smaller than num.
    QTest::newRow("between") << 12 << 3 << 2;
    QTest::newRow("equal to one placed") << 20 << 3 << 2;
    // 40 is larger than all three elements and stops only at the sentinel it wrote in slot 4. The
    // fixture's six slots keep slot N + 1 inside the array for every row.
    QTest::newRow("larger than all: the sentinel slot") << 40 << 3 << 4;
}

void ArrayDrillTest::sentinelSearch()
{
    QFETCH(int, num);
    QFETCH(int, count);
    Array<Int16> v = Ints(6, {5, 20, 30});
    QTEST(int(PosOrd(num, count, v).value()), "position");
    QCOMPARE(v[count + 1].value(), num); // the sentinel stands in slot N + 1
}

void ArrayDrillTest::marksPrintWithTwoDecimals()
{
    OutputArea area;
    // PrintedText joins the printed lines with "\n". Doubles are rounded with the pattern "0.00",
    // so 9.999 prints as 10,00.
    MuestraVectorDbl(area, Doubles({0, 3.14159, 9.999, 0.005}));
    QCOMPARE(area.PrintedText(), QStringLiteral("0,00\n3,14\n10,00\n0,01"));
    area.Clear();
    MuestraVectorInt(area, Ints(2, {7, 49}));
    QCOMPARE(area.PrintedText(), QStringLiteral(" 7 \n 49 "));
}

void ArrayDrillTest::markButtonsPrintTheMarksAndTheirResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("label");
    // The expected result is computed from the marks the button printed, so no random values need
    // to be known in advance.
    QTest::addColumn<std::function<double(QList<double>)>>("expected");
    using Result = std::function<double(QList<double>)>;
    auto sum = [](QList<double> m) { return std::accumulate(m.begin(), m.end(), 0.0); };
    QTest::newRow("Nota mínima") << "cmd1" << 20 << "Mínima: "
                                 << Result([](QList<double> m) { return *std::min_element(m.begin(), m.end()); });
    QTest::newRow("Nota máxima") << "cmd2" << 20 << "Máxima: "
                                 << Result([](QList<double> m) { return *std::max_element(m.begin(), m.end()); });
    QTest::newRow("Suma vector") << "cmd3" << 20 << "Suma: " << Result(sum);
    // The mean divides by 10, the same count that cmd4 fills.
    QTest::newRow("Media") << "cmd4" << 10 << "Media: " << Result([sum](QList<double> m) { return sum(m) / 10; });
}

// The printed marks are rounded, so the result is checked to within their rounding.
void ArrayDrillTest::markButtonsPrintTheMarksAndTheirResult()
{
    QFETCH(QString, button);
    QFETCH(int, marks);
    QFETCH(QString, label);
    QFETCH(std::function<double(QList<double>)>, expected);
    const QStringList lines = LinesAfterClicking(button);
    // The marks come first, one per line, and the labelled result is the last line.
    QCOMPARE(lines.size(), marks + 1);
    static const QRegularExpression mark(QStringLiteral(R"(^\d{1,2},\d\d$)"));
    for (const QString& line : lines.first(marks)) {
        QVERIFY2(mark.match(line).hasMatch(), qPrintable(line));
        QVERIFY(ToDouble(line) <= 10);
    }
    QVERIFY(lines.last().startsWith(label));
    const QString result = lines.last().mid(label.size());
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d+,\d\d$)")).match(result).hasMatch(), qPrintable(result));
    // Each printed mark can differ from the real one by up to 0.005. Over 20 summed marks that
    // adds up to 0.1, and the result's own rounding adds 0.005 more.
    QVERIFY(qAbs(ToDouble(result) - expected(Marks(lines.first(marks)))) <= 0.005 * marks + 0.005);
}

void ArrayDrillTest::copyAndSortButtons()
{
    const QStringList copied = LinesAfterClicking("cmd5");
    // Two headers and two blocks of ten marks make 22 lines. The second header sits at index 11,
    // and the copy must print the same text as the origin.
    QCOMPARE(copied.size(), 22);
    QCOMPARE(copied[0], QStringLiteral("Vector origen:"));
    QCOMPARE(copied[11], QStringLiteral("Vector destino:"));
    QCOMPARE(copied.mid(12), copied.mid(1, 10));

    const QStringList sorted = LinesAfterClicking("cmd7");
    QCOMPARE(sorted.size(), 22);
    QCOMPARE(sorted[11], QStringLiteral("Vector ordenado:"));
    // The printed origin marks, sorted here, must equal the printed sorted block.
    QList<double> origin = Marks(sorted.mid(1, 10));
    std::sort(origin.begin(), origin.end());
    QCOMPARE(Marks(sorted.mid(12)), origin);
}

void ArrayDrillTest::vectorSumButton()
{
    const QStringList lines = LinesAfterClicking("cmd6");
    // Three headers and three blocks of seven make 24 lines, with headers at indexes 0, 8 and 16.
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines[0], QStringLiteral("Vector 1:"));
    QCOMPARE(lines[8], QStringLiteral("Vector 2:"));
    QCOMPARE(lines[16], QStringLiteral("Vector suma:"));
    const QList<double> first = Marks(lines.mid(1, 7)), second = Marks(lines.mid(9, 7)), sum = Marks(lines.mid(17));
    for (int k = 0; k < 7; ++k)
        QVERIFY(qAbs(sum[k] - (first[k] + second[k])) <= 0.0101);
}

void ArrayDrillTest::lotoDrawIsSixDistinctAscendingNumbers()
{
    // Each number must be strictly greater than the one before it. That proves both the order and
    // that no number repeats, and previous starting at 0 requires the first number to be at least
    // 1.
    for (int draw = 0; draw < 200; ++draw) {
        const QStringList lines = LinesAfterClicking("cmd8");
        QCOMPARE(lines.size(), 6);
        int previous = 0;
        for (const QString& line : lines) {
            QVERIFY2(line.startsWith(u' ') && line.endsWith(u' '), qPrintable(line)); // 16-bit number items
            const int number = line.trimmed().toInt();
            QVERIFY(number > previous && number <= 49);
            previous = number;
        }
    }
}

void ArrayDrillTest::reseededButtonsDiffer()
{
    // cmd1 reseeds on every click, so two clicks in a row must print different marks.
    QVERIFY(LinesAfterClicking("cmd1") != LinesAfterClicking("cmd1"));
}

void ArrayDrillTest::decimalPeriodUnderEnglishSettings()
{
    const RegionalSettings settings(kEnglish);
    const QStringList lines = LinesAfterClicking("cmd4");
    // Under English settings, both the mean and the marks print with a period.
    QVERIFY(QRegularExpression(QStringLiteral(R"(^Media: \d+\.\d\d$)")).match(lines.last()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{1,2}\.\d\d$)")).match(lines.first()).hasMatch());
}

QTEST_MAIN(ArrayDrillTest)
#include "arraydrill_test.moc"
