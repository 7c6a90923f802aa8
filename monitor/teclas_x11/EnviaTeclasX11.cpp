#include "monitor/teclas_x11/EnviaTeclasX11.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vero::monitor {

namespace {

// Virtual key → keysym: the named keys, the modifiers, and the main block
// as a US keyboard places it (the codes of the other layouts' punctuation
// keys are the same positions).
struct TVkKeysym {
  std::uint8_t Vk;
  KeySym Sym;
};

constexpr TVkKeysym kVkFixas[] = {
    {3, XK_Break},        {8, XK_BackSpace},    {9, XK_Tab},          {12, XK_Clear},     {13, XK_Return},
    {16, XK_Shift_L},     {17, XK_Control_L},   {18, XK_Alt_L},       {19, XK_Pause},     {20, XK_Caps_Lock},
    {27, XK_Escape},      {32, XK_space},       {33, XK_Prior},       {34, XK_Next},      {35, XK_End},
    {36, XK_Home},        {37, XK_Left},        {38, XK_Up},          {39, XK_Right},     {40, XK_Down},
    {42, XK_Print},       {45, XK_Insert},      {46, XK_Delete},      {47, XK_Help},      {0x6A, XK_KP_Multiply},
    {0x6B, XK_KP_Add},    {0x6D, XK_KP_Subtract}, {0x6E, XK_KP_Decimal}, {0x6F, XK_KP_Divide}, {144, XK_Num_Lock},
    {145, XK_Scroll_Lock}, {0xBA, XK_semicolon}, {0xBB, XK_equal},    {0xBC, XK_comma},   {0xBD, XK_minus},
    {0xBE, XK_period},    {0xBF, XK_slash},     {0xC0, XK_grave},     {0xDB, XK_bracketleft}, {0xDC, XK_backslash},
    {0xDD, XK_bracketright}, {0xDE, XK_apostrophe}, {0xE2, XK_less},
};

KeySym KeysymDoVk(std::uint8_t vk) {
  if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
  if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
  if (vk >= 0x60 && vk <= 0x69) return XK_KP_0 + (vk - 0x60);
  if (vk >= 112 && vk <= 135) return XK_F1 + (vk - 112);
  for (const auto& f : kVkFixas) {
    if (f.Vk == vk) return f.Sym;
  }
  return NoSymbol;
}

std::optional<std::uint8_t> VkDoKeysym(KeySym ks) {
  if (ks >= XK_0 && ks <= XK_9) return static_cast<std::uint8_t>('0' + (ks - XK_0));
  if (ks >= XK_a && ks <= XK_z) return static_cast<std::uint8_t>('A' + (ks - XK_a));
  if (ks >= XK_KP_0 && ks <= XK_KP_9) return static_cast<std::uint8_t>(0x60 + (ks - XK_KP_0));
  if (ks >= XK_F1 && ks <= XK_F24) return static_cast<std::uint8_t>(112 + (ks - XK_F1));
  for (const auto& f : kVkFixas) {
    if (f.Sym == ks) return f.Vk;
  }
  return std::nullopt;
}

// Codes no key of the table uses: given to keys of the layout outside it
// (a "ç" key, dead keys), so that they can be typed.
constexpr std::array<std::uint8_t, 35> kVkLivres = {
    0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xC1,
    0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2,
};

// The keysym of a character: Latin-1 keysyms are the character's own
// code, the others the Unicode range.
KeySym KeysymDoCaractere(char32_t c) {
  switch (c) {
    case '\t':
      return XK_Tab;
    case '\r':
    case '\n':
      return XK_Return;
    case '\b':
      return XK_BackSpace;
    case 0x1B:
      return XK_Escape;
    default:
      break;
  }
  if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) return static_cast<KeySym>(c);
  if (c > 0xFF && c <= 0x10FFFF) return 0x01000000 | static_cast<KeySym>(c);
  return NoSymbol;
}

std::string Latin1ParaUtf8(const unsigned char* s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    if (s[i] < 0x80) {
      out += static_cast<char>(s[i]);
    } else {
      out += static_cast<char>(0xC0 | (s[i] >> 6));
      out += static_cast<char>(0x80 | (s[i] & 0x3F));
    }
  }
  return out;
}

