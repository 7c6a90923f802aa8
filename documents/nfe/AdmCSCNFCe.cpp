#include "documents/nfe/AdmCSCNFCe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;

}  // namespace

void TAdmCSCNFCe::GerarXML(std::string& AXML) const {
  const std::string op = vknConversaoNFe::IndOperacaoCSCToStr(indOp);
  AXML = "<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + versao + "\"><tpAmb>" +
         VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><indOp>" + op + "</indOp><raizCNPJ>" + raizCNPJ +
         "</raizCNPJ>";
  if (op == "3") {
    std::string id = std::to_string(idCsc);
    if (id.size() < 6) id = vero::foundation::IntToStrZero(idCsc, 6);
    AXML += "<dadosCsc><idCsc>" + id + "</idCsc><codigoCsc>" + codigoCsc + "</codigoCsc></dadosCsc>";
  }
  AXML += "</admCscNFCe>";
}

TRetdadosCscCollectionItem& TRetdadosCscCollection::New() {
  fItens.push_back(std::make_unique<TRetdadosCscCollectionItem>());
  return *fItens.back();
}

bool TRetAdmCSCNFCe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    bool ok = false;
    tpAmb = Texto(raiz, "tpAmb") == "2" ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                        : VozuDFeConversao::TVozuTipoAmbiente::taProducao;
    indOp = vknConversaoNFe::StrToIndOperacaoCSC(ok, Texto(raiz, "indOp"));
    cStat = LerConteudoTag(Filho(raiz, "cStat"), TFormatoCampo::fcInteiro).AsInteger();
    xMotivo = Texto(raiz, "xMotivo");
    dadosCsc.Clear();
    for (const TVozuXmlNode* d : raiz->ChildNodes().FindAllLocal("dadosCsc")) {
      TRetdadosCscCollectionItem& item = dadosCsc.New();
      item.idCsc = LerConteudoTag(Filho(d, "idCsc"), TFormatoCampo::fcInteiro).AsInteger();
      item.codigoCsc = Texto(d, "codigoCsc");
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents::nfe
