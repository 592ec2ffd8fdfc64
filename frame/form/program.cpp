// SPDX-License-Identifier: MIT
#include "program.h"

#include "accessibility.h"
#include "announcement.h"
#include "fonts.h"
#include "qtspanish.h"

void SetUpRunTime(const QString& programName)
{
    QApplication::setApplicationName(programName);

    // The rest is the same for every window; tools that show several set it up once.
    static bool ready = false;
    if (ready)
        return;
    ready = true;

    PinFonts();
    PresentWindowsToScreenReaders();
    ListenForRepeatKey();
    SpeakQtInSpanishWhenAsked(); // a text box's own menu
}
