// SPDX-License-Identifier: MIT
#include "runtarget.h"

namespace launcher {

namespace {

// The innermost routine that holds the line: a lambda written inside a
// routine holds its own lines.
int RoutineOf(const StatementTable& table, const QString& source, int line)
{
    const int lambda = table.RoutineAt(source, line, true);
    return lambda >= 0 ? lambda : table.RoutineAt(source, line, false);
}

} // namespace

RunTarget RunTargetOf(const StatementTable& table, const StepStop& at, const QString& source, int line)
{
    if (table.IsEmpty())
        return {line, {}};
    const int routine = RoutineOf(table, at.source, at.line);
    if (source != at.source || routine < 0 || RoutineOf(table, source, line) != routine)
        return {0, QStringLiteral("La línea %1 no es de %2: Ejecutar hasta aquí llega solo a líneas de la rutina "
                                  "donde está el programa.")
                       .arg(line)
                       .arg(at.function)};
    if (line == table.SourceOf(source)->routines[routine].last)
        return {line, {}}; // its closing brace: where the routine ends
    const StatementTable::Statement* statement = table.StatementAt(source, routine, line);
    if (!statement)
        return {0, QStringLiteral("La línea %1 no tiene ninguna instrucción: ponga el cursor en una línea con código.")
                       .arg(line)};
    return {statement->headFirst, {}};
}

} // namespace launcher
