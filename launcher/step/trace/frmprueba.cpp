// SPDX-License-Identifier: MIT
#include "frmprueba.h"

#include "announcement.h"
#include "guess.h"
#include "traceexport.h"
#include "ui_frmPrueba.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSaveFile>

#include <algorithm>

namespace launcher {

namespace {

// A file bigger than this is no run the launcher wrote.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open, a
// short write or a failed commit leaves any file already at the path as it was.
bool Write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// The row height and column widths are fixed here so the view never measures rows. choosePath and
// refuse start as dialogs, and a test may replace them after construction.
frmPrueba::frmPrueba(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPrueba>())
{
    ui->setupUi(this);
    ui->tblPrueba->setModel(&table_);
    ui->tblPrueba->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one and a half text lines high.
    ui->tblPrueba->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    ui->tblPrueba->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tblPrueba->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    FitColumns();
    // The three fixed widths are set again whenever the table model is reset.
    connect(&table_, &QAbstractItemModel::modelReset, this, &frmPrueba::FitColumns);
    ui->tblPrueba->setTextElideMode(Qt::ElideRight);
    // Row changes reach the step view through tblPrueba_RowChanged, which ignores the ones
    // ShowStep and eventFilter make themselves.
    connect(ui->tblPrueba->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmPrueba::tblPrueba_RowChanged);
    connect(ui->cmdGuardar, &QPushButton::clicked, this, &frmPrueba::cmdGuardar_Clicked);
    connect(ui->cmdExportar, &QPushButton::clicked, this, &frmPrueba::cmdExportar_Clicked);
    // The answer box is filtered for Escape, which skips a question, and the table for focus,
    // which moves the current cell.
    ui->txtRespuesta->installEventFilter(this);
    ui->tblPrueba->installEventFilter(this);
    // Intro answers with the text typed, while Escape goes through eventFilter as a skip.
    connect(ui->txtRespuesta, &QLineEdit::returnPressed, this, [this] { Reply(false); });
    ui->lblAciertos->setText(Score());
    choosePath = [this](const QString& caption, const QString& filter, bool saving) {
        return saving ? QFileDialog::getSaveFileName(this, caption, QString(), filter)
                      : QFileDialog::getOpenFileName(this, caption, QString(), filter);
    };
    refuse = [this](const QString& sentence) { QMessageBox::warning(this, QStringLiteral("Abrir una prueba"), sentence); };
}

frmPrueba::~frmPrueba() = default;

// Widths set, not measured on the rows: a column fitted to its contents
// would read every row at each step.
void frmPrueba::FitColumns()
{
    QHeaderView& columns = *ui->tblPrueba->horizontalHeader();
    columns.resizeSection(TraceTable::StepColumn, fontMetrics().horizontalAdvance(QStringLiteral("Paso 00")));
    columns.resizeSection(TraceTable::RoutineColumn, fontMetrics().horizontalAdvance(QStringLiteral("cmdEj10_Click 00")));
    columns.resizeSection(TraceTable::LineColumn, fontMetrics().horizontalAdvance(QStringLiteral("Línea 00")));
}

// The statement table and the cached sources belong to the previous program. Ask reads the
// statement table again from the new path, and SourceLines reads the sources again through the new
// reader.
void frmPrueba::SetProgram(const QString& program, SourceReader sources, const QString& statements)
{
    program_ = program;
    sources_ = std::move(sources);
    statementsPath_ = statements;
    statements_.reset();
    read_.clear();
}

// The program, its reader and the followed stops stay as they were. Adivinar is enabled again
// because Open disables it during a replay.
void frmPrueba::Clear()
{
    table_.Clear();
    replay_.reset();
    replayNote_.clear();
    questions_.clear();
    verdicts_.clear();
    guesses_.clear();
    ui->fraPregunta->hide();
    ui->lblAciertos->setText(Score());
    ui->chkAdivinar->setEnabled(true);
}

void frmPrueba::Append(int step, const StepStop& stop)
{
    table_.Append(step, stop);
    ShowStep(step);
}

// Nothing happens when the table holds no row for that step. The cell keeps the column of the
// current cell, or column 0 when there is none. showing_ stops this selection from coming back to
// the step view as StepChosen.
void frmPrueba::ShowStep(int step)
{
    const int row = table_.RowOfStep(step);
    if (row < 0)
        return;
    QTableView& view = *ui->tblPrueba;
    const QModelIndex current = view.currentIndex();
    const QModelIndex shown = table_.index(row, current.isValid() ? current.column() : 0);
    showing_ = true;
    // Qt's table view tells screen readers that its new current cell has the
    // focus, wherever the focus is: unless the student is in the table, only
    // the selection follows, and the current cell comes to it on entering.
    if (view.hasFocus()) {
        view.setCurrentIndex(shown);
    } else {
        view.selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view.scrollTo(shown);
    }
    showing_ = false;
}

int frmPrueba::SelectedRow() const
{
    // ShowStep selects whole rows, so the first selected row is the row of the stop shown.
    const QModelIndexList rows = ui->tblPrueba->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void frmPrueba::tblPrueba_RowChanged(const QModelIndex& current)
{
    // Only moves the student makes reach the step view.
    if (!showing_ && current.isValid())
        emit StepChosen(table_.StepAt(current.row()));
}

// The line as the run saw it: from the file replayed, or the source now.
QString frmPrueba::CodeLine(const QString& source, int line) const
{
    if (replay_)
        return replay_->code.value(source).value(line);
    return SourceLines(source).value(line - 1);
}

QStringList frmPrueba::SourceLines(const QString& source) const
{
    // Each source is read once and cached in read_ until SetProgram. Without a reader, a source
    // reads as an empty list.
    auto read = read_.find(source);
    if (read == read_.end())
        read = read_.insert(source, sources_ ? sources_(source) : QStringList());
    return *read;
}

QString frmPrueba::Title() const
{
    return QStringLiteral("Prueba de escritorio de %1").arg(Program());
}

// The run shown, as a file holds it.
std::optional<TraceFile> frmPrueba::Current() const
{
    // A replay is returned as it was read. A live run needs followed stops that are not empty.
    if (replay_)
        return replay_;
    if (!stops_ || stops_->isEmpty())
        return std::nullopt;
    TraceFile trace;
    trace.program = program_;
    trace.programVersion = QStringLiteral(SUITE_VERSION);
    trace.stops = *stops_;
    // Each source named by a stop is read once, and VisitedCode takes the lines it needs from
    // them.
    QMap<QString, QStringList> sources;
    for (const StepStop& stop : trace.stops)
        if (!sources.contains(stop.source))
            sources.insert(stop.source, SourceLines(stop.source));
    trace.code = TraceFile::VisitedCode(trace.stops, sources);
    trace.guesses = guesses_;
    return trace;
}

void frmPrueba::cmdGuardar_Clicked()
{
    const std::optional<TraceFile> trace = Current();
    if (!trace) {
        emit Said(QStringLiteral("Aún no hay pasos que guardar."));
        return;
    }
    // A name without ".json" gets ".prueba.json" added: "suma" becomes "suma.prueba.json", while
    // "suma.json" stays as it is.
    QString path = choosePath(QStringLiteral("Guardar la prueba"), QStringLiteral("Prueba de escritorio (*.prueba.json)"), true);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".json")))
        path += QStringLiteral(".prueba.json");
    emit Said(Write(path, trace->ToJson())
                  ? QStringLiteral("Prueba guardada en %1.").arg(QFileInfo(path).fileName())
                  : QStringLiteral("No se pudo guardar la prueba en %1.").arg(path));
}

