/*
 * Writes an element's canonical text in one recursive walk, appending to the caller's string.
 * CanonizarInclusivo checks the arguments, Apice collects the namespaces the element inherits, and
 * Elemento writes the tag, its attributes and its children, calling itself for child elements.
 * They share a stack of namespace declarations, which grows on entering a child and shrinks on
 * leaving it. A false from any depth ends the whole walk, and the partly written text is then
 * thrown away.
 */
#include "documents/core/ssl/CanonicoInclusivo.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace vero::documents {

namespace {

const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }
std::string_view V(const xmlChar* s) { return s != nullptr ? std::string_view(C(s)) : std::string_view(); }

constexpr std::string_view kNsXml = "http://www.w3.org/XML/1998/namespace";

// Unchanged stretches are copied in one block: inicio is the first byte not yet written. For "a<b"
// it appends "a", then "&lt;", and the last append adds "b". The default case continues the outer
// loop, so ordinary characters cost no append.
void EscreverTexto(std::string& s, std::string_view t) {
  size_t inicio = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char* troca = nullptr;
    switch (t[i]) {
      case '&': troca = "&amp;"; break;
      case '<': troca = "&lt;"; break;
      case '>': troca = "&gt;"; break;
      case '\r': troca = "&#xD;"; break;
      default: continue;
    }
    s.append(t.data() + inicio, i - inicio);
    s += troca;
    inicio = i + 1;
  }
  s.append(t.data() + inicio, t.size() - inicio);
}

// Attribute values follow other rules than text: the quote would end the value, and a parser would
// turn a raw tab or line break into a blank, so these are escaped, while '>' stays as it is.
void EscreverAtributo(std::string& s, std::string_view t) {
  size_t inicio = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char* troca = nullptr;
    switch (t[i]) {
      case '&': troca = "&amp;"; break;
      case '<': troca = "&lt;"; break;
      case '"': troca = "&quot;"; break;
      case '\t': troca = "&#x9;"; break;
      case '\n': troca = "&#xA;"; break;
      case '\r': troca = "&#xD;"; break;
      default: continue;
    }
    s.append(t.data() + inicio, i - inicio);
    s += troca;
    inicio = i + 1;
  }
  s.append(t.data() + inicio, t.size() - inicio);
}

// A namespace name written as it is: one needing escapes is left to libxml2.
bool NomeSimples(std::string_view uri) { return uri.find_first_of("&<>\"\t\n\r") == std::string_view::npos; }

// Both views point into strings of the libxml2 tree, so the tree must stay alive and unchanged
// while the walk runs.
struct TNs {
  std::string_view prefixo;  // empty: the default namespace
  std::string_view uri;      // empty with an empty prefix: xmlns=""
};

struct TAtributo {
  std::string_view uri;
  std::string_view local;
  xmlAttrPtr attr;
};

class TCanonizador {
 public:
  TCanonizador(xmlNodePtr excluido, std::string& saida) : excluido_(excluido), s_(saida) {}

