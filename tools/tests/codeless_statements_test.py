# SPDX-License-Identifier: MIT
"""Every statement of the programs has code where the step view needs it.

    gdb -batch -nx -x codeless_statements_test.py   (PROGRAMS=<build/bin> PROGRAM_LIST=<programs.txt>)

gdb's steps stop only where the compiler wrote a line of code. A statement
with no line of its own is passed without a stop, which the step view
accepts in two cases only: static data, made before the routine first
runs, and a return right after another statement, whose jump the engine
stops (StatementStops). Any other such statement of the twenty-three
programs would be a line the student never sees run.
"""

import json
import os

import gdb

programs = os.environ["PROGRAMS"]
faults = []
with open(os.environ["PROGRAM_LIST"]) as f:
    folders = f.read().split()
for folder in folders:
    gdb.execute(f"file {os.path.join(programs, folder)}", to_string=True)
    with open(os.path.join(programs, folder + ".statements.json"), encoding="utf-8") as f:
        table = json.load(f)
    for source, content in table["sources"].items():
        statements = content["statements"]
        for index, statement in enumerate(statements):
            lines = range(statement["head"][0], statement["head"][1] + 1)
            if any(f"Line {line} of" in (answer := gdb.execute(f"info line {source}:{line}", to_string=True))
                   and "starts at address" in answer for line in lines):
                continue
            previous = statements[index - 1] if index else None
            after_another = previous is not None and previous["routine"] == statement["routine"]
            if statement.get("static") or (statement["kind"] == "return" and after_another):
                continue
            faults.append(f"{folder}: {source}:{statement['first']}: a {statement['kind']} with no code")
for fault in faults:
    print(fault)
print(f"{len(folders)} programs: {len(faults)} statements the step view would pass unseen")
gdb.execute(f"quit {1 if faults else 0}")
