// Every page of the page table opened in the window at 1024x680 on a real X
// server (a private Xvfb): what a person reads is Portuguese text, never a
// control's name or an enumeration's, and nothing visible is cut off at the
// window's sides. Each page is kept as a picture for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppQt.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/app/JanelaTeste.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/VistaControles.h"
#include "services/ibge/VozuIBGE.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/x11/XvfbPrivado.h"

namespace vero::monitor::janela::teste {
namespace {

using vero::monitor::teste::JanelaTeste;

// Set in the child this file starts on the private X server.
constexpr const char* kNaTela = "VERO_PAGINAS_NA_TELA";

// An identifier as code names things: a short lower-case prefix and then a
// capital (ppTexto, pcNone, ecfNenhum, libOpenSSL), or capitals and an
// underscore (LT_all).
bool PareceIdentificador(const QString& texto) {
  static const QRegularExpression id(QStringLiteral("^([a-z]{1,4}[A-Z][A-Za-z0-9_]*|[A-Z]{2,3}_[A-Za-z0-9_]+)$"));
  // Names of their own in Portuguese use.
  static const std::set<QString> proprios = {QStringLiteral("eSocial"), QStringLiteral("eECFc")};
  const QString t = texto.trimmed().remove('&');
  return id.match(t).hasMatch() && !proprios.count(t);
}

class PaginasNaTela : public JanelaTeste {
 protected:
  void SetUp() override {
    if (std::getenv(kNaTela) == nullptr) GTEST_SKIP() << "run by PaginasNoXvfb on its X server";
    AppQt();
    JanelaTeste::SetUp();
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
  }
  void TearDown() override {
    fQt.reset();
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }
  TJanelaQt& Qt() {
    if (!fQt) {
      {
        TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
        config.DefinirValoresPadrao();
        config.SalvarArquivo();
      }
      Janela().CarregarConfiguracao(true);
      // As the start-up leaves the window.
      Janela().SairModoConfiguracao();
      fQt = std::make_unique<TJanelaQt>(Janela());
    }
    return *fQt;
  }
  std::unique_ptr<TJanelaQt> fQt;
};

// A control's name as the window's code spells them: a kind's prefix and a
// capital.
bool NomeDeControle(const QString& texto) {
  static const QRegularExpression nome(QStringLiteral("^(ed|cb|chb|rb|img|lbl|bt|pg|ts|gb|sed|mm)[A-Z]"));
  return nome.match(texto.trimmed()).hasMatch();
}

void TextosDaArvore(QTreeWidgetItem* item, std::vector<QString>& textos) {
  for (int c = 0; c < item->columnCount(); ++c) textos.push_back(item->text(c));
  for (int i = 0; i < item->childCount(); ++i) TextosDaArvore(item->child(i), textos);
}

// What a visible widget shows as its own text; empty for the others.
std::vector<QString> TextosVisiveis(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return {b->text()};
  if (auto* g = qobject_cast<QGroupBox*>(w)) return {g->title()};
  if (auto* l = qobject_cast<QLabel*>(w)) return {l->text()};
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    std::vector<QString> itens;
    for (int i = 0; i < c->count(); ++i) itens.push_back(c->itemText(i));
    return itens;
  }
  if (auto* t = qobject_cast<QTabBar*>(w)) {
    std::vector<QString> abas;
    for (int i = 0; i < t->count(); ++i) abas.push_back(t->tabText(i));
    return abas;
  }
  if (auto* a = qobject_cast<QTreeWidget*>(w)) {
    std::vector<QString> textos;
    for (int i = 0; i < a->topLevelItemCount(); ++i) TextosDaArvore(a->topLevelItem(i), textos);
    return textos;
  }
  return {};
}

// A field a person fills or a button a person presses.
bool EhCampo(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTreeWidget*>(w) ||
         qobject_cast<QTableWidget*>(w);
}

// A group box that stands as the heading of the rows after it.
bool EhTitulo(QWidget* w) {
  auto* g = qobject_cast<QGroupBox*>(w);
  return g && g->findChildren<QWidget*>().isEmpty();
}

// What a page's form says twice or says nothing with: a row whose caption
// its own value repeats ("Gaveta  Gaveta"), a label on a row of its own
// that repeats a field's caption ("Modelo" over "Modelo") or is a bare
// number (a value with no caption).
std::vector<std::string> LinhasSemSentido(QFormLayout* form) {
  auto texto = [](QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    return l && !Qt::mightBeRichText(l->text()) ? l->text().remove('&').trimmed() : QString();
  };
  std::set<QString> legendas;
  std::vector<QWidget*> sozinhos;
  std::vector<std::string> erros;
  static const QRegularExpression numero(QStringLiteral("^[0-9.,]+$"));
  for (int i = 0; i < form->rowCount(); ++i) {
    QLayoutItem* rotulo = form->itemAt(i, QFormLayout::LabelRole);
    QLayoutItem* campo = form->itemAt(i, QFormLayout::FieldRole);
    if (rotulo && rotulo->widget() && !rotulo->widget()->isHidden()) {
      const QString legenda = texto(rotulo->widget());
      legendas.insert(legenda);
      if (campo && campo->widget() && !campo->widget()->isHidden() && !legenda.isEmpty() &&
          texto(campo->widget()) == legenda)
        erros.push_back("the row " + legenda.toStdString() + " repeats itself");
    }
    QLayoutItem* linha = form->itemAt(i, QFormLayout::SpanningRole);
    if (linha && linha->widget() && !linha->widget()->isHidden() && !texto(linha->widget()).isEmpty())
      sozinhos.push_back(linha->widget());
  }
  for (QWidget* w : sozinhos) {
    const QString t = texto(w);
    if (legendas.count(t)) erros.push_back("the label " + t.toStdString() + " repeats a field's caption");
    if (numero.match(t).hasMatch()) erros.push_back("the label " + t.toStdString() + " stands alone");
  }
  return erros;
}

// The headings of a page's form with nothing of their own under them: the
// next row shown is another heading, or there is none.
std::vector<QString> TitulosVazios(QFormLayout* form) {
  std::vector<QWidget*> linhas;
  for (int i = 0; i < form->rowCount(); ++i) {
    for (auto papel : {QFormLayout::SpanningRole, QFormLayout::FieldRole}) {
      QLayoutItem* item = form->itemAt(i, papel);
      if (item && item->widget() && !item->widget()->isHidden()) {
        linhas.push_back(item->widget());
        break;
      }
    }
  }
  std::vector<QString> vazios;
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (EhTitulo(linhas[i]) && (i + 1 == linhas.size() || EhTitulo(linhas[i + 1])))
      vazios.push_back(qobject_cast<QGroupBox*>(linhas[i])->title());
  }
  return vazios;
}

