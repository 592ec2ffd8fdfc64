// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace daystep {

namespace Ui {
class Form1;
}

// "Fechas": pasa la fecha escrita en txtDía, txtMes y txtAño al día siguiente
// y la vuelve a escribir, para que pulsar "+" una y otra vez recorra el
// calendario.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmdSig_Click();
    void cmdBorrar_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace daystep
