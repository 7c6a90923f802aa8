#pragma once
// Reading the answers' groups through the text reader: each group is one
// table of tag, format and member, walked over the reader's current group.
// The status, occurrence and registration groups every answer shares.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"

namespace vero::documents::esocial::retorno {

template <typename G>
constexpr TDescricaoCampo<G> Campo(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Membro = membro;
  return c;
}

// A coded member read through its converter alone (some codes convert
// one way only); the writer has nothing to do with answers.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Convertido() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) {
            bool ok = false;
            g.*M = DeTexto(ok, v.AsString());
          }};
}

// Every row of the table read from the reader's current group.
template <typename G>
void LerCamposLeitor(TLeitor& L, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos) c.Membro.Atribuir(grupo, L.LerCampo(c.Formato, c.Tag));
}

// The group at the level, when there: its fields read from the table.
template <typename G>
bool LerGrupoLeitor(TLeitor& L, int nivel, std::string_view tag, G& grupo, Tabela<G> campos, int item = 1) {
  if (L.LerGrupo(nivel, tag, "", item).empty()) return false;
  LerCamposLeitor(L, grupo, campos);
  return true;
}

// The n-th occurrence of the tag, n = 1, 2, ... until one is missing, each
// a new item of the list read from the table; afterItem reads the item's
// inner groups while its group is current.
template <typename TLista, typename G = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>,
          typename FDepois>
void LerListaLeitor(TLeitor& L, int nivel, std::string_view tag, TLista& lista, Tabela<G> campos,
                    FDepois depois) {
  for (int n = 1; !L.LerGrupo(nivel, tag, "", n).empty(); ++n) {
    G& item = *lista.New();
    LerCamposLeitor(L, item, campos);
    depois(item);
  }
}

template <typename TLista, typename G = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>>
void LerListaLeitor(TLeitor& L, int nivel, std::string_view tag, TLista& lista, Tabela<G> campos) {
  LerListaLeitor(L, nivel, tag, lista, campos, [](G&) {});
}

// An attribute of the current group's opening tag, never a nested element's.
std::string AtributoDaAbertura(TLeitor& L, std::string_view nome);
// The current group's text between its first ">" and its own closing tag
// (the last one: an inner "</evtAdmissao>" or "</recibo>" does not end it).
std::string ConteudoDoGrupo(const std::string& grupo, std::string_view fecho);

// The whole answer, then its root at level 1 as the current group; false
// when the root is missing.
bool AbrirRaiz(TLeitor& L, std::string_view raiz);
void LerInscricao(TLeitor& L, int nivel, std::string_view tag, TInscricao& inscricao);
// `status` at the level: its code and text, the estimated time when asked
// for, and its occurrences a level below.
void LerStatus(TLeitor& L, int nivel, TStatus& status, bool comTempoEstimado);
void LerDadosRecepcaoLote(TLeitor& L, int nivel, TDadosRecepcaoLote& dados);
// The group is current: `ocorrencias` one level down, `ocorrencia` two.
void LerOcorrencias(TLeitor& L, int nivelOcorrencias, TOcorrenciasCollection& lista);

}  // namespace vero::documents::esocial::retorno
