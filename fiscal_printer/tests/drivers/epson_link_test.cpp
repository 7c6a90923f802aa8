// The Epson driver's serial exchange against the simulated link over a pty
// pair: acknowledgement, answer reading, refusals and return codes.

#include <gtest/gtest.h>

#include <memory>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimEpson.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaEpson;
using namespace std::string_literals;

class EpsonLink : public ::testing::Test {
 protected:
  EpsonLink() : box("vero-epson"), par(box.Dir().string()), sim(std::make_unique<sim::TSimEpson>(par.B(), false)) {
    ecf.SetModelo(TVozuECFModelo::ecfEpson);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(1);
    D().IntervaloAposComando = 0;
    D().ArqLOG = (box.Dir() / "ecf.log").string();
    D().OnMsgRetentar = [this](const std::string& m, const std::string& s, bool& r) {
      perguntas.push_back(s + ":" + m);
      r = retentar-- > 0;
    };
  }
  ~EpsonLink() override {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFEpson& D() { return dynamic_cast<TVozuECFEpson&>(ecf.ECF()); }
  void Ativa() { D().Ativar(); }
  std::string Erro(const std::string& cmd) {
    try {
      D().EnviaComando(cmd);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimEpson> sim;
  TVozuECF ecf;
  std::vector<std::string> perguntas;
  int retentar = 0;
};

TEST_F(EpsonLink, CommandTextIsFramedAndAnswerFieldsRead) {
  Ativa();
  sim->SetDados("0905", {"56", "x\x1Cy"});
  EXPECT_EQ(Erro("0905"), "");
  EXPECT_EQ(D().EpsonResposta.Params, (std::vector<std::string>{"56", "x\x1Cy"}));
  EXPECT_EQ(D().EpsonResposta.Retorno, "0000");
  EXPECT_EQ(Erro("0A02\x1C" "0001\x1C" "a\x1C" "b\x03"), "");
  // The start-up reading comes first.
  EXPECT_EQ(sim->Comandos(), (std::vector<std::string>{"0905|0000", "0585|0000", "090A|0000", "0402|0000",
                                                       "0905|0000", "0A02|0001|a|b\x03"}));
  EXPECT_EQ(Erro("\x1C"), "Comando Epson deve ter 4 Caracteres em Hexadecimal");
}

TEST_F(EpsonLink, FaultsThatTheLinkRecoversFrom) {
  Ativa();
  sim->SetDados("0906", {"OK"});
  for (auto f : {TFalhaEpson::StxSemAck, TFalhaEpson::Intermediario, TFalhaEpson::Lixo, TFalhaEpson::SeqErrada,
                 TFalhaEpson::Dividida, TFalhaEpson::LixoAntes}) {
    EXPECT_EQ(Erro("0906"), "") << static_cast<int>(f);
    sim->Falhar(f);
    EXPECT_EQ(Erro("0906"), "") << static_cast<int>(f);
    EXPECT_EQ(D().EpsonResposta.Params, std::vector<std::string>{"OK"}) << static_cast<int>(f);
  }
  EXPECT_EQ(sim->NaksRecebidos(), 1);  // the damaged answer was asked again
  EXPECT_TRUE(perguntas.empty());
}

TEST_F(EpsonLink, RefusedAcknowledgementAsksToRetry) {
  Ativa();
  const struct {
    TFalhaEpson falha;
    std::string erro;
  } casos[] = {
      {TFalhaEpson::Silencio, "Impressora Epson não responde (ACK = 0)"},
      {TFalhaEpson::Nak, "Impressora Epson não reconheceu o Comando\r\n (NACK)"},
      {TFalhaEpson::AckInvalido, "Erro. Resposta da Impressora Epson inválida\r\n (ACK = 7)"},
  };
  for (const auto& c : casos) {
    perguntas.clear();
    sim->Falhar(c.falha);
    EXPECT_EQ(Erro("0906"), c.erro);
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(perguntas[0].rfind("LerACK:" + c.erro + "\r\n\r\nSe o problema persistir", 0), 0u) << perguntas[0];
  }
  // Answering yes sends the frame again and the second try succeeds.
  perguntas.clear();
  retentar = 1;
  sim->Falhar(TFalhaEpson::Nak);
  EXPECT_EQ(Erro("0906"), "");
  EXPECT_EQ(perguntas.size(), 1u);
}

TEST_F(EpsonLink, ReturnCodes) {
  Ativa();
  sim->RetornoNoProximo(0x0A17);
  EXPECT_EQ(Erro("0A0A"),
            "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0A17 - Operação somente permitida após subtotalização.");
  sim->RetornoNoProximo(0x0305);
  EXPECT_EQ(Erro("0A0A"), "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0305 - Pouco papel disponível.");
  // A code the table gives no text is success.
  for (int codigo : {0x0103, 0x0506, 0x0B01, 0x1301, 0xFE00}) {
    sim->RetornoNoProximo(codigo);
    EXPECT_EQ(Erro("0A0A"), "") << codigo;
  }
  sim->RetornoNoProximo(0x0304);
  EXPECT_THROW(D().EnviaComando("0A0A"), EVozuECFSemPapel);
  int semPapel = 0;
  D().OnErrorSemPapel = [&](TVozuECFClass&) { ++semPapel; };
  sim->RetornoNoProximo(0x0304);
  EXPECT_EQ(Erro("0A0A"), "");
  EXPECT_EQ(semPapel, 1);
  EXPECT_EQ(Erro("0A0A"), "");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST_F(EpsonLink, ActivationReadsColumnsDecimalsAndChequeUnits) {
  sim->SetDados("0905", {"42"});  // fewer than 48 still gives 48
  sim->SetDados("0585", {"2", "x"});
  std::vector<std::string> info(15, "N");
  info[4] = "S";
  sim->SetDados("090A", info);
  D().Ativar();
  EXPECT_EQ(D().Colunas, 48);
  EXPECT_EQ(D().DecimaisQtd(), 2);
  EXPECT_EQ(D().DecimaisPreco(), 3);  // "x" keeps the value
  EXPECT_TRUE(D().PossuiCheque);
  EXPECT_FALSE(D().PossuiCMC7);
  EXPECT_EQ(sim->Comandos(), (std::vector<std::string>{"0905|0000", "0585|0000", "090A|0000", "0402|0000"}));
  EXPECT_FALSE(D().EhFBIII);
}

TEST_F(EpsonLink, SilentFirstCommandSwitchesTheBaudRateOnce) {
  sim->SetDados("0905", {"56"});
  sim->Falhar(TFalhaEpson::Silencio);
  D().Ativar();
  EXPECT_EQ(D().Device()->Baud(), 115200);
  EXPECT_EQ(D().Colunas, 56);
  EXPECT_TRUE(D().Ativo());

  D().Desativar();
  TVozuECF outro;
  outro.SetModelo(TVozuECFModelo::ecfEpson);
  outro.SetPorta(par.A());
  outro.SetTimeOut(1);
  auto& d = dynamic_cast<TVozuECFEpson&>(outro.ECF());
  d.OnMsgRetentar = [](const std::string&, const std::string&, bool& r) { r = false; };
  // A refusal that is not silence is not a speed problem.
  sim->Falhar(TFalhaEpson::Nak);
  try {
    d.Ativar();
    FAIL() << "activation passed";
  } catch (const EVozuECFNaoInicializado& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro inicializando a impressora Epson\r\nImpressora Epson não reconheceu o Comando\r\n (NACK)");
  }
  EXPECT_EQ(d.Device()->Baud(), 38400);
  EXPECT_FALSE(d.Ativo());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST_F(EpsonLink, RegisterBlocksAreReadOnceAndCheckedField) {
  sim->SetDados("0402", {"EP0123", "MFD01", "x", "TM-T81 FBIII", "y", "01.05.00"});
  sim->SetDados("0907", {"000123", "0045", "0002", "000321"});
  sim->SetDados("0906", {"000000012345", "  "});
  D().Ativar();
  EXPECT_TRUE(D().EhFBIII);
  EXPECT_EQ(D().GetNumVersao(), "01.05.00");
  EXPECT_EQ(D().GetNumSerie(), "EP0123");
  EXPECT_EQ(D().GetNumCupom(), "000123");
  EXPECT_EQ(D().GetNumCRZ(), "0045");
  EXPECT_EQ(D().GetNumCRO(), "0002");
  EXPECT_EQ(D().GetNumGNF(), "000321");
  EXPECT_DOUBLE_EQ(D().GetGrandeTotal(), 123.45);
  EXPECT_DOUBLE_EQ(D().GetVendaBruta(), 0);  // a blank field reads 0
  const auto cmds = sim->Comandos();
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "0907|0000"), 1);
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "0906|0000"), 1);
  D().ZeraCache();
  sim->SetDados("0907", {"000124"});
  EXPECT_EQ(D().GetNumCupom(), "000124");
  EXPECT_THROW(D().GetNumCRZ(), EVozuECFErro);  // the answer is short
  sim->SetDados("0906", {"1", "12a"});
  EXPECT_DOUBLE_EQ(D().GetVendaBruta(), 0);  // not a number: 0
  D().ZeraCache();
  sim->SetDados("0906", {"1", "-250"});
  EXPECT_DOUBLE_EQ(D().GetVendaBruta(), -2.5);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST_F(EpsonLink, ClockDrawerDaylightAndPaper) {
  D().Ativar();
  sim->SetDados("0502", {"27122026", "140509"});
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", D().GetDataHora()), "27/12/2026 14:05:09");
  sim->SetDados("0502", {"32122026", "140509"});
  EXPECT_THROW(D().GetDataHora(), EVozuECFErro);
  sim->SetDados("0708", {"S"});
  sim->SetDados("0511", {"N"});
  EXPECT_TRUE(D().GetGavetaAberta());
  EXPECT_FALSE(D().GetHorarioVerao());
  // Bits 0 and 2 of the printer status mean little paper; bit 1 does not.
  for (const auto& [status, pouco] : std::vector<std::pair<uint16_t, bool>>{
           {0x0000, false}, {0x0001, true}, {0x0004, true}, {0x0002, false}, {0x1C02, false}, {0x0305, true}}) {
    sim->SetStatusImpressora(status);
    EXPECT_EQ(D().GetPoucoPapel(), pouco) << status;
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// Modem lines of a real port: CTS as the test sets it, DTR and RTS recorded.
class LinhasFalsas : public vero::devices::IModemLines {
 public:
  bool CTS(int) override { return cts; }
  bool DSR(int) override { return true; }
  void SetRTS(int, bool v) override { rts.push_back(v); }
  void SetDTR(int, bool v) override { dtr.push_back(v); }
  bool cts = true;
  std::vector<bool> rts, dtr;
};

TEST_F(EpsonLink, EachFrameRaisesDtrAndDropsRtsWhenCtsIsOff) {
  auto linhas = std::make_shared<LinhasFalsas>();
  D().Device()->Serial().SetModemLines(linhas);
  Ativa();
  linhas->rts.clear();
  linhas->dtr.clear();
  EXPECT_EQ(Erro("0001"), "");
  EXPECT_EQ(linhas->dtr, std::vector<bool>{true});
  EXPECT_TRUE(linhas->rts.empty());
  linhas->cts = false;
  EXPECT_EQ(Erro("0001"), "");
  EXPECT_EQ(linhas->rts, std::vector<bool>{false});
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
