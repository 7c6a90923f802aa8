#pragma once
// The SigCorp 2.04 RPS: its own Servico (the federal withholding flags and
// the NBS code twice), the works as "Obra" (its code, else its address),
// and the NFS-e IBS/CBS group at the end of the declaration. The 2.03
// writer is its row of the settings table.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_SigCorp204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_SigCorp204"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil() override;
};

}  // namespace vero::documents::nfse
