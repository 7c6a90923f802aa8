#pragma once
// The RLZ system in its own layout: one RPS at a time, sent as the plain
// XML parameter of the RPC operations of "urn:server.issqn", the note
// queried by the month of a date; its answers list "nota" items whose
// "codigo" other than "1" is an error.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of the system's RPC operations.
inline constexpr std::string_view kNameSpaceRLZ = "urn:server.issqn";

extern const TDefinicaoProvedor kDefinicaoRLZ;
using TVozuNFSeProviderRLZBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoRLZ>;

class TVozuNFSeProviderRLZ : public TVozuNFSeProviderRLZBase {
 public:
  using TVozuNFSeProviderRLZBase::TVozuNFSeProviderRLZBase;

 protected:
  // Each RPS as written, no batch element around it.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  // "notas" with the year and month of the start date and the issuer's
  // identification and key.
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  // Every child AMensagem ("nota") of the node whose "codigo" is not "1"
  // an error with its "mensagem".
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
