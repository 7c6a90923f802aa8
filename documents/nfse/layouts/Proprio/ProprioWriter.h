#pragma once
// The base of the own-layout writers (no ABRASF, no national form). Every
// such writer runs the same steps: settings, the options the layout fixes,
// alerts and document cleared, then either the XML tree under the layout's
// root or, for the JSON and text layouts, the whole document as text into
// ConteudoTexto, which the provider hands over instead of the empty tree.
// A layout only fills the hooks.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

class TNFSeWProprio : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;

  std::string_view ClassName() const override { return "TNFSeWProprio"; }

  // The frame; always true (field problems are alerts). A conversion a
  // layout applies and cannot make raises, and then no text is left behind.
  bool GerarXml() override;

 protected:
  // The options the layout fixes (decimal separator, whole numbers, the
  // line-break text); run after Configuracao.
  virtual void AjustarOpcoes() {}
  // JSON and text layouts answer true and write GerarTexto.
  virtual bool SaidaEmTexto() const { return false; }
  virtual std::string GerarTexto() { return {}; }
  // NFSe->InfID.ID, for the layouts that carry one.
  virtual void DefinirID() {}
  // The root element; the base makes NomeRaiz with NameSpaceRaiz (empty:
  // none) under the writer's prefix.
  virtual std::string NomeRaiz() const { return {}; }
  virtual std::string NameSpaceRaiz() const { return {}; }
  virtual std::unique_ptr<TVozuXmlNode> CriarRaiz();
  // The root's children in the layout's order.
  virtual void GerarFilhos(TVozuXmlNode& ARaiz) = 0;

  // A description with the provider's line-break text in place of its
  // line breaks.
  std::string ComQuebraDoProvedor(std::string_view Texto) const;
};

}  // namespace vero::documents::nfse
