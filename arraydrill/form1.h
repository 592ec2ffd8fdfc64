// SPDX-License-Identifier: MIT
#pragma once

#include "values.h"

#include <QWidget>

#include <memory>

namespace arraydrill {

namespace Ui {
class Form1;
}

// "Operaciones vectores": ocho ejercicios con vectores que escriben en pctRes.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmd4_Click();
    void cmd5_Click();
    void cmd6_Click();
    void cmd7_Click();
    void cmd8_Click();
    void cmdSalir_Click();
    void PrintMarksAndFigure(Int16 count, const QString& label, double (*figure)(const Array<double>& notas));

    std::unique_ptr<Ui::Form1> ui;
};

} // namespace arraydrill
