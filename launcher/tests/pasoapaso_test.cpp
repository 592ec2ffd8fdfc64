// SPDX-License-Identifier: MIT
// "Paso a paso" end to end: the launcher steps through real programs under
// gdb, each run offscreen and worked by the step driver: the pause at the
// handler's first line, Siguiente and Entrar with the variables at each stop,
// Atrás, a run-time error marked on its line, and no process left behind.
#include "drivenlauncher.h"

#include "scriptedsession.h"

#include <QDirIterator>
#include <QtTest>

using namespace launcher;

namespace {

int LineOf(const QString& source, const QString& code)
{
    QFile file(QStringLiteral(SOURCE_TREE_FOR_TESTS "/") + source);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no source " + source.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(code))
            return i + 1;
    throw std::logic_error("no line with " + code.toStdString() + " in " + source.toStdString());
}

// The processes, gdb's and the programs', started for this test's launchers.
int ProcessesLeft()
{
    const QByteArray mark = "STEPPED_BY=" + DrivenLauncher::RunMark().toUtf8();
    int left = 0;
    for (const QString& process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(process));
        if (process.toInt() && environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(mark))
            ++left;
    }
    return left;
}

} // namespace

class PasoAPasoTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_COMPARE(ProcessesLeft(), 0); }

    // Suma's handler sees its two operands and then the sum; Atrás shows
    // the sum before it was worked out.
    void sumaPausesAtItsHandlerAndStepsThroughIt()
    {
        DrivenLauncher launcher;
        launcher.show();
        launcher.Step(QStringLiteral("sumador"), QStringLiteral("txtOp1=20;txtOp2=22;cmdSum"), QString());
        QVERIFY2(DrivenLauncher::WaitFor([&] { return Paused(launcher); }), qPrintable(launcher.Status()));
        const int first = LineOf(QStringLiteral("suma/frmsuma.cpp"), QStringLiteral("ToInteger(ui->txtOp1"));
        QCOMPARE(launcher.Status(), QStringLiteral("En pausa: cmdSum_Click, línea %1").arg(first));
        QCOMPARE(launcher.Code().CurrentLine(), first);
        QVERIFY(launcher.Code().LineText(first).contains(QStringLiteral("op1")));

        QVERIFY(launcher.Next());
        QCOMPARE(launcher.Value(QStringLiteral("op1")), QStringLiteral("20"));
        QVERIFY(launcher.Next());
        QCOMPARE(launcher.Value(QStringLiteral("op2")), QStringLiteral("22"));
        const QString sumBefore = launcher.Value(QStringLiteral("res"));
        QVERIFY(launcher.Next());
        QCOMPARE(launcher.Value(QStringLiteral("res")), QStringLiteral("42"));
        QVERIFY(sumBefore != QStringLiteral("42"));

        launcher.findChild<QPushButton*>(QStringLiteral("cmdAtras"))->click();
        QCOMPARE(launcher.Value(QStringLiteral("res")), sumBefore);
        QVERIFY(launcher.Status().startsWith(QStringLiteral("Paso 3 de 4")));

        launcher.findChild<QPushButton*>(QStringLiteral("cmdContinuar"))->click();
        QVERIFY(DrivenLauncher::WaitFor([&] { return launcher.Status().startsWith(QStringLiteral("El programa está")); }));
        launcher.findChild<QPushButton*>(QStringLiteral("cmdTerminar"))->click();
    }

    // Entrar stops inside the program's own routine; Salir de la rutina back
    // in the handler.
    void entrarStepsIntoTheProgramsOwnRoutine()
    {
        DrivenLauncher launcher;
        launcher.show();
        launcher.Step(QStringLiteral("idletter"), QStringLiteral("txtDni=1234567A;Command2"), QString());
        QVERIFY2(DrivenLauncher::WaitFor([&] { return Paused(launcher); }), qPrintable(launcher.Status()));
        const int call = LineOf(QStringLiteral("idletter/form1.cpp"), QStringLiteral("if (!Digitos(dni))"));
        while (launcher.Code().CurrentLine() != call)
            QVERIFY2(launcher.Next() && Paused(launcher), qPrintable(launcher.Status()));
        QVERIFY(launcher.Press(QStringLiteral("cmdEntrar")));
        QVERIFY2(launcher.Status().startsWith(QStringLiteral("En pausa: Digitos, línea")), qPrintable(launcher.Status()));
        QCOMPARE(launcher.findChild<QComboBox*>(QStringLiteral("cboArchivo"))->currentText(),
                 QStringLiteral("idletter/dni.cpp"));
        QCOMPARE(launcher.Value(QStringLiteral("str")), QStringLiteral("\"1234567A\""));
        QVERIFY(launcher.Press(QStringLiteral("cmdSalirRutina")));
        QVERIFY2(launcher.Status().startsWith(QStringLiteral("En pausa: Command2_Click")), qPrintable(launcher.Status()));
    }

    // CountLoops' first exercise with 3: the counter goes 1, 2, 3 on the
    // loop's body.
    void countLoopsCounterGoesOneTwoThree()
    {
        DrivenLauncher launcher;
        launcher.show();
        launcher.Step(QStringLiteral("countloops"), QStringLiteral("cmdEj1"), QStringLiteral("3"));
        QVERIFY2(DrivenLauncher::WaitFor([&] { return Paused(launcher); }), qPrintable(launcher.Status()));
        const int body = LineOf(QStringLiteral("countloops/form1.cpp"), QStringLiteral("ui->pctRes->Print(i)"));
        QStringList counter;
        for (int step = 0; step < 12 && counter.size() < 3; ++step) {
            QVERIFY2(launcher.Next() && Paused(launcher), qPrintable(launcher.Status()));
            if (launcher.Code().CurrentLine() == body)
                counter << launcher.Value(QStringLiteral("i"));
        }
        QCOMPARE(counter, (QStringList{"1", "2", "3"}));
    }

    // 30000 + 30000 does not fit in 16 bits: the line is marked with the
    // error, and the program's end leaves nothing running.
    void overflowIsMarkedOnItsLine()
    {
        DrivenLauncher launcher;
        launcher.show();
        launcher.Step(QStringLiteral("sumador"), QStringLiteral("txtOp1=30000;txtOp2=30000;cmdSum"), QString());
        QVERIFY2(DrivenLauncher::WaitFor([&] { return Paused(launcher); }), qPrintable(launcher.Status()));
        for (int step = 0; step < 5 && !launcher.Code().ErrorLine(); ++step)
            QVERIFY(launcher.Next());
        QCOMPARE(launcher.Code().ErrorLine(), LineOf(QStringLiteral("suma/frmsuma.cpp"), QStringLiteral("op1 + op2")));
        QVERIFY(!launcher.Code().ErrorText().isEmpty());
        QVERIFY(launcher.Status().startsWith(QStringLiteral("Error en cmdSum_Click")));
        QVERIFY(DrivenLauncher::WaitFor([&] { return launcher.Status().endsWith(QStringLiteral("terminado.")); }));
    }

    // The launcher closed while the program is paused: gdb and the program go.
    void closingTheLauncherLeavesNoProcess()
    {
        auto launcher = std::make_unique<DrivenLauncher>();
        launcher->show();
        launcher->Step(QStringLiteral("sumador"), QStringLiteral("cmdSum"), QString());
        QVERIFY2(DrivenLauncher::WaitFor([&] { return Paused(*launcher); }), qPrintable(launcher->Status()));
        QVERIFY(ProcessesLeft() > 0);
        launcher.reset();
        QTRY_COMPARE(ProcessesLeft(), 0);
    }
};

QTEST_MAIN(PasoAPasoTest)
#include "pasoapaso_test.moc"
