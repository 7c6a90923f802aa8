#pragma once
// The Giap system in its own layout: plain XML posted without an envelope,
// the issuer named by two headers of its registration and authorization
// key; a batch of flat "notaFiscal" documents sent, the note queried by its
// verification code, cancelled by its number. Every reply holds
// "notaFiscal" elements with flat children; a reply that is no XML is put
// in that shape first, so that one error reader serves all.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoGiap;
using TVozuNFSeProviderGiapBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoGiap>;

class TVozuNFSeProviderGiap : public TVozuNFSeProviderGiapBase {
 public:
  using TVozuNFSeProviderGiapBase::TVozuNFSeProviderGiapBase;

  // The RPS document as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  // "<nfe>" around the joined documents.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The root's "notaFiscal" (else the root): a "statusEmissao" other than
  // 200 with a "messages" text is one error coded by the status.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // IssRetidoDescricao: the code and its word.
  std::string IssRetidoDescricao(TnfseIssRetido t) override;
};

}  // namespace vero::documents::nfse
