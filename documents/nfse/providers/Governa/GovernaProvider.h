#pragma once
// Governa: plain "tc"/"ts" messages opened by the taxpayer's registration,
// the city's file version and the access key, escaped in "pArquivoXML" of
// a "tem" operation; nothing signed, no client certificate. Replies flag
// each item ("V" valid) with a description.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TVozuXmlDocument;
class TVozuXmlNode;
}

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceGoverna = "http://tempuri.org/";

extern const TDefinicaoProvedor kDefinicaoGoverna;
using TVozuNFSeProviderGovernaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoGoverna>;

class TVozuNFSeProviderGoverna : public TVozuNFSeProviderGovernaBase {
 public:
  using TVozuNFSeProviderGovernaBase::TVozuNFSeProviderGovernaBase;

  void Configuracao() override;

  // The city's file version, read when the provider is configured.
  std::string VersaoArquivo;

  // "<tcRps>" + the first "tcRps" element's content + "</tcRps>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

  // Each AMensagem child of ANo (of its ALista when it has one) whose
  // "tsFlgEtt" is not "V": the flag as the code, "tsDesOco" (else the
  // item's whole text) as the description.
  void ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The registration, file version and access key every message opens with.
  std::string Cabecalho() const;
  TVozuXmlNode* LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc, const std::string& AValidacao);
};

}  // namespace vero::documents::nfse
