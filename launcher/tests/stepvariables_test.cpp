// SPDX-License-Identifier: MIT
// The call tracker on -course-frame-variables answers written as printers.py
// writes them: which locals hold a value yet as calls are entered and left,
// and how each kind of value is written. The stops are given, so the rules
// are checked whatever line gdb stops on.
#include "stepvariables.h"

#include "misuse.h"
#include "regionalsettings.h"

#include <QtTest>

using namespace launcher;

namespace {

// A variable as printers.py describes it: a local unless arg says otherwise.
QString Local(const QString& name, int line, const QString& value, const QString& block = QStringLiteral("0x10"))
{
    return QStringLiteral("{name=\"%1\",arg=\"0\",line=\"%2\",static=\"0\",kind=\"integer\",value=\"%3\",block=\"%4\"}")
        .arg(name).arg(line).arg(value, block);
}

// A stop of function in the call whose stack pointer is frame.
StepStop Stop(CallTracker& calls, const QString& function, int line, quint64 frame, const QStringList& variables)
{
    const QByteArray answer = QStringLiteral("^done,frame=\"%1\",variables=[%2]").arg(frame).arg(variables.join(u',')).toUtf8();
    const auto record = mi::ParseRecord(answer);
    if (!record)
        FixtureMisuse(QStringLiteral("not an answer: ") + QString::fromUtf8(answer));
    StepStop stop;
    stop.function = function;
    stop.line = line;
    calls.Describe(stop, record->results);
    return stop;
}

QString ValueOf(const StepStop& stop, const QString& name)
{
    for (const StepVariable& variable : stop.variables)
        if (variable.name == name)
            return variable.value;
    FixtureMisuse(QStringLiteral("no %1 at line %2").arg(name).arg(stop.line));
}

} // namespace

class StepVariablesTest : public QObject {
    Q_OBJECT

private slots:
    // RoutineDrill 1: r = Invertido(n) on line 30. A value set by a call
    // holds once the caller's line has ended: back by Siguiente from the
    // routine's last line it has; back by Salir de la rutina, in the middle
    // of line 30, it has not until Siguiente ends that line.
    void valueSetByACall_data()
    {
        QTest::addColumn<int>("backBy"); // a Step
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("r");
        QTest::newRow("Siguiente from the routine's end") << int(Step::Next) << 31 << "321";
        QTest::newRow("Salir de la rutina") << int(Step::Out) << 30 << "sin valor";
    }
    void valueSetByACall()
    {
        QFETCH(int, backBy);
        QFETCH(int, line);
        QFETCH(QString, r);
        const Step back = Step(backBy);
        CallTracker calls;
        calls.Reset();
        const QStringList caller = {Local("n", 29, "123"), Local("r", 30, "321")};
        Stop(calls, "cmdEj1_Click", 29, 1000, caller);
        calls.Stepping(Step::Next);
        QCOMPARE(ValueOf(Stop(calls, "cmdEj1_Click", 30, 1000, caller), "n"), "123");
        calls.Stepping(Step::In);
        Stop(calls, "Invertido", 10, 900, {Local("r", 10, "0", "0x20")});
        calls.Stepping(back);
        const StepStop stop = Stop(calls, "cmdEj1_Click", line, 1000, caller);
        QCOMPARE(ValueOf(stop, "r"), r);
        QCOMPARE(ValueOf(stop, "n"), "123");
        if (back == Step::Out) {
            calls.Stepping(Step::Next);
            QCOMPARE(ValueOf(Stop(calls, "cmdEj1_Click", 31, 1000, caller), "r"), "321");
        }
    }

    // ShapeSizer: a declaration over lines 24-25 whose first stop is on
    // its second line has run once the step from there ends.
    void declarationOverTwoLines()
    {
        CallTracker calls;
        calls.Reset();
        const QStringList locals = {Local("elemento", 24, "2")};
        QCOMPARE(ValueOf(Stop(calls, "Command1_Click", 25, 1000, locals), "elemento"), "sin valor");
        calls.Stepping(Step::Next);
        const StepStop stop = Stop(calls, "Command1_Click", 26, 1000, locals);
        QCOMPARE(ValueOf(stop, "elemento"), "2");
        QCOMPARE(stop.variables.at(0).changed, true);
    }

