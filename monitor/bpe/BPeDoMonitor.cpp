#include "monitor/bpe/BPeDoMonitor.h"

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/bpe/webservices/BPeServicosComponente.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigDFe.h"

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

void ConfiguraDABPE(TBPeDoMonitor& ABPe, const vero::monitor::TDFeConfig& AConfig, const std::string& ASistema) {
  auto& dispositivo = ABPe.PosPrinter().Device();
  const bool ativo = dispositivo.Ativo();
  dispositivo.Desativar();

  auto& dabpe = ABPe.DABPEESCPOS();
  const auto& g = AConfig.Geral;
  const auto& r = AConfig.DANFE;
  bool ok = false;
  const auto tipo = vero::documents::vknConversao::StrToTpImp(ok, vero::rtl::IntToStr(g.DANFE + 1));
  if (ok) dabpe.TipoDABPE = tipo;
  dabpe.SetLogo(g.Logomarca);
  dabpe.SetSistema(ASistema);
  dabpe.SetSite(r.Site);
  dabpe.SetEmail(r.Email);
  dabpe.SetImpressora(g.Impressora);
  dabpe.SetNumCopias(r.Copias);
  dabpe.SetMargemInferior(r.Margem);
  dabpe.SetMargemSuperior(r.MargemSup);
  dabpe.SetMargemDireita(r.MargemDir);
  dabpe.SetMargemEsquerda(r.MargemEsq);
  dabpe.SetPathPDF(r.PathPDF);
  dabpe.SetMostraPreview(r.MostrarPreview);
  dabpe.SetMostraStatus(r.MostrarStatus);
  dabpe.SetExpandeLogoMarca(r.ExpandirLogo);
  dabpe.SetUsaSeparadorPathPDF(AConfig.Arquivos.UsarSeparadorPathPDF);

  if (ativo) dispositivo.Ativar();
}

}  // namespace vero::monitor::bpe
