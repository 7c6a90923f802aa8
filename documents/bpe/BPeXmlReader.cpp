// The BP-e XML reader: children are found by their exact name, so an
// element with a prefix is not the element of the layout. Blank text
// between elements is never taken for a group. What the rows cannot say
// (the CNPJ/CPF pairs, the attributes, the ICMS group by whatever name it
// has, the indicators with a third value) is read by hand.

#include "documents/bpe/BPeXmlReader.h"

#include <libxml/tree.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "documents/bpe/BPeCampos.h"
#include "documents/bpe/BPeCamposImpostos.h"
#include "documents/bpe/BPeCamposTM.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::bpe {

namespace {

using vero::rtl::Exception;
namespace dfe = VozuDFeConversao;
using No = TVozuXmlNode;
using F = TFormatoCampo;

const No* Filho(const No* pai, std::string_view tag) { return pai == nullptr ? nullptr : pai->ChildNodes().Find(tag); }
std::vector<No*> Filhos(const No* pai, std::string_view tag) {
  return pai == nullptr ? std::vector<No*>{} : pai->ChildNodes().FindAll(tag);
}
std::string Texto(const No* pai, std::string_view tag) {
  return LerConteudoTag(Filho(pai, tag), F::fcTexto).AsString();
}
const No* PrimeiroElemento(const No* pai) {
  if (pai == nullptr) return nullptr;
  for (const No* f : pai->ChildNodes())
    if (f->Handle()->type == XML_ELEMENT_NODE) return f;
  return nullptr;
}

// A number that is not one fails the read instead of giving 0.
void ConferirNumero(const No* no, F formato) {
  if (no == nullptr || !FormatoDecimal(formato)) return;
  const std::string t = vero::rtl::Trim(no->Content());
  if (!t.empty()) vero::foundation::TextoParaFloat(t);
}

template <typename G>
void LerLinha(G& g, const No* no, const TDescricaoCampo<G>& c) {
  ConferirNumero(Filho(no, c.Tag), c.Formato);
  LerCampo(g, no, c);
}

template <typename G>
void Ler(G& g, const No* no, Tabela<G> tabela) {
  for (const TDescricaoCampo<G>& c : tabela)
    if (!c.Tag.empty() && c.Membro.Atribuir != nullptr) LerLinha(g, no, c);
}

// The table's rows but the named ones.
template <typename G>
void LerSem(G& g, const No* no, Tabela<G> tabela, std::initializer_list<std::string_view> fora) {
  for (const TDescricaoCampo<G>& c : tabela) {
    bool pular = c.Tag.empty() || c.Membro.Atribuir == nullptr;
    for (std::string_view f : fora) pular = pular || c.Tag == f;
    if (!pular) LerLinha(g, no, c);
  }
}

// A row the writer writes as text but whose value is a number: its digits
// alone, as every integer element.
template <typename G>
void LerComoInteiro(G& g, const No* no, Tabela<G> tabela, std::string_view tag) {
  TDescricaoCampo<G> c = campos::Linha<G>(tabela, tag);
  c.Formato = F::fcInteiro;
  LerCampo(g, no, c);
}

double Decimal(const No* pai, std::string_view tag, F formato = F::fcDecimal2) {
  const No* no = Filho(pai, tag);
  ConferirNumero(no, formato);
  return LerConteudoTag(no, formato).AsDouble();
}

int Estrito(const No* no, std::string_view atributo) {
  const TVozuXmlAttribute* a = no->Attributes().Find(atributo);
  return vero::rtl::StrToInt(LerConteudoAtributo(a));
}

// ---- protocol ----

void LerProtocolo(TProcDFe& p, const No* prot) {
  const No* inf = Filho(prot, "infProt");
  if (inf == nullptr) return;
  p.tpAmb = dfe::StrToTipoAmbiente(Texto(inf, "tpAmb"));
  p.verAplic = Texto(inf, "verAplic");
  p.chDFe = Texto(inf, "chBPe");
  p.dhRecbto = LerConteudoTag(Filho(inf, "dhRecbto"), F::fcDataHora).AsDateTime();
  p.nProt = Texto(inf, "nProt");
  p.digVal = Texto(inf, "digVal");
  p.cStat = LerConteudoTag(Filho(inf, "cStat"), F::fcInteiro).AsInteger();
  p.xMotivo = Texto(inf, "xMotivo");
  p.cMsg = LerConteudoTag(Filho(inf, "cMsg"), F::fcInteiro).AsInteger();
  p.xMsg = Texto(inf, "xMsg");
}

// ---- identification and parties ----

void LerGCompraGov(TgCompraGovReduzido& g, const No* no) {
  if (no == nullptr) return;
  Ler(g, no, campos::kGCompraGov);
  g.refDFe.Clear();
  for (const No* r : no->ChildNodes().FindAllLocal("refDFeAnt")) {
    // The key is the element's own text (the writer's form), or that of
    // an inner element of the same name.
    const No* dentro = r->ChildNodes().FindLocal("refDFeAnt");
    TrefDFeCollectionItem& item = *g.refDFe.New();
    item.refDFeAnt = LerConteudoTag(dentro != nullptr ? dentro : r, F::fcTexto).AsString();
  }
}

void LerIde(TIde& ide, const No* no) {
  if (no == nullptr) return;
  Ler(ide, no, campos::kIde);
  LerGCompraGov(ide.gCompraGov, Filho(no, "gCompraGov"));
}

void LerEmit(TEmit& e, const No* no) {
  if (no == nullptr) return;
  e.CNPJ = LerCNPJCPFNode(no);
  LerSem(e, no, campos::kEmit, {"CNPJ"});
  if (const No* ender = Filho(no, "enderEmit")) Ler(e.enderEmit, ender, campos::kEnderEmit);
  Ler(e, no, campos::kEmitTAR);
}

void LerEndereco(TenderComp& e, const No* no, Tabela<TenderComp> tabela) {
  if (no == nullptr) return;
  LerSem(e, no, tabela, {"cPais"});
  LerComoInteiro(e, no, tabela, "cPais");
}

void LerComp(TComp& c, const No* no) {
  if (no == nullptr) return;
  LerLinha(c, no, campos::Linha<TComp>(campos::kComp, "xNome"));
  c.CNPJCPF = LerCNPJCPFNode(no);
  if (c.CNPJCPF.empty()) LerLinha(c, no, campos::Linha<TComp>(campos::kComp, "idEstrangeiro"));
  LerLinha(c, no, campos::Linha<TComp>(campos::kComp, "IE"));
  LerEndereco(c.enderComp, Filho(no, "enderComp"), campos::kEnderComp);
}

void LerAgencia(TAgencia& a, const No* no) {
  if (no == nullptr) return;
  LerSem(a, no, campos::kAgencia, {"CNPJ"});
  a.CNPJ = LerCNPJCPFNode(no);
  LerEndereco(a.enderAgencia, Filho(no, "enderAgencia"), campos::kEnderAgencia);
}

// ---- passage, trips, values, payments ----

void LerInfPassagem(TInfPassagem& p, const No* no) {
  if (no == nullptr) return;
  Ler(p, no, campos::kInfPassagem);
  const No* pas = Filho(no, "infPassageiro");
  if (pas == nullptr) return;
  Ler(p.infPassageiro, pas, campos::kInfPassageiroNome);
  p.infPassageiro.CPF = Texto(pas, "CPF");
  Ler(p.infPassageiro, pas, campos::kInfPassageiro);
}

void LerInfViagem(TInfViagemCollectionItem& v, const No* no) {
  LerSem(v, no, campos::kInfViagem, {"poltrona"});
  LerComoInteiro(v, no, campos::kInfViagem, "poltrona");
  if (const No* t = Filho(no, "infTravessia")) Ler(v.infTravessia, t, campos::kInfTravessia);
}

void LerInfValorBPe(TinfValorBPe& v, const No* no) {
  if (no == nullptr) return;
  Ler(v, no, campos::kInfValorBPe);
  for (const No* c : Filhos(no, "Comp")) Ler(*v.Comp.New(), c, campos::kCompValor);
}

void LerPag(TpagCollectionItem& p, const No* no) {
  Ler(p, no, campos::kPag);
  if (const No* card = Filho(no, "card")) Ler(p, card, campos::kCard);
}

void LerPgtoVinc(TpgtoVinc& v, const No* no) {
  for (const No* f : Filhos(no, "pgto")) {
    TpgtoCollectionItem& p = *v.pgto.New();
    p.nPag = Estrito(f, "nPag");
    p.idTransacao = LerConteudoAtributo(f->Attributes().Find("idTransacao"));
    Ler(p, f, campos::kPgto);
  }
}

// ---- taxes ----

// The situation's group, whatever its name: its code and every value any
// situation has, plus those only ever read.
void LerICMS(TICMS& icms, const No* icmsNo) {
  const No* g = PrimeiroElemento(icmsNo);
  if (g == nullptr) return;
  Ler(icms, g, campos::kICMSCST);
  Ler(icms, g, campos::kICMS90);
  icms.pRedBCOutraUF = vero::rtl::Currency::FromDouble(Decimal(g, "pRedBCOutraUF"));
  icms.vBCOutraUF = vero::rtl::Currency::FromDouble(Decimal(g, "vBCOutraUF"));
  icms.pICMSOutraUF = vero::rtl::Currency::FromDouble(Decimal(g, "pICMSOutraUF"));
  icms.vICMSOutraUF = vero::rtl::Currency::FromDouble(Decimal(g, "vICMSOutraUF"));
  Ler(icms, g, campos::kICMS90Deson);
  // The simplified regime is told by its group, not by its code.
  if (Filho(icmsNo, "ICMSSN") != nullptr) icms.CST = TCSTIcms::cstSN;
}

template <typename G>
void LerAliquota(G& g, const No* no, Tabela<G> aliquota, Tabela<G> valor) {
  if (no == nullptr) return;
  Ler(g, no, aliquota);
  if (const No* f = Filho(no, "gDif")) Ler(g.gDif, f, campos::kGDif);
  if (const No* f = Filho(no, "gDevTrib")) Ler(g.gDevTrib, f, campos::kGDevTrib);
  if (const No* f = Filho(no, "gRed")) Ler(g.gRed, f, campos::kGRed);
  Ler(g, no, valor);
}

void LerIBSCBS(TIBSCBS& t, const No* no) {
  if (no == nullptr) return;
  Ler(t, no, campos::kIBSCBS);
  // Absent is none, "1" yes, "0" no, anything else fails.
  t.indDoacao = dfe::StrToIndicadorEx(Texto(no, "indDoacao"));
  if (const No* g = Filho(no, "gIBSCBS")) {
    TgIBSCBS& v = t.gIBSCBS;
    Ler(v, g, campos::kGIBSCBS);
    Ler(v, g, campos::kGIBSCBSVIBS);
    LerAliquota(v.gIBSUF, Filho(g, "gIBSUF"), Tabela<TgIBSUFValores>(campos::kGIBSUFAliquota),
                Tabela<TgIBSUFValores>(campos::kGIBSUFValor));
    LerAliquota(v.gIBSMun, Filho(g, "gIBSMun"), Tabela<TgIBSMunValores>(campos::kGIBSMunAliquota),
                Tabela<TgIBSMunValores>(campos::kGIBSMunValor));
    LerAliquota(v.gCBS, Filho(g, "gCBS"), Tabela<TgCBSValores>(campos::kGCBSAliquota),
                Tabela<TgCBSValores>(campos::kGCBSValor));
    if (const No* f = Filho(g, "gTribRegular")) Ler(v.gTribRegular, f, campos::kGTribRegular);
    if (const No* f = Filho(g, "gTribCompraGov")) Ler(v.gTribCompraGov, f, campos::kGTribCompraGov);
  }
  if (const No* f = Filho(no, "gEstornoCred")) Ler(t.gEstornoCred, f, campos::kGEstornoCred);
}

void LerIBSCBSTot(TIBSCBSTot& t, const No* no) {
  if (no == nullptr) return;
  Ler(t, no, campos::kIBSCBSTot);
  if (const No* g = Filho(no, "gIBS")) {
    if (const No* f = Filho(g, "gIBSUF")) Ler(t.gIBS.gIBSUF, f, campos::kGIBSUFTot);
    if (const No* f = Filho(g, "gIBSMun")) Ler(t.gIBS.gIBSMun, f, campos::kGIBSMunTot);
    Ler(t.gIBS, g, campos::kGIBSTot);
  }
  if (const No* f = Filho(no, "gCBS")) Ler(t.gCBS, f, campos::kGCBSTot);
  if (const No* f = Filho(no, "gEstornoCred")) Ler(t.gEstornoCred, f, campos::kGEstornoCred);
}

void LerImp(TImp& imp, const No* no) {
  if (no == nullptr) return;
  Ler(imp, no, campos::kImp);
  LerICMS(imp.ICMS, Filho(no, "ICMS"));
  if (const No* f = Filho(no, "ICMSUFFim")) {
    Ler(imp.ICMSUFFim, f, campos::kICMSUFFim);
    imp.ICMSUFFim.pICMSInterPart = vero::rtl::Currency::FromDouble(Decimal(f, "pICMSInterPart"));
  }
  LerIBSCBS(imp.IBSCBS, Filho(no, "IBSCBS"));
  Ler(imp, no, campos::kImpTotal);
}

// A TM trip's imp: its ICMS group, the fiscal note (inside ICMS where the
// writer puts it, or in imp) and its IBSCBS.
void LerImpViagem(TImp& imp, const No* no) {
  if (no == nullptr) return;
  const No* icms = Filho(no, "ICMS");
  LerICMS(imp.ICMS, icms);
  Ler(imp, Filho(no, "infAdFisco") != nullptr ? no : icms, campos::kImpViagem);
  LerIBSCBS(imp.IBSCBS, Filho(no, "IBSCBS"));
}

// ---- BP-e TM ----

void LerDetBPeTM(TdetBPeTMCollectionItem& v, const No* no) {
  int id = 0;
  v.idEqpCont = vero::rtl::TryStrToInt(LerConteudoAtributo(no->Attributes().Find("idEqpCont")), id) ? id : 0;
  Ler(v, no, campos::kDetBPeTM);
  v.det.Clear();
  for (const No* f : Filhos(no, "det")) {
    TdetCollectionItem& d = *v.det.New();
    d.nViagem = Estrito(f, "nViagem");
    Ler(d, f, campos::kDet);
    LerImpViagem(d.imp, Filho(f, "imp"));
    d.Comp.Clear();
    for (const No* c : Filhos(f, "Comp")) Ler(*d.Comp.New(), c, campos::kDetComp);
  }
}

void LerTotal(Ttotal& t, const No* no) {
  if (no == nullptr) return;
  Ler(t, no, campos::kTotal);
  if (const No* f = Filho(no, "ICMSTot")) Ler(t, f, campos::kICMSTot);
  LerIBSCBSTot(t.IBSCBSTot, Filho(no, "IBSCBSTot"));
  Ler(t, no, campos::kTotalDFe);
}

// ---- closing groups ----

void LerInfRespTec(TinfRespTec& r, const No* no) {
  if (no == nullptr) return;
  r.CNPJ = Texto(no, "CNPJ");
  Ler(r, no, campos::kInfRespTec);
  Ler(r, no, campos::kInfRespTecCSRT);
}

void LerSupl(TinfBPeSupl& s, const No* no) {
  if (no == nullptr) return;
  Ler(s, no, campos::kInfBPeSupl);
  // A text that carries the markers literally.
  std::string& qr = s.qrCodBPe;
  if (const size_t i = qr.find("<![CDATA["); i != std::string::npos) qr.erase(i, 9);
  if (const size_t i = qr.find("]]>"); i != std::string::npos) qr.erase(i, 3);
}

void LerInfBPe(TBPe& b, const No* inf) {
  LerIde(b.ide, Filho(inf, "ide"));
  LerEmit(b.emit, Filho(inf, "emit"));
  if (b.ide.tpBPe == TTipoBPe::tbBPeTM) {
    for (const No* f : Filhos(inf, "detBPeTM")) LerDetBPeTM(*b.detBPeTM.New(), f);
    LerTotal(b.total, Filho(inf, "total"));
  } else {
    LerComp(b.comp, Filho(inf, "comp"));
    LerAgencia(b.agencia, Filho(inf, "agencia"));
    if (const No* f = Filho(inf, "infBPeSub")) Ler(b.infBPeSub, f, campos::kInfBPeSub);
    LerInfPassagem(b.infPassagem, Filho(inf, "infPassagem"));
    for (const No* f : Filhos(inf, "infViagem")) LerInfViagem(*b.infViagem.New(), f);
    LerInfValorBPe(b.infValorBPe, Filho(inf, "infValorBPe"));
    LerImp(b.imp, Filho(inf, "imp"));
    for (const No* f : Filhos(inf, "pag")) LerPag(*b.pag.New(), f);
    LerPgtoVinc(b.pgtoVinc, Filho(inf, "pgtoVinc"));
  }
  for (const No* f : Filhos(inf, "autXML")) b.autXML.New()->CNPJCPF = LerCNPJCPFNode(f);
  if (const No* f = Filho(inf, "infAdic")) Ler(b.infAdic, f, campos::kInfAdic);
  LerInfRespTec(b.infRespTec, Filho(inf, "infRespTec"));
}

}  // namespace

