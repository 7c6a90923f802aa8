// Reading an event batch back: from event XML, and from the event INI
// layout.

#include "documents/nfe/eventos/EventoNFe.h"

#include "documents/nfe/NFeIniCampos.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using E = TVozuTipoEvento;
using vero::rtl::TMemIniFile;

std::string Numero(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

// A date-time key; a text that is no date ends the reading naming the key.
vero::rtl::TDateTime DataHora(const TMemIniFile& ini, const std::string& secao, const char* chave) {
  const std::string v = vero::rtl::Trim(ini.ReadString(secao, chave, ""));
  if (v.empty() || v == "0") return 0;
  try {
    return vero::foundation::TextoParaDataHora(v);
  } catch (const vero::rtl::EConvertError&) {
    FalhaChaveIni(secao, chave, "uma data", v);
  }
}

double Num(const std::string& AValor) { return vero::foundation::TextoParaFloatDef(AValor, 0); }

bool TemDigito(const std::string& AValor) { return AValor.find_first_of("0123456789") != std::string::npos; }

TvknTipoAutor Autor(const TMemIniFile& ini, const std::string& s, const char* def) {
  bool ok = false;
  const TvknTipoAutor t = vknConversaoNFe::StrToTipoAutor(ok, ini.ReadString(s, "tpAutor", def));
  return ok ? t : TvknTipoAutor::taEmpresaEmitente;
}

// A numbered series: the section's name, its width, the key whose absence
// ends it.
template <typename Ler>
void Serie(const std::string& AGrupo, int ALargura, Ler ALer) {
  const int64_t ultimo = vero::foundation::MaiorContador(ALargura);
  for (int n = 1; n <= ultimo; ++n) {
    const std::string secao = AGrupo + Numero(n, ALargura);
    if (!ALer(secao, n)) break;
  }
}

template <typename Item>
void SerieReforma(const TMemIniFile& ini, const std::string& AGrupo, TListaEvento<Item>& ALista,
                  void (*AEstoque)(const TMemIniFile&, const std::string&, Item&)) {
  Serie(AGrupo, 3, [&](const std::string& secao, int n) {
    const std::string nItem = ini.ReadString(secao, "nItem", "FIM");
    if (nItem == "FIM" || nItem.empty()) return false;
    Item* item = ALista.New();
    item->nItem = vero::rtl::StrToIntDef(nItem, 0);
    item->vIBS = ini.ReadFloat(secao, "vIBS", 0);
    item->vCBS = ini.ReadFloat(secao, "vCBS", 0);
    AEstoque(ini, "gControleEstoque" + Numero(n, 3), *item);
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>) {
      const std::string ref = "DFeReferenciado" + Numero(n, 3);
      item->DFeReferenciado.nItem = ini.ReadInteger(ref, "nItem", 0);
      item->DFeReferenciado.chaveAcesso = ini.ReadString(ref, "chaveAcesso", "");
    }
    return true;
  });
}

void LerCredPres(const TMemIniFile& ini, const std::string& s, TgIBSgCBS& g) {
  if (!ini.SectionExists(s)) return;
  g.cCredPres = VozuDFeConversao::StrTocCredPres(ini.ReadString(s, "cCredPres", ""));
  g.pCredPres = ini.ReadFloat(s, "pCredPres", 0);
  g.vCredPres = ini.ReadFloat(s, "vCredPres", 0);
}

