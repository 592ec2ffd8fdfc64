// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace opfield {

namespace Ui {
class Calculadora;
}

// "OpField": hace la operación escrita en txtOperacion con los números de
// txtOpe1 y txtOpe2, comprobados antes, y deja el resultado en txtRes.
class Calculadora : public QWidget {
    Q_OBJECT
public:
    explicit Calculadora(QWidget* parent = nullptr);
    ~Calculadora() override;

private:
    void cmdCalcular_Click();
    void Command1_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Calculadora> ui;
};

} // namespace opfield
