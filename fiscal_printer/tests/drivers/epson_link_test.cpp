// The Epson driver's serial exchange against the simulated link over a pty
// pair: acknowledgement, answer reading, refusals and return codes.

#include <gtest/gtest.h>

#include <memory>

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
  EpsonLink() : box("vero-epson"), par(box.Dir().string()), sim(std::make_unique<sim::TSimEpson>(par.B())) {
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
  EXPECT_EQ(sim->Comandos(), (std::vector<std::string>{"0905|0000", "0A02|0001|a|b\x03"}));
  EXPECT_EQ(Erro("\x1C"), "Comando Epson deve ter 4 Caracteres em Hexadecimal");
}

TEST_F(EpsonLink, FaultsThatTheLinkRecoversFrom) {
  Ativa();
  sim->SetDados("0906", {"OK"});
  for (auto f : {TFalhaEpson::StxSemAck, TFalhaEpson::Intermediario, TFalhaEpson::Lixo, TFalhaEpson::SeqErrada,
                 TFalhaEpson::Dividida}) {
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
  // A code without a text is still a refusal.
  sim->RetornoNoProximo(0x0103);
  EXPECT_EQ(Erro("0A0A"), "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0103");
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
