// SPDX-License-Identifier: MIT
#include "diagnostics.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace launcher {

namespace {

// Turns a compiler's path into the copy's own file name, or empty when it lies outside the copy or
// in a subfolder of it. With the copy at /copy, /copy/frmsuma.cpp gives frmsuma.cpp, but
// /copy/build/x.h gives build/x.h, which holds a slash, and /usr/x.h gives ../usr/x.h, which
// starts with "..".
QString CopyFile(const QString& path, const QDir& copy)
{
    const QString relative = copy.relativeFilePath(QDir::cleanPath(copy.absoluteFilePath(path)));
    return relative.startsWith(QStringLiteral("..")) || relative.contains(u'/') ? QString() : relative;
}

Diagnostic FromJson(const QJsonObject& json, const QDir& copy)
{
    Diagnostic diagnostic;
    // Every kind other than warning, a note or a fatal error alike, is counted as an error.
    diagnostic.kind = json[u"kind"].toString() == u"warning" ? Diagnostic::Kind::Warning : Diagnostic::Kind::Error;
    diagnostic.message = json[u"message"].toString();
    diagnostic.option = json[u"option"].toString();
    // With no locations, at(0) is an undefined value and the chain yields an empty object, so file
    // stays empty and line and column stay 0.
    const QJsonObject caret = json[u"locations"].toArray().at(0)[u"caret"].toObject();
    diagnostic.file = CopyFile(caret[u"file"].toString(), copy);
    diagnostic.line = caret[u"line"].toInt();
    diagnostic.column = caret[u"column"].toInt();
    const QJsonObject fix = json[u"fixits"].toArray().at(0).toObject();
    if (!fix.isEmpty()) {
        diagnostic.fixText = fix[u"string"].toString();
        diagnostic.fixLine = fix[u"start"][u"line"].toInt();
    }
    // Only the first note child that has a location fills the declared place; declaredLine still
    // being 0 marks it as not yet filled.
    for (const QJsonValue& child : json[u"children"].toArray()) {
        const QJsonObject where = child[u"locations"].toArray().at(0)[u"caret"].toObject();
        if (child[u"kind"].toString() == u"note" && diagnostic.declaredLine == 0 && !where.isEmpty()) {
            diagnostic.declaredFile = CopyFile(where[u"file"].toString(), copy);
            diagnostic.declaredLine = where[u"line"].toInt();
        }
    }
    diagnostic.sentence = diagnostic.message;
    return diagnostic;
}

// GNU ld's line for a routine that is called and never written, as it
// gives it with the caller's debugging information:
//   /copy/frmsuma.cpp:34: undefined reference to `suma::Doble(int)'
// ld writes no structured output; this is the one line read as text.
std::optional<Diagnostic> FromLinker(const QString& line, const QDir& copy)
{
    // Static, so the pattern is compiled once; the routine may be quoted with a backquote and an
    // apostrophe or with typographic single quotes.
    static const QRegularExpression undefined(QStringLiteral("^(.+):(\\d+): undefined reference to [`‘](.+)['’]$"));
    const QRegularExpressionMatch match = undefined.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Diagnostic diagnostic;
    diagnostic.linker = true;
    diagnostic.file = CopyFile(match.captured(1), copy);
    diagnostic.line = match.captured(2).toInt();
    diagnostic.message = QStringLiteral("undefined reference to '%1'").arg(match.captured(3));
    diagnostic.sentence = diagnostic.message;
    return diagnostic;
}

} // namespace

// A line opening with [{ is read as one compiler run's JSON array, and JSON that fails to parse
// yields an empty array and so nothing; any other line is tried as a linker line. Diagnostics with
// no file in the copy go to other, so own + other puts the copy's first while each group keeps the
// output's order.
QList<Diagnostic> ReadDiagnostics(const QByteArray& output, const QString& copyFolder)
{
    const QDir copy(copyFolder);
    QList<Diagnostic> own;
    QList<Diagnostic> other;
    for (const QByteArray& line : output.split('\n')) {
        QList<Diagnostic> found;
        if (line.startsWith("[{")) {
            const QJsonDocument document = QJsonDocument::fromJson(line);
            for (const QJsonValue& value : document.array())
                found << FromJson(value.toObject(), copy);
        } else if (auto linked = FromLinker(QString::fromUtf8(line).trimmed(), copy)) {
            found << *linked;
        }
        for (const Diagnostic& diagnostic : found)
            (diagnostic.file.isEmpty() ? other : own) << diagnostic;
    }
    return own + other;
}

} // namespace launcher
