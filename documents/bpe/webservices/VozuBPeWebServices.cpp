/*
 * Runs the BP-e web service calls from a table with one row per call class, which holds its
 * status, layout, file names, service, action, answer elements and success codes. TBPeWebService
 * finds its row at construction and uses it to fill the steps of TDFeWebService: address, action,
 * envelope and the state changed around a call. TBPeStatusServico adds the request text and the
 * reading of the answer. The component's SSL type and status are shared between calls, so what
 * InicializarServico changes, FinalizarServico has to restore.
 */
#include "documents/bpe/webservices/VozuBPeWebServices.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::bpe {

using L = TLayOutBPe;

namespace {

constexpr const char* cQuebra = "\r\n";

// The reception's service and action follow the model (TM rows), its
// success is decided by the call; the generic send has no files.
const TServicoBPe cServicosBPe[] = {
    {"TBPeStatusServico", 4, L::LayBPeStatusServico, "ped-sta", "sta", "BPeStatusServico", "/bpeStatusServicoBP",
     {"bpeResultMsg", "bpeStatusServicoBPResult"}, {107}},
    {"TBPeRecepcao", 1, L::LayBPeRecepcao, "env-lot", "rec", "BPeRecepcao", "/bpeRecepcao",
     {"bpeResultMsg", "bpeRecepcaoResult", "bpeResultTMMsg", "bpeRecepcaoTMResult"}, {}},
    {"TBPeRecepcaoTM", 1, L::LayBPeRecepcaoTM, "env-lot", "rec", "BPeRecepcaoTM", "/bpeRecepcaoTM",
     {"bpeResultMsg", "bpeRecepcaoResult", "bpeResultTMMsg", "bpeRecepcaoTMResult"}, {}},
    {"TBPeConsulta", 3, L::LayBPeConsulta, "ped-sit", "sit", "BPeConsulta", "/bpeConsultaBP",
     {"bpeResultMsg", "bpeConsultaBPResult"}, {100, 102, 110, 150, 301, 302, 303, 101, 151, 155}},
    {"TBPeEnvEvento", 5, L::LayBPeEvento, "ped-eve", "eve", "BPeRecepcaoEvento", "/bpeRecepcaoEvento",
     {"bpeResultMsg", "bpeRecepcaoEventoResult"}, {135}},
    {"TBPeEnvioWebService", 8, L::LayBPeStatusServico, "", "", "", "", {"soap:Body"}, {}},
};

// A zero date is logged as an empty text.
std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// The answer's dhRecbto as written, with its zone.
std::string TextoDhRecbto(const std::string& AResposta) {
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(AResposta);
    return vero::rtl::Trim(LerTextoFilho(documento.Root(), "dhRecbto"));
  } catch (const std::exception&) {
    // An unreadable answer gives an empty text instead of making the status call fail.
    return {};
  }
}

// Minutes between the received time and now, as instants: the answer's
// wall-clock time is moved to UTC by its own zone, so the host's zone
// plays no part. A time without a zone is taken as the host's.
int64_t MinutosAteAgora(const std::string& ATexto, vero::rtl::TDateTime ARecebido) {
  if (!vero::foundation::TemTimeZone(ATexto)) return vero::rtl::MinutesBetween(vero::rtl::Now(), ARecebido);
  // Dates count in days, so minutes are divided by 1440: 10:00 at -03:00 is 180 minutes, 0.125 of
  // a day, and becomes 13:00 UTC.
  const vero::rtl::TDateTime recebidoUTC =
      ARecebido + static_cast<double>(vero::foundation::MinutosParaUTC(ATexto)) / vero::rtl::MinsPerDay;
  // Seconds since the Unix epoch carry no local zone, so they compare directly with the UTC value
  // above.
  const int64_t agora =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return vero::rtl::MinutesBetween(vero::rtl::UnixToDateTime(agora), recebidoUTC);
}

}  // namespace

