// SPDX-License-Identifier: MIT
// Any line through the reader of gdb's machine interface (GDB/MI), which
// takes whatever gdb writes, a program's stray output included.
// - a line is read or refused, never a crash, however deep it nests;
// - a line ending in a line end reads as the same line without it;
// - a text quoted for gdb reads back as itself.
#include "miparser.h"

#include "fuzzinput.h"

#include <cstdint>

using namespace launcher::mi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto record = ParseRecord(line);
    const auto ended = ParseRecord(line.toByteArray() + "\r\n");
    Require(record.has_value() == ended.has_value(), "a line end changes nothing");
    if (record && ended)
        Require(record->type == ended->type && record->klass == ended->klass && record->text == ended->text,
                "a line end changes nothing");

    const QString text = QString::fromUtf8(line);
    const auto quoted = ParseRecord("~" + [&] {
        const QByteArray q = Quote(text);
        return q.startsWith('"') ? q : '"' + q + '"';
    }());
    Require(quoted && quoted->text == text, "a quoted text reads back as itself");
    return 0;
}
