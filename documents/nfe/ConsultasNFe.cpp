#include "documents/nfe/ConsultasNFe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;

}  // namespace

std::string TConsSitNFe::GerarXML() const {
  return "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + Versao + "\"><tpAmb>" +
         VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><xServ>CONSULTAR</xServ><chNFe>" + chNFe +
         "</chNFe></consSitNFe>";
}

bool TRetInutNFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return true;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    const TVozuXmlNode* ret = Filho(raiz, "retInutNFe");
    const TVozuXmlNode* inf = Filho(ret != nullptr ? ret : raiz, "infInut");
    if (inf == nullptr) return true;
    Id = LerConteudoAtributo(inf->Attributes().Find("Id"));
    tpAmb = Texto(inf, "tpAmb") == "2" ? TVozuTipoAmbienteNFe::taHomologacao : TVozuTipoAmbienteNFe::taProducao;
    verAplic = Texto(inf, "verAplic");
    cStat = Inteiro(inf, "cStat");
    xMotivo = Texto(inf, "xMotivo");
    cUF = Inteiro(inf, "cUF");
    ano = Inteiro(inf, "ano");
    CNPJ = Texto(inf, "CNPJ");
    if (CNPJ.empty()) CNPJ = Texto(inf, "CPF");
    mod = Inteiro(inf, "mod");
    serie = Inteiro(inf, "serie");
    nNFIni = Inteiro(inf, "nNFIni");
    nNFFin = Inteiro(inf, "nNFFin");
    dhRecbto = LerConteudoTag(Filho(inf, "dhRecbto"), TFormatoCampo::fcDataHora).AsDateTime();
    nProt = Texto(inf, "nProt");
    xJust = Texto(inf, "xJust");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents::nfe
