// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to open a window, one button on an empty widget.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    QPushButton button(QStringLiteral("Salir"), &window);
    window.show();
    return application.exec();
}
