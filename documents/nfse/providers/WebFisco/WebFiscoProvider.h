#pragma once
// The WebFisco service in its remote-procedure SOAP style: one operation
// element without a namespace whose parameters are string-typed children,
// the issuer's login, password and CNPJ and the city hall's CNPJ in every
// query and cancellation; one RPS at a time, queried by RPS or NFS-e
// number. Its answers are flat records whose "okk" tells the outcome.
//
// The client is rows alone, over an action base: the systems that run the
// same service under their own address are these rows with another base
// (and their own layout names), not classes.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

namespace webfisco {

// Each operation is the message itself as the body (the writer's "EnvNfe",
// the provider's "ConsultaNfe" and "CancelaNfe"), its action the base and
// the operation's path; the answer is "item" under "return".
constexpr TOperacaoSoap Operacao(conv::TMetodo AMetodo, std::string_view ACaminho, TFormaAcao AForma) {
  return {.Metodo = AMetodo, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Inline, .Acao = AForma,
          .TextoAcao = ACaminho, .Resposta1 = "return", .Resposta2 = "item"};
}
template <TFormaAcao F>
inline constexpr TOperacaoSoap kOperacoes[] = {
    Operacao(conv::TMetodo::tmGerar, "wsnfeenvia.php/EnvNfe", F),
    Operacao(conv::TMetodo::tmConsultarNFSePorRps, "wsnfeconsultaxml.php/ConsultaNfe", F),
    Operacao(conv::TMetodo::tmConsultarNFSe, "wsnfeconsultaxml.php/ConsultaNfe", F),
    Operacao(conv::TMetodo::tmCancelarNFSe, "wsnfecancela.php/CancelaNfe", F),
};
// Only the emission goes elsewhere in homologation.
template <TFormaAcao F>
inline constexpr TOperacaoSoap kOperacoesHomologacao[] = {
    Operacao(conv::TMetodo::tmGerar, "wsnfe_teste_homologacao.php/EnvNfe", F),
};
inline constexpr std::string_view kDeclaracoes[] = {
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
};

// The client of a system of this service: its action base in both
// environments; with ABaseDaCidade the city's "ProSoapAction" /
// "HomSoapAction" goes first when it has one.
constexpr TDefinicaoClienteSoap Cliente(std::string_view ABase, bool ABaseDaCidade = false) {
  return {.Operacoes = ABaseDaCidade ? std::span<const TOperacaoSoap>(kOperacoes<TFormaAcao::SoapActionOuRaiz>)
                                     : std::span<const TOperacaoSoap>(kOperacoes<TFormaAcao::RaizOperacao>),
          .Declaracoes = kDeclaracoes,
          .RaizAcaoProducao = ABase,
          .RaizAcaoHomologacao = ABase,
          // The query and cancellation messages carry the password.
          .SegredosNaMensagem = true,
          .OperacoesHomologacao =
              ABaseDaCidade ? std::span<const TOperacaoSoap>(kOperacoesHomologacao<TFormaAcao::SoapActionOuRaiz>)
                            : std::span<const TOperacaoSoap>(kOperacoesHomologacao<TFormaAcao::RaizOperacao>)};
}

}  // namespace webfisco

extern const TDefinicaoProvedor kDefinicaoWebFisco;
using TVozuNFSeProviderWebFiscoBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoWebFisco>;

class TVozuNFSeProviderWebFisco : public TVozuNFSeProviderWebFiscoBase {
 public:
  using TVozuNFSeProviderWebFiscoBase::TVozuNFSeProviderWebFiscoBase;

  // Each RPS as written: the writer's document is the operation element.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Every child AMensagem of the list (the root without one) an error: its
  // "Codigo" and "Descricao", else its own text.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The credential checks of the queries and the cancellation; false
  // after the first that fails.
  bool VerificarCredenciais(TNFSeWebserviceResponse& AResposta);
  // "<AElemento>" with the four credentials, the document key and what
  // AFim adds.
  std::string Mensagem(std::string_view AElemento, const std::string& ANumero, std::string_view ATipo,
                       const std::string& AFim = {});
  // The query reply into the response and the note it names.
  void LerConsulta(TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
