#pragma once
// The Centi system: ABRASF 2.02 messages (its own schema namespace) not
// over SOAP but as one JSON object of the message, the user and the
// password; unitary emission, query by RPS and cancellation only. The
// emission signs with exclusive canonicalisation; its cancellation request
// and its three answers are its own, and so are some code texts.

#include <memory>
#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The Centi schema namespace of every message.
inline constexpr std::string_view kNameSpaceCenti = "http://www.centi.com.br/files/nfse.xsd";

extern const TDefinicaoProvedor kDefinicaoCenti202;
using TVozuNFSeProviderCenti202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoCenti202>;

class TVozuNFSeProviderCenti202 : public TVozuNFSeProviderCenti202Base {
 public:
  using TVozuNFSeProviderCenti202Base::TVozuNFSeProviderCenti202Base;

  // Its reader is an own-layout one, not of the family.
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override;
  // "S", "N" and the empty text (no); nothing else is a code.
  TnfseSimNao StrToSimNao(bool& Ok, const std::string& s) override;
  std::string IssRetidoDescricao(TnfseIssRetido t) override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  // Each reads its answer inside a guard: a failure reading it is "X999".
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  void LerRetornoEmitir(TNFSeEmiteResponse& AResposta);
  void LerRetornoConsulta(TNFSeConsultaNFSeporRpsResponse& AResposta);
  void LerRetornoCancelamento(TNFSeCancelaNFSeResponse& AResposta);
  // The reply's first "CompNfse" of its "ListaNfse", the messages read and
  // Sucesso set; null after X201, X202 (no list) or X203 (no note).
  TVozuXmlNode* CompDaLista(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
