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

// A virtual X server of our own, on the display number it picks itself.
class Xvfb {
 public:
  Xvfb() {
    int canal[2];
    if (::pipe(canal) != 0) return;
    fPid = ::fork();
    if (fPid == 0) {
      ::close(canal[0]);
      int nulo = ::open("/dev/null", O_RDWR);
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      ::dup2(nulo, 2);
      const std::string fd = std::to_string(canal[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(canal[1]);
    std::string lido;
    const auto fim = Relogio::now() + 20s;
    while (lido.find('\n') == std::string::npos && Relogio::now() < fim) {
      pollfd p{canal[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char b[32];
      ssize_t n = ::read(canal[0], b, sizeof(b));
      if (n <= 0) break;
      lido.append(b, static_cast<size_t>(n));
    }
    ::close(canal[0]);
    if (lido.find('\n') != std::string::npos) fDisplay = ":" + lido.substr(0, lido.find('\n'));
  }
  ~Xvfb() {
    if (fPid > 0) {
      ::kill(fPid, SIGTERM);
      ::waitpid(fPid, nullptr, 0);
    }
  }
  const std::string& Display() const { return fDisplay; }

 private:
  pid_t fPid = -1;
  std::string fDisplay;
};

// What xdotool prints for a command on that display.
std::string XDoTool(const std::string& display, const std::string& argumentos) {
  std::string saida;
  if (FILE* f = ::popen(("DISPLAY=" + display + " xdotool " + argumentos + " 2>/dev/null").c_str(), "r")) {
    char b[256];
    while (size_t n = std::fread(b, 1, sizeof(b), f)) saida.append(b, n);
    ::pclose(f);
  }
  return saida;
}

// On a real X server, judged by xdotool: restored, the window is shown with
// the monitor's caption, and commands are served meanwhile.
TEST_F(ProgramaJanela, OnAnXServerTheRestoredWindowIsShownWithItsCaption) {
  if (::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool missing";
  Xvfb x;
  ASSERT_FALSE(x.Display().empty());
  const int porta = IniTCP();
  Processo p(home_, {},
             {{"DISPLAY", x.Display()},
              {"LSAN_OPTIONS", "suppressions=" VERO_TEST_SOURCE_DIR "/lsan-dbus.supp"}});
  std::unique_ptr<Cliente> c;
  ASSERT_TRUE(Esperar([&] {
    c = std::make_unique<Cliente>(porta);
    return c->Conectado();
  })) << p.Stderr();
  ASSERT_TRUE(c->Resposta());
  c->Comando("VOZU.Restaurar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_TRUE(Esperar([&] { return !XDoTool(x.Display(), "search --onlyvisible --name ZariDozuzezORUR").empty(); }))
      << p.Stderr();
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
  p.Sinal(SIGTERM);
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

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
