# SPDX-License-Identifier: MIT
"""A screen reader's view of the programs: finds a running program on the
accessibility bus (AT-SPI), reads its windows and works its controls, as an
assistive tool would. Used by atspi_dump.py and the desktop test."""
import time

import pyatspi


def wait_for(what, seconds=30):
    """Polls until what() gives something true, and returns it."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = what()
        except Exception:  # the tree changes under us while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise TimeoutError("gave up waiting")


def running(name):
    """The application of that name on the bus now, or None."""
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name.lower() == name.lower():
            return candidate
    return None


def application(name, seconds=30):
    return wait_for(lambda: running(name), seconds)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def find(root, role, name=None):
    return pyatspi.findDescendant(root, lambda n: n.getRoleName() == role and (name is None or n.name == name))


def window(app, role, name):
    """The top-level window of the program with this role and title."""
    return wait_for(lambda: next((w for w in app if w is not None and w.getRoleName() == role and w.name == name), None))


def press(root, caption):
    wait_for(lambda: find(root, "push button", caption)).queryAction().doAction(0)


def type_into(box, text):
    box.queryEditableText().setTextContents(text)


def dump(node, depth=0):
    states = node.getState()
    flags = [label for label, state in (("editable", pyatspi.STATE_EDITABLE),
                                        ("enabled", pyatspi.STATE_ENABLED),
                                        ("focused", pyatspi.STATE_FOCUSED))
             if states.contains(state)]
    text = text_of(node)
    shown = f" text={text!r}" if text is not None else ""
    lines = [f"{'  ' * depth}{node.getRoleName()} {node.name!r}{shown} [{' '.join(flags)}]"]
    for child in node:
        if child is not None:
            lines += dump(child, depth + 1)
    return lines
