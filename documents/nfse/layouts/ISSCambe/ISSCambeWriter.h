#pragma once
// The ISSCambe RPS: "declaracaoPrestacaoServico" with four flat groups, no
// namespace. Line breaks are written as CR LF and then turned into the
// provider's marker; blanks inside texts are kept.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSCambe : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSCambe"; }

 protected:
  void AjustarOpcoes() override;
  std::string NomeRaiz() const override { return "declaracaoPrestacaoServico"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
