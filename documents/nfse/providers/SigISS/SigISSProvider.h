#pragma once
// The SigISS system in its own layout, versions 1.00, 1.01 and 1.03: one
// RPS at a time, the writer's document itself the RPC body, the query and
// the cancellation carrying the issuer's registration, CNPJ and password;
// the action is the city's SoapAction + "#" + the operation. Its answers
// come RPC-typed and list "item" messages that are errors or notices by
// their texts.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of the messages of versions 1.00 and 1.01.
inline constexpr std::string_view kNameSpaceSigISS = "urn:sigiss_ws";

extern const TDefinicaoProvedor kDefinicaoSigISS;
extern const TDefinicaoProvedor kDefinicaoSigISS101;
extern const TDefinicaoProvedor kDefinicaoSigISS103;
using TVozuNFSeProviderSigISSBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoSigISS>;

class TVozuNFSeProviderSigISS : public TVozuNFSeProviderSigISSBase {
 public:
  using TVozuNFSeProviderSigISSBase::TVozuNFSeProviderSigISSBase;

  // The reply as the steps read it: the RPC type attributes and the
  // namespace of its answer element out, every "&" escaped.
  static std::string LimparRetorno(const std::string& ARetorno);

 protected:
  // The layout version the class speaks.
  virtual TVersaoNFSe VersaoSigISS() const { return TVersaoNFSe::ve100; }

  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  // The list (the named child, else "Mensagens", else the node) and its
  // AMensagem items: an error when both texts are real ones (neither
  // empty, "Sem erros" nor holding "sucesso") and the id does not begin
  // with "A"; else a notice when it has a process text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  // The cleaned reply parsed, its messages read, then ALer with the root.
  template <typename F>
  void LerRetorno(TNFSeWebserviceResponse& AResposta, F ALer);
  // RetornoNota's result: Situacao, and without "1" no success.
  void LerResultado(const TVozuXmlNode* ARetorno, TNFSeWebserviceResponse& AResposta);
};

class TVozuNFSeProviderSigISS101 : public TVozuNFSeProviderDefinido<TVozuNFSeProviderSigISS, kDefinicaoSigISS101> {
 public:
  using TVozuNFSeProviderDefinido<TVozuNFSeProviderSigISS, kDefinicaoSigISS101>::TVozuNFSeProviderDefinido;

 protected:
  TVersaoNFSe VersaoSigISS() const override { return TVersaoNFSe::ve101; }
};

// 1.03: its messages in the city's namespace, the query by the services
// rendered with the web-service user's CPF.
class TVozuNFSeProviderSigISS103 : public TVozuNFSeProviderDefinido<TVozuNFSeProviderSigISS, kDefinicaoSigISS103> {
 public:
  using TVozuNFSeProviderDefinido<TVozuNFSeProviderSigISS, kDefinicaoSigISS103>::TVozuNFSeProviderDefinido;

 protected:
  TVersaoNFSe VersaoSigISS() const override { return TVersaoNFSe::ve103; }
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
