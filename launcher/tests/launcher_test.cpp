// SPDX-License-Identifier: MIT
// The launcher: its catalogue against what is built, the filter, opening
// programs as processes of their own, the code view, and the window as the
// keyboard and screen readers reach it.
#include "catalogue.h"
#include "filter.h"
#include "frmlanzador.h"
#include "suite.h"

#include "accessibility.h"
#include "scriptedsession.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using namespace launcher;

namespace {

// Throws std::logic_error for a folder the catalogue lacks, so that a misspelt row fails at once
// and never reaches a null pointer.
const CourseProgram& Program(const QString& folder)
{
    const CourseProgram* found = FindCourseProgram(folder);
    if (!found)
        throw std::logic_error("no program " + folder.toStdString());
    return *found;
}

// The rows the list shows, in order: the topics' headings, and the programs
// indented under them.
QStringList ShownRows(const QTreeWidget& list)
{
    QStringList rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list.topLevelItem(r);
        // Hidden rows are left out. Enabled rows are programs and get two leading spaces; headings
        // are not enabled and get none, giving for instance "Condiciones", "  RootFinder".
        if (!row->isHidden())
            rows << (row->flags() & Qt::ItemIsEnabled ? QStringLiteral("  ") : QString()) + row->text(0);
    }
    return rows;
}

// A launcher whose programs are stand-ins that write their name into a log
// when started: what it opens, and how often, is read back from the log.
struct LauncherWithStandIns {
    QTemporaryDir programs;
    // Set from programs, which must therefore be declared before it: members are initialised in
    // declaration order.
    QString log = programs.filePath(QStringLiteral("opened.log"));
    // Declared last, so the window is destroyed before the directory it runs programs from.
    std::unique_ptr<frmLanzador> window;

