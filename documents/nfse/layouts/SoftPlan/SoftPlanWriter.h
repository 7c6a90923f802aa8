#pragma once
// SoftPlan's RPS: "xmlProcessamentoNfpse", or "xmlProcessamentoNfpseSubstituta"
// with fewer elements when the note replaces an earlier one. The
// authorisation key is the emitter's, which the provider copies into
// WSChaveAutoriz before writing.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SoftPlan : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_SoftPlan"; }

 protected:
  void DefinirID() override { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }
  std::string NomeRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
