#pragma once
// The São Paulo municipal system in its own layout, versions "1" and "2"
// (the tax reform's): every request a signed message escaped into
// "MensagemXML" beside its schema version, each RPS and each cancellation
// carrying besides an RSA-SHA1 signature of a fixed-width text of its key
// fields; replies list "Erro" and "Alerta" items at their root.

#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TDFeSSL;
}

namespace vero::documents::nfse {

// The service namespace (messages, SOAP actions) and the address the
// version-2 service answers at in production, whatever the city says.
inline constexpr std::string_view kNameSpaceISSSaoPaulo = "http://www.prefeitura.sp.gov.br/nfe";
inline constexpr std::string_view kEnderecoProducaoISSSaoPaulo2 = "https://nfews.prefeitura.sp.gov.br/lotenfe.asmx";

// The text an RPS's "Assinatura" signs: 86 characters in version "1"
// (102 with an intermediary), 90 in version "2" (106 + its NIF).
// AProvedor codes the taxation kind.
std::string TextoAssinaturaRpsISSSaoPaulo(IVozuNFSeXProvider& AProvedor, const TNFSe& ANFSe, bool AVersao2);
// The text a cancellation signs: the registration's digits in 8 (both
// versions: a longer one keeps its first eight) and the NFS-e number's in 12.
std::string TextoAssinaturaCancelamentoISSSaoPaulo(const std::string& AInscricao, const std::string& ANumeroNFSe);
// A text signed with the certificate's key: RSA over SHA-1, in Base64.
std::string AssinarTextoISSSaoPaulo(TDFeSSL& ASSL, const std::string& ATexto);
// Each text signed so, in order.
std::vector<std::string> AssinarTextosISSSaoPaulo(TDFeSSL& ASSL, const std::vector<std::string>& ATextos);

extern const TDefinicaoProvedor kDefinicaoISSSaoPaulo;
using TVozuNFSeProviderISSSaoPauloBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoISSSaoPaulo>;

class TVozuNFSeProviderISSSaoPaulo : public TVozuNFSeProviderISSSaoPauloBase {
 public:
  using TVozuNFSeProviderISSSaoPauloBase::TVozuNFSeProviderISSSaoPauloBase;

  // "1" or "2": the schema names, the header's Versao and the SOAP
  // schema version follow it.
  const std::string& VersaoSchema() const { return fVersaoSchema; }

  void DefinirVersao(TVersaoNFSe AVersao) override;
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

  // The batch situation the replies' Cabecalho/Sucesso names: "false" a
  // batch processed with error; any other text (empty too) one processed
  // with success.
  static std::string DescricaoSituacaoLote(const std::string& ASucesso);

 protected:
  void AjustarConfiguracao() override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // The period kinds to their steps; every other kind is the query by
  // number.
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The root's "Erro" items to Erros, its "Alerta" items with a text to
  // Alertas, each with the RPS key it names as the correction.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // "<RPS xmlns=\"\">" around the writer's RPS content.
  std::string PrepararRpsParaLote(const std::string& AXml) override;

 private:
  // "<Cabecalho xmlns=\"\" Versao=...><CPFCNPJRemetente>...</CPFCNPJRemetente>"
  // + AConteudo + "</Cabecalho>".
  std::string Cabecalho(const std::string& AConteudo);
  // The root " xmlns" of a message element.
  static std::string DeclaracaoDe(const TDocElement& AElemento);
  // The shared reply frame: the root read, its messages, then ALer.
  template <typename F>
  void LerRetorno(TNFSeWebserviceResponse& AResposta, F ALer);
  // The "NFe" notes of a query reply into the component's notes.
  template <typename R>
  void LerNotas(R& AResposta);

  std::string fVersaoSchema = "1";
};

}  // namespace vero::documents::nfse
