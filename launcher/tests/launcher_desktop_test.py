#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The launcher on a real display, worked from the outside as a screen reader
works it: the filter, the list, a program opened as a process of its own, and
the code view, over AT-SPI.

  dbus-run-session -- launcher/tests/launcher_desktop_test.py <folder of the programs>

Starts its own Xvfb and accessibility bus inside the session bus it is given.
"""
import os
import signal
import subprocess
import sys
import unittest

BIN = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tools"))


import desktop  # noqa: E402

SERVERS = desktop.start("1280x800")

import atspi  # noqa: E402  (the buses must be up before pyatspi connects)
import pyatspi  # noqa: E402

ENVIRONMENT = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="es_ES.UTF-8")


def shown_rows(tree):
    """The names of the list's cells, topics and programs, as a screen reader gets them."""
    return [cell.name for cell in tree if cell is not None and cell.getRoleName() == "table cell"]


def kill_if_running(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class LauncherDesktopTest(unittest.TestCase):
    def setUp(self):
        self.launcher = subprocess.Popen([os.path.join(BIN, "launcher")], env=ENVIRONMENT,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.end, self.launcher)
        self.window = atspi.window(atspi.application("launcher"), "frame", "Ejercicios resueltos")

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.kill()
        process.wait()

    def test_filter_narrows_the_list_and_the_program_opens_on_its_own(self):
        atspi.type_into(atspi.wait_for(lambda: atspi.find(self.window, "text", "Buscar:")), "ecuacion")
        programs = atspi.wait_for(lambda: atspi.find(self.window, "tree", "Programas"))
        atspi.wait_for(lambda: "Suma" not in shown_rows(programs))
        rows = shown_rows(programs)
        self.assertIn("RootFinder", rows)
        self.assertIn("Ecuaciones", rows)
        self.assertNotIn("Formularios aritméticos", rows)

        # The filter selects the best match: the program whose name starts with the text.
        atspi.press(self.window, "Abrir")
        program = atspi.application("ecuaciones")
        self.addCleanup(kill_if_running, program.get_process_id())  # not the test's child: started detached
        form = atspi.window(program, "frame", "Resolución de una ecuación")
        self.assertTrue(atspi.find(form, "push button", "Salir"))
        self.assertIsNone(self.launcher.poll(), "the launcher goes on while the program runs")

        # A button that stays pressed while the code is shown: a check box to AT-SPI.
        atspi.wait_for(lambda: atspi.find(self.window, "check box", "Ver código")).queryAction().doAction(0)
        code = atspi.wait_for(lambda: atspi.text_of(atspi.find(self.window, "text", "Código")))
        self.assertIn("frmEcuacion::", code)

        atspi.press(form, "Salir")
        atspi.press(self.window, "Salir")
        self.assertEqual(self.launcher.wait(timeout=15), 0)

    def step_countloops(self):
        """CountLoops opened with Paso a paso: its application, process and window."""
        atspi.type_into(atspi.wait_for(lambda: atspi.find(self.window, "text", "Buscar:")), "countloops")
        atspi.press(self.window, "Paso a paso")
        program = atspi.application("countloops")
        pid = program.get_process_id()
        self.addCleanup(kill_if_running, pid)
        return program, pid, atspi.window(program, "frame", "WhileLoops tipo For")

    def status(self, start):
        """The step view's status line, once it begins with that text."""
        return atspi.wait_for(lambda: pyatspi.findDescendant(
            self.window, lambda n: n.getRoleName() == "label" and n.name.startswith(start)))

    def end_stepping(self, pid):
        """Terminar ends the stepped program; Salir then closes the launcher with 0."""
        atspi.press(self.window, "Terminar")
        atspi.wait_for(lambda: not os.path.exists(f"/proc/{pid}"))
        atspi.press(self.window, "Salir")
        self.assertEqual(self.launcher.wait(timeout=15), 0)

    def test_paso_a_paso_pauses_the_program_and_shows_its_variables(self):
        program, pid, form = self.step_countloops()

        atspi.press(form, "1: Secuencia creciente")
        first = self.status("En pausa: cmdEj1_Click, línea").name
        atspi.press(self.window, "Siguiente")  # the line asks for the count, and waits for it
        prompt = atspi.wait_for(lambda: atspi.find(program, "dialog"))
        atspi.type_into(atspi.wait_for(lambda: atspi.find(prompt, "text")), "3")
        atspi.press(prompt, "Aceptar")
        atspi.wait_for(lambda: atspi.find(self.window, "table cell", "3, cambió"))  # a changed value says so
        self.assertNotEqual(self.status("En pausa").name, first)
        variables = atspi.find(self.window, "table", "Variables")
        self.assertIn("n", [cell.name for cell in variables if cell is not None])

        self.end_stepping(pid)

    def test_ejecutar_hasta_aqui_runs_past_a_loop_and_vigilar_stops_on_a_change(self):
        program, pid, form = self.step_countloops()

        atspi.press(form, "7: Factorial")
        self.status("En pausa: cmdEj7_Click, línea 115")
        atspi.press(self.window, "Siguiente")
        self.status("En pausa: cmdEj7_Click, línea 116")
        atspi.press(self.window, "Siguiente")  # the line asks for n, and waits for it
        prompt = atspi.wait_for(lambda: atspi.find(program, "dialog"))
        atspi.type_into(atspi.wait_for(lambda: atspi.find(prompt, "text")), "5")
        atspi.press(prompt, "Aceptar")
        self.status("En pausa: cmdEj7_Click, línea 117")
        atspi.press(self.window, "Siguiente")
        self.status("En pausa: cmdEj7_Click, línea 118")

        # f chosen in the table as a screen reader selects a row, and watched.
        table = atspi.find(self.window, "table", "Variables").queryTable()
        row = next(r for r in range(table.nRows) if table.getAccessibleAt(r, 0).name == "f")
        table.addRowSelection(row)
        atspi.press(self.window, "Vigilar")
        self.status("Se vigila f: Continuar se parará cuando cambie.")
        atspi.wait_for(lambda: atspi.find(self.window, "table cell", "f (vigilada)"))
        atspi.press(self.window, "Continuar")
        self.status("En pausa: cmdEj7_Click, línea 118: f pasa de 1 a 2.")
        atspi.press(self.window, "Continuar")
        self.status("En pausa: cmdEj7_Click, línea 118: f pasa de 2 a 6.")

        # The caret on the line after the loop: Ejecutar hasta aquí runs its last passes.
        code = atspi.find(self.window, "text", "Código")
        lines = atspi.text_of(code).split("\n")
        after = next(number for number, line in enumerate(lines, 1) if "Print(NumberText(n)" in line)
        code.queryText().setCaretOffset(sum(len(line) + 1 for line in lines[:after - 1]))
        atspi.press(self.window, "Ejecutar hasta aquí")
        self.status(f"En pausa: cmdEj7_Click, línea {after}")
        atspi.wait_for(lambda: atspi.find(self.window, "table cell", "120, cambió"))

        self.end_stepping(pid)


if __name__ == "__main__":
    try:
        unittest.main(verbosity=2)
    finally:
        desktop.stop(SERVERS)
