#include "monitor/window/ProgramaJanela.h"

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Programa.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/PonteEventLoop.h"
#include "monitor/window/QtUiHost.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela {

namespace {

bool Definida(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor != nullptr && *valor != '\0';
}

class TAmbienteQt : public TAmbienteJanela {
 public:
  TAmbienteQt(int argc, char** argv) : fArgc(argc), fApp(fArgc, argv) {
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
  }

  void Executar() override {
    TPonteEventLoop ponte(vero::rtl::EventLoop::Main());
    ponte.AoBombear([this] {
      if (fJanela) fJanela->Vista().Sincronizar();
    });
    ponte.Executar();
  }

  void Liberar() override {
    fHost->DefinirJanela(nullptr);
    fHost->OnRestaurar = fHost->OnOcultar = fHost->OnEncerrar = nullptr;
    fJanela.reset();
  }

 private:
  // QApplication keeps a reference to it.
  int fArgc;
  QApplication fApp;
  std::unique_ptr<TQtUiHost> fHost;
  std::unique_ptr<TJanelaQt> fJanela;
};

}  // namespace

bool ModoJanela(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return false;
  }
  return Definida("DISPLAY") || Definida("WAYLAND_DISPLAY") || Definida("QT_QPA_PLATFORM");
}

int ExecutarMonitorJanela(int argc, char** argv) {
  return ExecutarMonitor([argc, argv] { return std::make_unique<TAmbienteQt>(argc, argv); });
}

}  // namespace vero::monitor::janela
