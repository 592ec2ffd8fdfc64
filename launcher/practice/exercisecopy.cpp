// SPDX-License-Identifier: MIT
#include "exercisecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace launcher {

namespace {

// Drafts are kept in this subfolder of the copy, each under its file's own name.
const QString DraftFolder = QStringLiteral(".sin-guardar");
const QString BuildFile = QStringLiteral("CMakeLists.txt");

// The form's class, as its handlers name it (suma::frmSuma::cmdSum_Click).
QString FormClass(const CourseProgram& program)
{
    // Takes the first handler whose last :: is not at its start and keeps what precedes that ::,
    // so suma::frmSuma::cmdSum_Click gives suma::frmSuma; with no such handler the form is empty.
    for (const QString& handler : program.handlers) {
        const qsizetype last = handler.lastIndexOf(QStringLiteral("::"));
        if (last > 0)
            return handler.left(last);
    }
    return {};
}

// A CMake argument quoted: names of the course's files and titles, which
// may hold spaces or accents.
QString Quoted(const QString& text)
{
    QString quoted = text;
    // Backslashes are escaped first, so the backslashes added before quotes and dollars are not
    // doubled again: a"b$ becomes "a\"b\$".
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'$', QStringLiteral("\\$"));
    return u'"' + quoted + u'"';
}

// QSaveFile writes to a temporary file and only commit replaces the target, so a failed open, a
// short write or a failed commit leaves the old file whole and sets error.
bool Write(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("No se puede guardar %1: %2.").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

// An unreadable file reads as empty, the same as an empty one.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// original_ keeps the suite's source paths while program_ gets the bare file names in the same
// order, so one index links a copy's file to its original.
ExerciseCopy::ExerciseCopy(const CourseProgram& program, SuiteLayout suite, QString home)
    : original_(program), program_(program), suite_(std::move(suite)), folder_(home + u'/' + program.folder)
{
    for (const QString& source : program.sources)
        files_ << QFileInfo(source).fileName();
    program_.sources = files_;
}

QString ExerciseCopy::DefaultHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Ejercicios");
}

QString ExerciseCopy::OriginalPath(const QString& file) const
{
    // A name not in files_ gives index -1, and value(-1) an empty path, which is what reaches
    // SourcePath.
    return suite_.SourcePath(original_.sources.value(files_.indexOf(file)));
}

QStringList ExerciseCopy::MissingFiles() const
{
    QStringList missing;
    // The build description counts as part of the copy, so a missing CMakeLists.txt is written
    // again by Make.
    for (const QString& file : files_ + QStringList{BuildFile})
        if (!QFileInfo(FilePath(file)).isFile())
            missing << file;
    return missing;
}

bool ExerciseCopy::Exists() const { return QFileInfo(folder_).isDir() && MissingFiles().isEmpty(); }

