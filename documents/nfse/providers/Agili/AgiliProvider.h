#pragma once
// The Agili system: its own XML posted plainly (no envelope, no client
// certificate, no signature), every request but the substitution naming
// the city hall by its CNPJ and most the issuer by its digital key. Batches
// go asynchronously, one RPS alone is issued at once; the replies list
// "MensagemRetorno" items and bring the notes back as "Nfse" elements,
// each loaded into the note of its RPS number. Its codes are negative
// numbers.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of the system's messages.
inline constexpr std::string_view kNameSpaceAgili = "http://www.agili.com.br/nfse_v_1.00.xsd";

extern const TDefinicaoProvedor kDefinicaoAgili;
using TVozuNFSeProviderAgiliBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoAgili>;

class TVozuNFSeProviderAgili : public TVozuNFSeProviderAgiliBase {
 public:
  using TVozuNFSeProviderAgiliBase::TVozuNFSeProviderAgiliBase;

  // "DeclaracaoPrestacaoServico" around what the RPS's
  // "InfDeclaracaoPrestacaoServico" holds.
  std::string PrepararRpsParaLote(const std::string& AXml) override;

  // Reading knows only the first seven exigibility codes, though the
  // fixed ISS is written "-8".
  TnfseExigibilidadeISS StrToExigibilidadeISS(bool& Ok, const std::string& s) override;
  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;

  // The issuer block the batch, the queries and the cancellation carry.
  std::string IdentificacaoPrestador();

 protected:
  // The batch number is asked for one RPS alone too.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  // Every AMensagem child of the root's ALista (else of the root itself)
  // an error with its Codigo, Mensagem and Correcao.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // The reply's root with its messages read; null after X201. A reply that
  // does not parse raises.
  TVozuXmlNode* LerRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);
  // The "Nfse" children of a node, each loaded into the note of its RPS
  // number and saved: "X203" without any; one without its declaration or
  // RPS ends the walk, one without the RPS identification is skipped.
  // The last RPS number read, or "".
  std::string CarregarNotas(TVozuXmlNode* ALista, TNFSeWebserviceResponse& AResposta);
  // The element's document element with its namespace declaration.
  std::string Abrir(const std::string& ATag, const TDocElement& AElemento) const;
};

}  // namespace vero::documents::nfse
