#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The statement tables against the programs themselves.

    statement_table_test.py <source tree> <folder of the programs and their tables>

For every program: every if, while, for, do and switch keyword of its own
code (as clang's lexer reads the files, comments and texts apart) is a
control statement of the table on that line, with its condition as written
there; every call of one of its own routines by name is a call of the table
on that line. Then a table of spot cases that say what the step view relies
on: lines, heads, kinds, conditions, loop parts, handlers and lambdas' names,
the operands of arithmetic lines and the file-scope variables routines read.
Every operand of every operation is where its text names it.
"""

import json
import os
import sys

from clang import cindex

CONTROL_KEYWORDS = {"if", "while", "for", "do", "switch"}

# (program, source, first line, what the statement holds)
SPOT_STATEMENTS = [
    ("loopreview", "loopreview/bucles.cpp", 10, {"kind": "if", "condition": "Mod(n, 2) == 0", "head": [10, 10]}),
    ("countloops", "countloops/form1.cpp", 118,
     {"kind": "for", "init": "Int16 i = 2", "condition": "i <= n", "increment": "++i"}),
    ("loopreview", "loopreview/bucles.cpp", 43,
     {"kind": "do", "condition": "diferencia >= 1e-6", "head": [53, 53], "last": 53}),
    ("notelist", "notelist/frmbilletes.cpp", 32,
     {"kind": "for", "range": "const QString& linea : LineasDesglose(euros)", "head": [32, 32], "body": [33, 33]}),
    ("routinedrill", "routinedrill/form1.cpp", 30,
     {"kind": "declaration", "declares": ["r"], "calls": [{"name": "Invertido", "line": 30}]}),
    ("shapesizer", "shapesizer/frmareas.cpp", 24, {"kind": "declaration", "head": [24, 25], "declares": ["elemento"]}),
    ("shapesizer", "shapesizer/frmareas.cpp", 67, {"kind": "if", "condition": "elemento == \"Rectángulo\"",
                                                  "then": [67, 77], "else": [77, 95]}),
    ("starterset", "starterset/frm1.cpp", 47, {"kind": "expression", "head": [47, 49]}),
    ("cadenas", "cadenas/frmcadenas.cpp", 74,
     {"kind": "declaration", "head": [74, 81],
      "calls": [{"name": "ContMay", "line": 77}, {"name": "ContMin", "line": 78}, {"name": "ContVoc", "line": 79},
                {"name": "ContCns", "line": 80}]}),
    ("opfield", "opfield/calculadora.cpp", 44, {"kind": "return", "head": [44, 44]}),
    ("arraydrill", "arraydrill/form1.cpp", 35, {"kind": "declaration", "calls": [{"name": "figure", "line": 35}]}),
    ("opbuttons", "opbuttons/frmopbuttons.cpp", 32,
     {"kind": "declaration", "calls": [{"name": "operacion", "line": 32}]}),
    ("cadenas", "cadenas/rutinas.cpp", 16, {"kind": "if", "condition": "test(Substring(s, i, 1))",
                                            "calls": [{"name": "test", "line": 16}]}),
]

# (program, source, name, what the routine holds)
SPOT_ROUTINES = [
    ("loopreview", "loopreview/bucles.h", "PintaPino", {"kind": "function", "first": 28, "open": 30, "last": 38}),
    ("rootfinder", "rootfinder/frmecuacion.cpp", "Form_Load",
     {"handler": True, "qualified": "rootfinder::frmEcuacion::Form_Load"}),
    ("cadenas", "cadenas/rutinas.cpp", "ContSi", {"handler": False, "qualified": "cadenas::(anonymous namespace)::ContSi",
                                                           "first": 11}),
    ("arraydrill", "arraydrill/form1.cpp", "figure", {"kind": "lambda", "first": 43, "last": 43}),
    ("opbuttons", "opbuttons/frmopbuttons.cpp", "operacion", {"kind": "lambda", "first": 38, "last": 38}),
    ("suma", "suma/frmsuma.cpp", "cmdSum_Click", {"handler": True, "qualified": "suma::frmSuma::cmdSum_Click"}),
    ("idletter", "idletter/form1.cpp", "Command2_Click", {"statics": ["kLetras"]}),
    ("idletter", "idletter/form1.cpp", "Command1_Click", {"statics": None}),
]

# (program, source, first line, the target and the operation's text with its
# operands marked: ⟨r⟩ a variable, ⟨v[k]⟩ an element, ⟨(i)⟩ one read where a
# negative value goes in brackets, × a multiplication; None: no operation)
SPOT_OPERATIONS = [
    ("countloops", "countloops/form1.cpp", 119, "f", "⟨f⟩ × ⟨(i)⟩"),
    ("routinedrill", "routinedrill/funciones.cpp", 12, "r", "⟨r⟩ × 10 + Mod(⟨n⟩, 10)"),
    ("routinedrill", "routinedrill/funciones.cpp", 13, "n", "IntDiv(⟨n⟩, 10)"),
    ("arraydrill", "arraydrill/vectores.cpp", 47, "v[k]", "CheckFinite(⟨v1[k]⟩ + ⟨(v2[k])⟩)"),
    ("idletter", "idletter/form1.cpp", 42, "letra", "Substring(⟨kLetras⟩, Mod(⟨numero⟩, 23) + 1, 1)"),
    ("cadenas", "cadenas/frmcadenas.cpp", 43, "resultado", "⟨resultado⟩ + ⟨(c)⟩"),
    ("countloops", "countloops/form1.cpp", 117, None, None),  # Int32 f = 1: no arithmetic
    ("routinedrill", "routinedrill/form1.cpp", 30, None, None),  # a call's result only
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def tokens_of(path):
    """The file's tokens as clang's lexer reads them, includes unread."""
    unit = cindex.TranslationUnit.from_source(path, args=["-x", "c++", "-std=c++20", "-nostdinc"],
                                              options=cindex.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    return [t for t in unit.get_tokens(extent=unit.cursor.extent)
            if t.location.file is not None and os.path.samefile(t.location.file.name, path)]


def part_text(entry, name):
    return entry[name]["text"] if name in entry else None


def utf16_slice(text, at, length):
    return text.encode("utf-16-le")[2 * at:2 * (at + length)].decode("utf-16-le")


def marked(operation):
    """The operation's text with its operands marked as SPOT_OPERATIONS writes them."""
    text = operation["text"]
    for operand in sorted(operation["operands"], key=lambda o: -o["at"]):
        written = text.encode("utf-16-le")
        if "operator" in operand:
            mark = "×"
        else:
            name = operand["name"] + (f"[{operand['index']}]" if "index" in operand else "")
            mark = "⟨" + (f"({name})" if operand.get("bracket") else name) + "⟩"
        text = (written[:2 * operand["at"]] + mark.encode("utf-16-le")
                + written[2 * (operand["at"] + operand["length"]):]).decode("utf-16-le")
    return text


def check_operations(where, statements):
    """Each operand of an operation is where its text names that variable,
    element or operator."""
    for entry in statements:
        operation = entry.get("operation")
        if operation is None:
            continue
        for operand in operation["operands"]:
            found = utf16_slice(operation["text"], operand["at"], operand["length"])
            if "operator" in operand:
                wanted = found == operand["operator"]
            elif "index" in operand:
                wanted = found.replace(" ", "") == f"{operand['name']}[{operand['index']}]"
            else:
                wanted = found == operand["name"]
            check(wanted, f"{where}:{entry['first']}: operand {operand} is «{found}» in «{operation['text']}»")


def check_program(root, folder, table):
    for source, content in table["sources"].items():
        statements = content["statements"]
        routines = content["routines"]
        lines = open(os.path.join(root, source), encoding="utf-8").read().split("\n")
        where = f"{folder}: {source}"
        # Each control statement's condition and loop parts are written on their lines.
        for entry in statements:
            for name in ("condition", "init", "increment", "range"):
                if name in entry:
                    part = entry[name]
                    written = " ".join(l.strip() for l in lines[part["first"] - 1:part["last"]])
                    check(part["text"].split()[0] in written and " ".join(part["text"].split()) in
                          " ".join(written.split()), f"{where}:{part['first']}: {name} «{part['text']}» not there")
        check_operations(where, statements)
        # Every control keyword is a statement of the table on its line.
        tokens = tokens_of(os.path.join(root, source))
        controls = {(e["kind"], e["first"]) for e in statements if e["kind"] in CONTROL_KEYWORDS}
        do_whiles = {e["head"][0] for e in statements if e["kind"] == "do"}
        for index, token in enumerate(tokens):
            line = token.location.line
            if token.kind == cindex.TokenKind.KEYWORD and token.spelling in CONTROL_KEYWORDS:
                if token.spelling == "while" and line in do_whiles:
                    continue
                check((token.spelling, line) in controls, f"{where}:{line}: «{token.spelling}» not in the table")
        # Every call by name of an own routine, inside a routine, is a call of the table.
        own = set()
        for entry in json.load(open(os.path.join(programs, folder + ".statements.json")))["sources"].values():
            own |= {r["name"] for r in entry["routines"] if r["kind"] != "lambda" and r["name"][0] != "~"}
        calls = {(c["name"], c["line"]) for e in statements for c in e.get("calls", [])}
        bodies = [(r["open"], r["last"]) for r in routines]
        definitions = {(r["name"], r["first"]) for r in routines} | {(r["name"], r["open"]) for r in routines}
        for index, token in enumerate(tokens[:-1]):
            line = token.location.line
            if (token.kind == cindex.TokenKind.IDENTIFIER and token.spelling in own
                    and tokens[index + 1].spelling == "(" and tokens[index - 1].spelling not in ("::", "~")
                    and any(first <= line <= last for first, last in bodies)
                    and (token.spelling, line) not in definitions and token.spelling not in named_types(table)):
                check((token.spelling, line) in calls, f"{where}:{line}: call of {token.spelling} not in the table")


def named_types(table):
    """Constructors are named as their class: not calls of routines."""
    return {r["name"] for s in table["sources"].values() for r in s["routines"]
            if r.get("qualified", "").endswith("::" + r["name"] + "::" + r["name"])}


def check_spots(tables):
    for folder, source, first, expected in SPOT_STATEMENTS:
        found = [e for e in tables[folder]["sources"][source]["statements"] if e["first"] == first]
        check(found, f"{folder}: {source}:{first}: no statement")
        if not found:
            continue
        entry = found[0]
        for name, value in expected.items():
            actual = entry.get(name)
            if isinstance(actual, dict):
                actual = actual["text"]
            check(actual == value, f"{folder}: {source}:{first}: {name} is {actual!r}, expected {value!r}")
    for folder, source, first, target, expected in SPOT_OPERATIONS:
        found = [e for e in tables[folder]["sources"][source]["statements"] if e["first"] == first]
        operation = found[0].get("operation") if found else None
        shown = (None, None) if operation is None else (
            operation["target"]["name"] + (f"[{operation['target']['index']}]" if "index" in operation["target"] else ""),
            marked(operation))
        check(shown == (target, expected), f"{folder}: {source}:{first}: operation {shown}, expected {(target, expected)}")
    for folder, source, name, expected in SPOT_ROUTINES:
        found = [r for r in tables[folder]["sources"][source]["routines"] if r["name"] == name]
        check(found, f"{folder}: {source}: no routine {name}")
        for field, value in expected.items():
            if found:
                check(found[0].get(field) == value, f"{folder}: {name}: {field} is {found[0].get(field)!r}")


if __name__ == "__main__":
    root, programs = sys.argv[1], sys.argv[2]
    with open(os.path.join(programs, "..", "programs.txt")) as f:
        folders = f.read().split()
    tables = {}
    for folder in folders:
        with open(os.path.join(programs, folder + ".statements.json"), encoding="utf-8") as f:
            tables[folder] = json.load(f)
        check_program(root, folder, tables[folder])
    check_spots(tables)
    for failure in failures:
        print(failure)
    print(f"{len(folders)} programs' statement tables checked: {len(failures)} faults")
    sys.exit(1 if failures else 0)
