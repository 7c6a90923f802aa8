#include "monitor/teclas_x11/EnviaTeclasX11.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"
#include "testsupport/x11/XvfbPrivado.h"

namespace vero::monitor {
namespace {

using Linhas = std::vector<std::string>;
using vero::testsupport::Esperar;
using vero::testsupport::TGravadorTeclas;
using vero::testsupport::TToolSandbox;
using vero::testsupport::TXvfbPrivado;

class EnviaTeclasX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (vero::testsupport::XvfbInstalado()) x = new TXvfbPrivado;
  }
  static void TearDownTestSuite() {
    delete x;
    x = nullptr;
  }
  void SetUp() override {
    if (x == nullptr) GTEST_SKIP() << "Xvfb is not installed";
    // A busy server may refuse a connection for a moment after the last
    // test's went away: try again until a deadline.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      teclas = CriarEnviaTeclasX11([this](const std::string& texto) { avisos.push_back(texto); }, {},
                                   x->Display.c_str());
      if (teclas == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (teclas == nullptr && std::chrono::steady_clock::now() < limite);
    ASSERT_NE(teclas, nullptr);
  }

  std::unique_ptr<TGravadorTeclas> Gravador(const std::string& titulo, std::vector<std::string> opcoes = {}) {
    return std::make_unique<TGravadorTeclas>(VERO_GRAVADOR_TECLAS, *x, pasta, titulo, std::move(opcoes));
  }
  std::string Xdotool(const std::string& args) const {
    return vero::rtl::Trim(pasta.Run(x->Com("xdotool " + args)).output);
  }
  bool FocoEm(const TGravadorTeclas& g) const {
    return Esperar([&] { return Xdotool("getwindowfocus") == g.Id; });
  }

  static inline TXvfbPrivado* x = nullptr;
  TToolSandbox pasta{"vero-teclas-x11"};
  std::unique_ptr<IVozuEnviaTeclas> teclas;
  Linhas avisos;
};

struct CasoX11 {
  std::string texto;
  Linhas eventos;  // up to the Escape sent after the text
  Linhas avisos;
};

TEST_F(EnviaTeclasX11, TypesIntoTheFocusedWindow) {
  const auto gravador = Gravador("Gravador de teclas", {"--foco"});
  ASSERT_TRUE(FocoEm(*gravador));
  const Linhas esc = {"D Escape", "U Escape"};
  auto com = [](Linhas l, const Linhas& fim) {
    l.insert(l.end(), fim.begin(), fim.end());
    return l;
  };
  const CasoX11 casos[] = {
      {"%{TAB}", com({"D Alt_L", "D Tab A", "U Tab A", "U Alt_L A"}, esc), {}},
      {"+(ab)", com({"D Shift_L", "D a S", "U a S", "D b S", "U b S", "U Shift_L S"}, esc), {}},
      {"+ab", com({"D Shift_L", "D a S", "U a S", "U Shift_L S", "D b", "U b"}, esc), {}},
      {"{LEFT 3}", com({"D Left", "U Left", "D Left", "U Left", "D Left", "U Left"}, esc), {}},
      {"{ENTR}x", com({"D x", "U x"}, esc), {"Invalid Key Name"}},
      // Num Lock changes without a key event of its own; the next key
      // shows it on, the second flip off again.
      {"{NUMLOCK}", {"D Escape N", "U Escape N"}, {}},
      {"{NUMLOCK}", esc, {}},
      // Characters through the display's layout.
      {"A@", com({"D Shift_L", "D a S", "U a S", "U Shift_L S", "D Shift_L", "D 2 S", "U 2 S", "U Shift_L S"}, esc),
       {}},
      {"{{}~", com({"D Shift_L", "D bracketleft S", "U bracketleft S", "U Shift_L S", "D Return", "U Return"}, esc),
       {}},
      {"^{F5}{DEL}", com({"D Control_L", "D F5 C", "U F5 C", "U Control_L C", "D Delete", "U Delete"}, esc), {}},
  };
  for (const auto& caso : casos) {
    avisos.clear();
    const std::size_t antes = gravador->Linhas().size();
    EXPECT_TRUE(teclas->SendKeys(caso.texto, true)) << caso.texto;
    ASSERT_TRUE(teclas->SendKeys("{ESC}", true));
    Linhas novas;
    ASSERT_TRUE(Esperar([&] {
      const Linhas todas = gravador->Linhas();
      novas.assign(todas.begin() + static_cast<std::ptrdiff_t>(antes), todas.end());
      return !novas.empty() && novas.back().starts_with("U Escape");
    })) << caso.texto;
    EXPECT_EQ(novas, caso.eventos) << caso.texto;
    EXPECT_EQ(avisos, caso.avisos) << caso.texto;
  }
}

