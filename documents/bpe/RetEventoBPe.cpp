/*
 * Turns the text in XmlRetorno into fields, choosing the route by the name of the root element.
 * What the sender asked for goes to InfEvento; what the authority answered goes to the status
 * fields and RetInfEvento. LerXml drives the readers above it, each handed one node and one
 * target. The group readers return at once on a null node, so an absent group leaves its target as
 * it was. Nothing is cleared between readings, hence a reused object keeps values that the new
 * text does not carry.
 */
#include "documents/bpe/RetEventoBPe.h"

#include <memory>
#include <stdexcept>

#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::bpe {

namespace {

using F = TFormatoCampo;
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;

double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(Filho(APai, ANome), F::fcDecimal4).AsDouble();
}

// The amount passes through a double read with the four-decimal format before it becomes Currency.
Currency Dinheiro(const TVozuXmlNode* APai, std::string_view ANome) {
  return Currency::FromDouble(Decimal(APai, ANome));
}

TDateTime DataHora(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(Filho(APai, ANome), F::fcDataHora).AsDouble();
}

// The null test must come first, because the look-up goes through the node's own attribute list.
std::string Atributo(const TVozuXmlNode* ANo, std::string_view ANome) {
  return ANo == nullptr ? std::string() : LerConteudoAtributo(ANo->Attributes().Find(ANome));
}

// "1" production, "2" homologation, anything else production.
TVozuTipoAmbiente AmbienteTolerante(const std::string& ATexto) {
  bool ok = false;
  return vknConversao::StrToTpAmb(ok, ATexto);
}

TCSTIBSCBS CST(const TVozuXmlNode* APai, std::string_view ANome) {
  TCSTIBSCBS cst{};
  // A failed conversion resets the value, so the result does not depend on what the converter left
  // in cst.
  if (!VozuDFeConversao::TryStrToCSTIBSCBS(cst, Texto(APai, ANome))) cst = TCSTIBSCBS{};
  return cst;
}

// One reader serves gIBSUF, gIBSMun and gCBS, whose inner groups share names while their rate and
// value tags differ. G needs gDif, gDevTrib and gRed members; the rate and value arrive as
// separate references with their tags, such as pCBS and vCBS. An inner group missing from the XML
// keeps its earlier values.
template <typename G>
void LerAliquota(const TVozuXmlNode* N, double& AAliquota, std::string_view ATagAliquota, G& AGrupo,
                 double& AValor, std::string_view ATagValor) {
  if (N == nullptr) return;
  AAliquota = Decimal(N, ATagAliquota);
  if (const TVozuXmlNode* s = Filho(N, "gDif")) {
    AGrupo.gDif.pDif = Decimal(s, "pDif");
    AGrupo.gDif.vDif = Decimal(s, "vDif");
  }
  if (const TVozuXmlNode* s = Filho(N, "gDevTrib")) AGrupo.gDevTrib.vDevTrib = Decimal(s, "vDevTrib");
  if (const TVozuXmlNode* s = Filho(N, "gRed")) {
    AGrupo.gRed.pRedAliq = Decimal(s, "pRedAliq");
    AGrupo.gRed.pAliqEfet = Decimal(s, "pAliqEfet");
  }
  AValor = Decimal(N, ATagValor);
}

// The writer puts it into excess-baggage events; read so that such an
// event reads back whole.
void LerIBSCBS(const TVozuXmlNode* I, TIBSCBSEvento& ibs) {
  if (I == nullptr) return;
  ibs.CST = CST(I, "CST");
  ibs.cClassTrib = Texto(I, "cClassTrib");
  const std::string doacao = Texto(I, "indDoacao");
  // An absent tag stays distinct from an explicit "0": "1" gives tieSim, "0" gives tieNao and
  // other text, empty included, gives tieNenhum.
  ibs.indDoacao = doacao == "1" ? TIndicadorEx::tieSim : doacao == "0" ? TIndicadorEx::tieNao : TIndicadorEx::tieNenhum;
  const TVozuXmlNode* G = Filho(I, "gIBSCBS");
  // CST, cClassTrib and indDoacao are already stored here, so they survive when the group of
  // amounts is missing.
  if (G == nullptr) return;
  TgIBSCBS& g = ibs.gIBSCBS;
  g.vBC = Decimal(G, "vBC");
  // The group is passed whole and, beside it, two of its own members by reference; all three name
  // the same object in ibs.
  LerAliquota(Filho(G, "gIBSUF"), g.gIBSUF.pIBSUF, "pIBSUF", g.gIBSUF, g.gIBSUF.vIBSUF, "vIBSUF");
  LerAliquota(Filho(G, "gIBSMun"), g.gIBSMun.pIBSMun, "pIBSMun", g.gIBSMun, g.gIBSMun.vIBSMun, "vIBSMun");
  LerAliquota(Filho(G, "gCBS"), g.gCBS.pCBS, "pCBS", g.gCBS, g.gCBS.vCBS, "vCBS");
  if (const TVozuXmlNode* R = Filho(G, "gTribRegular")) {
    TgTribRegular& r = g.gTribRegular;
    r.CSTReg = CST(R, "CSTReg");
    r.cClassTribReg = Texto(R, "cClassTribReg");
    r.pAliqEfetRegIBSUF = Decimal(R, "pAliqEfetRegIBSUF");
    r.vTribRegIBSUF = Decimal(R, "vTribRegIBSUF");
    r.pAliqEfetRegIBSMun = Decimal(R, "pAliqEfetRegIBSMun");
    r.vTribRegIBSMun = Decimal(R, "vTribRegIBSMun");
    r.pAliqEfetRegCBS = Decimal(R, "pAliqEfetRegCBS");
    r.vTribRegCBS = Decimal(R, "vTribRegCBS");
  }
}

