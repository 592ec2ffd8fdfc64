// SPDX-License-Identifier: MIT
#include "frmlanzador.h"

#include "debugsession.h"
#include "practicemode.h"
#include "preparedsession.h"
#include "announcement.h"
#include "filter.h"
#include "frmprueba.h"
#include "ui_frmLanzador.h"

#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>

namespace launcher {

namespace {

// A program's row keeps its place in the catalogue; a topic's row has none.
constexpr int CatalogueIndex = Qt::UserRole;

} // namespace

frmLanzador::frmLanzador(SuiteLayout layout, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmLanzador>()), layout_(std::move(layout)),
      prepared_(std::make_unique<PreparedSession>(layout_))
{
    ui->setupUi(this);
    // The suite's "Acerca de", one line beside "Salir".
    ui->lblAcercaDe->setText(QStringLiteral(SUITE_NAME " " SUITE_VERSION " · licencia MIT"));
    // The code view, once shown, takes the width the list and the program leave.
    ui->splVistas->setStretchFactor(2, 1);
    FillList();

    connect(ui->txtBuscar, &QLineEdit::textChanged, this, &frmLanzador::txtBuscar_Changed);
    ui->lstProgramas->installEventFilter(this);
    connect(ui->txtBuscar, &QLineEdit::returnPressed, this, &frmLanzador::OpenSelected);
    connect(ui->lstProgramas, &QTreeWidget::currentItemChanged, this, &frmLanzador::lstProgramas_Changed);
    connect(ui->lstProgramas, &QTreeWidget::itemActivated, this, &frmLanzador::OpenSelected);
    connect(ui->cmdAbrir, &QPushButton::clicked, this, &frmLanzador::OpenSelected);
    connect(ui->cmdCodigo, &QPushButton::toggled, this, &frmLanzador::cmdCodigo_Toggled);
    connect(ui->cmdPaso, &QPushButton::clicked, this, &frmLanzador::cmdPaso_Clicked);
    connect(ui->cmdPrueba, &QPushButton::clicked, this, &frmLanzador::cmdPrueba_Clicked);
    ui->pasPaso->Attach(*ui->cboArchivo, *ui->txtCodigo);
    connect(ui->cboArchivo, &QComboBox::currentIndexChanged, this, &frmLanzador::cboArchivo_Changed);
    connect(ui->cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    practice_ = std::make_unique<PracticeMode>(
        PracticeControls{this, ui->cmdPracticar, ui->fraPracticar, ui->cmdCompilar, ui->cmdOriginal, ui->cmdFormulario,
                         ui->cmdCancelar, ui->lblCopia, ui->lblProgreso, ui->lstErrores, ui->cboArchivo, ui->txtCodigo},
        layout_);
    connect(ui->cmdPracticar, &QPushButton::toggled, this, &frmLanzador::cmdPracticar_Toggled);

    txtBuscar_Changed();
}

frmLanzador::~frmLanzador() = default;

// The programs in the course's order, each topic's under a heading row. The
// headings are disabled, so that the arrow keys pass over them, and drawn in
// bold in the colour of the programs' rows; a program's row names its topic
// to screen readers.
void frmLanzador::FillList()
{
    QTreeWidget& list = *ui->lstProgramas;
    const std::vector<CourseProgram>& programs = CoursePrograms();
    for (const QString& topic : CourseTopics()) {
        auto* heading = new QTreeWidgetItem(&list, {topic});
        heading->setFlags(Qt::NoItemFlags);
        heading->setFirstColumnSpanned(true);
        heading->setForeground(0, list.palette().text());
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (int index = 0; index < int(programs.size()); ++index) {
            if (programs[index].topic != topic)
                continue;
            auto* row = new QTreeWidgetItem(&list, {programs[index].title, programs[index].summary});
            row->setData(0, CatalogueIndex, index);
            row->setData(0, Qt::AccessibleDescriptionRole, topic);
            row->setToolTip(1, programs[index].summary);
        }
    }
    list.resizeColumnToContents(0);
}

const CourseProgram* frmLanzador::SelectedProgram() const
{
    const QTreeWidgetItem* row = ui->lstProgramas->currentItem();
    if (!row || row->isHidden() || !row->data(0, CatalogueIndex).isValid())
        return nullptr;
    return &CoursePrograms()[row->data(0, CatalogueIndex).toInt()];
}

// The list keeps the programs that answer the filter, and the headings of
// their topics. The selection moves to the first of the programs that answer
// most closely (a program's own name before a window's title); screen
// readers hear it, or that none answers.
void frmLanzador::txtBuscar_Changed()
{
    QTreeWidget& list = *ui->lstProgramas;
    const QString filter = ui->txtBuscar->text();
    QTreeWidgetItem* best = nullptr;
    Closeness bestCloseness = Closeness::Answers;
    QTreeWidgetItem* heading = nullptr;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = list.topLevelItem(r);
        const QVariant index = row->data(0, CatalogueIndex);
        if (!index.isValid()) {
            heading = row;
            heading->setHidden(true);
            continue;
        }
        const CourseProgram& program = CoursePrograms()[index.toInt()];
        const bool shown = Matches(program, filter);
        row->setHidden(!shown);
        if (!shown)
            continue;
        heading->setHidden(false);
        const Closeness closeness = ClosenessOf(program, filter);
        if (!best || closeness < bestCloseness) {
            best = row;
            bestCloseness = closeness;
        }
    }
    list.setCurrentItem(best);
    lstProgramas_Changed();
    if (!SelectedProgram() && !filter.isEmpty())
        Announce(*this, ui->lblResumen->text());
}

// Entering the list, screen readers hear its name alone, or nothing when
// Orca already followed the selection there as the filter was typed: the
// window's notification says which program is selected.
bool frmLanzador::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lstProgramas && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &frmLanzador::SpeakSelectedRow, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void frmLanzador::SpeakSelectedRow()
{
    const CourseProgram* program = SelectedProgram();
    if (program && ui->lstProgramas->hasFocus())
        Announce(*this, QStringLiteral("%1: %2. %3 %4.")
                            .arg(ui->lstProgramas->accessibleName(), program->title, program->summary, program->topic));
}

// The selected program: its name, topic and window, its line, the picture of
// its window and, while the code view is open, its sources.
void frmLanzador::lstProgramas_Changed()
{
    const CourseProgram* program = SelectedProgram();
    prepared_->Select(program);
    FollowSelectionWhileStepping(program);
    ui->cmdAbrir->setEnabled(program);
    ui->cmdCodigo->setEnabled(program);
    ui->cmdPaso->setEnabled(program);
    ui->cmdPracticar->setEnabled(program);
    if (!practice_->IsShowing(program) && !ui->pasPaso->isVisible())
        practice_->End(); // another program: its original
    if (!program) {
        ui->lblTitulo->setText(QStringLiteral("Ningún programa"));
        ui->lblVentana->clear();
        ui->lblResumen->setText(ui->txtBuscar->text().isEmpty()
                                    ? QString()
                                    : QStringLiteral("Ningún programa responde a «%1».").arg(ui->txtBuscar->text()));
        ui->imgCaptura->clear();
        if (!ui->pasPaso->isVisible())
            ui->cboArchivo->clear();
        return;
    }
    ui->lblTitulo->setText(program->title);
    ui->lblVentana->setText(QStringLiteral("%1 · ventana «%2»").arg(program->topic, program->windowTitle));
    ui->lblResumen->setText(program->summary);
    ui->imgCaptura->setPixmap(QPixmap(layout_.ScreenshotPath(*program)));
    ui->imgCaptura->setAccessibleName(QStringLiteral("Ventana «%1»").arg(program->windowTitle));
    if (ui->fraCodigo->isVisible() && !ui->pasPaso->isVisible())
        ShowSourceList();
}

// While a program is stepped, its code and the step view stay, whatever is
// selected or filtered: the step view says so as the selection leaves it.
// Once its run has ended, the step view gives way to the program selected.
void frmLanzador::FollowSelectionWhileStepping(const CourseProgram* program)
{
    if (!ui->pasPaso->isVisible() || program == stepped_) {
        leftStepped_ = false;
        return;
    }
    if (!ui->pasPaso->IsRunning()) {
        ui->pasPaso->End();
        return;
    }
    if (!leftStepped_)
        ui->pasPaso->Tell(QStringLiteral("Sigue el paso a paso de %1: su código queda a la vista hasta que termine.")
                              .arg(stepped_->title));
    leftStepped_ = true;
}

// "Abrir", Enter on the list or in the filter: the program runs on its own,
// so that a run-time error in it leaves the launcher and other programs be.
void frmLanzador::OpenSelected()
{
    const CourseProgram* program = SelectedProgram();
    if (practice_->IsShowing(program)) {
        practice_->OpenProgram();
        return;
    }
    if (program && !OpenProgram(layout_, *program))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("No se puede abrir %1: falta %2.")
                                 .arg(program->title, layout_.ProgramPath(*program)));
}

