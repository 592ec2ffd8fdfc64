/*
 * Starts the PromptAdder program with frm1 as its only window.
 */
#include "frm1.h"
#include "program.h"

int main(int argc, char** argv) { return RunProgram<promptadder::frm1>(argc, argv, "PromptAdder"); }
