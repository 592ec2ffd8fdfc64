// SPDX-License-Identifier: MIT
#pragma once

#include "debugsession.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace launcher {

// gdb and the selected program made ready once the selection rests, so that
// "Paso a paso" opens the program's window as quickly as "Abrir" does: gdb's
// start, its reading of the program and its hold on it happen while the
// student reads the program's line, not after the click. One at a time: the
// next is made ready once the run of the one taken is over.
class PreparedSession : public QObject {
    Q_OBJECT
public:
    explicit PreparedSession(SuiteLayout layout, QObject* parent = nullptr);
    ~PreparedSession() override;

    void Select(const CourseProgram* program); // the selected program, or none
    // The session for the program: the prepared one when it is this
    // program's, a new one otherwise.
    std::unique_ptr<DebugSession> Take(const CourseProgram& program);

private:
    const SuiteLayout layout_;
    const CourseProgram* selected_ = nullptr;
    const CourseProgram* preparedFor_ = nullptr;
    std::unique_ptr<DebugSession> session_;
    QPointer<DebugSession> running_; // the last one taken, while it lasts
    QTimer rest_;
};

} // namespace launcher
