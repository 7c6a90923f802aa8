#include "foundation/json/LeitorJSON.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

#include "foundation/runtime/Utf8.h"

namespace vero::foundation {

namespace {

using TTipo = TDocumentoJSON::TTipo;

inline bool Branco(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline void PularBrancos(std::string_view s, size_t& p) {
  while (p < s.size() && Branco(static_cast<unsigned char>(s[p]))) ++p;
}

inline int Hexa(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at p (after "\u"); -1 when they are not.
inline int32_t QuatroHexa(std::string_view s, size_t p) {
  if (p + 4 > s.size()) return -1;
  int32_t v = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int h = Hexa(static_cast<unsigned char>(s[p + k]));
    if (h < 0) return -1;
    v = (v << 4) | h;
  }
  return v;
}

inline bool Continuacao(std::string_view s, size_t p, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
  if (p >= s.size()) return false;
  const auto b = static_cast<unsigned char>(s[p]);
  return b >= lo && b <= hi;
}

// Bytes a string may hold as they are: printable ASCII but the quote and
// the backslash.
struct TTabelaSimples {
  bool v[256];
  constexpr TTabelaSimples() : v() {
    for (int c = 0x20; c < 0x80; ++c) v[c] = c != '"' && c != '\\';
  }
};
constexpr TTabelaSimples kSimples;

// strtod under the C locale, for the numbers from_chars leaves out of range
// (overflow to infinity, underflow to zero), as strtod gives them.
double RealForaDeFaixa(std::string_view s) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string copia(s);
  return strtod_l(copia.c_str(), nullptr, c);
}

}  // namespace

size_t SequenciaUtf8(std::string_view s, size_t p) {
  const auto b = static_cast<unsigned char>(s[p]);
  if (b >= 0xC2 && b <= 0xDF) return Continuacao(s, p + 1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    const unsigned char lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    return Continuacao(s, p + 1, lo, hi) && Continuacao(s, p + 2) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    const unsigned char lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    return Continuacao(s, p + 1, lo, hi) && Continuacao(s, p + 2) && Continuacao(s, p + 3) ? 4 : 0;
  }
  return 0;
}

bool TDocumentoJSON::LerTexto(size_t& p, TNo& no) {
  // p is after the opening quote.
  const std::string_view s(texto_);
  const size_t inicio = p;
  size_t extraInicio = 0;
  bool escapado = false;
  size_t corrido = p;  // start of the bytes not yet copied to the side buffer
  while (true) {
    while (p + 8 <= s.size() && OitoBytesSimples(s.data() + p)) p += 8;
    while (p < s.size() && kSimples.v[static_cast<unsigned char>(s[p])]) ++p;
    if (p >= s.size()) return false;
    const auto c = static_cast<unsigned char>(s[p]);
    if (c == '"') break;
    if (c >= 0x80) {
      const size_t n = SequenciaUtf8(s, p);
      if (n == 0) return false;
      p += n;
      continue;
    }
    if (c != '\\') return false;  // a control character
    if (!escapado) {
      escapado = true;
      extraInicio = extra_.size();
    }
    extra_.append(s.data() + corrido, p - corrido);
    if (p + 1 >= s.size()) return false;
    const char e = s[p + 1];
    p += 2;
    switch (e) {
      case '"': extra_ += '"'; break;
      case '\\': extra_ += '\\'; break;
      case '/': extra_ += '/'; break;
      case 'b': extra_ += '\b'; break;
      case 'f': extra_ += '\f'; break;
      case 'n': extra_ += '\n'; break;
      case 'r': extra_ += '\r'; break;
      case 't': extra_ += '\t'; break;
      case 'u': {
        int32_t cp = QuatroHexa(s, p);
        if (cp < 0) return false;
        p += 4;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // A high surrogate stands only with a low one straight after.
          if (p + 1 >= s.size() || s[p] != '\\' || s[p + 1] != 'u') return false;
          const int32_t baixo = QuatroHexa(s, p + 2);
          if (baixo < 0xDC00 || baixo > 0xDFFF) return false;
          p += 6;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          return false;
        }
        vero::rtl::AppendUtf8(extra_, static_cast<char32_t>(cp));
        break;
      }
      default: return false;
    }
    corrido = p;
  }
  no.Tipo = TTipo::Texto;
  if (escapado) {
    extra_.append(s.data() + corrido, p - corrido);
    no.Escapado = true;
    no.Inicio = static_cast<uint32_t>(extraInicio);
    no.Tamanho = static_cast<uint32_t>(extra_.size() - extraInicio);
  } else {
    no.Inicio = static_cast<uint32_t>(inicio);
    no.Tamanho = static_cast<uint32_t>(p - inicio);
  }
  ++p;  // the closing quote
  return true;
}

