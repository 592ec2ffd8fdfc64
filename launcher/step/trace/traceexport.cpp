// SPDX-License-Identifier: MIT
#include "traceexport.h"

#include "tracetable.h"

namespace launcher {

namespace {

QString CsvField(const QString& text)
{
    // A field is quoted only when it holds the separator, a quote or a line break; any other text
    // goes out as it is.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Quotes inside are doubled, so a"b is written as "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString HeaderOf(const TraceTable& table, int column)
{
    // Headers come from the model's display role, so the exports name the columns as the view
    // does.
    return table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

} // namespace

QByteArray TraceCsv(const TraceTable& table)
{
    QStringList lines;
    QStringList fields;
    // The header row covers every column, the happened column included.
    for (int column = 0; column < table.columnCount(); ++column)
        fields << CsvField(HeaderOf(table, column));
    lines << fields.join(u';');
    for (int row = 0; row < table.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < table.columnCount(); ++column)
            fields << CsvField(table.Text(row, column));
        lines << fields.join(u';');
    }
    // The three leading bytes are the byte order mark the header describes; every line, the last
    // included, ends in CRLF.
    return "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString TraceHtml(const TraceTable& table, const QString& title, const LineCode& code)
{
    QString page = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
        "@page { size: A4 landscape; margin: 12mm; }\n"
        "body { font-family: sans-serif; font-size: 9pt; }\n"
        "table { border-collapse: collapse; width: 100%; }\n"
        "th, td { border: 1px solid #888; padding: 2px 4px; vertical-align: top; text-align: left; }\n"
        "thead { display: table-header-group; }\n"
        "tr { page-break-inside: avoid; }\n"
        "td.codigo { font-family: monospace; white-space: pre-wrap; }\n"
        "td.cambio { font-weight: bold; }\n"
        "</style>\n</head>\n<body>\n<h1>%1</h1>\n<table>\n<thead><tr>")
                       .arg(title.toHtmlEscaped());
    // The happened column is the model's last one, so looping up to it covers the whole row.
    const int happened = table.HappenedColumn();
    auto header = [&](const QString& text) { page += QStringLiteral("<th>%1</th>").arg(text.toHtmlEscaped()); };
    for (int column = 0; column < happened; ++column) {
        header(HeaderOf(table, column));
        // The extra Código header goes right after the line's header, matching where each row adds
        // its code cell.
        if (column == TraceTable::LineColumn)
            header(QStringLiteral("Código"));
    }
    header(HeaderOf(table, happened));
    page += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (int row = 0; row < table.rowCount(); ++row) {
        page += QStringLiteral("<tr>");
        for (int column = 0; column <= happened; ++column) {
            const bool changed = table.Changed(row, column);
            // A changed value gets both the cambio class and a trailing " *", so the change still
            // shows where bold does not, as the page's closing note says.
            page += QStringLiteral("<td%1>%2</td>")
                        .arg(changed ? QStringLiteral(" class=\"cambio\"") : QString(),
                             table.Text(row, column).toHtmlEscaped() + (changed ? QStringLiteral(" *") : QString()));
            if (column == TraceTable::LineColumn)
                page += QStringLiteral("<td class=\"codigo\">%1</td>")
                            .arg(code(table.SourceAt(row), table.Text(row, column).toInt()).trimmed().toHtmlEscaped());
        }
        page += QStringLiteral("</tr>\n");
    }
    page += QStringLiteral("</tbody>\n</table>\n<p>En negrita y con *, los valores que cambian en ese paso.</p>\n"
                           "</body>\n</html>\n");
    return page;
}

} // namespace launcher
