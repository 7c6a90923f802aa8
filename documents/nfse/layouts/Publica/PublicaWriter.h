#pragma once
// The Publica RPS: the ABRASF 1.00 layout with instalments, a recipient and
// a property from the note's IBS/CBS data, federal taxes and municipal
// immunity in Valores, place of supply, country, NBS code and foreign trade
// in Servico, a typed building work with its full address and the taker's
// city name. Its reader reads the instalments and the building work.

#include <memory>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Publica : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_Publica"; }
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoTomador() override;
  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil() override;
  std::unique_ptr<TVozuXmlNode> GerarCondicaoPagamento() override;
  std::unique_ptr<TVozuXmlNode> GerarDestinatario() override;
  std::unique_ptr<TVozuXmlNode> GerarDadosImovel() override;
  virtual std::vector<std::unique_ptr<TVozuXmlNode>> GerarParcelas();
};

class TNFSeR_Publica : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_Publica"; }
  void LerInfNfse(const TVozuXmlNode* ANode) override;
  void LerConstrucaoCivil(const TVozuXmlNode* ANode) override;
  void LerCondicaoPagamento(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
