// Start-up problems reach standard error, and a program without a command
// channel ends with a failure status, as a service manager expects.

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using Partida = CaixaPreta;

TEST_F(Partida, RunningProgramSaysWhereItListens) {
  const int porta = IniTCP();
  Programa().Iniciar();
  ASSERT_TRUE(Programa().Conectar(porta));
  EXPECT_TRUE(Esperar([&] {
    return Programa().Stderr() == "VeroRevaruz: aguardando comandos na porta TCP " + std::to_string(porta) + "\n";
  })) << Programa().Stderr();
}

struct CasoPartida {
  const char* Nome;
  std::function<void(const std::string& home)> Preparar;
  const char* Motivo;
};

class PartidaSemCanal : public CaixaPreta, public ::testing::WithParamInterface<CasoPartida> {};

TEST_P(PartidaSemCanal, EndsWithTheReasonOnStandardError) {
  GetParam().Preparar(Home());
  Programa().Iniciar();
  // It ends by itself: no stop signal is needed, nor refused.
  EXPECT_EQ(Programa().Aguardar(10000ms), 2) << Programa().Stderr();
  const std::string erro = Programa().Stderr();
  EXPECT_NE(erro.find(std::string("VeroRevaruz: ") + GetParam().Motivo), std::string::npos) << erro;
  EXPECT_NE(erro.find("VeroRevaruz: nenhum canal de comandos aberto"), std::string::npos) << erro;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PartidaSemCanal,
    ::testing::Values(
        CasoPartida{"IniIsAFolder", [](const std::string& h) { std::filesystem::create_directory(h + "VeroRevaruz.ini"); },
                    "Arquivo de configuração não pode ser lido: "},
        CasoPartida{"IniIsADanglingLink",
                    [](const std::string& h) { std::filesystem::create_symlink(h + "sumiu.ini", h + "VeroRevaruz.ini"); },
                    "Arquivo de configuração não pode ser lido: "},
        CasoPartida{"PortOutOfRange",
                    [](const std::string& h) {
                      GravarArquivo(h + "VeroRevaruz.ini", "[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=99999\r\n");
                    },
                    "Porta TCP inválida: 99999"},
        CasoPartida{"PortZero",
                    [](const std::string& h) {
                      GravarArquivo(h + "VeroRevaruz.ini", "[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=0\r\n");
                    },
                    "Porta TCP inválida: 0"},
        CasoPartida{"NoChannelChosen",
                    [](const std::string& h) { GravarArquivo(h + "VeroRevaruz.ini", "[VeroRevaruz]\r\nModo_TCP=0\r\n"); },
                    "nenhum canal de comandos aberto (Modo_TCP ou Modo_TXT em "}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Both channels asked for: only one runs, and standard error and the log
// say which opened and which did not. The port stays closed; the files are
// answered.
TEST_F(Partida, BothChannelsAskedForNamesTheOneThatOpened) {
  const int porta = PortaLivre();
  std::filesystem::create_directories(Home() + "in");
  std::filesystem::create_directories(Home() + "out");
  Ini("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\nModo_TXT=1\r\nIntervalo=50\r\n" +
      "TXT_Entrada=" + Home() + "in/ENT.TXT\r\nTXT_Saida=" + Home() + "out/SAI.TXT\r\n");
  Programa().Iniciar();
  const std::string aviso =
      "ATENÇÃO: Modo_TCP e Modo_TXT ligados, mas só um canal de comandos funciona por vez: o canal TXT foi aberto e o "
      "canal TCP não foi aberto";
  ASSERT_TRUE(Esperar([&] { return Programa().Stderr().find("aguardando comandos no arquivo") != std::string::npos; }))
      << Programa().Stderr();
  EXPECT_EQ(Programa().Stderr(), "VeroRevaruz: " + aviso + "\nVeroRevaruz: aguardando comandos no arquivo " + Home() +
                                     "in/ENT.TXT\n");
  EXPECT_NE(Programa().Log().find(" - " + aviso + "\r\n"), std::string::npos) << Programa().Log();
  EXPECT_FALSE(Cliente(porta).Conectado());
  GravarArquivo(Home() + "in/ENT.TXT", "VOZU.Ativo\r\n");
  EXPECT_TRUE(Esperar([&] { return LerArquivo(Home() + "out/SAI.TXT") == "OK: ATIVO\r\n"; }));
}

// One channel asked for: nothing about the other.
TEST_F(Partida, OneChannelSaysNothingOfTheOther) {
  const int porta = IniTCP("Modo_TXT=0\r\n");
  Programa().Iniciar();
  ASSERT_TRUE(Programa().Conectar(porta));
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Porta: [") != std::string::npos; }));
  EXPECT_EQ(Programa().Log().find("Modo_TXT"), std::string::npos) << Programa().Log();
  EXPECT_EQ(Programa().Stderr().find("Modo_TXT"), std::string::npos) << Programa().Stderr();
}

// An INI the monitor's user may not read: as a user other than root.
TEST_F(Partida, UnreadableIniIsReportedAndNoChannelOpens) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the monitor as another user";
  const int porta = IniTCP();
  std::filesystem::permissions(Home() + "VeroRevaruz.ini", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::permissions(home_, std::filesystem::perms::all);
  Programa().ComoUsuario(65534);
  Programa().Iniciar();
  EXPECT_EQ(Programa().Aguardar(10000ms), 2) << Programa().Stderr();
  EXPECT_NE(Programa().Stderr().find("Arquivo de configuração não pode ser lido: " + Home() + "VeroRevaruz.ini"),
            std::string::npos)
      << Programa().Stderr();
  EXPECT_FALSE(Cliente(porta).Conectado());
}

// A home folder the monitor may not write: the log cannot be kept, which is
// said on standard error, and the commands are served all the same.
TEST_F(Partida, HomeThatCannotBeWrittenStillServes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the monitor as another user";
  const int porta = IniTCP();
  std::filesystem::permissions(home_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                          std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
  Programa().ComoUsuario(65534);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c) << Programa().Stderr();
  ASSERT_TRUE(c->Resposta());
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  EXPECT_NE(Programa().Stderr().find("VeroRevaruz: Não foi possível gravar o log em " + Home() + "LOG.TXT"),
            std::string::npos)
      << Programa().Stderr();
  EXPECT_NE(Programa().Stderr().find("aguardando comandos na porta TCP " + std::to_string(porta)), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
