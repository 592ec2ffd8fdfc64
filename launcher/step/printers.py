# SPDX-License-Identifier: MIT
# Loaded into gdb by the launcher's step-through view (never by the programs):
# pretty-printers for the frame's value types, and -course-frame-variables,
# the one MI command that reads a stopped routine's parameters and locals.
import gdb
import gdb.printing


def checked_value(value):
    """The whole number inside an Int16 or Int32."""
    return int(value["value_"])


def utf16_of(value):
    """The UTF-16 bytes of a QString (Qt 6: d.size units at d.ptr)."""
    data = value["d"]
    size = int(data["size"])
    if size <= 0:
        return b""
    if size > 1 << 20:
        raise gdb.MemoryError("not a text")
    return gdb.selected_inferior().read_memory(int(data["ptr"]), 2 * size).tobytes()


def text_of(value):
    return utf16_of(value).decode("utf-16-le", errors="replace")


def array_items(value):
    """The bounds of an Array and its elements, as gdb values."""
    low = checked_value(value["low_"])
    high = checked_value(value["high_"])
    count = high - low + 1
    if count < 0 or count > 100000:
        raise gdb.MemoryError("not an array")
    start = value["items_"]["_M_impl"]["_M_start"]
    return low, high, [(start + i).dereference() for i in range(count)]


class CheckedPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        return str(checked_value(self.value))


class TextPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        return text_of(self.value)

    def display_hint(self):
        return "string"


class ArrayPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        low, high, _ = array_items(self.value)
        return "(%d To %d)" % (low, high)

    def children(self):
        low, _, items = array_items(self.value)
        for offset, item in enumerate(items):
            yield "[%d]" % (low + offset), item

    def display_hint(self):
        return "array"


def build_printers():
    printers = gdb.printing.RegexpCollectionPrettyPrinter("course-frame")
    printers.add_printer("Checked", "^Checked<.*>$", CheckedPrinter)
    printers.add_printer("Array", "^Array<.*>$", ArrayPrinter)
    printers.add_printer("QString", "^QString$", TextPrinter)
    return printers


gdb.printing.register_pretty_printer(None, build_printers(), replace=True)


def kind_and_value(value):
    """How the launcher writes a value: its kind and its raw text. Doubles as
    Python's shortest text that reads back the same double."""
    value_type = value.type.strip_typedefs()
    if value_type.code == gdb.TYPE_CODE_REF:
        value = value.referenced_value()
        value_type = value.type.strip_typedefs()
    value_type = value_type.unqualified()
    name = value_type.tag or value_type.name or ""
    if name.startswith("Checked<"):
        return "integer", str(checked_value(value))
    if name == "QString":  # as hexadecimal UTF-16: MI's output is in gdb's host charset
        return "text", utf16_of(value).hex()
    if value_type.code == gdb.TYPE_CODE_BOOL:
        return "bool", "1" if bool(value) else "0"
    if value_type.code == gdb.TYPE_CODE_FLT:
        return "double", repr(float(value))
    if value_type.code == gdb.TYPE_CODE_INT:
        return "integer", str(int(value))
    return None, None


class FrameVariables(gdb.MICommand):
    """-course-frame-variables: the selected frame's parameters, then its
    locals in scope, each with the line that declares it and the start of the
    block that holds it; the form (this) and values of other types left out;
    and the frame's stack pointer."""

    def __init__(self):
        super().__init__("-course-frame-variables")

    def invoke(self, argv):
        frame = gdb.selected_frame()
        block = frame.block()
        found = []
        seen = set()
        while block is not None:
            for symbol in block:
                if not symbol.is_variable and not symbol.is_argument:
                    continue
                if symbol.name in seen or symbol.name == "this":
                    continue
                seen.add(symbol.name)
                entry = self.describe(symbol, frame)
                if entry is not None:
                    entry["block"] = "0x%x" % block.start
                    found.append(entry)
            if block.function is not None:
                break
            block = block.superblock
        found.sort(key=lambda entry: (entry["arg"] != "1", int(entry["line"])))
        # The stack pointer tells the calls apart, and a deeper call from
        # its callers, without unwinding the stack.
        return {"frame": str(int(frame.read_register("sp"))), "variables": found}

    @staticmethod
    def describe(symbol, frame):
        entry = {"name": symbol.name, "arg": "1" if symbol.is_argument else "0", "line": str(symbol.line)}
        try:
            value = symbol.value(frame)
            value_type = value.type.strip_typedefs()
            if value_type.code == gdb.TYPE_CODE_REF:
                value_type = value_type.target().strip_typedefs()
            name = value_type.unqualified().tag or ""
            if name.startswith("Array<"):
                low, high, items = array_items(value.referenced_value() if value.type.strip_typedefs().code == gdb.TYPE_CODE_REF else value)
                described = [kind_and_value(item) for item in items]
                if any(kind is None for kind, _ in described):
                    return None
                entry.update(kind="array", low=str(low), high=str(high),
                             items=[{"kind": kind, "value": raw} for kind, raw in described])
                return entry
            kind, raw = kind_and_value(value)
        except (gdb.error, gdb.MemoryError, UnicodeError, OverflowError, ValueError):
            kind, raw = "unreadable", ""
        if kind is None:
            return None
        entry.update(kind=kind, value=raw)
        return entry


FrameVariables()
