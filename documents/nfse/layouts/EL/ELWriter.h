#pragma once
// The EL RPS, a layout of its own: root "Rps" without namespace, the
// parties as DadosPrestador/DadosTomador with their identification,
// address and contact, the items in "Servicos" and the totals in "Valores".
// EL's ABRASF 2.04 writer is a row of the 2.0x settings table and its
// national-standard one the shared writer under EL's name.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_EL : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_EL"; }

  void Configuracao() override;

 protected:
  void DefinirID() override;
  std::string NomeRaiz() const override { return "Rps"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarIdentificacaoRps();
  std::unique_ptr<TVozuXmlNode> GerarDadosPrestador();
  std::unique_ptr<TVozuXmlNode> GerarDadosTomador();
  std::unique_ptr<TVozuXmlNode> GerarIntermediarioServico();
  std::unique_ptr<TVozuXmlNode> GerarServicos();
  std::unique_ptr<TVozuXmlNode> GerarValores();
  std::unique_ptr<TVozuXmlNode> GerarRpsSubstituido();
};

}  // namespace vero::documents::nfse
