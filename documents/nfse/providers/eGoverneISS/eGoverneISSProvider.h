#pragma once
// The eGoverneISS system: a SOAP 1.1 service of five operations (a batch,
// one note, the batch query, the query by RPS receipt, the cancellation),
// every request carrying the issuer's access key. The batch is answered
// with an alert ending in its code, kept for the next batch query. No
// client certificate.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoeGoverneISS;
using TVozuNFSeProvidereGoverneISSBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoeGoverneISS>;

class TVozuNFSeProvidereGoverneISS : public TVozuNFSeProvidereGoverneISSBase {
 public:
  using TVozuNFSeProvidereGoverneISSBase::TVozuNFSeProvidereGoverneISSBase;

  // The batch code of the last emission answer, for the next batch query.
  std::string CodigoLote;

 protected:
  // "<eis:NotaFiscal>" around the writer's note.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // The batch ("eis:Notas": key, e-mail, the notes as
  // "eis1:NotaFiscalLote_RTC_DTO") or one note ("eis:NotaFiscal_RTC").
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem child of the root: its "Erro" other than "false" an
  // error, "false" with a "Mensagem" an alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  std::string Chave();
};

}  // namespace vero::documents::nfse
