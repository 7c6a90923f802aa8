#pragma once
// The NFEletronica system: a SOAP 1.1 service of plain parameters beside
// a token pair (the access and authorization keys) in every call; the
// ABRASF 1.00 batch goes as a document, the queries and the cancellation
// as one or two small elements, and a reply that is a bare sentence is
// read as one error.
//
// No published service description is here: the service address (the
// namespace of the operations' prefix, and the root of their actions) is
// the services INI's "NameSpace" of the city or of the provider's section;
// the system's host is that address up to its path.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoNFEletronica;
using TVozuNFSeProviderNFEletronicaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoNFEletronica>;

class TVozuNFSeProviderNFEletronica : public TVozuNFSeProviderNFEletronicaBase {
 public:
  using TVozuNFSeProviderNFEletronicaBase::TVozuNFSeProviderNFEletronicaBase;

  // The base's, then the messages' namespace: the host + "/nfse".
  void CarregarURL() override;
  // " <Id name>=\"<batch>\"", always.
  std::string DefinirIDLote(const std::string& ALote) override;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                       TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  void LerErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool ATrocada, const std::string& ATexto);
  // The host address of the configured environment ("" without one).
  std::string Host() const;
};

// The address up to (not including) the first "/" after the scheme's
// "//"; the whole address when it has no path.
std::string EnderecoBase(const std::string& AEndereco);

}  // namespace vero::documents::nfse
