#pragma once
// The SigISSWeb REST service: a login with the issuer's login digits and
// password answers a bearer token, which every later call of the component
// carries as its "Authorization"; one RPS at a time as XML, the RPS query
// and the cancellation as GET paths of their values. Answers are flat XML
// records with an "erros" list; a text answer is one error.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSigISSWeb;
using TVozuNFSeProviderSigISSWebBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoSigISSWeb>;

class TVozuNFSeProviderSigISSWeb : public TVozuNFSeProviderSigISSWebBase {
 public:
  using TVozuNFSeProviderSigISSWebBase::TVozuNFSeProviderSigISSWebBase;

  // The content of the RPS's "notafiscal" element.
  std::string PrepararRpsParaLote(const std::string& AXml) override;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Every AMensagem of the list ALista (the root without one) an error with
  // its "codigo" and "descricao", but the one that tells of success.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);
  // The note fields of an emission or query answer into the response and,
  // when it has no error, the note of its RPS; the answer's root.
  TVozuXmlNode* LerNota(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta, std::string& ACodigo);
};

}  // namespace vero::documents::nfse
