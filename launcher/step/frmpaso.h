// SPDX-License-Identifier: MIT
#pragma once

#include "debugsession.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;

namespace launcher {

class CodeView;
class frmPrueba;
struct TraceFile;

namespace Ui {
class frmPaso;
}

// The step view under the launcher's code: where the program stands, the
// step bar, "Seguir" and the routine's variables. Each stop is kept, so that
// Atrás and Adelante show earlier ones as they were without running anything;
// the file selector and the code view follow the stop shown, and each new
// stop is announced once to screen readers.
class frmPaso : public QWidget {
    Q_OBJECT
public:
    explicit frmPaso(QWidget* parent = nullptr);
    ~frmPaso() override;

    // The file selector and code view that follow the stops; the step keys
    // work anywhere in the window that holds them.
    void Attach(QComboBox& files, CodeView& code);

    // Steps through a new run with this session (DebugSession, or a test's
    // stand-in with its members): the panel shows, starts it, and owns it
    // until End or the panel's own end. A run before it ends first.
    template <typename Session>
    void Run(std::unique_ptr<Session> session);
    // Ends the run: the program and its debugger are gone; the panel hides.
    void End();
    bool IsRunning() const { return !session_.isNull(); }
    // Shows and speaks a sentence about the run in its status line.
    void Tell(const QString& sentence);
    QString Status() const;

    // The «Prueba de escritorio» beside the variables; Abrir una prueba
    // replays a run it saved, with neither gdb nor the program (frmpasoprueba.cpp).
    frmPrueba& Prueba() const;
    void OpenTrace();
    // How many stops are kept, as rows of the table too: past it the oldest
    // tenth is let go from both, and Atrás stops at the oldest kept.
    void KeepAtMost(int stops);

    // What the session reports.
    void ShowPause(const launcher::StepStop& stop);
    void ShowHandler(const launcher::StepStop& stop);
    void ShowRunning();
    void ShowError(const launcher::StepStop& where, const QString& message, const QString& explanation);
    void ShowEnd(int exitStatus);
    void ShowUnavailable(const QString& reason);
    void ShowDeclined(const QString& sentence);
    void ShowWatching(const QString& name);
    void ShowUnwatched(const QString& name);

signals:
    void NextAsked();
    void StepInAsked();
    void StepOutAsked();
    void ContinueAsked();
    void FollowingAsked(bool following);
    void RunToAsked(const QString& source, int line);
    void WatchAsked(const QString& name);
    void UnwatchAsked(const QString& name);

private:
    void Begin(QObject* session);
    void AskFollowing();
    void ReleaseSession();
    void cmdAtras_Clicked();
    void cmdAdelante_Clicked();
    void AskStep(void (frmPaso::*asked)());
    bool ReadyToStep();
    // Ejecutar hasta aquí and Vigilar (frmpasomoves.cpp).
    void ConnectMoves();
    void AttachMoves();
    void cmdHastaAqui_Clicked();
    void WatchRow(int row);
    void UnwatchRow(int row);
    void ShowWholeValue(int row);
    const StepVariable* VariableAt(int row) const; // of the stop shown, or none
    int ChosenRow() const;
    void SetWatched(const QString& name, bool watched);
    void ShowCodeMenu(const QPoint& at);
    void ShowVariablesMenu(const QPoint& at);
    static constexpr Qt::Key UnwatchKey = Qt::Key_Delete; // Dejar de vigilar, on a row of the table
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table and its replays (frmpasoprueba.cpp).
    void ConnectPrueba();
    void ShowLatest();
    void ShowChosenStep(int step);
    void Replay(const TraceFile& trace);
    bool ShowReplayedFile(const StepStop& stop);
    void ShowStop(int index);
    void KeepBounded();
    int StepOf(int index) const { return firstStep_ + index; }
    void ShowFile(const StepStop& stop);
    void FollowTo(const StepStop& stop);
    void FillVariables(const StepStop& stop);
    void Announce(const QString& text);

    std::unique_ptr<Ui::frmPaso> ui;
    QPointer<QComboBox> files_;
    QPointer<CodeView> code_;
    QPointer<QObject> session_;
    QList<StepStop> history_;
    int firstStep_ = 1; // the step of history_'s first stop, once older ones are let go
    int stopLimit_;
    int shown_ = -1;
    bool paused_ = false;
    bool stepping_ = false;   // a step asked and not yet answered
    bool askingRunTo_ = false; // while Ejecutar hasta aquí is asked: the session may decline it
    QString lastRoutine_; // the routine of the last stop announced
    bool fromTable_ = false; // a stop chosen in the table, whose cell the screen reader reads
    QString prelude_;        // said before the next stop: Adivinar's verdicts
    QString replayedSource_; // the source whose saved code the code view shows
};

template <typename Session>
void frmPaso::Run(std::unique_ptr<Session> session)
{
    Session* running = session.release();
    connect(running, &Session::Paused, this, &frmPaso::ShowPause);
    connect(running, &Session::HandlerStarted, this, &frmPaso::ShowHandler);
    connect(running, &Session::Resumed, this, &frmPaso::ShowRunning);
    connect(running, &Session::RuntimeError, this, &frmPaso::ShowError);
    connect(running, &Session::Ended, this, &frmPaso::ShowEnd);
    connect(running, &Session::Unavailable, this, &frmPaso::ShowUnavailable);
    connect(this, &frmPaso::NextAsked, running, &Session::Next);
    connect(this, &frmPaso::StepInAsked, running, &Session::StepIn);
    connect(this, &frmPaso::StepOutAsked, running, &Session::StepOut);
    connect(this, &frmPaso::ContinueAsked, running, &Session::Continue);
    connect(this, &frmPaso::FollowingAsked, running, &Session::SetFollowing);
    connect(running, &Session::Declined, this, &frmPaso::ShowDeclined);
    connect(running, &Session::Watching, this, &frmPaso::ShowWatching);
    connect(this, &frmPaso::RunToAsked, running, &Session::RunTo);
    connect(this, &frmPaso::WatchAsked, running, &Session::Watch);
    connect(this, &frmPaso::UnwatchAsked, running, &Session::Unwatch);
    connect(running, &Session::Unwatched, this, &frmPaso::ShowUnwatched);
    Begin(running);
    running->Start();
    AskFollowing();
}

} // namespace launcher
