#pragma once
// The Publica system: ABRASF 1.00 on its own namespace, every message as a
// CDATA section in "XML", a unit emission of one signed RPS, a range-only
// NFS-e query and a cancellation whose number starts with the issue year.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its message namespace (the schema's) and its service namespace (the
// published service descriptions').
inline constexpr std::string_view kNameSpacePublica = "http://www.publica.inf.br";
inline constexpr std::string_view kNameSpaceServicoPublica = "http://service.nfse.integracao.ws.publica/";

extern const TDefinicaoProvedor kDefinicaoPublica;
using TVozuNFSeProviderPublicaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoPublica>;

class TVozuNFSeProviderPublica : public TVozuNFSeProviderPublicaBase {
 public:
  using TVozuNFSeProviderPublicaBase::TVozuNFSeProviderPublicaBase;

  std::string NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) override;
  // " id=\"CANC<number>\"": the CNPJ and registration are not part of it.
  std::string DefinirIDCancelamento(const std::string& ACNPJ, const std::string& AInscMunic,
                                    const std::string& ANumeroNfse) override;

 protected:
  // meUnitario: "GerarNfseEnvio" around the notes' RPS, signed by the run.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // Number, range and period all as one "ConsultarNfseFaixaEnvio".
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
