#include "foundation/json/VozuJSON.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/LeitorJSON.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::foundation {

using namespace vero::rtl;
using json = nlohmann::ordered_json;

namespace {

// Built once: the settings carry some forty strings, and every float
// written or read as text would otherwise build them again.
const TFormatSettings& Invariante() {
  static const TFormatSettings fs = TFormatSettings::Invariant();
  return fs;
}

// A string quoted as the library's serialiser quotes it (quote, backslash
// and the controls escaped, \u00xx in lower case, UTF-8 as it stands).
// Text that is not well-formed UTF-8 goes through the serialiser, which
// puts its replacement character where a sequence breaks.
void WriteString(std::string_view s, std::string& out) {
  const size_t antes = out.size();
  out += '"';
  size_t corrido = 0;
  for (size_t i = 0; i < s.size();) {
    if (i + 8 <= s.size() && OitoBytesSimples(s.data() + i)) {
      i += 8;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const size_t n = SequenciaUtf8(s, i);
      if (n == 0) {
        out.resize(antes);
        out += json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
      }
      i += n;
      continue;
    }
    out.append(s.data() + corrido, i - corrido);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        static constexpr char kHexa[] = "0123456789abcdef";
        const char u[] = {'\\', 'u', '0', '0', kHexa[c >> 4], kHexa[c & 15]};
        out.append(u, sizeof u);
      }
    }
    corrido = ++i;
  }
  out.append(s.data() + corrido, s.size() - corrido);
  out += '"';
}

// FloatToStr's general form with '.' (at most 15 significant digits,
// scientific from 1E16 and below 0.0001) without printf. The shortest
// digits that read back are those 15 rounded when there are no more than
// 15 of them: a normal double's spacing is under a fifth of that grid's.
// Otherwise the 15 rounded as printf rounds them.
void WriteFloatText(double d, std::string& out) {
  if (d == 0) {
    out += '0';
    return;
  }
  char buf[48];
  const double a = std::fabs(d);
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  char dig[20];
  int n = 0;
  int exp = 0;
  auto separar = [&](const char* fim) {
    n = 0;
    const char* p = buf;
    for (; p < fim && *p != 'e'; ++p)
      if (*p != '.' && n < 20) dig[n++] = *p;
    std::from_chars(p + 1 + (p[1] == '+'), fim, exp);
  };
  separar(r.ptr);
  // Below the normal range the spacing grows past that grid.
  if (n > 15 || a < std::numeric_limits<double>::min()) {
    r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    separar(r.ptr);
    while (n > 1 && dig[n - 1] == '0') --n;
  }
  const int e = exp + 1;  // digits before the point
  char texto[48];
  char* o = texto;
  if (std::signbit(d)) *o++ = '-';
  if (e > 15 || e < -4) {
    *o++ = dig[0];
    if (n > 1) {
      *o++ = '.';
      for (int i = 1; i < n; ++i) *o++ = dig[i];
    }
    *o++ = 'E';
    if (exp < 0) *o++ = '-';
    o = std::to_chars(o, texto + sizeof texto, std::abs(exp)).ptr;
  } else {
    auto digito = [&](int pos) { return pos >= 0 && pos < n ? dig[pos] : '0'; };
    if (e <= 0) *o++ = '0';
    for (int i = 0; i < e; ++i) *o++ = digito(i);
    if (n > e) {
      *o++ = '.';
      for (int i = e; i < n; ++i) *o++ = digito(i);
    }
  }
  out.append(texto, static_cast<size_t>(o - texto));
}

void WriteFloat(double d, std::string& out) {
  if (std::isfinite(d)) WriteFloatText(d, out);
  else out += "null";  // JSON has no spelling for NaN or infinity
}

// Writes a value compactly; floats in the run time's general form with '.'.
void Write(const json& v, std::string& out) {
  switch (v.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        WriteString(k, out);
        out += ':';
        Write(item, out);
      }
      out += '}';
      break;
    }
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        Write(item, out);
      }
      out += ']';
      break;
    }
    case json::value_t::number_float: WriteFloat(v.get<double>(), out); break;
    case json::value_t::string: WriteString(v.get_ref<const std::string&>(), out); break;
    default: out += v.dump(-1, ' ', false, json::error_handler_t::replace);
  }
}

