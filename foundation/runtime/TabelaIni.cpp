#include "foundation/runtime/TabelaIni.h"

namespace vero::rtl {

namespace {

unsigned char Maiuscula(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// The order the generator sorted by: bytes upper-cased in ASCII, unsigned.
int Comparar(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = Maiuscula(a[i]), y = Maiuscula(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

size_t TTabelaIni::Secao(std::string_view nome) const {
  size_t baixo = 0, alto = fSecoesPorNome.size();
  while (baixo < alto) {
    const size_t meio = baixo + (alto - baixo) / 2;
    const uint32_t s = fSecoesPorNome[meio];
    const int c = Comparar(Trecho(fSecoes[s].Nome), nome);
    if (c == 0) return s;
    if (c < 0)
      baixo = meio + 1;
    else
      alto = meio;
  }
  return npos;
}

bool TTabelaIni::Valor(size_t secao, std::string_view chave, std::string_view& valor) const {
  const TSecaoTabelaIni& s = fSecoes[secao];
  size_t baixo = s.PrimeiraChave, alto = s.PrimeiraChave + s.Chaves;
  while (baixo < alto) {
    const size_t meio = baixo + (alto - baixo) / 2;
    const TChaveTabelaIni& k = fChaves[fChavesPorNome[meio]];
    const int c = Comparar(Trecho(k.Nome), chave);
    if (c == 0) {
      valor = Trecho(k.Valor);
      return true;
    }
    if (c < 0)
      baixo = meio + 1;
    else
      alto = meio;
  }
  return false;
}

bool TTabelaIni::Valor(std::string_view secao, std::string_view chave, std::string_view& valor) const {
  const size_t s = Secao(secao);
  return s != npos && Valor(s, chave, valor);
}

}  // namespace vero::rtl
