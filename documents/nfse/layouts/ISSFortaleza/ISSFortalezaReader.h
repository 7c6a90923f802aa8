#pragma once
// The ISSFortaleza reader: the ABRASF 1.00 reading plus what the
// ISSFortaleza writer adds (NBS code, building site's address, events and
// the IbsCbs group of InfRps). The export group is not read.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSFortaleza : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeR_ISSFortaleza"; }

  void LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest) override;
  void LerXMLImovel(const TVozuXmlNode* ANode, TDadosimovel& imovel) override;
  // The IbsCbs "Valores": reimbursement documents and taxation.
  void LerXMLValores(const TVozuXmlNode* ANode, Tvalorestrib& valores) override;
  void LerXMLDocumentos(const TVozuXmlNode* ANode, TgReeRepRes& gReeRepRes) override;
  void LerXMLdFeNacional(const TVozuXmlNode* ANode, TdFeNacional& dFeNacional) override;
  void LerXMLdocFiscalOutro(const TVozuXmlNode* ANode, TdocFiscalOutro& docFiscalOutro) override;
  void LerXMLdocOutro(const TVozuXmlNode* ANode, TdocOutro& docOutro) override;
  void LerXMLfornec(const TVozuXmlNode* ANode, Tfornec& fornec) override;
  // TributosIbsCbs, then its GrupoIbsCbs.
  void LerXMLtrib(const TVozuXmlNode* ANode, Ttrib& trib) override;
  void LerXMLgIBSCBS(const TVozuXmlNode* ANode, TgIBSCBS& gIBSCBS) override;
  void LerXMLgTribRegular(const TVozuXmlNode* ANode, TgTribRegular& gTribRegular) override;
  void LerXMLgDif(const TVozuXmlNode* ANode, TgDif& gDif) override;
  void LerServico(const TVozuXmlNode* ANode) override;
  void LerConstrucaoCivil(const TVozuXmlNode* ANode) override;
  void LerEventos(const TVozuXmlNode* ANode) override;
  void LerInfRps(const TVozuXmlNode* ANode) override;

 private:
  void LerXMLIbsCbs(const TVozuXmlNode* InfRps);
  void LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco);
};

}  // namespace vero::documents::nfse
