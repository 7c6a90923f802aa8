#pragma once
// The Giss system, ABRASF 2.04 in the standard request wrapper: a schema
// namespace of its own per message; the queries, the cancellation and the
// substitution written with the prefixes ns3 (message) and ns4 (types),
// the emission without prefixes and with the types namespace declared
// element by element. The prefixes persist: a query leaves them set until
// the next emission empties them.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The host every Giss namespace shares; each message's is this + its path.
inline constexpr std::string_view kHostGiss = "http://www.giss.com.br";

extern const TDefinicaoProvedor kDefinicaoGiss204;

using TVozuNFSeProviderGiss204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoGiss204>;
class TVozuNFSeProviderGiss204 : public TVozuNFSeProviderGiss204Base {
 public:
  using TVozuNFSeProviderGiss204Base::TVozuNFSeProviderGiss204Base;

  // The single emission's RPS as the message takes it: "<" + the message
  // prefix (with ":" when set) + "Rps>" + all after the RPS's first ">".
  std::string TratarRpsUnitario(const std::string& AXml);

 protected:
  // The header in the Giss header namespace.
  void AjustarConfiguracao() override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  std::string TratarRpsGerado(const std::string& AXml) override;
  std::string PrepararRpsParaLote(const std::string& AXml) override;

  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;

 private:
  // The message prefix and the types prefix of the messages built next.
  void Prefixos(const std::string& AMensagem, const std::string& ATipos);
  bool fUnitario = false;
};

}  // namespace vero::documents::nfse
