/*
 * Turns event XML back into objects, whether it holds events, the service's answers or both.
 * LerXml looks at the root element's name and from it decides whether to run LerEvento, which
 * fills the event, LerResposta, which fills the batch status and one item per answer, or the two
 * in turn. Most fields come from the layout tables, and a value read by hand is kept off its table
 * row or written after it. Problems inside the helpers are thrown as exceptions, which LerXml
 * turns into a false result.
 */
#include "documents/nfe/eventos/RetEnvEventoNFe.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfe/eventos/EventoNFeCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

// Short local names for the shared helpers, bound as references so that no wrapper is needed.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;

// Turns a missing element into an exception, which lets LerXml chain required steps without
// testing each one.
const TVozuXmlNode* Exigido(const TVozuXmlNode* ANo) {
  if (ANo == nullptr) throw std::runtime_error("elemento ausente");
  return ANo;
}

std::vector<const TVozuXmlNode*> Filhos(const TVozuXmlNode* APai, std::string_view ANome) {
  std::vector<const TVozuXmlNode*> lista;
  // A null parent counts as having no children, so callers can loop over the result directly.
  if (APai == nullptr) return lista;
  for (TVozuXmlNode* n : APai->ChildNodes().FindAllLocal(ANome)) lista.push_back(n);
  return lista;
}

TVozuTipoEvento TipoEvento(const std::string& ACodigo) {
  bool ok = false;
  return vknConversaoNFe::StrToTpEventoNFe(ok, ACodigo);
}

VozuDFeConversao::TVozuTipoAmbiente Ambiente(const std::string& ACodigo) {
  // Given a value up front so that the result is defined whatever the converter does with an empty
  // or unknown code.
  VozuDFeConversao::TVozuTipoAmbiente amb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  VozuDFeConversao::TryStrToTipoAmbiente(amb, ACodigo);
  return amb;
}

// The rows of a table read from the group's element, but for the tags the
// caller reads by hand. A date-time the writer gives as text with the
// State's offset (its INI kind a date) is read as a date-time.
template <typename G>
void Ler(G& grupo, const TVozuXmlNode* no, Tabela<G> campos, std::initializer_list<std::string_view> aMao = {}) {
  for (const TDescricaoCampo<G>& c : campos) {
    if (c.Tag.empty() || c.Membro.Atribuir == nullptr) continue;
    if (std::find(aMao.begin(), aMao.end(), c.Tag) != aMao.end()) continue;
    // The row is copied because the table is shared with other code; the change of format must
    // hold for this reading only.
    TDescricaoCampo<G> linha = c;
    if (linha.Formato == TFormatoCampo::fcTexto && linha.Ini.Tipo == TTipoIni::Data)
      linha.Formato = TFormatoCampo::fcDataHora;
    LerCampo(grupo, no, linha, TBuscaCampo::NomeLocal);
  }
}

// Items are numbered by position, whatever their own attribute says.
template <typename Item, typename Estoque>
void LerItens(const TVozuXmlNode* D, TListaEvento<Item>& ALista, const evento::TGrupoItens<Estoque>& AGrupo) {
  int n = 0;
  for (const TVozuXmlNode* g : Filhos(D, AGrupo.Elemento)) {
    Item* item = ALista.New();
    // Elements numbered 5 and 7 in the XML become items 1 and 2.
    item->nItem = ++n;
    Ler(static_cast<TItemReforma<Estoque>&>(*item), g, AGrupo.Valores);
    // An item without the stock group is accepted and keeps the group as it was created.
    if (const TVozuXmlNode* e = Filho(g, "gControleEstoque")) Ler(item->gControleEstoque, e, AGrupo.Estoque);
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>) {
      if (const TVozuXmlNode* r = Filho(g, "DFeReferenciado")) Ler(item->DFeReferenciado, r, evento::kDFeReferenciado);
    }
  }
}

