// SPDX-License-Identifier: MIT
#pragma once

#include "suite.h"

#include <QWidget>

#include <memory>

namespace launcher {

namespace Ui {
class frmLanzador;
}

class PracticeMode;
class PreparedSession;

// The suite's window: the programs grouped by topic and narrowed by the
// filter as one types; the selected one described with a picture of its
// window, opened as a process of its own, and its code shown beside it.
class frmLanzador : public QWidget {
    Q_OBJECT
public:
    explicit frmLanzador(SuiteLayout layout, QWidget* parent = nullptr);
    ~frmLanzador() override;

    // The program selected in the list; none while the filter leaves none.
    const CourseProgram* SelectedProgram() const;
    // Practicar: the student's copy of the selected program, while shown.
    PracticeMode& Practice() { return *practice_; }

protected:
    // "Paso a paso": the program run under the debugger, its stops shown in
    // the step view.
    virtual void StartStepping(const CourseProgram& program);

private:
    void FillList();
    void txtBuscar_Changed();
    void lstProgramas_Changed();
    void FollowSelectionWhileStepping(const CourseProgram* program);
    static QString EndedText(const CourseProgram& program);
    void SpeakSelectedRow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OpenSelected();
    void cmdCodigo_Toggled(bool shown);
    void cmdPaso_Clicked();
    void cmdPrueba_Clicked();
    void cmdPracticar_Toggled(bool practising);
    void cboArchivo_Changed();
    void ShowSourceList();

    std::unique_ptr<Ui::frmLanzador> ui;
    const SuiteLayout layout_;
    std::unique_ptr<PreparedSession> prepared_; // gdb ready for the selected program
    std::unique_ptr<PracticeMode> practice_;    // the student's own copy, while Practicar is on
    const CourseProgram* stepped_ = nullptr; // the program of the step view's run
    bool leftStepped_ = false;               // the selection has left it, and the step view said so
};

} // namespace launcher
