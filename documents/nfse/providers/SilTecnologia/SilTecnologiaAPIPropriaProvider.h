#pragma once
// SilTecnologia's own API for the national NFS-e model over SOAP 1.1: the
// issued note ("NFSe" holding "infNFSe", signed) and the events ("evento"
// around the national request, signed over "infEvento" by its Id) in CDATA
// of the system's operations, the queries as the national provider makes
// them, the answers XML with the system's message lists.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents::nfse {

// The API's service namespace.
inline constexpr std::string_view kNameSpaceSilTecnologiaAPI = "http://api.nfse.siltecnologia.com.br/";

extern const TDefinicaoProvedor kDefinicaoSilTecnologiaAPIPropria;
using TVozuNFSeProviderSilTecnologiaAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderNacionalXml, kDefinicaoSilTecnologiaAPIPropria>;

class TVozuNFSeProviderSilTecnologiaAPIPropria : public TVozuNFSeProviderSilTecnologiaAPIPropriaBase {
 public:
  using TVozuNFSeProviderSilTecnologiaAPIPropriaBase::TVozuNFSeProviderSilTecnologiaAPIPropriaBase;

  // Its SOAP client of rows, at the operation's address with the path.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The emission and the event without line breaks (nor declaration).
  std::string AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) override;

  // The answer's list, "ListaMensagemAlertaRetorno", "MensagemErro" and a
  // bare "return" text; a code holding "L000" with a text is an alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  void Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
