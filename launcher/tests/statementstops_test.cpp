// SPDX-License-Identifier: MIT
// Which of gdb's stops the student sees, on a small routine whose code is
// laid out as g++ lays out the suite's at -O0: a statement over three lines
// whose pieces come in any order, the clean-up of a statement given the
// closing brace's line, a loop, "} else {", a return with no code of its
// own, and a lambda called through its static invoker.
#include "statementstops.h"

#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <utility>

using namespace launcher;

namespace {

// f.cpp:
//  10 void Handler()
//  11 {
//  12     const int a = Read();
//  13     if (a > 0) {
//  14         Show(a,
//  15              a + 1,
//  16              a + 2);
//  17     } else {
//  18         Show(0, 0, 0);
//  19         return;
//  20     }
//  21     auto twice = [](int x) { return 2 * x; };
//  22 }
const char* const kTable = R"({"program": "p", "sources": {"p/f.cpp": {
  "routines": [
    {"name": "Handler", "qualified": "p::Form::Handler", "kind": "method", "handler": true, "first": 10, "open": 11, "last": 22},
    {"name": "twice", "kind": "lambda", "handler": false, "first": 21, "open": 21, "last": 21}],
  "statements": [
    {"routine": 0, "kind": "declaration", "first": 12, "last": 12, "head": [12, 12], "declares": ["a"]},
    {"routine": 0, "kind": "if", "first": 13, "last": 20, "head": [13, 13], "condition": {"text": "a > 0", "first": 13, "last": 13}},
    {"routine": 0, "kind": "expression", "first": 14, "last": 16, "head": [14, 16]},
    {"routine": 0, "kind": "expression", "first": 18, "last": 18, "head": [18, 18]},
    {"routine": 0, "kind": "return", "first": 19, "last": 19, "head": [19, 19]},
    {"routine": 0, "kind": "declaration", "first": 21, "last": 21, "head": [21, 21], "declares": ["twice"]},
    {"routine": 1, "kind": "return", "first": 21, "last": 21, "head": [21, 21]}]}}})";

constexpr const char* kHandler = "p::Form::Handler";

// The handler's code: address and line, in the order of addresses.
const std::initializer_list<std::pair<int, int>> kCode = {
    {0x00, 11}, {0x08, 12}, {0x10, 13},
    {0x20, 22},             // a temporary of the call below, given the closing brace's line
    {0x28, 16}, {0x30, 15}, {0x38, 14}, {0x40, 16},
    {0x48, 17},             // the jump over the else branch
    {0x50, 18},             // ... and the return's jump: into the closing brace's code
    {0x58, 21},
    {0x60, 22}, {0x68, 22}, // the closing brace: a run the return jumps into the middle of
    {0x70, 14}};            // the call's clean-up when it throws

mi::Value Disassembly(const std::initializer_list<std::pair<int, int>>& code, int returnJumpFrom, int returnJumpTo)
{
    QByteArray lines;
    for (const auto& [address, line] : code) {
        const QByteArray instruction = address == returnJumpFrom ? "jmp    0x" + QByteArray::number(returnJumpTo, 16) + " <f+1>"
                                                                 : QByteArray("mov    %rax,%rbx");
        lines += (lines.isEmpty() ? "" : ",") + QByteArray("src_and_asm_line={line=\"") + QByteArray::number(line)
               + "\",file=\"f.cpp\",line_asm_insn=[{address=\"0x" + QByteArray::number(address, 16)
               + "\",func-name=\"f\",offset=\"0\",inst=\"" + instruction + "\"}]}";
    }
    const auto record = mi::ParseRecord("^done,asm_insns=[" + lines + "]");
    if (!record)
        qFatal("statementstops_test: the disassembly written is not GDB/MI");
    return record->results;
}

class StatementStopsTest : public QObject {
    Q_OBJECT

