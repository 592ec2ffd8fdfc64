// SPDX-License-Identifier: MIT
#include "statementtable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace launcher {

namespace {

// Turns a JSON array into its strings. Any value that is not an array gives an empty list, and an
// entry that is not a string gives an empty text.
QStringList TextsOf(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& text : value.toArray())
        texts.append(text.toString());
    return texts;
}

// Each entry of "values" is a Name unless it carries an "array", "size", "high" or "low" string.
// They are tested in that order, so an entry with both "array" and "size" is read as an Element.
StatementTable::Part PartOf(const QJsonValue& value)
{
    const QJsonObject part = value.toObject();
    StatementTable::Part read{part[u"text"].toString(), part[u"first"].toInt(), part[u"last"].toInt(),
                              TextsOf(part[u"reads"]), {}};
    using Kind = StatementTable::Value::Kind;
    for (const QJsonValue& entry : part[u"values"].toArray()) {
        StatementTable::Value shown{Kind::Name, entry[u"text"].toString(), {}, {}};
        if (entry[u"array"].isString())
            shown = {Kind::Element, shown.text, entry[u"array"].toString(), entry[u"index"].toString()};
        else if (entry[u"size"].isString())
            shown = {Kind::Size, shown.text, entry[u"size"].toString(), {}};
        else if (entry[u"high"].isString())
            shown = {Kind::High, shown.text, entry[u"high"].toString(), {}};
        else if (entry[u"low"].isString())
            shown = {Kind::Low, shown.text, entry[u"low"].toString(), {}};
        read.values.append(shown);
    }
    // A "values" array that is present but empty counts as given, so it adds no names.
    if (!part[u"values"].isArray()) // a table written before values were: its names
        for (const QString& name : read.reads)
            read.values.append({Kind::Name, name, {}, {}});
    return read;
}

// A missing or short array gives 0 for the lines it lacks. Lines::Holds takes a first of 0 as no
// lines at all.
StatementTable::Lines LinesOf(const QJsonValue& value)
{
    const QJsonArray lines = value.toArray();
    return {lines.at(0).toInt(), lines.at(1).toInt()};
}

// Any key the entry lacks reads as an empty text, 0 or false.
StatementTable::Operand OperandOf(const QJsonValue& value)
{
    const QJsonObject operand = value.toObject();
    return {operand[u"name"].toString(), operand[u"index"].toString(), operand[u"operator"].toString(),
            operand[u"at"].toInt(), operand[u"length"].toInt(), operand[u"bracket"].toBool()};
}

StatementTable::Operation OperationOf(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    StatementTable::Operation operation{OperandOf(entry[u"target"]), entry[u"text"].toString(), {}};
    for (const QJsonValue& operand : entry[u"operands"].toArray())
        operation.operands.append(OperandOf(operand));
    return operation;
}

// A missing "routine" reads as -1, the same index RoutineAt gives for no routine, so no lookup by
// a real routine ever matches such a statement.
StatementTable::Statement StatementOf(const QJsonObject& entry)
{
    StatementTable::Statement statement;
    statement.routine = entry[u"routine"].toInt(-1);
    statement.kind = entry[u"kind"].toString();
    statement.first = entry[u"first"].toInt();
    statement.last = entry[u"last"].toInt();
    const QJsonArray head = entry[u"head"].toArray();
    statement.headFirst = head.at(0).toInt(statement.first);
    statement.headLast = head.at(1).toInt(statement.last);
    statement.condition = PartOf(entry[u"condition"]);
    statement.then = LinesOf(entry[u"then"]);
    statement.otherwise = LinesOf(entry[u"else"]);
    statement.body = LinesOf(entry[u"body"]);
    statement.prompt = entry[u"prompt"].toString();
    statement.label = entry[u"label"].toString();
    // Only the key's presence counts; its value is never read.
    statement.ranged = entry.contains(u"range");
    for (const QJsonValue& call : entry[u"calls"].toArray())
        statement.calls.append({call[u"name"].toString(), call[u"line"].toInt()});
    statement.declares = TextsOf(entry[u"declares"]);
    statement.text = entry[u"text"].toString();
    statement.assigns = entry[u"assigns"].toString();
    statement.increments = entry[u"increments"].toString();
    statement.divisors = TextsOf(entry[u"divisors"]);
    statement.boxes = TextsOf(entry[u"boxes"]);
    statement.operation = OperationOf(entry[u"operation"]);
    statement.conversions = TextsOf(entry[u"conversions"]);
    return statement;
}

} // namespace

