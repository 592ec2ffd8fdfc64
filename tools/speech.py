# SPDX-License-Identifier: MIT
"""What a blind student hears: a virtual display with a window manager, the
accessibility bus and the Orca screen reader, whose speech is read back from
its log as it comes. Keys are pressed for real, through the X test extension
(xdotool), on whatever window has the focus.

Start a ScreenReaderDesktop inside a session bus of its own
(dbus-run-session); it starts and ends everything else itself.
"""
import json
import os
import re
import subprocess
import time

import desktop

TOOLS = os.path.dirname(os.path.abspath(__file__))

# Orca's settings for the test: speech logged but not sent to a synthesizer
# (there is no sound card), no key echo, braille or sounds to fill the log.
ORCA_SETTINGS = {
    "general": {"enableSpeech": True, "speechServerFactory": "", "enableKeyEcho": False,
                "enableBraille": False, "enableSound": False, "enableTutorialMessages": False},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}

# What orca_logged.py writes once Orca listens for events and keys, once it has
# dealt with every event it was given, and each time it silences what it is
# saying; and, as Orca logs it, an event it has been given.
LISTENING = "ORCA: listening"
QUEUE_EMPTY = "EVENT MANAGER: Queue empty"
INTERRUPTED = "SPEECH INTERRUPTED"
QUEUEING = "EVENT MANAGER: Queueing "
ENTRY_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\})?$", re.DOTALL)


def normalized(text):
    return " ".join(text.split())


