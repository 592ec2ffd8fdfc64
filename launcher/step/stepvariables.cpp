// SPDX-License-Identifier: MIT
#include "stepvariables.h"

#include "values.h"

namespace launcher {

namespace {

const QString kNoValue = QStringLiteral("sin valor");

// A value as the program would write it, from the kind and raw text that
// -course-frame-variables gives (printers.py); a text comes as hexadecimal
// UTF-16 (little-endian, as on the machines the suite is built for).
QString Written(const QString& kind, const QString& raw)
{
    if (kind == u"integer") {
        bool ok = false;
        const qlonglong number = raw.toLongLong(&ok);
        if (ok && number >= Int32::Min && number <= Int32::Max)
            return NumberText(Int32(number));
        return ok ? QString::number(number) : kNoValue;
    }
    if (kind == u"double") {
        bool ok = false;
        const double number = raw.toDouble(&ok);
        return ok ? NumberText(number) : kNoValue;
    }
    if (kind == u"text") {
        const QByteArray utf16 = QByteArray::fromHex(raw.toLatin1());
        return u'"' + QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2) + u'"';
    }
    if (kind == u"bool")
        return raw == u"1" ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    return kNoValue;
}

QString WrittenArray(const mi::Value& variable)
{
    QStringList items;
    for (const mi::Value& item : variable[u"items"].items())
        items.append(Written(item[u"kind"].text(), item[u"value"].text()));
    return QStringLiteral("(%1 a %2): %3").arg(variable[u"low"].text(), variable[u"high"].text(), items.join(u"; "));
}

} // namespace

void CallTracker::Reset()
{
    activations_.clear();
    lastStep_ = Step::None;
}

void CallTracker::Describe(StepStop& stop, const mi::Value& answer)
{
    const quint64 frame = answer[u"frame"].text().toULongLong();
    while (!activations_.isEmpty() && activations_.last().frame <= frame
           && !(activations_.last().frame == frame && activations_.last().function == stop.function))
        activations_.removeLast(); // calls that have returned
    const bool known = !activations_.isEmpty() && activations_.last().frame == frame;
    if (!known)
        activations_.append({frame, stop.function, {}, {}, {}});
    Activation& call = activations_.last();
    if (known && lastFrame_ == frame && (lastStep_ == Step::Next || lastStep_ == Step::In))
        call.linesRun.insert(lastLine_);

    const QList<mi::Value> variables = answer[u"variables"].items();
    QSet<QString> blocks;
    for (const mi::Value& variable : variables) {
        const QString block = variable[u"block"].text();
        blocks.insert(block);
        if (!call.blocks.contains(block))
            call.linesRun.remove(variable[u"line"].text().toInt());
    }
    QHash<QString, QString> values;
    for (const mi::Value& variable : variables) {
        StepVariable shown;
        shown.name = variable[u"name"].text();
        const QString kind = variable[u"kind"].text();
        const bool set = variable[u"arg"].text() == u"1" || call.linesRun.contains(variable[u"line"].text().toInt());
        shown.value = !set ? kNoValue
                    : kind == u"array" ? WrittenArray(variable)
                                       : Written(kind, variable[u"value"].text());
        shown.changed = known && call.values.contains(shown.name) && call.values.value(shown.name) != shown.value;
        values.insert(shown.name, shown.value);
        stop.variables.append(shown);
    }
    call.blocks = blocks;
    call.values = values;
    lastFrame_ = frame;
    lastLine_ = stop.line;
}

} // namespace launcher
