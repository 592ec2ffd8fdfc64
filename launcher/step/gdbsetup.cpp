// SPDX-License-Identifier: MIT
#include "gdbsetup.h"

#include <QFileInfo>

namespace launcher {

void GdbSetup::Send(GdbChannel& gdb, const QString& printers, const QStringList& handlers,
                    std::function<void()> ready, Failed failed)
{
    gdb.Send("-gdb-set mi-async on");
    gdb.Send("-gdb-set debuginfod enabled off"); // never a download while the student waits
    // The shared libraries' symbols are not read: reading Qt's would cost
    // more than the program's whole start. The session reads the C++
    // library's alone, once it holds the program.
    gdb.Send("-gdb-set auto-solib-add off");
    gdb.Console(QStringLiteral("source ") + ConsoleArgument(printers), {}, [failed](const QString&) {
        failed(QStringLiteral("Paso a paso no encuentra sus archivos para el depurador: "
                              "vuelva a instalar el programa."));
    });
    for (const QString& handler : handlers)
        gdb.Send("-break-insert -f " + mi::Quote(handler), [this](const mi::Record& answer) {
            const mi::Value& breakpoint = answer.results[u"bkpt"];
            handlerBreakpoints_.insert(breakpoint[u"number"].text());
            if (root_.isEmpty())
                root_ = SourceRoot(breakpoint[u"fullname"].text());
        });
    gdb.Send("-catch-throw -r " + mi::Quote(QStringLiteral("^RunTimeError$")), [this](const mi::Record& answer) {
        errorCatchpoint_ = answer.results.At(u"bkpt.number").text();
    });
    gdb.Send("-file-list-exec-source-files", [this, &gdb, ready, failed](const mi::Record& answer) {
        if (root_.isEmpty()) // no handler found in the program's debugging information
            return failed(QStringLiteral("Paso a paso necesita la información de depuración de los programas: "
                                         "instale el paquete %1.").arg(QStringLiteral(DEBUG_PACKAGE)));
        for (const QString& skip : Skips(answer.results[u"files"]))
            gdb.Console(skip);
        gdb.Send("-gdb-version", [ready](const mi::Record&) { ready(); }); // after the skips
    });
}

// The folder that holds the source tree, from the full name gdb gives one
// of the program's own files.
QString GdbSetup::SourceRoot(const QString& fullname) const
{
    for (const QString& source : sources_)
        if (fullname.endsWith(u'/' + source))
            return fullname.chopped(source.size());
    return {};
}

QString GdbSetup::ProgramSource(const QString& fullname) const
{
    if (root_.isEmpty() || !fullname.startsWith(root_))
        return {};
    const QString relative = fullname.mid(root_.size());
    return sources_.contains(relative) ? relative : QString();
}

// Stepping stops only in the program's own files: every other file with
// debug information (the frame's headers, Qt's and the C++ library's inline
// code, generated code) is skipped, a whole folder at a time where the
// folder holds none of the program's files.
QStringList GdbSetup::Skips(const mi::Value& files) const
{
    QSet<QString> ownFolders;
    for (const QString& source : sources_)
        ownFolders.insert(QFileInfo(root_ + source).path());
    QSet<QString> skips;
    for (const mi::Value& file : files.items()) {
        const QString fullname = file[u"fullname"].text();
        if (fullname.isEmpty() || !ProgramSource(fullname).isEmpty())
            continue;
        const QString folder = QFileInfo(fullname).path();
        skips.insert(ownFolders.contains(folder) ? QStringLiteral("skip -fi ") + ConsoleArgument(fullname)
                                                 : QStringLiteral("skip -gfi ") + ConsoleArgument(folder + "/*"));
    }
    // What the compiler writes to turn a lambda into a function pointer
    // carries the lambda's line: gdb names it "operator double
    // (*)(Array<double> const&)". Its static invoker ("_FUN"), which calls
    // the lambda, is stepped through (StatementStops).
    skips.insert(QStringLiteral("skip -rfu ^operator.*[(][*][)]"));
    return skips.values();
}

} // namespace launcher
