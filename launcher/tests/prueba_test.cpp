// SPDX-License-Identifier: MIT
// The «Prueba de escritorio» apart from the step view: the table's rows and
// columns, what it says to screen readers and the memory it keeps; the
// saved file written and read back, and the bad files refused; the CSV and
// HTML exports; Adivinar's comparison of answers.
#include "guess.h"
#include "traceexport.h"
#include "tracefile.h"
#include "tracetable.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace launcher;

namespace {

// Builds a stop in LoopReview's form1.cpp; a test that names no routine gets cmdEj1_Click, and a
// stop with no sentence gets an empty one.
StepStop Stop(int line, QList<StepVariable> variables, const QString& happened = {}, const QString& routine = "cmdEj1_Click")
{
    // The braced list follows StepStop's members in order: function, source, line, variables,
    // happened. Each variable in the callers is {name, value, changed}.
    return {routine, QStringLiteral("loopreview/form1.cpp"), line, std::move(variables), happened};
}

// LoopReview's first exercise with 6, up to its second pass.
const QList<StepStop> Run{
    Stop(31, {}),
    Stop(32, {{"n", "6", true}}, "El programa preguntó \"Introduce un número natural positivo\" y se respondió 6."),
    Stop(37, {{"n", "6", false}}),
    Stop(38, {{"n", "6", false}, {"pasos", "0", true}}, "pasos toma el valor 0."),
    Stop(39, {{"n", "6", false}, {"pasos", "0", false}}),
    Stop(40, {{"n", "6", false}, {"pasos", "1", true}}, "pasos pasa de 0 a 1."),
    Stop(10, {{"x", "6", false}}, {}, "SiguienteValor"),
    Stop(41, {{"n", "3", true}, {"pasos", "1", false}}, "n pasa de 6 a 3."),
};

// A table of the stops, from step 1.
struct Filled : TraceTable {
    // Each stop is appended with step number i + 1, so row 0 holds step 1. A table built with no
    // argument holds the eight stops of Run.
    explicit Filled(const QList<StepStop>& stops = Run)
    {
        for (int i = 0; i < stops.size(); ++i)
            Append(i + 1, stops[i]);
    }
};

// Reads a column's cells from the top row down, so that a whole column is checked in one
// comparison.
QStringList Column(const TraceTable& table, int column)
{
    QStringList values;
    for (int row = 0; row < table.rowCount(); ++row)
        values << table.Text(row, column);
    return values;
}

// A saved run of the eight stops of Run, with two guesses, used as the good file that the refused
// files are edited from.
QByteArray Saved()
{
    TraceFile trace;
    trace.program = QStringLiteral("loopreview");
    trace.programVersion = QStringLiteral("1.0.0");
    trace.stops = Run;
    QStringList lines;
    for (int line = 1; line <= 45; ++line)
        lines << QStringLiteral("línea %1 del código").arg(line);
    trace.code = TraceFile::VisitedCode(trace.stops, {{QStringLiteral("loopreview/form1.cpp"), lines}});
    // Each guess is step, variable, answer, value, right: at step 6 pasos was guessed as 1 and was
    // 1; at step 8 n was guessed as 4 but was 3.
    trace.guesses = {{6, "pasos", "1", "1", true}, {8, "n", "4", "3", false}};
    return trace.ToJson();
}

// The saved file with one part of it replaced.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit)
{
    // Re-parsing the good file and changing one part means each refused row differs from a
    // readable file in that part alone.
    QJsonObject file = QJsonDocument::fromJson(Saved()).object();
    edit(file);
    return QJsonDocument(file).toJson();
}

// The first stop of a saved file, edited.
QByteArray EditedStop(const std::function<void(QJsonObject&)>& edit)
{
    // QJsonObject and QJsonArray are values, so the edited first stop is written back into the
    // array, and the array back into the file. Without this the edit would be lost.
    return Edited([&](QJsonObject& file) {
        QJsonArray stops = file["stops"].toArray();
        QJsonObject first = stops[0].toObject();
        edit(first);
        stops[0] = first;
        file["stops"] = stops;
    });
}

} // namespace

