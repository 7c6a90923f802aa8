#pragma once
// How the EFD-Reinf answers are read through the text reader: each group is
// one table of tag, format and member on the shared field description,
// walked over the reader's current group; groups are cut out level by
// level and lists are read by occurrence until one is missing. The groups
// every answer shares (contributor, event period, status with its
// occurrences) have their tables here.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/reinf/vknCommonReinf.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::reinf::leitura {

using F = TFormatoCampo;

template <typename G>
constexpr TDescricaoCampo<G> Campo(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Membro = membro;
  return c;
}

// A code read as text through its converter; an unknown code gives the
// converter's first value, never an error.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Convertido() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) {
            bool ok = false;
            g.*M = DeTexto(ok, v.AsString());
          }};
}

// A number read as text and converted as a whole: anything but an integer,
// the empty text included, raises and so ends the reading.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> InteiroDoTexto() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) { g.*M = vero::rtl::StrToInt(v.AsString()); }};
}

// The fields of the reader's current group.
template <typename G>
void Ler(TLeitor& L, G& grupo, Tabela<G> campos) {
  LerCampos(L, grupo, campos);
}

// The item-th group of the tag at the level, when there, with its fields.
template <typename G>
bool LerGrupo(TLeitor& L, int nivel, std::string_view tag, G& grupo, Tabela<G> campos, int item = 1) {
  if (L.LerGrupo(nivel, tag, "", item).empty()) return false;
  Ler(L, grupo, campos);
  return true;
}

// Occurrences 1, 2 ... of the tag until one is missing, each appended to
// the list (never cleared) and read from the table; depois reads the item's
// inner groups while its group is current.
template <typename TLista, typename G = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>,
          typename FDepois>
void LerLista(TLeitor& L, int nivel, std::string_view tag, TLista& lista, Tabela<G> campos, FDepois depois) {
  for (int n = 1; !L.LerGrupo(nivel, tag, "", n).empty(); ++n) {
    G& item = *lista.New();
    Ler(L, item, campos);
    depois(item);
  }
}

template <typename TLista, typename G = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>>
void LerLista(TLeitor& L, int nivel, std::string_view tag, TLista& lista, Tabela<G> campos) {
  LerLista(L, nivel, tag, lista, campos, [](G&) {});
}

// The quoted value after the first "nome=" of the current group, letter
// case counting.
inline std::string Atributo(TLeitor& L, std::string_view nome) {
  return L.LerAtributo(std::string(nome) + "=").AsString();
}

// The occurrences 1, 2 ... of the tag in the text, each as TLeitor.LerGrupo
// gives it for that position, in one pass: LerGrupo starts every position
// over from the whole text, which a list of a thousand large events makes
// far too slow. The walk ends where LerGrupo would give nothing.
template <typename F>
void ParaCadaGrupo(const std::string& texto, std::string_view tag, F lerItem) {
  const std::string fecha = "</" + std::string(tag) + ">";
  const std::string fecha2 = "</" + std::string(tag) + ":";
  const std::string abre[] = {"<" + std::string(tag) + ">", "<" + std::string(tag) + " ",
                              "<" + std::string(tag) + ":"};
  const std::string_view todo(texto);
  for (size_t inicio = 0; inicio <= todo.size();) {
    const std::string_view base = todo.substr(inicio);
    size_t fim = base.find(fecha);
    fim = fim == std::string_view::npos ? base.find(fecha2) : fim;
    if (fim == std::string_view::npos) return;
    const std::string_view cortado = base.substr(0, fim + fecha.size());
    size_t q = std::string_view::npos;
    for (const std::string& a : abre)
      if ((q = cortado.find(a)) != std::string_view::npos) break;
    if (q == std::string_view::npos) return;
    lerItem(vero::rtl::Trim(cortado.substr(q)));
    // The next position skips one more end tag, as LerGrupo does.
    const size_t proximo = base.find(fecha);
    if (proximo == std::string_view::npos) return;
    inicio += proximo + fecha.size();
  }
}

// ---- the groups every answer shares ----

inline constexpr TDescricaoCampo<TIdeEvento1> kIdeEvento[] = {
    Campo<TIdeEvento1>("perApur", F::fcTexto, Membro<&TIdeEvento1::perApur>()),
};

inline constexpr TDescricaoCampo<TInscricao> kInscricao[] = {
    Campo<TInscricao>("tpInsc", F::fcTexto, Convertido<&TInscricao::tpInsc, StrToTpInscReinf>()),
    Campo<TInscricao>("nrInsc", F::fcTexto, Membro<&TInscricao::nrInsc>()),
};

inline constexpr TDescricaoCampo<TideStatus> kIdeStatus[] = {
    Campo<TideStatus>("cdRetorno", F::fcTexto, Membro<&TideStatus::cdRetorno>()),
    Campo<TideStatus>("descRetorno", F::fcTexto, Membro<&TideStatus::descRetorno>()),
};

inline constexpr TDescricaoCampo<TregOcorrsCollectionItem> kRegOcorrs[] = {
    Campo<TregOcorrsCollectionItem>("tpOcorr", F::fcInteiro, Membro<&TregOcorrsCollectionItem::tpOcorr>()),
    Campo<TregOcorrsCollectionItem>("localErroAviso", F::fcTexto,
                                    Membro<&TregOcorrsCollectionItem::localErroAviso>()),
    Campo<TregOcorrsCollectionItem>("codResp", F::fcTexto, Membro<&TregOcorrsCollectionItem::codResp>()),
    Campo<TregOcorrsCollectionItem>("dscResp", F::fcTexto, Membro<&TregOcorrsCollectionItem::dscResp>()),
};

// ideEvento and ideContri at the level, each when there.
inline void LerIdentificacao(TLeitor& L, int nivel, TIdeEvento1& ideEvento, TideContrib& ideContri) {
  LerGrupo(L, nivel, "ideEvento", ideEvento, kIdeEvento);
  LerGrupo(L, nivel, "ideContri", static_cast<TInscricao&>(ideContri), kInscricao);
}

// ideStatus at the level: its code and text, its regOcorrs one level down.
inline bool LerIdeStatus(TLeitor& L, int nivel, TideStatus& status) {
  if (!LerGrupo(L, nivel, "ideStatus", status, kIdeStatus)) return false;
  LerLista(L, nivel + 1, "regOcorrs", status.regOcorrs, kRegOcorrs);
  return true;
}

// ideRecRetorno at the level and its ideStatus, when both are there.
inline void LerIdeRecRetorno(TLeitor& L, int nivel, TideStatus& status) {
  if (!L.LerGrupo(nivel, "ideRecRetorno").empty()) LerIdeStatus(L, nivel + 1, status);
}

}  // namespace vero::documents::reinf::leitura
