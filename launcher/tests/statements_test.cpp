// SPDX-License-Identifier: MIT
// The step view against what the program really ran. Each run of the
// program's table of steps (<folder>/tests/steps.json), once for each set of
// actions and answers, is made twice with them: once under gdb with a breakpoint on every
// line of its own code (statement_trace.py), which gives the statements it
// executed, in order, under each handler; once under the step engine,
// stepping by Entrar from each handler's start (Entrar stops where Siguiente
// does, and in the calls of the program's own routines too). Then:
//   - every statement executed is stopped at, in the same order, none left out;
//   - every sentence about a condition agrees with where the run went next:
//     into the branch or loop body it names, or past it, and with as many
//     passes of the loop as it says.
// A call stepped through for more than kMaxStops stops is checked that far
// and then continued; so is a call that raised a run-time error. The trace
// records a call's first kTraceCap changes of line, more than those stops
// reach, and no more: a loop of thousands of passes costs no more than that.
//   statements_test <folder> [QtTest options]
#include "steprun.h"
#include "statementtable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>

using namespace launcher;
using namespace steprun;

namespace {

constexpr int kMaxStops = 100;
constexpr int kTraceCap = 4 * kMaxStops; // a statement takes a line or a few

using Statement = StatementTable::Statement;

struct Visit {
    QString source;
    const Statement* statement = nullptr;
    bool operator==(const Visit& other) const { return statement == other.statement; }
};

QString Described(const Visit& visit)
{
    if (!visit.statement)
        return QStringLiteral("(the call's end)");
    return QStringLiteral("%1:%2 %3").arg(visit.source).arg(visit.statement->first).arg(visit.statement->kind);
}

// The statements a run made, one visit per run of consecutive stops at the same statement.
struct Call {
    QList<Visit> visits;
    bool cut = false; // checked only that far: stepping stopped there
    bool capped = false; // the trace's: recorded only that far
};

// A stop of the step view, and which call of a handler it is in.
struct Stop {
    StepStop stop;
    qsizetype call = 0;
};

struct Trace {
    QHash<QString, QSet<int>> lines; // the lines with code, by source
    QList<Call> calls;
};

void Append(QList<Visit>& visits, const Visit& visit)
{
    if (visit.statement && (visits.isEmpty() || !(visits.last() == visit)))
        visits.append(visit);
}

} // namespace

class StatementsTest : public QObject {
    Q_OBJECT

public:
    explicit StatementsTest(const QString& folder) : folder_(folder) {}

private slots:
    void initTestCase()
    {
        qRegisterMetaType<StepStop>();
        table_ = StatementTable::Read(QStringLiteral(BUILT_PROGRAMS "/%1.statements.json").arg(folder_));
        if (table_.IsEmpty())
            FixtureMisuse(QStringLiteral("%1 has no statement table").arg(folder_));
        // The program ends once its actions are done, with its clock standing still.
        qputenv("STEP_DRIVER_QUIT", "1");
    }

    void cleanupTestCase()
    {
        qInfo("%s: %lld statements executed and stopped at, %d conditions said as the run went", qPrintable(folder_),
              qlonglong(covered_.size()), conditions_);
    }

    void statements_data()
    {
        QTest::addColumn<QJsonObject>("run");
        QFile file(QStringLiteral(SOURCE_TREE_FOR_TESTS "/%1/tests/steps.json").arg(folder_));
        if (!file.open(QIODevice::ReadOnly))
            FixtureMisuse(QStringLiteral("%1 has no table of steps: %2").arg(folder_, file.fileName()));
        QSet<QString> made; // runs with the same actions and answers run the same code
        for (const QJsonValue& run : QJsonDocument::fromJson(file.readAll())[u"runs"].toArray()) {
            const QString what = run[u"actions"].toString() + u'|' + run[u"answers"].toVariant().toStringList().join(u';');
            if (!made.contains(what))
                QTest::newRow(qPrintable(run[u"why"].toString())) << run.toObject();
            made.insert(what);
        }
    }

