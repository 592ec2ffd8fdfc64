// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace loopreview {

namespace Ui {
class Form1;
}

// "WhileLoops (repaso)": seis ejercicios de bucles; cada uno pide un número y
// escribe sus líneas en pctRes. Los botones 3 y 6 se llaman cmdEj6 y cmdEj3:
// sus nombres no siguen a sus rótulos.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmdEj1_Click();
    void cmdEj2_Click();
    void cmdEj6_Click();
    void cmdEj4_Click();
    void cmdEj5_Click();
    void cmdEj3_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace loopreview
