// The Mecaf command cycle against the simulated printer: the frame on the
// wire, the "+"/"-" answers and their codes, the paper signals, activation
// and the firmware's column rule.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/MecafFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::fiscal_printer::testing {
namespace {

std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (!r.empty()) r += ' ';
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

const std::string kPrefixo = "Erro retornado pela Impressora: Mecaf\n\n";

TEST(MecafProtocolo, RegisterReadGoesOutAsItsExactFrame) {
  EXPECT_EQ(Hex(TVozuECFMecaf::PreparaCmd("34M41")), "02 1B 24 33 34 4D 34 31 03");
  MecafFixture f;
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.COO = 1234; });
  EXPECT_EQ(f.ecf.NumCupom(), "001234");
  const auto quadros = f.sim->Quadros();
  ASSERT_EQ(quadros.size(), 1u);
  EXPECT_EQ(Hex(quadros[0]), "02 1B 24 33 34 4D 34 31 03");
}

TEST(MecafProtocolo, ErrorCodesReachTheirMessages) {
  MecafFixture f;
  f.ecf.Ativar();
  struct Caso {
    int Codigo;
    std::string Texto;
  };
  const Caso casos[] = {
      {22, "Necessário abrir cupom"},
      {8, "Erro retornado pelo ECF: 8"},
      {51, "Erro retornado pelo ECF: 51"},
      {0, "Erro retornado pelo ECF: 0"},
      {99, "Erro retornado pelo ECF: 99"},
      {5, "Campo deve iniciar com `@´, `&´ ou `%´"},
      {14, "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´"},
      {63, "Impressora não está respondendo"},
  };
  for (const auto& c : casos) {
    f.sim->ErroNoProximo(c.Codigo);
    try {
      f.ecf.LeituraX();
      ADD_FAILURE() << "code " << c.Codigo << " passed";
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), kPrefixo + c.Texto) << c.Codigo;
    }
  }
  // Every code of the table has a text of its own; the gaps fall to the number.
  std::vector<std::string> textos;
  for (int c = 0; c <= 64; ++c) {
    const std::string t = TVozuECFMecaf::MensagemErro(c);
    if (!t.empty()) textos.push_back(t);
  }
  EXPECT_EQ(textos.size(), 42u);
  std::sort(textos.begin(), textos.end());
  EXPECT_EQ(std::adjacent_find(textos.begin(), textos.end()), textos.end());
  for (int gap : {0, 8, 15, 19, 24, 25, 30, 34, 35, 36, 42, 43, 45, 51, 52, 54, 57, 59, 60, 62, 64})
    EXPECT_EQ(TVozuECFMecaf::MensagemErro(gap), "") << gap;
}

TEST(MecafProtocolo, LowPaperWarnsOncePerIntervalOnPlainAndDataAnswers) {
  MecafFixture f;
  f.ecf.Ativar();
  int avisos = 0;
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++avisos; };
  f.Driver().MsgPoucoPapel = 60;
  f.sim->SetPoucoPapel(true);
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(f.ecf.LeituraX());
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(f.ecf.PoucoPapel());
  // Opening a receipt starts the interval again.
  f.ecf.AbreCupom();
  EXPECT_EQ(avisos, 2);
  f.ecf.CancelaCupom();
  avisos = 1;

  // A data answer whose positions 6-7 read 01 warns as well.
  f.sim->SetPoucoPapel(false);
  f.Driver().UltimaMsgPoucoPapel = 0;
  f.sim->RespostaNoProximo("+0000012345");
  EXPECT_EQ(f.ecf.NumCupom(), "012345");
  EXPECT_EQ(avisos, 2);
  EXPECT_FALSE(f.ecf.PoucoPapel());
}

TEST(MecafProtocolo, PaperOutGoesToTheHandlerAndReturns) {
  MecafFixture f;
  f.ecf.Ativar();
  int chamadas = 0;
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
  f.sim->SetSemPapel(true);
  EXPECT_NO_THROW(f.ecf.LeituraX());
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(f.Driver().RespostaComando, "\x02-000033\x03");
  f.sim->SetSemPapel(false);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_TRUE(std::find(e.Impresso.begin(), e.Impresso.end(), "LEITURA X") == e.Impresso.end());
    return 0;
  });
}