std::string Dump(const json& v) {
  std::string out;
  Write(v, out);
  return out;
}

json ParseJSONText(std::string_view text, json::value_t expected) {
  json v;
  try {
    v = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    throw EJSONException(e.what());
  }
  if (v.type() != expected) {
    throw EConvertError(expected == json::value_t::object ? "Invalid type cast: JSON text is not an object"
                                                          : "Invalid type cast: JSON text is not an array");
  }
  return v;
}

json ParseObject(std::string_view text) {
  if (text.empty()) return json::object();
  return ParseJSONText(text, json::value_t::object);
}

json ParseArray(std::string_view text) {
  if (text.empty()) return json::array();
  return ParseJSONText(text, json::value_t::array);
}

using TNo = TDocumentoJSON::TNo;
using TTipo = TDocumentoJSON::TTipo;

// One value to read, in the library's tree or in a document our reader
// read; both give the same readings.
class TValor {
 public:
  enum class K { Falta, Nulo, Booleano, Inteiro, SemSinal, Real, Texto, Objeto, Lista };

  explicit TValor(const json* j) : j_(j) {}
  TValor(const TDocumentoJSON& d, const TNo* n) : d_(&d), n_(n) {}

  K Tipo() const {
    if (d_ != nullptr) {
      if (n_ == nullptr) return K::Falta;
      switch (n_->Tipo) {
        case TTipo::Nulo: return K::Nulo;
        case TTipo::Falso:
        case TTipo::Verdadeiro: return K::Booleano;
        case TTipo::Inteiro: return K::Inteiro;
        case TTipo::SemSinal: return K::SemSinal;
        case TTipo::Real: return K::Real;
        case TTipo::Texto: return K::Texto;
        case TTipo::Objeto: return K::Objeto;
        case TTipo::Lista: return K::Lista;
      }
    }
    if (j_ == nullptr) return K::Falta;
    switch (j_->type()) {
      case json::value_t::boolean: return K::Booleano;
      case json::value_t::number_integer: return K::Inteiro;
      case json::value_t::number_unsigned: return K::SemSinal;
      case json::value_t::number_float: return K::Real;
      case json::value_t::string: return K::Texto;
      case json::value_t::object: return K::Objeto;
      case json::value_t::array: return K::Lista;
      default: return K::Nulo;
    }
  }
  bool Booleano() const { return d_ != nullptr ? n_->Tipo == TTipo::Verdadeiro : j_->get<bool>(); }
  int64_t Inteiro() const { return d_ != nullptr ? n_->Inteiro : j_->get<int64_t>(); }
  uint64_t SemSinal() const { return d_ != nullptr ? n_->SemSinal : j_->get<uint64_t>(); }
  double Real() const { return d_ != nullptr ? n_->Real : j_->get<double>(); }
  // Any number as a double, as the library converts it.
  double Numero() const {
    switch (Tipo()) {
      case K::Inteiro: return static_cast<double>(Inteiro());
      case K::SemSinal: return static_cast<double>(SemSinal());
      default: return Real();
    }
  }
  int64_t NumeroInteiro() const {
    return Tipo() == K::SemSinal ? static_cast<int64_t>(SemSinal()) : Inteiro();
  }
  std::string_view Texto() const {
    return d_ != nullptr ? d_->Texto(*n_) : std::string_view(j_->get_ref<const std::string&>());
  }
  // An object or a list as compact text.
  std::string Escrito() const {
    return d_ != nullptr ? Dump(json::parse(d_->Fonte(*n_))) : Dump(*j_);
  }

 private:
  const json* j_ = nullptr;
  const TDocumentoJSON* d_ = nullptr;
  const TNo* n_ = nullptr;
};
using K = TValor::K;

