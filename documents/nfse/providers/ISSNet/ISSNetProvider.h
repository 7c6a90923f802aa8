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

}  // namespace vero::documents::nfse
