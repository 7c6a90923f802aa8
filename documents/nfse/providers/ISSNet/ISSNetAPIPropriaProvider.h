#pragma once
// The ISSNet own API: the national DPS, NFS-e and pedRegEvento documents in
// ABRASF-shaped messages ("EnviarLoteDpsEnvio", "GerarNfseEnvio",
// "ConsultarNfseDpsEnvio", ...), each inside a SOAP operation of the
// national namespace with header and data as XML in "nfseCabecMsg" and
// "nfseDadosMsg"; the cancellation is an event request. The query by key,
// the event query, the distribution, the parameters and the DANFSe stay
// the national REST requests, passed through.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoISSNetAPIPropria;
using TVozuNFSeProviderISSNetAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderNacionalXml, kDefinicaoISSNetAPIPropria>;

class TVozuNFSeProviderISSNetAPIPropria : public TVozuNFSeProviderISSNetAPIPropriaBase {
 public:
  using TVozuNFSeProviderISSNetAPIPropriaBase::TVozuNFSeProviderISSNetAPIPropriaBase;

  // The national requests keep the path and method their steps set; every
  // SOAP operation goes by POST to the bare address.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // "<DPS versao=\"1.01\">" around the DPS's content.
  std::string PrepararRpsParaLote(const std::string& AXml) override;

  // The list's messages ("L000": alerts; the list itself when it has no
  // item), then the alert list.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

  // <CNPJ> for 14 digits, else <CPF>, around the digits; "" without any.
  static std::string MontarCPFCNPJ(const std::string& ADocumento);
  // <IM> around the registration (escaped); "" without one.
  static std::string MontarIM(const std::string& AInscricao);

  // The readers of one returned "NFSe" (its "CompNfse" beside): false
  // without "infNFSe" (and, for the queries, a DPS without "infDPS").
  bool LerNotaRetorno(TVozuXmlNode* ANFSe, TVozuXmlNode* AComp, TNFSeConsultaLoteRpsResponse& AResposta);
  bool LerNotaConsulta(TVozuXmlNode* ANFSe, TVozuXmlNode* AComp, TNFSeConsultaNFSeResponse& AResposta);

 protected:
  void AjustarConfiguracao() override;
  std::string TratarRpsGerado(const std::string& AXml) override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

 private:
  std::string Prestador(const std::string& APrefixo, std::string_view ANome = "Prestador");
  // The range, rendered and taken answers: the notes of the reply become
  // the component's list.
  void LerListaConsulta(TNFSeConsultaNFSeResponse& AResposta, bool ARaizComoLista);
  // The filters of the rendered and taken queries.
  std::string Filtros(const TInfConsultaNFSe& AInf, const std::string& P, bool APrestador);
};

}  // namespace vero::documents::nfse
