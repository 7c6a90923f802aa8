#pragma once
// The national-standard provider: the national DPS writer and reader, its
// settings as rows and the national special-regime codes. Own-API
// providers of other systems start from it.

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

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
};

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
