#pragma once
// GeisWeb: plain messages naming the taxpayer by CNPJ, escaped in an rpc
// operation of the "geis" namespace, which is the service's address: the
// environment, the city's alias and the layout version (1.01: the reform
// form) make it. Every RPS of a batch is signed, the batch is not.

#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TVozuXmlDocument;
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// The site the messages' namespaces and the service's address are built on.
inline constexpr std::string_view kDominioGeisWeb = "www.geisweb.com.br";
inline constexpr std::string_view kNameSpaceGeisWeb = "http://www.geisweb.com.br/xsd/envio_lote_rps.xsd";
inline constexpr std::string_view kNameSpaceGeisWebReforma = "http://www.geisweb.com.br/xsd/envio_lote_rps_reforma.xsd";

extern const TDefinicaoProvedor kDefinicaoGeisWeb;
// What the reform layout (1.01) changes: namespace, batch schema, address.
extern const TDefinicaoProvedor kDefinicaoGeisWebReforma;
using TVozuNFSeProviderGeisWebBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoGeisWeb>;

class TVozuNFSeProviderGeisWeb : public TVozuNFSeProviderGeisWebBase {
 public:
  using TVozuNFSeProviderGeisWebBase::TVozuNFSeProviderGeisWebBase;

  // The site name.
  std::string Dominio = std::string(kDominioGeisWeb);

  // "<Rps xmlns=\"<namespace>\">" + the first "Rps" element's content +
  // "</Rps>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;

  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;

  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;

  // Every AMensagem child of ANo: "Erro" as the code, "Status" as the
  // description.
  void ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  TVozuXmlNode* LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);
  // The note of RPS ARps (a new one when none has it) takes ANo, and is
  // saved.
  TNotaFiscal& CarregarNota(const TVozuXmlNode* ANo, const std::string& ARps);
  // Each "Nfse" item of the root, loaded by the RPS number of its
  // "IdentificacaoNfse"; false (X203) without one.
  bool CarregarNfses(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
