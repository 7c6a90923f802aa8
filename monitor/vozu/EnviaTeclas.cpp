#include "monitor/vozu/EnviaTeclas.h"

#include <algorithm>
#include <array>
#include <exception>

#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

namespace {

struct TNomeTecla {
  std::string_view Nome;
  std::uint8_t Codigo;
};

// Sorted by name in byte order: looked up by halving.
constexpr std::array<TNomeTecla, 41> kTeclasNomeadas{{
    {"BACKSPACE", 8}, {"BKSP", 8},    {"BREAK", 3},     {"BS", 8},       {"CAPSLOCK", 20}, {"CLEAR", 12},
    {"DEL", 46},      {"DELETE", 46}, {"DOWN", 40},     {"END", 35},     {"ENTER", 13},    {"ESC", 27},
    {"ESCAPE", 27},   {"F1", 112},    {"F10", 121},     {"F11", 122},    {"F12", 123},     {"F13", 124},
    {"F14", 125},     {"F15", 126},   {"F16", 127},     {"F2", 113},     {"F3", 114},      {"F4", 115},
    {"F5", 116},      {"F6", 117},    {"F7", 118},      {"F8", 119},     {"F9", 120},      {"HELP", 47},
    {"HOME", 36},     {"INS", 45},    {"LEFT", 37},     {"NUMLOCK", 144}, {"PGDN", 34},    {"PGUP", 33},
    {"PRTSC", 42},    {"RIGHT", 39},  {"SCROLLLOCK", 145}, {"TAB", 9},   {"UP", 38},
}};
static_assert(std::ranges::is_sorted(kTeclasNomeadas, {}, &TNomeTecla::Nome));

// The characters of a brace that are kept.
constexpr std::size_t kMaxNome = 20;
// A title is read up to this many characters for a prefix.
constexpr std::size_t kMaxTitulo = 260;

// One character at pos (the texts come in UTF-8), and the position after
// it; a byte that starts no valid sequence stands for itself.
char32_t LerCaractere(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  const int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 && b0 < 0xF0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
  if (extra == 0) {
    ++pos;
    return b0;
  }
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const std::size_t p = pos + k;
    if (p >= s.size() || (static_cast<unsigned char>(s[p]) & 0xC0) != 0x80) {
      ++pos;
      return b0;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[p]) & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

std::string CortarCaracteres(std::string_view s, std::size_t maximo) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < maximo && pos < s.size(); ++n) LerCaractere(s, pos);
  return std::string(s.substr(0, pos));
}

char MaiusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool ComecaSemCaixa(std::string_view titulo, std::string_view prefixo) {
  if (prefixo.size() > titulo.size()) return false;
  for (std::size_t i = 0; i < prefixo.size(); ++i) {
    if (MaiusculaAscii(titulo[i]) != MaiusculaAscii(prefixo[i])) return false;
  }
  return true;
}

// One call of SendKeys: the modifiers "+", "^" and "%" hold and the group
// that keeps them down.
class TLeitura {
 public:
  TLeitura(IDesktopTeclas& desktop, const TAvisoTeclas& aviso, bool aguardar)
      : fDesktop(desktop), fAviso(aviso), fAguardar(aguardar) {}

  // A modifier left down would shift every key typed on the desktop after
  // the call: whatever the text did, none stays down.
  ~TLeitura() {
    try {
      fGrupo = false;
      SoltarSeguradas();
    } catch (...) {
    }
  }

