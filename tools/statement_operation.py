# SPDX-License-Identifier: MIT
"""What an arithmetic line computes, for the statement table (statement_table.py).

A simple statement that gives a variable, or an element of an array, a value
worked out by arithmetic ("f *= i", "r = r * 10 + Mod(n, 10)",
"Int32 s = a + b") gets an "operation":

    {"target": {"name": "r"} | {"name": "v", "index": "k"},
     "text": "r * 10 + Mod(n, 10)": the value it computes, as written
             (a compound assignment written out: "f *= i" computes "f * i"),
     "operands": [{"name": "r", "at": 0, "length": 1},
                  {"name": "v", "index": "k", "at": .., "length": .., "bracket": true}: an element,
                                     read where a negative value goes in brackets,
                  {"operator": "*", "at": 2, "length": 1}]}

Each operand is where the text reads a variable (or one element of an array,
by a variable or a whole number), or applies a multiplication, so that the
step view can put the variables' values in its place; "at" and "length" count
UTF-16 units, as the launcher's texts do. Nothing is evaluated here.
"""

import re

from clang import cindex

K = cindex.CursorKind

ARITHMETIC = {"+", "-", "*", "/", "%"}
COMPOUND = {"+=": "+", "-=": "-", "*=": "*", "/=": "/", "%=": "%"}
DIVISION_CALLS = {"Mod", "IntDiv", "Divide"}
# A compound assignment's right side needs no parentheses when written out
# after its operator: "s += a * b" computes "s + a * b".
UNBRACKETED = {"+": {"+", "-", "*", "/", "%"}, "-": {"*", "/", "%"}}


def bare(node):
    """The expression under the implicit conversions clang wraps around it."""
    while node.kind == K.UNEXPOSED_EXPR or (node.kind == K.CALL_EXPR and not node.spelling.startswith("operator")
                                            and node.referenced is not None
                                            and node.referenced.kind == K.CONSTRUCTOR):
        children = list(node.get_children())
        if len(children) != 1:
            break
        node = children[0]
    return node


def binary(text, node):
    """The binary operator a node applies (built in or overloaded), its
    operands and the byte offset of the operator; None for any other node."""
    node = bare(node)
    if node.kind in (K.BINARY_OPERATOR, K.COMPOUND_ASSIGNMENT_OPERATOR):
        operands = list(node.get_children())
    elif node.kind == K.CALL_EXPR and node.spelling.startswith("operator"):
        operands = list(node.get_arguments())
    else:
        return None
    if len(operands) != 2:
        return None
    start, end = operands[0].extent.end.offset, operands[1].extent.start.offset
    between = text[start:end].decode("utf-8")
    operator = between.strip()
    if not operator:
        return None
    return operator, operands[0], operands[1], start + len(between) - len(between.lstrip())


def is_variable(node):
    referenced = node.referenced
    if node.kind != K.DECL_REF_EXPR or referenced is None or referenced.kind not in (K.VAR_DECL, K.PARM_DECL):
        return False
    # A routine held in a variable or passed as a parameter is no value to show.
    value_type = referenced.type.get_canonical()
    if value_type.kind in (cindex.TypeKind.LVALUEREFERENCE, cindex.TypeKind.RVALUEREFERENCE):
        value_type = value_type.get_pointee().get_canonical()
    if value_type.kind == cindex.TypeKind.POINTER:
        return value_type.get_pointee().get_canonical().kind not in (cindex.TypeKind.FUNCTIONPROTO,
                                                                      cindex.TypeKind.FUNCTIONNOPROTO)
    return "lambda" not in value_type.spelling


def element(node):
    """An array's element read by a variable or a whole number: its name and index."""
    node = bare(node)
    if node.kind == K.ARRAY_SUBSCRIPT_EXPR:
        parts = list(node.get_children())
    elif node.kind == K.CALL_EXPR and node.spelling == "operator[]":
        parts = list(node.get_arguments())
    else:
        return None
    if len(parts) != 2:
        return None
    array, index = bare(parts[0]), bare(parts[1])
    if not is_variable(array):
        return None
    if is_variable(index):
        return {"name": array.spelling, "index": index.spelling}
    if index.kind == K.INTEGER_LITERAL:
        tokens = list(index.get_tokens())
        if len(tokens) == 1 and tokens[0].spelling.isdigit():
            return {"name": array.spelling, "index": tokens[0].spelling}
    return None


