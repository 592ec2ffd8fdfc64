// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace billetes {

namespace Ui {
class frmBilletes;
}

// "Cálculo de billetes de euro": desglosa en billetes la cantidad escrita en
// txtEur, con una caja por valor y otra para los euros sueltos.
class frmBilletes : public QWidget {
    Q_OBJECT
public:
    explicit frmBilletes(QWidget* parent = nullptr);
    ~frmBilletes() override;

private:
    void cmdCal_Click();
    void cmdSalir_Click();

    std::unique_ptr<Ui::frmBilletes> ui;
};

} // namespace billetes
