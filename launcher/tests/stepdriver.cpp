// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a program run under the step-through engine,
// so that the program itself stays untouched: once its window shows, does
// the actions in STEP_DRIVER_ACTIONS one after the other, separated by ';':
// "name=text" types a text into the box of that name, "name" clicks the
// button of that name. Each prompt is answered with the next text of
// STEP_DRIVER_ANSWERS (separated by ';'), and each message box accepted.
// With STEP_DRIVER_QUIT set, the program ends once the actions are done; and
// its clock stands still, so that a reseeded random sequence is the same in
// every run of the same actions.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include <time.h>

namespace {

QStringList Setting(const char* name) { return qEnvironmentVariable(name).split(u';', Qt::SkipEmptyParts); }

class StepDriver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !window || !window->isWindow())
            return false;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
        else if (!started_) {
            started_ = true;
            QTimer::singleShot(0, this, [this, window] { Act(*window); });
        }
        return false;
    }

private:
    void Act(QWidget& form)
    {
        for (const QString& action : Setting("STEP_DRIVER_ACTIONS")) {
            const qsizetype equals = action.indexOf(u'=');
            if (equals >= 0) {
                if (auto* box = form.findChild<QLineEdit*>(action.first(equals)))
                    box->setText(action.sliced(equals + 1));
            } else if (auto* button = form.findChild<QAbstractButton*>(action)) {
                button->click();
            }
        }
        if (qEnvironmentVariableIsSet("STEP_DRIVER_QUIT"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    void Answer(QDialog& dialog)
    {
        if (auto* prompt = qobject_cast<QInputDialog*>(&dialog)) {
            prompt->setTextValue(answers_.value(answered_++));
            prompt->accept();
        } else {
            dialog.accept();
        }
    }

    bool started_ = false;
    QStringList answers_ = Setting("STEP_DRIVER_ANSWERS");
    int answered_ = 0;
};

// Installed once the application exists: its first event is posted then.
void Install()
{
    auto* driver = new StepDriver(qApp);
    qApp->installEventFilter(driver);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

// The C++ library's clock, which ReseedRandom reads, stands still with
// STEP_DRIVER_QUIT: the preloaded definition comes before the library's.
std::chrono::system_clock::time_point std::chrono::system_clock::now() noexcept
{
    if (qEnvironmentVariableIsSet("STEP_DRIVER_QUIT"))
        return time_point(std::chrono::seconds(1'700'000'000));
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return time_point(std::chrono::duration_cast<duration>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
}
