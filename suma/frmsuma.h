// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace suma {

namespace Ui {
class frmSuma;
}

// "Sumador": adds the two whole numbers typed into txtOp1 and txtOp2.
// CheckedAdder reuses this form and checks the operands before the same
// addition, so the addition is virtual and the controls are shared.
class frmSuma : public QWidget {
    Q_OBJECT
public:
    explicit frmSuma(QWidget* parent = nullptr);
    ~frmSuma() override;

protected:
    virtual void cmdSum_Click();

    std::unique_ptr<Ui::frmSuma> ui;

private:
    void cmdBorrar_Click();
    void cmdSalir_Click();
};

} // namespace suma
