// SPDX-License-Identifier: MIT
#pragma once

#include "suma/frmsuma.h"

namespace checkedadder {

// "Sumador" con los operandos comprobados: el formulario y la suma de Suma,
// pero antes de sumar se comprueban los dos textos.
class frmSuma : public suma::frmSuma {
    Q_OBJECT
public:
    explicit frmSuma(QWidget* parent = nullptr);

private:
    void cmdSum_Click() override;
};

} // namespace checkedadder
