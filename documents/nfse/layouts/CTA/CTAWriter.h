#pragma once
// The CTA RPS: one "Rps" record, no namespace, with always five service
// lines whose totals make the total of the services.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_CTA200 : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_CTA200"; }

 protected:
  std::string NomeRaiz() const override { return "Rps"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarIdentificacaoRps();
  void GerarServicos(TVozuXmlNode& ARaiz);
  std::unique_ptr<TVozuXmlNode> GerarValores();
  std::unique_ptr<TVozuXmlNode> GerarInformacoes();
  std::unique_ptr<TVozuXmlNode> GerarTomador();

  // The sum of the five lines' totals.
  double ValorTotalServicos = 0;
};

}  // namespace vero::documents::nfse
