// Reading an event batch back: from event XML, and from the event INI
// layout.

#include "documents/nfe/eventos/EventoNFe.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfe/eventos/EventoNFeCampos.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using namespace evento;
using vero::rtl::TMemIniFile;

std::string Numero(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

// The test for quantity and amount keys: "0" or "12,5" keeps a series going, while an empty or
// purely alphabetic value ends it.
bool TemDigito(const std::string& AValor) { return AValor.find_first_of("0123456789") != std::string::npos; }

// A numbered series: the section's name, its width, the key whose absence
// ends it.
template <typename Ler>
void Serie(const std::string& AGrupo, int ALargura, Ler ALer) {
  // An upper bound taken from the counter's width, so the loop ends even if the reader never
  // returns false.
  const int64_t ultimo = vero::foundation::MaiorContador(ALargura);
  for (int n = 1; n <= ultimo; ++n) {
    // The number is padded to the width: group "detPag" with width 3 gives detPag001 for n = 1.
    const std::string secao = AGrupo + Numero(n, ALargura);
    if (!ALer(secao, n)) break;
  }
}

// A series of sections that ends at the first one whose key, read with the
// default "FIM", is "FIM" or fails the test.
template <typename Item, typename Ler>
void SerieAte(const TMemIniFile& ini, const std::string& AGrupo, int ALargura, std::string_view AChave,
              bool (*AContinua)(const std::string&), TListaEvento<Item>& ALista, Ler ALer) {
  // The item is created only after the key passes both tests, so the section that ends the series
  // leaves no blank item in the list.
  Serie(AGrupo, ALargura, [&](const std::string& secao, int n) {
    const std::string v = ini.ReadString(secao, AChave, "FIM");
    if (v == "FIM" || !AContinua(v)) return false;
    ALer(secao, n, *ALista.New());
    return true;
  });
}

bool NaoVazio(const std::string& v) { return !v.empty(); }

// Reads the numbered items of a reform event, each one spread over sections that share a number:
// gConsumo002 takes its stock data from gControleEstoque002. The cast to the base is what lets one
// value table serve different item types.
template <typename Item, typename Estoque>
void SerieReforma(const TMemIniFile& ini, const std::string& AGrupo, TListaEvento<Item>& ALista,
                  const TGrupoItens<Estoque>& AItens) {
  SerieAte(ini, AGrupo, 3, "nItem", &NaoVazio, ALista, [&](const std::string& secao, int n, Item& item) {
    LerCamposIni(ini, secao, static_cast<TItemReforma<Estoque>&>(item), AItens.Valores);
    LerCamposIni(ini, "gControleEstoque" + Numero(n, 3), item.gControleEstoque, AItens.Estoque);
    // Discarded at compile time for other item types, so they need no DFeReferenciado member.
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>)
      LerCamposIni(ini, "DFeReferenciado" + Numero(n, 3), item.DFeReferenciado, kDFeReferenciado);
  });
}