// The fields are read from the group of the event's type.
void LerDetEvento(const TVozuXmlNode* D, TVozuTipoEvento ATipo, TDetEvento& d) {
  // The event type decides which child of detEvento is opened. A type without a group name, or a
  // group absent from the XML, leaves the whole detail unchanged.
  const char* grupo = GrupoEventoBPe(ATipo);
  if (D == nullptr || grupo == nullptr) return;
  const TVozuXmlNode* G = Filho(D, grupo);
  if (G == nullptr) return;
  d.descEvento = Texto(G, "descEvento");
  d.nProt = Texto(G, "nProt");
  d.xJust = Texto(G, "xJust");
  d.poltrona = Inteiro(G, "poltrona");
  d.qBagagem = Inteiro(G, "qBagagem");
  d.vTotBag = Dinheiro(G, "vTotBag");
  d.vTotDFe = Dinheiro(G, "vTotDFe");
  d.nProtVincPgto = Texto(G, "nProtVincPgto");
  LerIBSCBS(Filho(G, "IBSCBS"), d.IBSCBS);
  if (const TVozuXmlNode* p = Filho(G, "pgto")) {
    // Child elements, or the attributes the writer puts them in.
    if (Filho(p, "nPag") != nullptr)
      d.pgto.nPag = Inteiro(p, "nPag");
    else
      d.pgto.nPag = vero::rtl::StrToIntDef(Atributo(p, "nPag"), 0);
    // The choice rests on the child's presence, not on its text: an empty idTransacao element
    // gives empty text even when the attribute is filled.
    d.pgto.idTransacao = Filho(p, "idTransacao") != nullptr ? Texto(p, "idTransacao") : Atributo(p, "idTransacao");
    d.pgto.tpMeioPgto = Texto(p, "tpMeioPgto");
    d.pgto.CNPJReceb = Texto(p, "CNPJReceb");
    d.pgto.CNPJBasePSP = Texto(p, "CNPJBasePSP");
  }
}

void LerInfEvento(const TVozuXmlNode* I, TInfEvento& ev) {
  if (I == nullptr) return;
  ev.Id = Atributo(I, "Id");
  ev.cOrgao = Inteiro(I, "cOrgao");
  ev.tpAmb = AmbienteTolerante(Texto(I, "tpAmb"));
  ev.CNPJ = LerCNPJCPFNode(I);
  ev.chBPe = Texto(I, "chBPe");
  ev.dhEvento = DataHora(I, "dhEvento");
  ev.tpEvento = TipoEventoBPeDoCodigo(Texto(I, "tpEvento"));
  ev.nSeqEvento = Inteiro(I, "nSeqEvento");
  // Must follow the reading of tpEvento, which selects the group inside detEvento.
  LerDetEvento(Filho(I, "detEvento"), ev.tpEvento, ev.detEvento);
}

void LerRegistro(const TVozuXmlNode* I, TRetInfEvento& r) {
  if (I == nullptr) return;
  r.Id = Atributo(I, "Id");
  r.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(I, "tpAmb"));
  r.verAplic = Texto(I, "verAplic");
  r.cOrgao = Inteiro(I, "cOrgao");
  r.cStat = Inteiro(I, "cStat");
  r.xMotivo = Texto(I, "xMotivo");
  r.chBPe = Texto(I, "chBPe");
  r.tpEvento = TipoEventoBPeDoCodigo(Texto(I, "tpEvento"));
  r.xEvento = Texto(I, "xEvento");
  r.nSeqEvento = Inteiro(I, "nSeqEvento");
  r.dhRegEvento = DataHora(I, "dhRegEvento");
  r.nProt = Texto(I, "nProt");
}

