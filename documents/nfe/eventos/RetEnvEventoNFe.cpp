#include "documents/nfe/eventos/RetEnvEventoNFe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;
constexpr auto& Data = LerDataFilho;

double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcDecimal6).AsDouble();
}

const TVozuXmlNode* Exigido(const TVozuXmlNode* ANo) {
  if (ANo == nullptr) throw std::runtime_error("elemento ausente");
  return ANo;
}

std::vector<const TVozuXmlNode*> Filhos(const TVozuXmlNode* APai, std::string_view ANome) {
  std::vector<const TVozuXmlNode*> lista;
  if (APai == nullptr) return lista;
  for (TVozuXmlNode* n : APai->ChildNodes().FindAllLocal(ANome)) lista.push_back(n);
  return lista;
}

TVozuTipoEvento TipoEvento(const std::string& ACodigo) {
  bool ok = false;
  return vknConversaoNFe::StrToTpEventoNFe(ok, ACodigo);
}

VozuDFeConversao::TVozuTipoAmbiente Ambiente(const std::string& ACodigo) {
  VozuDFeConversao::TVozuTipoAmbiente amb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  VozuDFeConversao::TryStrToTipoAmbiente(amb, ACodigo);
  return amb;
}

// Each item's stock group under its own member names.
void LerEstoque(const TVozuXmlNode* g, TgControleEstoque& e) {
  e.qConsumo = Decimal(g, "qConsumo");
  e.uConsumo = Texto(g, "uConsumo");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoqueZFM& e) {
  e.qtde = Decimal(g, "qtde");
  e.unidade = Texto(g, "unidade");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoquePerecimento& e) {
  e.qPerecimento = Decimal(g, "qPerecimento");
  e.uPerecimento = Texto(g, "uPerecimento");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoquePerecimentoForn& e) {
  e.qPerecimento = Decimal(g, "qPerecimento");
  e.uPerecimento = Texto(g, "uPerecimento");
  e.vIBS = Decimal(g, "vIBS");
  e.vCBS = Decimal(g, "vCBS");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoqueImobilizacao& e) {
  e.qImobilizado = Decimal(g, "qImobilizado");
  e.uImobilizado = Texto(g, "uImobilizado");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoqueComb& e) {
  e.qComb = Decimal(g, "qComb");
  e.uComb = Texto(g, "uComb");
}
void LerEstoque(const TVozuXmlNode* g, TgControleEstoqueItemNaoFornecido& e) {
  e.qNaoFornecida = Decimal(g, "qNaoFornecida");
  e.uNaoFornecida = Texto(g, "uNaoFornecida");
}

// Items are numbered by position, whatever their own attribute says.
template <typename Item>
void LerItens(const TVozuXmlNode* D, std::string_view ATag, TListaEvento<Item>& ALista) {
  int n = 0;
  for (const TVozuXmlNode* g : Filhos(D, ATag)) {
    Item* item = ALista.New();
    item->nItem = ++n;
    item->vIBS = Decimal(g, "vIBS");
    item->vCBS = Decimal(g, "vCBS");
    if (const TVozuXmlNode* e = Filho(g, "gControleEstoque")) LerEstoque(e, item->gControleEstoque);
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>) {
      if (const TVozuXmlNode* r = Filho(g, "DFeReferenciado")) {
        item->DFeReferenciado.nItem = Inteiro(r, "nItem");
        item->DFeReferenciado.chaveAcesso = Texto(r, "chaveAcesso");
      }
    }
  }
}

void LerCredPres(const TVozuXmlNode* g, TgIBSgCBS& c) {
  const std::string codigo = vero::foundation::IntToStrZero(Inteiro(g, "cCredPres"), 2);
  VozuDFeConversao::TryStrTocCredPres(c.cCredPres, codigo);
  c.pCredPres = Decimal(g, "pCredPres");
  c.vCredPres = Decimal(g, "vCredPres");
}

