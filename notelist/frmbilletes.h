// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace notelist {

namespace Ui {
class frmBilletes;
}

// "Cálculo de billetes de euro": the amount typed into txtEur listed in
// banknotes, one printed line per value, in pctRes. The "Euros" label lies
// under txtEur, which the form stacks above it.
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

} // namespace notelist
