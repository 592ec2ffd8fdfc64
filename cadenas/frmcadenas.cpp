// SPDX-License-Identifier: MIT
#include "frmcadenas.h"

#include "rutinas.h"
#include "runtime.h"
#include "ui_frmCadenas.h"

#include <QStringList>

namespace cadenas {

frmCadenas::frmCadenas(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCadenas>())
{
    ui->setupUi(this);
    OnClick(ui->cmdMay, this, &frmCadenas::cmdMay_Click);
    OnClick(ui->cmdMin, this, &frmCadenas::cmdMin_Click);
    OnClick(ui->cmdSinEspacios, this, &frmCadenas::cmdSinEspacios_Click);
    OnClick(ui->cmdSinTildes, this, &frmCadenas::cmdSinTildes_Click);
    OnClick(ui->cmdPalindromoPuro, this, &frmCadenas::cmdPalindromoPuro_Click);
    OnClick(ui->cmdEstadisticas, this, &frmCadenas::cmdEstadisticas_Click);
    OnClick(ui->cmdCuentaPal, this, &frmCadenas::cmdCuentaPal_Click);
    OnClick(ui->cmdBorrar, this, &frmCadenas::cmdBorrar_Click);
    OnClick(ui->cmdSalir, this, &frmCadenas::cmdSalir_Click);
}

frmCadenas::~frmCadenas() = default;

// "A mayúsculas": las letras con tilde, la ñ y la ç también tienen mayúscula.
void frmCadenas::cmdMay_Click() { ui->txtFrase->setText(ToUpper(ui->txtFrase->text())); }

// "A minúsculas"
void frmCadenas::cmdMin_Click() { ui->txtFrase->setText(ToLower(ui->txtFrase->text())); }

// "Sin espacios": solo se quita el espacio en blanco.
void frmCadenas::cmdSinEspacios_Click()
{
    const QString frase = ui->txtFrase->text();
    const Int16 largo = Length(frase);
    QString resultado;
    for (Int32 i = 1; i <= largo; ++i) {
        const QString c = Substring(frase, i, 1);
        if (c != " ")
            resultado += c;
    }
    ui->txtFrase->setText(resultado);
}

// "Sin tildes"
void frmCadenas::cmdSinTildes_Click()
{
    const QString frase = ui->txtFrase->text();
    const Int16 largo = Length(frase);
    QString resultado;
    for (Int32 i = 1; i <= largo; ++i)
        resultado += cnvTilde(Substring(frase, i, 1));
    ui->txtFrase->setText(resultado);
}

// "Palíndromo": la frase tal cual, sin pasar por alto espacios, mayúsculas ni
// tildes.
void frmCadenas::cmdPalindromoPuro_Click()
{
    if (EsPalindromo(ui->txtFrase->text()))
        MessageBox("Es palíndromo");
    else
        MessageBox("No es palíndromo");
}

// "Estadísticas": a diferencia de las cuentas, la longitud mostrada es de 32 bits.
void frmCadenas::cmdEstadisticas_Click()
{
    const QString frase = ui->txtFrase->text();
    const Int32 largo = Length(frase);
    const QStringList lineas = {
        "La frase tiene: ",
        NumberText(largo) + " caracteres",
        NumberText(ContMay(frase)) + " letras en mayúscula",
        NumberText(ContMin(frase)) + " letras en minúscula",
        NumberText(ContVoc(frase)) + " vocales",
        NumberText(ContCns(frase)) + " consonantes",
    };
    MessageBox(lineas.join("\r\n"));
}

// "Ocurrencias"
void frmCadenas::cmdCuentaPal_Click()
{
    const QString palabra = ui->txtPal->text();
    const Int16 n = ContVecesPal(ui->txtFrase->text(), palabra);
    MessageBox("La palabra " + palabra + " aparece " + NumberText(n) + " veces");
}

// "Borrar": la palabra se queda.
void frmCadenas::cmdBorrar_Click() { ui->txtFrase->setText(""); }

// "Salir"
void frmCadenas::cmdSalir_Click() { EndProgram(); }

} // namespace cadenas
