#pragma once
// Barueri's own system: the RPS go as a positional remittance file (header
// "1", the writer's records, trailer "9") in Base64 inside an XML message,
// every message as CDATA of "MensagemXML" in a SOAP 1.2 call. The city
// answers a remittance protocol, the status query turns it into the name of
// a return file, the batch query downloads that file (its records carry
// the note or the city's three-digit codes) and then the NFS-e itself.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSBarueri;
using TVozuNFSeProviderISSBarueriBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoISSBarueri>;

class TVozuNFSeProviderISSBarueri : public TVozuNFSeProviderISSBarueriBase {
 public:
  using TVozuNFSeProviderISSBarueriBase::TVozuNFSeProviderISSBarueriBase;

  // The header record, the remittance's file and the trailer record of the
  // component's notes (Xml: their records as the writer made them).
  struct TArquivoRemessa {
    std::string Identificacao;  // the remittance's number, as the file name takes it
    std::string Texto;
  };
  TArquivoRemessa MontarRemessa(const std::string& ARegistros);

 protected:
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  // The records go as the writer made them (a ">" in a text is no tag).
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  // Free texts keep their line breaks: the records carry the marker.
  std::string TratarQuebraDeLinha(const std::string& ATexto, const std::string&) override { return ATexto; }
  // One error when the list's "Codigo" is not "OK200", read from the list
  // element itself.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The city's service namespace of the environment.
  std::string NameSpace() const;
  // NFeLoteEnviarArquivo carrying AArquivo in Base64 under ANomeArquivo.
  std::string MensagemArquivo(const std::string& ANomeArquivo, const std::string& AArquivo) const;
  // A reply's root after its messages and Sucesso, read by ALer; a
  // failure on the way is "X999" with its text.
  void LerRetorno(TNFSeWebserviceResponse& AResposta, const std::function<void(TVozuXmlNode*)>& ALer);
  // The emission's and the cancellation's answer: errors and protocol.
  void LerProtocoloRemessa(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
