#pragma once
// The Sigep system: ABRASF 2 messages versioned "1.01" without Id
// attributes, five operations, each message with the issuer's credentials
// as the first child of its root (the query by RPS without the series, the
// cancellation with "DescricaoCancelamento" and without the municipality),
// sent escaped inside a copy of its root element under a lower-camel
// operation element, without header or action; RPS types "R1".."R3" and
// statuses "CO"/"CA".

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace bound to "ws".
inline constexpr std::string_view kNameSpaceSigep = "urn:sigep:nfse/";

extern const TDefinicaoProvedor kDefinicaoSigep200;
using TVozuNFSeProviderSigep200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSigep200>;

class TVozuNFSeProviderSigep200 : public TVozuNFSeProviderSigep200Base {
 public:
  using TVozuNFSeProviderSigep200Base::TVozuNFSeProviderSigep200Base;

  // "X119" without the user, "X120" without the password (nothing
  // validated or sent); else the credentials and the system's rewrites
  // put into the message, then the family's validation.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
};

}  // namespace vero::documents::nfse
