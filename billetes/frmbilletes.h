// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace billetes {

namespace Ui {
class frmBilletes;
}

// "Cálculo de billetes de euro": the amount typed into txtEur broken into
// banknotes, one box per value and one for the loose euros.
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
