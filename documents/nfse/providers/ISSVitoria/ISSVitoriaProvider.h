#pragma once
// The ISSVitoria system: ABRASF 2.01 data in operation elements without
// prefix, in the ABRASF schema namespace, the escaped message alone in
// "mensagemXML"; "A31" is an alert.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSVitoria200;
using TVozuNFSeProviderISSVitoria200Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSVitoria200>;

class TVozuNFSeProviderISSVitoria200 : public TVozuNFSeProviderISSVitoria200Base {
 public:
  using TVozuNFSeProviderISSVitoria200Base::TVozuNFSeProviderISSVitoria200Base;

 protected:
  // A code that is exactly "A31" is an alert, whatever its texts.
  bool MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                        const std::string& ACorrecao) override;
  bool MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem, const std::string& ACorrecao) override;
};

}  // namespace vero::documents::nfse
