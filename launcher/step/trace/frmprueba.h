// SPDX-License-Identifier: MIT
#pragma once

#include "statementtable.h"
#include "tracefile.h"
#include "tracetable.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace launcher {

namespace Ui {
class frmPrueba;
}

// The «Prueba de escritorio» beside the step view's variables: the run as a
// table, Adivinar (the student says each value before seeing it), Guardar
// la prueba and Exportar; and, for the step view, Abrir una prueba. The step
// view feeds it its stops and follows the row chosen.
class frmPrueba : public QWidget {
    Q_OBJECT
public:
    explicit frmPrueba(QWidget* parent = nullptr);
    ~frmPrueba() override;

    // The lines of one of the program's sources, as they are now.
    using SourceReader = std::function<QStringList(const QString& source)>;
    // The program stepped next: its name for the files, its code, and the
    // file of its statement table, which says what each line changes (read
    // when Adivinar first asks).
    void SetProgram(const QString& program, SourceReader sources, const QString& statements);
    // The stops of the run, which Guardar la prueba writes.
    void Follow(const QList<StepStop>& stops) { stops_ = &stops; }

    void Clear();
    // The stop of that step (1-based), a row at the end.
    void Append(int step, const StepStop& stop);
    // The row of the step shown, selected without moving anything.
    void ShowStep(int step);
    const TraceTable& Table() const { return table_; }
    // How many rows the table keeps before it lets the oldest tenth go.
    void KeepAtMost(int rows) { table_.SetRowLimit(rows); }
    // The row of the stop shown; -1 before any.
    int SelectedRow() const;

    // Adivinar: the questions about what the line just run (from's) changed,
    // asked before the stop reached is shown. False when there is nothing to ask;
    // otherwise Answered comes once each question is answered or skipped.
    bool Ask(const StepStop& from, const StepStop& reached, int step);
    bool Asking() const;
    QString Score() const;

    // Abrir una prueba: a file chosen and read; a refusal is said, and
    // nothing else changes. The trace's code is then the code shown.
    std::optional<TraceFile> Open();
    bool Replaying() const { return replay_.has_value(); }
    void EndReplay() { replay_.reset(); }
    QString ReplayNote() const { return replayNote_; }
    QString CodeLine(const QString& source, int line) const;
    QString Program() const { return Replaying() ? replay_->program : program_; }

    // Where the files go and come from, and how a refusal is said: dialogs,
    // unless a test answers them.
    std::function<QString(const QString& caption, const QString& filter, bool saving)> choosePath;
    std::function<void(const QString& sentence)> refuse;

signals:
    void StepChosen(int step);
    void Answered(const QString& verdict);
    void Said(const QString& sentence);

private:
    void FitColumns();
    void tblPrueba_RowChanged(const QModelIndex& current);
    void cmdGuardar_Clicked();
    void cmdExportar_Clicked();
    void AskNext();
    void Reply(bool skipped);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString Title() const;
    QStringList SourceLines(const QString& source) const;
    std::optional<TraceFile> Current() const;

    std::unique_ptr<Ui::frmPrueba> ui;
    TraceTable table_;
    QString program_;
    SourceReader sources_;
    mutable QMap<QString, QStringList> read_; // the sources read, by name
    QString statementsPath_;
    std::optional<StatementTable> statements_;
    const QList<StepStop>* stops_ = nullptr;
    bool showing_ = false; // a row selected by the step view, not the student
    std::optional<TraceFile> replay_;
    QString replayNote_;
    // Adivinar: the questions of the stop waiting to be shown, and the record.
    struct Question {
        int step;
        QString variable;
        QString value;
    };
    QList<Question> questions_;
    QStringList verdicts_;
    QList<TraceFile::Guess> guesses_;
};

} // namespace launcher
