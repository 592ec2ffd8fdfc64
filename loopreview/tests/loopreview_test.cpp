// SPDX-License-Identifier: MIT
// LoopReview: each exercise button as a user sees it (its prompt, the lines
// it prints, its message boxes, where it ends the program), the loops' limits
// at the edge of the 16-bit range, and the window's layout.
#include "bucles.h"
#include "form1.h"

#include "clickwithanswers.h"
#include "program.h"
#include "regionalsettings.h"
#include "taborder.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace loopreview;

namespace {

// Expected texts of the two run-time errors, taken from RunTimeError itself so the message-box
// comparisons follow whatever wording the runtime uses.
const QString kOverflow = RunTimeError(ErrorKind::Overflow).message();
const QString kNotANumber = RunTimeError(ErrorKind::TypeMismatch).message();

// Clicks the button of a fresh window whose output area still holds an
// earlier line, answering its prompt with the text (or cancelling it). The
// area must be empty by the time the prompt shows.
ClickOutcome ClickWith(const QString& button, const QString& answer)
{
    // The prefilled line proves the button clears pctRes itself; each click answers exactly one
    // prompt with the given text.
    const ClickOutcome outcome = ClickOnFreshWindow<Form1>(button, {answer}, "una línea anterior");
    // At the single prompt the area must show one empty text, which means Clear ran before
    // InputPrompt. This calls qCompare directly because QCOMPARE returns on failure, and a bare
    // return cannot compile in a function that returns a ClickOutcome; the failure is still
    // recorded.
    QTest::qCompare(outcome.printedAtPrompts, QStringList{QString()}, "printedAtPrompts", "{\"\"}", __FILE__,
                    __LINE__);
    return outcome;
}

// Stands in for the output area where a tree is too big to keep: each printed
// line as its count of blanks and of stars, and whether the blanks came first.
struct RowCounter {
    // Counts for one printed line; blanksFirst turns false as soon as a blank follows a star or
    // any other item arrives.
    struct Row {
        int blanks = 0;
        int stars = 0;
        bool blanksFirst = true;
    };
    // Starts with one open row so the first Print has somewhere to count. Each finished line opens
    // a new one, so after n whole lines the vector holds n + 1 rows, the last one still open.
    std::vector<Row> rows{Row{}};

    // Same call shape as the output area's Print as PintaPino uses it, so the template accepts
    // this type; a line ends unless StayOnLine is passed.
    void Print(const QString& item, LineEnd end = LineEnd::NewLine)
    {
        Row& row = rows.back();
        // Only single-character items are counted; longer or empty items become QChar() and fall
        // to the last branch.
        const QChar character = item.size() == 1 ? item[0] : QChar();
        // A blank after the first star is not counted as a leading blank; it breaks blanksFirst
        // instead.
        if (character == u' ' && row.stars == 0)
            ++row.blanks;
        else if (character == u'*')
            ++row.stars;
        else
            row.blanksFirst = false;
        // PintaPino ends each row with a "*" printed with the default NewLine, which is what opens
        // the next row here.
        if (end == LineEnd::NewLine)
            rows.emplace_back();
    }
};

// Expected lines for a tree of dimension m: the header, then row i with m - i blanks and 2·i - 1
// stars. For m = 3 that gives "  *", " ***", "*****".
QStringList Tree(int m)
{
    QStringList rows{"Pino de dimensión " + QString::number(m)};
    for (int i = 1; i <= m; ++i)
        rows << QString(m - i, u' ') + QString(2 * i - 1, u'*');
    return rows;
}

} // namespace

class LoopReviewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test, naming the program for the runtime that the clicks, prompts and
    // message boxes go through.
    void initTestCase() { SetUpRunTime("LoopReview"); }

    void reductionToOne_data();
    void reductionToOne();
    void reductionOf27RisesTo9232In111Steps();
    void reductionOf447OverflowsPartWay();
    void longestReduction_data();
    void longestReduction();
    void longestReductionOverflowsBeforePrinting_data();
    void longestReductionOverflowsBeforePrinting();

    void tree_data();
    void tree();
    void treeOverflowsOnRow16384();

    void perfectNumberTest_data();
    void perfectNumberTest();
    void perfectNumberList_data();
    void perfectNumberList();

    void cosine_data();
    void cosine();
    void cosineSeriesIsWithinItsLastTerm_data();
    void cosineSeriesIsWithinItsLastTerm();

    void everyPromptEndsTheProgramOnABadAnswer_data();
    void everyPromptEndsTheProgramOnABadAnswer();
    void buttonsStandInCaptionOrderAndTabInTheirOwn();
    void treeLinesUpInAFixedPitchFont();
};

// Trace of 6: 6, 3, 10, 5, 16, 8, 4, 2 give eight step lines and eight operations, then " 1 ",
// with the padding the area's number Print adds. The answer "1" never enters the loop. Zero and
// negatives are rejected before any line is printed.
void LoopReviewTest::reductionToOne_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::newRow("6") << "6"
                       << QStringList{"6 \\ 2", "3* 3 + 1", "10 \\ 2", "5* 3 + 1", "16 \\ 2", "8 \\ 2", "4 \\ 2",
                                      "2 \\ 2", " 1 "}
                       << "Operaciones necesitadas: 8";
    QTest::newRow("1: no step") << "1" << QStringList{" 1 "} << "Operaciones necesitadas: 0";
    QTest::newRow("0 never reaches 1") << "0" << QStringList() << "0 no es un número natural positivo";
    QTest::newRow("negatives cycle") << "-5" << QStringList() << "-5 no es un número natural positivo";
    QTest::newRow("the most negative") << "-32768" << QStringList() << "-32768 no es un número natural positivo";
}

// QTEST checks the lines against the row's own "lines" column. An unset exitStatus means the
// program went on running.
void LoopReviewTest::reductionToOne()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    const ClickOutcome outcome = ClickWith("cmdEj1", answer);
    QCOMPARE(outcome.prompts, QStringList{"Introduce un número natural positivo"});
    QTEST(outcome.lines, "lines");
    QCOMPARE(outcome.messages, QStringList{message});
    QVERIFY(!outcome.exitStatus);
}

// 111 step lines plus the closing " 1 " make 112. LeadingValue reads the number that starts each
// line, and the highest, 9232, stays inside 16 bits.
void LoopReviewTest::reductionOf27RisesTo9232In111Steps()
{
    const ClickOutcome outcome = ClickWith("cmdEj1", "27");
    QCOMPARE(outcome.lines.size(), 112);
    QCOMPARE(outcome.lines.first(2), (QStringList{"27* 3 + 1", "82 \\ 2"}));
    QCOMPARE(outcome.lines.last(), " 1 ");
    int highest = 0;
    for (const QString& line : outcome.lines)
        highest = qMax(highest, int(LeadingValue(line)));
    QCOMPARE(highest, 9232);
    QCOMPARE(outcome.messages, QStringList{"Operaciones necesitadas: 111"});
    QVERIFY(!outcome.exitStatus);
}

// 447 is the smallest number whose way to 1 meets an odd value (13121) whose
// 3·n + 1 is beyond 32767: its line is the last one printed.
void LoopReviewTest::reductionOf447OverflowsPartWay()
{
    // 52 step lines are printed before 13121's. That line is printed before SiguienteValor
    // computes 39364, so it is the last one, and the overflow then ends the program with status 1.
    const ClickOutcome outcome = ClickWith("cmdEj1", "447");
    QCOMPARE(outcome.lines.size(), 53);
    QCOMPARE(outcome.lines.first(), "447* 3 + 1");
    QCOMPARE(outcome.lines.last(2), (QStringList{"26242 \\ 2", "13121* 3 + 1"}));
    QCOMPARE(outcome.messages, QStringList{kOverflow});
    QCOMPARE(outcome.exitStatus, 1);
}

// The best number starts at 1 with 0 steps, and only a strictly larger count replaces it, so 18
// beats 19 at bound 19. Bounds below 2 never enter the loop and report 1 and 0.
void LoopReviewTest::longestReduction_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("steps");
    QTest::newRow("10") << "10" << "9" << "19";
    QTest::newRow("19: 18 and 19 take 20, the smaller wins") << "19" << "18" << "20";
    QTest::newRow("27") << "27" << "27" << "111";
    QTest::newRow("100") << "100" << "97" << "118";
    QTest::newRow("446, the largest that fits") << "446" << "327" << "143";
    QTest::newRow("2") << "2" << "2" << "1";
    QTest::newRow("1: no candidate") << "1" << "1" << "0";
    QTest::newRow("0") << "0" << "1" << "0";
    QTest::newRow("negative") << "-3" << "1" << "0";
}

