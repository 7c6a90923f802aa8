#pragma once
// The three EFD-Reinf exchanges with the tax authority (batch sending,
// batch consult, receipt consult) on the common web-service call, and the
// holder the component is handed. Layouts 1.x talk SOAP 1.1, layouts 2.x
// REST; every step asks the configured layout which.

#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfLoteEventos.h"
#include "documents/reinf/VozuReinfServicos.h"
#include "documents/reinf/vknReinfRetConsulta.h"
#include "documents/reinf/vknReinfRetConsulta_R9011.h"
#include "documents/reinf/vknReinfRetConsulta_R9015.h"
#include "documents/reinf/vknReinfRetEventos.h"
#include "documents/reinf/webservices/vknReinfConsulta.h"

namespace vero::documents::reinf::webservices {

inline constexpr const char* cNSSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// What sets one exchange apart: its layout and status, the saved files'
// suffixes, its SOAP operation after the service namespace (the older
// name for the layouts before 1.05.01, when it has one), the REST path
// after the address, the elements its answer is cut from, and what the
// listener is told.
struct TChamadaReinf {
  TLayOutReinf Layout;
  TStatusReinf Status;
  const char* ArqEnv;
  const char* ArqResp;
  const char* Operacao;
  const char* OperacaoAntiga;
  const char* SufixoREST;
  // SOAP: the operation (with its variant) followed by each suffix, in
  // order; REST: the element itself, empty meaning the whole answer.
  std::vector<const char*> ResultadoSOAP;
  const char* ResultadoREST;
  TEventosReinf EventoEnvio;
  TEventosReinf EventoRetorno;
};

// The rows of the three exchanges.
const TChamadaReinf& ChamadaEnvioLote();
const TChamadaReinf& ChamadaConsultar();
const TChamadaReinf& ChamadaConsultarReciboEvento();

class TReinfWebService : public TDFeWebService {
 public:
  TReinfWebService(TVozuReinf& AReinf, const TChamadaReinf& AChamada);

  std::string ClassName() const override { return "TReinfWebService"; }

  bool Executar() override;
  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void FinalizarServico() override;
  std::string GerarPrefixoArquivo() override;
  // The row's answer elements: REST's one, or SOAP's with the operation.
  std::vector<std::string> ElementosResposta() const override;

  TStatusReinf Status = TStatusReinf::stIdle;
  TLayOutReinf Layout = TLayOutReinf::LayEnvioLoteEventos;
  // The layout at the start of the call.
  TVersaoReinf Versao = TVersaoReinf::v1_03_00;

  TConfiguracoesReinf& ConfiguracoesReinf() { return fReinf.Configuracoes(); }
  TVozuReinf& Reinf() { return fReinf; }

 protected:
  // Ordinal above 4: the configured layout talks REST.
  bool UsaREST() const;
  // The operation of this call with its variant (the receipt consult's
  // event number).
  std::string Operacao() const;
  virtual std::string Variante() const { return {}; }
  void Transmissao(const std::string& AXML, TEventosReinf ATipo);
  // MimeType and status handling of a REST exchange.
  void ConfigurarREST();
  // The SOAP envelope around a body: no header, no line breaks.
  std::string Envelope(const std::string& ACorpo);
  // The answer element cut from RetornoWS, as the row names it.
  std::string Resultado();
  // The text a reader is given.
  static std::string ParaLeitor(const std::string& ATexto);
  // The schema-namespace refusal, recognised by its code text and three
  // phrases of its message.
  void VerificarMS0030(const std::string& ACodigo);
  // A returned event's XML saved under its Id and the suffix, when the
  // file setting asks; an Id that is no plain file name is not used.
  void SalvarRetorno(const std::string& AId, const std::string& ASufixo, const std::string& AXML);
  const TChamadaReinf& Chamada() const { return fChamada; }

 private:
  TVozuReinf& fReinf;
  const TChamadaReinf& fChamada;
  bool fIniciado = false;
};

class TEnvioLote : public TReinfWebService {
 public:
  explicit TEnvioLote(TVozuReinf& AReinf);

  std::string ClassName() const override { return "TEnvioLote"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  TLoteEventos& LoteEventos() { return fLoteEventos; }
  retEventos::TRetEnvioLote& RetEnvioLote() { return *fRetEnvioLote; }

 private:
  TLoteEventos fLoteEventos;
  std::unique_ptr<retEventos::TRetEnvioLote> fRetEnvioLote;
};

class TConsultar : public TReinfWebService {
 public:
  explicit TConsultar(TVozuReinf& AReinf);

