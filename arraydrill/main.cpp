/*
 * Hands Form1, the command line and the name "ArrayDrill" to RunProgram.
 */
#include "form1.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<arraydrill::Form1>(argc, argv, "ArrayDrill"); }
