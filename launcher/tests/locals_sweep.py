# SPDX-License-Identifier: MIT
# Run by gdb in batch mode over one program, after printers.py, without
# running it: every parameter and local of the program's own code (the
# sources in COURSE_SOURCES, separated by ':') must be of a type the step
# view shows. The list comes from the debugging information: each line of
# each source leads to the blocks around its code, up to their function.
import os

import gdb


def own_blocks(sources):
    """The lexical blocks of the code of these sources, by start address."""
    found = {}
    for source in sources:
        try:
            _, places = gdb.decode_line(source + ":1")
        except gdb.error:
            continue  # no code in it (a header of declarations, a form)
        for place in places or []:
            for entry in place.symtab.linetable():
                block = gdb.block_for_pc(entry.pc)
                while block is not None and not block.is_static and not block.is_global:
                    found[block.start] = block
                    if block.function is not None:
                        break
                    block = block.superblock
    return found.values()


def function_of(block):
    while block.function is None:
        block = block.superblock
    return block.function.print_name


def unshown(sources):
    missing = set()
    for block in own_blocks(sources):
        for symbol in block:
            if (symbol.is_variable or symbol.is_argument) and is_programs_own(symbol.name) \
                    and kind_of(symbol.type) is None:
                missing.add("%s: %s (%s)" % (function_of(block), symbol.name, symbol.type))
    return sorted(missing)


sources = [source for source in os.environ["COURSE_SOURCES"].split(":") if source.endswith((".cpp", ".h"))]
missing = unshown(sources)
for line in missing:
    print("not shown in the step view:", line)
if not sources or not any(True for _ in own_blocks(sources)):
    print("no code found for", sources)
    gdb.execute("quit 1")
gdb.execute("quit 1" if missing else "quit 0")
