// SPDX-License-Identifier: MIT
#include "frmpaso.h"

#include "announcement.h"
#include "codeview.h"
#include "frmprueba.h"
#include "ui_frmPaso.h"

#include <QComboBox>
#include <QKeyEvent>

namespace launcher {

namespace {

QString Place(const StepStop& stop)
{
    return QStringLiteral("%1, línea %2").arg(stop.function).arg(stop.line);
}

const QString RunningText = QStringLiteral("El programa está en marcha: use su ventana.");

// A watched variable's name says so, in words that screen readers read too.
void MarkWatched(QTableWidgetItem& name)
{
    name.setText(QStringLiteral("%1 (vigilada)").arg(name.text()));
    name.setToolTip(QStringLiteral("Continuar se para cuando cambia"));
}

QColor ChangedColour(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(0x1f, 0x4e, 0x2a) : QColor(0xc8, 0xf0, 0xc8);
}

} // namespace

frmPaso::frmPaso(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmPaso>()), stopLimit_(TraceTable::RowLimit)
{
    ui->setupUi(this);
    ui->tblVariables->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->tblVariables->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    // The splitter would give the table of the run all it asks and the
    // variables what is left, too little for their headings: one to two.
    ui->splTablas->setSizes({1000, 2000});
    // The buttons stay enabled while the program runs, so that the focus
    // stays on the one the student pressed; a step asked then is answered.
    connect(ui->cmdSiguiente, &QPushButton::clicked, this, [this] { AskStep(&frmPaso::NextAsked); });
    connect(ui->cmdEntrar, &QPushButton::clicked, this, [this] { AskStep(&frmPaso::StepInAsked); });
    connect(ui->cmdSalirRutina, &QPushButton::clicked, this, [this] { AskStep(&frmPaso::StepOutAsked); });
    connect(ui->cmdContinuar, &QPushButton::clicked, this, [this] { AskStep(&frmPaso::ContinueAsked); });
    connect(ui->cmdAtras, &QPushButton::clicked, this, &frmPaso::cmdAtras_Clicked);
    connect(ui->cmdAdelante, &QPushButton::clicked, this, &frmPaso::cmdAdelante_Clicked);
    connect(ui->chkSeguir, &QCheckBox::toggled, this, &frmPaso::AskFollowing);
    connect(ui->cmdTerminar, &QPushButton::clicked, this, &frmPaso::End);
    ConnectMoves();
    ConnectPrueba();
}

// The session, a child of the panel, ends with it at the latest.
frmPaso::~frmPaso() = default;

void frmPaso::Attach(QComboBox& files, CodeView& code)
{
    files_ = &files;
    code_ = &code;
    window()->installEventFilter(this);
    AttachMoves();
}

// F10, F11 and F5 are read as key presses that no control of the window
// took, not as shortcuts: Qt gives screen readers key presses only, and Orca
// stops speaking at each one, so that a newer stop cuts an older one short
// instead of waiting behind it. The keys with a modifier stay shortcuts in
// the form: Orca stops at the modifier's press, and a button would take an
// arrow key to move the focus.
bool frmPaso::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tblVariables && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(UnwatchKey)) {
        UnwatchRow(ChosenRow());
        return true;
    }
    if (watched != window() || event->type() != QEvent::KeyPress || !isVisible())
        return QWidget::eventFilter(watched, event);
    const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
    const std::pair<QKeyCombination, QPushButton*> keys[] = {
        {QKeyCombination(Qt::Key_F10), ui->cmdSiguiente},
        {QKeyCombination(Qt::Key_F11), ui->cmdEntrar},
        {QKeyCombination(Qt::Key_F5), ui->cmdContinuar},
    };
    for (const auto& [combination, button] : keys) {
        if (combination == key) {
            button->animateClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPaso::Begin(QObject* session)
{
    End();
    session->setParent(this);
    session_ = session;
    history_.clear();
    firstStep_ = 1;
    shown_ = -1;
    lastRoutine_.clear();
    replayedSource_.clear();
    ui->prbPrueba->Clear();
    ui->tblVariables->setRowCount(0);
    ui->lblEstado->setText(RunningText);
    ui->lblPasado->clear();
    if (code_)
        code_->ClearMarks();
    show();
}

void frmPaso::AskFollowing()
{
    emit FollowingAsked(ui->chkSeguir->isChecked());
}

// The session goes later, not from within one of its own signals; nothing it
// says after this reaches the panel.
void frmPaso::ReleaseSession()
{
    if (session_) {
        session_->disconnect(this);
        disconnect(this, nullptr, session_, nullptr);
        session_->deleteLater();
        session_ = nullptr;
    }
    paused_ = false;
    stepping_ = false;
}

void frmPaso::End()
{
    ReleaseSession();
    if (code_)
        code_->ClearMarks();
    hide();
}

// A step key pressed while the program is not paused is answered, not
// dropped in silence: the student knows that the key was heard and why
// nothing moves.
void frmPaso::AskStep(void (frmPaso::*asked)())
{
    if (ReadyToStep()) {
        paused_ = false;
        stepping_ = true;
        emit(this->*asked)();
    }
}

bool frmPaso::ReadyToStep()
{
    if (ui->prbPrueba->Asking()) {
        Tell(QStringLiteral("Conteste antes la pregunta, o pulse Escape para saltarla."));
        return false;
    }
    if (ui->prbPrueba->Replaying()) {
        Tell(QStringLiteral("Es la repetición de una prueba guardada: no hay programa que ejecutar."));
        return false;
    }
    if (!session_) {
        if (!history_.isEmpty())
            Tell(QStringLiteral("El programa ya ha terminado: Paso a paso lo abre de nuevo."));
        return false;
    }
    if (!paused_) {
        Tell(stepping_ ? QStringLiteral("Espere: la línea aún se está ejecutando.") : RunningText);
        return false;
    }
    return true;
}

void frmPaso::Tell(const QString& sentence)
{
    ui->lblEstado->setText(sentence);
    Announce(sentence);
}

QString frmPaso::Status() const
{
    return ui->lblEstado->text();
}

// The program stops while the student works its window: the stop is
// announced first, then the launcher comes forward with the focus on
// Siguiente, so that the step keys work at once. Orca speaks in turn what it
// is given, and a key cuts it short: the stop comes before the launcher's
// title and focused button, not after them.
void frmPaso::ShowPause(const StepStop& stop)
{
    paused_ = true;
    stepping_ = false;
    KeepBounded();
    history_ << stop;
    // Adivinar asks first what the line changed; the stop shows once answered.
    const bool asking = history_.size() > 1
                        && ui->prbPrueba->Ask(history_[history_.size() - 2], stop, StepOf(int(history_.size()) - 1));
    if (!asking)
        ShowLatest();
    if (!window()->isActiveWindow()) {
        window()->raise();
        window()->activateWindow();
        if (!asking)
            ui->cmdSiguiente->setFocus();
    }
}

// Atrás and Adelante move over the stops kept; Adelante past the last one
// is Siguiente.
void frmPaso::cmdAtras_Clicked()
{
    if (shown_ > 0)
        ShowStop(shown_ - 1);
}

void frmPaso::cmdAdelante_Clicked()
{
    if (shown_ + 1 < int(history_.size()))
        ShowStop(shown_ + 1);
    else
        AskStep(&frmPaso::NextAsked);
}

// A stop as it was: the code at its line, its variables, and where it stands
// in the run; announced as the student reaches it, before anything else on
// screen changes, so that a screen reader comes to it first.
void frmPaso::ShowStop(int index)
{
    shown_ = index;
    const StepStop& stop = history_[index];
    ShowFile(stop);
    const bool latest = index + 1 == int(history_.size());
    QStringList spoken;
    QString where = QStringLiteral("línea %1: %2").arg(stop.line).arg(code_ ? code_->LineText(stop.line).trimmed() : QString());
    if (!latest || !paused_)
        where = QStringLiteral("Paso %1 de %2, %3").arg(StepOf(index)).arg(StepOf(int(history_.size()) - 1)).arg(where);
    if (stop.function != lastRoutine_)
        where = stop.function + QStringLiteral(", ") + where;
    lastRoutine_ = stop.function;
    spoken << where;
    if (!stop.happened.isEmpty()) // what the line just run did, in the same announcement
        spoken << stop.happened;
    if (!stop.watchChange.isEmpty())
        spoken << stop.watchChange;
    for (const StepVariable& variable : stop.variables)
        if (variable.changed && !stop.told.contains(variable.name) && !(variable.watched && !stop.watchChange.isEmpty()))
            spoken << QStringLiteral("%1 cambió a %2").arg(variable.name, variable.Spoken());
    if (!prelude_.isEmpty())
        spoken.prepend(prelude_);
    prelude_.clear();
    if (!fromTable_)
        Announce(spoken.join(u'\n'));
    ui->prbPrueba->ShowStep(StepOf(index));

    if (code_)
        code_->MarkCurrentLine(stop.line);
    FillVariables(stop);
    ui->lblPasado->setText(stop.happened);
    const QString watched = stop.watchChange.isEmpty() ? QString() : QStringLiteral(": ") + stop.watchChange;
    QString status = latest && paused_ ? QStringLiteral("En pausa: %1%2").arg(Place(stop), watched)
                                       : QStringLiteral("Paso %1 de %2: %3").arg(StepOf(index)).arg(StepOf(int(history_.size()) - 1)).arg(Place(stop));
    if (ui->prbPrueba->Replaying())
        status = QStringLiteral("Repetición de una prueba guardada. ") + status;
    ui->lblEstado->setText(status);
}

// The file selector shows the stop's file (the launcher then shows its code).
void frmPaso::ShowFile(const StepStop& stop)
{
    if (ShowReplayedFile(stop))
        return;
    if (files_) {
        const int file = files_->findText(stop.source);
        if (file >= 0)
            files_->setCurrentIndex(file);
    }
}

// The file, and the code its line.
void frmPaso::FollowTo(const StepStop& stop)
{
    ShowFile(stop);
    if (code_)
        code_->MarkCurrentLine(stop.line);
}

// A value that changed at the stop is in bold on a tinted row, and its cells
// say so to screen readers.
void frmPaso::FillVariables(const StepStop& stop)
{
    QTableWidget& table = *ui->tblVariables;
    table.setRowCount(int(stop.variables.size()));
    for (int row = 0; row < int(stop.variables.size()); ++row) {
        const StepVariable& variable = stop.variables[row];
        auto* name = new QTableWidgetItem(variable.name);
        auto* value = new QTableWidgetItem(variable.value); // whole: Intro shows it all (ShowWholeValue)
        value->setToolTip(variable.value);
        if (!variable.brief.isEmpty())
            value->setData(Qt::AccessibleTextRole, variable.brief);
        if (variable.watched)
            MarkWatched(*name);
        if (variable.changed) {
            for (QTableWidgetItem* cell : {name, value}) {
                QFont bold = table.font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setBackground(ChangedColour(table.palette()));
                cell->setForeground(table.palette().text());
            }
            value->setData(Qt::AccessibleTextRole, QStringLiteral("%1, cambió").arg(variable.Spoken()));
            value->setToolTip(QStringLiteral("%1 (cambió en este paso)").arg(variable.value));
        }
        table.setItem(row, 0, name);
        table.setItem(row, 1, value);
    }
}

// While following, the code jumps to each handler as it starts; the program
// goes on.
void frmPaso::ShowHandler(const StepStop& stop)
{
    FollowTo(stop);
    ui->tblVariables->setRowCount(0);
    ui->lblPasado->clear();
    ui->lblEstado->setText(QStringLiteral("Empieza %1").arg(Place(stop)));
    lastRoutine_ = stop.function;
    Announce(QStringLiteral("Empieza %1").arg(stop.function));
}

void frmPaso::ShowRunning()
{
    paused_ = false;
    stepping_ = false;
    ui->lblEstado->setText(RunningText);
}

// The frame's own message, then the error explained with its values,
// heard together once.
void frmPaso::ShowError(const StepStop& where, const QString& message, const QString& explanation)
{
    paused_ = false;
    stepping_ = false;
    FollowTo(where);
    if (code_)
        code_->MarkErrorLine(where.line, message, explanation);
    if (!where.variables.isEmpty())
        FillVariables(where);
    QString text = QStringLiteral("Error en %1: %2").arg(Place(where), message);
    if (!explanation.isEmpty())
        text += QStringLiteral(". ") + explanation;
    ui->lblEstado->setText(text);
    Announce(text);
}

// The run is over; its stops can still be looked at.
void frmPaso::ShowEnd(int exitStatus)
{
    Q_UNUSED(exitStatus);
    ReleaseSession();
    if (code_ && !code_->ErrorLine())
        code_->MarkCurrentLine(0);
    const QString text = QStringLiteral("El programa ha terminado.");
    QString error = code_ && code_->ErrorLine() ? ui->lblEstado->text() : QString();
    if (!error.isEmpty())
        error += error.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
    ui->lblEstado->setText(error + text);
    Announce(text);
}

// The engine has given up and ended what it started; another "Paso a paso"
// starts afresh.
void frmPaso::ShowUnavailable(const QString& reason)
{
    ReleaseSession();
    if (code_)
        code_->ClearMarks();
    Tell(reason);
}

void frmPaso::Announce(const QString& text)
{
    ::Announce(*window(), text);
}

} // namespace launcher
