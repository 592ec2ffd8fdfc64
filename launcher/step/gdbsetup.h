// SPDX-License-Identifier: MIT
#pragma once

#include "gdbchannel.h"
#include "miparser.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace launcher {

// What gdb is told of a program before it takes hold of it: its settings,
// the course's printers, a breakpoint at each handler, the run-time errors'
// catchpoint, and the skips that keep stepping in the program's own files.
// The handlers' breakpoints also tell where the program's source tree is,
// so the setup knows which of the files gdb names are the program's own.
class GdbSetup {
public:
    using Failed = std::function<void(const QString& reason)>;

    explicit GdbSetup(QStringList sources) : sources_(std::move(sources)) {}

    // The commands sent; ready once gdb has taken them all. failed gets one
    // Spanish sentence when the printers or the debugging information are
    // missing.
    void Send(GdbChannel& gdb, const QString& printers, const QStringList& handlers, std::function<void()> ready,
              Failed failed);

    bool IsHandlerBreakpoint(const QString& number) const { return handlerBreakpoints_.contains(number); }
    bool IsErrorCatchpoint(const QString& number) const { return !number.isEmpty() && number == errorCatchpoint_; }
    // The folder that holds the source tree, as the debugging information names it.
    const QString& Root() const { return root_; }
    // The program's own source, relative to the source tree, or nothing.
    QString ProgramSource(const QString& fullname) const;

private:
    QString SourceRoot(const QString& fullname) const;
    QStringList Skips(const mi::Value& files) const;

    QStringList sources_;
    QString root_;
    QSet<QString> handlerBreakpoints_;
    QString errorCatchpoint_;
};

} // namespace launcher
