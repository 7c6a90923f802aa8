#pragma once
// The DSF system in its own layout: each request a "Req..." message opened
// by a "Cabecalho" naming the city and the sender, sent as CDATA in
// "mensagemXml" of an rpc operation of the city's "lot" namespace, the
// answer escaped in "<operation>Return". Every RPS of a batch carries an
// RSA-SHA1 signature of a fixed-width text of its fields.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

class TNotasFiscais;

// The batch and types namespaces the published schemas declare, and where
// the schemas the messages name live.
inline constexpr std::string_view kNameSpaceLoteISSDSF = "http://localhost:8080/WsNFe2/lote";
inline constexpr std::string_view kNameSpaceTiposISSDSF = "http://localhost:8080/WsNFe2/tp";
inline constexpr std::string_view kEnderecoEsquemasISSDSF = "http://localhost:8080/WsNFe2/xsd/";

// The 94-character text whose signature an RPS carries: registration,
// series, number, issue date, taxation (ATributacao), situation, ISS
// withheld, services, deductions, CNAE and taker, each in its width.
std::string TextoAssinaturaRpsISSDSF(const TNFSe& ANFSe, const std::string& ATributacao);

// The DSF own-layout requests and answers, shared by the systems that speak
// them (ISSDSF, ISSCampinas): settings, client rows and steps. What each
// system does its own way is a hook; the writer and reader come from the
// system's definition.
extern const TDefinicaoProvedor kDefinicaoMensagensDSF;
using TVozuNFSeProviderMensagensDSFBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoMensagensDSF>;

class TVozuNFSeProviderMensagensDSF : public TVozuNFSeProviderMensagensDSFBase {
 public:
  using TVozuNFSeProviderMensagensDSFBase::TVozuNFSeProviderMensagensDSFBase;

  // The note's signature text signed with the configured certificate
  // (SHA-1, Base64) into its Assinatura.
  void CalcularAssinaturaRps(TNFSe& ANFSe);

 protected:
  // The fixed-width text of the note that its signature covers.
  virtual std::string TextoAssinaturaRps(const TNFSe& ANFSe) = 0;
  // Whether the batch goes as one transaction.
  virtual bool TransacaoDoLote(const TNotasFiscais& ANotas) = 0;
  // A message item with neither "Codigo" nor "Descricao" is skipped even
  // when it has text of its own.
  virtual bool IgnoraMensagemSoDeTexto() const { return false; }

  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // The notes issued in a period.
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  virtual void PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse& AResposta);
  virtual void TratarRetornoConsultarSeqRps(TNFSeConsultarSeqRpsResponse& AResposta);

  // Each AMensagem child of the root's ALista (else of the root itself):
  // its Codigo and Descricao (else its whole text), "RPS n" as the
  // correction when it names an RPS; an item with neither is skipped. Then
  // the "Alerta" items of the root's "Alertas" the same way.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

  // The declarations of a request's root for its schema file: the batch
  // namespace under the message prefix, the types one, the schema
  // instance and the schema's location.
  std::string DeclaracaoNameSpace(std::string_view AEsquema);
  // "<prefix:" + ANome + declarations + ">" ... "</prefix:" + ANome + ">".
  std::string Requisicao(std::string_view ANome, std::string_view AEsquema, const std::string& AConteudo);
  // The reply's element of that name: the root itself, else its child.
  static TVozuXmlNode* NoDaResposta(TVozuXmlNode* ARaiz, std::string_view ANome);
  // The "NumeroNFe" of the node's "ChaveNFe" / the "NumeroRPS" of its
  // "ChaveRPS"; "" when missing.
  static std::string LerNumeroNFe(const TVozuXmlNode* ANo);
  static std::string LerNumeroRps(const TVozuXmlNode* ANo);

 private:
  // The sender's header pieces.
  std::string CodigoCidade() const;
};

extern const TDefinicaoProvedor kDefinicaoISSDSF;
using TVozuNFSeProviderISSDSFBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderMensagensDSF, kDefinicaoISSDSF>;

class TVozuNFSeProviderISSDSF : public TVozuNFSeProviderISSDSFBase {
 public:
  using TVozuNFSeProviderISSDSFBase::TVozuNFSeProviderISSDSFBase;

 protected:
  // The taxation by the service's kind.
  std::string TextoAssinaturaRps(const TNFSe& ANFSe) override;
  // The first note's flag.
  bool TransacaoDoLote(const TNotasFiscais& ANotas) override;
};

// The ABRASF namespace the DSF cities on ABRASF 2.03 declare only on the
// envelope, for the "nfse" operation element.
inline constexpr std::string_view kNameSpaceServicoISSDSF203 = "http://www.abrasf.org.br";

}  // namespace vero::documents::nfse
