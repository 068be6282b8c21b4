/*
 * Prepares the process, then runs the program and returns its exit code.
 */
#include "app/KenoProgram.h"
#include "app/ProcessStart.h"

int main(int argc, char** argv) {
    PrepareProcess();
    return KenoProgram::Main(argc, argv);
}