// "Ver código": the code view beside the program, or not. Beside the code the
// list keeps only the programs' names, the selected one's line being above its
// picture, and the code takes the width the list and the picture leave.
void frmLanzador::cmdCodigo_Toggled(bool shown)
{
    QTreeWidget& list = *ui->lstProgramas;
    list.setColumnHidden(1, shown);
    const int namesWidth =
        list.header()->sectionSize(0) + list.verticalScrollBar()->sizeHint().width() + 2 * list.frameWidth();
    list.setMaximumWidth(shown ? namesWidth : QWIDGETSIZE_MAX);
    ui->fraCodigo->setVisible(shown);
    if (shown) {
        ShowSourceList();
        return;
    }
    // The step view goes with the code, and a stepped program with it; the
    // student's copy is saved and left.
    practice_->End();
    const bool running = ui->pasPaso->IsRunning();
    ui->pasPaso->End();
    if (running) {
        const QString ended = EndedText(*stepped_);
        ui->lblResumen->setText(ended);
        Announce(*this, ended);
    }
}

QString frmLanzador::EndedText(const CourseProgram& program)
{
    return QStringLiteral("Paso a paso ha terminado: %1 se ha cerrado.").arg(program.title);
}

// "Paso a paso": the code view opens on the program's files and follows its
// run; a run of another program ends first, and the step view says so.
void frmLanzador::cmdPaso_Clicked()
{
    const CourseProgram* program = SelectedProgram();
    if (!program)
        return;
    const CourseProgram* ending = ui->pasPaso->IsRunning() ? stepped_ : nullptr;
    stepped_ = program;
    leftStepped_ = false;
    ui->pasPaso->End();
    ui->cmdCodigo->setChecked(true);
    ShowSourceList();
    ui->pasPaso->Prueba().SetProgram(
        program->folder,
        [layout = layout_](const QString& source) {
            QFile file(layout.SourcePath(source));
            return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()).split(u'\n')
                                                                     : QStringList();
        },
        layout_.ProgramPath(*program) + QStringLiteral(".statements.json"));
    StartStepping(*program);
    if (ending)
        ui->pasPaso->Tell(EndedText(*ending) + QStringLiteral(" ") + ui->pasPaso->Status());
}

