#pragma once
// Test support: a field table held against the official schema of its
// group. The schema file is read with the files it includes or imports
// from its own folder; a path of names ("TNFe/infNFe/det/prod", a named
// complex type or a global element first, then child elements) gives the
// group, and each row is compared with the element of its tag: the order
// of the rows, the sizes, the decimals, whether a value the row's format
// writes fits the schema's pattern, and the occurrences.
//
// The checker knows nothing of the code's tables: a family's test turns
// its rows into TCampoVerificado. Needs libxml2 (link LibXml2::LibXml2).

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlregexp.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vero::testsupport::esquema {

// What a row's format writes, as far as the schema is concerned.
enum class TEscrita {
  Texto,    // free text: only sizes are compared
  Digitos,  // an integer, or digits taken as they are
  Decimal,
  Data,      // YYYY-MM-DD
  DataHora,  // YYYY-MM-DDThh:mm:ss
  Hora,      // hh:mm:ss
  Outro,     // a form the schema cannot judge (nothing but the tag is compared)
};

struct TCampoVerificado {
  std::string Tag;
  std::string ID;
  TEscrita Escrita = TEscrita::Texto;
  int Decimais = 0;
  // A rate: the document decides its decimals and sizes, so neither is
  // compared.
  bool Taxa = false;
  int Min = 0;
  int Max = 0;
  // 1 required, 0 optional, negative never written (not compared).
  int Ocorrencias = 0;
  // A decimal written left-padded with zeros to its minimum size (plus the
  // point), as "005.00" for 5.
  bool ZerosAEsquerda = false;
};

// How a table sits in its group.
enum class TModo {
  // The group's own elements (through its sequences and choices), in the
  // schema's order: the table holds a subset in that order.
  Sequencia,
  // A layout made of several forms of one group (the ICMS groups, IPI with
  // IPITrib and IPINT): each row matches some element of that tag anywhere
  // below the group, in any order, and occurrences are not compared.
  Formas,
};

struct TDiferenca {
  std::string Tabela;
  std::string Tag;
  std::string Tipo;  // "ausente", "ordem", "tamanho", "decimais", "padrao", "ocorrencia"
  std::string Detalhe;
};

inline std::string Descrever(const TDiferenca& d) {
  return d.Tabela + " " + d.Tag + " " + d.Tipo + ": " + d.Detalhe;
}

namespace detalhe {

inline constexpr const char* kXs = "http://www.w3.org/2001/XMLSchema";
inline constexpr int kSemLimite = INT_MAX / 4;

inline bool Xs(const xmlNode* n, const char* local) {
  return n != nullptr && n->type == XML_ELEMENT_NODE && n->ns != nullptr &&
         xmlStrcmp(n->ns->href, reinterpret_cast<const xmlChar*>(kXs)) == 0 &&
         xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(local)) == 0;
}

inline std::string Atributo(const xmlNode* n, const char* nome) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
  if (v == nullptr) return {};
  std::string r(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return r;
}

inline std::string SemPrefixo(const std::string& nome) {
  const size_t p = nome.find(':');
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

inline bool Embutido(const std::string& tipo) {  // an xs: built-in type
  return tipo.rfind("xs:", 0) == 0 || tipo.rfind("xsd:", 0) == 0;
}

inline int Ocorr(const xmlNode* n, const char* nome) {
  const std::string v = Atributo(n, nome);
  if (v.empty()) return 1;
  if (v == "unbounded") return kSemLimite;
  return std::stoi(v);
}

// Length in characters (UTF-8 code points).
inline int Caracteres(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

inline int Somar(int a, int b) { return std::min(kSemLimite, a + b); }
inline int Multiplicar(int a, int b) {
  if (a == 0 || b == 0) return 0;
  if (a >= kSemLimite || b >= kSemLimite) return kSemLimite;
  return std::min<long long>(kSemLimite, static_cast<long long>(a) * b);
}

// What a pattern says about the texts it matches: their lengths, how many
// digits at most, the digits after a decimal point, whether only digits.
struct TMedidaPadrao {
  int Min = 0;
  int Max = 0;
  int MaxDigitos = 0;
  bool SoDigitos = true;
  bool TemPonto = false;
  int FracaoMin = kSemLimite;  // over the alternatives that have a point
  int FracaoMax = -1;
  // Some text of digits alone may match (every required atom admits a digit).
  bool AdmiteDigitos = true;
  int MaxInteiros = 0;  // digits before the point (all of them without one)
};

class TMedidor {
 public:
  explicit TMedidor(std::string_view p) : p_(p) {}
  TMedidaPadrao Medir() {
    TMedidaPadrao m = Alternativas();
    if (i_ != p_.size()) throw std::runtime_error("pattern not understood: " + std::string(p_));
    return m;
  }

 private:
  std::string_view p_;
  size_t i_ = 0;

  TMedidaPadrao Alternativas() {
    TMedidaPadrao r = Sequencia();
    while (i_ < p_.size() && p_[i_] == '|') {
      ++i_;
      const TMedidaPadrao b = Sequencia();
      r.Min = std::min(r.Min, b.Min);
      r.Max = std::max(r.Max, b.Max);
      r.MaxDigitos = std::max(r.MaxDigitos, b.MaxDigitos);
      r.SoDigitos = r.SoDigitos && b.SoDigitos;
      r.TemPonto = r.TemPonto || b.TemPonto;
      r.FracaoMin = std::min(r.FracaoMin, b.FracaoMin);
      r.FracaoMax = std::max(r.FracaoMax, b.FracaoMax);
      r.AdmiteDigitos = r.AdmiteDigitos || b.AdmiteDigitos;
      r.MaxInteiros = std::max(r.MaxInteiros, b.MaxInteiros);
    }
    return r;
  }

  TMedidaPadrao Sequencia() {
    TMedidaPadrao r;
    bool depoisDoPonto = false;
    int fracMin = 0, fracMax = 0;
    while (i_ < p_.size() && p_[i_] != '|' && p_[i_] != ')') {
      bool ponto = false;
      TMedidaPadrao a = Atomo(ponto);
      auto [qMin, qMax] = Quantificador();
      if (qMin >= 1 && !a.AdmiteDigitos) r.AdmiteDigitos = false;
      if (ponto && qMin >= 1 && qMax == 1) {
        depoisDoPonto = true;
        r.TemPonto = true;
        r.SoDigitos = false;
        r.Min = Somar(r.Min, 1);
        r.Max = Somar(r.Max, 1);
        continue;
      }
      if (a.TemPonto) {  // a group holding the point, such as (\.[0-9]{2})?
        r.TemPonto = true;
        r.FracaoMin = std::min(r.FracaoMin, a.FracaoMin);
        r.FracaoMax = std::max(r.FracaoMax, a.FracaoMax);
      }
      r.Min = Somar(r.Min, Multiplicar(a.Min, qMin));
      r.Max = Somar(r.Max, Multiplicar(a.Max, qMax));
      r.MaxDigitos = Somar(r.MaxDigitos, Multiplicar(a.MaxDigitos, qMax));
      if (!depoisDoPonto) r.MaxInteiros = Somar(r.MaxInteiros, Multiplicar(a.MaxInteiros, qMax));
      r.SoDigitos = r.SoDigitos && a.SoDigitos;
      if (depoisDoPonto) {
        fracMin = Somar(fracMin, Multiplicar(a.Min, qMin));
        fracMax = Somar(fracMax, Multiplicar(a.MaxDigitos, qMax));
      }
    }
    if (depoisDoPonto) {
      r.FracaoMin = std::min(r.FracaoMin, fracMin);
      r.FracaoMax = std::max(r.FracaoMax, fracMax);
    }
    return r;
  }

  static TMedidaPadrao Um(bool digito, bool admiteDigito) {
    return {1, 1, digito ? 1 : 0, digito, false, kSemLimite, -1, admiteDigito, digito ? 1 : 0};
  }
  static TMedidaPadrao Um(bool digito) { return Um(digito, digito); }

  TMedidaPadrao Atomo(bool& ponto) {
    const char c = p_[i_];
    if (c == '(') {
      ++i_;
      TMedidaPadrao g = Alternativas();
      if (i_ >= p_.size() || p_[i_] != ')') throw std::runtime_error("unclosed group: " + std::string(p_));
      ++i_;
      return g;
    }
    if (c == '[') {
      // "[.]" is the point as some packages write it.
      if (p_.substr(i_, 3) == "[.]") ponto = true;
      return Classe();
    }
    if (c == '\\') {
      const char e = p_[i_ + 1];
      i_ += 2;
      if (e == 'p' || e == 'P') {  // \p{Lu}
        i_ = p_.find('}', i_) + 1;
        return Um(false, true);
      }
      if (e == '.') ponto = true;
      return Um(e == 'd', e == 'd' || e == 'w');
    }
    if (c == '.') {
      ++i_;
      return Um(false, true);
    }
    // A literal character, counted once however many bytes it takes.
    ++i_;
    while (i_ < p_.size() && (static_cast<unsigned char>(p_[i_]) & 0xC0) == 0x80) ++i_;
    return Um(c >= '0' && c <= '9');
  }

  // [0-9], [1-9], [!-ÿ], [a-z-[aeiou]]: one character; digits only when
  // every member lies in 0-9.
  TMedidaPadrao Classe() {
    ++i_;
    bool soDigitos = true, admite = false, negada = false;
    if (i_ < p_.size() && p_[i_] == '^') {
      soDigitos = false;
      negada = true;
      ++i_;
    }
    bool primeiro = true;
    while (i_ < p_.size() && (p_[i_] != ']' || primeiro)) {
      primeiro = false;
      char c = p_[i_];
      if (c == '-' && i_ + 1 < p_.size() && p_[i_ + 1] == '[') {  // subtraction
        ++i_;
        Classe();
        continue;
      }
      if (c == '\\') {
        const char e = p_[i_ + 1];
        i_ += 2;
        if (e == 'p' || e == 'P') i_ = p_.find('}', i_) + 1;
        soDigitos = soDigitos && e == 'd';
        admite = admite || e == 'd' || e == 'w' || e == 'p' || e == 'P';
        continue;
      }
      const unsigned char de = static_cast<unsigned char>(c);
      ++i_;
      while (i_ < p_.size() && (static_cast<unsigned char>(p_[i_]) & 0xC0) == 0x80) {
        soDigitos = false;
        ++i_;
      }
      unsigned char ate = de;  // a lead byte of UTF-8 stands above every ASCII character
      if (i_ + 1 < p_.size() && p_[i_] == '-' && p_[i_ + 1] != ']' && p_[i_ + 1] != '[') {
        ate = static_cast<unsigned char>(p_[i_ + 1]);
        i_ += 2;
        while (i_ < p_.size() && (static_cast<unsigned char>(p_[i_]) & 0xC0) == 0x80) {
          soDigitos = false;
          ++i_;
        }
      }
      soDigitos = soDigitos && de >= '0' && ate <= '9';
      admite = admite || (de <= '9' && ate >= '0');
    }
    if (i_ >= p_.size()) throw std::runtime_error("unclosed class: " + std::string(p_));
    ++i_;
    return Um(soDigitos, admite || negada);
  }

  std::pair<int, int> Quantificador() {
    if (i_ >= p_.size()) return {1, 1};
    const char c = p_[i_];
    if (c == '?') return ++i_, std::pair{0, 1};
    if (c == '*') return ++i_, std::pair{0, kSemLimite};
    if (c == '+') return ++i_, std::pair{1, kSemLimite};
    if (c != '{') return {1, 1};
    const size_t fim = p_.find('}', i_);
    const std::string dentro(p_.substr(i_ + 1, fim - i_ - 1));
    i_ = fim + 1;
    const size_t virgula = dentro.find(',');
    if (virgula == std::string::npos) return {std::stoi(dentro), std::stoi(dentro)};
    const int de = std::stoi(dentro.substr(0, virgula));
    const std::string ate = dentro.substr(virgula + 1);
    return {de, ate.empty() ? kSemLimite : std::stoi(ate)};
  }
};

}  // namespace detalhe

inline detalhe::TMedidaPadrao MedirPadrao(std::string_view padrao) { return detalhe::TMedidor(padrao).Medir(); }

// True when the XML Schema pattern matches the whole text (libxml2's own
// engine, the one xmllint judges with).
inline bool CasaPadrao(const std::string& padrao, const std::string& texto) {
  xmlRegexpPtr re = xmlRegexpCompile(reinterpret_cast<const xmlChar*>(padrao.c_str()));
  if (re == nullptr) throw std::runtime_error("pattern libxml2 cannot compile: " + padrao);
  const int r = xmlRegexpExec(re, reinterpret_cast<const xmlChar*>(texto.c_str()));
  xmlRegFreeRegexp(re);
  return r == 1;
}

// A simple type as its restrictions add up along its derivation.
struct TTipoSimples {
  std::string Base;  // the xs: type at the root ("string", "decimal", ...)
  std::optional<int> MinLength, MaxLength;
  std::optional<int> TotalDigits, FractionDigits;
  std::vector<std::vector<std::string>> Padroes;  // one list per derivation step (alternatives)
  std::vector<std::string> Valores;               // the most derived enumeration
};

// An element declaration met in a group.
struct TElementoXsd {
  std::string Nome;
  int MinOccurs = 1;
  int MaxOccurs = 1;
  bool Condicional = false;  // inside a choice or an optional sequence
  const xmlNode* No = nullptr;
};

class TEsquema {
 public:
  // Reads the file and what it includes or imports from its folder.
  explicit TEsquema(const std::string& arquivo) {
    if (!std::filesystem::is_regular_file(arquivo)) throw std::runtime_error("schema missing: " + arquivo);
    Ler(std::filesystem::absolute(arquivo).lexically_normal().string());
  }
  ~TEsquema() {
    for (xmlDoc* d : docs_) xmlFreeDoc(d);
  }
  TEsquema(const TEsquema&) = delete;
  TEsquema& operator=(const TEsquema&) = delete;

  // The schema of a file, read once per test program.
  static const TEsquema& De(const std::string& arquivo) {
    static std::map<std::string, std::unique_ptr<TEsquema>> lidos;
    auto& e = lidos[arquivo];
    if (!e) e = std::make_unique<TEsquema>(arquivo);
    return *e;
  }

  // The complex type at a path: a named complex type or a global element,
  // then child elements by name. Throws when a step is not found.
  const xmlNode* Grupo(const std::string& caminho) const {
    std::vector<std::string> passos;
    size_t de = 0;
    while (de <= caminho.size()) {
      const size_t ate = std::min(caminho.find('/', de), caminho.size());
      if (ate > de) passos.push_back(caminho.substr(de, ate - de));
      de = ate + 1;
    }
    if (passos.empty()) throw std::runtime_error("empty path");
    const xmlNode* tipo = nullptr;
    if (auto it = complexos_.find(passos[0]); it != complexos_.end()) {
      tipo = it->second;
    } else if (auto el = elementos_.find(passos[0]); el != elementos_.end()) {
      tipo = TipoComplexoDe(el->second);
    }
    if (tipo == nullptr) throw std::runtime_error("no type or element " + passos[0]);
    for (size_t i = 1; i < passos.size(); ++i) {
      const xmlNode* achado = nullptr;
      for (const TElementoXsd& e : Elementos(tipo))
        if (e.Nome == passos[i]) {
          achado = TipoComplexoDe(e.No);
          if (achado != nullptr) break;
        }
      if (achado == nullptr) throw std::runtime_error("no group " + passos[i] + " in " + caminho);
      tipo = achado;
    }
    return tipo;
  }

  // The element declarations of a complex type, in the schema's order,
  // through its sequences, choices, group references and extensions (not
  // into the child elements' own types).
  std::vector<TElementoXsd> Elementos(const xmlNode* tipo) const {
    std::vector<TElementoXsd> r;
    Particulas(tipo, false, r);
    return r;
  }

  // Every element declaration below a complex type, child groups included.
  std::vector<TElementoXsd> Descendentes(const xmlNode* tipo) const {
    std::vector<TElementoXsd> r;
    std::set<const xmlNode*> vistos;
    Descer(tipo, r, vistos);
    return r;
  }

  // The simple type of an element (its own, its named type, or the content
  // of a complex type with simple content); unknown for a group.
  TTipoSimples TipoDe(const xmlNode* elemento) const {
    TTipoSimples t;
    if (TipoComplexoDe(elemento) != nullptr && !ConteudoSimples(elemento)) return t;
    const std::string tipo = Atributo(elemento, "type");
    if (!tipo.empty()) {
      Acumular(tipo, t, 0);
      return t;
    }
    for (const xmlNode* c = elemento->children; c != nullptr; c = c->next) {
      if (detalhe::Xs(c, "simpleType")) Restricao(c, t, 0);
      if (detalhe::Xs(c, "complexType"))
        for (const xmlNode* s = c->children; s != nullptr; s = s->next)
          if (detalhe::Xs(s, "simpleContent"))
            for (const xmlNode* e = s->children; e != nullptr; e = e->next)
              if (detalhe::Xs(e, "extension") || detalhe::Xs(e, "restriction")) Acumular(Atributo(e, "base"), t, 0);
    }
    return t;
  }

  // An element of anonymous complex type with simple content (a value
  // with attributes).
  static bool ConteudoSimples(const xmlNode* elemento) {
    for (const xmlNode* c = elemento->children; c != nullptr; c = c->next)
      if (detalhe::Xs(c, "complexType"))
        for (const xmlNode* s = c->children; s != nullptr; s = s->next)
          if (detalhe::Xs(s, "simpleContent")) return true;
    return false;
  }

  const xmlNode* TipoComplexoDe(const xmlNode* elemento) const {
    const std::string tipo = detalhe::SemPrefixo(Atributo(elemento, "type"));
    if (!tipo.empty()) {
      auto it = complexos_.find(tipo);
      return it == complexos_.end() ? nullptr : it->second;
    }
    for (const xmlNode* c = elemento->children; c != nullptr; c = c->next)
      if (detalhe::Xs(c, "complexType")) return c;
    return nullptr;
  }

 private:
  static std::string Atributo(const xmlNode* n, const char* nome) { return detalhe::Atributo(n, nome); }

  void Ler(const std::string& arquivo) {
    if (!lidos_.insert(arquivo).second) return;
    xmlDoc* doc = xmlReadFile(arquivo.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) throw std::runtime_error("schema not well-formed: " + arquivo);
    docs_.push_back(doc);
    const xmlNode* raiz = xmlDocGetRootElement(doc);
    const std::filesystem::path pasta = std::filesystem::path(arquivo).parent_path();
    for (const xmlNode* c = raiz->children; c != nullptr; c = c->next) {
      const std::string nome = Atributo(c, "name");
      if (detalhe::Xs(c, "complexType") && !nome.empty()) complexos_.emplace(nome, c);
      if (detalhe::Xs(c, "simpleType") && !nome.empty()) simples_.emplace(nome, c);
      if (detalhe::Xs(c, "element") && !nome.empty()) elementos_.emplace(nome, c);
      if (detalhe::Xs(c, "group") && !nome.empty()) grupos_.emplace(nome, c);
    }
    for (const xmlNode* c = raiz->children; c != nullptr; c = c->next)
      if ((detalhe::Xs(c, "include") || detalhe::Xs(c, "import")) && !Atributo(c, "schemaLocation").empty()) {
        const std::filesystem::path outro = (pasta / Atributo(c, "schemaLocation")).lexically_normal();
        // Only files of the same folder: a package names nothing outside it.
        if (outro.parent_path() == pasta && std::filesystem::is_regular_file(outro)) Ler(outro.string());
      }
  }

  void Particulas(const xmlNode* no, bool condicional, std::vector<TElementoXsd>& r) const {
    for (const xmlNode* c = no->children; c != nullptr; c = c->next) {
      if (detalhe::Xs(c, "element")) {
        TElementoXsd e;
        const xmlNode* decl = c;
        e.Nome = Atributo(c, "name");
        if (e.Nome.empty()) {  // ref="..."
          e.Nome = detalhe::SemPrefixo(Atributo(c, "ref"));
          if (auto it = elementos_.find(e.Nome); it != elementos_.end()) decl = it->second;
        }
        e.MinOccurs = detalhe::Ocorr(c, "minOccurs");
        e.MaxOccurs = detalhe::Ocorr(c, "maxOccurs");
        e.Condicional = condicional;
        e.No = decl;
        r.push_back(e);
      } else if (detalhe::Xs(c, "sequence") || detalhe::Xs(c, "all")) {
        Particulas(c, condicional || detalhe::Ocorr(c, "minOccurs") == 0, r);
      } else if (detalhe::Xs(c, "choice")) {
        Particulas(c, true, r);
      } else if (detalhe::Xs(c, "group")) {
        auto it = grupos_.find(detalhe::SemPrefixo(Atributo(c, "ref")));
        if (it != grupos_.end()) Particulas(it->second, condicional || detalhe::Ocorr(c, "minOccurs") == 0, r);
      } else if (detalhe::Xs(c, "complexContent")) {
        for (const xmlNode* e = c->children; e != nullptr; e = e->next)
          if (detalhe::Xs(e, "extension") || detalhe::Xs(e, "restriction")) {
            if (detalhe::Xs(e, "extension")) {
              auto base = complexos_.find(detalhe::SemPrefixo(Atributo(e, "base")));
              if (base != complexos_.end()) Particulas(base->second, condicional, r);
            }
            Particulas(e, condicional, r);
          }
      }
    }
  }

  void Descer(const xmlNode* tipo, std::vector<TElementoXsd>& r, std::set<const xmlNode*>& vistos) const {
    if (!vistos.insert(tipo).second) return;
    for (const TElementoXsd& e : Elementos(tipo)) {
      r.push_back(e);
      if (const xmlNode* filho = TipoComplexoDe(e.No)) Descer(filho, r, vistos);
    }
  }

  // A named type into t: the most derived facet of a kind wins, so the
  // base is read after the derived step only fills what is still open.
  void Acumular(const std::string& nome, TTipoSimples& t, int nivel) const {
    if (nivel > 16) throw std::runtime_error("type derivation too deep: " + nome);
    auto it = simples_.find(detalhe::SemPrefixo(nome));
    if (detalhe::Embutido(nome) || it == simples_.end()) {  // a built-in type, or one of another package
      t.Base = detalhe::SemPrefixo(nome);
      return;
    }
    Restricao(it->second, t, nivel + 1);
  }

  void Restricao(const xmlNode* simpleType, TTipoSimples& t, int nivel) const {
    for (const xmlNode* r = simpleType->children; r != nullptr; r = r->next) {
      if (detalhe::Xs(r, "union")) {  // not followed: nothing to compare
        t.Base = "union";
        return;
      }
      if (!detalhe::Xs(r, "restriction")) continue;
      std::vector<std::string> padroes, valores;
      for (const xmlNode* f = r->children; f != nullptr; f = f->next) {
        const std::string v = Atributo(f, "value");
        if (detalhe::Xs(f, "length")) {
          if (!t.MinLength) t.MinLength = std::stoi(v);
          if (!t.MaxLength) t.MaxLength = std::stoi(v);
        }
        if (detalhe::Xs(f, "minLength") && !t.MinLength) t.MinLength = std::stoi(v);
        if (detalhe::Xs(f, "maxLength") && !t.MaxLength) t.MaxLength = std::stoi(v);
        if (detalhe::Xs(f, "totalDigits") && !t.TotalDigits) t.TotalDigits = std::stoi(v);
        if (detalhe::Xs(f, "fractionDigits") && !t.FractionDigits) t.FractionDigits = std::stoi(v);
        if (detalhe::Xs(f, "pattern")) padroes.push_back(v);
        if (detalhe::Xs(f, "enumeration")) valores.push_back(v);
      }
      if (!padroes.empty()) t.Padroes.push_back(padroes);
      if (t.Valores.empty()) t.Valores = valores;
      const std::string base = Atributo(r, "base");
      if (!base.empty()) {
        Acumular(base, t, nivel);
      } else {
        for (const xmlNode* s = r->children; s != nullptr; s = s->next)
          if (detalhe::Xs(s, "simpleType")) Restricao(s, t, nivel + 1);
      }
    }
  }

  std::set<std::string> lidos_;
  std::vector<xmlDoc*> docs_;
  std::map<std::string, const xmlNode*> complexos_, simples_, elementos_, grupos_;
};

// What the schema allows for an element, worked out of its type.
struct TMedidaXsd {
  bool Simples = false;
  int Min = 0, Max = detalhe::kSemLimite;  // characters
  bool Decimal = false;
  int MaxDigitos = detalhe::kSemLimite;     // digits of a decimal
  int MaxInteiros = detalhe::kSemLimite;    // of them, before the point
  int FracaoMin = 0, FracaoMax = detalhe::kSemLimite;
  std::vector<std::vector<std::string>> Padroes;
  std::vector<std::string> Valores;
  std::string Base;
  bool AdmiteDigitos = true;  // some text of digits alone fits the patterns
};

inline TMedidaXsd Medir(const TTipoSimples& t) {
  using detalhe::kSemLimite;
  TMedidaXsd m;
  m.Base = t.Base;
  m.Simples = !t.Base.empty() && t.Base != "union";
  m.Padroes = t.Padroes;
  m.Valores = t.Valores;
  m.Decimal = t.Base == "decimal" || t.FractionDigits.has_value();
  // base64Binary's lengths count octets; the text has 4 characters per 3.
  const auto texto = [&](int n) { return t.Base == "base64Binary" ? (n + 2) / 3 * 4 : n; };
  if (t.MinLength) m.Min = std::max(m.Min, texto(*t.MinLength));
  if (t.MaxLength) m.Max = std::min(m.Max, texto(*t.MaxLength));
  if (t.Base == "gYearMonth") m.Min = m.Max = 7;  // YYYY-MM
  if (t.Base == "date") m.Min = m.Max = 10;
  if (t.TotalDigits) m.MaxDigitos = *t.TotalDigits;
  if (t.TotalDigits) m.MaxInteiros = *t.TotalDigits - t.FractionDigits.value_or(0);
  if (t.FractionDigits) m.FracaoMax = *t.FractionDigits;
  for (const auto& passo : t.Padroes) {
    detalhe::TMedidaPadrao p{kSemLimite, 0, 0, true, false, kSemLimite, -1, false};
    for (const std::string& alternativa : passo) {
      const detalhe::TMedidaPadrao a = MedirPadrao(alternativa);
      p.Min = std::min(p.Min, a.Min);
      p.Max = std::max(p.Max, a.Max);
      p.MaxDigitos = std::max(p.MaxDigitos, a.MaxDigitos);
      p.SoDigitos = p.SoDigitos && a.SoDigitos;
      p.TemPonto = p.TemPonto || a.TemPonto;
      p.FracaoMin = std::min(p.FracaoMin, a.FracaoMin);
      p.FracaoMax = std::max(p.FracaoMax, a.FracaoMax);
      p.AdmiteDigitos = p.AdmiteDigitos || a.AdmiteDigitos;
      p.MaxInteiros = std::max(p.MaxInteiros, a.MaxInteiros);
    }
    m.AdmiteDigitos = m.AdmiteDigitos && p.AdmiteDigitos;
    m.Min = std::max(m.Min, p.Min);
    m.Max = std::min(m.Max, p.Max);
    if (p.TemPonto) {
      m.Decimal = true;
      m.MaxDigitos = std::min(m.MaxDigitos, p.MaxDigitos);
      m.MaxInteiros = std::min(m.MaxInteiros, p.MaxInteiros);
      // The decimals of the alternatives that have a point: "0" and
      // "[1-9][0-9]{0,12}" write none, which no decimal format does.
      m.FracaoMin = std::max(m.FracaoMin, p.FracaoMin);
      m.FracaoMax = std::min(m.FracaoMax, p.FracaoMax);
    }
  }
  if (!t.Valores.empty()) {
    int mn = kSemLimite, mx = 0;
    for (const std::string& v : t.Valores) {
      mn = std::min(mn, detalhe::Caracteres(v));
      mx = std::max(mx, detalhe::Caracteres(v));
    }
    m.Min = std::max(m.Min, mn);
    m.Max = std::min(m.Max, mx);
  }
  return m;
}

inline std::string Limite(int v) { return v >= detalhe::kSemLimite ? "*" : std::to_string(v); }

// True when the text fits the type's patterns (every step) and enumeration.
// An enumeration is not tried: a coded value writes one of its codes.
inline bool Aceita(const TMedidaXsd& m, const std::string& texto) {
  for (const auto& passo : m.Padroes) {
    bool algum = false;
    for (const std::string& p : passo) algum = algum || CasaPadrao(p, texto);
    if (!algum) return false;
  }
  return true;
}

// Texts the row's format writes, shortest and longest, for the pattern check.
inline std::vector<std::string> Amostras(const TCampoVerificado& c) {
  switch (c.Escrita) {
    // Digits are judged by the patterns' shape (AdmiteDigitos): a code or a
    // month has values a sample cannot guess.
    case TEscrita::Digitos: return {};
    // The shape of a decimal (its point and decimals); the digits before
    // the point are the size check's, and a value cap ("up to 100") is not
    // the table's.
    case TEscrita::Decimal: {
      std::string s = c.Decimais > 0 ? "1." + std::string(c.Decimais, '0') : "1";
      const size_t largura = static_cast<size_t>(c.Min) + (c.Decimais > 0 ? 1 : 0);
      if (c.ZerosAEsquerda && s.size() < largura) s.insert(0, largura - s.size(), '0');
      return {s};
    }
    case TEscrita::Data: return {"2024-01-31"};
    case TEscrita::DataHora: return {"2024-01-31T10:20:30"};
    case TEscrita::Hora: return {"10:20:30"};
    default: return {};
  }
}

// One table against its group. `versao`-filtered rows are the caller's.
inline std::vector<TDiferenca> Comparar(const TEsquema& esquema, const std::string& tabela,
                                        const std::vector<TCampoVerificado>& campos, const std::string& caminho,
                                        TModo modo = TModo::Sequencia) {
  std::vector<TDiferenca> r;
  const auto dif = [&](const TCampoVerificado& c, const char* tipo, const std::string& detalhe) {
    r.push_back({tabela, c.Tag, tipo, detalhe});
  };
  const xmlNode* grupo = esquema.Grupo(caminho);
  const std::vector<TElementoXsd> elementos =
      modo == TModo::Sequencia ? esquema.Elementos(grupo) : esquema.Descendentes(grupo);
  size_t ultimo = 0;
  for (const TCampoVerificado& c : campos) {
    std::vector<size_t> indices;
    for (size_t i = 0; i < elementos.size(); ++i)
      if (elementos[i].Nome == c.Tag) indices.push_back(i);
    if (indices.empty()) {
      dif(c, "ausente", "no element " + c.Tag + " in " + caminho);
      continue;
    }
    if (modo == TModo::Sequencia) {
      auto it = std::find_if(indices.begin(), indices.end(), [&](size_t i) { return i >= ultimo; });
      if (it == indices.end()) {
        dif(c, "ordem", "comes before " + elementos[ultimo].Nome + " in the schema");
        indices = {indices.front()};
      } else {
        ultimo = *it;
        indices = {*it};
      }
    }
    // Formas: the row is right when one declaration of its tag agrees.
    std::vector<TDiferenca> melhor;
    bool primeiro = true;
    for (size_t i : indices) {
      std::vector<TDiferenca> d;
      const TElementoXsd& e = elementos[i];
      const auto anotar = [&](const char* tipo, const std::string& texto) { d.push_back({tabela, c.Tag, tipo, texto}); };
      if (modo == TModo::Sequencia && c.Ocorrencias >= 0) {
        if (c.Ocorrencias >= 1 && e.MinOccurs == 0)
          anotar("ocorrencia", "required in the table, minOccurs=0 in the schema");
        if (c.Ocorrencias == 0 && e.MinOccurs >= 1 && !e.Condicional)
          anotar("ocorrencia", "optional in the table, minOccurs=" + std::to_string(e.MinOccurs) + " in the schema");
        if (e.MaxOccurs == 0) anotar("ocorrencia", "maxOccurs=0 in the schema");
      }
      const TMedidaXsd m = Medir(esquema.TipoDe(e.No));
      if (!m.Simples) {
        if (c.Escrita != TEscrita::Outro) anotar("tamanho", "the schema's element is a group, not a value");
      } else if (c.Escrita == TEscrita::Decimal) {
        const auto decimalListado = [&](const std::string& v) {
          const size_t ponto = v.find('.');
          return ponto != std::string::npos && static_cast<int>(v.size() - ponto - 1) == c.Decimais;
        };
        if (!m.Decimal && !m.Valores.empty() &&
            std::all_of(m.Valores.begin(), m.Valores.end(), decimalListado)) {
          // An enumeration of amounts ("4.00", "12.00"): the table writes them.
        } else if (!m.Decimal) {
          anotar("padrao", "a decimal in the table, " + m.Base + " in the schema");
        } else if (!c.Taxa) {
          // The size of a decimal counts its digits (AddCampo's rule), so
          // what the schema bounds is the part before the point.
          const int inteiros = c.Max - c.Decimais;
          if (m.MaxInteiros < detalhe::kSemLimite && inteiros != m.MaxInteiros)
            anotar("tamanho", std::to_string(inteiros) + " integer digits (max " + std::to_string(c.Max) + ", " +
                                  std::to_string(c.Decimais) + " decimals), schema " + Limite(m.MaxInteiros));
          if (c.Decimais < m.FracaoMin || c.Decimais > m.FracaoMax)
            anotar("decimais", std::to_string(c.Decimais) + " decimals, schema " + std::to_string(m.FracaoMin) +
                                   ".." + Limite(m.FracaoMax));
        }
      } else if (c.Escrita != TEscrita::Outro) {
        if (m.Decimal)
          anotar("padrao", "not a decimal in the table, a decimal in the schema");
        const bool medeTamanho = c.Escrita == TEscrita::Texto || c.Escrita == TEscrita::Digitos;
        if (medeTamanho && !m.Decimal &&
            ((m.Min > 0 && c.Min != m.Min && !(c.Min <= 1 && m.Min <= 1)) ||
             (m.Max < detalhe::kSemLimite && c.Max != m.Max)))
          anotar("tamanho", std::to_string(c.Min) + ".." + std::to_string(c.Max) + " in the table, schema " +
                                std::to_string(m.Min) + ".." + Limite(m.Max));
      }
      if (d.empty() && m.Simples && c.Escrita == TEscrita::Digitos && !m.AdmiteDigitos)
        anotar("padrao", "digits in the table, the schema's pattern admits no text of digits");
      if (d.empty() && m.Simples && c.Escrita == TEscrita::Digitos)
        for (const std::string& v : m.Valores)
          if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) {
            anotar("padrao", "digits in the table, the schema lists the code \"" + v + "\"");
            break;
          }
      if (d.empty() && m.Simples && !c.Taxa && m.Valores.empty())
        for (const std::string& amostra : Amostras(c))
          if (!Aceita(m, amostra)) {
            anotar("padrao", "the table's format writes \"" + amostra + "\", which the schema refuses");
            break;
          }
      if (primeiro || d.size() < melhor.size()) melhor = d;
      primeiro = false;
      if (melhor.empty()) break;
    }
    r.insert(r.end(), melhor.begin(), melhor.end());
  }
  return r;
}

}  // namespace vero::testsupport::esquema
