#pragma once
// The ISSNet system in its ABRASF generations. 1.00: a schema namespace
// per message with the types under "tc", no Id attributes, the provider's
// Cnpj wrapped in "tc:CpfCnpj" once signed, the cancellation signed as a
// bare "Pedido" and wrapped in "p1:CancelarNfseEnvio" afterwards, and the
// whole message, declaration included, escaped in the operation's "xml".

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The scheme and host of every ISSNet 1.00 namespace and action.
#define VERO_HOST_ISSNET "http://www.issnetonline.com.br"
inline constexpr std::string_view kHostISSNet = VERO_HOST_ISSNET;

extern const TDefinicaoProvedor kDefinicaoISSNet;
using TVozuNFSeProviderISSNetBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSNet>;

class TVozuNFSeProviderISSNet : public TVozuNFSeProviderISSNetBase {
 public:
  using TVozuNFSeProviderISSNetBase::TVozuNFSeProviderISSNetBase;

  // The three declarations of the cancellation: " xmlns:ts=...",
  // " xmlns:tc=..." and " xmlns:p1=...".
  const std::string NamespacesCancelamento =
      " xmlns:ts=\"" VERO_HOST_ISSNET "/webserviceabrasf/vsd/tipos_simples.xsd\""
      " xmlns:tc=\"" VERO_HOST_ISSNET "/webserviceabrasf/vsd/tipos_complexos.xsd\""
      " xmlns:p1=\"" VERO_HOST_ISSNET "/webserviceabrasf/vsd/servico_cancelar_nfse_envio.xsd\"";

  // After signing: the cancellation moves its declarations to the
  // "p1:CancelarNfseEnvio" wrapped around it (not validated); any other
  // message gets its first "tc:Cnpj" inside "tc:CpfCnpj", then is
  // validated.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

  // The first "<tc:Cnpj>...</tc:Cnpj>" before the first
  // "<tc:InscricaoMunicipal>" inside "<tc:CpfCnpj>"; a message without
  // both, in that order, as it is.
  static std::string EnvolverCpfCnpj(const std::string& AXml);

 protected:
  // A bare "Pedido" with the three declarations, the types in "tc".
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

// The ABRASF 2.04 service namespace, the root of the 2.04 actions.
inline constexpr std::string_view kNameSpaceServicoISSNet204 = "http://nfse.abrasf.org.br";

extern const TDefinicaoProvedor kDefinicaoISSNet204;
using TVozuNFSeProviderISSNet204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSNet204>;

// 2.04: header version "1.00" around data "2.04"; the queries inside
// "Pedido" without prefixes; the homologation cancellation in the fixed
// city "5002704"; the link query; header and message as XML in the
// "nfse:" operation elements.
class TVozuNFSeProviderISSNet204 : public TVozuNFSeProviderISSNet204Base {
 public:
  using TVozuNFSeProviderISSNet204Base::TVozuNFSeProviderISSNet204Base;

  std::string NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) override;

 protected:
  void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                       TNFSeParamsResponse& AParams) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                TNFSeParamsResponse& AParams) override;
  void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                              TNFSeParamsResponse& AParams) override;

 private:
  // "<Prestador>" (or "<Consulente>") with the issuer's CpfCnpj and
  // registration, unprefixed.
  std::string Prestador(std::string_view AElemento = "Prestador");
  // The family's query under AROOT, its content inside "Pedido".
  void EmPedido(TNFSeWebserviceResponse& AResposta, TNFSeParamsResponse& AParams, std::string_view ARaiz);
};

}  // namespace vero::documents::nfse
