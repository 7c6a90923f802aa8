#pragma once
// The field tables of DescricaoCampo.h walked by the text generator
// (TGerador) and the text reader (TLeitor), for the families that write and
// read their XML as text rather than as a node tree.

#include <span>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"

namespace vero::documents {

// The rows of a table from the one with tag `de` to the one with tag `ate`,
// both included, found while compiling: for a group whose table walk is
// broken by hand-written fields (a choice of tags, a computed value).
template <typename G, size_t N>
consteval std::span<const TDescricaoCampo<G>> Trecho(const TDescricaoCampo<G> (&tabela)[N], std::string_view de,
                                                     std::string_view ate) {
  size_t inicio = N;
  for (size_t i = 0; i < N; ++i)
    if (tabela[i].Tag == de) {
      inicio = i;
      break;
    }
  for (size_t i = inicio; i < N; ++i)
    if (tabela[i].Tag == ate) return std::span<const TDescricaoCampo<G>>(tabela + inicio, i - inicio + 1);
  throw "trecho fora da tabela";
}

// The field with a value the writer works out; the description gives the
// rest.
template <typename G>
void GerarCampoValor(TGerador& g, const TDescricaoCampo<G>& c, const TVariant& valor,
                     const TContextoCampos& contexto = {}, bool ParseTextoXML = true) {
  if (c.Decimais == TDecimaisCampo::Taxa)
    g.GerarCampo(contexto.FormatoTaxa, c.ID, c.Tag, contexto.MinTaxa, contexto.MaxTaxa, c.Ocorrencias, valor,
                 c.Descricao, ParseTextoXML);
  else
    g.GerarCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, valor, c.Descricao, ParseTextoXML);
}

// The field from the group's value.
template <typename G>
void GerarCampo(TGerador& g, const TDescricaoCampo<G>& c, const G& grupo, const TContextoCampos& contexto = {}) {
  GerarCampoValor(g, c, c.Membro.Valor(grupo), contexto);
}

// Every field of the rows, in order, that has a tag and a value, belongs to the
// document's version and that `incluir` keeps (a document written in parts
// leaves out the fields of the other part).
template <typename G, typename FIncluir>
void GerarCampos(TGerador& g, const G& grupo, Tabela<G> campos, const TContextoCampos& contexto, FIncluir incluir) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Tag.empty() && c.Membro.Valor != nullptr && NaVersao(c, contexto.Versao) && incluir(c))
      GerarCampo(g, c, grupo, contexto);
}

template <typename G>
void GerarCampos(TGerador& g, const G& grupo, Tabela<G> campos, const TContextoCampos& contexto = {}) {
  GerarCampos(g, grupo, campos, contexto, [](const TDescricaoCampo<G>&) { return true; });
}

// The format a written field is read back under: texts written as they
// stand or through a filter read as texts.
constexpr TFormatoCampo FormatoLeitura(TFormatoCampo f) {
  return f == TFormatoCampo::fcTextoOriginal || f == TFormatoCampo::fcEspecial ? TFormatoCampo::fcTexto : f;
}

// The field read from the reader's current group; an absent tag gives the
// format's empty value.
template <typename G>
void LerCampo(TLeitor& L, G& grupo, const TDescricaoCampo<G>& c) {
  c.Membro.Atribuir(grupo, L.LerCampo(FormatoLeitura(c.Formato), c.Tag));
}

// Every field of the rows the reader takes (the written-only rows, and
// those of other forms, are left alone).
template <typename G>
void LerCampos(TLeitor& L, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Tag.empty() && c.Membro.Atribuir != nullptr) LerCampo(L, grupo, c);
}

// The same, for a reader that keeps to the document's version: the fields
// of a later version are left alone even when the text has them.
template <typename G>
void LerCampos(TLeitor& L, G& grupo, Tabela<G> campos, double versao) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Tag.empty() && c.Membro.Atribuir != nullptr && NaVersao(c, versao)) LerCampo(L, grupo, c);
}

}  // namespace vero::documents
