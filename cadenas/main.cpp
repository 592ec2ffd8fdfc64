/*
 * Runs the Cadenas program with cadenas::frmCadenas as its window.
 */
#include "frmcadenas.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<cadenas::frmCadenas>(argc, argv, "Cadenas"); }
