#include "documents/esocial/webservices/ZarpeSocialWebServices.h"

#include <chrono>
#include <thread>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial::webservices {

namespace {

// One line of the call log: the label's text, then CR LF.
std::string Linha(const std::string& ARotulo, const std::string& AValor) { return ARotulo + AValor + " \r\n"; }

}  // namespace

// ---- the family's base ----

TeSocialWebService::TeSocialWebService(IComponenteeSocialWS& AComponente)
    : TDFeWebService(&AComponente.DFe()), fComponente(AComponente) {
  SoapVersion = "soap";
  HeaderElement = "Header";
  BodyElement = "Body";
  SoapEnvelopeAttributes = std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + cNSServicoEnvioLote + "\"";
  MimeType = "text/xml";
  // The base constructor cannot reach this class's Clear.
  TeSocialWebService::Clear();
}

void TeSocialWebService::Clear() {
  TDFeWebService::Clear();
  NomeArquivo.clear();
  Status = TStatuseSocial::stIdle;
  if (FPDFeOwner != nullptr) FPDFeOwner->SSL().SetUseCertificateHTTP(true);
}

void TeSocialWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  fComponente.SetStatus(Status);
}

void TeSocialWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  const double versao = fComponente.LerServicoeSocial(Layout, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TeSocialWebService::FinalizarServico() { fComponente.SetStatus(TStatuseSocial::stIdle); }

std::string TeSocialWebService::GerarVersaoDadosSoap() {
  if (VersaoServico.empty()) VersaoServico = "v2.1.0";
  return {};
}

std::string TeSocialWebService::GerarPrefixoArquivo() {
  // The request and the answer of one call share the prefix.
  const std::string prefixo = NomeArquivo.empty() ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())
                                                  : NomeArquivo.substr(0, 14);
  NomeArquivo = prefixo + "-" + ArqResp + ".xml";
  return prefixo;
}

void TeSocialWebService::MontarEnvelope(const std::string& AOperacao, const std::string& AElemento) {
  const std::string& p = SoapVersion;
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + SoapEnvelopeAttributes + "><" +
                 p + ":Body><v1:" + AOperacao + "><v1:" + AElemento + ">" + DadosMsg + "</v1:" + AElemento +
                 "></v1:" + AOperacao + "></" + p + ":Body></" + p + ":Envelope>";
}

std::string TeSocialWebService::LerResultado(const std::string& AElemento) {
  RetWS = ConteudoResposta({AElemento});
  return vero::foundation::ParseText(RetWS, true, true);
}