bool TBPeXmlReader::LerXml() {
  if (bpe_ == nullptr) throw Exception("Destino não informado, informe a classe [TBPe] de destino.");
  if (vero::foundation::TextoVazio(Arquivo())) throw Exception("Arquivo xml da BPe não carregado.");
  Document().Clear();
  Document().LoadFromXml(Arquivo());
  TBPe& b = *bpe_;

  const No* raiz = Document().Root();
  const No* bilhete = raiz;
  if (raiz != nullptr && (raiz->Name() == "BPeProc" || raiz->Name() == "bpeProc")) {
    LerProtocolo(b.procBPe, Filho(raiz, "protBPe"));
    // A processed TM ticket is read whole, like the ticket.
    bilhete = Filho(raiz, "BPe");
    if (bilhete == nullptr) bilhete = Filho(raiz, "BPeTM");
  }
  if (bilhete == nullptr) return true;

  const No* inf = Filho(bilhete, "infBPe");
  if (inf == nullptr) throw Exception("Arquivo xml incorreto.");
  const TVozuXmlAttribute* id = inf->Attributes().Find("Id");
  if (id == nullptr) throw Exception("Não encontrei o atributo: Id");
  b.infBPe.Id = id->Content();
  const TVozuXmlAttribute* versao = inf->Attributes().Find("versao");
  if (versao == nullptr) throw Exception("Não encontrei o atributo: versao");
  b.infBPe.versao = vero::foundation::TextoParaFloat(versao->Content());

  LerInfBPe(b, inf);
  LerSupl(b.infBPeSupl, Filho(bilhete, "infBPeSupl"));
  LerSignature(Filho(bilhete, "Signature"), b.signature);
  return true;
}

}  // namespace vero::documents::bpe
