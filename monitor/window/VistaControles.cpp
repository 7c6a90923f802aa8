#include "monitor/window/VistaControles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <exception>
#include <atomic>
#include <functional>
#include <map>
#include <optional>

#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/Controles.h"
#include "monitor/app/VeroRevaruzMenu.h"

namespace vero::monitor::janela {

using enum TTipoControle;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string U(const QString& s) { return s.toStdString(); }

std::vector<std::string> Itens(const vero::rtl::TStringList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

std::vector<std::string> LinhasDe(std::string_view texto) {
  vero::rtl::TStringList l;
  l.SetText(texto);
  return Itens(l);
}

// A coloured round light.
class TLuz : public QWidget {
 public:
  explicit TLuz(QWidget* pai = nullptr) : QWidget(pai) { setFixedSize(20, 20); }
  void DefinirCor(unsigned rgb) {
    if (rgb == fCor) return;
    fCor = rgb;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor::fromRgb(static_cast<QRgb>(fCor)));
    p.drawEllipse(rect().adjusted(1, 1, -2, -2));
  }

 private:
  unsigned fCor = 0;
};

// The mark of a configuration problem: our own small picture.
QPixmap Marca() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(200, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(0, 0, 15, 15);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(8, 3, 8, 9);
  p.drawPoint(8, 12);
  return pm;
}

// What a control shows as its own caption. A label or panel the code
// fills shows nothing until it does.
QString Titulo(const TDefControle& def, const std::string& texto = {}) {
  if (!texto.empty()) return Q(texto);
  if (!def.Caption.empty()) return Q(def.Caption);
  if (def.Tipo == Label || def.Tipo == Panel) return {};
  return Q(def.Nome);
}

// A label shows a caption's "&" as the other platform does: "&&" is one
// "&", a single one marks the mnemonic and is not shown.
QString SemMnemonico(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] != '&') {
      r += texto[i];
    } else if (i + 1 < texto.size() && texto[i + 1] == '&') {
      r += '&';
      ++i;
    }
  }
  return r;
}

}  // namespace

unsigned CorRGB(unsigned corWindows) {
  const unsigned r = corWindows & 0xFF;
  const unsigned g = (corWindows >> 8) & 0xFF;
  const unsigned b = (corWindows >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
}

struct TVistaControles::TVinculo {
  const TDefControle* def = nullptr;
  TControle* controle = nullptr;
  QPointer<QWidget> widget;
  // The caption beside it in the form, hidden with it.
  QPointer<QWidget> rotulo;
  int observador = 0;
  // Set while the widget is brought in step: its signals are not the user's.
  bool atualizando = false;
  // Set while the user's edit reaches the control: the control's answer
  // does not write back into the widget being edited.
  bool editando = false;
  // The focus (or the mouse) is on the widget or inside it.
  bool dentro = false;
  // Set while a character changed by OnKeyPress goes to the widget.
  bool reenviando = false;
  std::function<void()> atualizar;
  std::vector<QMetaObject::Connection> conexoes;

  void Atualizar() {
    if (!widget || atualizando || editando) return;
    atualizando = true;
    try {
      atualizar();
      // A picture's caption is its hint.
      QString dica = Q(controle->Hint());
      if (dica.isEmpty() && def->Tipo == Image) dica = Q(def->Caption);
      if (dica.isEmpty()) dica = Q(def->Dica);
      if (widget->toolTip() != dica) widget->setToolTip(dica);
      if (rotulo && rotulo->toolTip() != dica) rotulo->setToolTip(dica);
      widget->setEnabled(controle->Enabled());
      // A page control's widget is its tab bar, shown only with its tabs.
      const auto* abas = def->Tipo == PageControl ? dynamic_cast<const TPageControl*>(controle) : nullptr;
      widget->setHidden(!controle->Visible() || (abas != nullptr && !abas->ShowTabs()));
      if (rotulo) rotulo->setHidden(!controle->Visible());
    } catch (...) {
      atualizando = false;
      throw;
    }
    atualizando = false;
  }

  // A widget signal: the user's edit into the control.
  void Editar(const std::function<void()>& f) {
    if (atualizando) return;
    editando = true;
    Proteger(f);
    editando = false;
    // The control may have refused or changed the value.
    Proteger([this] { Atualizar(); });
  }

  template <class Sender, class Signal, class Slot>
  void Ligar(Sender* s, Signal sinal, Slot slot) {
    conexoes.push_back(QObject::connect(s, sinal, widget.data(), slot));
  }
};

struct TVistaControles::TPaginas {
  std::map<std::string, QPointer<QWidget>, std::less<>> porNome;
  std::map<std::string, TVinculo*, std::less<>> vinculos;  // upper-case name
};

namespace {

using TVinculo = TVistaControles::TVinculo;

void CriarEdit(TVinculo& v) {
  auto& c = static_cast<TEdit&>(*v.controle);
  auto* w = new QLineEdit;
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->text() != Q(c.Text())) w->setText(Q(c.Text()));
  };
  v.Ligar(w, &QLineEdit::textChanged, [&v, &c](const QString& t) { v.Editar([&] { c.SetText(U(t)); }); });
}

