#pragma once
// The EloTech 2.03 RPS: the ABRASF 2.0x layout with a list of service items
// (each with its deduction data), values with the per-tax rates and
// withholding flags and the PIS/COFINS code, the IBS/CBS group of the
// declaration (its recipient in EloTech's own form) and the note's IBS/CBS
// values at the end of Servico; its items and deductions travel in the INI
// form too.

#include <memory>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Elotech203 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  using TNFSeW_ABRASFv2::GerarINIDadosDeducao;
  using TNFSeW_ABRASFv2::GerarItemServico;

  std::string_view ClassName() const override { return "TNFSeW_Elotech203"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarXMLDestinatario(const TDadosdaPessoa& dest) override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  TTabelaV2 LinhasValores() const override;
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarListaItensServico() override;
  // One ItemServico per item, in order.
  virtual void GerarItemServico(std::vector<std::unique_ptr<TVozuXmlNode>>& AItens);
  void GerarINIItensServico(vero::rtl::TCustomIniFile& AINIRec) override;
  virtual void GerarINIDadosDeducao(vero::rtl::TCustomIniFile& AINIRec, const TItemServicoCollectionItem& AItem,
                                    int AIndice);
  // The item and deduction sections join the note's INI text.
  void PrepararIni(TNFSeIniWriter& AEscritor) override;
};

}  // namespace vero::documents::nfse
