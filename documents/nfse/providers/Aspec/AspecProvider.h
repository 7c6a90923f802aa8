#pragma once
// The Aspec system: JSON over REST, one service only, the generation of
// one NFS-e from one RPS, the writer's JSON posted as the whole body. The
// answer is an object (the numbers, or the service's error object) or an
// array holding one object (always an error); an answer from the service's
// test environment is an error, so a note issued there is not taken for a
// valid one.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoAspec;
using TVozuNFSeProviderAspecBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioJSON, kDefinicaoAspec>;

class TVozuNFSeProviderAspec : public TVozuNFSeProviderAspecBase {
 public:
  using TVozuNFSeProviderAspecBase::TVozuNFSeProviderAspecBase;

  // The RPS JSON goes as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

  // The error object under "Message", when there is one: one error, its
  // code characters 6 to 8 of "Code", its correction ending in the
  // "DetailError" items, last first.
  static void LerErroJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta);

 protected:
  // The batch number is asked for the one RPS too.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
