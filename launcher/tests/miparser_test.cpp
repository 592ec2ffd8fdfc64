// SPDX-License-Identifier: MIT
// The GDB/MI record parser, on output captured from gdb running Suma
// (tests/mi/*.txt: a handler stepped through, and an overflow caught), on
// hand-written edge cases, and the quoting of the arguments sent to gdb.
#include "miparser.h"

#include <QFile>
#include <QtTest>

#include <functional>

using namespace launcher::mi;

namespace {

// Any non-empty line of gdb's capture that ParseRecord rejects stops the whole run with qFatal,
// since every such line must be a record.
QList<Record> Transcript(const QString& name)
{
    QFile file(QStringLiteral(MI_TRANSCRIPTS "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no transcript %s", qPrintable(name));
    QList<Record> records;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const auto record = ParseRecord(line);
        if (!record)
            qFatal("%s: gdb's own line not read: %s", qPrintable(name), line.constData());
        records.append(*record);
    }
    return records;
}

using Pick = std::function<bool(const Record&)>;
using Read = std::function<QString(const Record&)>;

// Picks the result record that answers the command sent with that token.
Pick Answer(quint64 token)
{
    return [token](const Record& record) { return record.type == Record::Type::Result && record.token == token; };
}

// skip counts the matching records to pass over: && evaluates skip-- only when type and class
// match, so skip 1 picks the second *stopped and skip 4 the fifth. The lambda is mutable and holds
// skip by value, and find_if works on its own copy, so each row starts from the given count.
Pick Async(Record::Type type, const QString& klass, int skip = 0)
{
    return [=](const Record& record) mutable { return record.type == type && record.klass == klass && skip-- == 0; };
}

// Reads the text at a dotted path into the results, such as "bkpt.func".
Read Field(const QString& path)
{
    return [path](const Record& record) { return record.results.At(path).text(); };
}

// Reads one field of the element at index in a named list, such as the line of the second entry of
// "variables".
Read Item(const QString& list, int index, const QString& field)
{
    return [=](const Record& record) { return record.results[list].items().value(index).At(field).text(); };
}

} // namespace

// Declared as metatypes so that std::function values can be columns of a Qt Test data table.
Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(Read)