void frmPrueba::cmdExportar_Clicked()
{
    // The export reads the table rows rather than the followed stops, so a replay can be exported
    // as well.
    if (table_.rowCount() == 0) {
        emit Said(QStringLiteral("Aún no hay pasos que exportar."));
        return;
    }
    const QString csv = QStringLiteral("Hoja de cálculo CSV (*.csv)");
    QString path = choosePath(QStringLiteral("Exportar la prueba"), csv + QStringLiteral(";;Página HTML (*.html)"), true);
    if (path.isEmpty())
        return;
    // The format follows the chosen name, case-insensitively: "tabla.HTM" gives HTML, "tabla"
    // becomes "tabla.csv", and "tabla.txt" becomes "tabla.txt.csv".
    const bool html = path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) || path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
    if (!html && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    // The HTML quotes each row's line through CodeLine, so a replay shows the code it saved.
    const QByteArray bytes = html ? TraceHtml(table_, Title(), [this](const QString& source, int line) {
                                        return CodeLine(source, line);
                                    }).toUtf8()
                                  : TraceCsv(table_);
    emit Said(Write(path, bytes) ? QStringLiteral("Tabla exportada a %1.").arg(QFileInfo(path).fileName())
                                 : QStringLiteral("No se pudo exportar la tabla a %1.").arg(path));
}

