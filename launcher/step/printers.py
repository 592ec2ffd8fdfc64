# SPDX-License-Identifier: MIT
# Loaded into gdb by the launcher's step-through view (never by the programs):
# pretty-printers for the frame's value types, and -course-frame-variables,
# the one MI command that reads a stopped routine's parameters and locals.
import gdb
import gdb.printing

# Names in the code may be any Spanish word (día, año): gdb writes them, and
# the source lines, as UTF-8 (escaped by MI) whatever the launcher's locale;
# in an ASCII locale a command that returns a name with an accent would fail.
gdb.execute("set host-charset UTF-8")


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


# Names the compiler makes up (a range-for's iterators, a destructor's flag,
# a lambda's closure) begin with two underscores, which C++ keeps for the
# implementation; "this" is the form.
def is_programs_own(name):
    return name != "this" and not name.startswith("__")


def bare(value_type):
    """The type without references, typedefs and qualifiers."""
    value_type = value_type.strip_typedefs()
    if value_type.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        value_type = value_type.target().strip_typedefs()
    return value_type.unqualified()


def derives_from(value_type, base_name):
    value_type = bare(value_type)
    if value_type.tag == base_name:
        return True
    if value_type.code != gdb.TYPE_CODE_STRUCT:
        return False
    return any(field.is_base_class and derives_from(field.type, base_name) for field in value_type.fields())


def element_type(value_type):
    """The type of a container's elements, or None."""
    try:
        return value_type.template_argument(0)
    except (gdb.error, RuntimeError):
        return None


def kind_of(value_type):
    """How the launcher shows a variable of this type (the same word its
    value then carries), or None for a type it does not know. Containers and
    records are known when their elements and fields are."""
    value_type = bare(value_type)
    code = value_type.code
    name = value_type.tag or value_type.name or ""
    if name.startswith("Checked<"):
        return "integer"
    if name == "QString":
        return "text"
    if name == "QDate":
        return "date"
    if derives_from(value_type, "OutputArea"):
        return "output"
    if code == gdb.TYPE_CODE_BOOL:
        return "bool"
    if code == gdb.TYPE_CODE_FLT:
        return "double"
    if code == gdb.TYPE_CODE_INT:
        return "integer"
    if code == gdb.TYPE_CODE_PTR:
        target = value_type.target().strip_typedefs().unqualified()
        if target.code == gdb.TYPE_CODE_FUNC:
            return "function"
        if target.code == gdb.TYPE_CODE_INT and target.sizeof == 1:
            return "text"  # a C string
        if derives_from(target, "OutputArea"):
            return "output"
        # The form's controls: Qt's classes, of which the programs' debugging
        # information holds the name but not the definition.
        if target.code == gdb.TYPE_CODE_STRUCT and (derives_from(target, "QWidget") or not target.fields()):
            return "control"
        return None
    if code == gdb.TYPE_CODE_ARRAY:
        return "array" if kind_of(value_type.target()) else None
    if name.startswith(("Array<", "std::vector<", "std::array<", "QList<")):
        element = element_type(value_type)
        return "array" if element is not None and kind_of(element) else None
    if code == gdb.TYPE_CODE_STRUCT:
        fields = data_fields(value_type)
        return "record" if fields and all(kind_of(field.type) for field in fields) else None
    return None


def data_fields(value_type):
    return [field for field in value_type.fields()
            if not field.is_base_class and not field.artificial and hasattr(field, "bitpos")]


def utf16_hex(text):
    return text.encode("utf-16-le").hex()


def items_of(value, value_type):
    """The first index of a container and its elements, as gdb values."""
    name = value_type.tag or value_type.name or ""
    if value_type.code == gdb.TYPE_CODE_ARRAY:
        low, high = value_type.range()
        return low, [value[index] for index in range(low, high + 1)]
    if name.startswith("Array<"):
        low, _, items = array_items(value)
        return low, items
    if name.startswith("std::array<"):
        elements_array = value["_M_elems"]
        return items_of(elements_array, elements_array.type.strip_typedefs())
    if name.startswith("std::vector<"):
        start = value["_M_impl"]["_M_start"]
        count = int(value["_M_impl"]["_M_finish"] - start)
        return 0, elements(start, count)
    data = value["d"]  # QList
    return 0, elements(data["ptr"], int(data["size"]))


def elements(start, count):
    if count < 0 or count > 100000:
        raise gdb.MemoryError("not a container")
    return [(start + index).dereference() for index in range(count)]


def described(value):
    """A value as the launcher writes it: its kind, and its raw text, or its
    first index and elements, or its fields. Doubles as Python's shortest
    text that reads back the same double; texts as hexadecimal UTF-16."""
    kind = kind_of(value.type)
    value_type = bare(value.type)
    if value.type.strip_typedefs().code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        value = value.referenced_value()
    if kind == "integer":
        name = value_type.tag or ""
        return {"kind": kind, "value": str(checked_value(value) if name.startswith("Checked<") else int(value))}
    if kind == "text":
        if value_type.code == gdb.TYPE_CODE_PTR:
            return {"kind": kind, "value": utf16_hex(value.string("utf-8", "replace"))}
        return {"kind": kind, "value": utf16_of(value).hex()}
    if kind == "bool":
        return {"kind": kind, "value": "1" if bool(value) else "0"}
    if kind == "double":
        return {"kind": kind, "value": repr(float(value))}
    if kind == "date":
        return {"kind": kind, "value": str(int(value["jd"]))}
    if kind == "array":
        low, items = items_of(value, value_type)
        return {"kind": kind, "low": str(low), "items": [described(item) for item in items]}
    if kind == "record":
        return {"kind": kind, "fields": [dict(described(value[field.name]), name=field.name)
                                         for field in data_fields(value_type)]}
    if kind == "control":  # named by its class
        return {"kind": kind, "value": value_type.target().strip_typedefs().unqualified().tag or ""}
    return {"kind": kind}  # a function, the output area: named, not written


