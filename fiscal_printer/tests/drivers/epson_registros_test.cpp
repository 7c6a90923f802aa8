// Registers of the Epson driver: the cached blocks, the identification
// block, the printer state from its status word, and the single queries.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/EpsonFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;
using V = std::vector<std::string>;

V Fase(const std::string& ACampo10) {
  V r(10, "0");
  r.push_back(ACampo10);
  return r;
}

long Conta(const V& v, const std::string& c) { return std::count(v.begin(), v.end(), c); }

TEST(EpsonRegistros, CountersComeFromOneBlockUntilAnOperationChangesThem) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Driver().ZeraCache(true);
  f.Todos();
  for (int i = 0; i < 20; ++i) {
    f.Driver().GetNumCupom();
    f.Driver().GetNumCCF();
  }
  EXPECT_EQ(f.Driver().GetNumCRO(), "0001");
  EXPECT_EQ(Conta(f.Todos(), "0907|0000"), 1);
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 1.00);
  f.Todos();
  EXPECT_EQ(f.Driver().GetNumCupom(), "000001");
  EXPECT_EQ(f.Driver().GetNumCCF(), "000001");
  EXPECT_EQ(Conta(f.Todos(), "0907|0000"), 1);
  // The dates block, with no day open yet: the printer's clock.
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.Driver().GetDataMovimento()), "15/03/2026");
  EXPECT_EQ(f.Driver().GetNumCOOInicial(), "000001");
  EXPECT_EQ(f.Driver().GetNumReducoesZRestantes(), "3000");
  EXPECT_EQ(f.Driver().GetDataHoraUltimaReducaoZ(), 0);
}

TEST(EpsonRegistros, IdentificationBlockIsReadOnce) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Todos();
  EXPECT_EQ(f.Driver().GetNumECF(), "001");
  EXPECT_EQ(f.Driver().GetCNPJ(), "11.222.333/0001-81");
  EXPECT_EQ(f.Driver().GetIE(), "110.042.490.114");
  EXPECT_EQ(f.Driver().GetIM(), "123456");
  EXPECT_EQ(f.Driver().GetCliche(), "LOJA DO TESTE");
  EXPECT_EQ(f.Driver().GetUsuarioAtual(), "01");
  EXPECT_EQ(f.Driver().GetNumLoja(), "0001");
  EXPECT_EQ(f.Todos(), V{"0507|0000"});
  // 0402: bounded field index; sub-model and version cached on the way.
  f.sim->SetDados("0402", {"S1", "M1", "", "TM-T88 FBIII", "", "02.00", "", "", "31122025"});
  EXPECT_EQ(f.Driver().GetRet0402(-5), "S1");
  EXPECT_EQ(f.Driver().GetRet0402(100), "31122025");
  EXPECT_EQ(f.Driver().GetNumVersao(), "02.00");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn", f.Driver().GetDataHoraSB()), "31/12/2025 00:00");
}

TEST(EpsonRegistros, StateFollowsTheFiscalStatusWord) {
  EpsonFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre);
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 1.00);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda);
  // Field 10 of 0A0A compares as text: "10" is below "2".
  f.sim->SetDados("0A0A", Fase("10"));
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda);
  f.sim->SetDados("0A0A", Fase("2"));
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estPagamento);
  f.ecf.CancelaCupom();
  f.ecf.AbreRelatorioGerencial(1);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estRelatorio);
  f.ecf.FechaRelatorio();
  f.ecf.AbreNaoFiscal();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoFiscal);
  f.ecf.CancelaNaoFiscal();
  f.sim->SetRequerX(true);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estRequerX);
  f.sim->SetRequerX(false);
  f.sim->SetDados("0810", {"2"});
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estBloqueada);
  f.sim->SetDados("0810", {"1"});
  f.sim->SetIntervencao(true);  // technical intervention answers 0106
  f.sim->RetornoNoProximo(0x0106);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estDesconhecido);
  f.Driver().Desativar();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoInicializada);
}

TEST(EpsonRegistros, LastDocumentKindItemNumberAndSubtotal) {
  EpsonFixture f;
  f.ecf.Ativar();
  const std::pair<std::string, TVozuECFTipoDocumento> tipos[] = {
      {"1", TVozuECFTipoDocumento::docCF},   {"2", TVozuECFTipoDocumento::docRZ},
      {"29", TVozuECFTipoDocumento::docRG},  {"14", TVozuECFTipoDocumento::docRG},
      {"27", TVozuECFTipoDocumento::docCCD}, {"4", TVozuECFTipoDocumento::docNenhum},
      {"", TVozuECFTipoDocumento::docNenhum}};
  for (const auto& [campo, tipo] : tipos) {
    f.sim->SetDados("0908", {campo});
    EXPECT_EQ(f.Driver().GetTipoUltimoDocumento(), tipo) << campo;
  }
  f.sim->SetDados("0908", {"2A"});  // not a number: 0
  EXPECT_EQ(f.Driver().GetTipoUltimoDocumento(), TVozuECFTipoDocumento::docNenhum);

  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 2, 1.25);
  EXPECT_EQ(f.Driver().GetNumUltimoItem(), 1);
  // After a sale item only "NumUltItem" is known: the subtotal is asked once.
  f.Todos();
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 2.50);
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 2.50);
  EXPECT_EQ(f.Todos(), V{"0A03|0000"});
  f.ecf.CancelaCupom();
  f.Driver().ZeraCache(true);
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 0);  // "0102": no receipt
}

TEST(EpsonRegistros, ShortOrMalformedAnswersRaise) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.sim->SetDados("0507", {"LOJA", "", "", "", "", "CNPJ"});
  EXPECT_THROW(f.Driver().GetNumLoja(), EVozuECFErro);
  f.sim->SetDados("080A", {"15032026", "000000", "xx"});
  EXPECT_THROW(f.Driver().GetDataHoraUltimaReducaoZ(), EVozuECFErro);
  f.Driver().ZeraCache(true);
  f.sim->SetDados("0906", std::vector<std::string>(20, "1"));
  EXPECT_THROW(f.Driver().GetTotalNaoTributadoISSQN(), EVozuECFErro);  // field 20 missing
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencaoISSQN(), 0.01);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
