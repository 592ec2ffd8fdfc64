// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The catalogue of programs: every program's window, for the tools and tests
// that look at all of them.
struct ProgramWindow {
    QString program;                      // the program's name, as in its title bars
    QString folder;                       // its folder and executable name
    QString topic;                        // the course's topic it belongs to
    QString summary;                      // what a student practises with it
    std::function<QWidget*()> makeWindow; // builds its form and loads it, not yet shown
};

const std::vector<ProgramWindow>& ProgramWindows();