TEST(MecafProtocolo, AnswerSplitByteByByteIsReadWhole) {
  MecafFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CRZ = 17; });
  f.sim->Falhar(sim::TFalhaMecaf::Dividida);
  EXPECT_EQ(f.ecf.NumCRZ(), "0017");
}

TEST(MecafProtocolo, NoiseBeforeTheFrameNeitherHidesAnErrorNorShiftsTheData) {
  MecafFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.COO = 42; });
  f.sim->Falhar(sim::TFalhaMecaf::Lixo);
  EXPECT_EQ(f.ecf.NumCupom(), "000042");
  f.sim->Falhar(sim::TFalhaMecaf::Lixo);
  f.sim->ErroNoProximo(22);
  try {
    f.ecf.LeituraX();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()), kPrefixo + "Necessário abrir cupom");
  }
}

TEST(MecafProtocolo, SilenceEndsAtTheTimeOut) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.SetTimeOut(1);
  f.sim->Falhar(sim::TFalhaMecaf::Silencio);
  EXPECT_THROW(f.ecf.NumCupom(), EVozuECFTimeOut);
  // The next command runs normally.
  EXPECT_EQ(f.ecf.NumCupom(), "000000");
}

TEST(MecafProtocolo, ActivationSetsColumnsByFirmware) {
  struct Caso {
    std::string Versao;
    int Colunas;
  };
  for (const Caso& c : {Caso{"MC 201 ", 48}, Caso{"MC 301 ", 48}, Caso{"MC 400 ", 48}, Caso{kVersao302, 40},
                        Caso{kVersaoAntiga, 40}}) {
    MecafFixture f(c.Versao);
    EXPECT_EQ(f.ecf.Colunas(), 40);  // the constructor's
    f.ecf.Ativar();
    EXPECT_EQ(f.ecf.Colunas(), c.Colunas) << c.Versao;
    EXPECT_EQ(f.ecf.NumVersao(), c.Versao);
    EXPECT_EQ(f.Driver().EhVersaoNova(), c.Colunas == 48 || c.Versao == kVersao302);
  }
}

TEST(MecafProtocolo, ActivationFailsWithoutAVersionAndLeavesThePortClosed) {
  MecafFixture f;
  f.sim->RespostaNoProximo("?0000");
  try {
    f.ecf.Ativar();
    FAIL();
  } catch (const EVozuECFNaoInicializado& e) {
    EXPECT_EQ(std::string(e.what()), "Erro inicializando a impressora Mecaf");
  }
  EXPECT_FALSE(f.Driver().Ativo());
  // A "-" answer to the version read is the printer's error, and deactivates too.
  f.sim->RespostaNoProximo("-000002");
  EXPECT_THROW(f.ecf.Ativar(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().Ativo());
  f.ecf.Ativar();
  EXPECT_TRUE(f.Driver().Ativo());
}

TEST(MecafProtocolo, NeedsASerialPort) {
  vero::testsupport::TToolSandbox box("vero-mecaf");
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfMecaf);
  ecf.SetPorta((box.Dir() / "saida.txt").string());
  try {
    ecf.Ativar();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "A impressora: Mecaf requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
  EXPECT_FALSE(ecf.ECF().Ativo());
}

TEST(MecafProtocolo, ShortOrGarbledNumbersReadZero) {
  MecafFixture f;
  f.ecf.Ativar();
  const struct {
    std::string resposta, coo;
  } casos[] = {{"+0000001234", "001234"}, {"+0000", "000000"}, {"+00001A3456", "000000"}, {"+0000      ", "000000"}};
  for (const auto& c : casos) {
    f.sim->RespostaNoProximo(c.resposta);
    EXPECT_EQ(f.ecf.NumCupom(), c.coo) << c.resposta;
  }
  // Amounts: the grand total of register 39, positions 6-24.
  f.sim->RespostaNoProximo("+0000" + std::string("000000000000012345 "));
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 123.45);
  f.sim->RespostaNoProximo("+0000" + std::string("00000000000001x345 "));
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 0);
  // The clock is no number to default: a part that is no digits raises the conversion error.
  f.sim->RespostaNoProximo("+000001/03/26 1x:15:00");
  EXPECT_THROW(f.ecf.DataHora(), vero::rtl::EConvertError);
  f.sim->RespostaNoProximo("+000001/03/26 10:15:00");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f.ecf.DataHora()), "01/03/2026 10:15:00");
  // A register answer without "+" reads as nothing.
  f.sim->RespostaNoProximo("?0000001234");
  EXPECT_EQ(f.ecf.NumCupom(), "");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// Each status bit the driver reads, from a status answer written by hand.