    void statements()
    {
        QFETCH(QJsonObject, run);
        QStringList answers;
        for (const QJsonValue& answer : run[u"answers"].toArray())
            answers << answer.toString();
        const QString actions = run[u"actions"].toString();
        const Trace trace = Traced(actions, answers.join(u';'));
        QList<Stop> stops;
        const QList<Call> stepped = Stepped(actions, answers.join(u';'), stops, trace);
        QCOMPARE(stepped.size(), trace.calls.size());
        for (qsizetype call = 0; call < stepped.size(); ++call) {
            const QList<Visit>& seen = stepped[call].visits;
            const QList<Visit>& ran = trace.calls[call].visits;
            if (trace.calls[call].capped && (!stepped[call].cut || seen.size() > ran.size()))
                FixtureMisuse(QStringLiteral("call %1 stepped past the trace's cap of %2 changes of line").arg(call + 1).arg(kTraceCap));
            for (qsizetype at = 0; at < std::max(seen.size(), ran.size()); ++at) {
                if (stepped[call].cut && at == seen.size())
                    break;
                if (at < seen.size() && at < ran.size() && seen[at] == ran[at]) {
                    covered_.insert(ran[at].statement);
                    continue;
                }
                QFAIL(qPrintable(QStringLiteral("call %1, statement %2: the run executed %3, the step view stopped at %4")
                                     .arg(call + 1).arg(at + 1)
                                     .arg(at < ran.size() ? Described(ran[at]) : QStringLiteral("nothing more"),
                                          at < seen.size() ? Described(seen[at]) : QStringLiteral("nothing more"))));
            }
        }
        CheckConditions(stops, trace);
    }

private:
    // The statement a trace's hit or a stop is at; none on a line that is no statement's.
    Visit VisitAt(const QString& source, int line, bool lambda) const
    {
        const int routine = table_.RoutineAt(source, line, lambda);
        return {source, routine < 0 ? nullptr : table_.StatementAt(source, routine, line)};
    }

    // A stop's statement: in a lambda when the stop names it (or the routine
    // that writes an unnamed one) and a statement of the lambda starts there.
    Visit VisitOf(const StepStop& stop) const
    {
        const Visit named = VisitAt(stop.source, stop.line, false);
        const Visit inLambda = VisitAt(stop.source, stop.line, true);
        if (inLambda.statement && inLambda.statement->headFirst == stop.line
            && (!named.statement || named.statement->headFirst != stop.line
                || table_.SourceOf(stop.source)->routines[inLambda.statement->routine].name == stop.function))
            return inLambda;
        return named;
    }

    bool HasCode(const Trace& trace, const Visit& visit) const
    {
        for (int line = visit.statement->headFirst; line <= visit.statement->headLast; ++line)
            if (trace.lines.value(visit.source).contains(line))
                return true;
        return false;
    }