// The code is read as a number and put back to two digits.
void LerCredPres(const TVozuXmlNode* g, TgIBSgCBS& c) {
  // Both "1" and "01" reach the converter as "01".
  const std::string codigo = vero::foundation::IntToStrZero(Inteiro(g, "cCredPres"), 2);
  VozuDFeConversao::TryStrTocCredPres(c.cCredPres, codigo);
  // The code is kept out of the table pass so that the value converted above is not written over.
  Ler(c, g, evento::kCredPresTributo, {"cCredPres"});
}

// The fields any detail may carry, each once, read whatever the type (an
// event of a type without a layout here still gives its author and its
// texts); the fields only one type has are left to its layout.
const std::vector<evento::Campo>& CamposComuns() {
  // Built once, on the first call, and shared afterwards; it holds copies of the rows.
  static const std::vector<evento::Campo> comuns = [] {
    constexpr std::string_view proprios[] = {"chNFeRef", "tpEventoAut", "dPrevEntrega", "indAceitacao"};
    std::vector<evento::Campo> r;
    for (const evento::TLeiauteDetalhe& d : evento::kDetalhes)
      for (const Tabela<TDetEvento> t : {d.Cabeca, d.Campos})
        for (const evento::Campo& c : t) {
          if (c.Tag.empty() || c.Membro.Atribuir == nullptr) continue;
          if (std::find(std::begin(proprios), std::end(proprios), c.Tag) != std::end(proprios)) continue;
          // When several layouts describe the same tag, the first row met is the one used, so the
          // order of kDetalhes matters here.
          if (std::any_of(r.begin(), r.end(), [&](const evento::Campo& x) { return x.Tag == c.Tag; })) continue;
          r.push_back(c);
        }
    return r;
  }();
  return comuns;
}

