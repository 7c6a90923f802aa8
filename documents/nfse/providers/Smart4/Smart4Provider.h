#pragma once
// The Smart4 system in its own layout: one SOAP operation, ExecuteRequest,
// with the operation's number, the user, the MD5 digest of the password
// and the upper-case request document escaped; batches sent
// synchronously, the batch or one of its RPS queried, a note cancelled by
// its batch and RPS. Answers hold a protocol, the notes or the
// inconsistencies in "Mensagem".

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSmart4;
using TVozuNFSeProviderSmart4Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoSmart4>;

class TVozuNFSeProviderSmart4 : public TVozuNFSeProviderSmart4Base {
 public:
  using TVozuNFSeProviderSmart4Base::TVozuNFSeProviderSmart4Base;

 protected:
  // "<NOTA>" around the writer's NOTA content.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // NFSE: the month and year of the first RPS's issue date, the
  // registration, the version, the notes.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem of the node's AList child (else the node) an error with
  // its "ERRO"; without one, one error with the list's text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The answer's "Mensagem" (a reply without it raises); its errors read
  // only when the reply lists an inconsistency.
  TVozuXmlNode* Mensagem(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);
  // The NOTA elements of a query answer into the component's notes.
  void LerNotas(TNFSeWebserviceResponse& AResposta);
  // "<NFSE><IDENTIFICACAO><INSCRICAO>..</INSCRICAO><LOTE>..</LOTE>" + more.
  std::string Identificacao(const std::string& ALote, const std::string& AMais);
};

}  // namespace vero::documents::nfse
