/*
 * Supplies the screen a driver uses when no UI host is connected: one shared object whose methods
 * show nothing and answer false or 0.
 */
#include "fiscal_printer/base/EcfUiHost.h"

namespace vero::fiscal_printer {

namespace {

class THeadlessHost final : public EcfUiHost {
 public:
  bool TemJanela() const override { return false; }
  void AbreJanela(bool) override {}
  void FechaJanela() override {}
  void Mensagem(const std::string&) override {}
  uint16_t TeclaPressionada() override { return 0; }
  // No one to answer: a retry would wait for ever.
  bool Pergunta(const std::string&) override { return false; }
  bool Aviso(const std::string&) override { return false; }
  bool BloqueiaEntrada(bool, bool) override { return false; }
};

}  // namespace

EcfUiHost& EcfUiHostHeadless() {
  // Built on the first call and never handed over, so a driver may keep its address.
  static THeadlessHost host;
  return host;
}

}  // namespace vero::fiscal_printer
