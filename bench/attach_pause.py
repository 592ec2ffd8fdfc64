#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""How long a program stands still while gdb takes hold of it, as Paso a
paso attaches (all-stop: attach, libstdc++'s symbols, continue) next to
gdb's non-stop mode with a background attach ("attach &"). Both prepare gdb
as the step engine does before the attach (the program's file, its shared
libraries' symbols left unread, a breakpoint on a handler), so only the
attach is timed. The pause is the longest time the program's main thread,
which answers its window, spends stopped, read from /proc every
millisecond. Run it by hand after a build (not part of ctest):

  bench/attach_pause.py build/bin [runs]

Medians; the ratio is printed, not the times.
"""
import os
import statistics
import subprocess
import sys
import threading
import time

BIN = os.path.abspath(sys.argv[1])
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 9
PROGRAM = os.path.join(BIN, "countloops")
HANDLER = "countloops::Form1::cmdEj1_Click"


def longest_stop(pid, done, result):
    """Polls the main thread's state until done is set; the longest stop."""
    longest, since = 0.0, None
    while not done.is_set():
        with open(f"/proc/{pid}/stat") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
        now = time.monotonic()
        if state in "tT":
            since = now if since is None else since
        elif since is not None:
            longest, since = max(longest, now - since), None
        time.sleep(0.001)
    result.append(longest)


class Gdb:
    def __init__(self):
        self.process = subprocess.Popen(["gdb", "--interpreter=mi3", "-nx", "-q"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, command):
        """The command's answer, ^done or ^running; anything else fails loudly."""
        self.process.stdin.write(command + "\n")
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"gdb ended on {command}")
            if line.startswith(("^done", "^running")):
                return
            if line.startswith("^error"):
                raise RuntimeError(f"{command}: {line.strip()}")

    def end(self):
        self.process.kill()
        self.process.wait()


def pause(non_stop):
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    gdb = Gdb()
    try:
        if non_stop:
            gdb.send("-gdb-set non-stop on")
        gdb.send("-gdb-set mi-async on")
        gdb.send("-gdb-set auto-solib-add off")
        gdb.send("-file-exec-and-symbols " + PROGRAM)
        gdb.send("-break-insert -f " + HANDLER)
        time.sleep(0.5)  # the program's window is up
        done, result = threading.Event(), []
        watcher = threading.Thread(target=longest_stop, args=(program.pid, done, result))
        watcher.start()
        if non_stop:
            gdb.send(f'-interpreter-exec console "attach {program.pid} &"')
            gdb.send('-interpreter-exec console "sharedlibrary libstdc[+][+]"')
        else:
            gdb.send(f"-target-attach {program.pid}")
            gdb.send('-interpreter-exec console "sharedlibrary libstdc[+][+]"')
            gdb.send("-exec-continue")
        time.sleep(0.3)
        done.set()
        watcher.join()
        return result[0]
    finally:
        gdb.end()
        program.kill()
        program.wait()


def main():
    all_stop, non_stop = [], []
    for _ in range(RUNS):  # side by side, so that a busy moment falls on both
        all_stop.append(pause(False))
        non_stop.append(pause(True))
    print(f"non-stop with attach & / all-stop attach, the program's longest stop: "
          f"{statistics.median(non_stop) / statistics.median(all_stop):.2f} ({RUNS} runs each)")


if __name__ == "__main__":
    main()
