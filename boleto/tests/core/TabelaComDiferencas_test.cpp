// A table as a standard and a bank's differences: rows replaced in place,
// removed, added at the end, a list read under another kind, and a
// difference the standard does not allow refused with the bank's name.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::teste {
namespace {

using T = TVozuTipoOcorrencia;

// The cases below rely on this order and these codes: an occurrence row is matched by its number,
// and the resolved table keeps the standard's sequence.
constexpr TOcorrenciaCNAB kPadrao[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada"},
    {3, T::toRetornoRegistroRecusado, "03-Recusa"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {9, T::toRetornoBaixado, "09-Baixa"},
};
// Same code and kind as the standard's row 6, so only the text changes and the row keeps its place
// between 2 and 9.
constexpr TOcorrenciaCNAB kTrocadas[] = {{6, T::toRetornoLiquidado, "06-Liquidação normal"}};
constexpr TOcorrenciaCNAB kAcrescentadas[] = {{85, T::toRetornoInclusaoNegativacao, "85-Negativação"}};
// For occurrences the key of a removal is the bare code; the reason table further down needs kind
// and code together.
constexpr int kRemovidas[] = {3};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kBanco{
    .Banco = "Banco de Teste",
    .Padrao = kPadrao,
    .Trocadas = kTrocadas,
    .Acrescentadas = kAcrescentadas,
    .Removidas = kRemovidas};
// Resolved while compiling, from the same description that Resolver takes at run time, so the two
// results can be compared. The size is 4 standard rows, less code 3, plus code 85; a replacement
// does not change the count.
constexpr auto kResolvida = TabelaResolvida<kBanco>();
static_assert(kResolvida.size() == 4);

// ResolverDiferencas is called twice: without a destination it returns the number of rows, which
// sizes the vector, and with one it writes them. Both calls must see the same description, or the
// rows written would not match the room made.
template <class Linha>
std::vector<Linha> Resolver(const TTabelaComDiferencas<Linha>& t) {
  std::vector<Linha> saida(ResolverDiferencas(t));
  ResolverDiferencas(t, saida.data());
  return saida;
}

// One string per table lets a single comparison cover codes, texts, order and row count. The kind
// is not part of it, which is why the tests check Tipo separately.
std::string Linhas(std::span<const TOcorrenciaCNAB> tabela) {
  std::string texto;
  for (const TOcorrenciaCNAB& o : tabela) texto += std::to_string(o.Codigo) + " " + std::string(o.Texto) + "\n";
  return texto;
}

TEST(TabelaComDiferencas, TrocaRemoveEAcrescenta) {
  const std::string esperado = "2 02-Entrada\n6 06-Liquidação normal\n9 09-Baixa\n85 85-Negativação\n";
  EXPECT_EQ(Linhas(kResolvida), esperado);
  EXPECT_EQ(Linhas(Resolver(kBanco)), esperado);
  // Index 1 is code 6 because code 3, which stood there in the standard, is gone; index 3 is the
  // added 85.
  EXPECT_EQ(kResolvida[1].Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(kResolvida[3].Tipo, T::toRetornoInclusaoNegativacao);
  // Without differences the standard stands as it is.
  EXPECT_EQ(Linhas(Resolver(TTabelaComDiferencas<TOcorrenciaCNAB>{.Banco = "B", .Padrao = kPadrao})),
            Linhas(kPadrao));
}

TEST(TabelaComDiferencas, DiferencaQueOPadraoNaoTemFalhaComONomeDoBanco) {
  constexpr int kDesconhecida[] = {4};
  try {
    Resolver(TTabelaComDiferencas<TOcorrenciaCNAB>{
        .Banco = "Banco de Teste", .Padrao = kPadrao, .Removidas = kDesconhecida});
    // FAIL leaves the test at once when nothing is thrown. The handler takes only EVidoZizave, so
    // an exception of another type also fails the test.
    FAIL() << "removing code 4 should fail";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Banco de Teste: código 4 a remover não está na tabela padrão");
  }
  constexpr TOcorrenciaCNAB kTrocaDesconhecida[] = {{7, T::toRetornoLiquidado, "07"}};
  EXPECT_THROW(Resolver(TTabelaComDiferencas<TOcorrenciaCNAB>{
                   .Banco = "Banco de Teste", .Padrao = kPadrao, .Trocadas = kTrocaDesconhecida}),
               EVidoZizave);
  // Code 9 is already in the standard, and the different text does not make it a new row: the key
  // decides. The other bank name shows that the message prefix comes from the Banco field.
  constexpr TOcorrenciaCNAB kAcrescimoRepetido[] = {{9, T::toRetornoBaixado, "09-Outra"}};
  try {
    Resolver(TTabelaComDiferencas<TOcorrenciaCNAB>{
        .Banco = "Outro Banco", .Padrao = kPadrao, .Acrescentadas = kAcrescimoRepetido});
    FAIL() << "adding code 9 again should fail";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Outro Banco: código 9 a acrescentar já está na tabela padrão");
  }
}

TEST(TabelaComDiferencas, MotivosSobOutroTipoPelaChaveDoPadrao) {
  constexpr TMotivoCNAB kLista[] = {
      {T::toRetornoLiquidado, "01", "01-Normal"},
      {T::toRetornoLiquidado, "02", "02-Parcial"},
  };
  constexpr TMotivoCNAB kTroca[] = {{T::toRetornoLiquidado, "02", "02-Por saldo"}};
  constexpr TDiferencas<TMotivoCNAB>::Chave kSem01[] = {{T::toRetornoLiquidado, "01"}};
  // Differences are matched under the standard's kind, and Tipo is applied to what comes out: "01"
  // is removed, "02" gets its new text, and the one row left is filed under
  // toRetornoLiquidadoPorConta.
  const auto m = Resolver(TTabelaComDiferencas<TMotivoCNAB>{.Banco = "B",
                                                            .Padrao = kLista,
                                                            .Trocadas = kTroca,
                                                            .Removidas = kSem01,
                                                            .Tipo = T::toRetornoLiquidadoPorConta});
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Tipo, T::toRetornoLiquidadoPorConta);
  EXPECT_EQ(m[0].Codigo, "02");
  EXPECT_EQ(m[0].Texto, "02-Por saldo");
  // A removal names the kind as the standard files it.
  constexpr TDiferencas<TMotivoCNAB>::Chave kOutroTipo[] = {{T::toRetornoLiquidadoPorConta, "01"}};
  EXPECT_THROW(Resolver(TTabelaComDiferencas<TMotivoCNAB>{.Banco = "B", .Padrao = kLista, .Removidas = kOutroTipo}),
               EVidoZizave);

  // SobTipo copies the rows under another kind and leaves codes and order alone, so index 1 is
  // still "02".
  constexpr auto kSob = SobTipo<T::toRetornoLiquidadoEmCartorio>(kLista);
  static_assert(kSob[1].Tipo == T::toRetornoLiquidadoEmCartorio && kSob[1].Codigo == "02");
  // Juntar puts the second table after the first: indexes 0 and 1 keep toRetornoLiquidado, 2 and 3
  // are the copies under the other kind.
  constexpr auto kJuntas = Juntar(std::to_array(kLista), kSob);
  static_assert(kJuntas.size() == 4 && kJuntas[0].Tipo == T::toRetornoLiquidado &&
                kJuntas[2].Tipo == T::toRetornoLiquidadoEmCartorio);
}

TEST(TabelaComDiferencas, CodigosDeRemessaPeloTipo) {
  constexpr TCodigoRemessaCNAB kCodigos[] = {{T::toRemessaBaixar, "02", "02"}, {T::toRemessaProtestar, "09", "09"}};
  // Remittance rows are matched by kind alone. The new row carries a different first code, "01"
  // for "09", and still replaces the toRemessaProtestar row instead of being refused.
  constexpr TCodigoRemessaCNAB kProtesto[] = {{T::toRemessaProtestar, "01", "09"}};
  const auto c =
      Resolver(TTabelaComDiferencas<TCodigoRemessaCNAB>{.Banco = "B", .Padrao = kCodigos, .Trocadas = kProtesto});
  ASSERT_EQ(c.size(), 2u);
  // The flag picks the column: true reads the first code, false the second. The replaced row
  // therefore gives "01" and then "09", while toRemessaBaixar still gives the standard's "02".
  EXPECT_EQ(CodigoRemessaDoTipo(c, T::toRemessaProtestar, true, "01"), "01");
  EXPECT_EQ(CodigoRemessaDoTipo(c, T::toRemessaProtestar, false, "01"), "09");
  EXPECT_EQ(CodigoRemessaDoTipo(c, T::toRemessaBaixar, true, "01"), "02");
}

}  // namespace
}  // namespace vero::boleto::teste
