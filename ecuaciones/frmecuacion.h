// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace ecuaciones {

namespace Ui {
class frmEcuacion;
}

// "Resolución de una ecuación": resuelve a X² + b X + c = 0 cuando sus raíces
// son reales. Si los coeficientes pasan la comprobación, quedan desactivados
// hasta pulsar "Borrar", sea cual sea la respuesta.
class frmEcuacion : public QWidget {
    Q_OBJECT
public:
    explicit frmEcuacion(QWidget* parent = nullptr);
    ~frmEcuacion() override;

private:
    void cmdCalcular_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frmEcuacion> ui;
};

} // namespace ecuaciones
