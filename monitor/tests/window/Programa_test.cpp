// The real program: with a display named (the offscreen platform here) it
// runs windowed and serves commands over TCP while its window is open; with
// "--headless" it runs as without a display.

#include <gtest/gtest.h>

#include <atomic>

#include "monitor/tests/blackbox/Monitor.h"
#include "testsupport/ParPty.h"
#include "testsupport/PontaPty.h"
#include "testsupport/ServidorMudo.h"
#include "testsupport/ToolSandbox.h"
#include "testsupport/x11/XvfbPrivado.h"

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
    std::map<std::string, std::string> definir{{"VERO_HOME", home.string()},
                                               {"XDG_CONFIG_HOME", (home / "config").string()},
                                               {"XDG_RUNTIME_DIR", home.string()}};
    for (const auto& [nome, valor] : ambiente) definir[nome] = valor;
    argumentos.insert(argumentos.begin(), VERO_MONITOR_EXE);
    const vero::testsupport::TLinhaDeComando linha(std::move(argumentos), definir,
                                                   {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    fPid = ::fork();
    if (fPid == 0) {
      int fd = ::open(fStderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 2);
      int nulo = ::open("/dev/null", O_RDWR);
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      ::execve(linha.Programa(), linha.Argv(), linha.Envp());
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
  // The server killed, as when a desktop session ends.
  void Matar() {
    if (fPid > 0) {
      ::kill(fPid, SIGKILL);
      ::waitpid(fPid, nullptr, 0);
      fPid = -1;
    }
  }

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
// Connected once the program listens, its greeting read; null, with the
// test failed, when it never listens or greets.
std::unique_ptr<Cliente> ConectarAposSaudacao(int porta, Processo& p) {
  std::unique_ptr<Cliente> c;
  if (!Esperar([&] {
        c = std::make_unique<Cliente>(porta);
        return c->Conectado();
      })) {
    ADD_FAILURE() << "no connection: " << p.Stderr();
    return nullptr;
  }
  if (!c->Resposta()) {
    ADD_FAILURE() << "no greeting: " << p.Stderr();
    return nullptr;
  }
  return c;
}

TEST_F(ProgramaJanela, OnAnXServerTheRestoredWindowIsShownWithItsCaption) {
  if (::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool missing";
  Xvfb x;
  ASSERT_FALSE(x.Display().empty());
  const int porta = IniTCP();
  Processo p(home_, {},
             {{"DISPLAY", x.Display()},
              {"LSAN_OPTIONS", "suppressions=" VERO_TEST_SOURCE_DIR "/lsan-dbus.supp"}});
  auto c = ConectarAposSaudacao(porta, p);
  ASSERT_TRUE(c);
  c->Comando("VOZU.Restaurar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_TRUE(Esperar([&] { return !XDoTool(x.Display(), "search --onlyvisible --name ZariDozuzezORUR").empty(); }))
      << p.Stderr();
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
  p.Sinal(SIGTERM);
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

// The X server dying under the open window (a person logging out of the
// desktop) leaves the program serving its channel without the window (TCP:
// the connection open before and a new one; TXT: a new input), and one line
// says why the window went, in the log and on standard error.
TEST_F(ProgramaJanela, WhenTheXServerDiesTheProgramKeepsServingWithoutTheWindow) {
  if (::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool missing";
  const auto vezes = [](const std::string& texto, const std::string& trecho) {
    size_t n = 0;
    for (size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
    return n;
  };
  const std::string aviso = "caiu; o programa segue sem janela, como com --headless";
  for (const bool tcp : {true, false}) {
    SCOPED_TRACE(tcp ? "TCP" : "TXT");
    Xvfb x;
    ASSERT_FALSE(x.Display().empty());
    std::filesystem::remove_all(home_ / "in");
    std::filesystem::remove_all(home_ / "out");
    std::filesystem::remove(home_ / "LOG.TXT");
    std::filesystem::create_directories(home_ / "in");
    std::filesystem::create_directories(home_ / "out");
    int porta = 0;
    if (tcp) {
      porta = IniTCP();
    } else {
      Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nIntervalo=50\r\nTXT_Entrada=" + (home_ / "in" / "ent.txt").string() +
          "\r\nTXT_Saida=" + (home_ / "out" / "sai.txt").string() + "\r\n");
    }
    Processo p(home_, {},
               {{"DISPLAY", x.Display()},
                {"LSAN_OPTIONS", "suppressions=" VERO_TEST_SOURCE_DIR "/lsan-dbus.supp"}});
    std::unique_ptr<Cliente> c;
    // One command and its answer over the case's channel, without the
    // TCP answer's end mark.
    const auto pedir = [&](const std::string& comando) -> std::string {
      if (tcp) {
        c->Comando(comando);
        std::string texto = c->Resposta().value_or("(sem resposta)");
        if (!texto.empty() && texto.back() == '\x03') texto.pop_back();
        return texto;
      }
      const auto sai = home_ / "out" / "sai.txt";
      std::filesystem::remove(sai);
      GravarArquivo((home_ / "in" / "escrevendo.tmp").string(), comando + "\r\n");
      std::filesystem::rename(home_ / "in" / "escrevendo.tmp", home_ / "in" / "ent.txt");
      if (!Esperar([&] { return std::filesystem::exists(sai); }, 60s)) return "(sem resposta)";
      std::string texto = LerArquivo(sai.string());
      while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
      return texto;
    };
    if (tcp) {
      c = ConectarAposSaudacao(porta, p);
      ASSERT_TRUE(c);
    }
    EXPECT_EQ(pedir("VOZU.Restaurar"), "OK: ") << p.Stderr();
    ASSERT_TRUE(Esperar([&] { return !XDoTool(x.Display(), "search --onlyvisible --name ZariDozuzezORUR").empty(); }))
        << p.Stderr();

    x.Matar();
    ASSERT_TRUE(Esperar([&] { return p.Stderr().find(aviso) != std::string::npos; }, 60s)) << p.Stderr();
    EXPECT_EQ(pedir("VOZU.Ativo"), "OK: ATIVO") << p.Stderr();
    if (tcp) {
      c = ConectarAposSaudacao(porta, p);
      ASSERT_TRUE(c);
      EXPECT_EQ(pedir("VOZU.Ativo"), "OK: ATIVO") << p.Stderr();
    }
    // Without a display there is no key sender, as headless.
    EXPECT_EQ(pedir("VOZU.AppExists(\"ZariDozuzezORUR\")").rfind("ERRO: ", 0), 0u);

    EXPECT_EQ(vezes(p.Stderr(), aviso), 1u) << p.Stderr();
    const std::string log = LerArquivo((home_ / "LOG.TXT").string());
    EXPECT_EQ(vezes(log, aviso), 1u) << log;
    p.Sinal(SIGTERM);
    EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
  }
}

TEST_F(ProgramaJanela, WindowedItAnswersOverTCPWhileTheWindowIsOpen) {
  const int porta = IniTCP();
  Processo p(home_, {}, {{"QT_QPA_PLATFORM", "offscreen"}});
  auto c = ConectarAposSaudacao(porta, p);
  ASSERT_TRUE(c);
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
  auto c = ConectarAposSaudacao(porta, p);
  ASSERT_TRUE(c);
  c->Comando("VOZU.EncerrarMonitor");
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

#ifdef VERO_GRAVADOR_TECLAS
struct CasoTeclas {
  std::string texto;
  std::vector<std::string> eventos;  // up to the Escape sent after the text
};

// On an X server the key commands reach the window that has the focus, our
// recorder here, and find and activate windows by their titles.
TEST_F(ProgramaJanela, OnAnXServerTheKeyCommandsTypeIntoTheFocusedWindow) {
  if (!vero::testsupport::XvfbInstalado() || ::system("command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xdotool missing";
  vero::testsupport::TXvfbPrivado x;
  vero::testsupport::TToolSandbox pasta("vero-teclas-janela");
  vero::testsupport::TGravadorTeclas gravador(VERO_GRAVADOR_TECLAS, x, pasta, "Gravador de teclas");
  const int porta = IniTCP();
  Processo p(home_, {},
             {{"DISPLAY", x.Display},
              {"LSAN_OPTIONS", "suppressions=" VERO_TEST_SOURCE_DIR "/lsan-dbus.supp"}});
  auto c = ConectarAposSaudacao(porta, p);
  ASSERT_TRUE(c);

  c->Comando("VOZU.AppExists(\"gravador DE\")");
  EXPECT_EQ(c->Resposta(), Ok("True"));
  c->Comando("VOZU.AppExists(\"de teclas\")");
  EXPECT_EQ(c->Resposta(), Ok("False"));
  c->Comando("VOZU.AppActivate(\"Gravador de teclas\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  ASSERT_TRUE(Esperar([&] { return XDoTool(x.Display, "getwindowfocus").find(gravador.Id) == 0; }))
      << XDoTool(x.Display, "getwindowfocus");

  const std::vector<std::string> esc = {"D Escape", "U Escape"};
  auto com = [&esc](std::vector<std::string> l) {
    l.insert(l.end(), esc.begin(), esc.end());
    return l;
  };
  const CasoTeclas casos[] = {
      {"%{TAB}", com({"D Alt_L", "D Tab A", "U Tab A", "U Alt_L A"})},
      {"+(ab)", com({"D Shift_L", "D a S", "U a S", "D b S", "U b S", "U Shift_L S"})},
      {"{left 3}", com({"D Left", "U Left", "D Left", "U Left", "D Left", "U Left"})},
      // Num Lock flips without a key event of its own; the next key shows it.
      {"{NUMLOCK}", {"D Escape N", "U Escape N"}},
      {"{NUMLOCK}", esc},
  };
  for (const CasoTeclas& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const size_t antes = gravador.Linhas().size();
    c->Comando("VOZU.SendKeys(\"" + caso.texto + "\", True)");
    EXPECT_EQ(c->Resposta(), Ok(""));
    c->Comando("VOZU.SendKeys(\"{ESC}\")");
    EXPECT_EQ(c->Resposta(), Ok(""));
    std::vector<std::string> novas;
    ASSERT_TRUE(Esperar([&] {
      const std::vector<std::string> todas = gravador.Linhas();
      novas.assign(todas.begin() + static_cast<std::ptrdiff_t>(antes), todas.end());
      return !novas.empty() && novas.back().starts_with("U Escape");
    }));
    EXPECT_EQ(novas, caso.eventos);
  }
  p.Sinal(SIGTERM);
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}

// The barcode reader set to the keyboard types each code it reads, with
// its suffix, through the same sender.
TEST_F(ProgramaJanela, OnAnXServerTheBarcodeReaderTypesItsCodesIntoTheFocusedWindow) {
  if (!vero::testsupport::XvfbInstalado() || ::system("command -v xdotool >/dev/null && command -v socat >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb, xdotool or socat missing";
  vero::testsupport::TXvfbPrivado x;
  vero::testsupport::TToolSandbox pasta("vero-leitor-janela");
  vero::testsupport::TParPty pty(pasta.Dir().string());
  vero::testsupport::TPontaPty leitor(pty.B(), [](const char*, std::size_t) {});
  vero::testsupport::TGravadorTeclas gravador(VERO_GRAVADOR_TECLAS, x, pasta, "Gravador de teclas", {"--foco"});
  const int porta = IniTCP("\r\n[LCB]\r\nPorta=" + pty.A() +
                           "\r\nIntervalo=50\r\nSufixoLeitor=#13\r\nExcluirSufixo=1\r\nTeclado=1\r\n"
                           "SufixoIncluir={ENTER}\r\n");
  Processo p(home_, {},
             {{"DISPLAY", x.Display},
              {"LSAN_OPTIONS", "suppressions=" VERO_TEST_SOURCE_DIR "/lsan-dbus.supp"}});
  auto c = ConectarAposSaudacao(porta, p);
  ASSERT_TRUE(c);
  // The program's own window may have taken the focus as it showed.
  c->Comando("VOZU.AppActivate(\"Gravador de teclas\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  ASSERT_TRUE(Esperar([&] { return XDoTool(x.Display, "getwindowfocus").find(gravador.Id) == 0; }));
  c->Comando("LCB.Ativar");
  ASSERT_EQ(c->Resposta(), Ok("")) << p.Stderr();

  leitor.Escrever("789\r");
  ASSERT_TRUE(Esperar([&] {
    const std::vector<std::string> l = gravador.Linhas();
    return !l.empty() && l.back() == "U Return";
  })) << p.Stderr();
  EXPECT_EQ(gravador.Linhas(), (std::vector<std::string>{"janela " + gravador.Id, "D 7", "U 7", "D 8", "U 8", "D 9",
                                                         "U 9", "D Return", "U Return"}));
  p.Sinal(SIGTERM);
  EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
}
#endif

// The issuer state's city list asked for at the load through a proxy that
// takes the request and never answers: the program still ends at once when
// told to (SIGTERM, headless and windowed; the window closed for good by
// VOZU.EncerrarMonitor), instead of after the fetch's time-out.
TEST_F(ProgramaJanela, AHungCityFetchDoesNotHoldTheExit) {
  const struct {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    bool porComando;
  } casos[] = {
      {"sem tela, SIGTERM", {}, false},
      {"offscreen, SIGTERM", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {"offscreen, EncerrarMonitor", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    vero::testsupport::TServidorMudo proxy;
    ASSERT_GT(proxy.Porta(), 0);
    const int porta = IniTCP("[BOLETO]\r\nUF=SP\r\n[CEP]\r\nProxy_Host=127.0.0.1\r\nProxy_Port=" +
                             std::to_string(proxy.Porta()) + "\r\n");
    Processo p(home_, {}, caso.ambiente);
    auto c = ConectarAposSaudacao(porta, p);
    ASSERT_TRUE(c);
    ASSERT_TRUE(proxy.Conectado(30s)) << "the city list was not asked for: " << p.Stderr();
    const auto pedido = Relogio::now();
    if (caso.porComando) {
      c->Comando("VOZU.EncerrarMonitor");
    } else {
      c.reset();
      p.Sinal(SIGTERM);
    }
    const std::optional<int> codigo = p.Aguardar(60s);
    const auto demora = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - pedido);
    EXPECT_EQ(codigo, 0) << p.Stderr();
    // The fetch's own time-out is 90 s; a stopped fetch ends within a second.
    EXPECT_LT(demora, 8s) << p.Stderr();
  }
}

// Told to end while many clients keep sending commands (some running, the
// others waiting their turn), the program still ends, headless and
// windowed, by SIGTERM and by VOZU.EncerrarMonitor: whatever a command holds
// while it runs does not keep the exit waiting for it.
TEST_F(ProgramaJanela, ItEndsWhileManyClientsKeepSendingCommands) {
  const struct {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    bool porComando;
  } casos[] = {
      {"sem tela, SIGTERM", {}, false},
      {"sem tela, EncerrarMonitor", {}, true},
      {"offscreen, SIGTERM", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {"offscreen, EncerrarMonitor", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
  };
  constexpr int kClientes = 16;
  // Answers each client must have had before the stop: all of them flowing.
  constexpr int kAntesDoFim = 10;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int porta = IniTCP();
    Processo p(home_, {}, caso.ambiente);
    auto c = ConectarAposSaudacao(porta, p);
    ASSERT_TRUE(c);
    std::atomic<bool> parar{false};
    std::vector<std::atomic<int>> respostas(kClientes);
    std::vector<std::thread> clientes;
    for (int i = 0; i < kClientes; ++i) {
      clientes.emplace_back([&, i] {
        Cliente cliente(porta);
        if (!cliente.Conectado() || !cliente.Resposta(30s)) return;
        for (int n = 0; !parar.load(); ++n) {
          // One answered OK, one refused, both logged.
          cliente.Comando(n % 2 == 0 ? "VOZU.Ativo" : "BAL.Nenhum" + std::to_string(n));
          if (!cliente.Resposta(60s)) return;
          ++respostas[static_cast<size_t>(i)];
        }
      });
    }
    const bool fluindo = Esperar(
        [&] {
          return std::all_of(respostas.begin(), respostas.end(), [](const std::atomic<int>& r) { return r.load() >= kAntesDoFim; });
        },
        60s);
    EXPECT_TRUE(fluindo) << p.Stderr();
    if (caso.porComando) {
      c->Comando("VOZU.EncerrarMonitor");
    } else {
      p.Sinal(SIGTERM);
    }
    // A held exit never ends; the clients then find their connections closed.
    const std::optional<int> codigo = p.Aguardar(60s);
    EXPECT_EQ(codigo, 0) << p.Stderr();
    if (!codigo) p.Sinal(SIGKILL);
    parar.store(true);
    for (auto& t : clientes) t.join();
  }
}

// Headless, and windowed where the desktop is no X server, there is no key
// sender: the key commands say so.
TEST_F(ProgramaJanela, WithoutAnXServerTheKeyCommandsAnswerThatNoSenderIsThere) {
  const struct {
    const char* nome;
    std::vector<std::string> argumentos;
    std::map<std::string, std::string> ambiente;
  } casos[] = {
      {"sem tela", {}, {}},
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int porta = IniTCP();
    Processo p(home_, caso.argumentos, caso.ambiente);
    auto c = ConectarAposSaudacao(porta, p);
    ASSERT_TRUE(c);
    for (const char* comando : {"VOZU.SendKeys(abc)", "VOZU.AppExists(Gravador)", "VOZU.AppActivate(Gravador)"}) {
      c->Comando(comando);
      EXPECT_EQ(c->Resposta(), Erro("Envio de teclas não disponível nesta plataforma")) << comando;
    }
    c.reset();
    p.Sinal(SIGTERM);
    EXPECT_EQ(p.Aguardar(), 0) << p.Stderr();
  }
}

// Windowed, the program opens the window layer's module beside it and maps
// Qt; headless it maps neither, and runs without the module.
TEST_F(ProgramaJanela, OnlyTheWindowedProgramOpensTheWindowModule) {
  const struct {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    bool janela;
  } casos[] = {
      // Headless first: the variables given stay for the next start.
      {"sem tela", {}, false},
      {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int porta = IniTCP();
    for (const auto& [nome, valor] : caso.ambiente) Programa().Ambiente(nome, valor);
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    ASSERT_TRUE(c) << Programa().Stderr();
    ASSERT_TRUE(c->Resposta()) << Programa().Stderr();
    c->Comando("VOZU.Ativo");
    EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
    const std::string mapas = LerArquivo("/proc/" + std::to_string(Programa().Pid()) + "/maps");
    const std::string modulo = (Programa().PastaDoExecutavel() / "vero_janela.so").string();
    EXPECT_EQ(mapas.find(modulo) != std::string::npos, caso.janela) << modulo;
    EXPECT_EQ(mapas.find("/libQt6Widgets.so") != std::string::npos, caso.janela);
    EXPECT_EQ(mapas.find("/libQt6Core.so") != std::string::npos, caso.janela);
    c.reset();
    Programa().Sinal(SIGTERM);
    EXPECT_EQ(Programa().Aguardar(), 0) << Programa().Stderr();
  }
}

// Without its module the windowed program ends at once, naming the file it
// looked for; the headless one serves as before.
TEST_F(ProgramaJanela, AMissingWindowModuleIsNamedAndOnlyTheWindowedProgramEnds) {
  Programa().ExecutavelCopiado();
  const std::filesystem::path modulo = Programa().PastaDoExecutavel() / "vero_janela.so";
  ASSERT_TRUE(std::filesystem::remove(modulo));
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c) << Programa().Stderr();
  EXPECT_TRUE(c->Resposta()) << Programa().Stderr();
  c.reset();
  Programa().Sinal(SIGTERM);
  EXPECT_EQ(Programa().Aguardar(), 0) << Programa().Stderr();

  Programa().Ambiente("QT_QPA_PLATFORM", "offscreen");
  Programa().Iniciar();
  EXPECT_EQ(Programa().Aguardar(), 1);
  const std::string erro = Programa().Stderr();
  EXPECT_TRUE(erro.starts_with("VeroRevaruz: Não foi possível carregar o módulo vero_janela.so (" + modulo.string() +
                               "): "))
      << erro;
  EXPECT_FALSE(Cliente(porta).Conectado());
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
