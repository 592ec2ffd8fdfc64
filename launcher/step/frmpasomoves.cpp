// SPDX-License-Identifier: MIT
// The step view's moves by meaning: "Ejecutar hasta aquí" runs on to the
// code view's line at the cursor, and "Vigilar" watches a variable of the
// table ("Dejar de vigilar" stops). They are asked of the session by the
// names and lines it gave; what it declines is said in its own sentence.
// A row of the table also shows its whole value on demand.
#include "frmpaso.h"

#include "codeview.h"
#include "frmvalor.h"
#include "ui_frmPaso.h"

#include <QComboBox>
#include <QMenu>

#include <memory>

namespace launcher {

namespace {

// A menu shown where it was asked for, and gone after.
void Open(std::unique_ptr<QMenu> menu, QWidget& over, const QPoint& at)
{
    menu->exec(over.mapToGlobal(at));
}

} // namespace

void frmPaso::ConnectMoves()
{
    connect(ui->cmdHastaAqui, &QPushButton::clicked, this, &frmPaso::cmdHastaAqui_Clicked);
    // The row selected, as a screen reader's selection sets it, or the current one.
    connect(ui->cmdVigilar, &QPushButton::clicked, this, [this] { WatchRow(ChosenRow()); });
    QTableWidget* table = ui->tblVariables;
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &frmPaso::ShowVariablesMenu);
    // Intro (or a double click) on a row: its whole value. Supr (UnwatchKey,
    // read by eventFilter): not watched any more.
    connect(table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { ShowWholeValue(index.row()); });
    table->installEventFilter(this);
}

// The row selected, as a screen reader's selection sets it, or the current one.
int frmPaso::ChosenRow() const
{
    const QModelIndexList selected = ui->tblVariables->selectionModel()->selectedRows();
    return selected.isEmpty() ? ui->tblVariables->currentRow() : selected.first().row();
}

const StepVariable* frmPaso::VariableAt(int row) const
{
    if (row < 0 || shown_ < 0 || row >= history_[shown_].variables.size())
        return nullptr;
    return &history_[shown_].variables[row];
}

// The code view's own menu gains Ejecutar hasta aquí while a program is stepped.
void frmPaso::AttachMoves()
{
    code_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code_, &QWidget::customContextMenuRequested, this, &frmPaso::ShowCodeMenu);
}

// The line at the code view's cursor, of the file it shows.
void frmPaso::cmdHastaAqui_Clicked()
{
    if (!code_ || !files_ || !ReadyToStep())
        return;
    paused_ = false;
    stepping_ = true;
    askingRunTo_ = true;
    emit RunToAsked(files_->currentText(), code_->textCursor().blockNumber() + 1);
    askingRunTo_ = false;
}

// A click places the cursor on its line first, so that the menu runs to
// the line clicked; from the keyboard, the cursor's line.
void frmPaso::ShowCodeMenu(const QPoint& at)
{
    auto menu = std::unique_ptr<QMenu>(code_->createStandardContextMenu(at));
    if (isVisible()) {
        const QTextCursor clicked = code_->cursorForPosition(at);
        if (!code_->textCursor().hasSelection())
            code_->setTextCursor(clicked);
        QAction* runTo = new QAction(ui->cmdHastaAqui->text(), menu.get());
        runTo->setShortcut(ui->cmdHastaAqui->shortcut());
        connect(runTo, &QAction::triggered, this, &frmPaso::cmdHastaAqui_Clicked);
        menu->insertAction(menu->actions().value(0), runTo);
        menu->insertSeparator(menu->actions().value(1));
    }
    Open(std::move(menu), *code_->viewport(), at);
}

// A watched row offers Dejar de vigilar in the place of Vigilar.
void frmPaso::ShowVariablesMenu(const QPoint& at)
{
    QTableWidget& table = *ui->tblVariables;
    const QModelIndex clicked = table.indexAt(at);
    const int row = clicked.isValid() ? clicked.row() : table.currentRow();
    const StepVariable* variable = VariableAt(row);
    if (!variable)
        return;
    auto menu = std::make_unique<QMenu>(&table);
    if (variable->watched) {
        QAction* unwatch = menu->addAction(QStringLiteral("Dejar de vigilar %1").arg(variable->name));
        unwatch->setShortcut(QKeySequence(UnwatchKey));
        connect(unwatch, &QAction::triggered, this, [this, row] { UnwatchRow(row); });
    } else {
        QAction* watch = menu->addAction(QStringLiteral("Vigilar %1").arg(variable->name));
        watch->setShortcut(ui->cmdVigilar->shortcut());
        connect(watch, &QAction::triggered, this, [this, row] { WatchRow(row); });
    }
    QAction* whole = menu->addAction(QStringLiteral("Ver el valor entero"));
    whole->setShortcut(QKeySequence(Qt::Key_Return));
    connect(whole, &QAction::triggered, this, [this, row] { ShowWholeValue(row); });
    Open(std::move(menu), *table.viewport(), clicked.isValid() ? at : table.visualRect(table.model()->index(row, 0)).center());
}

// The name of the row as gdb gave it; the session checks it is one of the
// stop where the program stands.
void frmPaso::WatchRow(int row)
{
    if (!ReadyToStep())
        return;
    if (const StepVariable* variable = VariableAt(row))
        emit WatchAsked(variable->name);
    else
        Tell(QStringLiteral("Elija en la tabla de variables la que quiere vigilar."));
}

void frmPaso::UnwatchRow(int row)
{
    const StepVariable* variable = VariableAt(row);
    if (!variable || !ReadyToStep())
        return;
    if (variable->watched)
        emit UnwatchAsked(variable->name);
    else
        Tell(QStringLiteral("No se vigila %1.").arg(variable->name));
}

// Any stop's, while the program runs or after it has ended: nothing is asked
// of the session.
void frmPaso::ShowWholeValue(int row)
{
    if (const StepVariable* variable = VariableAt(row))
        frmValor::Open(variable->name, variable->value, *window());
}

// A request declined leaves the program paused where it was.
void frmPaso::ShowDeclined(const QString& sentence)
{
    if (askingRunTo_) {
        paused_ = true;
        stepping_ = false;
    }
    Tell(sentence);
}

void frmPaso::ShowWatching(const QString& name)
{
    SetWatched(name, true);
    Tell(QStringLiteral("Se vigila %1: Continuar se parará cuando cambie.").arg(name));
}

void frmPaso::ShowUnwatched(const QString& name)
{
    SetWatched(name, false);
    Tell(QStringLiteral("Ya no se vigila %1.").arg(name));
}

// The last stop's row of that variable, the current row kept.
void frmPaso::SetWatched(const QString& name, bool watched)
{
    if (history_.isEmpty())
        return;
    for (StepVariable& variable : history_.last().variables)
        if (variable.name == name)
            variable.watched = watched;
    if (shown_ == int(history_.size()) - 1) {
        const int row = ui->tblVariables->currentRow();
        FillVariables(history_.last());
        ui->tblVariables->setCurrentCell(row, 0);
    }
}

} // namespace launcher
