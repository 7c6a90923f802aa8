/*
 * Reads the answer to a ticket status query from XmlRetorno, which must be set before LerXml is
 * called. The header fields come first, because cStat decides whether the ticket's protocol is
 * looked for. Each processed event is then handed, as XML of its own, to a TRetEventoBPe that
 * reads it into the list.
 */
#include "documents/bpe/RetConsSitBPe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::bpe {

namespace {

constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;

TDateTime DataHora(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(Filho(APai, ANome), TFormatoCampo::fcDataHora).AsDouble();
}

// The answers that carry the ticket's protocol.
bool TemProtocolo(int32_t ACStat) {
  for (int c : {100, 101, 104, 110, 150, 151, 155, 301, 302, 303})
    if (c == ACStat) return true;
  return false;
}

}  // namespace

TRetEventoBPeCollectionItem* TRetEventoBPeCollection::New() {
  auto item = std::make_unique<TRetEventoBPeCollectionItem>();
  TRetEventoBPeCollectionItem* result = item.get();
  Add(std::move(item));
  return result;
}

TRetConsSitBPe::TRetConsSitBPe()
    : fprotBPe(std::make_unique<TProcDFe>(versao, "xmlns=\"http://www.portalfiscal.inf.br/bpe\"", "bpeProc", "BPe")) {}

// Any exception becomes false, and fields assigned before it keep their new values, so a false
// result can leave the object partly filled.
bool TRetConsSitBPe::LerXml() {
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    verAplic = Texto(raiz, "verAplic");
    tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(raiz, "tpAmb"));
    cUF = Inteiro(raiz, "cUF");
    nRec = Texto(raiz, "nRec");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Texto(raiz, "xMotivo");
    dhRecbto = DataHora(raiz, "dhRecbto");
    chBPe = Texto(raiz, "chBPe");
    // For other status codes a protBPe in the answer is ignored, and the protocol fields keep what
    // they held.
    if (TemProtocolo(cStat)) {
      if (const TVozuXmlNode* prot = Filho(raiz, "protBPe")) {
        XMLprotBPe = prot->OuterXml();
        if (const TVozuXmlNode* inf = Filho(prot, "infProt")) {
          TProcDFe& p = *fprotBPe;
          p.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(inf, "tpAmb"));
          p.verAplic = Texto(inf, "verAplic");
          p.chDFe = Texto(inf, "chBPe");
          p.dhRecbto = DataHora(inf, "dhRecbto");
          p.nProt = Texto(inf, "nProt");
          p.digVal = Texto(inf, "digVal");
          p.cStat = Inteiro(inf, "cStat");
          p.xMotivo = Texto(inf, "xMotivo");
          p.cMsg = Inteiro(inf, "cMsg");
          p.xMsg = Texto(inf, "xMsg");
        }
      }
    }
    // A new list per reading drops earlier events and invalidates pointers to them. Without events
    // it is empty, not null.
    fprocEventoBPe = std::make_unique<TRetEventoBPeCollection>();
    for (const TVozuXmlNode* pe : raiz->ChildNodes().FindAllLocal("procEventoBPe")) {
      TRetEventoBPe& r = fprocEventoBPe->New()->RetEventoBPe;
      r.XmlRetorno = pe->OuterXml();
      r.XML = r.XmlRetorno;
      // The result is not taken: an event that cannot be read stays in the list with its XML, and
      // the reading goes on.
      r.LerXml();
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vero::documents::bpe
