// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace cadenas {

namespace Ui {
class frmCadenas;
}

// "Cadenas": ejercicios con la frase escrita en txtFrase. Los cuatro botones
// que la transforman dejan el resultado en txtFrase, para poder encadenarlos.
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
