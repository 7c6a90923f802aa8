// What a person does to the widgets besides editing them: the focus moving
// in and out, the mouse passing over labels, pictures and check boxes, keys
// typed through a control's filter, clicks on pictures and the tooltips'
// texts and times; first over a small table of our own, then on the main
// window's pages.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppQt.h"
#include "monitor/app/Controles.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/app/JanelaTeste.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/VistaControles.h"
#include "services/ibge/VozuIBGE.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor::janela::teste {
namespace {

using enum TTipoControle;
using Linhas = std::vector<std::string>;

constexpr TDefControle kEventos[] = {
    {"edNumero", Edit, "Um", {}, "Número"},
    {"edNome", Edit, "Um", {}, "Nome"},
    {"cbLista", ComboBox, "Um", {}, "Lista", "x|y"},
    {"lbAjuda", Label, "Um", {}, "Ajuda"},
    {"ckOpcao", CheckBox, "Um", {}, "Opção"},
    {"imFoto", Image, "Um", {}, "Foto do dia"},
};

// A key typed as the keyboard would give it to the widget with the focus.
void Digitar(QWidget* w, Qt::Key tecla, const QString& texto) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &solta);
}

void Digitar(QWidget* w, const std::string& letras) {
  for (char c : letras) {
    const Qt::Key tecla = c == '\b' ? Qt::Key_Backspace : static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(c)));
    Digitar(w, tecla, QString(QChar::fromLatin1(c)));
  }
}

void Entrar(QWidget* w) {
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(w, &e);
}

void Sair(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

void Clicar(QWidget* w, QPoint ponto, Qt::MouseButton botao = Qt::LeftButton) {
  const QPointF p(ponto);
  QMouseEvent aperta(QEvent::MouseButtonPress, p, w->mapToGlobal(p), botao, botao, Qt::NoModifier);
  QApplication::sendEvent(w, &aperta);
  QMouseEvent solta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), botao, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &solta);
}

// The tooltip asked for, as the mouse resting on the widget asks.
void PedirDica(QWidget* w) {
  QHelpEvent e(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(w, &e);
}

class VistaEventos : public ::testing::Test {
 protected:
  void SetUp() override {
    AppQt();
    for (const auto& c : controles.Todos()) {
      TControle* p = c.get();
      p->OnEnter = [this, p](TControle*) { eventos.push_back("entra " + p->Name()); };
      p->OnExit = [this, p](TControle*) { eventos.push_back("sai " + p->Name()); };
    }
    vista = std::make_unique<TVistaControles>(controles);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(vista->Pagina("Um"));
    janela.show();
    QApplication::setActiveWindow(&janela);
  }
  void TearDown() override {
    vista.reset();
    janela.hide();
  }
  QWidget* W(const char* nome) { return vista->Widget(nome); }
  // The focus moved as the Tab key moves it.
  void Focar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w == QApplication::focusWidget() || w->isAncestorOf(QApplication::focusWidget()))
        << w->objectName().toStdString();
  }

  TControles controles{kEventos};
  Linhas eventos;
  // Made only once the application is.
  QApplication& app = AppQt();
  QWidget janela;
  std::unique_ptr<TVistaControles> vista;
};

TEST_F(VistaEventos, TheFocusMovingInAndOutRunsOnEnterAndOnExitOnce) {
  auto* combo = qobject_cast<QComboBox*>(W("cbLista"));
  ASSERT_NE(combo, nullptr);
  Focar(W("edNumero"));
  Focar(combo);
  // From the combo to its own line edit is no move at all.
  combo->lineEdit()->setFocus(Qt::MouseFocusReason);
  Focar(W("edNome"));
  // A check box hears the mouse, not the focus.
  Focar(W("ckOpcao"));
  Focar(W("edNumero"));
  EXPECT_EQ(eventos, (Linhas{"entra edNumero", "sai edNumero", "entra cbLista", "sai cbLista", "entra edNome",
                             "sai edNome", "entra edNumero"}));

  // The window losing the desktop's focus and getting it back moves
  // nothing inside it.
  eventos.clear();
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&janela);
  EXPECT_EQ(eventos, Linhas{});
}

