// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace bankcheck {

namespace Ui {
class Form1;
}

// " Cuenta bancaria": checks the two control digits of the account number
// typed in four fields: entity, office, control and account. The fields are
// only read.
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
