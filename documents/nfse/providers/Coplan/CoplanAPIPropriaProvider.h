#pragma once
// The Coplan system's own API: national DPS documents in ABRASF-shaped
// messages ("LoteDps", "IdentificacaoDPS", ...) through the same
// "Tributario" SOAP face as its ABRASF one, with ABRASF-shaped replies that
// carry the NFS-e in the national layout for the emission and the DPS
// query; the query by key, events, distribution, parameters and the
// DANFSe stay the national REST requests, passed through unchanged.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// The namespace of the argument elements in homologation (production's is
// the ABRASF face's).
inline constexpr std::string_view kNameSpaceCoplanAPIHomologacao = "Tributario_HOMOLOGACAO_FULL";
inline constexpr std::string_view kNameSpaceAssinaturaXml = "http://www.w3.org/2000/09/xmldsig#";

extern const TDefinicaoProvedor kDefinicaoCoplanAPIPropria;
using TVozuNFSeProviderCoplanAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoCoplanAPIPropria>;

class TVozuNFSeProviderCoplanAPIPropria : public TVozuNFSeProviderCoplanAPIPropriaBase {
 public:
  using TVozuNFSeProviderCoplanAPIPropriaBase::TVozuNFSeProviderCoplanAPIPropriaBase;

  // The SOAP operations go to the bare address: a path left by a national
  // request is not theirs.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // Nothing is packed: every message goes as it was built.
  std::string AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) override;
  // The DPS start tag (namespace, version) becomes a bare "<DPS>".
  std::string PrepararRpsParaLote(const std::string& AXml) override;

  // The ABRASF message lists: "L000" codes are alerts.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // The cancellation of one returned "CompNfse".
  virtual void LerCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);

 protected:
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                               TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                              TNFSeParamsResponse& AParams) override;
  void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;

  void LerSubstituicao(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
  // One ABRASF "Nfse" of its "CompNfse": a summary, the numbers, the note
  // loaded and saved; false when the note cannot be read.
  bool LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);

 private:
  std::string BlocoPrestador(const TNFSeParamsResponse& AParams, std::string_view ANome);
  std::string BlocoParte(const TNFSeParamsResponse& AParams, std::string_view ANome, const std::string& ACNPJ,
                         const std::string& AIM);
  std::string ListaDps(TNFSeWebserviceResponse& AResposta, bool AAssinar, int AQuantidade);
  void LerListaConsulta(TNFSeConsultaNFSeResponse& AResposta, bool AListaOpcional);
  std::string LerNotaSubstituicao(TVozuXmlNode* AElemento, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
