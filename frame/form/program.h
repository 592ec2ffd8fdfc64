// SPDX-License-Identifier: MIT
#pragma once

#include "runtime.h"
#include "stepperhold.h"

#include <QApplication>
#include <QString>

// What every program's window needs before it is built: the program's name,
// which titles its dialogs, the pinned fonts and how screen readers see its
// windows.
void SetUpRunTime(const QString& programName);

// A form's load handler is a public member Form_Load() that the frame calls.
template <typename Form>
concept HasLoadHandler = requires(Form& form) { form.Form_Load(); };

namespace load_handler {
// Whether the form declares any member named Form_Load, whatever its access
// or signature: in a class that also inherits OtherLoad, the name is
// ambiguous exactly when the form has its own.
struct OtherLoad {
    void Form_Load();
};
template <typename Form>
struct WithOtherLoad : Form, OtherLoad {};
template <typename Form>
concept DeclaresFormLoad = !requires { &WithOtherLoad<Form>::Form_Load; };
} // namespace load_handler

// Runs the form's load handler, where it has one, as before the window
// first shows; gives the exit status when the handler ended the program.
template <typename Form>
std::optional<int> LoadForm(Form& form)
{
    // A Form_Load that is private, or takes arguments, would never run and
    // the window would open unprepared: it does not compile instead. (A
    // misspelt name is another member; the program's tests, which load the
    // form through here, see its window open unprepared.)
    static_assert(HasLoadHandler<Form> || !load_handler::DeclaresFormLoad<Form>,
                  "Form_Load must be a public member that takes no arguments");
    if constexpr (HasLoadHandler<Form>)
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
    WaitForStepper(); // under "Paso a paso", gdb holds the program first
    Form form;
    if (const std::optional<int> ended = LoadForm(form))
        return *ended;
    form.show();
    return application.exec();
}