    LauncherWithStandIns()
    {
        for (const CourseProgram& program : CoursePrograms()) {
            QFile standIn(programs.filePath(program.folder));
            standIn.open(QIODevice::WriteOnly);
            // The script appends its own file name to the file named by OPENED_LOG, so each start
            // adds exactly one line.
            standIn.write("#!/bin/sh\nbasename \"$0\" >> \"$OPENED_LOG\"\n");
            // A new file is not executable until the owner's execute bit is added.
            standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner);
        }
        // Set in this process before the window exists, so the processes the launcher starts
        // inherit it.
        qputenv("OPENED_LOG", log.toLocal8Bit());
        window = std::make_unique<frmLanzador>(
            SuiteLayout{programs.path(), FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS)).sourcesFolder});
        window->show();
    }

    // An absent log means nothing has been started yet and gives an empty list; otherwise one
    // folder name per start, in the order they ran.
    QStringList Opened() const
    {
        QFile opened(log);
        if (!opened.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(opened.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PresentWindowsToScreenReaders(); }

    // Expected folders are in catalogue order, as filterIgnoresCaseAndAccents collects them by
    // walking CoursePrograms() in order.
    void filterIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("no accents finds the window title") << "ecuacion" << QStringList{"rootfinder", "ecuaciones"};
        QTest::newRow("capitals and accents") << "ECUACIÓN" << QStringList{"rootfinder", "ecuaciones"};
        QTest::newRow("the topic") << "digitos de control" << QStringList{"idletter", "bankcheck"};
        QTest::newRow("every word, anywhere") << "billetes singular" << QStringList{"notelist"};
        QTest::newRow("the folder name") << "checkedadder" << QStringList{"checkedadder"};
        QTest::newRow("blanks around") << "  saludo  " << QStringList{"saludo"};
        QTest::newRow("nothing answers") << "integral" << QStringList{};
    }

    void filterIgnoresCaseAndAccents()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, programs);
        QStringList matched;
        for (const CourseProgram& program : CoursePrograms())
            if (Matches(program, filter))
                matched << program.folder;
        QCOMPARE(matched, programs);
    }

    // A null filter must let every program through, as the list shows when the filter box is
    // empty.
    void emptyFilterKeepsEveryProgram()
    {
        for (const CourseProgram& program : CoursePrograms())
            QVERIFY(Matches(program, QString()));
    }

    // What the launcher lists must be there to open and to read.
    void everyProgramIsBuiltWithItsSourcesAndPicture_data()
    {
        // One row per catalogue index, named after the program's folder.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(CoursePrograms().size()); ++i)
            QTest::newRow(qPrintable(CoursePrograms()[i].folder)) << i;
    }

    void everyProgramIsBuiltWithItsSourcesAndPicture()
    {
        QFETCH(int, index);
        const CourseProgram& program = CoursePrograms()[index];
        const SuiteLayout built = FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS));
        QVERIFY(QFileInfo(built.ProgramPath(program)).isExecutable());
        QVERIFY(CourseTopics().contains(program.topic));
        QVERIFY(!program.windowTitle.isEmpty());
        // The code view opens on the first source, so it must be the handlers' .cpp.
        QVERIFY2(program.sources.first().endsWith(QStringLiteral(".cpp")), "the handlers file comes first");
        QVERIFY(std::any_of(program.sources.begin(), program.sources.end(),
                            [](const QString& source) { return source.endsWith(QStringLiteral(".ui")); }));
        for (const QString& source : program.sources)
            QVERIFY2(QFileInfo(built.SourcePath(source)).isReadable(), qPrintable(source));
        // QPixmap is null if the screenshot is missing or cannot be read as an image.
        QVERIFY(!QPixmap(built.ScreenshotPath(program)).isNull());
    }

    // Each topic's programs must come together: a topic already seen must be the last one seen, so
    // topics A, B, A fail at the third program. The order of first appearances must then equal
    // CourseTopics() with the topics that have no programs removed.
    void programsAreGroupedByTopicInTheCoursesOrder()
    {
        QStringList topicsInOrder;
        for (const CourseProgram& program : CoursePrograms())
            if (!topicsInOrder.contains(program.topic))
                topicsInOrder << program.topic;
            else
                QCOMPARE(topicsInOrder.last(), program.topic);
        QStringList courseOrder = CourseTopics();
        courseOrder.removeIf([&](const QString& topic) { return !topicsInOrder.contains(topic); });
        QCOMPARE(topicsInOrder, courseOrder);
    }

    void sharedFormAndRoutinesAreShownWithTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("sources");
        // Each row gives the full source list in the order the launcher shows it: the handlers
        // first, then the program's own files, then those taken from other folders.
        QTest::newRow("own routines after the handlers")
            << "cadenas"
            << QStringList{"cadenas/frmcadenas.cpp", "cadenas/rutinas.cpp", "cadenas/frmCadenas.ui",
                           "cadenas/frmcadenas.h", "cadenas/rutinas.h"};
        QTest::newRow("the form of the program it extends")
            << "checkedadder"
            << QStringList{"checkedadder/frmsuma.cpp", "checkedadder/frmsuma.h", "suma/frmsuma.cpp",
                           "suma/frmSuma.ui", "suma/frmsuma.h"};
        QTest::newRow("course routines it shares")
            << "aleatorios"
            << QStringList{"aleatorios/form1.cpp", "aleatorios/listas.cpp", "aleatorios/Form1.ui",
                           "aleatorios/form1.h", "aleatorios/listas.h", "notas/notas.cpp",
                           "notas/notas.h"};
    }

    void sharedFormAndRoutinesAreShownWithTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, sources);
        QCOMPARE(Program(folder).sources, sources);
        // Checked on every row, though it concerns only checkedadder.
        QCOMPARE(Program("checkedadder").windowTitle, QStringLiteral("Sumador"));
    }

    // ./run reads build/programs.txt; the launcher's own list must agree.
    void commandLineListsTheProgramsThatRunKnows()
    {
        QProcess launcher;
        // The built launcher prints one program name per line with --list.
        launcher.start(QStringLiteral(BUILT_PROGRAMS "/launcher"), {QStringLiteral("--list")});
        QVERIFY(launcher.waitForFinished());
        QFile runList(QStringLiteral(PROGRAMS_LIST));
        QVERIFY(runList.open(QIODevice::ReadOnly));
        QStringList listed = QString::fromUtf8(launcher.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QStringList known = QString::fromUtf8(runList.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Both lists are sorted so that only the names, not their order, must agree.
        listed.sort();
        known.sort();
        QCOMPARE(listed, known);
    }

    void commandLineRefusesAnUnknownName()
    {
        QProcess launcher;
        launcher.start(QStringLiteral(BUILT_PROGRAMS "/launcher"), {QStringLiteral("sumar")});
        QVERIFY(launcher.waitForFinished());
        // An unknown name gives exit code 2 and a message on standard error that names it.
        QCOMPARE(launcher.exitCode(), 2);
        QVERIFY(launcher.readAllStandardError().contains("sumar"));
    }

    // As a desktop entry starts it: the launcher's process becomes the program.
    void commandLineNameBecomesTheProgram()
    {
        QProcess launcher;
        launcher.start(QStringLiteral(BUILT_PROGRAMS "/launcher"), {QStringLiteral("saludo")});
        QVERIFY(launcher.waitForStarted());
        // On Linux /proc/<pid>/exe links to the running image; once the launcher has replaced
        // itself with saludo, the link points at saludo's canonical path, and QTRY_COMPARE polls
        // until that has happened.
        const QString executable = QStringLiteral("/proc/%1/exe").arg(launcher.processId());
        QTRY_COMPARE(QFileInfo(executable).symLinkTarget(), QFileInfo(QStringLiteral(BUILT_PROGRAMS "/saludo")).canonicalFilePath());
        // The program stays open, so it is killed and waited for before the test ends.
        launcher.kill();
        launcher.waitForFinished();
    }

    void installedLayoutIsFoundFromTheLaunchersFolder()
    {
        // With only bin present, the layout uses bin itself for programs; once
        // libexec/ejercicios-resueltos exists beside it, programs are found there and sources
        // under share/ejercicios-resueltos.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        const SuiteLayout notInstalled = FindSuiteLayout(root.filePath(QStringLiteral("bin")));
        QCOMPARE(notInstalled.programsFolder, root.filePath(QStringLiteral("bin")));

        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("libexec/ejercicios-resueltos")));
        const SuiteLayout installed = FindSuiteLayout(root.filePath(QStringLiteral("bin")));
        QCOMPARE(installed.programsFolder, root.filePath(QStringLiteral("libexec/ejercicios-resueltos")));
        QCOMPARE(installed.SourcePath(QStringLiteral("suma/frmsuma.cpp")),
                 root.filePath(QStringLiteral("share/ejercicios-resueltos/suma/frmsuma.cpp")));
    }

    void filterNarrowsTheListUnderItsTopics()
    {
        LauncherWithStandIns launcher;
        auto* list = Find<QTreeWidget>(*launcher.window, "lstProgramas");
        // With an empty filter every topic heading and every program is shown, so the rows number
        // topics plus programs.
        QCOMPARE(ShownRows(*list).size(), int(CourseTopics().size() + CoursePrograms().size()));

        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "ecuacion");
        QCOMPARE(ShownRows(*list), (QStringList{"Condiciones", "  RootFinder", "  Ecuaciones"}));
        QCOMPARE(launcher.window->SelectedProgram()->folder, QStringLiteral("ecuaciones"));

        // keyClicks appends to what is already typed, so the filter becomes "ecuaciones reales"
        // and the selection stays on Ecuaciones.
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "es reales");
        QCOMPARE(launcher.window->SelectedProgram()->folder, QStringLiteral("ecuaciones"));
    }

    void filterSelectsTheProgramWhoseNameItBegins_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the name before a line that holds the text") << "suma" << "suma";
        QTest::newRow("the window title, the first in the list") << "sumador" << "suma";
        QTest::newRow("capitals and accents") << "ECUACIÓN" << "ecuaciones";
        // CountLoops, listed first, has the window "WhileLoops tipo For".
        QTest::newRow("a program's own name before another's window title") << "whileloops" << "whileloops";
        // No program's name begins with "sumas", so the first program in the list that answers is
        // selected.
        QTest::newRow("else the first that answers") << "sumas" << "starterset";
    }

    // Typed a letter at a time, as the selection moves with each.
    void filterSelectsTheProgramWhoseNameItBegins()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        LauncherWithStandIns launcher;
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), typed);
        QCOMPARE(launcher.window->SelectedProgram()->folder, selected);
    }

    // Screen readers hear that nothing answers, through the window's notification.
    void aFilterThatNothingAnswersIsAnnounced()
    {
        LauncherWithStandIns launcher;
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "zzz");
        QString announced;
        // Walks every child and keeps the name of the visible one whose accessible role is
        // Notification.
        for (QWidget* child : launcher.window->findChildren<QWidget*>())
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification && child->isVisible())
                announced = QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
        QCOMPARE(announced, QStringLiteral("Ningún programa responde a «zzz»."));
    }

    void nothingToOpenWhenTheFilterLeavesNoProgram()
    {
        LauncherWithStandIns launcher;
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "integral");
        QVERIFY(ShownRows(*Find<QTreeWidget>(*launcher.window, "lstProgramas")).isEmpty());
        QVERIFY(!launcher.window->SelectedProgram());
        QVERIFY(!Find<QPushButton>(*launcher.window, "cmdAbrir")->isEnabled());
        QVERIFY(!Find<QPushButton>(*launcher.window, "cmdCodigo")->isEnabled());
        QTest::keyClick(Find<QLineEdit>(*launcher.window, "txtBuscar"), Qt::Key_Return);
        QTest::qWait(200);
        QVERIFY(launcher.Opened().isEmpty());
    }

    // Enter in the filter, Enter on the list and "Abrir" each start the
    // selected program; several run at once.
    void enterOrAbrirOpensTheSelectedProgram()
    {
        LauncherWithStandIns launcher;
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "saludo");
        QTest::keyClick(Find<QLineEdit>(*launcher.window, "txtBuscar"), Qt::Key_Return);
        QTRY_COMPARE(launcher.Opened(), QStringList{"saludo"});

        // Clearing the filter shows every row again; Down then moves the selection to the next
        // one, and whichever program that is is read back after the key.
        Find<QLineEdit>(*launcher.window, "txtBuscar")->clear();
        auto* list = Find<QTreeWidget>(*launcher.window, "lstProgramas");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        const QString next = launcher.window->SelectedProgram()->folder;
        QTRY_COMPARE(launcher.Opened(), (QStringList{"saludo", next}));

        // Abrir starts the selected program once more while the first copy may still run, so the
        // log holds its name twice.
        Click(Find<QPushButton>(*launcher.window, "cmdAbrir"));
        QTRY_COMPARE(launcher.Opened(), (QStringList{"saludo", next, next}));
    }

    void aMissingProgramIsReportedAndTheLauncherGoesOn()
    {
        LauncherWithStandIns launcher;
        QFile::remove(launcher.programs.filePath(launcher.window->SelectedProgram()->folder));
        // Clicking Abrir blocks in the report's modal loop; a zero timeout runs inside that loop,
        // checks the report's text and closes it so that Click returns.
        QTimer::singleShot(0, [] {
            QWidget* report = QApplication::activeModalWidget();
            QVERIFY(report);
            QVERIFY(report->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text().startsWith("No se puede abrir"));
            report->close();
        });
        Click(Find<QPushButton>(*launcher.window, "cmdAbrir"));
        QVERIFY(launcher.window->isVisible());
    }

    void codeViewShowsTheHandlersFirstInTheFixedPitchFont()
    {
        LauncherWithStandIns launcher;
        // "frase" selects Cadenas, whose own files come first in the code view.
        QTest::keyClicks(Find<QLineEdit>(*launcher.window, "txtBuscar"), "frase");
        QCOMPARE(launcher.window->SelectedProgram()->folder, QStringLiteral("cadenas"));
        auto* code = Find<QPlainTextEdit>(*launcher.window, "txtCodigo");
        QVERIFY(!code->isVisible());

        Click(Find<QPushButton>(*launcher.window, "cmdCodigo"));
        QVERIFY(code->isVisible());
        QVERIFY(code->isReadOnly());
        // QFontInfo reports the font actually resolved, so this fails where Liberation Mono is not
        // installed.
        QCOMPARE(QFontInfo(code->font()).family(), QStringLiteral("Liberation Mono"));
        QFile handlers(QStringLiteral(SOURCE_TREE_FOR_TESTS "/cadenas/frmcadenas.cpp"));
        QVERIFY(handlers.open(QIODevice::ReadOnly));
        // The view must hold the handlers file exactly as read from the source tree.
        QCOMPARE(code->toPlainText(), QString::fromUtf8(handlers.readAll()));

        auto* files = Find<QComboBox>(*launcher.window, "cboArchivo");
        // The combo box's accessible description follows the file it shows.
        QCOMPARE(files->accessibleDescription(), QStringLiteral("cadenas/frmcadenas.cpp")); // what Orca reads of it
        files->setCurrentIndex(files->findText("cadenas/frmCadenas.ui"));
        QCOMPARE(files->accessibleDescription(), QStringLiteral("cadenas/frmCadenas.ui"));
        QVERIFY(code->toPlainText().contains("<class>cadenas::frmCadenas</class>"));

        // Another program's code follows the selection.
        Find<QLineEdit>(*launcher.window, "txtBuscar")->setText("sumador");
        // setText replaces the whole filter, unlike keyClicks; the selection moves to Suma and the
        // combo box returns to its handlers file.
        QCOMPARE(launcher.window->SelectedProgram()->folder, QStringLiteral("suma"));
        QCOMPARE(files->currentText(), QStringLiteral("suma/frmsuma.cpp"));
        QVERIFY(code->toPlainText().contains("void frmSuma::cmdSum_Click()"));

        // Ver código toggles the pane, so a second click hides it.
        Click(Find<QPushButton>(*launcher.window, "cmdCodigo"));
        QVERIFY(!code->isVisible());
    }

    void screenReadersGetTheNames()
    {
        LauncherWithStandIns launcher;
        auto name = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(Find<QWidget>(*launcher.window, control))
                ->text(QAccessible::Name);
        };
        // The code pane is opened first so that its combo box and text are shown and can be
        // queried.
        Click(Find<QPushButton>(*launcher.window, "cmdCodigo"));
        QCOMPARE(name("txtBuscar"), QStringLiteral("Buscar:"));
        QCOMPARE(name("lstProgramas"), QStringLiteral("Programas"));
        // A combo box is named by its current file; its label is related to it.
        const QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labels =
            QAccessible::queryAccessibleInterface(Find<QWidget>(*launcher.window, "cboArchivo"))
                ->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Archivo:"));
        QCOMPARE(name("txtCodigo"), QStringLiteral("Código"));
        QCOMPARE(name("cmdAbrir"), QStringLiteral("Abrir"));
        QCOMPARE(name("cmdCodigo"), QStringLiteral("Ver código"));
        QCOMPARE(name("cmdPaso"), QStringLiteral("Paso a paso"));
        QCOMPARE(name("cmdPrueba"), QStringLiteral("Abrir una prueba…"));
        QCOMPARE(name("cmdPracticar"), QStringLiteral("Practicar"));
        QCOMPARE(name("cmdSalir"), QStringLiteral("Salir"));
        QCOMPARE(QAccessible::queryAccessibleInterface(launcher.window.get())->role(), QAccessible::Window);
    }

    void tabReachesEveryControlInOrder()
    {
        LauncherWithStandIns launcher;
        // Opening the code pane puts cboArchivo and txtCodigo into the tab chain.
        Click(Find<QPushButton>(*launcher.window, "cmdCodigo"));
        launcher.window->activateWindow();
        // Waiting for activation makes sure focusWidget() is not null before the first read.
        QVERIFY(QTest::qWaitForWindowActive(launcher.window.get()));

        QStringList reached;
        // Eleven steps reach the ten controls and come back to txtBuscar, which shows the chain
        // closes on itself.
        for (int i = 0; i < 11; ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"txtBuscar", "lstProgramas", "cmdAbrir", "cmdCodigo", "cmdPaso", "cmdPrueba", "cmdPracticar",
                                       "cboArchivo", "txtCodigo", "cmdSalir", "txtBuscar"}));
    }

    void salirClosesTheLauncher()
    {
        LauncherWithStandIns launcher;
        Click(Find<QPushButton>(*launcher.window, "cmdSalir"));
        QVERIFY(!launcher.window->isVisible());
    }
};

// QTEST_MAIN creates a QApplication, which the launcher window needs.
QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