// What the tables do not say is read by hand: the sender's and the
// recipient's CNPJ or CPF, the environment and the type, the description,
// the conditions of use (empty gives the letter's own), the numbered items,
// and the codes whose reading fails or keeps the member on an empty text.
void LerEvento(const TVozuXmlNode* I, TInfEvento& ev) {
  using namespace evento;
  ev.Id = LerConteudoAtributo(I->Attributes().Find("Id"));
  // The table pass comes first, so the values read by hand below have the last word.
  Ler(ev, I, kEvento);
  ev.tpAmb = Ambiente(Texto(I, "tpAmb"));
  ev.CNPJ = LerCNPJCPFNode(I);
  // The type must be known before the detail, since both the layout and the switch depend on it.
  ev.tpEvento = TipoEvento(Texto(I, "tpEvento"));
  ev.versaoEvento = Texto(I, "verEvento");
  const TVozuXmlNode* D = Filho(I, "detEvento");
  // An event without a detail is accepted with its header fields alone.
  if (D == nullptr) return;
  TDetEvento& det = ev.detEvento;
  bool ok = false;
  det.descEvento = Texto(D, "descEvento");
  det.SetxCondUso(Texto(D, "xCondUso"));
  Ler(det, D, CamposComuns(), {"tpNF"});
  // Adds the fields reserved to one type. The layout's header rows need no second pass, as
  // CamposComuns covers them; indAceitacao waits for the switch, where only the types that use it
  // convert it.
  if (const TLeiauteDetalhe* leiaute = Detalhe(ev.tpEvento)) Ler(det, D, leiaute->Campos, {"tpNF", "indAceitacao"});
  // An empty text leaves the member alone; "1" means an outgoing note, and any other text, such as
  // "0", an incoming one.
  if (const std::string t = Texto(D, "tpNF"); !t.empty())
    det.tpNF = t == "1" ? VozuDFeConversao::TTipoNFe::tnSaida : VozuDFeConversao::TTipoNFe::tnEntrada;
  if (const std::string t = Texto(D, "tpAutorizacao"); !t.empty())
    det.tpAutorizacao = vknConversaoNFe::StrToAutorizacao(ok, t);

  if (const TVozuXmlNode* d = Filho(D, "dest")) {
    Ler(det.dest, d, kDestEPEC);
    det.dest.CNPJCPF = LerCNPJCPFNode(d);
    // The values belong to the detail object but are looked up inside the dest element, hence d as
    // the source and det as the target.
    Ler(det, d, kValoresEPEC);
  }
  if (const TVozuXmlNode* a = Filho(D, "autXML")) det.autXML.New()->CNPJCPF = LerCNPJCPFNode(a);
  for (const TVozuXmlNode* i : Filhos(D, "itemPedido")) {
    TitemPedidoCollectionItem* item = det.itemPedido.New();
    // The number is an attribute here, and one that is missing or not numeric gives 0.
    item->numItem = vero::rtl::StrToIntDef(LerConteudoAtributo(i->Attributes().Find("numItem")), 0);
    Ler(*item, i, kItemPedido);
  }
  for (const TVozuXmlNode* p : Filhos(D, "detPag")) {
    TdetPagCollectionItem* pag = det.detPag.New();
    pag->indPag = vknConversaoNFe::StrToIndPag(ok, Texto(p, "indPag"));
    // An unknown payment indicator makes the whole reading fail, not just this payment.
    if (!ok) throw std::runtime_error("indPag inválido");
    Ler(*pag, p, kDetPag, {"indPag"});
    Ler(*pag, p, kDetPagTransacao);
    Ler(*pag, p, kDetPagCartao);
    Ler(*pag, p, kDetPagBeneficiario);
  }

  switch (ev.tpEvento) {
    case E::teImporALCZFM:
      LerItens(D, det.gConsumoZFM, kItensZFM);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      LerItens(D, det.gPerecimentoForn, kItensForn);
      break;
    case E::teFornecNaoRealizPagAntec:
      LerItens(D, det.gItemNaoFornecido, kItensNaoForn);
      break;
    case E::teSolicApropCredPres: {
      int n = 0;
      for (const TVozuXmlNode* g : Filhos(D, "gCredPres")) {
        TgCredPresCollectionItem* item = det.gCredPres.New();
        // Numbered by position, as in LerItens; this group has two taxes in place of stock control
        // and so needs its own loop.
        item->nItem = ++n;
        Ler(*item, g, kCredPres);
        if (const TVozuXmlNode* c = Filho(g, "gIBS")) LerCredPres(c, item->gIBS);
        if (const TVozuXmlNode* c = Filho(g, "gCBS")) LerCredPres(c, item->gCBS);
      }
      break;
    }
    case E::teDestItemConsPessoal:
      LerItens(D, det.gConsumo, kItensConsumo);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      LerItens(D, det.gPerecimento, kItensPerec);
      break;
    // An acceptance code the converter does not know fails the reading.
    case E::teAceiteDebitoApuracaoNotaCredito:
    case E::teManifPedTransfCredIBSSucessao:
    case E::teManifPedTransfCredCBSSucessao:
      det.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(Texto(D, "indAceitacao")));
      break;
    case E::teImobilizacaoItem:
      LerItens(D, det.gImobilizacao, kItensImob);
      break;
    case E::teSolicApropCredCombustivel:
      LerItens(D, det.gConsumoComb, kItensComb);
      break;
    case E::teSolicApropCredBensServicos: {
      int n = 0;
      for (const TVozuXmlNode* g : Filhos(D, "gCredito")) {
        TgCreditoCollectionItem* item = det.gCredito.New();
        // The same numbering by position, with a single table per item.
        item->nItem = ++n;
        Ler(*item, g, kCredito);
      }
      break;
    }
    default:
      break;
  }
}

