#include "documents/nfse/layouts/Fiorilli/FiorilliWriter.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace padraonacional;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

bool TNFSeW_FiorilliAPIPropria::GerarXml() {
  if (NFSe == nullptr) return false;
  Configuracao();
  Contexto.Versao = VersaoNumero();
  SetPrefixo(PrefixoTag);
  ListaDeAlertas().Clear();
  Document().Clear();
  VersaoDPS = VersaoLayout();
  NFSe->InfID.ID = IdDPS();
  auto raiz = GerarRaizDPS();
  raiz->AppendChild(GerarInfDPS(false));
  Document().SetRoot(std::move(raiz));
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_FiorilliAPIPropria::GerarRaizDPS() {
  auto raiz = CreateElement("DPS");
  raiz->SetAttribute("versao", VersaoDPS);
  raiz->SetNamespace(Provider.GetConfigMsgDados().LoteRps.NameSpace, PrefixoTag);
  return raiz;
}

void TNFSeW_FiorilliAPIPropria::GerarAtributosInfDPS(TVozuXmlNode& AInfDPS) {
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (!atributo.empty()) AInfDPS.SetAttribute(atributo, NFSe->InfID.ID);
  const std::string& ns = Provider.GetConfigMsgDados().XmlRps.NameSpace;
  if (!ns.empty()) AInfDPS.SetNamespace(ns, PrefixoTag);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_FiorilliAPIPropria::GerarInfDPS(bool) {
  auto no = CreateElement("infDPS");
  GerarAtributosInfDPS(*no);
  no->AppendChild(AddCampo(F::fcTexto, "", "tpAmb", 1, 1, 1, VozuDFeConversao::TipoAmbienteToStr(Ambiente),
                           "Ambiente"));
  const std::string& uf = NFSe->Prestador.Endereco.UF;
  no->AppendChild(AddCampo(F::fcTexto, "", "dhEmi", 25, 25, 1,
                           fnd::DateTimeTodhUTC(NFSe->DataEmissao, fnd::GetUTCUF(uf, NFSe->DataEmissao)),
                           "Data de emissão"));
  GerarCampos(*this, *no, *NFSe, kInfDPSAntes, Contexto);
  // The series as a whole number, never padded.
  const std::string serie = fnd::OnlyNumber(NFSe->IdentificacaoRps.Serie);
  const std::string serieInteira = serie.empty() ? std::string() : std::to_string(vero::rtl::StrToInt64Def(serie, 0));
  no->AppendChild(AddCampo(F::fcTexto, "", "serie", 1, 5, Ocorrenciasserie, serieInteira, "Série da DPS"));
  no->AppendChild(AddCampo(F::fcTexto, "", "nDPS", 1, 14, 1, NFSe->IdentificacaoRps.Numero, "Número da DPS"));
  GerarCampos(*this, *no, *NFSe, std::span(kInfDPSDepois).first(std::size(kInfDPSDepois) - 1), Contexto);
  std::string cLocEmi = NFSe->cLocEmi;
  if (cLocEmi.empty() && CodigoMunicipio != 0) cLocEmi = std::to_string(CodigoMunicipio);
  no->AppendChild(AddCampo(F::fcTexto, "", "cLocEmi", 7, 7, 1, cLocEmi, "Município emissor"));
  if (!NFSe->subst.chSubstda.empty()) no->AppendChild(GerarSubstituicao());
  no->AppendChild(GerarPrestador());
  no->AppendChild(GerarTomador());
  no->AppendChild(GerarIntermediario());
  no->AppendChild(GerarServico());
  no->AppendChild(GerarValores());
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_FiorilliAPIPropria101::GerarRaizDPS() {
  auto raiz = CreateElement("DPS");
  raiz->SetAttribute("versao", VersaoDPS);
  raiz->SetNamespace(Provider.GetConfigMsgDados().XmlRps.NameSpace, PrefixoTag);
  return raiz;
}

void TNFSeW_FiorilliAPIPropria101::GerarAtributosInfDPS(TVozuXmlNode& AInfDPS) {
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (!atributo.empty()) AInfDPS.SetAttribute(atributo, NFSe->InfID.ID);
}

}  // namespace vero::documents::nfse