void LoopReviewTest::longestReduction()
{
    QFETCH(QString, bound);
    QFETCH(QString, best);
    QFETCH(QString, steps);
    const ClickOutcome outcome = ClickWith("cmdEj2", bound);
    QCOMPARE(outcome.prompts, QStringList{"Introduce número tope a verificar"});
    QCOMPARE(outcome.lines, (QStringList{"De 1 a " + bound, "El que más iteraciones requiere es el " + best,
                                         "Requiere " + steps + " iteraciones"}));
    QVERIFY(outcome.messages.isEmpty());
}

// PasosReduccion(447) overflows while the loop is still searching, before the first Print, so no
// line appears even for the largest bound.
void LoopReviewTest::longestReductionOverflowsBeforePrinting_data()
{
    QTest::addColumn<QString>("bound");
    QTest::newRow("447") << "447";
    QTest::newRow("32767") << "32767";
}

void LoopReviewTest::longestReductionOverflowsBeforePrinting()
{
    QFETCH(QString, bound);
    const ClickOutcome outcome = ClickWith("cmdEj2", bound);
    QVERIFY(outcome.lines.isEmpty());
    QCOMPARE(outcome.messages, QStringList{kOverflow});
    QCOMPARE(outcome.exitStatus, 1);
}

// At dimension 0 or below the row loop never runs and only the header prints. Dimensions 10 and
// 200 are compared against Tree.
void LoopReviewTest::tree_data()
{
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("3") << "3" << QStringList{"Pino de dimensión 3", "  *", " ***", "*****"};
    QTest::newRow("1: one star") << "1" << QStringList{"Pino de dimensión 1", "*"};
    QTest::newRow("0: the header only") << "0" << QStringList{"Pino de dimensión 0"};
    QTest::newRow("negative: the header only") << "-4" << QStringList{"Pino de dimensión -4"};
    QTest::newRow("10") << "10" << Tree(10);
    QTest::newRow("200") << "200" << Tree(200);
}

void LoopReviewTest::tree()
{
    QFETCH(QString, dimension);
    const ClickOutcome outcome = ClickWith("cmdEj6", dimension);
    QCOMPARE(outcome.prompts, QStringList{"Dimensión del pino"});
    QTEST(outcome.lines, "lines");
    QVERIFY(outcome.messages.isEmpty());
}

// Rows 1 to 16383 come whole; row 16384 overflows on 2·i before its first
// character. Its hundreds of millions of characters are counted, not kept.
void LoopReviewTest::treeOverflowsOnRow16384()
{
    // The counter goes straight into the PintaPino template, with no window, so rows far too long
    // to store are only counted.
    RowCounter counter;
    try {
        PintaPino(counter, 16384);
        QFAIL("no overflow");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.kind(), ErrorKind::Overflow);
    }
    // The first row plus one new row per finished line gives 16384 rows: 16383 complete ones and
    // the open row 16384.
    QCOMPARE(int(counter.rows.size()), 16384);
    for (int i = 1; i <= 16383; ++i) {
        const RowCounter::Row& row = counter.rows[i - 1];
        // Row i of a 16384-tree needs 16384 - i leading blanks and 2·i - 1 stars. The test stops
        // at the first wrong row and reports its counts.
        if (row.blanks != 16384 - i || row.stars != 2 * i - 1 || !row.blanksFirst)
            QFAIL(qPrintable(QStringLiteral("row %1: %2 blanks, %3 stars").arg(i).arg(row.blanks).arg(row.stars)));
    }
    // Row 16384 prints no blank, because its blank loop runs from 16384 to 16383, and 2·i
    // overflows before its first star.
    QCOMPARE(counter.rows.back().blanks + counter.rows.back().stars, 0);
}