// Accepts either element name, eventoBPe first. It never returns null, so callers can go straight
// to infEvento; the exception raised when both are missing becomes false in LerXml.
const TVozuXmlNode* ElementoEvento(const TVozuXmlNode* APai) {
  const TVozuXmlNode* e = Filho(APai, "eventoBPe");
  if (e == nullptr) e = Filho(APai, "evento");
  if (e == nullptr) throw std::runtime_error("sem evento");
  return e;
}

}  // namespace

bool TRetEventoBPe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    auto doc = std::make_unique<TVozuXmlDocument>();
    doc->LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc->Root();
    if (raiz == nullptr) return false;

    // The answer fields from ACampos; the registration from ARegistro.
    auto lerRetorno = [this](const TVozuXmlNode* ANo, const TVozuXmlNode* ACampos, const TVozuXmlNode* ARegistro) {
      // The version and batch number come from ANo, while the status fields come from ACampos,
      // since the two can be different nodes.
      versao = Atributo(ANo, "versao");
      idLote = LerConteudoTag(Filho(ANo, "idLote"), F::fcInteiro64).AsInt64();
      const std::string amb = Texto(ACampos, "tpAmb");
      // An absent tpAmb keeps the current value; passing the empty text on would turn it into
      // production.
      if (!amb.empty()) tpAmb = AmbienteTolerante(amb);
      verAplic = Texto(ACampos, "verAplic");
      cOrgao = Inteiro(ACampos, "cOrgao");
      cStat = Inteiro(ACampos, "cStat");
      xMotivo = Texto(ACampos, "xMotivo");
      LerRegistro(ARegistro, RetInfEvento);
    };
    // Finds the infEvento of the answer under either element name. Null means that the text has no
    // registration, and LerRegistro then leaves RetInfEvento alone.
    auto registroDe = [](const TVozuXmlNode* ANo) -> const TVozuXmlNode* {
      const TVozuXmlNode* r = Filho(ANo, "retEventoBPe");
      if (r == nullptr) r = Filho(ANo, "retEvento");
      return r == nullptr ? nullptr : Filho(r, "infEvento");
    };

    // The local name is compared, so a namespace prefix on the root does not matter. A name that
    // matches no branch reads just the signature and still answers true.
    const std::string nome = raiz->LocalName();
    if (nome == "procEventoBPe" || nome == "envEvento") {
      versao = Atributo(raiz, "versao");
      LerInfEvento(Filho(ElementoEvento(raiz), "infEvento"), InfEvento);
      lerRetorno(raiz, raiz, registroDe(raiz));
    } else if (nome == "BPeDFe") {
      // The distribution answer nests one procEventoBPe in another, and the event sits in the
      // inner one.
      const TVozuXmlNode* externo = Filho(raiz, "procEventoBPe");
      const TVozuXmlNode* interno = Filho(externo, "procEventoBPe");
      if (interno == nullptr) throw std::runtime_error("sem procEventoBPe");
      versao = Atributo(interno, "versao");
      LerInfEvento(Filho(ElementoEvento(interno), "infEvento"), InfEvento);
      lerRetorno(raiz, raiz, registroDe(raiz));
    } else if (nome == "retEnvEvento") {
      lerRetorno(raiz, raiz, registroDe(raiz));
    } else if (nome == "retEventoBPe") {
      // The authority's answer keeps its status and registration in infEvento.
      const TVozuXmlNode* inf = Filho(raiz, "infEvento");
      // The same node serves twice: a cStat of 135 in infEvento ends up both in cStat and in
      // RetInfEvento.cStat.
      lerRetorno(raiz, inf, inf);
    } else if (nome == "eventoBPe" || nome == "evento") {
      // A bare event has no answer part, so the status fields and RetInfEvento are not touched.
      LerInfEvento(Filho(raiz, "infEvento"), InfEvento);
    }
    LerSignature(raiz->ChildNodes().Find("Signature"), signature);
    return true;
  } catch (...) {
    // Catches parser errors and the exceptions raised above alike, which is how the reader keeps
    // exceptions from its caller.
    return false;
  }
}

}  // namespace vero::documents::bpe
