// SPDX-License-Identifier: MIT
#include "frmcadenas.h"
#include "rutinas.h"

#include "program.h"
#include "scriptedsession.h"
#include "taborder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace cadenas;

namespace {

// The sentence the window opens with: 31 characters, of which 25 are letters and 6 are blanks.
const QString kInitialSentence = QStringLiteral("Dábale arroz a la zorra el abad");

// The text the run time shows for an overflow error; the overflowing tests expect it as the only
// message.
QString OverflowMessage() { return RunTimeError(ErrorKind::Overflow).message(); }

// A sentence of the given length, blanks and accents included.
QString LongSentence(int length)
{
    // "Dábale arroz " has 13 characters, so length / 13 + 1 copies always reach the length before
    // cutting; for 32767 that is 2521 copies, 32773 characters, cut to 32767.
    return QStringLiteral("Dábale arroz ").repeated(length / 13 + 1).left(length);
}

// The window as it first opens, with a scripted desktop behind it.
struct Window {
    // Declared before form, so it is built first and destroyed last; the tests read the form's
    // messages and exit status from it.
    ScriptedSession session;
    frmCadenas form;

    // Each test starts from a shown window with the texts it opens with.
    Window() { form.show(); }
    QLineEdit* sentence() const { return Find<QLineEdit>(form, "txtFrase"); }
    QLineEdit* word() const { return Find<QLineEdit>(form, "txtPal"); }
    // Clicks the button with that object name.
    void Press(const QString& button) { Click(Find<QPushButton>(form, button)); }
};

} // namespace

class CadenasTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, with the same program name that main passes.
    void initTestCase() { SetUpRunTime("Cadenas"); }

    // Routines ---------------------------------------------------------------

    void characterClasses_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("may");
        QTest::addColumn<bool>("min");
        QTest::addColumn<bool>("voc");
        QTest::addColumn<bool>("cns");
        // A is both an upper-case letter and a vowel, so it is not a consonant.
        QTest::newRow("A") << "A" << true << false << true << false;
        QTest::newRow("Z") << "Z" << true << false << false << true;
        QTest::newRow("a") << "a" << false << true << true << false;
        QTest::newRow("z") << "z" << false << true << false << true;
        QTest::newRow("u") << "u" << false << true << true << false;
        QTest::newRow("B") << "B" << true << false << false << true;
        // Y is upper case and counts as a consonant, not a vowel.
        QTest::newRow("Y") << "Y" << true << false << false << true;
        QTest::newRow("y") << "y" << false << true << false << true;
        // The neighbours of both ranges of codes.
        QTest::newRow("@ (64)") << "@" << false << false << false << false;
        QTest::newRow("[ (91)") << "[" << false << false << false << false;
        QTest::newRow("` (96)") << "`" << false << false << false << false;
        QTest::newRow("{ (123)") << "{" << false << false << false << false;
        // Accented letters, ñ and ç are in no class, whatever their case.
        QTest::newRow("á") << "á" << false << false << false << false;
        // The upper-case accented letters are also outside 65 to 90, so EsMay rejects them too.
        QTest::newRow("É") << "É" << false << false << false << false;
        QTest::newRow("ü") << "ü" << false << false << false << false;
        QTest::newRow("ñ") << "ñ" << false << false << false << false;
        QTest::newRow("Ñ") << "Ñ" << false << false << false << false;
        QTest::newRow("ç") << "ç" << false << false << false << false;
        QTest::newRow("Ç") << "Ç" << false << false << false << false;
        QTest::newRow("digit") << "5" << false << false << false << false;
        QTest::newRow("blank") << " " << false << false << false << false;
    }

    void characterClasses()
    {
        QFETCH(QString, c);
        QFETCH(bool, may);
        QFETCH(bool, min);
        QFETCH(bool, voc);
        QFETCH(bool, cns);
        // All four tests run on every row, so a character must match each class column.
        QCOMPARE(EsMay(c), may);
        QCOMPARE(EsMin(c), min);
        QCOMPARE(EsVoc(c), voc);
        QCOMPARE(EsCns(c), cns);
    }

    void cnvTilde_data()
    {
        // Each character of "letters" must fold to the one at the same place in "folded".
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("folded");
        QTest::newRow("a") << "áàäâ" << "aaaa";
        QTest::newRow("e") << "éèëê" << "eeee";
        QTest::newRow("i") << "íìïî" << "iiii";
        QTest::newRow("o") << "óòöô" << "oooo";
        QTest::newRow("u") << "úùüû" << "uuuu";
        QTest::newRow("ñ and ç") << "ñç" << "nc";
        // Only the lower-case letters are in cnvTilde's table, so each upper-case form comes back
        // as it went in.
        QTest::newRow("upper-case forms unchanged") << "ÁÀÄÂÉÈËÊÍÌÏÎÓÒÖÔÚÙÜÛÑÇ" << "ÁÀÄÂÉÈËÊÍÌÏÎÓÒÖÔÚÙÜÛÑÇ";
        // Characters outside the table, unaccented letters included, come back unchanged.
        QTest::newRow("others unchanged") << "aAnNyY 5.,ºã€" << "aAnNyY 5.,ºã€";
    }

    void cnvTilde()
    {
        QFETCH(QString, letters);
        QFETCH(QString, folded);
        // Folds one character at a time and compares it with the character at the same place in
        // folded; both columns have the same length in every row.
        for (int i = 0; i < letters.size(); ++i)
            QCOMPARE(cadenas::cnvTilde(letters.mid(i, 1)), folded.mid(i, 1));
    }

    void counts_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("may");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("voc");
        QTest::addColumn<int>("cns");
        // D is the only capital, and á is in no class, so the 25 letters give 1 upper and 23
        // lower; the vowels are 11, and the consonants are 25 - 1 - 11 = 13.
        QTest::newRow("initial sentence") << kInitialSentence << 1 << 23 << 11 << 13;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
        // Ñ, ú and ó are in no class; Y is the one capital, a n d y o y are the 6 lower-case
        // letters, a and o are the 2 vowels, and n d y Y y are the 5 consonants.
        QTest::newRow("ñ, accents and y") << "Ñandú y Yoyó" << 1 << 6 << 2 << 5;
        QTest::newRow("all vowels") << "AEIOUaeiou" << 5 << 5 << 10 << 0;
        // Accented vowels, digits and punctuation count for nothing.
        QTest::newRow("no letters") << "123 ¿?¡! áéíóú" << 0 << 0 << 0 << 0;
    }

    void counts()
    {
        QFETCH(QString, s);
        QFETCH(int, may);
        QFETCH(int, min);
        QFETCH(int, voc);
        QFETCH(int, cns);
        QCOMPARE(ContMay(s).value(), may);
        QCOMPARE(ContMin(s).value(), min);
        QCOMPARE(ContVoc(s).value(), voc);
        QCOMPARE(ContCns(s).value(), cns);
    }

    void palindrome_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("palindrome");
        // Read backwards the empty text is still empty, so it counts as a palindrome.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one character") << "á" << true;
        QTest::newRow("ana") << "ana" << true;
        // Reversed, "Ana" is "anA", which differs in case.
        QTest::newRow("Ana, case counts") << "Ana" << false;
        QTest::newRow("a b a") << "a b a" << true;
        QTest::newRow("blanks count") << "ab a" << false;
        QTest::newRow("even length") << "abba" << true;
        QTest::newRow("ab") << "ab" << false;
        QTest::newRow("initial sentence") << kInitialSentence << false;
        QTest::newRow("accents count") << "dábalearrozalazorraelabad" << false;
        // This is the opening sentence after removing its blanks, folding á and changing it to
        // lower case; the same chain of buttons is used in chainToPalindrome.
        QTest::newRow("folded sentence") << "dabalearrozalazorraelabad" << true;
    }

    void palindrome()
    {
        QFETCH(QString, s);
        QFETCH(bool, palindrome);
        QCOMPARE(EsPalindromo(s), palindrome);
    }

    void occurrences_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("p");
        QTest::addColumn<int>("n");
        // "Dábale" holds "áb", not "ab", so only "abad" counts.
        QTest::newRow("ab, inside a word") << kInitialSentence << "ab" << 1;
        QTest::newRow("AB, case counts") << kInitialSentence << "AB" << 0;
        // Dábale, arroz, a, la and zorra each give one a and abad gives two: 7.
        QTest::newRow("a") << kInitialSentence << "a" << 7;
        QTest::newRow("á, accents count") << kInitialSentence << "á" << 1;
        // A substring of length 0 equals the empty word at each of the 31 positions.
        QTest::newRow("empty word, every position") << kInitialSentence << "" << 31;
        // Matches start at positions 1, 2 and 3; at 4 only "a" is left.
        QTest::newRow("overlapping") << "aaaa" << "aa" << 3;
        QTest::newRow("at the end") << "abab" << "ab" << 2;
        // At position 3 the substring is just "a", which is shorter than the word and does not
        // match.
        QTest::newRow("only a part left at the end") << "aba" << "ab" << 1;
        QTest::newRow("word longer than sentence") << "ab" << "abc" << 0;
        QTest::newRow("empty sentence") << "" << "a" << 0;
        // An empty sentence gives no positions at all, so even the empty word counts 0.
        QTest::newRow("both empty") << "" << "" << 0;
        // Counts the blank before "la" and the blank before "zorra".
        QTest::newRow("blank") << "a la zorra" << " " << 2;
    }

    void occurrences()
    {
        QFETCH(QString, s);
        QFETCH(QString, p);
        QFETCH(int, n);
        QCOMPARE(ContVecesPal(s, p).value(), n);
    }

    // The window -------------------------------------------------------------

    void opensWithItsTextsAndTabOrder()
    {
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Cadenas"));
        QCOMPARE(w.sentence()->text(), kInitialSentence);
        QCOMPARE(w.word()->text(), QStringLiteral("ab"));

        // txtFrase has the focus when the window opens.
        w.form.activateWindow();
        // The expected list starts and ends with txtFrase: after cmdSalir, Tab goes back to the
        // sentence box.
        const QStringList expected = {"txtFrase", "cmdMay", "cmdMin", "cmdSinEspacios", "cmdSinTildes",
                                      "cmdPalindromoPuro", "cmdEstadisticas", "cmdCuentaPal", "txtPal",
                                      "cmdBorrar", "cmdSalir", "txtFrase"};
        QCOMPARE(TabOrder(w.form), expected);
    }

    void transformingButtons_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("result");
        QTest::newRow("sin espacios") << kInitialSentence << QStringList{"cmdSinEspacios"}
                                      << "Dábalearrozalazorraelabad";
        QTest::newRow("then sin tildes") << kInitialSentence << QStringList{"cmdSinEspacios", "cmdSinTildes"}
                                         << "Dabalearrozalazorraelabad";
        QTest::newRow("then a minúsculas")
            << kInitialSentence << QStringList{"cmdSinEspacios", "cmdSinTildes", "cmdMin"}
            << "dabalearrozalazorraelabad";
        // cmdMay turns á into Á, which cnvTilde leaves alone, so the accent survives the later
        // cmdSinTildes.
        QTest::newRow("a mayúsculas keeps accents for sin tildes")
            << kInitialSentence << QStringList{"cmdSinEspacios", "cmdMay", "cmdSinTildes"}
            << "DÁBALEARROZALAZORRAELABAD";
        // Upper and lower case are changed for accented letters, ñ and ç too, even though EsMay
        // and EsMin reject those letters.
        QTest::newRow("a mayúsculas maps accents, ñ and ç") << "ñandú, çà y 5" << QStringList{"cmdMay"}
                                                            << "ÑANDÚ, ÇÀ Y 5";
        QTest::newRow("a minúsculas maps accents, ñ and ç") << "ÑANDÚ, ÇÀ Y 5" << QStringList{"cmdMin"}
                                                            << "ñandú, çà y 5";
        // Ñ and the upper-case vowels keep their accents, while ú, ñ and ç are folded.
        QTest::newRow("sin tildes folds only lower case") << "Ñandú ÁÉÍÓÚ ñç" << QStringList{"cmdSinTildes"}
                                                          << "Ñandu ÁÉÍÓÚ nc";
        // Leading, inner and trailing blanks go; punctuation stays.
        QTest::newRow("sin espacios takes out only blanks") << "  a,b  c.-d  " << QStringList{"cmdSinEspacios"}
                                                            << "a,bc.-d";
        QTest::newRow("sin espacios without blanks") << "abc" << QStringList{"cmdSinEspacios"} << "abc";
        QTest::newRow("empty, sin espacios") << "" << QStringList{"cmdSinEspacios"} << "";
        QTest::newRow("empty, sin tildes") << "" << QStringList{"cmdSinTildes"} << "";
        QTest::newRow("borrar") << kInitialSentence << QStringList{"cmdBorrar"} << "";
    }

    void transformingButtons()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, buttons);
        QFETCH(QString, result);
        Window w;
        // Types the sentence, then presses the buttons in the row's order, each one acting on the
        // text the previous one left.
        Type(w.sentence(), sentence);
        for (const QString& button : buttons)
            w.Press(button);
        QCOMPARE(w.sentence()->text(), result);
        // None of these buttons touches the word box.
        QCOMPARE(w.word()->text(), QStringLiteral("ab"));
        // Changing the text shows no message and never ends the program.
        QVERIFY(w.session.messages.isEmpty());
        QVERIFY(!w.session.exitStatus);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("palíndromo, initial") << kInitialSentence << "ab" << "cmdPalindromoPuro" << "No es palíndromo";
        QTest::newRow("palíndromo, ana") << "ana" << "ab" << "cmdPalindromoPuro" << "Es palíndromo";
        QTest::newRow("palíndromo, Ana") << "Ana" << "ab" << "cmdPalindromoPuro" << "No es palíndromo";
        // An empty sentence is reported as a palindrome, as EsPalindromo gives.
        QTest::newRow("palíndromo, empty") << "" << "ab" << "cmdPalindromoPuro" << "Es palíndromo";
        // Lines are separated by "\r\n", and the first line keeps a blank after the colon; the
        // counts match the counts_data row for the same sentence.
        QTest::newRow("estadísticas, initial")
            << kInitialSentence << "ab" << "cmdEstadisticas"
            << "La frase tiene: \r\n31 caracteres\r\n1 letras en mayúscula\r\n23 letras en minúscula\r\n"
               "11 vocales\r\n13 consonantes";
        QTest::newRow("estadísticas, ñ, accents and y")
            << "Ñandú y Yoyó" << "ab" << "cmdEstadisticas"
            << "La frase tiene: \r\n12 caracteres\r\n1 letras en mayúscula\r\n6 letras en minúscula\r\n"
               "2 vocales\r\n5 consonantes";
        QTest::newRow("estadísticas, empty")
            << "" << "ab" << "cmdEstadisticas"
            << "La frase tiene: \r\n0 caracteres\r\n0 letras en mayúscula\r\n0 letras en minúscula\r\n"
               "0 vocales\r\n0 consonantes";
        QTest::newRow("ocurrencias, ab") << kInitialSentence << "ab" << "cmdCuentaPal" << "La palabra ab aparece 1 veces";
        QTest::newRow("ocurrencias, AB") << kInitialSentence << "AB" << "cmdCuentaPal" << "La palabra AB aparece 0 veces";
        // The empty word leaves two blanks between "palabra" and "aparece", and it is counted at
        // every one of the 31 positions.
        QTest::newRow("ocurrencias, empty word")
            << kInitialSentence << "" << "cmdCuentaPal" << "La palabra  aparece 31 veces";
        QTest::newRow("ocurrencias, overlapping") << "aaaa" << "aa" << "cmdCuentaPal" << "La palabra aa aparece 3 veces";
        QTest::newRow("ocurrencias, empty sentence") << "" << "zorra" << "cmdCuentaPal"
                                                     << "La palabra zorra aparece 0 veces";
    }

    void messages()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, button);
        QFETCH(QString, message);
        Window w;
        Type(w.sentence(), sentence);
        Type(w.word(), word);
        w.Press(button);
        // Exactly one message, and the buttons that only report leave the sentence as it was.
        QCOMPARE(w.session.messages, QStringList{message});
        QCOMPARE(w.sentence()->text(), sentence);
        QVERIFY(!w.session.exitStatus);
    }

    void chainToPalindrome()
    {
        Window w;
        // The first press, on the opening sentence, gives "No es palíndromo".
        w.Press("cmdPalindromoPuro");
        for (const char* button : {"cmdSinEspacios", "cmdSinTildes", "cmdMin", "cmdPalindromoPuro"})
            w.Press(button);
        // The second message comes from the folded, lower-case text without blanks,
        // "dabalearrozalazorraelabad".
        QCOMPARE(w.session.messages, (QStringList{"No es palíndromo", "Es palíndromo"}));
    }

    void borrarThenEstadisticas()
    {
        Window w;
        w.Press("cmdBorrar");
        w.Press("cmdEstadisticas");
        QCOMPARE(w.session.messages,
                 QStringList{"La frase tiene: \r\n0 caracteres\r\n0 letras en mayúscula\r\n"
                             "0 letras en minúscula\r\n0 vocales\r\n0 consonantes"});
        // Borrar empties only the sentence; the word stays as it was.
        QCOMPARE(w.word()->text(), QStringLiteral("ab"));
    }

    // Up to 32767 characters every button works; beyond, the 16-bit length
    // ends the program with the overflow error before anything changes.
    void longSentence_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overflows");
        // These buttons take the sentence's 16-bit length, so 32767 is the last length that works
        // and 32768 is the first that overflows.
        for (const char* button :
             {"cmdSinEspacios", "cmdSinTildes", "cmdPalindromoPuro", "cmdEstadisticas", "cmdCuentaPal"}) {
            QTest::addRow("%s, 32767", button) << button << 32767 << false;
            QTest::addRow("%s, 32768", button) << button << 32768 << true;
            QTest::addRow("%s, 40000", button) << button << 40000 << true;
        }
        // These three buttons are expected to work even at 40000 characters.
        for (const char* button : {"cmdMay", "cmdMin", "cmdBorrar"})
            QTest::addRow("%s, 40000", button) << button << 40000 << false;
    }

    void longSentence()
    {
        QFETCH(QString, button);
        QFETCH(int, length);
        QFETCH(bool, overflows);
        Window w;
        const QString sentence = LongSentence(length);
        Type(w.sentence(), sentence);
        QCOMPARE(w.sentence()->text().size(), length); // the box takes it whole
        w.Press(button);
        if (overflows) {
            // The overflow shows only its error message, ends with status 1 and leaves the
            // sentence unchanged.
            QCOMPARE(w.session.messages, QStringList{OverflowMessage()});
            QCOMPARE(w.session.exitStatus, std::optional<int>(1));
            QCOMPARE(w.sentence()->text(), sentence);
        } else {
            QVERIFY(!w.session.exitStatus);
            // A working button either shows its one report or changes the text without a message.
            QVERIFY(w.session.messages.size() <= 1);
        }
    }

    void longSentenceResults()
    {
        Window w;
        const QString sentence = LongSentence(32767);
        Type(w.sentence(), sentence);
        Type(w.word(), "");
        w.Press("cmdEstadisticas");
        w.Press("cmdCuentaPal");
        w.Press("cmdMay");
        // At the limit the length is reported in full.
        QVERIFY(w.session.messages.at(0).startsWith("La frase tiene: \r\n32767 caracteres\r\n"));
        // The empty word is counted at each of the 32767 positions, and the counter reaches
        // exactly 32767 without overflowing.
        QCOMPARE(w.session.messages.at(1), QStringLiteral("La palabra  aparece 32767 veces"));
        QCOMPARE(w.sentence()->text(), ToUpper(sentence));

        Type(w.sentence(), LongSentence(40000));
        w.Press("cmdMin");
        // cmdMin works on 40000 characters and changes the whole text, past 32767.
        QCOMPARE(w.sentence()->text(), ToLower(LongSentence(40000)));
        QVERIFY(!w.session.exitStatus);
    }

    void longWord_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        // The default sentence has no x, so a 32767-character word is found 0 times and the
        // message quotes it whole.
        QTest::newRow("32767") << 32767 << "La palabra " + QString(32767, u'x') + " aparece 0 veces";
        QTest::newRow("32768") << 32768 << OverflowMessage();
        QTest::newRow("40000") << 40000 << OverflowMessage();
    }

    void longWord()
    {
        QFETCH(int, length);
        QFETCH(QString, message);
        Window w;
        Type(w.word(), QString(length, u'x'));
        w.Press("cmdCuentaPal");
        QCOMPARE(w.session.messages, QStringList{message});
        // The program ends exactly when the word is longer than 32767 characters.
        QCOMPARE(w.session.exitStatus.has_value(), length > 32767);
    }
};

QTEST_MAIN(CadenasTest)
#include "cadenas_test.moc"
