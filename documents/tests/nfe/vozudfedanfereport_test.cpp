#include "documents/nfe/VozuDFeDANFeReport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vero::documents::nfe {
namespace {

using vero::rtl::Currency;

// Amounts in ten-thousandths, as Currency holds them.
constexpr int64_t R(double valor) { return static_cast<int64_t>(valor * 10000 + (valor < 0 ? -0.5 : 0.5)); }
double D(int64_t raw) { return static_cast<double>(raw) / 10000.0; }

struct ItemCaso {
  const char* nome;
  int64_t vProd, vFrete, vSeg, vOutro, vDesc, vICMSDeson;
  bool exibeDesonerado;
  int64_t desconto;  // expected item discount
  int64_t liquido;   // expected complete net value
};

// Sums are exact on the fixed-point values; the relief enters only with the
// option on, after a round trip through a double.
constexpr ItemCaso kItens[] = {
    {"Exemplo", R(100), R(5), R(1), R(0.5), R(10), R(2.5), true, R(12.5), R(94)},
    {"ExemploSemOpcao", R(100), R(5), R(1), R(0.5), R(10), R(2.5), false, R(10), R(96.5)},
    {"OpcaoComDesoneracaoZero", R(100), R(5), R(1), R(0.5), R(10), 0, true, R(10), R(96.5)},
    {"UmDecimoMilesimo", R(10), 0, 0, 0, 1, 0, false, 1, R(10) - 1},
    {"DesoneracaoQuatroCasas", R(3.3333), 0, 0, 0, R(0.1111), R(0.0001), true, R(0.1112), R(3.2221)},
    {"DescontoMaiorQueOValor", R(5), 0, 0, 0, R(7.25), R(1), true, R(8.25), R(-3.25)},
    {"ValoresNegativos", R(-10), R(-1), 0, R(2), R(-3), R(-0.5), true, R(-3.5), R(-5.5)},
    // Below 10^11 the relief comes back from the double unchanged.
    {"DesoneracaoGrande", 0, 0, 0, 0, -999999999999000, 999999999999999, true, 999, -999},
    // Past 10^11 it comes back rounded: 900719925474.0993 is the double
    // 900719925474.0992...
    {"DesoneracaoAlemDaPrecisao", 0, 0, 0, 0, -9007199254740000, 9007199254740993, true, 992, -992},
    {"DesoneracaoAlemDaPrecisaoSemOpcao", 0, 0, 0, 0, -9007199254740000, 9007199254740993, false,
     -9007199254740000, 9007199254740000},
};

class ValoresItemTest : public ::testing::TestWithParam<ItemCaso> {};

TEST_P(ValoresItemTest, DescontoELiquidoDoItem) {
  const ItemCaso& c = GetParam();
  TNFe nfe;
  nfe.det.New();  // a first item, so the case is not index 0
  TDetCollectionItem* item = nfe.det.New();
  item->prod.vProd = Currency::FromRaw(c.vProd);
  item->prod.vFrete = Currency::FromRaw(c.vFrete);
  item->prod.vSeg = Currency::FromRaw(c.vSeg);
  item->prod.vOutro = Currency::FromRaw(c.vOutro);
  item->prod.vDesc = Currency::FromRaw(c.vDesc);
  item->imposto.ICMS.vICMSDeson = Currency::FromRaw(c.vICMSDeson);
  TVozuDFeDANFeReport report;
  report.SetExibeICMSDesoneradoComoDesconto(c.exibeDesonerado);
  EXPECT_EQ(report.ValorDescontoItem(nfe, 1), D(c.desconto));
  EXPECT_EQ(report.ValorLiquidoItemCompleto(nfe, 1), D(c.liquido));
  EXPECT_EQ(report.ValorLiquidoItem(nfe, 1, 15), D(c.liquido));
  EXPECT_EQ(report.ValorDescontoItem(nfe, 0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValoresItemTest, ::testing::ValuesIn(kItens),
                         [](const auto& info) { return std::string(info.param.nome); });

struct NotaCaso {
  const char* nome;
  int64_t vDesc, vICMSDeson;
  bool exibeDesonerado;
  int64_t desconto;
};

constexpr NotaCaso kNotas[] = {
    {"Exemplo", R(10), R(2.5), true, R(12.5)},
    {"SemOpcao", R(10), R(2.5), false, R(10)},
    {"DesoneracaoZero", R(10), 0, true, R(10)},
    {"QuatroCasas", 1, 2, true, 3},
    {"Negativos", R(-1.5), R(0.25), true, R(-1.25)},
};

class ValorDescontoNotaTest : public ::testing::TestWithParam<NotaCaso> {};

TEST_P(ValorDescontoNotaTest, DescontoDaNota) {
  const NotaCaso& c = GetParam();
  TNFe nfe;
  nfe.total.ICMSTot.vDesc = Currency::FromRaw(c.vDesc);
  nfe.total.ICMSTot.vICMSDeson = Currency::FromRaw(c.vICMSDeson);
  TVozuDFeDANFeReport report;
  report.SetExibeICMSDesoneradoComoDesconto(c.exibeDesonerado);
  EXPECT_EQ(report.ValorDescontoNota(nfe), D(c.desconto));
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorDescontoNotaTest, ::testing::ValuesIn(kNotas),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TVozuDFeDANFeReportTest, OpcaoDesligadaAoCriar) {
  TVozuDFeDANFeReport report;
  EXPECT_FALSE(report.ExibeICMSDesoneradoComoDesconto());
}

TEST(TVozuDFeDANFeReportTest, DescontoDaNotaNaoSomaOsItens) {
  TNFe nfe;
  nfe.total.ICMSTot.vDesc = Currency::FromRaw(R(4));
  for (int i = 0; i < 2; ++i) {
    TDetCollectionItem* item = nfe.det.New();
    item->prod.vDesc = Currency::FromRaw(R(1));
    item->imposto.ICMS.vICMSDeson = Currency::FromRaw(R(0.75));
  }
  TVozuDFeDANFeReport report;
  report.SetExibeICMSDesoneradoComoDesconto(true);
  EXPECT_EQ(report.ValorDescontoNota(nfe), 4.0);
  EXPECT_EQ(report.ValorDescontoItem(nfe, 0), 1.75);
  EXPECT_EQ(report.ValorDescontoItem(nfe, 1), 1.75);
}

TEST(TVozuDFeDANFeReportTest, IndiceForaDaListaDaZero) {
  TVozuDFeDANFeReport report;
  report.SetExibeICMSDesoneradoComoDesconto(true);
  TNFe vazia;
  for (int indice : {-1, 0, 1}) {
    EXPECT_EQ(report.ValorDescontoItem(vazia, indice), 0.0) << indice;
    EXPECT_EQ(report.ValorLiquidoItemCompleto(vazia, indice), 0.0) << indice;
    EXPECT_EQ(report.ValorLiquidoItem(vazia, indice, 15), 0.0) << indice;
  }
  TNFe nfe;
  TDetCollectionItem* item = nfe.det.New();
  item->prod.vProd = Currency::FromRaw(R(50));
  item->prod.vDesc = Currency::FromRaw(R(5));
  for (int indice : {-1, 1, 2, -100}) {
    EXPECT_EQ(report.ValorDescontoItem(nfe, indice), 0.0) << indice;
    EXPECT_EQ(report.ValorLiquidoItemCompleto(nfe, indice), 0.0) << indice;
  }
  EXPECT_EQ(report.ValorLiquidoItemCompleto(nfe, 0), 45.0);
}

TEST(TVozuDFeDANFeReportTest, MudarAOpcaoMudaAProximaChamada) {
  TNFe nfe;
  nfe.total.ICMSTot.vDesc = Currency::FromRaw(R(10));
  nfe.total.ICMSTot.vICMSDeson = Currency::FromRaw(R(2.5));
  TDetCollectionItem* item = nfe.det.New();
  item->prod.vProd = Currency::FromRaw(R(100));
  item->prod.vDesc = Currency::FromRaw(R(10));
  item->imposto.ICMS.vICMSDeson = Currency::FromRaw(R(2.5));
  TVozuDFeDANFeReport report;
  EXPECT_EQ(report.ValorDescontoNota(nfe), 10.0);
  EXPECT_EQ(report.ValorLiquidoItemCompleto(nfe, 0), 90.0);
  report.SetExibeICMSDesoneradoComoDesconto(true);
  EXPECT_EQ(report.ValorDescontoNota(nfe), 12.5);
  EXPECT_EQ(report.ValorLiquidoItemCompleto(nfe, 0), 87.5);
  report.SetExibeICMSDesoneradoComoDesconto(false);
  EXPECT_EQ(report.ValorDescontoItem(nfe, 0), 10.0);
}

// Each flag of the component set on one item: vProd 100, vFrete 5, vSeg 1,
// vOutro 0.5, vDesc 10, relief 2.5 (shown).
struct ComponentesCaso {
  uint8_t componentes;
  int64_t liquido;
};

constexpr ComponentesCaso kComponentes[] = {
    {0, R(100)},  {1, R(106)},   {2, R(87.5)},  {4, R(100.5)}, {8, R(106)},
    {9, R(106)},  {3, R(93.5)},  {6, R(88)},    {12, R(106.5)}, {15, R(94)},
};

class ValorLiquidoItemTest : public ::testing::TestWithParam<ComponentesCaso> {};

TEST_P(ValorLiquidoItemTest, SomaOsComponentesPedidos) {
  TNFe nfe;
  TDetCollectionItem* item = nfe.det.New();
  item->prod.vProd = Currency::FromRaw(R(100));
  item->prod.vFrete = Currency::FromRaw(R(5));
  item->prod.vSeg = Currency::FromRaw(R(1));
  item->prod.vOutro = Currency::FromRaw(R(0.5));
  item->prod.vDesc = Currency::FromRaw(R(10));
  item->imposto.ICMS.vICMSDeson = Currency::FromRaw(R(2.5));
  TVozuDFeDANFeReport report;
  report.SetExibeICMSDesoneradoComoDesconto(true);
  EXPECT_EQ(report.ValorLiquidoItem(nfe, 0, GetParam().componentes), D(GetParam().liquido));
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorLiquidoItemTest, ::testing::ValuesIn(kComponentes),
                         [](const auto& info) { return "Flags" + std::to_string(info.param.componentes); });

}  // namespace
}  // namespace vero::documents::nfe
