#pragma once

#include "ui_Form1.h"

#include <QWidget>

namespace arraydrill {

// "Operaciones vectores": eight array exercises that print into pctRes.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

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

    Ui::Form1 ui;
};

} // namespace arraydrill
