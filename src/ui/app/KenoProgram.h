#pragma once

namespace KenoProgram {
// Process entry: single-instance guard, splash, main window, message loop. Returns 0 in every case.
int Main(int argc, char** argv);
}
