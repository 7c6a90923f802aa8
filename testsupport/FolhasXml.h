#pragma once
// An XML text as its leaves, for comparing two documents field by field:
// every attribute (in name order within its element: their order means
// nothing) and every element without element children, as path=value in
// document order. The elements named in `pular` are left out with their
// subtree (the signature, a supplement the comparison does not cover).

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vero::testsupport {

namespace detalhe {
inline void FolhasXml(xmlNodePtr no, const std::string& caminho, const std::set<std::string>& pular,
                      std::vector<std::string>& r) {
  std::vector<std::string> atributos;
  for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next) {
    xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
    atributos.push_back(caminho + "@" + reinterpret_cast<const char*>(a->name) + "=" + reinterpret_cast<const char*>(v));
    xmlFree(v);
  }
  std::sort(atributos.begin(), atributos.end());
  r.insert(r.end(), atributos.begin(), atributos.end());
  bool filhos = false;
  for (xmlNodePtr f = no->children; f != nullptr; f = f->next) {
    if (f->type != XML_ELEMENT_NODE) continue;
    filhos = true;
    const std::string nome = reinterpret_cast<const char*>(f->name);
    if (pular.count(nome) != 0) continue;
    FolhasXml(f, caminho + "/" + nome, pular, r);
  }
  if (!filhos) {
    xmlChar* v = xmlNodeGetContent(no);
    r.push_back(caminho + "=" + reinterpret_cast<const char*>(v));
    xmlFree(v);
  }
}
}  // namespace detalhe

// {"<not well formed>"} for a text libxml2 cannot read.
inline std::vector<std::string> FolhasXml(const std::string& xml, const std::set<std::string>& pular = {}) {
  std::vector<std::string> r;
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
  if (doc == nullptr) return {"<not well formed>"};
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  detalhe::FolhasXml(raiz, reinterpret_cast<const char*>(raiz->name), pular, r);
  xmlFreeDoc(doc);
  return r;
}

}  // namespace vero::testsupport
