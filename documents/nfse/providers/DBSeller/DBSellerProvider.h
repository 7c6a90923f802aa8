#pragma once
// The DBSeller system, ABRASF 1.00: every operation "e:" + its name with
// the message as a CDATA section in "xml", no action, the answer under
// "return"; the operations' namespace is the address's base followed by
// "/webservice/index/" and the environment's name. Its own error element
// is read where the ABRASF list is missing. ABRASF 2.04: the message
// escaped in "xml", the namespace the city's, DBSeller's own deduction
// codes and a wrapped query of services rendered.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The 1.00 service's operations, which its own API speaks too.
constexpr TOperacaoSoap OpDBSeller(conv::TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "e", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = resposta};
}
inline constexpr auto kOperacoesDBSeller = OperacoesABRASFv1<OpDBSeller>();

extern const TDefinicaoProvedor kDefinicaoDBSeller;
using TVozuNFSeProviderDBSellerBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoDBSeller>;

class TVozuNFSeProviderDBSeller : public TVozuNFSeProviderDBSellerBase {
 public:
  using TVozuNFSeProviderDBSellerBase::TVozuNFSeProviderDBSellerBase;

 protected:
  // The list when the root has it; else "ErroWebServiceResposta"'s
  // MensagemErro (with its CodigoErro) when it has a text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

// The system's error element where the reply has no message list:
// "ErroWebServiceResposta"'s MensagemErro (with its CodigoErro) as one
// error when it has a text.
void LerErroWebServiceDBSeller(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);

extern const TDefinicaoProvedor kDefinicaoDBSeller204;
using TVozuNFSeProviderDBSeller204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDBSeller204>;

class TVozuNFSeProviderDBSeller204 : public TVozuNFSeProviderDBSeller204Base {
 public:
  using TVozuNFSeProviderDBSeller204Base::TVozuNFSeProviderDBSeller204Base;

 protected:
  // The criteria inside an unprefixed "ConsultarNfseEnvio", and no page.
  void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                TNFSeParamsResponse& AParams) override;
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

}  // namespace vero::documents::nfse
