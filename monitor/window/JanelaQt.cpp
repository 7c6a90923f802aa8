#include "monitor/window/JanelaQt.h"

#include <QCloseEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QLabel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/TrancaComandos.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela {

namespace {

constexpr const char* kPaginaJanela = "Janela";
constexpr const char* kMenu = "TreeViewMenu";
// The start panel's links, shown outside the configuration.
// Each with the companion shown beside it while the mouse is on it.
constexpr std::pair<const char*, const char*> kPainelInicio[] = {
    {"ImgCanal", "imgNetCanal"}, {"ImgChat", "imgNetChat"}, {"ImgDocumentacao", "imgNetDoc"},
    {"Image7", "imgExp"},        {"VozuGIF1", nullptr}};
// The second way into the configuration says what the first one does.
constexpr const char* kRepetidas[] = {"Image2"};
constexpr int kLarguraMenu = 230;
// A page table that named a page control inside itself must not draw for ever.
constexpr int kProfundidadeMaxima = 8;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QScrollArea* Rolagem(QWidget* conteudo) {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setWidget(conteudo);
  return area;
}

// The rows of a page with no page control inside: a scroll area as tall as
// its rows, up to kAlturaFolha; past that it scrolls, and the pages around
// it scroll to give it that height.
constexpr int kAlturaFolha = 380;

class TRolagemFolha : public QScrollArea {
 public:
  explicit TRolagemFolha(QWidget* conteudo) {
    setWidgetResizable(true);
    setWidget(conteudo);
  }
  QSize minimumSizeHint() const override {
    QSize s = QScrollArea::minimumSizeHint();
    if (QWidget* w = widget()) s.setHeight(std::min(w->sizeHint().height() + 2 * frameWidth(), kAlturaFolha));
    return s;
  }
};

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

// The page-table row of exactly that name.
const TDefPagina* PaginaPropria(std::string_view nome) {
  for (const TDefPagina& def : TabelaPaginas()) {
    if (def.Nome == nome) return &def;
  }
  return nullptr;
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
    : fJanela(janela), fVista(std::make_unique<TVistaControles>(janela.Controles())), fPedidosFoco(janela.PedidosFoco()) {
  setObjectName("FrmVeroRevaruz");
  fVista->DefinirTempoDica([&janela] { return janela.TempoHint(); });
  resize(1024, 680);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  auto* corpo = new QHBoxLayout;
  layout->addLayout(corpo, 1);
  QWidget* status = fVista->Pagina(kPaginaJanela);

  // The status view: the command queue and the answers under their heading.
  auto* vista = new QWidget;
  vista->setObjectName("vistaStatus");
  auto* colunaStatus = new QVBoxLayout(vista);
  colunaStatus->setContentsMargins(0, 0, 0, 0);
  auto titulo = [](const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  if (QWidget* fila = Retirar(status, fVista->Widget("mCmd"))) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(fila)) memo->setReadOnly(true);
    fila->setMaximumHeight(110);
    colunaStatus->addWidget(titulo("Comandos na fila"));
    colunaStatus->addWidget(fila);
  }
  if (auto* cabecalho = qobject_cast<QLabel*>(Retirar(status, fVista->Widget("pTopRespostas")))) {
    QFont f = cabecalho->font();
    f.setBold(true);
    cabecalho->setFont(f);
    cabecalho->setFrameShape(QFrame::NoFrame);
    colunaStatus->addWidget(cabecalho);
  }
  if (QWidget* respostas = Retirar(status, fVista->Widget("mResp"))) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(respostas)) memo->setReadOnly(true);
    colunaStatus->addWidget(respostas, 1);
  }
  // The buttons under either view; the status bar along the bottom.
  auto* botoes = new QHBoxLayout;
  for (const char* b : {"bConfig", "bCancelar", "btMinimizar"}) {
    if (QWidget* w = Retirar(status, fVista->Widget(b))) botoes->addWidget(w);
  }
  botoes->addStretch(1);
  QWidget* barra = Retirar(status, fVista->Widget("StatusBar1"));

  // Panels that only group controls on the other platform are no part of
  // this layout: kept, out of sight.
  auto* guardados = new QWidget(this);
  guardados->setObjectName("paineisAgrupadores");
  guardados->hide();
  fGuardados = guardados;
  auto* guarda = new QVBoxLayout(guardados);
  for (const TDefControle& def : janela.Controles().Tabela()) {
    if (def.Pagina != kPaginaJanela || def.Tipo != TTipoControle::Panel || !def.Caption.empty()) continue;
    if (QWidget* w = Retirar(status, fVista->Widget(def.Nome))) guarda->addWidget(w);
  }

  // The side menu: the title, then the start panel's links outside the
  // configuration, and the page search and tree in it.
  auto* menuLateral = new QWidget;
  menuLateral->setObjectName("menuLateral");
  auto* colunaMenu = new QVBoxLayout(menuLateral);
  colunaMenu->setContentsMargins(0, 0, 0, 0);
  if (auto* nome = qobject_cast<QLabel*>(Retirar(status, fVista->Widget("LCaption")))) {
    QFont f = nome->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    nome->setFont(f);
    colunaMenu->addWidget(nome);
  }
  auto* inicio = new QWidget;
  inicio->setObjectName("painelInicio");
  auto* colunaInicio = new QVBoxLayout(inicio);
  colunaInicio->setContentsMargins(0, 0, 0, 0);
  for (const auto& [nome, companheira] : kPainelInicio) {
    auto* linha = new QHBoxLayout;
    if (auto* l = qobject_cast<QLabel*>(Retirar(status, fVista->Widget(nome)))) {
      l->setWordWrap(true);
      linha->addWidget(l, 1);
    }
    if (auto* c = companheira ? qobject_cast<QLabel*>(Retirar(status, fVista->Widget(companheira))) : nullptr) {
      c->setText(QStringLiteral("\u25C2"));
      linha->addWidget(c);
    }
    colunaInicio->addLayout(linha);
  }
  for (const char* nome : kRepetidas) {
    if (QWidget* w = Retirar(status, fVista->Widget(nome))) guarda->addWidget(w);
  }
  colunaInicio->addStretch(1);
  colunaMenu->addWidget(inicio, 1);
  Seguir(inicio, "PanelStart");

  auto* pesquisa = new QWidget;
  pesquisa->setObjectName("painelPesquisa");
  auto* linhaPesquisa = new QHBoxLayout(pesquisa);
  linhaPesquisa->setContentsMargins(0, 0, 0, 0);
  if (QWidget* busca = Retirar(status, fVista->Widget("edtPesquisa"))) {
    if (auto* e = qobject_cast<QLineEdit*>(busca)) e->setPlaceholderText(QStringLiteral("Pesquisar página"));
    linhaPesquisa->addWidget(busca, 1);
  }
  for (const char* b : {"spbExpand", "spbCollapse", "sbSobre"}) {
    if (QWidget* w = Retirar(status, fVista->Widget(b))) {
      w->setMaximumWidth(28);
      linhaPesquisa->addWidget(w);
    }
  }
  colunaMenu->addWidget(pesquisa);
  Seguir(pesquisa, "pnlPesquisa");
  if (QWidget* menu = Retirar(status, fVista->Widget(kMenu))) colunaMenu->addWidget(menu, 1);
  // What stays of the status page (the entries of the other platform's
  // scrolled menu) shows only while its panel does.
  if (status) {
    auto* resto = Rolagem(status);
    resto->setObjectName("entradasMenu");
    colunaMenu->addWidget(resto, 1);
    Seguir(resto, "PanelScroll");
  }
  menuLateral->setFixedWidth(kLarguraMenu);
  corpo->addWidget(menuLateral);

  auto* principal = new QVBoxLayout;
  corpo->addLayout(principal, 1);
  principal->addWidget(vista, 1);

  // A control page stands on the page-table row its name finds.
  for (const std::string& p : fVista->Paginas()) {
    if (const TDefPagina* def = p == kPaginaJanela ? nullptr : EncontrarPagina(p)) fLinhas[std::string(def->Nome)].push_back(p);
  }

  // A tab sheet the code enables or asks about is a panel of its page's
  // rows: one that has a page of its own is that page (MontarPageControl);
  // one that has none heads the rows after it.
  for (const TDefControle& def : janela.Controles().Tabela()) {
    if (def.Tipo != TTipoControle::Panel || def.Pagina == kPaginaJanela || def.Caption.empty() ||
        !def.Nome.starts_with("ts") || PaginaPropria(def.Nome))
      continue;
    auto* l = qobject_cast<QLabel*>(fVista->Widget(def.Nome));
    if (!l) continue;
    l->setFrameShape(QFrame::NoFrame);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The whole row, without the caption beside it.
    QWidget* pagina = fVista->Pagina(def.Pagina);
    auto* form = pagina ? qobject_cast<QFormLayout*>(pagina->layout()) : nullptr;
    int linha = -1;
    QFormLayout::ItemRole papel{};
    if (form) form->getWidgetPosition(l, &linha, &papel);
    if (linha >= 0 && papel == QFormLayout::FieldRole) {
      const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
      if (tirada.labelItem) delete tirada.labelItem->widget();
      delete tirada.labelItem;
      delete tirada.fieldItem;
      form->insertRow(linha, l);
    }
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

  // Page controls no page holds and no page-table row fills stand nowhere.
  for (const TDefControle& def : janela.Controles().Tabela()) {
    if (def.Pagina != kPaginaJanela || def.Tipo != TTipoControle::PageControl) continue;
    if (QWidget* w = fVista->Widget(def.Nome); w && status && status->isAncestorOf(w)) guarda->addWidget(Retirar(status, w));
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
  auto* rolagemPaginas = new QScrollArea;
  rolagemPaginas->setObjectName("rolagemPaginas");
  rolagemPaginas->setWidgetResizable(true);
  rolagemPaginas->setWidget(area);
  principal->addWidget(rolagemPaginas, 1);
  // Either view: the pages while configuring (their panel shown), the
  // status view otherwise.
  Seguir(rolagemPaginas, "pConfig");
  Seguir(vista, "pConfig", true);
  principal->addLayout(botoes);
  if (barra) layout->addWidget(barra);
}

bool TJanelaQt::SincronizarSeLivre() {
  TTrancaComandos& tranca = fJanela.Tranca();
  if (!tranca.TentarEntrar()) return false;
  fVista->Sincronizar();
  // The focus the window's code asked for since.
  if (fJanela.PedidosFoco() != fPedidosFoco) {
    fPedidosFoco = fJanela.PedidosFoco();
    if (const TControle* focado = fJanela.Focado()) {
      if (QWidget* w = fVista->Widget(focado->Name())) w->setFocus(Qt::OtherFocusReason);
    }
  }
  tranca.Sair();
  return true;
}

void TJanelaQt::Seguir(QWidget* widget, std::string_view painel, bool inverso) {
  TControle* controle = fJanela.Controles().Encontrar(painel);
  if (controle == nullptr) return;
  auto aplicar = [widget, controle, inverso] { widget->setVisible(controle->Visible() != inverso); };
  aplicar();
  fSeguidos.emplace_back(controle, controle->Observar([aplicar](TControle&) { NaTela(aplicar); }));
}

void TJanelaQt::SeguirFolha(const TDefPagina& def, QWidget* folha) {
  // The tab sheet's panel, when the code has one: it stands for the page,
  // out of the rows, and the page follows its Enabled (its tab stays
  // enabled: a tab bar disabling its current tab picks another page).
  const TDefControle* linha = nullptr;
  for (const TDefControle& d : fJanela.Controles().Tabela()) {
    if (d.Nome == def.Nome && d.Tipo == TTipoControle::Panel && d.Pagina != kPaginaJanela) linha = &d;
  }
  TControle* painel = linha ? fJanela.Controles().Encontrar(def.Nome) : nullptr;
  if (painel == nullptr) return;
  if (QWidget* w = Retirar(fVista->Pagina(linha->Pagina), fVista->Widget(def.Nome)); w && fGuardados)
    fGuardados->layout()->addWidget(w);
  auto aplicar = [folha, painel] { folha->setEnabled(painel->Enabled()); };
  aplicar();
  fSeguidos.emplace_back(painel, painel->Observar([aplicar](TControle&) { NaTela(aplicar); }));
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
      std::vector<QWidget*> internas;
      for (const std::string& interna : Internas(def.Internas)) {
        if (QWidget* w = MontarPageControl(interna, profundidade + 1)) internas.push_back(w);
      }
      // The page's own rows: the whole page when it holds no page control;
      // above the page controls it holds, as tall as they are, and the
      // page controls take the rest (no pane of rows squeezed between).
      if (auto linhas = fLinhas.find(def.Nome); linhas != fLinhas.end()) {
        for (const std::string& p : linhas->second) {
          if (QWidget* rows = fVista->Pagina(p)) {
            if (internas.empty()) {
              v->addWidget(new TRolagemFolha(rows), 1);
            } else {
              v->addWidget(rows);
            }
            fColocadas.insert(p);
          }
        }
      }
      for (QWidget* w : internas) v->addWidget(w, 1);
      pilha->addWidget(pagina);
      if (abas) abas->addTab(Q(def.Caption));
      SeguirFolha(def, pagina);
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
      connect(abas, &QTabBar::currentChanged, pilha, [seguir] { Proteger(seguir); });
      const auto observador = pc->Observar([seguir](TControle&) { NaTela(seguir); });
      connect(pilha, &QObject::destroyed, [pc, observador] { pc->DeixarDeObservar(observador); });
    }
  }
  return caixa;
}

TJanelaQt::~TJanelaQt() {
  for (auto& [controle, observador] : fSeguidos) controle->DeixarDeObservar(observador);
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
  bool fechada = false;
  Proteger([&] { fechada = fJanela.Fechada(); });
  if (fechada) {
    evento->accept();
    return;
  }
  evento->ignore();
  Proteger([this] { fJanela.Close(); });
}

}  // namespace vero::monitor::janela