    // A loop's body entered anew declares its locals again: they have no
    // value until their line runs on this pass.
    void loopBodyDeclaresAnew()
    {
        CallTracker calls;
        calls.Reset();
        const QString i = Local("i", 93, "1", "0x18");
        Stop(calls, "SumTypedSeries", 93, 1000, {i});
        calls.Stepping(Step::Next);
        QCOMPARE(ValueOf(Stop(calls, "SumTypedSeries", 94, 1000, {i, Local("x", 94, "0", "0x20")}), "x"), "sin valor");
        calls.Stepping(Step::Next);
        QCOMPARE(ValueOf(Stop(calls, "SumTypedSeries", 95, 1000, {i, Local("x", 94, "15", "0x20")}), "x"), "15");
        calls.Stepping(Step::Next);
        Stop(calls, "SumTypedSeries", 93, 1000, {i});
        calls.Stepping(Step::Next);
        QCOMPARE(ValueOf(Stop(calls, "SumTypedSeries", 94, 1000, {Local("i", 93, "2", "0x18"), Local("x", 94, "15", "0x20")}), "x"),
                 "sin valor");
    }

    // CheckedAdder: its handler calls Suma's, itself a handler whose
    // breakpoint is reached by Entrar. The caller's values stay; a new
    // click of the same button starts afresh in the same frame.
    void handlerCalledByAHandler()
    {
        CallTracker calls;
        calls.Reset();
        const QStringList checks = {Local("op1Numerico", 16, "1"), Local("op2Numerico", 17, "1")};
        Stop(calls, "cmdSum_Click", 16, 1000, checks);
        calls.Stepping(Step::Next);
        Stop(calls, "cmdSum_Click", 22, 1000, checks);
        calls.Stepping(Step::In);
        calls.Reset(); // Suma's handler's breakpoint
        Stop(calls, "cmdSum_Click", 24, 900, {Local("op1", 24, "30", "0x20")});
        calls.Stepping(Step::Next);
        QCOMPARE(ValueOf(Stop(calls, "cmdSum_Click", 23, 1000, checks), "op1Numerico"), "1");

        calls.Stepping(Step::Continue);
        calls.Reset(); // the button clicked again
        QCOMPARE(ValueOf(Stop(calls, "cmdSum_Click", 16, 1000, checks), "op1Numerico"), "sin valor");
    }