// Only these five kinds are control statements; "return", "declaration", "expression" and any
// other kind are not.
bool StatementTable::Statement::IsControl() const
{
    return kind == u"if" || kind == u"while" || kind == u"for" || kind == u"do" || kind == u"switch";
}

// A file that cannot be opened gives an empty table. So does text that is not a JSON object,
// because fromJson then yields an empty object with no "sources".
StatementTable StatementTable::Read(const QString& path)
{
    StatementTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonObject sources = QJsonDocument::fromJson(file.readAll()).object()[u"sources"].toObject();
    for (auto entry = sources.begin(); entry != sources.end(); ++entry) {
        // Indexing creates the source even when it lists no routines or statements, so IsEmpty
        // turns false as soon as the file names any source.
        Source& source = table.sources_[entry.key()];
        const QJsonObject content = entry.value().toObject();
        for (const QJsonValue& value : content[u"routines"].toArray()) {
            const QJsonObject routine = value.toObject();
            // The values follow the order of Routine's fields. A kind of "lambda" sets lambda, and
            // any other kind leaves it false.
            source.routines.append({routine[u"name"].toString(), routine[u"qualified"].toString(),
                                    routine[u"kind"].toString() == u"lambda", routine[u"handler"].toBool(),
                                    routine[u"first"].toInt(), routine[u"open"].toInt(), routine[u"last"].toInt(),
                                    TextsOf(routine[u"parameters"]), TextsOf(routine[u"statics"])});
        }
        for (const QJsonValue& value : content[u"statements"].toArray())
            source.statements.append(StatementOf(value.toObject()));
    }
    return table;
}

const StatementTable::Source* StatementTable::SourceOf(const QString& source) const
{
    const auto found = sources_.constFind(source);
    return found == sources_.cend() ? nullptr : &*found;
}

// The list is sorted, so its order does not depend on the hash's order of sources.
QStringList StatementTable::Handlers() const
{
    QStringList handlers;
    for (const Source& source : sources_)
        for (const Routine& routine : source.routines)
            if (routine.handler)
                handlers.append(routine.qualified);
    handlers.sort();
    return handlers;
}

int StatementTable::RoutineAt(const QString& source, int line, bool lambda) const
{
    const Source* code = SourceOf(source);
    if (!code)
        return -1;
    int found = -1;
    for (int index = 0; index < code->routines.size(); ++index) {
        const Routine& routine = code->routines[index];
        if (routine.lambda != lambda || line < routine.first || line > routine.last)
            continue;
        if (found < 0 || routine.first >= code->routines[found].first)
            found = index; // a routine inside another starts after it
    }
    return found;
}

// The pointer points into the table, so it is valid only while the table lives.
const StatementTable::Routine* StatementTable::RoutineNamed(const QString& source, const QString& name, int line) const
{
    const Source* code = SourceOf(source);
    if (!code)
        return nullptr;
    const Routine* found = nullptr;
    for (const Routine& routine : code->routines)
        if (routine.name == name && line >= routine.first && line <= routine.last
            && (!found || routine.first >= found->first)) // a routine inside another starts after it
            found = &routine;
    return found;
}

// The first match in list order wins. A line in a control statement's body lies outside that
// statement's head, so it goes to the inner statement written there.
const StatementTable::Statement* StatementTable::StatementAt(const QString& source, int routine, int line) const
{
    const Source* code = SourceOf(source);
    if (!code)
        return nullptr;
    for (const Statement& statement : code->statements) // outermost first: in the order of their first lines
        if (statement.routine == routine && line >= statement.headFirst && line <= statement.headLast)
            return &statement;
    return nullptr;
}

} // namespace launcher
