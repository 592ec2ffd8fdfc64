# SPDX-License-Identifier: MIT
"""Which lines of a program's own code a run executes, in order: the trace
that the step view's stops are checked against (statements_test).

    gdb -batch -nx -x statement_trace.py --args <program>
    (TRACE_SOURCES: its own sources, separated by ':', relative to the source
     tree; TRACE_HANDLERS: its handlers as gdb names them,
     separated by ';'; TRACE_OUT: the JSON file written)

A breakpoint on every entry of the own sources' line tables stops the run
wherever a line's code starts, which is where gdb's steps stop; nothing is
stepped. Where such code only cleans up (a loop range's or a temporary's
destructor, given a statement's line), the statement does not run. Only what the step view can reach is kept: code that runs under a
handler with nothing but the program's own code between, as Entrar follows
it. Each call of a handler from outside the program's code starts a new
list. With TRACE_CAP set, a call's list ends after that many changes of
line: the line breakpoints are off until the next call, so that a long loop
costs no more than what is checked of it. Written:

    {"lines": {"<source>": [lines with code]},
     "calls": [[{"source": s, "line": l, "lambda": true|false,
                 "depth": calls of own code below the handler}, ...], ...],
     "capped": [true when the call's list was ended by TRACE_CAP, ...]}
"""

import json
import os
import re

import gdb

sources = [s for s in os.environ["TRACE_SOURCES"].split(":") if s]
handlers = set(h for h in os.environ["TRACE_HANDLERS"].split(";") if h)
cap = int(os.environ.get("TRACE_CAP", "0"))


def own(frame):
    """The frame's source relative to the tree when it is the program's own,
    else None: the debug information names it in the tree it was built from."""
    symtab = frame.find_sal().symtab
    if symtab is None:
        return None
    fullname = symtab.fullname()
    return next((source for source in sources if fullname.endswith("/" + source)), None)


def name_of(frame):
    name = frame.name() or ""
    return name.split("(")[0] if "{lambda" not in name else name


def in_lambda(frame):
    """Whether the frame is a lambda's body. gdb names a lambda's call
    operator only "operator()"; its symbol at the address says whose."""
    name = frame.name() or ""
    if "{lambda" in name:
        return True
    return name == "operator()" and "{lambda" in gdb.execute(f"info symbol {frame.pc():#x}", to_string=True)


def cleans_up(frame):
    """Whether the code at the frame's address is a clean-up given a
    statement's line (a loop range's, a temporary's): its first call is a
    destructor's. No statement starts by ending an object."""
    for instruction in frame.architecture().disassemble(frame.pc(), count=8):
        words = instruction["asm"].split()
        if words and words[0] == "call":
            return re.search(r"D[012]Ev(@plt)?>$", instruction["asm"]) is not None
        if words and words[0].startswith("j"):
            return False
    return False


def depth(frame):
    """How many calls of the program's own code the frame is below a
    handler, when only such code lies between them; else None."""
    calls = 0
    while frame is not None:
        if own(frame) is None:
            return None
        if name_of(frame) in handlers:
            return calls
        calls += 1
        frame = frame.older()
    return None


gdb.execute("set debuginfod enabled off")
gdb.execute("set pagination off")
gdb.execute("set confirm off")
# Left in place while the program is stopped: gdb otherwise takes out and puts
# back every line's breakpoint at each of the thousands of stops.
gdb.execute("set breakpoint always-inserted on")
# Only the program's own code is traced: the shared libraries' symbols, Qt's
# above all, would take longer to read than the run.
gdb.execute("set auto-solib-add off")
gdb.execute("starti", to_string=True)  # loaded where it runs: the line tables' addresses are its own
lines = {}
addresses = set()
for source in sources:
    try:
        _, places = gdb.decode_line(source + ":1")
    except gdb.error:
        continue  # no code in it (a header of declarations)
    for place in places or []:
        for entry in place.symtab.linetable():
            if entry.line > 0:
                lines.setdefault(source, set()).add(entry.line)
                addresses.add(entry.pc)
# Off until a handler is called: what runs before is under none.
line_breakpoints = [gdb.Breakpoint(f"*{address:#x}", internal=True) for address in sorted(addresses)]


def set_lines(enabled):
    for breakpoint in line_breakpoints:
        breakpoint.enabled = enabled


set_lines(False)
# Where the step view pauses as a handler starts.
starts = [gdb.Breakpoint(handler, internal=True) for handler in handlers]

ended = []
gdb.events.exited.connect(lambda event: ended.append(True))
calls = []
capped = []
changes = 0  # of line in the current call
counts = [0] * len(starts)
gdb.execute("continue", to_string=True)
while not ended:
    frame = gdb.newest_frame()
    started = [start.hit_count for start in starts] != counts
    counts = [start.hit_count for start in starts]
    caller = frame.older()
    if started and (caller is None or own(caller) is None):
        calls.append([])  # a handler called from outside the program's code
        capped.append(False)
        changes = 0
        set_lines(True)
    source = own(frame)
    name = frame.name() or ""
    below = depth(frame) if calls and not capped[-1] and source is not None else None
    if below is not None and "_FUN" not in name and "(*)" not in name \
            and not cleans_up(frame):  # nor a lambda's invoker nor its conversion
        hit = {"source": source, "line": frame.find_sal().line, "lambda": in_lambda(frame), "depth": below}
        if not calls[-1] or calls[-1][-1] != hit:
            changes += 1
        if cap and changes > cap:
            capped[-1] = True
            set_lines(False)
        else:
            calls[-1].append(hit)
    gdb.execute("continue", to_string=True)

with open(os.environ["TRACE_OUT"], "w", encoding="utf-8") as out:
    json.dump({"lines": {s: sorted(l) for s, l in lines.items()}, "calls": calls, "capped": capped}, out)