bool TDocumentoJSON::LerNumero(size_t& p, TNo& no) {
  const std::string_view s(texto_);
  const size_t inicio = p;
  auto digito = [&](size_t q) { return q < s.size() && s[q] >= '0' && s[q] <= '9'; };
  const bool negativo = s[p] == '-';
  if (negativo) ++p;
  if (!digito(p)) return false;
  if (s[p] == '0') {
    ++p;
  } else {
    while (digito(p)) ++p;
  }
  bool inteiro = true;
  if (p < s.size() && s[p] == '.') {
    ++p;
    if (!digito(p)) return false;
    while (digito(p)) ++p;
    inteiro = false;
  }
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    if (!digito(p)) return false;
    while (digito(p)) ++p;
    inteiro = false;
  }
  const char* a = s.data() + inicio;
  const char* b = s.data() + p;
  // Whole numbers are kept whole while they fit: signed when negative,
  // unsigned otherwise; past that, a double.
  if (inteiro) {
    if (negativo) {
      int64_t v = 0;
      const auto r = std::from_chars(a, b, v);
      if (r.ec == std::errc() && r.ptr == b) {
        no.Tipo = TTipo::Inteiro;
        no.Inteiro = v;
        return true;
      }
    } else {
      uint64_t v = 0;
      const auto r = std::from_chars(a, b, v);
      if (r.ec == std::errc() && r.ptr == b) {
        no.Tipo = TTipo::SemSinal;
        no.SemSinal = v;
        return true;
      }
    }
  }
  double d = 0;
  const auto r = std::from_chars(a, b, d);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small is zero; too large is no number a double holds, refused.
    d = RealForaDeFaixa(std::string_view(a, static_cast<size_t>(b - a)));
    if (!std::isfinite(d)) return false;
  } else if (r.ec != std::errc() || r.ptr != b) {
    return false;
  }
  no.Tipo = TTipo::Real;
  no.Real = d;
  return true;
}

namespace {

// The buffers of the last document freed on this thread, for the next one
// read: a large block taken and given back for every text would make the
// allocator sort its small free blocks each time. Held through plain
// thread-local pointers, which a document freed while the thread's own
// objects are going away (a static one, at exit) still reads safely.
struct TSobras {
  std::string texto, extra;
  std::vector<TDocumentoJSON::TNo> nos;
  bool cheias = false;
};
thread_local TSobras* tSobras = nullptr;
thread_local bool tSobrasEncerradas = false;
struct TGuardaSobras {
  bool ativa = false;
  ~TGuardaSobras() {
    delete tSobras;
    tSobras = nullptr;
    tSobrasEncerradas = true;
  }
};
thread_local TGuardaSobras tGuardaSobras;
constexpr size_t kMaiorSobra = 1 << 20;

}  // namespace

TDocumentoJSON::~TDocumentoJSON() {
  if (tSobrasEncerradas || texto_.capacity() > kMaiorSobra || nos_.capacity() * sizeof(TNo) > kMaiorSobra) return;
  if (tSobras == nullptr) {
    tGuardaSobras.ativa = true;  // its end, at the thread's, frees the buffers kept
    tSobras = new TSobras;
  }
  if (tSobras->cheias) return;
  tSobras->texto.swap(texto_);
  tSobras->extra.swap(extra_);
  tSobras->nos.swap(nos_);
  tSobras->cheias = true;
}

