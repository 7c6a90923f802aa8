// Getting about the settings in the window: the search box filters the
// tree as a person types and has the focus on entering the settings, the
// keys that move through the tree open the page they reach, and the status
// bar shows the command running on a connection's thread while it runs
// and says when no command channel is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AppQt.h"
#include "foundation/runtime/EventLoop.h"
#include "monitor/app/Controles.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/TrancaComandos.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/app/JanelaTeste.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/VistaControles.h"
#include "services/ibge/VozuIBGE.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor::janela::teste {
namespace {

using namespace std::chrono_literals;
using vero::monitor::teste::JanelaTeste;

// Lower case and without its accents, as a person searching types it.
QString Comparavel(const QString& texto) {
  QString r;
  for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) r += c.toLower();
  }
  return r;
}

class NavegacaoQt : public JanelaTeste {
 protected:
  void SetUp() override {
    AppQt();
    JanelaTeste::SetUp();
    // A state chosen on the boleto page asks for its cities: a port nobody
    // listens on keeps the request on the machine.
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
  }
  void TearDown() override {
    fQt.reset();
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }

  // The window loaded from a file of defaults, changed by mudar.
  TJanelaQt& Qt(const std::function<void(TMonitorConfig&)>& mudar = {}) {
    if (!fQt) {
      {
        TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
        config.DefinirValoresPadrao();
        if (mudar) mudar(config);
        config.SalvarArquivo();
      }
      Janela().CarregarConfiguracao(true);
      fQt = std::make_unique<TJanelaQt>(Janela());
    }
    return *fQt;
  }
  QWidget* W(std::string_view nome) { return Qt().Vista().Widget(nome); }
  QTreeWidget* Arvore() { return qobject_cast<QTreeWidget*>(W("TreeViewMenu")); }

  // The pump's step after a person's action.
  void Bombear() {
    QApplication::processEvents();
    Qt().SincronizarSeLivre();
    QApplication::processEvents();
  }

  void EntrarNasConfiguracoes() {
    Qt().show();
    Qt().activateWindow();
    qobject_cast<QPushButton*>(W("bConfig"))->click();
    Bombear();
  }

  // The panels of the status bar as drawn.
  std::vector<std::string> Barra() {
    std::vector<std::string> paineis;
    for (QLabel* l : W("StatusBar1")->findChildren<QLabel*>()) paineis.push_back(l->text().toStdString());
    return paineis;
  }
  std::string Painel(size_t i) {
    const std::vector<std::string> b = Barra();
    return i < b.size() ? b[i] : std::string();
  }

  // Every page control's page, by name.
  std::map<std::string, int> PaginasAtivas() {
    std::map<std::string, int> ativas;
    for (const TDefControle& def : Janela().Controles().Tabela()) {
      if (auto* pc = dynamic_cast<TPageControl*>(Janela().Controles().Encontrar(def.Nome)))
        ativas[std::string(def.Nome)] = pc->ActivePageIndex();
    }
    return ativas;
  }

  // The items a person sees: none of their ancestors hidden either.
  static bool Visivel(const QTreeWidgetItem* item) {
    for (; item != nullptr; item = item->parent()) {
      if (item->isHidden()) return false;
    }
    return true;
  }
  std::vector<QTreeWidgetItem*> Itens() {
    std::vector<QTreeWidgetItem*> itens;
    for (QTreeWidgetItemIterator it(Arvore()); *it; ++it) itens.push_back(*it);
    return itens;
  }

  std::unique_ptr<TJanelaQt> fQt;
};

// Typed into the search box, the tree keeps the nodes whose caption holds
// the text (case and accents aside), the way to them and their own pages;
// cleared, every node is back.
TEST_F(NavegacaoQt, TheSearchBoxHasTheFocusAndFiltersTheTreeAsAPersonTypes) {
  EntrarNasConfiguracoes();
  auto* busca = qobject_cast<QLineEdit*>(W("edtPesquisa"));
  ASSERT_NE(busca, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), busca);
  const size_t todos = Itens().size();
  ASSERT_GT(todos, 10u);

  for (const char* texto : {"certif", "BALANCA", "Geral"}) {
    SCOPED_TRACE(texto);
    busca->setText(QString::fromUtf8(texto));
    Bombear();
    const QString procurado = Comparavel(QString::fromUtf8(texto));
    auto acha = [&](const QTreeWidgetItem* item) { return Comparavel(item->text(0)).contains(procurado); };
    // Found by itself, or by a node above it.
    auto achadoAcima = [&](const QTreeWidgetItem* item) {
      for (; item != nullptr; item = item->parent()) {
        if (acha(item)) return true;
      }
      return false;
    };
    size_t visiveis = 0, achados = 0;
    for (QTreeWidgetItem* item : Itens()) {
      bool abaixo = false;
      for (QTreeWidgetItemIterator it(item); *it && !abaixo; ++it) {
        abaixo = (*it != item && acha(*it) && [&] {
          for (const QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent()) {
            if (p == item) return true;
          }
          return false;
        }());
      }
      const bool deveVer = achadoAcima(item) || abaixo;
      EXPECT_EQ(Visivel(item), deveVer) << item->text(0).toStdString();
      if (Visivel(item)) ++visiveis;
      if (acha(item)) {
        ++achados;
        // The way to it is open.
        for (const QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent()) EXPECT_TRUE(p->isExpanded());
      }
    }
    EXPECT_GT(achados, 0u);
    EXPECT_LT(visiveis, todos);
  }
  busca->clear();
  Bombear();
  for (QTreeWidgetItem* item : Itens()) EXPECT_FALSE(item->isHidden()) << item->text(0).toStdString();
}

