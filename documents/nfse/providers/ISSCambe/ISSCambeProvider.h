#pragma once
// The ISSCambe system: one RPS a call and the notes of a number range or a
// period, each message as XML inside a request element of its schema
// namespace, the user, password and CNPJ in a SOAP header of its own; no
// certificate, nothing signed. The reply is the Body whole.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The header's security namespace and the request elements' schema one.
inline constexpr std::string_view kNameSpaceSegurancaISSCambe = "http://nfse.cambe.pr.gov.br/nfse-ws/security";
inline constexpr std::string_view kNameSpaceEsquemaISSCambe = "http://nfse.cambe.pr.gov.br/nfse-ws/xmlschema/v1_0";

extern const TDefinicaoProvedor kDefinicaoISSCambe;
using TVozuNFSeProviderISSCambeBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoISSCambe>;

class TVozuNFSeProviderISSCambe : public TVozuNFSeProviderISSCambeBase {
 public:
  using TVozuNFSeProviderISSCambeBase::TVozuNFSeProviderISSCambeBase;

 protected:
  // The RPS goes whole, its root as written.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  // The one RPS is the message.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  // The range or period filter and the issuer, rootless: the client wraps
  // them.
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  // The root's ALista items with a message; without the list, none.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The reply's errors, then its note (the first "DadosNFSe") loaded into
  // the note of that NFS-e number or a new one.
  void LerNota(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
