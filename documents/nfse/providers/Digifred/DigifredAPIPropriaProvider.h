#pragma once
// Digifred's own API for the national NFS-e model: a SOAP service, not
// REST. The unsigned DPS and the event (the request inside an "evento" of
// its own) travel as character data in "param"; the queries go as the
// bare SOAP body. Its XML answers carry ABRASF-style message lists and, in
// "respostaADN", the national environment's JSON answer as text.

#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents::nfse {

// The namespace of its operation elements.
inline constexpr std::string_view kNameSpaceServicoDigifredAPIPropria = "http://www.sped.fazenda.gov.br/nfse/wsdl";

extern const TDefinicaoProvedor kDefinicaoDigifredAPIPropria;
using TVozuNFSeProviderDigifredAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderNacionalXml, kDefinicaoDigifredAPIPropria>;

class TVozuNFSeProviderDigifredAPIPropria : public TVozuNFSeProviderDigifredAPIPropriaBase {
 public:
  using TVozuNFSeProviderDigifredAPIPropriaBase::TVozuNFSeProviderDigifredAPIPropriaBase;

  // The definition's SOAP rows at the operation's address + Path, with
  // Method.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

  // The named list's items (or the list itself as one item): a text or a
  // correction with a code holding "L000" an alert, with another code an
  // error; then "ListaMensagemAlertaRetorno" as alerts, else the node's
  // "MensagemErro" as one alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

 private:
  // The answer of the emission or the event: the lists and receipt of the
  // ABRASF-style answer AResposta under "outputXML", the national JSON
  // answer of "respostaADN"; the returned NFS-e into the first note when
  // ACarregarNota.
  void LerRetorno(TNFSeWebserviceResponse& AResposta, std::string_view AElementoResposta, bool ACarregarNota);
};

}  // namespace vero::documents::nfse
