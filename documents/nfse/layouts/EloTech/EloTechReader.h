#pragma once
// The EloTech 2.03 reader: the ABRASF 2.0x reader with the service items of
// Servico/ListaItensServico (each with its deduction data), the PIS/COFINS
// code of Valores, and the item and deduction sections of the INI form.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_EloTech203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  using TNFSeR_ABRASFv2::LerINIDadosDeducao;

  std::string_view ClassName() const override { return "TNFSeR_EloTech203"; }

  void LerListaServicos(const TVozuXmlNode* ANode) override;
  void LerItensServico(const TVozuXmlNode* ANode) override;
  void LerValores(const TVozuXmlNode* ANode) override;
  // Sections "Itens001", ... up to the first whose Descricao is missing or
  // "FIM", each with the deduction section of its number.
  void LerINIItens(const vero::rtl::TCustomIniFile& AINIRec) override;
  virtual void LerINIDadosDeducao(const vero::rtl::TCustomIniFile& AINIRec, TItemServicoCollectionItem& AItem,
                                  int ANumero);
  // The shared INI reading, then each item's "DadosDeducao" section.
  bool LerIni() override;
};

}  // namespace vero::documents::nfse