// Checks the desk-check table and its files without gdb: every case builds its stops by hand or
// from Saved.
class PruebaTest : public QObject {
    Q_OBJECT

private slots:
    // Variable columns come after Paso, Rutina and Línea, in the order each variable first
    // appears: n at step 2, pasos at step 4, x at step 7. Qué ha pasado stays last, which is why
    // its index comes from HappenedColumn rather than from a constant.
    void tableHasARowPerStopAndAColumnPerVariableInTheOrderMet()
    {
        const Filled table;
        QCOMPARE(table.rowCount(), Run.size());
        QStringList headers;
        for (int column = 0; column < table.columnCount(); ++column)
            headers << table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(headers, (QStringList{"Paso", "Rutina", "Línea", "n", "pasos", "x", "Qué ha pasado"}));
        QCOMPARE(Column(table, TraceTable::StepColumn), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(Column(table, TraceTable::LineColumn), (QStringList{"31", "32", "37", "38", "39", "40", "10", "41"}));
        // Out of scope is blank: before its declaration, and inside the routine called.
        QCOMPARE(Column(table, 3), (QStringList{"", "6", "6", "6", "6", "6", "", "3"}));
        // Column 5 is x, which exists only inside SiguienteValor at step 7. The handler's n is
        // blank on that same row.
        QCOMPARE(Column(table, 5), (QStringList{"", "", "", "", "", "", "6", ""}));
        QCOMPARE(table.Text(7, table.HappenedColumn()), QStringLiteral("n pasa de 6 a 3."));
        QCOMPARE(table.Text(6, TraceTable::RoutineColumn), QStringLiteral("SiguienteValor"));
    }

    // Bold on screen, «cambió» to a screen reader; the step's cell reads the
    // row as a sentence, a variable's cell its value alone, so that moving
    // down a column reads the variable's history.
    void changesAreBoldAndSaidAndARowReadsAsASentence()
    {
        const Filled table;
        auto data = [&](int row, int column, int role) { return table.data(table.index(row, column), role); };
        // Row 5 is step 6, where pasos went from 0 to 1; column 4 is pasos.
        QVERIFY(data(5, 4, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(data(5, 4, Qt::AccessibleTextRole).toString(), QStringLiteral("1, cambió"));
        // An unchanged cell sets no font at all, so it returns an invalid QVariant rather than a
        // font that is not bold.
        QVERIFY(!data(4, 4, Qt::FontRole).isValid());
        QCOMPARE(data(4, 4, Qt::AccessibleTextRole).toString(), QStringLiteral("0"));
        // Row 7 is step 8. The sentence lists only the variables that have a value on that row, so
        // x is left out.
        QCOMPARE(data(7, 0, Qt::AccessibleTextRole).toString(), QStringLiteral("Paso 8, línea 41, n = 3, pasos = 1"));
        // Step 1 has no variables in scope, so the sentence ends at the line.
        QCOMPARE(data(0, 0, Qt::AccessibleTextRole).toString(), QStringLiteral("Paso 1, línea 31"));
    }

    // Past the limit the oldest rows go, and the rows left keep their steps.
    void memoryIsBoundedByDroppingTheOldestRows()
    {
        // With a limit L, appending L + 1 rows drops the oldest L / 10. For a limit of 1000, that
        // leaves 901 rows, starting at step 101.
        TraceTable table;
        const StepStop stop = Stop(39, {{"n", "6", false}});
        for (int step = 1; step <= TraceTable::RowLimit + 1; ++step)
            table.Append(step, stop);
        QCOMPARE(table.rowCount(), TraceTable::RowLimit + 1 - TraceTable::RowLimit / 10);
        QCOMPARE(table.StepAt(0), TraceTable::RowLimit / 10 + 1);
        QCOMPARE(table.RowOfStep(TraceTable::RowLimit + 1), table.rowCount() - 1);
        // A step whose row was dropped is not found, and RowOfStep gives -1 for it.
        QCOMPARE(table.RowOfStep(1), -1);
    }

    void savedRunReadsBackWhole()
    {
        // ReadTrace gives either a trace or a refusal sentence. The refusal is printed when the
        // trace is missing.
        const TraceReading reading = ReadTrace(Saved());
        QVERIFY2(reading.trace, qPrintable(reading.refusal));
        const TraceFile& trace = *reading.trace;
        QCOMPARE(trace.program, QStringLiteral("loopreview"));
        QCOMPARE(trace.stops.size(), Run.size());
        QCOMPARE(trace.stops[7].variables[0].value, QStringLiteral("3"));
        QVERIFY(trace.stops[7].variables[0].changed);
        QCOMPARE(trace.stops[1].happened, Run[1].happened);
        QCOMPARE(trace.code.value("loopreview/form1.cpp").keys(), (QList<int>{10, 31, 32, 37, 38, 39, 40, 41}));
        QCOMPARE(trace.code.value("loopreview/form1.cpp").value(40), QStringLiteral("línea 40 del código"));
        QCOMPARE(trace.guesses.size(), 2);
        QCOMPARE(trace.guesses[1].answer, QStringLiteral("4"));
        QVERIFY(!trace.guesses[1].right);
    }

    // Every bad file is refused in one sentence, whatever is wrong with it.
    void badFilesAreRefusedInOneSentence_data()
    {
        // Each row pairs a file's bytes with the exact sentence that refusing it must give.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");
        const QString damaged = "El archivo está dañado o incompleto: no es una prueba de escritorio que se pueda abrir.";
        const QByteArray saved = Saved();
        QTest::newRow("empty") << QByteArray() << damaged;
        QTest::newRow("not JSON") << QByteArray("Paso 1, línea 31") << damaged;
        QTest::newRow("truncated") << saved.left(saved.size() / 2) << damaged;
        // trimmed() drops the newline that toJson ends with, so cutting one more byte removes the
        // closing brace itself.
        QTest::newRow("one byte short") << saved.left(saved.trimmed().size() - 1) << damaged;
        QTest::newRow("a list") << QByteArray("[1, 2]") << damaged;
        // Valid JSON that is not a desk check gets its own sentence, not the damaged one.
        QTest::newRow("another JSON file") << QByteArray(R"({"steps": []})")
                                           << QStringLiteral("El archivo no es una prueba de escritorio.");
        // A higher version gets a sentence naming both versions. Version 0, a version given as
        // text and a fractional version all count as damage.
        QTest::newRow("newer version") << Edited([](QJsonObject& f) { f["version"] = 2; })
                                       << QStringLiteral("La prueba es de una versión más nueva del formato (2) que la "
                                                         "que este lanzador lee (1): ábrala con un lanzador más reciente.");
        QTest::newRow("version 0") << Edited([](QJsonObject& f) { f["version"] = 0; }) << damaged;
        QTest::newRow("version as text") << Edited([](QJsonObject& f) { f["version"] = "1"; }) << damaged;
        QTest::newRow("version 1.5") << Edited([](QJsonObject& f) { f["version"] = 1.5; }) << damaged;
        QTest::newRow("no stops") << Edited([](QJsonObject& f) { f.remove("stops"); }) << damaged;
        QTest::newRow("stops empty") << Edited([](QJsonObject& f) { f["stops"] = QJsonArray(); }) << damaged;
        QTest::newRow("a stop not an object") << Edited([](QJsonObject& f) { f["stops"] = QJsonArray{3}; }) << damaged;
        QTest::newRow("no code") << Edited([](QJsonObject& f) { f.remove("code"); }) << damaged;
        QTest::newRow("code line not a number") << Edited([](QJsonObject& f) {
            f["code"] = QJsonObject{{"loopreview/form1.cpp", QJsonObject{{"uno", "x"}}}};
        }) << damaged;
        QTest::newRow("stop's line without code") << EditedStop([](QJsonObject& s) { s["line"] = 44; }) << damaged;
        QTest::newRow("stop's line negative") << EditedStop([](QJsonObject& s) { s["line"] = -31; }) << damaged;
        // 1e300 is a valid JSON number but does not fit an int line.
        QTest::newRow("stop's line huge") << EditedStop([](QJsonObject& s) { s["line"] = 1e300; }) << damaged;
        QTest::newRow("stop's line fraction") << EditedStop([](QJsonObject& s) { s["line"] = 31.5; }) << damaged;
        QTest::newRow("stop's source elsewhere") << EditedStop([](QJsonObject& s) { s["source"] = "suma/frmsuma.cpp"; })
                                                 << damaged;
        QTest::newRow("variables not a list") << EditedStop([](QJsonObject& s) { s["variables"] = "n = 6"; }) << damaged;
        QTest::newRow("variable without value") << EditedStop([](QJsonObject& s) {
            s["variables"] = QJsonArray{QJsonObject{{"name", "n"}, {"changed", false}, {"watched", false}}};
        }) << damaged;
        // The run has eight steps, so a guess about step 99 points at no stop.
        QTest::newRow("guess of a step not run") << Edited([](QJsonObject& f) {
            f["guesses"] = QJsonArray{QJsonObject{{"step", 99}, {"variable", "n"}, {"answer", "3"}, {"value", "3"}, {"right", true}}};
        }) << damaged;
    }

    void badFilesAreRefusedInOneSentence()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        const TraceReading reading = ReadTrace(file);
        // Every row, whatever its damage, must give no trace and exactly its expected sentence.
        QVERIFY(!reading.trace);
        QCOMPARE(reading.refusal, refusal);
    }

    // A spreadsheet opens the CSV with its accents: UTF-8 with a byte order
    // mark, ";" between fields, quotes where a field holds one.
    void csvKeepsAccentsAndQuotesWhatNeedsIt()
    {
        // The array's value holds ";", the field separator, and the text's value holds quotes.
        // Both therefore need quoting.
        StepStop array = Stop(12, {{"v", "(1 a 3): 4; 5; 6", true}, {"t", "\"dijo \"\"sí\"\"\"", false}}, "v cambió.");
        const QByteArray csv = TraceCsv(Filled({Run[3], array}));
        // The first three bytes are the UTF-8 byte order mark. They are skipped before the lines
        // are split.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        // The variable columns are n and pasos from Run[3], then v and t from the second stop.
        QCOMPARE(lines[0], QStringLiteral("Paso;Rutina;Línea;n;pasos;v;t;Qué ha pasado"));
        QCOMPARE(lines[1], QStringLiteral("1;cmdEj1_Click;38;6;0;;;pasos toma el valor 0."));
        // Each quote inside t's value is doubled and the whole field is wrapped in quotes, so
        // "dijo ""sí""" becomes """dijo """"sí""""""".
        QCOMPARE(lines[2], QStringLiteral("2;cmdEj1_Click;12;;;\"(1 a 3): 4; 5; 6\";\"\"\"dijo \"\"\"\"sí\"\"\"\"\"\"\";v cambió."));
        // The last line also ends with "\r\n", so splitting leaves an empty fourth piece.
        QCOMPARE(lines.size(), 4); // the last line ended too
    }

    void htmlPrintsOnA4WithEachRowsCode()
    {
        // The second stop's sentence holds < and &. The code callback returns text with angle
        // brackets and leading blanks, to show that both are escaped and that the blanks do not
        // reach the cell.
        const Filled table({Run[3], Stop(40, {{"pasos", "1", true}}, "a < b & c")});
        const QString page = TraceHtml(table, QStringLiteral("Prueba de escritorio de loopreview"),
                                       [](const QString&, int line) { return QStringLiteral("  código <%1>").arg(line); });
        QVERIFY(page.contains(QStringLiteral("size: A4")));
        QVERIFY(page.contains(QStringLiteral("<th>Línea</th><th>Código</th>")));
        QVERIFY(page.contains(QStringLiteral("<td class=\"codigo\">código &lt;40&gt;</td>")));
        // A changed value gets the cambio class and an asterisk, so the change still shows on
        // paper without bold.
        QVERIFY(page.contains(QStringLiteral("<td class=\"cambio\">1 *</td>")));
        QVERIFY(page.contains(QStringLiteral("a &lt; b &amp; c")));
    }

    // What Adivinar asks about: the variables a line declares, assigns (an
    // element's array) or increments, as the statement table says.
    void writtenVariablesComeFromTheStatementTable()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("loopreview.statements.json"));
        const QJsonArray statements{
            QJsonObject{{"routine", 0}, {"kind", "declaration"}, {"first", 37}, {"last", 37}, {"declares", QJsonArray{"pasos"}}},
            QJsonObject{{"routine", 0}, {"kind", "while"}, {"first", 38}, {"last", 42}, {"head", QJsonArray{38, 38}}},
            QJsonObject{{"routine", 0}, {"kind", "expression"}, {"first", 39}, {"last", 39}, {"increments", "pasos"}},
            QJsonObject{{"routine", 0}, {"kind", "expression"}, {"first", 41}, {"last", 41}, {"assigns", "v[k]"}}};
        const QJsonObject routine{{"name", "cmdEj1_Click"}, {"first", 29}, {"last", 45}};
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"sources", QJsonObject{{"loopreview/form1.cpp", QJsonObject{
            {"routines", QJsonArray{routine}}, {"statements", statements}}}}}}).toJson());
        file.close();
        const StatementTable table = StatementTable::Read(path);
        QCOMPARE(WrittenBy(table, Stop(37, {})), QStringList{"pasos"});
        QCOMPARE(WrittenBy(table, Stop(38, {})), QStringList());
        QCOMPARE(WrittenBy(table, Stop(39, {})), QStringList{"pasos"});
        QCOMPARE(WrittenBy(table, Stop(41, {})), QStringList{"v"});
        QCOMPARE(WrittenBy(table, Stop(50, {})), QStringList());
    }

    void answersCompareNumbersByValueAndTextsExactly_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("same");
        QTest::newRow("same number") << "2" << "2" << true;
        QTest::newRow("another number") << "3" << "2" << false;
        // Numbers compare by value: blanks and a leading zero are ignored, and a decimal comma or
        // point both count. An empty answer is not 0.
        QTest::newRow("leading zero and blanks") << " 02 " << "2" << true;
        QTest::newRow("decimal comma") << "2,50" << "2,5" << true;
        QTest::newRow("decimal point") << "2.5" << "2,5" << true;
        QTest::newRow("negative") << "-7" << "-7" << true;
        QTest::newRow("word for a number") << "dos" << "2" << false;
        QTest::newRow("empty for a number") << "" << "0" << false;
        // A text may be answered with or without its quotes, but letter case must match.
        QTest::newRow("text without quotes") << "hola" << "\"hola\"" << true;
        QTest::newRow("text with quotes") << "\"hola\"" << "\"hola\"" << true;
        QTest::newRow("text in another case") << "Hola" << "\"hola\"" << false;
        QTest::newRow("array exactly") << "(1 a 3): 4; 5; 6" << "(1 a 3): 4; 5; 6" << true;
        QTest::newRow("sin valor") << "sin valor" << "sin valor" << true;
    }

    void answersCompareNumbersByValueAndTextsExactly()
    {
        QFETCH(QString, answer);
        QFETCH(QString, value);
        QFETCH(bool, same);
        QCOMPARE(SameValue(answer, value), same);
    }
};

QTEST_MAIN(PruebaTest)
#include "prueba_test.moc"
