// SPDX-License-Identifier: MIT
#include "preparedsession.h"

namespace launcher {

PreparedSession::PreparedSession(SuiteLayout layout, QObject* parent) : QObject(parent), layout_(std::move(layout))
{
    // Arrowing through the list starts no gdb for each program passed.
    rest_.setSingleShot(true);
    rest_.setInterval(400);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (!selected_ || selected_ == preparedFor_)
            return;
        session_ = std::make_unique<DebugSession>(*selected_, layout_);
        session_->Prepare();
        preparedFor_ = selected_;
    });
}

PreparedSession::~PreparedSession() = default;

void PreparedSession::Select(const CourseProgram* program)
{
    selected_ = program;
    rest_.start();
}

std::unique_ptr<DebugSession> PreparedSession::Take(const CourseProgram& program)
{
    std::unique_ptr<DebugSession> prepared = std::move(session_);
    const bool fits = preparedFor_ == &program;
    preparedFor_ = nullptr;
    rest_.stop(); // one gdb at a time: the next is prepared once this run is over
    std::unique_ptr<DebugSession> taken =
        fits && prepared ? std::move(prepared) : std::make_unique<DebugSession>(program, layout_);
    // Its gdb has ended with it (Terminar, the program's end): the selected
    // program's is made ready again, as after a selection; not when a newer
    // run has taken its place.
    running_ = taken.get();
    connect(taken.get(), &QObject::destroyed, this, [this] {
        if (!running_ && selected_)
            rest_.start();
    });
    return taken;
}

} // namespace launcher
