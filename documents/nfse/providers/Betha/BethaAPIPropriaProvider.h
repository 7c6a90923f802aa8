#pragma once
// The Betha own API over the national DPS: the emission, the status of a
// submitted DPS and the events go to Betha's own SOAP service in its own
// envelopes and come back as Betha's XML documents; the other national
// services (queries by DPS and key, event query, distribution, parameters,
// DANFSe) keep the national steps, passed through as plain requests.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// Betha's DPS namespace (the "dps" and "evt" prefixes) and the common
// beginning of its SOAP actions.
inline constexpr std::string_view kBethaDpsNamespace = "http://www.betha.com.br/e-nota-dps";
inline constexpr std::string_view kBethaDpsActionBase = "http://www.betha.com.br/e-nota-dps-service/";

extern const TDefinicaoProvedor kDefinicaoBethaAPIPropria;
using TVozuNFSeProviderBethaAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderNacionalXml, kDefinicaoBethaAPIPropria>;

class TVozuNFSeProviderBethaAPIPropria : public TVozuNFSeProviderBethaAPIPropriaBase {
 public:
  using TVozuNFSeProviderBethaAPIPropriaBase::TVozuNFSeProviderBethaAPIPropriaBase;

  // The operation's URL with the current path and method; XML for the
  // emission, the status query and the events, JSON for the rest.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The provider's own folder, not the national one.
  std::string GetSchemaPath() override;
  // Entries of the list ALista (or the list itself when it has none);
  // "L000" codes and the "ListaMensagemAlertaRetorno" entries are alerts.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  void AjustarConfiguracao() override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

 private:
  // The six fields of a reply's "emissao" block.
  static void LerEmissao(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