// Fills one event from its section s. The type has to be settled before the detail is read, since
// it selects the text rows, the layout and the series in the switch.
void LerEvento(const TMemIniFile& ini, const std::string& s, bool ACCe, TInfEvento& ev) {
  bool ok = false;
  TDetEvento& det = ev.detEvento;
  LerCamposIni(ini, s, ev, kEvento);
  // With ACCe the INI's own tpEvento is not consulted and the event is taken as a correction
  // letter. This comes after the kEvento rows so that it has the last word on the type.
  ev.tpEvento = ACCe ? E::teCCe : vknConversaoNFe::StrToTpEventoNFe(ok, ini.ReadString(s, "tpEvento", ""));
  LerCamposIni(ini, s, det, kDetalheIni);
  if (ev.tpEvento != E::teEPECNFe) LerCamposIni(ini, s, det, kTextosIni);
  // A null layout is normal: such an event keeps the rows read above and whatever its case in the
  // switch adds.
  if (const TLeiauteDetalhe* leiaute = Detalhe(ev.tpEvento)) {
    LerCamposIni(ini, s, det, leiaute->Cabeca);
    LerCamposIni(ini, s, det, leiaute->Campos);
  }

  switch (ev.tpEvento) {
    case E::teEPECNFe:
      // The recipient has a section of its own, DEST, while the EPEC values come from the event's
      // section.
      LerCamposIni(ini, "DEST", det.dest, kDestEPEC);
      LerCamposIni(ini, s, det, kValoresEPEC);
      break;
    case E::tePedProrrog1:
    case E::tePedProrrog2:
      SerieAte(ini, "itemPedido", 3, "qtdeItem", &TemDigito, det.itemPedido,
               [&](const std::string& sec, int, TitemPedidoCollectionItem& item) {
                 LerCamposIni(ini, sec, item, kItemPedido);
               });
      break;
    case E::teAtorInteressadoNFe:
      LerCamposIni(ini, s, det, kAutorizacaoAtor);
      Serie("autXML", 2, [&](const std::string& sec, int) {
        // Punctuation is stripped before the test, so a document may be typed with dots, slash and
        // dash, and a value made of punctuation alone ends the series just as an empty one does.
        const std::string doc = vero::foundation::OnlyAlphaNum(ini.ReadString(sec, "CNPJCPF", "FIM"));
        if (doc == "FIM" || doc.empty()) return false;
        det.autXML.New()->CNPJCPF = doc;
        return true;
      });
      break;
    case E::teConcFinanceira:
      SerieAte(ini, "detPag", 3, "vPag", &TemDigito, det.detPag,
               [&](const std::string& sec, int, TdetPagCollectionItem& p) {
                 // Four tables read the same section, so the payment, transaction, card and
                 // beneficiary keys of one payment sit side by side in, say, detPag001.
                 LerCamposIni(ini, sec, p, kDetPag);
                 LerCamposIni(ini, sec, p, kDetPagTransacao);
                 LerCamposIni(ini, sec, p, kDetPagCartao);
                 LerCamposIni(ini, sec, p, kDetPagBeneficiario);
               });
      break;
    case E::teImporALCZFM:
      SerieReforma(ini, "gConsumo", det.gConsumoZFM, kItensZFM);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      SerieReforma(ini, "gPerecimento", det.gPerecimentoForn, kItensForn);
      break;
    case E::teFornecNaoRealizPagAntec:
      SerieReforma(ini, "gItemNaoFornecido", det.gItemNaoFornecido, kItensNaoForn);
      break;
    case E::teSolicApropCredPres:
      SerieAte(ini, "gCredPres", 3, "nItem", &NaoVazio, det.gCredPres,
               [&](const std::string& sec, int n, TgCredPresCollectionItem& item) {
                 LerCamposIni(ini, sec, item, kCredPres);
                 // The pairs hold pointers so that the values land in the item itself. The item's
                 // number links the sections: gCredPres002 goes with gIBS002 and gCBS002.
                 for (const auto& [grupo, tributo] : {std::pair<std::string, TgIBSgCBS*>{"gIBS", &item.gIBS},
                                                      std::pair<std::string, TgIBSgCBS*>{"gCBS", &item.gCBS}}) {
                   const std::string secao = grupo + Numero(n, 3);
                   // A tax without a section is left as the new item had it.
                   if (ini.SectionExists(secao)) LerCamposIni(ini, secao, *tributo, kCredPresTributo);
                 }
               });
      break;
    case E::teDestItemConsPessoal:
      SerieReforma(ini, "gConsumo", det.gConsumo, kItensConsumo);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      SerieReforma(ini, "gPerecimento", det.gPerecimento, kItensPerec);
      break;
    case E::teImobilizacaoItem:
      SerieReforma(ini, "gImobilizacao", det.gImobilizacao, kItensImob);
      break;
    case E::teSolicApropCredCombustivel:
      SerieReforma(ini, "gConsumoComb", det.gConsumoComb, kItensComb);
      break;
    case E::teSolicApropCredBensServicos:
      SerieAte(ini, "gCredito", 3, "nItem", &NaoVazio, det.gCredito,
               [&](const std::string& sec, int, TgCreditoCollectionItem& item) {
                 LerCamposIni(ini, sec, item, kCredito);
               });
      break;
    default:
      break;
  }
}

}  // namespace

// Replaces the whole batch, and returns true even when no event section is found; Evento.Count()
// tells whether anything was read.
bool TEventoNFe::LerFromIni(const std::string& AIni, bool ACCe) {
  Evento.Clear();
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  std::string lote = ini.ReadString("EVENTO", "idLote", "");
  // The CCE section is consulted only when EVENTO lacks the key. An idLote that is present but
  // empty is kept as empty and becomes 0 on the next line.
  if (!ini.ValueExists("EVENTO", "idLote")) lote = ini.ReadString("CCE", "idLote", "0");
  idLote = vero::rtl::StrToInt64Def(vero::rtl::Trim(lote), 0);
  const int64_t ultimo = vero::foundation::MaiorContador(3);
  for (int n = 1; n <= ultimo; ++n) {
    const std::string secao = "EVENTO" + Numero(n, 3);
    const std::string chave = ini.ReadString(secao, "chNFe", "FIM");
    // The key decides where the batch ends, so numbering must have no gaps: with EVENTO001 and
    // EVENTO003 but no EVENTO002, just the first is read.
    if (chave == "FIM" || chave.empty()) break;
    LerEvento(ini, secao, ACCe, Evento.New()->InfEvento);
  }
  return true;
}

bool TEventoNFe::LerXML(const std::string& ANomeArquivo) {
  return LerXMLFromString(vero::foundation::CarregarArquivo(ANomeArquivo));
}

// Adds one event to the batch without clearing it, unlike LerFromIni. The parsing is done by
// TRetEventoNFe, and its results are copied field by field into the new item. The item is added
// even when the reading fails, so the caller must look at the result.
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
  // One event was read, so one answer is kept with it: the first.
  if (leitor.retEvento.Count() > 0) CopiarRetInfEvento(*leitor.retEvento.Items(0), item.RetInfEvento);
  return lido;
}

}  // namespace vero::documents::nfe
