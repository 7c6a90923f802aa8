#pragma once
// The program's entry: the single-instance guard, the main window and its
// message loop, headless. SIGTERM and SIGINT end the program as the tray's
// "Encerrar" does.

namespace vero::monitor {

// Runs the monitor until it is closed; the process's exit code.
int ExecutarMonitor();

}  // namespace vero::monitor
