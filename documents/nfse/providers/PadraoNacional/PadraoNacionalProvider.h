#pragma once
// The national-standard provider: the national DPS writer and reader, its
// settings as rows and the national special-regime codes. Own-API
// providers of other systems start from it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents {
class TVozuXmlDocument;
}

namespace vero::documents::nfse {

class TNotaFiscal;
class TpedRegEvento;

extern const TDefinicaoProvedor kDefinicaoPadraoNacional;
using TVozuNFSeProviderPadraoNacionalBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoPadraoNacional>;

class TVozuNFSeProviderPadraoNacional : public TVozuNFSeProviderPadraoNacionalBase {
 public:
  using TVozuNFSeProviderPadraoNacionalBase::TVozuNFSeProviderPadraoNacionalBase;

  // Only the emission (also as the batch GerarLote makes) and the event
  // request are validated. The schemas
  // this validator compiles let a series of zeros pass, so the DPS series
  // is held to "not all zeros" here.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

  // A version set after the look-up moves the DPS schemas and their
  // folder with it, so the DPS is judged by the schema of its version.
  void DefinirVersao(TVersaoNFSe AVersao) override;

  // The operation's URL with Path appended, Method and "application/json".
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

  // The kind of the pending event query (1 all, 2 one type, 3 one type
  // and sequence); the path, method and event key are the base's.
  int TipoConsultaEvento = 0;

