// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace temperatura {

namespace Ui {
class Form1;
}

// "Temperatura": una caja para Celsius, otra para Fahrenheit y, entre ellas,
// un botón con flecha para cada sentido. Lo escrito no se comprueba.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmdC2F_Click();
    void cmdF2C_Click();
    void Command3_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace temperatura
