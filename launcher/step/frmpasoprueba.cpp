// SPDX-License-Identifier: MIT
// The step view's «Prueba de escritorio»: the table follows the stops, a row
// chosen in it is the stop shown, Adivinar's verdicts come before the stop
// they asked about, and a run saved is replayed from its file: its stops and
// the code they visited, with nothing run.
#include "frmpaso.h"

#include "codeview.h"
#include "frmprueba.h"
#include "ui_frmPaso.h"

#include <QComboBox>

#include <algorithm>

namespace launcher {

frmPrueba& frmPaso::Prueba() const
{
    return *ui->prbPrueba;
}

void frmPaso::ConnectPrueba()
{
    ui->prbPrueba->Follow(history_);
    connect(ui->prbPrueba, &frmPrueba::StepChosen, this, &frmPaso::ShowChosenStep);
    connect(ui->prbPrueba, &frmPrueba::Said, this, &frmPaso::Tell);
    connect(ui->prbPrueba, &frmPrueba::Answered, this, [this](const QString& verdict) {
        prelude_ = verdict;
        ShowLatest();
        ui->cmdSiguiente->setFocus();
    });
}

void frmPaso::KeepAtMost(int stops)
{
    stopLimit_ = stops;
    ui->prbPrueba->KeepAtMost(stops);
}

// The stops kept go as the table's rows go, the same oldest tenth at the
// same step, so that a row chosen is always a stop kept.
void frmPaso::KeepBounded()
{
    if (history_.size() < stopLimit_)
        return;
    const int dropped = std::max(1, stopLimit_ / 10);
    history_.remove(0, dropped);
    firstStep_ += dropped;
    shown_ = std::max(0, shown_ - dropped);
}

// The newest stop, now a row of the table too.
void frmPaso::ShowLatest()
{
    ui->prbPrueba->Append(StepOf(int(history_.size()) - 1), history_.last());
    ShowStop(int(history_.size()) - 1);
}

// As Atrás and Adelante move; the screen reader reads the cell chosen.
void frmPaso::ShowChosenStep(int step)
{
    const int index = step - firstStep_;
    if (index < 0 || index >= history_.size() || index == shown_)
        return;
    fromTable_ = true;
    ShowStop(index);
    fromTable_ = false;
}

// A run that is going on ends first, as another Paso a paso would end it;
// a file refused leaves it as it was.
void frmPaso::OpenTrace()
{
    if (const std::optional<TraceFile> trace = ui->prbPrueba->Open())
        Replay(*trace);
}

void frmPaso::Replay(const TraceFile& trace)
{
    ReleaseSession();
    history_ = trace.stops;
    firstStep_ = 1;
    shown_ = -1;
    lastRoutine_.clear();
    replayedSource_.clear();
    if (code_)
        code_->ClearMarks();
    if (files_) {
        const QSignalBlocker quiet(files_); // the launcher would show the file on disk
        files_->clear();
        files_->addItems(trace.code.keys());
    }
    show();
    ShowStop(int(history_.size()) - 1); // where the run stood when saved
    QString said = QStringLiteral("Repetición de una prueba guardada de %1, con %2 pasos: Atrás, Adelante y la tabla "
                                  "la recorren; no se ejecuta nada.")
                       .arg(trace.program)
                       .arg(trace.stops.size());
    if (!ui->prbPrueba->ReplayNote().isEmpty())
        said += u' ' + ui->prbPrueba->ReplayNote();
    Tell(said);
}

// While replaying, the code view shows the lines the file holds, each at its
// own line number.
bool frmPaso::ShowReplayedFile(const StepStop& stop)
{
    if (!ui->prbPrueba->Replaying())
        return false;
    if (files_) {
        const QSignalBlocker quiet(files_);
        files_->setCurrentIndex(files_->findText(stop.source));
        files_->setAccessibleDescription(stop.source);
    }
    if (code_ && replayedSource_ != stop.source) {
        replayedSource_ = stop.source;
        int last = 0;
        for (const StepStop& each : history_)
            if (each.source == stop.source)
                last = std::max(last, each.line);
        QStringList lines;
        for (int line = 1; line <= last; ++line)
            lines << ui->prbPrueba->CodeLine(stop.source, line);
        code_->ShowCode(lines.join(u'\n'), !stop.source.endsWith(QStringLiteral(".ui")));
    }
    return true;
}

} // namespace launcher
