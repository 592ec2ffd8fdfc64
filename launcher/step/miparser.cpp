// SPDX-License-Identifier: MIT
#include "miparser.h"

#include <cctype>

namespace launcher::mi {

namespace {

// The shared empty text that lookups return when a name is missing, so operator[] and At can hand
// back a reference; looking a name up in it yields it again.
const Value& EmptyValue()
{
    static const Value empty;
    return empty;
}

} // namespace

Value Value::OfText(QString text)
{
    Value value;
    value.text_ = std::move(text);
    return value;
}

// A list read from named entries keeps them in fields_ and leaves values_ empty; here their values
// come back in order with the names dropped. A tuple returns values_, which the parser leaves
// empty.
QList<Value> Value::items() const
{
    if (!fields_.isEmpty() && kind_ == Kind::List) {
        QList<Value> named;
        for (const auto& [name, value] : fields_)
            named.append(value);
        return named;
    }
    return values_;
}

// A linear search in written order, so when gdb repeats a name the first entry wins.
const Value& Value::operator[](QStringView name) const
{
    for (const auto& [key, value] : fields_)
        if (key == name)
            return value;
    return EmptyValue();
}

// Each dot-separated name goes through operator[], and a missing one anywhere lands on the empty
// value. So At("bkpt.number") on a record without bkpt gives an empty text instead of failing.
const Value& Value::At(QStringView path) const
{
    const Value* value = this;
    for (const QStringView name : path.tokenize(u'.'))
        value = &(*value)[name];
    return *value;
}

bool Value::Has(QStringView name) const
{
    for (const auto& entry : fields_)
        if (entry.first == name)
            return true;
    return false;
}

// A recursive-descent reader of one record's line; any departure from MI's
// grammar makes the whole line fail.
class Parser {
public:
    explicit Parser(QByteArrayView line) : line_(line) {}

    std::optional<Record> ReadRecord()
    {
        Record record;
        // The prompt is compared after trimming, so blanks around "(gdb)" still count as a prompt.
        if (line_.trimmed() == "(gdb)") {
            record.type = Record::Type::Prompt;
            return record;
        }
        // Leading digits are the command's token: "12^done" gives token 12 and starts the record's
        // kind at index 2. Digits beyond 64 bits fail toULongLong and reject the line.
        qsizetype digits = 0;
        while (digits < line_.size() && line_[digits] >= '0' && line_[digits] <= '9')
            ++digits;
        if (digits > 0) {
            bool ok = false;
            record.token = line_.first(digits).toULongLong(&ok);
            if (!ok)
                return std::nullopt;
            at_ = digits;
        }
        // A line that is empty, or digits alone, has no kind character and is no record.
        if (at_ >= line_.size())
            return std::nullopt;
        const char kind = line_[at_++];
        switch (kind) {
        case '^': record.type = Record::Type::Result; break;
        case '*': record.type = Record::Type::ExecAsync; break;
        case '+': record.type = Record::Type::StatusAsync; break;
        case '=': record.type = Record::Type::NotifyAsync; break;
        case '~': record.type = Record::Type::ConsoleStream; break;
        case '@': record.type = Record::Type::TargetStream; break;
        case '&': record.type = Record::Type::LogStream; break;
        default: return std::nullopt;
        }
        // A stream record has no token and exactly one C string that must end the line. Text after
        // the closing quote rejects it.
        if (kind == '~' || kind == '@' || kind == '&') {
            if (record.token)
                return std::nullopt;
            auto text = ReadCString();
            if (!text || at_ != line_.size())
                return std::nullopt;
            record.text = *text;
            return record;
        }
        // The class runs to the first comma: "^done,bkpt={...}" gives "done". results is a tuple
        // even when no results follow.
        const qsizetype start = at_;
        while (at_ < line_.size() && line_[at_] != ',')
            ++at_;
        record.klass = QString::fromLatin1(line_.sliced(start, at_ - start));
        if (record.klass.isEmpty())
            return std::nullopt;
        record.results.kind_ = Value::Kind::Tuple;
        // Every further result must follow a comma. A trailing comma leaves ReadResult at the
        // line's end, where it fails.
        while (at_ < line_.size()) {
            if (line_[at_++] != ',' || !ReadResult(record.results))
                return std::nullopt;
        }
        return record;
    }

private:
    bool Peek(char c) const { return at_ < line_.size() && line_[at_] == c; }

    // name=value, appended to the tuple or list.
    bool ReadResult(Value& into)
    {
        // The name stops at any structural character and must end at '='. An empty name, or a
        // value with no name, rejects the line.
        const qsizetype start = at_;
        while (at_ < line_.size() && line_[at_] != '=' && line_[at_] != ',' && line_[at_] != '{'
               && line_[at_] != '[' && line_[at_] != '"' && line_[at_] != '}' && line_[at_] != ']')
            ++at_;
        if (at_ == start || !Peek('='))
            return false;
        const QString name = QString::fromLatin1(line_.sliced(start, at_ - start));
        ++at_;
        auto value = ReadValue();
        if (!value)
            return false;
        into.fields_.append({name, std::move(*value)});
        return true;
    }