// The least height of a pane that scrolls inside a page (a page of the
// window is some 600 pixels high).
constexpr int kAlturaMinimaRolagem = 300;

void Esperar(int ms = 50) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < fim) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(PaginasNaTela, EveryPageReadsAsTextAndFitsTheWindow) {
  TJanelaQt& j = Qt();
  j.resize(1024, 680);
  j.show();
  Esperar(200);
  ASSERT_EQ(j.width(), 1024);

  std::set<QString> nomes;
  // Pictures and lights: no text of their own.
  std::set<QString> semTexto;
  for (const TDefControle& d : TabelaControles()) {
    const QString n = QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size()));
    nomes.insert(n);
    if (d.Tipo == TTipoControle::Image || d.Tipo == TTipoControle::StatusLight) semTexto.insert(n);
  }

  const char* pasta = std::getenv("VERO_PAGINAS_IMAGENS");
  const QString destino = pasta ? QString::fromUtf8(pasta) : QStringLiteral(VERO_BINARY_DIR "/artefacts/pages-xvfb");
  ASSERT_TRUE(QDir().mkpath(destino));
  const QRect janela(j.mapToGlobal(QPoint(0, 0)), j.size());

  auto examinar = [&](QWidget* raiz, const std::string& nome) {
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->width() <= 0) continue;
      for (const QString& texto : TextosVisiveis(w)) {
        const QString t = texto.trimmed();
        EXPECT_FALSE(nomes.count(t)) << nome << ": " << w->objectName().toStdString() << " shows the name "
                                     << t.toStdString();
        EXPECT_FALSE(PareceIdentificador(t)) << nome << ": " << w->objectName().toStdString() << " shows "
                                             << t.toStdString();
        EXPECT_FALSE(NomeDeControle(t)) << nome << ": " << w->objectName().toStdString() << " shows "
                                        << t.toStdString();
      }
      // A caption's "&" marks a mnemonic: a label shows it only through
      // the field it names.
      if (auto* l = qobject_cast<QLabel*>(w); l && !l->buddy() && !Qt::mightBeRichText(l->text())) {
        EXPECT_FALSE(l->text().contains('&')) << nome << ": " << l->objectName().toStdString() << " shows "
                                             << l->text().toStdString();
      }
      // A button with no word on it (..., ?, +) and a picture say in their
      // tooltip what they are.
      static const QRegularExpression palavra(QStringLiteral("\\p{L}{2}"));
      if (auto* b = qobject_cast<QPushButton*>(w); b && !palavra.match(b->text()).hasMatch()) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << nome << ": the button " << b->objectName().toStdString() << " ("
                                             << b->text().toStdString() << ") says nothing";
      }
      if (semTexto.count(w->objectName())) {
        EXPECT_FALSE(w->toolTip().isEmpty()) << nome << ": " << w->objectName().toStdString() << " says nothing";
      }
      if (auto* l = qobject_cast<QLabel*>(w); l && !l->pixmap().isNull()) {
        EXPECT_FALSE(l->toolTip().isEmpty()) << nome << ": the picture " << l->objectName().toStdString()
                                             << " says nothing";
      }
      if (auto* form = qobject_cast<QFormLayout*>(w->layout())) {
        for (const QString& t : TitulosVazios(form))
          ADD_FAILURE() << nome << ": the heading " << t.toStdString() << " stands over nothing";
        for (const std::string& e : LinhasSemSentido(form)) ADD_FAILURE() << nome << ": " << e;
      }
      // Whatever a scroll area shows lies inside it; the others inside the
      // window, side to side.
      const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
      // The scroll area whose view holds it (its bars and corners are the
      // area's own, not its contents).
      QScrollArea* area = nullptr;
      for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget()) {
        auto* a = qobject_cast<QScrollArea*>(p);
        if (a && a->viewport()->isAncestorOf(w)) area = a;
      }
      if (area == nullptr || area->horizontalScrollBar()->isVisible()) {
        EXPECT_GE(r.left(), janela.left()) << nome << ": " << w->objectName().toStdString();
        EXPECT_LE(r.right(), janela.right()) << nome << ": " << w->objectName().toStdString();
      } else {
        auto* vista = area->viewport();
        const QRect v(vista->mapToGlobal(QPoint(0, 0)), vista->size());
        EXPECT_LE(r.right(), v.right() + 1) << nome << ": " << w->objectName().toStdString() << " cut off at the right";
        EXPECT_LE(v.right(), janela.right() + 1) << nome;
      }
    }
  };

  examinar(&j, "janela");
  j.grab().save(destino + "/janela.png", "PNG");
  // The pages are the configuration's: entered as a person does.
  qobject_cast<QPushButton*>(j.Vista().Widget("bConfig"))->click();
  Esperar();
  examinar(&j, "configurando");
  // What a technician sees after one click: Configurar, then SAT in the
  // tree (the README's pictures).
  ASSERT_TRUE(j.findChild<QWidget*>("folha_tsMonitor")->isVisible());
  j.grab().save(destino + "/clique-configurar.png", "PNG");
  auto* arvore = qobject_cast<QTreeWidget*>(j.Vista().Widget("TreeViewMenu"));
  ASSERT_NE(arvore, nullptr);
  const QList<QTreeWidgetItem*> sat = arvore->findItems(QStringLiteral("SAT"), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(sat.size(), 1);
  arvore->scrollToItem(sat.front());
  const QPoint ponto = arvore->visualItemRect(sat.front()).center();
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent clique(tipo, ponto, arvore->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                       tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(arvore->viewport(), &clique);
  }
  Esperar();
  EXPECT_TRUE(j.findChild<QWidget*>("folha_tsDadosSAT")->isVisible());
  EXPECT_TRUE(j.Vista().Widget("cbxModeloSAT")->isVisible());
  j.grab().save(destino + "/clique-sat.png", "PNG");
  for (const TDefPagina& def : TabelaPaginas()) {
    const std::string nome(def.Nome);
    SCOPED_TRACE(nome);
    QWidget* folha = j.findChild<QWidget*>(QString::fromStdString("folha_" + nome));
    ASSERT_NE(folha, nullptr);
    ASSERT_TRUE(j.Mostrar(folha));
    Esperar();
    ASSERT_TRUE(folha->isVisible());
    examinar(folha, nome);
    // The page holds fields of its own (or its inner pages do), and no
    // pane of it is a strip that scrolls a long page through a slit.
    int campos = 0;
    for (QWidget* w : folha->findChildren<QWidget*>()) {
      if (w->isVisible() && EhCampo(w)) ++campos;
    }
    EXPECT_GT(campos, 0) << nome << " holds no field";
    for (QScrollArea* area : folha->findChildren<QScrollArea*>()) {
      if (!area->isVisible() || !area->verticalScrollBar()->isVisible()) continue;
      EXPECT_GE(area->height(), kAlturaMinimaRolagem)
          << nome << ": a pane of " << area->height() << " pixels scrolls " << area->widget()->height();
    }
    // The page itself, and the whole window with it in front.
    const QString arquivo = destino + "/" + QString::fromStdString(nome) + ".png";
    ASSERT_TRUE(folha->grab().save(arquivo, "PNG"));
    EXPECT_FALSE(QImage(arquivo).isNull());
    ASSERT_TRUE(j.grab().save(destino + "/janela-" + QString::fromStdString(nome) + ".png", "PNG"));
  }
  j.hide();
}