TEST_F(EnviaTeclasX11, UnclosedBraceSendsTheKeysBeforeIt) {
  const auto gravador = Gravador("Gravador de teclas", {"--foco"});
  ASSERT_TRUE(FocoEm(*gravador));
  EXPECT_FALSE(teclas->SendKeys("q{TAB", false));
  EXPECT_EQ(avisos, Linhas{"No Close"});
  ASSERT_TRUE(Esperar([&] { return gravador->Linhas().size() >= 3; }));
  EXPECT_EQ(gravador->Linhas(), (Linhas{"janela " + gravador->Id, "D q", "U q"}));
}

struct CasoTitulo {
  std::string titulo;
  bool existe;
};

TEST_F(EnviaTeclasX11, FindsAndActivatesWindowsByTitle) {
  const auto alfa = Gravador("Gravador Alfa", {"--foco"});
  // Only WM_NAME, in Latin-1.
  const auto beta = Gravador("Beta Ótima", {"--sem-net-wm-name"});
  // _NET_WM_NAME is the title when both are there.
  const auto caixa = Gravador("Caixa Ação", {"--wm-name", "Janela Antiga"});
  ASSERT_TRUE(FocoEm(*alfa));
  // The display has them under these names (xdotool reads WM_NAME).
  EXPECT_EQ(Xdotool("search --name '^Gravador Alfa$'"), alfa->Id);
  EXPECT_EQ(Xdotool("search --name '^Beta'"), beta->Id);
  EXPECT_EQ(Xdotool("search --name '^Janela Antiga$'"), caixa->Id);
  // Letters from the middle of a title that is there find nothing.
  EXPECT_EQ(Xdotool("search --name 'Alfa'"), alfa->Id);

  const CasoTitulo casos[] = {
      {"Gravador Alfa", true}, {"gravador al", true}, {"Alfa", false},     {"Beta Ótima", true},
      {"BETA Ó", true},        {"beta ó", false},     {"Caixa Ação", true}, {"cAIXA a", true},
      {"Ação", false},         {"Planilha", false},   {"Janela", false},
  };
  for (const auto& caso : casos) EXPECT_EQ(teclas->AppExists(caso.titulo), caso.existe) << caso.titulo;

  EXPECT_TRUE(teclas->AppActivate("beta"));
  EXPECT_TRUE(FocoEm(*beta));
  EXPECT_TRUE(teclas->AppActivate("caixa a"));
  EXPECT_TRUE(FocoEm(*caixa));
  EXPECT_FALSE(teclas->AppActivate("Planilha"));
  EXPECT_EQ(Xdotool("getwindowfocus"), caixa->Id);

  // The keys go to the window activated.
  ASSERT_TRUE(teclas->SendKeys("z", true));
  EXPECT_TRUE(Esperar([&] { return caixa->Linhas().size() >= 3; }));
  EXPECT_EQ(caixa->Linhas(), (Linhas{"janela " + caixa->Id, "D z", "U z"}));
  EXPECT_EQ(alfa->Linhas().size(), 1u);
}

TEST(EnviaTeclasX11SemTela, NoSenderWithoutADisplay) {
  EXPECT_EQ(CriarEnviaTeclasX11({}, {}, "unix:65000"), nullptr);
}

}  // namespace
}  // namespace vero::monitor
