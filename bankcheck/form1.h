// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace bankcheck {

namespace Ui {
class Form1;
}

// " Cuenta bancaria": comprueba los dos dígitos de control del número de
// cuenta escrito en cuatro campos: entidad, oficina, control y cuenta. Los
// campos solo se leen.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void Command1_Click();
    void Command2_Click();

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace bankcheck
