// The names of the occurrence kinds: one per kind, in ordinal order, as the
// return INI and the answers write them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boleto/core/VozuTipoOcorrencia.h"

namespace vero::boleto::teste {
namespace {

TEST(NomesOcorrencia, UmNomeDistintoPorTipo) {
  const auto nomes = NomesTipoOcorrencia();
  ASSERT_EQ(static_cast<int>(nomes.size()), kQuantidadeTiposOcorrencia);
  std::set<std::string_view> vistos(nomes.begin(), nomes.end());
  EXPECT_EQ(vistos.size(), nomes.size());
  for (std::string_view n : nomes)
    EXPECT_TRUE(n.starts_with("toRemessa") || n.starts_with("toRetorno") || n == "toTipoOcorrenciaNenhum") << n;
}

TEST(NomesOcorrencia, PeloValor) {
  struct Caso {
    TVozuTipoOcorrencia tipo;
    const char* nome;
  } const casos[] = {
      {TVozuTipoOcorrencia::toRemessaRegistrar, "toRemessaRegistrar"},
      {TVozuTipoOcorrencia::toRemessaBaixar, "toRemessaBaixar"},
      {TVozuTipoOcorrencia::toRetornoLiquidado, "toRetornoLiquidado"},
      {TVozuTipoOcorrencia::toRetornoRegistroConfirmado, "toRetornoRegistroConfirmado"},
      {TVozuTipoOcorrencia::toTipoOcorrenciaNenhum, "toTipoOcorrenciaNenhum"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NomeTipoOcorrencia(c.tipo), c.nome);
  EXPECT_EQ(static_cast<int>(TVozuTipoOcorrencia::toRemessaRegistrar), 0);
  EXPECT_EQ(static_cast<int>(TVozuTipoOcorrencia::toTipoOcorrenciaNenhum), kQuantidadeTiposOcorrencia - 1);
}

}  // namespace
}  // namespace vero::boleto::teste