    StatementStops Stops()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("p.statements.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(kTable) < 0)
            qFatal("statementstops_test: cannot write the table");
        file.close();
        StatementStops stops(StatementTable::Read(file.fileName()));
        if (stops.Table().IsEmpty())
            qFatal("statementstops_test: the table is not read");
        return stops;
    }

    void Enter(StatementStops& stops, const mi::Value& code)
    {
        stops.AddCode(QStringLiteral("p/f.cpp"), 12, kHandler, RoutineCode::FromDisassembly(code));
        stops.Reset();
        QCOMPARE(stops.Shows(QStringLiteral("p/f.cpp"), 12, kHandler, 0x08), 12); // the handler's breakpoint
    }

private slots:
    // Siguiente through the "then" branch: each statement once, on its first
    // line, whatever the order of its pieces; no stop on the clean-up given
    // the closing brace's line, nor on "} else {"; the closing brace once.
    void oneStopPerStatement()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly(kCode, 0x50, 0x68));
        stops.Stepping(Step::Next);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x20), 0);  // inside the call's statement
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x28), 14); // its code starts on its last line
        QCOMPARE(stops.Shows(f, 15, kHandler, 0x30), 0);
        QCOMPARE(stops.Shows(f, 14, kHandler, 0x38), 0);
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x40), 0);
        QCOMPARE(stops.Shows(f, 17, kHandler, 0x48), 0); // "} else {"
        QCOMPARE(stops.Shows(f, 21, kHandler, 0x58), 21);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x60), 22);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x68), 0); // the brace is shown once
        QCOMPARE(stops.At(f, 16, kHandler).line, 14);
        QCOMPARE(stops.At(f, 16, kHandler).function, QStringLiteral("Handler"));
    }

    // A statement whose code starts with a header's always-inlined code
    // (QStringLiteral's): the listing of the routine leaves that code out,
    // and gdb stops at its first instruction on the statement's line. That
    // stop is the statement's; inline code later in a statement is another
    // piece of it.
    void inlineCodeFirst()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly(kCode, 0x50, 0x68)); // nothing listed at 0x24, 0x3c and 0x4c
        stops.Stepping(Step::Next);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x24), 14); // runs into the statement's first code, 0x28
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x28), 0);
        QCOMPARE(stops.Shows(f, 14, kHandler, 0x3c), 0);  // inside the statement
        stops.Reset();
        QCOMPARE(stops.Shows(f, 12, kHandler, 0x08), 12);
        stops.Stepping(Step::Next);
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 18, kHandler, 0x4c), 18); // after "} else {": runs into 0x50
    }

    // A statement reached from another at a piece that is not its first
    // address: g++ copies a return's jump to the end of each branch before
    // it, and the run comes through one of them.
    // A piece of a statement that is no copy of its start, reached from
    // another statement (a loop range's clean-up given the line of the
    // body's last statement), is no stop.
    void reachedAtACopyOfItsStart()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly({{0x00, 11}, {0x08, 12}, {0x10, 13}, {0x20, 21}, {0x28, 14}, {0x40, 16}, {0x48, 17},
                                  {0x50, 18}, {0x54, 21}, {0x58, 21}, {0x60, 22}},
                                 0x54, 0x58));
        stops.Stepping(Step::Next);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x40), 0);  // not where 14-16 starts
        QCOMPARE(stops.Shows(f, 18, kHandler, 0x50), 18);
        QCOMPARE(stops.Shows(f, 21, kHandler, 0x54), 21); // the copy: a jump into its own code
        QCOMPARE(stops.Shows(f, 21, kHandler, 0x58), 0);
    }

    // The else branch: the message's statement, then its return, which has no
    // code of its own, stops where its jump lands, and the next step shows
    // the closing brace without running anything.
    void returnWithoutALine()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly(kCode, 0x50, 0x68));
        QCOMPARE(stops.ReturnPaths(QStringLiteral("p/f.cpp"), 12, kHandler), QList<quint64>{0x68});
        stops.Stepping(Step::Next);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 18, kHandler, 0x50), 18);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x68), 19);
        QCOMPARE(stops.TakeEnd(), 22);
        QCOMPARE(stops.TakeEnd(), 0);
    }

    // The same return where g++ gives its jump the closing brace's line, a
    // run of its own where gdb stops: shown on the return's line too.
    void returnGivenTheClosingBracesLine()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly({{0x00, 11}, {0x08, 12}, {0x10, 13}, {0x28, 14}, {0x48, 17}, {0x50, 18}, {0x54, 22},
                                  {0x58, 21}, {0x60, 22}, {0x68, 22}},
                                 0x54, 0x60));
        stops.Stepping(Step::Next);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 18, kHandler, 0x50), 18);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x54), 19);
        QCOMPARE(stops.TakeEnd(), 22);
    }

    // Entrar into the lambda: its static invoker is gone through by the same
    // step, its body is a stop named by the variable that holds it, and
    // Continuar passes every stop that is not a handler's.
    void lambdaAndContinue()
    {
        StatementStops stops = Stops();
        Enter(stops, Disassembly(kCode, 0x50, 0x68));
        stops.Stepping(Step::In);
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 21, QStringLiteral("_FUN"), 0x100), 0);
        QCOMPARE(stops.StepOn(), Step::In);
        stops.AddCode(f, 21, QStringLiteral("operator()"), RoutineCode::FromDisassembly(Disassembly({{0x200, 21}}, 0, 0)));
        QCOMPARE(stops.Shows(f, 21, QStringLiteral("operator()"), 0x200), 21);
        QCOMPARE(stops.At(f, 21, QStringLiteral("operator()")).function, QStringLiteral("twice"));
        QCOMPARE(stops.At(f, 21, kHandler).function, QStringLiteral("Handler"));
        stops.Stepping(Step::Out); // back out through the invoker to where the lambda was called
        QCOMPARE(stops.Shows(f, 21, QStringLiteral("_FUN"), 0x100), 0);
        QCOMPARE(stops.StepOn(), Step::Out);
        stops.Stepping(Step::Continue);
        QCOMPARE(stops.Shows(f, 22, kHandler, 0x68), 0);
        QCOMPARE(stops.StepOn(), Step::Continue);
    }

    // Outside the table, gdb's name without namespaces, class or parameters:
    // a routine in an anonymous namespace too.
    void namesOutsideTheTable()
    {
        const StatementStops stops = Stops();
        QCOMPARE(stops.At(QStringLiteral("p/g.cpp"), 13, QStringLiteral("cadenas::(anonymous namespace)::ContSi")).function,
                 QStringLiteral("ContSi"));
        QCOMPARE(stops.At(QStringLiteral("p/g.cpp"), 7, QStringLiteral("suma::frmSuma::cmdSum_Click")).function,
                 QStringLiteral("cmdSum_Click"));
    }

    // Without the routine's code a statement's pieces cannot be told apart by
    // address: each statement is still shown once in a row, never skipped.
    void withoutTheCode()
    {
        StatementStops stops = Stops();
        stops.AddCode(QStringLiteral("p/f.cpp"), 12, kHandler, {});
        stops.Reset();
        const QString f = QStringLiteral("p/f.cpp");
        QCOMPARE(stops.Shows(f, 12, kHandler, 0x08), 12);
        stops.Stepping(Step::Next);
        QCOMPARE(stops.Shows(f, 13, kHandler, 0x10), 13);
        QCOMPARE(stops.Shows(f, 16, kHandler, 0x28), 14);
        QCOMPARE(stops.Shows(f, 15, kHandler, 0x30), 0);
        QCOMPARE(stops.Shows(f, 21, kHandler, 0x58), 21);
    }
};

} // namespace

QTEST_GUILESS_MAIN(StatementStopsTest)
#include "statementstops_test.moc"
