// SPDX-License-Identifier: MIT
#pragma once

#include "outputarea.h"
#include "scriptedsession.h"

#include <QStringList>
#include <QWidget>

#include <optional>

// In a list of answers, the one that cancels its prompt.
inline const QString Cancelled;

// The lines an output area holds; none when it is empty.
inline QStringList PrintedLines(OutputArea& area)
{
    const QString printed = area.PrintedText();
    return printed.isEmpty() ? QStringList() : printed.split(u'\n');
}

// What one click left behind.
struct ClickOutcome {
    QStringList prompts;  // in the order shown
    QStringList messages; // message box texts, in the order shown
    std::optional<int> exitStatus;
    QStringList lines;            // the form's output area afterwards, if it has one
    QStringList printedAtPrompts; // what that area showed as each prompt opened
};

// Clicks the named button of a shown form as a user would, answering its
// prompts in turn with these answers (Cancelled cancels one). Every answer
// must be asked for, and every prompt must have its answer.
inline ClickOutcome ClickWithAnswers(QWidget& form, const QString& button, const QStringList& answers)
{
    // Notes what the area shows when a prompt opens, after the run time has
    // handed it what was printed so far.
    class Session : public ScriptedSession {
    public:
        explicit Session(OutputArea* area) : area_(area) {}
        QString AskInput(const QString& prompt) override
        {
            if (area_)
                printedAtPrompts << area_->toPlainText();
            return ScriptedSession::AskInput(prompt);
        }
        QStringList printedAtPrompts;

    private:
        OutputArea* area_;
    };

    auto* area = form.findChild<OutputArea*>();
    Session session(area);
    for (const QString& answer : answers) {
        if (answer.isNull())
            session.Cancel();
        else
            session.Answer(answer);
    }
    Click(Find<QAbstractButton>(form, button));
    if (!session.AllAnswersUsed())
        FixtureMisuse(QStringLiteral("%1 answers queued for %2, only %3 asked for")
                          .arg(answers.size())
                          .arg(button)
                          .arg(session.prompts.size()));
    return {session.prompts, session.messages, session.exitStatus, area ? PrintedLines(*area) : QStringList(),
            session.printedAtPrompts};
}

// Clicks a button of a fresh, shown window of the form whose output area
// already holds a line, so that the outcome shows whether the click clears it.
template <typename Form>
ClickOutcome ClickOnFreshWindow(const QString& button, const QStringList& answers, const QString& earlierLine)
{
    Form form;
    form.show();
    auto* area = form.template findChild<OutputArea*>();
    if (!area)
        FixtureMisuse("the window has no output area");
    area->Print(earlierLine);
    return ClickWithAnswers(form, button, answers);
}