    // Each kind as the program would write it, from what printers.py sends.
    void written_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("written");
        const QString text = QStringLiteral("Dijo \"sí\"\r\n");
        const QString hex = QString::fromLatin1( // UTF-16, little-endian as on the suite's machines
            QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex());
        QTest::newRow("text with quotes and a line break")
            << QStringLiteral("kind=\"text\",value=\"%1\"").arg(hex) << "\"Dijo \\\"sí\\\"\\r\\n\"";
        QTest::newRow("double") << "kind=\"double\",value=\"2.5\"" << "2,5";
        QTest::newRow("bool") << "kind=\"bool\",value=\"0\"" << "Falso";
        QTest::newRow("array") << "kind=\"array\",low=\"1\",items=[{kind=\"integer\",value=\"4\"},{kind=\"integer\",value=\"5\"}]"
                               << "(1 a 2): 4; 5";
        QTest::newRow("empty list") << "kind=\"array\",low=\"0\",items=[]" << "(vacío)";
        QTest::newRow("record") << "kind=\"record\",fields=[{name=\"sueltos\",kind=\"integer\",value=\"4\"},{name=\"ok\",kind=\"bool\",value=\"1\"}]"
                                << "{sueltos: 4, ok: Verdadero}";
        QTest::newRow("date") << "kind=\"date\",value=\"2460658\"" << "13/12/2024";
        QTest::newRow("function") << "kind=\"function\"" << "función";
        QTest::newRow("output area") << "kind=\"output\"" << "área de salida";
        QTest::newRow("text box") << "kind=\"control\",value=\"QLineEdit\"" << "cuadro de texto";
    }
    void written()
    {
        QFETCH(QString, variable);
        QFETCH(QString, written);
        const RegionalSettings spanish(kSpanish);
        CallTracker calls;
        calls.Reset();
        // A parameter: it holds its value from the routine's first line.
        const StepStop stop = Stop(calls, "F", 10, 1000, {QStringLiteral("{name=\"v\",arg=\"1\",line=\"9\",static=\"0\",%1,block=\"0x10\"}").arg(variable)});
        QCOMPARE(ValueOf(stop, "v"), written);
    }

    // A long value is spoken in brief, and kept whole: an array by its size
    // and first elements (each in brief too), a long text by its beginning;
    // a short one is spoken as written.
    void longValuesAreSpokenInBrief_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("brief");
        QTest::addColumn<int>("writtenSize");
        auto integers = [](int count) {
            QStringList items;
            for (int i = 0; i < count; ++i)
                items << QStringLiteral("{kind=\"integer\",value=\"%1\"}").arg(i % 6 + 1);
            return QStringLiteral("kind=\"array\",low=\"1\",items=[%1]").arg(items.join(u','));
        };
        QTest::newRow("600 throws") << integers(600) << "600 elementos; los primeros, 1, 2, 3, 4…"
                                    << QStringLiteral("(1 a 600): ").size() + 600 * 3 - 2;
        QTest::newRow("six counts, whole") << integers(6) << "" << QStringLiteral("(1 a 6): 1; 2; 3; 4; 5; 6").size();
        const QString rows = QStringLiteral("kind=\"array\",low=\"0\",items=[{%1},{%1}]").arg(integers(40));
        QTest::newRow("rows of 40") << rows << "2 elementos; los primeros, 40 elementos; los primeros, 1, 2, 3, 4…, "
                                               "40 elementos; los primeros, 1, 2, 3, 4……"
                                    << -1;
        const QString text = QString(100, u'a');
        const QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex());
        QTest::newRow("long text") << QStringLiteral("kind=\"text\",value=\"%1\"").arg(hex)
                                   << u'"' + QString(79, u'a') + u'…' << 102;
    }
    void longValuesAreSpokenInBrief()
    {
        QFETCH(QString, variable);
        QFETCH(QString, brief);
        QFETCH(int, writtenSize);
        CallTracker calls;
        calls.Reset();
        const StepStop stop = Stop(calls, "F", 10, 1000, {QStringLiteral("{name=\"v\",arg=\"1\",line=\"9\",static=\"0\",%1,block=\"0x10\"}").arg(variable)});
        QCOMPARE(stop.variables[0].brief, brief);
        QCOMPARE(stop.variables[0].Spoken(), brief.isEmpty() ? stop.variables[0].value : brief);
        if (writtenSize >= 0)
            QCOMPARE(stop.variables[0].value.size(), writtenSize);
    }

    // A static table holds its values before its line runs.
    void staticTableIsSet()
    {
        CallTracker calls;
        calls.Reset();
        const StepStop stop = Stop(calls, "NombreMes", 29, 1000,
                                   {"{name=\"nombres\",arg=\"0\",line=\"27\",static=\"1\",kind=\"array\",low=\"0\",items=[{kind=\"integer\",value=\"1\"}],block=\"0x10\"}"});
        QCOMPARE(ValueOf(stop, "nombres"), "(0 a 0): 1");
    }

    // An array's elements are kept one by one with its first index, for
    // the sentence that names the one that changed; a file-scope variable
    // the routine reads holds its value on any line.
    void arrayElementsAndFileScopeVariables()
    {
        CallTracker calls;
        calls.Reset();
        const StepStop stop = Stop(
            calls, "cmd4_Click", 57, 1000,
            {"{name=\"cuenta\",arg=\"0\",line=\"57\",static=\"0\",kind=\"array\",low=\"1\",items=[{kind=\"integer\","
             "value=\"0\"},{kind=\"text\",value=\"3b00\"}],block=\"0x10\"}",
             "{name=\"kLetras\",arg=\"0\",line=\"14\",static=\"1\",kind=\"text\",value=\"5400\",block=\"static\"}"});
        QCOMPARE(stop.variables.size(), 2);
        QCOMPARE(stop.variables[0].value, "sin valor"); // its line has not run
        QVERIFY(stop.variables[0].items.isEmpty());
        QCOMPARE(stop.variables[1].value, "\"T\"");
        calls.Stepping(Step::Next);
        const StepStop next = Stop(calls, "cmd4_Click", 58, 1000,
                                   {"{name=\"cuenta\",arg=\"0\",line=\"57\",static=\"0\",kind=\"array\",low=\"1\","
                                    "items=[{kind=\"integer\",value=\"0\"},{kind=\"text\",value=\"3b00\"}],block=\"0x10\"}"});
        QCOMPARE(next.variables[0].low, qint64(1));
        QCOMPARE(next.variables[0].items, (QStringList{"0", "\";\""}));
        QCOMPARE(next.variables[0].value, "(1 a 2): 0; \";\"");
    }
};

QTEST_GUILESS_MAIN(StepVariablesTest)
#include "stepvariables_test.moc"
