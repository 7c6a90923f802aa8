#pragma once
// An INI file made into constant data by the build (scripts/gera-tabela-ini.py):
// the file's text in one literal and, as places in it, its sections and
// their keys in file order, with an order by name (ASCII case ignored) for
// a binary search. Nothing is parsed or allocated when the program starts,
// and a table of thousands of sections costs only the pages a look-up
// touches. The build refused what the INI files would read otherwise (a
// line that is no key, a second section or key of the same name, a key
// before the first section), so each name is found once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vero::rtl {

struct TTrechoTabelaIni {
  uint32_t Inicio;
  uint32_t Tamanho;
};

struct TChaveTabelaIni {
  TTrechoTabelaIni Nome;
  TTrechoTabelaIni Valor;  // trimmed, quotes kept (the reader strips them)
};

struct TSecaoTabelaIni {
  TTrechoTabelaIni Nome;
  uint32_t PrimeiraChave;  // in file order
  uint32_t Chaves;
};

class TTabelaIni {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Secoes and Chaves in file order; PorNome lists the sections by name,
  // ChavesPorNome each section's keys by name (absolute positions, over the
  // same ranges as Chaves).
  constexpr TTabelaIni(std::string_view texto, std::span<const TSecaoTabelaIni> secoes,
                       std::span<const uint32_t> secoesPorNome, std::span<const TChaveTabelaIni> chaves,
                       std::span<const uint32_t> chavesPorNome)
      : fTexto(texto), fSecoes(secoes), fSecoesPorNome(secoesPorNome), fChaves(chaves), fChavesPorNome(chavesPorNome) {}

  // The text the table was made from.
  std::string_view Texto() const { return fTexto; }

  size_t Secoes() const { return fSecoes.size(); }
  std::string_view NomeSecao(size_t secao) const { return Trecho(fSecoes[secao].Nome); }
  // The section of that name (case ignored), npos when there is none.
  size_t Secao(std::string_view nome) const;

  size_t Chaves(size_t secao) const { return fSecoes[secao].Chaves; }
  std::string_view NomeChave(size_t secao, size_t i) const {
    return Trecho(fChaves[fSecoes[secao].PrimeiraChave + i].Nome);
  }
  std::string_view ValorChave(size_t secao, size_t i) const {
    return Trecho(fChaves[fSecoes[secao].PrimeiraChave + i].Valor);
  }
  // The value of a key of the section (case ignored).
  bool Valor(size_t secao, std::string_view chave, std::string_view& valor) const;
  bool Valor(std::string_view secao, std::string_view chave, std::string_view& valor) const;

 private:
  std::string_view Trecho(TTrechoTabelaIni t) const { return fTexto.substr(t.Inicio, t.Tamanho); }

  std::string_view fTexto;
  std::span<const TSecaoTabelaIni> fSecoes;
  std::span<const uint32_t> fSecoesPorNome;
  std::span<const TChaveTabelaIni> fChaves;
  std::span<const uint32_t> fChavesPorNome;
};

}  // namespace vero::rtl
