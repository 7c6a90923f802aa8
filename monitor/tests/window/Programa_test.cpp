// The real program: with a display named (the offscreen platform here) it
// runs windowed and serves commands over TCP while its window is open; with
// "--headless" it runs as without a display.

#include <gtest/gtest.h>

#include "monitor/tests/blackbox/Monitor.h"

namespace vero::monitor::janela::teste {
namespace {

using namespace vero::monitor::caixapreta;

// The program started with arguments and variables of our own; killed when
// still running at the end.
class Processo {
 public:
  Processo(const std::filesystem::path& home, std::vector<std::string> argumentos,
           std::map<std::string, std::string> ambiente)
      : fStderr((home / "stderr.txt").string()) {
    fPid = ::fork();
    if (fPid == 0) {
      ::setenv("VERO_HOME", home.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
      for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);
      for (const auto& [nome, valor] : ambiente) ::setenv(nome.c_str(), valor.c_str(), 1);
      int fd = ::open(fStderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 2);
      int nulo = ::open("/dev/null", O_RDWR);
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      std::vector<char*> argv{const_cast<char*>(VERO_MONITOR_EXE)};
      for (std::string& a : argumentos) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(VERO_MONITOR_EXE, argv.data());
      ::_exit(127);
    }
  }
  ~Processo() {
    if (fPid > 0) {
      ::kill(fPid, SIGKILL);
      ::waitpid(fPid, nullptr, 0);
    }
  }
  std::optional<int> Aguardar(std::chrono::milliseconds limite = 30000ms) {
    std::optional<int> codigo;
    Esperar(
        [&] {
          int status = 0;
          if (fPid > 0 && ::waitpid(fPid, &status, WNOHANG) == fPid) {
            fPid = -1;
            codigo = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
          }
          return codigo.has_value();
        },
        limite);
    return codigo;
  }
  void Sinal(int s) {
    if (fPid > 0) ::kill(fPid, s);
  }
  std::string Stderr() const { return LerArquivo(fStderr); }

 private:
  std::string fStderr;
  pid_t fPid = -1;
};

class ProgramaJanela : public CaixaPreta {};

TEST_F(ProgramaJanela, WindowedItAnswersOverTCPWhileTheWindowIsOpen) {
  const int porta = IniTCP();
  Processo p(home_, {}, {{"QT_QPA_PLATFORM", "offscreen"}});
  std::unique_ptr<Cliente> c;
  ASSERT_TRUE(Esperar([&] {
    c = std::make_unique<Cliente>(porta);
    return c->Conectado();
  })) << p.Stderr();
  ASSERT_TRUE(c->Resposta());
  // Restored: the window shown, and the commands still served.
  c->Comando("VOZU.Restaurar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
  c->Comando("VOZU.Ocultar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
  p.Sinal(SIGTERM);
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

TEST_F(ProgramaJanela, EncerrarMonitorEndsTheWindowedProgram) {
  const int porta = IniTCP();
  Processo p(home_, {}, {{"QT_QPA_PLATFORM", "offscreen"}});
  std::unique_ptr<Cliente> c;
  ASSERT_TRUE(Esperar([&] {
    c = std::make_unique<Cliente>(porta);
    return c->Conectado();
  })) << p.Stderr();
  ASSERT_TRUE(c->Resposta());
  c->Comando("VOZU.EncerrarMonitor");
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

// Without a channel the headless program ends at start-up; the windowed one
// stays for a person to open one from the pages.
TEST_F(ProgramaJanela, HeadlessArgumentRunsAsWithoutADisplay) {
  const struct {
    const char* nome;
    std::vector<std::string> argumentos;
    std::map<std::string, std::string> ambiente;
    bool janela;
  } casos[] = {
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {"--headless", {"--headless"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {"sem tela", {}, {}, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Ini("[VeroRevaruz]\r\nModo_TCP=0\r\nModo_TXT=0\r\n");
    Processo p(home_, caso.argumentos, caso.ambiente);
    ASSERT_TRUE(Esperar([&] { return p.Stderr().find("nenhum canal de comandos aberto") != std::string::npos; }))
        << p.Stderr();
    if (caso.janela) {
      EXPECT_EQ(p.Stderr().find("encerrando"), std::string::npos) << p.Stderr();
      p.Sinal(SIGTERM);
      EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
    } else {
      EXPECT_EQ(p.Aguardar(), 2) << p.Stderr();
      EXPECT_NE(p.Stderr().find("encerrando"), std::string::npos) << p.Stderr();
    }
  }
}

}  // namespace
}  // namespace vero::monitor::janela::teste
