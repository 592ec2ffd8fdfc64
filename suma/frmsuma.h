// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace suma {

namespace Ui {
class frmSuma;
}

// "Sumador": suma los dos enteros escritos en txtOp1 y txtOp2.
// CheckedAdder reutiliza este formulario y comprueba los operandos antes de
// la misma suma: por eso la suma es virtual y los controles, protegidos.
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
