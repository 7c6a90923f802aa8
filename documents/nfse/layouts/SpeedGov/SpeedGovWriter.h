#pragma once
// The SpeedGov RPS: the ABRASF 1.00 layout with, at the end of InfRps, the
// DPS data, the IBS/CBS control data, the IBS/CBS values and the
// competence in its own names; the recipient in the hook after the
// intermediary; Servico with the NBS code, the description and the internal
// code, Valores with a PIS/COFINS block and three tax totals. Its NFS-e
// answers carry the same groups inside InfNfse. The national variant is the
// national layout unchanged.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SpeedGov : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_SpeedGov"; }
  std::unique_ptr<TVozuXmlNode> GerarInfRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  std::unique_ptr<TVozuXmlNode> GerarDestinatario() override;
  void PrepararIni(TNFSeIniWriter& AEscritor) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarDadosDPS();
  std::unique_ptr<TVozuXmlNode> GerarControleIBSCBS();
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS();
};

class TNFSeR_SpeedGov : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_SpeedGov"; }
  void LerInfNfse(const TVozuXmlNode* ANode) override;
  // The Destinatario element itself, or the InfRps that holds one.
  void LerDestinatario(const TVozuXmlNode* ANode) override;
  bool LerIni() override;
};

class TNFSeW_SpeedGovAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeW_SpeedGovAPIPropria"; }
};

class TNFSeR_SpeedGovAPIPropria : public TNFSeR_PadraoNacional {
 public:
  using TNFSeR_PadraoNacional::TNFSeR_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeR_SpeedGovAPIPropria"; }
};

}  // namespace vero::documents::nfse
