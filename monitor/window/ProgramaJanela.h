#pragma once
// The program on a desktop: Qt's application, the Qt host, the main window
// drawn from the control tables, and Qt's loop driving the event loop.

namespace vero::monitor::janela {

// Runs the monitor windowed until it is closed; the process's exit code.
int ExecutarMonitorJanela(int argc, char** argv);

}  // namespace vero::monitor::janela