// The result points into the static table and stays valid for the whole run, which lets fServico
// keep its address. An unknown class name makes the constructor fail.
const TServicoBPe& ServicoBPe(const std::string& AClasse) {
  for (const auto& s : cServicosBPe)
    if (AClasse == s.Classe) return s;
  throw std::invalid_argument("serviço BP-e desconhecido: " + AClasse);
}

// A row with no codes, such as TBPeRecepcao, gives false for every status, so it cannot be used to
// judge those calls.
bool SucessoBPe(const TServicoBPe& AServico, int32_t AcStat) {
  for (const int32_t c : AServico.Sucesso)
    if (c == AcStat) return true;
  return false;
}

// ---- TBPeWebService ----

TBPeWebService::TBPeWebService(IComponenteBPeWS& AComponente, const char* AClasse)
    : TDFeWebService(&AComponente.DFe()), fComponente(AComponente), fServico(&ServicoBPe(AClasse)) {
  // The layout set below is a starting value; AplicarLinha replaces it with the row's.
  FPConfiguracoes = &AComponente.ConfiguracoesBPe();
  Layout = L::LayBPeStatusServico;
  BodyElement = "bpeDadosMsg";
}

void TBPeWebService::Clear() {
  TDFeWebService::Clear();
  // Resets Status to idle, so AplicarLinha has to run after this method, as in
  // TBPeStatusServico::Clear.
  Status = 0;
  BPe().DFe().SSL().SetUseCertificateHTTP(true);
}

void TBPeWebService::AplicarLinha() {
  Status = fServico->Status;
  Layout = fServico->Layout;
  ArqEnv = fServico->ArqEnv;
  ArqResp = fServico->ArqResp;
}

std::vector<std::string> TBPeWebService::ElementosResposta() const {
  return {fServico->Resultado.begin(), fServico->Resultado.end()};
}

// The row may list several element names for the answer, and all of them are passed on for the
// search in RetornoWS.
std::string TBPeWebService::Resultado() const {
  const std::vector<std::string> chaves(fServico->Resultado.begin(), fServico->Resultado.end());
  return vero::foundation::SeparaDadosArray(chaves, RetornoWS);
}

// Every call goes without a SOAP header and over TLS 1.2; FinalizarServico
// puts both back.
void TBPeWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  // The old values must be saved before the two assignments below, or FinalizarServico would
  // restore the changed ones.
  fSSLTypeAnterior = BPe().DFe().SSL().SSLType();
  fElementoCabecalhoAnterior = HeaderElement;
  BPe().DFe().SSL().SetSSLType(TSSLType::LT_TLSv1_2);
  HeaderElement.clear();
  BPe().SetStatus(Status);
}

void TBPeWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  double versao = 0;
  // Fills versao and URL by reference, which is why both are reset first. A version of 1 becomes
  // "1.00" below, with a dot in any locale.
  BPe().ObterServicoLayout(Layout, versao, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

void TBPeWebService::DefinirServicoEAction() {
  // The action builds on the service name: for the status row it ends in
  // BPeStatusServico/bpeStatusServicoBP.
  Servico = ObterUrlWsdl() + fServico->Servico;
  SoapAction = Servico + fServico->Acao;
}

// The base runs it also when the call fails after InicializarServico.
void TBPeWebService::FinalizarServico() {
  BPe().DFe().SSL().SetSSLType(fSSLTypeAnterior);
  HeaderElement = fElementoCabecalhoAnterior;
  BPe().SetStatus(0);
}

std::string TBPeWebService::GerarVersaoDadosSoap() {
  // Looks the version up only when DefinirURL has not already set it.
  if (VersaoServico.empty()) VersaoServico = BPe().ObterVersaoLayout(Layout);
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

// ---- TBPeStatusServico ----

TBPeStatusServico::TBPeStatusServico(IComponenteBPeWS& AComponente)
    : TBPeWebService(AComponente, "TBPeStatusServico") {
  Clear();
}

void TBPeStatusServico::Clear() {
  TBPeWebService::Clear();
  // Follows the base Clear, which has just set Status to 0.
  AplicarLinha();
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  xObs.clear();
  cStat = 0;
  TMed = 0;
  dhRecbto = 0;
  dhRetorno = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesBPe().WebServices().Ambiente();
    cUF = ConfiguracoesBPe().WebServices().UFCodigo();
  }
}

void TBPeStatusServico::DefinirDadosMsg() {
  // Uses VersaoServico, so DefinirURL must have run before the message is built.
  TConsStatServ consulta(VersaoServico, "xmlns=\"" + BPe().DFe().ObterNameSpaceURI() + "\"", "BPe", false);
  consulta.tpAmb = ConfiguracoesBPe().WebServices().Ambiente();
  consulta.cUF = ConfiguracoesBPe().WebServices().UFCodigo();
  DadosMsg = consulta.GerarXML();
}

bool TBPeStatusServico::TratarResposta() {
  // The fields are copied from the parsed answer, replacing the configured environment and state
  // that Clear put there.
  RetWS = Resultado();
  TRetConsStatServ retorno("BPe");
  retorno.XmlRetorno = vero::foundation::ParseText(RetWS);
  retorno.LerXml();
  versao = retorno.versao;
  tpAmb = retorno.tpAmb;
  verAplic = retorno.verAplic;
  cStat = retorno.cStat;
  xMotivo = retorno.xMotivo;
  cUF = retorno.cUF;
  TMed = retorno.tMed;
  dhRetorno = retorno.dhRetorno;
  xObs = retorno.xObs;

  // The shared authoriser's clock has been seen an hour off outside
  // daylight-saving time.
  dhRecbto = retorno.dhRecbto;
  // Takes an hour off only when all conditions hold: this host, a time present, more than 50
  // minutes of difference and no daylight-saving time. With 13:00 UTC now, an answer of 11:00 at
  // -03:00 is 14:00 UTC, 60 minutes off, and becomes 10:00.
  if (URL.find(cHostSVRS) != std::string::npos && dhRecbto != 0 &&
      std::llabs(MinutosAteAgora(TextoDhRecbto(retorno.XmlRetorno), dhRecbto)) > 50 &&
      !vero::foundation::IsHorarioDeVerao(vero::foundation::CodigoUFparaUF(cUF), dhRecbto))
    dhRecbto = vero::rtl::IncHour(dhRecbto, -1);

  Msg = xMotivo + cQuebra + xObs;
  // With the option on, the authority's average time sets the wait before later queries: a TMed of
  // 2 gives 2000.
  if (ConfiguracoesBPe().WebServices().AjustaAguardaConsultaRet())
    ConfiguracoesBPe().WebServices().SetAguardarConsultaRet(static_cast<uint32_t>(TMed) * 1000);
  // For this row only status 107 counts as success.
  return SucessoBPe(Descricao(), cStat);
}

std::string TBPeStatusServico::GerarMsgLog() {
  return "Versão Layout: " + versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(tpAmb) +
         cQuebra + "Versão Aplicativo: " + verAplic + " " + cQuebra + "Status Código: " + std::to_string(cStat) +
         cQuebra + "Status Descrição: " + xMotivo + cQuebra + "UF: " + vero::foundation::CodigoUFparaUF(cUF) +
         cQuebra + "Recebimento: " + DataHoraLog(dhRecbto) + cQuebra + "Tempo Médio: " + std::to_string(TMed) +
         cQuebra + "Retorno: " + DataHoraLog(dhRetorno) + cQuebra + "Observação: " + xObs + cQuebra;
}

// The exception's own text is not used; every failure gives the same message.
std::string TBPeStatusServico::GerarMsgErro(const std::exception&) {
  return std::string("WebService Consulta Status serviço:") + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

}  // namespace vero::documents::bpe
