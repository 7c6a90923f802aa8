#include "documents/nfse/layouts/Pequenos/EscritoresPequenos.h"

#include <string>

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

std::string Digitos(const TNFSe& n) { return fnd::OnlyNumber(n.IdentificacaoRps.Numero); }

namespace v2 = abrasfv2;

// A short group of fixed occurrences: the city before the taxation code, the
// exigibility and the NBS code under names of their own.
constexpr TLinhaV2 kServicoMegaSoft[] = {
    v2::Ocorrendo(v2::ComID(v2::kIssRetido, "#20"), 1),
    v2::Ocorrendo(v2::kCodigoMunicipio, 1),
    v2::Opcional(v2::kCodigoTributacaoMunicipio),
    v2::Linha({"Exigibilidade", "#32", F::fcInteiro, 1, 7, 1, {}, {v2::ExigibilidadeISS}, "Exigibilidade ISS"}),
    v2::Linha({"NumeroNbs", "#32", F::fcTexto, 1, 12, 1, {},
               {[](const TNFSeW_ABRASFv2& w) { return TVariant(v2::Servico(w).CodigoNBS); }}, "Código NBS"}),
    v2::Ocorrendo(v2::kDiscriminacao, 1),
    v2::Opcional(v2::ComID(v2::kInfAdicional, "#39")),
};

}  // namespace

void TNFSeW_ABRASFv2ComLinha::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_HM2203::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  const TDadosServico& s = NFSe->Servico;
  const TtribMun& t = s.Valores.tribMun;
  Anexar(*no, AddCampo(F::fcTexto, "#1", "cTribNac", 6, 6, 1, s.CodigoTributacaoNacional, ""));
  Anexar(*no, AddCampo(F::fcTexto, "#1", "cNBS", 9, 9, 0, s.CodigoNBS, ""));
  Anexar(*no, AddCampo(F::fcTexto, "#1", "tribISSQN", 1, 1, 1, conv::tribISSQNToStr(t.tribISSQN), ""));
  if (t.tribISSQN == TtribISSQN::tiImunidade)
    Anexar(*no, AddCampo(F::fcTexto, "#1", "tpImunidade", 1, 1, 0, conv::tpImunidadeToStr(t.tpImunidade), ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSe201::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

void TNFSeW_ISSGoiania200::DefinirIDRps() { NFSe->InfID.ID = "rps" + Digitos(*NFSe) + NFSe->IdentificacaoRps.Serie; }

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_MegaSoft200::GerarServico() {
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  GerarLinhas(*no, kServicoMegaSoft);
  return no;
}

void TNFSeW_ModernizacaoPublica202::DefinirIDRps() {
  NFSe->InfID.ID = "rps" + Digitos(*NFSe) + NFSe->IdentificacaoRps.Serie + Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo);
}

void TNFSeW_PRODAUB204::DefinirIDDeclaracao() {
  NFSe->InfID.ID = "ID_" + Digitos(*NFSe) + NFSe->IdentificacaoRps.Serie + Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo);
}

void TNFSeW_Saatri201::DefinirIDRps() {
  NFSe->InfID.ID = "rps" + Digitos(*NFSe) + NFSe->IdentificacaoRps.Serie + Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo);
}

void TNFSeW_Saatri201::DefinirIDDeclaracao() {
  NFSe->InfID.ID = "Declaracao_" + fnd::OnlyNumber(NFSe->Prestador.IdentificacaoPrestador.CNPJCPF);
}

void TNFSeW_SafeWeb200::DefinirIDRps() { NFSe->InfID.ID = "rps" + Digitos(*NFSe) + NFSe->IdentificacaoRps.Serie; }

void TNFSeW_SafeWeb200::DefinirIDDeclaracao() { NFSe->InfID.ID.clear(); }

bool TNFSeW_SisPMJP202::GerarXml() {
  if (NFSe != nullptr) {
    using R = TnfseRegimeEspecialTributacao;
    const R r = NFSe->RegimeEspecialTributacao;
    const bool sempre = NFSe->OptanteSimplesNacional == TnfseSimNao::snSim
                            ? r == R::retMicroempresaMunicipal
                            : r == R::retMicroempresaMunicipal || r == R::retMicroempresarioEmpresaPP;
    OcorrValorIss = sempre ? 1 : -1;
  }
  return TNFSeW_ABRASFv2::GerarXml();
}

void TNFSeW_ISSDigitalAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  AplicarAjustesPadraoNacional(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSDigitalAPIPropria::GerarPrestador() {
  using namespace padraonacional;  // NOLINT: the layout's tables
  const TDadosPrestador& p = NFSe->Prestador;
  const TIdentificacao& id = p.IdentificacaoPrestador;
  auto no = CreateElement("prest");
  const std::string doc = fnd::OnlyNumber(id.CNPJCPF);
  if (!doc.empty())
    no->AppendChild(AddCampoCNPJCPF("", "", doc, true, true));
  else
    no->AppendChild(GerarCampo(*this, kIdentificacao[id.NIF.empty() ? 1 : 0], id));
  GerarCampos(*this, *no, id, kIdentificacaoInscricoes);
  no->AppendChild(AddCampo(F::fcTexto, "", "xNome", 1, 300, 0, p.RazaoSocial, "Nome ou razão social"));
  if (NFSe->tpEmit != TtpEmit::tePrestador) no->AppendChild(GerarEndereco(p.Endereco));
  GerarCampos(*this, *no, p.Contato, kContato);
  no->AppendChild(GerarRegimeTributacao());
  return no;
}

}  // namespace vero::documents::nfse
