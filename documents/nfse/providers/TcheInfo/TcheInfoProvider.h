#pragma once
// The TcheInfo system: ABRASF 2.04, one RPS at a time (the unit emission,
// the query by RPS and the cancellation). Its header carries the city,
// the user and the password; header and message travel escaped in the
// "NfseWebService.<OPERATION>" elements of the ABRASF schema namespace.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoTcheInfo204;
using TVozuNFSeProviderTcheInfo204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoTcheInfo204>;

class TVozuNFSeProviderTcheInfo204 : public TVozuNFSeProviderTcheInfo204Base {
 public:
  using TVozuNFSeProviderTcheInfo204Base::TVozuNFSeProviderTcheInfo204Base;

 protected:
  // The header from the settings of this moment: the configured city in
  // production, "9999999" elsewhere.
  void AjustarConfiguracao() override;
};

// The TcheInfo header for that city code, user and password (escaped).
std::string CabecalhoTcheInfo(const std::string& ACodigoCidade, const std::string& AUsuario,
                              const std::string& ASenha);

}  // namespace vero::documents::nfse
