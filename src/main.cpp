#include "app/KenoProgram.h"

int main(int argc, char** argv) { return KenoProgram::Main(argc, argv); }