void LerEvento(const TMemIniFile& ini, const std::string& s, bool ACCe, TInfEvento& ev) {
  bool ok = false;
  TDetEvento& det = ev.detEvento;
  ev.chNFe = ini.ReadString(s, "chNFe", "FIM");
  ev.cOrgao = ini.ReadInteger(s, "cOrgao", 0);
  ev.CNPJ = ini.ReadString(s, "CNPJ", "");
  ev.dhEvento = DataHora(ini, s, "dhEvento");
  ev.tpEvento = ACCe ? E::teCCe : vknConversaoNFe::StrToTpEventoNFe(ok, ini.ReadString(s, "tpEvento", ""));
  ev.nSeqEvento = ini.ReadInteger(s, "nSeqEvento", 1);
  ev.versaoEvento = ini.ReadString(s, "versaoEvento", "1.00");
  det.cOrgaoAutor = ini.ReadInteger(s, "cOrgaoAutor", 0);
  det.verAplic = ini.ReadString(s, "verAplic", "1.0");

  if (ev.tpEvento == E::teEPECNFe) {
    det.tpAutor = Autor(ini, s, "1");
    det.dhEmi = DataHora(ini, s, "dhEmi");
    det.tpNF = ini.ReadString(s, "tpNF", "1") == "0" ? VozuDFeConversao::TTipoNFe::tnEntrada
                                                       : VozuDFeConversao::TTipoNFe::tnSaida;
    det.IE = ini.ReadString(s, "IE", "");
    det.dest.UF = ini.ReadString("DEST", "DestUF", "");
    det.dest.CNPJCPF = ini.ReadString("DEST", "DestCNPJCPF", "");
    det.dest.IE = ini.ReadString("DEST", "DestIE", "");
    det.vNF = vero::rtl::Currency::FromDouble(Num(ini.ReadString(s, "vNF", "")));
    det.vICMS = vero::rtl::Currency::FromDouble(Num(ini.ReadString(s, "vICMS", "")));
    det.vST = vero::rtl::Currency::FromDouble(Num(ini.ReadString(s, "vST", "")));
  } else {
    det.xCorrecao = ini.ReadString(s, "xCorrecao", "");
    det.SetxCondUso(ini.ReadString(s, "xCondUso", ""));
    det.nProt = ini.ReadString(s, "nProt", "");
    det.xJust = ini.ReadString(s, "xJust", "");
    det.chNFeRef = ini.ReadString(s, "chNFeRef", "");
    det.nProtEvento = ini.ReadString(s, "nProtEvento", "");
  }

  switch (ev.tpEvento) {
    case E::tePedProrrog1:
    case E::tePedProrrog2:
      Serie("itemPedido", 3, [&](const std::string& sec, int) {
        const std::string q = ini.ReadString(sec, "qtdeItem", "FIM");
        if (q == "FIM" || !TemDigito(q)) return false;
        TitemPedidoCollectionItem* item = det.itemPedido.New();
        item->numItem = ini.ReadInteger(sec, "numItem", 0);
        item->qtdeItem = vero::rtl::Currency::FromDouble(Num(q));
        return true;
      });
      break;
    case E::teCanPedProrrog1:
    case E::teCanPedProrrog2:
      det.idPedidoCancelado = ini.ReadString(s, "idPedidoCancelado", "");
      break;
    case E::teComprEntregaNFe:
      det.tpAutor = Autor(ini, s, "1");
      det.dhEntrega = DataHora(ini, s, "dhEntrega");
      det.nDoc = ini.ReadString(s, "nDoc", "");
      det.xNome = ini.ReadString(s, "xNome", "");
      det.latGPS = Num(ini.ReadString(s, "latGPS", ""));
      det.longGPS = Num(ini.ReadString(s, "longGPS", ""));
      det.hashComprovante = ini.ReadString(s, "hashComprovante", "");
      det.dhHashComprovante = DataHora(ini, s, "dhHashComprovante");
      break;
    case E::teCancComprEntregaNFe:
      det.tpAutor = Autor(ini, s, "1");
      break;
    case E::teAtorInteressadoNFe:
      det.tpAutor = Autor(ini, s, "1");
      det.tpAutorizacao = vknConversaoNFe::StrToAutorizacao(ok, ini.ReadString(s, "tpAutorizacao", ""));
      if (!ok) det.tpAutorizacao = TAutorizacao::taNaoPermite;
      Serie("autXML", 2, [&](const std::string& sec, int) {
        const std::string doc = vero::foundation::OnlyAlphaNum(ini.ReadString(sec, "CNPJCPF", "FIM"));
        if (doc == "FIM" || doc.empty()) return false;
        det.autXML.New()->CNPJCPF = doc;
        return true;
      });
      break;
    case E::teInsucessoEntregaNFe:
      det.cOrgaoAutor = ini.ReadInteger(s, "cOrgaoAutor", 92);
      det.dhTentativaEntrega = DataHora(ini, s, "dhTentativaEntrega");
      det.nTentativa = ini.ReadInteger(s, "nTentativa", 1);
      det.tpMotivo = vknConversaoNFe::StrToMotivoInsucesso(ok, ini.ReadString(s, "tpMotivo", "1"));
      if (!ok) det.tpMotivo = TtpMotivo::tmNaoEncontrado;
      det.xJustMotivo = ini.ReadString(s, "xJustMotivo", "");
      det.latGPS = Num(ini.ReadString(s, "latGPS", ""));
      det.longGPS = Num(ini.ReadString(s, "longGPS", ""));
      det.hashTentativaEntrega = ini.ReadString(s, "hashTentativaEntrega", "");
      det.dhHashTentativaEntrega = DataHora(ini, s, "dhHashTentativaEntrega");
      det.UF = ini.ReadString(s, "UF", "");
      break;
    case E::teCancInsucessoEntregaNFe:
      det.cOrgaoAutor = ini.ReadInteger(s, "cOrgaoAutor", 92);
      break;
    case E::teConcFinanceira:
      Serie("detPag", 3, [&](const std::string& sec, int) {
        const std::string v = ini.ReadString(sec, "vPag", "FIM");
        if (v == "FIM" || !TemDigito(v)) return false;
        TdetPagCollectionItem* p = det.detPag.New();
        p->indPag = vknConversaoNFe::StrToIndPag(ok, ini.ReadString(sec, "indPag", ""));
        if (!ok) p->indPag = vknConversaoNFe::TvknIndicadorPagamento::ipVista;
        p->tPag = vknConversaoNFe::StrToFormaPagamento(ok, ini.ReadString(sec, "tPag", "01"));
        if (!ok) p->tPag = vknConversaoNFe::TvknFormaPagamento::fpDinheiro;
        p->xPag = ini.ReadString(sec, "xPag", "");
        p->vPag = vero::rtl::Currency::FromDouble(Num(v));
        p->dPag = DataHora(ini, sec, "dPag");
        p->CNPJPag = ini.ReadString(sec, "CNPJPag", "");
        p->UFPag = ini.ReadString(sec, "UFPag", "");
        p->CNPJIF = ini.ReadString(sec, "CNPJIF", "");
        p->tBand = vknConversaoNFe::StrToBandeiraCartao(ok, ini.ReadString(sec, "tBand", ""));
        if (!ok) p->tBand = vknConversaoNFe::TvknBandeiraCartao::bcVisa;
        p->cAut = ini.ReadString(sec, "cAut", "");
        p->CNPJReceb = ini.ReadString(sec, "CNPJReceb", "");
        p->UFReceb = ini.ReadString(sec, "UFReceb", "");
        return true;
      });
      break;
    case E::teCancGenerico:
      det.tpEventoAut = ini.ReadString(s, "tpEventoAut", "");
      break;
    case E::tePagIntegLibCredPresAdq:
      det.tpAutor = Autor(ini, s, "1");
      break;
    case E::teImporALCZFM:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgConsumoZFMCollectionItem>(ini, "gConsumo", det.gConsumoZFM, [](const TMemIniFile& i, const std::string& g, TgConsumoZFMCollectionItem& it) {
        it.gControleEstoque.qtde = i.ReadFloat(g, "qtde", 0);
        it.gControleEstoque.unidade = i.ReadString(g, "unidade", "");
      });
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgPerecimentoFornCollectionItem>(ini, "gPerecimento", det.gPerecimentoForn, [](const TMemIniFile& i, const std::string& g, TgPerecimentoFornCollectionItem& it) {
        it.gControleEstoque.qPerecimento = i.ReadFloat(g, "qPerecimento", 0);
        it.gControleEstoque.uPerecimento = i.ReadString(g, "uPerecimento", "");
        it.gControleEstoque.vIBS = i.ReadFloat(g, "vIBS", 0);
        it.gControleEstoque.vCBS = i.ReadFloat(g, "vCBS", 0);
      });
      break;
    case E::teFornecNaoRealizPagAntec:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgItemNaoFornecidoCollectionItem>(ini, "gItemNaoFornecido", det.gItemNaoFornecido, [](const TMemIniFile& i, const std::string& g, TgItemNaoFornecidoCollectionItem& it) {
        it.gControleEstoque.qNaoFornecida = i.ReadFloat(g, "qNaoFornecida", 0);
        it.gControleEstoque.uNaoFornecida = i.ReadString(g, "uNaoFornecida", "");
      });
      break;
    case E::teSolicApropCredPres:
      det.tpAutor = Autor(ini, s, "1");
      Serie("gCredPres", 3, [&](const std::string& sec, int n) {
        const std::string nItem = ini.ReadString(sec, "nItem", "FIM");
        if (nItem == "FIM" || nItem.empty()) return false;
        TgCredPresCollectionItem* item = det.gCredPres.New();
        item->nItem = vero::rtl::StrToIntDef(nItem, 0);
        item->vBC = ini.ReadFloat(sec, "vBC", 0);
        LerCredPres(ini, "gIBS" + Numero(n, 3), item->gIBS);
        LerCredPres(ini, "gCBS" + Numero(n, 3), item->gCBS);
        return true;
      });
      break;
    case E::teDestItemConsPessoal:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgConsumoCollectionItem>(ini, "gConsumo", det.gConsumo, [](const TMemIniFile& i, const std::string& g, TgConsumoCollectionItem& it) {
        it.gControleEstoque.qConsumo = i.ReadFloat(g, "qConsumo", 0);
        it.gControleEstoque.uConsumo = i.ReadString(g, "uConsumo", "");
      });
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgPerecimentoCollectionItem>(ini, "gPerecimento", det.gPerecimento, [](const TMemIniFile& i, const std::string& g, TgPerecimentoCollectionItem& it) {
        it.gControleEstoque.qPerecimento = i.ReadFloat(g, "qPerecimento", 0);
        it.gControleEstoque.uPerecimento = i.ReadString(g, "uPerecimento", "");
      });
      break;
    case E::teAceiteDebitoApuracaoNotaCredito:
      det.tpAutor = Autor(ini, s, "1");
      det.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(ini.ReadString(s, "indAceitacao", "0")));
      break;
    case E::teImobilizacaoItem:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgImobilizacaoCollectionItem>(ini, "gImobilizacao", det.gImobilizacao, [](const TMemIniFile& i, const std::string& g, TgImobilizacaoCollectionItem& it) {
        it.gControleEstoque.qImobilizado = i.ReadFloat(g, "qImobilizado", 0);
        it.gControleEstoque.uImobilizado = i.ReadString(g, "uImobilizado", "");
      });
      break;
    case E::teSolicApropCredCombustivel:
      det.tpAutor = Autor(ini, s, "1");
      SerieReforma<TgConsumoCombCollectionItem>(ini, "gConsumoComb", det.gConsumoComb, [](const TMemIniFile& i, const std::string& g, TgConsumoCombCollectionItem& it) {
        it.gControleEstoque.qComb = i.ReadFloat(g, "qComb", 0);
        it.gControleEstoque.uComb = i.ReadString(g, "uComb", "");
      });
      break;
    case E::teSolicApropCredBensServicos:
      det.tpAutor = Autor(ini, s, "1");
      Serie("gCredito", 3, [&](const std::string& sec, int) {
        const std::string nItem = ini.ReadString(sec, "nItem", "FIM");
        if (nItem == "FIM" || nItem.empty()) return false;
        TgCreditoCollectionItem* item = det.gCredito.New();
        item->nItem = vero::rtl::StrToIntDef(nItem, 0);
        item->vCredIBS = ini.ReadFloat(sec, "vCredIBS", 0);
        item->vCredCBS = ini.ReadFloat(sec, "vCredCBS", 0);
        return true;
      });
      break;
    case E::teManifPedTransfCredIBSSucessao:
    case E::teManifPedTransfCredCBSSucessao:
      det.tpAutor = Autor(ini, s, "8");
      det.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(ini.ReadString(s, "indAceitacao", "")));
      break;
    case E::teAtualizacaoDataPrevisaoEntrega:
      det.tpAutor = Autor(ini, s, "1");
      det.dPrevEntrega = ini.ReadDate(s, "dPrevEntrega", 0);
      break;
    default:
      break;
  }
}

}  // namespace