    std::optional<Value> ReadValue()
    {
        // depth_ counts the values open one inside another. At kMaxDepth the line fails before
        // recursing, which bounds the stack a hostile or broken line can use.
        if (depth_ == kMaxDepth)
            return std::nullopt;
        ++depth_;
        auto value = ReadNested();
        --depth_;
        return value;
    }

    std::optional<Value> ReadNested()
    {
        if (Peek('"')) {
            auto text = ReadCString();
            if (!text)
                return std::nullopt;
            return Value::OfText(*text);
        }
        Value value;
        if (Peek('{')) {
            value.kind_ = Value::Kind::Tuple;
            ++at_;
            // "{}" is an empty tuple.
            if (Peek('}')) {
                ++at_;
                return value;
            }
            do {
                if (!ReadResult(value))
                    return std::nullopt;
            } while (Peek(',') && ++at_);
            if (!Peek('}'))
                return std::nullopt;
            ++at_;
            return value;
        }
        if (Peek('[')) {
            value.kind_ = Value::Kind::List;
            ++at_;
            if (Peek(']')) {
                ++at_;
                return value;
            }
            // The list's kind is fixed by its first entry: a quote, brace or bracket starts plain
            // values, anything else a name. So [frame={..},frame={..}] is named, while ["a","b"]
            // is not. A list mixing both kinds fails.
            const bool named = !Peek('"') && !Peek('{') && !Peek('[');
            do {
                if (named) {
                    if (!ReadResult(value))
                        return std::nullopt;
                } else {
                    auto item = ReadValue();
                    if (!item)
                        return std::nullopt;
                    value.values_.append(std::move(*item));
                }
            } while (Peek(',') && ++at_);
            if (!Peek(']'))
                return std::nullopt;
            ++at_;
            return value;
        }
        return std::nullopt;
    }

    // A C string as gdb writes it: escapes for quotes, backslashes, control
    // characters and (octal) any byte; the bytes are UTF-8.
    std::optional<QString> ReadCString()
    {
        if (!Peek('"'))
            return std::nullopt;
        ++at_;
        QByteArray bytes;
        while (at_ < line_.size()) {
            // Bytes are gathered raw and decoded as UTF-8 only at the closing quote. That lets a
            // character written as several octal escapes come back whole.
            const char c = line_[at_++];
            if (c == '"')
                return QString::fromUtf8(bytes);
            if (c != '\\') {
                bytes.append(c);
                continue;
            }
            if (at_ >= line_.size())
                return std::nullopt;
            const char escaped = line_[at_++];
            switch (escaped) {
            case 'n': bytes.append('\n'); break;
            case 't': bytes.append('\t'); break;
            case 'r': bytes.append('\r'); break;
            case 'a': bytes.append('\a'); break;
            case 'b': bytes.append('\b'); break;
            case 'f': bytes.append('\f'); break;
            case 'v': bytes.append('\v'); break;
            case 'e': bytes.append('\x1b'); break;
            // Up to three octal digits make one byte: "\101" gives 65, and "\0" followed by a
            // non-digit gives 0.
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                int code = escaped - '0';
                for (int i = 0; i < 2 && at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '7'; ++i)
                    code = code * 8 + (line_[at_++] - '0');
                bytes.append(char(code));
                break;
            }
            // Any other escaped character stands for itself.
            default: bytes.append(escaped); break; // \" \\ \'
            }
        }
        return std::nullopt; // unterminated
    }

    QByteArrayView line_;
    qsizetype at_ = 0;
    int depth_ = 0;
};

std::optional<Record> ParseRecord(QByteArrayView line)
{
    // Trailing CR and LF are stripped so both line ends parse, and the length bound counts the
    // content alone.
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    if (line.size() > kMaxLineLength)
        return std::nullopt;
    return Parser(line).ReadRecord();
}

// An argument is left bare only when it is non-empty, uses only these characters and does not
// begin with '-', which MI would read as an option. So "main" stays main, while "-x" and the empty
// text get quotes.
QByteArray Quote(QStringView argument)
{
    const QByteArray bytes = argument.toUtf8();
    bool plain = !bytes.isEmpty();
    for (const char c : bytes)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.' || c == '/' || c == '-'
              || c == '*' || c == '+' || c == '~'))
            plain = false;
    if (plain && bytes[0] != '-')
        return bytes;
    QByteArray quoted = "\"";
    for (const char c : bytes) {
        if (c == '"' || c == '\\') {
            quoted.append('\\').append(c);
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            // Control bytes become three-digit octal escapes, such as tab (9) as \011, the form
            // ReadCString reads back. Bytes from 0x80 up are copied unchanged, so UTF-8 passes
            // through.
            quoted.append('\\').append(QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0'));
        } else {
            quoted.append(c);
        }
    }
    return quoted.append('"');
}

} // namespace launcher::mi
