// SPDX-License-Identifier: MIT
#include "beginnerwords.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace launcher {

namespace {

// The names and types that a message quotes, in order, without the types
// that a typedef stands for ({aka ‘Checked<short int>’}): g++ quotes them in
// ‘’ in a UTF-8 locale and in '' otherwise.
QStringList Quoted(const QString& message)
{
    // Group 1 catches a leading "{aka " so that the typedef's underlying type can be dropped
    // below. The lazy (.+?) stops at the first closing quote, so "‘int’ and ‘QString’" gives two
    // names rather than one match spanning both.
    static const QRegularExpression quoted(QStringLiteral("(\\{aka )?[‘'](.+?)[’']"));
    QStringList names;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(message))
        if (match.captured(1).isEmpty())
            names << match.captured(2);
    return names;
}

// The line of the last code before a place (1-based line and column),
// past blanks and line comments: where a token that g++ missed belongs.
int LineBefore(const QString& code, int line, int column)
{
    const QStringList lines = code.split(u'\n');
    // The first line is cut before g++'s column, so whatever stands at or after the reported place
    // does not count; at column 1 the cut is empty and the search starts on the line above.
    QString text = lines.value(line - 1).left(column - 1);
    for (int at = line; at >= 1; text = lines.value(--at - 1)) {
        const qsizetype comment = text.indexOf(QStringLiteral("//"));
        // Text after "//" is ignored, so a line holding only a comment is passed over like a blank
        // one.
        if (!text.left(comment < 0 ? text.size() : comment).trimmed().isEmpty())
            return at;
    }
    // Nothing but blanks and comments up to the top of the file: g++'s own line is kept.
    return line;
}

// The message says one of these phrases, in g++'s English or in its
// Spanish translation (Debian's gcc-12-locales).
bool Says(const QString& message, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (message.contains(QString::fromUtf8(phrase)))
            return true;
    return false;
}

bool IsTextType(const QString& type)
{
    // Substring test, so "const QString&" and "QChar" both count as text.
    return type.contains(QStringLiteral("QString")) || type.contains(QStringLiteral("QChar"));
}

bool IsNumberType(const QString& type)
{
    // The \b boundaries match "int" inside "const int&" but not inside a longer word such as
    // "print".
    static const QRegularExpression number(
        QStringLiteral("\\b(int|short|long|double|float|Int16|Int32|unsigned)\\b"));
    return number.match(type).hasMatch();
}

// "int Doble(int, int)" → "Doble" and "int, int".
std::pair<QString, QString> Routine(const QString& signature)
{
    // The greedy (.*) runs to the last ")", so everything between the name's "(" and the final ")"
    // becomes the parameter list.
    static const QRegularExpression shape(QStringLiteral("([\\w:]+)\\((.*)\\)"));
    const QRegularExpressionMatch match = shape.match(signature);
    if (!match.hasMatch())
        return {signature, {}};
    QString name = match.captured(1);
    // lastIndexOf gives -1 when there is no ':', so +1 keeps the whole name; "Calc::Doble" becomes
    // "Doble".
    name = name.mid(name.lastIndexOf(u':') + 1);
    return {name, match.captured(2)};
}

QString Parameters(const QString& list)
{
    // Parameters are counted by commas: "int, int" gives 2, "int" gives 1, and an empty list gives
    // 0.
    const int count = list.isEmpty() ? 0 : int(list.count(u',')) + 1;
    if (count == 0)
        return QStringLiteral("no espera ninguno");
    // "int" reads "espera uno (int)"; "int, int" reads "espera 2 (int, int)".
    return count == 1 ? QStringLiteral("espera uno (%1)").arg(list)
                      : QStringLiteral("espera %1 (%2)").arg(count).arg(list);
}

