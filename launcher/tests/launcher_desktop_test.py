#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The launcher on a real display, worked from the outside as a screen reader
works it: the filter, the list, a program opened as a process of its own, the
code view, and a student's own copy under Practicar, over AT-SPI. Each
launcher runs with a temporary HOME, where its copies go.

  dbus-run-session -- launcher/tests/launcher_desktop_test.py <folder of the programs>

Starts its own Xvfb and accessibility bus inside the session bus it is given.
"""
import csv
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

BIN = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tools"))


import desktop  # noqa: E402

SERVERS = desktop.start("1280x800")

import atspi  # noqa: E402  (the buses must be up before pyatspi connects)
import pyatspi  # noqa: E402

ENVIRONMENT = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="es_ES.UTF-8")
ENVIRONMENT.pop("XDG_CONFIG_HOME", None)  # the documents folder follows HOME, a temporary one
# A student's copy is built by CMake and g++ from scratch on its first
# Compilar y abrir: minutes on a loaded two-core machine.
SECONDS_TO_BUILD = 900


def shown_rows(tree):
    """The names of the list's cells, topics and programs, as a screen reader gets them."""
    return [cell.name for cell in tree if cell is not None and cell.getRoleName() == "table cell"]


def answer_file_dialog(app, path):
    """Qt's file dialog, answered as a screen reader's user answers it: the
    whole path typed into its file name box, then its Save or Open button."""
    dialog = atspi.wait_for(lambda: atspi.find(app, "dialog"))
    box = atspi.wait_for(lambda: pyatspi.findDescendant(
        dialog, lambda n: n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_FOCUSED)))
    atspi.type_into(box, path)
    accept = atspi.wait_for(lambda: pyatspi.findDescendant(
        dialog, lambda n: n.getRoleName() == "push button" and n.name in ("Guardar", "Save", "Abrir", "Open")))
    accept.queryAction().doAction(0)
    atspi.wait_for(lambda: atspi.find(app, "dialog") is None)


def column(table, header):
    """A column of the table, each cell as a screen reader reads it."""
    index = next(c for c in range(table.nColumns) if table.getColumnDescription(c) == header)
    return [table.getAccessibleAt(r, index).name for r in range(table.nRows)]


def line_of(text, offset):
    """The 1-based line of the text where the offset is."""
    return text.count("\n", 0, offset) + 1