def function_block(block):
    """The block of the routine that holds the block."""
    while block is not None and block.function is None:
        block = block.superblock
    return block


class FrameVariables(gdb.MICommand):
    """-course-frame-variables [line] [--at line] [--statics name...]: the selected
    frame's parameters, then its locals in scope, each with the line that
    declares it, the start of the block that holds it and whether it is
    static, then the file-scope variables named after --statics (those the
    routine reads), as the routine sees them; and the frame's stack pointer.
    With the line of a loop the run has just left, also "left": the
    variables of the loop's own blocks, read where they lie in the frame, as
    the condition that ended the loop saw them. With --at, the locals in
    scope are those of that line's code, where a stop shows that line while
    the frame stands on other code of the routine (a return's jump to its
    end, outside the blocks the return is in)."""

    def __init__(self):
        super().__init__("-course-frame-variables")

    def invoke(self, argv):
        statics = []
        if "--statics" in argv:
            at = argv.index("--statics")
            argv, statics = argv[:at], argv[at + 1:]
        frame = gdb.selected_frame()
        block = frame.block()
        if "--at" in argv:
            at = argv.index("--at")
            block = self.block_at(frame, int(argv[at + 1])) or block
            argv = argv[:at] + argv[at + 2:]
        found = []
        seen = set()
        listed = set()  # (name, line): a later loop's variable of the same name is another
        while block is not None:
            for symbol in block:
                if not symbol.is_variable and not symbol.is_argument:
                    continue
                if symbol.name in seen or not is_programs_own(symbol.name):
                    continue
                seen.add(symbol.name)
                listed.add((symbol.name, symbol.line))
                entry = self.describe(symbol, frame)
                if entry is not None:
                    entry["block"] = "0x%x" % block.start
                    found.append(entry)
            if block.function is not None:
                break
            block = block.superblock
        found.sort(key=lambda entry: (entry["arg"] != "1", int(entry["line"])))
        found.extend(self.statics(frame, statics, seen))
        # The stack pointer tells the calls apart, and a deeper call from
        # its callers, without unwinding the stack.
        answer = {"frame": str(int(frame.read_register("sp"))), "variables": found}
        if argv:
            answer["left"] = self.left_behind(frame, int(argv[0]), listed)
        return answer

    def statics(self, frame, names, seen):
        """The file-scope variables of those names that the frame's code sees
        (a local of the same name hides one)."""
        found = []
        for name in names:
            if name in seen:
                continue
            try:
                symbol = gdb.lookup_symbol(name, frame.block())[0]
            except gdb.error:
                continue
            # A constexpr array is its bytes in the debugging information.
            if symbol is None or symbol.addr_class not in (gdb.SYMBOL_LOC_STATIC, gdb.SYMBOL_LOC_CONST,
                                                           gdb.SYMBOL_LOC_CONST_BYTES):
                continue
            entry = self.describe(symbol, frame)
            if entry is not None:  # gdb's name is qualified; a constant may have no storage
                entry.update(name=name, block="static", static="1")
                found.append(entry)
        return found

    @staticmethod
    def block_at(frame, line):
        """The innermost block of the frame's routine at the line's code."""
        symtab = frame.find_sal().symtab
        if symtab is None:
            return None
        try:
            locations = gdb.decode_line("%s:%d" % (symtab.fullname(), line))[1] or []
        except gdb.error:
            return None
        routine = function_block(frame.block())
        for location in locations:
            block = gdb.block_for_pc(location.pc)
            outer = function_block(block)
            if outer is not None and routine is not None and outer.start == routine.start:
                return block  # not another routine's code on the same line
        return None

    def left_behind(self, frame, line, listed):
        block = self.block_at(frame, line)
        left = []
        while block is not None and block.function is None:
            for symbol in block:
                if symbol.is_variable and (symbol.name, symbol.line) not in listed and is_programs_own(symbol.name):
                    entry = self.describe(symbol, frame)
                    if entry is not None:
                        left.append(entry)
            block = block.superblock
        return left

    @staticmethod
    def describe(symbol, frame):
        entry = {"name": symbol.name, "arg": "1" if symbol.is_argument else "0", "line": str(symbol.line),
                 "static": "1" if symbol.addr_class == gdb.SYMBOL_LOC_STATIC else "0"}
        if kind_of(symbol.type) is None:
            return None  # the sweep test keeps the programs' own code free of these
        try:
            entry.update(described(symbol.value(frame)))
        except (gdb.error, gdb.MemoryError, UnicodeError, OverflowError, ValueError):
            entry.update(kind="unreadable")
        return entry


FrameVariables()


class ThrownError(gdb.MICommand):
    """-course-thrown-error: at the catchpoint of a RunTimeError being
    thrown, its kind (read right after the vtable pointer, where the frame
    keeps it) and its cause (the member cause_, by name) as hexadecimal
    UTF-16; an empty cause when gdb cannot read it. The program's code is
    never called."""

    def __init__(self):
        super().__init__("-course-thrown-error")

    def invoke(self, argv):
        thrown = gdb.parse_and_eval("$_probe_arg0")
        kind = gdb.parse_and_eval("*(int*)((char*)$_probe_arg0 + sizeof(void*))")
        try:
            cause = utf16_of(gdb.parse_and_eval("((RunTimeError*)%d)->cause_" % int(thrown))).hex()
        except (gdb.error, gdb.MemoryError):
            cause = ""
        return {"kind": str(int(kind)), "cause": cause}


ThrownError()