std::string TeSocialWebService::MsgLogRetorno(const IRetornoLoteWS& ARetorno) {
  const vero::rtl::TDateTime recepcao = ARetorno.dhRecepcao();
  return Linha("Versão Layout: ", vkesConversaoeSocial::VersaoeSocialToStr(fComponente.VersaoDF())) +
         Linha("Ambiente: ", VozuDFeConversao::TipoAmbienteToStr(Conf().WebServices().Ambiente())) +
         Linha("Versão Aplicativo: ", ARetorno.versaoAplicativoRecepcao()) +
         Linha("Status Código: ", std::to_string(ARetorno.cdResposta())) +
         Linha("Status Descrição: ", ARetorno.descResposta()) +
         Linha("Recebimento: ",
               recepcao == 0 ? std::string() : vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", recepcao));
}

void TeSocialWebService::RespostaSemRaiz(const std::string& ARaiz) {
  throw EVozuDFeException(CreateTexto, "Resposta do webservice sem o elemento " + ARaiz + ": " +
                                           (RetWS.empty() ? RetornoWS : RetWS));
}

// ---- batch sending ----

TEnvioLote::TEnvioLote(IComponenteeSocialWS& AComponente) : TeSocialWebService(AComponente) { TEnvioLote::Clear(); }

void TEnvioLote::Clear() {
  TeSocialWebService::Clear();
  Layout = TLayOuteSocial::LayEnvioLoteEventos;
  Status = TStatuseSocial::stEnvLoteEventos;
  ArqEnv = "env-lot";
  ArqResp = "rec";
  RetEnvioLote = eSocial().NovoRetEnvioLote();
}

void TEnvioLote::DefinirServicoEAction() {
  Servico = DFe().ObterNameSpaceURI() + "/ServicoEnviarLoteEventos/EnviarLoteEventos";
  SoapAction = vero::rtl::Trim(Servico);
}

void TEnvioLote::DefinirDadosMsg() {
  try {
    DadosMsg = eSocial().GerarXMLLote(Grupo);
  } catch (const std::exception& E) {
    ComTextoDoServico(E);
  }
  eSocial().TransmissaoEventos(DadosMsg, TeSocialEventos::eseEnvioLote);
}

void TEnvioLote::EnviarDados() {
  try {
    TeSocialWebService::EnviarDados();
  } catch (const std::exception& E) {
    ComTextoDoServico(E);
  }
}

void TEnvioLote::ComTextoDoServico(const std::exception& E) {
  const auto* v = dynamic_cast<const vero::rtl::Exception*>(&E);
  throw EVozuDFeException(CreateTexto, GerarMsgErro(E) + "\r\n" + (v != nullptr ? v->Message() : E.what()));
}

void TEnvioLote::DefinirEnvelopeSoap() {
  SoapEnvelopeAttributes = std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + cNSServicoEnvioLote + "\"";
  MontarEnvelope("EnviarLoteEventos", "loteEventos");
}

bool TEnvioLote::TratarResposta() {
  const bool lido = RetEnvioLote->LerXml(LerResultado("EnviarLoteEventosResult"));
  eSocial().TransmissaoEventos(RetWS, TeSocialEventos::eseRetornoLote);
  if (!lido) RespostaSemRaiz("retornoEnvioLoteEventos");
  return true;
}

std::string TEnvioLote::GerarMsgLog() { return MsgLogRetorno(*RetEnvioLote); }

std::string TEnvioLote::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

// ---- batch query ----

TConsultaLote::TConsultaLote(IComponenteeSocialWS& AComponente) : TeSocialWebService(AComponente) {
  TConsultaLote::Clear();
}

void TConsultaLote::Clear() {
  TeSocialWebService::Clear();
  Layout = TLayOuteSocial::LayConsultaLoteEventos;
  Status = TStatuseSocial::stConsultaLote;
  ArqEnv = "ped-sit";
  ArqResp = "sit";
  RetConsultaLote = eSocial().NovoRetConsultaLote();
}

void TConsultaLote::DefinirServicoEAction() {
  Servico = std::string(cNSServicoConsultaLote) + "/ServicoConsultarLoteEventos/ConsultarLoteEventos";
  SoapAction = vero::rtl::Trim(Servico);
}

void TConsultaLote::DefinirDadosMsg() {
  // The protocol is the caller's text: escaped, it cannot add elements.
  DadosMsg = std::string("<eSocial xmlns=\"") + cNSConsultaLote + "\"><consultaLoteEventos><protocoloEnvio>" +
             vero::foundation::ParseText(Protocolo, false) + "</protocoloEnvio></consultaLoteEventos></eSocial>";
  eSocial().TransmissaoEventos(DadosMsg, TeSocialEventos::eseEnvioConsulta);
}

void TConsultaLote::DefinirEnvelopeSoap() {
  SoapEnvelopeAttributes =
      std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + cNSServicoConsultaLote + "\"";
  MontarEnvelope("ConsultarLoteEventos", "consulta");
}

bool TConsultaLote::TratarResposta() {
  const bool lido = RetConsultaLote->LerXml(LerResultado("ConsultarLoteEventosResult"));
  if (lido && Conf().Arquivos().Salvar())
    for (const TTotalizadorWS& t : RetConsultaLote->Totalizadores()) {
      if (t.XML.empty()) continue;
      DFe().GravarArquivo(t.IdEvento + "-" + t.tipo + ".xml", t.XML, "", true);
    }
  eSocial().TransmissaoEventos(RetWS, TeSocialEventos::eseRetornoConsulta);
  if (!lido) RespostaSemRaiz("retornoProcessamentoLoteEventos");
  return true;
}

std::string TConsultaLote::GerarMsgLog() { return MsgLogRetorno(*RetConsultaLote); }

std::string TConsultaLote::GerarPrefixoArquivo() {
  const std::string prefixo =
      Protocolo.empty() ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now()) : Protocolo;
  NomeArquivo = prefixo + "-" + ArqResp + ".xml";
  return prefixo;
}

// ---- the holder ----

TWebServices::TWebServices(IComponenteeSocialWS& AComponente)
    : Aguardar([](uint32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }),
      EnvioLote(std::make_unique<TEnvioLote>(AComponente)),
      ConsultaLote(std::make_unique<TConsultaLote>(AComponente)) {}

bool TWebServices::Envia(uint8_t AGrupo) {
  EnvioLote->Clear();
  EnvioLote->Grupo = AGrupo;
  if (!EnvioLote->Executar()) EnvioLote->GerarErro(EnvioLote->Msg);
  return true;
}

bool TWebServices::Consulta(const std::string& AProtocolo) {
  ConsultaLote->Clear();
  ConsultaLote->Protocolo = AProtocolo;
  if (!ConsultaLote->Executar()) ConsultaLote->GerarErro(ConsultaLote->Msg);
  return true;
}

void TWebServices::AguardarRetornoEnvio() {
  if (Aguardar) Aguardar(cEsperaRetornoEnvio);
}

}  // namespace vero::documents::esocial::webservices