// A double rounded to a whole number, ties to even. Beyond the range of
// int64 (or not a number) the value the processor's conversion gives,
// INT64_MIN, said here rather than left undefined.
int64_t Arredondado(double d) {
  const double r = std::nearbyint(d);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

// Reading one value; a missing or null value gives the empty one.
struct TVozuJSONValueAs {
  static std::string AsString(const TValor& v) {
    switch (v.Tipo()) {
      case K::Falta:
      case K::Nulo: return {};
      case K::Texto: return std::string(v.Texto());
      case K::Booleano: return BoolToStr(v.Booleano(), true);
      case K::Real: {
        std::string r;
        WriteFloatText(v.Real(), r);
        return r;
      }
      case K::Inteiro: return IntToStr(v.Inteiro());
      case K::SemSinal: return std::to_string(v.SemSinal());
      default: return v.Escrito();
    }
  }
  static double AsFloat(const TValor& v) {
    switch (v.Tipo()) {
      case K::Falta:
      case K::Nulo: return 0;
      case K::Inteiro:
      case K::SemSinal:
      case K::Real: return v.Numero();
      case K::Booleano: return v.Booleano() ? 1 : 0;
      case K::Texto: {
        const std::string_view s = v.Texto();
        double d;
        if (TryStrToFloat(s, d, Invariante())) return d;
        return StrToFloat(s);
      }
      default: throw EConvertError("Invalid type cast: JSON value is not a number");
    }
  }
  static int64_t AsInt64(const TValor& v) {
    switch (v.Tipo()) {
      case K::Falta:
      case K::Nulo: return 0;
      case K::Inteiro:
      case K::SemSinal: return v.NumeroInteiro();
      case K::Real: return Arredondado(v.Real());
      case K::Booleano: return v.Booleano() ? 1 : 0;
      case K::Texto: return StrToInt64(v.Texto());
      default: throw EConvertError("Invalid type cast: JSON value is not a number");
    }
  }
  static int32_t AsInteger(const TValor& v) {
    if (v.Tipo() == K::Texto) return StrToInt(v.Texto());
    return static_cast<int32_t>(AsInt64(v));
  }
  static bool AsBoolean(const TValor& v) {
    switch (v.Tipo()) {
      case K::Falta:
      case K::Nulo: return false;
      case K::Booleano: return v.Booleano();
      case K::Inteiro:
      case K::SemSinal:
      case K::Real: return v.Numero() != 0;
      case K::Texto: return StrToBool(v.Texto());
      default: throw EConvertError("Invalid type cast: JSON value is not a Boolean");
    }
  }
  static Currency AsCurrency(const TValor& v) {
    double scaled = AsFloat(v) * 10000.0;
    return Currency::FromRaw(Arredondado(scaled));
  }
  static TDateTime AsISODateTime(const TValor& v) {
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoISOParaDataHora(s);
  }
  static TDateTime AsISODate(const TValor& v) {
    // A well-formed day needs none of the general date reader's steps.
    if (v.Tipo() == K::Texto) {
      const std::string_view t = v.Texto();
      auto d = [&](size_t i) { return t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : -100000; };
      TDateTime r;
      if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
        const int ano = d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3), mes = d(5) * 10 + d(6), dia = d(8) * 10 + d(9);
        if (ano > 0 && mes > 0 && dia > 0 && TryEncodeDate(ano, mes, dia, r)) return r;
      }
    }
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoParaDataFormato(s, "yyyy-MM-dd");
  }
  static TDateTime AsDate(const TValor& v) {
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoParaDataFormato(s, "DD-MM-YYYY");
  }
};

}  // namespace

// A tree of wrappers over one document our reader read. They read it in
// place; the first change (or anything only the library's tree answers)
// turns the tree into the library's value, read again from the text of
// the tree's root, and from then on every wrapper of the tree finds its
// value there as wrappers over built values do.
struct TArvoreLida {
  std::shared_ptr<const TDocumentoJSON> doc;
  uint32_t raizNo = 0;
  std::unique_ptr<json>* raiz = nullptr;  // the root wrapper's own value
  bool convertida = false;

  void Converter() {
    if (convertida) return;
    *raiz = std::make_unique<json>(json::parse(doc->Fonte(doc->No(raizNo))));
    convertida = true;
  }
};

