// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace saludo {

namespace Ui {
class Form1;
}

// "Saludo": pide el nombre del usuario y lo saluda por su nombre.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmdSaludo_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace saludo
