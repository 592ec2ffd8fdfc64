// SPDX-License-Identifier: MIT
#pragma once

// How screen readers see the programs' windows: the form as the
// application's window, which tells of the key that repeats the last result,
// message boxes as alerts (spoken the moment they open), input prompts as
// dialogs, and text boxes with their whole text.
void PresentWindowsToScreenReaders();
