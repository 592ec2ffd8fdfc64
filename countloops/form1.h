// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace countloops {

namespace Ui {
class Form1;
}

// "WhileLoops tipo For": ocho ejercicios de bucles con contador que escriben
// en pctRes.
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
    void cmdEj7_Click();
    void cmdEj8_Click();
    void cmdSalir_Click();
    void SumTypedSeries(bool skipNegatives);

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace countloops
