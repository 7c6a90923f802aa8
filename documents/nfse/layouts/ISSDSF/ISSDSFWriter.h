#pragma once
// The ISSDSF RPS: one flat "RPS" element under the provider's Id
// attribute, opened by "Assinatura", the SHA-1 of eleven fixed-width
// pieces of the note, then the deductions and the items. Numbers use "."
// and whole values go without decimals.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSDSF : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSDSF"; }

  // Worked out once per generation, used in the signature and an element.
  std::string CodigoSituacao;
  std::string CodigoRecolhimento;

 protected:
  void AjustarOpcoes() override;
  void DefinirID() override { NFSe->InfID.ID = "Rps_" + NFSe->IdentificacaoRps.Numero; }
  std::string NomeRaiz() const override { return "RPS"; }
  std::unique_ptr<TVozuXmlNode> CriarRaiz() override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
  // The text of a deduction's kind: the provider's.
  virtual std::string TextoTipoDeducao(TTipoDeducao ATipo);

 private:
  std::string GerarAssinatura(const std::string& ATributacao) const;
  std::unique_ptr<TVozuXmlNode> GerarDeducoes();
  std::unique_ptr<TVozuXmlNode> GerarItens();
};

}  // namespace vero::documents::nfse
