// SPDX-License-Identifier: MIT
// "Qué ha pasado" on the programs' own statement tables: runs of stops as
// the engine reports them (lines, variables, what changed), each step's
// sentence against the one the student must read, and none where no
// sentence is sound.
#include "explainer.h"
#include "misuse.h"
#include "regionalsettings.h"

#include <QTest>

using namespace launcher;

namespace {

// A single step of a scripted run: the command given, the stop it arrives at and the sentence
// Explain must return for it. returned and left default to empty, so most rows give only the first
// three fields.
struct Move {
    Step step = Step::Next;
    StepStop to;
    QString said;          // the sentence expected, or nothing
    QString returned = {}; // gdb's value of the routine left by Salir
    QList<StepVariable> left = {}; // the variables of the loop left, out of scope at the stop
};
using Moves = QList<Move>;

// V and C differ only in the changed flag. C marks the variable the stop reports as changed.
StepVariable V(const char* name, const char* value) { return {name, value, false}; }
StepVariable C(const char* name, const char* value) { return {name, value, true}; } // changed at this stop

// An array of Int16 from its first index, as the engine describes one.
StepVariable A(const char* name, qint64 low, const QStringList& items, bool changed = false)
{
    // The text value follows the engine's form "(low a high): items". For example, low 1 with
    // {"1,5", "2", "3"} gives "(1 a 3): 1,5; 2; 3". low and items are also set, so elements can be
    // read one by one.
    StepVariable array{name, QStringLiteral("(%1 a %2): %3").arg(low).arg(low + items.size() - 1).arg(items.join(u"; ")),
                       changed};
    array.low = low;
    array.items = items;
    return array;
}

// Only source, function, line and variables are set; every other StepStop field keeps its default.
// The function is given unqualified here.
StepStop At(const char* source, const char* function, int line, const QList<StepVariable>& variables = {})
{
    StepStop stop;
    stop.source = source;
    stop.function = function;
    stop.line = line;
    stop.variables = variables;
    return stop;
}

// CountLoops' factorial (cmdEj7_Click): 116 reads n, 117 f = 1, 118 the
// for, 119 f *= i, 120 after the loop.
StepStop Factorial(int line, const QList<StepVariable>& variables)
{
    // Every factorial stop shares the source and the function cmdEj7_Click; only the line and the
    // variables differ.
    return At("countloops/form1.cpp", "cmdEj7_Click", line, variables);
}

StepStop Pino(int line, const QList<StepVariable>& variables)
{
    // Stops inside PintaPino, which is defined in the header bucles.h rather than a .cpp file.
    return At("loopreview/bucles.h", "PintaPino", line, variables);
}

// Caches one statement table a program for the whole run, reading it from the built programs on
// first use.
const StatementTable& TableOf(const QString& program)
{
    static QHash<QString, StatementTable> tables;
    if (!tables.contains(program)) {
        const QString path = QStringLiteral(BUILT_PROGRAMS "/%1.statements.json").arg(program);
        tables.insert(program, StatementTable::Read(path));
        // An empty table means the statement_tables target was not built. It is reported as a
        // fixture misuse rather than left to fail as wrong sentences.
        if (tables[program].IsEmpty())
            FixtureMisuse(QStringLiteral("no statement table at %1: build the statement_tables target").arg(path));
    }
    return tables[program];
}

} // namespace

// Lets Move, and so the Moves list, be carried in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Move)

