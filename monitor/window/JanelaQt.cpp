#include "monitor/window/JanelaQt.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela {

namespace {

constexpr const char* kPaginaJanela = "Janela";
constexpr const char* kMenu = "TreeViewMenu";
// A page table that named a page control inside itself must not draw for ever.
constexpr int kProfundidadeMaxima = 8;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QScrollArea* Rolagem(QWidget* conteudo) {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setWidget(conteudo);
  return area;
}

// The control's widget out of the status view's form, its caption gone.
QWidget* Retirar(QWidget* status, QWidget* widget) {
  if (!widget) return nullptr;
  if (auto* form = status ? qobject_cast<QFormLayout*>(status->layout()) : nullptr) {
    const QFormLayout::TakeRowResult linha = form->takeRow(widget);
    if (linha.labelItem) {
      delete linha.labelItem->widget();
      delete linha.labelItem;
    }
    delete linha.fieldItem;
  }
  return widget;
}

std::vector<std::string> Internas(std::string_view lista) {
  std::vector<std::string> nomes;
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    size_t fim = lista.find('|', inicio);
    if (fim == std::string_view::npos) fim = lista.size();
    if (fim > inicio) nomes.emplace_back(lista.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return nomes;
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
  QWidget* status = fVista->Pagina(kPaginaJanela);
  if (status) divisor->addWidget(Rolagem(status));

  // The menu and the page controls leave the status view for their places.
  if (QWidget* menu = Retirar(status, fVista->Widget(kMenu))) divisor->addWidget(menu);

  // A control page stands on the page-table row its name finds.
  for (const std::string& p : fVista->Paginas()) {
    if (const TDefPagina* def = p == kPaginaJanela ? nullptr : EncontrarPagina(p)) fLinhas[std::string(def->Nome)].push_back(p);
  }

  // Page controls that no page holds are the window's own, in table order.
  std::set<std::string, std::less<>> internas;
  std::vector<std::string> raizes;
  for (const TDefPagina& def : TabelaPaginas()) {
    for (std::string& n : Internas(def.Internas)) internas.insert(std::move(n));
  }
  for (const TDefPagina& def : TabelaPaginas()) {
    std::string pc(def.PageControl);
    if (!internas.count(pc) && std::find(raizes.begin(), raizes.end(), pc) == raizes.end()) raizes.push_back(pc);
  }
  auto* area = new QWidget;
  area->setObjectName("paginas");
  auto* coluna = new QVBoxLayout(area);
  coluna->setContentsMargins(0, 0, 0, 0);
  for (const std::string& pc : raizes) {
    if (QWidget* w = MontarPageControl(pc, 0)) coluna->addWidget(w, 1);
  }

  for (const std::string& p : fVista->Paginas()) {
    if (p == kPaginaJanela || fColocadas.count(p)) continue;
    if (!fOutras) {
      fOutras = new QTabWidget;
      fOutras->setObjectName("outrasPaginas");
      coluna->addWidget(fOutras, 1);
    }
    fOutras->addTab(Rolagem(fVista->Pagina(p)), Q(p));
  }
  divisor->addWidget(area);
  divisor->setStretchFactor(divisor->count() - 1, 2);
}

QWidget* TJanelaQt::MontarPageControl(const std::string& nome, int profundidade) {
  if (profundidade > kProfundidadeMaxima) return nullptr;
  auto* caixa = new QWidget;
  caixa->setObjectName(Q("caixa_" + nome));
  auto* coluna = new QVBoxLayout(caixa);
  coluna->setContentsMargins(0, 0, 0, 0);
  auto* abas = qobject_cast<QTabBar*>(Retirar(fVista->Pagina(kPaginaJanela), fVista->Widget(nome)));
  auto* pilha = new QStackedWidget;
  pilha->setObjectName(Q("pilha_" + nome));
  if (abas) coluna->addWidget(abas);
  coluna->addWidget(pilha, 1);

  {
    // The tabs arriving are no choice of a person: the control keeps its page.
    const QSignalBlocker calado(abas);
    for (const TDefPagina& def : TabelaPaginas()) {
      if (def.PageControl != nome) continue;
      auto* pagina = new QWidget;
      pagina->setObjectName(Q("folha_" + std::string(def.Nome)));
      auto* v = new QVBoxLayout(pagina);
      v->setContentsMargins(0, 0, 0, 0);
      if (auto linhas = fLinhas.find(def.Nome); linhas != fLinhas.end()) {
        for (const std::string& p : linhas->second) {
          if (QWidget* rows = fVista->Pagina(p)) {
            v->addWidget(Rolagem(rows), 1);
            fColocadas.insert(p);
          }
        }
      }
      for (const std::string& interna : Internas(def.Internas)) {
        if (QWidget* w = MontarPageControl(interna, profundidade + 1)) v->addWidget(w, 1);
      }
      pilha->addWidget(pagina);
      if (abas) abas->addTab(Q(def.Caption));
    }
  }
  if (auto* pc = dynamic_cast<TPageControl*>(fJanela.Controles().Encontrar(nome))) {
    const int atual = pc->ActivePageIndex();
    if (abas && atual >= 0 && atual < abas->count()) {
      const QSignalBlocker calado(abas);
      abas->setCurrentIndex(atual);
    }
    if (atual >= 0 && atual < pilha->count()) pilha->setCurrentIndex(atual);
    if (abas) {
      abas->setVisible(pc->ShowTabs());
      // The tab bar follows the control (its binding); the stack and the
      // tabs' showing follow both.
      auto seguir = [abas, pilha, pc] {
        const int i = pc->ActivePageIndex();
        if (i >= 0 && i < pilha->count() && pilha->currentIndex() != i) pilha->setCurrentIndex(i);
        if (abas->isVisibleTo(abas->parentWidget()) != pc->ShowTabs()) abas->setVisible(pc->ShowTabs());
      };
      connect(abas, &QTabBar::currentChanged, pilha, seguir);
      const auto observador = pc->Observar([seguir](TControle&) { seguir(); });
      connect(pilha, &QObject::destroyed, [pc, observador] { pc->DeixarDeObservar(observador); });
    }
  }
  return caixa;
}

TJanelaQt::~TJanelaQt() {
  // The view lets go of the controls before the widgets go.
  fVista.reset();
}

QWidget* TJanelaQt::Pagina(const std::string& pagina) const { return fVista->Pagina(pagina); }

bool TJanelaQt::Mostrar(QWidget* widget) {
  if (!widget || !isAncestorOf(widget)) return false;
  // From the outside in, so an outer page's handlers run before an inner's.
  std::vector<std::pair<QStackedWidget*, int>> degraus;
  std::vector<std::pair<QTabWidget*, int>> outras;
  for (QWidget* filho = widget; filho && filho != this; filho = filho->parentWidget()) {
    QWidget* pai = filho->parentWidget();
    if (!pai) break;
    if (auto* pilha = qobject_cast<QStackedWidget*>(pai)) {
      const int i = pilha->indexOf(filho);
      if (i < 0) continue;
      if (auto* tabs = qobject_cast<QTabWidget*>(pilha->parentWidget())) {
        outras.emplace_back(tabs, i);
      } else {
        degraus.emplace_back(pilha, i);
      }
    }
  }
  for (auto it = outras.rbegin(); it != outras.rend(); ++it) it->first->setCurrentIndex(it->second);
  for (auto it = degraus.rbegin(); it != degraus.rend(); ++it) {
    QStackedWidget* pilha = it->first;
    // Through the tab bar, as a person picking the tab: the control follows.
    const QString nome = pilha->objectName().mid(QStringLiteral("pilha_").size());
    auto* abas = pilha->parentWidget()->findChild<QTabBar*>(nome, Qt::FindDirectChildrenOnly);
    if (abas && it->second < abas->count()) {
      abas->setCurrentIndex(it->second);
    } else {
      pilha->setCurrentIndex(it->second);
    }
  }
  return true;
}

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
