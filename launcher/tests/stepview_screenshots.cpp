// SPDX-License-Identifier: MIT
// Renders the step view as the README shows it, from real runs under gdb:
// CountLoops' first exercise paused inside its loop with its variables,
// RoutineDrill's reversal told with its operands, Suma's overflow marked on
// the line that raised it, CountLoops' factorial of 13 overflowing, explained
// with its values; LoopReview's first exercise after two passes of its loop,
// with its «Prueba de escritorio», and that table exported as an HTML page
// into a second folder when given.
//   build/launcher/stepview_screenshots docs/screenshots [folder for the page]
// The programs run offscreen, worked by the step driver; the launcher's
// window is drawn into the pictures.
#include "drivenlauncher.h"
#include "frmprueba.h"

#include <QDir>
#include <QTextStream>

using namespace launcher;

namespace {

int Fail(const QString& why)
{
    QTextStream(stderr) << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    DrivenLauncher launcher;
    launcher.show();

    // Count to 3: paused on the loop's body, on its second pass.
    launcher.Step(QStringLiteral("countloops"), QStringLiteral("cmdEj1"), QStringLiteral("3"));
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("CountLoops did not pause: ") + launcher.Status());
    while (!(launcher.Value(QStringLiteral("i")) == QStringLiteral("2") &&
             launcher.Code().LineText(launcher.Code().CurrentLine()).contains(QStringLiteral("Print"))))
        if (!launcher.Next() || !Paused(launcher))
            return Fail(QStringLiteral("CountLoops never reached its second pass: ") + launcher.Status());
    if (!launcher.grab().save(folder.filePath(QStringLiteral("paso-a-paso.png"))))
        return Fail(QStringLiteral("cannot write paso-a-paso.png"));

    // The factorial of 5, just out of its loop: "Qué ha pasado" says why.
    launcher.Step(QStringLiteral("countloops"), QStringLiteral("cmdEj7"), QStringLiteral("5"));
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("CountLoops did not pause: ") + launcher.Status());
    const auto* happened = launcher.findChild<QLabel*>(QStringLiteral("lblPasado"));
    while (!happened->text().contains(QStringLiteral("sale del bucle")))
        if (!launcher.Next() || !Paused(launcher))
            return Fail(QStringLiteral("CountLoops' loop was never left: ") + launcher.Status());
    if (!launcher.grab().save(folder.filePath(QStringLiteral("paso-a-paso-bucle.png"))))
        return Fail(QStringLiteral("cannot write paso-a-paso-bucle.png"));

    // RoutineDrill's reversal of 123, entered: an arithmetic line told with its operands.
    launcher.Step(QStringLiteral("routinedrill"), QStringLiteral("cmdEj1"), QStringLiteral("123"));
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("RoutineDrill did not pause: ") + launcher.Status());
    while (!happened->text().endsWith(QStringLiteral("= 32."))) {
        const bool call = launcher.Code().LineText(launcher.Code().CurrentLine()).contains(QStringLiteral("Invertido(n)"));
        if (!launcher.Press(call ? QStringLiteral("cmdEntrar") : QStringLiteral("cmdSiguiente")) || !Paused(launcher))
            return Fail(QStringLiteral("RoutineDrill's reversal was never told: ") + launcher.Status());
    }
    if (!launcher.grab().save(folder.filePath(QStringLiteral("paso-a-paso-operacion.png"))))
        return Fail(QStringLiteral("cannot write paso-a-paso-operacion.png"));

    // 30000 + 30000 does not fit in 16 bits.
    launcher.Step(QStringLiteral("sumador"), QStringLiteral("txtOp1=30000;txtOp2=30000;cmdSum"), QString());
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("Suma did not pause: ") + launcher.Status());
    while (!launcher.Code().ErrorLine())
        if (!launcher.Next())
            return Fail(QStringLiteral("Suma's overflow was not marked: ") + launcher.Status());
    DrivenLauncher::WaitFor([&] { return launcher.Status().endsWith(QStringLiteral("terminado.")); });
    if (!launcher.grab().save(folder.filePath(QStringLiteral("paso-a-paso-error.png"))))
        return Fail(QStringLiteral("cannot write paso-a-paso-error.png"));

    // LoopReview from 6, after two passes of its loop: the table of the run.
    launcher.Step(QStringLiteral("loopreview"), QStringLiteral("cmdEj1"), QStringLiteral("6"));
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("LoopReview did not pause: ") + launcher.Status());
    frmPrueba& prueba = *launcher.findChild<frmPrueba*>(QStringLiteral("prbPrueba"));
    while (prueba.Table().rowCount() < 12)
        if (!launcher.Next() || !Paused(launcher))
            return Fail(QStringLiteral("LoopReview's loop did not pass twice: ") + launcher.Status());
    if (!launcher.grab().save(folder.filePath(QStringLiteral("prueba-de-escritorio.png"))))
        return Fail(QStringLiteral("cannot write prueba-de-escritorio.png"));
    if (argc > 2) {
        const QString page = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("prueba-de-escritorio.html"));
        prueba.choosePath = [&page](const QString&, const QString&, bool) { return page; };
        launcher.findChild<QPushButton*>(QStringLiteral("cmdExportar"))->click();
        if (!launcher.Status().startsWith(QStringLiteral("Tabla exportada")))
            return Fail(launcher.Status());
    }

    // CountLoops' factorial of 13 with Continuar: the overflow explained.
    launcher.Step(QStringLiteral("countloops"), QStringLiteral("cmdEj7"), QStringLiteral("13"));
    if (!DrivenLauncher::WaitFor([&] { return Paused(launcher); }))
        return Fail(QStringLiteral("CountLoops did not pause: ") + launcher.Status());
    launcher.Press(QStringLiteral("cmdContinuar"));
    if (!DrivenLauncher::WaitFor([&] { return launcher.Status().endsWith(QStringLiteral("terminado.")); })
        || !launcher.Status().contains(QStringLiteral("479001600 × 13")))
        return Fail(QStringLiteral("CountLoops' overflow was not explained: ") + launcher.Status());
    if (!launcher.grab().save(folder.filePath(QStringLiteral("paso-a-paso-desbordamiento.png"))))
        return Fail(QStringLiteral("cannot write paso-a-paso-desbordamiento.png"));
    return 0;
}
