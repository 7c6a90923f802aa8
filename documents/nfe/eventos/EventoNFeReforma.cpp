// The detEvento groups of the IBS/CBS tax-reform events.

#include "documents/nfe/eventos/EventoNFe.h"

#include <string_view>

#include "documents/core/xml/FormatoCampo.h"

namespace vero::documents::nfe {

namespace {

using E = TVozuTipoEvento;
using F = TFormatoCampo;

constexpr std::string_view cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";

// The stock-control fields of a list: tag and ID of the quantity and of the
// unit, and the quantity's size.
struct TEstoque {
  std::string_view Quantidade, IdQuantidade, Unidade, IdUnidade;
  int16_t MaxQuantidade;
};

// The IDs of the item's two values, the element name of the items.
struct TGrupoItens {
  std::string_view Elemento, IdIBS, IdCBS;
  TEstoque Estoque;
};

constexpr TGrupoItens kZFM = {"gConsumo", "P25", "P26", {"qtde", "P28", "unidade", "P29", 15}};
constexpr TGrupoItens kPerecimentoForn = {"gPerecimento", "P25", "P26", {"qPerecimento", "P28", "uPerecimento", "P29", 15}};
constexpr TGrupoItens kNaoFornecido = {"gItemNaoFornecido", "P24", "P25",
                                       {"qNaoFornecida", "P28", "uNaoFornecida", "P29", 14}};
constexpr TGrupoItens kConsumo = {"gConsumo", "HP25", "HP26", {"qConsumo", "HP28", "uConsumo", "HP29", 15}};
constexpr TGrupoItens kPerecimento = {"gPerecimento", "HP25", "HP26", {"qPerecimento", "HP28", "uPerecimento", "HP29", 15}};
constexpr TGrupoItens kImobilizacao = {"gImobilizacao", "HP25", "HP26",
                                       {"qImobilizado", "HP28", "uImobilizado", "HP29", 15}};
constexpr TGrupoItens kConsumoComb = {"gConsumoComb", "HP25", "HP26", {"qComb", "HP28", "uComb", "HP29", 15}};

// The four leading fields' IDs: the acquirer's group (HP) or the others (P).
bool IdsHP(E t) {
  return t == E::tePagIntegLibCredPresAdq || t == E::teSolicApropCredPres || t == E::teDestItemConsPessoal ||
         t == E::tePerecPerdaRouboFurtoTranspContratAqu || t == E::teAceiteDebitoApuracaoNotaCredito ||
         t == E::teImobilizacaoItem || t == E::teSolicApropCredCombustivel || t == E::teSolicApropCredBensServicos;
}

// Each stock group's quantity and unit, whatever its member names.
double Quantidade(const TgControleEstoque& g) { return g.qConsumo; }
const std::string& Unidade(const TgControleEstoque& g) { return g.uConsumo; }
double Quantidade(const TgControleEstoqueZFM& g) { return g.qtde; }
const std::string& Unidade(const TgControleEstoqueZFM& g) { return g.unidade; }
double Quantidade(const TgControleEstoquePerecimento& g) { return g.qPerecimento; }
const std::string& Unidade(const TgControleEstoquePerecimento& g) { return g.uPerecimento; }
double Quantidade(const TgControleEstoquePerecimentoForn& g) { return g.qPerecimento; }
const std::string& Unidade(const TgControleEstoquePerecimentoForn& g) { return g.uPerecimento; }
double Quantidade(const TgControleEstoqueImobilizacao& g) { return g.qImobilizado; }
const std::string& Unidade(const TgControleEstoqueImobilizacao& g) { return g.uImobilizado; }
double Quantidade(const TgControleEstoqueComb& g) { return g.qComb; }
const std::string& Unidade(const TgControleEstoqueComb& g) { return g.uComb; }
double Quantidade(const TgControleEstoqueItemNaoFornecido& g) { return g.qNaoFornecida; }
const std::string& Unidade(const TgControleEstoqueItemNaoFornecido& g) { return g.uNaoFornecida; }

void Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

std::unique_ptr<TVozuXmlNode> Valor(TVozuXmlWriter& w, std::string_view id, std::string_view tag, double v,
                                    int16_t max = 15) {
  return w.AddCampo(F::fcDecimal2, id, tag, 1, max, 1, TVariant(v));
}

template <typename Item>
void GerarItens(TVozuXmlWriter& w, TVozuXmlNode& det, const TListaEvento<Item>& lista, const TGrupoItens& grupo) {
  for (int i = 0; i < lista.Count(); ++i) {
    const Item& item = *lista.Items(i);
    std::unique_ptr<TVozuXmlNode> g = w.CreateElement(grupo.Elemento);
    g->SetAttribute("nItem", std::to_string(item.nItem));
    Anexar(*g, Valor(w, grupo.IdIBS, "vIBS", item.vIBS));
    Anexar(*g, Valor(w, grupo.IdCBS, "vCBS", item.vCBS));
    std::unique_ptr<TVozuXmlNode> estoque = w.CreateElement("gControleEstoque");
    const TEstoque& e = grupo.Estoque;
    Anexar(*estoque, w.AddCampo(F::fcDecimal4, e.IdQuantidade, e.Quantidade, 1, e.MaxQuantidade, 1,
                                TVariant(Quantidade(item.gControleEstoque))));
    Anexar(*estoque, w.AddCampo(F::fcTexto, e.IdUnidade, e.Unidade, 1, 6, 1, TVariant(Unidade(item.gControleEstoque))));
    if constexpr (std::is_same_v<Item, TgPerecimentoFornCollectionItem>) {
      Anexar(*estoque, Valor(w, "P31", "vIBS", item.gControleEstoque.vIBS));
      Anexar(*estoque, Valor(w, "P32", "vCBS", item.gControleEstoque.vCBS));
    }
    g->AppendChild(std::move(estoque));
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>) {
      std::unique_ptr<TVozuXmlNode> ref = w.CreateElement("DFeReferenciado");
      Anexar(*ref, w.AddCampo(F::fcTexto, "HP31", "chaveAcesso", 1, 44, 1, TVariant(item.DFeReferenciado.chaveAcesso)));
      Anexar(*ref, w.AddCampo(F::fcInteiro, "HP32", "nItem", 1, 3, 1, TVariant(item.DFeReferenciado.nItem)));
      g->AppendChild(std::move(ref));
    }
    det.AppendChild(std::move(g));
  }
  if (lista.Count() > 990) w.AdicionarAlerta("#1", grupo.Elemento, "", std::string(cMaximo) + "990");
}

void GerarCredPres(TVozuXmlWriter& w, TVozuXmlNode& det, const TListaEvento<TgCredPresCollectionItem>& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    const TgCredPresCollectionItem& item = *lista.Items(i);
    std::unique_ptr<TVozuXmlNode> g = w.CreateElement("gCredPres");
    g->SetAttribute("nItem", std::to_string(item.nItem));
    Anexar(*g, Valor(w, "HP22", "vBC", item.vBC));
    for (const auto& [tag, grupo] : {std::pair<std::string_view, const TgIBSgCBS*>{"gIBS", &item.gIBS},
                                     std::pair<std::string_view, const TgIBSgCBS*>{"gCBS", &item.gCBS}}) {
      if (grupo->cCredPres == VozuDFeConversao::TcCredPres::cpNenhum) continue;
      std::unique_ptr<TVozuXmlNode> c = w.CreateElement(tag);
      Anexar(*c, w.AddCampo(F::fcTexto, "HP27", "cCredPres", 2, 2, 1,
                            TVariant(VozuDFeConversao::cCredPresToStr(grupo->cCredPres)),
                            "Código de Classificação do Crédito Presumido"));
      Anexar(*c, Valor(w, "HP28", "pCredPres", grupo->pCredPres, 7));
      Anexar(*c, Valor(w, "HP29", "vCredPres", grupo->vCredPres));
      g->AppendChild(std::move(c));
    }
    det.AppendChild(std::move(g));
  }
  if (lista.Count() > 990) w.AdicionarAlerta("#1", "gCredPres", "", std::string(cMaximo) + "990");
}

}  // namespace

