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

# What orca_logged.py writes once Orca has dealt with every event it was given,
# and each time Orca silences what it is saying.
QUEUE_EMPTY = "EVENT MANAGER: Queue empty"
INTERRUPTED = "SPEECH INTERRUPTED"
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
            elif entry.startswith("EVENT MANAGER: Queueing "):
                self.orca_busy = True
            elif entry.startswith(QUEUE_EMPTY):
                self.orca_busy = False

    def mark(self):
        """Where what is heard from now on begins."""
        self.read()
        return len(self.utterances)

    def since(self, mark):
        self.read()
        return self.utterances[mark:]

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

    def wait_until_idle(self, quiet=0.1, seconds=5):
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

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.processes = []
        self.orca = None
        self.log_path = os.path.join(folder, "orca.log")
        self.speech = SpeechLog(self.log_path)
        # Openbox now and then never runs its start-up command on a busy
        # machine; a second desktop, from scratch, has always come up.
        for attempt in (1, 2):
            try:
                self._start()
                return
            except TimeoutError:
                self.stop()
                if attempt == 2:
                    raise
                self.processes, self.orca = [], None
            except BaseException:
                self.stop()
                raise

    def _start(self):
        self._start_display()
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        ready = os.path.join(self.folder, "openbox-ready")
        if os.path.exists(ready):
            os.remove(ready)
        self._spawn("openbox", ["openbox", "--sm-disable", "--startup", f"touch {ready}"])
        wait_until(lambda: os.path.exists(ready), 30,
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
        if self.speech.wait_to_hear(["Screen reader on"], 0, 30) is None:
            raise RuntimeError(f"Orca did not start: {self.messages('orca')} (its log: {self.log_path})")

    def _start_display(self):
        read, write = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as number:
            os.environ["DISPLAY"] = ":" + number.readline().strip()

    def _spawn(self, name, command, **options):
        """Starts a process whose messages go to <name>.err in the folder."""
        with open(os.path.join(self.folder, name + ".err"), "w") as messages:
            process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=messages, **options)
        self.processes.append(process)
        return process

    def messages(self, name):
        """What a process that the desktop started has written to stderr."""
        with open(os.path.join(self.folder, name + ".err"), errors="replace") as messages:
            return messages.read()

    def orca_running(self):
        return self.orca.poll() is None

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


def press(key):
    """One key or chord, X names as xdotool takes them: Tab, shift+Tab, Return, space."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)


def focus_window_of(process, seconds):
    """Gives the focus to the process's window once it shows, as a student
    who has just opened the program has it. (Openbox keeps the focus away
    from a window that opens within moments of a key press in another.)"""
    def shown_window():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               capture_output=True, text=True)
        return found.stdout.split()[:1]
    window = wait_until(shown_window, seconds, lambda: f"no window of {process.args[0]} showed")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=seconds, check=True)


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
