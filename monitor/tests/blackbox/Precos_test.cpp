// The price-checker server of the real program: switched on by its INI,
// answering terminals while the command channel goes on serving.

#include <filesystem>

#include "Monitor.h"
#include "testsupport/TerminalConsulta.h"

namespace vero::monitor::caixapreta {
namespace {

using Precos = CaixaPreta;
using vero::testsupport::TTerminalConsulta;

constexpr const char* kPrecos =
    "789|CAFE 500G|12,50|UN\r\n"
    "123|ARROZ 5KG|19,90\r\n"
    "555|ACUCAR CRISTAL 1K|4,99\r\n"
    "999|BISCOITO RECHEADO DE CHOCOLATE COM MORANGO 200G|3,49\r\n";

// Asks until the answer is the one expected or the time runs out; the
// last answer. Before the price list loads (the server's first tick) a
// code is not found: asked for a code whose answer has that length.
std::string PedirAte(TTerminalConsulta& t, const std::string& pedido, const std::string& esperada,
                     std::chrono::milliseconds limite = 30000ms) {
  const auto fim = Relogio::now() + limite;
  std::string r;
  do {
    r = t.Pedir(pedido, esperada.size());
  } while (r != esperada && Relogio::now() < fim);
  return r;
}

TEST_F(Precos, TerminalsAreServedBesideTheCommandChannel) {
  const std::string arquivo = Home() + "PRICETAB.TXT";
  GravarArquivo(arquivo, kPrecos);
  const int portaTC = PortaLivre();
  const int porta =
      IniTCP("Gravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[TC]\r\nModelo=1\r\nTCP_Porta=" + std::to_string(portaTC) +
             "\r\nArq_Precos=" + arquivo + "\r\n");
  Programa().Iniciar();

  auto terminal = TTerminalConsulta::Conectar(portaTC, "CAIXA-3");
  ASSERT_TRUE(terminal) << Programa().Stderr();
  // A request sent before the server took the identification would be
  // read with it.
  ASSERT_TRUE(Esperar([&] {
    return Programa().Log().find("T.C. Inicio Conexão IP: [127.0.0.1] ID: [CAIXA-3] em: ") != std::string::npos;
  })) << Programa().Log();
  ASSERT_EQ(PedirAte(*terminal, "#555", "#ACUCAR CRISTAL 1K|4,99"), "#ACUCAR CRISTAL 1K|4,99");
  EXPECT_EQ(terminal->Pedir("#789", 16), "#CAFE 500G|12,50");

  // The command channel answers while the terminal stays connected.
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));

  const struct {
    std::string Pedido, Resposta;
  } casos[] = {
      {"#live#123", "#ARROZ 5KG|19,90"},
      {"#000", "#PRODUTO|NAO ENCONTRADO"},
      {"#999", "#BISCOITO RECHEADO DE CHOCOLATE COM MORANGO 2"},
  };
  for (const auto& caso : casos) EXPECT_EQ(terminal->Pedir(caso.Pedido, caso.Resposta.size()), caso.Resposta);
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));

  // A new price on disk reaches the terminal without a restart.
  const auto idade = std::filesystem::last_write_time(arquivo);
  GravarArquivo(arquivo, "789|CAFE 500G|13,75|UN\r\n");
  std::filesystem::last_write_time(arquivo, idade + 5s);
  EXPECT_EQ(PedirAte(*terminal, "#789", "#CAFE 500G|13,75"), "#CAFE 500G|13,75");

  const std::string log = Programa().Log();
  EXPECT_NE(log.find("Servidor de Terminal de Consulta: ATIVADO"), std::string::npos) << log;
  EXPECT_NE(log.find("TC: [127.0.0.1] RX: <- [#000]"), std::string::npos) << log;
  EXPECT_NE(log.find("     TX: -> [#PRODUTO|NAO ENCONTRADO]"), std::string::npos) << log;
}

TEST_F(Precos, MissingPriceFileIsAStartProblemAndCommandsGoOn) {
  const int portaTC = PortaLivre();
  const int porta =
      IniTCP("Gravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[TC]\r\nModelo=1\r\nTCP_Porta=" + std::to_string(portaTC) +
             "\r\nArq_Precos=" + Home() + "nada.txt\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
  EXPECT_FALSE(TTerminalConsulta::Conectar(portaTC, "T", 300ms)) << "the server stays off";
  EXPECT_TRUE(Esperar([&] {
    return Programa().Stderr().find("VeroRevaruz: Arquivo de Preços não encontrado em: [" + Home() + "nada.txt]") !=
           std::string::npos;
  })) << Programa().Stderr();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