TEST(MecafStatus, EveryStatusBitReachesItsGetter) {
  MecafFixture f;
  f.ecf.Ativar();
  struct Caso {
    std::string Resposta;  // "+", four characters, status 1, two unused, status 2, 3, 4
    bool Gaveta, PoucoPapel, Verao, Cheque;
  };
  const Caso casos[] = {
      {"+0000" "00" "00" "00" "00" "00", false, false, false, false},
      {"+0000" "00" "00" "02" "00" "00", true, false, false, false},
      {"+0000" "00" "00" "40" "00" "00", false, true, false, false},
      {"+0000" "40" "00" "00" "00" "00", false, false, true, false},
      {"+0000" "00" "00" "00" "04" "00", false, false, false, true},
      {"+0000" "00" "FF" "BD" "FB" "FF", false, false, false, false},  // every other bit
  };
  for (const auto& c : casos) {
    f.sim->RespostaNoProximo(c.Resposta);
    EXPECT_EQ(f.ecf.GavetaAberta(), c.Gaveta) << c.Resposta;
    f.sim->RespostaNoProximo(c.Resposta);
    EXPECT_EQ(f.ecf.ECF().GetPoucoPapel(), c.PoucoPapel) << c.Resposta;
    f.sim->RespostaNoProximo(c.Resposta);
    EXPECT_EQ(f.ecf.HorarioVerao(), c.Verao) << c.Resposta;
    f.sim->RespostaNoProximo(c.Resposta);
    EXPECT_EQ(f.ecf.ECF().GetChequePronto(), c.Cheque) << c.Resposta;
  }
  // A status that is not hexadecimal is an error, not a free printer.
  f.sim->RespostaNoProximo("+0000" "0G" "00" "00" "00" "00");
  EXPECT_ANY_THROW(f.ecf.ECF().GetEstado());
}

TEST(MecafStatus, StateRulesInOrder) {
  MecafFixture f;
  f.ecf.Ativar();
  struct Caso {
    std::string Status;
    TVozuECFEstado Estado;
  };
  // The report byte of register 84 is 00 in the simulated printer here.
  const Caso casos[] = {
      {"+0000" "21" "00" "00" "80" "02", TVozuECFEstado::estRequerZ},
      {"+0000" "01" "00" "00" "80" "02", TVozuECFEstado::estRequerX},
      {"+0000" "01" "00" "00" "00" "02", TVozuECFEstado::estPagamento},
      {"+0000" "01" "00" "00" "00" "10", TVozuECFEstado::estPagamento},
      {"+0000" "01" "00" "00" "00" "20", TVozuECFEstado::estPagamento},
      {"+0000" "01" "00" "00" "00" "01", TVozuECFEstado::estVenda},
      {"+0000" "00" "00" "00" "00" "FF", TVozuECFEstado::estLivre},
  };
  for (const auto& c : casos) {
    f.sim->RespostaNoProximo(c.Status);
    EXPECT_EQ(f.ecf.ECF().GetEstado(), c.Estado) << c.Status;
  }
  f.ecf.Desativar();
  EXPECT_EQ(f.ecf.ECF().GetEstado(), TVozuECFEstado::estNaoInicializada);
}

TEST(MecafStatus, BalanceSignOfThePaidTotal) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T00", 1, 50.00);
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("01", 20.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 20.00);  // register 97: 3000 and "-"
  f.ecf.EfetuaPagamento("00", 40.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 60.00);  // 1000 and "+"
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
