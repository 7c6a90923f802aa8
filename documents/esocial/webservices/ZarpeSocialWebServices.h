#pragma once
// The eSocial batch calls: the family's base of every SOAP 1.1 call, the
// sending of a batch, the query of its processing result, and their holder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/esocial/webservices/ZarpeSocialComponenteWS.h"
#include "documents/esocial/webservices/vkesRetConsultaIdentEvt.h"
#include "documents/esocial/webservices/vkesRetDownloadEvt.h"

namespace vero::documents::esocial::webservices {

// The name spaces the services' descriptions give their messages.
inline constexpr const char* cNSSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* cNSServicoEnvioLote = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
inline constexpr const char* cNSServicoConsultaLote =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
inline constexpr const char* cNSConsultaLote =
    "http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0";

class TeSocialWebService : public TDFeWebService {
 public:
  explicit TeSocialWebService(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TeSocialWebService"; }

  void InicializarServico() override;
  void DefinirURL() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  TStatuseSocial Status = TStatuseSocial::stIdle;
  TLayOuteSocial Layout = TLayOuteSocial::LayEnvioLoteEventos;
  std::string NomeArquivo;

 protected:
  IComponenteeSocialWS& eSocial() { return fComponente; }
  // The envelope around the body: SOAP 1.1, no header, the operation and
  // its message element in the service's name space.
  void MontarEnvelope(const std::string& AOperacao, const std::string& AElemento);
  // The answer message of the result element, entities decoded.
  std::string LerResultado(const std::string& AElemento);
  // The reception lines of the log, from one batch answer.
  std::string MsgLogRetorno(const IRetornoLoteWS& ARetorno);
  // An answer the reader found no root in fails the call, so the caller
  // keeps what it sent.
  [[noreturn]] void RespostaSemRaiz(const std::string& ARaiz);

 private:
  IComponenteeSocialWS& fComponente;
};

class TEnvioLote : public TeSocialWebService {
 public:
  explicit TEnvioLote(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TEnvioLote"; }

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  void EnviarDados() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;
  std::string GerarVersaoDadosSoap() override { return {}; }
  void Clear() override;

  uint8_t Grupo = 0;
  std::unique_ptr<IRetornoLoteWS> RetEnvioLote;

 private:
  // A fault of the batch or of the exchange carries this call's text first.
  [[noreturn]] void ComTextoDoServico(const std::exception& E);
};

class TConsultaLote : public TeSocialWebService {
 public:
  explicit TConsultaLote(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TConsultaLote"; }

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  std::string Protocolo;
  std::unique_ptr<IRetConsultaLoteWS> RetConsultaLote;
};

// The identifiers of events the authority holds, by employer and period,
// by table event and key, or by worker; the request is signed and
// validated before it goes.
class TConsultaIdentEventos : public TeSocialWebService {
 public:
  explicit TConsultaIdentEventos(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TConsultaIdentEventos"; }

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  uint8_t TipoConsulta = 0;
  std::string IdEmpregador;
  vkesConversaoeSocial::TTipoEvento TipoEvento{};
  vero::rtl::TDateTime PeriodoApuracao = 0;
  std::string Chave;
  vero::rtl::TDateTime DataInicial = 0;
  vero::rtl::TDateTime DataFinal = 0;
  std::string CPFTrabalhador;
  std::string NomeConsulta;
  std::unique_ptr<retorno::TRetConsultaIdentEvt> RetConsultaIdentEvt;
};

// The documents of events, by event id or by receipt number.
class TDownloadEventos : public TeSocialWebService {
 public:
  explicit TDownloadEventos(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TDownloadEventos"; }

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  void Clear() override;

  std::string TipoDownload;
  std::string IdEmpregador;
  std::string Id;
  std::string NrRecibo;
  std::unique_ptr<retorno::TRetDownloadEvt> RetDownloadEvt;
};

// The wait between a batch send and the reading of its answer.
inline constexpr uint32_t cEsperaRetornoEnvio = 3000;

class TWebServices {
 public:
  explicit TWebServices(IComponenteeSocialWS& AComponente);

  bool Envia(uint8_t AGrupo);
  bool Consulta(const std::string& AProtocolo);
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador,
                                                vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                vero::rtl::TDateTime APeriodoApuracao);
  bool ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador,
                                            vkesConversaoeSocial::TTipoEvento ATipoEvento, const std::string& AChave,
                                            vero::rtl::TDateTime ADataInicial, vero::rtl::TDateTime ADataFinal);
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador, const std::string& ACPFTrabalhador,
                                                 vero::rtl::TDateTime ADataInicial, vero::rtl::TDateTime ADataFinal);
  bool DownloadEventos(const std::string& AIdEmpregador, const std::string& AId, const std::string& ANrRecibo);
  // The wait a sending command makes before it renders the answer.
  void AguardarRetornoEnvio();

  // Sleeps by default; tests record the waits instead.
  std::function<void(uint32_t AMilissegundos)> Aguardar;
  std::unique_ptr<TEnvioLote> EnvioLote;
  std::unique_ptr<TConsultaLote> ConsultaLote;
  std::unique_ptr<TConsultaIdentEventos> ConsultaIdentEventos;
  std::unique_ptr<TDownloadEventos> DownloadEvt;
};

}  // namespace vero::documents::esocial::webservices
