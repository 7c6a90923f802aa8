#pragma once
// Equiplano: "es" messages of the system's own layout, escaped in "ser:xml"
// beside the layout version, the batch signed whole; the city goes as its
// entity code (city parameter "CodigoCidade"), and the notes of a reply are
// merged with their RPS into one "compNfse".

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TVozuXmlDocument;
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// The messages' namespace and the operations' one.
inline constexpr std::string_view kNameSpaceMensagensEquiplano = "http://localhost:8080/esnfs";
inline constexpr std::string_view kNameSpaceServicosEquiplano = "http://localhost:8080/esnfs/servicos";

extern const TDefinicaoProvedor kDefinicaoEquiplano;
using TVozuNFSeProviderEquiplanoBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoEquiplano>;

class TVozuNFSeProviderEquiplano : public TVozuNFSeProviderEquiplanoBase {
 public:
  using TVozuNFSeProviderEquiplanoBase::TVozuNFSeProviderEquiplanoBase;

  void Configuracao() override;

  // The city's entity code, read when the provider is configured.
  std::string CodigoCidade;

  // "<rps>" + the first "rps" element's content + "</rps>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // The note of a reply with its RPS: "compNfse" (the messages'
  // namespace) around "nfse" holding the note's fields up to its RPS
  // number, then the RPS's content.
  std::string MontarXmlNfse(const std::string& ARps, const std::string& ANfse) const;

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

  // Each AMensagem child of ANo's ALista (else of ANo): "cdMensagem" and
  // "dsMensagem" as an error.
  void ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The taxpayer block of the queries and the cancellation.
  std::string Prestador() const;
  // "<es:" + ARaiz + declaration + ">" + AConteudo + "</es:" + ARaiz + ">".
  std::string Mensagem(std::string_view ARaiz, const std::string& AConteudo) const;
  // The reply's root with its messages read; null when there is nothing
  // to read.
  TVozuXmlNode* LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);
  // The last note, when its RPS is ANumeroRps, merged with ANfse, loaded
  // and saved.
  void CarregarUltimaNota(const std::string& ANumeroRps, const std::string& ANfse);
};

}  // namespace vero::documents::nfse
