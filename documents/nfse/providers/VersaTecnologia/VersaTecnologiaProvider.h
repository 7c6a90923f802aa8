#pragma once
// The VersaTecnologia system, layouts 2.00, 2.01, 2.02 and 2.04, over SOAP
// 1.1 in the standard ABRASF 2 request wrapper in the prefix "ns1". Its
// namespace and actions come from the city's base address (the parameters
// "URLProducao" / "URLHomologacao") and the version; every message's root
// is declared again in the environment's namespace once it is validated.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoVersaTecnologia200;
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia201;
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia202;
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia204;

using TVozuNFSeProviderVersaTecnologia200Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoVersaTecnologia200>;

class TVozuNFSeProviderVersaTecnologia200 : public TVozuNFSeProviderVersaTecnologia200Base {
 public:
  using TVozuNFSeProviderVersaTecnologia200Base::TVozuNFSeProviderVersaTecnologia200Base;

  // Validated as written, then the root's declaration of the production
  // XML namespace becomes the environment's service namespace (2.01:
  // without its first "/webservice"); a root without that declaration
  // becomes the bare new root.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
  std::string ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) override;

 protected:
  // The environment's NameSpace of the city (production: code 1).
  std::string NameSpaceDoAmbiente();
  // The family's request with only the Id on InfPedidoCancelamento and the
  // configured city code (2.01 and 2.04).
  void GerarMsgDadosCancelaComMunicipio(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
};

using TVozuNFSeProviderVersaTecnologia201Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderVersaTecnologia200, kDefinicaoVersaTecnologia201>;
class TVozuNFSeProviderVersaTecnologia201 : public TVozuNFSeProviderVersaTecnologia201Base {
 public:
  using TVozuNFSeProviderVersaTecnologia201Base::TVozuNFSeProviderVersaTecnologia201Base;
  // The messages in the city's production XML namespace, the header in
  // the environment's.
  void Configuracao() override;
  // The family's folder, then the city's code.
  std::string GetSchemaPath() override;

 protected:
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

using TVozuNFSeProviderVersaTecnologia202Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderVersaTecnologia200, kDefinicaoVersaTecnologia202>;
class TVozuNFSeProviderVersaTecnologia202 : public TVozuNFSeProviderVersaTecnologia202Base {
 public:
  using TVozuNFSeProviderVersaTecnologia202Base::TVozuNFSeProviderVersaTecnologia202Base;
  void Configuracao() override;
  std::string GetSchemaPath() override;
};

using TVozuNFSeProviderVersaTecnologia204Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderVersaTecnologia200, kDefinicaoVersaTecnologia204>;
class TVozuNFSeProviderVersaTecnologia204 : public TVozuNFSeProviderVersaTecnologia204Base {
 public:
  using TVozuNFSeProviderVersaTecnologia204Base::TVozuNFSeProviderVersaTecnologia204Base;
  // With the city parameter "GerarGrupoIBSCBS": the ABRASF namespace and
  // "nfse.xsd"; without it as 2.01 with "nfse_v204.xsd".
  void Configuracao() override;
  // The city's subfolder unless "GerarGrupoIBSCBS" is there.
  std::string GetSchemaPath() override;

 protected:
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