void CriarRotulo(TVinculo& v, bool painel) {
  auto& c = static_cast<TEdit&>(*v.controle);
  auto* w = new QLabel;
  if (painel) w->setFrameShape(QFrame::StyledPanel);
  v.widget = w;
  const TDefControle* def = v.def;
  v.atualizar = [w, &c, def] {
    QString t = Titulo(*def, c.Text());
    // The caption of a field keeps its mnemonic for the field; any other
    // label shows the text without it.
    if (!w->buddy()) t = SemMnemonico(t);
    if (w->text() != t) w->setText(t);
  };
}

void CriarBotao(TVinculo& v) {
  auto& c = static_cast<TButton&>(*v.controle);
  auto* w = new QPushButton;
  v.widget = w;
  const TDefControle* def = v.def;
  v.atualizar = [w, &c, def] {
    QString t = Titulo(*def, c.Text());
    if (w->text() != t) w->setText(t);
  };
  v.Ligar(w, &QPushButton::clicked, [&v, &c] { v.Editar([&] { c.Click(); }); });
}

void CriarGrupo(TVinculo& v) {
  auto& c = static_cast<TEdit&>(*v.controle);
  auto* w = new QGroupBox;
  // The page's rows follow it: the group is the heading of those after it,
  // its title in bold with no frame of its own.
  w->setFlat(true);
  w->setStyleSheet(QStringLiteral("QGroupBox { border: none; font-weight: bold; margin: 0px; padding: 0px; }"
                                  "QGroupBox::title { subcontrol-origin: content; subcontrol-position: bottom left;"
                                  " left: 0px; padding: 0px; }"));
  // Some room above the title, none below it.
  QFont negrito = w->font();
  negrito.setBold(true);
  w->setFixedHeight(QFontMetrics(negrito).height() * 2);
  v.widget = w;
  const TDefControle* def = v.def;
  v.atualizar = [w, &c, def] {
    QString t = Titulo(*def, c.Text());
    if (w->title() != t) w->setTitle(t);
  };
}

void CriarCheckBox(TVinculo& v) {
  auto& c = static_cast<TCheckBox&>(*v.controle);
  QAbstractButton* w = v.def->Tipo == RadioButton ? static_cast<QAbstractButton*>(new QRadioButton)
                                                   : static_cast<QAbstractButton*>(new QCheckBox);
  // The control clears the others of its group.
  if (auto* r = qobject_cast<QRadioButton*>(w)) r->setAutoExclusive(false);
  w->setText(Titulo(*v.def));
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->isChecked() != c.Checked()) w->setChecked(c.Checked());
  };
  const bool radio = v.def->Tipo == RadioButton;
  v.Ligar(w, &QAbstractButton::toggled, [&v, &c, radio](bool marcado) {
    // A ticked radio button is unticked only by another of its group.
    v.Editar([&] {
      if (!(radio && !marcado)) c.SetChecked(marcado);
    });
  });
}

void CriarCombo(TVinculo& v) {
  auto& c = static_cast<TComboBox&>(*v.controle);
  auto* w = new QComboBox;
  w->setEditable(true);
  w->setInsertPolicy(QComboBox::NoInsert);
  w->setMinimumContentsLength(20);
  v.widget = w;
  v.atualizar = [w, &c] {
    const std::vector<std::string> itens = Itens(c.Items());
    // Each entry keeps its item; it shows the item's readable text.
    bool iguais = static_cast<int>(itens.size()) == w->count();
    for (int i = 0; iguais && i < w->count(); ++i) iguais = U(w->itemData(i).toString()) == itens[i];
    if (!iguais) {
      w->clear();
      for (const std::string& item : itens) w->addItem(Q(TextoDoItem(item)), Q(item));
    }
    const int indice = c.ItemIndex() < w->count() ? c.ItemIndex() : -1;
    if (w->currentIndex() != indice) w->setCurrentIndex(indice);
    const QString texto = Q(TextoDoItem(c.Text()));
    if (w->currentText() != texto) w->setEditText(texto);
  };
  v.Ligar(w, &QComboBox::currentIndexChanged, [&v, &c](int i) {
    v.Editar([&] {
      if (i >= 0) c.SetItemIndex(i);
    });
  });
  // A readable text typed or shown stands for its item.
  v.Ligar(w, &QComboBox::editTextChanged, [&v, &c, w](const QString& t) {
    std::string texto = U(t);
    for (int i = 0; i < w->count(); ++i) {
      if (w->itemText(i) == t) {
        texto = U(w->itemData(i).toString());
        break;
      }
    }
    v.Editar([&] { c.SetText(texto); });
  });
}

// The boxes of a radio or check group, remade when its items change.
struct TCaixasGrupo {
  std::vector<std::string> itens;
  std::vector<QAbstractButton*> botoes;
};

