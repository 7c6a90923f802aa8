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

// What sets one call apart: its layout, status, file suffixes, SOAP
// operation, answer root and what the listener is told. The operation
// and, where it varies, the message element end with the call's variant
// (the identifier query's kind, the download's key).
struct TChamadaeSocial {
  TLayOuteSocial Layout;
  TStatuseSocial Status;
  const char* ArqEnv;
  const char* ArqResp;
  const char* NameSpace;
  const char* Operacao;
  const char* Elemento;
  bool ElementoComVariante;
  const char* Raiz;
  TeSocialEventos EventoEnvio;
  TeSocialEventos EventoRetorno;
};

class TeSocialWebService : public TDFeWebService {
 public:
  TeSocialWebService(IComponenteeSocialWS& AComponente, const TChamadaeSocial& AChamada);

  std::string ClassName() const override { return "TeSocialWebService"; }

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirEnvelopeSoap() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;
  // The operation's result element.
  std::vector<std::string> ElementosResposta() const override { return {Operacao() + "Result"}; }
  // The answer readers refuse what is not their message themselves, naming
  // the root they miss and the answer (RespostaRecebida).
  void ConferirResposta() override {}

  TStatuseSocial Status = TStatuseSocial::stIdle;
  TLayOuteSocial Layout = TLayOuteSocial::LayEnvioLoteEventos;
  std::string NomeArquivo;

 protected:
  IComponenteeSocialWS& eSocial() { return fComponente; }
  virtual std::string Variante() const { return {}; }
  std::string Operacao() const { return fChamada.Operacao + Variante(); }
  // The answer message of the operation's result element, entities decoded.
  std::string LerResultado();
  // The request goes to the listener as it leaves.
  void PedidoPronto();
  // A request with a signature: signed on the element, checked against its
  // schema (a text outside it never leaves), then handed to the listener.
  void PedidoAssinado(const std::string& AElemento, const std::string& AEsquema);
  // The answer goes to the listener; one the reader found no root in fails
  // the call, so the caller keeps what it sent.
  void RespostaRecebida(bool ALido);
  // The layout and environment lines every call's log opens with.
  std::string LinhasAmbiente();
  // The reception lines of the log, from one batch answer.
  std::string MsgLogRetorno(const IRetornoLoteWS& ARetorno);

 private:
  IComponenteeSocialWS& fComponente;
  const TChamadaeSocial& fChamada;
};

class TEnvioLote : public TeSocialWebService {
 public:
  explicit TEnvioLote(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TEnvioLote"; }

  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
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

  void DefinirDadosMsg() override;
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

  void DefinirDadosMsg() override;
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

 protected:
  std::string Variante() const override { return NomeConsulta; }
};

// The documents of events, by event id or by receipt number.
class TDownloadEventos : public TeSocialWebService {
 public:
  explicit TDownloadEventos(IComponenteeSocialWS& AComponente);

  std::string ClassName() const override { return "TDownloadEventos"; }

  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  void Clear() override;

  std::string TipoDownload;
  std::string IdEmpregador;
  std::string Id;
  std::string NrRecibo;
  std::unique_ptr<retorno::TRetDownloadEvt> RetDownloadEvt;

 protected:
  std::string Variante() const override { return TipoDownload; }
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
