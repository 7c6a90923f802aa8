#include "documents/mdfe/EstruturaMDFe.h"

#include <libxml/tree.h>

#include <exception>
#include <memory>

#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents::mdfe {

namespace {

using No = TVozuXmlNode;

bool EhElemento(const No* n) { return n->Handle()->type == XML_ELEMENT_NODE; }

const No* AcharElemento(const No* n, std::string_view ANome) {
  if (n == nullptr || !EhElemento(n)) return nullptr;
  if (n->LocalName() == ANome) return n;
  for (const No* f : n->ChildNodes())
    if (const No* achado = AcharElemento(f, ANome)) return achado;
  return nullptr;
}

std::string_view SemBOM(std::string_view t) {
  if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
  return t;
}

// Null when the text does not parse.
std::unique_ptr<TVozuXmlDocument> Analisar(std::string_view AXML) {
  auto doc = std::make_unique<TVozuXmlDocument>();
  try {
    doc->LoadFromXml(SemBOM(AXML));
  } catch (const std::exception&) {
    return nullptr;
  }
  if (doc->Root() == nullptr) return nullptr;
  return doc;
}

}  // namespace

TGrupoModalMDFe LerGrupoModalMDFe(std::string_view AXML) {
  TGrupoModalMDFe g;
  const auto doc = Analisar(AXML);
  if (!doc) return g;
  g.xmlValido = true;
  const No* infModal = AcharElemento(doc->Root(), "infModal");
  if (infModal == nullptr) return g;
  g.temInfModal = true;
  for (const No* f : infModal->ChildNodes()) {
    if (!EhElemento(f)) continue;
    g.tag = f->LocalName();
    g.conteudo = f->InnerXml();
    break;
  }
  return g;
}

std::string MotivoSemMDFe(std::string_view ATexto) {
  const auto doc = Analisar(ATexto);
  if (!doc) return "O arquivo não é um XML válido.";
  return "O arquivo não contém um MDF-e (elemento raiz: " + doc->Root()->Name() + ").";
}

}  // namespace vero::documents::mdfe
