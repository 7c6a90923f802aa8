#include "monitor/tests/referencia/gerador/LeituraFontes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace vero::monitor::referencia {

namespace {

namespace fs = std::filesystem;

bool Letra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

enum class TTipoToken { Nome, Numero, Sinal };

struct TToken {
  std::string_view Texto;
  TTipoToken Tipo;
};

struct TArquivo {
  std::string Caminho;
  std::string Pasta;
  std::string Texto;
  // The replacement text of a #define of the file: read where the macro is
  // used, never indexed as code of its own (its names are parameters).
  std::string Macro;
  std::vector<TToken> Tokens;
  // For an opening bracket ( { [ the position of its closing one.
  std::vector<size_t> Par;
};

void Tokenizar(TArquivo& a) {
  const std::string& t = a.Texto;
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t j = i;
      while (j < t.size() && (Letra(t[j]) || t[j] == '.')) ++j;
      a.Tokens.push_back({std::string_view(t).substr(i, j - i), TTipoToken::Numero});
      i = j;
    } else if (Letra(c)) {
      size_t j = i;
      while (j < t.size() && Letra(t[j])) ++j;
      a.Tokens.push_back({std::string_view(t).substr(i, j - i), TTipoToken::Nome});
      i = j;
    } else {
      const bool duplo = i + 1 < t.size() && ((c == ':' && t[i + 1] == ':') || (c == '-' && t[i + 1] == '>'));
      a.Tokens.push_back({std::string_view(t).substr(i, duplo ? 2 : 1), TTipoToken::Sinal});
      i += duplo ? 2 : 1;
    }
  }
  a.Par.assign(a.Tokens.size(), 0);
  std::vector<size_t> pilha;
  for (size_t i = 0; i < a.Tokens.size(); ++i) {
    const std::string_view s = a.Tokens[i].Texto;
    if (s == "(" || s == "{" || s == "[") {
      pilha.push_back(i);
    } else if (s == ")" || s == "}" || s == "]") {
      // An unbalanced file (a macro trick) only spoils its own pairs.
      if (!pilha.empty()) {
        a.Par[pilha.back()] = i;
        pilha.pop_back();
      }
    }
  }
}

bool Eh(const TArquivo& a, size_t i, std::string_view s) { return i < a.Tokens.size() && a.Tokens[i].Texto == s; }
bool EhNome(const TArquivo& a, size_t i) { return i < a.Tokens.size() && a.Tokens[i].Tipo == TTipoToken::Nome; }

const std::set<std::string_view>& PalavrasReservadas() {
  static const std::set<std::string_view> r = {
      "if",       "for",     "while",  "switch",   "catch",       "return",       "sizeof",      "decltype",
      "alignof",  "noexcept", "typeid", "throw",    "static_cast", "dynamic_cast", "const_cast",  "reinterpret_cast",
      "new",      "delete",   "do",     "else",     "case",        "default",      "operator",    "static_assert",
      "template", "using",    "namespace"};
  return r;
}

// A span of tokens of one file: [Inicio, Fim).
struct TTrecho {
  size_t Arquivo = 0;
  size_t Inicio = 0;
  size_t Fim = 0;
  bool operator<(const TTrecho& o) const {
    return std::tie(Arquivo, Inicio, Fim) < std::tie(o.Arquivo, o.Inicio, o.Fim);
  }
};

struct TDefinicao {
  TTrecho Corpo;
  // The parameters' names that have an integer type, by position.
  std::vector<std::pair<int, std::string>> Inteiros;
};

struct TClasse {
  TTrecho Corpo;
  std::vector<std::string> Bases;
};

struct TPasta {
  std::multimap<std::string, TDefinicao, std::less<>> Funcoes;
  // Function-like macros: their replacement texts, whole.
  std::multimap<std::string, TTrecho, std::less<>> Definicoes;
  std::map<std::string, TTrecho, std::less<>> Executes;
  std::map<std::string, TTrecho, std::less<>> Macros;
  std::map<std::string, TClasse, std::less<>> Classes;
  std::set<std::string, std::less<>> Construtores;
};

