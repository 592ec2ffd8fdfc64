// SPDX-License-Identifier: MIT
#include "tracefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>

namespace launcher {

namespace {

// The value of the "format" key; ReadTrace refuses any file whose format differs.
const QString Format = QStringLiteral("prueba-de-escritorio");
// Beyond these a file is not one the launcher wrote.
constexpr int MaxStops = 1000000;
// Bounds line numbers both as keys of the kept code and as stops' lines.
constexpr int MaxLine = 1000000;

QJsonObject VariableJson(const StepVariable& variable)
{
    // These keys are the ones ReadTrace reads back for each variable.
    return {{"name", variable.name}, {"value", variable.value}, {"changed", variable.changed}, {"watched", variable.watched}};
}

QJsonObject StopJson(const StepStop& stop)
{
    QJsonArray variables;
    for (const StepVariable& variable : stop.variables)
        variables.append(VariableJson(variable));
    // The routine key carries stop.function; ReadTrace reads it back into the same member.
    QJsonObject json{{"routine", stop.function}, {"source", stop.source}, {"line", stop.line},
                     {"variables", variables}, {"happened", stop.happened}};
    // Written only when non-empty; the reader takes it as optional, so a missing key reads back as
    // empty.
    if (!stop.watchChange.isEmpty())
        json.insert("watchChange", stop.watchChange);
    return json;
}

// A whole number within [low, high] that the writer wrote as one.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    // JSON numbers are doubles; anything else, such as a numeric string, is refused.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The negated range test also rejects NaN, the floor test rejects 2.5, and both run before the
    // cast so it cannot overflow an int.
    if (!(number >= low && number <= high) || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

// The JSON parts that a file must hold, each with the type it must have;
// a file that lacks one, or has it of another type, is damaged.
class Reader {
public:
    // Latches false: every accessor ANDs its check into it, so one missing or mistyped part keeps
    // it false for good, while the accessors still return defaults so reading can carry on without
    // checks.
    bool ok = true;

    QString Text(const QJsonObject& object, const char* key, bool optional = false)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString())
            return value.toString();
        // A string is required unless optional is set, and even then only absence is accepted: a
        // null or a number still marks the file as damaged.
        ok = ok && optional && value.isUndefined();
        return {};
    }
    bool Flag(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        ok = ok && value.isBool();
        return value.toBool();
    }
    int Number(const QJsonObject& object, const char* key, int low, int high)
    {
        const std::optional<int> number = WholeNumber(object.value(QLatin1String(key)), low, high);
        ok = ok && number;
        // Zero stands in when the number is missing or out of range; ok has already gone false.
        return number.value_or(0);
    }
    QJsonArray Array(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        ok = ok && value.isArray();
        return value.toArray();
    }
    QJsonObject Object(const QJsonValue& value)
    {
        ok = ok && value.isObject();
        return value.toObject();
    }
};

const QString Damaged = QStringLiteral("El archivo está dañado o incompleto: no es una prueba de escritorio que se pueda abrir.");

TraceReading Refuse(const QString& sentence)
{
    return {std::nullopt, sentence};
}

} // namespace

