#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by ./test: the whole suite under AddressSanitizer and UndefinedBehavior-
# Sanitizer, in build-sanitize/. Every test that runs in-process (the QtTest
# executables of add_course_test, under the offscreen platform) is built with
# -O1, with the frame and every program it needs, and ctest runs them; the
# tests of whole programs on a real display, under a screen reader or under
# strace, and the package's, are left to the main build. Any sanitizer report
# ends the test that made it, which fails. The programs' statement tables are
# the main build's (build/bin), which ./test has made before: libclang parses
# the sources once.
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

# The in-process tests, each an executable of its own name, but for those
# labelled gdb, whose expected steps are the main build's compiler's, and
# those labelled g++, which build a student's copy with g++ against the frame.
cd "$build"
tests=$(ctest -N --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    if "QT_QPA_PLATFORM=offscreen" in properties.get("ENVIRONMENT", []) and not {"gdb", "g++"} & set(properties.get("LABELS", [])):
        print(test["name"])')
# shellcheck disable=SC2086 # one target a word
cmake --build "$build" -j "$(nproc)" --target $tests

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
# The random sessions here are the hundred after the main build's two hundred.
export SESSIONS_SEED=201 SESSIONS=100
ctest --output-on-failure -j "$(nproc)" -R "^($(paste -sd '|' <<<"$tests"))\$"
