#pragma once
// The fixed-width form of a group: each row with a width is a field of one
// record, at its first column, filled by its kind from the row's member or,
// when the row has no member, from its constant. The reader takes the same
// places back.

#include <string>
#include <string_view>

#include "documents/core/xml/CampoFixo.h"
#include "documents/core/xml/DescricaoCampo.h"

namespace vero::documents {

// The field's text, exactly its width, by its kind (CampoFixo.h): a
// number or an amount cut to its first digits, a text cut to its first
// characters.
std::string TextoFixo(const TCampoFixo& f, const TVariant& valor);
// The field's value from its place in the record (blanks outside the
// record): a number as an integer, a text without its surrounding blanks,
// a date (0 when it makes none), an amount from its cents.
TVariant ValorFixo(const TCampoFixo& f, std::string_view registro);

// The record of the rows with a width, blank where no row lays a field;
// its size and the columns are counted in characters.
template <typename G>
std::string GerarRegistroFixo(const G& grupo, Tabela<G> campos, size_t tamanho) {
  TRegistroFixo registro(tamanho);
  for (const TDescricaoCampo<G>& c : campos) {
    const TCampoFixo& f = c.Fixo;
    if (f.Tamanho <= 0 || f.Inicio <= 0) continue;
    // A constant is laid as it stands, as in the remittance records.
    registro.Colocar(f, c.Membro.Valor != nullptr ? TextoFixo(f, c.Membro.Valor(grupo)) : AjustarFixo(f, f.Constante));
  }
  return registro.Texto();
}

// Every row with a width and a member that reads, from the record.
template <typename G>
void LerRegistroFixo(std::string_view registro, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Fixo.Tamanho > 0 && c.Fixo.Inicio > 0 && c.Membro.Atribuir != nullptr)
      c.Membro.Atribuir(grupo, ValorFixo(c.Fixo, registro));
}

}  // namespace vero::documents
