#include "monitor/app/GNReMonitor.h"

#include "documents/gnre/webservices/GNREServicosComponente.h"
#include "monitor/config/ConfigDFe.h"

namespace vero::monitor {

TGNReDoMonitor::TGNReDoMonitor() { vero::documents::gnre::WebServicesDoComponente(*this); }

TGNReDoMonitor::~TGNReDoMonitor() { SetGNREGuia(nullptr); }

void ConfiguraGNREGuia(TGNReDoMonitor& AGNRE, const TDFeConfig& AConfig, const std::string& ASistema) {
  if (AConfig.DANFE.Modelo == 0) AGNRE.SetGNREGuia(&AGNRE.VozuGNREGuiaRL1);
  auto* guia = AGNRE.GNREGuia();
  if (guia == nullptr) return;
  const auto& g = AConfig.Geral;
  const auto& r = AConfig.DANFE;
  guia->Sistema = ASistema;
  guia->Site = r.Site;
  guia->Email = r.Email;
  guia->Impressora = g.Impressora;
  guia->NumCopias = r.Copias;
  guia->MargemInferior = r.Margem;
  guia->MargemSuperior = r.MargemSup;
  guia->MargemDireita = r.MargemDir;
  guia->MargemEsquerda = r.MargemEsq;
  guia->SetPathPDF(r.PathPDF);
  guia->MostrarPreview = r.MostrarPreview;
  guia->MostrarStatus = r.MostrarStatus;
}

}  // namespace vero::monitor
