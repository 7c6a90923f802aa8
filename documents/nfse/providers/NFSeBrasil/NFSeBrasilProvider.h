#pragma once
// The NFSeBrasil system: ABRASF 1.00 RPS in a batch of its own shape over
// an RPC-encoded SOAP 1.1 service whose every call carries the city code,
// the provider's CNPJ and a validation hash; queries and cancellation send
// the bare protocol or number, and it answers with its own document
// ("RespostaLoteRps": erros, avisos, status, protocolo, notas).

#include <functional>
#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its schema address of each environment; their hosts are given by no
// service description here.
inline constexpr std::string_view kEsquemaNFSeBrasilProducao = "/nfse/rps/xsd/rps.xsd";
inline constexpr std::string_view kEsquemaNFSeBrasilHomologacao = "/nfse/rps/xsd/rps.xsd";
// The service namespace of its operations.
inline constexpr std::string_view kNameSpaceNFSeBrasil = "urn:loterpswsdl";

extern const TDefinicaoProvedor kDefinicaoNFSeBrasil;
using TVozuNFSeProviderNFSeBrasilBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoNFSeBrasil>;

class TVozuNFSeProviderNFSeBrasil : public TVozuNFSeProviderNFSeBrasilBase {
 public:
  using TVozuNFSeProviderNFSeBrasilBase::TVozuNFSeProviderNFSeBrasilBase;

  // A reply that is no "RespostaLoteRps" as one error: the content of its
  // "return" element.
  static std::string NormalizarRetorno(const std::string& ARetorno);

 protected:
  // The schema namespace of the environment, with the xsi declaration
  // riding on it.
  void AjustarConfiguracao() override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The first message of each list element as an error with no code; the
  // first "aviso" of each "avisos" as an alert.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;

 private:
  // What the two note queries share: the answer made a RespostaLoteRps (a
  // bare text becomes its error) and its errors and status read; nullptr,
  // after the error given, when there is none.
  TVozuXmlNode* LerRespostaDasNotas(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc,
                                    std::string_view ACodigoSemResposta, std::string_view AMensagemSemResposta);
  // Each "nota" of "notas" handed over by its "xml"; X202 without the list,
  // X203 without a note or a note's xml (the notes before it kept).
  void LerNotas(TNFSeWebserviceResponse& AResposta, TVozuXmlNode& ARaiz,
                const std::function<void(TVozuXmlNode& AXml)>& ANota);
};

}  // namespace vero::documents::nfse
