#pragma once
// The FISS-LEX system: ABRASF 1.00, one "Execute" operation per service in
// the namespace "FISS-LEX"; batches and cancellations travel escaped, the
// four queries as the children of their ABRASF message, whose root goes
// once the message is validated; the query replies come back whole.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoFISSLex;
using TVozuNFSeProviderFISSLexBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoFISSLex>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderFISSLex : public TVozuNFSeProviderFISSLexBase {
 public:
  using TVozuNFSeProviderFISSLexBase::TVozuNFSeProviderFISSLexBase;

  // The whole message validated, then the queries' adjustment rows (their
  // root stripped) applied to what is sent.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, conv::TMetodo AMetodo) override;

 protected:
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;

 private:
  // The reply's root, its messages read and Sucesso set; nullptr (with
  // "X201" on an empty reply) when there is none.
  TVozuXmlNode* CarregarResposta(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);
};

}  // namespace vero::documents::nfse