// The case above in a child of this program on a private X server.
TEST(PaginasNoXvfb, EveryPageReadsAsTextAndFitsTheWindow) {
  if (std::getenv(kNaTela) != nullptr) GTEST_SKIP();
  if (!vero::testsupport::XvfbInstalado()) GTEST_SKIP() << "Xvfb missing";
  vero::testsupport::TXvfbPrivado x("1280x1024x24");
  char proprio[4096];
  const ssize_t n = ::readlink("/proc/self/exe", proprio, sizeof proprio - 1);
  ASSERT_GT(n, 0);
  proprio[n] = '\0';
  // The child runs the one case whole: the shard this one is in is not its.
  const std::string comando = x.Com("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " + std::string(kNaTela) +
                                    "=1 QT_QPA_PLATFORM=xcb LSAN_OPTIONS=suppressions=" +
                                    VERO_TEST_SOURCE_DIR "/lsan-dbus.supp '" + proprio +
                                    "' --gtest_filter=PaginasNaTela.* 2>&1");
  std::string saida;
  int status = -1;
  if (FILE* f = ::popen(comando.c_str(), "r")) {
    char b[4096];
    while (size_t lidos = std::fread(b, 1, sizeof b, f)) saida.append(b, lidos);
    status = ::pclose(f);
  }
  EXPECT_EQ(status, 0) << saida;
  EXPECT_NE(saida.find("[  PASSED  ] 1 test"), std::string::npos) << saida;
}

}  // namespace
}  // namespace vero::monitor::janela::teste
