#include "documents/nfe/VozuDFeDANFeReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <vector>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"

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

namespace vero::documents::nfe {
namespace {

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(TVozuDFeDANFeReportLigacao, NosDoisSentidosEDesfeitaAoLiberar) {
  TVozuNFe a, b;
  {
    TVozuDFeDANFeReport report;
    report.SetVozuNFe(&a);
    EXPECT_EQ(a.DANFE(), &report);
    report.SetVozuNFe(&a);  // the same again changes nothing
    EXPECT_EQ(a.DANFE(), &report);
    report.SetVozuNFe(&b);
    EXPECT_EQ(a.DANFE(), nullptr);
    EXPECT_EQ(b.DANFE(), &report);
    vero::rtl::TComponent outro;
    EXPECT_EQ(Erro([&] { report.SetVozuNFe(&outro); }), "VozuDANFE.NFE deve ser do tipo TVozuNFe");
    EXPECT_EQ(report.VozuNFe(), &b);
  }
  // a freed report leaves no link behind
  EXPECT_EQ(b.DANFE(), nullptr);
}

TEST(TVozuDFeDANFeReportLigacao, ComponenteLiberadoLimpaALigacao) {
  TVozuDFeDANFeReport report;
  {
    TVozuNFe nfe;
    report.SetVozuNFe(&nfe);
  }
  EXPECT_EQ(report.VozuNFe(), nullptr);
  EXPECT_EQ(report.QuebraDeLinha(), "|");
}

TEST(TVozuDFeDANFeReportEntradas, BaseNaoImplementa) {
  TVozuDFeDANFeReport r;
  std::ostringstream s;
  const std::vector<std::pair<std::string, std::function<void()>>> casos = {
      {"ImprimirDANFE", [&] { r.ImprimirDANFE(); }},
      {"ImprimirDANFEResumido", [&] { r.ImprimirDANFEResumido(); }},
      {"ImprimirDANFEPDF", [&] { r.ImprimirDANFEPDF(); }},
      {"ImprimirDANFEPDF", [&] { r.ImprimirDANFEPDF(s); }},
      {"ImprimirDANFEResumidoPDF", [&] { r.ImprimirDANFEResumidoPDF(s); }},
      {"ImprimirEVENTO", [&] { r.ImprimirEVENTO(); }},
      {"ImprimirEVENTOPDF", [&] { r.ImprimirEVENTOPDF(); }},
      {"ImprimirINUTILIZACAO", [&] { r.ImprimirINUTILIZACAO(); }},
      {"ImprimirINUTILIZACAOPDF", [&] { r.ImprimirINUTILIZACAOPDF(s); }},
      {"ImprimirCupomVerde", [&] { r.ImprimirCupomVerde("", ""); }},
  };
  for (const auto& [nome, f] : casos) EXPECT_EQ(Erro(f), nome + " não implementado em: TVozuDFeDANFeReport");
  // the cancelled print clears its flag also when printing fails
  EXPECT_EQ(Erro([&] { r.ImprimirDANFECancelado(); }), "ImprimirDANFE não implementado em: TVozuDFeDANFeReport");
  EXPECT_FALSE(r.Cancelada);
}

TEST(TVozuDFeDANFeReportTextos, Construtores) {
  TVozuDFeDANFeReport r;
  r.ImprimeCodigoEan = true;
  EXPECT_EQ(r.ManterCodigo("SEM GTIN", " P1 "), "P1");
  EXPECT_EQ(r.ManterCodigo("  ", "P1"), "P1");
  EXPECT_EQ(r.ManterCodigo(" 7891234567895 ", "P1"), "7891234567895");
  EXPECT_EQ(r.ManterDocumento("12345678000195"), " CNPJ: 12.345.678/0001-95");
  EXPECT_EQ(r.ManterDocumento("12345678909"), " CPF: 123.456.789-09");
  EXPECT_EQ(r.ManterDocumento(""), "");
  EXPECT_EQ(r.ManterValorProduto(100, 10), "100,00");
  r.ImprimeTotalLiquido = true;
  EXPECT_EQ(r.ManterValorProduto(100, 10), "90,00");
  EXPECT_EQ(r.ManterQuantidades(2, 0), "2,00");
  EXPECT_EQ(r.ManterQuantidades(2, -1), "2,00");
  EXPECT_EQ(r.ManterUnidades(" UN ", " KG"), "UN\r\nKG");
  EXPECT_EQ(r.ManterCST(TvknCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst61), "61");
  EXPECT_EQ(r.ManterCST(TvknCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst00), "102");
  EXPECT_EQ(r.ManterCST(TvknCRT::crtRegimeNormal, TCSOSNIcms::csosn102, TCSTIcms::cst00), "00");
  EXPECT_EQ(r.ManterValorTributosItem(3.5), "0,00");
  r.ExibeTotalTributosItem = true;
  EXPECT_EQ(r.ManterValorTributosItem(3.5), "3,50");
}

TEST(TVozuDFeDANFeReportTextos, ObservacoesEInfAdFisco) {
  TVozuDFeDANFeReport r;
  TNFe n;
  auto* a = n.infAdic.obsCont.New();
  a->xCampo = "A";
  a->xTexto = "um";
  auto* b = n.infAdic.obsCont.New();
  b->xCampo = "B";
  b->xTexto = "dois";
  EXPECT_EQ(r.ManterInfContr(n), "A: um|B: dois| ");
  r.ImprimeInfContr = false;
  EXPECT_EQ(r.ManterInfContr(n), "");
  n.infAdic.infAdFisco = "FISCO|";
  n.infAdic.infCpl = "mais";
  EXPECT_EQ(r.ManterInfAdFisco(n), "FISCO|");
  n.infAdic.infAdFisco = "FISCO";
  EXPECT_EQ(r.ManterInfAdFisco(n), "FISCO|");
  auto* item = n.det.New();
  item->prod.xProd = "CAFE";
  item->prod.nItemPed = "7";
  item->infAdProd = "LINHA1|linha2";
  r.ImprimeXPedNItemPed = true;
  EXPECT_EQ(r.ManterXPedNItemPed(n, 0), "\r\nN.Pedido =   N.Item = 7");
  EXPECT_EQ(r.ManterXProd(n, 0), "CAFE\r\nLINHA1\r\nlinha2\r\nN.Pedido =   N.Item = 7");
  EXPECT_EQ(r.ManterXProd(n, 1), "");
}

TEST(TVozuDFeDANFeReportPDF, IndiceZeroUsaAPrimeiraNota) {
  TVozuNFe nfe;
  TVozuDFeDANFeReport r;
  r.SetVozuNFe(&nfe);
  EXPECT_EQ(r.GetSeparadorPathPDF("/tmp/x/"), "/tmp/x/");  // no note: unchanged
  nfe.NotasFiscais().Add().NFe().ide.mod = 65;
  r.IndiceImpressao = 0;
  r.GetSeparadorPathPDF(testing::TempDir());
  EXPECT_EQ(r.IndiceImpressao, 1);
}

// An index past the note list is the list's error, named: the folder of no
// other note stands in.
TEST(TVozuDFeDANFeReportPDF, IndiceAlemDaListaFalha) {
  TVozuNFe nfe;
  TVozuDFeDANFeReport r;
  r.SetVozuNFe(&nfe);
  nfe.NotasFiscais().Add().NFe().ide.mod = 55;
  nfe.NotasFiscais().Add().NFe().ide.mod = 65;
  r.IndiceImpressao = 3;
  try {
    r.GetSeparadorPathPDF(testing::TempDir());
    ADD_FAILURE() << "no error";
  } catch (const EVozuNFeException& e) {
    EXPECT_EQ(std::string(e.what()), "Índice de impressão 3 fora da lista de 2 nota(s) fiscal(is)");
  }
  r.IndiceImpressao = 2;
  EXPECT_NO_THROW(r.GetSeparadorPathPDF(testing::TempDir()));
  EXPECT_EQ(r.IndiceImpressao, 2);
}

}  // namespace
}  // namespace vero::documents::nfe
