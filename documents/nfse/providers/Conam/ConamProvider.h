#pragma once
// The Conam system: record-style documents over SOAP 1.1 in the prefix
// "nfe", every message carrying the issuer's user and password in "Login".
// A batch is its RPS records ("Reg20Item") with the batch's taxation and
// its totals ("Reg90"), sent asynchronously; its situation, its notes, a
// note's print link and the cancellation follow. No client certificate.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoConam;
using TVozuNFSeProviderConamBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoConam>;

class TVozuNFSeProviderConam : public TVozuNFSeProviderConamBase {
 public:
  using TVozuNFSeProviderConamBase::TVozuNFSeProviderConamBase;

  // A link answer whose "Sucesso" is not "true" fails even when it lists
  // no message.
  void ConsultaLinkNFSe() override;

 protected:
  // "<Reg20Item>" around the writer's record.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // "Sdt_processarpsin": the login, the period of the notes, the first
  // note's taxation, the records and their totals.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each AMensagem of the root's AList child (else the root): "OK" and
  // "EXITO" nothing, "Arquivo Aceito" an alert, any other Id an error.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 private:
  // X119 without the user, else X120 without the password; true when both
  // are there.
  bool VerificarLogin(TNFSeWebserviceResponse& AResposta);
  // "<Login><CodigoUsuario>..</CodigoUsuario><CodigoContribuinte>..
  // </CodigoContribuinte>" + AMais + "</Login>".
  std::string Login(const std::string& AMais = {});
  // The protocol query's message under its root.
  void PrepararProtocolo(TNFSeWebserviceResponse& AResposta, const std::string& ARaiz);
  // The reply's root with its messages read; null for an empty reply.
  TVozuXmlNode* LerRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);

  // What the last link answer's "Sucesso" said.
  bool fSucessoDoLink = true;
};

}  // namespace vero::documents::nfse
