/*
 * Finds the city's error codes in a fixed table and spots the return-file lines that carry them; a
 * lookup gives a row number, which the two text functions turn into words.
 */
#include "documents/nfse/providers/ISSBarueri/ISSBarueriErros.h"

namespace vero::documents::nfse::issbarueri {

namespace {

constexpr std::string_view kDesconhecido = "Desconhecido";
// The catch-all is the table's first row.
constexpr int kLinhaDesconhecido = 0;

bool Conhecida(int ALinha) {
  return ALinha > kLinhaDesconhecido && ALinha < static_cast<int>(kCodigosErro.size());
}

}  // namespace

int StrToCodigoErro(bool& Ok, const std::string& ACodigo) {
  for (size_t i = 0; i < kCodigosErro.size(); ++i)
    if (kCodigosErro[i].Codigo == ACodigo) {
      Ok = true;
      return static_cast<int>(i);
    }
  Ok = false;
  return kLinhaDesconhecido;
}

std::string CodigoErroDescricao(int ALinha) {
  return std::string(Conhecida(ALinha) ? kCodigosErro[ALinha].Descricao : kDesconhecido);
}

std::string CodigoErroCorrecao(int ALinha) {
  return std::string(Conhecida(ALinha) ? kCodigosErro[ALinha].Correcao : kDesconhecido);
}

bool RegistroComErros(const std::string& ALinha) {
  // The length test comes first, so an empty line never reaches ALinha[0]. A line of exactly 1971
  // characters is refused too.
  if (ALinha.size() <= 1971) return false;
  const char tipo = ALinha[0];
  return tipo == '1' || tipo == '2' || tipo == '3' || tipo == '4' || tipo == '5' || tipo == '9';
}

}  // namespace vero::documents::nfse::issbarueri