void CriarGrupoItens(TVinculo& v) {
  const bool radio = v.def->Tipo == RadioGroup;
  auto* w = new QGroupBox(Titulo(*v.def));
  auto* layout = new QVBoxLayout(w);
  auto* grupo = new QButtonGroup(w);
  grupo->setExclusive(false);
  v.widget = w;
  auto caixas = std::make_shared<TCaixasGrupo>();
  vero::rtl::TStringList* itensControle = radio ? &static_cast<TRadioGroup&>(*v.controle).Items()
                                                : &static_cast<TCheckGroup&>(*v.controle).Items();
  TControle* controle = v.controle;
  v.atualizar = [w, layout, grupo, caixas, itensControle, controle, radio] {
    std::vector<std::string> itens = Itens(*itensControle);
    if (itens != caixas->itens) {
      for (QAbstractButton* b : caixas->botoes) {
        grupo->removeButton(b);
        delete b;
      }
      caixas->botoes.clear();
      for (size_t i = 0; i < itens.size(); ++i) {
        QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton(Q(itens[i]), w))
                                   : static_cast<QAbstractButton*>(new QCheckBox(Q(itens[i]), w));
        b->setObjectName(Q(controle->Name() + "_" + std::to_string(i)));
        if (auto* r = qobject_cast<QRadioButton*>(b)) r->setAutoExclusive(false);
        layout->addWidget(b);
        grupo->addButton(b, static_cast<int>(i));
        caixas->botoes.push_back(b);
      }
      caixas->itens = std::move(itens);
    }
    for (size_t i = 0; i < caixas->botoes.size(); ++i) {
      const int n = static_cast<int>(i);
      const bool marcado = radio ? static_cast<TRadioGroup*>(controle)->ItemIndex() == n
                                 : static_cast<TCheckGroup*>(controle)->Checked(n);
      if (caixas->botoes[i]->isChecked() != marcado) caixas->botoes[i]->setChecked(marcado);
    }
  };
  v.Ligar(grupo, &QButtonGroup::idToggled, [&v, controle, radio](int id, bool marcado) {
    v.Editar([&] {
      if (radio) {
        if (marcado) static_cast<TRadioGroup*>(controle)->SetItemIndex(id);
      } else {
        static_cast<TCheckGroup*>(controle)->SetChecked(id, marcado);
      }
    });
  });
}

void CriarSpin(TVinculo& v) {
  auto& c = static_cast<TSpinEdit&>(*v.controle);
  auto* w = new QSpinBox;
  w->setRange(INT_MIN, INT_MAX);
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->value() != c.Value()) w->setValue(c.Value());
  };
  v.Ligar(w, &QSpinBox::valueChanged, [&v, &c](int valor) { v.Editar([&] { c.SetValue(valor); }); });
}

void CriarSpinReal(TVinculo& v) {
  auto& c = static_cast<TFloatSpinEdit&>(*v.controle);
  auto* w = new QDoubleSpinBox;
  w->setRange(-1e15, 1e15);
  w->setDecimals(4);
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->value() != c.Value()) w->setValue(c.Value());
  };
  v.Ligar(w, &QDoubleSpinBox::valueChanged, [&v, &c](double valor) { v.Editar([&] { c.SetValue(valor); }); });
}

void CriarMemo(TVinculo& v) {
  auto& c = static_cast<TMemo&>(*v.controle);
  auto* w = new QPlainTextEdit;
  w->setLineWrapMode(QPlainTextEdit::NoWrap);
  v.widget = w;
  v.atualizar = [w, &c] {
    // Compared line by line: a line break the user is typing stays.
    const std::vector<std::string> linhas = Itens(c.Lines());
    if (LinhasDe(U(w->toPlainText())) == linhas) return;
    QString texto;
    for (size_t i = 0; i < linhas.size(); ++i) {
      if (i) texto += '\n';
      texto += Q(linhas[i]);
    }
    w->setPlainText(texto);
  };
  v.Ligar(w, &QPlainTextEdit::textChanged, [&v, &c, w] {
    v.Editar([&] {
      std::string texto = U(w->toPlainText());
      if (LinhasDe(texto) != Itens(c.Lines())) c.SetText(texto);
    });
  });
}

void CriarImagem(TVinculo& v) {
  auto* w = new QLabel;
  if (!v.def->Junto.empty()) {
    w->setPixmap(Marca());
  } else {
    // The other pictures are links and shortcuts: their caption, as a link
    // reads.
    w->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(Titulo(*v.def).toHtmlEscaped()));
    w->setTextInteractionFlags(Qt::NoTextInteraction);
    w->setCursor(Qt::PointingHandCursor);
  }
  // Shown and hidden as the mouse passes over its neighbour: the others
  // must not move under the mouse.
  QSizePolicy politica = w->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  w->setSizePolicy(politica);
  v.widget = w;
  v.atualizar = [] {};
}

