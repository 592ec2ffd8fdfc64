// SPDX-License-Identifier: MIT
// Run-time errors explained on the programs' own statement tables: the
// frame's cause, as it writes it, placed in the statement that raised it as
// libclang read it (its text, the variable and box of a text read, the
// divisor), for every kind of error; and the cause alone where the
// statement gives nothing to add.
#include "errorexplanation.h"
#include "misuse.h"
#include "statementstops.h"

#include <QTest>

#include <map>

using namespace launcher;

namespace {

// Gives the statement stops of one program, reading its `<program>.statements.json` from the built
// programs the first time a row asks for it and keeping it in a function-local map for the rest of
// the run. Rows naming the same program then share one object. The reference stays valid as more
// programs are added, because std::map never moves its elements when it inserts.
const StatementStops& StopsOf(const QString& program)
{
    static std::map<QString, StatementStops> stops; // read once a program, for the whole run
    auto found = stops.find(program);
    if (found == stops.end()) {
        const QString path = QStringLiteral(BUILT_PROGRAMS "/%1.statements.json").arg(program);
        StatementTable table = StatementTable::Read(path);
        // An empty table means the statement_tables target was not built. It is reported through
        // FixtureMisuse, so the failure is not mistaken for a wrong explanation.
        if (table.IsEmpty())
            FixtureMisuse(QStringLiteral("no statement table at %1: build the statement_tables target").arg(path));
        // emplace returns a pair of iterator and flag. Its iterator points at the entry just
        // stored, which the return below reads.
        found = stops.emplace(program, StatementStops(std::move(table))).first;
    }
    return found->second;
}

} // namespace

class ErrorExplanationTest : public QObject {
    Q_OBJECT

private slots:
    void errorsAreExplainedInTheirStatement_data()
    {
        // Each row names the program whose table is read and the source, line and function that
        // locate the statement. It gives the error kind and the cause as the frame writes it, and
        // then the whole sentence ExplainedError must produce from them.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("function"); // as gdb names it: a lambda is "operator()"
        QTest::addColumn<ErrorKind>("kind");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("explained");

        // When a statement is found, its text comes first, then ": ", then the cause, then a full
        // stop: "f *= i" + ": " + cause + ".".
        QTest::newRow("overflow: the statement as written")
            << "countloops" << "countloops/form1.cpp" << 119 << "Form1::cmdEj7_Click" << ErrorKind::Overflow
            << "479001600 × 13 = 6227020800, que no cabe en un Int32 (de -2147483648 a 2147483647)"
            << "f *= i: 479001600 × 13 = 6227020800, que no cabe en un Int32 (de -2147483648 a 2147483647).";
        // For a text read that is not a number, the declared variable takes the place of the
        // statement text, and the box it was read from follows the cause in brackets.
        QTest::newRow("not a number: the variable declared and its box")
            << "opfield" << "opfield/calculadora.cpp" << 41 << "Calculadora::cmdCalcular_Click" << ErrorKind::TypeMismatch
            << "\"12a\" no es un número" << "divisor: \"12a\" no es un número (leído de txtOpe2).";
        QTest::newRow("not a number: an answer to a prompt has no box")
            << "countloops" << "countloops/form1.cpp" << 116 << "Form1::cmdEj7_Click" << ErrorKind::TypeMismatch
            << "\"\" no es un número" << "n: \"\" no es un número.";
        // The divisor appears twice in the statement but is named once. The ", porque divisor vale
        // 0" clause uses its value 0 taken from the cause Mod(7, 0).
        QTest::newRow("division by zero: its one divisor, written twice")
            << "opfield" << "opfield/calculadora.cpp" << 47 << "Calculadora::cmdCalcular_Click" << ErrorKind::DivisionByZero
            << "Mod(7, 0): división entre cero"
            << "const Int32 res = operacion == \"/\" ? IntDiv(dividendo, divisor) : Mod(dividendo, divisor): "
               "Mod(7, 0): división entre cero, porque divisor vale 0.";
        QTest::newRow("division by zero: in a lambda")
            << "opbuttons" << "opbuttons/frmopbuttons.cpp" << 54 << "operator()" << ErrorKind::DivisionByZero
            << "IntDiv(7, 0): división entre cero"
            << "return IntDiv(op1, op2): IntDiv(7, 0): división entre cero, porque op2 vale 0.";
        // When the divisor is an expression, it is named as written ("2 * a") rather than as a
        // single variable.
        QTest::newRow("division by zero: Divide's divisor, an expression")
            << "ecuaciones" << "ecuaciones/frmecuacion.cpp" << 46 << "frmEcuacion::cmdCalcular_Click"
            << ErrorKind::DivisionByZero << "3 / 0: división entre cero"
            << "ui->txtSol1->setText(NumberText(Divide(-b + SquareRoot(d), 2 * a))): 3 / 0: división entre cero, "
               "porque 2 * a vale 0.";
        QTest::newRow("index out of bounds")
            << "arraydrill" << "arraydrill/vectores.cpp" << 73 << "PosOrd" << ErrorKind::IndexOutOfRange
            << "el índice 11 está fuera de los límites del vector (de 1 a 10)"
            << "v[N + 1] = num: el índice 11 está fuera de los límites del vector (de 1 a 10).";
        QTest::newRow("invalid argument")
            << "cadenas" << "cadenas/rutinas.cpp" << 25 << "EsMay" << ErrorKind::InvalidArgument
            << "CharCode de \"\": el texto está vacío y no tiene ningún carácter"
            << "const Int16 codigo = CharCode(c): CharCode de \"\": el texto está vacío y no tiene ningún carácter.";
        QTest::newRow("a control statement: the cause alone, as a sentence")
            << "countloops" << "countloops/form1.cpp" << 118 << "Form1::cmdEj7_Click" << ErrorKind::Overflow
            << "32767 + 1 = 32768, que no cabe en un Int16 (de -32768 a 32767)"
            << "32767 + 1 = 32768, que no cabe en un Int16 (de -32768 a 32767).";
        QTest::newRow("no statement there: the cause alone, capitalised")
            << "arraydrill" << "arraydrill/vectores.cpp" << 1 << "PosOrd" << ErrorKind::IndexOutOfRange
            << "el índice 0 está fuera de los límites del vector (de 1 a 10)"
            << "El índice 0 está fuera de los límites del vector (de 1 a 10).";
        QTest::newRow("no cause: nothing to explain")
            << "countloops" << "countloops/form1.cpp" << 119 << "Form1::cmdEj7_Click" << ErrorKind::Overflow
            << "" << "";
    }

    void errorsAreExplainedInTheirStatement()
    {
        QFETCH(QString, program);
        QFETCH(QString, source);
        QFETCH(int, line);
        QFETCH(QString, function);
        QFETCH(ErrorKind, kind);
        QFETCH(QString, cause);
        QFETCH(QString, explained);
        // The statement is looked up by source, line and function in the cached stops, then passed
        // with kind and cause to ExplainedError.
        QCOMPARE(ExplainedError(kind, cause, StopsOf(program).StatementAt(source, line, function)), explained);
    }
};

// No GUI is needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(ErrorExplanationTest)
#include "errorexplanation_test.moc"