void LerEvento(const TVozuXmlNode* I, TInfEvento& ev) {
  ev.Id = LerConteudoAtributo(I->Attributes().Find("Id"));
  ev.cOrgao = Inteiro(I, "cOrgao");
  ev.tpAmb = Ambiente(Texto(I, "tpAmb"));
  ev.CNPJ = LerCNPJCPFNode(I);
  ev.chNFe = Texto(I, "chNFe");
  ev.dhEvento = DataHora(I, "dhEvento");
  ev.tpEvento = TipoEvento(Texto(I, "tpEvento"));
  ev.nSeqEvento = Inteiro(I, "nSeqEvento");
  ev.versaoEvento = Texto(I, "verEvento");
  const TVozuXmlNode* D = Filho(I, "detEvento");
  if (D == nullptr) return;
  TDetEvento& det = ev.detEvento;
  bool ok = false;
  det.descEvento = Texto(D, "descEvento");
  det.xCorrecao = Texto(D, "xCorrecao");
  det.SetxCondUso(Texto(D, "xCondUso"));
  det.nProt = Texto(D, "nProt");
  det.xJust = Texto(D, "xJust");
  det.cOrgaoAutor = Inteiro(D, "cOrgaoAutor");
  if (const std::string t = Texto(D, "tpAutor"); !t.empty()) det.tpAutor = vknConversaoNFe::StrToTipoAutor(ok, t);
  det.verAplic = Texto(D, "verAplic");
  det.dhEmi = DataHora(D, "dhEmi");
  if (const std::string t = Texto(D, "tpNF"); !t.empty())
    det.tpNF = t == "1" ? VozuDFeConversao::TTipoNFe::tnSaida : VozuDFeConversao::TTipoNFe::tnEntrada;
  det.IE = Texto(D, "IE");
  det.dhEntrega = DataHora(D, "dhEntrega");
  det.nDoc = Texto(D, "nDoc");
  det.xNome = Texto(D, "xNome");
  det.latGPS = Decimal(D, "latGPS");
  det.longGPS = Decimal(D, "longGPS");
  det.hashComprovante = Texto(D, "hashComprovante");
  det.dhHashComprovante = DataHora(D, "dhHashComprovante");
  det.nProtEvento = Texto(D, "nProtEvento");
  det.idPedidoCancelado = Texto(D, "idPedidoCancelado");
  if (const std::string t = Texto(D, "tpAutorizacao"); !t.empty())
    det.tpAutorizacao = vknConversaoNFe::StrToAutorizacao(ok, t);
  det.dhTentativaEntrega = DataHora(D, "dhTentativaEntrega");
  det.nTentativa = Inteiro(D, "nTentativa");
  det.tpMotivo = vknConversaoNFe::StrToMotivoInsucesso(ok, Texto(D, "tpMotivo"));
  det.xJustMotivo = Texto(D, "xJustMotivo");
  det.hashTentativaEntrega = Texto(D, "hashTentativaEntrega");
  det.dhHashTentativaEntrega = DataHora(D, "dhHashTentativaEntrega");

  if (const TVozuXmlNode* d = Filho(D, "dest")) {
    det.dest.UF = Texto(d, "UF");
    det.dest.CNPJCPF = LerCNPJCPFNode(d);
    det.dest.idEstrangeiro = Texto(d, "idEstrangeiro");
    det.dest.IE = Texto(d, "IE");
    det.vNF = vero::rtl::Currency::FromDouble(Decimal(d, "vNF"));
    det.vICMS = vero::rtl::Currency::FromDouble(Decimal(d, "vICMS"));
    det.vST = vero::rtl::Currency::FromDouble(Decimal(d, "vST"));
  }
  if (const TVozuXmlNode* a = Filho(D, "autXML")) det.autXML.New()->CNPJCPF = LerCNPJCPFNode(a);
  for (const TVozuXmlNode* i : Filhos(D, "itemPedido")) {
    TitemPedidoCollectionItem* item = det.itemPedido.New();
    item->numItem = vero::rtl::StrToIntDef(LerConteudoAtributo(i->Attributes().Find("numItem")), 0);
    item->qtdeItem = vero::rtl::Currency::FromDouble(Decimal(i, "qtdeItem"));
  }
  for (const TVozuXmlNode* p : Filhos(D, "detPag")) {
    TdetPagCollectionItem* pag = det.detPag.New();
    pag->indPag = vknConversaoNFe::StrToIndPag(ok, Texto(p, "indPag"));
    if (!ok) throw std::runtime_error("indPag inválido");
    if (const std::string t = Texto(p, "tPag"); !t.empty()) pag->tPag = vknConversaoNFe::StrToFormaPagamento(ok, t);
    pag->xPag = Texto(p, "xPag");
    pag->vPag = vero::rtl::Currency::FromDouble(Decimal(p, "vPag"));
    pag->dPag = Data(p, "dPag");
    pag->CNPJPag = Texto(p, "CNPJPag");
    pag->UFPag = Texto(p, "UFPag");
    pag->CNPJIF = Texto(p, "CNPJIF");
    if (const std::string t = Texto(p, "tBand"); !t.empty()) pag->tBand = vknConversaoNFe::StrToBandeiraCartao(ok, t);
    pag->cAut = Texto(p, "cAut");
    pag->CNPJReceb = Texto(p, "CNPJReceb");
    pag->UFReceb = Texto(p, "UFReceb");
  }

  using E = TVozuTipoEvento;
  switch (ev.tpEvento) {
    case E::teCancSubst:
      det.chNFeRef = Texto(D, "chNFeRef");
      break;
    case E::teCancGenerico:
      det.tpEventoAut = Texto(D, "tpEventoAut");
      det.nProtEvento = Texto(D, "nProtEvento");
      break;
    case E::teImporALCZFM:
      LerItens(D, "gConsumo", det.gConsumoZFM);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      LerItens(D, "gPerecimento", det.gPerecimentoForn);
      break;
    case E::teFornecNaoRealizPagAntec:
      LerItens(D, "gItemNaoFornecido", det.gItemNaoFornecido);
      break;
    case E::teSolicApropCredPres: {
      int n = 0;
      for (const TVozuXmlNode* g : Filhos(D, "gCredPres")) {
        TgCredPresCollectionItem* item = det.gCredPres.New();
        item->nItem = ++n;
        item->vBC = Decimal(g, "vBC");
        if (const TVozuXmlNode* c = Filho(g, "gIBS")) LerCredPres(c, item->gIBS);
        if (const TVozuXmlNode* c = Filho(g, "gCBS")) LerCredPres(c, item->gCBS);
      }
      break;
    }
    case E::teDestItemConsPessoal:
      LerItens(D, "gConsumo", det.gConsumo);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      LerItens(D, "gPerecimento", det.gPerecimento);
      break;
    case E::teAceiteDebitoApuracaoNotaCredito:
    case E::teManifPedTransfCredIBSSucessao:
    case E::teManifPedTransfCredCBSSucessao:
      det.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(Texto(D, "indAceitacao")));
      break;
    case E::teImobilizacaoItem:
      LerItens(D, "gImobilizacao", det.gImobilizacao);
      break;
    case E::teSolicApropCredCombustivel:
      LerItens(D, "gConsumoComb", det.gConsumoComb);
      break;
    case E::teSolicApropCredBensServicos: {
      int n = 0;
      for (const TVozuXmlNode* g : Filhos(D, "gCredito")) {
        TgCreditoCollectionItem* item = det.gCredito.New();
        item->nItem = ++n;
        item->vCredIBS = Decimal(g, "vCredIBS");
        item->vCredCBS = Decimal(g, "vCredCBS");
      }
      break;
    }
    case E::teAtualizacaoDataPrevisaoEntrega:
      det.dPrevEntrega = Data(D, "dPrevEntrega");
      break;
    default:
      break;
  }
}

