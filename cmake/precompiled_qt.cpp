// SPDX-License-Identifier: MIT
// The target that compiles the shared precompiled header of Qt (see
// use_precompiled_qt in CourseProgram.cmake) needs a source of its own.
