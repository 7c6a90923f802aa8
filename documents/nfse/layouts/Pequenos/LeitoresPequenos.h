#pragma once
// Provider readers that differ from the shared ABRASF 2.0x reader in a few
// operations: extra Servico elements (HM2), the NFS-e IBS/CBS group
// (ISSe), the addresses with a city table of its own (ISSGoiania) or with
// six-digit city codes (SiapNet), the provider group (Libre), SiapNet's
// Servico with its own ISS total, and the text's normalisation
// (Sistemas4R).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_HM2203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_HM2203"; }
  void LerServico(const TVozuXmlNode* ANode) override;
};

class TNFSeR_ISSe201 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_ISSe201"; }
  void LerInfNfse(const TVozuXmlNode* ANode) override;
};

class TNFSeR_ISSGoiania200 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_ISSGoiania200"; }
  void LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome) override;
  void LerEnderecoTomador(const TVozuXmlNode* ANode) override;
  // Name and State of a city code in "CidadesISSGoiania.txt" beside the
  // program (lines "code without its first digit;name;State"); both empty
  // when the file or the line is missing.
  void ObterCidadeArquivo(std::string_view ACodigo, std::string& ANome, std::string& AUF) const;
  // The folder the file is looked for in (the program's, unless a test
  // says otherwise).
  std::string PastaCidades;
};

class TNFSeR_Libre204 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_Libre204"; }
  void LerPrestadorServico(const TVozuXmlNode* ANode) override;
};

class TNFSeR_SiapNet200 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_SiapNet200"; }
  void LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome) override;
  void LerServico(const TVozuXmlNode* ANode) override;
  void LerEnderecoTomador(const TVozuXmlNode* ANode) override;
};

class TNFSeR_Sistemas4R200 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_Sistemas4R200"; }
  // The text as it stands, as the base gives it.
  std::string NormatizarXml(const std::string& Texto) override { return TNFSeR_ABRASFv2::NormatizarXml(Texto); }
};

}  // namespace vero::documents::nfse
