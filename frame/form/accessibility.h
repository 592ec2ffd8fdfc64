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
    // A dialog that the running handler opens: screen readers hear it while
    // it shows, and nothing of the program from its closing until the handler
    // ends (HandlerEnded) or opens another, for the debugger may pause the
    // program at any line meanwhile.
    static void Watch(QWidget& dialog);
    static void HandlerEnded();

    explicit SteppingAside(QWidget& form);
    ~SteppingAside();
    SteppingAside(const SteppingAside&) = delete;
    SteppingAside& operator=(const SteppingAside&) = delete;

private:
    QWidget* form_ = nullptr; // while it stands aside
};
