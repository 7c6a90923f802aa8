/*
 * Reads two kinds of CT-e answers into objects: event documents, and the situation answer that can
 * carry a protocol, a cancellation and a list of processed events. Both readers parse the text in
 * XmlRetorno, which must be set beforehand, and turn an exception into a false result. The
 * situation reader hands each processed event to the event reader as its own XML text. Inside an
 * event, the type code selects the detail group, and one shared routine reads the details whatever
 * the type is. Values set before a failure stay in the object.
 */
#include "documents/cte/RetEventoCTe.h"

#include <stdexcept>
#include <vector>

#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte {

namespace {

using E = TVozuTipoEvento;
using F = TFormatoCampo;
// These are references to functions, so default arguments of the originals are not available
// through them, and each binds only while its function has a single overload.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;
constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";

// The detail group each type is read from; the authority's own events
// have groups the request never writes.
constexpr struct {
  E tipo;
  const char* grupo;
} kGrupos[] = {
    {E::teCCe, "evCCeCTe"},
    {E::teCancelamento, "evCancCTe"},
    {E::teEPEC, "evEPECCTe"},
    {E::teMultiModal, "evRegMultimodal"},
    {E::tePrestDesacordo, "evPrestDesacordo"},
    {E::teCancPrestDesacordo, "evCancPrestDesacordo"},
    {E::teGTV, "evGTV"},
    {E::teComprEntrega, "evCECTe"},
    {E::teCancComprEntrega, "evCancCECTe"},
    {E::teInsucessoEntregaCTe, "evIECTe"},
    {E::teCancInsucessoEntregaCTe, "evCancIECTe"},
    {E::teVinculoPgto, "evVincPgto"},
    {E::teCancVinculoPgto, "evCancVincPgto"},
    {E::teRegistroPassagem, "evCTeRegPassagem"},
    {E::teMDFeAutorizado2, "evCTeAutorizadoMDFe"},
    {E::teRegistroPassagemMDFe, "evCTeRegPassagemAutoMDFe"},
};

// Null means the type has no row in the table, and the caller then leaves the details unread. A
// new event type therefore needs a row here before its details appear.
const char* GrupoDe(E ATipo) {
  for (const auto& g : kGrupos)
    if (g.tipo == ATipo) return g.grupo;
  return nullptr;
}

// A null parent gives an empty list, so callers can loop without checking. The pointers belong to
// the parsed document and are valid only while it lives.
std::vector<const TVozuXmlNode*> Filhos(const TVozuXmlNode* APai, std::string_view ANome) {
  std::vector<const TVozuXmlNode*> lista;
  if (APai == nullptr) return lista;
  for (TVozuXmlNode* n : APai->ChildNodes().FindAllLocal(ANome)) lista.push_back(n);
  return lista;
}

// The ok flag is dropped, so callers cannot tell an unknown code from a known one.
VozuDFeConversao::TVozuTipoAmbiente Ambiente(const std::string& ACodigo) {
  bool ok = false;
  return vknConversao::StrToTpAmb(ok, ACodigo);
}

E TipoEvento(const std::string& ACodigo) {
  bool ok = false;
  return vkteConversaoCTe::StrToTpEventoCTe(ok, ACodigo);
}

// Goes through a double in the requested format. Two decimals are the default; quantities such as
// qCarga ask for four.
vero::rtl::Currency Valor(const TVozuXmlNode* APai, std::string_view ANome, F AFormato = F::fcDecimal2) {
  return vero::rtl::Currency::FromDouble(LerConteudoTag(Filho(APai, ANome), AFormato).AsDouble());
}

double Decimal6(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(Filho(APai, ANome), F::fcDecimal6).AsDouble();
}

// An absent group leaves the person as it was.
void LerPessoa(const TVozuXmlNode* ANo, TInfRemDest& APessoa) {
  if (ANo == nullptr) return;
  APessoa.CNPJCPF = LerCNPJCPFNode(ANo);
  APessoa.IE = Texto(ANo, "IE");
  APessoa.UF = Texto(ANo, "UF");
  APessoa.xNome = Texto(ANo, "xNome");
}

// One routine serves all the event types: it asks for every known field, and those foreign to the
// group are simply not found. A field shared by several types, such as nProt or xJust, is thus
// read in one place. G must not be null; the caller checks it.
void LerDetalhe(const TVozuXmlNode* G, TDetEvento& d) {
  bool ok = false;
  d.descEvento = Texto(G, "descEvento");
  d.nProt = Texto(G, "nProt");
  d.xJust = Texto(G, "xJust");
  d.vICMS = Valor(G, "vICMS");
  d.vICMSST = Valor(G, "vICMSST");
  d.vTPrest = Valor(G, "vTPrest");
  d.vCarga = Valor(G, "vCarga");
  // The taker group is accepted under two names, with toma4 tried first. If neither exists, the
  // taker fields are left alone.
  const TVozuXmlNode* toma = Filho(G, "toma4");
  if (toma == nullptr) toma = Filho(G, "toma04");
  if (toma != nullptr) {
    d.toma = vkteConversaoCTe::StrToTpTomador(ok, Texto(toma, "toma"));
    d.UF = Texto(toma, "UF");
    d.CNPJCPF = LerCNPJCPFNode(toma);
    d.IE = Texto(toma, "IE");
  }
  // An absent modal keeps the value already in the object instead of converting an empty text.
  if (const std::string m = Texto(G, "modal"); !m.empty()) VozuDFeConversao::TryStrToModal(d.modal, m);
  d.UFIni = Texto(G, "UFIni");
  d.UFFim = Texto(G, "UFFim");
  d.xObs = Texto(G, "xOBS");
  // The tag occurs in two spellings, and the second is tried only when the first gave nothing.
  if (d.xObs.empty()) d.xObs = Texto(G, "xObs");
  d.dhEntrega = DataHora(G, "dhEntrega");
  d.nDoc = Texto(G, "nDoc");
  d.xNome = Texto(G, "xNome");
  d.latitude = Decimal6(G, "latitude");
  d.longitude = Decimal6(G, "longitude");
  d.hashEntrega = Texto(G, "hashEntrega");
  d.dhHashEntrega = DataHora(G, "dhHashEntrega");
  d.nProtCE = Texto(G, "nProtCE");
  d.dhTentativaEntrega = DataHora(G, "dhTentativaEntrega");
  d.nTentativa = Inteiro(G, "nTentativa");
  if (const std::string m = Texto(G, "tpMotivo"); !m.empty()) d.tpMotivo = vkteConversaoCTe::StrToTpMotivo(ok, m);
  d.xJustMotivo = Texto(G, "xJustMotivo");
  d.hashTentativaEntrega = Texto(G, "hashTentativaEntrega");
  d.dhHashTentativaEntrega = DataHora(G, "dhHashTentativaEntrega");
  d.nProtIE = Texto(G, "nProtIE");
  // New adds an item to the collection and the fields are filled in place. Nothing is cleared
  // first, so reading twice into the same object would add the items again.
  for (const TVozuXmlNode* c : Filhos(G, "infCorrecao")) {
    TInfCorrecaoCollectionItem* item = d.infCorrecao.New();
    item->grupoAlterado = Texto(c, "grupoAlterado");
    item->campoAlterado = Texto(c, "campoAlterado");
    item->valorAlterado = Texto(c, "valorAlterado");
    item->nroItemAlterado = Inteiro(c, "nroItemAlterado");
  }
  // The small g is one infGTV element, while the capital G remains the whole detail group. Mixing
  // them up still compiles but reads fields from the wrong level.
  for (const TVozuXmlNode* g : Filhos(G, "infGTV")) {
    TInfGTVCollectionItem* item = d.infGTV.New();
    item->nDoc = Texto(g, "nDoc");
    item->id = Texto(g, "id");
    item->serie = Texto(g, "serie");
    item->subserie = Texto(g, "subserie");
    item->dEmi = LerDataFilho(g, "dEmi");
    item->nDV = Inteiro(g, "nDV");
    item->qCarga = Valor(g, "qCarga", F::fcDecimal4);
    item->placa = Texto(g, "placa");
    item->UF = Texto(g, "UF");
    item->RNTRC = Texto(g, "RNTRC");
    // The species lists are nested, so the items go into the collection of this infGTV and not
    // into the event's.
    for (const TVozuXmlNode* e : Filhos(g, "infEspecie")) {
      TInfEspecieCollectionItem* esp = item->infEspecie.New();
      esp->tpEspecie = vkteConversaoCTe::StrToEspecie(ok, Texto(e, "tpEspecie"));
      esp->vEspecie = Valor(e, "vEspecie");
    }
    LerPessoa(Filho(g, "rem"), item->rem);
    LerPessoa(Filho(g, "dest"), item->dest);
  }
  for (const TVozuXmlNode* e : Filhos(G, "infEntrega")) d.infEntrega.New()->chNFe = Texto(e, "chNFe");
  if (const TVozuXmlNode* m = Filho(G, "MDFe")) {
    d.MDFe.chMDFe = Texto(m, "chMDFe");
    // This is the modal inside the MDFe group, kept apart from the event's own modal read earlier.
    if (const std::string t = Texto(m, "modal"); !t.empty()) VozuDFeConversao::TryStrToModal(d.MDFe.modal, t);
    d.MDFe.dhEmi = DataHora(m, "dhEmi");
    d.MDFe.nProt = Texto(m, "nProt");
    d.MDFe.dhRecbto = DataHora(m, "dhRecbto");
  }
  LerPessoa(Filho(G, "emit"), d.emit);
  d.cUFTransito = Inteiro(G, "cUFTransito");
  d.cUnidFiscal = Inteiro(G, "cUnidFiscal");
  d.xUnidFiscal = Texto(G, "xUnidFiscal");
  d.dhPass = DataHora(G, "dhPass");
  d.CPFFunc = Texto(G, "CPFFunc");
  d.xFunc = Texto(G, "xFunc");
  d.tpTransm = Texto(G, "tpTransm");
  d.tpSentido = Texto(G, "tpSentido");
  d.placa = Texto(G, "placa");
  d.SegCodBarras = Texto(G, "SegCodBarras");
  d.chMDFe = Texto(G, "chMDFe");
  d.nProtVincPgto = Texto(G, "nProtVincPgto");
  if (const TVozuXmlNode* p = Filho(G, "pgto")) {
    d.pgto.nPag = Inteiro(p, "nPag");
    d.pgto.idTransacao = Texto(p, "idTransacao");
    d.pgto.tpMeioPgto = Texto(p, "tpMeioPgto");
    d.pgto.CNPJReceb = Texto(p, "CNPJReceb");
    d.pgto.CNPJBasePSP = Texto(p, "CNPJBasePSP");
  }
}

// Fills the event in steps and stops at the first missing part, leaving later fields untouched.
void LerInfEvento(const TVozuXmlNode* I, TInfEvento& ev) {
  if (I == nullptr) return;
  ev.Id = LerConteudoAtributo(I->Attributes().Find("Id"));
  ev.tpAmb = Ambiente(Texto(I, "tpAmb"));
  ev.cOrgao = Inteiro(I, "cOrgao");
  ev.CNPJ = LerCNPJCPFNode(I);
  ev.chCTe = Texto(I, "chCTe");
  ev.dhEvento = DataHora(I, "dhEvento");
  // Must be read before detEvento is entered, because the type decides which child group holds the
  // details. For teCCe, for example, that child is evCCeCTe.
  ev.tpEvento = TipoEvento(Texto(I, "tpEvento"));
  ev.nSeqEvento = Inteiro(I, "nSeqEvento");
  const TVozuXmlNode* D = Filho(I, "detEvento");
  if (D == nullptr) return;
  ev.versaoEvento = LerConteudoAtributo(D->Attributes().Find("versaoEvento"));
  const char* grupo = GrupoDe(ev.tpEvento);
  // An event of a type without a row keeps its header and versaoEvento; only the details are left
  // out.
  if (grupo == nullptr) return;
  if (const TVozuXmlNode* G = Filho(D, grupo)) LerDetalhe(G, ev.detEvento);
}

}  // namespace

