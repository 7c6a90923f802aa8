#include "monitor/window/JanelaQt.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela {

namespace {

constexpr const char* kPaginaJanela = "Janela";

QScrollArea* Rolagem(QWidget* conteudo) {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setWidget(conteudo);
  return area;
}

}  // namespace

TJanelaQt::TJanelaQt(TFrmVeroRevaruz& janela)
    : fJanela(janela), fVista(std::make_unique<TVistaControles>(janela.Controles())) {
  setObjectName("FrmVeroRevaruz");
  fVista->DefinirTempoDica([&janela] { return janela.TempoHint(); });
  resize(1024, 680);
  auto* layout = new QHBoxLayout(this);
  auto* divisor = new QSplitter(Qt::Horizontal);
  layout->addWidget(divisor);
  if (QWidget* status = fVista->Pagina(kPaginaJanela)) divisor->addWidget(Rolagem(status));
  fPaginas = new QTabWidget;
  fPaginas->setObjectName("paginas");
  for (const std::string& p : fVista->Paginas()) {
    if (p != kPaginaJanela) fPaginas->addTab(Rolagem(fVista->Pagina(p)), QString::fromStdString(p));
  }
  divisor->addWidget(fPaginas);
  divisor->setStretchFactor(1, 2);
}

TJanelaQt::~TJanelaQt() {
  // The view lets go of the controls before the widgets go.
  fVista.reset();
}

QWidget* TJanelaQt::Pagina(const std::string& pagina) const { return fVista->Pagina(pagina); }

void TJanelaQt::closeEvent(QCloseEvent* evento) {
  // The window decides: it closes the program only when asked to end or
  // already minimised, and minimises otherwise.
  if (fJanela.Fechada()) {
    evento->accept();
    return;
  }
  evento->ignore();
  try {
    fJanela.Close();
  } catch (...) {
    auto& loop = vero::rtl::EventLoop::Main();
    if (loop.OnException) loop.OnException(std::current_exception());
  }
}

}  // namespace vero::monitor::janela
