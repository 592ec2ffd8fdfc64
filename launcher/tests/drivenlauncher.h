// SPDX-License-Identifier: MIT
// The launcher stepping through real programs under gdb, for the end-to-end
// tests and the README's pictures of the step view.
#pragma once

#include "codeview.h"
#include "debugsession.h"
#include "frmlanzador.h"
#include "frmpaso.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace launcher {

// The launcher, whose "Paso a paso" runs the program offscreen, worked by
// the step driver with the given actions and prompt answers.
class DrivenLauncher : public frmLanzador {
public:
    DrivenLauncher() : frmLanzador(FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS))) {}

    void Step(const QString& program, const QString& actions, const QString& answers)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STEP_DRIVER));
        environment.insert(QStringLiteral("STEP_DRIVER_ACTIONS"), actions);
        environment.insert(QStringLiteral("STEP_DRIVER_ANSWERS"), answers);
        environment.insert(QStringLiteral("STEPPED_BY"), RunMark());
        environment_ = environment;
        findChild<QLineEdit*>(QStringLiteral("txtBuscar"))->setText(program);
        findChild<QPushButton*>(QStringLiteral("cmdPaso"))->click();
    }

    QString Status() const { return findChild<QLabel*>(QStringLiteral("lblEstado"))->text(); }
    CodeView& Code() const { return *findChild<CodeView*>(QStringLiteral("txtCodigo")); }

    QString Value(const QString& name) const
    {
        const auto* table = findChild<QTableWidget*>(QStringLiteral("tblVariables"));
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == name)
                return table->item(row, 1)->text();
        return {};
    }

    // A step button of the step view, and the wait for the next stop (or
    // the run's end): false when none comes.
    bool Press(const QString& button)
    {
        const QString before = Status();
        findChild<QPushButton*>(button)->click();
        return WaitFor([&] { return Status() != before && !Status().startsWith(QStringLiteral("El programa está")); });
    }
    bool Next() { return Press(QStringLiteral("cmdSiguiente")); }

    // Marks the environment of the programs that this launcher steps through,
    // so that a test finds them among the machine's processes.
    static QString RunMark() { return QStringLiteral("launcher-%1").arg(QCoreApplication::applicationPid()); }

    static bool WaitFor(const std::function<bool()>& condition)
    {
        QDeadlineTimer deadline(30000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

protected:
    void StartStepping(const CourseProgram& program) override
    {
        auto session = std::make_unique<DebugSession>(program, FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS)));
        session->SetProgramEnvironment(environment_);
        findChild<frmPaso*>(QStringLiteral("pasPaso"))->Run(std::move(session));
    }

private:
    QProcessEnvironment environment_;
};

inline bool Paused(const DrivenLauncher& launcher)
{
    return launcher.Status().startsWith(QStringLiteral("En pausa"));
}

} // namespace launcher
