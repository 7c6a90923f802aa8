// The document commands' hooks: the report chosen and set up from the
// printing pages just before each print or PDF, the window shown around a
// print with preview, and the document settings pushed from the pages on
// demand. Every value comes from the pages as they stand, saved or not.

#include <memory>
#include <sstream>

#include "documents/bpe/VozuBPe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/reinf/VozuReinf.h"
#include "services/gtin/VozuGTIN.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/CTeMonitor.h"
#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MDFeMonitor.h"
#include "monitor/app/NFSeMonitor.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/mdfe/VozuObjetoMDFe.h"

namespace vero::monitor {

namespace {

// The command objects whose prints the window wraps.
constexpr std::string_view kObjetosComImpressao[] = {"NFE", "CTE", "MDFE", "BOLETO", "CHQ", "GNRE", "BPE", "NFSE"};

}  // namespace

void TFrmVeroRevaruz::ComValoresPaginas(const std::function<void()>& acao) {
  // A load in progress has its snapshot already.
  if (fAplicandoPaginas && fValoresPaginas) {
    acao();
    return;
  }
  auto valores = std::make_unique<TMonitorConfig>(FConfig->NomeArquivo());
  valores->SetChaveCifra(FConfig->ChaveCifra());
  std::stringstream texto;
  FConfig->SalvarEmStream(texto);
  valores->DefinirValoresPadrao();
  valores->CarregarDeStream(texto);
  *valores->FonteLinhaItem = *FConfig->FonteLinhaItem;
  PaginasParaConfig(*valores);

  std::unique_ptr<TMonitorConfig> anterior = std::move(fValoresPaginas);
  fValoresPaginas = std::move(valores);
  fAplicandoPaginas = true;
  struct TRestaurar {
    TFrmVeroRevaruz& j;
    std::unique_ptr<TMonitorConfig> anterior;
    ~TRestaurar() {
      j.fAplicandoPaginas = false;
      j.fValoresPaginas = std::move(anterior);
    }
  } restaurar{*this, std::move(anterior)};
  acao();
}

void TFrmVeroRevaruz::ConfiguraDFe(vero::documents::TConfiguracoes& configuracoes) {
  ComValoresPaginas([&] {
    auto e = [&](auto* componente) { return componente != nullptr && &componente->Configuracoes() == &configuracoes; };
    if (auto* c = Componente<vero::documents::nfe::TVozuNFe>("NFE"); e(c)) return AplicarConfiguracaoNFe(*c, *this);
    if (auto* c = Componente<vero::documents::cte::TViriZIr>("CTE"); e(c)) return AplicarConfiguracaoCTe(*c, *this);
    if (auto* c = Componente<vero::documents::mdfe::TVozuMDFe>("MDFE"); e(c)) return AplicarConfiguracaoMDFe(*c, *this);
    if (auto* c = Componente<vero::documents::bpe::TDedoVAd>("BPE"); e(c)) return AplicarConfiguracaoBPe(*c, *this);
    if (auto* c = Componente<vero::documents::nfse::TVozuNFSeX>("NFSE"); e(c)) return AplicarConfiguracaoNFSe(*c, *this);
    if (auto* c = Componente<vero::documents::gnre::TVozuGNRE>("GNRE"); e(c)) return AplicarConfiguracaoGNRe(*c, *this);
    if (auto* c = Componente<vero::documents::esocial::TZarpeSocial>("ESOCIAL"); e(c))
      return AplicarConfiguracaoeSocial(*c, *this);
    if (auto* c = Componente<vero::documents::reinf::TVozuReinf>("REINF"); e(c))
      return AplicarConfiguracaoReinf(*c, *this);
    if (auto* c = Componente<vero::services::TVozuGTIN>("GTIN"); e(c)) return AplicarConfiguracaoGTIN(*c, *this);
  });
}

void TFrmVeroRevaruz::ConfiguraDANFe(bool AGerarPDF, const std::string& AMostrarPreview) {
  auto& nfe = static_cast<TNFeDoMonitor&>(NFe());
  ComValoresPaginas([&] {
    const TMonitorConfig& valores = ValoresPaginas();
    vero::monitor::ConfiguraDANFe(nfe, valores, AGerarPDF, AMostrarPreview);
    vero::documents::nfe::TVozuDFeDANFeReport* danfe = nfe.DANFE();
    if (danfe == nullptr) return;
    danfe->SetSistema(fControles.Obter<TEdit>("edSH_RazaoSocial").Text());
    if (auto* classe = dynamic_cast<vero::documents::nfe::danfe::TVozuNFeDANFEClass*>(danfe)) {
      const TDFeDANFEConfig& c = valores.DFe.DANFE;
      classe->TextoResumoCanhoto = c.TextoResumoCanhoto;
      if (c.ExibeResumo && !vero::rtl::Trim(c.TextoResumoCanhoto).empty())
        SubstituirVariaveisNFe(classe->TextoResumoCanhoto, c.TextoResumoCanhoto);
    }
  });
}

void TFrmVeroRevaruz::ConfiguraDACTe(bool AGerarPDF, const std::string& AMostrarPreview) {
  auto* cte = static_cast<TCTeDoMonitor*>(Componente<vero::documents::cte::TViriZIr>("CTE"));
  ComValoresPaginas([&] {
    vero::monitor::ConfiguraDACTe(*cte, ValoresPaginas(), AGerarPDF, AMostrarPreview);
    if (cte->DACTE() == &cte->DACTeMonitor())
      cte->DACTeMonitor().SetSistema(fControles.Obter<TEdit>("edSH_RazaoSocial").Text());
  });
}

void TFrmVeroRevaruz::ConfiguraDANFSe(bool AGerarPDF, const std::string& AMostrarPreview) {
  auto* nfse = static_cast<TNFSeDoMonitor*>(Componente<vero::documents::nfse::TVozuNFSeX>("NFSE"));
  ComValoresPaginas([&] {
    vero::monitor::ConfiguraDANFSe(*nfse, ValoresPaginas(), AGerarPDF, AMostrarPreview);
    if (nfse->DANFSE() != nullptr) nfse->DANFSE()->SetSistema(fControles.Obter<TEdit>("edSH_RazaoSocial").Text());
  });
}

void TFrmVeroRevaruz::ConfiguraDAMDFe(bool AGerarPDF) {
  auto* mdfe = static_cast<TMDFeDoMonitor*>(Componente<vero::documents::mdfe::TVozuMDFe>("MDFE"));
  ComValoresPaginas([&] { vero::monitor::ConfiguraDAMDFe(*mdfe, ValoresPaginas(), AGerarPDF); });
}

void TFrmVeroRevaruz::AntesDeImprimir(bool AMostrarPreview) {
  FRestaurarAposImprimir = !JanelaVisivel();
  if (!AMostrarPreview) return;
  if (FRestaurarAposImprimir) Restaurar1Click();
  fHost.TrazerParaFrente();
}

void TFrmVeroRevaruz::DepoisDeImprimir() {
  if (FRestaurarAposImprimir && JanelaVisivel()) {
    FRestaurarAposImprimir = false;
    // As the application's minimise does: back to the tray.
    ApplicationProperties1Minimize();
    ProcessMessages();
  }
}

void TFrmVeroRevaruz::PreparaWebServiceNFe(const std::string&) { NFe().SetIntegrador(nullptr); }

void TFrmVeroRevaruz::TextoAdicionalResposta(std::string& texto) { texto.clear(); }

void TFrmVeroRevaruz::LigarGanchosImpressao() {
  for (std::string_view nome : kObjetosComImpressao) {
    auto* objeto = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando(nome));
    if (objeto == nullptr) continue;
    objeto->OnAntesDeImprimir = [this](bool preview) { AntesDeImprimir(preview); };
    objeto->OnDepoisDeImprimir = [this] { DepoisDeImprimir(); };
  }
  if (auto* nfe = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando("NFE"))) {
    nfe->OnConfiguraDANFe = [this](bool pdf, const std::string& preview) { ConfiguraDANFe(pdf, preview); };
    nfe->OnTextoAdicionalResposta = [this](std::string& texto) { TextoAdicionalResposta(texto); };
    nfe->OnSubstituirVariaveis = [this](const std::string& modelo) {
      std::string r;
      SubstituirVariaveisNFe(r, modelo);
      return r;
    };
  }
  if (auto* sat = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando("SAT")))
    sat->OnTextoAdicionalResposta = [this](std::string& texto) { TextoAdicionalResposta(texto); };
  if (auto* cte = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando("CTE"))) {
    cte->OnConfiguraDACTe = [this](bool pdf, const std::string& preview) { ConfiguraDACTe(pdf, preview); };
    cte->OnSubstituirVariaveis = [this](const std::string& modelo) {
      std::string r;
      SubstituirVariaveisCTe(r, modelo);
      return r;
    };
  }
  // The NFS-e commands raise the DANFE's event for their report.
  if (auto* nfse = dynamic_cast<TVozuObjetoDFe*>(ObjetoComando("NFSE"))) {
    auto danfse = [this](bool pdf, const std::string& preview) { ConfiguraDANFSe(pdf, preview); };
    nfse->OnConfiguraDANFe = danfse;
    nfse->OnConfiguraDANFSe = danfse;
    nfse->OnSubstituirVariaveis = [this](const std::string& modelo) {
      std::string r;
      SubstituirVariaveisNFSe(r, modelo);
      return r;
    };
  }
  if (auto* mdfe = dynamic_cast<vero::monitor::mdfe::TVozuObjetoMDFe*>(ObjetoComando("MDFE"))) {
    mdfe->OnConfiguraDAMDFe = [this](bool pdf) { ConfiguraDAMDFe(pdf); };
    mdfe->OnSubstituirVariaveis = [this](const std::string& modelo) {
      std::string r;
      SubstituirVariaveisMDFe(r, modelo);
      return r;
    };
  }
}

}  // namespace vero::monitor