// A run saved with Guardar la prueba, replayed in the step view under the code.
void frmLanzador::cmdPrueba_Clicked()
{
    ui->cmdCodigo->setChecked(true);
    ui->pasPaso->OpenTrace();
}

void frmLanzador::StartStepping(const CourseProgram& program)
{
    if (!practice_->IsShowing(&program))
        return ui->pasPaso->Run(prepared_->Take(program));
    if (std::unique_ptr<DebugSession> session = practice_->StepSession())
        ui->pasPaso->Run(std::move(session));
}

// "Practicar": the student's own copy of the selected program in the code
// view, editable; off, the original again.
void frmLanzador::cmdPracticar_Toggled(bool practising)
{
    const CourseProgram* program = SelectedProgram();
    if (practising == practice_->IsShowing(program))
        return;
    ui->pasPaso->End();
    if (!practising || !program) {
        practice_->End();
        ShowSourceList();
        return;
    }
    ui->cmdCodigo->setChecked(true);
    if (!practice_->Begin(*program))
        ShowSourceList();
}

// The program's files, the handlers file first and shown at once.
void frmLanzador::ShowSourceList()
{
    const CourseProgram* program = SelectedProgram();
    ui->cboArchivo->clear();
    if (practice_->IsShowing(program))
        ui->cboArchivo->addItems(practice_->Files());
    else if (program)
        ui->cboArchivo->addItems(program->sources);
}

void frmLanzador::cboArchivo_Changed()
{
    const QString source = ui->cboArchivo->currentText();
    // Qt's combo box gives screen readers no value that Orca reads: the file
    // is its description, which Orca speaks with it, and a file chosen with
    // the arrow keys is announced.
    ui->cboArchivo->setAccessibleDescription(source);
    if (ui->cboArchivo->hasFocus())
        Announce(*this, source);
    if (practice_->IsShowing(SelectedProgram()) && !source.isEmpty())
        return practice_->ShowFile(source);
    if (source.isEmpty()) {
        ui->txtCodigo->ShowCode(QString(), false);
        return;
    }
    QFile file(layout_.SourcePath(source));
    ui->txtCodigo->ShowCode(file.open(QIODevice::ReadOnly | QIODevice::Text)
                                ? QString::fromUtf8(file.readAll())
                                : QStringLiteral("No se encuentra %1.").arg(file.fileName()),
                            !source.endsWith(QStringLiteral(".ui")));
}

} // namespace launcher
