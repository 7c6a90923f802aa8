#pragma once
// The Giss 2.04 RPS: the ABRASF 2.04 layout with the national-standard
// groups (foreign trade in Servico; "trib" and the IBS/CBS group in
// Valores; the NFS-e values in the IBS/CBS "valores"; three foreign-address
// elements) and its country codes as ISO numeric codes.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Giss204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Giss204"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarXMLValores(const Tvalorestrib& valores) override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoExterior() override;
  std::unique_ptr<TVozuXmlNode> GerarCodigoPaisServico() override;
  std::unique_ptr<TVozuXmlNode> GerarCodigoPaisTomador() override;
  std::unique_ptr<TVozuXmlNode> GerarCodigoPaisTomadorExterior() override;
  // "ComercioExterior", "Valores", "tribFederal", "totTrib" and, when the
  // IBS/CBS group is filled, its sections.
  void GerarINIValores(vero::rtl::TCustomIniFile& AINIRec) override;
  // The three reform sections are always in its INI text.
  void PrepararIni(TNFSeIniWriter& AEscritor) override;

  std::unique_ptr<TVozuXmlNode> GerarComExt();
  std::unique_ptr<TVozuXmlNode> GerarTrib();
};

}  // namespace vero::documents::nfse
