// SPDX-License-Identifier: MIT
#include "runtime.h"

#include "accessibility.h"
#include "announcement.h"
#include "outputarea.h"
#include "runtimeerror.h"

namespace {

// Thrown by EndProgram to leave the handler at once; RunHandler catches it.
struct ProgramEnd {
    int status;
};

std::optional<int> EndWithError(const QString& message)
{
    MessageBox(message);
    CurrentSession().EndProgram(1);
    return 1;
}

} // namespace

// What a handler printed before a dialog stays visible and readable behind it.
void MessageBox(const QString& text)
{
    OutputArea::ShowAllPrinted();
    CurrentSession().ShowMessage(text);
}

QString InputPrompt(const QString& prompt)
{
    OutputArea::ShowAllPrinted();
    return CurrentSession().AskInput(prompt);
}

void EndProgram() { throw ProgramEnd{0}; }

std::optional<int> RunHandler(QWidget& form, const std::function<void()>& handler)
{
    const SteppingAside aside(form);
    Announcement announcement(form);
    try {
        handler();
    } catch (const ProgramEnd& end) {
        CurrentSession().EndProgram(end.status);
        return end.status;
    } catch (const RunTimeError& error) {
        return EndWithError(error.message());
    } catch (const std::exception&) { // out of memory and the like
        return EndWithError(QStringLiteral("Error de ejecución"));
    }
    OutputArea::ShowAllPrinted();
    SteppingAside::HandlerEnded(); // what it wrote is heard
    announcement.Speak();
    return std::nullopt;
}
