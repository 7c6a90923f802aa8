#pragma once
// What the driver base needs of the operator's screen while it waits for a
// printer: a message window, a yes/no question, a warning and the input
// block. The program connects its UI host; without one the driver runs
// headless: no window, no input block, every question answered No (a
// command fails instead of hanging) and warnings written to the log.

#include <cstdint>
#include <string>

namespace vero::fiscal_printer {

class EcfUiHost {
 public:
  virtual ~EcfUiHost() = default;

  // Whether the program shows a main window (the wait window needs one).
  virtual bool TemJanela() const = 0;
  // Opens and closes the wait window; modal when input is to be blocked.
  virtual void AbreJanela(bool AModal) = 0;
  virtual void FechaJanela() = 0;
  // Shows one message in the open window.
  virtual void Mensagem(const std::string& ATexto) = 0;
  // The key pressed in the window since the last call (upper case), 0 none.
  virtual uint16_t TeclaPressionada() = 0;
  // The retry question: true for Yes.
  virtual bool Pergunta(const std::string& ATexto) = 0;
  // The paper-low warning box; false when nothing could show it.
  virtual bool Aviso(const std::string& ATexto) = 0;
  // Blocks or releases operator input, flushing pending key strokes first
  // when asked; false when the platform cannot block input.
  virtual bool BloqueiaEntrada(bool ABloquear, bool ALimparTeclado) = 0;
};

// The headless host: shared, stateless.
EcfUiHost& EcfUiHostHeadless();

}  // namespace vero::fiscal_printer
