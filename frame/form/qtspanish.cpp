// SPDX-License-Identifier: MIT
#include "qtspanish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace {

// Loads the translations as the first context menu is asked for, before the
// control that shows it builds it.
class BeforeFirstMenu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            SpeakQtInSpanish();
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SpeakQtInSpanish()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void SpeakQtInSpanishWhenAsked()
{
    QCoreApplication::instance()->installEventFilter(new BeforeFirstMenu(QCoreApplication::instance()));
}
