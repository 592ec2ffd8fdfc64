// SPDX-License-Identifier: MIT
#pragma once

// How screen readers see the programs' windows: the form as the
// application's window, which tells of the key that repeats the last result,
// message boxes as alerts (spoken the moment they open), input prompts as
// dialogs, and text boxes with their whole text.
void PresentWindowsToScreenReaders();

class QWidget;

// Under a debugger (the launcher's "Paso a paso"), a handler's first line
// stops the whole program, and a screen reader that then asks it about the
// control it last spoke waits on it for seconds. Before such a handler the
// form tells screen readers that it is no longer the active window, which
// moves their focus off it, and answers their questions for a moment; the
// form is the active window again once the handler ends or it is activated.
// Without a debugger, nothing happens.
class SteppingAside {
public:
    // After a dialog that the running handler opened has closed: once the
    // form is active again, it stands aside again, as the handler goes on to
    // its next line.
    static void Again();
    // While the handler runs, screen readers hear of the program only the
    // dialogs it shows (and its standing aside), for the debugger may pause
    // it at any line; once it has ended (before what it wrote is announced),
    // everything again.
    static void HandlerEnded();

    explicit SteppingAside(QWidget& form);
    ~SteppingAside();
    SteppingAside(const SteppingAside&) = delete;
    SteppingAside& operator=(const SteppingAside&) = delete;

private:
    QWidget* form_ = nullptr; // while it stands aside
};