// The arguments of a call whose '(' is at abre: each as its span.
std::vector<std::pair<size_t, size_t>> Argumentos(const TArquivo& a, size_t abre) {
  std::vector<std::pair<size_t, size_t>> r;
  const size_t fecha = a.Par[abre];
  if (fecha <= abre + 1) return r;
  size_t inicio = abre + 1;
  for (size_t i = abre + 1; i < fecha; ++i) {
    const std::string_view s = a.Tokens[i].Texto;
    if ((s == "(" || s == "{" || s == "[") && a.Par[i] > i) {
      i = a.Par[i];
    } else if (s == ",") {
      r.emplace_back(inicio, i);
      inicio = i + 1;
    }
  }
  r.emplace_back(inicio, fecha);
  return r;
}

// The '(' of a call at the name in token i, past explicit template
// arguments (Ordinal<E>(0, …)); none when no call follows.
size_t AberturaDaChamada(const TArquivo& a, size_t i) {
  if (!EhNome(a, i)) return std::string::npos;
  size_t j = i + 1;
  if (Eh(a, j, "<")) {
    int nivel = 0;
    const size_t limite = std::min(a.Tokens.size(), j + 32);
    for (; j < limite; ++j) {
      const std::string_view s = a.Tokens[j].Texto;
      if (s == "<") ++nivel;
      else if (s == ">" && --nivel == 0) break;
      else if (s == ";" || s == "{" || s == "}" || s == ")") return std::string::npos;
    }
    if (j >= limite) return std::string::npos;
    ++j;
  }
  if (!Eh(a, j, "(") || a.Par[j] <= j) return std::string::npos;
  return j;
}

bool TipoInteiro(std::string_view s) {
  return s == "int" || s == "int32_t" || s == "int64_t" || s == "size_t" || s == "unsigned" || s == "long" ||
         s == "short" || s == "uint32_t";
}

