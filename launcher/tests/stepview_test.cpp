// SPDX-License-Identifier: MIT
// The launcher's code view (colours, line numbers, search, text size, marks)
// and its step view against a stand-in for the debugger: the stops it shows,
// the history that Atrás and Adelante walk, the keys, the variables table,
// "Seguir", a run-time error, announcements, and the end of a run.
#include "announcement.h"
#include "codeview.h"
#include "fakesession.h"
#include "frmlanzador.h"
#include "frmpaso.h"
#include "frmprueba.h"
#include "frmvalor.h"
#include "misuse.h"

#include "scriptedsession.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <functional>

using namespace launcher;

namespace {

QString SourceText(const QString& source)
{
    QFile file(QStringLiteral(SOURCE_TREE_FOR_TESTS "/") + source);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no source " + source.toStdString());
    return QString::fromUtf8(file.readAll());
}

// The line of a source file that holds a piece of code, so that the tests
// follow the files as they are edited.
int LineOf(const QString& source, const QString& code)
{
    const QStringList lines = SourceText(source).split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(code))
            return i + 1;
    throw std::logic_error("no line with " + code.toStdString() + " in " + source.toStdString());
}

StepStop SumaStop(const QString& code, QList<StepVariable> variables)
{
    return {QStringLiteral("cmdSum_Click"), QStringLiteral("suma/frmsuma.cpp"),
            LineOf(QStringLiteral("suma/frmsuma.cpp"), code), std::move(variables)};
}

bool IsAnnouncer(const QObject* object)
{
    return object->metaObject()->className() == QLatin1String("Announcer");
}

// The actions of the variables table's menu on a row, the first of them
// chosen.
QStringList MenuOfRow(QTableWidget& table, int row)
{
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->actions().first()->trigger();
        menu->close();
    });
    emit table.customContextMenuRequested(table.visualRect(table.model()->index(row, 1)).center());
    return offered;
}

// What a screen reader reads of a label by itself.
QString SpokenName(QWidget* label)
{
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

// What the launcher announced last, as a screen reader gets it: the
// notification shown.
QString LastAnnouncement(const QWidget& window)
{
    for (QObject* child : window.children())
        if (IsAnnouncer(child) && static_cast<QWidget*>(child)->isVisible())
            return QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
    return {};
}

// What the launcher showed at the moment its notification appeared: a
// screen reader speaks in turn, so what shows first is heard first.
class AtAnnouncement : public QObject {
public:
    explicit AtAnnouncement(std::function<QString()> look) : look_(std::move(look))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    QStringList seen;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && IsAnnouncer(watched))
            seen << look_();
        return false;
    }
    std::function<QString()> look_;
};

double Luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The launcher with Suma selected, whose "Paso a paso" runs a FakeSession.
class LauncherWithFakeDebugger : public frmLanzador {
public:
    LauncherWithFakeDebugger() : frmLanzador(SuiteLayout{QString(), QStringLiteral(SOURCE_TREE_FOR_TESTS)})
    {
        Find<QLineEdit>(*this, "txtBuscar")->setText(QStringLiteral("sumador"));
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            FixtureMisuse("the launcher's window never became active");
    }

    QPointer<FakeSession> session;
    int runs = 0;

    FakeSession& StartPasoAPaso()
    {
        Click(Find<QPushButton>(*this, "cmdPaso"));
        if (!session)
            throw std::logic_error("Paso a paso started no session");
        return *session;
    }

    frmPaso& Panel() const { return *Find<frmPaso>(*this, "pasPaso"); }
    CodeView& Code() const { return *Find<CodeView>(*this, "txtCodigo"); }
    QString Status() const { return Find<QLabel>(*this, "lblEstado")->text(); }
    QString File() const { return Find<QComboBox>(*this, "cboArchivo")->currentText(); }

    // The variables table: "name = value", with a "*" after a changed one.
    QStringList Variables() const
    {
        const auto* table = Find<QTableWidget>(*this, "tblVariables");
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text() + QStringLiteral(" = ") + table->item(row, 1)->text() +
                        (table->item(row, 1)->font().bold() ? QStringLiteral(" *") : QString());
        return rows;
    }

protected:
    void StartStepping(const CourseProgram&) override
    {
        auto fake = std::make_unique<FakeSession>();
        session = fake.get();
        ++runs;
        Panel().Run(std::move(fake));
    }
};

const QList<StepVariable> BeforeSum{{"op1", "20", true}, {"op2", "sin valor", false}, {"res", "sin valor", false}};
const QList<StepVariable> AtSum{{"op1", "20", false}, {"op2", "22", true}, {"res", "sin valor", false}};
const QList<StepVariable> AfterSum{{"op1", "20", false}, {"op2", "22", false}, {"res", "42", true}};

} // namespace

class StepViewTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of token in its own colour, readable on a light and on a dark base.
    void codeIsColouredReadablyOnLightAndDarkBases_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(0x1e, 0x1e, 0x1e) << QColor(0xee, 0xee, 0xee);
    }

    void codeIsColouredReadablyOnLightAndDarkBases()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        CodeView code;
        QPalette palette = code.palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        code.setPalette(palette);
        code.ShowCode(QStringLiteral("const Int16 n = 12; // \"no\" string\n"
                                     "MessageBox(\"// no comment\");\n"
                                     "/* from here\n  to here */ return 0x1F;"),
                      true);
        auto colourAt = [&](int line, const QString& piece) {
            const QTextBlock block = code.document()->findBlockByNumber(line - 1);
            const int at = int(block.text().indexOf(piece));
            for (const QTextLayout::FormatRange& range : block.layout()->formats())
                if (range.start <= at && at < range.start + range.length)
                    return range.format.foreground().color();
            return text;
        };
        const QList<std::pair<int, QString>> tokens{{1, "const"}, {1, "12"},         {1, "// \"no\""}, {2, "\"// no"},
                                                    {3, "/*"},    {4, "to here */"}, {4, "return"},   {4, "0x1F"}};
        QSet<QRgb> colours;
        for (const auto& [line, piece] : tokens) {
            const QColor colour = colourAt(line, piece);
            QVERIFY2(colour != text, qPrintable(piece));
            QVERIFY2(Contrast(colour, base) >= 4.5, qPrintable(piece));
            colours << colour.rgb();
        }
        QCOMPARE(colours.size(), 4); // keyword, number, comment, string
        QCOMPARE(colourAt(1, "Int16"), text); // a name is plain text
        QCOMPARE(colourAt(2, "MessageBox"), text);

        code.ShowCode(QStringLiteral("<string>void</string>"), false); // a form is not C++
        QCOMPARE(colourAt(1, "void"), text);
    }

    void textSizeFollowsControlPlusAndMinus()
    {
        CodeView code;
        code.setFont(QFont(QStringLiteral("Liberation Mono"), 10));
        code.ShowCode(SourceText(QStringLiteral("suma/frmsuma.cpp")), true);
        code.show();
        QVERIFY(QTest::qWaitForWindowActive(&code)); // shortcuts work in the active window
        const int numbersWidth = code.viewport()->geometry().left();
        QTest::keyClick(&code, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&code, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(code.font().pointSize(), 12);
        QVERIFY(code.viewport()->geometry().left() > numbersWidth); // the line numbers grow with the text
        QTest::keyClick(&code, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(code.font().pointSize(), 11);
        QTest::keyClick(&code, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(code.font().pointSize(), 10);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(&code, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(code.font().pointSize() >= 6);
    }

    // Ctrl+F opens the box; typing finds in place, Enter the next place,
    // Shift+Enter the previous one, round the file; Escape goes back to the code.
    void searchBoxFindsRoundTheFile()
    {
        CodeView code;
        code.ShowCode(QStringLiteral("uno\nDos dos\ntres dos\n"), true);
        code.show();
        code.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&code));
        QLineEdit* search = code.SearchBox();
        QVERIFY(!search->isVisible());
        QTest::keyClick(&code, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search->isVisible());
        QVERIFY(search->hasFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(search)->text(QAccessible::Name),
                 QStringLiteral("Buscar en el código"));

        auto found = [&] {
            const QTextCursor cursor = code.textCursor();
            return std::pair{cursor.blockNumber() + 1, cursor.selectedText()};
        };
        QTest::keyClicks(search, "do");
        QCOMPARE(found(), (std::pair{2, QStringLiteral("Do")})); // case ignored
        QTest::keyClicks(search, "s");
        QCOMPARE(found(), (std::pair{2, QStringLiteral("Dos")})); // grows in place
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(code.textCursor().positionInBlock(), 7);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(found().first, 3);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(found(), (std::pair{2, QStringLiteral("Dos")})); // round to the top
        QTest::keyClick(search, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(found().first, 3); // and back round the end

        QTest::keyClicks(search, "x");
        QVERIFY(!search->accessibleDescription().isEmpty()); // not found, and said so
        QCOMPARE(found().first, 3);
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(!search->isVisible());
        QVERIFY(code.hasFocus());
    }

    void pasoAPasoShowsWhereTheHandlerPauses()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        QCOMPARE(session.asked, (QStringList{"Start", "NoSeguir"}));
        QVERIFY(launcher.Code().isVisible());
        QVERIFY(launcher.Panel().isVisible());
        QCOMPARE(launcher.Code().CurrentLine(), 0);

        const StepStop stop = SumaStop("ToInteger(ui->txtOp1", {{"op1", "sin valor", false}});
        emit session.Paused(stop);
        QCOMPARE(launcher.Status(), QStringLiteral("En pausa: cmdSum_Click, línea %1").arg(stop.line));
        QCOMPARE(launcher.File(), QStringLiteral("suma/frmsuma.cpp"));
        QCOMPARE(launcher.Code().CurrentLine(), stop.line);
        QCOMPARE(launcher.Code().textCursor().blockNumber() + 1, stop.line);
        QCOMPARE(launcher.Code().extraSelections().size(), 1);
        QCOMPARE(launcher.Variables(), QStringList{"op1 = sin valor"});
        QCOMPARE(LastAnnouncement(launcher),
                 QStringLiteral("cmdSum_Click, línea %1: const Int16 op1 = ToInteger(ui->txtOp1->text());").arg(stop.line));
    }

    // Each key clicks its button. A key pressed while the program runs is
    // answered, not dropped in silence: before the first pause, and while
    // the last step has not answered yet.
    void stepKeysAskTheDebugger_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("asked");
        QTest::newRow("Siguiente") << QKeyCombination(Qt::Key_F10) << "txtBuscar" << "Next";
        QTest::newRow("Siguiente on its button") << QKeyCombination(Qt::Key_F10) << "cmdSiguiente" << "Next";
        QTest::newRow("Entrar in the code") << QKeyCombination(Qt::Key_F11) << "txtCodigo" << "StepIn";
        QTest::newRow("Salir de la rutina") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F11) << "txtBuscar"
                                            << "StepOut";
        QTest::newRow("Continuar in the list") << QKeyCombination(Qt::Key_F5) << "lstProgramas" << "Continue";
        QTest::newRow("Adelante past the last stop, on a button")
            << QKeyCombination(Qt::AltModifier, Qt::Key_Right) << "cmdSiguiente" << "Next";
    }

    void stepKeysAskTheDebugger()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, focus);
        QFETCH(QString, asked);
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        session.asked.clear();
        Find<QWidget>(launcher, focus.toLatin1())->setFocus();
        const QString running = QStringLiteral("El programa está en marcha: use su ventana.");
        // A key, wherever the focus is, clicks its button a moment later, as
        // a click shows.
        auto press = [&] {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            QTest::qWait(300);
        };
        press();
        QVERIFY2(session.asked.isEmpty(), "nothing to step before the first pause");
        QCOMPARE(LastAnnouncement(launcher), running);

        emit session.Paused(SumaStop("ToInteger(ui->txtOp1", {}));
        press();
        QCOMPARE(session.asked, QStringList{asked});
        press();
        QCOMPARE(session.asked, QStringList{asked});
        const QString wait = QStringLiteral("Espere: la línea aún se está ejecutando.");
        QCOMPARE(launcher.Status(), wait);
        QCOMPARE(LastAnnouncement(launcher), wait);

        // The program waits in its own window (a prompt): the key says so.
        emit session.Resumed();
        press();
        QCOMPARE(session.asked, QStringList{asked});
        QCOMPARE(LastAnnouncement(launcher), running);
        emit session.Paused(SumaStop("ToInteger(ui->txtOp2", {}));
        press();
        QCOMPARE(session.asked, (QStringList{asked, asked}));
    }

    // The program pauses while the student works its window: the stop is
    // announced before anything else of the launcher changes, then the
    // launcher comes forward with the focus on Siguiente. (Orca speaks in
    // turn; what comes first is heard first.)
    void aPauseIsAnnouncedFirstThenTheLauncherComesForward()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        QWidget program;
        program.show();
        program.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program));

        const StepStop stop = SumaStop("txtRes->setText", AfterSum);
        AtAnnouncement at([&] {
            return QStringLiteral("línea %1, %2 variables, %3, %4")
                .arg(launcher.Code().CurrentLine())
                .arg(launcher.Variables().size())
                .arg(launcher.Status(), launcher.isActiveWindow() ? "delante" : "detrás");
        });
        emit session.Paused(stop);
        QCOMPARE(at.seen, QStringList{"línea 0, 0 variables, El programa está en marcha: use su ventana., detrás"});
        QTRY_VERIFY(launcher.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(launcher, "cmdSiguiente"));
        QCOMPARE(launcher.Code().CurrentLine(), stop.line);
    }

    // Atrás and Adelante show earlier stops as they were, running nothing.
    void historyShowsEarlierStopsAsTheyWere()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        session.asked.clear();
        const QList<StepStop> stops{SumaStop("ToInteger(ui->txtOp1", BeforeSum), SumaStop("ToInteger(ui->txtOp2", AtSum),
                                    SumaStop("op1 + op2", AfterSum)};
        for (const StepStop& stop : stops)
            emit session.Paused(stop);
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20", "op2 = 22", "res = 42 *"}));

        auto* atras = Find<QPushButton>(launcher, "cmdAtras");
        auto* adelante = Find<QPushButton>(launcher, "cmdAdelante");
        Click(atras);
        QCOMPARE(launcher.Code().CurrentLine(), stops[1].line);
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20", "op2 = 22 *", "res = sin valor"}));
        QCOMPARE(launcher.Status(), QStringLiteral("Paso 2 de 3: cmdSum_Click, línea %1").arg(stops[1].line));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("Paso 2 de 3, línea %1: const Int16 op2 = "
                                                            "ToInteger(ui->txtOp2->text());\nop2 cambió a 22")
                                                 .arg(stops[1].line));
        Click(atras);
        Click(atras); // nothing before the first stop
        QCOMPARE(launcher.Code().CurrentLine(), stops[0].line);
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20 *", "op2 = sin valor", "res = sin valor"}));
        Click(adelante);
        Click(adelante);
        QCOMPARE(launcher.Status(), QStringLiteral("En pausa: cmdSum_Click, línea %1").arg(stops[2].line));
        QVERIFY(session.asked.isEmpty());
        Click(adelante);
        QCOMPARE(session.asked, QStringList{"Next"});

        // The next stop is shown, wherever the student was looking.
        Click(atras);
        emit session.Paused(SumaStop("txtRes->setText", AfterSum));
        QCOMPARE(launcher.Status(), QStringLiteral("En pausa: cmdSum_Click, línea %1")
                                        .arg(LineOf("suma/frmsuma.cpp", "txtRes->setText")));
    }

    // "Qué ha pasado": the sentence of a stop under the status line, heard
    // right after the stop's line in the same announcement, and again with
    // its stop on Atrás and Adelante; a stop without one leaves none behind.
    // A change the sentence gives is not said again.
    // A screen reader that reads the label itself hears the sentence.
    void whatHappenedIsShownHeardWithTheLineAndReplayed()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        StepStop declared = SumaStop("ToInteger(ui->txtOp2", AtSum);
        declared.happened = QStringLiteral("op2 toma el valor 22.");
        StepStop summed = SumaStop("op1 + op2", AfterSum);
        summed.happened = QStringLiteral("res toma el valor 42.");
        summed.told = QStringList{"res"};
        emit session.Paused(declared);
        emit session.Paused(summed);
        auto* happened = Find<QLabel>(launcher, "lblPasado");
        QVERIFY(happened->wordWrap());
        QCOMPARE(happened->text(), summed.happened);
        QCOMPARE(SpokenName(happened), summed.happened);
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("línea %1: const Int16 res = op1 + op2;\n"
                                                            "res toma el valor 42.")
                                                 .arg(summed.line));

        Click(Find<QPushButton>(launcher, "cmdAtras"));
        QCOMPARE(happened->text(), declared.happened);
        QCOMPARE(SpokenName(happened), declared.happened);
        QVERIFY(LastAnnouncement(launcher).contains(QStringLiteral("ToInteger(ui->txtOp2->text());\nop2 toma el valor 22.\n"
                                                                   "op2 cambió a 22")));
        Click(Find<QPushButton>(launcher, "cmdAdelante"));
        QCOMPARE(happened->text(), summed.happened);
        QVERIFY(LastAnnouncement(launcher).endsWith(QStringLiteral("\nres toma el valor 42.")));

        emit session.Paused(SumaStop("txtRes->setText", AfterSum));
        QCOMPARE(happened->text(), QString());
        QVERIFY(!LastAnnouncement(launcher).contains(QStringLiteral("toma el valor")));
    }

    // A changed value: bold on a tinted row, said to screen readers with the
    // value, and announced after the line.
    void changedValuesAreMarkedAndAnnounced()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        const StepStop stop = SumaStop("txtRes->setText", AfterSum);
        emit session.Paused(stop);
        auto* table = Find<QTableWidget>(launcher, "tblVariables");
        QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name), QStringLiteral("Variables"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Variable"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Valor"));
        QCOMPARE(table->item(2, 1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("42, cambió"));
        QVERIFY(!table->item(0, 1)->data(Qt::AccessibleTextRole).isValid());
        QVERIFY(table->item(2, 0)->background() != table->item(0, 0)->background());
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("cmdSum_Click, línea %1: ui->txtRes->setText(NumberText(res));\n"
                                                            "res cambió a 42")
                                                 .arg(stop.line));
        // The routine is said again only when the stop is in another one.
        emit session.Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        QVERIFY(LastAnnouncement(launcher).startsWith(QStringLiteral("línea ")));
    }

    // A stop in a routine of another file: the file selector follows it.
    void codeFollowsTheStopIntoAnotherFile()
    {
        LauncherWithFakeDebugger launcher;
        Find<QLineEdit>(launcher, "txtBuscar")->setText(QStringLiteral("idletter"));
        FakeSession& session = launcher.StartPasoAPaso();
        const QString routines = QStringLiteral("idletter/dni.cpp");
        const int line = LineOf(routines, "Digitos(const QString& str)") + 2;
        emit session.Paused({"Digitos", routines, line, {{"str", "\"1234\"", false}}});
        QCOMPARE(launcher.File(), routines);
        QVERIFY(launcher.Code().toPlainText().contains(QStringLiteral("Digitos(const QString& str)")));
        QCOMPARE(launcher.Code().CurrentLine(), line);
        QCOMPARE(launcher.Variables(), QStringList{"str = \"1234\""});
        // Another program selected meanwhile leaves the stepped program's code shown.
        Find<QLineEdit>(launcher, "txtBuscar")->setText(QStringLiteral("sumador"));
        QCOMPARE(launcher.File(), routines);
    }

    // "Seguir": the code jumps to each handler as it starts; no stop is kept.
    void seguirJumpsToEachHandlerWithoutPausing()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        Click(Find<QCheckBox>(launcher, "chkSeguir"));
        QCOMPARE(session.asked.last(), QStringLiteral("Seguir"));
        const StepStop start = SumaStop("ToInteger(ui->txtOp1", {});
        emit session.HandlerStarted(start);
        QCOMPARE(launcher.Code().CurrentLine(), start.line);
        QCOMPARE(launcher.Status(), QStringLiteral("Empieza cmdSum_Click, línea %1").arg(start.line));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("Empieza cmdSum_Click"));
        session.asked.clear();
        QTest::keyClick(&launcher, Qt::Key_F10);
        Click(Find<QPushButton>(launcher, "cmdAtras"));
        QTest::qWait(300);
        QVERIFY(session.asked.isEmpty());
        QCOMPARE(launcher.Code().CurrentLine(), start.line);

        // The next run follows from its start too.
        FakeSession& next = launcher.StartPasoAPaso();
        QCOMPARE(next.asked, (QStringList{"Start", "Seguir"}));
    }

    void runtimeErrorIsMarkedOnItsLineWithItsText()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        emit session.Paused(SumaStop("op1 + op2", AtSum));
        const StepStop where = SumaStop("op1 + op2", AtSum);
        emit session.RuntimeError(where, QStringLiteral("Desbordamiento"), QString());
        QCOMPARE(launcher.Code().ErrorLine(), where.line);
        QCOMPARE(launcher.Code().ErrorText(), QStringLiteral("Desbordamiento"));
        const QString status = QStringLiteral("Error en cmdSum_Click, línea %1: Desbordamiento").arg(where.line);
        QCOMPARE(launcher.Status(), status);
        QCOMPARE(LastAnnouncement(launcher), status);

        emit session.Ended(1);
        QTRY_VERIFY(!launcher.session); // gone once the run has ended
        QCOMPARE(launcher.Status(), status + QStringLiteral(". El programa ha terminado."));
        QCOMPARE(launcher.Code().ErrorLine(), where.line); // the mark stays to be read
        Click(Find<QPushButton>(launcher, "cmdAtras"));
        QCOMPARE(launcher.Code().CurrentLine(), where.line); // and the stops to be looked at
    }

    // The error explained with its values: in the status line after the
    // frame's message, heard with it in one announcement, and over the
    // marked line; the mark beside the line keeps the short message.
    void runtimeErrorIsExplainedWithItsValues()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        const StepStop where = SumaStop("op1 + op2", AtSum);
        emit session.Paused(where);
        AtAnnouncement heard([&] { return LastAnnouncement(launcher); });
        const QString explanation =
            QStringLiteral("const Int16 res = op1 + op2: 30000 + 30000 = 60000, que no cabe en un Int16 (de -32768 a 32767).");
        emit session.RuntimeError(where, QStringLiteral("Error de ejecución: desbordamiento"), explanation);
        const QString status =
            QStringLiteral("Error en cmdSum_Click, línea %1: Error de ejecución: desbordamiento. ").arg(where.line) + explanation;
        QCOMPARE(launcher.Status(), status);
        QCOMPARE(SpokenName(Find<QLabel>(launcher, "lblEstado")), status);
        QCOMPARE(heard.seen, QStringList{status});
        QCOMPARE(launcher.Code().ErrorText(), QStringLiteral("Error de ejecución: desbordamiento"));
        QCOMPARE(launcher.Code().ErrorExplanation(), explanation);

        // Over the marked line, the explanation; over another, nothing.
        CodeView& code = launcher.Code();
        const QRect line = code.cursorRect(QTextCursor(code.document()->findBlockByNumber(where.line - 1)));
        QHelpEvent over(QEvent::ToolTip, line.center(), code.viewport()->mapToGlobal(line.center()));
        QApplication::sendEvent(code.viewport(), &over);
        QTRY_COMPARE(QToolTip::text(), explanation);
        QToolTip::hideText();
        const QRect first = code.cursorRect(QTextCursor(code.document()->firstBlock()));
        QHelpEvent elsewhere(QEvent::ToolTip, first.center(), code.viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(code.viewport(), &elsewhere);
        QTRY_VERIFY(!QToolTip::isVisible());

        emit session.Ended(1);
        QTRY_COMPARE(launcher.Status(), status + QStringLiteral(" El programa ha terminado."));
    }

    // The engine's failure is shown and said; the session goes, and another
    // "Paso a paso" starts afresh.
    void unavailableDebuggerIsSaidAndPasoAPasoWorksAgain()
    {
        LauncherWithFakeDebugger launcher;
        QPointer<FakeSession> session = &launcher.StartPasoAPaso();
        emit session->Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        const QString reason = QStringLiteral("No se puede ir paso a paso: falta el depurador gdb.");
        emit session->Unavailable(reason);
        QCOMPARE(launcher.Status(), reason);
        QCOMPARE(LastAnnouncement(launcher), reason);
        QCOMPARE(launcher.Code().CurrentLine(), 0);
        QTRY_VERIFY(!session);
        QVERIFY(Find<QPushButton>(launcher, "cmdAbrir")->isEnabled());

        FakeSession& again = launcher.StartPasoAPaso();
        QCOMPARE(again.asked, (QStringList{"Start", "NoSeguir"}));
        QCOMPARE(launcher.Status(), QStringLiteral("El programa está en marcha: use su ventana."));
        emit again.Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        QVERIFY(launcher.Status().startsWith(QStringLiteral("En pausa")));
    }

    // While a program is stepped, its code stays whatever the filter leaves.
    void aFilterThatMatchesNothingLeavesTheSteppedCode()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        const StepStop stop = SumaStop("ToInteger(ui->txtOp1", BeforeSum);
        emit session.Paused(stop);
        Find<QLineEdit>(launcher, "txtBuscar")->setText(QStringLiteral("zzz"));
        QVERIFY(!launcher.SelectedProgram());
        QCOMPARE(launcher.File(), QStringLiteral("suma/frmsuma.cpp"));
        QCOMPARE(launcher.Code().CurrentLine(), stop.line);
        QVERIFY(launcher.Code().toPlainText().contains(QStringLiteral("cmdSum_Click")));
        const StepStop next = SumaStop("op1 + op2", AtSum);
        emit session.Paused(next);
        QCOMPARE(launcher.Code().CurrentLine(), next.line);
        QCOMPARE(launcher.Code().LineText(next.line).trimmed(), QStringLiteral("const Int16 res = op1 + op2;"));
    }

    // Another program selected while one is stepped: the stepped program's
    // code and step view stay, and the step view says so, once. Once its run
    // has ended, the view gives way to the program selected.
    void selectingAnotherProgramWhileSteppedSaysTheRunGoesOn()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        emit session.Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        auto* filter = Find<QLineEdit>(launcher, "txtBuscar");
        filter->setText(QStringLiteral("saludo"));
        const QString goesOn = QStringLiteral("Sigue el paso a paso de Suma: su código queda a la vista hasta que termine.");
        QCOMPARE(launcher.Status(), goesOn);
        QCOMPARE(LastAnnouncement(launcher), goesOn);
        QCOMPARE(launcher.File(), QStringLiteral("suma/frmsuma.cpp"));
        QVERIFY(launcher.Panel().isVisible());
        Announce(launcher, QStringLiteral("otra cosa"));
        filter->setText(QStringLiteral("saludo "));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("otra cosa")); // said once, not at each key

        emit session.Ended(0);
        filter->setText(QStringLiteral("saludo"));
        QVERIFY(!launcher.Panel().isVisible());
        QCOMPARE(launcher.File(), QStringLiteral("saludo/form1.cpp"));
        QCOMPARE(launcher.Code().CurrentLine(), 0);
    }

    // "Ver código" hidden while a program is stepped ends its run, and says so.
    void hidingTheCodeEndsTheRunAndSaysSo()
    {
        LauncherWithFakeDebugger launcher;
        QPointer<FakeSession> session = &launcher.StartPasoAPaso();
        emit session->Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        Click(Find<QPushButton>(launcher, "cmdCodigo"));
        const QString ended = QStringLiteral("Paso a paso ha terminado: Suma se ha cerrado.");
        QCOMPARE(Find<QLabel>(launcher, "lblResumen")->text(), ended);
        QCOMPARE(LastAnnouncement(launcher), ended);
        QVERIFY(!launcher.Panel().isVisible());
        QTRY_VERIFY(!session);
        Click(Find<QPushButton>(launcher, "cmdCodigo"));
        QCOMPARE(launcher.Code().CurrentLine(), 0); // nothing of the run left
        QCOMPARE(launcher.Code().extraSelections().size(), 0);
    }

    // "Paso a paso" on another program ends the first run, and says so.
    void pasoAPasoOnAnotherProgramEndsTheFirstAndSaysSo()
    {
        LauncherWithFakeDebugger launcher;
        QPointer<FakeSession> first = &launcher.StartPasoAPaso();
        emit first->Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        Find<QLineEdit>(launcher, "txtBuscar")->setText(QStringLiteral("idletter"));
        FakeSession& second = launcher.StartPasoAPaso();
        QTRY_VERIFY(!first);
        QCOMPARE(second.asked.first(), QStringLiteral("Start"));
        const QString said = QStringLiteral("Paso a paso ha terminado: Suma se ha cerrado. "
                                            "El programa está en marcha: use su ventana.");
        QCOMPARE(launcher.Status(), said);
        QCOMPARE(LastAnnouncement(launcher), said);
        QCOMPARE(launcher.File(), QStringLiteral("idletter/form1.cpp"));
    }

    // Terminar, closing the code view, another run and the launcher's end
    // each end the session, and with it the program.
    void everyWayOutEndsTheSession()
    {
        auto launcher = std::make_unique<LauncherWithFakeDebugger>();
        QPointer<FakeSession> session = &launcher->StartPasoAPaso();
        Click(Find<QPushButton>(*launcher, "cmdTerminar"));
        QVERIFY(!launcher->Panel().isVisible());
        QTRY_VERIFY(!session);

        session = &launcher->StartPasoAPaso();
        Click(Find<QPushButton>(*launcher, "cmdCodigo"));
        QVERIFY(!launcher->Panel().isVisible());
        QTRY_VERIFY(!session);

        session = &launcher->StartPasoAPaso();
        launcher->StartPasoAPaso();
        QTRY_VERIFY(!session);
        QCOMPARE(launcher->runs, 4);

        session = launcher->session;
        launcher.reset();
        QVERIFY(!session);
    }

    // Ejecutar hasta aquí asks for the line at the code view's cursor, in
    // the file shown, by its key and by the code view's menu (which a click
    // places on its line); a line the session declines is said, and the
    // program stays paused.
    void runToAsksForTheCursorsLine()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        emit session.Paused(SumaStop("ToInteger(ui->txtOp1", BeforeSum));
        session.asked.clear();
        CodeView& code = launcher.Code();
        const int target = LineOf("suma/frmsuma.cpp", "txtRes->setText");
        code.setFocus();
        code.setTextCursor(QTextCursor(code.document()->findBlockByNumber(target - 1)));
        QTest::keyClick(&code, Qt::Key_Down); // the caret moves by keyboard
        QTest::keyClick(&code, Qt::Key_Up);
        QTest::keyClick(&code, Qt::Key_F10, Qt::ControlModifier);
        QTRY_COMPARE(session.asked, QStringList{QStringLiteral("RunTo suma/frmsuma.cpp:%1").arg(target)});
        QTest::keyClick(&code, Qt::Key_F10, Qt::ControlModifier);
        QTRY_COMPARE(launcher.Status(), QStringLiteral("Espere: la línea aún se está ejecutando."));

        emit session.Paused(SumaStop("txtRes->setText", AfterSum));
        session.asked.clear();
        session.declining = QStringLiteral("La línea 3 no tiene ninguna instrucción: ponga el cursor en una línea con código.");
        const QRect third = code.cursorRect(QTextCursor(code.document()->findBlockByNumber(2)));
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                offered << action->text().section(u'\t', 0, 0);
            menu->actions().first()->trigger();
            menu->close();
        });
        emit code.customContextMenuRequested(third.center());
        QCOMPARE(offered.first(), QStringLiteral("Ejecutar hasta aquí"));
        QVERIFY(offered.size() > 2); // the code view's own actions stay
        QCOMPARE(session.asked, QStringList{QStringLiteral("RunTo suma/frmsuma.cpp:3")});
        QCOMPARE(launcher.Status(), session.declining);
        QCOMPARE(LastAnnouncement(launcher), session.declining);
        QTest::keyClick(&launcher, Qt::Key_F10);
        QTest::qWait(300);
        QCOMPARE(session.asked.last(), QStringLiteral("Next")); // still paused

        Click(Find<QPushButton>(launcher, "cmdTerminar"));
        offered.clear();
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* action : menu->actions())
                offered << action->text().section(u'\t', 0, 0);
            menu->close();
        });
        emit code.customContextMenuRequested(third.center());
        QVERIFY(!offered.contains(QStringLiteral("Ejecutar hasta aquí"))); // only while a program is stepped
    }

    // Vigilar asks for the selected row's variable, from its button, its key
    // and the row's menu; the watched row says so, and a stop made by its
    // change says the old and the new value, once.
    void vigilarWatchesTheSelectedVariable()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        emit session.Paused(SumaStop("ToInteger(ui->txtOp2", AtSum));
        session.asked.clear();
        auto* table = Find<QTableWidget>(launcher, "tblVariables");
        Click(Find<QPushButton>(launcher, "cmdVigilar"));
        QCOMPARE(launcher.Status(), QStringLiteral("Elija en la tabla de variables la que quiere vigilar."));
        table->setFocus();
        table->setCurrentCell(1, 0);
        QTest::keyClick(table, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(session.asked, QStringList{"Watch op2"});

        QCOMPARE(MenuOfRow(*table, 2), (QStringList{"Vigilar res", "Ver el valor entero"}));
        QCOMPARE(session.asked.last(), QStringLiteral("Watch res"));

        emit session.Watching(QStringLiteral("op2"));
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20", "op2 (vigilada) = 22 *", "res = sin valor"}));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("Se vigila op2: Continuar se parará cuando cambie."));
        QCOMPARE(table->currentRow(), 1);

        StepStop changed = SumaStop("txtRes->setText", {{"op1", "20", false}, {"op2", "23", true, true}});
        changed.watchChange = QStringLiteral("op2 pasa de 22 a 23.");
        emit session.Paused(changed);
        QCOMPARE(launcher.Status(),
                 QStringLiteral("En pausa: cmdSum_Click, línea %1: op2 pasa de 22 a 23.").arg(changed.line));
        QVERIFY(LastAnnouncement(launcher).contains(QStringLiteral("\nop2 pasa de 22 a 23.")));
        QVERIFY(!LastAnnouncement(launcher).contains(QStringLiteral("cambió"))); // said once
        QCOMPARE(launcher.Variables().at(1), QStringLiteral("op2 (vigilada) = 23 *"));

        // Dejar de vigilar, from the row's menu or by Supr on it; a row not
        // watched says so.
        session.asked.clear();
        QCOMPARE(MenuOfRow(*table, 1), (QStringList{"Dejar de vigilar op2", "Ver el valor entero"}));
        table->setFocus();
        table->setCurrentCell(1, 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(session.asked, (QStringList{"Unwatch op2", "Unwatch op2"}));
        emit session.Unwatched(QStringLiteral("op2"));
        QCOMPARE(launcher.Variables().at(1), QStringLiteral("op2 = 23 *"));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("Ya no se vigila op2."));
        QCOMPARE(table->currentRow(), 1);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("No se vigila op2."));
        QCOMPARE(session.asked.size(), 2);
    }

    // A long value is spoken in brief, in the stop's announcement and by
    // its cell; the table keeps it whole, and Intro on its row shows it all.
    void longValueIsSpokenInBriefAndShownWholeOnDemand()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        QStringList throws;
        for (int i = 0; i < 600; ++i)
            throws << QString::number(i % 6 + 1);
        StepVariable tiradas{"tiradas", QStringLiteral("(1 a 600): ") + throws.join(QStringLiteral("; ")), true};
        tiradas.brief = QStringLiteral("600 elementos; los primeros, 1, 2, 3, 4…");
        emit session.Paused(SumaStop("op1 + op2", {{"op1", "20", false}, tiradas}));
        QVERIFY(LastAnnouncement(launcher).endsWith(QStringLiteral("\ntiradas cambió a 600 elementos; los primeros, 1, 2, 3, 4…")));
        auto* table = Find<QTableWidget>(launcher, "tblVariables");
        QCOMPARE(table->item(1, 1)->text(), tiradas.value);
        QCOMPARE(table->item(1, 1)->data(Qt::AccessibleTextRole).toString(), tiradas.brief + QStringLiteral(", cambió"));

        table->setFocus();
        table->setCurrentCell(1, 1);
        QTest::keyClick(table, Qt::Key_Return);
        auto* whole = launcher.findChild<frmValor*>();
        QVERIFY(whole);
        QTRY_VERIFY(whole->isVisible());
        auto* text = whole->findChild<QPlainTextEdit*>(QStringLiteral("txtValor"));
        QCOMPARE(text->toPlainText(), tiradas.value);
        QVERIFY(text->isReadOnly());
        QCOMPARE(SpokenName(text), QStringLiteral("tiradas"));
        QCOMPARE(whole->windowTitle(), QStringLiteral("Valor de tiradas"));
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QVERIFY(session.asked.isEmpty() || !session.asked.contains(QStringLiteral("Next")));
        QPointer<frmValor> closing = whole;
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!closing);
    }

    void tabReachesTheStepViewAfterTheCode()
    {
        LauncherWithFakeDebugger launcher;
        launcher.StartPasoAPaso();
        launcher.Code().setFocus();
        QStringList reached;
        for (int i = 0; i < 17; ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"txtCodigo", "cmdSiguiente", "cmdEntrar", "cmdSalirRutina", "cmdContinuar",
                                       "cmdHastaAqui", "cmdAtras", "cmdAdelante", "chkSeguir", "cmdVigilar",
                                       "cmdTerminar", "tblVariables", "chkAdivinar", "tblPrueba", "cmdGuardar",
                                       "cmdExportar", "cmdSalir"}));
        for (const char* name : {"cmdSiguiente", "cmdEntrar", "cmdSalirRutina", "cmdContinuar", "cmdHastaAqui",
                                 "cmdAtras", "cmdAdelante", "cmdVigilar"}) {
            auto* button = Find<QPushButton>(launcher, name);
            QVERIFY2(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty(), name);
            const QString caption = button->text().remove(u'&');
            QVERIFY2(button->toolTip().startsWith(caption + QStringLiteral(" (")), name); // key in the tip
        }
    }

    // The «Prueba de escritorio» has a row for each stop; the row selected is
    // the stop shown, whether Atrás moved to it or the student chose it, and
    // a row chosen is read from its cell, not announced again.
    void pruebaTableFollowsTheStopsAndMovesTheView()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        const QList<StepStop> stops{SumaStop("ToInteger(ui->txtOp1", BeforeSum), SumaStop("ToInteger(ui->txtOp2", AtSum),
                                    SumaStop("op1 + op2", AfterSum)};
        for (const StepStop& stop : stops)
            emit session.Paused(stop);
        auto* table = Find<QTableView>(launcher, "tblPrueba");
        QCOMPARE(table->model()->rowCount(), 3);
        QCOMPARE(launcher.Panel().Prueba().SelectedRow(), 2);
        QVERIFY(!table->currentIndex().isValid()); // a screen reader hears no focus move into it
        Click(Find<QPushButton>(launcher, "cmdAtras"));
        QCOMPARE(launcher.Panel().Prueba().SelectedRow(), 1);
        table->setFocus(); // entered, the table starts from the stop shown
        QCOMPARE(table->currentIndex().row(), 1);
        QCOMPARE(launcher.Code().CurrentLine(), stops[1].line);

        const QString heard = LastAnnouncement(launcher);
        table->setCurrentIndex(table->model()->index(0, 3));
        QCOMPARE(launcher.Code().CurrentLine(), stops[0].line);
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20 *", "op2 = sin valor", "res = sin valor"}));
        QCOMPARE(launcher.Status(), QStringLiteral("Paso 1 de 3: cmdSum_Click, línea %1").arg(stops[0].line));
        QCOMPARE(LastAnnouncement(launcher), heard);
        QCOMPARE(table->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Paso 1, línea %1, op1 = 20, op2 = sin valor, res = sin valor").arg(stops[0].line));
        QVERIFY(session.asked.endsWith(QStringLiteral("NoSeguir"))); // nothing run
    }

    // A run stepped on and on keeps as many stops as the table keeps rows:
    // the oldest go from both at once, the steps keep their numbers, and
    // Atrás stops at the oldest kept.
    void aLongRunKeepsItsNewestStopsInBothHistoryAndTable()
    {
        LauncherWithFakeDebugger launcher;
        launcher.Panel().KeepAtMost(10);
        FakeSession& session = launcher.StartPasoAPaso();
        const int line = LineOf("suma/frmsuma.cpp", "ToInteger(ui->txtOp1");
        for (int step = 1; step <= 25; ++step)
            emit session.Paused(SumaStop("ToInteger(ui->txtOp1", {{"op1", QString::number(step), false}}));
        const TraceTable& table = launcher.Panel().Prueba().Table();
        QCOMPARE(table.rowCount(), 10);
        QCOMPARE(table.StepAt(0), 16);
        for (int i = 0; i < 12; ++i) // past the oldest kept, Atrás stays on it
            Click(Find<QPushButton>(launcher, "cmdAtras"));
        QCOMPARE(launcher.Status(), QStringLiteral("Paso 16 de 25: cmdSum_Click, línea %1").arg(line));
        QCOMPARE(launcher.Variables(), QStringList{"op1 = 16"});
        QCOMPARE(launcher.Panel().Prueba().SelectedRow(), 0);

        auto* view = Find<QTableView>(launcher, "tblPrueba");
        view->setCurrentIndex(view->model()->index(4, 0));
        QCOMPARE(launcher.Status(), QStringLiteral("Paso 20 de 25: cmdSum_Click, línea %1").arg(line));
        QCOMPARE(launcher.Variables(), QStringList{"op1 = 20"});
        Click(Find<QPushButton>(launcher, "cmdAdelante"));
        QCOMPARE(launcher.Variables(), QStringList{"op1 = 21"});
        QCOMPARE(launcher.Panel().Prueba().SelectedRow(), 5);
    }

    // Adivinar asks for what the line just run declared, before the stop is
    // shown; the verdict and the count are heard with the stop. Nothing
    // typed reaches the debugger, and no step is taken while it asks.
    void adivinarAsksBeforeShowingAndCountsTheRightAnswers()
    {
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        // Suma's three declarations, as its statement table gives them.
        QTemporaryDir folder;
        const QString table = folder.filePath(QStringLiteral("suma.statements.json"));
        QJsonArray statements;
        for (const auto& [code, name] : {std::pair{"ToInteger(ui->txtOp1", "op1"}, {"ToInteger(ui->txtOp2", "op2"}, {"op1 + op2", "res"}}) {
            const int line = LineOf("suma/frmsuma.cpp", code);
            statements.append(QJsonObject{{"routine", 0}, {"kind", "declaration"}, {"first", line}, {"last", line},
                                          {"declares", QJsonArray{name}}});
        }
        const QJsonObject routine{{"name", "cmdSum_Click"}, {"first", 1}, {"last", 1000}};
        QFile written(table);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(QJsonDocument(QJsonObject{{"sources", QJsonObject{{"suma/frmsuma.cpp", QJsonObject{
            {"routines", QJsonArray{routine}}, {"statements", statements}}}}}}).toJson());
        written.close();
        launcher.Panel().Prueba().SetProgram(QStringLiteral("suma"), {}, table);
        Find<QCheckBox>(launcher, "chkAdivinar")->setChecked(true);
        emit session.Paused(SumaStop("ToInteger(ui->txtOp1", {}));
        session.asked.clear();
        emit session.Paused(SumaStop("ToInteger(ui->txtOp2", BeforeSum));

        auto* answer = Find<QLineEdit>(launcher, "txtRespuesta");
        QVERIFY(answer->isVisible());
        QCOMPARE(Find<QLabel>(launcher, "lblPregunta")->text(), QStringLiteral("¿Cuánto vale ahora op1?"));
        QCOMPARE(LastAnnouncement(launcher), QStringLiteral("¿Cuánto vale ahora op1?"));
        QCOMPARE(launcher.Variables(), QStringList()); // the new values wait for the answer
        QTest::keyClick(answer, Qt::Key_F10);
        QTRY_COMPARE(launcher.Status(), QStringLiteral("Conteste antes la pregunta, o pulse Escape para saltarla."));
        QTest::keyClicks(answer, QStringLiteral("20"));
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(!answer->isVisible());
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20 *", "op2 = sin valor", "res = sin valor"}));
        QVERIFY(LastAnnouncement(launcher).startsWith(QStringLiteral("Correcto. Aciertos: 1 de 1.\n")));

        emit session.Paused(SumaStop("op1 + op2", AtSum));
        QTest::keyClicks(answer, QStringLiteral("23"));
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(LastAnnouncement(launcher).startsWith(QStringLiteral("No: op2 vale 22, no 23. Aciertos: 1 de 2.\n")));
        QCOMPARE(Find<QLabel>(launcher, "lblAciertos")->text(), QStringLiteral("Aciertos: 1 de 2"));

        emit session.Paused(SumaStop("txtRes->setText", AfterSum));
        QTest::keyClick(answer, Qt::Key_Escape); // skipped: said, not counted
        QVERIFY(LastAnnouncement(launcher).startsWith(QStringLiteral("res vale 42. Aciertos: 1 de 2.\n")));
        QVERIFY(session.asked.isEmpty());
    }

    // Guardar la prueba, Terminar, Abrir una prueba: the run replayed from
    // its file, the code with it, nothing run. A damaged file is refused in
    // a sentence, and the run shown stays.
    void savedRunIsReplayedWithoutTheProgram()
    {
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("suma.prueba.json"));
        LauncherWithFakeDebugger launcher;
        FakeSession& session = launcher.StartPasoAPaso();
        frmPrueba& prueba = launcher.Panel().Prueba();
        QString path;
        prueba.choosePath = [&path](const QString&, const QString&, bool) { return path; };
        QStringList refused;
        prueba.refuse = [&refused](const QString& sentence) { refused << sentence; };
        const QList<StepStop> stops{SumaStop("ToInteger(ui->txtOp1", BeforeSum), SumaStop("ToInteger(ui->txtOp2", AtSum)};
        for (const StepStop& stop : stops)
            emit session.Paused(stop);
        path = saved;
        Click(Find<QPushButton>(launcher, "cmdGuardar"));
        QCOMPARE(launcher.Status(), QStringLiteral("Prueba guardada en suma.prueba.json."));

        path = folder.filePath(QStringLiteral("dañada.json"));
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(R"({"format": "prueba-de-escritorio", "version": 1, "stops": [)"); // cut short
        damaged.close();
        Click(Find<QPushButton>(launcher, "cmdPrueba"));
        QCOMPARE(refused, QStringList{"El archivo está dañado o incompleto: no es una prueba de escritorio que se pueda abrir."});
        QVERIFY(launcher.Panel().IsRunning()); // the run goes on, as it was
        QCOMPARE(launcher.Status(), QStringLiteral("Prueba guardada en suma.prueba.json."));

        Click(Find<QPushButton>(launcher, "cmdTerminar"));
        launcher.Code().ShowCode(QString(), false);
        path = saved;
        session.asked.clear();
        Click(Find<QPushButton>(launcher, "cmdPrueba"));
        QVERIFY(launcher.Panel().isVisible());
        QVERIFY(launcher.Status().startsWith(QStringLiteral("Repetición de una prueba guardada de suma, con 2 pasos")));
        QCOMPARE(launcher.Code().CurrentLine(), stops[1].line); // where the run stood
        QCOMPARE(launcher.Panel().Prueba().SelectedRow(), 1);
        Click(Find<QPushButton>(launcher, "cmdAdelante")); // past the last stop nothing runs
        QCOMPARE(launcher.Status(), QStringLiteral("Es la repetición de una prueba guardada: no hay programa que ejecutar."));
        Click(Find<QPushButton>(launcher, "cmdAtras"));
        QCOMPARE(launcher.Status(),
                 QStringLiteral("Repetición de una prueba guardada. Paso 1 de 2: cmdSum_Click, línea %1").arg(stops[0].line));
        QCOMPARE(launcher.Code().CurrentLine(), stops[0].line);
        QVERIFY(launcher.Code().LineText(stops[0].line).contains(QStringLiteral("ToInteger(ui->txtOp1")));
        QVERIFY(launcher.Code().LineText(stops[0].line - 1).isEmpty()); // only the lines visited are kept
        QCOMPARE(launcher.Variables(), (QStringList{"op1 = 20 *", "op2 = sin valor", "res = sin valor"}));
        QVERIFY(session.asked.isEmpty());
        QCOMPARE(launcher.runs, 1);
    }
};

QTEST_MAIN(StepViewTest)
#include "stepview_test.moc"
