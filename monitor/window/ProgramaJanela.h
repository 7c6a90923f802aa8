#pragma once
// The program on a desktop: Qt's application, the Qt host, the main window
// drawn from the control tables, and Qt's loop driving the event loop.

struct VeroSaida;

namespace vero::monitor::janela {

// Runs the monitor windowed until it is closed; the process's exit code.
// With saida, a display that goes away leaves the program serving without
// the window (the process ends from inside Qt's loop, when it is closed).
int ExecutarMonitorJanela(int argc, char** argv, const VeroSaida* saida = nullptr);

}  // namespace vero::monitor::janela