  std::string ClassName() const override { return "TConsultar"; }

  void Clear() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;

  // R-9011 for a call made in a 2.x layout, R-5011 before.
  r9011::TEvtTotalContrib& EvtTotalContrib();
  retEventos::TRetEnvioLote& RetEnvioLote() { return *fRetEnvioLote; }
  retConsulta::TRetConsulta_R5011& RetConsulta_R5011() { return *fRetConsulta_R5011; }
  r9011::TRetConsulta_R9011& RetConsulta_R9011() { return *fRetConsulta_R9011; }
  // Raises below layout 2_01_01.
  r9015::TRetConsulta_R9015& RetConsulta_R9015();

  std::string Protocolo;

 private:
  std::unique_ptr<retEventos::TRetEnvioLote> fRetEnvioLote;
  std::unique_ptr<retConsulta::TRetConsulta_R5011> fRetConsulta_R5011;
  std::unique_ptr<r9011::TRetConsulta_R9011> fRetConsulta_R9011;
  std::unique_ptr<r9015::TRetConsulta_R9015> fRetConsulta_R9015;
};

class TConsultarReciboEvento : public TReinfWebService {
 public:
  explicit TConsultarReciboEvento(TVozuReinf& AReinf);

  std::string ClassName() const override { return "TConsultarReciboEvento"; }

  void Clear() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;

  r9011::TEvtTotalContrib& EvtTotalContrib();
  retConsulta::TRetConsulta_R5011& RetConsulta_R5011() { return *fRetConsulta_R5011; }
  r9011::TRetConsulta_R9011& RetConsulta_R9011() { return *fRetConsulta_R9011; }
  r9015::TRetConsulta_R9015& RetConsulta_R9015() { return *fRetConsulta_R9015; }
  consulta::TReinfConsulta& ReinfConsulta() { return fReinfConsulta; }

  vknConversaoReinf::TTipoEventoReinf TipoEvento = vknConversaoReinf::TTipoEventoReinf::teR1000;
  std::string NumeroEvento = "1000";
  std::string PerApur;
  std::string NrInscEstab;
  std::string CnpjPrestador;
  std::string NrInscTomador;
  std::string NrInscBenef;
  std::string CnpjFont;
  vero::rtl::TDateTime DtApur = 0;

 protected:
  std::string Variante() const override { return NumeroEvento; }

 private:
  consulta::TReinfConsulta fReinfConsulta;
  std::unique_ptr<retConsulta::TRetConsulta_R5011> fRetConsulta_R5011;
  std::unique_ptr<r9011::TRetConsulta_R9011> fRetConsulta_R9011;
  std::unique_ptr<r9015::TRetConsulta_R9015> fRetConsulta_R9015;
};

// The component's web-service holder: created with the component and
// handed to it through TVozuReinf::SetWebServices.
class TWebServices : public IReinfServicos {
 public:
  explicit TWebServices(TVozuReinf& AReinf);

  void LimparEnvioLote() override { EnvioLote->Clear(); }
  bool Enviar() override;
  bool Consultar(const std::string& AProtocolo) override;
  bool ConsultaReciboEvento(const TConsultaReciboReinf& AParametros) override;

  retEventos::TRetEnvioLote& RetEnvioLote() override { return EnvioLote->RetEnvioLote(); }
  retEventos::TRetEnvioLote& RetConsultaLote() override { return ConsultarLote->RetEnvioLote(); }
  r9011::TEvtTotalContrib& EvtTotalContribConsulta() override { return ConsultarLote->EvtTotalContrib(); }
  r9015::TRetConsulta_R9015& RetConsulta_R9015() override { return ConsultarLote->RetConsulta_R9015(); }
  r9011::TEvtTotalContrib& EvtTotalContribRecibo() override { return ConsultarReciboEvento->EvtTotalContrib(); }

  std::unique_ptr<TEnvioLote> EnvioLote;
  std::unique_ptr<TConsultar> ConsultarLote;
  std::unique_ptr<TConsultarReciboEvento> ConsultarReciboEvento;
};

}  // namespace vero::documents::reinf::webservices