void CriarAbas(TVinculo& v) {
  auto& c = static_cast<TPageControl&>(*v.controle);
  auto* w = new QTabBar;
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->count() > 0 && w->currentIndex() != c.ActivePageIndex()) w->setCurrentIndex(c.ActivePageIndex());
  };
  v.Ligar(w, &QTabBar::currentChanged, [&v, &c](int i) { v.Editar([&] { c.SetActivePageIndex(i); }); });
}

void CriarBarraStatus(TVinculo& v) {
  auto& c = static_cast<TStatusBar&>(*v.controle);
  auto* w = new QStatusBar;
  w->setSizeGripEnabled(false);
  v.widget = w;
  auto paineis = std::make_shared<std::vector<QLabel*>>();
  v.atualizar = [w, &c, paineis] {
    // The panels in use: up to the last with a text.
    constexpr int kMaxPaineis = 16;
    int n = 0;
    for (int i = 0; i < kMaxPaineis; ++i) {
      if (!c.Panel(i).empty()) n = i + 1;
    }
    while (static_cast<int>(paineis->size()) < n) {
      auto* l = new QLabel;
      w->addWidget(l, 1);
      paineis->push_back(l);
    }
    for (size_t i = 0; i < paineis->size(); ++i) {
      // A panel may hold a whole command: the view shows its start.
      std::string t = c.Panel(static_cast<int>(i));
      if (t.size() > 200) t.resize(200);
      QString q = Q(t);
      if ((*paineis)[i]->text() != q) (*paineis)[i]->setText(q);
    }
  };
}

void CriarLista(TVinculo& v) {
  auto& c = static_cast<TListView&>(*v.controle);
  auto* w = new QTreeWidget;
  w->setRootIsDecorated(false);
  w->setHeaderHidden(true);
  w->setSelectionBehavior(QAbstractItemView::SelectRows);
  v.widget = w;
  v.atualizar = [w, &c] {
    size_t colunas = 1;
    for (const auto& item : c.Items()) colunas = std::max(colunas, item.SubItems.size() + 1);
    bool iguais = w->topLevelItemCount() == static_cast<int>(c.Items().size()) &&
                  w->columnCount() == static_cast<int>(colunas);
    for (int i = 0; iguais && i < w->topLevelItemCount(); ++i) {
      const auto& item = c.Items()[i];
      QTreeWidgetItem* q = w->topLevelItem(i);
      iguais = U(q->text(0)) == item.Caption;
      for (size_t s = 0; iguais && s < item.SubItems.size(); ++s)
        iguais = U(q->text(static_cast<int>(s) + 1)) == item.SubItems[s];
    }
    if (!iguais) {
      w->clear();
      w->setColumnCount(static_cast<int>(colunas));
      for (const auto& item : c.Items()) {
        QStringList textos{Q(item.Caption)};
        for (const std::string& s : item.SubItems) textos << Q(s);
        w->addTopLevelItem(new QTreeWidgetItem(textos));
      }
    }
    QTreeWidgetItem* atual = c.ItemIndex() >= 0 ? w->topLevelItem(c.ItemIndex()) : nullptr;
    if (w->currentItem() != atual) w->setCurrentItem(atual);
  };
  v.Ligar(w, &QTreeWidget::currentItemChanged, [&v, &c, w](QTreeWidgetItem* atual, QTreeWidgetItem*) {
    v.Editar([&] { c.SetItemIndex(atual ? w->indexOfTopLevelItem(atual) : -1); });
  });
}

// Whether a tree item shows the warning picture.
constexpr int kPapelAviso = Qt::UserRole + 1;

// A tree whose keys that move to another node tell so.
class TArvoreQt : public QTreeWidget {
 public:
  std::function<void()> aoTeclarOutroNo;

 protected:
  void keyPressEvent(QKeyEvent* evento) override {
    const QTreeWidgetItem* antes = currentItem();
    QTreeWidget::keyPressEvent(evento);
    if (currentItem() != antes && currentItem() != nullptr && aoTeclarOutroNo) aoTeclarOutroNo();
  }
};