class ExplainerTest : public QObject {
    Q_OBJECT

private slots:
    void stepsAreExplained_data()
    {
        // program selects the statement table, first is the stop before the first move, and moves
        // is the run followed from there.
        QTest::addColumn<QString>("program");
        QTest::addColumn<StepStop>("first");
        QTest::addColumn<Moves>("moves");

        Moves factorial{
            {Step::Next, Factorial(117, {C("n", "5"), V("f", "sin valor")}),
             "El programa preguntó \"Introduce el número n\" y se respondió 5."},
            {Step::Next, Factorial(118, {V("n", "5"), C("f", "1")}), "f toma el valor 1."}};
        // products[k] is f after k passes and counters[k] is i on pass k + 1. Pass 1 arrives at
        // 119 with i = 2 and f = 1, then returns to 118 with f = 1 × 2 = 2. Pass 4 ends with f =
        // 24 × 5 = 120.
        const char* const products[] = {"1", "2", "6", "24", "120"};
        const char* const counters[] = {"2", "3", "4", "5"};
        for (int pass = 1; pass <= 4; ++pass) {
            // Arriving at 119 means the for condition was just evaluated true, so the sentence
            // counts the pass ("Vuelta").
            factorial << Move{Step::Next, Factorial(119, {V("n", "5"), V("f", products[pass - 1]), C("i", counters[pass - 1])}),
                              QStringLiteral("Vuelta %1: i <= n, con i = %2 y n = 5, es verdadero: entra en el bucle.")
                                  .arg(pass)
                                  .arg(counters[pass - 1])};
            // Arriving back at 118 means f *= i just ran. The sentence shows the old f times i
            // giving the new f.
            factorial << Move{Step::Next, Factorial(118, {V("n", "5"), C("f", products[pass]), V("i", counters[pass - 1])}),
                              QStringLiteral("f *= i: f = %1 × %2 = %3.")
                                  .arg(products[pass - 1], counters[pass - 1], products[pass])};
        }
        // At 120, i is out of scope, so its final value 6 reaches the explainer only through left.
        // The sentence uses it and counts the 4 passes.
        factorial << Move{Step::Next, Factorial(120, {V("n", "5"), V("f", "120")}),
                          "i <= n, con i = 6 y n = 5, es falso: sale del bucle tras 4 vueltas.", {}, {V("i", "6")}};
        // Every move in this row is a Next, so the explainer sees each stop and can count the
        // passes.
        QTest::newRow("factorial of 5: the answer, each pass counted, the exit with its passes")
            << "countloops" << Factorial(116, {V("n", "sin valor"), V("f", "sin valor")}) << factorial;

        // At 118, i has no value, so the condition's sentence gives only n ("con n = 1") and says
        // the loop is not entered.
        QTest::newRow("factorial of 1: a loop not entered")
            << "countloops" << Factorial(117, {V("n", "1"), V("f", "sin valor")})
            << Moves{{Step::Next, Factorial(118, {V("n", "1"), C("f", "1"), V("i", "sin valor")}), "f toma el valor 1."},
                     {Step::Next, Factorial(120, {V("n", "1"), V("f", "1")}), "i <= n, con n = 1, es falso: no entra en el bucle."}};

        // After Continuar (or any run past unseen stops) the passes are not
        // known: the loop is told without them until it is entered anew.
        QTest::newRow("passes unknown after a stop reached by Continuar")
            << "countloops" << Factorial(116, {})
            << Moves{{Step::Continue, Factorial(119, {V("n", "5"), V("f", "2"), V("i", "3")}), ""},
                     {Step::Next, Factorial(118, {V("n", "5"), C("f", "6"), V("i", "3")}), "f *= i: f = 2 × 3 = 6."},
                     {Step::Next, Factorial(119, {V("n", "5"), V("f", "6"), C("i", "4")}),
                      "i <= n, con i = 4 y n = 5, es verdadero: entra en el bucle."},
                     {Step::Next, Factorial(118, {V("n", "5"), C("f", "24"), V("i", "4")}), "f *= i: f = 6 × 4 = 24."},
                     {Step::Next, Factorial(120, {V("n", "5"), V("f", "24")}), "i <= n, con n = 5, es falso: sale del bucle."},
                     {Step::Next, Factorial(117, {}), ""}, // the handler again, as far as the explainer knows
                     {Step::Next, Factorial(118, {V("n", "5"), V("f", "1"), V("i", "sin valor")}), ""},
                     {Step::Next, Factorial(119, {V("n", "5"), V("f", "1"), C("i", "2")}),
                      "Vuelta 1: i <= n, con i = 2 y n = 5, es verdadero: entra en el bucle."}};

        // PintaPino with m = 2, entered by Entrar at its loop: the inner
        // loops are entered anew on each pass of the outer one, and count
        // from none again.
        QTest::newRow("nested loops: each entry of the inner loop counts anew")
            << "loopreview" << At("loopreview/form1.cpp", "cmdEj6_Click", 72, {V("m", "2")})
            << Moves{{Step::In, Pino(31, {V("m", "2")}), "Llama a PintaPino con m = 2."},
                     {Step::Next, Pino(32, {V("m", "2"), C("i", "1"), V("j", "sin valor")}),
                      "Vuelta 1: i <= m, con i = 1 y m = 2, es verdadero: entra en el bucle."},
                     {Step::Next, Pino(33, {V("m", "2"), V("i", "1"), C("j", "1")}),
                      "Vuelta 1: j <= m - 1, con j = 1 y m = 2, es verdadero: entra en el bucle."},
                     {Step::Next, Pino(32, {V("m", "2"), V("i", "1"), V("j", "1")}), ""},
                     {Step::Next, Pino(34, {V("m", "2"), V("i", "1"), V("j", "sin valor")}),
                      "j <= m - 1, con m = 2, es falso: sale del bucle tras 1 vuelta."},
                     {Step::Next, Pino(36, {V("m", "2"), V("i", "1")}), "j <= 2 * i - 2, con i = 1, es falso: no entra en el bucle."},
                     {Step::Next, Pino(31, {V("m", "2"), V("i", "1")}), ""},
                     {Step::Next, Pino(32, {V("m", "2"), C("i", "2"), V("j", "sin valor")}),
                      "Vuelta 2: i <= m, con i = 2 y m = 2, es verdadero: entra en el bucle."},
                     {Step::Next, Pino(34, {V("m", "2"), V("i", "2"), V("j", "sin valor")}),
                      "j <= m - 1, con m = 2, es falso: no entra en el bucle."}};

        // Step::None puts the run at a stop without a sentence, as the
        // engine does after a run-time error.
        const auto series = [](int line, const char* x) {
            // Builds stops in SumTypedSeries with skipNegatives true and the given x, written with
            // the regional decimal comma.
            return At("countloops/form1.cpp", "SumTypedSeries", line, {V("skipNegatives", "Verdadero"), V("x", x)});
        };
        // An if without an else: false says "no entra en el if" and true says "entra en el if".
        // The Step::None between them only sets the stop the next move starts from.
        QTest::newRow("ifs: without an else both ways, with an else both ways")
            << "loopreview" << At("loopreview/bucles.cpp", "SiguienteValor", 10, {V("n", "7")})
            << Moves{{Step::Next, At("loopreview/bucles.cpp", "SiguienteValor", 12, {V("n", "7")}),
                      "Mod(n, 2) == 0, con n = 7, es falso: no entra en el if."},
                     {Step::None, At("loopreview/bucles.cpp", "SiguienteValor", 10, {V("n", "22")}), ""},
                     {Step::Next, At("loopreview/bucles.cpp", "SiguienteValor", 11, {V("n", "22")}),
                      "Mod(n, 2) == 0, con n = 22, es verdadero: entra en el if."}};
        // With an else, a false condition says "entra en el else" instead of "no entra".
        QTest::newRow("an if with an else")
            << "countloops" << series(95, "1,5")
            << Moves{{Step::Next, series(98, "1,5"),
                      "skipNegatives && x < 0, con skipNegatives = Verdadero y x = 1,5, es falso: entra en el else."},
                     {Step::None, series(95, "-2"), ""},
                     {Step::Next, series(96, "-2"),
                      "skipNegatives && x < 0, con skipNegatives = Verdadero y x = -2, es verdadero: entra en el if."}};

        // Stops in routinedrill's cmdEj1_Click with n = 123 and r as given, either before the call
        // or after it returned.
        const auto handler = [](int line, const char* r) {
            return At("routinedrill/form1.cpp", "cmdEj1_Click", line, {V("n", "123"), V("r", r)});
        };
        const auto invertido = [](int line) {
            return At("routinedrill/funciones.cpp", "Invertido", line, {V("n", "0"), V("r", "321")});
        };
        QTest::newRow("Entrar into a call, Salir with its value")
            << "routinedrill" << handler(30, "sin valor")
            << Moves{{Step::In, At("routinedrill/funciones.cpp", "Invertido", 10, {V("n", "123"), V("r", "sin valor")}),
                      "Llama a Invertido con n = 123."},
                     {Step::Out, handler(30, "sin valor"), "Invertido devuelve 321.", "321"}};
        // The operands' values are the stop's before the line, the result
        // gdb's after it; an operand without a value stays as written.
        const auto reversed = [](int line, const char* n, StepVariable r) {
            // Stops in Invertido with n as given and r passed whole, so a row can mark r changed
            // or not.
            return At("routinedrill/funciones.cpp", "Invertido", line, {V("n", n), r});
        };
        // Operands come from the stop before the line and the result from the stop after it. From
        // n = 123 and r = 0, the sentence reads "r = 0 × 10 + Mod(123, 10) = 3". When n is "sin
        // valor", Mod(n, 10) stays as written. When the previous stop has no variables at all,
        // only the new value is told.
        QTest::newRow("arithmetic lines with their operands' values")
            << "routinedrill" << reversed(12, "123", V("r", "0"))
            << Moves{{Step::Next, reversed(13, "123", C("r", "3")),
                      "r = r * 10 + Mod(n, 10): r = 0 × 10 + Mod(123, 10) = 3."},
                     {Step::Next, reversed(11, "12", V("r", "3")), "n = IntDiv(n, 10): n = IntDiv(123, 10) = 12."},
                     {Step::None, reversed(12, "12", V("r", "3")), ""},
                     {Step::Next, reversed(13, "12", C("r", "32")),
                      "r = r * 10 + Mod(n, 10): r = 3 × 10 + Mod(12, 10) = 32."},
                     {Step::None, reversed(12, "sin valor", V("r", "3")), ""},
                     {Step::Next, reversed(13, "sin valor", C("r", "32")),
                      "r = r * 10 + Mod(n, 10): r = 3 × 10 + Mod(n, 10) = 32."},
                     {Step::None, At("routinedrill/funciones.cpp", "Invertido", 12), ""},
                     {Step::Next, reversed(13, "12", C("r", "32")), "r toma el valor 32."}}; // no operand known
        // A negative operand after × is bracketed as "(-2)". In the second move f is not marked
        // changed, yet the line is still explained, with the result -12 × 1 = -12.
        QTest::newRow("a negative operand after an operator in brackets, a result that did not change")
            << "countloops" << Factorial(119, {V("n", "5"), V("f", "6"), V("i", "-2")})
            << Moves{{Step::Next, Factorial(118, {V("n", "5"), C("f", "-12"), V("i", "-2")}), "f *= i: f = 6 × (-2) = -12."},
                     {Step::None, Factorial(119, {V("n", "5"), V("f", "-12"), V("i", "1")}), ""},
                     {Step::Next, Factorial(118, {V("n", "5"), V("f", "-12"), V("i", "1")}), "f *= i: f = -12 × 1 = -12."}};
        // Stops in SumaVectores with arrays indexed from 1, k as given and v's items as given,
        // optionally marked changed.
        const auto added = [](int line, const char* k, const QStringList& sum, bool changed = false) {
            return At("arraydrill/vectores.cpp", "SumaVectores", line,
                      {V("N", "3"), A("v1", 1, {"1,5", "2", "3"}), A("v2", 1, {"4", "-5", "6"}), A("v", 1, sum, changed),
                       V("k", k)});
        };
        // The index is replaced by k's value, so v[k] becomes v[2]. v1[2] = 2 and v2[2] = -5
        // (bracketed) give -3, the new second element of v.
        QTest::newRow("elements read and given by an index's value")
            << "arraydrill" << added(47, "2", {"5,5", "0", "0"})
            << Moves{{Step::Next, added(46, "2", {"5,5", "-3", "0"}, true),
                      "v[k] = CheckFinite(v1[k] + v2[k]): v[2] = CheckFinite(2 + (-5)) = -3."}};
        const auto distribution = [](int line, const QStringList& cuenta, bool changed = false) {
            // cuenta and tiradas are arrays from index 1; k is 3.
            return At("aleatorios/form1.cpp", "cmd4_Click", line,
                      {A("cuenta", 1, cuenta, changed), A("tiradas", 1, {"6", "2", "6"}), V("k", "3")});
        };
        // When one element changes, only that element is named with its old and new values. In the
        // last move five elements change at once.
        QTest::newRow("one element changed, named as the code writes it")
            << "aleatorios" << distribution(62, {"0", "1", "0", "0", "0", "1"})
            << Moves{{Step::Next, distribution(61, {"0", "1", "0", "0", "0", "2"}, true), "cuenta[6] pasa de 1 a 2."},
                     {Step::None, distribution(62, {"0", "0", "0", "0", "0", "0"}), ""},
                     {Step::Next, distribution(61, {"1", "1", "1", "1", "1", "0"}, true),
                      "cuenta pasa de (1 a 6): 0; 0; 0; 0; 0; 0 a (1 a 6): 1; 1; 1; 1; 1; 0."}}; // too many: the whole
        // Every expected sentence is empty. The Step::None moves only reposition the run, and each
        // other move has a reason for giving no sentence.
        QTest::newRow("nothing sound to say")
            << "routinedrill" << invertido(15)
            << Moves{{Step::Next, handler(31, "321"), ""},                // left by Siguiente: gdb gives no value
                     {Step::None, invertido(15), ""}, {Step::Out, handler(30, "sin valor"), ""}, // no value from gdb
                     {Step::In, At("routinedrill/funciones.cpp", "EsCapicua", 21, {V("n", "123")}), ""}, // not its call
                     {Step::None, handler(28, "sin valor"), ""},
                     {Step::Next, handler(29, "sin valor"), ""},       // nothing changed
                     {Step::Next, At("routinedrill/otro.cpp", "Otro", 3), ""}}; // no table of that file
    }

