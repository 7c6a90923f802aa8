#pragma once
// The CTAConsult system (layout 1.00): one NFS-e per call and its
// cancellation, each the SOAP operation "executar" with a header document
// and the message as text, authenticated by the issuer's authorization key
// as a token. The message namespace is the city's XML namespace, the
// operation's its namespace. No client certificate.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoCTAConsult;
using TVozuNFSeProviderCTAConsultBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoCTAConsult>;

class TVozuNFSeProviderCTAConsult : public TVozuNFSeProviderCTAConsultBase {
 public:
  using TVozuNFSeProviderCTAConsultBase::TVozuNFSeProviderCTAConsultBase;

  // The addresses, then the messages' namespace and the header document
  // ("cabecalhoNfseLote": version and environment) of the environment.
  void CarregarURL() override;
  // The system's text of a taxation code.
  std::string TributacaoDescricao(TTributacao t) const;

 protected:
  // X111 without a batch number, then the family's batch checks and RPS.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  // The content of the writer's "nfse" record, without its tags.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // "nfseLote": the city's TOM code, now, the token, the RPS content.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem of the root's AList child (else the root) an error with
  // its "codigo" and "descricao".
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The messages' namespace of the environment.
  std::string NameSpaceMensagens();
  std::string CodigoMunicipioTOM();
};

}  // namespace vero::documents::nfse
