// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace launcher {

namespace Ui {
class frmValor;
}

// A variable's whole value, which the step view's table and announcements
// shorten when it is long: read-only text, wrapped, read with the caret.
class frmValor : public QDialog {
    Q_OBJECT
public:
    frmValor(const QString& name, const QString& value, QWidget* parent);
    ~frmValor() override;

    // Shown over parent, window-modal; gone once closed.
    static frmValor* Open(const QString& name, const QString& value, QWidget& parent);

private:
    std::unique_ptr<Ui::frmValor> ui;
};

} // namespace launcher
