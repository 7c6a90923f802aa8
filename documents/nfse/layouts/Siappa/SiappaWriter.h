#pragma once
// The Siappa request: one flat element "Sdt_ws_001_in_gera_nfse_token", no
// namespace, carrying the issuer's web-service credentials beside the note.
// Numbers keep the options the provider set.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Siappa : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Siappa"; }

 protected:
  void DefinirID() override { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }
  std::string NomeRaiz() const override { return "Sdt_ws_001_in_gera_nfse_token"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
