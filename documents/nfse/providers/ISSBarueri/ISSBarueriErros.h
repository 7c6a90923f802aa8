#pragma once
// The three-digit codes the ISSBarueri return file gives each faulty
// record, with what is wrong and what to send instead; a text that is no
// code reads as the catch-all "999". The table is generated from
// codigos-erro.csv beside this file.

#include <span>
#include <string>
#include <string_view>

namespace vero::documents::nfse::issbarueri {

struct TCodigoErro {
  std::string_view Codigo;
  std::string_view Descricao;
  std::string_view Correcao;
};

// Every code in the city's order; the first row is "999".
extern const std::span<const TCodigoErro> kCodigosErro;

// The row of a code, the whole text compared as it is (no trimming); Ok
// false and the "999" row for a text that is no code.
int StrToCodigoErro(bool& Ok, const std::string& ACodigo);
// The row's texts; "999" and a row outside the table: "Desconhecido".
std::string CodigoErroDescricao(int ALinha);
std::string CodigoErroCorrecao(int ALinha);

// A return-file line that carries error codes from its 1971st character
// on: longer than 1971 characters, of record type 1, 2, 3, 4, 5 or 9.
bool RegistroComErros(const std::string& ALinha);

}  // namespace vero::documents::nfse::issbarueri
