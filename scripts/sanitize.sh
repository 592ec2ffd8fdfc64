#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by ./test: the in-process tests (those labelled in_process: the QtTest
# executables of add_course_test that need neither gdb nor g++) under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/, built
# with -O1, with the frame and every program they need; the main build leaves
# them to this tree. The tests of whole programs on a real display, under a
# screen reader, under gdb or strace, and the package's, are the main
# build's. Any sanitizer report ends the test that made it, which fails. The
# programs' statement tables are the main build's (build/bin), which ./test
# has made before: libclang parses the sources once.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-sanitize
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"

# clang builds this tree in half the time gcc takes; line tables are all the
# reports need.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only -fno-omit-frame-pointer $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$sanitizers" -DCMAKE_MODULE_LINKER_FLAGS_SANITIZE="$sanitizers" \
  -DSTATEMENT_TABLES_FROM="$root/build/bin" >/dev/null

cd "$build"
cmake --build "$build" -j "$(nproc)" --target in_process_tests

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
# The random sessions: three hundred of each program.
export SESSIONS=300
ctest --output-on-failure -j "$(nproc)" -L in_process
