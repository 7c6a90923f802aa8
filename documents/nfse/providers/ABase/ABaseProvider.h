#pragma once
// The ABase system: ABRASF 2.01 over SOAP 1.1, header and message escaped
// in "nfs"-prefixed arguments of four operations (batch, batch query,
// query by RPS, cancellation). Its service namespace and its message
// namespace are the city's ("NameSpace" and "XMLNameSpace" of the services
// file); the query by RPS may answer the note without "ListaNfse".

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoABase201;
using TVozuNFSeProviderABase201Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoABase201>;

class TVozuNFSeProviderABase201 : public TVozuNFSeProviderABase201Base {
 public:
  using TVozuNFSeProviderABase201Base::TVozuNFSeProviderABase201Base;

  // The addresses, then the city's message namespace on every message and
  // the header (the family's namespace stays when the city names none).
  void CarregarURL() override;

 protected:
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
