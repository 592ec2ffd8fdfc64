// SPDX-License-Identifier: MIT
#include "tracetable.h"

#include <QFont>

#include <algorithm>

namespace launcher {

TraceTable::TraceTable(QObject* parent) : QAbstractTableModel(parent) {}

void TraceTable::Clear()
{
    // A reset, since rows and columns all change at once.
    beginResetModel();
    rows_.clear();
    variables_.clear();
    variableIndex_.clear();
    endResetModel();
}

// A name seen for the first time gets a column just before the happened column, which shifts one
// to the right; its column is FirstVariableColumn plus its index.
int TraceTable::VariableIndex(const QString& name)
{
    const auto found = variableIndex_.constFind(name);
    if (found != variableIndex_.cend())
        return *found;
    const int column = HappenedColumn();
    // HappenedColumn is read before variables_ grows, so it is the new column's position; columns
    // are added here before Append inserts the row that uses them.
    beginInsertColumns({}, column, column);
    variableIndex_.insert(name, int(variables_.size()));
    variables_ << name;
    endInsertColumns();
    return int(variables_.size()) - 1;
}

void TraceTable::Append(int step, const StepStop& stop)
{
    Row row{step, stop.line, stop.function, stop.source, stop.happened, {}};
    row.cells.reserve(stop.variables.size());
    for (const StepVariable& variable : stop.variables)
        row.cells.append({VariableIndex(variable.name), variable.changed, variable.value});
    // Cells are kept in column order, so Sentence lists them in the order the columns show.
    std::sort(row.cells.begin(), row.cells.end(), [](const Cell& a, const Cell& b) { return a.variable < b.variable; });
    // When full, the oldest max(1, limit/10) rows go before the append: a limit of 200000 drops
    // 20000 and a limit of 5 drops 1.
    if (rows_.size() >= rowLimit_) {
        const int dropped = std::max(1, rowLimit_ / 10);
        beginRemoveRows({}, 0, dropped - 1);
        rows_.remove(0, dropped);
        endRemoveRows();
    }
    const int at = int(rows_.size());
    beginInsertRows({}, at, at);
    rows_.append(std::move(row));
    endInsertRows();
}

int TraceTable::RowOfStep(int step) const
{
    if (rows_.isEmpty())
        return -1;
    // Steps are consecutive, so the row is an offset: with a first row at step 20001, step 20005
    // is row 4.
    const int row = step - rows_.first().step; // the steps of the rows follow each other
    return row >= 0 && row < rows_.size() ? row : -1;
}

const TraceTable::Cell* TraceTable::CellAt(int row, int column) const
{
    // A linear search over the row's cells; a variable absent from the stop has no cell.
    const int variable = column - FirstVariableColumn;
    for (const Cell& cell : rows_[row].cells)
        if (cell.variable == variable)
            return &cell;
    return nullptr;
}

QString TraceTable::Text(int row, int column) const
{
    const Row& shown = rows_[row];
    switch (column) {
    case StepColumn:
        return QString::number(shown.step);
    case RoutineColumn:
        return shown.routine;
    case LineColumn:
        return QString::number(shown.line);
    }
    if (column == HappenedColumn())
        return shown.happened;
    const Cell* cell = CellAt(row, column);
    return cell ? cell->value : QString();
}

bool TraceTable::Changed(int row, int column) const
{
    // Fixed columns and the happened column have no cell, so they never count as changed.
    const Cell* cell = column >= FirstVariableColumn ? CellAt(row, column) : nullptr;
    return cell && cell->changed;
}

QString TraceTable::Sentence(int row) const
{
    const Row& shown = rows_[row];
    QString sentence = QStringLiteral("Paso %1, línea %2").arg(shown.step).arg(shown.line);
    for (const Cell& cell : shown.cells)
        sentence += QStringLiteral(", %1 = %2").arg(variables_[cell.variable], cell.value);
    return sentence;
}

int TraceTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: nothing hangs below a valid index.
    return parent.isValid() ? 0 : int(rows_.size());
}

int TraceTable::columnCount(const QModelIndex& parent) const
{
    // The three fixed columns, one per variable, and the happened column.
    return parent.isValid() ? 0 : HappenedColumn() + 1;
}

// A changed value is bold on screen and says «cambió» to a screen reader;
// the step's cell reads the whole row as a sentence.
QVariant TraceTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return Text(row, column);
    case Qt::AccessibleTextRole:
        if (column == StepColumn)
            return Sentence(row);
        return Changed(row, column) ? QStringLiteral("%1, cambió").arg(Text(row, column)) : Text(row, column);
    case Qt::FontRole:
        if (Changed(row, column)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Only the step and line numbers are right-aligned; other cells use the view's default.
        return column == StepColumn || column == LineColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    return {};
}

QVariant TraceTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Roles other than display fall back to the base model.
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section < rows_.size() ? QVariant(rows_[section].step) : QVariant();
    switch (section) {
    case StepColumn:
        return QStringLiteral("Paso");
    case RoutineColumn:
        return QStringLiteral("Rutina");
    case LineColumn:
        return QStringLiteral("Línea");
    }
    if (section == HappenedColumn())
        return QStringLiteral("Qué ha pasado");
    // Sections past the happened column give no header; value() gives an empty name for an
    // out-of-range index.
    return section > HappenedColumn() ? QVariant() : QVariant(variables_.value(section - FirstVariableColumn));
}

} // namespace launcher
