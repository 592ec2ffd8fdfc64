/*
 * Runs the Suma program with frmSuma as its window.
 */
#include "frmsuma.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<suma::frmSuma>(argc, argv, "Suma"); }
