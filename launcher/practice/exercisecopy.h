// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"
#include "suite.h"

#include <QString>
#include <QStringList>

namespace launcher {

// A student's own copy of one exercise, in <home>/<program>/ (home being
// Documents/Ejercicios): the program's sources, side by side under their
// own names, and a CMakeLists.txt that builds them against the course's
// frame into <copy>/build/. The suite's own files are only ever read.
class ExerciseCopy {
public:
    ExerciseCopy(const CourseProgram& program, SuiteLayout suite, QString home = DefaultHome());

    static QString DefaultHome(); // Documents/Ejercicios

    const CourseProgram& Original() const { return original_; }
    QString Folder() const { return folder_; }
    QString BuildFolder() const { return folder_ + QStringLiteral("/build"); }
    QStringList Files() const { return files_; } // the program's order: handlers first
    QString FilePath(const QString& file) const { return folder_ + u'/' + file; }
    QString OriginalPath(const QString& file) const;

    // Whether the copy is there, whole; the files missing from it otherwise.
    bool Exists() const;
    QStringList MissingFiles() const;

    // Makes the copy, or what is missing of it; files already there stay as
    // the student left them. False with the reason in one sentence.
    bool Make(QString* error);

    QString Read(const QString& file) const;
    // Atomic: the file is either as it was or wholly the new text.
    bool Save(const QString& file, const QString& text, QString* error);
    bool IsChanged(const QString& file) const; // differs from the original

    // A change not yet saved, kept beside the copy so that a crash of the
    // launcher loses none of it: written as it is typed, dropped on saving.
    bool SaveDraft(const QString& file, const QString& text);
    QString Draft(const QString& file) const; // null when there is none
    void DropDraft(const QString& file);
    QStringList FilesWithDrafts() const;

    // Back to the original exercise: every changed file is first kept aside
    // as <file>.anterior (or .anterior-2, ...), then the original's text put
    // back. The names kept aside, or false with the reason.
    bool RestoreOriginal(QStringList* keptAside, QString* error);

    // The program as the step engine and Abrir take it: the copy's build
    // for the program, the copy's files as its sources, the suite's own
    // folder for everything else.
    const CourseProgram& Program() const { return program_; }
    SuiteLayout Layout() const;
    QString ProgramPath() const { return BuildFolder() + u'/' + original_.folder; }

    // The copy's CMakeLists.txt, as Make writes it.
    QString BuildDescription() const;

private:
    QString DraftPath(const QString& file) const;

    CourseProgram original_;
    CourseProgram program_;
    SuiteLayout suite_;
    QString folder_;
    QStringList files_;
};

} // namespace launcher