void CriarArvore(TVinculo& v) {
  auto& c = static_cast<TTreeView&>(*v.controle);
  auto* w = new TArvoreQt;
  w->setHeaderHidden(true);
  v.widget = w;
  // The items by node index, remade when the nodes change.
  auto itens = std::make_shared<std::vector<QTreeWidgetItem*>>();
  auto feitos = std::make_shared<std::vector<std::pair<std::string, int>>>();
  v.atualizar = [w, &c, itens, feitos] {
    std::vector<std::pair<std::string, int>> nos;
    for (const auto& no : c.Nos()) nos.emplace_back(no.Texto, no.Pai);
    if (nos != *feitos) {
      w->clear();
      itens->assign(nos.size(), nullptr);
      for (size_t i = 0; i < nos.size(); ++i) {
        const int pai = nos[i].second;
        // A parent made after its child cannot hold it: the child is a root.
        QTreeWidgetItem* qpai = pai >= 0 && pai < static_cast<int>(i) ? (*itens)[pai] : nullptr;
        auto* item = qpai ? new QTreeWidgetItem(qpai) : new QTreeWidgetItem(w);
        item->setText(0, Q(nos[i].first));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        (*itens)[i] = item;
      }
      *feitos = std::move(nos);
    }
    for (int i = 0; i < c.Count(); ++i) {
      QTreeWidgetItem* item = (*itens)[i];
      if (item->isHidden() != c.No(i).Oculto) item->setHidden(c.No(i).Oculto);
      if (item->isExpanded() != c.No(i).Expandido) item->setExpanded(c.No(i).Expandido);
      // Of the window's pictures only the warning one is drawn: it marks
      // an incomplete page in the settings tree.
      const bool aviso = c.No(i).ImageIndex == kImagemAviso;
      if (item->data(0, kPapelAviso).toBool() != aviso) {
        item->setIcon(0, aviso ? QIcon(Marca()) : QIcon());
        item->setData(0, kPapelAviso, aviso);
      }
    }
    QTreeWidgetItem* atual = c.Selecionado() >= 0 ? (*itens)[c.Selecionado()] : nullptr;
    if (w->currentItem() != atual) w->setCurrentItem(atual);
  };
  auto indice = [](QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : -1; };
  v.Ligar(w, &QTreeWidget::currentItemChanged, [&v, &c, indice](QTreeWidgetItem* atual, QTreeWidgetItem*) {
    v.Editar([&] { c.Selecionar(indice(atual)); });
  });
  // A node reached by the keys opens its page, as a click does; moved to
  // by code it is only selected.
  w->aoTeclarOutroNo = [&v, &c] { v.Editar([&] { c.Click(); }); };
  v.Ligar(w, &QTreeWidget::itemExpanded, [&v, &c, indice](QTreeWidgetItem* item) {
    v.Editar([&] { c.Expandir(indice(item), true); });
  });
  v.Ligar(w, &QTreeWidget::itemCollapsed, [&v, &c, indice](QTreeWidgetItem* item) {
    v.Editar([&] { c.Expandir(indice(item), false); });
  });
  v.Ligar(w, &QTreeWidget::itemClicked, [&v, &c](QTreeWidgetItem*, int) { v.Editar([&] { c.Click(); }); });
}

void CriarGrade(TVinculo& v) {
  auto& c = static_cast<TStringGrid&>(*v.controle);
  auto* w = new QTableWidget;
  w->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w->setSelectionBehavior(QAbstractItemView::SelectRows);
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->verticalHeader()->hide();
  v.widget = w;
  v.atualizar = [w, &c] {
    const auto& linhas = c.Linhas();
    const int fixas = std::clamp(c.FixedRows(), 0, static_cast<int>(linhas.size()));
    size_t colunas = 0;
    for (const auto& l : linhas) colunas = std::max(colunas, l.size());
    const int nLinhas = static_cast<int>(linhas.size()) - fixas;
    if (w->rowCount() != nLinhas) w->setRowCount(nLinhas);
    if (w->columnCount() != static_cast<int>(colunas)) w->setColumnCount(static_cast<int>(colunas));
    // The last title row names the columns.
    QStringList titulos;
    for (size_t col = 0; col < colunas; ++col)
      titulos << (fixas > 0 ? Q(c.Cell(static_cast<int>(col), fixas - 1)) : QString::number(col + 1));
    w->setHorizontalHeaderLabels(titulos);
    for (int l = 0; l < nLinhas; ++l) {
      for (int col = 0; col < static_cast<int>(colunas); ++col) {
        QString t = Q(c.Cell(col, l + fixas));
        QTableWidgetItem* item = w->item(l, col);
        if (!item) {
          w->setItem(l, col, new QTableWidgetItem(t));
        } else if (item->text() != t) {
          item->setText(t);
        }
      }
    }
    const int linha = c.Row() >= fixas ? c.Row() - fixas : -1;
    if (w->currentRow() != linha) {
      if (linha < 0) {
        w->setCurrentItem(nullptr);
      } else {
        w->selectRow(linha);
      }
    }
  };
  v.Ligar(w, &QTableWidget::currentCellChanged, [&v, &c](int linha, int, int, int) {
    v.Editar([&] {
      const int fixas = std::max(0, c.FixedRows());
      c.SetRow(linha >= 0 ? linha + fixas : -1);
    });
  });
}

void CriarProgresso(TVinculo& v) {
  auto& c = static_cast<TProgressBar&>(*v.controle);
  auto* w = new QProgressBar;
  v.widget = w;
  v.atualizar = [w, &c] {
    if (w->minimum() != c.Min() || w->maximum() != c.Max()) w->setRange(c.Min(), c.Max());
    if (w->value() != c.Position()) w->setValue(c.Position());
  };
}

void CriarLuz(TVinculo& v) {
  auto& c = static_cast<TStatusLight&>(*v.controle);
  auto* w = new TLuz;
  v.widget = w;
  v.atualizar = [w, &c] { w->DefinirCor(CorRGB(c.Cor())); };
}

