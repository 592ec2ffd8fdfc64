// SPDX-License-Identifier: MIT
#pragma once

#include "copybuild.h"
#include "exercisecopy.h"
#include "studentrun.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace launcher {

class CodeView;
class DebugSession;

// The launcher's controls that Practicar works with.
struct PracticeControls {
    QWidget* window;
    QAbstractButton* practicar; // checked while the student's version is shown
    QWidget* bar;               // Compilar y abrir, Volver al original, Editar el formulario, the progress line
    QAbstractButton* compilar;
    QAbstractButton* original;
    QAbstractButton* formulario;
    QAbstractButton* cancelar;
    QLabel* copia;              // whose version is shown, where, and whether it is built
    QLabel* progreso;
    QListWidget* errores;
    QComboBox* archivo;
    CodeView* codigo;
};

// Practicar: the student's own copy of the selected exercise, shown and
// edited in the code view (Ctrl+S saves; a change not yet saved is kept as
// a draft and offered back after a crash), built by Compilar y abrir with
// its errors marked on their lines and listed (F8, Shift+F8), and opened or
// stepped through in place of the original while it is shown.
class PracticeMode : public QObject {
    Q_OBJECT
public:
    PracticeMode(const PracticeControls& controls, SuiteLayout suite, QObject* parent = nullptr);
    ~PracticeMode() override;

    // The copy's home: Documents/Ejercicios, or a test's.
    void SetHome(const QString& home) { home_ = home; }
    // Questions to the student (Volver al original, a draft to recover):
    // a message box, or a test's answer.
    using Asker = std::function<bool(const QString& question)>;
    void SetAsker(Asker asker) { asker_ = std::move(asker); }

    // Shows the student's copy of the program, made or found; false, with
    // the reason said, when it cannot be made.
    bool Begin(const CourseProgram& program);
    void End(); // back to the original, read-only
    bool IsShowing(const CourseProgram* program) const;
    const ExerciseCopy* Copy() const { return copy_.get(); }

    QStringList Files() const;
    void ShowFile(const QString& file); // the Archivo list's choice
    bool Save();                        // Ctrl+S: the file shown

    // Abrir on the student's version: its last good build.
    bool OpenProgram();
    // Paso a paso on it, or none (said) while it has never been built.
    std::unique_ptr<DebugSession> StepSession();

    void CompileAndOpen();
    void RestoreOriginal();
    void EditForm();
    void MoveToError(int step); // F8 (+1) and Shift+F8 (-1)

    const BuildResult& LastBuild() const { return last_; }

signals:
    void Opened(); // the student's program has been started

private:
    void Said(const QString& text);
    void ShowState();
    void KeepDraft();
    void Built(const BuildResult& result);
    void ShowDiagnostics();
    void ShowDiagnosticsOfFile();
    void lstErrores_Activated(const QListWidgetItem* item);

    PracticeControls ui_;
    SuiteLayout suite_;
    QString home_ = ExerciseCopy::DefaultHome();
    Asker asker_;
    std::unique_ptr<ExerciseCopy> copy_;
    QString file_;             // the copy's file shown
    bool dirty_ = false;       // the file shown has changes not yet saved
    bool loading_ = false;     // the view is being filled, not edited
    bool changedSinceBuild_ = false;
    int errorShown_ = -1;      // the row of «Errores» whose line the caret went to
    bool openWhenBuilt_ = false;
    CopyBuild build_;
    StudentRun runs_;
    BuildResult last_;
    QTimer draft_;
};

} // namespace launcher
