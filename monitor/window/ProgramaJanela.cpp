#include "monitor/window/ProgramaJanela.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Programa.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/PonteEventLoop.h"
#include "monitor/window/QtUiHost.h"
#include "monitor/window/VistaControles.h"
#ifdef VERO_TECLAS_X11
#include "monitor/teclas_x11/EnviaTeclasX11.h"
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

class TAmbienteQt : public TAmbienteJanela {
 public:
  TAmbienteQt(int argc, char** argv) : fDisplayX11(DisplayX11(argc, argv)), fArgc(argc), fApp(fArgc, argv) {
    // Closed to the tray or minimised, the program keeps running.
    QApplication::setQuitOnLastWindowClosed(false);
    fHost = std::make_unique<TQtUiHost>();
  }

  TUiHost& Host() override { return *fHost; }

  void Exibir(TFrmVeroRevaruz& janela) override {
    fJanela = std::make_unique<TJanelaQt>(janela);
    fHost->OnRestaurar = [&janela] { janela.Restaurar1Click(); };
    fHost->OnOcultar = [&janela] { janela.Ocultar1Click(); };
    fHost->OnEncerrar = [&janela] { janela.Encerrar1Click(); };
    fHost->DefinirJanela(fJanela.get());
    fHost->MostrarJanela(janela.WindowState());
    fFormulario = &janela;
    LigarEnviaTeclas(janela);
  }

  void Executar() override {
    TPonteEventLoop ponte(vero::rtl::EventLoop::Main());
    ponte.AoBombear([this] {
      if (fJanela) fJanela->Vista().Sincronizar();
    });
    ponte.Executar();
  }

  void Liberar() override {
    if (fFormulario) fFormulario->DefinirEnviaTeclas(nullptr);
    fFormulario = nullptr;
    fHost->DefinirJanela(nullptr);
    fHost->OnRestaurar = fHost->OnOcultar = fHost->OnEncerrar = nullptr;
    fJanela.reset();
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
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers); },
        fDisplayX11.empty() ? nullptr : fDisplayX11.c_str()));
#endif
  }

  std::string fDisplayX11;
  // QApplication keeps a reference to it.
  int fArgc;
  QApplication fApp;
  std::unique_ptr<TQtUiHost> fHost;
  std::unique_ptr<TJanelaQt> fJanela;
  TFrmVeroRevaruz* fFormulario = nullptr;
};

}  // namespace

int ExecutarMonitorJanela(int argc, char** argv) {
  return ExecutarMonitor([argc, argv] { return std::make_unique<TAmbienteQt>(argc, argv); });
}

}  // namespace vero::monitor::janela
