#pragma once
// The SoftPlan system: REST with XML documents of its own layout as the
// bodies and XML (or a JSON error) back, every call authorised by the
// bearer token of the component's last token request (the OAuth password
// grant, its credentials in the query and the client's in Basic). The
// query by number answers JSON and chains the fetch of the note's XML.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSoftPlan;
using TVozuNFSeProviderSoftPlanBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoSoftPlan>;

class TVozuNFSeProviderSoftPlan : public TVozuNFSeProviderSoftPlanBase {
 public:
  using TVozuNFSeProviderSoftPlanBase::TVozuNFSeProviderSoftPlanBase;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  // The substitution's cancellation is no request of its own: nothing is
  // built nor signed for it, and the signing flag stays as it is.
  void Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  virtual void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);
  virtual void PrepararConsultarDFe(TNFSeConsultarDFeResponse& AResposta);
  virtual void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& AResposta);

  // One error with the text of the root's child named ALista, if any.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // One error of the object's "error" and "error_description".
  static void LerErroJson(const vero::foundation::TVozuJSONObject& AObjeto, TNFSeWebserviceResponse& AResposta);

 private:
  // The XML answer of the emission, cancellation and substitution (its
  // "message" an error; the note's fields; the note loaded), or its JSON
  // error; ANumero the element of the note's number.
  void LerRespostaXml(TNFSeWebserviceResponse& AResposta, std::string& ACodigoVerificacao, const char* ANumero);
};

}  // namespace vero::documents::nfse
