#pragma once
// Giap's two writers. TNFSeW_Giap: the flat "notaFiscal" of the system's
// own design, no namespace, "." as separator, the rate as stored with two
// decimals (four with "Aliquota4Casas"). TNFSeW_Giap101: the ABRASF 1.00
// RPS under its settings row, or, for a note that came from an NFS-e, the
// note itself as "CompNfse".

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Giap : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Giap"; }

  void Configuracao() override;

 protected:
  void AjustarOpcoes() override { Opcoes().DecimalChar = '.'; }
  void DefinirID() override;
  std::string NomeRaiz() const override { return "notaFiscal"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  // The writer options' line-break marker turned into the provider's text.
  std::string ComQuebraGiap(const std::string& Texto);
};

class TNFSeW_Giap101 : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_Giap101"; }

  bool GerarXml() override;

 private:
  void GerarCompNfse();
  std::unique_ptr<TVozuXmlNode> GerarPrestadorServico();
  std::unique_ptr<TVozuXmlNode> GerarOrgaoGerador();
};

}  // namespace vero::documents::nfse
