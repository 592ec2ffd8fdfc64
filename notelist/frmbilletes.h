// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace notelist {

namespace Ui {
class frmBilletes;
}

// "Cálculo de billetes de euro": desglosa en billetes la cantidad escrita en
// txtEur, con una línea impresa por valor en pctRes. La etiqueta "Euros"
// queda debajo de txtEur, que el formulario apila encima.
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