// The document value a wrapper stands on: its own value, or a member of the
// object its parent wrapper stands on, found again by name on every use.
// Member values move around in memory as their container grows, so no
// pointer into the parent is kept between calls.
template <typename Self, json::value_t Kind>
struct WrapperNode {
  std::unique_ptr<json> owned;
  TVozuJSONObject::Impl* parent = nullptr;
  std::string key;
  // Or an item of the array its parent wrapper stands on, by position.
  TVozuJSONArray::Impl* parentArray = nullptr;
  size_t index = 0;
  // Or, until its tree is converted, a value our reader read; a member's
  // name is then the document's own text.
  std::shared_ptr<TArvoreLida> lida;
  uint32_t no = 0;
  std::string_view chaveLida;
  std::vector<std::unique_ptr<TVozuJSON>> children;

  json& Node() const;
  // The value read in place, or null once (or unless) the tree is the library's.
  const TNo* Lido() const { return lida && !lida->convertida ? &lida->doc->No(no) : nullptr; }
  const TDocumentoJSON& Doc() const { return *lida->doc; }

  static std::unique_ptr<Self> Owning(json value) {
    auto impl = std::make_unique<Self>();
    impl->owned = std::make_unique<json>(std::move(value));
    return impl;
  }
  // The root of a new tree over a value our reader read.
  static std::unique_ptr<Self> Raiz(std::shared_ptr<const TDocumentoJSON> doc, uint32_t no) {
    auto impl = std::make_unique<Self>();
    impl->lida = std::make_shared<TArvoreLida>();
    impl->lida->doc = std::move(doc);
    impl->lida->raizNo = no;
    impl->lida->raiz = &impl->owned;
    impl->no = no;
    return impl;
  }
  // A member value of an object read in place: the node after its name.
  static std::unique_ptr<Self> MemberLido(TVozuJSONObject::Impl* parentNode, const std::shared_ptr<TArvoreLida>& arvore,
                                          const TNo& valor) {
    auto impl = std::make_unique<Self>();
    impl->parent = parentNode;
    impl->lida = arvore;
    impl->no = arvore->doc->Indice(valor);
    impl->chaveLida = arvore->doc->Texto(arvore->doc->No(impl->no - 1));
    return impl;
  }
  static std::unique_ptr<Self> Member(TVozuJSONObject::Impl* parentNode, std::string_view name) {
    auto impl = std::make_unique<Self>();
    impl->parent = parentNode;
    impl->key = std::string(name);
    return impl;
  }
  ~WrapperNode() {
    // Children last added go first.
    while (!children.empty()) children.pop_back();
  }
};

struct TVozuJSONObject::Impl : WrapperNode<TVozuJSONObject::Impl, json::value_t::object> {
  // Where the next member is looked for first, when read in place.
  alignas(std::atomic_ref<uint32_t>::required_alignment) mutable uint32_t dica = 0;

  const TNo* MembroLido(const TNo& l, std::string_view name) const { return Doc().Membro(l, name, &dica); }
  json* Find(std::string_view name) const {
    json& n = Node();
    auto it = n.find(name);
    return it == n.end() ? nullptr : &*it;
  }
  TValor Valor(std::string_view name) const {
    if (const TNo* l = Lido()) return TValor(Doc(), MembroLido(*l, name));
    return TValor(Find(name));
  }
  void Set(std::string_view name, json value) { Node()[std::string(name)] = std::move(value); }
};

struct TVozuJSONArray::Impl : WrapperNode<TVozuJSONArray::Impl, json::value_t::array> {
  // The last item found (its position, high half, and node), so that a walk
  // in order does not start over; one word, as readers on several threads
  // may share it.
  alignas(std::atomic_ref<uint64_t>::required_alignment) mutable uint64_t ultimo = 0;

  const TNo& ItemLido(const TNo& lista, size_t i) const {
    const TDocumentoJSON& d = Doc();
    std::atomic_ref<uint64_t> cache(ultimo);
    const uint64_t c = cache.load(std::memory_order_relaxed);
    uint32_t indice = static_cast<uint32_t>(c >> 32), no = static_cast<uint32_t>(c);
    if (no == 0 || i < indice) {
      indice = 0;
      no = d.Indice(lista) + 1;
    }
    while (indice < i) {
      no = d.No(no).Fim;
      ++indice;
    }
    cache.store(static_cast<uint64_t>(indice) << 32 | no, std::memory_order_relaxed);
    return d.No(no);
  }
};