// Labels, pictures and check boxes hear the mouse; the others the focus.
bool PeloMouse(TTipoControle tipo) { return tipo == Label || tipo == Image || tipo == CheckBox; }

// The character a key gives as the control sees it: one byte, the first of
// its UTF-8 form beyond ASCII (no filter of ours lets such a byte through).
std::optional<char> Caractere(const QKeyEvent& k) {
  if (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) return std::nullopt;
  const QList<uint> letras = k.text().toUcs4();
  if (letras.size() != 1) return std::nullopt;
  if (letras[0] < 0x80) return static_cast<char>(letras[0]);
  return k.text().toUtf8().front();
}

// The key of a character a filter put in place of the one typed.
int TeclaDe(char c) {
  switch (c) {
    case '\b':
      return Qt::Key_Backspace;
    case '\r':
      return Qt::Key_Return;
    default:
      break;
  }
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7F) return std::toupper(u);
  return Qt::Key_unknown;
}

class TFiltroEventos : public QObject {
 public:
  explicit TFiltroEventos(const std::function<int()>& tempoDica) : fTempoDica(tempoDica) {}

  // The widget and what it is made of (a combo's line edit) speak for the
  // control.
  void Vigiar(TVinculo& v) {
    QList<QObject*> objetos{v.widget.data()};
    for (QWidget* filho : v.widget->findChildren<QWidget*>()) objetos << filho;
    for (QObject* o : objetos) {
      fDonos[o] = &v;
      o->installEventFilter(this);
      QObject::connect(o, &QObject::destroyed, this, [this](QObject* morto) { fDonos.erase(morto); });
    }
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto it = fDonos.find(objeto);
    if (it == fDonos.end() || !it->second->widget) return false;
    TVinculo& v = *it->second;
    const bool mouse = PeloMouse(v.def->Tipo);
    switch (evento->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        // A popup opening and closing, or the window losing the desktop's
        // focus, leaves the focus where it was; the window getting it
        // back enters only a control not entered yet.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (mouse || razao == Qt::PopupFocusReason) return false;
        if (evento->type() == QEvent::FocusIn) {
          Entrar(v);
        } else if (razao != Qt::ActiveWindowFocusReason) {
          QWidget* novo = QApplication::focusWidget();
          if (novo == nullptr || (novo != v.widget && !v.widget->isAncestorOf(novo))) Sair(v);
        }
        return false;
      }
      case QEvent::Enter:
        if (mouse) Entrar(v);
        return false;
      case QEvent::Leave:
        if (mouse) Sair(v);
        return false;
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (v.def->Tipo == Image && m->button() == Qt::LeftButton && objeto == v.widget.data() &&
            v.widget->rect().contains(m->position().toPoint())) {
          auto* imagem = static_cast<TImage*>(v.controle);
          Proteger([imagem] { imagem->Click(); });
        }
        return false;
      }
      case QEvent::KeyPress:
        return Tecla(v, objeto, *static_cast<QKeyEvent*>(evento));
      case QEvent::ToolTip:
        if (fTempoDica) {
          int tempo = -1;
          Proteger([&] { tempo = fTempoDica(); });
          v.widget->setToolTipDuration(tempo);
          if (auto* w = qobject_cast<QWidget*>(objeto)) w->setToolTipDuration(tempo);
        }
        return false;
      default:
        return false;
    }
  }

 private:
  static void Entrar(TVinculo& v) {
    if (v.dentro) return;
    v.dentro = true;
    if (TControle::TNotify h = v.controle->OnEnter) Proteger([&] { h(v.controle); });
  }
  static void Sair(TVinculo& v) {
    if (!v.dentro) return;
    v.dentro = false;
    if (TControle::TNotify h = v.controle->OnExit) Proteger([&] { h(v.controle); });
  }

  // True when the key goes no further: discarded, or replaced by the
  // character the filter gave.
  static bool Tecla(TVinculo& v, QObject* objeto, const QKeyEvent& k) {
    const auto filtro = v.controle->OnKeyPress;
    if (v.reenviando || !filtro) return false;
    const std::optional<char> digitado = Caractere(k);
    if (!digitado) return false;
    char tecla = *digitado;
    Proteger([&] { filtro(v.controle, tecla); });
    if (tecla == *digitado) return false;
    if (tecla == 0) return true;
    QKeyEvent outra(QEvent::KeyPress, TeclaDe(tecla), k.modifiers(), QString(QChar::fromLatin1(tecla)),
                    k.isAutoRepeat(), static_cast<ushort>(k.count()));
    v.reenviando = true;
    QCoreApplication::sendEvent(objeto, &outra);
    v.reenviando = false;
    return true;
  }

  const std::function<int()>& fTempoDica;
  std::map<QObject*, TVinculo*> fDonos;
};

