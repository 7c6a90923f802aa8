#pragma once
// The Siappa service: each service the "Execute" of one procedure of the
// "issqnwebev3v2" namespace, its message a flat record carrying the
// issuer's registration sequence, CNPJ, password and token (the issuer's
// authorization key, got from the token service) and the execution option
// of the environment. Its answers say "N" in a status to refuse.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSiappa;
using TVozuNFSeProviderSiappaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoSiappa>;

class TVozuNFSeProviderSiappa : public TVozuNFSeProviderSiappaBase {
 public:
  using TVozuNFSeProviderSiappaBase::TVozuNFSeProviderSiappaBase;

  // Each RPS as written, no element around it; the line break the
  // serializer puts after the document is none of its text.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // "T" in homologation, "D" in production.
  std::string GetOpcaoExecucao();

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  // The family's batch steps; the RPS files saved without the password
  // and token the record carries.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Line breaks as "&#10;" whatever the caller asks, an escape doubled by
  // the writer undone.
  std::string TratarQuebraDeLinha(const std::string& ATexto, const std::string& ASubstituto) override;
  // Every child AElemento of the root whose status (else token) is "N" or
  // missing an error, with the code and message of its prefix AMensagem.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& AElemento,
                              const std::string& AMensagem) override;

 private:
  void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);
  // The four elements of the issuer's credentials under a prefix.
  std::string Credenciais(const std::string& APrefixo);
};

}  // namespace vero::documents::nfse
