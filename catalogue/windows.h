// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue.h"

#include <QWidget>

#include <functional>
#include <vector>

// Every program's window, for the tools and tests that look at all of them.
struct ProgramWindow {
    const CourseProgram& course;          // its catalogue entry
    std::function<QWidget*()> makeWindow; // builds its form and loads it, not yet shown
};

// In the catalogue's order.
const std::vector<ProgramWindow>& ProgramWindows();
