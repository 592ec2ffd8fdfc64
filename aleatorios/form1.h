// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace aleatorios {

namespace Ui {
class Form1;
}

// "Aleatorios": cinco listas de valores aleatorios, cada una en un cuadro de
// mensaje.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmd4_Click();
    void cmd5_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace aleatorios