template <typename Self, json::value_t Kind>
json& WrapperNode<Self, Kind>::Node() const {
  if (lida) lida->Converter();
  if (owned) return *owned;
  if (parentArray) {
    json& a = parentArray->Node();
    if (index >= a.size() || a[index].type() != Kind)
      throw EJSONException("JSON item " + std::to_string(index) + " is no longer " +
                           (Kind == json::value_t::object ? "an object" : "an array"));
    return a[index];
  }
  json& p = parent->Node();
  const std::string_view k = lida ? chaveLida : std::string_view(key);
  auto it = p.find(k);
  if (it == p.end() || it->type() != Kind)
    throw EJSONException("JSON member \"" + std::string(k) + "\" is no longer " +
                         (Kind == json::value_t::object ? "an object" : "an array"));
  return *it;
}

namespace {

// Our reader first; a text it refuses goes to the library, so that the
// error is the library's message.
template <typename ImplT>
std::unique_ptr<ImplT> ParseImpl(std::string_view text, json::value_t expected) {
  if (text.empty()) return ImplT::Owning(expected == json::value_t::object ? json::object() : json::array());
  auto doc = std::make_shared<TDocumentoJSON>();
  if (!doc->Ler(text)) return ImplT::Owning(ParseJSONText(text, expected));
  const TTipo raiz = doc->Raiz().Tipo;
  if (raiz != (expected == json::value_t::object ? TTipo::Objeto : TTipo::Lista)) {
    throw EConvertError(expected == json::value_t::object ? "Invalid type cast: JSON text is not an object"
                                                          : "Invalid type cast: JSON text is not an array");
  }
  return ImplT::Raiz(std::move(doc), 0);
}

}  // namespace

void EscreverTextoJSON(std::string& out, std::string_view AValue) { WriteString(AValue, out); }
void EscreverNumeroJSON(std::string& out, double AValue) { WriteFloat(AValue, out); }

// ---- TVozuJSONObject ----

