// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the form run time sends its dialogs and the end of the program. The
// desktop session shows real dialogs and leaves the event loop; tests put a
// scripted session in its place.
class Session {
public:
    virtual ~Session() = default;
    virtual void ShowMessage(const QString& text) = 0;
    // The typed text, or "" when the prompt was cancelled or closed.
    virtual QString AskInput(const QString& prompt) = 0;
    virtual void EndProgram(int status) = 0;
};

Session& CurrentSession();
// Replaces the session until the given one is removed with nullptr.
void UseSession(Session* session);
