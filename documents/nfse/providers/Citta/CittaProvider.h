#pragma once
// The Citta system, ABRASF 2.03 form: the ABRASF 2 messages sent as they
// are in the SOAP body, their root renamed into the ABRASF service
// namespace (prefix nfse) once validated, the reply handed back whole.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoCitta203;
using TVozuNFSeProviderCitta203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoCitta203>;

class TVozuNFSeProviderCitta203 : public TVozuNFSeProviderCitta203Base {
 public:
  using TVozuNFSeProviderCitta203Base::TVozuNFSeProviderCitta203Base;

  // The inherited validation of the standard message, then its rewriting
  // for the operation (the rewritten text is not validated again).
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
  // Replies code the withholding their own way; what is written keeps the
  // standard codes.
  std::string IssRetidoToStr(TnfseIssRetido t) override;
};

// The message as Citta takes it for the operation.
std::string ReescreverMensagemCitta(const std::string& AXml, TMetodo AMetodo);

}  // namespace vero::documents::nfse
