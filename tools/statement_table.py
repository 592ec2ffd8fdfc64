#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The statement table of one program, from libclang.

    statement_table.py <compile_commands.json> <source tree> <output.json> <source>...

The sources are the program's own files, relative to the source tree (its
.cpp files are parsed with the flags the build compiles them with, its
headers through them). The table says, for each of those files, where each
routine and each statement is, so that the step-through view stops once per
statement, names routines as the code writes them and can tell what a line
does. Format (lines are 1-based):

    {"program": "<folder>",
     "sources": {"<source>": {
        "routines": [{"name": "cmdSum_Click" | the variable or parameter that holds a lambda,
                      "qualified": "suma::frmSuma::cmdSum_Click" (not for lambdas),
                      "kind": "function" | "method" | "lambda", "handler": true|false,
                      "first": <first line>, "open": <line of its body's {>, "last": <line of its }>,
                      "parameters": ["name", ...],
                      "statics": ["kLetras", ...]: the program's own file-scope variables it reads}],
        "statements": [{"routine": <index in routines>,
                        "kind": "if" | "while" | "for" | "do" | "switch" | "return" | "declaration"
                                | "expression" | "break" | "continue" | "case" | "default" | "try" | ...,
                        "first": <first line>, "last": <last line>,
                        "head": [<first>, <last>]: the lines where a stop is this statement's
                                (a control statement's keyword and parenthesis; all its lines otherwise),
                        "condition": {"text": "...", "first": l, "last": l,
                                      "reads": ["i", "n"]: the variables and parameters it names,
                                      "values": [{"text": "i"}, {"text": "v[k]", "array": "v", "index": "k"},
                                                 {"text": "cajas.size()", "size": "cajas"},
                                                 {"text": "v.High()", "high": "v"} ("low" for Low())]: what a sentence
                                                gives the value of: the names it reads, but an array
                                                read only through its elements or size, and an index
                                                read only inside the element, which are given instead}
                                     (if, while, do, switch, for),
                        "init" / "increment": {...} (for), "range": {...} (range for),
                        "then" / "else" / "body": [first, last] (control statements),
                        "declares": ["name", ...] (declarations; a range for's variable),
                        "static": true (of static data),
                        "label": "case 2" | "default": the switch labels that carry the statement,
                        "prompt": "Introduce el número n": the question of the one InputPrompt
                                  the statement calls, when the code writes it as one literal,
                        "calls": [{"name": "Invertido", "line": 31}]: calls of the program's own
                                 routines, lambdas by the name that holds them,
                        "text": "f *= i", "assigns": "f", "divisors": ["op2"], "boxes": ["txtOp1"],
                        "conversions": ["ToLong(ui->txtEur->text())"]:
                                (simple statements) its code, the target it assigns, the right
                                operands of its divisions, the controls whose text it reads and
                                its conversions of a text to a number,
                        "operation": {...}: (arithmetic lines) what it computes, with where it
                                     reads its operands; see statement_operation.py,
                        "increments": "pasos": (a statement that is "++x", "x--", ...) its target}]}}}
"""

import fcntl
import hashlib
import json
import os
import shlex
import sys

from clang import cindex

from statement_operation import operation_of

K = cindex.CursorKind

CONTROL = {
    K.IF_STMT: "if",
    K.WHILE_STMT: "while",
    K.FOR_STMT: "for",
    K.CXX_FOR_RANGE_STMT: "for",
    K.DO_STMT: "do",
    K.SWITCH_STMT: "switch",
}
SIMPLE = {
    K.RETURN_STMT: "return",
    K.DECL_STMT: "declaration",
    K.BREAK_STMT: "break",
    K.CONTINUE_STMT: "continue",
    K.CXX_TRY_STMT: "try",
    K.GOTO_STMT: "goto",
}
ROUTINES = {K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONSTRUCTOR, K.DESTRUCTOR}


def compile_arguments(entry):
    """The compiler's flags for one file, as libclang takes them, and the
    headers the build includes first (its precompiled header's)."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    words = words[1:]
    kept, included = [], []
    skipped = None
    for word in words:
        if skipped is not None:
            skipped.append(word)
            skipped = None
            continue
        if word == "-include":
            skipped = included
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            skipped = []  # the build's own outputs
            continue
        if word in ("-c", "-Winvalid-pch") or word == entry["file"] or word.startswith("-fdiagnostics"):
            continue
        kept.append(word)
    return kept, included


def errors_of(unit):
    return [d for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]


class PrecompiledHeaders:
    """libclang's own precompiled form of the headers a build includes first
    (g++'s cannot serve it), or of Qt's that every form includes where the
    build includes none, made once per build folder and set of flags and
    shared by every file and program parsed there: each file then parses in
    about a second instead of four. Kept in <folder>/statement-pch/."""

    FORM_HEADERS = ["<QtCore/QString>", "<QtCore/QStringList>", "<QtCore/QVariant>", "<QtWidgets/QApplication>",
                    "<QtWidgets/QWidget>", "<QtWidgets/QLabel>", "<QtWidgets/QLineEdit>",
                    "<QtWidgets/QPushButton>", "<QtWidgets/QPlainTextEdit>", "<QtWidgets/QMessageBox>",
                    "<memory>", "<vector>"]  # those a student's copy precompiles (CourseFrameProgram.cmake)

    def __init__(self, index, folder):
        self.index = index
        self.folder = os.path.join(folder, "statement-pch")

    def path(self, flags, included):
        """The precompiled file for the headers and flags, made if need be;
        None when it cannot be made."""
        headers = [f'"{header}"' for header in included] or self.FORM_HEADERS
        # A file's own include folders do not change what the headers mean.
        shared = [f for f in flags if not f.startswith("-I")]
        key = hashlib.sha256()
        key.update(json.dumps([cindex.conf.lib._name, shared, headers]).encode())
        for header in included:
            with open(header, "rb") as f:
                key.update(f.read())
        path = os.path.join(self.folder, key.hexdigest()[:16] + ".pch")
        os.makedirs(self.folder, exist_ok=True)
        # Tables made side by side wait for the one that makes it.
        with open(os.path.join(self.folder, "lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not os.path.exists(path):
                self.make(path, flags, headers)
        return path if os.path.exists(path) else None

    def make(self, path, flags, headers):
        first = path[:-len(".pch")] + ".hpp"  # its own: a PCH checks its files unchanged
        with open(first, "w") as f:
            f.writelines(f"#include {header}\n" for header in headers)
        unit = self.index.parse(first, args=flags + ["-x", "c++-header"])
        if not errors_of(unit):
            unit.save(path + ".part")
            os.replace(path + ".part", path)


def parsed(index, precompiled, path, flags, included):
    """The file's unit, through the shared precompiled headers where they
    serve, else parsed whole from its own includes (as the headers were
    changed since, or the code does not compile), so that the table is the
    same either way. None when libclang cannot read it at all."""
    def parse(args):
        try:
            return index.parse(path, args=args)
        except cindex.TranslationUnitLoadError:
            return None

    pch = precompiled.path(flags, included)
    through = parse(flags + ["-include-pch", pch]) if pch is not None else None
    if through is not None and not errors_of(through):
        return through
    whole = parse(flags)
    if pch is not None and whole is not None and not errors_of(whole):
        os.remove(pch)  # stale: the next table makes it again
    return whole


class Source:
    """What the table holds for one file."""

    def __init__(self, text):
        self.text = text
        self.routines = []
        self.statements = []
        self.seen = set()

    def part(self, first, last):
        """The code from one token to another, as written, and its lines."""
        return {"text": self.text[first.extent.start.offset:last.extent.end.offset].decode("utf-8"),
                "first": first.extent.start.line, "last": last.extent.end.line}


class Program:
    def __init__(self, root, sources):
        self.root = root
        self.own = {os.path.realpath(os.path.join(root, s)): s for s in sources}
        self.sources = {}
        self.relatives = {}  # by the name libclang gives: resolving it costs more than the walk

    def relative(self, location):
        if location.file is None:
            return None
        name = location.file.name
        if name not in self.relatives:
            self.relatives[name] = self.own.get(os.path.realpath(name))
        return self.relatives[name]

    def source(self, relative):
        if relative not in self.sources:
            with open(os.path.join(self.root, relative), "rb") as f:
                self.sources[relative] = Source(f.read())
        return self.sources[relative]

    # ---- routines

    def walk_declarations(self, cursor):
        for child in cursor.get_children():
            relative = self.relative(child.location)
            if child.kind in (K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.LINKAGE_SPEC, K.CLASS_TEMPLATE):
                if relative is not None or child.kind == K.NAMESPACE:
                    self.walk_declarations(child)
            elif child.kind in ROUTINES and relative is not None and child.is_definition() \
                    and self.written(relative, child):
                body = next((c for c in child.get_children() if c.kind == K.COMPOUND_STMT), None)
                if body is not None:
                    self.add_routine(relative, child, body)

    def written(self, relative, cursor):
        """Whether the routine is written in the file, not made by a macro (Q_OBJECT's)."""
        text = self.source(relative).text
        offset = cursor.location.offset
        return text[offset:offset + len(cursor.spelling.encode())].decode("utf-8", "replace") == cursor.spelling

    def add_routine(self, relative, cursor, body, name=None):
        source = self.source(relative)
        key = ("routine", cursor.extent.start.line, cursor.extent.start.column)
        if key in source.seen:
            return
        source.seen.add(key)
        lambda_ = cursor.kind == K.LAMBDA_EXPR
        routine = {
            "name": name if lambda_ else cursor.spelling,
            "kind": "lambda" if lambda_ else ("method" if cursor.kind in (K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR)
                                              or cursor.semantic_parent.kind in (K.CLASS_DECL, K.STRUCT_DECL)
                                              else "function"),
            "handler": False,
            "first": cursor.extent.start.line,
            "open": body.extent.start.line,
            "last": body.extent.end.line,
            "parameters": [c.spelling for c in cursor.get_children() if c.kind == K.PARM_DECL],
        }
        statics = self.statics_read(body)
        if statics:
            routine["statics"] = statics
        if not lambda_:
            routine["qualified"] = qualified_name(cursor)
            parameters = list(cursor.get_arguments())
            routine["handler"] = (cursor.kind == K.CXX_METHOD and not parameters
                                  and (cursor.spelling.endswith("_Click") or cursor.spelling == "Form_Load"))
        source.routines.append(routine)
        index = len(source.routines) - 1
        self.block(relative, index, body)

    def statics_read(self, body):
        """The program's own file-scope variables that a routine's body reads
        (its lambdas' bodies apart: they are routines of their own), once each."""
        names = []

        def visit(node):
            if node.kind == K.LAMBDA_EXPR:
                return
            referenced = node.referenced if node.kind == K.DECL_REF_EXPR else None
            if referenced is not None and referenced.kind == K.VAR_DECL \
                    and referenced.semantic_parent is not None \
                    and referenced.semantic_parent.kind in (K.NAMESPACE, K.TRANSLATION_UNIT) \
                    and self.relative(referenced.location) is not None and referenced.spelling not in names:
                names.append(referenced.spelling)
            for child in node.get_children():
                visit(child)

        visit(body)
        return names

    # ---- statements

    def block(self, relative, routine, compound, label=None):
        for child in compound.get_children():
            self.statement(relative, routine, child, label)
            label = None  # a label's braces: their first statement is where it goes

    def statement(self, relative, routine, cursor, label=None):
        if cursor.kind == K.COMPOUND_STMT:
            return self.block(relative, routine, cursor, label)
        if cursor.kind == K.NULL_STMT:
            return
        source = self.source(relative)
        if cursor.kind in (K.CASE_STMT, K.DEFAULT_STMT):
            # A label and the statement it carries: the label is no stop.
            children = list(cursor.get_children())
            for child in children[-1:]:
                label = source.text[cursor.extent.start.offset:child.extent.start.offset].decode("utf-8")
                self.statement(relative, routine, child, " ".join(label.split()).rstrip(":").strip())
            return
        extent = cursor.extent
        entry = {"routine": routine, "first": extent.start.line, "last": extent.end.line}
        key = ("statement", extent.start.line, extent.start.column)
        if key in source.seen:
            return  # a header's code, read again from another file
        source.seen.add(key)
        if label:
            entry["label"] = label  # "case 1: case 2" for a label carrying another
        source.statements.append(entry)  # before the statements inside it
        if cursor.kind in CONTROL:
            entry["kind"] = CONTROL[cursor.kind]
            self.control(relative, routine, cursor, entry)
        else:
            entry["kind"] = SIMPLE.get(cursor.kind, "expression")
            entry["head"] = [entry["first"], entry["last"]]
            entry.update(error_parts(source, cursor))
            operation = operation_of(source.text, cursor)
            if operation is not None:
                entry["operation"] = operation
            if cursor.kind == K.DECL_STMT:
                variables = [c for c in cursor.get_children() if c.kind == K.VAR_DECL]
                entry["declares"] = [c.spelling for c in variables]
                if variables and all(c.storage_class == cindex.StorageClass.STATIC for c in variables):
                    entry["static"] = True  # made once, before the routine first runs: no code of its own
            prompt = prompt_of(cursor)
            if prompt is not None:
                entry["prompt"] = prompt
            calls = []
            self.expression(relative, routine, cursor, calls)
            if calls:
                entry["calls"] = calls

    def control(self, relative, routine, cursor, entry):
        source = self.source(relative)
        tokens = list(cursor.get_tokens())
        children = list(cursor.get_children())
        part = source.part
        calls = []
        if entry["kind"] == "do":
            body, condition = children[0], children[-1]
            keyword = next(i for i, t in enumerate(tokens)
                           if t.spelling == "while" and t.extent.start.offset >= body.extent.end.offset)
            open_, close = matching(tokens, keyword)
            entry["head"] = [tokens[keyword].extent.start.line, entry["last"]]
            entry["condition"] = part(tokens[open_ + 1], tokens[close - 1])
            entry["condition"]["reads"] = reads(cursor, tokens[open_ + 1], tokens[close - 1])
            entry["condition"]["values"] = condition_values(source, cursor, tokens[open_ + 1], tokens[close - 1])
            entry["body"] = [body.extent.start.line, body.extent.end.line]
            self.expression(relative, routine, condition, calls)
            self.statement(relative, routine, body)
        else:
            open_, close = matching(tokens, 1)
            inside = tokens[open_ + 1:close]
            entry["head"] = [entry["first"], tokens[close].extent.end.line]
            if cursor.kind == K.FOR_STMT:
                parts = split_top(inside, ";")
                for name, piece in zip(("init", "condition", "increment"), parts):
                    if piece:
                        entry[name] = part(piece[0], piece[-1])
                if parts[1:2] and parts[1]:
                    entry["condition"]["reads"] = reads(cursor, parts[1][0], parts[1][-1])
                    entry["condition"]["values"] = condition_values(source, cursor, parts[1][0], parts[1][-1])
            elif cursor.kind == K.CXX_FOR_RANGE_STMT:
                entry["range"] = part(inside[0], inside[-1])
                entry["declares"] = [c.spelling for c in children[:1] if c.kind == K.VAR_DECL]
            elif inside:
                entry["condition"] = part(inside[0], inside[-1])
                entry["condition"]["reads"] = reads(cursor, inside[0], inside[-1])
                entry["condition"]["values"] = condition_values(source, cursor, inside[0], inside[-1])
            after = tokens[close].extent.end.offset
            branches = [c for c in children if c.extent.start.offset >= after]
            for child in children:
                if child.extent.start.offset < after:
                    self.expression(relative, routine, child, calls)
            names = ("then", "else") if cursor.kind == K.IF_STMT else ("body",)
            for name, branch in zip(names, branches):
                entry[name] = [branch.extent.start.line, branch.extent.end.line]
                self.statement(relative, routine, branch)
        if calls:
            entry["calls"] = calls

    def expression(self, relative, routine, cursor, calls, holder=""):
        """Calls of own routines in an expression, in the order written; its
        lambdas become routines named by the variable or parameter that holds them."""
        if cursor.kind == K.LAMBDA_EXPR:
            return self.lambda_(relative, cursor, holder)
        if cursor.kind == K.CALL_EXPR:
            self.call(relative, cursor, calls)
            callee = cursor.referenced
            parameters = list(callee.get_arguments()) if callee is not None else []
            arguments = list(cursor.get_arguments())
            for child in cursor.get_children():
                position = next((i for i, a in enumerate(arguments) if a == child), None)
                name = parameters[position].spelling if position is not None and position < len(parameters) else holder
                self.expression(relative, routine, child, calls, name)
            return
        if cursor.kind == K.VAR_DECL:
            holder = cursor.spelling
        for child in cursor.get_children():
            self.expression(relative, routine, child, calls, holder)

    def call(self, relative, cursor, calls):
        callee = cursor.referenced
        if callee is None or self.relative(callee.location) is None:
            return
        name = cursor.spelling
        if callee.kind in (K.PARM_DECL, K.VAR_DECL):
            name = callee.spelling  # a routine passed as a parameter or held in a variable
        elif callee.spelling == "operator()":
            holder = next((c for c in cursor.walk_preorder() if c.kind == K.DECL_REF_EXPR), None)
            name = holder.spelling if holder is not None else name
        if callee.kind in (K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION):
            return
        calls.append({"name": name, "line": cursor.location.line})

    def lambda_(self, relative, cursor, name):
        body = next((c for c in cursor.get_children() if c.kind == K.COMPOUND_STMT), None)
        if body is not None and self.relative(cursor.location) == relative:
            self.add_routine(relative, cursor, body, name)

    def table(self, folder):
        return {"program": folder, "sources": {
            relative: {"routines": source.routines,
                       "statements": sorted(source.statements, key=lambda s: s["first"])}
            for relative, source in sorted(self.sources.items())}}


def qualified_name(cursor):
    names = []
    while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
        if cursor.spelling:
            names.append(cursor.spelling)
        elif cursor.kind == K.NAMESPACE:
            names.append("(anonymous namespace)")  # as gdb writes it
        cursor = cursor.semantic_parent
    return "::".join(reversed(names))


def reads(cursor, first, last):
    """The variables and parameters named between two tokens of the statement, once each, in order."""
    start, end = first.extent.start.offset, last.extent.end.offset
    names = []
    for child in cursor.walk_preorder():
        if child.kind != K.DECL_REF_EXPR or child.referenced is None \
                or child.referenced.kind not in (K.VAR_DECL, K.PARM_DECL):
            continue
        if start <= child.extent.start.offset and child.extent.end.offset <= end and child.spelling not in names:
            names.append(child.spelling)
    return names


BOUNDS = {"size", "High", "Low"}  # a container's size, an array's bounds


def condition_values(source, cursor, first, last):
    """What a sentence about the condition gives the values of, in order:
    each name it reads; but an array (or container) read only through an
    element whose index is a name or a number, or through its size(), is
    given by those, and such an index by the element."""
    start, end = first.extent.start.offset, last.extent.end.offset

    def written(node):
        return " ".join(source.text[node.extent.start.offset:node.extent.end.offset].decode("utf-8").split())

    def bare(node):
        """The node without the implicit conversions around it (code of the same text)."""
        while node is not None:
            children = list(node.get_children())
            if len(children) != 1 or written(children[0]) != written(node):
                break
            node = children[0]
        return node

    def variable(node):
        node = bare(node)
        if node is not None and node.kind == K.DECL_REF_EXPR and node.referenced is not None \
                and node.referenced.kind in (K.VAR_DECL, K.PARM_DECL):
            return node
        return None

    inside = [c for c in cursor.walk_preorder()
              if start <= c.extent.start.offset and c.extent.end.offset <= end]
    parts, covered = [], set()  # covered: the name references that an element or size stands for
    for node in inside:
        children = [bare(c) for c in node.get_children()]
        if node.kind == K.ARRAY_SUBSCRIPT_EXPR or (node.kind == K.CALL_EXPR and node.spelling == "operator[]"):
            operands = [c for c in children
                        if c is not None and not (c.kind == K.DECL_REF_EXPR and c.spelling.startswith("operator"))]
            if len(operands) != 2:
                continue
            array, index = variable(operands[0]), bare(operands[1])
            index_variable = variable(index)
            if array is None or (index_variable is None and (index is None or index.kind != K.INTEGER_LITERAL)):
                continue
            part = {"text": written(node), "array": array.spelling, "index": written(index)}
            parts.append((node.extent.start.offset, part))
            covered.update({array.hash} | ({index_variable.hash} if index_variable is not None else set()))
        elif node.kind == K.CALL_EXPR and node.spelling in BOUNDS and not list(node.get_arguments()):
            member = next(node.get_children(), None)
            holder = variable(next(member.get_children(), None)) if member is not None else None
            if holder is not None:
                parts.append((node.extent.start.offset,
                              {"text": written(node), "size" if node.spelling == "size" else node.spelling.lower(): holder.spelling}))
                covered.add(holder.hash)
    seen = set()
    for node in inside:
        if node.kind == K.DECL_REF_EXPR and variable(node) is not None and node.hash not in covered \
                and node.spelling not in seen:
            seen.add(node.spelling)
            parts.append((node.extent.start.offset, {"text": node.spelling}))
    parts.sort(key=lambda p: p[0])
    values, texts = [], set()
    for _, part in parts:
        if part["text"] not in texts:
            texts.add(part["text"])
            values.append(part)
    return values


def prompt_of(cursor):
    """The question of the statement's one call of the frame's InputPrompt,
    when its argument is a single string literal with no escapes."""
    prompts = [c for c in cursor.walk_preorder() if c.kind == K.CALL_EXPR and c.spelling == "InputPrompt"]
    if len(prompts) != 1:
        return None
    arguments = list(prompts[0].get_arguments())
    tokens = list(arguments[0].get_tokens()) if arguments else []
    if len(tokens) != 1 or tokens[0].kind != cindex.TokenKind.LITERAL:
        return None
    literal = tokens[0].spelling
    if not (literal.startswith('"') and literal.endswith('"')) or "\\" in literal:
        return None
    return literal[1:-1]


ASSIGNMENTS = {"=", "+=", "-=", "*=", "/=", "%="}
DIVISIONS = {"operator/", "operator%", "operator/=", "operator%=", "IntDiv", "Mod", "Divide"}
CONVERSIONS = {"ToDouble", "ToInteger", "ToLong"}  # the frame's, which refuse a text that is no number


def error_parts(source, cursor):
    """What a run-time error raised by a simple statement is explained with:
    its code as written, the target it assigns or increments, the divisors of
    its divisions and the controls whose text it reads, each as written."""
    def written(node):
        return source.text[node.extent.start.offset:node.extent.end.offset].decode("utf-8")

    parts = {"text": " ".join(written(cursor).rstrip(";").split())}
    expression = cursor
    while expression.kind == K.UNEXPOSED_EXPR and len(list(expression.get_children())) == 1:
        expression = next(expression.get_children())
    operands = list(expression.get_children())
    if expression.kind == K.CALL_EXPR and expression.spelling.startswith("operator") \
            and expression.spelling[len("operator"):] in ASSIGNMENTS:
        operands = list(expression.get_arguments())
        if operands:
            parts["assigns"] = written(operands[0])
    elif expression.kind in (K.BINARY_OPERATOR, K.COMPOUND_ASSIGNMENT_OPERATOR) and len(operands) == 2:
        between = source.text[operands[0].extent.end.offset:operands[1].extent.start.offset].decode("utf-8").strip()
        if between in ASSIGNMENTS:
            parts["assigns"] = written(operands[0])
    elif expression.kind == K.CALL_EXPR and expression.spelling in ("operator++", "operator--"):
        operands = list(expression.get_arguments())
        if operands:
            parts["increments"] = written(operands[0])
    elif expression.kind == K.UNARY_OPERATOR and len(operands) == 1:
        spelled = [token.spelling for token in expression.get_tokens()]
        if spelled and (spelled[0] in ("++", "--") or spelled[-1] in ("++", "--")):
            parts["increments"] = written(operands[0])
    divisors, boxes, conversions = [], [], []
    for node in cursor.walk_preorder():
        if node.kind == K.CALL_EXPR and node.spelling in CONVERSIONS:
            conversions.append(written(node))
        if node.kind == K.CALL_EXPR and node.spelling in DIVISIONS:
            arguments = list(node.get_arguments())
            if len(arguments) == 2:
                divisors.append(written(arguments[1]))
        elif node.kind in (K.BINARY_OPERATOR, K.COMPOUND_ASSIGNMENT_OPERATOR):
            children = list(node.get_children())
            between = source.text[children[0].extent.end.offset:children[-1].extent.start.offset].decode("utf-8")
            if len(children) == 2 and between.strip() in ("/", "%", "/=", "%="):
                divisors.append(written(children[1]))
        elif node.kind == K.CALL_EXPR and node.spelling == "text":
            member = next(node.get_children(), None)  # the call's "->text"
            holder = next(member.get_children(), None) if member is not None else None
            while holder is not None and holder.kind == K.UNEXPOSED_EXPR:
                holder = next(holder.get_children(), None)
            if holder is not None and holder.kind in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR) and holder.spelling:
                boxes.append(holder.spelling)
    if divisors:
        parts["divisors"] = divisors
    if boxes:
        parts["boxes"] = boxes
    if conversions:
        parts["conversions"] = conversions
    return parts


def matching(tokens, start):
    """The first "(" at or after start, and its matching ")"."""
    open_ = next(i for i in range(start, len(tokens)) if tokens[i].spelling == "(")
    depth = 0
    for i in range(open_, len(tokens)):
        if tokens[i].spelling == "(":
            depth += 1
        elif tokens[i].spelling == ")":
            depth -= 1
            if depth == 0:
                return open_, i
    raise ValueError("unbalanced parentheses")


def split_top(tokens, separator):
    parts, depth, current = [], 0, []
    for token in tokens:
        if token.spelling in ("(", "[", "{"):
            depth += 1
        elif token.spelling in (")", "]", "}"):
            depth -= 1
        if token.spelling == separator and depth == 0:
            parts.append(current)
            current = []
        else:
            current.append(token)
    parts.append(current)
    return parts


def main(arguments):
    if len(arguments) < 5:
        sys.exit(__doc__)
    commands_path, root, output, folder, *sources = arguments[1:]
    with open(commands_path) as f:
        commands = {os.path.realpath(e["file"]): e for e in json.load(f)}
    program = Program(root, sources)
    index = cindex.Index.create()
    precompiled = PrecompiledHeaders(index, os.path.dirname(os.path.abspath(commands_path)))
    for relative in sources:
        if not relative.endswith(".cpp"):
            continue
        path = os.path.realpath(os.path.join(root, relative))
        entry = commands.get(path)
        if entry is None:
            sys.exit(f"statement_table.py: no compile command for {relative}")
        unit = parsed(index, precompiled, path, *compile_arguments(entry))
        if unit is None:
            sys.exit(f"statement_table.py: libclang cannot read {relative}")
        errors = errors_of(unit)
        if errors:
            sys.exit("statement_table.py: " + "\n".join(str(d) for d in errors))
        program.walk_declarations(unit.cursor)
    with open(output + ".part", "w", encoding="utf-8") as f:
        json.dump(program.table(folder), f, ensure_ascii=False, indent=1)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main(sys.argv)