bool TDocumentoJSON::Ler(std::string_view texto) {
  if (tSobras != nullptr && tSobras->cheias && nos_.capacity() == 0) {
    texto_.swap(tSobras->texto);
    extra_.swap(tSobras->extra);
    nos_.swap(tSobras->nos);
    tSobras->cheias = false;
  }
  texto_.clear();
  extra_.clear();
  nos_.clear();
  if (texto.size() >= std::numeric_limits<uint32_t>::max()) return false;
  texto_.assign(texto);
  const std::string_view s(texto_);
  nos_.reserve(s.size() / 8 + 4);
  std::vector<uint32_t> abertos;
  size_t p = 0;
  auto falha = [&] {
    texto_.clear();
    extra_.clear();
    nos_.clear();
    return false;
  };
  // One byte order mark at the very start.
  if (!s.empty() && static_cast<unsigned char>(s[0]) == 0xEF) {
    if (s.size() < 3 || static_cast<unsigned char>(s[1]) != 0xBB || static_cast<unsigned char>(s[2]) != 0xBF)
      return falha();
    p = 3;
  }
  // A name, its colon and what follows up to the value.
  auto lerNome = [&]() {
    if (p >= s.size() || s[p] != '"') return false;
    ++p;
    nos_.emplace_back();
    TNo& nome = nos_.back();
    if (!LerTexto(p, nome)) return false;
    nome.Fim = static_cast<uint32_t>(nos_.size());
    PularBrancos(s, p);
    if (p >= s.size() || s[p] != ':') return false;
    ++p;
    return true;
  };
  while (true) {
    // A value.
    PularBrancos(s, p);
    if (p >= s.size()) return falha();
    const uint32_t indice = static_cast<uint32_t>(nos_.size());
    nos_.emplace_back();
    const char c = s[p];
    bool aberto = false;
    switch (c) {
      case '{':
      case '[': {
        TNo& no = nos_[indice];
        no.Tipo = c == '{' ? TTipo::Objeto : TTipo::Lista;
        no.Inicio = static_cast<uint32_t>(p);
        ++p;
        abertos.push_back(indice);
        PularBrancos(s, p);
        if (p < s.size() && s[p] == (c == '{' ? '}' : ']')) {
          ++p;
          abertos.pop_back();
          nos_[indice].Fim = indice + 1;
          nos_[indice].Tamanho = static_cast<uint32_t>(p - nos_[indice].Inicio);
        } else {
          nos_[indice].Quantos = 1;
          if (c == '{' && !lerNome()) return falha();
          aberto = true;
        }
        break;
      }
      case '"': {
        ++p;
        if (!LerTexto(p, nos_[indice])) return falha();
        nos_[indice].Fim = indice + 1;
        break;
      }
      case 't':
      case 'f':
      case 'n': {
        const std::string_view palavra = c == 't' ? "true" : c == 'f' ? "false" : "null";
        if (s.substr(p, palavra.size()) != palavra) return falha();
        p += palavra.size();
        nos_[indice].Tipo = c == 't' ? TTipo::Verdadeiro : c == 'f' ? TTipo::Falso : TTipo::Nulo;
        nos_[indice].Fim = indice + 1;
        break;
      }
      default:
        if (c != '-' && (c < '0' || c > '9')) return falha();
        if (!LerNumero(p, nos_[indice])) return falha();
        nos_[indice].Fim = indice + 1;
    }
    if (aberto) continue;
    // After a value: close what ends here, or go on to the next value.
    bool seguinte = false;
    while (!abertos.empty()) {
      const uint32_t topo = abertos.back();
      const bool objeto = nos_[topo].Tipo == TTipo::Objeto;
      PularBrancos(s, p);
      if (p >= s.size()) return falha();
      if (s[p] == ',') {
        ++p;
        ++nos_[topo].Quantos;
        if (objeto) {
          PularBrancos(s, p);
          if (!lerNome()) return falha();
        }
        seguinte = true;
        break;
      }
      if (s[p] != (objeto ? '}' : ']')) return falha();
      ++p;
      nos_[topo].Fim = static_cast<uint32_t>(nos_.size());
      nos_[topo].Tamanho = static_cast<uint32_t>(p - nos_[topo].Inicio);
      abertos.pop_back();
    }
    if (seguinte) continue;
    // The whole text is one value; a NUL byte ends the text as its end does.
    PularBrancos(s, p);
    if (p < s.size() && s[p] != '\0') return falha();
    return true;
  }
}

