#include "program.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Metric twin of the classic sans serif, installed by the set-up.
const QString kPinnedFamily = QStringLiteral("Liberation Sans");
} // namespace

void SetUpRunTime(QApplication& application, const QString& programName)
{
    QApplication::setApplicationName(programName);

    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), kPinnedFamily);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
