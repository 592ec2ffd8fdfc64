// SPDX-License-Identifier: MIT
#include "filter.h"

#include <QStringList>

#include <algorithm>

namespace launcher {

// The text is decomposed with NFKD, the non-spacing marks that result are dropped and the rest is
// lower-cased: "Ecuación" becomes "ecuacion".
QString Folded(const QString& text)
{
    // Decomposed, an accented letter is its base letter followed by its marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    for (const QChar character : decomposed)
        if (character.category() != QChar::Mark_NonSpacing)
            folded.append(character.toLower());
    return folded;
}

bool Matches(const CourseProgram& program, const QString& filter)
{
    // The fields are joined with newlines, so a space-free word can't match the end of one field
    // and the start of the next.
    const QString described = Folded(QStringList{program.title, program.windowTitle, program.topic,
                                                 program.summary, program.folder}.join(u'\n'));
    // SkipEmptyParts: an empty or all-blank filter gives no words, and all_of over none is true.
    const QStringList words = Folded(filter).split(u' ', Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) { return described.contains(word); });
}

Closeness ClosenessOf(const CourseProgram& program, const QString& filter)
{
    // Only the outer blanks are trimmed, so "while loops" is compared as one prefix. An empty
    // filter is a prefix of every name and gives Name.
    const QString begin = Folded(filter.trimmed());
    if (Folded(program.title).startsWith(begin))
        return Closeness::Name;
    // For "whileloops", the name "CountLoops" fails but the window title "WhileLoops tipo For"
    // starts with it.
    return Folded(program.windowTitle).startsWith(begin) ? Closeness::WindowTitle : Closeness::Answers;
}

} // namespace launcher
