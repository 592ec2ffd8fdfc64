// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace starterset {

namespace Ui {
class frm1;
}

// "StarterSet": los nueve ejercicios de la primera práctica. Cada uno pide
// sus datos en cuadros de entrada y responde en un cuadro de mensaje; lo que
// se escribe va directo a una conversión estricta, sin comprobarlo antes.
class frm1 : public QWidget {
    Q_OBJECT
public:
    explicit frm1(QWidget* parent = nullptr);
    ~frm1() override;

private:
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmd4_Click();
    void cmd5_Click();
    void cmd6_Click();
    void cmd7_Click();
    void cmd8_Click();
    void cmd9_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frm1> ui;
};

} // namespace starterset