class MiParserTest : public QObject {
    Q_OBJECT

private slots:
    // Every line gdb wrote is a record, and each kind of record gives the
    // values the engine reads from it.
    void capturedOutput_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<Pick>("pick");
        QTest::addColumn<Read>("read");
        QTest::addColumn<QString>("expected");
        using T = Record::Type;
        QTest::newRow("breakpoint's function") << "suma.txt" << Answer(9) << Field("bkpt.func") << "suma::frmSuma::cmdSum_Click()";
        QTest::newRow("breakpoint's file") << "suma.txt" << Answer(9) << Field("bkpt.fullname") << "/work/main/suma/frmsuma.cpp";
        QTest::newRow("catchpoint") << "suma.txt" << Answer(11) << Field("bkpt.regexp") << "^RunTimeError$";
        QTest::newRow("skip's message") << "suma.txt" << Pick([](const Record& r) { return r.type == T::ConsoleStream && r.text.startsWith("File(s)"); })
                                        << Read([](const Record& r) { return r.text; }) << "File(s) /usr/include/c++/12/bits/* will be skipped when stepping.\n";
        QTest::newRow("program's process") << "suma.txt" << Async(T::NotifyAsync, "thread-group-started") << Field("pid") << "1671";
        QTest::newRow("handler's stop") << "suma.txt" << Async(T::ExecAsync, "stopped") << Field("bkptno") << "1";
        QTest::newRow("stop's line") << "suma.txt" << Async(T::ExecAsync, "stopped") << Field("frame.line") << "24";
        QTest::newRow("stop's list of tuples") << "suma.txt" << Async(T::ExecAsync, "stopped") << Read([](const Record& r) { return r.results.At(u"frame")[u"args"].items().value(0)[u"name"].text(); }) << "this";
        QTest::newRow("step's stop") << "suma.txt" << Async(T::ExecAsync, "stopped", 1) << Field("reason") << "end-stepping-range";
        QTest::newRow("variable before") << "suma.txt" << Answer(14) << Item("variables", 1, "line") << "25";
        QTest::newRow("variable after") << "suma.txt" << Answer(18) << Item("variables", 2, "value") << "42";
        QTest::newRow("stack's caller") << "suma.txt" << Answer(19) << Item("stack", 1, "fullname") << "/work/main/frame/form/runtime.h";
        QTest::newRow("finish") << "suma.txt" << Async(T::ExecAsync, "stopped", 4) << Field("reason") << "function-finished";
        QTest::newRow("step's answer") << "suma.txt" << Answer(15) << Read([](const Record& r) { return r.klass; }) << "running";
        QTest::newRow("catchpoint's stop") << "suma-overflow.txt" << Async(T::ExecAsync, "stopped", 1) << Field("bkptno") << "3";
        QTest::newRow("library frame") << "suma-overflow.txt" << Async(T::ExecAsync, "stopped", 1) << Field("frame.from") << "/lib/x86_64-linux-gnu/libstdc++.so.6";
        QTest::newRow("error's kind") << "suma-overflow.txt" << Answer(14) << Field("value") << "0";
        QTest::newRow("raising line") << "suma-overflow.txt" << Answer(15) << Item("stack", 4, "line") << "26";
        QTest::newRow("error's message") << "suma-overflow.txt" << Answer(16) << Field("msg") << "No symbol \"bogus\" in current context.";
        QTest::newRow("exit code") << "suma-overflow.txt" << Async(T::ExecAsync, "stopped", 2) << Field("exit-code") << "01";
        QTest::newRow("gdb's exit") << "suma-overflow.txt" << Answer(18) << Read([](const Record& r) { return r.klass; }) << "exit";
    }

    // The first record that pick accepts is the one read.
    void capturedOutput()
    {
        QFETCH(QString, transcript);
        QFETCH(Pick, pick);
        QFETCH(Read, read);
        QFETCH(QString, expected);
        const QList<Record> records = Transcript(transcript);
        const auto found = std::find_if(records.begin(), records.end(), pick);
        QVERIFY2(found != records.end(), "no such record");
        QCOMPARE(read(*found), expected);
    }

    // Escapes, empty and nested values, and lines that are not records.
    void edgeCases_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("escapes") << QByteArray("^done,a=\"tab\\there \\\"q\\\" back\\\\slash\\n\"") << true << "a" << "tab\there \"q\" back\\slash\n";
        // Octal escapes give bytes that are decoded together as UTF-8, so \303\272 becomes ú.
        QTest::newRow("octal UTF-8") << QByteArray("^done,a=\"N\\303\\272mero\"") << true << "a" << "Número";
        QTest::newRow("raw UTF-8") << QByteArray("^done,a=\"l\xc3\xadnea\"") << true << "a" << "línea";
        QTest::newRow("empty tuple") << QByteArray("^done,a={},b=\"1\"") << true << "b" << "1";
        QTest::newRow("empty list") << QByteArray("^done,a=[],b=\"2\"") << true << "b" << "2";
        QTest::newRow("nested") << QByteArray("*stopped,frame={args=[{name=\"x\"}],line=\"7\"}") << true << "frame.line" << "7";
        QTest::newRow("list of values") << QByteArray("^done,a=[\"1\",\"2\"],b=\"3\"") << true << "b" << "3";
        // A prompt is accepted, with no results to read.
        QTest::newRow("prompt") << QByteArray("(gdb) ") << true << "" << "";
        QTest::newRow("carriage return") << QByteArray("^done,a=\"1\"\r\n") << true << "a" << "1";
        QTest::newRow("program's output") << QByteArray("Hola, mundo") << false << "" << "";
        QTest::newRow("unterminated text") << QByteArray("^done,a=\"open") << false << "" << "";
        QTest::newRow("missing value") << QByteArray("^done,a=") << false << "" << "";
        QTest::newRow("missing name") << QByteArray("^done,={}") << false << "" << "";
        QTest::newRow("unclosed tuple") << QByteArray("^done,a={b=\"1\"") << false << "" << "";
        QTest::newRow("trailing comma") << QByteArray("*stopped,a=\"1\",") << false << "" << "";
        // Stream records take no token, so a line with one is refused.
        QTest::newRow("stream with a token") << QByteArray("12~\"x\"") << false << "" << "";
        QTest::newRow("no class") << QByteArray("^") << false << "" << "";
        // Bounds, so that a runaway answer exhausts neither the stack nor memory.
        const auto nested = [](int depth) {
            return "^done,a=" + QByteArray(depth, '[') + "\"x\"" + QByteArray(depth, ']');
        };
        // Nesting one less than kMaxDepth is accepted and kMaxDepth is refused, so a deep answer
        // is refused, not read by deep recursion.
        QTest::newRow("nested to the bound") << nested(kMaxDepth - 1) << true << "" << "";
        QTest::newRow("nested past the bound") << nested(kMaxDepth) << false << "" << "";
        QTest::newRow("nested a million deep") << nested(1'000'000) << false << "" << "";
        // The prefix ^done,a=" is 9 bytes and the closing quote 1, so kMaxLineLength - 10 x's make
        // a line of exactly kMaxLineLength bytes, accepted, and one more x makes it one byte over,
        // refused.
        QTest::newRow("line at the bound") << "^done,a=\"" + QByteArray(kMaxLineLength - 10, 'x') + '"' << true << "" << "";
        QTest::newRow("line past the bound") << "^done,a=\"" + QByteArray(kMaxLineLength - 9, 'x') + '"' << false << "" << "";
    }

    void edgeCases()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, read);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const auto record = ParseRecord(line);
        QCOMPARE(record.has_value(), read);
        // An empty path means only acceptance is checked.
        if (record && !path.isEmpty())
            QCOMPARE(record->results.At(path).text(), expected);
    }

    // Arguments reach gdb as given: names from the catalogue go bare, and
    // anything else is quoted so that gdb's C-style reading gives it back.
    void quoting_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("quoted");
        QTest::newRow("handler") << "suma::frmSuma::cmdSum_Click" << QByteArray("suma::frmSuma::cmdSum_Click");
        QTest::newRow("pattern") << "^RunTimeError$" << QByteArray("\"^RunTimeError$\"");
        QTest::newRow("blanks") << "skip -gfi /usr/*" << QByteArray("\"skip -gfi /usr/*\"");
        QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray("\"a\\\"b\\\\c\"");
        // The line end is sent as the octal escape \012, while the UTF-8 bytes of í pass through
        // unescaped.
        QTest::newRow("line end") << "línea\n" << QByteArray("\"l\xc3\xadnea\\012\"");
        QTest::newRow("option-like") << "-x" << QByteArray("\"-x\"");
        QTest::newRow("empty") << "" << QByteArray("\"\"");
    }

    void quoting()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, quoted);
        QCOMPARE(Quote(argument), quoted);
        // Prefixing ~ makes the quoted text a console stream record, whose decoded text must give
        // back the argument.
        if (quoted.startsWith('"')) { // read back as gdb reads a C string
            const auto record = ParseRecord("~" + quoted);
            QVERIFY(record);
            QCOMPARE(record->text, argument);
        }
    }
};

// The parser needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(MiParserTest)
#include "miparser_test.moc"
