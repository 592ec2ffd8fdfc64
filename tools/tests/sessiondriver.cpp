// SPDX-License-Identifier: MIT
// Loaded with LD_PRELOAD into a program, so that the program itself stays
// untouched: once its window shows, works it as a student would, at random
// from the seed in SESSION_SEED (tests/randominput.h): SESSION_STEPS clicks
// on its buttons and texts typed into its boxes, every message box accepted
// and every prompt answered or cancelled, then "Salir" is clicked. A window
// without a "Salir" that ends it (the bare window the programs are compared
// with) is closed instead.
#include "randominput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

int Setting(const char* name, int fallback)
{
    bool set = false;
    const int value = qEnvironmentVariableIntValue(name, &set);
    return set ? value : fallback;
}

class SessionDriver : public QObject {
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
        else if (!form_)
            QTimer::singleShot(0, this, [this, window] { form_ = window; Step(); });
        return false;
    }

private:
    // One step, then the next one queued, so that the window paints between them.
    void Step()
    {
        if (stepsLeft_-- <= 0) {
            for (QAbstractButton* salir : Usable<QAbstractButton>(*form_, IsSalir))
                salir->click();
            QTimer::singleShot(0, form_, &QWidget::close); // reached only when "Salir" did not end the program
            return;
        }
        const QList<QAbstractButton*> buttons =
            Usable<QAbstractButton>(*form_, [](const QAbstractButton& button) { return !IsSalir(button); });
        const QList<QLineEdit*> boxes = Usable<QLineEdit>(*form_, [](const QLineEdit& box) { return !box.isReadOnly(); });
        if (!boxes.isEmpty() && (buttons.isEmpty() || input_.Chance(50))) {
            boxes[input_.Between(0, int(boxes.size()) - 1)]->setText(input_.Text());
        } else if (!buttons.isEmpty()) {
            promptsOfTheClick_ = 0;
            buttons[input_.Between(0, int(buttons.size()) - 1)]->click();
        }
        QTimer::singleShot(0, this, &SessionDriver::Step);
    }

    void Answer(QDialog& dialog)
    {
        auto* prompt = qobject_cast<QInputDialog*>(&dialog);
        if (!prompt) {
            dialog.accept();
            return;
        }
        if (const std::optional<QString> answer = input_.Answer(prompt->labelText(), ++promptsOfTheClick_)) {
            prompt->setTextValue(*answer);
            prompt->accept();
        } else {
            prompt->reject();
        }
    }

    RandomInput input_{std::uint64_t(Setting("SESSION_SEED", 1))};
    int stepsLeft_ = Setting("SESSION_STEPS", 30);
    int promptsOfTheClick_ = 0;
    QPointer<QWidget> form_;
};

// Runs inside the QApplication constructor, before main builds the form.
void InstallDriver() { qApp->installEventFilter(new SessionDriver(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallDriver)
