#include "monitor/vozu/EnviaTeclas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {
namespace {

using Eventos = std::vector<std::string>;

// A desktop that writes down what reaches it: "D9" / "U9" a key going down
// or up, "x" after the code of an extended key, "NUM" a Num Lock flip, "P"
// the program's keyboard input handled, "!" and the text a box shown.
// Its layout is a small US one.
class DesktopGravador : public IDesktopTeclas {
 public:
  Eventos eventos;
  std::vector<TJanela> janelas;
  bool recusarAtivacao = false;
  std::vector<std::uint64_t> ativadas;

  int CodigoDoCaractere(char32_t c) override {
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return 0x100 | static_cast<int>(c);
    if (c >= '0' && c <= '9') return static_cast<int>(c);
    static const std::map<char32_t, int> outros = {
        {' ', 32}, {'=', 0xBB}, {'+', 0x1BB}, {'[', 219}, {'{', 0x1DB}, {'~', 0x1C0}, {'@', 0x132},
        {U'€', 0x645},  // AltGr+E: Control and Alt
    };
    const auto it = outros.find(c);
    return it == outros.end() ? -1 : it->second;
  }
  void EventoTecla(std::uint8_t vk, bool solta, bool estendida) override {
    eventos.push_back((solta ? "U" : "D") + std::to_string(vk) + (estendida ? "x" : ""));
  }
  void AlternarNumLock() override { eventos.push_back("NUM"); }
  void ProcessarTeclado() override { eventos.push_back("P"); }
  std::vector<TJanela> Janelas() override { return janelas; }
  bool AtivarJanela(std::uint64_t id) override {
    ativadas.push_back(id);
    return !recusarAtivacao;
  }
};

class EnviaTeclasTeste : public ::testing::Test {
 protected:
  DesktopGravador desktop;
  TEnviaTeclas teclas{desktop, [this](const std::string& texto) { desktop.eventos.push_back("!" + texto); }};
};

struct CasoTeclas {
  std::string texto;
  bool resultado;
  Eventos eventos;
};

TEST_F(EnviaTeclasTeste, KeyTextBecomesKeyEvents) {
  const std::string tab16Zeros2 = "{TAB " + std::string(16, '0') + "2}";
  const CasoTeclas casos[] = {
      {"%{TAB}", true, {"D18", "D9", "U9", "U18"}},
      {"+(ab)", true, {"D16", "D65", "U65", "D66", "U66", "U16"}},
      {"+ab", true, {"D16", "D65", "U65", "U16", "D66", "U66"}},
      {"{LEFT 3}", true, {"D37x", "U37x", "D37x", "U37x", "D37x", "U37x"}},
      {"{left 3}", true, {"D37x", "U37x", "D37x", "U37x", "D37x", "U37x"}},
      {"{NUMLOCK}", true, {"NUM"}},
      {"{NUMLOCK 3}", true, {"NUM"}},
      {"{ENTR}x", true, {"!Invalid Key Name", "D88", "U88"}},
      {"{TAB", false, {"!No Close"}},
      {"ab{TAB", false, {"D65", "U65", "D66", "U66", "!No Close"}},
      {"", false, {}},
      // Upper case through the layout's Shift; a held Shift goes down twice.
      {"A", true, {"D16", "D65", "U65", "U16"}},
      {"+A", true, {"D16", "D16", "D65", "U65", "U16", "U16"}},
      {"~", true, {"D13", "U13"}},
      {"+~x", true, {"D16", "D13", "U13", "U16", "D88", "U88"}},
      // In a group Enter keeps the modifiers down.
      {"^(~x)y", true, {"D17", "D13", "U13", "D88", "U88", "U17", "D89", "U89"}},
      {"{{}", true, {"D16", "D219", "U219", "U16"}},
      {"{}}", true, {"D16", "D221", "U221", "U16"}},
      // One character in braces goes through the layout, upper-cased.
      {"{+}", true, {"D16", "D187", "U187", "U16"}},
      {"{a}", true, {"D16", "D65", "U65", "U16"}},
      {"{@ 2}", true, {"D16", "D50", "U50", "D50", "U50", "U16"}},
      {"{}", true, {"!Invalid Key Name"}},
      {"{ENTR", false, {"!No Close"}},
      // Shift, Control, Alt down in that order and up in the same order.
      {"€", true, {"D17", "D18", "D69", "U69", "U17", "U18"}},
      {"çx", true, {"!Invalid KeyName", "D88", "U88"}},
      {"{ç}x", true, {"!Invalid Key Name", "D88", "U88"}},
      {"{DEL}{INS}{PGUP}{PGDN}{HOME}{END}{UP}{DOWN}{RIGHT}",
       true,
       {"D46x", "U46x", "D45x", "U45x", "D33x", "U33x", "D34x", "U34x", "D36x", "U36x", "D35x", "U35x", "D38x",
        "U38x", "D40x", "U40x", "D39x", "U39x"}},
      {"{BREAK}{F16}{BKSP}{PRTSC}{SCROLLLOCK}{HELP}{CLEAR}{ESCAPE}{CAPSLOCK}",
       true,
       {"D3", "U3", "D127", "U127", "D8", "U8", "D42", "U42", "D145", "U145", "D47", "U47", "D12", "U12", "D27",
        "U27", "D20", "U20"}},
      {"{F1}{F10}{F9}{BACKSPACE}{BS}{DELETE}{ENTER}{ESC}{TAB}",
       true,
       {"D112", "U112", "D121", "U121", "D120", "U120", "D8", "U8", "D8", "U8", "D46x", "U46x", "D13", "U13",
        "D27", "U27", "D9", "U9"}},
      {"{TAB 2}{TAB 0}", true, {"D9", "U9", "D9", "U9"}},
      // Only 20 characters in braces are kept: the "2" is cut, the count is 0.
      {tab16Zeros2, true, {}},
      {"^{ESC}x", true, {"D17", "D27", "U27", "U17", "D88", "U88"}},
      {")a", true, {"D65", "U65"}},
      // Nothing stays held once the call is over.
      {"%", true, {"D18", "U18"}},
      {"+(ab", true, {"D16", "D65", "U65", "D66", "U66", "U16"}},
      {"^a{TAB", false, {"D17", "D65", "U65", "U17", "!No Close"}},
      {"^{TAB", false, {"D17", "!No Close", "U17"}},
  };
  for (const auto& caso : casos) {
    desktop.eventos.clear();
    EXPECT_EQ(teclas.SendKeys(caso.texto, false), caso.resultado) << caso.texto;
    EXPECT_EQ(desktop.eventos, caso.eventos) << caso.texto;
  }
}

TEST_F(EnviaTeclasTeste, WaitFlagHandlesTheProgramsInputAfterEachEvent) {
  EXPECT_TRUE(teclas.SendKeys("+a", true));
  EXPECT_EQ(desktop.eventos, (Eventos{"D16", "P", "D65", "P", "U65", "P", "U16", "P"}));
}

TEST_F(EnviaTeclasTeste, BadRepeatCountRaisesAfterTheKeysBefore) {
  for (const char* texto : {"a+{TAB x}", "a+{TAB 3 }", "a+{ }"}) {
    desktop.eventos.clear();
    EXPECT_THROW(teclas.SendKeys(texto, false), vero::rtl::EConvertError) << texto;
    EXPECT_EQ(desktop.eventos, (Eventos{"D65", "U65", "D16", "U16"})) << texto;
  }
  try {
    teclas.SendKeys("{LEFT tres}", false);
    FAIL();
  } catch (const vero::rtl::EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"TRES\" is an invalid integer");
  }
}

