#pragma once
// The IPM system in its own layouts 1.00 and 1.01: one RPS a send, the
// queries and the cancellation as small fixed texts, all posted as a file
// of a multipart form (1.00 with login and password as fields, 1.01 with
// a Basic header); the DANFSe fetched by a GET. Replies of every form
// (XML, XML cut by an HTML tail, bare text, JSON) reach the reply steps
// as "mensagem" lists; a reply without the note has the note made of the
// RPS sent and six reply values.

#include <functional>
#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

// What an IPM reply comes as, made one form: a PDF as it is; JSON with a
// "retorno" as one message (its code zero-filled to five); a page cut at
// its "codigo_html"; bare text as the message of code 999.
std::string NormalizarRetornoIPM(const std::string& AResposta);
// The steps both generations take on a reply: a PDF as it is; a JSON text
// (declaration dropped, ANSI made UTF-8) with a "retorno" object becomes
// AMensagemJson's text of it, another JSON stays as it came; any other text
// is its body normalized, finished by AFinalXml.
std::string TratarRetornoComumIPM(const std::string& AResposta,
                                  const std::function<std::string(const std::string&)>& AExtrairBody,
                                  const std::function<std::string(vero::foundation::TVozuJSONObject&)>& AMensagemJson,
                                  const std::function<std::string(std::string)>& AFinalXml);
std::string TratarRetornoIPM(const std::string& AResposta,
                             const std::function<std::string(const std::string&)>& AExtrairBody);

// The messages of an IPM JSON reply: those of ANome, "erros" and "erro"
// as errors, "Alertas" and "alertas" as alerts (each entry with a code).
void LerErrosJsonIPM(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta,
                     const std::string& ANome);
// The client settings of both generations: the DANFSe's GET with the
// certificate, in JSON, without the authorization key; any other call in
// XML with the key and no certificate. True for the DANFSe.
bool AjustarClienteIPM(TConfigGeral& AGeral, conv::TMetodo AMetodo);
// The DANFSe's GET path of a key, or empty when the key is missing or
// would leave the path.
std::string CaminhoDANFSeIPM(const std::string& AChave);
// The DANFSe reply of both generations: a PDF is saved by ASalvarPdf (which
// gives the file's name), a JSON reply's messages read; AErro adds an error.
void LerDANFSeIPM(TNFSeObterDANFSEResponse& AResposta,
                  const std::function<std::string(const std::string&)>& ASalvarPdf,
                  const std::function<void(const std::string&, const std::string&)>& AErro);

class TVozuNFSeXWebserviceIPM : public TVozuNFSeXWebserviceMisto3 {
 public:
  using TVozuNFSeXWebserviceMisto3::TVozuNFSeXWebserviceMisto3;
  std::string TratarXmlRetornado(const std::string& aXML) override {
    return TratarRetornoIPM(aXML, [this](const std::string& t) { return ExtrairBody(t); });
  }
  std::string GerarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarLoteRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarNFSePorRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string CancelarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ObterDANFSE(const std::string& ACabecalho, const std::string& AMSG) override;

 private:
  std::string Enviar(const std::string& AMSG);
};

class TVozuNFSeXWebserviceIPM101 : public TVozuNFSeXWebserviceMisto4 {
 public:
  using TVozuNFSeXWebserviceMisto4::TVozuNFSeXWebserviceMisto4;
  // With the authorization switch on: "Basic " + Base64(user ":" password).
  void DefinirHeaders(vero::foundation::THttpHeader& AHeaders) override;
  std::string TratarXmlRetornado(const std::string& aXML) override {
    return TratarRetornoIPM(aXML, [this](const std::string& t) { return ExtrairBody(t); });
  }
  std::string GerarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarLoteRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string CancelarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ObterDANFSE(const std::string& ACabecalho, const std::string& AMSG) override;

 private:
  std::string Enviar(const std::string& AMSG);
};

extern const TDefinicaoProvedor kDefinicaoIPM;
extern const TDefinicaoProvedor kDefinicaoIPM101;
using TVozuNFSeProviderIPMBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoIPM>;

class TVozuNFSeProviderIPM : public TVozuNFSeProviderIPMBase {
 public:
  using TVozuNFSeProviderIPMBase::TVozuNFSeProviderIPMBase;

  // The query text of the next POST and the DANFSe path.
  std::string ParametrosURL;

  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

  // The RPS XML with the six reply values added to its "nf"; "" without
  // one.
  std::string MontarXmlNFSe(const std::string& AXml, const TNFSeWebserviceResponse& AResposta) const;
  // Messages of AMensagem under the list (else the node): "00000" and
  // "00001" alerts, the others errors.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  void LerErrosJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta,
                    const std::string& ANome);

 protected:
  // The signing switches come from the city's parameters, read with the
  // addresses.
  void CarregarURL() override;
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
  void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
  // The client class of the generation.
  virtual std::unique_ptr<TVozuNFSeXWebservice> NovoCliente(TMetodo AMetodo, const std::string& AURL,
                                                            const std::string& AMetodoHTTP,
                                                            const std::string& AMimeType);

 private:
  // "?formato_saida=2", or what the city's "ParametroExtra" asks.
  std::string ParametrosConsulta() const;
  std::string ParametrosEnvio() const;
  // The shared reading of the five replies.
  void LerRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta);
  void AtualizarNotaRps(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, TNFSeResumoCollectionItem* AResumo);
};

class TVozuNFSeProviderIPM101 : public TVozuNFSeProviderDefinido<TVozuNFSeProviderIPM, kDefinicaoIPM101> {
 public:
  using TVozuNFSeProviderDefinido<TVozuNFSeProviderIPM, kDefinicaoIPM101>::TVozuNFSeProviderDefinido;

 protected:
  void CarregarURL() override;
  std::unique_ptr<TVozuNFSeXWebservice> NovoCliente(TMetodo AMetodo, const std::string& AURL,
                                                    const std::string& AMetodoHTTP,
                                                    const std::string& AMimeType) override;
};

}  // namespace vero::documents::nfse
