#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Paso a paso's start-up as a screen reader meets it, next to Abrir's: from
the press of the launcher's button (over AT-SPI) to the program's window that
answers, its Salir button found. Run it by hand after a build (not part of
ctest):

  dbus-run-session -- bench/stepping_startup.py build/bin [runs]

The launcher runs on a virtual display with the accessibility bus; CountLoops
is selected. Each round opens it with Abrir (then ends it) and with Paso a
paso (then Terminar, and the time a student takes to come back to the
button, during which the launcher makes gdb and the program ready again).
The first Paso a paso, made ready by the selection, is given apart from the
later ones, after Terminar. Medians; the ratios are printed, not the times.
Target: at most 1.5 times Abrir.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

BIN = os.path.abspath(sys.argv[1])
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 7
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(SOURCE, "tools"))

import desktop  # noqa: E402

SERVERS = desktop.start("1280x800")

import atspi  # noqa: E402  (the buses must be up before pyatspi connects)
import pyatspi  # noqa: E402

PROGRAM, TITLE = "countloops", "WhileLoops tipo For"
READING = 2.0  # seconds a student takes between two runs


def program_running():
    return any(app is not None and app.name.lower() == PROGRAM for app in pyatspi.Registry.getDesktop(0))


def answering_window(pressed):
    """Seconds from pressed to the program's window that answers."""
    program = atspi.application(PROGRAM)
    form = atspi.window(program, "frame", TITLE)
    atspi.wait_for(lambda: atspi.find(form, "push button", "Salir"))
    return time.monotonic() - pressed, program


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="es_ES.UTF-8")
    launcher = subprocess.Popen([os.path.join(BIN, "launcher")], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = atspi.window(atspi.application("launcher"), "frame", "Ejercicios resueltos")
        atspi.type_into(atspi.wait_for(lambda: atspi.find(window, "text", "Buscar:")), PROGRAM)
        abrir = atspi.wait_for(lambda: atspi.find(window, "push button", "Abrir")).queryAction()
        paso = atspi.wait_for(lambda: atspi.find(window, "push button", "Paso a paso")).queryAction()
        time.sleep(READING)  # the selection rests: gdb is made ready
        opened, stepped = [], []
        for _ in range(RUNS):
            pressed = time.monotonic()
            abrir.doAction(0)
            seconds, program = answering_window(pressed)
            opened.append(seconds)
            os.kill(program.get_process_id(), signal.SIGKILL)
            atspi.wait_for(lambda: not program_running())
            time.sleep(READING)

            pressed = time.monotonic()
            paso.doAction(0)
            seconds, program = answering_window(pressed)
            stepped.append(seconds)
            atspi.press(window, "Terminar")
            atspi.wait_for(lambda: not program_running())
            time.sleep(READING)
        abrir_median = statistics.median(opened)
        print(f"first Paso a paso / Abrir: {stepped[0] / abrir_median:.2f}")
        later = [seconds / abrir_median for seconds in stepped[1:]]
        print(f"Paso a paso after Terminar / Abrir: median {statistics.median(later):.2f}, "
              f"from {min(later):.2f} to {max(later):.2f} ({len(later)} runs)")
    finally:
        launcher.kill()
        launcher.wait()
        desktop.stop(SERVERS)


if __name__ == "__main__":
    main()
