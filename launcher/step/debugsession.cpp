// SPDX-License-Identifier: MIT
#include "debugsession.h"

#include "errorexplanation.h"
#include "explainer.h"
#include "gdbchannel.h"
#include "gdbsetup.h"
#include "miparser.h"
#include "runtarget.h"
#include "statementstops.h"
#include "steppedprogram.h"
#include "stepvariables.h"
#include "watches.h"
#include "values.h" // RunTimeError, ErrorKind

#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace launcher {

namespace {

QString NoGdb()
{
    return QStringLiteral("Paso a paso necesita el depurador gdb, que no está instalado en este equipo.");
}

QString NoTracing()
{
    return QStringLiteral("Este equipo no permite seguir la ejecución de un programa, así que Paso a paso no está disponible.");
}

QString GdbEnded()
{
    return QStringLiteral("El depurador ha terminado de forma inesperada, así que Paso a paso se ha detenido.");
}

// The MI command that resumes the run by that step.
QByteArray CommandOf(Step step)
{
    switch (step) {
    case Step::In:
        return "-exec-step";
    case Step::Out:
        return "-exec-finish";
    case Step::Continue:
        return "-exec-continue";
    default:
        return "-exec-next";
    }
}

} // namespace

struct DebugSession::State {
    enum class Phase { Idle, Starting, Attaching, Running, Stepping, Paused, Ending, Ended };

    DebugSession& self;
    CourseProgram program;
    SuiteLayout layout;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    GdbSetup setup{program.sources}; // outlives gdb's answers, which it takes
    GdbChannel gdb;
    Phase phase = Phase::Idle;
    bool following = false;
    SteppedProgram inferior;
    bool launched = false; // gdb and the program started
    bool offered = false;  // the program waits, before its window is made
    bool prepared = false; // gdb has read the program, its breakpoints and skips set
    bool attachSent = false;
    bool held = false;     // gdb holds the program, which waits for Start to release it
    bool endedEarly = false; // the program ended while it waited for Start
    std::optional<mi::Value> heldStop; // where gdb stopped it since, if it did
    bool quitting = false;
    int exitStatus = 0;
    QString unavailable; // why stepping cannot go on, once known
    CallTracker calls;
    StatementStops stops;
    StepStop lastStop;
    Watches watches;
    bool watching = false; // Continuar goes statement by statement while a watched call runs
    bool raised = false;   // a run-time error was reported: the program shows it and ends
    int scopeAt = 0;       // the line shown where gdb stands on another's code (a return's jump)
    Explainer explainer{stops.Table()};
    bool explaining = true;
    Step stepping = Step::None; // the step that the next pause ends
    QString returned;           // the value gdb says the routine left by Salir returned
    QList<StepVariable> leftBehind; // the variables of the loop the last step left
    QTimer resumed;

    State(DebugSession& session, const CourseProgram& course, const SuiteLayout& suite)
        : self(session), program(course), layout(suite),
          stops(StatementTable::Read(suite.ProgramPath(course) + QStringLiteral(".statements.json")))
    {
        resumed.setSingleShot(true);
        resumed.setInterval(150);
        QObject::connect(&resumed, &QTimer::timeout, &self, [this] {
            if (phase == Phase::Stepping)
                emit self.Resumed();
        });
        QObject::connect(&gdb, &GdbChannel::AsyncRecord, &self, [this](const mi::Record& record) { Dispatch(record); });
        QObject::connect(&gdb, &GdbChannel::Failed, &self, [this](const QString& reason) { Fail(reason); });
        QObject::connect(&gdb, &GdbChannel::Finished, &self, [this] { Finished(); });
        QObject::connect(&inferior, &SteppedProgram::Offered, &self, [this] {
            offered = true;
            Attach();
        });
        QObject::connect(&inferior, &SteppedProgram::Finished, &self, [this](int status) {
            if (phase != Phase::Idle && phase != Phase::Starting && phase != Phase::Attaching)
                return; // gdb, holding it, tells its end
            exitStatus = status; // it ended (killed) before gdb held it
            if (phase == Phase::Idle)
                endedEarly = true; // said at Start
            else
                End(); // gdb's end says Ended
        });
    }

