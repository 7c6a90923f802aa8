#pragma once
// SigISS's "GerarNota" request: one flat "DescricaoRps" record with the
// issuer's credentials, amounts with a decimal comma. Version 1.01 writes
// what the first writes; 1.03 sends the web-service user, the rate and the
// other municipality's codes, and leaves zero taxes out.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SigISS : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_SigISS"; }

 protected:
  void AjustarOpcoes() override { Opcoes().DecimalChar = ','; }
  void DefinirID() override;
  std::string NomeRaiz() const override { return "GerarNota"; }
  std::string NameSpaceRaiz() const override;
  // Always declared: an empty namespace is the node's error.
  std::unique_ptr<TVozuXmlNode> CriarRaiz() override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
  virtual void GerarDescricaoRps(TVozuXmlNode& ARegistro);
  std::string Descricao();
};

class TNFSeW_SigISS103 : public TNFSeW_SigISS {
 public:
  using TNFSeW_SigISS::TNFSeW_SigISS;

  std::string_view ClassName() const override { return "TNFSeW_SigISS103"; }

 protected:
  void GerarDescricaoRps(TVozuXmlNode& ARegistro) override;
};

}  // namespace vero::documents::nfse