TEST_F(VistaEventos, TheMousePassingOverLabelsPicturesAndCheckBoxesRunsOnEnterAndOnExit) {
  // The window shown gave the focus to its first edit.
  eventos.clear();
  for (const char* nome : {"lbAjuda", "imFoto", "ckOpcao"}) {
    Entrar(W(nome));
    Sair(W(nome));
  }
  // An edit hears the focus only.
  Entrar(W("edNome"));
  Sair(W("edNome"));
  EXPECT_EQ(eventos, (Linhas{"entra lbAjuda", "sai lbAjuda", "entra imFoto", "sai imFoto", "entra ckOpcao",
                             "sai ckOpcao"}));
}

TEST_F(VistaEventos, TypedKeysGoThroughTheControlsFilter) {
  // Digits pass, a point becomes a comma, letters are dropped.
  std::string vistas;
  controles.Obter<TEdit>("edNumero").OnKeyPress = [&vistas](TControle*, char& tecla) {
    vistas += tecla;
    if (tecla == '.') tecla = ',';
    if (std::isalpha(static_cast<unsigned char>(tecla))) tecla = 0;
  };
  int mudancas = 0;
  controles.Obter<TEdit>("edNumero").OnChange = [&mudancas](TControle*) { ++mudancas; };
  Focar(W("edNumero"));
  Digitar(QApplication::focusWidget(), "1a.5\b");
  // Arrows and Tab carry no character the filter could judge.
  Digitar(QApplication::focusWidget(), Qt::Key_Left, {});
  EXPECT_EQ(vistas, "1a.5\b");
  EXPECT_EQ(qobject_cast<QLineEdit*>(W("edNumero"))->text(), "1,");
  EXPECT_EQ(controles.Obter<TEdit>("edNumero").Text(), "1,");
  EXPECT_EQ(mudancas, 4);

  // In a combo the keys reach its line edit through the same filter.
  controles.Obter<TComboBox>("cbLista").OnKeyPress = [](TControle*, char& tecla) {
    if (tecla == 'q') tecla = 0;
  };
  Focar(W("cbLista"));
  qobject_cast<QComboBox*>(W("cbLista"))->setEditText("");
  Digitar(QApplication::focusWidget(), "aqb");
  EXPECT_EQ(controles.Obter<TComboBox>("cbLista").Text(), "ab");
  // A letter beyond ASCII is judged as a byte no filter of ours passes.
  char julgado = 0;
  controles.Obter<TEdit>("edNome").OnKeyPress = [&julgado](TControle*, char& tecla) {
    julgado = tecla;
    tecla = 0;
  };
  Focar(W("edNome"));
  Digitar(QApplication::focusWidget(), Qt::Key_Ccedilla, QString::fromUtf8("ç"));
  EXPECT_EQ(static_cast<unsigned char>(julgado), 0xC3);
  EXPECT_EQ(controles.Obter<TEdit>("edNome").Text(), "");
}

TEST_F(VistaEventos, AClickOnAPictureRunsItsOnClick) {
  int cliques = 0;
  auto& foto = controles.Obter<TImage>("imFoto");
  foto.OnClick = [&cliques](TControle*) { ++cliques; };
  QWidget* w = W("imFoto");
  Clicar(w, w->rect().center());
  EXPECT_EQ(cliques, 1);
  // The other button, or a release away from it, is no click.
  Clicar(w, w->rect().center(), Qt::RightButton);
  Clicar(w, QPoint(w->width() + 5, w->height() + 5));
  EXPECT_EQ(cliques, 1);
  foto.SetEnabled(false);
  Clicar(w, w->rect().center());
  EXPECT_EQ(cliques, 1);
}

