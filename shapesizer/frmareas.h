// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace shapesizer {

namespace Ui {
class frmAreas;
}

// "Areas": el área de un rectángulo, un círculo o un triángulo. La figura se
// elige por su número en un cuadro de entrada y se guarda como texto de
// lblElemento; la ventana muestra entonces las cajas de datos que esa figura
// necesita, con sus etiquetas.
class frmAreas : public QWidget {
    Q_OBJECT
public:
    explicit frmAreas(QWidget* parent = nullptr);
    ~frmAreas() override;

private:
    void Command1_Click();
    void cmdCalcular_Click();
    void Command3_Click();

    std::unique_ptr<Ui::frmAreas> ui;
};

} // namespace shapesizer
