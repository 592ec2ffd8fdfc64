// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The records of gdb's machine interface (GDB/MI), one output line each.
namespace launcher::mi {

// A value of a record: a text (MI's c-string), a tuple of named values, or
// a list, either of values or of named values (gdb writes both kinds).
class Value {
public:
    enum class Kind { Text, Tuple, List };

    Value() = default;
    static Value OfText(QString text);

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    // The named entries of a tuple, or of a list of named values, in order.
    const QList<std::pair<QString, Value>>& fields() const { return fields_; }
    // The entries of a list, named or not, as values.
    QList<Value> items() const;

    // The first entry of that name, or an empty text when there is none.
    const Value& operator[](QStringView name) const;
    // A path of names through nested tuples: "frame.line".
    const Value& At(QStringView path) const;
    bool Has(QStringView name) const;

private:
    friend class Parser;
    Kind kind_ = Kind::Text;
    QString text_;
    QList<std::pair<QString, Value>> fields_;
    QList<Value> values_;
};

struct Record {
    enum class Type {
        Result,       // ^done, ^running, ^error, ^exit: the answer to a command
        ExecAsync,    // *stopped, *running
        StatusAsync,  // +download
        NotifyAsync,  // =thread-created, =library-loaded, ...
        ConsoleStream, TargetStream, LogStream, // ~ @ &
        Prompt,       // (gdb)
    };
    Type type = Type::Prompt;
    std::optional<quint64> token; // the command's token, when it had one
    QString klass;                // the class of a result or async record: "done", "stopped"
    Value results;                // its named values, as a tuple
    QString text;                 // a stream record's text
};

// Bounds past which a line is not read: far beyond what gdb writes for the
// suite's programs, and short of exhausting the launcher's stack or memory.
inline constexpr qsizetype kMaxLineLength = 8 * 1024 * 1024;
inline constexpr int kMaxDepth = 64; // values (a text in lists in tuples...), one inside another

// One line of gdb's output, without its line end; nothing when the line is
// not a record (a program's own output mixed in, or a malformed line), is
// longer than kMaxLineLength or nests deeper than kMaxDepth.
std::optional<Record> ParseRecord(QByteArrayView line);

// An argument of an MI command, quoted as MI's c-string when it needs to be:
// gdb reads back exactly the text given.
QByteArray Quote(QStringView argument);

} // namespace launcher::mi
