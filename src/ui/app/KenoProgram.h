#pragma once

class ProgramServices;
struct StartupOptions;

namespace KenoProgram {
// Process entry: single-instance guard, then Run. Returns 0 in every case.
int Main(int argc, char** argv);
// With the application object in place: splash, session, main window, the four dialogs, message
// loop. Returns 0, at once when the start-up failed.
int Run(ProgramServices& services, const StartupOptions& options);
}  // namespace KenoProgram
