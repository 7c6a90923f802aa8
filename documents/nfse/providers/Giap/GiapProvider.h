#pragma once
// The Giap system in its own layout: plain XML posted without an envelope,
// the issuer named by two headers of its registration and authorization
// key; a batch of flat "notaFiscal" documents sent, the note queried by its
// verification code, cancelled by its number. Every reply holds
// "notaFiscal" elements with flat children; a reply that is no XML is put
// in that shape first, so that one error reader serves all. Layout 1.01
// sends the batch as a signed ABRASF 1.00 message and does the rest as the
// own layout does, over the same client.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoGiap;
extern const TDefinicaoProvedor kDefinicaoGiap101;
using TVozuNFSeProviderGiapBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoGiap>;
using TVozuNFSeProviderGiap101Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoGiap101>;

// What both layouts do alike: the emission reply, the query and the
// cancellation. Each layout reads the reply's errors its own way.
template <typename TBase>
class TVozuNFSeProviderGiapPassos : public TBase {
 public:
  using TBase::TBase;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The query's reply: the verification code under ACodigo, the issue
  // date only when ALerEmissao.
  void LerRetornoConsulta(TNFSeConsultaNFSeporRpsResponse& AResposta, std::string_view ACodigo, bool ALerEmissao);
};

extern template class TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiapBase>;
extern template class TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiap101Base>;

class TVozuNFSeProviderGiap : public TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiapBase> {
 public:
  using TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiapBase>::TVozuNFSeProviderGiapPassos;

  // The RPS document as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  // "<nfe>" around the joined documents.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // The root's "notaFiscal" (else the root): a "statusEmissao" other than
  // 200 with a "messages" text is one error coded by the status.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // IssRetidoDescricao: the code and its word.
  std::string IssRetidoDescricao(TnfseIssRetido t) override;
};

class TVozuNFSeProviderGiap101 : public TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiap101Base> {
 public:
  using TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiap101Base>::TVozuNFSeProviderGiapPassos;

 protected:
  // The code under "codigoVerificacao"; the issue date is not read.
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // As the own layout, the status kept as text; a "messages" without text
  // gives one error per "messages" of its "code" and "message" (each an
  // attribute, else a child).
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
};

}  // namespace vero::documents::nfse
