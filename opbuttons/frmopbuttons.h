// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QWidget>

#include <memory>

namespace opbuttons {

namespace Ui {
class frmOpButtons;
}

// "Calculadora": one button per operation on the two whole numbers typed
// into txtOp1 and txtOp2; lblSigno shows the sign of the last operation.
class frmOpButtons : public QWidget {
    Q_OBJECT
public:
    explicit frmOpButtons(QWidget* parent = nullptr);
    ~frmOpButtons() override;

private:
    void cmdSum_Click();
    void cmdResta_Click();
    void cmdMulti_Click();
    void cmdDiv_Click();
    void cmdResto_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();
    void Opera(const QString& signo, Int16 (*operacion)(Int16 op1, Int16 op2));

    std::unique_ptr<Ui::frmOpButtons> ui;
};

} // namespace opbuttons