    // A command whose ^error the channel treats as a failure of the run,
    // unless refused takes it.
    void Send(const QByteArray& command, GdbChannel::Answer answer = {}, GdbChannel::Refusal refused = {})
    {
        gdb.Send(command, std::move(answer), std::move(refused));
    }

    void Console(const QString& command, GdbChannel::Answer answer = {}, GdbChannel::Refusal refused = {})
    {
        gdb.Console(command, std::move(answer), std::move(refused));
    }

    void Dispatch(const mi::Record& record)
    {
        if (quitting || phase == Phase::Ending)
            return; // what gdb tells of the end it was asked for
        switch (record.type) {
        case mi::Record::Type::ExecAsync:
            if (record.klass != u"stopped")
                break;
            if (phase == Phase::Idle && held) // a signal, say, before Start: told at Start
                heldStop = record.results;
            else
                phase == Phase::Attaching || phase == Phase::Idle ? Attached() : Stopped(record.results);
            break;
        case mi::Record::Type::NotifyAsync:
            if (record.klass == u"breakpoint-deleted") // a watched variable's call has returned
                watches.Remove(record.results[u"id"].text());
            break;
        default:
            break;
        }
    }

    // The program released: at once when gdb already holds it (prepared
    // ahead), else once gdb has taken hold of it.
    void Start()
    {
        phase = Phase::Starting;
        if (!unavailable.isEmpty()) // found while preparing
            return Fail(std::exchange(unavailable, {}));
        if (endedEarly)
            return End();
        if (!launched)
            return Launch();
        if (held)
            return Release();
        if (attachSent)
            phase = Phase::Attaching; // Attached releases it
    }

    // gdb and the program started, the program as "Abrir" starts it; it
    // waits before its window is made, and gdb takes hold of it as soon as
    // both are ready. A failure found before Start is said at Start.
    void Launch()
    {
        if (std::exchange(launched, true))
            return;
        const QString gdbPath = QStandardPaths::findExecutable(QStringLiteral("gdb"));
        if (gdbPath.isEmpty())
            return Fail(NoGdb());
        if (!inferior.Start(layout.ProgramPath(program), environment))
            return Fail(QStringLiteral("No se puede abrir %1.").arg(layout.ProgramPath(program)));
        Prepare(gdbPath);
    }

    // gdb made ready: the program's file read, its breakpoints and skips set.
    void Prepare(const QString& gdbPath)
    {
        if (!gdb.Start(gdbPath, {QStringLiteral("--interpreter=mi3"), QStringLiteral("-nx"), QStringLiteral("-q"),
                                 layout.ProgramPath(program)}))
            return Fail(NoGdb());
        setup.Send(
            gdb, layout.SourcePath(QStringLiteral("launcher/step/printers.py")), Handlers(),
            [this] {
                prepared = true;
                Attach();
            },
            [this](const QString& reason) { Fail(reason); });
    }

    // gdb takes hold of the program once both are ready: the program
    // waiting, gdb with the breakpoints and skips set. Before Start the
    // session stays Idle: what happens is said at Start.
    void Attach()
    {
        if (!offered || !prepared || attachSent || (phase != Phase::Idle && phase != Phase::Starting))
            return;
        attachSent = true;
        if (phase == Phase::Starting)
            phase = Phase::Attaching;
        Send("-target-attach " + QByteArray::number(inferior.Id()), {}, [this](const QString&) { Fail(NoTracing()); });
    }

