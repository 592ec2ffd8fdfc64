// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace idletter {

namespace Ui {
class Form1;
}

// "Letra DNI": comprueba la letra de control escrita en txtLetra frente al
// número de DNI de ocho cifras escrito en txtDni. Los campos solo se leen.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void Command2_Click();
    void Command1_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace idletter
