// Test support: a plain Xlib window that writes every key event it gets to
// a file, one line each: "D" (down) or "U" (up), the key's first keysym and
// the modifiers held as the event came (S Shift, C Control, A Alt, N Num
// Lock), as in "D Tab A". Its first line is "janela <id>" once it is mapped
// (and focused, when asked).
//
//   gravador_teclas_x11 DISPLAY TITLE FILE [--foco] [--sem-net-wm-name] [--wm-name OTHER]
//
// The title goes to _NET_WM_NAME (UTF-8) and WM_NAME (Latin-1);
// --sem-net-wm-name leaves the first out, --wm-name gives WM_NAME another
// text.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Utf8ParaLatin1(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < s.size()) {
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: %s DISPLAY TITULO ARQUIVO [--foco] [--sem-net-wm-name] [--wm-name OUTRO]\n", argv[0]);
    return 2;
  }
  const std::string titulo = argv[2];
  std::string wmName = titulo;
  bool foco = false, comNetWmName = true;
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--foco") == 0) foco = true;
    if (std::strcmp(argv[i], "--sem-net-wm-name") == 0) comNetWmName = false;
    if (std::strcmp(argv[i], "--wm-name") == 0 && i + 1 < argc) wmName = argv[++i];
  }
  Display* d = XOpenDisplay(argv[1]);
  if (d == nullptr) return 1;
  std::FILE* saida = std::fopen(argv[3], "w");
  if (saida == nullptr) return 1;

  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 100, 0, 0, 0);
  const std::string latin1 = Utf8ParaLatin1(wmName);
  XTextProperty texto{};
  texto.value = reinterpret_cast<unsigned char*>(const_cast<char*>(latin1.c_str()));
  texto.encoding = XA_STRING;
  texto.format = 8;
  texto.nitems = latin1.size();
  XSetWMName(d, w, &texto);
  if (comNetWmName) {
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(titulo.data()),
                    static_cast<int>(titulo.size()));
  }
  XSelectInput(d, w, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  XMapWindow(d, w);
  for (;;) {
    XEvent ev;
    XNextEvent(d, &ev);
    if (ev.type == MapNotify) break;
  }
  if (foco) XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
  std::fprintf(saida, "janela %lu\n", static_cast<unsigned long>(w));
  std::fflush(saida);

  const unsigned int numLock = XkbKeysymToModifiers(d, XK_Num_Lock);
  for (;;) {
    XEvent ev;
    XNextEvent(d, &ev);
    if (ev.type != KeyPress && ev.type != KeyRelease) continue;
    const KeySym ks = XkbKeycodeToKeysym(d, static_cast<KeyCode>(ev.xkey.keycode), 0, 0);
    const char* nome = XKeysymToString(ks);
    std::string mods;
    if (ev.xkey.state & ShiftMask) mods += 'S';
    if (ev.xkey.state & ControlMask) mods += 'C';
    if (ev.xkey.state & Mod1Mask) mods += 'A';
    if (numLock != 0 && (ev.xkey.state & numLock)) mods += 'N';
    std::fprintf(saida, "%s %s%s%s\n", ev.type == KeyPress ? "D" : "U", nome ? nome : "?", mods.empty() ? "" : " ",
                 mods.c_str());
    std::fflush(saida);
  }
}