def is_arithmetic(text, node):
    """Whether a value is worked out by arithmetic (a list of values is not one value)."""
    if bare(node).kind == K.INIT_LIST_EXPR:
        return False
    for inner in node.walk_preorder():
        found = binary(text, inner)
        if found is not None and found[0] in ARITHMETIC:
            return True
        if inner.kind == K.CALL_EXPR and inner.spelling in DIVISION_CALLS:
            return True
    return False


def marks(text, node, right=False):
    """Where the expression reads variables and elements and multiplies, as
    (start, end, operand) in byte offsets, in the order written. An operand
    read as the right side of an operator (or under a sign) is marked
    "bracket": a negative value is written in brackets there ("3 - (-2)")."""
    found = []

    def read(inner, operand, right):
        if right:
            operand["bracket"] = True
        found.append((inner.extent.start.offset, inner.extent.end.offset, operand))

    def visit(inner, right):
        if inner.kind == K.LAMBDA_EXPR:
            return
        operand = element(inner)
        if operand is not None:
            return read(inner, operand, right)
        if is_variable(inner):
            return read(inner, {"name": inner.spelling}, right)
        operation = binary(text, inner)
        if operation is not None and inner == bare(inner):
            if operation[0] == "*":
                found.append((operation[3], operation[3] + 1, {"operator": "*"}))
            visit(operation[1], False)
            visit(operation[2], True)
            return
        signed = inner.kind == K.UNARY_OPERATOR
        for child in inner.get_children():
            visit(child, right if inner != bare(inner) else signed)  # a conversion reads as its operand

    visit(node, right)
    return sorted(found, key=lambda mark: mark[0])


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def written(pieces):
    """The text of pieces of code (bytes, or (bytes, operand) for an operand's),
    whitespace collapsed, with each operand's place in it."""
    text, operands = "", []
    for piece in pieces:
        code, operand = piece if isinstance(piece, tuple) else (piece, None)
        shown = re.sub(r"\s+", " ", code.decode("utf-8"))
        if operand is not None:
            operands.append(dict(operand, at=utf16_length(text), length=utf16_length(shown)))
        text += shown
    return text, operands


def pieces_of(text, node, right=False):
    start, end = node.extent.start.offset, node.extent.end.offset
    pieces = []
    for first, last, operand in marks(text, node, right):
        pieces.append(text[start:first])
        pieces.append((text[first:last], operand))
        start = last
    pieces.append(text[start:end])
    return pieces


def target_of(node):
    node = bare(node)
    if is_variable(node):
        return {"name": node.spelling}
    return element(node)


def operation_of(text, cursor):
    """The statement's operation (see above), or None. text is its file's bytes."""
    if cursor.kind == K.DECL_STMT:
        variables = [c for c in cursor.get_children() if c.kind == K.VAR_DECL]
        if len(variables) != 1:
            return None
        initial = [c for c in variables[0].get_children() if c.kind.is_expression()]
        if not initial or not is_arithmetic(text, initial[-1]):
            return None
        shown, operands = written(pieces_of(text, initial[-1]))
        return {"target": {"name": variables[0].spelling}, "text": shown, "operands": operands}
    found = binary(text, cursor)
    if found is None:
        return None
    operator, left, right, at = found
    target = target_of(left)
    if target is None:
        return None
    if operator == "=":
        if not is_arithmetic(text, right):
            return None
        shown, operands = written(pieces_of(text, right))
        return {"target": target, "text": shown, "operands": operands}
    if operator not in COMPOUND:
        return None
    applied = COMPOUND[operator]
    inner = binary(text, right)
    bracketed = inner is not None and inner[0] not in UNBRACKETED.get(applied, set())
    sign = (applied.encode(), {"operator": "*"}) if applied == "*" else applied.encode()
    pieces = pieces_of(text, left) + [b" ", sign, b" (" if bracketed else b" "] \
        + pieces_of(text, right, not bracketed) + ([b")"] if bracketed else [])
    shown, operands = written(pieces)
    return {"target": target, "text": shown, "operands": operands}
