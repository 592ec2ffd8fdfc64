#include "runtime.h"

#include "runtimeerror.h"

namespace {

// Thrown by EndProgram to leave the handler at once; RunHandler catches it.
struct ProgramEnd {
    int status;
};

} // namespace

void MessageBox(const QString& text) { CurrentSession().ShowMessage(text); }

QString InputPrompt(const QString& prompt) { return CurrentSession().AskInput(prompt); }

void EndProgram() { throw ProgramEnd{0}; }

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ProgramEnd& end) {
        CurrentSession().EndProgram(end.status);
    } catch (const RunTimeError& error) {
        CurrentSession().ShowMessage(error.message());
        CurrentSession().EndProgram(1);
    } catch (const std::exception&) { // out of memory and the like
        CurrentSession().ShowMessage(QStringLiteral("Error de ejecución"));
        CurrentSession().EndProgram(1);
    }
}
