// The BAL and LCB families on the real program over TCP, with the scale and
// the barcode reader at the far end of socat pseudo-terminal pairs.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "Monitor.h"
#include "devices/tests/scale/SimuladorBalanca.h"
#include "devices/tests/transport/TransportTestSupport.h"

namespace vero::monitor::caixapreta {
namespace {

using Perifericos = CaixaPreta;
using vero::devices::testing::TParPty;
using vero::devices::testing::TSimuladorBalanca;
const std::string STX = "\x02", ETX = "\x03", ENQ = "\x05";

TEST_F(Perifericos, BalancaToledoPesaOuDizTimeout) {
  TParPty pty(Home());
  // Protocol C (CR-ended): an ETX in the answer would end the TCP answer early.
  TSimuladorBalanca sim(pty.B(), ENQ, STX + "02,500kg\r");
  const int porta = IniTCP("[BAL]\r\nModelo=2\r\nPorta=" + pty.A() + "\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> passos[] = {
      {"BAL.Modelo", Ok("balToledo")},
      {"BAL.ModeloStr", Ok("Toledo")},
      {"BAL.LePeso", Ok("2,500")},
      {"BAL.Ativo", Ok("False")},
      {"BAL.SetIntervalor(500)", Ok("")},
      {"BAL.Intervalo", Ok("500")},
      {"BAL.SetIntervalo(500)", Erro("Comando inválido (setintervalo)")},
      {"BAL.Ativar", Ok("")},
      {"BAL.Ativo", Ok("True")},
      {"BAL.UltimaResposta", Ok(STX + "02,500kg\r")},
      {"BAL.Desativar", Ok("Balança desativada.")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  sim.SetResposta(STX + "+III,III\r");
  c->Comando("BAL.LePeso");
  EXPECT_EQ(c->Resposta(), Ok("-1,000"));
  sim.SetResposta("");
  c->Comando("BAL.LePeso");
  EXPECT_EQ(c->Resposta(), Erro("Timeout"));
  c->Comando("BAL.Ativar");
  EXPECT_EQ(c->Resposta(), Erro("Balança não responde!"));
  c->Comando("BAL.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("False"));
}

TEST_F(Perifericos, LeitorSerialEntregaOCodigoEGravaOsAjustes) {
  TParPty pty(Home());
  const int porta = IniTCP("[LCB]\r\nPorta=" + pty.A() + "\r\nIntervalo=50\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> passos[] = {
      {"LCB.SetSufixo(\"#13\")", Ok("")},
      {"LCB.Sufixo", Ok("#13")},
      {"LCB.SetPrefixoAExcluir(\"]C1\")", Ok("")},
      {"LCB.SetExcluirSufixo(true)", Ok("")},
      {"LCB.SetFilaMaxItens(abc)", Erro("\"abc\" is an invalid integer")},
      {"LCB.FilaCount", Ok("0")},
      {"LCB.LerFila", Ok("")},
      // A reader with a port is switched on by the load.
      {"LCB.Ativo", Ok("True")},
      {"LCB.EnviarString(\"X\")", Ok("")},
      {"LCB.SetUsarFila(true)", Ok("")},
      {"LCB.FilaMaxItens", Ok("100")},
      {"LCB.Ativar", Ok("")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("SufixoLeitor=#13"), std::string::npos);
  EXPECT_NE(ini.find("PrefixoAExcluir=]C1"), std::string::npos);
  EXPECT_NE(ini.find("ExcluirSufixo=1"), std::string::npos);

  const int fd = ::open(pty.B().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "]C1789", 6), 6);
  ASSERT_EQ(::write(fd, "123\r", 4), 4);
  std::string codigo;
  EXPECT_TRUE(Esperar(
      [&] {
        c->Comando("LCB.UltimoCodigo");
        codigo = c->Resposta().value_or("");
        return codigo == Ok("789123");
      },
      std::chrono::seconds(30)))
      << codigo;
  c->Comando("LCB.FilaCount");
  EXPECT_EQ(c->Resposta(), Ok("1"));
  c->Comando("LCB.LerFila");
  EXPECT_EQ(c->Resposta(), Ok("789123"));
  c->Comando("LCB.Desativar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  ::close(fd);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
