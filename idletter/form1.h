// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace idletter {

namespace Ui {
class Form1;
}

// "Letra DNI": checks the control letter typed into txtLetra against the
// eight-digit identity number typed into txtDni. The fields are only read.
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
