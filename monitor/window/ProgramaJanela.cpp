#include "monitor/window/ProgramaJanela.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Programa.h"
#include "monitor/app/TrancaComandos.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/ModuloJanela.h"
#include "monitor/window/PonteEventLoop.h"
#include "monitor/window/QtUiHost.h"
#include "monitor/window/VistaControles.h"
#ifdef VERO_TECLAS_X11
#include "monitor/teclas_x11/EnviaTeclasX11.h"
#endif
#ifdef VERO_XCB
#include <xcb/xcb.h>
#endif

namespace vero::monitor::janela {

namespace {

// The X display Qt opens: its "-display" argument, else $DISPLAY.
std::string DisplayX11(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) return argv[i + 1];
  }
  const char* display = std::getenv("DISPLAY");
  return display != nullptr ? display : "";
}

// How long the widgets wait for a running command before they look again.
constexpr int kSincroniaAdiada = 50;

// How long a display may take to answer before the program goes on without
// the window: generous, since a busy machine starts Qt slowly and a wrong
// verdict loses the window.
constexpr auto kEsperaDisplay = std::chrono::seconds(30);

// The first line a child wrote, blanks trimmed.
std::string PrimeiraLinha(const std::string& texto) {
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    while (!linha.empty() && static_cast<unsigned char>(linha.back()) <= ' ') linha.pop_back();
    size_t b = 0;
    while (b < linha.size() && static_cast<unsigned char>(linha[b]) <= ' ') ++b;
    if (b < linha.size()) return linha.substr(b);
    inicio = fim + 1;
  }
  return {};
}

