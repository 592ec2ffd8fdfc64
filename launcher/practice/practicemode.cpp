// SPDX-License-Identifier: MIT
#include "practicemode.h"

#include "announcement.h"
#include "beginnerwords.h"
#include "codeview.h"
#include "debugsession.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>

namespace launcher {

namespace {

// The diagnostic's file name and 1-based line, stored on each Errores item and read back when it
// is activated.
constexpr int FileRole = Qt::UserRole;
constexpr int LineRole = Qt::UserRole + 1;

// Debian's designer-qt6 installs Qt Designer off the PATH.
QString DesignerPath()
{
    // Looks on the PATH first and only then in /usr/lib/qt6/bin; empty when neither has it.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("designer"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("designer"), {QStringLiteral("/usr/lib/qt6/bin")});
}

// Spanish count with its noun: 1 aviso, 3 avisos, and 0 avisos, since only exactly one takes the
// singular.
QString Counted(qsizetype count, const QString& one, const QString& many)
{
    return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 ").arg(count) + many;
}

} // namespace

PracticeMode::PracticeMode(const PracticeControls& controls, SuiteLayout suite, QObject* parent)
    : QObject(parent), ui_(controls), suite_(std::move(suite))
{
    // A Yes/No message box over the window; SetAsker replaces it.
    asker_ = [this](const QString& question) {
        return QMessageBox::question(ui_.window, ui_.window->windowTitle(), question) == QMessageBox::Yes;
    };
    // Restarted on every change, the single-shot timer writes a draft one second after typing
    // stops, not on each key.
    draft_.setSingleShot(true);
    draft_.setInterval(1000);
    connect(&draft_, &QTimer::timeout, this, &PracticeMode::KeepDraft);
    connect(ui_.codigo, &QPlainTextEdit::textChanged, this, [this] {
        // Changes made while there is no copy, while ShowFile fills the view, or while the view is
        // read-only are not counted as edits.
        if (!copy_ || loading_ || !ui_.codigo->IsEditable())
            return;
        // Only the first change after a save rewrites the state line; later keystrokes just
        // restart the timer.
        const bool wasDirty = std::exchange(dirty_, true);
        changedSinceBuild_ = true;
        draft_.start();
        if (!wasDirty)
            ShowState();
    });
    connect(ui_.compilar, &QAbstractButton::clicked, this, &PracticeMode::CompileAndOpen);
    connect(ui_.original, &QAbstractButton::clicked, this, &PracticeMode::RestoreOriginal);
    connect(ui_.formulario, &QAbstractButton::clicked, this, &PracticeMode::EditForm);
    connect(ui_.cancelar, &QAbstractButton::clicked, &build_, &CopyBuild::Cancel);
    connect(ui_.errores, &QListWidget::itemActivated, this, &PracticeMode::lstErrores_Activated);
    connect(&build_, &CopyBuild::Progress, ui_.progreso, &QLabel::setText);
    connect(&build_, &CopyBuild::Finished, this, &PracticeMode::Built);
    connect(&runs_, &StudentRun::Crashed, this, &PracticeMode::Said);

    auto shortcut = [this](const QKeySequence& keys, auto action) {
        // Parented to the window so it works anywhere in it; deleteLater on this object's
        // destruction removes shortcuts whose lambdas capture this.
        auto* made = new QShortcut(keys, ui_.window, this, action);
        made->setContext(Qt::WindowShortcut);
        connect(this, &QObject::destroyed, made, &QObject::deleteLater);
        return made;
    };
    shortcut(QKeySequence::Save, [this] {
        if (copy_)
            Save();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (copy_)
            CompileAndOpen();
    });
    shortcut(QKeySequence(Qt::Key_F8), [this] { MoveToError(1); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { MoveToError(-1); });
}

PracticeMode::~PracticeMode()
{
    // A draft, not a save: the copy's file changes only when the student saves, and Begin offers
    // the draft back next time.
    if (copy_ && dirty_)
        KeepDraft(); // closing the launcher loses nothing typed
}

bool PracticeMode::Begin(const CourseProgram& program)
{
    // End saves the previous copy's unsaved text before this one replaces it.
    End();
    auto copy = std::make_unique<ExerciseCopy>(program, suite_, home_);
    QString said;
    // Checked before Make fills the gaps; a folder not there yet is a first copy and is not
    // reported.
    if (QFileInfo(copy->Folder()).isDir() && !copy->Exists())
        said = QStringLiteral("A tu copia le faltaban archivos (%1): se han vuelto a copiar del original.")
                   .arg(copy->MissingFiles().join(QStringLiteral(", ")));
    QString error;
    if (!copy->Make(&error)) {
        Said(error);
        ui_.practicar->setChecked(false);
        return false;
    }
    const QStringList drafts = copy->FilesWithDrafts();
    if (!drafts.isEmpty()) {
        // One question covers every file with a draft: on yes each draft is saved over its file,
        // which also drops it; on no, or when that save fails, the draft is dropped.
        const bool recover = asker_(QStringLiteral("Hay cambios sin guardar en %1 de una sesión anterior. ¿Quieres recuperarlos?")
                                        .arg(drafts.join(QStringLiteral(", "))));
        for (const QString& file : drafts) {
            if (!recover || !copy->Save(file, copy->Draft(file), &error))
                copy->DropDraft(file);
        }
    }
    copy_ = std::move(copy);
    // With no executable yet the state reads con cambios sin compilar, whatever the files hold.
    changedSinceBuild_ = !QFileInfo(copy_->ProgramPath()).isExecutable();
    last_ = {};
    ui_.practicar->setChecked(true);
    ui_.bar->show();
    ui_.copia->show();
    ui_.errores->clear();
    ui_.errores->hide();
    // MissingTools is empty when all is installed, which clears the progress line and enables
    // Compilar y abrir.
    ui_.progreso->setText(CopyBuild::MissingTools());
    ui_.compilar->setEnabled(CopyBuild::MissingTools().isEmpty());
    ui_.archivo->clear();
    ui_.archivo->addItems(copy_->Files()); // shows the first: ShowFile
    ShowState();
    if (!said.isEmpty())
        Said(said);
    else
        Announce(*ui_.window, ui_.copia->text());
    return true;
}

void PracticeMode::End()
{
    if (!copy_)
        return;
    // Saved, not kept as a draft, and before copy_ is reset, since Save needs it.
    if (dirty_)
        Save();
    build_.Cancel();
    copy_.reset();
    file_.clear();
    dirty_ = false;
    ui_.practicar->setChecked(false);
    ui_.bar->hide();
    ui_.copia->hide();
    ui_.errores->hide();
    ui_.codigo->SetEditable(false);
}

bool PracticeMode::IsShowing(const CourseProgram* program) const
{
    return copy_ && program && copy_->Original().folder == program->folder;
}

QStringList PracticeMode::Files() const { return copy_ ? copy_->Files() : QStringList(); }

void PracticeMode::ShowFile(const QString& file)
{
    // The same file is not reloaded; RestoreOriginal and EditForm clear file_ to force a reload.
    if (!copy_ || file == file_)
        return;
    if (dirty_)
        Save(); // the file left keeps what was typed in it
    file_ = file;
    // loading_ keeps the textChanged handler from taking the filled text as an edit.
    loading_ = true;
    ui_.codigo->ShowCode(copy_->Read(file), !file.endsWith(QStringLiteral(".ui")));
    ui_.codigo->SetEditable(true);
    loading_ = false;
    ShowDiagnosticsOfFile();
}

bool PracticeMode::Save()
{
    // False when nothing is shown, which also stops CompileAndOpen and RestoreOriginal, as both
    // require a save first.
    if (!copy_ || file_.isEmpty())
        return false;
    QString error;
    if (!copy_->Save(file_, ui_.codigo->toPlainText(), &error)) {
        Said(error);
        return false;
    }
    // ExerciseCopy::Save already removed the draft file; stopping the timer keeps it from being
    // written again.
    draft_.stop();
    if (std::exchange(dirty_, false))
        ShowState();
    return true;
}

void PracticeMode::KeepDraft()
{
    if (copy_ && dirty_)
        copy_->SaveDraft(file_, ui_.codigo->toPlainText());
}

// Whose version is shown, where, and how it stands.
void PracticeMode::ShowState()
{
    if (!copy_)
        return;
    // Unsaved changes are named before changes not built, and those before compilada.
    const QString state = dirty_               ? QStringLiteral("con cambios sin guardar")
                          : changedSinceBuild_ ? QStringLiteral("con cambios sin compilar")
                                               : QStringLiteral("compilada");
    ui_.copia->setText(QStringLiteral("Tu versión de %1, %2. Está en %3.")
                           .arg(copy_->Original().title, state, QDir::toNativeSeparators(copy_->Folder())));
}

void PracticeMode::Said(const QString& text)
{
    ui_.progreso->setText(text);
    Announce(*ui_.window, text);
}

bool PracticeMode::OpenProgram()
{
    if (!copy_)
        return false;
    if (!QFileInfo(copy_->ProgramPath()).isExecutable()) {
        Said(QStringLiteral("Tu versión aún no se ha compilado: usa Compilar y abrir."));
        return false;
    }
    // Opened is emitted only once StudentRun has started the program.
    if (!runs_.Start(copy_->ProgramPath())) {
        Said(QStringLiteral("No se puede abrir %1.").arg(QDir::toNativeSeparators(copy_->ProgramPath())));
        return false;
    }
    emit Opened();
    return true;
}

std::unique_ptr<DebugSession> PracticeMode::StepSession()
{
    if (!copy_ || !QFileInfo(copy_->ProgramPath()).isExecutable()) {
        Said(QStringLiteral("Tu versión aún no se ha compilado: usa Compilar y abrir."));
        return nullptr;
    }
    return std::make_unique<DebugSession>(copy_->Program(), copy_->Layout());
}

void PracticeMode::CompileAndOpen()
{
    // Saving first makes the build see the text in the view; a build still running, or a failed
    // save, starts nothing.
    if (!copy_ || build_.IsRunning() || !Save())
        return;
    openWhenBuilt_ = true;
    ui_.cancelar->show();
    build_.Start(*copy_);
}

void PracticeMode::Built(const BuildResult& result)
{
    ui_.cancelar->hide();
    last_ = result;
    QStringList controls;
    // Control names from every .ui file of the copy, with the text of the diagnostic's own file,
    // let WordForBeginners reword each sentence; diagnostics outside the copy get no file text.
    for (const QString& file : copy_->Files())
        if (file.endsWith(QStringLiteral(".ui")))
            controls += FormControls(copy_->Read(file));
    for (Diagnostic& diagnostic : last_.diagnostics)
        WordForBeginners(diagnostic, controls, diagnostic.file.isEmpty() ? QString() : copy_->Read(diagnostic.file));
    ShowDiagnostics();
    const qsizetype errors = std::count_if(last_.diagnostics.begin(), last_.diagnostics.end(),
                                           [](const Diagnostic& d) { return d.kind == Diagnostic::Kind::Error; });
    // Kind has only two values, so every diagnostic that is not an error is a warning.
    const qsizetype warnings = last_.diagnostics.size() - errors;
    switch (result.outcome) {
    case BuildResult::Outcome::Built:
        changedSinceBuild_ = false;
        ShowState();
        // With warnings the count is said, as in Compilado, con 2 avisos.; without, the build's
        // own sentence.
        Said(warnings ? QStringLiteral("Compilado, con %1.").arg(Counted(warnings, QStringLiteral("aviso"), QStringLiteral("avisos")))
                      : result.sentence);
        // Cleared as it is read, so one Compilar y abrir opens the program once.
        if (std::exchange(openWhenBuilt_, false))
            OpenProgram();
        break;
    case BuildResult::Outcome::Failed:
        openWhenBuilt_ = false;
        // A failure with no error diagnostic to move to is said through the build's sentence.
        if (errors == 0) {
            Said(result.sentence);
            break;
        }
        MoveToError(1); // the caret to the first, said with its line
        // Set after MoveToError, which announces the first error, so the line shows the count
        // without announcing it over that.
        ui_.progreso->setText(QStringLiteral("No se ha podido compilar: %1.")
                                  .arg(Counted(errors, QStringLiteral("error"), QStringLiteral("errores"))));
        break;
    default:
        openWhenBuilt_ = false;
        Said(result.sentence);
    }
}

// The «Errores» list: each diagnostic with its file, line and sentence.
void PracticeMode::ShowDiagnostics()
{
    ui_.errores->clear();
    // Reset so that the next F8 starts at the first row and Shift+F8 at the last.
    errorShown_ = -1;
    for (const Diagnostic& diagnostic : last_.diagnostics) {
        // Diagnostics outside the copy show no place; the others read like frmsuma.cpp, línea 34:
        // followed by the sentence.
        const QString where = diagnostic.file.isEmpty()
                                  ? QString()
                                  : QStringLiteral("%1, línea %2: ").arg(diagnostic.file).arg(diagnostic.line);
        const QString kind = diagnostic.kind == Diagnostic::Kind::Error ? QString() : QStringLiteral("Aviso. ");
        auto* item = new QListWidgetItem(kind + where + diagnostic.sentence, ui_.errores);
        item->setData(FileRole, diagnostic.file);
        item->setData(LineRole, diagnostic.line);
    }
    ui_.errores->setVisible(ui_.errores->count() > 0);
    ShowDiagnosticsOfFile();
}

void PracticeMode::ShowDiagnosticsOfFile()
{
    QList<CodeView::LineNote> notes;
    // Only the shown file's diagnostics with a known line become notes in the code view.
    for (const Diagnostic& diagnostic : last_.diagnostics)
        if (diagnostic.file == file_ && diagnostic.line > 0)
            notes << CodeView::LineNote{diagnostic.line, diagnostic.sentence, diagnostic.kind == Diagnostic::Kind::Error};
    ui_.codigo->ShowNotes(notes);
}

void PracticeMode::MoveToError(int step)
{
    const int count = ui_.errores->count();
    if (!copy_ || count == 0)
        return;
    // With 3 rows, the first F8 goes to row 0 and the first Shift+F8 to row 2; then from row 2, +1
    // gives (2+1+3)%3 = 0, and from row 0, -1 gives 2. Adding count keeps the sum from going
    // negative, where % would keep the sign.
    const int row = errorShown_ < 0 ? (step > 0 ? 0 : count - 1) : (errorShown_ + step + count) % count;
    lstErrores_Activated(ui_.errores->item(row));
    Announce(*ui_.window, ui_.errores->item(row)->text());
}

// The caret to the diagnostic's line, in its file; the diagnostic in bold in
// the list. Not made the list's current item: Qt tells a screen reader that
// a list's new current item has the focus, even while the list has not, and
// Orca would then say it again and stop reading the code the caret is in.
void PracticeMode::lstErrores_Activated(const QListWidgetItem* item)
{
    // The activated row is remembered for F8 and set bold, every other row regular.
    errorShown_ = ui_.errores->row(item);
    for (int row = 0; row < ui_.errores->count(); ++row) {
        QFont font = ui_.errores->font();
        font.setBold(row == errorShown_);
        ui_.errores->item(row)->setFont(font);
    }
    const QString file = item->data(FileRole).toString();
    // Changing the Archivo list shows that file, as addItems does in Begin; the caret moves only
    // if file_ then matches.
    if (!file.isEmpty() && file != file_)
        ui_.archivo->setCurrentText(file);
    const QTextBlock block = ui_.codigo->document()->findBlockByNumber(item->data(LineRole).toInt() - 1);
    if (file == file_ && block.isValid()) {
        ui_.codigo->setTextCursor(QTextCursor(block));
        ui_.codigo->centerCursor();
        ui_.codigo->setFocus();
    }
}

void PracticeMode::RestoreOriginal()
{
    // Saved first so the text in the view is what gets kept aside.
    if (!copy_ || !Save())
        return;
    if (!asker_(QStringLiteral("¿Volver al código original de %1? Tus cambios no se pierden: cada archivo cambiado "
                               "se guarda aparte, con .anterior al final del nombre.")
                    .arg(copy_->Original().title)))
        return;
    QStringList aside;
    QString error;
    if (!copy_->RestoreOriginal(&aside, &error))
        return Said(error);
    // file_ is cleared so that ShowFile reloads the same file with the original's text.
    const QString shown = std::exchange(file_, QString());
    ShowFile(shown);
    // Marked as not built, whatever the files now hold.
    changedSinceBuild_ = true;
    ShowState();
    Said(aside.isEmpty() ? QStringLiteral("Tu versión ya era igual que el original.")
                         : QStringLiteral("Has vuelto al original. Tu versión está guardada en %1.")
                               .arg(aside.join(QStringLiteral(", "))));
}

void PracticeMode::EditForm()
{
    if (!copy_)
        return;
    const QString designer = DesignerPath();
    if (designer.isEmpty())
        return Said(QStringLiteral("Para editar el formulario hace falta instalar el paquete designer-qt6."));
    // Only the first .ui file is opened; the shown file is saved first so nothing typed is left
    // only in the view.
    for (const QString& file : copy_->Files())
        if (file.endsWith(QStringLiteral(".ui"))) {
            Save();
            // Detached, so Qt Designer runs on its own with the copy as its working folder and the
            // launcher does not wait for it.
            if (!QProcess::startDetached(designer, {copy_->FilePath(file)}, copy_->Folder()))
                Said(QStringLiteral("No se puede abrir Qt Designer."));
            file_.clear(); // read again once shown: Qt Designer may change it
            return;
        }
}

} // namespace launcher