TEST(TeclasNomeadas, LooksUpEveryNameOfTheTableAndNoOther) {
  const std::map<std::string, int> esperadas = {
      {"BACKSPACE", 8}, {"BKSP", 8},     {"BREAK", 3},      {"BS", 8},    {"CAPSLOCK", 20}, {"CLEAR", 12},
      {"DEL", 46},      {"DELETE", 46},  {"DOWN", 40},      {"END", 35},  {"ENTER", 13},    {"ESC", 27},
      {"ESCAPE", 27},   {"F1", 112},     {"F10", 121},      {"F11", 122}, {"F12", 123},     {"F13", 124},
      {"F14", 125},     {"F15", 126},    {"F16", 127},      {"F2", 113},  {"F3", 114},      {"F4", 115},
      {"F5", 116},      {"F6", 117},     {"F7", 118},       {"F8", 119},  {"F9", 120},      {"HELP", 47},
      {"HOME", 36},     {"INS", 45},     {"LEFT", 37},      {"NUMLOCK", 144}, {"PGDN", 34}, {"PGUP", 33},
      {"PRTSC", 42},    {"RIGHT", 39},   {"SCROLLLOCK", 145}, {"TAB", 9}, {"UP", 38},
  };
  ASSERT_EQ(esperadas.size(), 41u);
  for (const auto& [nome, codigo] : esperadas) {
    const auto vk = TeclaNomeada(nome);
    ASSERT_TRUE(vk.has_value()) << nome;
    EXPECT_EQ(*vk, codigo) << nome;
  }
  for (const char* nome : {"", "A", "tab", "F17", "F0", "ENTR", "TABS", "ZZZ", "BACK"}) {
    EXPECT_FALSE(TeclaNomeada(nome).has_value()) << nome;
  }
}

struct CasoJanela {
  std::string titulo;
  std::uint64_t encontrada;  // 0: none
};

TEST_F(EnviaTeclasTeste, FindsWindowsByExactTitleThenByItsFirstLetters) {
  desktop.janelas = {{1, "Bloco de notas"}, {2, "Calculadora"}, {3, "calc"}, {4, "Caixa Registradora"},
                     {5, std::string(300, 'x')}, {6, "ÁGUA"}};
  const CasoJanela casos[] = {
      {"Calculadora", 2},
      // The exact title wins over an earlier window it begins.
      {"calc", 3},
      {"CALC", 2},
      {"Ca", 2},
      {"cAIXA reg", 4},
      {"notas", 0},
      {"Calculadora Científica", 0},
      {std::string(260, 'x'), 5},
      {std::string(261, 'x'), 0},
      // Only ASCII letters are compared without case.
      {"água", 0},
      {"ÁG", 6},
  };
  for (const auto& caso : casos) {
    const auto id = teclas.EncontrarJanela(caso.titulo);
    EXPECT_EQ(id.value_or(0), caso.encontrada) << caso.titulo;
    EXPECT_EQ(teclas.AppExists(caso.titulo), caso.encontrada != 0) << caso.titulo;
  }
}

TEST_F(EnviaTeclasTeste, AppActivateActivatesTheWindowFound) {
  desktop.janelas = {{7, "Bloco de notas"}, {8, "Calculadora"}};
  EXPECT_TRUE(teclas.AppActivate("calcul"));
  EXPECT_FALSE(teclas.AppActivate("Planilha"));
  desktop.recusarAtivacao = true;
  EXPECT_FALSE(teclas.AppActivate("Bloco"));
  EXPECT_EQ(desktop.ativadas, (std::vector<std::uint64_t>{8, 7}));
}

}  // namespace
}  // namespace vero::monitor
