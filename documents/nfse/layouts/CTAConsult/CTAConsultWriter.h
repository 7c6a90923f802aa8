#pragma once
// The CTAConsult RPS: one "nfse" record, no namespace, municipalities by
// their TOM codes, unbounded item and federal-tax lists.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_CTAConsult : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_CTAConsult"; }

 protected:
  std::string NomeRaiz() const override { return "nfse"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  // A party's type and document ("cpf" below 14 characters, else "cnpj").
  void GerarDocumento(TVozuXmlNode& AGrupo, const std::string& CpfCnpj);
  std::unique_ptr<TVozuXmlNode> GerarEndereco(const TEndereco& AEndereco);
  // The provider's and the intermediary's group, of the same rows.
  std::unique_ptr<TVozuXmlNode> GerarParte(std::string_view Tag, const std::string& CpfCnpj,
                                           const std::string& InscricaoMunicipal, const std::string& RazaoSocial,
                                           const TEndereco& AEndereco, const TContato& AContato);
  std::unique_ptr<TVozuXmlNode> GerarTomador();
  std::unique_ptr<TVozuXmlNode> GerarAtividade();
  std::unique_ptr<TVozuXmlNode> GerarDetalhamento();
  std::string Discriminacao();
};

}  // namespace vero::documents::nfse
