// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The calls a handler makes on the form run time.

// A modal message box titled with the program's name, with one OK button. A
// CR LF in the text starts a new line.
void MessageBox(const QString& text);
// A modal input prompt titled with the program's name, with OK and Cancel;
// the typed text, or "" on Cancel.
QString InputPrompt(const QString& prompt);
// Ends the program at once with status 0: nothing after the call runs.
[[noreturn]] void EndProgram();

// Runs one handler of the form to its end. A run-time error it raises is
// shown in a message box and ends the program with status 1; no exception
// leaves. What the handler wrote on the form is then spoken to screen
// readers. Gives the exit status when the handler ended the program.
std::optional<int> RunHandler(QWidget& form, const std::function<void()>& handler);

// Connects a command button's click to a handler of its form, run through
// RunHandler.
template <typename Form>
void OnClick(QAbstractButton* button, Form* form, void (Form::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, form, [form, handler] {
        RunHandler(*form, [form, handler] { (form->*handler)(); });
    });
}
