#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Orca as the screen-reader test runs it:

  orca_logged.py <log file> <settings folder>

Debian's orca command, with what Orca speaks (its `SPEECH OUTPUT` lines),
once it listens for events and keys (speech.LISTENING), each time it cuts
short what it is saying (speech.INTERRUPTED: a key pressed, a window left),
the keys it gets, the events it queues and deals with, and each time it has
dealt with all of them (speech.QUEUE_EMPTY) written to the log file one whole
entry at a time, as they happen, so that a test can poll the file. Orca's own
debugging output stays off: it describes every object of every event, each
detail asked of the program over the accessibility bus, and makes Orca much
slower to speak after each key. With ORCA_FULL_LOG=1 in the environment, the
log has all of it. (The command's own --debug-file writes every detail
through a buffer that holds back the last lines.)

The command refuses to start while another Orca of the same user runs; each
test run has its own display and buses, so its Orca minds only its own.
"""
import importlib.machinery
import importlib.util
import os
import sys

from gi.repository import GLib
from orca import debug
from speech import INTERRUPTED, LISTENING, QUEUE_EMPTY


class WholeEntries:
    """Writes each log entry in one piece, at once."""

    def __init__(self, path):
        self.file = open(path, "w", encoding="utf-8")

    def writelines(self, lines):
        self.file.write("".join(lines))
        self.file.flush()

    def __getattr__(self, name):
        return getattr(self.file, name)


class Passing:
    """Stands in for orca.debug in one of Orca's modules: the lines that start
    with one of the prefixes are logged whatever the debugging level."""

    def __init__(self, *prefixes):
        self.prefixes = prefixes

    def println(self, level, text="", timestamp=False):
        if text.lstrip().startswith(self.prefixes):
            debug.println(debug.debugLevel, text.strip(), True)

    def __getattr__(self, name):
        return getattr(debug, name)


def logging_when_done(dequeue):
    """Orca's EventManager._dequeue, which deals with one queued event and
    says whether to go on, also logging when the queue is left empty."""
    def dequeue_and_log(manager):
        go_on = dequeue(manager)
        if not go_on:
            debug.println(debug.debugLevel, QUEUE_EMPTY, True)
        return go_on
    return dequeue_and_log


def logging_interruptions(stop):
    """Orca's speech.stop, which silences what the synthesizer is saying and
    has queued, also logged: Orca queues what it speaks, and only this cuts
    it short."""
    def stop_and_log():
        debug.println(debug.debugLevel, INTERRUPTED, True)
        stop()
    return stop_and_log


def logging_when_listening(start):
    """The accessibility registry's start, which runs the main loop in which
    Orca gets events and keys, also logging once that loop runs: Orca has
    then spoken its start and registered for every event."""
    def start_and_log(*arguments, **options):
        GLib.idle_add(lambda: debug.println(debug.debugLevel, LISTENING, True))
        return start(*arguments, **options)
    return start_and_log


def orca_command():
    loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
    command = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_command", loader))
    loader.exec_module(command)
    return command


if __name__ == "__main__":
    log_path, settings_folder = sys.argv[1:3]
    command = orca_command()
    command.otherOrcas = lambda: []
    debug.debugFile = WholeEntries(log_path)
    import pyatspi
    from orca import event_manager, input_event, speech
    pyatspi.Registry.start = logging_when_listening(pyatspi.Registry.start)
    event_manager.EventManager._dequeue = logging_when_done(event_manager.EventManager._dequeue)
    speech.stop = logging_interruptions(speech.stop)
    if os.environ.get("ORCA_FULL_LOG") == "1":
        debug.debugLevel = debug.LEVEL_INFO
    else:
        speech.debug = Passing("SPEECH OUTPUT")
        input_event.debug = Passing("vvvvv PROCESS")
        event_manager.debug = Passing("EVENT MANAGER: Queueing", "EVENT MANAGER: Dequeued")
    sys.argv = ["orca", "--user-prefs", settings_folder]
    sys.exit(command.main())