TVozuJSONObject::TVozuJSONObject() : impl_(Impl::Owning(json::object())) {}
TVozuJSONObject::TVozuJSONObject(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TVozuJSONObject::~TVozuJSONObject() = default;

std::unique_ptr<TVozuJSONObject> TVozuJSONObject::Parse(std::string_view AJSON) {
  return std::unique_ptr<TVozuJSONObject>(new TVozuJSONObject(ParseImpl<Impl>(AJSON, json::value_t::object)));
}

std::string TVozuJSONObject::ToJSON() const {
  if (const TNo* l = impl_->Lido()) return TValor(impl_->Doc(), l).Escrito();
  std::string out = "{";
  bool first = true;
  for (const auto& [k, v] : impl_->Node().items()) {
    if (!first) out += ',';
    first = false;
    WriteString(k, out);
    out += ':';
    Write(v, out);
  }
  return out + "}";
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, bool AValue) {
  impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, double AValue, bool ForceZero) {
  if (AValue != 0 || std::isnan(AValue) || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, int32_t AValue, bool ForceZero) {
  if (AValue != 0 || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, int64_t AValue, bool ForceZero) {
  if (AValue != 0 || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::string_view AValue, bool ForceEmpty) {
  if (!AValue.empty() || ForceEmpty) impl_->Set(AName, std::string(AValue));
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMemberISODate(std::string_view AName, TDateTime AValue, bool ForceEmpty) {
  std::string text = AValue > 0 ? FormatDateTime("yyyy-MM-dd", AValue) : std::string();
  return AddMember(AName, std::string_view(text), ForceEmpty);
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::unique_ptr<TVozuJSONArray>&& AValue,
                                            bool ForceEmpty) {
  if (!AValue) return *this;
  if (AValue->Count() > 0 || ForceEmpty) {
    impl_->Set(AName, ParseArray(AValue->ToJSON()));
    impl_->children.push_back(std::move(AValue));
  }
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::unique_ptr<TVozuJSONObject>&& AValue) {
  if (!AValue) return *this;
  impl_->Set(AName, ParseObject(AValue->ToJSON()));
  impl_->children.push_back(std::move(AValue));
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMemberJSONText(std::string_view AName, std::string_view AValue) {
  json temp = ParseObject(AValue);
  if (!AValue.empty()) {
    auto it = temp.find(std::string(AName));
    if (it == temp.end()) throw EJSONException("Unknown object member: \"" + std::string(AName) + "\"");
    if (!it->is_object()) throw EConvertError("Invalid type cast: member \"" + std::string(AName) + "\" is not an object");
    impl_->Set(AName, *it);
  } else if (!impl_->Find(AName)) {
    impl_->Set(AName, json::object());
  }
  return *this;
}

bool TVozuJSONObject::IsNull(std::string_view AName) const {
  const K k = impl_->Valor(AName).Tipo();
  return k == K::Falta || k == K::Nulo;
}

bool TVozuJSONObject::IsJSONArray(std::string_view AName) const { return impl_->Valor(AName).Tipo() == K::Lista; }

bool TVozuJSONObject::IsJSONObject(std::string_view AName) const { return impl_->Valor(AName).Tipo() == K::Objeto; }

std::string TVozuJSONObject::GetAsString(std::string_view AName) const { return TVozuJSONValueAs::AsString(impl_->Valor(AName)); }
bool TVozuJSONObject::GetAsBoolean(std::string_view AName) const { return TVozuJSONValueAs::AsBoolean(impl_->Valor(AName)); }
int32_t TVozuJSONObject::GetAsInteger(std::string_view AName) const { return TVozuJSONValueAs::AsInteger(impl_->Valor(AName)); }
int64_t TVozuJSONObject::GetAsInt64(std::string_view AName) const { return TVozuJSONValueAs::AsInt64(impl_->Valor(AName)); }
double TVozuJSONObject::GetAsFloat(std::string_view AName) const { return TVozuJSONValueAs::AsFloat(impl_->Valor(AName)); }
Currency TVozuJSONObject::GetAsCurrency(std::string_view AName) const { return TVozuJSONValueAs::AsCurrency(impl_->Valor(AName)); }
TDateTime TVozuJSONObject::GetAsISODateTime(std::string_view AName) const {
  return TVozuJSONValueAs::AsISODateTime(impl_->Valor(AName));
}
TDateTime TVozuJSONObject::GetAsISODate(std::string_view AName) const { return TVozuJSONValueAs::AsISODate(impl_->Valor(AName)); }
TDateTime TVozuJSONObject::GetAsDate(std::string_view AName) const { return TVozuJSONValueAs::AsDate(impl_->Valor(AName)); }

TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, bool& AValue) {
  AValue = GetAsBoolean(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, double& AValue) {
  AValue = GetAsFloat(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, int32_t& AValue) {
  AValue = GetAsInteger(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, int64_t& AValue) {
  AValue = GetAsInt64(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, Currency& AValue) {
  AValue = GetAsCurrency(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, std::string& AValue) {
  AValue = GetAsString(AName);
  return *this;
}

TVozuJSONArray* TVozuJSONObject::GetAsJSONArray(std::string_view AName) {
  std::unique_ptr<TVozuJSONArray> wrapper;
  if (const TNo* l = impl_->Lido()) {
    const TNo* m = impl_->MembroLido(*l, AName);
    if (m != nullptr && m->Tipo == TTipo::Lista) {
      auto impl = TVozuJSONArray::Impl::MemberLido(impl_.get(), impl_->lida, *m);
      wrapper.reset(new TVozuJSONArray(std::move(impl)));
    } else {
      wrapper = std::make_unique<TVozuJSONArray>();
    }
  } else if (json* v = impl_->Find(AName); v && v->is_array())
    wrapper.reset(new TVozuJSONArray(TVozuJSONArray::Impl::Member(impl_.get(), AName)));
  else
    wrapper = std::make_unique<TVozuJSONArray>();
  TVozuJSONArray* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

TVozuJSONObject* TVozuJSONObject::GetAsJSONObject(std::string_view AName) {
  std::unique_ptr<Impl> impl;
  if (const TNo* l = impl_->Lido()) {
    const TNo* m = impl_->MembroLido(*l, AName);
    if (m == nullptr || m->Tipo != TTipo::Objeto) return nullptr;
    if (impl_->children.capacity() == 0) impl_->children.reserve(8);
    impl = Impl::MemberLido(impl_.get(), impl_->lida, *m);
  } else {
    json* v = impl_->Find(AName);
    if (!v || !v->is_object()) return nullptr;
    impl = Impl::Member(impl_.get(), AName);
  }
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(std::move(impl)));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

// ---- TVozuJSONArray ----

TVozuJSONArray::TVozuJSONArray() : impl_(Impl::Owning(json::array())) {}
TVozuJSONArray::TVozuJSONArray(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TVozuJSONArray::~TVozuJSONArray() = default;

std::unique_ptr<TVozuJSONArray> TVozuJSONArray::Parse(std::string_view AJSON) {
  return std::unique_ptr<TVozuJSONArray>(new TVozuJSONArray(ParseImpl<Impl>(AJSON, json::value_t::array)));
}

std::string TVozuJSONArray::ToJSON() const {
  if (const TNo* l = impl_->Lido()) return TValor(impl_->Doc(), l).Escrito();
  std::string out = "[";
  bool first = true;
  for (const auto& v : impl_->Node()) {
    if (!first) out += ',';
    first = false;
    Write(v, out);
  }
  return out + "]";
}

TVozuJSONArray& TVozuJSONArray::AddItem(std::string_view AValue) {
  impl_->Node().push_back(std::string(AValue));
  return *this;
}

TVozuJSONArray& TVozuJSONArray::AddItemJSONObject(std::unique_ptr<TVozuJSONObject>&& AValue) {
  if (!AValue) return *this;
  impl_->Node().push_back(ParseObject(AValue->ToJSON()));
  impl_->children.push_back(std::move(AValue));
  return *this;
}

TVozuJSONArray& TVozuJSONArray::AddItemJSONText(std::string_view AValue) {
  impl_->Node().push_back(ParseObject(AValue));
  return *this;
}

int TVozuJSONArray::Count() const {
  if (const TNo* l = impl_->Lido()) return static_cast<int>(l->Quantos);
  return static_cast<int>(impl_->Node().size());
}

namespace {

[[noreturn]] void IndexError(int index) {
  throw EListError("List index (" + std::to_string(index) + ") out of bounds");
}

}  // namespace

std::string TVozuJSONArray::GetItems(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  if (const TNo* l = impl_->Lido())
    return TVozuJSONValueAs::AsString(TValor(impl_->Doc(), &impl_->ItemLido(*l, static_cast<size_t>(AIndex))));
  return TVozuJSONValueAs::AsString(TValor(&impl_->Node()[static_cast<size_t>(AIndex)]));
}

TVozuJSONObject* TVozuJSONArray::ItemAsJSONObject(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  if (const TNo* l = impl_->Lido()) {
    // A copy over the same document: a tree of its own, converted apart.
    const TNo& item = impl_->ItemLido(*l, static_cast<size_t>(AIndex));
    if (item.Tipo == TTipo::Objeto) {
      std::unique_ptr<TVozuJSONObject> wrapper(
          new TVozuJSONObject(TVozuJSONObject::Impl::Raiz(impl_->lida->doc, impl_->Doc().Indice(item))));
      TVozuJSONObject* raw = wrapper.get();
      impl_->children.push_back(std::move(wrapper));
      return raw;
    }
  }
  const json& item = impl_->Node()[static_cast<size_t>(AIndex)];
  // An object is copied as it stands; anything else goes through the text
  // reader, which says what it is not.
  json copy = item.is_object() ? item : ParseObject(Dump(item));
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(TVozuJSONObject::Impl::Owning(std::move(copy))));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

TVozuJSONObject* TVozuJSONArray::ItemAsJSONObjectRef(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  auto impl = std::make_unique<TVozuJSONObject::Impl>();
  if (const TNo* l = impl_->Lido()) {
    const TNo& item = impl_->ItemLido(*l, static_cast<size_t>(AIndex));
    if (item.Tipo != TTipo::Objeto) return ItemAsJSONObject(AIndex);
    if (impl_->children.empty()) impl_->children.reserve(l->Quantos);
    impl->lida = impl_->lida;
    impl->no = impl_->Doc().Indice(item);
  } else if (!impl_->Node()[static_cast<size_t>(AIndex)].is_object()) {
    return ItemAsJSONObject(AIndex);
  }
  impl->parentArray = impl_.get();
  impl->index = static_cast<size_t>(AIndex);
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(std::move(impl)));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

}  // namespace vero::foundation