// Errors of the requests made while it lives are counted instead of
// ending the program (Xlib's own handler exits): a window may be gone
// between listing it and reading its name.
class TCapturaErros {
 public:
  explicit TCapturaErros(Display* d) : fDisplay(d) {
    XSync(fDisplay, False);
    sErros = 0;
    fAnterior = XSetErrorHandler(&Contar);
  }
  ~TCapturaErros() {
    XSync(fDisplay, False);
    XSetErrorHandler(fAnterior);
  }
  TCapturaErros(const TCapturaErros&) = delete;
  TCapturaErros& operator=(const TCapturaErros&) = delete;
  // True when some request failed until now.
  bool Falhou() {
    XSync(fDisplay, False);
    return sErros != 0;
  }

 private:
  static int Contar(Display*, XErrorEvent*) {
    ++sErros;
    return 0;
  }
  static inline int sErros = 0;
  Display* fDisplay;
  XErrorHandler fAnterior;
};

class TDesktopX11 final : public IDesktopTeclas {
 public:
  TDesktopX11(Display* d, std::function<void()> processarTeclado)
      : fDisplay(d), fProcessarTeclado(std::move(processarTeclado)) {
    fNetWmName = XInternAtom(fDisplay, "_NET_WM_NAME", False);
    fUtf8String = XInternAtom(fDisplay, "UTF8_STRING", False);
    fWmState = XInternAtom(fDisplay, "WM_STATE", False);
    fNetActiveWindow = XInternAtom(fDisplay, "_NET_ACTIVE_WINDOW", False);
    fNetSupported = XInternAtom(fDisplay, "_NET_SUPPORTED", False);
    fNetSupportingWmCheck = XInternAtom(fDisplay, "_NET_SUPPORTING_WM_CHECK", False);
  }
  ~TDesktopX11() override { XCloseDisplay(fDisplay); }
  TDesktopX11(const TDesktopX11&) = delete;
  TDesktopX11& operator=(const TDesktopX11&) = delete;

  int CodigoDoCaractere(char32_t c) override {
    const KeySym ks = KeysymDoCaractere(c);
    if (ks == NoSymbol) return -1;
    // Levels 1 and 2 of the first group are what Shift reaches; AltGr's
    // levels have no Shift, Control or Alt that would give them.
    int minimo = 0, maximo = 0;
    XDisplayKeycodes(fDisplay, &minimo, &maximo);
    for (int nivel = 0; nivel < 2; ++nivel) {
      for (int kc = minimo; kc <= maximo; ++kc) {
        if (XkbKeycodeToKeysym(fDisplay, static_cast<KeyCode>(kc), 0, nivel) != ks) continue;
        const auto vk = VkDaTecla(static_cast<KeyCode>(kc));
        if (!vk) return -1;
        return *vk | (nivel == 1 ? SHIFT_SHIFT << 8 : 0);
      }
    }
    return -1;
  }

  void EventoTecla(std::uint8_t vk, bool solta, bool /*estendida: the keysym tells the arrows from the pad*/) override {
    KeyCode kc = 0;
    if (auto it = fTeclasExtras.find(vk); it != fTeclasExtras.end()) {
      kc = it->second;
    } else if (const KeySym ks = KeysymDoVk(vk); ks != NoSymbol) {
      kc = XKeysymToKeycode(fDisplay, ks);
    }
    // A key the keyboard does not have is not sent.
    if (kc == 0) return;
    XTestFakeKeyEvent(fDisplay, kc, solta ? False : True, CurrentTime);
    XFlush(fDisplay);
  }

  void AlternarNumLock() override {
    unsigned int mascara = XkbKeysymToModifiers(fDisplay, XK_Num_Lock);
    if (mascara == 0) mascara = Mod2Mask;
    XkbStateRec estado{};
    if (XkbGetState(fDisplay, XkbUseCoreKbd, &estado) != Success) return;
    XkbLockModifiers(fDisplay, XkbUseCoreKbd, mascara, (estado.locked_mods & mascara) ? 0 : mascara);
    XFlush(fDisplay);
  }

  void ProcessarTeclado() override {
    // Every event sent has reached the server before the program looks
    // at its own input.
    XSync(fDisplay, False);
    if (fProcessarTeclado) fProcessarTeclado();
  }