    // gdb holds the program (stopped where it waits): the C++ library's
    // symbols, for the run-time errors' catchpoint, then the program goes
    // on, still waiting for its release until Start; it then runs its
    // handlers, each stopping at its breakpoint.
    void Attached()
    {
        Console(QStringLiteral("sharedlibrary libstdc[+][+]")); // a regular expression, read as it is
        Send("-exec-continue", [this](const mi::Record&) {
            held = true;
            if (phase == Phase::Attaching)
                Release();
        });
    }

    void Release()
    {
        held = false;
        phase = Phase::Running;
        inferior.Release();
        if (heldStop)
            Stopped(*std::exchange(heldStop, std::nullopt));
    }

    void Stopped(const mi::Value& results)
    {
        resumed.stop();
        if (const QString value = results[u"return-value"].text(); !value.isEmpty())
            returned = value; // on the first stop after Salir, before any stepping on
        const QString reason = results[u"reason"].text();
        if (reason.startsWith(u"exited")) {
            exitStatus = reason == u"exited" ? results[u"exit-code"].text().toInt(nullptr, 8) : reason == u"exited-normally" ? 0 : 1;
            phase = Phase::Ending;
            Send("-gdb-exit");
            return;
        }
        if (phase == Phase::Ending)
            return;
        const QString breakpoint = results[u"bkptno"].text();
        const mi::Value& frame = results[u"frame"];
        if (setup.IsErrorCatchpoint(breakpoint))
            return RunTimeErrorRaised();
        // Past a run-time error, the code that the error leaves (a closing
        // brace's clean-up) is no statement run: the program goes to its end.
        if (raised && !setup.IsHandlerBreakpoint(breakpoint))
            return Resume("-exec-continue");
        if (setup.IsHandlerBreakpoint(breakpoint)) {
            raised = false;
            watching = false;
            calls.Reset();
            stops.Reset();
            explainer.Reset();
            if (following) {
                stops.Stepping(Step::Continue);
                emit self.HandlerStarted(StopAt(frame));
                return Resume("-exec-continue");
            }
        } else if (setup.ProgramSource(frame[u"fullname"].text()).isEmpty()) {
            // The handler has ended and the frame goes on: run until the next one.
            calls.Stepping(Step::None);
            emit self.Resumed();
            return Resume("-exec-continue");
        }
        Place(frame);
    }

    // The handlers to pause at: the statement table's, or the catalogue's
    // where the table is missing.
    QStringList Handlers() const
    {
        const QStringList handlers = stops.Table().Handlers();
        return handlers.isEmpty() ? program.handlers : handlers;
    }

    // A stop of gdb in the program's own code: paused at, or stepped on
    // from when the student has already seen its statement (StatementStops).
    // Deciding needs the routine's code, read once per routine.
    void Place(const mi::Value& frame)
    {
        const QString function = frame[u"func"].text();
        const QString source = setup.ProgramSource(frame[u"fullname"].text());
        const int line = frame[u"line"].text().toInt();
        if (stops.NeedsCode(source, line, function)) {
            const QByteArray disassemble = "-data-disassemble -a " + frame[u"addr"].text().toLatin1() + " -- 1";
            return Send(
                disassemble,
                [this, source, line, function, frame](const mi::Record& answer) {
                    stops.AddCode(source, line, function, RoutineCode::FromDisassembly(answer.results));
                    // A return's breakpoint that gdb refuses only loses that
                    // return's own stop: the run goes on to the closing brace.
                    for (const quint64 address : stops.ReturnPaths(source, line, function))
                        Send("-break-insert *0x" + QByteArray::number(address, 16), {}, [](const QString&) {});
                    Place(frame);
                },
                [this, source, line, function, frame](const QString&) {
                    stops.AddCode(source, line, function, {});
                    Place(frame);
                });
        }
        const int shown = stops.Shows(source, line, function, frame[u"addr"].text().toULongLong(nullptr, 16));
        if (!shown) {
            Resume(CommandOf(stops.StepOn()));
            return resumed.start();
        }
        StepStop stop = StopAt(frame);
        stop.line = shown;
        scopeAt = shown != line ? shown : 0;
        Pause(stop);
    }

