/*
 * Runs the CheckedAdder program with checkedadder::frmSuma as its window.
 */
#include "frmsuma.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<checkedadder::frmSuma>(argc, argv, "CheckedAdder"); }
