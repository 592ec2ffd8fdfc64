# SPDX-License-Identifier: MIT
"""Nothing outside the window: every program, worked at random by the
preloaded session driver (tests/sessiondriver.cpp), runs under strace, and
the files it writes, creates or removes, the sockets it connects or binds and
the processes it starts must all be ones that a bare Qt window, shown and
closed under the same driver, has too. Files only read (fonts, translations)
are not compared. The offscreen platform has no display or bus to reach, so
any such connection would show.

    strace_test.py <bin dir> <bare window> <driver library> <programs list>
"""
import os
import re
import subprocess
import sys
import tempfile

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
PATH = re.compile(r'"((?:[^"\\]|\\.)*)"')
ADDRESS = re.compile(r"\{sa_family=[^}]*\}")
TRACED = "%file,%network,%process"


def run_traced(program, driver, seed, folder):
    """Runs the program under strace, one log per process and thread."""
    logs = os.path.join(folder, "trace")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", SESSION_SEED=str(seed))
    command = ["strace", "-ff", "-qq", "-e", "trace=" + TRACED, "-e", "signal=none", "-o", logs,
               "-E", "LD_PRELOAD=" + driver, program]
    finished = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=300)
    if finished.returncode not in (0, 1):  # "Salir" or closing, or a run-time error
        sys.exit(f"{program} ended with status {finished.returncode}:\n{finished.stderr.decode()}")
    lines = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), errors="replace") as log:
            lines += log.read().splitlines()
        os.remove(os.path.join(folder, name))
    return lines


def effects(lines, program):
    """What the traced calls did outside the process, with the program's
    name and numbers made alike."""
    found = set()
    started_itself = False
    for line in lines:
        call = line.split("(", 1)[0]
        paths = PATH.findall(line)
        if call == "execve" and paths[:1] == [program] and not started_itself:
            started_itself = True
            continue
        if call in ("open", "openat", "openat2", "creat"):
            if call == "creat" or WRITE_FLAGS.search(line):
                found.add(("writes", paths[0] if paths else line))
        elif call in ("mkdir", "mkdirat", "unlink", "unlinkat", "rmdir", "rename", "renameat", "renameat2",
                      "link", "linkat", "symlink", "symlinkat", "truncate", "chmod", "fchmodat", "mknod",
                      "mknodat", "utimensat"):
            found.add((call, " ".join(paths)))
        elif call in ("connect", "bind", "sendto", "sendmsg") and (address := ADDRESS.search(line)):
            found.add((call, address.group(0)))
        elif call in ("execve", "execveat", "fork", "vfork"):
            found.add(("starts", " ".join(paths[:1]) or call))
        elif call in ("clone", "clone3") and "CLONE_THREAD" not in line:
            found.add(("starts", call))
    if not started_itself:
        sys.exit("strace recorded no start of " + program)
    name = os.path.basename(program)
    alike = set()
    for kind, what in found:
        what = re.sub(r"/proc/\d+", "/proc/<pid>", what.replace(name, "<program>"))
        alike.add((kind, re.sub(r"\d{5,}", "<n>", what)))
    return alike


def main():
    bin_dir, bare_window, driver, programs_list = sys.argv[1:5]
    with open(programs_list) as programs_file:
        programs = programs_file.read().split()
    with tempfile.TemporaryDirectory() as folder:
        bare = effects(run_traced(bare_window, driver, 1, folder), bare_window)
        failures = []
        for seed, program in enumerate(programs, start=1):
            path = os.path.join(bin_dir, program)
            extra = effects(run_traced(path, driver, seed, folder), path) - bare
            if extra:
                failures.append(f"{program} (session seed {seed}) does what a bare Qt window does not:\n" +
                                "\n".join(f"  {kind} {what}" for kind, what in sorted(extra)))
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(programs)} programs: nothing outside the window beyond what a bare Qt window does "
          f"({len(bare)} such effects)")


if __name__ == "__main__":
    main()
