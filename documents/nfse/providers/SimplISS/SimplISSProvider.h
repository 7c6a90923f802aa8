#pragma once
// The SimplISS system in its ABRASF generations: 1.00 with the issuer's
// user and password in the SOAP body and each message re-rooted under a
// "sis:" element once it is checked; 2.03 with escaped messages in the
// standard request wrapper, its own signing set and an asynchronous
// default. Both code the special regimes by their own table.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The SimplISS schema namespace of the 1.00 messages.
inline constexpr std::string_view kNameSpaceSimplISS = "http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd";
// Its service and common namespaces.
inline constexpr std::string_view kNameSpaceServicoSimplISS = "http://www.sistema.com.br/Sistema.Ws.Nfse";
inline constexpr std::string_view kNameSpaceComumSimplISS = "http://www.sistema.com.br/Sistema.Ws.Nfse.Cn";

// The 1.00 message of an operation under "sis:" + its root: the content
// of the root in its exact written form; another form gives the empty
// element. An operation without a root of its own: the message as it is.
std::string ReenraizarSimplISS(const std::string& AXml, TMetodo AMetodo);
// The description of a special regime in SimplISS's table; "" outside it.
std::string DescricaoRegimeSimplISS(TnfseRegimeEspecialTributacao ARegime);

extern const TDefinicaoProvedor kDefinicaoSimplISS;
extern const TDefinicaoProvedor kDefinicaoSimplISS203;
using TVozuNFSeProviderSimplISSBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoSimplISS>;
using TVozuNFSeProviderSimplISS203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoSimplISS203>;

class TVozuNFSeProviderSimplISS : public TVozuNFSeProviderSimplISSBase {
 public:
  using TVozuNFSeProviderSimplISSBase::TVozuNFSeProviderSimplISSBase;
  // The base's check, then the re-rooting, whatever the check found.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override {
    return DescricaoRegimeSimplISS(t);
  }
};

class TVozuNFSeProviderSimplISS203 : public TVozuNFSeProviderSimplISS203Base {
 public:
  using TVozuNFSeProviderSimplISS203Base::TVozuNFSeProviderSimplISS203Base;
  // The RPS enters the batch with its own root and attributes.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override {
    return DescricaoRegimeSimplISS(t);
  }

 protected:
  // Only "Confirmacao" with its "DataHoraCancelamento".
  void LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
