#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

#include <gtest/gtest.h>

namespace vero::documents::nfe::danfe {
namespace {

TEST(TVozuNFeDANFCEClassTest, UmaOuDuasLinhas) {
  TVozuNFeDANFCEClass d;
  d.SetImprimeEmDuasLinhas(true);
  d.SetImprimeEmUmaLinha(true);
  EXPECT_TRUE(d.ImprimeEmUmaLinha());
  EXPECT_FALSE(d.ImprimeEmDuasLinhas());
  d.SetImprimeEmUmaLinha(false);  // off touches nothing else
  EXPECT_FALSE(d.ImprimeEmDuasLinhas());
  d.SetImprimeEmDuasLinhas(true);
  EXPECT_FALSE(d.ImprimeEmUmaLinha());
}

struct CasoPagto {
  const char* nome;
  TDescricaoPagamentos partes;
  TvknBandeiraCartao bandeira;
  const char* cAut;
  const char* esperado;
};

class DescricaoPagamentoTest : public ::testing::TestWithParam<CasoPagto> {};

TEST_P(DescricaoPagamentoTest, Partes) {
  const CasoPagto& c = GetParam();
  TVozuNFeDANFCEClass d;
  d.DescricaoPagamentos = c.partes;
  TpagCollectionItem p;
  p.tPag = TvknFormaPagamento::fpCartaoCredito;
  p.tBand = c.bandeira;
  p.cAut = c.cAut;
  EXPECT_EQ(d.ManterDescricaoPagamento(p), c.esperado);
}

using D = TDescricaoPagamento;
INSTANTIATE_TEST_SUITE_P(
    Casos, DescricaoPagamentoTest,
    ::testing::Values(
        CasoPagto{"Padrao", {D::icaTipo, D::icaBandeira}, TvknBandeiraCartao::bcVisa, "12", "Cartão de Crédito Visa "},
        CasoPagto{"SemBandeira", {D::icaTipo, D::icaBandeira}, TvknBandeiraCartao::bcNenhum, "", "Cartão de Crédito  "},
        CasoPagto{"Tudo", {D::icaTipo, D::icaBandeira, D::icaAutorizacao}, TvknBandeiraCartao::bcElo, "12",
                  "Cartão de Crédito Elo - Aut: 12"},
        CasoPagto{"SoAutorizacaoSemCodigo", {D::icaAutorizacao}, TvknBandeiraCartao::bcVisa, "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents::nfe::danfe
