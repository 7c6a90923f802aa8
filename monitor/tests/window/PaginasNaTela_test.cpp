// Every page of the page table opened in the window at 1024x680 on a real X
// server (a private Xvfb): what a person reads is Portuguese text, never a
// control's name or an enumeration's, and nothing visible is cut off at the
// window's sides. Each page is kept as a picture for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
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
  return {};
}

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
  for (const TDefControle& d : TabelaControles()) nomes.insert(QString::fromUtf8(d.Nome.data(), static_cast<int>(d.Nome.size())));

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
  for (const TDefPagina& def : TabelaPaginas()) {
    const std::string nome(def.Nome);
    SCOPED_TRACE(nome);
    QWidget* folha = j.findChild<QWidget*>(QString::fromStdString("folha_" + nome));
    ASSERT_NE(folha, nullptr);
    ASSERT_TRUE(j.Mostrar(folha));
    Esperar();
    ASSERT_TRUE(folha->isVisible());
    examinar(folha, nome);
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
