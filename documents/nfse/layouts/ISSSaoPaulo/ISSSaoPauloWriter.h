#pragma once
// The ISSSaoPaulo RPS: one "RPS" element with the signature of its key
// first, the key in "ChaveRPS" and the taker in flat elements. Layout 2.00
// drops "ValorServicos", makes the federal withholdings mandatory and adds
// the tax-reform elements; its IBS/CBS group carries the works' property as
// "imovelobra" and the recipient's missing-NIF reason as "NaoNIF".

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSSaoPaulo : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_ISSSaoPaulo"; }
  void Configuracao() override;

  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLDestinatario(const TDadosdaPessoa& dest) override;
  void GerarXMLCamposDocumento(TVozuXmlNode& no, const TdocumentosCollectionItem& d) override;

 protected:
  void AjustarOpcoes() override;
  void DefinirID() override { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }
  std::string NomeRaiz() const override { return "RPS"; }
  std::string NameSpaceRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::string Aliquota() const;
};

}  // namespace vero::documents::nfse
