#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints a running program's windows as a screen reader sees them over AT-SPI.

  tools/atspi_dump.py <application name> [step ...]

Each step is "press:<button caption>" or "type:<text>" (into the focused
text box); the tree is printed after the last step. tools/atspi_session.sh
starts Xvfb, the session bus and the accessibility bus, then the program.
"""
import sys
import time

import pyatspi

import atspi


def focused_box(app):
    return pyatspi.findDescendant(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
                                  and n.getState().contains(pyatspi.STATE_EDITABLE))


app = atspi.application(sys.argv[1])
for step in sys.argv[2:]:
    kind, _, argument = step.partition(":")
    if kind == "press":
        atspi.press(app, argument)
    else:
        atspi.type_into(atspi.wait_for(lambda: focused_box(app)), argument)
    time.sleep(1)
for window in app:
    print("\n".join(atspi.dump(window)))