// True means the text was parsed, not that something was recognised: a root with another name
// reads nothing and still gives true.
bool TRetEventoCTe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    // Adds one item for each infEvento of the answer.
    auto lerRespostas = [this](const TVozuXmlNode* ARet) {
      for (const TVozuXmlNode* i : Filhos(ARet, "infEvento")) {
        TRetInfEvento& r = retEvento.New()->RetInfEvento;
        // The raw element is kept beside the parsed fields, so the answer can be used as it was
        // received.
        r.XML = i->OuterXml();
        r.Id = LerConteudoAtributo(i->Attributes().Find("Id"));
        r.tpAmb = Ambiente(Texto(i, "tpAmb"));
        r.verAplic = Texto(i, "verAplic");
        r.cOrgao = Inteiro(i, "cOrgao");
        r.cStat = Inteiro(i, "cStat");
        r.xMotivo = Texto(i, "xMotivo");
        r.chCTe = Texto(i, "chCTe");
        r.tpEvento = TipoEvento(Texto(i, "tpEvento"));
        r.xEvento = Texto(i, "xEvento");
        r.nSeqEvento = Inteiro(i, "nSeqEvento");
        r.CNPJDest = Texto(i, "CNPJDest");
        r.dhRegEvento = DataHora(i, "dhRegEvento");
        r.nProt = Texto(i, "nProt");
        // The object's own status is overwritten on each pass, so the last answer wins: with cStat
        // 135 and then 136, it ends as 136 while both items keep theirs.
        tpAmb = r.tpAmb;
        cStat = r.cStat;
        xMotivo = r.xMotivo;
      }
    };
    const std::string nome = raiz != nullptr ? raiz->LocalName() : std::string();
    if (nome == "procEventoCTe") {
      versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
      // The event element is accepted as eventoCTe or as the generic evento, in that order.
      const TVozuXmlNode* evento = Filho(raiz, "eventoCTe");
      if (evento == nullptr) evento = Filho(raiz, "evento");
      // Caught at the end of this method, so the caller sees false. The versao read just before
      // remains set.
      if (evento == nullptr) throw std::runtime_error("procEventoCTe sem evento");
      LerSignature(Filho(evento, "Signature"), Signature);
      LerInfEvento(Filho(evento, "infEvento"), InfEvento);
      if (const TVozuXmlNode* ret = Filho(raiz, "retEventoCTe")) lerRespostas(ret);
    } else if (nome == "retEventoCTe") {
      lerRespostas(raiz);
    } else if (nome == "eventoCTe" || nome == "evento") {
      LerInfEvento(Filho(raiz, "infEvento"), InfEvento);
      LerSignature(Filho(raiz, "Signature"), Signature);
    }
    return true;
  } catch (...) {
    return false;
  }
}

