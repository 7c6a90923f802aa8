#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using Programa_ = CaixaPreta;

TEST_F(Programa_, StopSignalEndsTheProgramAndItsPort) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  Programa().Sinal(SIGTERM);
  EXPECT_EQ(Programa().Aguardar(), 0);
  EXPECT_TRUE(c->Encerrada(1000ms));
  Cliente depois(porta);
  EXPECT_FALSE(depois.Conectado());
}

TEST_F(Programa_, InterruptEndsItToo) {
  IniTCP();
  Programa().Iniciar();
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Porta: [") != std::string::npos; }));
  Programa().Sinal(SIGINT);
  EXPECT_EQ(Programa().Aguardar(), 0);
}

TEST_F(Programa_, EncerrarMonitorEndsTheProgram) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.EncerrarMonitor");
  EXPECT_EQ(Programa().Aguardar(), 0);
}

TEST_F(Programa_, SecondCopyIsRefusedWithTheSingleInstanceGuard) {
  const int porta = IniTCP("Uma_Instancia=1\r\n");
  Programa().Iniciar();
  ASSERT_TRUE(Programa().Conectar(porta));
  Monitor segundo(home_);
  segundo.Iniciar();
  EXPECT_EQ(segundo.Aguardar(), 1);
  EXPECT_EQ(segundo.Stderr(), "VeroRevaruz: O programa VeroRevaruz já está em execução\n");
  EXPECT_TRUE(Programa().Rodando());

  // The lock goes with its process, however it ends.
  Programa().Matar();
  Monitor terceiro(home_);
  terceiro.Iniciar();
  EXPECT_TRUE(terceiro.Conectar(porta)) << terceiro.Stderr();
}

// The second copy is not stopped by a guard: it goes as far as the port,
// which the first one holds.
TEST_F(Programa_, WithoutTheGuardASecondCopyGoesAsFarAsThePort) {
  const int porta = IniTCP("Uma_Instancia=0\r\n");
  Programa().Iniciar();
  ASSERT_TRUE(Programa().Conectar(porta));
  Monitor segundo(home_);
  segundo.Iniciar();
  EXPECT_EQ(segundo.Aguardar(10000ms), 2);
  EXPECT_NE(segundo.Stderr().find("Não foi possível criar serviço na porta: " + std::to_string(porta)),
            std::string::npos)
      << segundo.Stderr();
  EXPECT_EQ(segundo.Stderr().find("já está em execução"), std::string::npos);
  EXPECT_TRUE(Programa().Rodando());
}

TEST_F(Programa_, FirstStartWithoutIniWelcomesOpensNoChannelAndWritesDefaults) {
  Programa().Iniciar();
  ASSERT_TRUE(Esperar([&] { return Programa().Stderr().find("Bem vindo ao VeroRevaruz:") != std::string::npos; }));
  EXPECT_NE(Programa().Stderr().find("IMPORTANTE: Após configurar o Método de Monitoramento"), std::string::npos);
  ASSERT_TRUE(Esperar([&] { return std::filesystem::exists(Home() + "VeroRevaruz.ini"); }));
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Modo_TCP=0\r\n"), std::string::npos);
  EXPECT_NE(ini.find("TCP_Porta=3434\r\n"), std::string::npos);

  // Without a screen nobody configures a channel: the program says so and
  // ends with a failure, as a service manager expects.
  EXPECT_EQ(Programa().Aguardar(10000ms), 2);
  EXPECT_NE(Programa().Stderr().find("VeroRevaruz: nenhum canal de comandos aberto"), std::string::npos)
      << Programa().Stderr();
  EXPECT_EQ(Programa().Stderr().find("antes de fechar o programa"), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
