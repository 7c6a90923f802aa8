#pragma once
// The Prescon system: SOAP 1.1 operations of plain string parameters (the
// notes' JSON, a token), every reply one "retorno" text that is a success
// text, a result or one of the system's codes. The system does not number
// the notes: the range query asks it for the next number. The NFS-e
// document comes by an HTTP GET of its verification code.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoPrescon;
using TVozuNFSeProviderPresconBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoPrescon>;

// The system's description of a code (the text before its first "-");
// AEmail closes the internal-error text.
std::string CodigoErroDescricaoPrescon(const std::string& ATexto, std::string_view AEmail);

class TVozuNFSeProviderPrescon : public TVozuNFSeProviderPresconBase {
 public:
  using TVozuNFSeProviderPresconBase::TVozuNFSeProviderPresconBase;

  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  // Every emission goes to the city's batch address, whatever the mode.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The support e-mail of the internal-error text: the city's (or the
  // provider's) parameter "EmailSuporte".
  std::string EmailSuporte();

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);

  // Each line break "&#10;"; the given replacement is not used.
  std::string TratarQuebraDeLinha(const std::string& ATexto, const std::string& ASubstituto) override;
  // Every AMensagem-named child of the root whose "retorno" is no success
  // text (nor the operation's result) an error of its code.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The reply's element of that name under "<grupo>", its messages read;
  // the "retorno" text when the run succeeded and the element is there
  // (else AFalta's error); nullopt when nothing is to be read.
  std::optional<std::string> LerRetorno(TNFSeWebserviceResponse& AResposta, const std::string& AElemento,
                                        std::string_view ACodigoFalta, std::string_view ATextoFalta);
};

}  // namespace vero::documents::nfse
