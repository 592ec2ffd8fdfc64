#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind student hears of each program, with the Orca screen reader
running and real key presses sent to the window:

  dbus-run-session -- tools/tests/speech_test.py <folder of the programs>

Every program built into the folder must have a scenario,
<program>/tests/speech.json; programs not built yet are left out. One Orca
serves the whole run; the programs open one after another, each with a
temporary HOME of its own. Orca's log is
kept in <folder>/../speech_test/orca.log (speech_listen/ when listening).

To hear a program while writing its scenario (key names as in "keys" below,
"type:" before a text to type it):

  dbus-run-session -- tools/tests/speech_test.py build/bin --listen suma Tab type:12 Tab Return

A scenario is a JSON object whose "steps" run in order, each with what it
does and then what must follow:

  {"steps": [
    {"hear": ["Sumador frame", "Primer sumando text"]},
    {"type": "2", "keys": ["Tab"], "hear": ["Segundo sumando text"]},
    {"type": "2", "keys": ["Tab", "Return"], "hear": ["Resultado: 4"], "focus": "Sumar"},
    {"keys": ["Tab", "Tab", "Return"], "exit": 0}
  ]}

  "type"  a text typed into the focused control, key by key;
  "keys"  then these keys pressed, one after another: X key names as xdotool
          takes them ("Tab", "shift+Tab", "Return", "space", "Escape"; not
          the keypad's Enter, which Orca keeps for itself);
  "pace"  seconds between the keys: pressed at a student's pace, each while
          Orca may still be speaking of the last (without it, each key waits
          until Orca has dealt with the last one, as a slow student);
  "hear"  texts that Orca must speak after the step begins, in this order,
          each within an utterance or across consecutive ones (blanks count
          as one); Orca speaks English role names ("push button", "text",
          "alert", "dialog", "notification"). The first step usually types
          and presses nothing: what the window says as it opens;
  "within" seconds in which "hear" must be heard after the last key, where
          a student would otherwise think the program stuck (without it,
          a generous limit for a loaded machine);
  "whole" texts of "hear" that Orca must speak to their end, nothing cutting
          them short once it has fallen quiet (what it says after them
          waits its turn; a key or a window left cuts it);
  "once"  texts that Orca must speak no more than once in the step, once it
          has spoken what "hear" lists and fallen quiet;
  "focus" the accessible name of the control that has the focus afterwards,
          where it matters that the focus did not move;
  "exit"  the exit status the program must end with after the step;
  "why"   what the step shows, for the reader.

Like a person, the test presses each key once Orca has dealt with the last
one. It opens each program once Orca listens and has dealt with all before,
and sees that Orca hears of its window having the focus, as a student who
has just opened the program does (see ScreenReaderDesktop.open in
tools/speech.py); a program still running after its last step is ended by
the test. It retries nothing: a step that fails says what Orca said and how
its log ends, what the program wrote to stderr, and whether the program
answers over AT-SPI, has the focus and waits in its event loop (its main
thread's stack, read by gdb).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

import speech  # noqa: E402

# Generous: CI shares two cores with the build and the other tests, and a
# program started under gdb there was once heard 30 s after its key.
SECONDS_TO_HEAR = 90
STEP_FIELDS = {"type", "keys", "pace", "hear", "within", "whole", "once", "focus", "exit", "why"}
# Qt's accessibility bridge asks the registry once, as the program starts,
# which events anyone listens to, and sends none of them if that question
# fails. Its debugging lines (on in the programs) say so; a failure's report
# names it and leaves the rest of them out.
BRIDGE_LINES = "qt.accessibility.atspi"
BRIDGE_DEAF = "Could not query active accessibility event listeners"


def scenario_path(program):
    return os.path.join(SOURCE, program, "tests", "speech.json")


def built_programs(folder):
    return sorted(name for name in os.listdir(folder)
                  if os.access(os.path.join(folder, name), os.X_OK) and os.path.isdir(os.path.join(SOURCE, name)))


class Program:
    """One run of a program on the screen reader's desktop."""

    def __init__(self, desktop, folder, name):
        # A home of its own, which the documents folder follows: what a
        # program keeps there (the launcher's copy of an exercise) is the run's.
        self.home = tempfile.mkdtemp(prefix=f"{name}-home-")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           QT_LOGGING_RULES=f"{BRIDGE_LINES}.debug=true",
                           LC_ALL="es_ES.UTF-8", LANG="es_ES.UTF-8", HOME=self.home)
        environment.pop("XDG_CONFIG_HOME", None)
        self.name = name
        # What it writes to stderr (the launcher's gdb warnings among it),
        # kept beside Orca's log for a failure's report.
        try:
            with open(desktop.messages_path(name), "w") as messages:
                self.process = desktop.open([os.path.join(folder, name)], environment, messages)
        except BaseException:
            shutil.rmtree(self.home, ignore_errors=True)
            raise

    def focused_name(self):
        import atspi  # the accessibility bus is up by now
        import pyatspi

        app = atspi.application(self.name)
        focused = pyatspi.findDescendant(app, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
        return focused.name if focused else None

    def state(self):
        """For a failure's report: whether the program answers over AT-SPI
        and where its focus is, whether its window has the X focus, and
        where its main thread stands, read by gdb."""
        if self.process.poll() is not None:
            return f"it has ended, with status {self.process.returncode}"
        try:
            answer = f"over AT-SPI its focus is on {self.focused_name()!r}"
        except Exception as error:  # pyatspi's own, for a program that does not answer
            answer = f"it does not answer over AT-SPI ({error})"
        windows = speech.shown_windows(self.process.pid)
        focus = "has" if speech.active_window() in windows else "has not"
        stack = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-nx", "-ex", "bt 12"],
                               capture_output=True, text=True, timeout=120).stdout
        frames = "\n".join(line for line in stack.splitlines() if line.startswith("#")) or "(gdb read no stack)"
        return f"{answer}; its window {focus} the X focus; its main thread:\n{frames}"

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


class SpeechTest(unittest.TestCase):
    desktop = None
    folder = None

    def program_messages(self, program):
        """The end of what the program wrote to stderr, but its accessibility
        bridge's debugging lines; first, whether that bridge sends nothing."""
        lines = self.desktop.messages(program).splitlines()
        own = "\n".join(line for line in lines if not line.startswith(BRIDGE_LINES))[-3000:] or "(nothing)"
        if any(BRIDGE_DEAF in line for line in lines):
            return f"its accessibility bridge never learnt who listens, and sent no events ({BRIDGE_DEAF})\n{own}"
        return own

    def run_scenario(self, program):
        path = scenario_path(program)
        if not os.path.exists(path):
            self.fail(f"{program} has a window but no scenario: write {os.path.relpath(path, SOURCE)} "
                      f"(its format is described in tools/tests/speech_test.py)")
        with open(path, encoding="utf-8") as scenario:
            steps = json.load(scenario)["steps"]
        log = self.desktop.speech
        started = time.monotonic()
        mark = log.mark()
        running = Program(self.desktop, self.folder, program)
        self.addCleanup(running.end)
        transcript = []
        for number, step in enumerate(steps, 1):
            unknown = set(step) - STEP_FIELDS
            self.assertFalse(unknown, f"{path}, step {number}: unknown fields {sorted(unknown)}")
            if number > 1:
                log.wait_until_idle()
                mark = log.mark()
            if "type" in step:
                speech.type_text(step["type"])
                log.wait_until_idle()
            pressed = time.monotonic()
            for index, key in enumerate(step.get("keys", [])):
                if index and "pace" in step:
                    time.sleep(max(0.0, pressed + step["pace"] - time.monotonic()))
                elif index:
                    log.wait_until_idle()
                pressed = time.monotonic()
                speech.press(key)
            where = f"{program}, step {number} ({step.get('why') or json.dumps(step, ensure_ascii=False)})"
            if "hear" in step:
                heard = log.wait_to_hear(step["hear"], mark, step.get("within", SECONDS_TO_HEAR))
                if heard is None:
                    orca = "" if self.desktop.orca_running() else "Orca has stopped; "
                    self.fail(f"{where}: expected to hear {step['hear']} but heard {log.since(mark)} "
                              f"({orca}Orca's log, {self.desktop.log_path}, ends:\n{log.tail()}\n"
                              f"{program} wrote to stderr, {self.desktop.messages_path(program)}:\n"
                              f"{self.program_messages(program)}\n{program}: {running.state()})")
                transcript += heard
            if "whole" in step:
                log.wait_until_idle()
                for text in step["whole"]:
                    self.assertTrue(log.spoken_whole(text, mark),
                                    f"{where}: {text!r} was cut short: {log.since(mark)} "
                                    f"(Orca's log, {self.desktop.log_path}, ends:\n{log.tail()})")
            if "once" in step:
                log.wait_until_idle()
                speech_since = speech.normalized(" ".join(log.since(mark)))
                for text in step["once"]:
                    times = speech_since.count(speech.normalized(text))
                    self.assertLessEqual(times, 1, f"{where}: heard {text!r} {times} times: {log.since(mark)}")
            if "focus" in step:
                if not eventually(lambda: running.focused_name() == step["focus"]):
                    self.fail(f"{where}: the focus is not on {step['focus']!r} but on "
                              f"{eventually(running.focused_name, seconds=1)!r}")
            if "exit" in step:
                try:
                    status = running.process.wait(timeout=SECONDS_TO_HEAR)
                except subprocess.TimeoutExpired:
                    self.fail(f"{where}: the program did not end")
                self.assertEqual(status, step["exit"], f"{where}: exit status")
        print(f"\n  {program} ({time.monotonic() - started:.1f} s) heard: "
              + " | ".join(speech.normalized(line) for line in transcript), flush=True)


def eventually(condition, seconds=15):
    """What condition() gives once it is true; None if it never is."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
            if found:
                return found
        except Exception:  # the accessible tree changes while windows open and close
            pass
        time.sleep(0.1)
    return None


def add_program_tests(folder):
    SpeechTest.folder = folder
    programs = built_programs(folder)
    if not programs:
        raise SystemExit(f"no program is built in {folder}")
    for program in programs:
        setattr(SpeechTest, f"test_{program}", lambda self, program=program: self.run_scenario(program))


def listen(folder, program, actions):
    """Prints what Orca says as the program opens and after each action."""
    log = SpeechTest.desktop.speech
    mark = log.mark()
    running = Program(SpeechTest.desktop, folder, program)
    try:
        print("opening:", log.wait_for_quiet(mark, seconds=20))
        for action in actions:
            mark = log.mark()
            if action.startswith("type:"):
                speech.type_text(action[len("type:"):])
            else:
                speech.press(action)
            print(f"{action}:", log.wait_for_quiet(mark))
    finally:
        running.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", help="the folder of the built programs")
    parser.add_argument("--listen", nargs="+", metavar=("PROGRAM", "ACTION"),
                        help="print what Orca says of the program after each action instead of testing")
    arguments, rest = parser.parse_known_args()
    folder = os.path.abspath(arguments.folder)
    work = "speech_listen" if arguments.listen else "speech_test"  # a listener beside a running test
    SpeechTest.desktop = speech.ScreenReaderDesktop(os.path.join(os.path.dirname(folder), work))
    try:
        if arguments.listen:
            listen(folder, arguments.listen[0], arguments.listen[1:])
            return 0
        add_program_tests(folder)
        result = unittest.main(argv=[sys.argv[0], *rest], verbosity=2, exit=False).result
        return 0 if result.wasSuccessful() else 1
    finally:
        SpeechTest.desktop.stop()


if __name__ == "__main__":
    sys.exit(main())
