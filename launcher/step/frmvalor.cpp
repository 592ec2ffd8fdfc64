// SPDX-License-Identifier: MIT
#include "frmvalor.h"

#include "ui_frmValor.h"

#include <QPushButton>

namespace launcher {

// The name titles the dialog and names the text field, so a screen reader announces the field as
// that variable.
frmValor::frmValor(const QString& name, const QString& value, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmValor>())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Valor de %1").arg(name));
    ui->txtValor->setAccessibleName(name);
    ui->txtValor->setPlainText(value);
    // Only rejected is connected, so the box's close button and Escape both dismiss it.
    connect(ui->botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

frmValor::~frmValor() = default;

frmValor* frmValor::Open(const QString& name, const QString& value, QWidget& parent)
{
    // WA_DeleteOnClose frees the dialog once closed, so the returned pointer is only good while it
    // is open.
    auto* shown = new frmValor(name, value, &parent);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
    // Focus goes to the text, so the caret can read the value at once.
    shown->ui->txtValor->setFocus();
    return shown;
}

} // namespace launcher