void LerResposta(const TVozuXmlNode* E, TRetEventoNFe& r) {
  r.versao = LerConteudoAtributo(E->Attributes().Find("versao"));
  r.idLote = vero::rtl::StrToInt64Def(Texto(E, "idLote"), 0);
  // A missing environment keeps the value the object already had instead of falling back to
  // Ambiente's default.
  if (const std::string t = Texto(E, "tpAmb"); !t.empty()) r.tpAmb = Ambiente(t);
  r.verAplic = Texto(E, "verAplic");
  r.cOrgao = Inteiro(E, "cOrgao");
  r.cStat = Inteiro(E, "cStat");
  r.xMotivo = Texto(E, "xMotivo");
  for (const TVozuXmlNode* ret : Filhos(E, "retEvento")) {
    const TVozuXmlNode* inf = Filho(ret, "infEvento");
    // An answer without its infEvento is skipped, so the list can be shorter than the number of
    // retEvento elements.
    if (inf == nullptr) continue;
    TRetInfEvento& item = *r.retEvento.New();
    // The raw text is kept because TNFeEnvEvento::TratarResposta places it inside the
    // procEventoNFe document.
    item.XML = inf->OuterXml();
    item.Id = LerConteudoAtributo(inf->Attributes().Find("Id"));
    item.tpAmb = Ambiente(Texto(inf, "tpAmb"));
    item.verAplic = Texto(inf, "verAplic");
    item.cOrgao = Inteiro(inf, "cOrgao");
    item.cStat = Inteiro(inf, "cStat");
    item.xMotivo = Texto(inf, "xMotivo");
    item.chNFe = Texto(inf, "chNFe");
    item.tpEvento = TipoEvento(Texto(inf, "tpEvento"));
    item.xEvento = Texto(inf, "xEvento");
    item.nSeqEvento = Inteiro(inf, "nSeqEvento");
    item.CNPJDest = Texto(inf, "CNPJDest");
    // One member serves both kinds of recipient: the CPF is used when there is no CNPJ.
    if (item.CNPJDest.empty()) item.CNPJDest = Texto(inf, "CPFDest");
    item.emailDest = Texto(inf, "emailDest");
    item.cOrgaoAutor = Inteiro(inf, "cOrgaoAutor");
    item.dhRegEvento = DataHora(inf, "dhRegEvento");
    item.nProt = Texto(inf, "nProt");
    for (const TVozuXmlNode* p : Filhos(inf, "chNFePend")) item.chNFePend.New()->ChavePend = p->Content();
  }
}

}  // namespace

bool TRetEventoNFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    const std::string nome = raiz->LocalName();
    // Both roots have an evento child and are read alike. When an envEvento holds several events,
    // a single one goes to InfEvento.
    if (nome == "procEventoNFe" || nome == "envEvento") {
      versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
      LerEvento(Exigido(Filho(Exigido(Filho(raiz, "evento")), "infEvento")), InfEvento);
      LerResposta(raiz, *this);
    } else if (nome == "NFeDFe") {
      // The bundle holds its events right under the root; an older form
      // nests them one level deeper.
      const TVozuXmlNode* proc = Exigido(Filho(raiz, "procEventoNFe"));
      // Steps into the inner element when there is one, so the lines below serve both forms.
      if (const TVozuXmlNode* interno = Filho(proc, "procEventoNFe")) proc = interno;
      versao = LerConteudoAtributo(proc->Attributes().Find("versao"));
      LerEvento(Exigido(Filho(Exigido(Filho(proc, "evento")), "infEvento")), InfEvento);
      LerResposta(raiz, *this);
    } else if (nome == "retEnvEvento") {
      // A service answer carries no event of its own, so InfEvento is not touched.
      LerResposta(raiz, *this);
    } else if (nome == "evento") {
      LerEvento(Exigido(Filho(raiz, "infEvento")), InfEvento);
    }
    // Looks only at the root's direct children, so a bare evento gives its signature while one
    // nested in a procEventoNFe is not picked up. The break keeps the first.
    for (TVozuXmlNode* n : raiz->ChildNodes().FindAll("Signature")) {
      LerSignature(n, signature);
      break;
    }
    // True means that the XML was parsed without an error. A root with some other name also
    // arrives here, with no event or answer read.
    return true;
  } catch (const std::exception&) {
    // Malformed XML, a missing required element and an invalid indPag all end here. Fields filled
    // before the failure keep their new values.
    return false;
  }
}

}  // namespace vero::documents::nfe
