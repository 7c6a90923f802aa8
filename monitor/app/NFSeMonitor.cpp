#include "monitor/app/NFSeMonitor.h"

#include <cctype>
#include <functional>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

TNFSeDoMonitor::TNFSeDoMonitor() = default;

TNFSeDoMonitor::~TNFSeDoMonitor() {
  SetDANFSE(nullptr);
  SetMAIL(nullptr);
}

namespace {

using vero::documents::nfse::TIdentificacao;
using vero::documents::nfse::TNFSe;

std::string CpfCnpjOuNif(const TIdentificacao& id) { return id.CNPJCPF.empty() ? id.NIF : id.CNPJCPF; }

// The identifier from its first two consecutive digits on.
std::string ChaveDoId(const std::string& id) {
  for (size_t i = 0; i + 1 < id.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(id[i])) && std::isdigit(static_cast<unsigned char>(id[i + 1])))
      return id.substr(i);
  return {};
}

std::string Valor(double v) { return vero::rtl::FormatFloat("0.00", v); }
std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("dd/mm/yyyy", d); }

struct TVariavelNFSe {
  const char* Nome;
  std::string (*Valor)(const TNFSe& n);
};

// In the order they are replaced: a value holding a later name is replaced
// again.
constexpr TVariavelNFSe kVariaveis[] = {
    {"[PrestNome]", [](const TNFSe& n) { return n.Prestador.RazaoSocial; }},
    {"[PrestFantasia]", [](const TNFSe& n) { return n.Prestador.NomeFantasia; }},
    {"[PrestCNPJCPF]", [](const TNFSe& n) { return CpfCnpjOuNif(n.Prestador.IdentificacaoPrestador); }},
    {"[PrestIE]", [](const TNFSe& n) { return n.Prestador.IdentificacaoPrestador.InscricaoEstadual; }},
    {"[PrestIM]", [](const TNFSe& n) { return n.Prestador.IdentificacaoPrestador.InscricaoMunicipal; }},
    {"[TomaNome]", [](const TNFSe& n) { return n.Tomador.RazaoSocial; }},
    {"[TomaFantasia]", [](const TNFSe& n) { return n.Tomador.NomeFantasia; }},
    {"[TomaCNPJCPF]", [](const TNFSe& n) { return CpfCnpjOuNif(n.Tomador.IdentificacaoTomador); }},
    {"[TomaIE]", [](const TNFSe& n) { return n.Tomador.IdentificacaoTomador.InscricaoEstadual; }},
    {"[TomaIM]", [](const TNFSe& n) { return n.Tomador.IdentificacaoTomador.InscricaoMunicipal; }},
    {"[CodigoVerificacao]", [](const TNFSe& n) { return n.CodigoVerificacao; }},
    {"[ChaveAcesso]", [](const TNFSe& n) { return ChaveDoId(n.infNFSe.Id); }},
    {"[NumeroNFSe]", [](const TNFSe& n) { return n.Numero; }},
    {"[NumeroRPS]", [](const TNFSe& n) { return n.IdentificacaoRps.Numero; }},
    {"[SerieRPS]", [](const TNFSe& n) { return n.IdentificacaoRps.Serie; }},
    {"[ValorLiqNFSe]",
     [](const TNFSe& n) {
       if (n.infNFSe.valores.ValorLiquidoNfse > 0) return Valor(n.infNFSe.valores.ValorLiquidoNfse);
       if (n.ValoresNfse.ValorLiquidoNfse > 0) return Valor(n.ValoresNfse.ValorLiquidoNfse);
       return Valor(n.Servico.Valores.ValorLiquidoNfse);
     }},
    {"[ValorServicos]", [](const TNFSe& n) { return Valor(n.Servico.Valores.ValorServicos); }},
    {"[dtEmissao]", [](const TNFSe& n) { return Data(n.DataEmissaoRps > 0 ? n.DataEmissaoRps : n.DataEmissao); }},
    {"[dtCompet]", [](const TNFSe& n) { return Data(n.Competencia); }},
};

}  // namespace

std::string SubstituirVariaveisNFSe(const vero::documents::nfse::TVozuNFSeX& nfse, const std::string& texto) {
  if (vero::rtl::Trim(texto).empty()) return {};
  auto& notas = const_cast<vero::documents::nfse::TVozuNFSeX&>(nfse).NotasFiscais();
  if (notas.Count() == 0) return texto;
  const TNFSe& n = notas.Items(0).NFSe();
  std::string r = texto;
  for (const TVariavelNFSe& v : kVariaveis)
    r = vero::rtl::StringReplace(r, v.Nome, v.Valor(n), vero::rtl::ReplaceFlag::ReplaceAll | vero::rtl::ReplaceFlag::IgnoreCase);
  return r;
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