// The protocol holder gets the namespace as attribute text with its leading space, plus the
// wrapper and document tag names. The path given here is the one it takes the document from.
TRetConsSitCTe::TRetConsSitCTe(const std::string& APath)
    : fprotCTe(std::make_unique<TProcDFe>("", std::string(" xmlns=\"") + cNameSpaceCTe + "\"", "cteProc", "CTe")),
      fretCancCTe(std::make_unique<TRetCancCTe>()),
      fprocEventoCTe(std::make_unique<TRetEventoCTeCollection>()) {
  fprotCTe->PathDFe = APath;
}

bool TRetConsSitCTe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    // Unlike the event reader, a document without a root counts as a failure here.
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    verAplic = Texto(raiz, "verAplic");
    tpAmb = Ambiente(Texto(raiz, "tpAmb"));
    cUF = Inteiro(raiz, "cUF");
    nRec = Texto(raiz, "nRec");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Texto(raiz, "xMotivo");
    dhRecbto = DataHora(raiz, "dhRecbto");
    chCTe = Texto(raiz, "chCTe");

    // The protocol is read for these statuses only; with another one a protCTe in the answer is
    // ignored, and the protocol object keeps what it held.
    const bool comProtocolo = cStat == 100 || cStat == 101 || cStat == 104 || cStat == 150 || cStat == 151 ||
                              cStat == 155;
    if (const TVozuXmlNode* prot = Filho(raiz, "protCTe"); comProtocolo && prot != nullptr) {
      XMLprotCTe = prot->OuterXml();
      if (const TVozuXmlNode* inf = Filho(prot, "infProt")) {
        TProcDFe& p = *fprotCTe;
        // A code other than 1 or 2 raises, and the reading fails.
        p.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(inf, "tpAmb"));
        p.verAplic = Texto(inf, "verAplic");
        p.chDFe = Texto(inf, "chCTe");
        p.dhRecbto = DataHora(inf, "dhRecbto");
        p.nProt = Texto(inf, "nProt");
        p.digVal = Texto(inf, "digVal");
        p.cStat = Inteiro(inf, "cStat");
        p.xMotivo = Texto(inf, "xMotivo");
        if (const TVozuXmlNode* fisco = Filho(inf, "infFisco")) {
          p.cMsg = Inteiro(fisco, "cMsg");
          p.xMsg = Texto(fisco, "xMsg");
        }
      }
    }
    TRetCancCTe& canc = *fretCancCTe;
    // Reset before the check, so a cStat of 0 tells that this answer brought no cancellation data.
    // The other fields of the object are not reset.
    canc.cStat = 0;
    // These statuses are also in the list above, so a 101 can fill both the protocol and the
    // cancellation, while a 100 fills the protocol alone.
    if (const TVozuXmlNode* ic = Filho(raiz, "infCanc");
        (cStat == 101 || cStat == 151 || cStat == 155) && ic != nullptr) {
      canc.tpAmb = Ambiente(Texto(ic, "tpAmb"));
      canc.verAplic = Texto(ic, "verAplic");
      canc.cStat = Inteiro(ic, "cStat");
      canc.xMotivo = Texto(ic, "xMotivo");
      canc.cUF = Inteiro(ic, "cUF");
      canc.chCTe = Texto(ic, "chCTe");
      canc.dhRecbto = DataHora(ic, "dhRecbto");
      canc.nProt = Texto(ic, "nProt");
    }
    // A new collection for each read keeps events from piling up. The old one is destroyed here,
    // so references to its items must not outlive this point.
    fprocEventoCTe = std::make_unique<TRetEventoCTeCollection>();
    for (const TVozuXmlNode* pe : Filhos(raiz, "procEventoCTe")) {
      TRetEventoCTe& r = fprocEventoCTe->New()->RetEventoCTe;
      // The text must be in place before LerXml, which parses from it. The result is not checked:
      // an event that cannot be read still keeps its entry and its XML, and the rest of the answer
      // goes on.
      r.XmlRetorno = pe->OuterXml();
      r.XML = r.XmlRetorno;
      r.LerXml();
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vero::documents::cte
