// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace shapesizer {

namespace Ui {
class frmAreas;
}

// "Areas": the area of a rectangle, a circle or a triangle. The shape is
// picked by number in a prompt and kept as the caption of lblElemento; the
// window then shows the data boxes that shape needs, labelled for it.
class frmAreas : public QWidget {
    Q_OBJECT
public:
    explicit frmAreas(QWidget* parent = nullptr);
    ~frmAreas() override;

private:
    void Command1_Click();
    void cmdCalcular_Click();
    void Command3_Click();

    std::unique_ptr<Ui::frmAreas> ui;
};

} // namespace shapesizer
