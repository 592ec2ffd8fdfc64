// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace promptadder {

namespace Ui {
class frm1;
}

// "Resuelto 3.3": suma dos enteros pedidos en cuadros de entrada.
class frm1 : public QWidget {
    Q_OBJECT
public:
    explicit frm1(QWidget* parent = nullptr);
    ~frm1() override;

private:
    void cmd1_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frm1> ui;
};

} // namespace promptadder
