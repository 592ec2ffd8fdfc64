#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/atspi_session.sh <program> [button caption]: opens the program under
# Xvfb with the accessibility bus running and prints what a screen reader
# sees, after pressing the button when one is named. Needs xvfb, dbus-x11,
# at-spi2-core and python3-pyatspi.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$1
shift
export DISPLAY=:97 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
LC_ALL=${LC_ALL:-es_ES.UTF-8} "$root/build/bin/$program" &
app=$!
trap 'kill $app $xvfb $DBUS_SESSION_BUS_PID 2>/dev/null || true' EXIT
sleep 1
/usr/bin/python3 "$root/tools/atspi_dump.py" "$program" "$@"
