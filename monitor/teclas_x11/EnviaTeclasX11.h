#pragma once
// The key sender on an X11 display: keys go out as XTest events, virtual
// keys become the display's keysyms, windows are found by _NET_WM_NAME or
// WM_NAME and activated through _NET_ACTIVE_WINDOW, or raised and focused
// directly where no window manager runs. For a desktop drawn through X11
// only: a Wayland client's windows are out of its reach.

#include <functional>
#include <memory>
#include <string>

#include "monitor/vozu/EnviaTeclas.h"
#include "monitor/vozu/VozuMonitorHost.h"

namespace vero::monitor {

// The sender on the display named (nullptr: $DISPLAY); nullptr when that
// display does not open or has no XTest. processarTeclado runs after each
// key when SendKeys is asked to wait (the program's own event loop).
std::unique_ptr<IVozuEnviaTeclas> CriarEnviaTeclasX11(TAvisoTeclas aviso,
                                                      std::function<void()> processarTeclado = {},
                                                      const char* display = nullptr);

}  // namespace vero::monitor