    void Pause(const StepStop& at)
    {
        const int loopLeft = explaining ? explainer.LoopLeft(lastStop, stepping, at) : 0;
        Report(at, [this](const StepStop& described) {
            StepStop stop = described;
            // Every stop is explained, those that watching steps past too:
            // the loops count each pass. A watch's change is said by itself.
            if (explaining) {
                stop.happened = explainer.Explain(lastStop, std::exchange(stepping, Step::None), stop,
                                                  Explainer::Written(std::exchange(returned, {})), leftBehind);
                stop.told = explainer.Told();
            }
            if (!stop.watchChange.isEmpty()) {
                stop.happened.clear();
                stop.told.clear();
            }
            if (GoOnWatching(stop))
                return;
            phase = Phase::Paused;
            lastStop = stop;
            emit self.Paused(stop);
        }, loopLeft);
    }

    StepStop StopAt(const mi::Value& frame) const
    {
        StepStop stop;
        stop.source = setup.ProgramSource(frame[u"fullname"].text());
        const StatementStops::Where where = stops.At(stop.source, frame[u"line"].text().toInt(), frame[u"func"].text());
        stop.function = where.function;
        stop.line = where.line;
        return stop;
    }

    // The stop with the variables of its routine, read in one command.
    // With the line of a loop just left, the loop's own variables too
    // (leftBehind), as its last condition saw them.
    void Report(StepStop stop, std::function<void(const StepStop&)> done, int loopLeft = 0)
    {
        QByteArray command = "-course-frame-variables" + (loopLeft ? " " + QByteArray::number(loopLeft) : QByteArray());
        // The variables in scope are the shown line's, not those of the code gdb stands on.
        if (const int at = std::exchange(scopeAt, 0))
            command += " --at " + QByteArray::number(at);
        // The file-scope variables the routine reads are listed after its own.
        if (const StatementTable::Routine* routine = stops.Table().RoutineNamed(stop.source, stop.function, stop.line))
            if (!routine->statics.isEmpty())
                command += " --statics " + routine->statics.join(u' ').toUtf8();
        Send(command, [this, stop, done](const mi::Record& answer) mutable {
            calls.Describe(stop, answer.results);
            leftBehind = WrittenVariables(answer.results[u"left"]);
            watches.Reported(stop, answer.results[u"frame"].text(), watching);
            done(stop);
        });
    }

    // A run-time error is being raised: the innermost call in the program's
    // own code is where, the error's kind gives the frame's own message, and
    // its cause, read from the thrown object, is explained in the statement
    // that raised it.
    void RunTimeErrorRaised()
    {
        Send("-course-thrown-error", [this](const mi::Record& thrown) {
            const ErrorKind kind = ErrorKind(thrown.results[u"kind"].text().toInt());
            const QString cause = TextOfHex(thrown.results[u"cause"].text());
            Send("-stack-list-frames", [this, kind, cause](const mi::Record& stack) {
                for (const mi::Value& frame : stack.results[u"stack"].items()) {
                    const QString source = setup.ProgramSource(frame[u"fullname"].text());
                    if (source.isEmpty())
                        continue;
                    const QString explanation = ExplainedError(
                        kind, cause, stops.StatementAt(source, frame[u"line"].text().toInt(), frame[u"func"].text()));
                    Send("-stack-select-frame " + frame[u"level"].text().toLatin1());
                    calls.Stepping(Step::None);
                    calls.ReachedByRun(); // however it came there, as after Continuar
                    return Report(StopAt(frame), [this, kind, explanation](const StepStop& where) {
                        raised = true;
                        emit self.RuntimeError(where, RunTimeError(kind).message(), explanation);
                        Resume("-exec-continue"); // the program shows its message and ends
                    });
                }
                Resume("-exec-continue");
            });
        });
    }

