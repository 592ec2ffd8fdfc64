// SPDX-License-Identifier: MIT
// Practicar in the launcher's window, by keyboard: the student's copy of
// Suma shown and edited in the code view (Tab, Enter, Ctrl+S), a missing
// semicolon built for real and shown on its line and in «Errores», F8, and
// Volver al original keeping the student's version aside. With
// PRACTICE_SCREENSHOTS=<folder> it also draws the window, editing and with
// the error, into practicar.png and practicar-error.png there.
#include "codeview.h"
#include "frmlanzador.h"
#include "practicemode.h"

#include "misuse.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

using namespace launcher;

class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void studentEditsBuildsAndGoesBack();

private:
    template <typename Widget>
    Widget& Find(const QString& name)
    {
        auto* widget = window_->findChild<Widget*>(name);
        if (!widget)
            FixtureMisuse("the launcher has no " + name);
        return *widget;
    }
    // What the window last said to a screen reader: its notification shown.
    QString Announced()
    {
        for (QWidget* child : window_->findChildren<QWidget*>())
            if (child->isVisible() && QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
                return QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
        return {};
    }
    void Picture(const QString& name)
    {
        const QString folder = qEnvironmentVariable("PRACTICE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QApplication::processEvents(); // the window laid out again around what changed
        QVERIFY(window_->grab().save(folder + u'/' + name));
    }

    std::unique_ptr<frmLanzador> window_;
};

void PracticeWindowTest::studentEditsBuildsAndGoesBack()
{
    QTemporaryDir home;
    window_ = std::make_unique<frmLanzador>(SuiteLayout{QStringLiteral(BUILT_PROGRAMS), QStringLiteral(SOURCE_TREE_FOR_TESTS)});
    window_->Practice().SetHome(home.filePath(QStringLiteral("Mis documentos/Ejercicios")));
    QStringList asked;
    window_->Practice().SetAsker([&asked](const QString& question) {
        asked << question;
        return true;
    });
    window_->resize(1280, 720);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto& list = Find<QTreeWidget>(QStringLiteral("lstProgramas"));
    list.setCurrentItem(list.findItems(QStringLiteral("Suma"), Qt::MatchExactly | Qt::MatchRecursive).value(0));

    // Practicar by its key.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_T, Qt::AltModifier);
    auto& code = Find<CodeView>(QStringLiteral("txtCodigo"));
    auto& files = Find<QComboBox>(QStringLiteral("cboArchivo"));
    const QString folder = home.filePath(QStringLiteral("Mis documentos/Ejercicios/suma"));
    QTRY_COMPARE(Find<QLabel>(QStringLiteral("lblCopia")).text(), // the button's mnemonic clicks a moment later
             QStringLiteral("Tu versión de Suma, con cambios sin compilar. Está en %1.").arg(folder));
    QCOMPARE(files.currentText(), QStringLiteral("frmsuma.cpp"));
    QVERIFY(code.IsEditable());

    // The semicolon of line 26 taken away, and a line added under it with
    // Enter (the indentation kept) and Tab (four spaces).
    QTextCursor cursor(code.document()->findBlockByNumber(25));
    cursor.movePosition(QTextCursor::EndOfBlock);
    code.setTextCursor(cursor);
    code.setFocus();
    QTest::keyClick(&code, Qt::Key_Backspace);
    QTest::keyClick(&code, Qt::Key_Return);
    QCOMPARE(Announced(), QStringLiteral("Línea 27")); // the caret's new line, by its number
    QTest::keyClick(&code, Qt::Key_Tab);
    QTest::keyClicks(&code, QStringLiteral("// otra"));
    QTest::keyClick(&code, Qt::Key_Up);
    QCOMPARE(Announced(), QStringLiteral("Línea 26"));
    QTest::keyClick(&code, Qt::Key_Down);
    QTest::keyClick(&code, Qt::Key_End);
    QCOMPARE(code.LineText(26), QStringLiteral("    const Int16 res = op1 + op2"));
    QCOMPARE(code.LineText(27), QStringLiteral("        // otra"));
    QVERIFY(Find<QLabel>(QStringLiteral("lblCopia")).text().contains(QStringLiteral("con cambios sin guardar")));
    Picture(QStringLiteral("practicar.png"));
    QTest::keyClick(&code, Qt::Key_S, Qt::ControlModifier);
    QFile saved(folder + QStringLiteral("/frmsuma.cpp"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("op1 + op2\n        // otra\n")));

    // Compilar y abrir: nothing opens; the error is on line 26 and first in «Errores».
    QSignalSpy opened(&window_->Practice(), &PracticeMode::Opened);
    QTest::keyClick(&code, Qt::Key_B, Qt::ControlModifier);
    auto& errors = Find<QListWidget>(QStringLiteral("lstErrores"));
    QVERIFY(QTest::qWaitFor([&] { return errors.count() > 0; }, 600'000));
    const QString sentence = QStringLiteral("Falta un punto y coma al final de la línea 26.");
    QCOMPARE(errors.item(0)->text(), QStringLiteral("frmsuma.cpp, línea 26: ") + sentence);
    QVERIFY(errors.isVisible());
    QCOMPARE(code.textCursor().blockNumber() + 1, 26);
    QVERIFY(!code.Notes().isEmpty());
    QCOMPARE(code.Notes().first().line, 26);
    QCOMPARE(code.Notes().first().text, sentence);
    QVERIFY(Find<QLabel>(QStringLiteral("lblProgreso")).text().startsWith(QStringLiteral("No se ha podido compilar: ")));
    QVERIFY(opened.isEmpty());
    Picture(QStringLiteral("practicar-error.png"));
    // F8 comes back round to it.
    code.moveCursor(QTextCursor::Start);
    for (int i = 0; i < errors.count(); ++i)
        QTest::keyClick(&code, Qt::Key_F8);
    QCOMPARE(code.textCursor().blockNumber() + 1, 26);
    QCOMPARE(Announced(), errors.item(0)->text()); // its line said once, with the error
    QVERIFY(errors.item(0)->font().bold());
    // Not the list's current item: a screen reader would be told that it
    // has the focus, and stop reading the code the caret moves in.
    QCOMPARE(errors.currentRow(), -1);
    QVERIFY(code.hasFocus());

    // Volver al original: asked first; the student's version kept aside.
    Find<QPushButton>(QStringLiteral("cmdOriginal")).click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(code.LineText(26), QStringLiteral("    const Int16 res = op1 + op2;"));
    QFile aside(folder + QStringLiteral("/frmsuma.cpp.anterior"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(aside.readAll()).contains(QStringLiteral("// otra")));

    // Practicar off: the original exercise, read-only.
    Find<QPushButton>(QStringLiteral("cmdPracticar")).click();
    QVERIFY(!code.IsEditable());
    QCOMPARE(files.currentText(), QStringLiteral("suma/frmsuma.cpp"));
    QVERIFY(!Find<QLabel>(QStringLiteral("lblCopia")).isVisible());
}

QTEST_MAIN(PracticeWindowTest)
#include "practicewindow_test.moc"
