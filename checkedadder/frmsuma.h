// SPDX-License-Identifier: MIT
#pragma once

#include "suma/frmsuma.h"

namespace checkedadder {

// "Sumador" with checked operands: the form and the addition of Suma, with
// a test of both texts before the addition.
class frmSuma : public suma::frmSuma {
    Q_OBJECT
public:
    explicit frmSuma(QWidget* parent = nullptr);

private:
    void cmdSum_Click() override;
};

} // namespace checkedadder
