#pragma once
// Simple's RPS: one "Nota" with the header, the taker in "tTomador", the
// services in "tItens" and the observations cut into up to ten elements
// of 100 characters.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Simple : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Simple"; }

 protected:
  void DefinirID() override { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }
  std::string NomeRaiz() const override { return "Nota"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