    void stepsAreExplained()
    {
        QFETCH(QString, program);
        QFETCH(StepStop, first);
        QFETCH(Moves, moves);
        Explainer explainer(TableOf(program));
        StepStop from = first;
        // One Explainer follows the whole row. Each move is explained from the stop the previous
        // one reached, so state such as the pass count carries across moves.
        for (qsizetype index = 0; index < moves.size(); ++index) {
            const Move& move = moves[index];
            // Most moves pass an empty returned value and no left variables; only Salir and loop
            // exits use them.
            const QString said = explainer.Explain(from, move.step, move.to, move.returned, move.left);
            // On a mismatch, the message gives the move's 1-based position, its arrival line and
            // both sentences, and QVERIFY2 ends the row there.
            QVERIFY2(said == move.said, qPrintable(QStringLiteral("move %1 to line %2: «%3», expected «%4»")
                                                       .arg(index + 1)
                                                       .arg(move.to.line)
                                                       .arg(said, move.said)));
            // The next move starts from this arrival stop whatever sentence was produced.
            from = move.to;
        }
    }

    // The variables whose new value a sentence gives, which the step view
    // does not say again: an answer, a result, a changed one, a condition's.
    void toldVariablesAreThoseTheSentenceGives()
    {
        // After each Next, Told must list exactly the variables the sentence gave a value for,
        // compared as an ordered list. A prompt answer gives n, an assignment gives f, and a loop
        // condition gives i then n.
        Explainer explainer(TableOf(QStringLiteral("countloops")));
        const QList<std::pair<StepStop, QStringList>> moves{
            {Factorial(117, {C("n", "5"), V("f", "sin valor")}), {"n"}},
            {Factorial(118, {V("n", "5"), C("f", "1")}), {"f"}},
            {Factorial(119, {V("n", "5"), V("f", "1"), C("i", "2")}), {"i", "n"}},
            {Factorial(118, {V("n", "5"), C("f", "2"), V("i", "2")}), {"f"}},
            {Factorial(119, {V("n", "5"), V("f", "2"), C("i", "3")}), {"i", "n"}}};
        StepStop from = Factorial(116, {V("n", "sin valor"), V("f", "sin valor")});
        for (const auto& [to, told] : moves) {
            QVERIFY(!explainer.Explain(from, Step::Next, to).isEmpty());
            QCOMPARE(explainer.Told(), told);
            from = to;
        }
        // Salir with no returned value gives no sentence. Told is then empty, which shows it
        // reflects only the latest Explain and does not accumulate.
        explainer.Explain(from, Step::Out, Factorial(120, {}));
        QCOMPARE(explainer.Told(), QStringList());
    }

