// SPDX-License-Identifier: MIT
#pragma once

#include "runtime.h"

#include <QApplication>
#include <QString>

// What every program's window needs before it is built: the program's name,
// which titles its dialogs, the pinned fonts and how screen readers see its
// windows.
void SetUpRunTime(const QString& programName);

// Runs the form's load handler, where it has one, as before the window
// first shows; gives the exit status when the handler ended the program.
template <typename Form>
std::optional<int> LoadForm(Form& form)
{
    if constexpr (requires { form.Form_Load(); })
        return RunHandler(form, [&form] { form.Form_Load(); });
    return std::nullopt;
}

// A program's main: builds its one form, runs the form's load handler where
// it has one, shows the window and runs the event loop. The exit status is 0
// after "Salir" or closing the window, 1 after a run-time error; a load
// handler that ends the program ends it before the window ever shows.
template <typename Form>
int RunProgram(int argc, char** argv, const QString& programName)
{
    QApplication application(argc, argv);
    SetUpRunTime(programName);
    Form form;
    if (const std::optional<int> ended = LoadForm(form))
        return *ended;
    form.show();
    return application.exec();
}
