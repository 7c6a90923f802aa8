// The Qt host's boxes and the dialogs it draws from a form's own control
// table, driven by a person played from a Qt timer; and every kind of
// control bound both ways in a small table of our own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <set>

#include "AppQt.h"
#include "monitor/app/FormSerial.h"
#include "monitor/app/FormSobre.h"
#include "monitor/app/UiHost.h"
#include "monitor/window/QtUiHost.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela::teste {
namespace {

using enum TTipoControle;

constexpr TDefControle kTodos[] = {
    {"edNome", Edit, "Um", {}, "Nome"},
    {"lbTitulo", Label, "Um", {}, "Título"},
    {"pnBase", Panel, "Um"},
    {"btAcao", Button, "Um", {}, "&Ação"},
    {"gbGrupo", GroupBox, "Um", {}, "Grupo"},
    {"ckAtivo", CheckBox, "Um", {}, "Ativo"},
    {"rbA", RadioButton, "Um", "G", "A"},
    {"rbB", RadioButton, "Um", "G", "B"},
    {"cbLista", ComboBox, "Um", {}, "Lista", "x|y|z"},
    {"rgModo", RadioGroup, "Dois", {}, "Modo", "um|dois"},
    {"cgOpcoes", CheckGroup, "Dois", {}, "Opções", "a|b|c"},
    {"seNum", SpinEdit, "Dois"},
    {"feReal", FloatSpinEdit, "Dois"},
    {"mmTexto", Memo, "Dois"},
    {"imMarca", Image, "Dois"},
    {"pcAbas", PageControl, "Dois"},
    {"sbStatus", StatusBar, "Dois"},
    {"lvLista", ListView, "Tres"},
    {"tvArvore", TreeView, "Tres"},
    {"sgGrade", StringGrid, "Tres"},
    {"pbProgresso", ProgressBar, "Tres"},
    {"slLuz", StatusLight, "Tres"},
};

template <class W>
W* Achar(TVistaControles& v, const char* nome) {
  auto* w = qobject_cast<W*>(v.Widget(nome));
  EXPECT_NE(w, nullptr) << nome;
  return w;
}

struct CasoCodigo {
  const char* nome;
  std::function<void(TControles&)> porCodigo;
  std::function<void(TVistaControles&)> confere;
};

TEST(VistaQt, EveryKindChangedByCodeShowsInItsWidget) {
  AppQt();
  TControles c(kTodos);
  TVistaControles v(c);
  const std::vector<CasoCodigo> casos = {
      {"edNome", [](TControles& c) { c.Obter<TEdit>("edNome").SetText("Maria"); },
       [](TVistaControles& v) { EXPECT_EQ(Achar<QLineEdit>(v, "edNome")->text(), "Maria"); }},
      {"lbTitulo", [](TControles& c) { c.Obter<TLabel>("lbTitulo").SetText("Outro"); },
       [](TVistaControles& v) { EXPECT_EQ(Achar<QLabel>(v, "lbTitulo")->text(), "Outro"); }},
      {"btAcao", [](TControles& c) { c.Obter<TButton>("btAcao").SetText("&Desativar"); },
       [](TVistaControles& v) { EXPECT_EQ(Achar<QPushButton>(v, "btAcao")->text(), "&Desativar"); }},
      {"ckAtivo", [](TControles& c) { c.Obter<TCheckBox>("ckAtivo").SetChecked(true); },
       [](TVistaControles& v) { EXPECT_TRUE(Achar<QCheckBox>(v, "ckAtivo")->isChecked()); }},
      {"rbB",
       [](TControles& c) {
         c.Obter<TRadioButton>("rbA").SetChecked(true);
         c.Obter<TRadioButton>("rbB").SetChecked(true);
       },
       [](TVistaControles& v) {
         EXPECT_TRUE(Achar<QRadioButton>(v, "rbB")->isChecked());
         EXPECT_FALSE(Achar<QRadioButton>(v, "rbA")->isChecked());
       }},
      {"cbLista", [](TControles& c) { c.Obter<TComboBox>("cbLista").SetItemIndex(2); },
       [](TVistaControles& v) {
         auto* w = Achar<QComboBox>(v, "cbLista");
         EXPECT_EQ(w->count(), 3);
         EXPECT_EQ(w->currentIndex(), 2);
         EXPECT_EQ(w->currentText(), "z");
       }},
      // Items filled by code in place show once the view is brought in step.
      {"cbLista itens",
       [](TControles& c) {
         auto& l = c.Obter<TComboBox>("cbLista");
         l.Items().Clear();
         l.Items().Add("p");
         l.Items().Add("q");
         l.SetItemIndex(1);
       },
       [](TVistaControles& v) {
         v.Sincronizar();
         auto* w = Achar<QComboBox>(v, "cbLista");
         ASSERT_EQ(w->count(), 2);
         EXPECT_EQ(w->itemText(0), "p");
         EXPECT_EQ(w->currentText(), "q");
       }},
      // A list left to be filled when read: the view reads it and shows it.
      {"cbLista adiada",
       [](TControles& c) {
         c.Obter<TComboBox>("cbLista").AdiarItens([](vero::rtl::TStringList& itens) {
           itens.Add("r");
           itens.Add("s");
         });
       },
       [](TVistaControles& v) {
         v.Sincronizar();
         auto* w = Achar<QComboBox>(v, "cbLista");
         ASSERT_EQ(w->count(), 2);
         EXPECT_EQ(w->itemText(1), "s");
       }},
      {"rgModo", [](TControles& c) { c.Obter<TRadioGroup>("rgModo").SetItemIndex(1); },
       [](TVistaControles& v) {
         auto bs = Achar<QGroupBox>(v, "rgModo")->findChildren<QRadioButton*>();
         ASSERT_EQ(bs.size(), 2);
         EXPECT_FALSE(bs[0]->isChecked());
         EXPECT_TRUE(bs[1]->isChecked());
         EXPECT_EQ(bs[1]->text(), "dois");
       }},
      {"cgOpcoes", [](TControles& c) { c.Obter<TCheckGroup>("cgOpcoes").SetChecked(2, true); },
       [](TVistaControles& v) {
         auto bs = Achar<QGroupBox>(v, "cgOpcoes")->findChildren<QCheckBox*>();
         ASSERT_EQ(bs.size(), 3);
         EXPECT_TRUE(bs[2]->isChecked());
         EXPECT_FALSE(bs[0]->isChecked());
       }},
      {"seNum", [](TControles& c) { c.Obter<TSpinEdit>("seNum").SetValue(-42); },
       [](TVistaControles& v) { EXPECT_EQ(Achar<QSpinBox>(v, "seNum")->value(), -42); }},
      {"feReal", [](TControles& c) { c.Obter<TFloatSpinEdit>("feReal").SetValue(2.5); },
       [](TVistaControles& v) { EXPECT_DOUBLE_EQ(Achar<QDoubleSpinBox>(v, "feReal")->value(), 2.5); }},
      {"mmTexto", [](TControles& c) { c.Obter<TMemo>("mmTexto").SetText("um\r\ndois\r\n"); },
       [](TVistaControles& v) { EXPECT_EQ(Achar<QPlainTextEdit>(v, "mmTexto")->toPlainText(), "um\ndois"); }},
      {"imMarca", [](TControles& c) { c.Obter<TImage>("imMarca").SetVisible(false); },
       [](TVistaControles& v) { EXPECT_TRUE(Achar<QLabel>(v, "imMarca")->isHidden()); }},
      {"sbStatus", [](TControles& c) { c.Obter<TStatusBar>("sbStatus").SetPanel(1, "conectado"); },
       [](TVistaControles& v) {
         auto ls = Achar<QStatusBar>(v, "sbStatus")->findChildren<QLabel*>();
         ASSERT_EQ(ls.size(), 2);
         EXPECT_EQ(ls[1]->text(), "conectado");
       }},
      {"lvLista",
       [](TControles& c) {
         auto& l = c.Obter<TListView>("lvLista");
         l.Add({"primeiro", {"a", "b"}});
         l.Add({"segundo", {"c"}});
         l.SetItemIndex(1);
       },
       [](TVistaControles& v) {
         auto* w = Achar<QTreeWidget>(v, "lvLista");
         ASSERT_EQ(w->topLevelItemCount(), 2);
         EXPECT_EQ(w->topLevelItem(0)->text(2), "b");
         EXPECT_EQ(w->currentItem(), w->topLevelItem(1));
       }},
      {"tvArvore",
       [](TControles& c) {
         auto& t = c.Obter<TTreeView>("tvArvore");
         int raiz = t.Adicionar("Monitor", -1);
         t.Adicionar("TCP", raiz);
         int txt = t.Adicionar("TXT", raiz);
         t.Expandir(raiz);
         t.Selecionar(txt);
       },
       [](TVistaControles& v) {
         auto* w = Achar<QTreeWidget>(v, "tvArvore");
         ASSERT_EQ(w->topLevelItemCount(), 1);
         QTreeWidgetItem* raiz = w->topLevelItem(0);
         ASSERT_EQ(raiz->childCount(), 2);
         EXPECT_TRUE(raiz->isExpanded());
         EXPECT_EQ(w->currentItem(), raiz->child(1));
       }},
      {"sgGrade",
       [](TControles& c) {
         auto& g = c.Obter<TStringGrid>("sgGrade");
         g.SetFixedRows(1);
         g.SetCell(0, 0, "Série");
         g.SetCell(1, 0, "Titular");
         g.SetCell(0, 1, "01");
         g.SetCell(1, 1, "Fulano");
         g.SetCell(0, 2, "02");
         g.SetRow(2);
       },
       [](TVistaControles& v) {
         auto* w = Achar<QTableWidget>(v, "sgGrade");
         ASSERT_EQ(w->rowCount(), 2);
         EXPECT_EQ(w->horizontalHeaderItem(1)->text(), "Titular");
         EXPECT_EQ(w->item(0, 1)->text(), "Fulano");
         EXPECT_EQ(w->currentRow(), 1);
       }},
      {"pbProgresso",
       [](TControles& c) {
         auto& p = c.Obter<TProgressBar>("pbProgresso");
         p.SetMax(10);
         p.SetPosition(7);
       },
       [](TVistaControles& v) {
         auto* w = Achar<QProgressBar>(v, "pbProgresso");
         EXPECT_EQ(w->maximum(), 10);
         EXPECT_EQ(w->value(), 7);
       }},
      {"edNome desabilitado", [](TControles& c) { c.Obter<TEdit>("edNome").SetEnabled(false); },
       [](TVistaControles& v) { EXPECT_FALSE(v.Widget("edNome")->isEnabled()); }},
  };
  for (const CasoCodigo& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.porCodigo(c);
    caso.confere(v);
  }
}

// The light is painted in the control's Windows colour (red in the low byte).
TEST(VistaQt, TheStatusLightIsPaintedInItsColour) {
  AppQt();
  TControles c(kTodos);
  TVistaControles v(c);
  QWidget* luz = v.Widget("slLuz");
  ASSERT_NE(luz, nullptr);
  const struct {
    unsigned windows;
    QColor cor;
  } casos[] = {{0x0000FF, QColor(255, 0, 0)}, {0x00FF00, QColor(0, 255, 0)}, {0xFF0000, QColor(0, 0, 255)}};
  for (const auto& caso : casos) {
    c.Obter<TStatusLight>("slLuz").SetCor(caso.windows);
    const QImage imagem = luz->grab().toImage();
    EXPECT_EQ(QColor(imagem.pixel(imagem.width() / 2, imagem.height() / 2)), caso.cor) << std::hex << caso.windows;
  }
}

struct CasoTela {
  const char* nome;
  std::function<void(TVistaControles&)> pelaTela;
  std::function<void(TControles&)> confere;
};

// What a person does in the widgets of the kinds the key map does not walk
// reaches the control, and its OnChange runs.
TEST(VistaQt, AWidgetEditReachesItsControlAndRunsItsOnChange) {
  AppQt();
  TControles c(kTodos);
  {
    auto& l = c.Obter<TListView>("lvLista");
    l.Add({"um", {}});
    l.Add({"dois", {}});
    auto& t = c.Obter<TTreeView>("tvArvore");
    int r = t.Adicionar("raiz", -1);
    t.Adicionar("folha", r);
    auto& g = c.Obter<TStringGrid>("sgGrade");
    g.SetFixedRows(1);
    g.SetCell(0, 0, "T");
    g.SetCell(0, 1, "a");
    g.SetCell(0, 2, "b");
  }
  TVistaControles v(c);
  std::map<std::string, int> mudancas;
  for (const auto& controle : c.Todos()) {
    controle->OnChange = [&mudancas](TControle* s) { ++mudancas[s->Name()]; };
  }
  int cliques = 0;
  c.Obter<TButton>("btAcao").OnClick = [&cliques](TControle*) { ++cliques; };

  const std::vector<CasoTela> casos = {
      {"cbLista", [](TVistaControles& v) { Achar<QComboBox>(v, "cbLista")->setEditText("livre"); },
       [](TControles& c) {
         EXPECT_EQ(c.Obter<TComboBox>("cbLista").Text(), "livre");
         EXPECT_EQ(c.Obter<TComboBox>("cbLista").ItemIndex(), -1);
       }},
      {"lvLista",
       [](TVistaControles& v) {
         auto* w = Achar<QTreeWidget>(v, "lvLista");
         w->setCurrentItem(w->topLevelItem(1));
       },
       [](TControles& c) { EXPECT_EQ(c.Obter<TListView>("lvLista").ItemIndex(), 1); }},
      {"tvArvore",
       [](TVistaControles& v) {
         auto* w = Achar<QTreeWidget>(v, "tvArvore");
         w->topLevelItem(0)->setExpanded(true);
         w->setCurrentItem(w->topLevelItem(0)->child(0));
       },
       [](TControles& c) {
         EXPECT_EQ(c.Obter<TTreeView>("tvArvore").Selecionado(), 1);
         EXPECT_TRUE(c.Obter<TTreeView>("tvArvore").No(0).Expandido);
       }},
      {"sgGrade", [](TVistaControles& v) { Achar<QTableWidget>(v, "sgGrade")->setCurrentCell(1, 0); },
       [](TControles& c) { EXPECT_EQ(c.Obter<TStringGrid>("sgGrade").Row(), 2); }},
      {"rbA",
       [](TVistaControles& v) {
         Achar<QRadioButton>(v, "rbA")->setChecked(true);
         // Unticking a ticked radio button is left to the others of its group.
         Achar<QRadioButton>(v, "rbA")->setChecked(false);
       },
       [](TControles& c) { EXPECT_TRUE(c.Obter<TRadioButton>("rbA").Checked()); }},
  };
  for (const CasoTela& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.pelaTela(v);
    caso.confere(c);
    EXPECT_GE(mudancas[std::string(caso.nome)], 1);
  }
  EXPECT_TRUE(Achar<QRadioButton>(v, "rbA")->isChecked());
  Achar<QPushButton>(v, "btAcao")->click();
  EXPECT_EQ(cliques, 1);
  // A disabled control's widget cannot be pressed.
  c.Obter<TButton>("btAcao").SetEnabled(false);
  Achar<QPushButton>(v, "btAcao")->click();
  EXPECT_EQ(cliques, 1);
}

// A form of its own: an edit filled as it is shown, a button that only acts
// and two that close it.
constexpr TDefControle kFormulario[] = {
    {"edValor", Edit, "Form", {}, "Valor"},
    {"btAplicar", Button, "Form", {}, "Aplicar"},
    {"btOK", Button, "Form", {}, "OK"},
    {"btNao", Button, "Form", {}, "Não"},
};

class TFormularioTeste : public TFormulario {
 public:
  TFormularioTeste() : TFormulario(kFormulario) {
    Controles().Obter<TButton>("btOK").ModalResult = TModalResult::mrOk;
    Controles().Obter<TButton>("btNao").ModalResult = TModalResult::mrNo;
    Controles().Obter<TButton>("btAplicar").OnClick = [this](TControle*) { ++Aplicados; };
  }
  std::string Caption() const override { return "Formulário de teste"; }
  void AoMostrar() override { Controles().Obter<TEdit>("edValor").SetText("inicial"); }
  void AoFechar(TModalResult r) override { Fechado.push_back(r); }
  int Aplicados = 0;
  std::vector<TModalResult> Fechado;
};

struct CasoFormulario {
  const char* nome;
  // The buttons pressed in turn; none: the window is closed.
  std::vector<const char*> botoes;
  TModalResult esperado;
  int aplicados;
};

TEST(HostQt, AFormClosesWithThePressedButtonsResult) {
  AppQt();
  const CasoFormulario casos[] = {
      {"OK", {"btOK"}, TModalResult::mrOk, 0},
      {"Não", {"btNao"}, TModalResult::mrNo, 0},
      {"Aplicar não fecha", {"btAplicar", "btAplicar", "btOK"}, TModalResult::mrOk, 2},
      {"fechada", {}, TModalResult::mrCancel, 0},
  };
  for (const CasoFormulario& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TQtUiHost host;
    TFormularioTeste f;
    size_t proximo = 0;
    std::string visto;
    std::string titulo;
    TPessoa pessoa([&](QWidget* modal) {
      if (modal == nullptr || !modal->isVisible()) return false;
      if (visto.empty()) {
        titulo = modal->windowTitle().toStdString();
        if (auto* e = modal->findChild<QLineEdit*>("edValor")) visto = e->text().toStdString();
      }
      if (proximo == caso.botoes.size()) {
        if (caso.botoes.empty()) modal->close();
        return true;
      }
      auto* b = modal->findChild<QPushButton*>(caso.botoes[proximo]);
      if (b == nullptr) return false;
      ++proximo;
      b->click();
      return false;
    });
    EXPECT_EQ(host.MostrarFormulario(f), caso.esperado);
    EXPECT_TRUE(pessoa.Concluido() || proximo == caso.botoes.size());
    EXPECT_EQ(proximo, caso.botoes.size());
    EXPECT_EQ(visto, "inicial");
    EXPECT_EQ(titulo, "Formulário de teste");
    EXPECT_EQ(f.Aplicados, caso.aplicados);
    EXPECT_EQ(f.Fechado, std::vector<TModalResult>{caso.esperado});
  }
}

struct CasoCaixa {
  TMsgDlgButtons botoes;
  QMessageBox::StandardButton clicar;
  TModalResult esperado;
};

TEST(HostQt, AMessageBoxAnswersThePressedButton) {
  AppQt();
  TQtUiHost host;
  const CasoCaixa casos[] = {
      {TMsgDlgButtons::mbOK, QMessageBox::Ok, TModalResult::mrOk},
      {TMsgDlgButtons::mbOKCancel, QMessageBox::Cancel, TModalResult::mrCancel},
      {TMsgDlgButtons::mbYesNo, QMessageBox::Yes, TModalResult::mrYes},
      {TMsgDlgButtons::mbYesNoCancel, QMessageBox::No, TModalResult::mrNo},
  };
  for (const CasoCaixa& caso : casos) {
    std::string texto;
    TPessoa pessoa([&](QWidget* modal) {
      auto* caixa = qobject_cast<QMessageBox*>(modal);
      if (caixa == nullptr || !caixa->isVisible()) return false;
      texto = caixa->text().toStdString();
      caixa->button(caso.clicar)->click();
      return true;
    });
    EXPECT_EQ(host.MessageBox("Confirma a operação?", "VeroRevaruz", TMsgDlgType::mtConfirmation, caso.botoes,
                              TModalResult::mrOk),
              caso.esperado);
    EXPECT_TRUE(pessoa.Concluido());
    EXPECT_EQ(texto, "Confirma a operação?");
  }
}

// The password box hides what is typed; a cancel leaves the value alone.
TEST(HostQt, TheInputBoxHidesAPasswordAndKeepsTheValueOnCancel) {
  AppQt();
  TQtUiHost host;
  for (bool aceitar : {true, false}) {
    QLineEdit::EchoMode modo = QLineEdit::Normal;
    TPessoa pessoa([&](QWidget* modal) {
      auto* caixa = qobject_cast<QInputDialog*>(modal);
      if (caixa == nullptr || !caixa->isVisible()) return false;
      modo = caixa->textEchoMode();
      caixa->setTextValue("segredo");
      if (aceitar) {
        caixa->accept();
      } else {
        caixa->reject();
      }
      return true;
    });
    std::string valor = "antigo";
    EXPECT_EQ(host.InputQuery("Configuração", "Digite a Senha de Configuração", true, valor), aceitar);
    EXPECT_EQ(modo, QLineEdit::Password);
    EXPECT_EQ(valor, aceitar ? "segredo" : "antigo");
  }
}

TEST(HostQt, FileFiltersBecomeQtNameFilters) {
  const struct {
    const char* filtro;
    const char* qt;
  } casos[] = {
      {"Arquivos INI|*.ini", "Arquivos INI (*.ini)"},
      {"Certificados|*.pfx;*.p12|Todos|*.*", "Certificados (*.pfx *.p12);;Todos (*.*)"},
      {"", ""},
  };
  for (const auto& caso : casos) EXPECT_EQ(FiltroQt(caso.filtro), caso.qt) << caso.filtro;
}

}  // namespace
}  // namespace vero::monitor::janela::teste