void Indexar(const std::vector<TArquivo>& arquivos, std::map<std::string, TPasta, std::less<>>& pastas) {
  for (size_t f = 0; f < arquivos.size(); ++f) {
    const TArquivo& a = arquivos[f];
    TPasta& p = pastas[a.Pasta];
    const size_t n = a.Tokens.size();
    if (!a.Macro.empty()) {
      p.Definicoes.emplace(a.Macro, TTrecho{f, 0, n});
      continue;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
      const std::string_view s = a.Tokens[i].Texto;
      // class N [final] [: bases] { … }
      if ((s == "class" || s == "struct") && EhNome(a, i + 1) && !(i > 0 && Eh(a, i - 1, "enum"))) {
        size_t j = i + 2;
        if (Eh(a, j, "final")) ++j;
        if (Eh(a, j, ":") || Eh(a, j, "{")) {
          TClasse c;
          size_t k = j;
          std::string ultimo;
          int angulos = 0;
          for (; k < n && !Eh(a, k, "{") && !Eh(a, k, ";"); ++k) {
            const std::string_view t = a.Tokens[k].Texto;
            if (t == "<") ++angulos;
            else if (t == ">") --angulos;
            else if (angulos == 0 && t == ",") {
              if (!ultimo.empty()) c.Bases.push_back(ultimo);
              ultimo.clear();
            } else if (angulos == 0 && a.Tokens[k].Tipo == TTipoToken::Nome && t != "public" && t != "protected" &&
                       t != "private" && t != "virtual") {
              ultimo = std::string(t);
            }
          }
          if (!ultimo.empty()) c.Bases.push_back(ultimo);
          if (Eh(a, k, "{") && a.Par[k] > k) {
            c.Corpo = {f, k, a.Par[k]};
            p.Classes.emplace(std::string(a.Tokens[i + 1].Texto), std::move(c));
          }
        }
        continue;
      }
      if (a.Tokens[i].Tipo != TTipoToken::Nome || !Eh(a, i + 1, "(") || a.Par[i + 1] <= i + 1) continue;
      // VERO_…(Classe, …): a command whose body is a macro argument.
      if (s.starts_with("VERO_") && EhNome(a, i + 2) && Eh(a, i + 3, ",")) {
        p.Macros.emplace(std::string(a.Tokens[i + 2].Texto), TTrecho{f, i, a.Par[i + 1]});
        continue;
      }
      if (PalavrasReservadas().contains(s)) continue;
      if (i > 0 && (Eh(a, i - 1, ".") || Eh(a, i - 1, "->"))) continue;
      // X::X(…): a constructor, whatever follows (most have initializers).
      if (i >= 2 && Eh(a, i - 1, "::") && a.Tokens[i - 2].Texto == s) p.Construtores.insert(std::string(s));
      // name(…) [const …] { … }: a definition.
      size_t k = a.Par[i + 1] + 1;
      while (k < n && (Eh(a, k, "const") || Eh(a, k, "noexcept") || Eh(a, k, "override") || Eh(a, k, "final") ||
                       Eh(a, k, "mutable")))
        ++k;
      if (Eh(a, k, "->")) {
        const size_t limite = std::min(n, k + 16);
        while (k < limite && !Eh(a, k, "{") && !Eh(a, k, ";")) ++k;
      }
      if (!Eh(a, k, "{") || a.Par[k] <= k) continue;
      const std::string nome(s);
      const bool qualificada = i >= 2 && Eh(a, i - 1, "::") && EhNome(a, i - 2);
      const std::string dono = qualificada ? std::string(a.Tokens[i - 2].Texto) : std::string();
      if (nome == "Execute") {
        // Out of its class; one inside is found with the class.
        if (qualificada) p.Executes.emplace(dono, TTrecho{f, k, a.Par[k]});
        continue;
      }
      TDefinicao d;
      d.Corpo = {f, k, a.Par[k]};
      const auto args = Argumentos(a, i + 1);
      for (size_t m = 0; m < args.size(); ++m) {
        bool inteiro = false;
        std::string ultimo;
        for (size_t t = args[m].first; t < args[m].second && !Eh(a, t, "="); ++t) {
          if (TipoInteiro(a.Tokens[t].Texto)) inteiro = true;
          else if (a.Tokens[t].Tipo == TTipoToken::Nome && t > args[m].first) ultimo = std::string(a.Tokens[t].Texto);
        }
        if (inteiro && !ultimo.empty()) d.Inteiros.emplace_back(static_cast<int>(m), ultimo);
      }
      p.Funcoes.emplace(nome, std::move(d));
    }
  }
}

}  // namespace

std::string TextoLimpo(std::string_view t) {
  std::string r(t);
  auto branco = [&](size_t i) {
    if (r[i] != '\n') r[i] = ' ';
  };
  bool inicioLinha = true;
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (inicioLinha && c == '#') {
      // A preprocessor line, with its continuations.
      while (i < t.size() && t[i] != '\n') {
        if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == '\n') {
          branco(i);
          i += 2;
          continue;
        }
        branco(i++);
      }
      continue;
    }
    if (c == '\n') {
      inicioLinha = true;
      ++i;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) inicioLinha = false;
    if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
      while (i < t.size() && t[i] != '\n') branco(i++);
    } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
      const size_t fim = t.find("*/", i + 2);
      const size_t ate = fim == std::string_view::npos ? t.size() : fim + 2;
      while (i < ate) branco(i++);
    } else if (c == 'R' && i + 1 < t.size() && t[i + 1] == '"' && (i == 0 || !Letra(t[i - 1]) || t[i - 1] == '8' ||
                                                                   t[i - 1] == 'u' || t[i - 1] == 'U' || t[i - 1] == 'L')) {
      const size_t abre = t.find('(', i + 2);
      if (abre == std::string_view::npos) break;
      const std::string fecho = ")" + std::string(t.substr(i + 2, abre - i - 2)) + "\"";
      const size_t fim = t.find(fecho, abre);
      const size_t ate = fim == std::string_view::npos ? t.size() : fim + fecho.size();
      for (size_t k = i + 2; k + 1 < ate; ++k) branco(k);
      i = ate;
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1])) &&
                                           i + 1 < t.size() && std::isxdigit(static_cast<unsigned char>(t[i + 1]))))) {
      // A literal; a quote between two digits is a digit separator.
      size_t k = i + 1;
      while (k < t.size() && t[k] != c && t[k] != '\n') {
        if (t[k] == '\\' && k + 1 < t.size()) {
          branco(k++);
        }
        branco(k++);
      }
      i = k + 1;
    } else {
      ++i;
    }
  }
  return r;
}

