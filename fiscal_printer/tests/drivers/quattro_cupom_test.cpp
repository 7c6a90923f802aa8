// The Quattro receipt: the command texts of each step, as the printer
// receives them, and the refusals raised before anything is sent.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/QuattroFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

const std::string B10(10, ' ');

// The commands taken since the last call, without state and register reads.
std::vector<std::string> Novos(QuattroFixture& f, size_t& visto) {
  const auto c = f.sim->Comandos();
  std::vector<std::string> r;
  for (size_t i = visto; i < c.size(); ++i)
    if (c[i].rfind("56", 0) != 0 && c[i] != "28" && c[i] != "23") r.push_back(c[i]);
  visto = c.size();
  return r;
}

TEST(QuattroCupom, ASaleCommandByCommand) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("5610", ".+10S}");
  auto& d = f.Driver();
  size_t visto = f.sim->Comandos().size();
  d.AbreCupom();
  EXPECT_EQ(Novos(f, visto), std::vector<std::string>{"17"});
  d.VendeItem("789", "ARROZ", "T01", 3, 3.33, 10, "", "%", "D");
  EXPECT_EQ(Novos(f, visto),
            (std::vector<std::string>{"01789          0003000000003330" + std::string(12, ' ') + "~ARROZ" +
                                          std::string(18, ' ') + "T01",
                                      "02" + B10 + "000000000100"}));
  d.VendeItem("1", "X", "F  ", 9999, 1.5);
  const auto v = Novos(f, visto);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].substr(15, 16), "9999000000001500");
  d.CancelaItemVendido(2);
  EXPECT_EQ(Novos(f, visto), std::vector<std::string>{"04002"});
  d.SubtotalizaCupom(-5);
  d.SubtotalizaCupom(2.5);
  d.SubtotalizaCupom(0);
  EXPECT_EQ(Novos(f, visto), (std::vector<std::string>{"03" + B10 + "000000000500", "11  000000000000250"}));
  EXPECT_TRUE(d.EmPagamento);
  d.EfetuaPagamento("01", 20);
  EXPECT_EQ(Novos(f, visto), std::vector<std::string>{"1001000000002000{"});
  d.FechaCupom("");
  EXPECT_EQ(Novos(f, visto), std::vector<std::string>{"12"});
  EXPECT_FALSE(d.EmPagamento);
}

TEST(QuattroCupom, RefusedBeforeSending) {
  QuattroFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  size_t visto = f.sim->Comandos().size();
  EXPECT_THROW(d.VendeItem("1", "X", "T01", 10000, 1), EVozuECFCMDInvalido);
  EXPECT_THROW(d.VendeItem("1", "X", "T01", 1, 1, 0.5, "", "$", "A"), EVozuECFCMDInvalido);
  EXPECT_THROW(d.VendeItem("1", "X", "T01", 1, 1000000), EVozuECFCMDInvalido);
  EXPECT_THROW(d.SubtotalizaCupom(1e10), EVozuECFCMDInvalido);
  EXPECT_TRUE(Novos(f, visto).empty());
}

TEST(QuattroCupom, LongDescriptionAndClosingLines) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("5610", ".+10N}");
  auto& d = f.Driver();
  d.DescricaoGrande = true;
  size_t visto = f.sim->Comandos().size();
  d.VendeItem("1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "T01", 1, 1);
  auto v = Novos(f, visto);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].substr(v[0].size() - 40 - 3 - 23), "ABCDEFGHIJKLMNOPQRSTUVWT01XYZ1234" + std::string(33, ' '));
  std::string obs;
  for (int i = 0; i < 12; ++i) obs += "linha " + std::to_string(i) + "\n";
  d.FechaCupom(obs);
  v = Novos(f, visto);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].size(), 2u + 8 * 41);
  EXPECT_EQ(v[0].substr(2, 8), "0linha 0");
}

TEST(QuattroCupom, LineFeedsReadingsAndDrawer) {
  QuattroFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  size_t visto = f.sim->Comandos().size();
  d.PulaLinhas(0);
  d.PulaLinhas(15);
  d.LeituraX();
  d.ReducaoZ(0);
  d.AbreGaveta();
  EXPECT_EQ(Novos(f, visto), (std::vector<std::string>{"0897", "0899", "13N", "14N", "21"}));
}

TEST(QuattroCupom, CancelInPaymentPaysClosesAndCancelsAgain) {
  QuattroFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.sim->SetResposta("5608", ".+08SS}");
  f.sim->SetResposta("28", sim::TSimQuattro::Monta(".+0000", 130, {{10, "!"}, {19, "000000001234"}}));
  f.sim->Proximas({".-P005  9999}"});
  size_t visto = f.sim->Comandos().size();
  d.CancelaCupom();
  EXPECT_EQ(Novos(f, visto), (std::vector<std::string>{"05", "1001000000001234", "12", "05"}));
}

TEST(QuattroCupom, NonFiscalReportAndLinkedReceipt) {
  QuattroFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  size_t visto = f.sim->Comandos().size();
  d.AbreNaoFiscal();
  d.RegistraItemNaoFiscal("11", 12.34);
  d.EfetuaPagamentoNaoFiscal("01", 12.34, "troco");
  d.FechaNaoFiscal();
  d.AbreRelatorioGerencial();
  d.LinhaRelatorioGerencial("abc");
  d.AbreCupomVinculado("123", "02", "", 0);
  d.LinhaCupomVinculado("x");
  EXPECT_EQ(Novos(f, visto), (std::vector<std::string>{"19", "0711000000001234", "1001000000001234{troco", "12",
                                                       "13S", "080abc" + std::string(37, ' '), "1900012302",
                                                       "080x" + std::string(39, ' ')}));
  EXPECT_FALSE(d.EmPagamento);  // the non-fiscal payment leaves it
  EXPECT_ANY_THROW(d.AbreCupomVinculado("12a", "02", "", 0));
}

TEST(QuattroCupom, SettingsAndTheRoundingReadAgain) {
  QuattroFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.sim->SetResposta("5610", ".+10S}");
  EXPECT_TRUE(d.GetArredonda());
  d.MudaArredondamento(false);
  f.sim->SetResposta("5610", ".+10N}");
  EXPECT_FALSE(d.GetArredonda());
  size_t visto = f.sim->Comandos().size();
  d.MudaHorarioVerao();  // the default "28" has no daylight-saving flag
  d.MudaHorarioVerao(false);
  EXPECT_EQ(Novos(f, visto), (std::vector<std::string>{"36S", "36N"}));
  int n = 0;
  for (const auto& c : f.sim->Comandos()) n += c == "5701N";
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
