/*
 * Starts the Saludo window through RunProgram, named "Saludo".
 */
#include "form1.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<saludo::Form1>(argc, argv, "Saludo"); }
