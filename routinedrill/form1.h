// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace routinedrill {

namespace Ui {
class Form1;
}

// "Subprogramas: funciones": seis ejercicios de rutinas con parámetros y
// resultado; cada uno escribe una línea en pctRes.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmdEj1_Click();
    void cmdEj2_Click();
    void cmdEj3_Click();
    void cmdEj4_Click();
    void cmdEj5_Click();
    void cmdEj6_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace routinedrill
