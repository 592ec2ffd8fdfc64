// SPDX-License-Identifier: MIT
// Every form loads in Qt's own form loader, as Qt Designer reads it, with the
// controls, names and captions that the program builds from it: a teacher who
// edits a form in Designer and saves it keeps a working program.
#include "catalogue.h"
#include "windows.h"
#include "codeview.h"
#include "frmlanzador.h"
#include "frmpaso.h"
#include "frmprueba.h"

#include "commandbutton.h"
#include "label.h"
#include "outputarea.h"
#include "program.h"
#include "textbox.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QUiLoader>
#include <QtTest>

#include <memory>

namespace {

// One widget element of a .ui file as ReadForm finds it: the object name it gives, the class it
// names, and whether the element carries a geometry property of its own.
struct FormControl {
    QString name;
    QString className;
    bool placed; // the form gives its geometry; otherwise a layout does
};

// The controls a .ui file declares, with the class of each and, for a
// promoted control, the Qt class it extends.
struct FormFile {
    // Widgets in document order, so the first entry is the form's top-level widget, which the test
    // passes over because its title and size are compared on their own.
    QList<FormControl> controls;
    // Maps each promoted class named in a customwidget entry to the class in its extends element;
    // a form with no promoted controls leaves it empty.
    QHash<QString, QString> extends;
};

// Reads the .ui file as plain XML, apart from QUiLoader, so that the test has its own list of what
// the form declares to hold both the loaded and the built window to; throws std::runtime_error if
// the file cannot be opened or is not well-formed XML.
FormFile ReadForm(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        throw std::runtime_error("cannot read " + path.toStdString());
    FormFile form;
    // elementsByTagName searches the whole tree, so widgets nested in containers and layouts are
    // listed too, each in the order it appears.
    const QDomNodeList widgets = document.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.size(); ++i) {
        const QDomElement widget = widgets.at(i).toElement();
        bool placed = false;
        // Only the widget's direct property children are looked at, so a geometry given to a
        // nested child does not mark its parent as placed.
        for (QDomElement property = widget.firstChildElement(QStringLiteral("property")); !property.isNull();
             property = property.nextSiblingElement(QStringLiteral("property")))
            placed = placed || property.attribute(QStringLiteral("name")) == QStringLiteral("geometry");
        form.controls.append(
            {widget.attribute(QStringLiteral("name")), widget.attribute(QStringLiteral("class")), placed});
    }
    const QDomNodeList custom = document.elementsByTagName(QStringLiteral("customwidget"));
    for (int i = 0; i < custom.size(); ++i) {
        const QDomElement widget = custom.at(i).toElement();
        form.extends.insert(widget.firstChildElement(QStringLiteral("class")).text(),
                            widget.firstChildElement(QStringLiteral("extends")).text());
    }
    return form;
}

// The text shown by a button, a label or a line edit; any other control gives an empty string,
// which the test reads as nothing to compare.
QString Caption(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->text();
    return {};
}

// Qt Designer draws a promoted control as the Qt class it extends; the
// loader here builds the frame's own, so that the loaded form is the program's.
class FrameControlsLoader : public QUiLoader {
public:
    // Builds the program's own class for each promoted name listed and gives it the form's object
    // name; every other class goes to QUiLoader's own createWidget and is returned from there.
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* control = nullptr;
        if (className == QStringLiteral("CommandButton"))
            control = new CommandButton(parent);
        else if (className == QStringLiteral("TextBox"))
            control = new TextBox(parent);
        else if (className == QStringLiteral("Label"))
            control = new Label(parent);
        else if (className == QStringLiteral("OutputArea"))
            control = new OutputArea(parent);
        else if (className == QStringLiteral("launcher::CodeView"))
            control = new launcher::CodeView(parent);
        else if (className == QStringLiteral("launcher::frmPaso"))
            control = new launcher::frmPaso(parent);
        else if (className == QStringLiteral("launcher::frmPrueba"))
            control = new launcher::frmPrueba(parent);
        else
            return QUiLoader::createWidget(className, parent, name);
        // The test finds controls with findChild by object name, so a promoted control built here
        // without its name would be reported missing.
        control->setObjectName(name);
        return control;
    }
};

} // namespace

class FormsLoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpRunTime(QStringLiteral("forms_load_test")); }

    // One row per course program, holding its form and the index of its window in
    // ProgramWindows(); the last three rows use -1, -2 and -3 to pick the launcher, the step view
    // and the trace form, which the test constructs directly.
    void everyFormLoadsAsItsProgramBuildsIt_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("window");
        for (const CourseProgram& program : CoursePrograms()) {
            // The first source ending in .ui is taken as the program's form; each program is
            // expected to list one, as launcher_test checks.
            const auto ui = std::find_if(program.sources.begin(), program.sources.end(),
                                         [](const QString& source) { return source.endsWith(QStringLiteral(".ui")); });
            const auto& windows = ProgramWindows();
            const auto window = std::find_if(windows.begin(), windows.end(),
                                             [&](const ProgramWindow& w) { return w.course.folder == program.folder; });
            // The window's index is its distance from the start of ProgramWindows(): the third
            // window gives 2.
            QTest::newRow(qPrintable(program.folder)) << *ui << int(window - windows.begin());
        }
        QTest::newRow("launcher") << QStringLiteral("launcher/frmLanzador.ui") << -1;
        QTest::newRow("step view") << QStringLiteral("launcher/step/frmPaso.ui") << -2; // built on its own
        QTest::newRow("prueba de escritorio") << QStringLiteral("launcher/step/trace/frmPrueba.ui") << -3;
    }

    void everyFormLoadsAsItsProgramBuildsIt()
    {
        QFETCH(QString, form);
        QFETCH(int, window);
        const QString path = QStringLiteral(SOURCE_TREE_FOR_TESTS "/") + form;
        const FormFile declared = ReadForm(path);

        FrameControlsLoader loader;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // QUiLoader::load returns null on failure, and errorString then says why; unique_ptr owns
        // the top-level widget either way.
        const std::unique_ptr<QWidget> loaded(loader.load(&file));
        QVERIFY2(loaded, qPrintable(loader.errorString()));
        const std::unique_ptr<QWidget> built(
            window == -1   ? new launcher::frmLanzador(launcher::FindSuiteLayout(QStringLiteral(BUILT_PROGRAMS)))
            : window == -2 ? new launcher::frmPaso
            : window == -3 ? new launcher::frmPrueba
                           : ProgramWindows()[window].makeWindow());
        // Both windows are shown so that their layouts have run before sizes and geometries are
        // compared.
        loaded->show();
        built->show();

        QCOMPARE(loaded->windowTitle(), built->windowTitle());
        QCOMPARE(loaded->size(), built->size());
        for (const FormControl& control : declared.controls.mid(1)) {
            const auto* twin = loaded->findChild<QWidget*>(control.name);
            const auto* original = built->findChild<QWidget*>(control.name);
            QVERIFY2(twin && original, qPrintable(control.name + " is missing"));
            // The loaded twin must be the promoted class itself, which only FrameControlsLoader
            // builds, and the program's window must use that same class.
            QCOMPARE(twin->metaObject()->className(), control.className);
            QCOMPARE(original->metaObject()->className(), control.className);
            // For a promoted class, the program's control must also derive from the Qt class the
            // form says it extends, as Designer draws it.
            if (declared.extends.contains(control.className))
                QVERIFY2(original->inherits(qPrintable(declared.extends.value(control.className))),
                         qPrintable(control.className + " does not extend " + declared.extends.value(control.className)));
            // Only controls that the form places by geometry are compared by position; a layout
            // sets the others.
            if (control.placed)
                QCOMPARE(twin->geometry(), original->geometry());
            // A control whose caption is empty in the loaded form is not compared, so text set on
            // such a control at run time is not checked.
            if (!Caption(*twin).isEmpty())
                QCOMPARE(Caption(*twin), Caption(*original));
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widgets built here need.
QTEST_MAIN(FormsLoadTest)
#include "forms_load_test.moc"