    // gdb's value of a routine left by Salir, written as the Variables table writes one.
    void returnedValuesAreWrittenAsTheProgramWould_data()
    {
        // gdb holds the raw value gdb printed, and written holds what Written must turn it into.
        QTest::addColumn<QString>("gdb");
        QTest::addColumn<QString>("written");
        QTest::newRow("whole number") << "321" << "321";
        QTest::newRow("negative") << "-5" << "-5";
        // The double is shortened to "1663,86", with the comma as the decimal mark under the
        // Spanish settings set up below.
        QTest::newRow("double, with the regional decimal mark") << "1663.8599999999999" << "1663,86";
        QTest::newRow("truth") << "true" << "Verdadero";
        QTest::newRow("text") << "\"hola\"" << "\"hola\"";
        // A brace-enclosed structure is not turned into a value and gives an empty string, the
        // same as an empty input.
        QTest::newRow("a structure gdb could not print as a value") << "{value_ = 3}" << "";
        QTest::newRow("none") << "" << "";
    }

    void returnedValuesAreWrittenAsTheProgramWould()
    {
        QFETCH(QString, gdb);
        QFETCH(QString, written);
        // The object is kept alive across the comparison so that Written formats with the Spanish
        // regional settings.
        RegionalSettings spanish(kSpanish);
        QCOMPARE(Explainer::Written(gdb), written);
    }
};

// No GUI is needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(ExplainerTest)
#include "explainer_test.moc"
