// The detEvento groups of the IBS/CBS tax-reform events.

#include "documents/nfe/eventos/EventoNFe.h"

#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/nfe/eventos/EventoNFeCampos.h"

namespace vero::documents::nfe {

namespace {

using namespace evento;

// The limit itself is appended where the alert is raised.
constexpr std::string_view cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";

// Writes one element per item. The order of the calls is the order of the children: values, stock
// group, then the referenced document for the one type that has it. The nItem attribute is the
// item's own number, not its position in the list.
template <typename Item, typename Estoque>
void GerarItens(TVozuXmlWriter& w, TVozuXmlNode& det, const TListaEvento<Item>& lista,
                const TGrupoItens<Estoque>& grupo) {
  for (int i = 0; i < lista.Count(); ++i) {
    const Item& item = *lista.Items(i);
    std::unique_ptr<TVozuXmlNode> g = w.CreateElement(grupo.Elemento);
    g->SetAttribute("nItem", std::to_string(item.nItem));
    GerarCampos(w, *g, static_cast<const TItemReforma<Estoque>&>(item), grupo.Valores);
    g->AppendChild(GerarGrupo(w, "gControleEstoque", item.gControleEstoque, grupo.Estoque));
    if constexpr (std::is_same_v<Item, TgConsumoCollectionItem>)
      g->AppendChild(GerarGrupo(w, "DFeReferenciado", item.DFeReferenciado, kDFeReferenciado));
    // Ownership passes to the parent node, so g must be complete before this line.
    det.AppendChild(std::move(g));
  }
  // Going over the limit raises an alert but drops nothing: 990 items pass silently, while 991 are
  // all written with one alert.
  if (lista.Count() > 990) w.AdicionarAlerta("#1", grupo.Elemento, "", std::string(cMaximo) + "990");
}

void GerarCredPres(TVozuXmlWriter& w, TVozuXmlNode& det, const TListaEvento<TgCredPresCollectionItem>& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    const TgCredPresCollectionItem& item = *lista.Items(i);
    std::unique_ptr<TVozuXmlNode> g = w.CreateElement("gCredPres");
    g->SetAttribute("nItem", std::to_string(item.nItem));
    GerarCampos(w, *g, item, kCredPres);
    for (const auto& [tag, grupo] : {std::pair<std::string_view, const TgIBSgCBS*>{"gIBS", &item.gIBS},
                                     std::pair<std::string_view, const TgIBSgCBS*>{"gCBS", &item.gCBS}}) {
      // A tax with no credit code chosen is left out altogether instead of being written as an
      // empty group.
      if (grupo->cCredPres == VozuDFeConversao::TcCredPres::cpNenhum) continue;
      g->AppendChild(GerarGrupo(w, tag, *grupo, kCredPresTributo));
    }
    det.AppendChild(std::move(g));
  }
  if (lista.Count() > 990) w.AdicionarAlerta("#1", "gCredPres", "", std::string(cMaximo) + "990");
}

}  // namespace

// Returns false before touching the node when the type is not a reform event, so the caller can
// tell that the detail is still to be written. Otherwise it appends the description, the layout's
// header rows, its fields and last the item groups.
bool TEventoNFe::GerarDetEventoReforma(const TInfEvento& ev, TVozuXmlNode& no) {
  if (!EventoDaReforma(ev.tpEvento)) return false;
  const TDetEvento& det = ev.detEvento;
  // The pointer is used without a test, so every type that EventoDaReforma accepts must have a
  // layout for Detalhe to find. Keep the two in step when adding a type.
  const TLeiauteDetalhe& leiaute = *Detalhe(ev.tpEvento);
  no.AppendChild(AddCampo(F::fcTexto, leiaute.IdDescricao, "descEvento", 4, 60, 1, TVariant(ev.DescricaoEvento())));
  GerarCampos(*this, no, det, leiaute.Cabeca);
  GerarCampos(*this, no, det, leiaute.Campos);

  switch (ev.tpEvento) {
    case E::teImporALCZFM:
      GerarItens(*this, no, det.gConsumoZFM, kItensZFM);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratFornec:
      GerarItens(*this, no, det.gPerecimentoForn, kItensForn);
      break;
    case E::teFornecNaoRealizPagAntec:
      GerarItens(*this, no, det.gItemNaoFornecido, kItensNaoForn);
      break;
    case E::teSolicApropCredPres:
      GerarCredPres(*this, no, det.gCredPres);
      break;
    case E::teDestItemConsPessoal:
      GerarItens(*this, no, det.gConsumo, kItensConsumo);
      break;
    case E::tePerecPerdaRouboFurtoTranspContratAqu:
      GerarItens(*this, no, det.gPerecimento, kItensPerec);
      break;
    case E::teImobilizacaoItem:
      GerarItens(*this, no, det.gImobilizacao, kItensImob);
      break;
    case E::teSolicApropCredCombustivel:
      GerarItens(*this, no, det.gConsumoComb, kItensComb);
      break;
    case E::teSolicApropCredBensServicos:
      // These items come from a single table with no stock group, which is why they do not go
      // through GerarItens.
      for (int i = 0; i < det.gCredito.Count(); ++i) {
        const TgCreditoCollectionItem& item = *det.gCredito.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("gCredito");
        g->SetAttribute("nItem", std::to_string(item.nItem));
        GerarCampos(*this, *g, item, kCredito);
        no.AppendChild(std::move(g));
      }
      if (det.gCredito.Count() > 990) AdicionarAlerta("#1", "gCredito", "", std::string(cMaximo) + "990");
      break;
    // A reform type without item groups is already complete from the header and field rows, and
    // still returns true.
    default:
      break;
  }
  return true;
}

}  // namespace vero::documents::nfe
