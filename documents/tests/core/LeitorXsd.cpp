/*
 * Loads a folder of XML Schema files with libxml2 and answers which literal values or patterns
 * they permit for a named element or attribute. Reading flattens the documents into two tables,
 * the named simple types and the declarations with the names above them, after which the libxml2
 * trees are freed. Type references stay plain names until a query follows them, so a type may be
 * declared after its use or in another file of the folder.
 */
#include "LeitorXsd.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlregexp.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace vero::documents::teste {

namespace {

bool Xs(const xmlNode* n, const char* local) {
  return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(local)) == 0 &&
         n->ns && xmlStrcmp(n->ns->href, reinterpret_cast<const xmlChar*>("http://www.w3.org/2001/XMLSchema")) == 0;
}

// xmlGetProp hands back an allocated string, hence the copy and the xmlFree. An absent attribute
// and an empty one both come out as "".
std::string Atributo(const xmlNode* n, const char* nome) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
  if (!v) return {};
  std::string r(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return r;
}

// "xs:string" -> "string", "TAmb" -> "TAmb".
std::string SemPrefixo(const std::string& nome) {
  const auto p = nome.find(':');
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

void SilenciarErros(void*, const char*, ...) {}

}  // namespace

TPacoteXsd::TPacoteXsd(const std::string& pasta) {
  if (!std::filesystem::is_directory(pasta)) throw std::runtime_error("schema folder missing: " + pasta);
  // The handler is libxml2 state, not a member, so it stays installed after the constructor
  // returns.
  xmlSetGenericErrorFunc(nullptr, SilenciarErros);
  std::vector<std::filesystem::path> caminhos;
  for (const auto& e : std::filesystem::directory_iterator(pasta))
    if (e.is_regular_file() && e.path().extension() == ".xsd") caminhos.push_back(e.path());
  // Directory order is unspecified. Sorting fixes the order in which equal type names enter the
  // multimap, and so which one Tipo falls back to.
  std::sort(caminhos.begin(), caminhos.end());
  for (const auto& c : caminhos) {
    arquivos_.push_back(c.filename().string());
    Ler(c.string(), c.filename().string());
  }
}

TPacoteXsd::~TPacoteXsd() = default;

