#pragma once
// The Asten system: ABRASF 2.02 with the taxpayer's authorisation key as a
// "Token" element in every message that identifies the provider, and no
// client certificate on the connection. Header and message travel escaped
// in a "parameters" element; the answer is escaped in "outputXML".

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoAsten202;
using TVozuNFSeProviderAsten202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoAsten202>;

// The family's messages with the token added where the provider stands.
class TVozuNFSeProviderAsten202 : public TVozuNFSeProviderAsten202Base {
 public:
  using TVozuNFSeProviderAsten202Base::TVozuNFSeProviderAsten202Base;

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                       TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                TNFSeParamsResponse& AParams) override;
  // The token goes into the provider filter of the query (when there is
  // one), never into the querying party.
  void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                              TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;

 private:
  // CpfCnpj and the municipal registration of the issuer.
  std::string Identificacao(const std::string& T);
  // "<T:Token>" with the authorisation key as text.
  std::string Token(const std::string& T);
  // "<P:Prestador>" identification and token "</P:Prestador>".
  std::string Prestador(const std::string& P, const std::string& T);
};

}  // namespace vero::documents::nfse
