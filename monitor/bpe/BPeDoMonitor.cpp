#include "monitor/bpe/BPeDoMonitor.h"

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/bpe/webservices/BPeServicosComponente.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"

namespace vero::monitor::bpe {

namespace db = vero::documents::bpe;

namespace {

// The event request's own loaders.
class TCarregadorEventos : public ICarregadorEventosBPe {
 public:
  explicit TCarregadorEventos(db::TEventoBPe& AEvento) : fEvento(AEvento) {}
  bool LerTextoIni(const std::string& AIniOuArquivo) override { return fEvento.LerTextoIni(AIniOuArquivo); }
  bool LerArquivoXml(const std::string& AArquivo) override { return fEvento.LerArquivoXml(AArquivo); }
  bool LerTextoXml(const std::string& AXML) override { return fEvento.LerTextoXml(AXML); }

 private:
  db::TEventoBPe& fEvento;
};

}  // namespace

TBPeDoMonitor::TBPeDoMonitor() : fCarregador(std::make_unique<TCarregadorEventos>(EventoBPe())) {
  db::WebServicesDoComponente(*this);
  fPosPrinter = std::make_unique<vero::devices::TVozuPosPrinter>();
  fDABPE = std::make_unique<db::dabpe::TZazoZUzERUDaREZUVU>();
  fDABPE->SetPosPrinter(fPosPrinter.get());
  SetDABPE(fDABPE.get());
}

TBPeDoMonitor::~TBPeDoMonitor() {
  SetDABPE(nullptr);
  fDABPE->SetPosPrinter(nullptr);
}

db::TWebServices& TBPeDoMonitor::WS() { return db::WebServicesDoComponente(*this); }

}  // namespace vero::monitor::bpe
