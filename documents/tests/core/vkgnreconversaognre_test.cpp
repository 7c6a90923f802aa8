#include "documents/core/vkgnreConversaoGNRE.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "ConfereConversores.h"

namespace vero::documents::vkgnreConversaoGNRE {
namespace {

using teste::ConfereLista;

TEST(vkgnreConversaoGNRE, SchemaNames) {
  using S = TSchemaGNRE;
  const std::pair<S, const char*> nomes[] = {{S::schErro, "Erro"},
                                             {S::schGNRE, "GNRE"},
                                             {S::schretGNRE, "retGNRE"},
                                             {S::schprocGNRE, "procGNRE"},
                                             {S::schconsReciGNRE, "consReciGNRE"}};
  for (const auto& [valor, nome] : nomes) EXPECT_EQ(SchemaGNREToStr(valor), nome);
}

TEST(vkgnreConversaoGNRE, LayoutsServicesAndSchemas) {
  using L = TLayOutGNRE;
  using S = TSchemaGNRE;
  const std::tuple<L, const char*, S> linhas[] = {{L::LayGNRERecepcao, "GNRERecepcao", S::schGNRE},
                                                  {L::LayGNRERetRecepcao, "GNRERetRecepcao", S::schretGNRE},
                                                  {L::LayGNREConsultaConfigUF, "GNREConsultaConfigUF", S::schconsReciGNRE}};
  ConfereLista<L>(LayOutGNREToServico, ServicoToLayOutGNRE,
                  {{L::LayGNRERecepcao, "GNRERecepcao"},
                   {L::LayGNRERetRecepcao, "GNRERetRecepcao"},
                   {L::LayGNREConsultaConfigUF, "GNREConsultaConfigUF"}},
                  L::LayGNRERecepcao, "servico");
  for (const auto& [layout, servico, schema] : linhas) {
    EXPECT_EQ(LayOutGNREToSchema(layout), schema) << servico;
    // No layout leads to the processed guide or to the error schema.
    EXPECT_NE(LayOutGNREToSchema(layout), S::schprocGNRE);
    EXPECT_NE(LayOutGNREToSchema(layout), S::schErro);
  }
  EXPECT_EQ(SchemaGNREToStr(LayOutGNREToSchema(L::LayGNREConsultaConfigUF)), "consReciGNRE");
  bool ok = false;
  EXPECT_EQ(ServicoToLayOutGNRE(ok, "gnreretrecepcao"), L::LayGNRERetRecepcao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ServicoToLayOutGNRE(ok, "GNREConsulta"), L::LayGNRERecepcao);
  EXPECT_FALSE(ok);
}

TEST(vkgnreConversaoGNRE, Versions) {
  using V = TVersaoGNRE;
  const std::pair<const char*, V> versoes[] = {{"1.00", V::ve100}, {"2.00", V::ve200}};
  for (const auto& [texto, valor] : versoes) {
    bool ok = false;
    EXPECT_EQ(StrToVersaoGNRE(ok, texto), valor);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(StrToVersaoGNRE(ok, "2.0"), V::ve100);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToVersaoGNRE(ok, " 2.00"), V::ve100);
  EXPECT_FALSE(ok);
  EXPECT_EQ(VersaoGNREToDbl(V::ve100), 1.0);
  EXPECT_EQ(VersaoGNREToDbl(V::ve200), 2.0);
}

TEST(vkgnreConversaoGNRE, GuideTypes) {
  using T = TTipoGNRE;
  ConfereLista<T>(TipoGNREToStr, StrToTipoGNRE,
                  {{T::tgSimples, "0"}, {T::tgMultiplosDocOrigem, "1"}, {T::tgMultiplasReceitas, "2"}}, T::tgSimples,
                  "tipoGnre");
  bool ok = true;
  EXPECT_EQ(StrToTipoGNRE(ok, "3"), T::tgSimples);
  EXPECT_FALSE(ok);
  EXPECT_EQ(TipoGNREToStr(T::tgMultiplasReceitas), "2");
}

}  // namespace
}  // namespace vero::documents::vkgnreConversaoGNRE