namespace {

// The function-like macros of a file: name and replacement text.
std::vector<std::pair<std::string, std::string>> Macros(std::string_view t) {
  std::vector<std::pair<std::string, std::string>> r;
  for (size_t i = 0; i < t.size();) {
    size_t fim = i;
    std::string linha;
    // The logical line, its continuations joined.
    while (fim < t.size()) {
      const size_t nl = t.find('\n', fim);
      const size_t ate = nl == std::string_view::npos ? t.size() : nl;
      if (ate > fim && t[ate - 1] == '\\') {
        linha += t.substr(fim, ate - 1 - fim);
        linha += '\n';
        fim = ate + 1;
        continue;
      }
      linha += t.substr(fim, ate - fim);
      fim = ate + 1;
      break;
    }
    i = fim;
    size_t k = linha.find_first_not_of(" \t");
    if (k == std::string::npos || linha[k] != '#') continue;
    k = linha.find_first_not_of(" \t", k + 1);
    if (k == std::string::npos || linha.compare(k, 6, "define") != 0) continue;
    k = linha.find_first_not_of(" \t", k + 6);
    if (k == std::string::npos) continue;
    size_t nome = k;
    while (k < linha.size() && Letra(linha[k])) ++k;
    if (k >= linha.size() || linha[k] != '(') continue;
    const size_t fecha = linha.find(')', k);
    if (fecha == std::string::npos) continue;
    r.emplace_back(linha.substr(nome, k - nome), linha.substr(fecha + 1));
  }
  return r;
}

}  // namespace

struct TFontes::TDados {
  std::vector<TArquivo> Arquivos;
  std::map<std::string, TPasta, std::less<>> Pastas;
  // The accessors of a folder's code: name → position of the argument
  // that is the parameter's position.
  mutable std::map<std::string, std::map<std::string, int, std::less<>>, std::less<>> Acessores;

  std::vector<const TPasta*> Escopo(std::string_view pasta) const {
    std::vector<const TPasta*> r;
    for (std::string_view nome : {pasta, std::string_view("monitor/command"), std::string_view("monitor/dfe")}) {
      auto it = Pastas.find(nome);
      if (it != Pastas.end() && std::find(r.begin(), r.end(), &it->second) == r.end()) r.push_back(&it->second);
    }
    return r;
  }

  const std::map<std::string, int, std::less<>>& AcessoresDe(const std::string& pasta) const {
    auto it = Acessores.find(pasta);
    if (it != Acessores.end()) return it->second;
    std::map<std::string, int, std::less<>> r = {{"Params", 0}};
    const auto escopo = Escopo(pasta);
    for (bool mudou = true; mudou;) {
      mudou = false;
      for (const TPasta* p : escopo) {
        for (const auto& [nome, d] : p->Funcoes) {
          if (d.Inteiros.empty() || r.contains(nome)) continue;
          const TArquivo& a = Arquivos[d.Corpo.Arquivo];
          for (size_t i = d.Corpo.Inicio; i < d.Corpo.Fim && !r.contains(nome); ++i) {
            const size_t abre = AberturaDaChamada(a, i);
            if (abre == std::string::npos) continue;
            auto ac = r.find(a.Tokens[i].Texto);
            if (ac == r.end()) continue;
            const auto args = Argumentos(a, abre);
            if (ac->second >= static_cast<int>(args.size())) continue;
            const auto [de, ate] = args[ac->second];
            if (ate != de + 1) continue;
            for (const auto& [posicao, parametro] : d.Inteiros) {
              if (a.Tokens[de].Texto == parametro) {
                r.emplace(nome, posicao);
                mudou = true;
                break;
              }
            }
          }
        }
      }
    }
    return Acessores.emplace(pasta, std::move(r)).first->second;
  }

