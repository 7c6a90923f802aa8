#pragma once
// The Infisc system in its own layout (1.00 and 1.01): RPS in an
// asynchronous lot ("envioLote", one "NFS-e" per RPS), the lot query, the
// query by number range or dates, the query by access key and the
// cancellation by key. Every request carries the issuer's CNPJ and the
// version attribute; every reply a situation "sit" and its messages in
// "motivos"/"mot". Each message goes as XML straight inside the request
// element, the service namespace the envelope's default one.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of the system's description.
inline constexpr std::string_view kNameSpaceInfisc = "http://ws.pc.gif.com.br/";

extern const TDefinicaoProvedor kDefinicaoInfisc;
using TVozuNFSeProviderInfiscBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoInfisc>;

class TVozuNFSeProviderInfisc : public TVozuNFSeProviderInfiscBase {
 public:
  using TVozuNFSeProviderInfiscBase::TVozuNFSeProviderInfiscBase;

  // "S" and "N", exactly; any other text is no and not found.
  std::string SimNaoToStr(TnfseSimNao t) override;
  TnfseSimNao StrToSimNao(bool& Ok, const std::string& s) override;

  // The list AMensagem items under the child ALista (else the node): each
  // item's nested AMensagem text, else its own, an error.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  // The content of the writer's "NFS-e" in a bare "<NFS-e>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  // The messages as above; with a deciding situation "100" they are
  // alerts.
  void LerMotivos(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                  const std::string& AMensagem, const std::string& ASituacao);
  // The reply's root with its lot, receipt time and situation read; null
  // after X201.
  TVozuXmlNode* LerRetornoLote(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta);
  // " versao=\"1.0\"": the lot attribute's name and the attribute version.
  std::string AtributoVersaoInfisc();
  // "<root versao=...><CNPJ>digits</CNPJ>" + AConteudo + "</root>".
  std::string Pedido(std::string_view ARaiz, const std::string& AConteudo);
  // The notes of a query reply loaded into the component's list.
  void LerNotas(TNFSeConsultaNFSeResponse& AResposta);
};

}  // namespace vero::documents::nfse
