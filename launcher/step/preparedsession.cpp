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
    if (selected_ == &program) // taken: the next one is prepared when the selection moves
        rest_.stop();
    return fits && prepared ? std::move(prepared) : std::make_unique<DebugSession>(program, layout_);
}

} // namespace launcher
