#!/usr/bin/python3
"""Prints a running program's window as a screen reader sees it over AT-SPI.

  tools/atspi_dump.py <application name> [step ...]

Each step is "press:<button caption>" or "type:<text>" (into the focused
text box); the tree is printed after the last step.

Needs python3-pyatspi and an accessibility bus; tools/atspi_session.sh starts
Xvfb, the session bus and the accessibility bus, then the program.
"""
import sys
import time

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def dump(node, depth=0):
    states = node.getState()
    flags = [name for name, state in (("editable", pyatspi.STATE_EDITABLE),
                                       ("enabled", pyatspi.STATE_ENABLED),
                                       ("focused", pyatspi.STATE_FOCUSED))
             if states.contains(state)]
    text = text_of(node)
    shown = f" text={text!r}" if text is not None else ""
    print(f"{'  ' * depth}{node.getRoleName()} {node.name!r}{shown} [{' '.join(flags)}]")
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def find_application(name):
    for _ in range(50):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name.lower() == name.lower():
                return application
        time.sleep(0.2)
    sys.exit(f"no application called {name} on the accessibility bus")


def press(application, caption):
    button = pyatspi.findDescendant(application, lambda n: n.getRoleName() == "push button" and n.name == caption)
    button.queryAction().doAction(0)
    time.sleep(1)


def type_text(application, text):
    box = pyatspi.findDescendant(application, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
                                 and n.getState().contains(pyatspi.STATE_EDITABLE))
    box.queryEditableText().setTextContents(text)


application = find_application(sys.argv[1])
for step in sys.argv[2:]:
    kind, _, argument = step.partition(":")
    {"press": press, "type": type_text}[kind](application, argument)
for window in application:
    dump(window)