TEST_F(VistaEventos, TooltipsShowTheHintForAsLongAsTheWindowSays) {
  EXPECT_EQ(W("imFoto")->toolTip(), "Foto do dia");
  EXPECT_EQ(W("edNome")->toolTip(), "");
  controles.Obter<TEdit>("edNome").SetHint("Nome completo");
  EXPECT_EQ(W("edNome")->toolTip(), "Nome completo");

  int tempo = 15000;
  vista->DefinirTempoDica([&tempo] { return tempo; });
  PedirDica(W("edNome"));
  EXPECT_EQ(W("edNome")->toolTipDuration(), 15000);
  tempo = 5000;
  PedirDica(W("edNome"));
  EXPECT_EQ(W("edNome")->toolTipDuration(), 5000);
}

// The main window's own handlers behind those events.
class EventosJanela : public vero::monitor::teste::JanelaTeste {
 protected:
  void SetUp() override {
    AppQt();
    JanelaTeste::SetUp();
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
    {
      TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
      config.DefinirValoresPadrao();
      config.SalvarArquivo();
    }
    Janela().CarregarConfiguracao(true);
    fQt = std::make_unique<TJanelaQt>(Janela());
    fQt->show();
    QApplication::setActiveWindow(fQt.get());
  }
  void TearDown() override {
    fQt.reset();
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }
  QWidget* W(std::string_view nome) { return fQt->Vista().Widget(nome); }
  // The tab of the control's page in front, the focus on the control.
  void Focar(std::string_view nome) {
    Janela().Controles().Encontrar(nome)->SetEnabled(true);
    QWidget* w = W(nome);
    ASSERT_TRUE(fQt->Mostrar(w)) << std::string(nome);
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w == QApplication::focusWidget() || w->isAncestorOf(QApplication::focusWidget()))
        << std::string(nome);
  }

  std::unique_ptr<TJanelaQt> fQt;
};

TEST_F(EventosJanela, TheSuffixBoxesLengthenTheirTooltipsWhileTheyHaveTheFocusOrTheMouse) {
  Focar("cbLCBSufixo");
  EXPECT_EQ(Janela().TempoHint(), 15000);
  PedirDica(W("cbLCBSufixo"));
  EXPECT_EQ(W("cbLCBSufixo")->toolTipDuration(), 15000);
  Focar("edPortaTCP");
  EXPECT_EQ(Janela().TempoHint(), 5000);
  PedirDica(W("edPortaTCP"));
  EXPECT_EQ(W("edPortaTCP")->toolTipDuration(), 5000);

  Entrar(W("lAdSufixo"));
  EXPECT_EQ(Janela().TempoHint(), 15000);
  Sair(W("lAdSufixo"));
  EXPECT_EQ(Janela().TempoHint(), 5000);
}

TEST_F(EventosJanela, TheReaderSuffixAndTheAccountantsCNPJRefuseLetters) {
  Janela().Controles().Obter<TComboBox>("cbLCBSufixoLeitor").SetText("");
  Focar("cbLCBSufixoLeitor");
  // "#10," begins none of the items: no completion adds to it.
  Digitar(QApplication::focusWidget(), "#1x0,a");
  EXPECT_EQ(Janela().Controles().Obter<TComboBox>("cbLCBSufixoLeitor").Text(), "#10,");

  Focar("edtCNPJContador");
  Digitar(QApplication::focusWidget(), "1a2");
  EXPECT_EQ(qobject_cast<QLineEdit*>(W("edtCNPJContador"))->text(), "12");
}

