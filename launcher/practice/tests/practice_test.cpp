// SPDX-License-Identifier: MIT
// Practicar: a student's copy of Suma made in a temporary home whose path has
// spaces, a quote and accents, saved and restored; one built for real with
// CMake and Ninja against the build tree's frame, and small broken versions of
// it compiled for real, each error read from g++'s JSON with its sentence and
// line.
#include "beginnerwords.h"
#include "copybuild.h"
#include "exercisecopy.h"
#include "studentrun.h"

#include "misuse.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace launcher;

Q_DECLARE_METATYPE(launcher::BuildResult)

namespace {

const CourseProgram& Suma()
{
    const CourseProgram* suma = FindCourseProgram(QStringLiteral("suma"));
    if (!suma)
        FixtureMisuse("the catalogue has no suma");
    return *suma;
}

const SuiteLayout Suite{QString(), QStringLiteral(SOURCE_TREE_FOR_TESTS)};
const QString Handlers = QStringLiteral("frmsuma.cpp");

QString OriginalHandlers()
{
    QFile file(Suite.SourcePath(QStringLiteral("suma/frmsuma.cpp")));
    if (!file.open(QIODevice::ReadOnly))
        FixtureMisuse("no suma/frmsuma.cpp in the source tree");
    return QString::fromUtf8(file.readAll());
}

// Suma's handlers with one piece replaced; the fixture fails loudly when the
// piece is not in them, so that a change to Suma cannot empty a case.
QString Changed(const QString& piece, const QString& replacement)
{
    const QString original = OriginalHandlers();
    if (original.count(piece) != 1)
        FixtureMisuse("frmsuma.cpp does not hold exactly one " + piece);
    return QString(original).replace(piece, replacement);
}

// Routines of the student's, written before Suma's first handler.
QString WithRoutines(const QString& routines, const QString& piece = {}, const QString& replacement = {})
{
    const QString anchor = QStringLiteral("// \"Sumar\"");
    const QString text = piece.isEmpty() ? OriginalHandlers() : Changed(piece, replacement);
    if (!text.contains(anchor))
        FixtureMisuse("frmsuma.cpp has no \"Sumar\" comment");
    return QString(text).replace(anchor, routines + u'\n' + anchor);
}

int LineOf(const QString& text, const QString& piece)
{
    const qsizetype at = text.indexOf(piece);
    if (at < 0)
        FixtureMisuse("no " + piece + " in the text");
    return int(text.left(at).count(u'\n')) + 1;
}

BuildResult Build(const ExerciseCopy& copy)
{
    CopyBuild build;
    QSignalSpy finished(&build, &CopyBuild::Finished);
    build.Start(copy);
    if (finished.isEmpty() && !finished.wait(600'000))
        FixtureMisuse("the build did not finish in ten minutes");
    return finished.at(0).at(0).value<BuildResult>();
}

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void copyIsMadeSavedAndRestored();
    void copyMadeAgainKeepsTheStudentsFiles();
    void draftsSurviveUntilSaved();
    void formControlsAreTheFormsNames();
    void copyBuildsAndRebuildsOnlyWhatChanged();
    void errorsHaveTheirSentenceAndLine_data();
    void errorsHaveTheirSentenceAndLine();
    void failedBuildsKeepTheLastGoodOne();
    void secondBuildOfOneCopyIsRefused();
    void crashIsSaidWithItsSignal();

private:
    QTemporaryDir home_;
    QString homePath_;  // spaces, a quote and accents
    QString buildHome_; // spaces and accents: Ninja's dependency files cut a
                        // path at a quote, and every build there is a whole one
    std::unique_ptr<ExerciseCopy> built_; // one copy built once, changed by the cases
    QHash<QString, QStringList> said_;    // each version's diagnostics: file:line sentence
    QDateTime lastGood_;                  // when the last version that built was built
};

void PracticeTest::initTestCase()
{
    qRegisterMetaType<BuildResult>();
    QVERIFY(home_.isValid());
    homePath_ = home_.filePath(QStringLiteral("Mis documentos/Ejercicios d'Ana Ñandú"));
    buildHome_ = home_.filePath(QStringLiteral("Mis documentos/Ejercicios de Ana Ñandú"));
    if (const QString missing = CopyBuild::MissingTools(); !missing.isEmpty())
        FixtureMisuse("the build tools are not all here: " + missing);
}

void PracticeTest::copyIsMadeSavedAndRestored()
{
    ExerciseCopy copy(Suma(), Suite, homePath_ + QStringLiteral("/restore"));
    QVERIFY(!copy.Exists());
    QString error;
    QVERIFY2(copy.Make(&error), qPrintable(error));
    QVERIFY(copy.Exists());
    QCOMPARE(copy.Files(), (QStringList{Handlers, QStringLiteral("frmSuma.ui"), QStringLiteral("frmsuma.h")}));
    QCOMPARE(copy.Read(Handlers), OriginalHandlers());
    QVERIFY(!copy.IsChanged(Handlers));

    const QString mine = Changed(QStringLiteral("op1 + op2"), QStringLiteral("op1 * op2"));
    QVERIFY2(copy.Save(Handlers, mine, &error), qPrintable(error));
    QCOMPARE(copy.Read(Handlers), mine);
    QVERIFY(copy.IsChanged(Handlers));
    QCOMPARE(OriginalHandlers().contains(QStringLiteral("op1 * op2")), false); // the suite's file untouched

    // Back to the original twice: each of the student's versions is kept aside.
    QStringList aside;
    QVERIFY2(copy.RestoreOriginal(&aside, &error), qPrintable(error));
    QCOMPARE(aside, QStringList{QStringLiteral("frmsuma.cpp.anterior")});
    QCOMPARE(copy.Read(Handlers), OriginalHandlers());
    const QString second = Changed(QStringLiteral("op1 + op2"), QStringLiteral("op1 - op2"));
    QVERIFY(copy.Save(Handlers, second, &error));
    aside.clear();
    QVERIFY(copy.RestoreOriginal(&aside, &error));
    QCOMPARE(aside, QStringList{QStringLiteral("frmsuma.cpp.anterior-2")});
    QCOMPARE(copy.Read(QStringLiteral("frmsuma.cpp.anterior")), mine);
    QCOMPARE(copy.Read(QStringLiteral("frmsuma.cpp.anterior-2")), second);
}

void PracticeTest::copyMadeAgainKeepsTheStudentsFiles()
{
    ExerciseCopy copy(Suma(), Suite, homePath_ + QStringLiteral("/again"));
    QString error;
    QVERIFY(copy.Make(&error));
    const QString mine = Changed(QStringLiteral("op1 + op2"), QStringLiteral("op1 * op2"));
    QVERIFY(copy.Save(Handlers, mine, &error));
    QVERIFY(QFile::remove(copy.FilePath(QStringLiteral("frmSuma.ui"))));
    QVERIFY(QFile::remove(copy.FilePath(QStringLiteral("CMakeLists.txt"))));
    QCOMPARE(copy.MissingFiles(), (QStringList{QStringLiteral("frmSuma.ui"), QStringLiteral("CMakeLists.txt")}));

    // A second Practicar, in this launcher or a later one, finds the same copy.
    ExerciseCopy later(Suma(), Suite, homePath_ + QStringLiteral("/again"));
    QVERIFY(!later.Exists());
    QVERIFY(later.Make(&error));
    QVERIFY(later.Exists());
    QCOMPARE(later.Read(Handlers), mine);
    QVERIFY(!later.IsChanged(QStringLiteral("frmSuma.ui")));
}

void PracticeTest::draftsSurviveUntilSaved()
{
    ExerciseCopy copy(Suma(), Suite, homePath_ + QStringLiteral("/drafts"));
    QString error;
    QVERIFY(copy.Make(&error));
    QVERIFY(copy.FilesWithDrafts().isEmpty());
    QVERIFY(copy.SaveDraft(Handlers, QStringLiteral("sin guardar")));
    ExerciseCopy afterCrash(Suma(), Suite, homePath_ + QStringLiteral("/drafts"));
    QCOMPARE(afterCrash.FilesWithDrafts(), QStringList{Handlers});
    QCOMPARE(afterCrash.Draft(Handlers), QStringLiteral("sin guardar"));
    QVERIFY(afterCrash.Save(Handlers, QStringLiteral("sin guardar"), &error));
    QVERIFY(afterCrash.FilesWithDrafts().isEmpty());
    QVERIFY(afterCrash.Draft(Handlers).isNull());
}

void PracticeTest::formControlsAreTheFormsNames()
{
    QFile form(Suite.SourcePath(QStringLiteral("suma/frmSuma.ui")));
    QVERIFY(form.open(QIODevice::ReadOnly));
    const QStringList controls = FormControls(QString::fromUtf8(form.readAll()));
    for (const char* name : {"txtOp1", "txtOp2", "txtRes", "cmdSum", "cmdBorrar", "cmdSalir"})
        QVERIFY2(controls.contains(QString::fromUtf8(name)), name);
    QVERIFY(!controls.contains(QStringLiteral("frmSuma")));
}

// The first build makes the precompiled header, the program and its
// statement table; a one-line change then compiles one file again.
void PracticeTest::copyBuildsAndRebuildsOnlyWhatChanged()
{
    built_ = std::make_unique<ExerciseCopy>(Suma(), Suite, buildHome_);
    QString error;
    QVERIFY2(built_->Make(&error), qPrintable(error));
    BuildResult first = Build(*built_);
    QVERIFY2(first.outcome == BuildResult::Outcome::Built,
             qPrintable(first.sentence + u' ' + (first.diagnostics.isEmpty() ? QString() : first.diagnostics[0].message)));
    QVERIFY(first.diagnostics.isEmpty());
    QVERIFY(QFileInfo(built_->ProgramPath()).isExecutable());
    QVERIFY(QFileInfo::exists(built_->ProgramPath() + QStringLiteral(".statements.json")));

    QVERIFY(built_->Save(Handlers, Changed(QStringLiteral("op1 + op2"), QStringLiteral("op1 * op2")), &error));
    const QDateTime before = QFileInfo(built_->ProgramPath()).lastModified();
    CopyBuild build;
    QSignalSpy progress(&build, &CopyBuild::Progress);
    QSignalSpy finished(&build, &CopyBuild::Finished);
    build.Start(*built_);
    QVERIFY(finished.wait(300'000));
    QCOMPARE(finished.at(0).at(0).value<BuildResult>().outcome, BuildResult::Outcome::Built);
    QVERIFY(QFileInfo(built_->ProgramPath()).lastModified() > before);
    QStringList lines;
    for (const QList<QVariant>& line : progress)
        lines << line.at(0).toString();
    // Ninja counts down its total as it finds outputs unchanged: the line
    // starts at 1 and ends with every step done.
    const QString done = lines.last().section(u' ', -1);
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("Compilando: 1 de "))
                 && lines.last() == QStringLiteral("Compilando: %1 de %1").arg(done),
             qPrintable(lines.join(u'|')));
}

// Cases that do not hide each other share one version, built once.
void PracticeTest::errorsHaveTheirSentenceAndLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("at"); // the line where the sentence belongs holds this

    // Warnings: the program is built all the same.
    const QString warned = WithRoutines(QStringLiteral("int Signo(int x)\n{\n    if (x > 0)\n        return 1;\n} // Signo\n"
                                                       "bool EsCero(int x) { if (x = 0) return true; return false; }\n"
                                                       "int Siguiente() { int n; return n + 1; }\n"
                                                       "void Nada() { int sobra = 1; }"));
    QTest::newRow("missing return")
        << warned << QStringLiteral("Esta función puede llegar a su final sin devolver ningún valor: falta un return en algún camino.")
        << QStringLiteral("} // Signo");
    QTest::newRow("assignment in condition")
        << warned << QStringLiteral("En esta condición hay un = que asigna un valor; para comparar se escribe ==.")
        << QStringLiteral("if (x = 0)");
    QTest::newRow("uninitialised") << warned
                                   << QStringLiteral("La variable n se usa antes de tener un valor: dale uno al declararla.")
                                   << QStringLiteral("return n + 1;");
    QTest::newRow("unused") << warned << QStringLiteral("La variable sobra se declara pero no se usa.")
                            << QStringLiteral("int sobra");

    // Errors each in a statement of its own.
    QString errors = WithRoutines(QStringLiteral("Int16 Doble(Int16 x)\n{\n    Int16 doble = x * 2;\n    return dobel;\n}"));
    for (const auto& [piece, replacement] :
         {std::pair{"ToInteger(ui->txtOp1->text())", "ui->txtOp1->text()"}, {"ui->txtOp2->text()", "ui->txtOp3->text()"},
          {"op1 + op2;", "Doble(op1, op2);"}, {"setText(NumberText(res))", "setText(res)"}}) {
        if (errors.count(QString::fromUtf8(piece)) != 1)
            FixtureMisuse(QStringLiteral("frmsuma.cpp does not hold exactly one ") + piece);
        errors.replace(QString::fromUtf8(piece), QString::fromUtf8(replacement));
    }
    QTest::newRow("undeclared") << errors << QStringLiteral("No hay ninguna variable ni rutina llamada dobel. ¿Querías decir doble?")
                                << QStringLiteral("return dobel;");
    QTest::newRow("text for number")
        << errors << QStringLiteral("Aquí hace falta un número y hay un texto: conviértelo con ToInteger (o ToDouble).")
        << QStringLiteral("op1 = ui->txtOp1->text()");
    QTest::newRow("control name")
        << errors
        << QStringLiteral("El formulario no tiene ningún control llamado txtOp3. ¿Querías decir txtOp1? Sus controles son: "
                          "txtOp1, Label1, txtOp2, Label2, txtRes, cmdSum, cmdBorrar, cmdSalir.")
        << QStringLiteral("txtOp3");
    QTest::newRow("arguments") << errors
                               << QStringLiteral("La llamada a Doble lleva demasiados argumentos: Doble espera uno (Int16).")
                               << QStringLiteral("Doble(op1, op2)");
    QTest::newRow("number for text") << errors
                                     << QStringLiteral("Aquí hace falta un texto y hay un número: conviértelo con NumberText.")
                                     << QStringLiteral("setText(res)");

    // Errors that hide what follows them, each alone.
    QTest::newRow("semicolon") << Changed(QStringLiteral("op1 + op2;"), QStringLiteral("op1 + op2"))
                               << QStringLiteral("Falta un punto y coma al final de la línea 26.") << QStringLiteral("op1 + op2");
    QTest::newRow("parenthesis") << Changed(QStringLiteral("NumberText(res));"), QStringLiteral("NumberText(res);"))
                                 << QStringLiteral("Falta un paréntesis ) de cierre en la línea 27.")
                                 << QStringLiteral("NumberText(res);");
    // A handler left open: the next one starts inside it, and the file ends
    // one brace short.
    const QString open = Changed(QStringLiteral("NumberText(res));\n}"), QStringLiteral("NumberText(res));\n"));
    QTest::newRow("handler left open")
        << open << QStringLiteral("Aquí empieza otra rutina, pero la de antes no está cerrada: le falta su llave de cierre }.")
        << QStringLiteral("void frmSuma::cmdBorrar_Click()");
    QTest::newRow("brace missing at the end")
        << open << QStringLiteral("Falta una llave de cierre }: la { de la línea 8 no tiene la suya.")
        << QStringLiteral("} // namespace suma");
    QTest::newRow("brace too many")
        << Changed(QStringLiteral("} // namespace suma"), QStringLiteral("} // namespace suma\n} // sobra"))
        << QStringLiteral("Sobra esta llave de cierre }: no hay ninguna { abierta que cierre.") << QStringLiteral("} // sobra");
    QTest::newRow("routine never written")
        << WithRoutines(QStringLiteral("Int16 Doble(Int16 x);"), QStringLiteral("op1 + op2;"), QStringLiteral("Doble(op1) + op2;"))
        << QStringLiteral("La rutina Doble está declarada pero no escrita: falta su cuerpo, entre { y }.")
        << QStringLiteral("Doble(op1) + op2;");
}

void PracticeTest::errorsHaveTheirSentenceAndLine()
{
    QFETCH(QString, code);
    QFETCH(QString, sentence);
    QFETCH(QString, at);
    if (!built_)
        FixtureMisuse("the copy was not built first");
    if (!said_.contains(code)) {
        QString error;
        QVERIFY(built_->Save(Handlers, code, &error));
        BuildResult result = Build(*built_);
        if (result.outcome == BuildResult::Outcome::Built)
            lastGood_ = QFileInfo(built_->ProgramPath()).lastModified();
        const QStringList controls = FormControls(built_->Read(QStringLiteral("frmSuma.ui")));
        QStringList said;
        for (Diagnostic& diagnostic : result.diagnostics) {
            WordForBeginners(diagnostic, controls, built_->Read(diagnostic.file));
            said << QStringLiteral("%1:%2 %3").arg(diagnostic.file).arg(diagnostic.line).arg(diagnostic.sentence);
        }
        said_[code] = said;
    }
    const QString expected = QStringLiteral("%1:%2 %3").arg(Handlers).arg(LineOf(code, at)).arg(sentence);
    QVERIFY2(said_[code].contains(expected), qPrintable(expected + QStringLiteral("\n  not in:\n") + said_[code].join(u'\n')));
}

// The broken versions built nothing: the program of the last good build
// (the warned one) stays.
void PracticeTest::failedBuildsKeepTheLastGoodOne()
{
    QVERIFY(lastGood_.isValid());
    QVERIFY(QFileInfo(built_->ProgramPath()).isExecutable());
    QCOMPARE(QFileInfo(built_->ProgramPath()).lastModified(), lastGood_);
}

// Two launchers on one copy: the second is told, and builds nothing.
void PracticeTest::secondBuildOfOneCopyIsRefused()
{
    QLockFile other(built_->Folder() + QStringLiteral("/.compilando.lock"));
    QVERIFY(other.tryLock(0));
    const BuildResult refused = Build(*built_);
    QCOMPARE(refused.outcome, BuildResult::Outcome::Unavailable);
    QCOMPARE(refused.sentence, QStringLiteral("Otra ventana del lanzador está compilando esta misma copia: espera a que termine."));
}

// A program killed by a signal, as a student's that reads memory it has not.
void PracticeTest::crashIsSaidWithItsSignal()
{
    StudentRun runs;
    QSignalSpy crashed(&runs, &StudentRun::Crashed);
    QVERIFY(runs.Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")}));
    QVERIFY(crashed.wait());
    QCOMPARE(crashed.at(0).at(0).toString(), QStringLiteral("El programa ha terminado por un acceso a memoria no válido."));
}

QTEST_GUILESS_MAIN(PracticeTest)
#include "practice_test.moc"