// The arrow keys that move through the tree open the page of the node
// they reach, the page a click on that node opens.
TEST_F(NavegacaoQt, TheArrowKeysInTheTreeChangeThePageShown) {
  EntrarNasConfiguracoes();
  QTreeWidget* arvore = Arvore();
  qobject_cast<QPushButton*>(W("spbCollapse"))->click();
  Bombear();
  ASSERT_GT(arvore->topLevelItemCount(), 0);
  // The pages under the root, each closed: one key press from one to the next.
  QTreeWidgetItem* raiz = arvore->topLevelItem(0);
  raiz->setExpanded(true);
  Bombear();
  ASSERT_GT(raiz->childCount(), 3);
  arvore->setFocus();
  arvore->setCurrentItem(raiz->child(0));
  Bombear();
  for (int passo = 1; passo <= 3; ++passo) {
    SCOPED_TRACE(passo);
    const auto antes = PaginasAtivas();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(arvore, &baixo);
    Bombear();
    QTreeWidgetItem* alcancado = arvore->currentItem();
    ASSERT_EQ(alcancado, raiz->child(passo));
    const auto pelasTeclas = PaginasAtivas();
    EXPECT_NE(pelasTeclas, antes);

    // The same node clicked, from the page the walk started on.
    QTreeWidgetItem* anterior = raiz->child(passo - 1);
    arvore->setCurrentItem(anterior);
    emit arvore->itemClicked(anterior, 0);
    Bombear();
    EXPECT_EQ(PaginasAtivas(), antes);
    arvore->setCurrentItem(alcancado);
    emit arvore->itemClicked(alcancado, 0);
    Bombear();
    EXPECT_EQ(PaginasAtivas(), pelasTeclas);
  }
}

// MostraAbas decides the page controls' tab bars from the first Configurar
// on, and after a click on a tab bar's page as well.
TEST_F(NavegacaoQt, TheTabBarsFollowMostraAbasFromTheFirstConfigurar) {
  for (const bool abas : {false, true}) {
    SCOPED_TRACE(abas ? "MostraAbas=1" : "MostraAbas=0");
    fQt.reset();
    fJanela.reset();
    Qt([abas](TMonitorConfig& c) { c.VeroRevaruz.MostraAbas = abas; });
    EntrarNasConfiguracoes();
    for (int vez = 0; vez < 2; ++vez) {
      QWidget* barra = W("pgConfig");
      ASSERT_NE(barra, nullptr);
      EXPECT_EQ(barra->isVisibleTo(&Qt()), abas) << "vez " << vez;
      // A page chosen from the tree.
      QTreeWidgetItem* raiz = Arvore()->topLevelItem(0);
      raiz->setExpanded(true);
      Arvore()->setCurrentItem(raiz->child(1 + vez));
      Bombear();
    }
    Qt().hide();
  }
}

// A command running on another thread shows in panel 2 while it holds the
// command lock: the window's pump does not wait for it.
TEST_F(NavegacaoQt, TheRunningCommandShowsInTheStatusBarWhileItRuns) {
  TJanelaQt& j = Qt();
  j.show();
  Bombear();
  auto& loop = vero::rtl::EventLoop::Main();
  std::atomic<bool> mostrado{false}, soltar{false}, fim{false};
  std::thread comando([&] {
    TComTranca tranca(Janela().Tranca());
    Janela().Controles().Obter<TStatusBar>("StatusBar1").SetPanel(2, "VOZU.Ativo");
    mostrado.store(true);
    loop.WakeUp();
    while (!soltar.load()) std::this_thread::sleep_for(1ms);
    Janela().Controles().Obter<TStatusBar>("StatusBar1").SetPanel(2, "");
    fim.store(true);
    loop.WakeUp();
  });
  ASSERT_TRUE(loop.WaitFor([&] { return mostrado.load(); }, 20s));
  // The pump's bringing in step gives way at once.
  const auto antes = std::chrono::steady_clock::now();
  EXPECT_FALSE(j.SincronizarSeLivre());
  EXPECT_LT(std::chrono::steady_clock::now() - antes, 5s);
  QApplication::processEvents();
  EXPECT_EQ(Painel(2), "VOZU.Ativo");
  soltar.store(true);
  EXPECT_TRUE(loop.WaitFor([&] { return fim.load(); }, 20s));
  comando.join();
  EXPECT_TRUE(j.SincronizarSeLivre());
  EXPECT_EQ(Painel(2), "");
}

// Started with no command channel the bar says so; with one open it does
// not.
TEST_F(NavegacaoQt, WithNoCommandChannelOpenTheStatusBarSaysSo) {
  const int porta = vero::testsupport::PortaLivre();
  const struct {
    const char* nome;
    bool tcp;
    bool aviso;
  } casos[] = {{"sem canal", false, true}, {"TCP", true, false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fQt.reset();
    fJanela.reset();
    TJanelaQt& j = Qt([&](TMonitorConfig& c) {
      c.VeroRevaruz.Modo_TCP = caso.tcp;
      c.VeroRevaruz.Modo_TXT = false;
      c.VeroRevaruz.TCP_Porta = porta;
    });
    try {
      Janela().Inicializar();
    } catch (const std::exception&) {
      // Told in the bar as any failure is.
    }
    j.SincronizarSeLivre();
    QApplication::processEvents();
    EXPECT_EQ(Painel(0) == "Nenhum canal de comandos aberto", caso.aviso) << Painel(0);
    Janela().DesativarEquipamentos();
  }
}

}  // namespace
}  // namespace vero::monitor::janela::teste
