#pragma once
// The AssessorPublico system in its own layout: one SOAP operation,
// Nfse.Execute, with the operation's number, the user, the MD5 digest of
// the password and the upper-case request document with its tags escaped;
// batches sent asynchronously, the batch or one of its notes queried, a
// note cancelled by its batch and sequence. Answers hold a protocol, the
// notes or the inconsistencies in "Mensagem".

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoAssessorPublico;
using TVozuNFSeProviderAssessorPublicoBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoAssessorPublico>;

class TVozuNFSeProviderAssessorPublico : public TVozuNFSeProviderAssessorPublicoBase {
 public:
  using TVozuNFSeProviderAssessorPublicoBase::TVozuNFSeProviderAssessorPublicoBase;

  // The real-estate registration of the issuer, else its municipal one.
  std::string Inscricao() const;

 protected:
  // "<NOTA>" around the writer's NOTA content.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // NFSE: the month and year of the first RPS's issue date, the
  // registration, the version, the notes.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem of the node's AList child (else of the node itself) an
  // error with its "ERRO" text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The NOTA elements of a query answer into the component's notes.
  void LerNotas(TNFSeWebserviceResponse& AResposta);
  // "<NFSE><IDENTIFICACAO><INSCRICAO>..</INSCRICAO><LOTE>..</LOTE>" + more.
  std::string Identificacao(const std::string& ALote, const std::string& AMais) const;
};

}  // namespace vero::documents::nfse