class SpeechLog:
    """The utterances in Orca's log, read as the log grows. Orca speaks
    utterances one after another; an interruption (a key, a window left)
    silences what it is saying and what it has queued."""

    def __init__(self, path):
        self.path = path
        self.unread = ""
        self.offset = 0
        self.utterances = []
        self.interrupted_after = []  # for each interruption, how many utterances came before it
        self.events = []  # the events Orca has been given, as it names them
        self.listening = False
        self.orca_busy = False

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        self.unread += chunk
        complete, _, self.unread = self.unread.rpartition("\n")
        for entry in ENTRY_START.split(complete):
            entry = entry.replace("\n" + " " * 18, "\n")  # Orca indents the lines after an entry's first
            if entry.startswith("SPEECH OUTPUT: "):
                spoken = SPOKEN.match(entry.strip())
                if spoken:
                    self.utterances.append(spoken.group(1))
            elif entry.startswith(INTERRUPTED):
                self.interrupted_after.append(len(self.utterances))
            elif entry.startswith(QUEUEING):
                self.events.append(entry[len(QUEUEING):].strip())
                self.orca_busy = True
            elif entry.startswith(LISTENING):
                self.listening = True
            elif entry.startswith(QUEUE_EMPTY):
                self.orca_busy = False

    def mark(self):
        """Where what is heard from now on begins."""
        self.read()
        return len(self.utterances)

    def since(self, mark):
        self.read()
        return self.utterances[mark:]

    def tail(self, lines=30):
        """The log's last lines, for a failure's report."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except FileNotFoundError:
            return "(no log)"

    def given_since(self, event, application, mark):
        """Whether Orca has been given the event from the application (by
        its accessible name) among the events after the first mark ones."""
        self.read()
        return any(text.startswith(event + " ") and text.endswith(f"from [application | {application}]")
                   for text in self.events[mark:])

    def wait_to_hear(self, expected, mark, seconds):
        """Waits until each text in expected has been heard since mark, in
        that order (blanks count as one), and returns what was heard; None on
        a timeout."""
        deadline = time.monotonic() + seconds
        while True:
            heard = self.since(mark)
            if heard_in_order(expected, heard):
                return heard
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)

    def spoken_whole(self, text, mark):
        """Whether the last utterance since mark that holds text has been
        spoken to its end: what Orca says after it waits its turn, but an
        interruption after it silences it."""
        self.read()
        holding = [index for index in range(mark, len(self.utterances))
                   if normalized(text) in normalized(self.utterances[index])]
        if not holding:
            return False
        last = holding[-1]
        return not any(after > last for after in self.interrupted_after)

    def wait_until_idle(self, quiet=0.1, seconds=15):
        """Waits until Orca has dealt with every event it was given and has
        then logged nothing for quiet seconds, within which a program's
        events on the last key come: as by the time a person presses the
        next key. (Orca may work on one event for longer than quiet without
        logging: its queue, not the log's growth alone, says when it is done.)"""
        deadline = time.monotonic() + seconds
        size, changed = -1, time.monotonic()
        while time.monotonic() < deadline:
            self.read()
            if self.offset != size:
                size, changed = self.offset, time.monotonic()
            elif not self.orca_busy and time.monotonic() - changed >= quiet:
                return
            time.sleep(0.02)

    def wait_for_quiet(self, mark, quiet=1.0, seconds=10):
        """What was heard since mark once Orca, having spoken, has said
        nothing for a while; what was heard within seconds, if it goes on."""
        deadline = time.monotonic() + seconds
        count, changed = 0, time.monotonic()
        while time.monotonic() < deadline:
            heard = self.since(mark)
            if len(heard) != count:
                count, changed = len(heard), time.monotonic()
            elif count and time.monotonic() - changed >= quiet:
                break
            time.sleep(0.05)
        return self.since(mark)


def heard_in_order(expected, heard):
    speech = normalized(" ".join(heard))
    position = 0
    for text in expected:
        found = speech.find(normalized(text), position)
        if found < 0:
            return False
        position = found + len(normalized(text))
    return True


class ScreenReaderDesktop:
    """Xvfb, the accessibility bus, Openbox and Orca, up until stop()."""

    def __init__(self, folder, seconds=60):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.seconds = seconds  # generous: a loaded machine starts each part slowly
        self.processes = []
        self.servers = []
        self.orca = None
        self.log_path = os.path.join(folder, "orca.log")
        self.speech = SpeechLog(self.log_path)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self.servers = desktop.start(seconds=self.seconds)
        self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_until(window_manager_is_up, self.seconds,
                   lambda: "the window manager did not start: " + self.messages("openbox"))
        settings = os.path.join(self.folder, "orca-settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "user-settings.conf"), "w") as conf:
            json.dump(ORCA_SETTINGS, conf)
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        # Orca speaks English role names ("push button"), whatever the machine's language.
        english = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
        self.orca = self._spawn("orca", ["/usr/bin/python3", os.path.join(TOOLS, "orca_logged.py"),
                                         self.log_path, settings], env=english)
        # What opens from now on is heard: Orca has spoken and waits for events.
        wait_until(self._orca_listening, self.seconds,
                   lambda: f"Orca did not start listening within {self.seconds} s: {self.messages('orca')}\n"
                           f"Orca's log ({self.log_path}) ends:\n{self.speech.tail()}")

    def _orca_listening(self):
        self.speech.read()
        if not self.orca_running():
            raise RuntimeError(f"Orca ended as it started: {self.messages('orca')}\n"
                               f"Orca's log ({self.log_path}) ends:\n{self.speech.tail()}")
        return self.speech.listening

    def _spawn(self, name, command, **options):
        """Starts a process whose messages go to <name>.err in the folder."""
        with open(self.messages_path(name), "w") as messages:
            process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=messages, **options)
        self.processes.append(process)
        return process

    def messages_path(self, name):
        """Where a process that the desktop started, or a program it opens, writes its stderr."""
        return os.path.join(self.folder, name + ".err")

    def messages(self, name):
        """What a process that the desktop started has written to stderr."""
        with open(self.messages_path(name), errors="replace") as messages:
            return messages.read()

    def orca_running(self):
        return self.orca.poll() is None

    def open(self, command, environment, messages=subprocess.DEVNULL):
        """Starts a program once Orca has dealt with all that came before
        (its stderr going to messages, a file), and gives its window the
        focus, as a desktop does, once the program is on the accessibility
        bus. Openbox focuses a new window as it maps it, and a Qt program
        joins the bus a moment after it shows: when the
        focus came first, nobody told Orca, and the window is silent. Then
        it is given the focus again, as a student would by leaving it and
        coming back; a window that Openbox kept from the focus is given it."""
        self.speech.wait_until_idle(seconds=self.seconds)
        self.speech.read()
        events = len(self.speech.events)
        process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=messages)
        try:
            window = wait_until(lambda: shown_windows(process.pid)[:1], self.seconds,
                                lambda: f"no window of {command[0]} showed")[0]
            application = wait_until(lambda: accessible_application(process.pid), self.seconds,
                                     lambda: f"{command[0]} did not join the accessibility bus")
            self.speech.wait_until_idle(seconds=self.seconds)
            if not self.speech.given_since("window:activate", application, events):
                if active_window() == window:
                    xdotool("windowminimize", "--sync", window)
                xdotool("windowactivate", "--sync", window)
        except BaseException:
            process.kill()
            process.wait()
            raise
        return process

    def stop(self):
        # Orca does not end on SIGTERM; it keeps nothing the test needs.
        if self.orca and self.orca_running():
            self.orca.kill()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        desktop.stop(self.servers)
        self.processes, self.servers, self.orca = [], [], None


def window_manager_is_up():
    """Whether a window manager has taken the screen (EWMH's check window)."""
    answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return "window id #" in answer.stdout


def shown_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return found.stdout.split()


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()


def accessible_application(pid):
    """The accessible name of the process's application once it is on the
    accessibility bus; None until then."""
    import pyatspi  # once the buses are up

    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                return application.name
        except Exception:  # an application that ends as it is asked
            pass
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=60)


def press(key):
    """One key or chord, X names as xdotool takes them: Tab, shift+Tab, Return, space."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)


def wait_until(condition, seconds, failure):
    """Polls condition until it gives something true, and returns that;
    after seconds, raises with the text failure() gives."""
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(failure())
        time.sleep(0.05)