bool TEventoNFe::GerarDetEventoReforma(const TInfEvento& ev, TVozuXmlNode& no) {
  if (!EventoDaReforma(ev.tpEvento)) return false;
  const TDetEvento& det = ev.detEvento;
  const bool hp = IdsHP(ev.tpEvento);
  Anexar(no, AddCampo(F::fcTexto, "P19", "descEvento", 4, 60, 1, TVariant(ev.DescricaoEvento())));
  Anexar(no, AddCampo(F::fcInteiro, hp ? "HP20" : "P20", "cOrgaoAutor", 1, 2, 1, TVariant(det.cOrgaoAutor)));
  Anexar(no, AddCampo(F::fcTexto, hp ? "HP21" : "P21", "tpAutor", 1, 1, 1,
                      TVariant(vknConversaoNFe::TipoAutorToStr(det.tpAutor))));
  Anexar(no, AddCampo(F::fcTexto, "P22", "verAplic", 1, 20, 1, TVariant(det.verAplic)));

  const std::string aceitacao = VozuDFeConversao::IndAceitacaoToStr(det.indAceitacao);
  switch (ev.tpEvento) {
    case E::tePagIntegLibCredPresAdq:
      Anexar(no, AddCampo(F::fcTexto, "P23", "indQuitacao", 1, 1, 1, TVariant("1")));
      break;
    case E::teImporALCZFM:
      GerarItens(*this, no, det.gConsumoZFM, kZFM);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      GerarItens(*this, no, det.gPerecimentoForn, kPerecimentoForn);
      break;
    case E::teFornecNaoRealizPagAntec:
      GerarItens(*this, no, det.gItemNaoFornecido, kNaoFornecido);
      break;
    case E::teAtualizacaoDataPrevisaoEntrega:
      Anexar(no, AddCampo(F::fcData, "P23", "dPrevEntrega", 10, 10, 1, TVariant::DataHora(det.dPrevEntrega)));
      break;
    case E::teSolicApropCredPres:
      GerarCredPres(*this, no, det.gCredPres);
      break;
    case E::teDestItemConsPessoal:
      GerarItens(*this, no, det.gConsumo, kConsumo);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      GerarItens(*this, no, det.gPerecimento, kPerecimento);
      break;
    case E::teAceiteDebitoApuracaoNotaCredito:
      Anexar(no, AddCampo(F::fcInteiro, "P23", "indAceitacao", 1, 2, 1,
                          TVariant(det.indAceitacao == VozuDFeConversao::TIndAceitacao::iaAceite ? 1 : 0)));
      break;
    case E::teImobilizacaoItem:
      GerarItens(*this, no, det.gImobilizacao, kImobilizacao);
      break;
    case E::teSolicApropCredCombustivel:
      GerarItens(*this, no, det.gConsumoComb, kConsumoComb);
      break;
    case E::teSolicApropCredBensServicos:
      for (int i = 0; i < det.gCredito.Count(); ++i) {
        const TgCreditoCollectionItem& item = *det.gCredito.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("gCredito");
        g->SetAttribute("nItem", std::to_string(item.nItem));
        Anexar(*g, Valor(*this, "HP25", "vCredIBS", item.vCredIBS));
        Anexar(*g, Valor(*this, "HP26", "vCredCBS", item.vCredCBS));
        no.AppendChild(std::move(g));
      }
      if (det.gCredito.Count() > 990) AdicionarAlerta("#1", "gCredito", "", std::string(cMaximo) + "990");
      break;
    case E::teManifPedTransfCredIBSSucessao:
    case E::teManifPedTransfCredCBSSucessao:
      Anexar(no, AddCampo(F::fcTexto, "P23", "indAceitacao", 1, 1, 1, TVariant(aceitacao)));
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vero::documents::nfe