// A file that cannot be replayed is refused, and the run shown stays; one
// whose program's code has changed since is replayed with the code it
// holds, and the replay says so.
std::optional<TraceFile> frmPrueba::Open()
{
    const QString path = choosePath(QStringLiteral("Abrir una prueba"), QStringLiteral("Prueba de escritorio (*.json)"), false);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("No se puede leer %1.").arg(QFileInfo(path).fileName()));
        return std::nullopt;
    }
    // The size is checked before readAll, and every refusal comes before Clear, so a refused file
    // leaves the run shown untouched.
    if (file.size() > MaxFileSize) {
        refuse(QStringLiteral("%1 es demasiado grande para ser una prueba de escritorio.").arg(QFileInfo(path).fileName()));
        return std::nullopt;
    }
    TraceReading reading = ReadTrace(file.readAll());
    if (!reading.trace) {
        refuse(reading.refusal);
        return std::nullopt;
    }
    // Clear resets replay_, so the replay has to be set after it.
    Clear();
    replay_ = std::move(reading.trace);
    // Each saved line is compared with the current line at key − 1, and the first difference
    // writes the note and ends both loops. A source that cannot be read now gives an empty list,
    // so every saved line that is not empty counts as changed.
    for (auto source = replay_->code.cbegin(); source != replay_->code.cend() && replayNote_.isEmpty(); ++source) {
        const QStringList now = SourceLines(source.key());
        for (auto line = source->cbegin(); line != source->cend(); ++line)
            if (now.value(line.key() - 1) != *line) {
                replayNote_ = QStringLiteral("El código de %1 ha cambiado desde que se guardó la prueba: se muestra el "
                                             "código guardado.")
                                  .arg(source.key());
                break;
            }
    }
    // Steps are numbered from 1 in the order the stops were saved.
    for (int i = 0; i < replay_->stops.size(); ++i)
        table_.Append(i + 1, replay_->stops[i]);
    guesses_ = replay_->guesses;
    ui->chkAdivinar->setChecked(false);
    ui->chkAdivinar->setEnabled(false); // nothing runs to guess
    return replay_;
}

// Adivinar asks about each variable in scope that the line writes, in the
// order the table says.
bool frmPrueba::Ask(const StepStop& from, const StepStop& reached, int step)
{
    // Nothing is asked in a replay or when the step moved into or out of a routine. Only a line
    // that stayed in the same routine is asked about.
    if (!ui->chkAdivinar->isChecked() || replay_ || from.function != reached.function)
        return false;
    // The statement table is read only on the first question after SetProgram.
    if (!statements_)
        statements_ = StatementTable::Read(statementsPath_);
    // A written name is asked only when the reached stop lists a variable of that name. The
    // expected answer is the value shown at that stop.
    for (const QString& name : WrittenBy(*statements_, from))
        for (const StepVariable& variable : reached.variables)
            if (variable.name == name)
                questions_.append({step, name, variable.value});
    if (questions_.isEmpty())
        return false;
    // Verdicts are cleared so the first question of this stop is announced on its own.
    verdicts_.clear();
    AskNext();
    return true;
}