    void Resume(const QByteArray& command)
    {
        phase = Phase::Stepping;
        Send(command, {}, [this](const QString&) {
            if (phase == Phase::Stepping) { // e.g. no caller to return to
                phase = Phase::Paused;
                emit self.Paused(lastStop);
            }
        });
    }

    void StepBy(Step step)
    {
        if (phase != Phase::Paused)
            return;
        if (step == Step::Continue && watches.InLastCall()) {
            watching = true;
            return StepBy(Step::Next);
        }
        calls.Stepping(step);
        stops.Stepping(step);
        stepping = step;
        returned.clear();
        if (const int end = stops.TakeEnd(); end && (step == Step::Next || step == Step::In)) {
            StepStop stop = lastStop; // where the program stands already: the closing "}"
            stop.line = end;
            stop.variables.clear();
            phase = Phase::Stepping;
            return Pause(stop);
        }
        // Leaving a called routine from its closing brace: gdb's finish gives
        // its value, then the step goes on to the caller's next statement.
        const bool leaving = (step == Step::Next || step == Step::In) && stops.LeavesCall(step);
        Resume(CommandOf(leaving ? Step::Out : step));
        if (step == Step::Continue)
            emit self.Resumed();
        else
            resumed.start();
    }

    // Ejecutar hasta aquí: gdb's until stops at the line in this call, or
    // where the call returns, and leaves nothing set.
    void RunTo(const QString& source, int line)
    {
        if (phase != Phase::Paused)
            return;
        const RunTarget target = RunTargetOf(stops.Table(), lastStop, source, line);
        if (!target.refusal.isEmpty())
            return emit self.Declined(target.refusal);
        calls.Stepping(Step::Next);
        calls.ReachedByRun();
        stops.Stepping(Step::Next); // where the call returns, on to a statement's start
        stops.TakeEnd();
        Resume("-exec-until " + mi::Quote(QStringLiteral("%1%2:%3").arg(setup.Root(), source).arg(target.line)));
        resumed.start();
    }

    // Vigilar: a watchpoint on a variable of the last stop, named as gdb
    // named it there; gdb deletes it when the call returns. It is kept
    // disabled: changes are seen by GoOnWatching.
    void Watch(const QString& name)
    {
        if (phase != Phase::Paused || !VariableNamed(lastStop.variables, name))
            return;
        if (watches.IsWatched(name))
            return emit self.Declined(QStringLiteral("Ya se vigila %1.").arg(name));
        Send(
            "-break-watch " + mi::Quote(name),
            [this, name](const mi::Record& answer) {
                const QString number = answer.results.At(u"wpt.number").text();
                watches.Add(number, name);
                Send("-break-disable " + number.toLatin1());
                emit self.Watching(name);
            },
            [this, name](const QString&) { emit self.Declined(QStringLiteral("No se puede vigilar %1.").arg(name)); });
    }

    void Unwatch(const QString& name)
    {
        const QString number = watches.Number(name);
        if (phase != Phase::Paused || number.isEmpty())
            return;
        Send("-break-delete " + number.toLatin1(), [this, number, name](const mi::Record&) {
            watches.Remove(number);
            emit self.Unwatched(name);
        });
    }

    // Continuar while a watched variable's call runs goes on statement by
    // statement, as Siguiente does, and pauses at the first statement after
    // a change: the same on every machine, where a processor's watch
    // registers may not reach the program (virtual machines). Out of that
    // call, it is Continuar again. True when the stop is not shown.
    bool GoOnWatching(const StepStop& stop)
    {
        if (!watching)
            return false;
        if (!stop.watchChange.isEmpty()) {
            watching = false;
            return false;
        }
        phase = Phase::Paused;
        lastStop = stop;
        if (!watches.InLastCall()) {
            watching = false;
            StepBy(Step::Continue);
        } else {
            StepBy(Step::Next);
        }
        return true;
    }