// Zero and negatives have a divisor sum of 0. Zero equals its sum but fails the n > 0 test, and 1
// also sums to 0. At 12600 the running sum overflows, and at -32768 computing n - 1 overflows;
// both end the program without a line.
void LoopReviewTest::perfectNumberTest_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");
    auto line = [](const char* text) { return QStringList{text}; };
    QTest::newRow("6") << "6" << line("El 6 es perfecto") << QStringList();
    QTest::newRow("28") << "28" << line("El 28 es perfecto") << QStringList();
    QTest::newRow("496") << "496" << line("El 496 es perfecto") << QStringList();
    QTest::newRow("8128") << "8128" << line("El 8128 es perfecto") << QStringList();
    QTest::newRow("1") << "1" << line("El 1 no es perfecto") << QStringList();
    QTest::newRow("12, abundant") << "12" << line("El 12 no es perfecto") << QStringList();
    QTest::newRow("negative") << "-6" << line("El -6 no es perfecto") << QStringList();
    QTest::newRow("0, divisor sum 0, is not perfect") << "0" << line("El 0 no es perfecto") << QStringList();
    QTest::newRow("12599, the largest sum that fits") << "12599" << line("El 12599 no es perfecto") << QStringList();
    QTest::newRow("32767") << "32767" << line("El 32767 no es perfecto") << QStringList();
    QTest::newRow("12600: divisor sum beyond 32767") << "12600" << QStringList() << QStringList{kOverflow};
    QTest::newRow("-32768: n - 1 beyond the range") << "-32768" << QStringList() << QStringList{kOverflow};
}

void LoopReviewTest::perfectNumberTest()
{
    QFETCH(QString, number);
    QFETCH(QStringList, messages);
    const ClickOutcome outcome = ClickWith("cmdEj4", number);
    QCOMPARE(outcome.prompts, QStringList{"Introduce el número que deseas comprobar"});
    QTEST(outcome.lines, "lines");
    QCOMPARE(outcome.messages, messages);
    // Exit status 1 is expected exactly when a message box, the overflow, appeared; otherwise the
    // program keeps running.
    QCOMPARE(outcome.exitStatus, messages.isEmpty() ? std::nullopt : std::optional<int>(1));
}

// Only four perfect numbers lie below 12600. At bounds 12600 and above all four print before
// SumaDivisores(12600) overflows. The number 1 is never listed because its sum is 0.
void LoopReviewTest::perfectNumberList_data()
{
    const QStringList four = {" 6 ", " 28 ", " 496 ", " 8128 "};
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("overflow");
    QTest::newRow("5: none") << "5" << QStringList() << false;
    QTest::newRow("6") << "6" << QStringList{" 6 "} << false;
    QTest::newRow("0") << "0" << QStringList() << false;
    QTest::newRow("12599, the largest that fits") << "12599" << four << false;
    QTest::newRow("12600") << "12600" << four << true;
    QTest::newRow("32767") << "32767" << four << true;
}

void LoopReviewTest::perfectNumberList()
{
    QFETCH(QString, bound);
    QFETCH(QStringList, numbers);
    QFETCH(bool, overflow);
    const ClickOutcome outcome = ClickWith("cmdEj5", bound);
    QCOMPARE(outcome.prompts, QStringList{"Introduce el tope de números a verificar"});
    QCOMPARE(outcome.lines, QStringList{"Números perfectos del 1 al " + bound + ":"} + numbers);
    QCOMPARE(outcome.messages, overflow ? QStringList{kOverflow} : QStringList());
    QCOMPARE(outcome.exitStatus, overflow ? std::optional<int>(1) : std::nullopt);
}

// decimalPeriod chooses the regional decimal separator, a comma when false, which governs both the
// answer read and the number printed. At 0 the second term adds 0, so the loop stops after two
// passes with 1. Angles of ±60 overflow inside the series; 1e400 also ends with the overflow and
// prints nothing.
void LoopReviewTest::cosine_data()
{
    QTest::addColumn<bool>("decimalPeriod");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("1, six terms") << false << "1" << QStringList{"Cos(1)= 0,540302303791887"} << QStringList();
    QTest::newRow("-1, the same sum") << false << "-1" << QStringList{"Cos(-1)= 0,540302303791887"} << QStringList();
    QTest::newRow("0, two passes") << false << "0" << QStringList{"Cos(0)= 1"} << QStringList();
    QTest::newRow("decimal comma") << false << "0,5" << QStringList{"Cos(0,5)= 0,877582562158978"} << QStringList();
    QTest::newRow("decimal period") << true << "0.5" << QStringList{"Cos(0.5)= 0.877582562158978"} << QStringList();
    QTest::newRow("60: the factorial overflows") << false << "60" << QStringList() << QStringList{kOverflow};
    QTest::newRow("-60") << false << "-60" << QStringList() << QStringList{kOverflow};
    QTest::newRow("beyond the double range") << false << "1e400" << QStringList() << QStringList{kOverflow};
}