    Trace Traced(const QString& actions, const QString& answers) const
    {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("trace.json"));
        QStringList handlers, sources;
        for (const QString& handler : table_.Handlers())
            handlers << handler;
        sources = Program(folder_).sources;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STEP_DRIVER));
        environment.insert(QStringLiteral("STEP_DRIVER_ACTIONS"), actions);
        environment.insert(QStringLiteral("STEP_DRIVER_ANSWERS"), answers);
        environment.insert(QStringLiteral("TRACE_SOURCES"), sources.join(u':'));
        environment.insert(QStringLiteral("TRACE_HANDLERS"), handlers.join(u';'));
        environment.insert(QStringLiteral("TRACE_OUT"), out);
        environment.insert(QStringLiteral("TRACE_CAP"), QString::number(kTraceCap));
        QProcess gdb;
        gdb.setProcessEnvironment(environment);
        gdb.setProcessChannelMode(QProcess::MergedChannels);
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-batch"), QStringLiteral("-nx"), QStringLiteral("-x"),
                                          QStringLiteral(STATEMENT_TRACE), QStringLiteral("--args"),
                                          QStringLiteral(BUILT_PROGRAMS "/") + folder_});
        if (!gdb.waitForFinished(120000)) {
            gdb.kill();
            gdb.waitForFinished();
        }
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly))
            FixtureMisuse(QStringLiteral("the trace of %1 was not written: %2").arg(folder_, QString::fromUtf8(gdb.readAll())));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
        Trace trace;
        const QJsonObject lines = written[u"lines"].toObject();
        for (auto source = lines.begin(); source != lines.end(); ++source)
            for (const QJsonValue& line : source.value().toArray())
                trace.lines[source.key()].insert(line.toInt());
        const QJsonArray capped = written[u"capped"].toArray();
        for (const QJsonValue& hits : written[u"calls"].toArray()) {
            Call call;
            call.capped = capped.at(trace.calls.size()).toBool();
            // The statement each call stands at: code of it after a call it
            // made has returned goes on with it, and is no new visit.
            QList<const Statement*> standing;
            for (const QJsonValue& hit : hits.toArray()) {
                const Visit visit = VisitAt(hit[u"source"].toString(), hit[u"line"].toInt(), hit[u"lambda"].toBool());
                const qsizetype depth = hit[u"depth"].toInt();
                standing.resize(depth + 1);
                if (!visit.statement || standing[depth] == visit.statement)
                    continue;
                standing[depth] = visit.statement;
                Append(call.visits, visit);
            }
            trace.calls.append(call);
        }
        return trace;
    }

    // Every stop, stepping by Entrar from each handler's start to its end.
    QList<Call> Stepped(const QString& actions, const QString& answers, QList<Stop>& stops, const Trace& trace)
    {
        Run program(folder_, actions, answers);
        QList<Call> calls;
        int stepsInCall = 0;
        bool newCall = true;
        QString handler, handlerSource; // the call's: a handler it calls ends no call
        bool oneLine = false;           // the call's handler is written on one line
        QString lastFunction;
        // Woken by the session's signals, not by polling: a stop is a few
        // answers of gdb, each of which a poll would make wait.
        QEventLoop waiting;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &waiting, &QEventLoop::quit);
        // After the spies, which were connected first: each has its signal when the loop ends.
        QObject::connect(&program.session, &DebugSession::Paused, &waiting, &QEventLoop::quit);
        QObject::connect(&program.session, &DebugSession::RuntimeError, &waiting, &QEventLoop::quit);
        QObject::connect(&program.session, &DebugSession::Ended, &waiting, &QEventLoop::quit);
        program.session.Start();
        while (true) {
            if (program.paused.isEmpty() && program.errors.isEmpty() && program.ended.isEmpty()) {
                limit.start(20000);
                waiting.exec();
            }
            if (!program.errors.isEmpty()) { // checked up to where it was raised
                const StepStop where = program.errors.takeFirst().at(0).value<StepStop>();
                if (newCall)
                    calls.append(Call{});
                Append(calls.last().visits, VisitOf(where));
                calls.last().cut = true;
                stops.append({where, calls.size() - 1});
                newCall = true;
                continue;
            }
            if (program.paused.isEmpty())
                break;
            const StepStop stop = program.paused.takeFirst().at(0).value<StepStop>();
            const StatementTable::Source* code = table_.SourceOf(stop.source);
            const int routine = table_.RoutineAt(stop.source, stop.line, false);
            const bool inHandler = routine >= 0 && code->routines[routine].handler && code->routines[routine].name == stop.function;
            // A handler on one line has no stop at its closing brace after a
            // call it made: the next call starts at the next handler reached
            // from elsewhere, as the trace has one more call.
            if (oneLine && inHandler && lastFunction != stop.function && calls.size() < trace.calls.size())
                newCall = true;
            lastFunction = stop.function;
            if (program.processes.isEmpty()) // gdb and the program, as long as the run lasts
                program.processes = Descendants();
            if (newCall) {
                calls.append(Call{});
                stepsInCall = 0;
                handler = stop.function;
                handlerSource = stop.source;
                oneLine = inHandler && code->routines[routine].open == code->routines[routine].last;
            }
            const Visit visit = VisitOf(stop);
            if (visit.statement && HasCode(trace, visit)) // a return with no code has none in the trace
                Append(calls.last().visits, visit);
            stops.append({stop, calls.size() - 1});
            // Past the call's handler's closing brace, the next stop is the next handler's start.
            newCall = inHandler && !oneLine && code->routines[routine].last == stop.line && stop.function == handler
                   && stop.source == handlerSource;
            if (++stepsInCall > kMaxStops) {
                calls.last().cut = true;
                newCall = true;
                program.session.Continue();
            } else {
                program.session.StepIn();
            }
        }
        if (program.ended.isEmpty() && !program.ended.wait(20000))
            QTest::qFail("the program did not end after its actions", __FILE__, __LINE__);
        program.EndAndCheck();
        return calls;
    }

    // Every sentence about a condition, against the trace: the stop before
    // it is at the control statement, and the trace's next statement is in
    // the branch or body it names, or not.
    void CheckConditions(const QList<Stop>& stops, const Trace& trace)
    {
        QList<Visit> ran; // the trace's statements, all calls one after the other
        QList<qsizetype> starts;
        for (const Call& call : trace.calls) {
            starts << ran.size() - 1;
            ran << call.visits << Visit{};
        }
        qsizetype at = -1;          // where in the trace the last stop was
        QList<qsizetype> positions; // each stop's, -1 for a stop at no statement
        for (qsizetype index = 0; index < stops.size(); ++index) {
            const StepStop& stop = stops[index].stop;
            if (index == 0 || stops[index - 1].call != stops[index].call)
                at = starts.value(stops[index].call, ran.size());
            const Visit visit = VisitOf(stop);
            const bool placed = visit.statement && HasCode(trace, visit);
            if (placed)
                while (++at < ran.size() && !(ran[at] == visit)) {
                }
            if (at >= ran.size())
                return;
            positions << (placed ? at : -1);
            const QString& said = stop.happened;
            const bool isTrue = said.contains(QStringLiteral(", es verdadero: "));
            if (!isTrue && !said.contains(QStringLiteral(", es falso: ")))
                continue;
            // The condition is of the statement the same call stopped at
            // last (before any call it made): where the run went is this stop.
            qsizetype last = index - 1;
            while (last >= 0 && (stops[last].stop.function != stop.function || stops[last].stop.source != stop.source))
                --last;
            const QString where = QStringLiteral("«%1» at %2 line %3").arg(said, stop.function).arg(stop.line);
            QVERIFY2(last >= 0, qPrintable(where + QStringLiteral(": no stop before in the same routine")));
            const Visit control = VisitOf(stops[last].stop);
            const qsizetype before = positions[last];
            QVERIFY2(control.statement && control.statement->IsControl() && before >= 0 && ran[before] == control,
                     qPrintable(where + QStringLiteral(": the stop before is not at its condition")));
            QVERIFY2(said.contains(control.statement->condition.text.simplified()),
                     qPrintable(where + QStringLiteral(": not the condition of ") + Described(control)));
            const Visit next = placed ? ran[at] : Visit{};
            const auto inside = [&](StatementTable::Lines lines) {
                return next.statement && next.source == control.source && lines.Holds(next.statement->first);
            };
            const Statement& statement = *control.statement;
            const bool entering = (said.contains(QStringLiteral("entra en el bucle")) && !said.contains(QStringLiteral("no entra")))
                               || said.contains(QStringLiteral("vuelve a entrar en el bucle")); // a do-while's
            if (entering)
                QVERIFY2(inside(statement.body), qPrintable(where + QStringLiteral(": the run went to ") + Described(next)));
            else if (said.contains(QStringLiteral("entra en el if")) && isTrue)
                QVERIFY2(inside(statement.then), qPrintable(where + QStringLiteral(": the run went to ") + Described(next)));
            else if (said.contains(QStringLiteral("entra en el else")))
                QVERIFY2(inside(statement.otherwise), qPrintable(where + QStringLiteral(": the run went to ") + Described(next)));
            else
                QVERIFY2(!inside(statement.then) && !inside(statement.otherwise) && !inside(statement.body),
                         qPrintable(where + QStringLiteral(": the run went to ") + Described(next)));
            if (statement.kind == u"for" || statement.kind == u"while" || statement.kind == u"do") {
                // The passes: the loop's evaluations since the run came into its lines.
                int evaluations = 0;
                for (qsizetype back = before; back >= 0 && ran[back].statement; --back) {
                    if (ran[back].source != control.source || ran[back].statement->routine != statement.routine)
                        continue; // a call made from the loop
                    if (ran[back].statement->first < statement.first || ran[back].statement->first > statement.last)
                        break;
                    evaluations += ran[back] == control;
                }
                // A do-while's condition comes after its pass: the first is
                // evaluated once the first pass has run.
                const int passes = statement.kind == u"do" ? (isTrue ? evaluations + 1 : evaluations)
                                                           : (isTrue ? evaluations : evaluations - 1);
                const QString counted = QStringLiteral("%1 passes ran").arg(passes);
                if (said.contains(QStringLiteral("no entra en el bucle")))
                    QVERIFY2(passes == 0, qPrintable(where + QStringLiteral(": ") + counted));
                if (said.contains(QStringLiteral("Vuelta ")))
                    QVERIFY2(said.contains(QStringLiteral("Vuelta %1:").arg(passes)), qPrintable(where + QStringLiteral(": ") + counted));
                if (said.contains(QStringLiteral(" tras ")))
                    QVERIFY2(said.contains(QStringLiteral(" tras %1 vuelta").arg(passes)), qPrintable(where + QStringLiteral(": ") + counted));
            }
            ++conditions_;
        }
    }

    QString folder_;
    StatementTable table_;
    QSet<const Statement*> covered_;
    int conditions_ = 0;
};

int main(int argc, char** argv) { return RunForProgram<StatementsTest>(argc, argv, "statements_test"); }

#include "statements_test.moc"
