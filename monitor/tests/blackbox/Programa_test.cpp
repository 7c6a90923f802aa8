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

// A stop asked for while a command runs waits for that command's answer.
TEST_F(Programa_, StopSignalLetsTheRunningCommandAnswerFirst) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  // Waits two seconds for a file that never comes.
  c->Comando("VOZU.LoadFromFile(" + Home() + "nunca.txt,2)");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("nunca.txt") != std::string::npos; }));
  Programa().Sinal(SIGTERM);
  EXPECT_EQ(c->Resposta(), "ERRO: Arquivo " + Home() + "nunca.txt não encontrado\x03");
  EXPECT_EQ(Programa().Aguardar(), 0);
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

struct CasoAjuda {
  const char* nome;
  std::vector<std::string> argumentos;
  std::map<std::string, std::string> ambiente;
};

class Ajuda : public ::testing::TestWithParam<CasoAjuda> {};

std::vector<std::string> Entradas(const std::filesystem::path& pasta) {
  std::vector<std::string> r;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) r.push_back(e.path().string());
  return r;
}

// --help prints the options and ends at once, also where a display is
// named, without starting the monitor: nothing appears in its home nor in
// the working folder.
TEST_P(Ajuda, PrintsTheOptionsAndTouchesNoFile) {
  vero::testsupport::TToolSandbox pasta("vero-bb-ajuda");
  const std::filesystem::path home = pasta.Dir() / "home";
  const std::filesystem::path trabalho = pasta.Dir() / "trabalho";
  const std::filesystem::path saidas = pasta.Dir() / "saidas";
  for (const auto& p : {home, trabalho, saidas}) std::filesystem::create_directories(p);
  std::vector<std::string> argumentos{VERO_MONITOR_EXE};
  argumentos.insert(argumentos.end(), GetParam().argumentos.begin(), GetParam().argumentos.end());
  std::map<std::string, std::string> ambiente{{"VERO_HOME", home.string()},
                                              {"XDG_CONFIG_HOME", (home / "config").string()}};
  for (const auto& [nome, valor] : GetParam().ambiente) ambiente[nome] = valor;
  const vero::testsupport::TLinhaDeComando linha(argumentos, ambiente,
                                                 {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  const std::string saida = (saidas / "stdout").string();
  const std::string erro = (saidas / "stderr").string();
  const std::string cwd = trabalho.string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(cwd.c_str()) != 0) ::_exit(125);
    ::dup2(::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    ::dup2(::open("/dev/null", O_RDONLY), 0);
    ::execve(linha.Programa(), linha.Argv(), linha.Envp());
    ::_exit(127);
  }
  ASSERT_GT(pid, 0);
  int status = -1;
  const bool terminou = Esperar([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30000ms);
  if (!terminou) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(terminou) << "still running: the monitor started";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string texto = LerArquivo(saida);
  for (const char* trecho : {"Uso: VeroRevaruz", "--help", "--headless", "VERO_HOME", "VERO_CONFIG_KEY"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << " missing from:\n" << texto;
  // Built with its window, the window's own option too.
  const bool comJanela =
      std::filesystem::exists(std::filesystem::path(VERO_MONITOR_EXE).parent_path() / "vero_janela.so");
  EXPECT_EQ(texto.find("-display <tela>") != std::string::npos, comJanela) << texto;
  EXPECT_EQ(LerArquivo(erro), "");
  EXPECT_EQ(Entradas(home), std::vector<std::string>{});
  EXPECT_EQ(Entradas(trabalho), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, Ajuda,
                         ::testing::Values(CasoAjuda{"Alone", {"--help"}, {}},
                                           CasoAjuda{"WithADisplayNamed", {"--help"}, {{"DISPLAY", ":97"}}},
                                           CasoAjuda{"AfterHeadless", {"--headless", "--help"}, {}}),
                         [](const auto& info) { return std::string(info.param.nome); });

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