TEST_F(EventosJanela, TheStartPanelsPicturesShowTheirCompanionAndOpenTheirPage) {
  std::vector<std::string> abertos;
  Janela().AbrirEnderecoWeb = [&abertos](std::string_view e) {
    abertos.emplace_back(e);
    return true;
  };
  EXPECT_TRUE(W("imgNetChat")->isHidden());
  Entrar(W("ImgChat"));
  EXPECT_FALSE(W("imgNetChat")->isHidden());
  Sair(W("ImgChat"));
  EXPECT_TRUE(W("imgNetChat")->isHidden());
  EXPECT_EQ(W("ImgChat")->toolTip(), "Fale com os Consultores Vozu pelo Discord");

  Clicar(W("ImgChat"), W("ImgChat")->rect().center());
  EXPECT_EQ(abertos, std::vector<std::string>{Janela().EnderecosWeb().Chat});
  // This one enters the configuration.
  EXPECT_FALSE(Janela().Controles().Obter<TPanel>("pConfig").Visible());
  Clicar(W("Image2"), W("Image2")->rect().center());
  EXPECT_TRUE(Janela().Controles().Obter<TPanel>("pConfig").Visible());
}

// The settings tree drawn: the menu's title as its root, the configuration
// pages below it in their order and the pages inside a page below that; a
// click on a node brings its page to the front, an inner page with its
// outer one, and the root the first page.
TEST_F(EventosJanela, AClickOnASettingsTreeNodeShowsItsPage) {
  // The tree and the pages are the configuration's: entered as a person does.
  qobject_cast<QPushButton*>(W("bConfig"))->click();
  QApplication::processEvents();
  ASSERT_TRUE(W("TreeViewMenu")->isVisible());
  auto* arvore = qobject_cast<QTreeWidget*>(W("TreeViewMenu"));
  ASSERT_NE(arvore, nullptr);
  ASSERT_EQ(arvore->topLevelItemCount(), 1);
  QTreeWidgetItem* raiz = arvore->topLevelItem(0);
  EXPECT_EQ(raiz->text(0).toStdString(), "Roruzuzevav Ezez");
  auto textos = [](QTreeWidgetItem* pai) {
    std::vector<std::string> t;
    for (int i = 0; i < pai->childCount(); ++i) t.push_back(pai->child(i)->text(0).toStdString());
    return t;
  };
  const std::vector<std::string> paginas = {
      "Monitor",  "Cadastros", "ECF",       "Impressora Cheque", "Gaveta", "Display",    "Leitor Serial",
      "RFD",      "Balança",   "Etiqueta",  "Terminal de Consulta", "Boleto", "Consultas", "E-Mail",
      "Sedex",    "NCM",       "DF-e",      "SAT",               "PosPrinter", "BaaS"};
  ASSERT_EQ(textos(raiz), paginas);
  QTreeWidgetItem* dfe = raiz->child(16);
  const std::vector<std::string> internas = {"Geral",     "Certificados", "WebServices",   "E-Mail",
                                             "Impressão", "Diretórios",   "Resp. Técnico", "Teste"};
  ASSERT_EQ(textos(dfe), internas);

  auto clicarNo = [&](QTreeWidgetItem* item) {
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) arvore->expandItem(p);
    arvore->scrollToItem(item);
    const QRect r = arvore->visualItemRect(item);
    ASSERT_FALSE(r.isEmpty()) << item->text(0).toStdString();
    Clicar(arvore->viewport(), r.center());
  };
  auto& pgConfig = Janela().Controles().Obter<TPageControl>("pgConfig");
  auto& pgDFe = Janela().Controles().Obter<TPageControl>("pgDFe");

  clicarNo(dfe->child(5));
  EXPECT_EQ(pgConfig.ActivePageIndex(), 16);
  EXPECT_EQ(pgDFe.ActivePageIndex(), 5);
  EXPECT_TRUE(W("cbxSalvarArqs")->isVisible());
  EXPECT_EQ(arvore->currentItem(), dfe->child(5));

  clicarNo(raiz->child(10));
  EXPECT_EQ(pgConfig.ActivePageIndex(), 10);
  EXPECT_TRUE(W("edTCArqPrecos")->isVisible());
  EXPECT_FALSE(W("cbxSalvarArqs")->isVisible());

  clicarNo(raiz);
  EXPECT_EQ(pgConfig.ActivePageIndex(), 0);
  EXPECT_FALSE(W("edTCArqPrecos")->isVisible());

  // Moving through the nodes by code is no click: the page stays.
  arvore->setCurrentItem(raiz->child(10));
  EXPECT_EQ(pgConfig.ActivePageIndex(), 0);
}

