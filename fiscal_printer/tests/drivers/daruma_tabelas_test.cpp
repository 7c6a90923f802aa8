// Daruma table programming: positions, refusals before anything is sent,
// and the tables read back from the simulated printer.

#include <gtest/gtest.h>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;

TEST(DarumaTabelas, FsDialectProgramsAtTheFirstFreePositionAndReadsItBack) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  std::string desc = "Cheque";
  d.ProgramaFormaPagamento(desc, true, "");
  std::string cnf = "Taxa";
  d.ProgramaComprovanteNaoFiscal(cnf, "", "99");
  std::string rg = "Vendas";
  d.ProgramaRelatoriosGerenciais(rg, "");
  d.ProgramaAliquota(7.00, 'T', "");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], "\x1c" "C\xcb" "03" "Cheque         ");  // 01 and 02 are taken
  EXPECT_EQ(c[1], "\x1c" "C\xcc" "03" "Taxa           ");  // 99 is outside 3-20
  EXPECT_EQ(c[2], "\x1c" "C\xcd" "02" "Vendas         ");
  EXPECT_EQ(c[3], "\x1b\xdc" "0700");
  ASSERT_NE(d.AchaFPGDescricao("Cheque", true), nullptr);
  EXPECT_EQ(d.AchaFPGDescricao("Cheque", true)->Indice, "03");
  ASSERT_NE(d.AchaRGDescricao("Vendas", true), nullptr);
  EXPECT_EQ(d.Aliquotas().Count(), 4);

  // refusals, before anything is sent
  std::string dup = "Cheque";
  EXPECT_THROW(d.ProgramaFormaPagamento(dup, true, ""), EVozuECFErro);
  EXPECT_THROW(d.ProgramaAliquota(18.00, 'T', ""), EVozuECFErro);  // "Aliquota (18,00) já existe."
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    while (e.Aliquotas.size() < 16) e.Aliquotas.push_back({static_cast<int>(100 + e.Aliquotas.size()), false, 0});
    return 0;
  });
  f.Novos();
  try {
    d.ProgramaAliquota(9.99, 'T', "");
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Não há espaço para programar novas Aliquotas !");
  }
  EXPECT_TRUE(f.Novos().empty());
}

TEST(DarumaTabelas, DialectRefusals) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  std::string d = "Recebimento";
  f.Novos();
  try {
    f.Driver().ProgramaComprovanteNaoFiscal(d, "*", "");
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n+  Entrada de Recursos\r\n-  Saida de Recursos");
  }
  std::string r = "X";
  EXPECT_THROW(f.Driver().ProgramaRelatoriosGerenciais(r, ""), EVozuECFErro);
  for (const auto& c : f.Novos()) EXPECT_NE(c.substr(0, 2), "\x1b\xe2");

  DarumaFixture g(TDialetoDaruma::FS2000);
  g.ecf.Ativar();
  try {
    g.Driver().ProgramaAliquota(5.00, 'T', "");
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "ProgramaAliquota ainda não implemenado na FS2000");
  }
}

TEST(DarumaTabelas, EscTablesSkipUnnamedMethodsAndKeepTheLinkedTypes) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.CarregaFormasPagamento();
  ASSERT_EQ(d.FormasPagamento().Count(), 2);  // "Pagamento Tipo C" onwards are not loaded
  EXPECT_EQ(d.FormasPagamento()[1]->Indice, "B");
  EXPECT_TRUE(d.FormasPagamento()[1]->PermiteVinculado);
  ASSERT_NE(d.AchaCNFVinculadoDescricao(" cartao "), nullptr);
  EXPECT_EQ(d.AchaCNFVinculadoDescricao("Cartao")->Indice, "B");
  EXPECT_EQ(d.AchaCNFVinculadoIndice("A"), nullptr);
  EXPECT_EQ(d.ComprovantesNaoFiscais().Count(), 1);
}

TEST(DarumaTabelas, RateCodesAreRewrittenForTheCommand) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  struct Caso {
    std::string entrada, saida;
  } casos[] = {{"F1", "17"}, {"I1", "19"}, {"N1", "21"}, {"18", "01"}};
  for (const auto& k : casos) {
    std::string a = k.entrada;
    f.Driver().AchaICMSAliquota(a);
    EXPECT_EQ(a, k.saida) << k.entrada;
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
