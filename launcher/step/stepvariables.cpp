// SPDX-License-Identifier: MIT
#include "stepvariables.h"

#include "values.h"

#include <QDate>

#include <utility>

namespace launcher {

namespace {

QString Written(const mi::Value& value);

// An array's elements, each as the program would write it.
QStringList ItemsOf(const mi::Value& array)
{
    QStringList written;
    for (const mi::Value& item : array[u"items"].items())
        written.append(Written(item));
    return written;
}

// A value as the program would write it, from what -course-frame-variables
// gives (printers.py): a kind and a raw text, or an array's first index and
// elements, or a record's fields. A text comes as hexadecimal UTF-16
// (little-endian, as on the machines the suite is built for).
QString Written(const mi::Value& value)
{
    const QString kind = value[u"kind"].text();
    const QString raw = value[u"value"].text();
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
    if (kind == u"text")
        return QuotedText(TextOfHex(raw));
    if (kind == u"bool")
        return raw == u"1" ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    if (kind == u"date")
        return QDate::fromJulianDay(raw.toLongLong()).toString(QStringLiteral("dd/MM/yyyy"));
    if (kind == u"array") {
        const QStringList written = ItemsOf(value);
        if (written.isEmpty())
            return QStringLiteral("(vacío)");
        const qlonglong low = value[u"low"].text().toLongLong();
        return QStringLiteral("(%1 a %2): %3").arg(low).arg(low + written.size() - 1).arg(written.join(u"; "));
    }
    if (kind == u"record") {
        QStringList fields;
        for (const mi::Value& field : value[u"fields"].items())
            fields.append(field[u"name"].text() + QStringLiteral(": ") + Written(field));
        return u'{' + fields.join(QStringLiteral(", ")) + u'}';
    }
    // What a student cannot hold as a value is named by what it is.
    if (kind == u"function")
        return QStringLiteral("función");
    if (kind == u"output")
        return QStringLiteral("área de salida");
    if (kind == u"control")
        return raw == u"QLineEdit" ? QStringLiteral("cuadro de texto") : raw == u"QLabel" ? QStringLiteral("etiqueta") : QStringLiteral("control");
    return kNoValue;
}

// A value longer than this is spoken in brief: a screen reader would take
// minutes over an array of hundreds of elements.
constexpr int MostCharactersSpokenWhole = 80;
constexpr int FirstElementsSpoken = 4;

// How a long value is spoken: an array by its size and first elements,
// anything else by its beginning; "" when it is spoken whole.
QString Brief(const mi::Value& value, const QString& written)
{
    if (written.size() <= MostCharactersSpokenWhole)
        return {};
    if (value[u"kind"].text() == u"array") {
        const QList<mi::Value> items = value[u"items"].items();
        QStringList first;
        for (const mi::Value& item : items.mid(0, FirstElementsSpoken)) {
            const QString element = Written(item);
            const QString brief = Brief(item, element);
            first << (brief.isEmpty() ? element : brief);
        }
        return QStringLiteral("%1 elementos; los primeros, %2…").arg(items.size()).arg(first.join(QStringLiteral(", ")));
    }
    return written.left(MostCharactersSpokenWhole) + u'…';
}

// Held by the variable whatever the line: the routine's parameters, what
// the student cannot hold (set by the frame), and static tables.
bool AlwaysSet(const mi::Value& variable)
{
    const QString kind = variable[u"kind"].text();
    return variable[u"arg"].text() == u"1" || variable[u"static"].text() == u"1" || kind == u"function"
        || kind == u"output" || kind == u"control";
}

} // namespace

QString WrittenValue(const mi::Value& value)
{
    return Written(value);
}

QList<StepVariable> WrittenVariables(const mi::Value& list)
{
    QList<StepVariable> variables;
    for (const mi::Value& item : list.items()) {
        StepVariable variable;
        variable.name = item[u"name"].text();
        variable.value = Written(item);
        variables.append(variable);
    }
    return variables;
}

bool CallTracker::Activation::HasRunSince(int firstLine, int since) const
{
    for (auto run = lineRunAt.begin(); run != lineRunAt.end(); ++run)
        if (run.key() >= firstLine && run.value() > since)
            return true;
    return false;
}

QString TextOfHex(const QString& hex)
{
    const QByteArray utf16 = QByteArray::fromHex(hex.toLatin1());
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
}

void CallTracker::Describe(StepStop& stop, const mi::Value& answer)
{
    const quint64 frame = answer[u"frame"].text().toULongLong();
    // Calls that have returned: those at or above this frame, but the one
    // that stands here still, unless a handler starts anew in its place.
    while (!activations_.isEmpty() && activations_.last().frame <= frame
           && (handlerStarts_ || activations_.last().frame != frame || activations_.last().function != stop.function))
        activations_.removeLast();
    handlerStarts_ = false;
    const bool known = !activations_.isEmpty() && activations_.last().frame == frame;
    if (!known)
        activations_.append({frame, stop.function});
    Activation& call = activations_.last();
    ++call.clock;
    // Salir de la rutina comes back in the middle of the caller's line.
    if (known && (lastStep_ == Step::Next || lastStep_ == Step::In))
        call.lineRunAt.insert(call.line, call.clock);
    ++call.clock;

    const QList<mi::Value> variables = answer[u"variables"].items();
    QHash<QString, int> enteredAt;
    for (const mi::Value& variable : variables) {
        const QString block = variable[u"block"].text();
        enteredAt.insert(block, call.enteredAt.value(block, call.clock));
    }
    call.enteredAt = enteredAt;
    if (std::exchange(reachedByRun_, false) && known)
        call.lineRunAt.insert(stop.line - 1, ++call.clock);
    QHash<QString, QString> values;
    for (const mi::Value& variable : variables) {
        StepVariable shown;
        shown.name = variable[u"name"].text();
        const bool set = AlwaysSet(variable)
                      || call.HasRunSince(variable[u"line"].text().toInt(), enteredAt.value(variable[u"block"].text()));
        shown.value = set ? Written(variable) : kNoValue;
        if (set)
            shown.brief = Brief(variable, shown.value);
        if (set && variable[u"kind"].text() == u"array") {
            shown.low = variable[u"low"].text().toLongLong();
            shown.items = ItemsOf(variable);
        }
        shown.changed = known && call.values.contains(shown.name) && call.values.value(shown.name) != shown.value;
        values.insert(shown.name, shown.value);
        stop.variables.append(shown);
    }
    call.values = values;
    call.line = stop.line;
}

} // namespace launcher
