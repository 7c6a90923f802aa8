#pragma once
// The EL system in its own layout: every emission inside a session opened
// with the issuer's CNPJ and password ("autenticarContribuinte", whose
// identifier the lot carries) and closed after it ("finalizarSessao"); the
// lot a document of the layout namespace sent as CDATA in "arquivo"; every
// request one element of the service namespace straight in the Body, with
// no action. Answers come escaped in "return", messages as "code -
// description - correction" texts in "mensagens".

#include <functional>
#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The service namespace of the requests and the layout namespace of the
// lot and the notes.
inline constexpr std::string_view kNameSpaceServicoEL = "http://des36.el.com.br:8080/el-issonline/";
inline constexpr std::string_view kNameSpaceLeiauteEL = "http://www.el.com.br/nfse/xsd/el-nfse.xsd";

enum class TStatusNFSeX : uint8_t;

extern const TDefinicaoProvedor kDefinicaoEL;
using TVozuNFSeProviderELBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoEL>;

class TVozuNFSeProviderEL : public TVozuNFSeProviderELBase {
 public:
  using TVozuNFSeProviderELBase::TVozuNFSeProviderELBase;

  // The session around the inherited emission: nothing is sent when the
  // opening gave no identifier.
  void Emite() override;
  // Each the status run of its call; its own errors land on the emission
  // response, the reply's messages on the session's response.
  bool AbrirSessao(const std::string& ALote);
  bool FecharSessao(const std::string& ALote);

  // The identifier of the last opening read; empty once an opening starts.
  std::string HashIdentificador;

  std::string IssRetidoDescricao(TnfseIssRetido t) override;

  // The note of the layout from the note's RPS (or NFS-e) XML and the
  // reply's note element.
  std::string MontarXmlNfse(const std::string& AXmlNota, const std::string& AXmlRetorno) const;

  // Messages of "code - description - correction" under the list element
  // (else the node itself), each in an element AMensagem, nested or flat.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  // One session call: the status steps, the client of AMetodo; false when
  // the call failed ("X999" on the emission response).
  bool ChamarSessao(conv::TMetodo AMetodo, TNFSeWebserviceResponse& ASessao, const std::string& ALote,
                    TStatusNFSeX AStatus);
  void TratarRetornoAbrirSessao(TNFSeAbreSessaoResponse& AResposta);
  void TratarRetornoFecharSessao(TNFSeFechaSessaoResponse& AResposta);
  // A session reply: its messages read, then ALer; its own errors land on
  // the emission response, and make Sucesso false.
  void LerRetornoSessao(TNFSeWebserviceResponse& AResposta, const std::function<void(TVozuXmlNode*)>& ALer);
  // A reply step's frame: the reply's root (nothing more after X201), with
  // AMensagens its "return" messages read and Sucesso set, given to ALer;
  // what raises is "X999".
  void LerRetorno(TNFSeWebserviceResponse& AResposta, bool AMensagens,
                  const std::function<void(TVozuXmlNode*)>& ALer);
  // The local note given the reply's note element: its XML rebuilt,
  // loaded and saved.
  void AtualizarNota(TNotaFiscal& ANota, TVozuXmlNode* ANotaRetorno);
  std::string ElementoEL(std::string_view AElemento, const std::string& AConteudo) const;
};

}  // namespace vero::documents::nfse
