#pragma once
// A bank's occurrence and reason tables: each bank layout hands its own to
// the base class, whose lookups (remittance codes, return occurrences,
// reason texts) read them. The texts sit in one file per bank under
// boleto/banks/tabelas.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

// A kind of occurrence that reads the reasons filed under another kind.
struct TMotivosDeCNAB {
  TVozuTipoOcorrencia Tipo;
  TVozuTipoOcorrencia Lista;
};

struct TOcorrenciasBanco {
  // The code a remittance writes for a kind, per layout; kinds not listed
  // write CodigoRemessaPadrao.
  std::span<const TCodigoRemessaCNAB> CodigosRemessa{};
  // The same filed as occurrences, one table per layout, for a bank that
  // keeps its remittance codes that way (read when CodigosRemessa is empty).
  TTabelaOcorrenciasCNAB Remessa240{};
  TTabelaOcorrenciasCNAB Remessa400{};
  std::string_view CodigoRemessaPadrao = "01";
  // Remittance codes read back; a code not listed registers.
  TTabelaOcorrenciasCNAB RemessaDoCodigo{};

  // Return occurrences of each layout, then the rows both layouts share.
  TTabelaOcorrenciasCNAB Retorno240{};
  TTabelaOcorrenciasCNAB Retorno400{};
  TTabelaOcorrenciasCNAB RetornoComum{};
  // The kind of a return code not listed, and the code of a kind not listed.
  TVozuTipoOcorrencia RetornoDesconhecido = TVozuTipoOcorrencia::toRetornoOutrasOcorrencias;
  std::string_view CodigoDesconhecido{};

  // Reasons by kind, per layout; a kind listed in MotivosCompartilhados
  // reads another kind's reasons (the last row for it wins).
  TTabelaMotivosCNAB Motivos240{};
  TTabelaMotivosCNAB Motivos400{};
  std::span<const TMotivosDeCNAB> MotivosCompartilhados{};
  // A reason code without a text reads "<code> - Outros Motivos" (the code
  // as given, numeric codes in two digits) instead of nothing.
  bool OutrosMotivos = false;
};

// A bank's table as a standard table and the bank's differences: rows that
// replace a standard row of the same key, rows added, and keys removed. The
// key is the code of an occurrence, the kind and code of a reason, the kind
// of a remittance code. A replacement or removal of a key the standard does
// not have, or an addition of one it has, is a fault of the bank's table:
// at compile time it stops the build, at run time it throws naming the bank.
// A reason list may be taken under another kind (Tipo): its rows and the
// bank's added rows then read under that kind.
template <class Linha>
struct TDiferencas;

template <>
struct TDiferencas<TOcorrenciaCNAB> {
  using Chave = int;
  static constexpr Chave ChaveDe(const TOcorrenciaCNAB& o) { return o.Codigo; }
};
template <>
struct TDiferencas<TMotivoCNAB> {
  struct Chave {
    TVozuTipoOcorrencia Tipo;
    std::string_view Codigo;
    constexpr bool operator==(const Chave&) const = default;
  };
  static constexpr Chave ChaveDe(const TMotivoCNAB& m) { return {m.Tipo, m.Codigo}; }
};
template <>
struct TDiferencas<TCodigoRemessaCNAB> {
  using Chave = TVozuTipoOcorrencia;
  static constexpr Chave ChaveDe(const TCodigoRemessaCNAB& c) { return c.Tipo; }
};

template <class Linha>
struct TTabelaComDiferencas {
  using Chave = typename TDiferencas<Linha>::Chave;
  std::string_view Banco;
  std::span<const Linha> Padrao;
  std::span<const Linha> Trocadas{};
  std::span<const Linha> Acrescentadas{};
  std::span<const Chave> Removidas{};
  // Reasons only: the kind the rows read under; none keeps each row's own.
  TVozuTipoOcorrencia Tipo = TVozuTipoOcorrencia::toTipoOcorrenciaNenhum;
};

[[noreturn]] void FalhaDiferenca(std::string_view banco, std::string_view oQue, const std::string& chave);

