// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QWidget>

#include <memory>

namespace opbuttons {

namespace Ui {
class frmOpButtons;
}

// "Calculadora": un botón por cada operación con los dos enteros escritos en
// txtOp1 y txtOp2; lblSigno muestra el signo de la última operación.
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
