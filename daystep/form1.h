// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace daystep {

namespace Ui {
class Form1;
}

// "Fechas": steps the date typed into txtDía, txtMes and txtAño to the next
// day and writes it back, so that repeated clicks on "+" walk the calendar.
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
