#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whole programs on a real display, worked from the outside as a screen
reader works them: windows and dialogs over AT-SPI, and the exit status.

  dbus-run-session -- tools/tests/desktop_test.py <folder of the programs>

Starts its own Xvfb and accessibility bus inside the session bus it is given.
"""
import os
import subprocess
import sys
import unittest

BIN = os.path.abspath(sys.argv.pop(1))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import desktop  # noqa: E402

SERVERS = desktop.start()

import atspi  # noqa: E402  (the buses must be up before pyatspi connects)
import pyatspi  # noqa: E402


class Program:
    """One run of a program, with its accessible application."""

    def __init__(self, name):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="es_ES.UTF-8")
        self.process = subprocess.Popen([os.path.join(BIN, name)], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = atspi.application(name)

    def exit_status(self):
        return self.process.wait(timeout=15)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class DesktopTest(unittest.TestCase):
    def run_program(self, name):
        program = Program(name)
        self.addCleanup(program.close)
        return program

    def test_every_window_opens_as_a_frame_whose_shown_boxes_are_named(self):
        with open(os.path.join(BIN, "..", "programs.txt")) as catalogue:
            programs = catalogue.read().split()
        self.assertTrue(programs)
        # Every program of the catalogue is built: a missing one is a broken build.
        self.assertEqual([name for name in programs if not os.access(os.path.join(BIN, name), os.X_OK)], [])
        for name in programs:
            with self.subTest(program=name):
                program = self.run_program(name)
                form = atspi.wait_for(lambda: next(w for w in program.app if w.getRoleName() == "frame"))
                boxes = pyatspi.findAllDescendants(form, lambda n: n.getRoleName() == "text" and
                                                   n.getState().contains(pyatspi.STATE_SHOWING))
                self.assertEqual([box for box in boxes if not box.name], [])
                program.close()

    def test_prompt_is_a_dialog_and_message_an_alert_titled_with_the_program(self):
        saludo = self.run_program("saludo")
        form = atspi.window(saludo.app, "frame", "Saludo")
        atspi.press(form, "Salúdame")
        prompt = atspi.window(saludo.app, "dialog", "Saludo")
        self.assertTrue(atspi.find(prompt, "label", "Introduce tu nombre"))
        atspi.type_into(atspi.find(prompt, "text"), " Ana")
        atspi.press(prompt, "Aceptar")
        message = atspi.wait_for(lambda: atspi.find(atspi.window(saludo.app, "alert", "Saludo"), "label", "Hola  Ana"))
        self.assertTrue(message)
        atspi.press(atspi.window(saludo.app, "alert", "Saludo"), "Aceptar")
        atspi.press(form, "Salir")
        self.assertEqual(saludo.exit_status(), 0)

    def test_run_time_error_is_shown_and_ends_with_status_one(self):
        suma = self.run_program("suma")
        form = atspi.window(suma.app, "frame", "Sumador")
        boxes = atspi.wait_for(lambda: [n for n in form if n is not None and n.getRoleName() == "text"])
        atspi.type_into(boxes[0], "abc")
        atspi.press(form, "Sumar")
        report = atspi.window(suma.app, "alert", "Suma")
        self.assertTrue(atspi.find(report, "label", "Error de ejecución: el valor no es un número"))
        atspi.press(report, "Aceptar")
        self.assertEqual(suma.exit_status(), 1)

    def test_output_area_reads_as_its_printed_lines(self):
        drill = self.run_program("arraydrill")
        form = atspi.window(drill.app, "frame", "Operaciones vectores")
        atspi.press(form, "Loto ordenado")
        area = atspi.find(form, "text")
        lines = atspi.wait_for(lambda: atspi.text_of(area)).split("\n")
        self.assertEqual(len(lines), 6)
        self.assertTrue(all(line.startswith(" ") and line.endswith(" ") for line in lines))
        atspi.press(form, "Salir")
        self.assertEqual(drill.exit_status(), 0)


if __name__ == "__main__":
    try:
        unittest.main(verbosity=2)
    finally:
        desktop.stop(SERVERS)