  // The variable a read at the accessor's name (token i) is put in:
  // "nome = Acc(" or "nome = F(G(Acc(".
  static std::string NomeDaLeitura(const TArquivo& a, size_t i) {
    size_t j = i;
    while (j >= 2 && Eh(a, j - 1, "(") && EhNome(a, j - 2)) {
      j -= 2;
      while (j >= 2 && Eh(a, j - 1, "::") && EhNome(a, j - 2)) j -= 2;
    }
    if (j >= 2 && Eh(a, j - 1, "=") && EhNome(a, j - 2) && !(j >= 3 && Eh(a, j - 3, "=")))
      return std::string(a.Tokens[j - 2].Texto);
    return {};
  }

  void Ler(const TTrecho& trecho, const std::string& pasta, TLeitura& r, std::set<TTrecho>& vistos) const {
    if (!vistos.insert(trecho).second) return;
    const TArquivo& a = Arquivos[trecho.Arquivo];
    const auto& acessores = AcessoresDe(pasta);
    const auto escopo = Escopo(pasta);
    for (size_t i = trecho.Inicio; i < trecho.Fim; ++i) {
      const size_t abre = AberturaDaChamada(a, i);
      if (abre == std::string::npos) continue;
      const std::string_view nome = a.Tokens[i].Texto;
      const bool qualificada = i > 0 && (Eh(a, i - 1, ".") || Eh(a, i - 1, "->") || Eh(a, i - 1, "::"));
      // X::Execute(): the code of another command.
      if (nome == "Execute" && i >= 2 && Eh(a, i - 1, "::") && EhNome(a, i - 2)) {
        TLeitura outra = Classe(a.Tokens[i - 2].Texto, pasta, vistos);
        for (const auto& [p, n] : outra.Parametros) r.Parametros.emplace(p, n);
        r.PosicaoCalculada = r.PosicaoCalculada || outra.PosicaoCalculada;
        continue;
      }
      auto ac = acessores.find(nome);
      if (ac != acessores.end() && (!qualificada || nome == "Params")) {
        const auto args = Argumentos(a, abre);
        if (ac->second >= static_cast<int>(args.size())) continue;
        const auto [de, ate] = args[ac->second];
        if (ate == de + 1 && a.Tokens[de].Tipo == TTipoToken::Numero) {
          const int posicao = std::stoi(std::string(a.Tokens[de].Texto));
          auto [it, novo] = r.Parametros.emplace(posicao, NomeDaLeitura(a, i));
          if (!novo && it->second.empty()) it->second = NomeDaLeitura(a, i);
        } else {
          r.PosicaoCalculada = true;
        }
        continue;
      }
      // Another class's Execute of the same name is no call of this code.
      if (qualificada || nome == "Execute" || PalavrasReservadas().contains(nome)) continue;
      for (const TPasta* p : escopo) {
        auto [de, ate] = p->Funcoes.equal_range(nome);
        for (auto it = de; it != ate; ++it) Ler(it->second.Corpo, Arquivos[it->second.Corpo.Arquivo].Pasta, r, vistos);
        auto [mde, mate] = p->Definicoes.equal_range(nome);
        for (auto it = mde; it != mate; ++it) Ler(it->second, Arquivos[it->second.Arquivo].Pasta, r, vistos);
      }
    }
  }

  // The folder whose index has the class's code, in the order of Leitura.
  const TPasta* PastaComClasse(std::string_view classe, std::string_view pasta, std::string& nomePasta) const {
    auto tem = [&](const TPasta& p) {
      return p.Executes.contains(classe) || p.Macros.contains(classe) || p.Classes.contains(classe);
    };
    for (std::string_view nome : {pasta, std::string_view("monitor/command"), std::string_view("monitor/dfe")}) {
      auto it = Pastas.find(nome);
      if (it != Pastas.end() && tem(it->second)) {
        nomePasta = it->first;
        return &it->second;
      }
    }
    const TPasta* achada = nullptr;
    for (const auto& [nome, p] : Pastas) {
      if (!tem(p)) continue;
      if (achada != nullptr) return nullptr;  // defined in two places: which one is not known here
      achada = &p;
      nomePasta = nome;
    }
    return achada;
  }

