// SPDX-License-Identifier: MIT
#pragma once

#include "misuse.h"
#include "session.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QStringList>
#include <QWidget>

#include <optional>

// Stands in for the desktop while a test runs handlers in-process: input
// prompts take queued answers, message boxes are recorded, and the end of
// the program is recorded instead of leaving the process. One at a time.
class ScriptedSession : public Session {
public:
    ScriptedSession()
    {
        if (inPlace_)
            FixtureMisuse("a second scripted session while one is in place");
        inPlace_ = this;
        UseSession(this);
    }
    ~ScriptedSession() override
    {
        inPlace_ = nullptr;
        UseSession(nullptr);
    }
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // The next prompt gets this text, as if typed and accepted.
    void Answer(const QString& text) { answers_.enqueue(text); }
    // The next prompt is cancelled.
    void Cancel() { answers_.enqueue(std::nullopt); }
    bool AllAnswersUsed() const { return answers_.isEmpty(); }

    QStringList messages; // message box texts, in the order shown
    QStringList prompts;  // input prompt texts, in the order shown
    std::optional<int> exitStatus;

    void ShowMessage(const QString& text) override { messages << text; }
    QString AskInput(const QString& prompt) override
    {
        prompts << prompt;
        if (answers_.isEmpty())
            FixtureMisuse("a prompt was shown with no answer queued: \"" + prompt + '"');
        return answers_.dequeue().value_or(QString());
    }
    void EndProgram(int status) override { exitStatus = status; }

private:
    QQueue<std::optional<QString>> answers_;
    static inline ScriptedSession* inPlace_ = nullptr;
};

// A control of the form by its name.
template <typename Control>
Control* Find(const QWidget& form, const QString& name)
{
    auto* control = form.findChild<Control*>(name);
    if (!control)
        FixtureMisuse("no control named " + name + " of that type");
    return control;
}

// Types into a text box as a user would: only into an enabled, editable box,
// and no more characters than its maxLength.
inline void Type(QLineEdit* box, const QString& text)
{
    if (!box->isEnabled() || box->isReadOnly())
        FixtureMisuse("cannot type into " + box->objectName() + ": it is disabled or read-only");
    box->setText(text);
}

// Clicks a visible, enabled button.
inline void Click(QAbstractButton* button)
{
    if (!button->isVisible() || !button->isEnabled())
        FixtureMisuse("cannot click " + button->objectName() + ": it is hidden or disabled");
    button->click();
}
