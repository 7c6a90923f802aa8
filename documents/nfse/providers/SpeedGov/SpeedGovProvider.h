#pragma once
// The SpeedGov system: ABRASF 1.00 with a message namespace per service
// under its schema base, header and message as two CDATA sections. Its
// query and cancellation children declare xmlns="" so they leave the
// message namespace, which no row can say.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The scheme and host every SpeedGov schema namespace starts with.
inline constexpr std::string_view kBaseSchemaSpeedGov = "http://ws.speedgov.com.br";

extern const TDefinicaoProvedor kDefinicaoSpeedGov;
using TVozuNFSeProviderSpeedGovBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoSpeedGov>;

class TVozuNFSeProviderSpeedGov : public TVozuNFSeProviderSpeedGovBase {
 public:
  using TVozuNFSeProviderSpeedGovBase::TVozuNFSeProviderSpeedGovBase;

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                       TNFSeParamsResponse& AParams) override;
  // By number and by period only; the other kinds name their operation
  // and stop with "X001".
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;

 private:
  std::string ConsultaPorProtocolo(const std::string& ARaiz, const std::string& AProtocolo, TNFSeParamsResponse& p);
};

}  // namespace vero::documents::nfse
