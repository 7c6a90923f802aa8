#include "monitor/app/NFSeMonitor.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

TNFSeDoMonitor::TNFSeDoMonitor() = default;

TNFSeDoMonitor::~TNFSeDoMonitor() {
  SetDANFSE(nullptr);
  SetMAIL(nullptr);
}

void ConfiguraDANFSe(TNFSeDoMonitor& nfse, const TMonitorConfig& config, bool gerarPDF, const std::string& preview) {
  const TDFeConfig& d = config.DFe;
  if (nfse.NotasFiscais().Count() > 0) {
    nfse.SetDANFSE(&nfse.VozuNFSeXDANFSeRL1);
    if (!d.Geral.Impressora.empty()) nfse.DANFSE()->SetImpressora(d.Geral.Impressora);
  }
  if (gerarPDF) {
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF);
    if (!vero::rtl::DirectoryExists(pasta)) vero::rtl::ForceDirectories(pasta);
  }
  vero::documents::nfse::TVozuNFSeXDANFSeClass* r = nfse.DANFSE();
  if (r == nullptr) return;
  r->SetLogo(d.Geral.LogoMarcaPrefeitura);
  r->Prefeitura = config.NFSe.NomePrefeitura;
  r->LogoNFSe = d.Geral.LogoNFSe;
  r->SetEmail(d.DANFE.Email);
  // The store keeps no DACTE section: the DANFE's printing keys serve.
  r->SetNumCopias(d.DANFE.Copias);
  r->SetMargemInferior(d.DANFE.Margem);
  r->SetMargemSuperior(d.DANFE.MargemSup);
  r->SetMargemDireita(d.DANFE.MargemDir);
  r->SetMargemEsquerda(d.DANFE.MargemEsq);
  r->SetPathPDF(vero::rtl::IncludeTrailingPathDelimiter(d.DANFE.PathPDF));
  r->SetMostraStatus(d.DANFE.MostrarStatus);
  r->SetExpandeLogoMarca(d.DANFE.ExpandirLogo);
  r->SetUsaSeparadorPathPDF(d.Arquivos.UsarSeparadorPathPDF);
  r->Prestador().Logo = d.Geral.Logomarca;
  r->SetSite(d.DANFE.Site);
  r->SetMostraPreview(false);
  if (!gerarPDF) r->SetMostraPreview(preview.empty() ? d.DANFE.MostrarPreview : vero::rtl::StrToBoolDef(preview, false));
}

}  // namespace vero::monitor
