#pragma once
// Infisc's own API on the national model: the national provider and its
// client, with its own DPS writer and the DANFSe at "/nfse/pdf/" + key.

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoInfiscAPIPropria;
using TVozuNFSeProviderInfiscAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoInfiscAPIPropria>;

class TVozuNFSeProviderInfiscAPIPropria : public TVozuNFSeProviderInfiscAPIPropriaBase {
 public:
  using TVozuNFSeProviderInfiscAPIPropriaBase::TVozuNFSeProviderInfiscAPIPropriaBase;

 protected:
  void PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
