#pragma once
// Provider writers that differ from the shared ABRASF 2.0x and national
// writers in a few operations only: Id texts, a few elements appended to
// Servico, the IBS/CBS group at the end of the declaration, a Servico of
// their own, a setting decided from the note, one element of the national
// provider group. Each applies its row of the settings table after the
// family's Configuracao.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

// The family's writer with the row of its class name.
class TNFSeW_ABRASFv2ComLinha : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  void Configuracao() override;
};

class TNFSeW_HM2203 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_HM2203"; }
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

class TNFSeW_ISSe201 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_ISSe201"; }
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
};

class TNFSeW_ISSGoiania200 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_ISSGoiania200"; }
  void DefinirIDRps() override;
};

class TNFSeW_MegaSoft200 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_MegaSoft200"; }
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarContatoTomador() override { return nullptr; }
  std::unique_ptr<TVozuXmlNode> GerarStatus() override { return nullptr; }
};

class TNFSeW_ModernizacaoPublica202 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_ModernizacaoPublica202"; }
  void DefinirIDRps() override;
};

class TNFSeW_PRODAUB204 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_PRODAUB204"; }
  void DefinirIDDeclaracao() override;
};

class TNFSeW_Saatri201 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_Saatri201"; }
  void DefinirIDRps() override;
  void DefinirIDDeclaracao() override;
};

// Its row runs 2.01's first.
class TNFSeW_Saatri203 : public TNFSeW_Saatri201 {
 public:
  using TNFSeW_Saatri201::TNFSeW_Saatri201;
  std::string_view ClassName() const override { return "TNFSeW_Saatri203"; }
};

class TNFSeW_SafeWeb200 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_SafeWeb200"; }
  void DefinirIDRps() override;
  void DefinirIDDeclaracao() override;
};

class TNFSeW_SisPMJP202 : public TNFSeW_ABRASFv2ComLinha {
 public:
  using TNFSeW_ABRASFv2ComLinha::TNFSeW_ABRASFv2ComLinha;
  std::string_view ClassName() const override { return "TNFSeW_SisPMJP202"; }
  bool GerarXml() override;
};

class TNFSeW_ISSDigitalAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeW_ISSDigitalAPIPropria"; }
  void Configuracao() override;
  // The name always; the address only for an issuer other than the
  // provider.
  std::unique_ptr<TVozuXmlNode> GerarPrestador() override;
};

}  // namespace vero::documents::nfse
