#pragma once
// The Adm system (ABRASF 2.01): the standard ABRASF 2 request wrapper with
// no SOAP action, its replies under each operation's result element; the
// issuer's keys go into the messages once they are validated.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The Adm schema namespace of every message.
inline constexpr std::string_view kNameSpaceAdm = "http://www.admnotafiscal.com.br/manual/nfse_v201.xsd";

extern const TDefinicaoProvedor kDefinicaoAdm201;
using TVozuNFSeProviderAdm201Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoAdm201>;

class TVozuNFSeProviderAdm201 : public TVozuNFSeProviderAdm201Base {
 public:
  using TVozuNFSeProviderAdm201Base::TVozuNFSeProviderAdm201Base;

  // The inherited validation, then user, access key and authorization key
  // checked in that order (X119, X124, X125: the first missing one) and
  // the key block put in by the operation.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

// The message with the key block (and, for the batches, "<Resposta>1</Resposta>")
// inserted where the operation takes them; AChaves is XML text already.
std::string InserirChavesAdm(const std::string& AXml, TMetodo AMetodo, const std::string& AChaves);

}  // namespace vero::documents::nfse