void TPacoteXsd::Ler(const std::string& caminho, const std::string& arquivo) {
  xmlDoc* doc = xmlReadFile(caminho.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // The file's name is already in arquivos_ at this point, so a skipped file is still listed.
  if (!doc) return;
  // Reads direct xs:restriction children; a simpleType built by union or list gives an empty
  // restriction.
  const auto restricao = [](const xmlNode* simpleType) {
    TRestricao r;
    for (const xmlNode* c = simpleType->children; c; c = c->next) {
      if (!Xs(c, "restriction")) continue;
      r.Base = SemPrefixo(Atributo(c, "base"));
      for (const xmlNode* f = c->children; f; f = f->next) {
        if (Xs(f, "enumeration")) r.Valores.push_back(Atributo(f, "value"));
        if (Xs(f, "pattern")) r.Padroes.push_back(Atributo(f, "value"));
      }
    }
    return r;
  };
  std::function<void(const xmlNode*, std::vector<std::string>&)> andar = [&](const xmlNode* no,
                                                                            std::vector<std::string>& ancestrais) {
    for (const xmlNode* c = no->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      const std::string nome = Atributo(c, "name");
      if (Xs(c, "simpleType") && !nome.empty()) {
        tipos_.emplace(nome, std::make_pair(arquivo, restricao(c)));
        continue;
      }
      if ((Xs(c, "element") || Xs(c, "attribute")) && !nome.empty()) {
        // The ancestors are copied before this name is pushed, so back() is the nearest named
        // element or complex type above it.
        TOcorrencia o{nome, ancestrais, SemPrefixo(Atributo(c, "type")), {}, arquivo};
        for (const xmlNode* s = c->children; s; s = s->next)
          if (Xs(s, "simpleType")) o.Propria = restricao(s);
        if (o.Tipo.empty()) o.Tipo = o.Propria.Base;
        ocorrencias_.push_back(std::move(o));
        ancestrais.push_back(nome);
        andar(c, ancestrais);
        ancestrais.pop_back();
        continue;
      }
      if (Xs(c, "complexType") && !nome.empty()) {
        ancestrais.push_back(nome);
        andar(c, ancestrais);
        ancestrais.pop_back();
        continue;
      }
      // Sequences, choices and unnamed complex types add no ancestor, so a field inside them still
      // counts as a direct child of the named element around them.
      andar(c, ancestrais);
    }
  };
  std::vector<std::string> ancestrais;
  andar(reinterpret_cast<const xmlNode*>(doc), ancestrais);
  xmlFreeDoc(doc);
}

const TPacoteXsd::TRestricao* TPacoteXsd::Tipo(const std::string& nome, const std::string& arquivo) const {
  const auto [de, ate] = tipos_.equal_range(nome);
  const TRestricao* qualquer = nullptr;
  for (auto it = de; it != ate; ++it) {
    if (it->second.first == arquivo) return &it->second.second;  // the file's own definition first
    if (!qualquer) qualquer = &it->second.second;
  }
  return qualquer;
}

void TPacoteXsd::Resolver(const TOcorrencia& o, TDominioXsd& d) const {
  const TRestricao* r = &o.Propria;
  std::string tipo = o.Tipo;
  // Follows the base chain from the place's own restriction through at most seven named types,
  // which also ends a cycle. The nearest level with values or patterns wins, and enumerations win
  // over patterns on the same level.
  for (int nivel = 0; nivel < 8; ++nivel) {
    if (!r->Valores.empty()) {
      d.Valores.insert(r->Valores.begin(), r->Valores.end());
      return;
    }
    if (!r->Padroes.empty()) {
      d.Padroes.insert(d.Padroes.end(), r->Padroes.begin(), r->Padroes.end());
      return;
    }
    r = tipo.empty() ? nullptr : Tipo(tipo, o.Arquivo);
    if (!r) return;  // a built-in type: no restriction to report
    tipo = r->Base;
  }
}

TDominioXsd TPacoteXsd::Dominio(std::string_view nome, std::string_view dentro) const {
  TDominioXsd d;
  for (const auto& o : ocorrencias_) {
    if (o.Nome != nome) continue;
    if (!dentro.empty() && dentro[0] == '/') {
      if (o.Ancestrais.empty() || o.Ancestrais.back() != dentro.substr(1)) continue;
    } else if (!dentro.empty() &&
               std::find(o.Ancestrais.begin(), o.Ancestrais.end(), dentro) == o.Ancestrais.end()) {
      continue;
    }
    // Counted before resolving, so a field that exists but has no restriction differs from one not
    // found.
    ++d.Ocorrencias;
    Resolver(o, d);
  }
  return d;
}

const TPacoteXsd& TPacoteXsd::De(const std::string& relativo) {
  static std::map<std::string, std::unique_ptr<TPacoteXsd>> lidos;
  auto& p = lidos[relativo];
  // If the constructor throws, the null entry stays in the map and the next call tries again.
  if (!p) p = std::make_unique<TPacoteXsd>(std::string(VERO_TESTDATA_DIR) + "/" + relativo);
  return *p;
}

bool CasaPadraoXsd(const std::string& padrao, const std::string& texto) {
  xmlRegexpPtr re = xmlRegexpCompile(reinterpret_cast<const xmlChar*>(padrao.c_str()));
  if (!re) throw std::runtime_error("pattern libxml2 cannot compile: " + padrao);
  const int r = xmlRegexpExec(re, reinterpret_cast<const xmlChar*>(texto.c_str()));
  xmlRegFreeRegexp(re);
  // libxml2 returns 1 for a match, 0 for none and a negative number on error; an error therefore
  // reads as no match.
  return r == 1;
}

}  // namespace vero::documents::teste
