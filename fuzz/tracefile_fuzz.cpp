// SPDX-License-Identifier: MIT
// Any bytes through the reader of saved «Prueba de escritorio» files, which
// students hand each other and teachers hand out.
// - a file is read or refused, never a crash;
// - a refusal is one sentence, and a file read has none;
// - a file read, written again, reads back as the same run.
#include "tracefile.h"

#include "fuzzinput.h"

#include <cstdint>

using namespace launcher;

namespace {

bool SameStops(const QList<StepStop>& a, const QList<StepStop>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].function != b[i].function || a[i].source != b[i].source || a[i].line != b[i].line
            || a[i].happened != b[i].happened || a[i].variables.size() != b[i].variables.size())
            return false;
        for (qsizetype v = 0; v < a[i].variables.size(); ++v)
            if (a[i].variables[v].name != b[i].variables[v].name || a[i].variables[v].value != b[i].variables[v].value
                || a[i].variables[v].changed != b[i].variables[v].changed)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TraceReading reading = ReadTrace(bytes);
    Require(reading.trace.has_value() == reading.refusal.isEmpty(), "refused with a sentence, or read with none");
    if (!reading.trace)
        return 0;
    const TraceReading again = ReadTrace(reading.trace->ToJson());
    Require(again.trace && SameStops(again.trace->stops, reading.trace->stops)
                && again.trace->code == reading.trace->code && again.trace->guesses.size() == reading.trace->guesses.size(),
            "a file read reads back as the same run");
    return 0;
}
