#pragma once
// The program on a desktop: Qt's application, the Qt host, the main window
// drawn from the control tables, and Qt's loop driving the event loop.

namespace vero::monitor::janela {

// True when a display is named (DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set) and "--headless" is not among the arguments.
bool ModoJanela(int argc, char** argv);

// Runs the monitor windowed until it is closed; the process's exit code.
int ExecutarMonitorJanela(int argc, char** argv);

}  // namespace vero::monitor::janela
