#pragma once
// The Ginfes RPS: the ABRASF 1.00 layout with the reform-era elements
// (NBS code, foreign trade, the federal and total-tax group "trib" and the
// IBS/CBS group inside Valores, a foreign taker's address).

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Ginfes : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_Ginfes"; }

  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarXMLValores(const Tvalorestrib& valores) override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  std::unique_ptr<TVozuXmlNode> GerarTomador() override;
  // Foreign trade, federal taxes and total taxes are always in its INI.
  void PrepararIni(TNFSeIniWriter& AEscritor) override;

  virtual std::unique_ptr<TVozuXmlNode> GerarComExt();
  virtual std::unique_ptr<TVozuXmlNode> GerarTrib();
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoExteriorTomador();
};

}  // namespace vero::documents::nfse
