#pragma once
// The fintelISS RPS writers. 2.00: the declaration ends with the IBS/CBS
// group when the note has one. 2.02: a list of services, one per item with
// the item's values, in place of the declaration's Servico, and the note's
// totals in "ValoresServico".

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_fintelISS200 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_fintelISS200"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
};

class TNFSeW_fintelISS202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  using TNFSeW_ABRASFv2::GerarValoresServico;

  std::string_view ClassName() const override { return "TNFSeW_fintelISS202"; }

  void Configuracao() override;
  // "rps" followed by the RPS number and series as they are.
  void DefinirIDRps() override;
  // The declaration has no Servico.
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarListaServicos() override;
  std::unique_ptr<TVozuXmlNode> GerarValoresServicoNfse() override;
  void GerarINIItensValores(vero::rtl::TCustomIniFile& AINIRec) override;
  // The item's "Valores".
  virtual std::unique_ptr<TVozuXmlNode> GerarValoresServico(int AIndice);
};

}  // namespace vero::documents::nfse