    void Fail(const QString& reason)
    {
        if (phase == Phase::Ended || !unavailable.isEmpty())
            return;
        unavailable = reason;
        if (phase == Phase::Idle) // preparing: said when stepping is asked for
            return Quit(held, std::chrono::seconds(1));
        if (gdb.IsRunning())
            return End(); // Finished says why
        phase = Phase::Ended;
        emit self.Unavailable(reason);
    }

    // gdb ends, and with it the program it runs; a gdb that does not answer
    // is killed, and so is the program it leaves behind.
    void End()
    {
        if (phase == Phase::Ended)
            return;
        const bool running = held || phase == Phase::Running || phase == Phase::Stepping;
        if (phase == Phase::Idle) {
            // A gdb made ready and never used ends here, while the state it
            // answers into is whole, not in its channel's destructor.
            phase = Phase::Ended;
            return Quit(running, std::chrono::seconds(1));
        }
        phase = Phase::Ending;
        Quit(running, std::chrono::seconds(3));
        phase = Phase::Ended;
    }

    // The program killed first: gdb would let an attached program go on.
    // gdb quits by detaching from the program it attached to; detaching from
    // threads that are dying, gdb 13 fails an assertion and dumps core where
    // the launcher runs: so it sees a running program end first.
    void Quit(bool running, std::chrono::milliseconds grace)
    {
        quitting = true;
        inferior.Kill();
        if (running)
            gdb.AwaitRecord(u"thread-group-exited", std::chrono::seconds(1));
        gdb.Exit(grace);
        inferior.Reap();
    }

    void Finished()
    {
        const bool asked = phase == Phase::Ending;
        const bool starting = phase == Phase::Starting;
        inferior.Kill(); // gdb gone, the program is the launcher's alone
        inferior.Reap();
        if (phase == Phase::Idle && unavailable.isEmpty())
            unavailable = GdbEnded(); // while preparing: said at Start
        if (phase == Phase::Idle || phase == Phase::Ended)
            return;
        phase = Phase::Ended;
        if (!asked && unavailable.isEmpty())
            unavailable = starting ? NoTracing() : GdbEnded();
        if (!unavailable.isEmpty())
            emit self.Unavailable(unavailable);
        else
            emit self.Ended(exitStatus);
    }
};

DebugSession::DebugSession(const CourseProgram& program, const SuiteLayout& layout, QObject* parent)
    : QObject(parent), state_(std::make_unique<State>(*this, program, layout))
{
}

DebugSession::~DebugSession()
{
    blockSignals(true);
    state_->End();
}

void DebugSession::SetProgramEnvironment(const QProcessEnvironment& environment) { state_->environment = environment; }
void DebugSession::SetTimeLimit(std::chrono::milliseconds limit) { state_->gdb.SetTimeLimit(limit); }
void DebugSession::SetExplaining(bool explaining) { state_->explaining = explaining; }

void DebugSession::Prepare()
{
    if (state_->phase == State::Phase::Idle)
        state_->Launch();
}

void DebugSession::Start()
{
    if (state_->phase == State::Phase::Idle)
        state_->Start();
}

void DebugSession::SetFollowing(bool following) { state_->following = following; }
void DebugSession::Next() { state_->StepBy(Step::Next); }
void DebugSession::StepIn() { state_->StepBy(Step::In); }
void DebugSession::StepOut() { state_->StepBy(Step::Out); }
void DebugSession::Continue() { state_->StepBy(Step::Continue); }
void DebugSession::RunTo(const QString& source, int line) { state_->RunTo(source, line); }
void DebugSession::Watch(const QString& name) { state_->Watch(name); }
void DebugSession::Unwatch(const QString& name) { state_->Unwatch(name); }

void DebugSession::Stop()
{
    if (state_->phase != State::Phase::Idle && state_->phase != State::Phase::Ended)
        state_->End();
}

bool DebugSession::IsPaused() const { return state_->phase == State::Phase::Paused; }

bool DebugSession::IsRunning() const
{
    return state_->phase != State::Phase::Idle && state_->phase != State::Phase::Ended;
}

} // namespace launcher
