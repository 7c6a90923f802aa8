// The window's load: the main window's controls loaded from the default
// configuration and drawn by the window layer (every page, bound to its
// controls), beside the same number of widgets of the same kinds made
// plain in one form, with nothing bound. Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/UiHost.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/window/JanelaQt.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::monitor;

QApplication& App() {
  static QApplication* app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nome[] = "bench_janela";
    static char* argv[] = {nome, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A program folder of its own with the defaults written, the window over it
// loaded once (its start timer stopped).
class TJanelaCarregada {
 public:
  TJanelaCarregada() {
    if (const char* antigo = std::getenv("VERO_HOME")) homeAntigo_ = antigo;
    ::setenv("VERO_HOME", pasta_.Dir().c_str(), 1);
    {
      TMonitorConfig config(pasta_.Dir().string() + "/VeroRevaruz.ini");
      config.DefinirValoresPadrao();
      config.SalvarArquivo();
    }
    janela_ = std::make_unique<TFrmVeroRevaruz>(host_);
    janela_->Timer1().SetEnabled(false);
    janela_->CarregarConfiguracao(true);
  }
  ~TJanelaCarregada() {
    janela_.reset();
    if (homeAntigo_) {
      ::setenv("VERO_HOME", homeAntigo_->c_str(), 1);
    } else {
      ::unsetenv("VERO_HOME");
    }
  }
  TFrmVeroRevaruz& Janela() { return *janela_; }

 private:
  vero::testsupport::TToolSandbox pasta_{"vero-bench-janela"};
  THeadlessHost host_;
  std::unique_ptr<TFrmVeroRevaruz> janela_;
  std::optional<std::string> homeAntigo_;
};

// Every control of the table drawn, bound and laid out in its pages.
void BM_JanelaQt(benchmark::State& state) {
  App();
  TJanelaCarregada carregada;
  for (auto _ : state) {
    auto j = std::make_unique<vero::monitor::janela::TJanelaQt>(carregada.Janela());
    j->resize(1024, 680);
    QApplication::processEvents();
    benchmark::DoNotOptimize(j.get());
  }
  state.counters["controles"] = static_cast<double>(TabelaControles().size());
}
BENCHMARK(BM_JanelaQt)->Unit(benchmark::kMillisecond);

// The reference: one widget per row of the table, of the nearest plain
// kind, in one form with a caption each.
void BM_WidgetsQtSimples(benchmark::State& state) {
  App();
  for (auto _ : state) {
    auto raiz = std::make_unique<QWidget>();
    auto* form = new QFormLayout(raiz.get());
    for (const TDefControle& d : TabelaControles()) {
      QWidget* w = nullptr;
      switch (d.Tipo) {
        case TTipoControle::CheckBox:
        case TTipoControle::RadioButton:
          w = new QCheckBox(QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size())));
          break;
        case TTipoControle::Button:
          w = new QPushButton(QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size())));
          break;
        case TTipoControle::ComboBox:
          w = new QComboBox;
          break;
        case TTipoControle::SpinEdit:
          w = new QSpinBox;
          break;
        case TTipoControle::Memo:
          w = new QPlainTextEdit;
          break;
        case TTipoControle::Edit:
          w = new QLineEdit;
          break;
        default:
          w = new QLabel(QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size())));
          break;
      }
      form->addRow(QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size())), w);
    }
    raiz->resize(1024, 680);
    QApplication::processEvents();
    benchmark::DoNotOptimize(raiz.get());
  }
  state.counters["controles"] = static_cast<double>(TabelaControles().size());
}
BENCHMARK(BM_WidgetsQtSimples)->Unit(benchmark::kMillisecond);

}  // namespace
