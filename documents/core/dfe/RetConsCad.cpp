#include "documents/core/dfe/RetConsCad.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& Data = LerDataFilho;

// Only a value shorter than the width is filled; an empty one stays empty.
std::string Preencher(const std::string& AValor, int ATamanho) {
  if (AValor.empty() || static_cast<int>(AValor.size()) >= ATamanho) return AValor;
  return vero::foundation::PadLeft(AValor, ATamanho, '0');
}

}  // namespace

TInfCadCollectionItem& TInfCadCollection::New() {
  fItens.push_back(std::make_unique<TInfCadCollectionItem>());
  return *fItens.back();
}

bool TRetConsCad::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    const TVozuXmlNode* cons = Filho(raiz, "infCons");
    if (cons == nullptr) return true;
    CNPJ = Preencher(Texto(cons, "CNPJ"), 14);
    CPF = Preencher(Texto(cons, "CPF"), 11);
    verAplic = Texto(cons, "verAplic");
    cStat = Inteiro(cons, "cStat");
    xMotivo = Texto(cons, "xMotivo");
    UF = Texto(cons, "UF");
    IE = Texto(cons, "IE");
    dhCons = LerConteudoTag(Filho(cons, "dhCons"), TFormatoCampo::fcDataHora).AsDateTime();
    cUF = Inteiro(cons, "cUF");
    InfCad.Clear();
    for (const TVozuXmlNode* cad : cons->ChildNodes().FindAllLocal("infCad")) {
      TInfCadCollectionItem& item = InfCad.New();
      item.IE = Texto(cad, "IE");
      item.CNPJ = Preencher(Texto(cad, "CNPJ"), 14);
      item.CPF = Preencher(Texto(cad, "CPF"), 11);
      item.UF = Texto(cad, "UF");
      item.cSit = Inteiro(cad, "cSit");
      item.indCredNFe = Inteiro(cad, "indCredNFe");
      item.indCredCTe = Inteiro(cad, "indCredCTe");
      item.xNome = Texto(cad, "xNome");
      item.xFant = Texto(cad, "xFant");
      item.xRegApur = Texto(cad, "xRegApur");
      item.CNAE = Inteiro(cad, "CNAE");
      item.dIniAtiv = Data(cad, "dIniAtiv");
      item.dUltSit = Data(cad, "dUltSit");
      item.dBaixa = Data(cad, "dBaixa");
      item.IEUnica = Texto(cad, "IEUnica");
      item.IEAtual = Texto(cad, "IEAtual");
      const TVozuXmlNode* ender = Filho(cad, "ender");
      item.xLgr = Texto(ender, "xLgr");
      item.nro = Texto(ender, "nro");
      item.xCpl = Texto(ender, "xCpl");
      item.xBairro = Texto(ender, "xBairro");
      item.cMun = Inteiro(ender, "cMun");
      item.xMun = Texto(ender, "xMun");
      item.CEP = Texto(ender, "CEP");
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents
