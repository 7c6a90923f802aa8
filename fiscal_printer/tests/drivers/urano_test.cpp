// The Urano driver against the simulated printer: the ESC "f" packet, the
// return codes, the answer length, registers and tables, the receipt and
// the reports.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/UranoFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaUrano;
using vero::rtl::EncodeDate;
using vero::rtl::TStringList;

const std::string X = "XXXXX";

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(UranoPacote, EscFAndTheTextUnchanged) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfUrano);
  auto& d = dynamic_cast<TVozuECFUrano&>(ecf.ECF());
  EXPECT_EQ(d.PreparaCmd("19XXXXX"), "\x1B" "f19XXXXX");
  EXPECT_EQ(d.PreparaCmd("19XXXXX").size(), 9u);
  EXPECT_EQ(d.PreparaCmd(""), "");
  EXPECT_EQ(d.ModeloStr, "Urano");
  EXPECT_EQ(d.RFDID, "UR");
}

TEST(UranoPacote, ReturnCodeTexts) {
  struct {
    int codigo;
    std::string texto;
  } casos[] = {
      {33, ""},
      {0, "Nenhuma resposta do ECF"},
      {34, "Cancelamento inválido"},
      {39, "Erro na gravação da Memoria Fiscal"},
      {61, "Desconto Inválido"},
      {87, "Falta de Papel"},
      {111, "Acrescimo financeiro não habilitado"},
      {126, "Erro retornado pelo ECF: 126"},
      {5, "Erro retornado pelo ECF: 05"},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFUrano::MensagemRetorno(c.codigo), c.texto) << c.codigo;
}

TEST(UranoAtivar, ReadsTheVersionOnce) {
  UranoFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.NumVersao(), "URANO 1.03");
  EXPECT_EQ(f.ecf.NumVersao(), "URANO 1.03");
  int leituras = 0;
  for (const auto& c : f.sim->Comandos()) leituras += c == "2497" + X;
  EXPECT_EQ(leituras, 1);
  EXPECT_TRUE(f.Driver().IdentificaConsumidorRodape);
}

TEST(UranoAtivar, AFileIsNotASerialPort) {
  UranoFixture f;
  f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
  EXPECT_NE(Erro([&] { f.ecf.Ativar(); }).find("requer"), std::string::npos);
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(UranoAtivar, SilentPrinterLeavesThePortClosed) {
  UranoFixture f;
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaUrano::Silencio, 5);
  EXPECT_THROW(f.ecf.Ativar(), EVozuECFErro);
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(UranoEnlace, ReturnCodesBecomeErrors) {
  UranoFixture f;
  f.ecf.Ativar();
  f.sim->RetornoNoProximo('$');
  const std::string e = Erro([&] { f.Driver().AbreGaveta(); });
  EXPECT_NE(e.find("Erro retornado pela Impressora: Urano"), std::string::npos) << e;
  EXPECT_NE(e.find("Aliquota inexistente"), std::string::npos) << e;
  f.sim->RetornoNoProximo(126);
  EXPECT_NE(Erro([&] { f.Driver().AbreGaveta(); }).find("Erro retornado pelo ECF: 126"), std::string::npos);
  // Paper end goes to the out-of-paper handling.
  f.sim->RetornoNoProximo('W');
  EXPECT_THROW(f.Driver().AbreGaveta(), EVozuECFSemPapel);
  f.Driver().AbreGaveta();  // and the next command is fine again
}

TEST(UranoEnlace, SplitAnswerIsCollectedAndShortAnswerFails) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaUrano::Dividida);
  EXPECT_EQ(f.ecf.NumSerie(), "UR0306BR000000012345");
  f.sim->Falhar(TFalhaUrano::Curta);
  // Half of the 21 data characters is no register.
  EXPECT_THROW(f.ecf.NumSerie(), EVozuECFTimeOut);
  EXPECT_EQ(f.Driver().TamanhoResposta, 0);
}

TEST(UranoEnlace, StatusAnswerIsRawData) {
  UranoFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre);
  f.Driver().AbreCupom();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda);
  f.Driver().VendeItem("1", "Pao", "00", 1, 2.5);
  f.Driver().EfetuaPagamento("00", 1);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estPagamento);
  f.Driver().CancelaCupom();
  // "2" (50) would be an error code in any other answer.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Movimento = {14, 3, 2026};
    e.SetRelogio({15, 3, 2026, 10, 0, 0});
    return 0;
  });
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estRequerZ);
}

TEST(UranoRegistros, CountersTotalsAndClock) {
  UranoFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.GT = 150000;
    e.Dia.VendaBruta = 130000;
    e.COO = 123;
    e.CRZ = 7;
    e.SetRelogio({1, 2, 2026, 13, 14, 15});
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 1500.00);
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 1300.00);
  EXPECT_EQ(f.ecf.NumCupom(), "123");
  EXPECT_EQ(f.ecf.NumCRZ(), "7");
  EXPECT_EQ(f.ecf.CNPJ(), "11.222.333/0001-81");
  EXPECT_EQ(f.ecf.RetornaInfoECF("26"), "1");
  EXPECT_EQ(f.sim->Comandos().back(), "2426" + X);
  EXPECT_DOUBLE_EQ(f.ecf.DataHora(), EncodeDate(2026, 2, 1) + vero::rtl::EncodeTime(13, 14, 15, 0));
  EXPECT_FALSE(f.ecf.PoucoPapel());
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.ecf.PoucoPapel());
}

TEST(UranoRegistros, AnAmountThatDoesNotReadIsZero) {
  UranoFixture f;
  f.ecf.Ativar();
  // The first point of a register is its decimal one.
  const struct {
    std::string texto;
    double valor;
  } casos[] = {{"1234.56", 1234.56}, {"12x4.56", 0}, {"", 0}};
  for (const auto& c : casos) {
    f.sim->RegistradorNoProximo(std::string(21 - c.texto.size(), ' ') + c.texto);
    EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), c.valor) << c.texto;
  }
}

TEST(UranoTabelas, RatesPaymentsAndNonFiscalTypes) {
  UranoFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Aliquotas = {{1800, false, 1000}, {0, false, 0}, {700, false, 250}};
    return 0;
  });
  f.Driver().LerTotaisAliquota();
  auto& a = f.Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 2);  // the empty rate adds nothing, the next keeps its index
  EXPECT_EQ(a[0]->Indice, "00");
  EXPECT_DOUBLE_EQ(a[0]->Aliquota, 18);
  EXPECT_DOUBLE_EQ(a[0]->Total, 10.00);
  EXPECT_EQ(a[1]->Indice, "02");
  EXPECT_DOUBLE_EQ(a[1]->Aliquota, 7);
  // Totals go by list position.
  EXPECT_DOUBLE_EQ(a[1]->Total, 0);

  f.Driver().CarregaFormasPagamento();
  ASSERT_EQ(f.Driver().FormasPagamento().Count(), 2);
  EXPECT_EQ(f.Driver().FormasPagamento()[1]->Indice, "01");
  EXPECT_EQ(f.Driver().FormasPagamento()[1]->Descricao, "Cartao");
  f.Driver().CarregaComprovantesNaoFiscais();
  ASSERT_EQ(f.Driver().ComprovantesNaoFiscais().Count(), 1);
  EXPECT_EQ(f.Driver().ComprovantesNaoFiscais()[0]->Descricao, "Recebimento");

  for (auto [texto, esperado] : {std::pair{"F", "16"}, {"I", "17"}, {"N", "18"}}) {
    std::string t = texto;
    EXPECT_EQ(f.Driver().AchaICMSAliquota(t), nullptr);
    EXPECT_EQ(t, esperado);
  }
}

TEST(UranoTabelas, AFailedLoadLeavesTheTableUnloaded) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaUrano::Curta);
  EXPECT_THROW(f.Driver().CarregaFormasPagamento(), EVozuECFTimeOut);
  EXPECT_FALSE(f.Driver().TemFormasPagamento());
}

TEST(UranoCupom, SaleEndToEnd) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().Operador = "Ana";
  f.Driver().AbreCupom();
  f.Driver().VendeItem("789", "Arroz", "00", 2, 5.00, 10, "UN", "%", "D");
  f.Driver().VendeItem("790", "Queijo", "01", 1.5, 2.00);
  f.Driver().CancelaItemVendido(2);
  f.Driver().SubtotalizaCupom(-1.00);
  f.Driver().EfetuaPagamento("00", 20.00, "Troco");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 20.00);
  f.Driver().Consumidor().Documento = "12345678909";
  f.Driver().FechaCupom("Obrigado");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 0);

  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0], "00" + X);
  EXPECT_EQ(c[1], "01" + std::string("789") + std::string(10, ' ') + "Arroz" + std::string(61, ' ') + "0000002" +
                      "000000500" + "00" + "UN" + "0" + X);
  EXPECT_EQ(c[2], "030Desconto Aplicado" + std::string(9, ' ') + "00000000100" + X);
  EXPECT_EQ(c[3].substr(81, 7), "001,500");
  EXPECT_EQ(c[3].substr(88, 9), "000002000");
  EXPECT_EQ(c[3].substr(97, 5), "01  2");
  EXPECT_EQ(c[4], "02Item Cancelado        002" + X);
  EXPECT_EQ(c[5], "100" + std::string(10, ' ') + "0000000100" + X);
  EXPECT_EQ(c[6], "0400Troco            00000002000" "0" + X);
  EXPECT_EQ(c[7].substr(0, 45), "34IDENTIFICACAO DO CONSUMIDOR" + std::string(15, ' ') + "0");
  EXPECT_EQ(c[8].substr(0, 11), "170Obrigado");
  EXPECT_EQ(c[8].size(), 3 + 192 + 5u);
  EXPECT_EQ(c[9], "050Ana     " + X);

  // 2 × 5.00 − 10 % − 1.00 = 8.00 on the simulated printer.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Formas[0].Total, 2000);
    EXPECT_EQ(e.Dia.VendaBruta - e.Dia.Descontos - e.Dia.Cancelamentos, 800);
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 2.00);
}