bool ExerciseCopy::Make(QString* error)
{
    if (!QDir().mkpath(folder_)) {
        if (error)
            *error = QStringLiteral("No se puede crear la carpeta %1.").arg(QDir::toNativeSeparators(folder_));
        return false;
    }
    // Only missing files are written, so a student's edits survive; CMakeLists.txt is generated,
    // sources come from the suite, and an empty original counts as not found.
    for (const QString& file : MissingFiles()) {
        const QByteArray content = file == BuildFile ? BuildDescription().toUtf8() : ReadBytes(OriginalPath(file));
        if (file != BuildFile && content.isEmpty()) {
            if (error)
                *error = QStringLiteral("No se encuentra el original de %1 en %2.")
                             .arg(file, QDir::toNativeSeparators(OriginalPath(file)));
            return false;
        }
        if (!Write(FilePath(file), content, error))
            return false;
        // The original may be read-only (an installed suite): the copy is the student's.
        QFile::setPermissions(FilePath(file), QFile::permissions(FilePath(file)) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

QString ExerciseCopy::Read(const QString& file) const { return QString::fromUtf8(ReadBytes(FilePath(file))); }

bool ExerciseCopy::Save(const QString& file, const QString& text, QString* error)
{
    // The draft is dropped only once the file is written, so a failed save keeps it.
    if (!Write(FilePath(file), text.toUtf8(), error))
        return false;
    DropDraft(file);
    return true;
}

bool ExerciseCopy::IsChanged(const QString& file) const
{
    // Compares whole contents byte by byte, reading both files on each call.
    return ReadBytes(FilePath(file)) != ReadBytes(OriginalPath(file));
}

QString ExerciseCopy::DraftPath(const QString& file) const { return folder_ + u'/' + DraftFolder + u'/' + file; }

bool ExerciseCopy::SaveDraft(const QString& file, const QString& text)
{
    return QDir().mkpath(folder_ + u'/' + DraftFolder) && Write(DraftPath(file), text.toUtf8(), nullptr);
}

QString ExerciseCopy::Draft(const QString& file) const
{
    QFile draft(DraftPath(file));
    if (!draft.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(draft.readAll());
}

void ExerciseCopy::DropDraft(const QString& file) { QFile::remove(DraftPath(file)); }

QStringList ExerciseCopy::FilesWithDrafts() const
{
    QStringList drafts;
    // A draft equal to the saved file has nothing to recover and is not listed.
    for (const QString& file : files_)
        if (QFileInfo::exists(DraftPath(file)) && Draft(file) != Read(file))
            drafts << file;
    return drafts;
}

bool ExerciseCopy::RestoreOriginal(QStringList* keptAside, QString* error)
{
    // Files are handled in order and the first failure returns at once, leaving earlier files
    // already restored; CMakeLists.txt is not touched.
    for (const QString& file : files_) {
        DropDraft(file);
        // A file missing from the copy has nothing to keep aside and is written straight from the
        // original.
        if (!QFileInfo::exists(FilePath(file))) {
            if (!Write(FilePath(file), ReadBytes(OriginalPath(file)), error))
                return false;
            continue;
        }
        if (!IsChanged(file))
            continue;
        QString aside = FilePath(file) + QStringLiteral(".anterior");
        // n starts at 2: with .anterior and .anterior-2 taken, the text goes to .anterior-3.
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = FilePath(file) + QStringLiteral(".anterior-%1").arg(n);
        // Copied, not renamed: the student's file is never missing, even for a moment.
        if (!QFile::copy(FilePath(file), aside)) {
            if (error)
                *error = QStringLiteral("No se puede guardar aparte %1.").arg(QDir::toNativeSeparators(aside));
            return false;
        }
        if (!Write(FilePath(file), ReadBytes(OriginalPath(file)), error))
            return false;
        if (keptAside)
            *keptAside << QFileInfo(aside).fileName();
    }
    return true;
}

SuiteLayout ExerciseCopy::Layout() const { return {BuildFolder(), suite_.sourcesFolder}; }

QString ExerciseCopy::BuildDescription() const
{
    // Named after the first file: frmsuma.cpp gives frmsuma.h.
    const QString header = QFileInfo(files_.value(0)).completeBaseName() + QStringLiteral(".h");
    QStringList sources;
    for (const QString& file : files_)
        sources << Quoted(file);
    // The multi-argument arg fills every marker in one pass, so a % in a title is not read as a
    // marker; the project name is the folder, unquoted.
    return QStringLiteral(
               "# Tu versión de %1, construida con el marco de los ejercicios (Practicar).\n"
               "cmake_minimum_required(VERSION 3.25)\n"
               "project(%2 LANGUAGES CXX)\n"
               "find_package(CourseFrame REQUIRED)\n"
               "course_frame_program(%2 TITLE %3 FORM %4 HEADER %5\n"
               "  SOURCES %6)\n")
        .arg(original_.title, original_.folder, Quoted(original_.title), FormClass(original_), Quoted(header),
             sources.join(u' '));
}

} // namespace launcher