// The widgets that carry their own caption take the whole form row.
bool LinhaInteira(TTipoControle tipo) {
  switch (tipo) {
    case CheckBox:
    case RadioButton:
    case Button:
    case GroupBox:
    case RadioGroup:
    case CheckGroup:
    case Label:
      return true;
    default:
      return false;
  }
}

// The caption beside a widget: a field without one shows its name (which
// the page tests catch); pictures, lights, lists of pages and bars stand
// without a caption.
QString RotuloAoLado(const TDefControle& def) {
  if (!def.Caption.empty()) return Q(def.Caption);
  switch (def.Tipo) {
    case Image:
    case StatusLight:
    case PageControl:
    case StatusBar:
    case TreeView:
    case ProgressBar:
    case Panel:
    case Label:
      return {};
    default:
      return Q(def.Nome);
  }
}

}  // namespace

namespace {

std::function<void(const std::function<void()>&)>& GuardaTela() {
  static std::function<void(const std::function<void()>&)> guarda;
  return guarda;
}

void Relatar(std::exception_ptr erro) {
  auto& loop = vero::rtl::EventLoop::Main();
  if (loop.OnException) {
    loop.OnException(erro);
    return;
  }
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
  }
}

}  // namespace

void DefinirGuardaTela(std::function<void(const std::function<void()>&)> guarda) { GuardaTela() = std::move(guarda); }

void Proteger(const std::function<void()>& f) {
  try {
    if (const auto& guarda = GuardaTela()) {
      guarda(f);
    } else {
      f();
    }
  } catch (...) {
    Relatar(std::current_exception());
  }
}

namespace {
std::atomic<bool> gTelaPerdida{false};
}  // namespace

void TelaPerdida() { gTelaPerdida.store(true); }

void NaTela(const std::function<void()>& f) {
  if (gTelaPerdida.load()) return;
  auto& loop = vero::rtl::EventLoop::Main();
  if (loop.InLoopThread()) {
    Proteger(f);
    return;
  }
  try {
    loop.Synchronize([&f] { Proteger(f); });
  } catch (const vero::rtl::Exception&) {
    // The loop closed: no window follows the controls any longer.
  }
}

