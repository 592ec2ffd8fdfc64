// SPDX-License-Identifier: MIT
// Random sessions of every program in the catalogue, in-process under the
// offscreen platform: random clicks on the visible, enabled buttons, random
// texts typed into the boxes and random answers to the prompts, Cancel
// included (tests/randominput.h), under Spanish and English settings in turn.
// A session may end only by "Salir", by closing the window, or by a run-time
// error, shown in a message box before the end with status 1. The frame's
// catch-all message (an exception that is not a run-time error), a run-time
// error's message without the end, any other end, an exception out of a
// handler, a crash, a sanitizer's report and a click that asks, shows or
// runs without end all fail, and the report gives the session's seed and
// its steps.
//
//   build/tools/sessions_test                  200 sessions a program (seeds 1 to 200)
//   SESSIONS=5000 build/tools/sessions_test    as many as one likes
//   SESSIONS_SEED=1234 SESSIONS=1 build/tools/sessions_test randomSessions:Cadenas
//                                              one session, its steps printed as they happen
// (with QT_QPA_PLATFORM=offscreen, which ctest sets)
#include "windows.h"
#include "program.h"
#include "randominput.h"
#include "runtime.h"
#include "runtimeerror.h"
#include "session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

// Present when the sanitizers' run time is linked in: their reports then name
// the session too.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr int kDefaultSessions = 200;
constexpr int kMostSteps = 40;
// A click that goes on asking after the answers wind down runs without end.
constexpr int kMostPrompts = 10 * RandomInput::kPromptsBeforeWindingDown;
constexpr int kMostMessages = 400;
// Far above the longest exercise (the perfect numbers up to 12599) even under
// the sanitizers.
constexpr std::chrono::seconds kLongestClick(120);

int Setting(const char* name, int fallback)
{
    bool set = false;
    const int value = qEnvironmentVariableIntValue(name, &set);
    return set ? value : fallback;
}

// A text as the report shows it: quoted, controls and characters beyond
// Latin-1 escaped, a long one cut.
QString Shown(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(60)) {
        const bool plain = (c.unicode() >= 32 && c.unicode() < 127) || (c.unicode() >= 160 && c.unicode() <= 255);
        shown += plain ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    if (text.size() > 60)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return u'"' + shown + u'"';
}

bool IsRunTimeErrorMessage(const QString& text)
{
    for (ErrorKind kind : {ErrorKind::Overflow, ErrorKind::TypeMismatch, ErrorKind::DivisionByZero,
                           ErrorKind::InvalidArgument, ErrorKind::IndexOutOfRange})
        if (text == RunTimeError(kind).message())
            return true;
    return false;
}

// The session being run, for the reports of a crash, a sanitizer and the
// watchdog, which cannot reach the test's own variables.
char currentSession[256] = "no session";

void ReportCurrentSession()
{
    const ssize_t written = write(STDERR_FILENO, currentSession, strlen(currentSession));
    (void)written;
}

