#pragma once
// The ISSMap system: plain HTTP without an envelope, each operation a path
// after the city's address (its code the city's parameter "CodigoCidade").
// The RPS and the cancellation go as XML whose fields are enciphered one
// AES block each under the authorization key, the access key in clear;
// the queries are GETs whose parameters are path segments. Every reply is
// read for its "codigo" alone, described by the system's table.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSMap;
using TVozuNFSeProviderISSMapBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoISSMap>;

// The system's text of a result code; "Código de erro não catalogado" for
// a code it does not list.
std::string_view CodigoErroDescricaoISSMap(int ACodigo);

class TVozuNFSeProviderISSMap : public TVozuNFSeProviderISSMapBase {
 public:
  using TVozuNFSeProviderISSMapBase::TVozuNFSeProviderISSMapBase;

  // "<rps>" + the content of the text's "rps" element + "</rps>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // The city's code on the service: its parameter "CodigoCidade".
  std::string CodigoCidade();

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // One message of the root's "codigo": the success code 100 an alert,
  // any other code (or none) an error.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The reply's code read into the response (every reply alike).
  void LerRetorno(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