bool TEventoNFe::LerFromIni(const std::string& AIni, bool ACCe) {
  Evento.Clear();
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  std::string lote = ini.ReadString("EVENTO", "idLote", "");
  if (!ini.ValueExists("EVENTO", "idLote")) lote = ini.ReadString("CCE", "idLote", "0");
  idLote = vero::rtl::StrToInt64Def(vero::rtl::Trim(lote), 0);
  const int64_t ultimo = vero::foundation::MaiorContador(3);
  for (int n = 1; n <= ultimo; ++n) {
    const std::string secao = "EVENTO" + Numero(n, 3);
    const std::string chave = ini.ReadString(secao, "chNFe", "FIM");
    if (chave == "FIM" || chave.empty()) break;
    LerEvento(ini, secao, ACCe, Evento.New()->InfEvento);
  }
  return true;
}

bool TEventoNFe::LerXML(const std::string& ANomeArquivo) {
  return LerXMLFromString(vero::foundation::CarregarArquivo(ANomeArquivo));
}

bool TEventoNFe::LerXMLFromString(const std::string& AXml) {
  TRetEventoNFe leitor;
  leitor.XmlRetorno = AXml;
  const bool lido = leitor.LerXml();
  TInfEventoCollectionItem& item = *Evento.New();
  item.XmlEvento = AXml;
  TInfEvento& ev = item.InfEvento;
  const TInfEvento& lidoEv = leitor.InfEvento;
  ev.Id = lidoEv.Id;
  ev.cOrgao = lidoEv.GetcOrgao();
  ev.tpAmb = lidoEv.tpAmb;
  ev.CNPJ = lidoEv.CNPJ;
  ev.chNFe = lidoEv.chNFe;
  ev.dhEvento = lidoEv.dhEvento;
  ev.tpEvento = lidoEv.tpEvento;
  ev.nSeqEvento = lidoEv.nSeqEvento;
  ev.versaoEvento = lidoEv.versaoEvento;
  CopiarDetEvento(lidoEv.detEvento, ev.detEvento);
  // Only the first authorised reader is kept.
  while (ev.detEvento.autXML.Count() > 1) ev.detEvento.autXML.Delete(ev.detEvento.autXML.Count() - 1);
  item.signature.URI = leitor.signature.URI;
  item.signature.DigestValue = leitor.signature.DigestValue;
  item.signature.SignatureValue = leitor.signature.SignatureValue;
  item.signature.X509Certificate = leitor.signature.X509Certificate;
  if (leitor.retEvento.Count() > 0) CopiarRetInfEvento(*leitor.retEvento.Items(0), item.RetInfEvento);
  return lido;
}

}  // namespace vero::documents::nfe
