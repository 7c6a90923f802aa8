#include "documents/core/dfe/ConsultasDFe.h"

#include <memory>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Conteudo = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;

constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

}  // namespace

TConsStatServ::TConsStatServ(std::string AVersao, std::string ANameSpace, std::string ATagGrupo, bool AGerarcUF)
    : Versao(std::move(AVersao)), NameSpace(std::move(ANameSpace)), TagGrupo(std::move(ATagGrupo)),
      GerarcUF(AGerarcUF) {}

std::string TConsStatServ::GerarXML() const {
  std::string xml = "<consStatServ" + TagGrupo + " " + NameSpace + " versao=\"" + Versao + "\">";
  xml += "<tpAmb>" + VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb>";
  if (GerarcUF) xml += "<cUF>" + std::to_string(cUF) + "</cUF>";
  xml += "<xServ>STATUS</xServ></consStatServ" + TagGrupo + ">";
  return xml;
}

bool TRetConsStatServ::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return true;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    tpAmb = VozuDFeConversao::StrToTipoAmbiente(Conteudo(raiz, "tpAmb"));
    verAplic = Conteudo(raiz, "verAplic");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Conteudo(raiz, "xMotivo");
    cUF = Inteiro(raiz, "cUF");
    dhRecbto = DataHora(raiz, "dhRecbto");
    tMed = Inteiro(raiz, "tMed");
    dhRetorno = DataHora(raiz, "dhRetorno");
    xObs = Conteudo(raiz, "xObs");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string TConsCad::GerarXML() const {
  std::string identificacao;
  if (!IE.empty())
    identificacao = "<IE>" + IE + "</IE>";
  else if (!CNPJ.empty())
    identificacao = "<CNPJ>" + CNPJ + "</CNPJ>";
  else
    identificacao = "<CPF>" + CPF + "</CPF>";
  return std::string("<ConsCad xmlns=\"") + cNameSpaceNFe + "\" versao=\"" + Versao +
         "\"><infCons><xServ>CONS-CAD</xServ><UF>" + UF + "</UF>" + identificacao + "</infCons></ConsCad>";
}

TConsReciDFe::TConsReciDFe(std::string AVersao, std::string ANameSpace, std::string ATagGrupo)
    : Versao(std::move(AVersao)), NameSpace(std::move(ANameSpace)), TagGrupo(std::move(ATagGrupo)) {}

bool TConsReciDFe::GerarXML() {
  fGerador.SetArquivoFormatoXML("");
  fGerador.ListaDeAlertas().Clear();
  fGerador.GerarGrupo("consReci" + TagGrupo + " " + NameSpace + " versao=\"" + Versao + "\"");
  fGerador.GerarCampo(TFormatoCampo::fcTexto, "BP03", "tpAmb", 1, 1, 1, VozuDFeConversao::TipoAmbienteToStr(tpAmb),
                      "Identificação do Ambiente");
  fGerador.GerarCampo(TFormatoCampo::fcEspecial, "BP04", "nRec", 15, 15, 1, nRec, "Numero do recibo");
  fGerador.GerarGrupo("/consReci" + TagGrupo);
  return fGerador.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents
