#include "documents/core/xml/QuebrasIni.h"

#include <set>

#include "foundation/runtime/StringList.h"

namespace vero::documents {

namespace {

bool TemQuebra(std::string_view v) { return v.find_first_of("\r\n") != std::string_view::npos; }

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Maiusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Calls f(section, key, value) once for every key the look-ups find whose
// value passes the test: a section or key named twice is the first of its
// name, and turning it twice would undo an escaped backslash. A section
// none of whose lines passes is not looked at key by key.
template <typename T, typename F>
void CadaValor(vero::rtl::TCustomIniFile& ini, T&& teste, F&& f) {
  vero::rtl::TStringList secoes, linhas, chaves;
  ini.ReadSections(secoes);
  std::set<std::string> vistas;
  for (int s = 0; s < secoes.Count(); ++s) {
    if (!vistas.insert(Maiusculas(secoes[s])).second) continue;
    ini.ReadSectionValues(secoes[s], linhas);
    bool algum = false;
    for (int l = 0; l < linhas.Count() && !algum; ++l) algum = teste(std::string_view(linhas[l]));
    if (!algum) continue;
    ini.ReadSection(secoes[s], chaves);
    std::set<std::string> lidas;
    for (int k = 0; k < chaves.Count(); ++k) {
      if (!lidas.insert(Maiusculas(chaves[k])).second) continue;
      std::string_view v;
      if (ini.TryReadView(secoes[s], chaves[k], v) && teste(v)) f(secoes[s], chaves[k], v);
    }
  }
}

bool TemEscape(std::string_view v) { return v.find("\\X") != std::string_view::npos; }

}  // namespace

std::string EscaparQuebrasIni(std::string_view valor) {
  if (!TemQuebra(valor)) return std::string(valor);
  std::string r;
  r.reserve(valor.size() + 16);
  for (char c : valor) {
    switch (c) {
      case '\r': r += "\\X0D"; break;
      case '\n': r += "\\X0A"; break;
      case '\\': r += "\\X5C"; break;
      default: r += c;
    }
  }
  return r;
}

std::string DesfazerQuebrasIni(std::string_view valor) {
  if (!TemEscape(valor)) return std::string(valor);
  std::string r;
  r.reserve(valor.size());
  for (size_t i = 0; i < valor.size(); ++i) {
    if (valor[i] == '\\' && i + 3 < valor.size() && valor[i + 1] == 'X') {
      const int alto = Hexa(valor[i + 2]), baixo = Hexa(valor[i + 3]);
      const int codigo = alto < 0 || baixo < 0 ? -1 : alto * 16 + baixo;
      if (codigo == 0x0D || codigo == 0x0A || codigo == 0x5C) {
        r += static_cast<char>(codigo);
        i += 3;
        continue;
      }
    }
    r += valor[i];
  }
  return r;
}

void EscaparQuebrasIni(vero::rtl::TCustomIniFile& ini) {
  CadaValor(ini, TemQuebra, [&](const std::string& secao, const std::string& chave, std::string_view v) {
    ini.WriteString(secao, chave, EscaparQuebrasIni(v));
  });
}

void DesfazerQuebrasIni(vero::rtl::TCustomIniFile& ini) {
  CadaValor(ini, TemEscape, [&](const std::string& secao, const std::string& chave, std::string_view v) {
    ini.WriteString(secao, chave, DesfazerQuebrasIni(v));
  });
}

}  // namespace vero::documents
