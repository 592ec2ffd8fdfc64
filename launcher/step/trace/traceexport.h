// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace launcher {

class TraceTable;

// The code of a line of a source, as the run saw it.
using LineCode = std::function<QString(const QString& source, int line)>;

// The table for a spreadsheet: UTF-8 with a byte order mark, which tells
// spreadsheets the encoding (so that «línea» stays whole), fields separated
// by ";" as spreadsheets in Spanish read them (the decimal mark is a comma),
// quoted where a field holds one, lines ended by CRLF.
QByteArray TraceCsv(const TraceTable& table);

// The table as a page that prints on A4 (landscape), each row with the code
// of its line beside it.
QString TraceHtml(const TraceTable& table, const QString& title, const LineCode& code);

} // namespace launcher