  bool Apice(xmlNodePtr apice) {
    // The namespaces in scope, the nearest declaration of each prefix.
    std::vector<TNs> escopo;
    // The walk goes from the element upwards, so the first declaration met for a prefix is the
    // nearest one, and later ones for that prefix are hidden by it and skipped.
    for (xmlNodePtr n = apice; n != nullptr && n->type == XML_ELEMENT_NODE; n = n->parent) {
      for (xmlNsPtr ns = n->nsDef; ns != nullptr; ns = ns->next) {
        const TNs novo{V(ns->prefix), V(ns->href)};
        if (std::none_of(escopo.begin(), escopo.end(), [&](const TNs& e) { return e.prefixo == novo.prefixo; }))
          escopo.push_back(novo);
      }
      // xml: attributes above the element are inherited by it: not here.
      if (n != apice)
        for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next)
          if (a->ns != nullptr && V(a->ns->href) == kNsXml) return false;
    }
    // Inclusive form makes the top element declare every namespace in scope, even those declared
    // on its ancestors and not used below. The xml prefix is built in and needs no declaration.
    std::vector<TNs> declarar;
    for (const TNs& ns : escopo) {
      if (ns.prefixo == "xml") continue;
      if (ns.prefixo.empty() && ns.uri.empty()) continue;  // nothing above to undo
      declarar.push_back(ns);
    }
    // The stack starts with the whole scope, so children do not repeat what the top element has
    // just declared. Each prefix is in it once, so its order does not matter here.
    pilha_ = escopo;
    return Elemento(apice, declarar);
  }

 private:
  // The namespace in scope for the prefix (searched from the innermost).
  std::string_view EmEscopo(std::string_view prefixo) const {
    for (auto it = pilha_.rbegin(); it != pilha_.rend(); ++it)
      if (it->prefixo == prefixo) return it->uri;
    // No declaration reads the same as an empty default namespace, so xmlns="" with nothing to
    // undo is not written.
    return {};
  }

  void Nome(xmlNsPtr ns, const xmlChar* local) {
    if (ns != nullptr && ns->prefix != nullptr) {
      s_ += C(ns->prefix);
      s_ += ':';
    }
    s_ += C(local);
  }

  bool Elemento(xmlNodePtr e, std::vector<TNs>& declarar) {
    for (const TNs& ns : declarar)
      if (!NomeSimples(ns.uri)) return false;
    // Declarations go out in prefix order; the default namespace has an empty prefix and so comes
    // first.
    std::sort(declarar.begin(), declarar.end(), [](const TNs& a, const TNs& b) { return a.prefixo < b.prefixo; });
    std::vector<TAtributo> atributos;
    for (xmlAttrPtr a = e->properties; a != nullptr; a = a->next) {
      if (a->type != XML_ATTRIBUTE_NODE) return false;
      atributos.push_back({a->ns != nullptr ? V(a->ns->href) : std::string_view(), V(a->name), a});
    }
    // Attributes are ordered by namespace name, not by prefix, and then by local name. Those
    // without a namespace have an empty uri and come before the others.
    std::sort(atributos.begin(), atributos.end(), [](const TAtributo& a, const TAtributo& b) {
      return a.uri != b.uri ? a.uri < b.uri : a.local < b.local;
    });

    s_ += '<';
    Nome(e->ns, e->name);
    for (const TNs& ns : declarar) {
      s_ += ns.prefixo.empty() ? " xmlns" : " xmlns:";
      s_ += ns.prefixo;
      s_ += "=\"";
      s_ += ns.uri;
      s_ += '"';
    }
    for (const TAtributo& a : atributos) {
      s_ += ' ';
      Nome(a.attr->ns, a.attr->name);
      s_ += "=\"";
      for (xmlNodePtr t = a.attr->children; t != nullptr; t = t->next) {
        // A value may be split over several text nodes, which are joined here. Another node type,
        // such as an entity reference, gives the element up.
        if (t->type != XML_TEXT_NODE) return false;
        EscreverAtributo(s_, V(t->content));
      }
      s_ += '"';
    }
    s_ += '>';

    for (xmlNodePtr n = e->children; n != nullptr; n = n->next) {
      // The left-out subtree is skipped whole, but text nodes around it, line breaks included, are
      // still written.
      if (n == excluido_) continue;
      switch (n->type) {
        case XML_ELEMENT_NODE: {
          const size_t marca = pilha_.size();
          std::vector<TNs> novos;
          for (xmlNsPtr ns = n->nsDef; ns != nullptr; ns = ns->next) {
            // Compared with the parent's scope, so it must run before the child's own declarations
            // are pushed. Under xmlns="u", a child's xmlns="u" is dropped, while xmlns="" differs
            // from "u" and is written.
            const TNs d{V(ns->prefix), V(ns->href)};
            if (d.prefixo == "xml") continue;
            // Declared again as its parent has it: nothing to write.
            if (EmEscopo(d.prefixo) != d.uri) novos.push_back(d);
          }
          for (xmlNsPtr ns = n->nsDef; ns != nullptr; ns = ns->next) pilha_.push_back({V(ns->prefix), V(ns->href)});
          if (!Elemento(n, novos)) return false;
          // Drops the child's declarations so that its next sibling sees the parent's scope again.
          pilha_.resize(marca);
          break;
        }
        case XML_TEXT_NODE:
        // CDATA has no canonical form of its own: its content is written as escaped text.
        case XML_CDATA_SECTION_NODE:
          EscreverTexto(s_, V(n->content));
          break;
        case XML_COMMENT_NODE:
          break;
        default:
          return false;
      }
    }

    s_ += "</";
    Nome(e->ns, e->name);
    s_ += '>';
    return true;
  }

  xmlNodePtr excluido_;
  std::string& s_;
  std::vector<TNs> pilha_;
};

}  // namespace

// A null AExcluido leaves nothing out. On false ATexto is empty, so a caller cannot mistake a
// half-written element for a result.
bool CanonizarInclusivo(_xmlDoc* ADoc, _xmlNode* AApice, _xmlNode* AExcluido, std::string& ATexto) {
  ATexto.clear();
  if (ADoc == nullptr || AApice == nullptr || AApice->type != XML_ELEMENT_NODE) return false;
  // A DTD can bring in default attributes and entities, which this walk does not handle.
  if (ADoc->intSubset != nullptr || ADoc->extSubset != nullptr) return false;
  // An element inside what is left out has nothing to show.
  for (xmlNodePtr n = AApice; n != nullptr; n = n->parent)
    if (n == AExcluido) return false;
  TCanonizador c(AExcluido, ATexto);
  if (c.Apice(AApice)) return true;
  ATexto.clear();
  return false;
}

}  // namespace vero::documents
