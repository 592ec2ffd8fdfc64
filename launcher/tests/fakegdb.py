#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A stand-in for gdb that replays recorded MI transcripts (launcher/tests/mi),
# named by FAKE_GDB_TRANSCRIPT (several joined by ':', the first one's rules
# tried first), so that the step engine meets gdb's answers, the rare ones
# included, without gdb:
#
#   < line          written as gdb wrote it, at start or as the answer below
#   > -command      the next command that starts so takes the answers below
#                   (each rule once, in order); {token} is the command's token
#   < !hang         the command is never answered
#   < !exit         gdb ends at once
#   # comment
#
# In answers {root} is FAKE_GDB_SOURCE_ROOT and {pid} the id -target-attach
# names. Any other command is answered ^done.
import os
import re
import sys

root = os.environ.get("FAKE_GDB_SOURCE_ROOT", "")
opening, rules = [], []
for name in os.environ["FAKE_GDB_TRANSCRIPT"].split(":"):
    with open(name, encoding="utf-8") as transcript:
        answers = opening
        for line in transcript.read().splitlines():
            if line.startswith("> "):
                rules.append([line[2:], []])
                answers = rules[-1][1]
            elif line.startswith("< "):
                answers.append(line[2:])

pid = "0"


def write(lines, token=""):
    for line in lines:
        if line == "!hang":
            return
        if line == "!exit":
            sys.stdout.flush()
            os._exit(1)
        sys.stdout.write(line.replace("{token}", token).replace("{root}", root).replace("{pid}", pid) + "\n")
    sys.stdout.write("(gdb) \n")
    sys.stdout.flush()


write(opening)
for command in sys.stdin:
    token, command = re.match(r"(\d*)(.*)", command.rstrip("\n")).groups()
    if command.startswith("-target-attach "):
        pid = command.split()[1]
    rule = next((rule for rule in rules if command.startswith(rule[0])), None)
    if rule:
        rules.remove(rule)
        write(rule[1], token)
    elif command == "-gdb-exit":
        write([token + "^exit"])
        break
    else:
        write(["{token}^done"], token)