namespace detalhe {
inline std::string TextoDaChave(int codigo) { return std::to_string(codigo); }
inline std::string TextoDaChave(TVozuTipoOcorrencia tipo) { return "tipo " + std::to_string(int(tipo)); }
inline std::string TextoDaChave(const TDiferencas<TMotivoCNAB>::Chave& c) {
  return std::string(c.Codigo) + " (tipo " + std::to_string(int(c.Tipo)) + ")";
}

template <class Linha>
constexpr Linha SobTipo(Linha linha, TVozuTipoOcorrencia tipo) {
  if constexpr (std::is_same_v<Linha, TMotivoCNAB>)
    if (tipo != TVozuTipoOcorrencia::toTipoOcorrenciaNenhum) linha.Tipo = tipo;
  return linha;
}

template <class Linha, class Chave>
constexpr bool TemChave(std::span<const Linha> linhas, const Chave& chave) {
  for (const Linha& l : linhas)
    if (TDiferencas<Linha>::ChaveDe(l) == chave) return true;
  return false;
}
}  // namespace detalhe

// Writes the resolved rows to saida (when given) and returns how many there
// are: the standard's rows in their order, each replaced or dropped, then
// the added rows in theirs.
template <class Linha>
constexpr std::size_t ResolverDiferencas(const TTabelaComDiferencas<Linha>& t, Linha* saida = nullptr) {
  using D = TDiferencas<Linha>;
  for (const Linha& l : t.Trocadas)
    if (!detalhe::TemChave(t.Padrao, D::ChaveDe(l)))
      FalhaDiferenca(t.Banco, "a trocar não está na tabela padrão", detalhe::TextoDaChave(D::ChaveDe(l)));
  for (const Linha& l : t.Acrescentadas)
    if (detalhe::TemChave(t.Padrao, D::ChaveDe(l)))
      FalhaDiferenca(t.Banco, "a acrescentar já está na tabela padrão", detalhe::TextoDaChave(D::ChaveDe(l)));
  for (const auto& c : t.Removidas)
    if (!detalhe::TemChave(t.Padrao, c))
      FalhaDiferenca(t.Banco, "a remover não está na tabela padrão", detalhe::TextoDaChave(c));
  std::size_t n = 0;
  for (const Linha& p : t.Padrao) {
    const auto chave = D::ChaveDe(p);
    bool removida = false;
    for (const auto& c : t.Removidas) removida = removida || c == chave;
    if (removida) continue;
    Linha linha = p;
    for (const Linha& l : t.Trocadas)
      if (D::ChaveDe(l) == chave) linha = l;
    if (saida != nullptr) saida[n] = detalhe::SobTipo(linha, t.Tipo);
    ++n;
  }
  for (const Linha& l : t.Acrescentadas) {
    if (saida != nullptr) saida[n] = detalhe::SobTipo(l, t.Tipo);
    ++n;
  }
  return n;
}

// The resolved table as a constant: constexpr auto k = TabelaResolvida<kDiferencas>();
template <const auto& T>
consteval auto TabelaResolvida() {
  using Linha = typename std::remove_cvref_t<decltype(T.Padrao)>::value_type;
  std::array<Linha, ResolverDiferencas(T)> saida{};
  ResolverDiferencas(T, saida.data());
  return saida;
}

// A reason list read under another kind.
template <TVozuTipoOcorrencia Tipo, std::size_t N>
consteval std::array<TMotivoCNAB, N> SobTipo(const TMotivoCNAB (&lista)[N]) {
  std::array<TMotivoCNAB, N> saida{};
  for (std::size_t i = 0; i < N; ++i) saida[i] = detalhe::SobTipo(lista[i], Tipo);
  return saida;
}

// Tables laid end to end, for a reason table made of several lists.
template <class Linha, std::size_t... N>
consteval std::array<Linha, (N + ...)> Juntar(const std::array<Linha, N>&... partes) {
  std::array<Linha, (N + ...)> saida{};
  std::size_t i = 0;
  ((std::copy(partes.begin(), partes.end(), saida.begin() + i), i += N), ...);
  return saida;
}

// The tables of the base class: none, so every code registers and every text is empty.
inline constexpr TOcorrenciasBanco kOcorrenciasSemBanco{.RetornoDesconhecido = TVozuTipoOcorrencia::toRemessaRegistrar};

}  // namespace vero::boleto
