#pragma once
// The Simple service: one operation element per service in the service's
// namespace (prefix "tem"), the issuer's municipal registration, login and
// password beside the message in each; answers list "Nota" (or
// "CancelamentoNota") whose return text tells success or failure.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSimple;
using TVozuNFSeProviderSimpleBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoSimple>;

class TVozuNFSeProviderSimple : public TVozuNFSeProviderSimpleBase {
 public:
  using TVozuNFSeProviderSimpleBase::TVozuNFSeProviderSimpleBase;

  // Each RPS as written, joined inside "tNota".
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Every "Nota" (else "CancelamentoNota") of the root whose return text
  // is neither "Atualizado OK" nor "Nota Cancelada" an error with it.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The reply's errors, then every "Nota" loaded into the note of its
  // NFS-e number and saved; X203 without one.
  void LerNotas(TNFSeWebserviceResponse& AResposta);
  // The reply's errors alone; its root, or null.
  TVozuXmlNode* LerErros(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
