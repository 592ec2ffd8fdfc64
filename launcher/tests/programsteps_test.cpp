// SPDX-License-Identifier: MIT
// One program's steps under gdb, from its table <folder>/tests/steps.json:
//   {"runs": [{"why": "...", "actions": "txtA=1;cmdSum", "answers": ["123"],
//     "steps": [{"do": "start", "function": "cmdSum_Click", "line": 24,
//                "variables": {"op1": "30", "res": "sin valor"}, "absent": ["x"]}]}]}
// Each run works the program with the step driver's actions and answers,
// and each of its steps does one of start, next, in, out, continue, to (Ejecutar
// hasta aquí: "to" the line, in the last stop's file) or watch (Vigilar: "name"
// the variable, which pauses nothing), then checks the fields the step lists
// against the stop it reaches:
//   function, source, line    where the run stands;
//   variables                 values of these variables (others may be listed too);
//   absent                    variables not listed;
//   changed                   exactly the variables marked as changed;
//   happened                  the stop's "Qué ha pasado" sentence holds this text ("" : it has none);
//   until                     the step is repeated until it stops on this line;
//   error                     the step raises this run-time error, reported at the stop;
//   declined                  the step is declined with this sentence, and nothing runs;
//   watched                   exactly the variables marked as watched;
//   change                    what the stop says of a watched variable's change ("" for nothing);
//   explained                 and explains it with exactly this sentence;
//   pause: false              the step lets the program run on (the last step of a run).
// A run ends by checking that nothing is left behind.
//   programsteps_test <folder> [QtTest options]
#include "steprun.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace launcher;
using namespace steprun;

namespace {

// What differs between a stop and what a step expects of it, or nothing.
QStringList Differences(const StepStop& stop, const QJsonObject& expected)
{
    QStringList found;
    auto differ = [&found](const QString& what, const QString& actual, const QString& wanted) {
        if (actual != wanted)
            found << QStringLiteral("%1 is «%2», expected «%3»").arg(what, actual, wanted);
    };
    if (expected.contains(u"function"))
        differ(QStringLiteral("function"), stop.function, expected[u"function"].toString());
    if (expected.contains(u"source"))
        differ(QStringLiteral("source"), stop.source, expected[u"source"].toString());
    if (expected.contains(u"line"))
        differ(QStringLiteral("line"), QString::number(stop.line), QString::number(expected[u"line"].toInt()));
    const QJsonObject variables = expected[u"variables"].toObject();
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        differ(variable.key(), ValueOf(stop, variable.key()), variable.value().toString());
    for (const QJsonValue& name : expected[u"absent"].toArray())
        if (!ValueOf(stop, name.toString()).startsWith(QStringLiteral("(no ")))
            found << name.toString() + QStringLiteral(" is listed");
    if (expected.contains(u"happened")) {
        const QString wanted = expected[u"happened"].toString();
        if (wanted.isEmpty() ? !stop.happened.isEmpty() : !stop.happened.contains(wanted))
            found << QStringLiteral("the sentence is «%1», expected «%2»").arg(stop.happened, wanted);
    }
    if (expected.contains(u"changed")) {
        QStringList wanted;
        for (const QJsonValue& name : expected[u"changed"].toArray())
            wanted << name.toString();
        differ(QStringLiteral("changed"), Changed(stop).join(u", "), wanted.join(u", "));
    }
    if (expected.contains(u"watched")) {
        QStringList wanted, watched;
        for (const QJsonValue& name : expected[u"watched"].toArray())
            wanted << name.toString();
        for (const StepVariable& variable : stop.variables)
            if (variable.watched)
                watched << variable.name;
        differ(QStringLiteral("watched"), watched.join(u", "), wanted.join(u", "));
    }
    if (expected.contains(u"change"))
        differ(QStringLiteral("change"), stop.watchChange, expected[u"change"].toString());
    return found;
}

QString Described(const StepStop& stop)
{
    QStringList variables;
    for (const StepVariable& variable : stop.variables)
        variables << variable.name + QStringLiteral(" = ") + variable.value + (variable.changed ? QStringLiteral(" *") : QString());
    return QStringLiteral("%1 line %2: %3 «%4»").arg(stop.function).arg(stop.line).arg(variables.join(u", "), stop.happened);
}

} // namespace