TVistaControles::TVistaControles(TControles& controles)
    : fControles(controles),
      fWidgetsPaginas(std::make_unique<TPaginas>()),
      fFiltro(std::make_unique<TFiltroEventos>(fTempoDica)) {
  auto* filtro = static_cast<TFiltroEventos*>(fFiltro.get());
  std::map<std::string, QFormLayout*, std::less<>> formularios;
  // What stands with a field (Junto), placed once every field stands.
  std::vector<std::pair<const TDefControle*, QWidget*>> marcas;
  for (const TDefControle& def : controles.Tabela()) {
    TControle* c = controles.Encontrar(def.Nome);
    if (c == nullptr) continue;
    auto v = std::make_unique<TVinculo>();
    v->def = &def;
    v->controle = c;
    switch (def.Tipo) {
      case Edit:
        CriarEdit(*v);
        break;
      case Label:
        CriarRotulo(*v, false);
        break;
      case Panel:
        CriarRotulo(*v, true);
        break;
      case Button:
        CriarBotao(*v);
        break;
      case GroupBox:
        CriarGrupo(*v);
        break;
      case CheckBox:
      case RadioButton:
        CriarCheckBox(*v);
        break;
      case ComboBox:
        CriarCombo(*v);
        break;
      case RadioGroup:
      case CheckGroup:
        CriarGrupoItens(*v);
        break;
      case SpinEdit:
        CriarSpin(*v);
        break;
      case FloatSpinEdit:
        CriarSpinReal(*v);
        break;
      case Memo:
        CriarMemo(*v);
        break;
      case Image:
        CriarImagem(*v);
        break;
      case PageControl:
        CriarAbas(*v);
        break;
      case StatusBar:
        CriarBarraStatus(*v);
        break;
      case ListView:
        CriarLista(*v);
        break;
      case TreeView:
        CriarArvore(*v);
        break;
      case StringGrid:
        CriarGrade(*v);
        break;
      case ProgressBar:
        CriarProgresso(*v);
        break;
      case StatusLight:
        CriarLuz(*v);
        break;
    }
    v->widget->setObjectName(Q(def.Nome));
    filtro->Vigiar(*v);

    TVinculo* bruto = v.get();
    // A control's widget follows it; one that fails never fails the code
    // that changed the control.
    v->observador = c->Observar([bruto](TControle&) { NaTela([bruto] { bruto->Atualizar(); }); });
    fWidgetsPaginas->vinculos[vero::rtl::UpperCase(def.Nome)] = bruto;
    if (!def.Junto.empty()) {
      // Placed beside its field once every field stands.
      marcas.emplace_back(&def, v->widget.data());
      fVinculos.push_back(std::move(v));
      continue;
    }

    std::string pagina(def.Pagina);
    auto f = formularios.find(pagina);
    if (f == formularios.end()) {
      auto* w = new QWidget;
      w->setObjectName(Q("pagina_" + pagina));
      f = formularios.emplace(pagina, new QFormLayout(w)).first;
      fWidgetsPaginas->porNome[pagina] = w;
      fPaginas.push_back(pagina);
    }
    if (LinhaInteira(def.Tipo)) {
      f->second->addRow(v->widget);
    } else {
      auto* rotulo = new QLabel(RotuloAoLado(def));
      // Its mnemonic goes to the field.
      rotulo->setBuddy(v->widget);
      f->second->addRow(rotulo, v->widget);
      v->rotulo = rotulo;
    }
    fVinculos.push_back(std::move(v));
  }
  // What stands with a field, in the field's row: a mark, a picker or a
  // value the code fills right after it; a label with a caption of its own
  // as the field's caption. One whose field is not drawn stands on its own
  // page.
  for (auto& [def, junto] : marcas) {
    QWidget* campo = Widget(def->Junto);
    // A button beside a field is as wide as its caption.
    if (auto* b = qobject_cast<QPushButton*>(junto)) {
      b->setSizePolicy(QSizePolicy::Fixed, b->sizePolicy().verticalPolicy());
      b->setMinimumWidth(0);
      const int largura = b->fontMetrics().horizontalAdvance(SemMnemonico(Titulo(*def))) + 24;
      b->setFixedWidth(std::max(largura, 32));
    }
    QFormLayout* form = nullptr;
    int linha = -1;
    QFormLayout::ItemRole papel{};
    // The row's field cell: the field, or the row made for what stands
    // with it.
    QWidget* celula = campo;
    if (campo) {
      if (QWidget* caixa = campo->parentWidget(); caixa && caixa->property("linhaComMarcas").toBool()) celula = caixa;
      for (QWidget* pai = celula->parentWidget(); pai && !form; pai = pai->parentWidget())
        form = qobject_cast<QFormLayout*>(pai->layout());
      if (form) form->getWidgetPosition(celula, &linha, &papel);
    }
    if (form && linha >= 0 && def->Tipo == Label && !def->Caption.empty()) {
      if (papel == QFormLayout::FieldRole) {
        QLayoutItem* anterior = form->itemAt(linha, QFormLayout::LabelRole);
        if (QWidget* rotulo = anterior ? anterior->widget() : nullptr) {
          form->removeWidget(rotulo);
          delete rotulo;
        }
        form->setWidget(linha, QFormLayout::LabelRole, junto);
        qobject_cast<QLabel*>(junto)->setBuddy(campo);
        continue;
      }
    }
    if (form && linha >= 0 && celula != campo) {
      auto* h = static_cast<QHBoxLayout*>(celula->layout());
      h->insertWidget(h->count() - 1, junto);
      continue;
    }
    if (form && linha >= 0) {
      auto* caixa = new QWidget;
      caixa->setProperty("linhaComMarcas", true);
      auto* h = new QHBoxLayout(caixa);
      h->setContentsMargins(0, 0, 0, 0);
      const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
      QWidget* rotulo = tirada.labelItem ? tirada.labelItem->widget() : nullptr;
      delete tirada.labelItem;
      delete tirada.fieldItem;
      h->addWidget(campo, 1);
      h->addWidget(junto);
      h->addStretch(0);
      if (rotulo) {
        form->insertRow(linha, rotulo, caixa);
      } else {
        form->insertRow(linha, caixa);
      }
      continue;
    }
    std::string pagina(def->Pagina);
    auto f = formularios.find(pagina);
    if (f == formularios.end()) {
      auto* w = new QWidget;
      w->setObjectName(Q("pagina_" + pagina));
      f = formularios.emplace(pagina, new QFormLayout(w)).first;
      fWidgetsPaginas->porNome[pagina] = w;
      fPaginas.push_back(pagina);
    }
    f->second->addRow(junto);
  }
  Sincronizar();
}

TVistaControles::~TVistaControles() {
  // Widgets that stay (a page put into a window) tell nobody any longer.
  fFiltro.reset();
  for (auto& v : fVinculos) {
    v->controle->DeixarDeObservar(v->observador);
    for (auto& conexao : v->conexoes) QObject::disconnect(conexao);
  }
  for (auto& [nome, w] : fWidgetsPaginas->porNome) {
    if (w && w->parent() == nullptr) delete w.data();
  }
}

QWidget* TVistaControles::Pagina(std::string_view pagina) const {
  auto it = fWidgetsPaginas->porNome.find(pagina);
  return it == fWidgetsPaginas->porNome.end() ? nullptr : it->second.data();
}

QWidget* TVistaControles::Widget(std::string_view nome) const {
  auto it = fWidgetsPaginas->vinculos.find(vero::rtl::UpperCase(nome));
  return it == fWidgetsPaginas->vinculos.end() ? nullptr : it->second->widget.data();
}

void TVistaControles::Sincronizar() {
  // Once under the guard: a pump brings every widget in step.
  Proteger([this] {
    for (auto& v : fVinculos) Proteger([&] { v->Atualizar(); });
  });
}

}  // namespace vero::monitor::janela
