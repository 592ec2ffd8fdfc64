#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Orca as the screen-reader test runs it:

  orca_logged.py <log file> <settings folder>

Debian's orca command, with what Orca speaks (its `SPEECH OUTPUT` lines) and
the events it acts on written to the log file one whole entry at a time, as
they happen, so that a test can poll the file. The command's own --debug-file
writes every detail through a buffer that holds back the last lines.

The command refuses to start while another Orca of the same user runs; each
test run has its own display and buses, so its Orca minds only its own.
"""
import importlib.machinery
import importlib.util
import sys

from orca import debug


class WholeEntries:
    """Writes each log entry in one piece, at once."""

    def __init__(self, path):
        self.file = open(path, "w", encoding="utf-8")

    def writelines(self, lines):
        self.file.write("".join(lines))
        self.file.flush()

    def __getattr__(self, name):
        return getattr(self.file, name)


def orca_command():
    loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
    command = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_command", loader))
    loader.exec_module(command)
    return command


if __name__ == "__main__":
    log_path, settings_folder = sys.argv[1:3]
    command = orca_command()
    command.otherOrcas = lambda: []
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = WholeEntries(log_path)
    sys.argv = ["orca", "--user-prefs", settings_folder]
    sys.exit(command.main())