  // Reads the messages of a reply object: AListaErros, "erros", "erro"
  // into Erros; "Alertas", "alertas" into Alertas.
  virtual void ProcessarMensagemErrosJson(vero::foundation::TVozuJSONObject& AResposta,
                                          TNFSeWebserviceResponse& AResp, const std::string& AListaErros);

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta);
  virtual void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta);
  virtual void PrepararConsultarEvento(TNFSeConsultarEventoResponse& AResposta);
  virtual void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& AResposta);
  virtual void PrepararConsultarDFe(TNFSeConsultarDFeResponse& AResposta);
  virtual void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& AResposta);
  virtual void PrepararConsultarParam(TNFSeConsultarParamResponse& AResposta);
  virtual void TratarRetornoConsultarParam(TNFSeConsultarParamResponse& AResposta);
  virtual void PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
  virtual void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& AResposta);

  // The common start of a JSON reply step: "X201" on an empty reply, the
  // message lists, Sucesso and Data (member ADataMembro read by
  // ADataComoData: "DD-MM-YYYY" instead of ISO). nullptr when the step
  // must stop.
  std::unique_ptr<vero::foundation::TVozuJSONObject> InicioRetornoJson(TNFSeWebserviceResponse& AResposta,
                                                                       const std::string& ADataMembro =
                                                                           "dataHoraProcessamento",
                                                                       bool ADataComoData = false);

  // The version texts and schema names of the configured layout version,
  // and the header.
  void AjustarConfiguracao() override;

  // ---- the steps the own APIs on the national model share ----
  // A JSON reply parsed; nullptr (and "X201") when it is empty.
  std::unique_ptr<vero::foundation::TVozuJSONObject> JsonDoRetorno(TNFSeWebserviceResponse& AResposta);
  // A batch query's reply read into ADoc, as CarregarRetorno; once it is
  // not empty, Situacao "3" is what a reply that cannot be read leaves.
  TVozuXmlNode* CarregarRetornoLote(TNFSeConsultaLoteRpsResponse& AResposta, TVozuXmlDocument& ADoc);
  // The CompNfse of a reply's "ListaNfse", the list's messages read first;
  // without the list, X202, or the root's own with ARaizSemLista; X203
  // when there is none. Empty after an error.
  std::vector<TVozuXmlNode*> NotasDaLista(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                          bool ARaizSemLista = false);
  // A list query's reply: the notes cleared, the reply's messages, then
  // each CompNfse of NotasDaLista given to AAntes (when set) and its
  // AElemento to ALer; a CompNfse without the element ends the reading, one
  // ALer refuses adds X203 and ends it.
  void LerConsultaEmLista(TNFSeConsultaNFSeResponse& AResposta, bool ARaizSemLista, std::string_view AElemento,
                          const std::function<bool(TVozuXmlNode* ANota, TVozuXmlNode* AComp)>& ALer,
                          const std::function<void(TVozuXmlNode* AComp)>& AAntes = {});
  // The message prefix and namespace of a service element; the types'
  // declared beside them when the RPS element's namespace differs from
  // AComparado's and a prefix is named; else the types prefix alone, when
  // named and (unless ATiposSemNameSpace) the RPS element has a namespace.
  TNFSeParamsResponse ParametrosDps(const TDocElement& AElemento, const TDocElement& AComparado,
                                    bool ATiposSemNameSpace);

  // X002 without notes, X003 over MaxRps (counted in DPS); false after an
  // error.
  bool VerificarDps(TNFSeEmiteResponse& AResposta);
  // A note's DPS as the layout writes it, in UTF-8 (declared when
  // ADeclaracao) without line breaks; its alerts go to the note when
  // AAlertasNaNota.
  std::string DpsDaNota(TNotaFiscal& ANota, bool ADeclaracao = false, bool AAlertasNaNota = false);
  // Whether the rows sign the DPS in the sending mode: the batches (and
  // the test mode when ATesteEmLote) by Rps, the unit emission (and the
  // automatic mode when AAutomaticoUnitario) by RpsGerarNFSe.
  bool AssinaDpsNoModo(TmodoEnvio AModo, bool ATesteEmLote, bool AAutomaticoUnitario);
  // AXml signed over ADoc and AInf by the provider's Id attribute
  // (NomeAtributoId when the provider names it, else "ID"); "X801" and
  // false on failure.
  bool AssinarDps(TNFSeWebserviceResponse& AResposta, std::string& AXml, const std::string& ADoc,
                  const std::string& AInf);
  // How an emission's DPS are made.
  struct TFormaDps {
    // Never signed when false; else by AssinaDpsNoModo with these.
    bool Assinar = true;
    bool TesteEmLote = false, AutomaticoUnitario = false;
    // The signed elements; empty: the rows' RPS element.
    std::string_view ElementoDoc = {}, ElementoInf = {};
    // As DpsDaNota.
    bool Declaracao = false, AlertasNaNota = false;
  };
  // Every note's DPS by DpsDaNota, kept on the note, signed as AForma says
  // and saved; the texts joined. "" after an error.
  std::string ListaDpsEmissao(TNFSeEmiteResponse& AResposta, const TFormaDps& AForma);

  // X004 without the note's key; false after an error.
  bool VerificarChaveEvento(TNFSeEnviarEventoResponse& AResposta);
  // The event's time with the offset of the configured zone rules.
  std::string DataHoraEvento(const TpedRegEvento& APedido);
  // AutorEvento of the emitter's document.
  std::string AutorDoEmitente(std::string_view APrefixo = {});
  // The request's content in the national order: tpAmb, verAplic,
  // dhEvento, the author, chNFSe, nPedRegEvento (when given), and the
  // type's element with xDesc and MotivoEvento.
  std::string CorpoPedidoEvento(const TpedRegEvento& APedido, const std::string& ADataHora,
                                std::string_view ADescricao, std::optional<int32_t> ANumeroPedido = std::nullopt,
                                bool ASoCancelamentos = false);
  // A "pedRegEvento" of the rows' version (declaring ANameSpace when not
  // empty) around "infPedReg" with Id "PRE" + AId.
  std::string PedidoRegistroEvento(std::string_view ANameSpace, const std::string& AId, const std::string& ACorpo);
  // What an "evento" around a request says.
  struct TEventoDoPedido {
    // The root's attributes; empty: the event namespace and the rows'
    // version.
    std::string Atributos = {};
    // After "EVT".
    std::string Id = {};
    std::string AmbGer = "1", Sequencia = "1", DataHora = {}, Numero = {};
  };
  std::string EventoDoPedido(const TpedRegEvento& APedido, const TEventoDoPedido& AEvento,
                             const std::string& APedidoXml);
  // The request as sent: UTF-8 (declared when ADeclaracao) without line
  // breaks, saved under ANome + "-pedRegEvento"; the note's key kept for
  // the rows with AGuardarChave.
  void GuardarPedidoEvento(TNFSeEnviarEventoResponse& AResposta, std::string AXml, const std::string& ANome,
                           bool ADeclaracao, bool AGuardarChave);
};

// The own APIs that speak XML: every message and reply as XML, line breaks
// as "|".
extern const TDefinicaoProvedor kDefinicaoNacionalXml;
using TVozuNFSeProviderNacionalXml = TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoNacionalXml>;

// The event's document number: characters 28 to 36 of the access key as
// an integer, without leading zeros; raises EConvertError when they are no
// integer.
std::string NumeroDocumentoDaChave(const std::string& AChave);

// A returned document unpacked: Base64 decoded (twice when ADuasVezes),
// decompressed (gzip, zlib or zip). Raises on damaged data.
std::string DesempacotarDocumentoNacional(const std::string& ABase64, bool ADuasVezes = false);
// The escaped markup inside text content turned into brackets, for the copy
// read into the model.
std::string ProtegerMarcacaoEscapada(std::string ATexto);
// gzip, then standard Base64.
std::string EmpacotarDocumentoNacional(const std::string& ATexto);

// The national namespace of every message.
inline constexpr std::string_view kNameSpaceNFSeNacional = "http://www.sped.fazenda.gov.br/nfse";

}  // namespace vero::documents::nfse