// An incomplete page carries the warning picture in the settings tree, and
// loses it once a load finds the page complete.
TEST_F(EventosJanela, IncompletePagesCarryTheWarningPictureInTheTree) {
  auto* arvore = qobject_cast<QTreeWidget*>(W("TreeViewMenu"));
  ASSERT_NE(arvore, nullptr);
  QTreeWidgetItem* raiz = arvore->topLevelItem(0);
  ASSERT_NE(raiz, nullptr);
  ASSERT_EQ(raiz->childCount(), 20);
  QTreeWidgetItem* email = raiz->child(13);
  QTreeWidgetItem* cheque = raiz->child(3);
  QTreeWidgetItem* certificado = raiz->child(16)->child(1);
  ASSERT_EQ(email->text(0).toStdString(), "E-Mail");
  ASSERT_EQ(certificado->text(0).toStdString(), "Certificados");
  // The stored defaults: no mail account, no certificate.
  EXPECT_FALSE(email->icon(0).isNull());
  EXPECT_FALSE(certificado->icon(0).isNull());
  EXPECT_TRUE(cheque->icon(0).isNull());

  {
    TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
    config.CarregarArquivo();
    config.Email.NomeExibicao = "Loja";
    config.Email.Endereco = "loja@x.com";
    config.Email.Email = "smtp.x.com";
    config.Email.Usuario = "u";
    config.Email.Senha = "s";
    config.Email.Porta = 587;
    config.SalvarArquivo();
  }
  Janela().CarregarConfiguracao(true);
  ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 20);
  email = arvore->topLevelItem(0)->child(13);
  EXPECT_EQ(email->text(0).toStdString(), "E-Mail");
  EXPECT_TRUE(email->icon(0).isNull());
  EXPECT_FALSE(arvore->topLevelItem(0)->child(16)->child(1)->icon(0).isNull());
}

// "Salvar Arquivos em Pastas Separadas" clicked off in its widget clears
// and greys the saving options' widgets; clicked on, they can be ticked.
TEST_F(EventosJanela, TheSavingBoxRulesTheSavingOptionsWidgets) {
  const char* opcoes[] = {"cbxPastaMensal",    "cbxAdicionaLiteral",       "cbxEmissaoPathNFe",
                          "cbxSalvaPathEvento", "cbxSalvarNFesProcessadas", "cbxSepararPorCNPJ",
                          "cbxSepararporModelo"};
  auto* salvar = qobject_cast<QAbstractButton*>(W("cbxSalvarArqs"));
  ASSERT_NE(salvar, nullptr);
  ASSERT_TRUE(fQt->Mostrar(salvar));
  if (!salvar->isChecked()) salvar->click();
  for (const char* o : opcoes) {
    auto* b = qobject_cast<QAbstractButton*>(W(o));
    ASSERT_NE(b, nullptr) << o;
    EXPECT_TRUE(b->isEnabled()) << o;
    if (!b->isChecked()) b->click();
    EXPECT_TRUE(b->isChecked()) << o;
  }
  salvar->click();
  for (const char* o : opcoes) {
    auto* b = qobject_cast<QAbstractButton*>(W(o));
    EXPECT_FALSE(b->isEnabled()) << o;
    EXPECT_FALSE(b->isChecked()) << o;
    EXPECT_FALSE(Janela().Controles().Obter<TCheckBox>(o).Checked()) << o;
  }
  salvar->click();
  for (const char* o : opcoes) EXPECT_TRUE(W(o)->isEnabled()) << o;
}

}  // namespace
}  // namespace vero::monitor::janela::teste
