#pragma once
// The fixed-width form of a group: each row with a width is a field of one
// record, at its first column, filled by its kind from the row's member or,
// when the row has no member, from its constant. The reader takes the same
// places back.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"

namespace vero::documents {

// The field's text, exactly its width: a number or an amount cut to its
// first digits, a text cut to its first characters.
std::string TextoFixo(const TLarguraFixa& f, const TVariant& valor);
// The field's value from its place in the record (blanks outside the
// record): a number as an integer, a text without the blanks behind it, a
// date (zeros: none), an amount from its cents.
TVariant ValorFixo(const TLarguraFixa& f, std::string_view registro);

// The record of the rows with a width, blank where no row lays a field.
template <typename G>
std::string GerarRegistroFixo(const G& grupo, Tabela<G> campos, size_t tamanho) {
  std::string registro(tamanho, ' ');
  for (const TDescricaoCampo<G>& c : campos) {
    const TLarguraFixa& f = c.Fixo;
    if (f.Tamanho <= 0 || f.Posicao <= 0) continue;
    const TVariant valor = c.Membro.Valor != nullptr ? c.Membro.Valor(grupo) : TVariant(std::string(f.Constante));
    const size_t inicio = static_cast<size_t>(f.Posicao - 1);
    if (inicio >= registro.size()) continue;
    registro.replace(inicio, std::min(static_cast<size_t>(f.Tamanho), registro.size() - inicio), TextoFixo(f, valor));
    registro.resize(tamanho, ' ');
  }
  return registro;
}

// Every row with a width and a member that reads, from the record.
template <typename G>
void LerRegistroFixo(std::string_view registro, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Fixo.Tamanho > 0 && c.Fixo.Posicao > 0 && c.Membro.Atribuir != nullptr)
      c.Membro.Atribuir(grupo, ValorFixo(c.Fixo, registro));
}

}  // namespace vero::documents