  bool Enviar(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size()) {
      switch (texto[i]) {
        case '+':
          Segurar(VK_SHIFT, fShift);
          ++i;
          break;
        case '^':
          Segurar(VK_CONTROL, fControl);
          ++i;
          break;
        case '%':
          Segurar(VK_MENU, fAlt);
          ++i;
          break;
        case '(':
          fGrupo = true;
          ++i;
          break;
        case ')':
          fGrupo = false;
          SoltarSeguradas();
          ++i;
          break;
        case '~':
          BaixarESoltar(VK_RETURN, 1, true);
          SoltarSeguradas();
          ++i;
          break;
        case '{':
          if (!Chave(texto, i)) return false;
          break;
        default: {
          const char32_t c = LerCaractere(texto, i);
          const int codigo = fDesktop.CodigoDoCaractere(c);
          if (codigo == -1) {
            Avisar("Invalid KeyName");
          } else {
            ComShift(codigo, 1);
            SoltarSeguradas();
          }
        }
      }
    }
    return true;
  }

 private:
  // The brace at i: its key sent and i past its "}"; false when it has
  // none.
  bool Chave(std::string_view texto, std::size_t& i) {
    if (texto.substr(i, 3) == "{{}") {
      ComShift((SHIFT_SHIFT << 8) | VK_ABRE_CHAVE, 1);
      SoltarSeguradas();
      i += 3;
      return true;
    }
    if (texto.substr(i, 3) == "{}}") {
      ComShift((SHIFT_SHIFT << 8) | VK_FECHA_CHAVE, 1);
      SoltarSeguradas();
      i += 3;
      return true;
    }
    const std::size_t fecha = texto.find('}', i + 1);
    if (fecha == std::string_view::npos) {
      Avisar("No Close");
      return false;
    }
    const std::string dentro = CortarCaracteres(vero::rtl::UpperCase(texto.substr(i + 1, fecha - i - 1)), kMaxNome);
    i = fecha + 1;
    std::string_view nome = dentro;
    int vezes = 1;
    if (const std::size_t branco = dentro.find(' '); branco != std::string::npos) {
      nome = std::string_view(dentro).substr(0, branco);
      vezes = vero::rtl::StrToInt(std::string_view(dentro).substr(branco + 1));
    }
    std::size_t pos = 0;
    int codigo = -1;
    if (!nome.empty()) {
      const char32_t c = LerCaractere(nome, pos);
      if (pos == nome.size()) {
        codigo = fDesktop.CodigoDoCaractere(c);
      } else if (auto vk = TeclaNomeada(nome)) {
        codigo = *vk;
      }
    }
    if (codigo == -1) {
      Avisar("Invalid Key Name");
      return true;
    }
    ComShift(codigo, vezes);
    SoltarSeguradas();
    return true;
  }

  void Evento(std::uint8_t vk, bool solta) {
    fDesktop.EventoTecla(vk, solta, TeclaEstendida(vk));
    if (fAguardar) fDesktop.ProcessarTeclado();
  }

  void BaixarESoltar(std::uint8_t vk, int vezes, bool soltar) {
    if (vk == VK_NUMLOCK) {
      fDesktop.AlternarNumLock();
      return;
    }
    for (int n = 0; n < vezes; ++n) {
      Evento(vk, false);
      if (soltar) Evento(vk, true);
    }
  }

  void ComShift(int codigo, int vezes) {
    const auto vk = static_cast<std::uint8_t>(codigo & 0xFF);
    const int bits = (codigo >> 8) & 0xFF;
    if (bits & SHIFT_SHIFT) Evento(VK_SHIFT, false);
    if (bits & SHIFT_CONTROL) Evento(VK_CONTROL, false);
    if (bits & SHIFT_ALT) Evento(VK_MENU, false);
    BaixarESoltar(vk, vezes, true);
    if (bits & SHIFT_SHIFT) Evento(VK_SHIFT, true);
    if (bits & SHIFT_CONTROL) Evento(VK_CONTROL, true);
    if (bits & SHIFT_ALT) Evento(VK_MENU, true);
  }

  void Segurar(std::uint8_t vk, bool& segura) {
    BaixarESoltar(vk, 1, false);
    segura = true;
  }

  void SoltarSeguradas() {
    if (fGrupo) return;
    for (auto [vk, segura] : {std::pair{VK_SHIFT, &fShift}, {VK_CONTROL, &fControl}, {VK_MENU, &fAlt}}) {
      if (*segura) {
        *segura = false;
        Evento(vk, true);
      }
    }
  }

  void Avisar(const std::string& texto) {
    if (fAviso) fAviso(texto);
  }

  IDesktopTeclas& fDesktop;
  const TAvisoTeclas& fAviso;
  bool fAguardar;
  bool fShift = false;
  bool fControl = false;
  bool fAlt = false;
  bool fGrupo = false;
};

}  // namespace

std::optional<std::uint8_t> TeclaNomeada(std::string_view nome) {
  const auto it = std::ranges::lower_bound(kTeclasNomeadas, nome, {}, &TNomeTecla::Nome);
  if (it == kTeclasNomeadas.end() || it->Nome != nome) return std::nullopt;
  return it->Codigo;
}

bool TeclaEstendida(std::uint8_t vk) { return (vk >= 33 && vk <= 40) || vk == 45 || vk == 46; }

bool TEnviaTeclas::SendKeys(const std::string& texto, bool aguardar) {
  if (texto.empty()) return false;
  TLeitura leitura(fDesktop, fAviso, aguardar);
  return leitura.Enviar(texto);
}

std::optional<std::uint64_t> TEnviaTeclas::EncontrarJanela(const std::string& titulo) {
  const std::vector<IDesktopTeclas::TJanela> janelas = fDesktop.Janelas();
  for (const auto& j : janelas) {
    if (j.Titulo == titulo) return j.Id;
  }
  for (const auto& j : janelas) {
    if (ComecaSemCaixa(std::string_view(j.Titulo).substr(0, kMaxTitulo), titulo)) return j.Id;
  }
  return std::nullopt;
}

bool TEnviaTeclas::AppExists(const std::string& titulo) { return EncontrarJanela(titulo).has_value(); }

bool TEnviaTeclas::AppActivate(const std::string& titulo) {
  const auto id = EncontrarJanela(titulo);
  return id && fDesktop.AtivarJanela(*id);
}

}  // namespace vero::monitor
