#pragma once
// The Fiorilli own API over the national DPS: the provider signs and
// collects every DPS itself, the batch goes in the system's "LoteDps", the
// emission and the batch query are SOAP requests in the system's
// namespace, and the other national services (key query, events,
// parameters, DANFSe) stay JSON. Layout 1.01 also moves the queries by RPS
// and by key to the SOAP "consultarNfse".

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// The system's own-API namespace (messages, the "fio" and "nfse" prefixes).
inline constexpr std::string_view kNameSpaceFiorilliAPI = "http://ws.issweb.fiorilli.com.br/nfse-nacional";

extern const TDefinicaoProvedor kDefinicaoFiorilliAPIPropria;
extern const TDefinicaoProvedor kDefinicaoFiorilliAPIPropria101;

using TVozuNFSeProviderFiorilliAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoFiorilliAPIPropria>;

class TVozuNFSeProviderFiorilliAPIPropria : public TVozuNFSeProviderFiorilliAPIPropriaBase {
 public:
  using TVozuNFSeProviderFiorilliAPIPropriaBase::TVozuNFSeProviderFiorilliAPIPropriaBase;

  // Once the city's parameters are read: whether the DPS go unsigned.
  void CarregarURL() override;
  // The operation's URL with the current path and method; XML or JSON by
  // the operation.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // The event run with the JSON file formats and the event's version;
  // both go back to what they were when it ends, also when it raises.
  void EnviarEvento() override;
  // "L000" codes and "ListaMensagemAlertaRetorno" are alerts.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

  // Set from the city's "Assinar" and the component's signing choice.
  bool NaoAssinarDps = false;

 protected:
  void AjustarConfiguracao() override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

  // X002 without notes, X003 beyond the batch's maximum; true when neither.
  virtual bool ValidarLoteDps(TNFSeEmiteResponse& AResposta);
  // The configured Id attribute when signing names it, else "ID".
  virtual std::string DefinirAtributoIdDps();
  // Every note's DPS written, signed when asked, saved, and appended
  // without its declaration.
  virtual void GerarListaDps(std::string& ALista, TNFSeEmiteResponse& AResposta, const std::string& AAtributoId);
  // Without errors: the list as the message, wrapped by GerarMsgDadosEmitir,
  // POSTed to the operation's own address.
  void EnviarListaDps(TNFSeEmiteResponse& AResposta, const std::string& ALista);

  // The element of one city message ("Mensagem"; 1.01: "mensagem").
  virtual std::string ElementoMensagem() const { return "Mensagem"; }
  // The emission reply's head and its "NFSe".
  void TratarRetornoEmissao(TNFSeEmiteResponse& AResposta);
  void LerRetornoEmissao(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& AResposta);

  // Where a returned note's numbers go in each response class.
  struct TCamposNota {
    std::string* NumeroNota;
    std::string* Chave;
    std::string* NumeroRps;
    std::string* SerieRps;
  };
  // The notes of the root's list ALista (X202 without it, X203 without a
  // readable note); true when every one was read.
  bool LerListaNotas(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, std::string_view ALista,
                     const TCamposNota& ACampos);
  bool LerNotaRetornada(TVozuXmlNode* AInfNFSe, TVozuXmlNode* ANFSe, TNFSeWebserviceResponse& AResposta,
                        const TCamposNota& ACampos);
  // The emitter's document element: CNPJ for 14 characters, else CPF.
  std::string DocumentoEmitente(std::string_view APrefixo) const;
};

using TVozuNFSeProviderFiorilliAPIPropria101Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderFiorilliAPIPropria, kDefinicaoFiorilliAPIPropria101>;

class TVozuNFSeProviderFiorilliAPIPropria101 : public TVozuNFSeProviderFiorilliAPIPropria101Base {
 public:
  using TVozuNFSeProviderFiorilliAPIPropria101Base::TVozuNFSeProviderFiorilliAPIPropria101Base;

 protected:
  std::string ElementoMensagem() const override { return "mensagem"; }

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;

 private:
  // "fio:ConsultarNfseEnvio" around the query's content.
  void ConsultaNfse(TNFSeWebserviceResponse& AResposta, const std::string& AConteudo);
};

}  // namespace vero::documents::nfse
