// SPDX-License-Identifier: MIT
#include "session.h"

#include "accessibility.h"
#include "announcement.h"
#include "qtspanish.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString ProgramName() { return QCoreApplication::applicationName(); }

// Texts are shown as typed, never read as markup; CR LF starts a new line.
QString DialogText(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

class DesktopSession : public Session {
public:
    void ShowMessage(const QString& text) override
    {
        SpeakQtInSpanish(); // Qt's buttons: "Aceptar", "Cancelar"
        QMessageBox box(QMessageBox::NoIcon, ProgramName(), DialogText(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        // Orca speaks an alert's description after its text: the lines
        // printed before the box are heard with it, not once the handler ends.
        box.setAccessibleDescription(Announcement::TakeLinesForDialog());
        box.exec();
        SteppingAside::Again();
    }

    QString AskInput(const QString& prompt) override
    {
        SpeakQtInSpanish(); // Qt's buttons: "Aceptar", "Cancelar"
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(ProgramName());
        dialog.setLabelText(DialogText(prompt));
        // Screen readers speak a dialog's description after its title: the
        // lines printed before the prompt are heard before it takes the focus.
        dialog.setAccessibleDescription(Announcement::TakeLinesForDialog());
        const bool accepted = dialog.exec() == QDialog::Accepted;
        SteppingAside::Again();
        return accepted ? dialog.textValue() : QString();
    }

    void EndProgram(int status) override { QCoreApplication::exit(status); }
};

Session* replacement = nullptr;

} // namespace

Session& CurrentSession()
{
    static DesktopSession desktop;
    return replacement ? *replacement : desktop;
}

void UseSession(Session* session) { replacement = session; }