// The marks and hints below are written by readers that only read: relaxed
// atomics, so that threads reading one document together stay apart.
bool TDocumentoJSON::NomesRepetidos(const TNo& objeto) const {
  std::atomic_ref<uint8_t> marca(objeto.Repetidos);
  uint8_t r = marca.load(std::memory_order_relaxed);
  if (r == 0) {
    // By a hash of each name: two equal hashes count as a repeat, which
    // only costs the full walk.
    uint64_t pilha[64];
    std::vector<uint64_t> muitos;
    uint64_t* h = pilha;
    if (objeto.Quantos > std::size(pilha)) {
      muitos.resize(objeto.Quantos);
      h = muitos.data();
    }
    uint32_t i = Indice(objeto) + 1;
    for (uint32_t k = 0; k < objeto.Quantos; ++k) {
      uint64_t v = 1469598103934665603ull;
      for (const char c : Texto(nos_[i])) v = (v ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      h[k] = v;
      i = nos_[nos_[i].Fim].Fim;
    }
    std::sort(h, h + objeto.Quantos);
    r = std::adjacent_find(h, h + objeto.Quantos) != h + objeto.Quantos ? 2 : 1;
    marca.store(r, std::memory_order_relaxed);
  }
  return r == 2;
}

const TDocumentoJSON::TNo* TDocumentoJSON::Membro(const TNo& objeto, std::string_view nome, uint32_t* dica) const {
  if (objeto.Tipo != TTipo::Objeto || objeto.Quantos == 0) return nullptr;
  const uint32_t primeiro = Indice(objeto) + 1;
  auto igual = [&](const TNo& n) {
    if (n.Tamanho != nome.size()) return false;
    if (nome.empty()) return true;
    const char* p = (n.Escapado ? extra_.data() : texto_.data()) + n.Inicio;
    return p[0] == nome[0] && std::memcmp(p, nome.data(), nome.size()) == 0;
  };
  // A short object is walked whole: cheaper than knowing its names differ.
  if (dica == nullptr || objeto.Quantos <= 6 || NomesRepetidos(objeto)) {
    const TNo* achado = nullptr;
    uint32_t i = primeiro;
    for (uint32_t k = 0; k < objeto.Quantos; ++k) {
      const TNo& v = nos_[nos_[i].Fim];
      if (igual(nos_[i])) achado = &v;
      i = v.Fim;
    }
    return achado;
  }
  // Names all differ: the first match is the one. From the hint to the
  // end, then from the start to the hint.
  std::atomic_ref<uint32_t> pista(*dica);
  const uint32_t d = pista.load(std::memory_order_relaxed);
  const uint32_t inicio = d > primeiro && d < objeto.Fim ? d : primeiro;
  for (uint32_t i = inicio; i < objeto.Fim;) {
    const TNo& v = nos_[nos_[i].Fim];
    if (igual(nos_[i])) {
      pista.store(v.Fim, std::memory_order_relaxed);
      return &v;
    }
    i = v.Fim;
  }
  for (uint32_t i = primeiro; i < inicio;) {
    const TNo& v = nos_[nos_[i].Fim];
    if (igual(nos_[i])) {
      pista.store(v.Fim, std::memory_order_relaxed);
      return &v;
    }
    i = v.Fim;
  }
  return nullptr;
}

}  // namespace vero::foundation