TEST(UranoCupom, RefusedItemsSendNothing) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  f.Novos();
  struct {
    double qtd, preco, desconto;
    const char* tipo;
    std::string erro;
  } casos[] = {
      {1, 1, 1, "A", "não permite Acréscimo por Item"},
      {10000, 1, 0, "D", "Quantidade deve ser inferior a 9999."},
      {1000.5, 1, 0, "D", "Quantidade fracionária"},
      {1, 99999999.99, 0, "D", "não cabe"},
  };
  for (const auto& c : casos) {
    const std::string e = Erro([&] { f.Driver().VendeItem("1", "X", "00", c.qtd, c.preco, c.desconto, "", "$", c.tipo); });
    EXPECT_NE(e.find(c.erro), std::string::npos) << e;
  }
  EXPECT_TRUE(f.Novos().empty());
}

TEST(UranoCupom, CancelByStateAndNonFiscal) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Driver().Operador = "Bia";
  f.Driver().AbreCupom();
  f.Driver().VendeItem("1", "Pao", "00", 1, 3.00);
  f.Driver().EfetuaPagamento("00", 3.00);
  f.Driver().FechaCupom();
  f.Novos();
  f.Driver().CancelaCupom();  // no receipt open: the last one
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"081Bia     " + X});
  f.Driver().AbreCupomVinculado("", "01", "", 0);
  f.Novos();
  f.Driver().CancelaCupom();  // a report open: only its closing
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"12Bia     " + X});

  f.ecf.NaoFiscalCompleto("00", 12.34, "00", "");
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ(c[0], "4100" + std::string(20, ' ') + "000001234" + X);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.CNFs[0].Total, 1234);
    return 0;
  });
}

TEST(UranoRelatorio, LinesGoInBlocksOfTenPaddedWithZeros) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Novos();
  std::string texto;
  for (int i = 1; i <= 25; ++i) texto += "linha " + std::to_string(i) + "\n";
  f.Driver().LinhaRelatorioGerencial(texto);
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 3u);
  for (const auto& b : c) EXPECT_EQ(b.size(), 2 + 480 + 5u);
  EXPECT_EQ(c[0].substr(2, 48), "linha 1" + std::string(41, ' '));
  EXPECT_EQ(c[2].substr(2 + 5 * 48, 480 - 5 * 48), std::string(480 - 5 * 48, '\0'));
  f.Driver().FechaRelatorio();
  f.Driver().LinhasEntreCupons = 7;
  f.Driver().PulaLinhas(0);
  const auto d = f.Novos();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].substr(0, 2), "12");
  EXPECT_EQ(d[1], "20007" + X);
}

TEST(UranoLeituras, XZAndTheWholeSerialReading) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().LeituraX();
  f.Driver().ReducaoZ();
  f.Driver().LeituraMemoriaFiscal(3, 5);
  f.Driver().LeituraMemoriaFiscal(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 2));
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], "110" + X);
  EXPECT_EQ(c[1], "111" + X);
  EXPECT_EQ(c[2], "161" + std::string(12, ' ') + "00030005" + X);
  EXPECT_EQ(c[3], "160010326020326" + std::string(8, ' ') + X);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    return 0;
  });

  std::string leitura;
  for (int i = 1; i <= 40; ++i) leitura += "MEMORIA FISCAL LINHA " + std::to_string(i) + "\r\n";
  f.sim->SetLeituraMF(leitura);
  f.sim->Falhar(TFalhaUrano::Dividida);
  TStringList linhas;
  f.Driver().LeituraMemoriaFiscalSerial(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 2), linhas);
  ASSERT_EQ(linhas.Count(), 40);
  EXPECT_EQ(linhas[39], "MEMORIA FISCAL LINHA 40");
  EXPECT_EQ(f.sim->Comandos().back(), "16010326020326" "00000000" + X);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// Through the component, as a program drives it: its checks, its rate look-up
// ("F" becomes the printer's "16") and its logging around each driver step.
TEST(UranoComponente, ReceiptWithChangeThroughTheComponent) {
  UranoFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("10", "Agua", "F", 2, 1.50);
  f.ecf.SubtotalizaCupom(0.50);
  f.ecf.EfetuaPagamento("00", 10.00);
  f.ecf.FechaCupom("");
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 5u);
  EXPECT_EQ(c[1].substr(97, 2), "16");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Dia.F, 350);  // 3.00 and the 0.50 surcharge
    EXPECT_EQ(e.Formas[0].Total, 1000);
    return 0;
  });
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