// The checks run in order and the first that fits wins, so a linker error or a warning with an
// option never reaches the error patterns below; only the missing-semicolon case changes d.line.
QString Sentence(Diagnostic& d, const QStringList& controls, const QString& code)
{
    const QStringList names = Quoted(d.message);
    const QString first = names.value(0);
    if (d.linker) {
        // Linker messages quote in ASCII apostrophes, so the text between the first pair is taken:
        // "undefined reference to 'Doble(int, int)'" gives "Doble".
        const QString name = Routine(d.message.section(u'\'', 1, 1)).first;
        return QStringLiteral("La rutina %1 está declarada pero no escrita: falta su cuerpo, entre { y }.").arg(name);
    }
    // A warning with an option that is not listed here keeps g++'s own message.
    if (!d.option.isEmpty()) {
        if (d.option == u"-Wparentheses" && Says(d.message, {"assignment used as truth value", "asignación usada como valor"}))
            return QStringLiteral("En esta condición hay un = que asigna un valor; para comparar se escribe ==.");
        if (d.option == u"-Wuninitialized" || d.option == u"-Wmaybe-uninitialized")
            return QStringLiteral("La variable %1 se usa antes de tener un valor: dale uno al declararla.").arg(first);
        if (d.option == u"-Wunused-variable")
            return QStringLiteral("La variable %1 se declara pero no se usa.").arg(first);
        if (d.option == u"-Wreturn-type")
            return QStringLiteral("Esta función puede llegar a su final sin devolver ningún valor: "
                                  "falta un return en algún camino.");
        return d.message;
    }
    // "expected ‘;’ before ‘}’ token" with a fix-it, "expected ‘,’ or ‘;’
    // before ‘ui’" without: either way the line that lacks it, not the one
    // where g++ noticed.
    const QString expected = d.message.section(QStringLiteral(" before "), 0, 0).section(QStringLiteral(" antes de "), 0, 0);
    // Cutting at " before " keeps the token after "before" out of the test: "expected ‘,’ or ‘;’
    // before ‘ui’" quotes "," and ";" and counts, while "expected ‘)’ before ‘;’ token" does not.
    if (d.fixText == u";" || (d.kind == Diagnostic::Kind::Error && d.fixText.isEmpty()
                              && Says(d.message, {"expected", "se esperaba"}) && Quoted(expected).contains(QStringLiteral(";")))) {
        // A fix-it gives the exact line; otherwise LineBefore moves back from where g++ noticed.
        // The diagnostic is moved onto the line the sentence names.
        d.line = d.fixText == u";" ? d.fixLine : LineBefore(code, d.line, d.column);
        return QStringLiteral("Falta un punto y coma al final de la línea %1.").arg(d.line);
    }
    if (Says(d.message, {"was not declared in this scope", "no se declaró en este ámbito"})) {
        // The fix-it is preferred; otherwise the second quoted name, which "did you mean
        // ‘contador’?" supplies.
        const QString closest = !d.fixText.isEmpty() ? d.fixText : names.value(1);
        return closest.isEmpty()
                   ? QStringLiteral("No hay ninguna variable ni rutina llamada %1.").arg(first)
                   : QStringLiteral("No hay ninguna variable ni rutina llamada %1. ¿Querías decir %2?").arg(first, closest);
    }
    // When the first quoted name is a Ui:: type, the second is taken as the control that was asked
    // for and a third, if present, as the suggestion.
    if (first.contains(QStringLiteral("Ui::")) && names.size() >= 2) {
        QString sentence = QStringLiteral("El formulario no tiene ningún control llamado %1.").arg(names[1]);
        if (names.size() >= 3)
            sentence += QStringLiteral(" ¿Querías decir %1?").arg(names[2]);
        if (!controls.isEmpty())
            sentence += QStringLiteral(" Sus controles son: %1.").arg(controls.join(QStringLiteral(", ")));
        return sentence;
    }
    const bool tooMany = Says(d.message, {"too many arguments to function", "demasiados argumentos para la función"});
    if (tooMany || Says(d.message, {"too few arguments to function", "faltan argumentos para la función"})) {
        // The first quoted name is the routine's signature: "too many arguments to function ‘int
        // Doble(int)’" gives "La llamada a Doble lleva demasiados argumentos: Doble espera uno
        // (int)."
        const auto [routine, parameters] = Routine(first);
        return QStringLiteral("La llamada a %1 lleva %2 argumentos: %1 %3.")
            .arg(routine, tooMany ? QStringLiteral("demasiados") : QStringLiteral("menos"), Parameters(parameters));
    }
    // The first quoted type is what is given and the second what is wanted: ‘QString’ then ‘int’
    // means a text stands where a number is needed.
    if (names.size() >= 2 && IsTextType(names[0]) && IsNumberType(names[1]))
        return QStringLiteral("Aquí hace falta un número y hay un texto: conviértelo con ToInteger (o ToDouble).");
    if (names.size() >= 2 && IsNumberType(names[0]) && IsTextType(names[1]))
        return QStringLiteral("Aquí hace falta un texto y hay un número: conviértelo con NumberText.");
    // g++ notes the { that the end of the file left open.
    if (first == u"}" && d.message.indexOf(first) < d.message.indexOf(QStringLiteral(" at end of input")))
        return d.declaredLine > 0 && d.declaredFile == d.file
                   ? QStringLiteral("Falta una llave de cierre }: la { de la línea %1 no tiene la suya.").arg(d.declaredLine)
                   : QStringLiteral("Falta una llave de cierre }: cada { necesita la suya.");
    // A definition inside a routine's body: the routine before it was not closed.
    if (Says(d.message, {"qualified-id in declaration before", "a function-definition is not allowed here",
                         "una definición de función no se permite aquí"}))
        return QStringLiteral("Aquí empieza otra rutina, pero la de antes no está cerrada: le falta su llave de cierre }.");
    // Closers that come with a fix-it are reported on the fix-it's line.
    if (d.fixText == u")" || d.fixText == u"]" || d.fixText == u"}")
        return QStringLiteral("Falta un %1 de cierre en la línea %2.")
            .arg(d.fixText == u"}" ? QStringLiteral("llave }") : QStringLiteral("paréntesis %1").arg(d.fixText))
            .arg(d.fixLine);
    if (first == u"}" && Says(d.message, {"expected declaration before", "expected unqualified-id before"}))
        return QStringLiteral("Sobra esta llave de cierre }: no hay ninguna { abierta que cierre.");
    // When no pattern fits, g++'s message is used unchanged.
    return d.message;
}

} // namespace

void WordForBeginners(Diagnostic& diagnostic, const QStringList& controls, const QString& code)
{
    // Sentence may also move diagnostic.line, so the caller should read the line after this call.
    diagnostic.sentence = Sentence(diagnostic, controls, code);
}

QStringList FormControls(const QString& formXml)
{
    QStringList controls;
    QXmlStreamReader form(formXml);
    // std::exchange returns true only for the first widget element, which is the form, and sets
    // top to false, so every later widget is listed, nested ones included.
    bool top = true; // the form itself is not one of its controls
    while (!form.atEnd()) {
        if (form.readNext() == QXmlStreamReader::StartElement && form.name() == u"widget" && !std::exchange(top, false))
            controls << form.attributes().value(QStringLiteral("name")).toString();
    }
    return controls;
}

} // namespace launcher
