// SPDX-License-Identifier: MIT
#pragma once

#include "session.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <stdexcept>

// Stands in for the desktop while a test runs handlers in-process: input
// prompts take queued answers, message boxes are recorded, and the end of
// the program is recorded instead of leaving the process.
class ScriptedSession : public Session {
public:
    ScriptedSession() { UseSession(this); }
    ~ScriptedSession() override { UseSession(nullptr); }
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
            throw std::logic_error("a prompt was shown with no answer queued");
        return answers_.dequeue().value_or(QString());
    }
    void EndProgram(int status) override { exitStatus = status; }

private:
    QQueue<std::optional<QString>> answers_;
};

// A control of the form by its name; a missing one fails the test.
template <typename Control>
Control* Find(const QWidget& form, const QString& name)
{
    auto* control = form.findChild<Control*>(name);
    if (!control)
        throw std::logic_error("no control named " + name.toStdString());
    return control;
}

// Types into a text box as a user would: only into an enabled, editable box,
// and no more characters than its maxLength.
inline void Type(QLineEdit* box, const QString& text)
{
    if (!box->isEnabled() || box->isReadOnly())
        throw std::logic_error("cannot type into " + box->objectName().toStdString());
    box->setText(text);
}

// Clicks a visible, enabled button.
inline void Click(QAbstractButton* button)
{
    if (!button->isVisible() || !button->isEnabled())
        throw std::logic_error("cannot click " + button->objectName().toStdString());
    button->click();
}
