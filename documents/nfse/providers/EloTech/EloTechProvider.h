#pragma once
// The EloTech system: ABRASF 2.03 in its own schema namespace. Every
// message names the requester (CNPJ, registration, web-service password,
// environment) instead of the provider block, and travels as the SOAP
// body itself; the cancellation answer has its own shape.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceEloTech = "http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd";

extern const TDefinicaoProvedor kDefinicaoEloTech203;
using TVozuNFSeProviderEloTech203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoEloTech203>;

class TVozuNFSeProviderEloTech203 : public TVozuNFSeProviderEloTech203Base {
 public:
  using TVozuNFSeProviderEloTech203Base::TVozuNFSeProviderEloTech203Base;

  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                       TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                              TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  // "tcRetCancelamento", "NfseCancelamento", "ConfirmacaoCancelamento":
  // X209, X210, X204 for the first one missing.
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;

 private:
  // The requester block of every message; the caller's values as text.
  std::string GerarIdentificacaoRequerente();
  // The three queries of a kind: requester, the prepared content, the page.
  void ConsultaComRequerente(TNFSeConsultaNFSeResponse& AResposta, const TNFSeParamsResponse& AParams,
                             std::string_view ARaiz);
};

}  // namespace vero::documents::nfse