QByteArray TraceFile::ToJson() const
{
    QJsonObject sources;
    // Line numbers become object keys as decimal text, since JSON keys are strings; ReadTrace
    // parses them back.
    for (auto source = code.cbegin(); source != code.cend(); ++source) {
        QJsonObject lines;
        for (auto line = source->cbegin(); line != source->cend(); ++line)
            lines.insert(QString::number(line.key()), *line);
        sources.insert(source.key(), lines);
    }
    QJsonArray stopList;
    for (const StepStop& stop : stops)
        stopList.append(StopJson(stop));
    QJsonArray guessList;
    for (const Guess& guess : guesses)
        guessList.append(QJsonObject{{"step", guess.step}, {"variable", guess.variable}, {"answer", guess.answer},
                                     {"value", guess.value}, {"right", guess.right}});
    // The version written is always TraceFile::Version, the one ReadTrace compares against.
    const QJsonObject file{{"format", Format},   {"version", Version}, {"program", program},
                           {"programVersion", programVersion}, {"code", sources}, {"stops", stopList},
                           {"guesses", guessList}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

QMap<QString, QMap<int, QString>> TraceFile::VisitedCode(const QList<StepStop>& stops,
                                                        const QMap<QString, QStringList>& sources)
{
    QMap<QString, QMap<int, QString>> code;
    for (const StepStop& stop : stops)
        code[stop.source].insert(stop.line, sources.value(stop.source).value(stop.line - 1));
    return code;
}

TraceReading ReadTrace(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that do not parse, or a top level that is not an object, get the damaged sentence.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Refuse(Damaged);
    const QJsonObject file = document.object();
    // The format is checked before anything else, so a JSON file of another kind gets its own
    // sentence rather than the damaged one.
    if (file.value("format").toString() != Format)
        return Refuse(QStringLiteral("El archivo no es una prueba de escritorio."));
    const std::optional<int> version = WholeNumber(file.value("version"), 1, INT_MAX);
    if (!version)
        return Refuse(Damaged);
    // A newer version is refused naming both numbers; a version of 0 or less was already taken as
    // damage, and older ones are read on.
    if (*version > TraceFile::Version)
        return Refuse(QStringLiteral("La prueba es de una versión más nueva del formato (%1) que la que este lanzador "
                                     "lee (%2): ábrala con un lanzador más reciente.")
                          .arg(*version)
                          .arg(TraceFile::Version));

    Reader read;
    TraceFile trace;
    trace.program = read.Text(file, "program");
    trace.programVersion = read.Text(file, "programVersion");
    const QJsonObject sources = read.Object(file.value("code"));
    // Each loop also stops as soon as read.ok goes false.
    for (auto source = sources.begin(); read.ok && source != sources.end(); ++source) {
        const QJsonObject lines = read.Object(*source);
        QMap<int, QString>& code = trace.code[source.key()];
        for (auto line = lines.begin(); read.ok && line != lines.end(); ++line) {
            bool number = false;
            const int at = line.key().toInt(&number);
            // Assigning directly is enough because the loop runs only while ok is true; a key like
            // "0", "abc" or "1000001", or a non-string text, fails.
            read.ok = number && at >= 1 && at <= MaxLine && line->isString();
            code.insert(at, line->toString());
        }
    }
    const QJsonArray stops = read.Array(file, "stops");
    // A file needs at least one stop, and at most MaxStops.
    read.ok = read.ok && !stops.isEmpty() && stops.size() <= MaxStops;
    for (qsizetype i = 0; read.ok && i < stops.size(); ++i) {
        const QJsonObject json = read.Object(stops[i]);
        StepStop stop;
        stop.function = read.Text(json, "routine");
        stop.source = read.Text(json, "source");
        stop.line = read.Number(json, "line", 1, MaxLine);
        stop.happened = read.Text(json, "happened");
        stop.watchChange = read.Text(json, "watchChange", true);
        const QJsonArray variables = read.Array(json, "variables");
        for (qsizetype v = 0; read.ok && v < variables.size(); ++v) {
            const QJsonObject variable = read.Object(variables[v]);
            stop.variables.append({read.Text(variable, "name"), read.Text(variable, "value"),
                                   read.Flag(variable, "changed"), read.Flag(variable, "watched")});
        }
        // Every stop's line is among the code kept, so that the replay shows it.
        read.ok = read.ok && trace.code.value(stop.source).contains(stop.line);
        trace.stops.append(std::move(stop));
    }
    const QJsonArray guesses = read.Array(file, "guesses");
    for (qsizetype i = 0; read.ok && i < guesses.size(); ++i) {
        const QJsonObject json = read.Object(guesses[i]);
        TraceFile::Guess guess;
        // Guess steps are 1-based, running from 1 to the number of stops; since at least one stop
        // is required, the range is never empty.
        guess.step = read.Number(json, "step", 1, int(stops.size()));
        guess.variable = read.Text(json, "variable");
        guess.answer = read.Text(json, "answer");
        guess.value = read.Text(json, "value");
        guess.right = read.Flag(json, "right");
        trace.guesses.append(std::move(guess));
    }
    // Any failure anywhere gives the same damaged sentence and the partly read trace is dropped.
    if (!read.ok)
        return Refuse(Damaged);
    // Success carries an empty refusal.
    return {std::move(trace), {}};
}

} // namespace launcher
