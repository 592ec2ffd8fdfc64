// SPDX-License-Identifier: MIT
#pragma once

#include "steptypes.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

namespace launcher {

// The «Prueba de escritorio»: the run as a table, a row for each stop in the
// order run, a column for each variable in the order first met. A row keeps
// only what it shows: its step, routine, source and line, sentence and the values of
// the variables in scope, whose texts are shared with the stops they came
// from. A step adds one row at the end, whatever the rows before it; past
// its limit (RowLimit unless set) the oldest tenth is let go, so that a loop
// left running keeps the memory it takes bounded.
class TraceTable : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RowLimit = 200000;
    enum Column { StepColumn, RoutineColumn, LineColumn, FirstVariableColumn };

    explicit TraceTable(QObject* parent = nullptr);

    void Clear();
    void SetRowLimit(int rows) { rowLimit_ = rows; }
    int RowLimitSet() const { return rowLimit_; }
    // The stop reached at that step (1-based, one more than the last row's).
    void Append(int step, const StepStop& stop);

    // Rows and steps: a row's step, and the row of a step; -1 when the step
    // is not (or no longer) in the table.
    int StepAt(int row) const { return rows_[row].step; }
    const QString& SourceAt(int row) const { return rows_[row].source; }
    int RowOfStep(int step) const;
    const QStringList& Variables() const { return variables_; }
    int HappenedColumn() const { return FirstVariableColumn + int(variables_.size()); }
    // What a cell shows; blank for a variable out of scope.
    QString Text(int row, int column) const;
    bool Changed(int row, int column) const;
    // The row as a screen reader reads it: «Paso 7, línea 40, n = 3, pasos = 2».
    QString Sentence(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Cell {
        int variable; // its index in variables_
        bool changed;
        QString value;
    };
    struct Row {
        int step;
        int line;
        QString routine;
        QString source;
        QString happened;
        QList<Cell> cells; // in the stop's order
    };
    const Cell* CellAt(int row, int column) const;
    int VariableIndex(const QString& name);

    QList<Row> rows_;
    QStringList variables_;
    QHash<QString, int> variableIndex_;
    int rowLimit_ = RowLimit;
};

} // namespace launcher