namespace vero::monitor::janela::teste {
namespace {

// The program's own dialogs as the host draws them: no caption shows a
// control's name, and a caption's "&" is the mnemonic of the field it
// names, never a character on the screen.
TEST(HostQt, TheProgramsDialogsShowTheirCaptionsWithoutNamesOrAmpersands) {
  AppQt();
  struct Caso {
    const char* nome;
    std::function<std::unique_ptr<TFormulario>()> criar;
  };
  const Caso casos[] = {
      {"serial", [] { return std::make_unique<TfrConfiguraSerial>(); }},
      {"sobre", [] { return std::make_unique<TFormSobre>(TEnderecosWeb{}); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::unique_ptr<TFormulario> form = caso.criar();
    std::set<QString> nomes;
    for (const auto& c : form->Controles().Todos()) nomes.insert(QString::fromStdString(c->Name()));
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    {
      TVistaControles vista(form->Controles());
      for (const std::string& p : vista.Paginas()) layout->addWidget(vista.Pagina(p));
      tela.show();
      QApplication::processEvents();
      int comMnemonico = 0;
      for (auto* l : tela.findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        const QString t = l->text();
        EXPECT_FALSE(nomes.count(t.trimmed())) << t.toStdString();
        if (Qt::mightBeRichText(t)) {
          EXPECT_FALSE(nomes.count(QTextDocumentFragment::fromHtml(t).toPlainText().trimmed())) << t.toStdString();
          continue;
        }
        if (!t.contains('&')) continue;
        ++comMnemonico;
        EXPECT_NE(l->buddy(), nullptr) << t.toStdString() << " shows its &";
      }
      for (auto* b : tela.findChildren<QAbstractButton*>()) EXPECT_FALSE(nomes.count(b->text().trimmed()));
      if (std::string(caso.nome) == "serial") {
        EXPECT_GE(comMnemonico, 6);
      }
    }
  }
}

}  // namespace
}  // namespace vero::monitor::janela::teste
