#pragma once
// The ABRASF 1.00 reader: an NFS-e (CompNfse / Nfse / InfNfse with its
// cancellation and substitution) or an RPS (Rps / InfRps) into the note.
// Children are found by local name, so prefixed documents read the same.

#include <memory>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

class TNFSeR_ABRASFv1 : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_ABRASFv1"; }

  bool LerXml() override;

  virtual void LerInfNfse(const TVozuXmlNode* ANode);
  // The element that holds InfRps.
  virtual void LerInfRps(const TVozuXmlNode* ANode);
  virtual void LerIdentificacaoRps(const TVozuXmlNode* ANode, TIdentificacaoRps& Rps);
  // Each of these takes the element that holds its group.
  virtual void LerServico(const TVozuXmlNode* ANode);
  virtual void LerValores(const TVozuXmlNode* ANode);
  virtual void LerPrestador(const TVozuXmlNode* ANode);
  virtual void LerPrestadorServico(const TVozuXmlNode* ANode);
  virtual void LerTomadorServico(const TVozuXmlNode* ANode);
  virtual void LerIntermediarioServico(const TVozuXmlNode* ANode);
  virtual void LerOrgaoGerador(const TVozuXmlNode* ANode);
  virtual void LerConstrucaoCivil(const TVozuXmlNode* ANode);
  virtual void LerNfseCancelamento(const TVozuXmlNode* ANode);
  virtual void LerNfseSubstituicao(const TVozuXmlNode* ANode);
  // The Endereco and Contato groups of a party.
  void LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco);
  void LerContato(const TVozuXmlNode* ANode, TContato& Contato);
  // Hooks the base leaves empty.
  virtual void LerEventos(const TVozuXmlNode* ANode);
  virtual void LerCondicaoPagamento(const TVozuXmlNode* ANode);
  virtual void LerDestinatario(const TVozuXmlNode* ANode);

  // The provider's line-break text in a free text as CR LF.
  std::string ComQuebraDeLinha(std::string_view Texto) const;
};

// The reader of an ABRASF 1.00 provider by its class name
// ("TNFSeR_Ginfes", "TNFSeR_BHISS", "TNFSeR_ISSFortaleza"); the shared
// reader for any other name.
std::unique_ptr<TNFSeR_ABRASFv1> CriarLeitorABRASFv1(IVozuNFSeXProvider& AProvider, std::string_view Classe);

}  // namespace vero::documents::nfse