class ProgramStepsTest : public QObject {
    Q_OBJECT

public:
    explicit ProgramStepsTest(const QString& folder) : folder_(folder) {}

private slots:
    void initTestCase() { qRegisterMetaType<StepStop>(); }

    void steps_data()
    {
        QTest::addColumn<QJsonObject>("run");
        QFile file(QStringLiteral(SOURCE_TREE_FOR_TESTS "/%1/tests/steps.json").arg(folder_));
        if (!file.open(QIODevice::ReadOnly))
            FixtureMisuse(QStringLiteral("%1 has no table of steps: %2").arg(folder_, file.fileName()));
        QJsonParseError error;
        const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
        if (table.isNull())
            FixtureMisuse(QStringLiteral("%1: %2").arg(file.fileName(), error.errorString()));
        for (const QJsonValue& run : table[u"runs"].toArray())
            QTest::newRow(qPrintable(run[u"why"].toString())) << run.toObject();
    }

    // A run of the program, stop by stop as its table expects.
    void steps()
    {
        QFETCH(QJsonObject, run);
        QStringList answers;
        for (const QJsonValue& answer : run[u"answers"].toArray())
            answers << answer.toString();
        Run program(folder_, run[u"actions"].toString(), answers.join(u';'));
        const QJsonArray steps = run[u"steps"].toArray();
        StepStop stop; // the last one reached
        for (qsizetype index = 0; index < steps.size(); ++index) {
            const QJsonObject step = steps[index].toObject();
            const QString where = QStringLiteral("step %1 (%2)").arg(index + 1).arg(step[u"do"].toString());
            int repeats = 0;
            do {
                Do(program, step, stop);
                if (!step[u"pause"].toBool(true) || step[u"do"].toString() == u"watch")
                    break;
                if (step.contains(u"declined")) {
                    QVERIFY2(!program.declined.isEmpty() || program.declined.wait(10000), qPrintable(where + QStringLiteral(": not declined")));
                    QCOMPARE(program.declined.takeFirst().at(0).toString(), step[u"declined"].toString());
                    QVERIFY2(program.session.IsPaused(), qPrintable(where + QStringLiteral(": not paused after declining")));
                    break;
                }
                if (step.contains(u"error")) {
                    QVERIFY2(program.errors.wait(10000), qPrintable(where + QStringLiteral(": no run-time error")));
                    stop = program.errors.at(0).at(0).value<StepStop>();
                    QCOMPARE(program.errors.at(0).at(1).toString(), step[u"error"].toString());
                    if (step.contains(u"explained"))
                        QCOMPARE(program.errors.at(0).at(2).toString(), step[u"explained"].toString());
                    break;
                }
                QVERIFY2(program.WaitPause(stop), qPrintable(where + QStringLiteral(": no pause, or more than one")));
            } while (step.contains(u"until") && stop.line != step[u"until"].toInt() && ++repeats < 500);
            if (!step[u"pause"].toBool(true) || step.contains(u"declined"))
                continue;
            const QStringList differences = Differences(stop, step);
            QVERIFY2(differences.isEmpty(),
                     qPrintable(where + QStringLiteral(": ") + differences.join(QStringLiteral("; ")) + QStringLiteral("\n  at ") + Described(stop)));
        }
        program.EndAndCheck();
    }

private:
    // The step's request; a watch is answered before the next step.
    static void Do(Run& program, const QJsonObject& asked, const StepStop& last)
    {
        DebugSession& session = program.session;
        const QString step = asked[u"do"].toString();
        if (step == u"to") {
            session.RunTo(last.source, asked[u"to"].toInt());
        } else if (step == u"watch") {
            QSignalSpy watching(&session, &DebugSession::Watching);
            session.Watch(asked[u"name"].toString());
            QVERIFY2(watching.wait(10000), "the watch was not set");
            QCOMPARE(watching.at(0).at(0).toString(), asked[u"name"].toString());
        } else if (step == u"start")
            session.Start();
        else if (step == u"next")
            session.Next();
        else if (step == u"in")
            session.StepIn();
        else if (step == u"out")
            session.StepOut();
        else if (step == u"continue")
            session.Continue();
        else
            FixtureMisuse(QStringLiteral("no step called «%1»").arg(step));
    }

    QString folder_;
};

int main(int argc, char** argv) { return RunForProgram<ProgramStepsTest>(argc, argv, "programsteps_test"); }

#include "programsteps_test.moc"