bool frmPrueba::Asking() const
{
    return !questions_.isEmpty();
}

QString frmPrueba::Score() const
{
    // A skip is recorded with an empty answer, so it counts in neither number. With one right, one
    // wrong and one skipped guess, the label reads "Aciertos: 1 de 2".
    const auto right = std::count_if(guesses_.cbegin(), guesses_.cend(), [](const TraceFile::Guess& guess) { return guess.right; });
    const auto answered = std::count_if(guesses_.cbegin(), guesses_.cend(), [](const TraceFile::Guess& guess) { return !guess.answer.isEmpty(); });
    return QStringLiteral("Aciertos: %1 de %2").arg(right).arg(answered);
}

// The question is the answer box's name, heard as the focus comes to it;
// the verdict before it is heard first.
void frmPrueba::AskNext()
{
    const QString question = QStringLiteral("¿Cuánto vale ahora %1?").arg(questions_.first().variable);
    ui->lblPregunta->setText(question);
    ui->txtRespuesta->clear();
    ui->fraPregunta->show();
    ui->txtRespuesta->setFocus();
    // The verdicts of this stop's earlier questions come first, for example "Correcto. ¿Cuánto
    // vale ahora suma?".
    Announce(*window(), verdicts_.isEmpty() ? question : verdicts_.join(u' ') + u' ' + question);
}

void frmPrueba::Reply(bool skipped)
{
    if (questions_.isEmpty())
        return;
    const Question asked = questions_.takeFirst();
    const QString answer = skipped ? QString() : ui->txtRespuesta->text().trimmed();
    // The question goes back to the front, so the same variable stays asked.
    if (!skipped && answer.isEmpty()) { // Intro with nothing typed asks again
        questions_.prepend(asked);
        return;
    }
    // A skip is recorded as not right, with the expected value kept beside its empty answer.
    const bool right = !skipped && SameValue(answer, asked.value);
    guesses_.append({asked.step, asked.variable, answer, asked.value, right});
    ui->lblAciertos->setText(Score());
    verdicts_ << (skipped ? QStringLiteral("%1 vale %2.").arg(asked.variable, asked.value)
                  : right ? QStringLiteral("Correcto.")
                          : QStringLiteral("No: %1 vale %2, no %3.").arg(asked.variable, asked.value, answer));
    if (!questions_.isEmpty()) {
        AskNext();
        return;
    }
    ui->fraPregunta->hide();
    // All of this stop's verdicts and the score are said together, for example "Correcto. No: i
    // vale 3, no 2. Aciertos: 4 de 6.".
    emit Answered(verdicts_.join(u' ') + u' ' + Score() + u'.');
}

// Escape in the answer box skips the question; the table, entered, starts
// from the row of the stop shown.
bool frmPrueba::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tblPrueba && event->type() == QEvent::FocusIn) {
        const int row = SelectedRow();
        // On entering the table, the current cell moves to the selected row and keeps its column,
        // or column 0 when there is none. showing_ keeps this move from being sent as StepChosen.
        if (row >= 0 && row != ui->tblPrueba->currentIndex().row()) {
            showing_ = true;
            ui->tblPrueba->setCurrentIndex(table_.index(row, std::max(0, ui->tblPrueba->currentIndex().column())));
            showing_ = false;
        }
    }
    if (watched == ui->txtRespuesta && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Reply(true);
        // Returning true keeps the Escape from reaching the answer box or its window.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace launcher