// Qt ends the process when its platform cannot start (no display, one that
// does not answer, no plugin), so it is tried first in a child: nothing
// when the window can open, else why not.
std::optional<std::string> MotivoSemJanela(int argc, char** argv) {
  int canal[2];
  if (::pipe2(canal, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t filho = ::fork();
  if (filho < 0) {
    ::close(canal[0]);
    ::close(canal[1]);
    return std::nullopt;
  }
  if (filho == 0) {
    ::dup2(canal[1], 2);
    const int nulo = ::open("/dev/null", O_RDWR);
    if (nulo >= 0) ::dup2(nulo, 1);
    int n = argc;
    { QGuiApplication teste(n, argv); }
    ::_exit(0);
  }
  ::close(canal[1]);
  std::string saida;
  const auto fim = std::chrono::steady_clock::now() + kEsperaDisplay;
  bool respondeu = false;
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
    if (resta.count() <= 0) break;
    pollfd p{canal[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(resta.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char b[512];
    const ssize_t lidos = ::read(canal[0], b, sizeof b);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos <= 0) {
      respondeu = true;
      break;
    }
    if (saida.size() < 8192) saida.append(b, static_cast<size_t>(lidos));
  }
  ::close(canal[0]);
  if (!respondeu) ::kill(filho, SIGKILL);
  int status = 0;
  while (::waitpid(filho, &status, 0) < 0 && errno == EINTR) {
  }
  if (respondeu && WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (!respondeu) {
    return "o servidor gráfico não respondeu em " + std::to_string(kEsperaDisplay.count()) + " s";
  }
  std::string motivo = PrimeiraLinha(saida);
  if (motivo.empty()) motivo = "a plataforma gráfica não iniciou";
  return motivo;
}

class TAmbienteQt;

// The environment whose display is watched while its loop runs: an exit
// on its GUI thread with the X connection broken is Qt ending the process
// because the display went away.
struct TVigiaDisplay {
  TAmbienteQt* ambiente = nullptr;
  TUiHost* semTela = nullptr;
  const std::function<int()>* continuar = nullptr;
  std::thread::id thread;
#ifdef VERO_XCB
  xcb_connection_t* conexao = nullptr;
#endif
};
std::atomic<TVigiaDisplay*> gVigia{nullptr};
void DesvioSaida(int codigo);

class TAmbienteQt : public TAmbienteJanela {
 public:
  TAmbienteQt(int argc, char** argv, const VeroSaida* saida)
      : fDisplayX11(DisplayX11(argc, argv)), fSaida(saida), fArgc(argc), fApp(fArgc, argv) {
    // Closed to the tray or minimised, the program keeps running.
    QApplication::setQuitOnLastWindowClosed(false);
    fHost = std::make_unique<TQtUiHost>();
    fHostNaTela = std::make_unique<TUiHostNaTela>(*fHost);
  }

  // The window's commands run on any thread: what they show is drawn on
  // the GUI thread.
  TUiHost& Host() override { return *fHostNaTela; }

  void Exibir(TFrmVeroRevaruz& janela) override {
    // What a person does in the window waits for the running command, as
    // another command would.
    DefinirGuardaTela([&janela](const std::function<void()>& f) {
      TComTranca tranca(janela.Tranca());
      f();
    });
    TComTranca tranca(janela.Tranca());
    fJanela = std::make_unique<TJanelaQt>(janela);
    fHost->OnRestaurar = [&janela] { Proteger([&janela] { janela.Restaurar1Click(); }); };
    fHost->OnOcultar = [&janela] { Proteger([&janela] { janela.Ocultar1Click(); }); };
    fHost->OnEncerrar = [&janela] { Proteger([&janela] { janela.Encerrar1Click(); }); };
    fHost->DefinirJanela(fJanela.get());
    fHost->MostrarJanela(janela.WindowState());
    fFormulario = &janela;
    LigarEnviaTeclas(janela);
  }

  void Executar(TUiHost& semTela, const std::function<int()>& continuar) override {
    TPonteEventLoop ponte(vero::rtl::EventLoop::Main());
    ponte.AoBombear([this] { Sincronizar(); });
    TVigiaDisplay vigia{this, &semTela, &continuar, std::this_thread::get_id()};
#ifdef VERO_XCB
    if (auto* x11 = fApp.nativeInterface<QNativeInterface::QX11Application>()) vigia.conexao = x11->connection();
    if (fSaida != nullptr && vigia.conexao != nullptr) {
      gVigia.store(&vigia);
      fSaida->desviar(DesvioSaida);
    }
#endif
    ponte.Executar();
    if (fSaida != nullptr) fSaida->desviar(nullptr);
    gVigia.store(nullptr);
  }

  void Liberar() override {
    if (fSemDisplay) {
      // Widgets and Qt are left as the display left them.
      fFormulario = nullptr;
      return;
    }
    {
      // A command still running finishes first: the widgets it may be
      // changing go only after it.
      std::optional<TComTranca> tranca;
      if (fFormulario) tranca.emplace(fFormulario->Tranca());
      if (fFormulario) fFormulario->DefinirEnviaTeclas(nullptr);
      fFormulario = nullptr;
      fHost->DefinirJanela(nullptr);
      fHost->OnRestaurar = fHost->OnOcultar = fHost->OnEncerrar = nullptr;
      fJanela.reset();
    }
    DefinirGuardaTela(nullptr);
  }

  // With a command running on another thread the widgets are brought in
  // step a moment later: the window keeps drawing meanwhile (its status
  // bar shows the command).
  void Sincronizar() {
    if (!fJanela || fSemDisplay || fJanela->SincronizarSeLivre() || fSincroniaAdiada) return;
    fSincroniaAdiada = true;
    QTimer::singleShot(kSincroniaAdiada, &fApp, [this] {
      fSincroniaAdiada = false;
      Sincronizar();
    });
  }

  // Called where Qt would end the process, on the GUI thread, with Qt's
  // loop below: the program goes on without the window from here, never
  // touching Qt again, and ends the process from here when it is closed.
  [[noreturn]] void SeguirSemDisplay(TUiHost& semTela, const std::function<int()>& continuar) {
    fSemDisplay = true;
    TelaPerdida();
    DefinirGuardaTela(nullptr);
    vero::rtl::EventLoop::Main().SetOnWork(nullptr);
    fHostNaTela->SemTela(semTela);
    if (fFormulario != nullptr) {
      TTrancaComandos& tranca = fFormulario->Tranca();
      // A person's action or a box this thread was in never ends: the
      // command lock it held is let go for the other channels.
      while (tranca.DaThread()) tranca.Sair();
      {
        TComTranca comTranca(tranca);
        // Its display's connection is dead too: kept, since closing it
        // would talk to the display.
        fTeclasSemDisplay = fFormulario->DefinirEnviaTeclas(nullptr);
      }
      const std::string aviso = "A conexão com o servidor gráfico" + (fDisplayX11.empty() ? "" : " " + fDisplayX11) +
                                " caiu; o programa segue sem janela, como com --headless";
      std::fprintf(stderr, "VeroRevaruz: %s\n", aviso.c_str());
      std::fflush(stderr);
      try {
        fFormulario->GravarLog(aviso);
      } catch (const std::exception&) {
        // Said on standard error already.
      }
    }
    fSaida->sair(continuar());
    std::_Exit(1);
  }

 private:
  // Keys go out only on an X11 display; under Wayland or offscreen the
  // key commands keep saying there is no sender.
  void LigarEnviaTeclas([[maybe_unused]] TFrmVeroRevaruz& janela) {
#ifdef VERO_TECLAS_X11
    if (QGuiApplication::platformName() != "xcb") return;
    janela.DefinirEnviaTeclas(CriarEnviaTeclasX11(
        [&janela](const std::string& texto) { janela.AvisoEnviaTeclas(texto); },
        // The keys typed into our own window reach it before the next
        // one; the program's own loop waits.
        [] {
          NaTela([] { QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers); });
        },
        fDisplayX11.empty() ? nullptr : fDisplayX11.c_str()));
#endif
  }

  std::string fDisplayX11;
  const VeroSaida* fSaida;
  // QApplication keeps a reference to it.
  int fArgc;
  QApplication fApp;
  std::unique_ptr<TQtUiHost> fHost;
  std::unique_ptr<TUiHostNaTela> fHostNaTela;
  std::unique_ptr<TJanelaQt> fJanela;
  TFrmVeroRevaruz* fFormulario = nullptr;
  bool fSemDisplay = false;
  bool fSincroniaAdiada = false;
  std::unique_ptr<IVozuEnviaTeclas> fTeclasSemDisplay;
};

void DesvioSaida([[maybe_unused]] int codigo) {
#ifdef VERO_XCB
  TVigiaDisplay* vigia = gVigia.load();
  if (vigia == nullptr || std::this_thread::get_id() != vigia->thread) return;
  if (xcb_connection_has_error(vigia->conexao) == 0) return;
  gVigia.store(nullptr);
  vigia->ambiente->SeguirSemDisplay(*vigia->semTela, *vigia->continuar);
#endif
}

}  // namespace

int ExecutarMonitorJanela(int argc, char** argv, const VeroSaida* saida) {
  if (std::optional<std::string> motivo = MotivoSemJanela(argc, argv)) {
    std::fprintf(stderr, "VeroRevaruz: a janela não pôde ser aberta (%s); o programa segue sem janela, como com --headless\n",
                 motivo->c_str());
    std::fflush(stderr);
    return ExecutarMonitor();
  }
  return ExecutarMonitor([argc, argv, saida] { return std::make_unique<TAmbienteQt>(argc, argv, saida); });
}

}  // namespace vero::monitor::janela
