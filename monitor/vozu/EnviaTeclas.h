#pragma once
// The key sender over a desktop: reads the key text ({TAB}, {LEFT 3}, "+",
// "^", "%", "~", groups in parentheses, braces), holds and releases the
// modifiers, and finds windows by title. What reaches the keyboard and the
// windows is the desktop's (IDesktopTeclas); this part knows no platform.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monitor/vozu/VozuMonitorHost.h"

namespace vero::monitor {

// Virtual-key codes the sender itself uses.
inline constexpr std::uint8_t VK_SHIFT = 16;
inline constexpr std::uint8_t VK_CONTROL = 17;
inline constexpr std::uint8_t VK_MENU = 18;  // Alt
inline constexpr std::uint8_t VK_RETURN = 13;
inline constexpr std::uint8_t VK_NUMLOCK = 144;
inline constexpr std::uint8_t VK_ABRE_CHAVE = 219;   // "[" / "{"
inline constexpr std::uint8_t VK_FECHA_CHAVE = 221;  // "]" / "}"

// Shift bits of the high byte of a key code.
inline constexpr int SHIFT_SHIFT = 1;
inline constexpr int SHIFT_CONTROL = 2;
inline constexpr int SHIFT_ALT = 4;

// The virtual-key code of a named key ("TAB", "F12"), by exact name.
std::optional<std::uint8_t> TeclaNomeada(std::string_view nome);
// Page up and down, end, home, the arrows, insert and delete.
bool TeclaEstendida(std::uint8_t vk);

// What the sender needs of the desktop it runs on.
class IDesktopTeclas {
 public:
  virtual ~IDesktopTeclas() = default;

  // The key code the keyboard layout gives for the character: the low byte
  // the virtual key, the high byte the shift bits; -1 when it cannot type
  // it.
  virtual int CodigoDoCaractere(char32_t caractere) = 0;
  // One key going down (solta false) or up.
  virtual void EventoTecla(std::uint8_t vk, bool solta, bool estendida) = 0;
  // Flips the Num Lock state without a key event.
  virtual void AlternarNumLock() = 0;
  // Handles the program's own keyboard input still waiting (the wait flag
  // of SendKeys).
  virtual void ProcessarTeclado() = 0;

  struct TJanela {
    std::uint64_t Id = 0;
    std::string Titulo;
  };
  // The top-level windows in the desktop's own order.
  virtual std::vector<TJanela> Janelas() = 0;
  // Restores the window, raises it and gives it the focus; false when the
  // desktop refused.
  virtual bool AtivarJanela(std::uint64_t id) = 0;
};

// Shows "Invalid Key Name", "Invalid KeyName" or "No Close" in a box
// titled "SendKeys" and returns when it is closed.
using TAvisoTeclas = std::function<void(const std::string& texto)>;

class TEnviaTeclas : public IVozuEnviaTeclas {
 public:
  TEnviaTeclas(IDesktopTeclas& desktop, TAvisoTeclas aviso) : fDesktop(desktop), fAviso(std::move(aviso)) {}

  bool SendKeys(const std::string& texto, bool aguardar) override;
  bool AppActivate(const std::string& titulo) override;
  bool AppExists(const std::string& titulo) override;

  // The window AppExists and AppActivate take: the one titled exactly so,
  // else the first whose title (its first 260 characters) begins with the
  // text, ASCII letters compared without case.
  std::optional<std::uint64_t> EncontrarJanela(const std::string& titulo);

 private:
  IDesktopTeclas& fDesktop;
  TAvisoTeclas fAviso;
};

}  // namespace vero::monitor