  std::vector<TJanela> Janelas() override {
    TCapturaErros erros(fDisplay);
    std::vector<TJanela> janelas;
    const Window raiz = DefaultRootWindow(fDisplay);
    std::vector<Window> filhas = Filhas(raiz);
    // The tree lists the bottom of the stack first; the topmost window is
    // the first one taken.
    std::reverse(filhas.begin(), filhas.end());
    for (Window w : filhas) {
      // Under a window manager the program's window sits in a frame.
      const Window cliente = TemPropriedade(w, fWmState) ? w : Cliente(w, 3).value_or(w);
      if (auto titulo = Titulo(cliente)) janelas.push_back({static_cast<std::uint64_t>(cliente), *titulo});
    }
    return janelas;
  }

  bool AtivarJanela(std::uint64_t id) override {
    TCapturaErros erros(fDisplay);
    const auto w = static_cast<Window>(id);
    XWindowAttributes atributos{};
    if (!XGetWindowAttributes(fDisplay, w, &atributos)) return false;
    // Restore: an iconic window is mapped again (ICCCM).
    if (EstadoWm(w) == IconicState) XMapWindow(fDisplay, w);
    if (GerenteAtivaJanelas()) {
      XEvent ev{};
      ev.xclient.type = ClientMessage;
      ev.xclient.window = w;
      ev.xclient.message_type = fNetActiveWindow;
      ev.xclient.format = 32;
      ev.xclient.data.l[0] = 2;  // asked by a tool on the user's behalf
      ev.xclient.data.l[1] = CurrentTime;
      XSendEvent(fDisplay, DefaultRootWindow(fDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask,
                 &ev);
    } else {
      if (atributos.map_state != IsViewable) return false;
      XRaiseWindow(fDisplay, w);
      XSetInputFocus(fDisplay, w, RevertToParent, CurrentTime);
    }
    return !erros.Falhou();
  }

 private:
  // The virtual key of a key of the keyboard: its first keysym's, else one
  // of the free codes, kept for the key from then on.
  std::optional<std::uint8_t> VkDaTecla(KeyCode kc) {
    const KeySym base = XkbKeycodeToKeysym(fDisplay, kc, 0, 0);
    if (auto vk = VkDoKeysym(base); vk && XKeysymToKeycode(fDisplay, base) == kc) return vk;
    for (const auto& [vk, tecla] : fTeclasExtras) {
      if (tecla == kc) return vk;
    }
    if (fTeclasExtras.size() >= kVkLivres.size()) return std::nullopt;
    const std::uint8_t vk = kVkLivres[fTeclasExtras.size()];
    fTeclasExtras[vk] = kc;
    return vk;
  }

  std::vector<Window> Filhas(Window w) {
    Window raiz = 0, mae = 0;
    Window* filhas = nullptr;
    unsigned int n = 0;
    std::vector<Window> out;
    if (XQueryTree(fDisplay, w, &raiz, &mae, &filhas, &n) && filhas != nullptr) {
      out.assign(filhas, filhas + n);
    }
    if (filhas != nullptr) XFree(filhas);
    return out;
  }

  // The first window below w, at most that deep, that a window manager
  // marked as a program's window.
  std::optional<Window> Cliente(Window w, int profundidade) {
    if (profundidade == 0) return std::nullopt;
    for (Window f : Filhas(w)) {
      if (TemPropriedade(f, fWmState)) return f;
      if (auto c = Cliente(f, profundidade - 1)) return c;
    }
    return std::nullopt;
  }

  bool TemPropriedade(Window w, Atom propriedade) {
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    const bool tem = XGetWindowProperty(fDisplay, w, propriedade, 0, 0, False, AnyPropertyType, &tipo, &formato, &n,
                                        &resto, &dados) == Success &&
                     tipo != None;
    if (dados != nullptr) XFree(dados);
    return tem;
  }

  long EstadoWm(Window w) {
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    long estado = WithdrawnState;
    if (XGetWindowProperty(fDisplay, w, fWmState, 0, 2, False, fWmState, &tipo, &formato, &n, &resto, &dados) ==
            Success &&
        dados != nullptr && formato == 32 && n >= 1) {
      estado = reinterpret_cast<long*>(dados)[0];
    }
    if (dados != nullptr) XFree(dados);
    return estado;
  }

  // _NET_WM_NAME in UTF-8, else WM_NAME.
  std::optional<std::string> Titulo(Window w) {
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    std::optional<std::string> titulo;
    if (XGetWindowProperty(fDisplay, w, fNetWmName, 0, 1024, False, fUtf8String, &tipo, &formato, &n, &resto,
                           &dados) == Success &&
        tipo == fUtf8String && formato == 8 && dados != nullptr) {
      titulo = std::string(reinterpret_cast<char*>(dados), n);
    }
    if (dados != nullptr) XFree(dados);
    if (titulo) return titulo;
    XTextProperty texto{};
    if (!XGetWMName(fDisplay, w, &texto) || texto.value == nullptr) return std::nullopt;
    if (texto.encoding == XA_STRING) {
      titulo = Latin1ParaUtf8(texto.value, texto.nitems);
    } else if (texto.encoding == fUtf8String) {
      titulo = std::string(reinterpret_cast<char*>(texto.value), texto.nitems);
    } else {
      char** lista = nullptr;
      int partes = 0;
      if (Xutf8TextPropertyToTextList(fDisplay, &texto, &lista, &partes) >= Success && lista != nullptr &&
          partes > 0) {
        titulo = lista[0];
      } else {
        titulo = std::string(reinterpret_cast<char*>(texto.value), texto.nitems);
      }
      if (lista != nullptr) XFreeStringList(lista);
    }
    XFree(texto.value);
    return titulo;
  }

  // A running window manager that says it activates windows on request; a
  // property left behind by one that ended does not count.
  bool GerenteAtivaJanelas() {
    const Window raiz = DefaultRootWindow(fDisplay);
    auto janelaDe = [&](Window w) -> std::optional<Window> {
      Atom tipo = None;
      int formato = 0;
      unsigned long n = 0, resto = 0;
      unsigned char* dados = nullptr;
      std::optional<Window> out;
      if (XGetWindowProperty(fDisplay, w, fNetSupportingWmCheck, 0, 1, False, XA_WINDOW, &tipo, &formato, &n,
                             &resto, &dados) == Success &&
          dados != nullptr && tipo == XA_WINDOW && n == 1) {
        out = reinterpret_cast<Window*>(dados)[0];
      }
      if (dados != nullptr) XFree(dados);
      return out;
    };
    const auto verificacao = janelaDe(raiz);
    if (!verificacao || janelaDe(*verificacao) != verificacao) return false;
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    bool ativa = false;
    if (XGetWindowProperty(fDisplay, raiz, fNetSupported, 0, 4096, False, XA_ATOM, &tipo, &formato, &n, &resto,
                           &dados) == Success &&
        dados != nullptr && tipo == XA_ATOM) {
      const Atom* atomos = reinterpret_cast<Atom*>(dados);
      ativa = std::find(atomos, atomos + n, fNetActiveWindow) != atomos + n;
    }
    if (dados != nullptr) XFree(dados);
    return ativa;
  }

  Display* fDisplay;
  std::function<void()> fProcessarTeclado;
  // Keys of the layout outside the table, by the free code they were given.
  std::map<std::uint8_t, KeyCode> fTeclasExtras;
  Atom fNetWmName;
  Atom fUtf8String;
  Atom fWmState;
  Atom fNetActiveWindow;
  Atom fNetSupported;
  Atom fNetSupportingWmCheck;
};

class TEnviaTeclasX11 final : public IVozuEnviaTeclas {
 public:
  TEnviaTeclasX11(Display* d, TAvisoTeclas aviso, std::function<void()> processarTeclado)
      : fDesktop(d, std::move(processarTeclado)), fTeclas(fDesktop, std::move(aviso)) {}

  bool SendKeys(const std::string& texto, bool aguardar) override { return fTeclas.SendKeys(texto, aguardar); }
  bool AppActivate(const std::string& titulo) override { return fTeclas.AppActivate(titulo); }
  bool AppExists(const std::string& titulo) override { return fTeclas.AppExists(titulo); }

 private:
  TDesktopX11 fDesktop;
  TEnviaTeclas fTeclas;
};

}  // namespace

std::unique_ptr<IVozuEnviaTeclas> CriarEnviaTeclasX11(TAvisoTeclas aviso, std::function<void()> processarTeclado,
                                                      const char* display) {
  Display* d = XOpenDisplay(display);
  if (d == nullptr) return nullptr;
  int evento = 0, erro = 0, maior = 0, menor = 0;
  if (!XTestQueryExtension(d, &evento, &erro, &maior, &menor)) {
    XCloseDisplay(d);
    return nullptr;
  }
  return std::make_unique<TEnviaTeclasX11>(d, std::move(aviso), std::move(processarTeclado));
}

}  // namespace vero::monitor
