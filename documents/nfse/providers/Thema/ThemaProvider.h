#pragma once
// The Thema system: ABRASF 1.00 over SOAP 1.1, the message escaped in "xml"
// of an operation element in the service's default namespace. A batch of
// at most three notes goes to its "limited" operation; the synchronous,
// unitary and test modes send a batch of its own and read the notes
// returned for it.

#include <memory>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace, one for both environments.
inline constexpr std::string_view kNameSpaceThema = "http://server.nfse.thema.inf.br";

extern const TDefinicaoProvedor kDefinicaoThema;
using TVozuNFSeProviderThemaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoThema>;

class TVozuNFSeProviderThema : public TVozuNFSeProviderThemaBase {
 public:
  using TVozuNFSeProviderThemaBase::TVozuNFSeProviderThemaBase;

  // The emission of three notes or fewer goes to the limited operation.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  std::string NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) override;

 private:
  static bool LoteProprio(TmodoEnvio AModo);
};

}  // namespace vero::documents::nfse