void LoopReviewTest::cosine()
{
    QFETCH(bool, decimalPeriod);
    QFETCH(QString, angle);
    QFETCH(QStringList, messages);
    // Kept alive for the whole test so the chosen separator applies to the click.
    const RegionalSettings settings(decimalPeriod);
    const ClickOutcome outcome = ClickWith("cmdEj3", angle);
    QCOMPARE(outcome.prompts, QStringList{"Introduce el ángulo en radianes"});
    QTEST(outcome.lines, "lines");
    QCOMPARE(outcome.messages, messages);
}

// The series stops at the first term below 1e-6, so it is that close to the
// cosine, however many turns the angle makes (as long as it stays moderate).
void LoopReviewTest::cosineSeriesIsWithinItsLastTerm_data()
{
    // Angles up to 20 radians are checked, both negative and past a full turn.
    QTest::addColumn<double>("x");
    for (double x : {0.25, 1.5, 3.14159265358979, -2.0, 6.5, 10.0, 20.0})
        QTest::newRow(qPrintable(QString::number(x))) << x;
}

void LoopReviewTest::cosineSeriesIsWithinItsLastTerm()
{
    QFETCH(double, x);
    // On failure the message shows the series sum to 17 significant digits.
    QVERIFY2(std::abs(Coseno(x) - std::cos(x)) < 1e-6, qPrintable(QString::number(Coseno(x), 'g', 17)));
}

// Cancelling any of the six prompts gives a type mismatch, as do a word and a period under comma
// settings. 32768 is outside Int16, so it overflows on conversion.
void LoopReviewTest::everyPromptEndsTheProgramOnABadAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("1: cancelled") << "cmdEj1" << Cancelled << kNotANumber;
    QTest::newRow("2: cancelled") << "cmdEj2" << Cancelled << kNotANumber;
    QTest::newRow("3: cancelled") << "cmdEj6" << Cancelled << kNotANumber;
    QTest::newRow("4: cancelled") << "cmdEj4" << Cancelled << kNotANumber;
    QTest::newRow("5: cancelled") << "cmdEj5" << Cancelled << kNotANumber;
    QTest::newRow("6: cancelled") << "cmdEj3" << Cancelled << kNotANumber;
    QTest::newRow("not a number") << "cmdEj1" << "seis" << kNotANumber;
    QTest::newRow("decimal period under a decimal comma") << "cmdEj3" << "0.5" << kNotANumber;
    QTest::newRow("beyond 16 bits") << "cmdEj5" << "32768" << kOverflow;
}

// Exactly one prompt and no lines show in every case, so the error comes from reading the answer,
// after the area is cleared.
void LoopReviewTest::everyPromptEndsTheProgramOnABadAnswer()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    const ClickOutcome outcome = ClickWith(button, answer);
    QCOMPARE(outcome.prompts.size(), 1);
    QVERIFY(outcome.lines.isEmpty());
    QCOMPARE(outcome.messages, QStringList{message});
    QCOMPARE(outcome.exitStatus, 1);
}

// Sorting the buttons by their y position reads the captions from top to bottom.
void LoopReviewTest::buttonsStandInCaptionOrderAndTabInTheirOwn()
{
    Form1 form;
    form.show();
    QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList captions;
    for (const QPushButton* button : buttons)
        captions << button->text();
    QCOMPARE(captions, (QStringList{"1: Reducción a 1", "2: Máximo iteraciones", "3: Copa pino", "4: Es perfecto",
                                    "5: Perfectos", "6: Coseno", "Salir"}));

    // cmdEj1 has the focus when the window opens.
    QCOMPARE(TabOrder(form), (QStringList{"cmdEj1", "cmdEj2", "cmdEj3", "cmdEj4", "cmdEj5", "pctRes", "cmdSalir",
                                          "cmdEj6", "cmdEj1"}));
}

void LoopReviewTest::treeLinesUpInAFixedPitchFont()
{
    Form1 form;
    // QFontInfo reports the font actually resolved for pctRes. A fixed pitch keeps the tree's
    // blanks and stars aligned, and 8.25 is the size the constructor sets.
    const QFontInfo font(Find<OutputArea>(form, "pctRes")->font());
    QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
    QCOMPARE(font.pointSizeF(), 8.25);
}

// The moc output is included here because LoopReviewTest is declared with Q_OBJECT inside this
// .cpp.
QTEST_MAIN(LoopReviewTest)
#include "loopreview_test.moc"