def kill_if_running(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class LauncherDesktopTest(unittest.TestCase):
    def setUp(self):
        # A home of its own: what the launcher keeps there (a student's copy) is the test's.
        self.home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.launcher = subprocess.Popen([os.path.join(BIN, "launcher")], env=dict(ENVIRONMENT, HOME=self.home),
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

    def test_prueba_de_escritorio_is_read_exported_saved_and_replayed(self):
        atspi.type_into(atspi.wait_for(lambda: atspi.find(self.window, "text", "Buscar:")), "loopreview")
        atspi.press(self.window, "Paso a paso")
        program = atspi.application("loopreview")
        pid = program.get_process_id()
        self.addCleanup(kill_if_running, pid)
        form = atspi.window(program, "frame", "WhileLoops (repaso)")

        # The first exercise with 6, through two passes of its loop.
        atspi.press(form, "1: Reducción a 1")
        self.status("En pausa: cmdEj1_Click, línea 31")
        atspi.press(self.window, "Siguiente")
        self.status("En pausa: cmdEj1_Click, línea 32")
        atspi.press(self.window, "Siguiente")  # the line asks for n, and waits for it
        prompt = atspi.wait_for(lambda: atspi.find(program, "dialog"))
        atspi.type_into(atspi.wait_for(lambda: atspi.find(prompt, "text")), "6")
        atspi.press(prompt, "Aceptar")
        lines = [31, 32, 33, 37, 38, 39, 40, 41, 38, 39, 40, 41, 38]
        self.status("En pausa: cmdEj1_Click, línea 33")
        for line in lines[3:]:
            atspi.press(self.window, "Siguiente")
            self.status(f"En pausa: cmdEj1_Click, línea {line}")

        # n's column read down, as a screen reader reads it, and the lines in order.
        table = atspi.find(self.window, "table", "Prueba de escritorio").queryTable()
        self.assertEqual(table.nRows, len(lines))
        n = [value.removesuffix(", cambió") for value in column(table, "n") if value and value != "sin valor"]
        self.assertEqual([v for i, v in enumerate(n) if i == 0 or v != n[i - 1]], ["6", "3", "10"])
        self.assertEqual(column(table, "Línea"), [str(line) for line in lines])
        self.assertEqual(table.getAccessibleAt(len(lines) - 1, 0).name,
                         f"Paso {len(lines)}, línea 38, n = 10, pasos = 2")

        # Exported as CSV, and read back as a spreadsheet reads it.
        folder = tempfile.mkdtemp()
        launcher = atspi.application("launcher")
        atspi.press(self.window, "Exportar…")
        answer_file_dialog(launcher, os.path.join(folder, "prueba.csv"))
        self.status("Tabla exportada a prueba.csv.")
        with open(os.path.join(folder, "prueba.csv"), encoding="utf-8-sig", newline="") as exported:
            rows = list(csv.reader(io.StringIO(exported.read()), delimiter=";"))
        self.assertEqual(rows[0][:3], ["Paso", "Rutina", "Línea"])
        self.assertEqual(rows[0][-1], "Qué ha pasado")
        self.assertEqual([row[2] for row in rows[1:]], [str(line) for line in lines])

        # Saved, the run ended, and the saved run opened: replayed with no program running.
        atspi.press(self.window, "Guardar la prueba")
        answer_file_dialog(launcher, os.path.join(folder, "reduccion"))
        self.status("Prueba guardada en reduccion.prueba.json.")
        atspi.press(self.window, "Terminar")
        atspi.wait_for(lambda: not os.path.exists(f"/proc/{pid}"))
        atspi.press(self.window, "Abrir una prueba…")
        answer_file_dialog(launcher, os.path.join(folder, "reduccion.prueba.json"))
        self.status(f"Repetición de una prueba guardada de loopreview, con {len(lines)} pasos")
        atspi.press(self.window, "Atrás")
        self.status(f"Repetición de una prueba guardada. Paso {len(lines) - 1} de {len(lines)}: cmdEj1_Click, línea 41")
        atspi.press(self.window, "Atrás")
        self.status(f"Repetición de una prueba guardada. Paso {len(lines) - 2} de {len(lines)}: cmdEj1_Click, línea 40")
        self.assertIsNone(atspi.running("loopreview"))
        code = atspi.text_of(atspi.find(self.window, "text", "Código")).split("\n")
        self.assertIn("++pasos;", code[38])

        atspi.press(self.window, "Salir")
        self.assertEqual(self.launcher.wait(timeout=15), 0)

    def test_practicar_edits_builds_and_runs_a_copy_and_shows_its_error_on_its_line(self):
        atspi.type_into(atspi.wait_for(lambda: atspi.find(self.window, "text", "Buscar:")), "suma")
        atspi.wait_for(lambda: atspi.find(self.window, "check box", "Practicar")).queryAction().doAction(0)
        folder = os.path.join(self.home, "Documents", "Ejercicios", "suma")
        self.status(f"Tu versión de Suma, con cambios sin compilar. Está en {folder}.")
        code = atspi.find(self.window, "text", "Código")
        self.assertTrue(code.getState().contains(pyatspi.STATE_EDITABLE))
        original = atspi.wait_for(lambda: atspi.text_of(code) if "op1 + op2;" in atspi.text_of(code) else None)

        # The sum made a product, through the code view's editable text.
        plus = original.index("op1 + op2;") + len("op1 ")
        editable = code.queryEditableText()
        editable.deleteText(plus, plus + 1)
        editable.insertText(plus, "*", 1)
        self.status("Tu versión de Suma, con cambios sin guardar.")
        atspi.press(self.window, "Compilar y abrir")
        suma = atspi.application("suma", SECONDS_TO_BUILD)
        pid = suma.get_process_id()
        self.addCleanup(kill_if_running, pid)  # started detached: not the test's child
        self.assertIn(os.path.join(folder, "build"), os.readlink(f"/proc/{pid}/exe"))
        form = atspi.window(suma, "frame", "Sumador")
        atspi.type_into(atspi.wait_for(lambda: atspi.find(form, "text", "Primer sumando")), "6")
        atspi.type_into(atspi.find(form, "text", "Segundo sumando"), "7")
        atspi.press(form, "Sumar")
        atspi.wait_for(lambda: atspi.text_of(atspi.find(form, "text", "Resultado")) == "42")
        atspi.press(form, "Salir")
        atspi.wait_for(lambda: not os.path.exists(f"/proc/{pid}"))

        # A semicolon taken away: nothing opens, the error is on its line.
        product = atspi.text_of(code)
        semicolon = product.index("op1 * op2;") + len("op1 * op2")
        code.queryEditableText().deleteText(semicolon, semicolon + 1)
        atspi.press(self.window, "Compilar y abrir")
        sentence = "Falta un punto y coma al final de la línea 26."
        atspi.wait_for(lambda: atspi.find(self.window, "list item", f"frmsuma.cpp, línea 26: {sentence}"),
                       SECONDS_TO_BUILD)
        self.status("No se ha podido compilar: ")
        self.assertEqual(line_of(atspi.text_of(code), code.queryText().caretOffset), 26)
        self.assertIsNone(atspi.running("suma"))

        # Volver al original, its question answered: the original text, the student's kept aside.
        atspi.press(self.window, "Volver al original")
        question = atspi.wait_for(lambda: atspi.find(atspi.application("launcher"), "alert"))
        self.assertTrue(pyatspi.findDescendant(
            question, lambda n: n.getRoleName() == "label" and n.name.startswith("¿Volver al código original de Suma?")))
        atspi.wait_for(lambda: pyatspi.findDescendant(
            question, lambda n: n.getRoleName() == "push button" and n.name in ("Sí", "Yes"))).queryAction().doAction(0)
        self.status("Has vuelto al original. Tu versión está guardada en frmsuma.cpp.anterior.")
        self.assertEqual(atspi.text_of(code), original)
        with open(os.path.join(folder, "frmsuma.cpp.anterior"), encoding="utf-8") as aside:
            self.assertIn("const Int16 res = op1 * op2\n", aside.read())

        atspi.press(self.window, "Salir")
        self.assertEqual(self.launcher.wait(timeout=15), 0)


if __name__ == "__main__":
    try:
        unittest.main(verbosity=2)
    finally:
        desktop.stop(SERVERS)
