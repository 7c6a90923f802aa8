/*
 * Reads the authority's answer on one note into plain fields. The root's values come first, and
 * its status then decides whether the protocol and the cancellation group are looked at. Processed
 * events are read whatever the status, each one parsing its own piece of the XML. The caller sets
 * XmlRetorno before calling LerXml.
 */
#include "documents/nfe/RetConsSitNFe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::nfe {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;

VozuDFeConversao::TVozuTipoAmbiente Ambiente(const TVozuXmlNode* ANo) {
  return VozuDFeConversao::StrToTipoAmbiente(Texto(ANo, "tpAmb"));
}

}  // namespace

TRetConsSitNFe::TRetConsSitNFe(const std::string& AVersao)
    : protNFe(AVersao, "xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "nfeProc", "NFe") {}

// A parsing exception is turned into false, but fields assigned before it keep their new values,
// so after false the object may be partly filled.
bool TRetConsSitNFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    verAplic = Texto(raiz, "verAplic");
    tpAmb = Ambiente(raiz);
    cUF = Inteiro(raiz, "cUF");
    nRec = Texto(raiz, "nRec");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Texto(raiz, "xMotivo");
    dhRecbto = DataHora(raiz, "dhRecbto");
    chNFe = Texto(raiz, "chNFe");

    // The three cancellation statuses tested further down are in this list too, so one answer can
    // fill both the protocol and the cancellation.
    const bool comProtocolo =
        cStat == 100 || cStat == 101 || cStat == 104 || cStat == 150 || cStat == 151 || cStat == 155;
    if (const TVozuXmlNode* prot = comProtocolo ? Filho(raiz, "protNFe") : nullptr) {
      XMLprotNFe = prot->OuterXml();
      if (const TVozuXmlNode* inf = Filho(prot, "infProt")) {
        protNFe.tpAmb = Ambiente(inf);
        protNFe.verAplic = Texto(inf, "verAplic");
        protNFe.chDFe = Texto(inf, "chNFe");
        protNFe.dhRecbto = DataHora(inf, "dhRecbto");
        protNFe.nProt = Texto(inf, "nProt");
        protNFe.digVal = Texto(inf, "digVal");
        protNFe.cStat = Inteiro(inf, "cStat");
        protNFe.xMotivo = Texto(inf, "xMotivo");
        protNFe.cMsg = Inteiro(inf, "cMsg");
        protNFe.xMsg = Texto(inf, "xMsg");
      }
    }

    // Cleared first so that a cancellation from an earlier read is not taken for part of this
    // answer.
    retCancNFe.cStat = 0;
    const bool cancelada = cStat == 101 || cStat == 151 || cStat == 155;
    // The inner call may find no retCancNFe and then hands null to the outer one, which has to
    // accept a null parent.
    if (const TVozuXmlNode* inf = cancelada ? Filho(Filho(raiz, "retCancNFe"), "infCanc") : nullptr) {
      retCancNFe.tpAmb = Ambiente(inf);
      retCancNFe.verAplic = Texto(inf, "verAplic");
      retCancNFe.cStat = Inteiro(inf, "cStat");
      retCancNFe.xMotivo = Texto(inf, "xMotivo");
      retCancNFe.cUF = Inteiro(inf, "cUF");
      retCancNFe.chNFe = Texto(inf, "chNFe");
      retCancNFe.dhRecbto = DataHora(inf, "dhRecbto");
      retCancNFe.nProt = Texto(inf, "nProt");
    }

    procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
    for (TVozuXmlNode* no : raiz->ChildNodes().FindAllLocal("procEventoNFe")) {
      TRetEventoNFe& evento = procEventoNFe->New()->RetEventoNFe;
      // The event parses its own XmlRetorno, so the text must be in place before LerXml is called.
      // XML keeps the same text.
      evento.XmlRetorno = no->OuterXml();
      evento.XML = evento.XmlRetorno;
      evento.LerXml();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents::nfe