  TLeitura Classe(std::string_view classe, std::string_view pasta, std::set<TTrecho>& vistos) const {
    TLeitura r;
    std::string onde;
    const TPasta* p = PastaComClasse(classe, pasta, onde);
    if (p == nullptr) return r;
    if (auto it = p->Executes.find(classe); it != p->Executes.end()) {
      r.Encontrada = true;
      Ler(it->second, onde, r, vistos);
      return r;
    }
    if (auto it = p->Macros.find(classe); it != p->Macros.end()) {
      r.Encontrada = true;
      Ler(it->second, onde, r, vistos);
      return r;
    }
    const TClasse& c = p->Classes.find(classe)->second;
    const TArquivo& a = Arquivos[c.Corpo.Arquivo];
    for (size_t i = c.Corpo.Inicio; i < c.Corpo.Fim; ++i) {
      if (Eh(a, i, "Execute") && Eh(a, i + 1, "(")) {
        r.Encontrada = true;
        Ler(c.Corpo, onde, r, vistos);
        return r;
      }
    }
    // No Execute of its own: the one it inherits.
    for (const std::string& base : c.Bases) {
      if (base == classe) continue;
      TLeitura herdada = Classe(base, onde, vistos);
      if (herdada.Encontrada) return herdada;
    }
    return r;
  }
};

TFontes::TFontes(const std::vector<std::pair<std::string, std::string>>& arquivos) : fDados(std::make_unique<TDados>()) {
  for (const auto& [caminho, texto] : arquivos) {
    TArquivo a;
    a.Caminho = caminho;
    const size_t barra = caminho.rfind('/');
    a.Pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra);
    a.Texto = TextoLimpo(texto);
    for (auto& [nome, corpo] : Macros(texto)) {
      TArquivo m;
      m.Caminho = caminho;
      m.Pasta = a.Pasta;
      m.Macro = nome;
      m.Texto = TextoLimpo(corpo);
      fDados->Arquivos.push_back(std::move(m));
    }
    fDados->Arquivos.push_back(std::move(a));
  }
  // Tokens point into the texts: made once the vector no longer moves.
  for (TArquivo& a : fDados->Arquivos) Tokenizar(a);
  Indexar(fDados->Arquivos, fDados->Pastas);
}

TFontes::~TFontes() = default;
TFontes::TFontes(TFontes&&) noexcept = default;
TFontes& TFontes::operator=(TFontes&&) noexcept = default;

TFontes TFontes::DaArvore(const std::string& raiz) {
  std::vector<std::pair<std::string, std::string>> arquivos;
  const fs::path base = fs::path(raiz) / "monitor";
  if (!fs::is_directory(base)) throw std::runtime_error("sem pasta " + base.string());
  for (const auto& e : fs::recursive_directory_iterator(base)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string rel = fs::relative(e.path(), raiz).generic_string();
    if (rel.starts_with("monitor/tests/") || rel.starts_with("monitor/window/")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    arquivos.emplace_back(rel, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  // The same result whatever order the file system lists them in.
  std::sort(arquivos.begin(), arquivos.end());
  return TFontes(arquivos);
}

size_t TFontes::Arquivos() const { return fDados->Arquivos.size(); }

std::string TFontes::PastaDaClasse(std::string_view classe) const {
  for (const auto& [nome, p] : fDados->Pastas)
    if (p.Construtores.contains(classe)) return nome;
  for (const auto& [nome, p] : fDados->Pastas)
    if (p.Classes.contains(classe)) return nome;
  return {};
}

TLeitura TFontes::Leitura(std::string_view classe, std::string_view pasta) const {
  // A template's arguments are not part of the name its code is found by.
  const std::string_view nome = classe.substr(0, classe.find('<'));
  std::set<TTrecho> vistos;
  return fDados->Classe(nome, pasta, vistos);
}

}  // namespace vero::monitor::referencia
