// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace cadenas {

namespace Ui {
class frmCadenas;
}

// "Cadenas": exercises on the sentence typed into txtFrase. The four buttons
// that transform it write the result back into txtFrase, so they can be chained.
class frmCadenas : public QWidget {
    Q_OBJECT
public:
    explicit frmCadenas(QWidget* parent = nullptr);
    ~frmCadenas() override;

private:
    void cmdMay_Click();
    void cmdMin_Click();
    void cmdSinEspacios_Click();
    void cmdSinTildes_Click();
    void cmdPalindromoPuro_Click();
    void cmdEstadisticas_Click();
    void cmdCuentaPal_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frmCadenas> ui;
};

} // namespace cadenas
