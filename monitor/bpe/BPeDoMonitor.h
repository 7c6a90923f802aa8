#pragma once
// The BP-e component as the monitor owns it: the authorities' calls over
// its ticket list and event request, its XML and INI converters, and the
// ticket receipt on its own POS printer.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/bpe/VozuBPe.h"

namespace vero::monitor {
struct TDFeConfig;
}
namespace vero::devices {
class TVozuPosPrinter;
}
namespace vero::documents::bpe {
class TWebServices;
}
namespace vero::documents::bpe::dabpe {
class TZazoZUzERUDaREZUVU;
}

namespace vero::monitor::bpe {

// What the monitor asks of the event request's loaders; each answers
// false when nothing was read. By default the event request's own.
class ICarregadorEventosBPe {
 public:
  virtual ~ICarregadorEventosBPe() = default;
  virtual bool LerTextoIni(const std::string& AIniOuArquivo) = 0;
  virtual bool LerArquivoXml(const std::string& AArquivo) = 0;
  virtual bool LerTextoXml(const std::string& AXML) = 0;
};

class TBPeDoMonitor : public vero::documents::bpe::TDedoVAd {
 public:
  TBPeDoMonitor();
  ~TBPeDoMonitor() override;

  vero::documents::bpe::TWebServices& WS();
  vero::documents::bpe::dabpe::TZazoZUzERUDaREZUVU& DABPEESCPOS() { return *fDABPE; }
  vero::devices::TVozuPosPrinter& PosPrinter() { return *fPosPrinter; }

  ICarregadorEventosBPe& CarregadorEventos() { return *fCarregador; }
  void SetCarregadorEventos(std::unique_ptr<ICarregadorEventosBPe> AValue) { fCarregador = std::move(AValue); }

 private:
  std::unique_ptr<vero::devices::TVozuPosPrinter> fPosPrinter;
  std::unique_ptr<vero::documents::bpe::dabpe::TZazoZUzERUDaREZUVU> fDABPE;
  std::unique_ptr<ICarregadorEventosBPe> fCarregador;
};

// At every configuration load: the receipt's printer device is let go, the
// receipt takes the document pages' settings (sistema is the software
// house's name), and the device comes back only when it was active before.
void ConfiguraDABPE(TBPeDoMonitor& ABPe, const vero::monitor::TDFeConfig& AConfig, const std::string& ASistema);

}  // namespace vero::monitor::bpe
