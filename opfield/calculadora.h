// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace opfield {

namespace Ui {
class Calculadora;
}

// "OpField": the operation typed into txtOperacion on the numbers typed into
// txtOpe1 and txtOpe2, checked first, with the result in txtRes.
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
