// SPDX-License-Identifier: MIT
#pragma once

// Qt's own texts (the standard dialogs' buttons, the context menus of text
// boxes and of read-only text) in Spanish, from the translations Qt ships
// (qtbase_es). Loaded once; nothing happens when they are not installed.
void SpeakQtInSpanish();

// The same, put off until Qt first needs its texts: before the first context
// menu (SpeakQtInSpanish before the first dialog), so that opening a window
// costs nothing more.
void SpeakQtInSpanishWhenAsked();