void LerResposta(const TVozuXmlNode* E, TRetEventoNFe& r) {
  r.versao = LerConteudoAtributo(E->Attributes().Find("versao"));
  r.idLote = vero::rtl::StrToInt64Def(Texto(E, "idLote"), 0);
  if (const std::string t = Texto(E, "tpAmb"); !t.empty()) r.tpAmb = Ambiente(t);
  r.verAplic = Texto(E, "verAplic");
  r.cOrgao = Inteiro(E, "cOrgao");
  r.cStat = Inteiro(E, "cStat");
  r.xMotivo = Texto(E, "xMotivo");
  for (const TVozuXmlNode* ret : Filhos(E, "retEvento")) {
    const TVozuXmlNode* inf = Filho(ret, "infEvento");
    if (inf == nullptr) continue;
    TRetInfEvento& item = *r.retEvento.New();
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
    if (nome == "procEventoNFe" || nome == "envEvento") {
      versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
      LerEvento(Exigido(Filho(Exigido(Filho(raiz, "evento")), "infEvento")), InfEvento);
      LerResposta(raiz, *this);
    } else if (nome == "NFeDFe") {
      // The bundle holds its events right under the root; an older form
      // nests them one level deeper.
      const TVozuXmlNode* proc = Exigido(Filho(raiz, "procEventoNFe"));
      if (const TVozuXmlNode* interno = Filho(proc, "procEventoNFe")) proc = interno;
      versao = LerConteudoAtributo(proc->Attributes().Find("versao"));
      LerEvento(Exigido(Filho(Exigido(Filho(proc, "evento")), "infEvento")), InfEvento);
      LerResposta(raiz, *this);
    } else if (nome == "retEnvEvento") {
      LerResposta(raiz, *this);
    } else if (nome == "evento") {
      LerEvento(Exigido(Filho(raiz, "infEvento")), InfEvento);
    }
    for (TVozuXmlNode* n : raiz->ChildNodes().FindAll("Signature")) {
      LerSignature(n, signature);
      break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents::nfe