void ReportAndDie(int signal)
{
    ReportCurrentSession();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Ends the process when one click runs longer than kLongestClick.
class Watchdog {
public:
    Watchdog() : thread_([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Start()
    {
        const std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + kLongestClick;
    }

    void Stop()
    {
        const std::lock_guard lock(mutex_);
        deadline_.reset();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (deadline_ && std::chrono::steady_clock::now() > *deadline_) {
                std::fputs("a click ran without end\n", stderr);
                ReportCurrentSession();
                _exit(1);
            }
            wake_.wait_for(lock, std::chrono::seconds(1));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool stopping_ = false;
    std::thread thread_;
};

// Stands in for the desktop: answers the prompts at random, records the
// message boxes and the end of the program, and keeps the steps.
class RandomSession : public Session {
public:
    RandomSession(const ProgramWindow& program, int seed, bool printSteps)
        : input(seed), program_(program.course.title), seed_(seed), printSteps_(printSteps)
    {
        UseSession(this);
        std::snprintf(currentSession, sizeof currentSession,
                      "in %s session %d; repeat it with SESSIONS_SEED=%d SESSIONS=1 sessions_test randomSessions:%s\n",
                      qPrintable(program_), seed, seed, qPrintable(program_));
    }
    ~RandomSession() override { UseSession(nullptr); }

    RandomInput input;
    std::optional<int> exitStatus;
    QStringList messages; // of the current step

    void Step(const QString& step)
    {
        steps_ << step;
        if (printSteps_)
            std::fprintf(stderr, "%s\n", qPrintable(step));
    }

    void BeginStep(const QString& step)
    {
        messages.clear();
        prompts_ = 0;
        Step(step);
    }

    // The session's fault, its seed and its steps; nothing when it has none.
    QString Report(const QString& fault) const
    {
        if (fault.isEmpty())
            return {};
        return QStringLiteral("%1 session %2: %3\nsteps:\n%4\nrepeat with SESSIONS_SEED=%2 SESSIONS=1 sessions_test "
                              "randomSessions:%1")
            .arg(program_).arg(seed_).arg(fault, steps_.join(u'\n'));
    }

    void ShowMessage(const QString& text) override
    {
        messages << text;
        Step(QStringLiteral("    message ") + Shown(text));
        if (messages.size() > kMostMessages)
            RunsWithoutEnd(QStringLiteral("shows message boxes without end"));
    }

    QString AskInput(const QString& prompt) override
    {
        if (++prompts_ > kMostPrompts)
            RunsWithoutEnd(QStringLiteral("asks without end"));
        const std::optional<QString> answer = input.Answer(prompt, prompts_);
        Step(QStringLiteral("    prompt ") + Shown(prompt) +
             (answer ? QStringLiteral(": answer ") + Shown(*answer) : QStringLiteral(": Cancel")));
        return answer.value_or(QString());
    }

    void EndProgram(int status) override { exitStatus = status; }

private:
    [[noreturn]] void RunsWithoutEnd(const QString& fault) const
    {
        std::fprintf(stderr, "%s\n", qPrintable(Report(fault)));
        std::abort();
    }

    QString program_;
    int seed_;
    bool printSteps_;
    QStringList steps_;
    int prompts_ = 0;
};

// What is wrong with how the step ended, or nothing.
QString FaultOfTheEnd(const RandomSession& session, const QAbstractButton* clicked)
{
    if (!session.exitStatus) {
        for (const QString& message : session.messages)
            if (message.startsWith(QStringLiteral("Error de ejecución")))
                return QStringLiteral("a run-time error's message without the end of the program");
        return {};
    }
    const QString last = session.messages.isEmpty() ? QString() : session.messages.last();
    if (*session.exitStatus == 0 && clicked && IsSalir(*clicked) && session.messages.isEmpty())
        return {};
    if (*session.exitStatus == 1 && IsRunTimeErrorMessage(last))
        return {};
    if (last == QStringLiteral("Error de ejecución"))
        return QStringLiteral("an exception other than a run-time error reached the frame");
    return QStringLiteral("the program ended with status %1 after the message %2").arg(*session.exitStatus).arg(Shown(last));
}

QString Describe(const QAbstractButton& button)
{
    return Shown(button.text()) + QStringLiteral(" (") + button.objectName() + u')';
}

// One session; the report of its fault, or nothing.
QString RunSession(const ProgramWindow& program, int seed, bool printSteps, Watchdog& watchdog)
{
    static const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);
    static const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(seed % 2 ? kSpanish : kEnglish);

    RandomSession session(program, seed, printSteps);
    session.BeginStep(QStringLiteral("open the window"));
    const std::unique_ptr<QWidget> form(program.makeWindow()); // its load handler runs here
    if (session.exitStatus)
        return session.Report(FaultOfTheEnd(session, nullptr));
    form->show();

    const auto click = [&](QAbstractButton* button) {
        session.BeginStep(QStringLiteral("click ") + Describe(*button));
        watchdog.Start();
        try {
            button->click();
        } catch (...) {
            watchdog.Stop();
            return QStringLiteral("an exception left the handler");
        }
        watchdog.Stop();
        return FaultOfTheEnd(session, button);
    };

    for (int step = session.input.Between(1, kMostSteps); step > 0; --step) {
        const QList<QAbstractButton*> buttons =
            Usable<QAbstractButton>(*form, [](const QAbstractButton& button) { return !IsSalir(button); });
        const QList<QLineEdit*> boxes = Usable<QLineEdit>(*form, [](const QLineEdit& box) { return !box.isReadOnly(); });
        if (session.input.Chance(2)) {
            session.BeginStep(QStringLiteral("close the window"));
            const bool onlyClosed = form->close() && !session.exitStatus && session.messages.isEmpty();
            return session.Report(onlyClosed ? QString() : QStringLiteral("closing the window did more than close it"));
        }
        if (!boxes.isEmpty() && (buttons.isEmpty() || session.input.Chance(50))) {
            QLineEdit* box = boxes[session.input.Between(0, int(boxes.size()) - 1)];
            const QString text = session.input.Text();
            session.BeginStep(QStringLiteral("type ") + Shown(text) + QStringLiteral(" into ") + box->objectName());
            box->setText(text); // as typed: a maxLength cuts it
        } else if (!buttons.isEmpty()) {
            const QString fault = click(buttons[session.input.Between(0, int(buttons.size()) - 1)]);
            if (!fault.isEmpty() || session.exitStatus)
                return session.Report(fault);
        }
        QCoreApplication::processEvents(); // paints, and whatever a handler left queued
    }

    // "Salir" ends every session that nothing else ended.
    const QList<QAbstractButton*> salir = Usable<QAbstractButton>(*form, IsSalir);
    if (salir.isEmpty())
        return session.Report(QStringLiteral("no \"Salir\" to click"));
    const QString fault = click(salir.first());
    return session.Report(fault.isEmpty() && session.exitStatus != 0 ? QStringLiteral("\"Salir\" did not end the program")
                                                                      : fault);
}

} // namespace

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSessions_data();
    void randomSessions();

private:
    Watchdog watchdog_;
};

void SessionsTest::initTestCase()
{
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, ReportAndDie);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(ReportCurrentSession);
}

void SessionsTest::randomSessions_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(ProgramWindows().size()); ++i)
        QTest::newRow(qPrintable(ProgramWindows()[i].course.title)) << i;
}

void SessionsTest::randomSessions()
{
    QFETCH(int, index);
    const ProgramWindow& program = ProgramWindows()[index];
    SetUpRunTime(program.course.title);
    const int first = Setting("SESSIONS_SEED", 1);
    const int count = Setting("SESSIONS", kDefaultSessions);
    for (int seed = first; seed < first + count; ++seed) {
        const QString failure = RunSession(program, seed, count == 1, watchdog_);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }
}

int main(int argc, char** argv)
{
    // QtTest ends a test function after five minutes, which a long run of
    // sessions outlasts; the watchdog bounds each click instead.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication application(argc, argv);
    SessionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sessions_test.moc"
