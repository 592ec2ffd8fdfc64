#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Every program's window, for the tools and tests that look at all of them.
struct ProgramWindow {
    QString program;                      // the program's name, as in its title bars
    QString folder;                       // its folder and executable name
    std::function<QWidget*()> makeWindow; // builds its form, not yet shown
};

const std::vector<ProgramWindow>& ProgramWindows();
