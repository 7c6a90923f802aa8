/*
 * Builds, sends and reads the eSocial batch and query calls. TWebServices clears a call, sets its
 * keys and runs the inherited Executar; a failed run raises. TeSocialWebService holds the steps
 * the calls share, driven by one constant TChamadaeSocial record per call, while the derived
 * classes write the request into DadosMsg and read the answer. Each request passes PedidoPronto
 * before it goes out, and each answer passes RespostaRecebida, which reports it and rejects one
 * that could not be read. Each call object keeps its last answer until its next Clear.
 */
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"

#include <chrono>
#include <thread>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/esocial/ZarpeSocialException.h"
#include "documents/esocial/webservices/vkesConsultaIdentEvt.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial::webservices {

namespace {

// Only the common start: the query and download requests append a path to it, so it carries no
// slash at the end.
constexpr const char* cSchemaGoverno = "http://www.esocial.gov.br/schema";
// Names the service in the action and the envelope; the request inside carries a different name
// space, built from cSchemaGoverno.
constexpr const char* cNSServicoConsultaIdent =
    "http://www.esocial.gov.br/servicos/empregador/consulta/identificadores-eventos/v1_0_0";
constexpr const char* cNSServicoDownload = "http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0";

// Filled by position, so the order must follow TChamadaeSocial: layout, status, request and answer
// file suffixes, name space, operation, message element, variant flag, answer root and the two
// event kinds. The answer root here serves only the error text in RespostaRecebida.
const TChamadaeSocial cChamadaEnvioLote{TLayOuteSocial::LayEnvioLoteEventos,
                                        TStatuseSocial::stEnvLoteEventos,
                                        "env-lot",
                                        "rec",
                                        cNSServicoEnvioLote,
                                        "EnviarLoteEventos",
                                        "loteEventos",
                                        false,
                                        "retornoEnvioLoteEventos",
                                        TeSocialEventos::eseEnvioLote,
                                        TeSocialEventos::eseRetornoLote};
const TChamadaeSocial cChamadaConsultaLote{TLayOuteSocial::LayConsultaLoteEventos,
                                           TStatuseSocial::stConsultaLote,
                                           "ped-sit",
                                           "sit",
                                           cNSServicoConsultaLote,
                                           "ConsultarLoteEventos",
                                           "consulta",
                                           false,
                                           "retornoProcessamentoLoteEventos",
                                           TeSocialEventos::eseEnvioConsulta,
                                           TeSocialEventos::eseRetornoConsulta};
// The true flag makes DefinirEnvelopeSoap append Variante() to consultaEventos; the other three
// calls send their element name as it stands.
const TChamadaeSocial cChamadaConsultaIdent{TLayOuteSocial::LayConsultaIdentEventos,
                                            TStatuseSocial::stConsultaIdentEventos,
                                            "ped-con",
                                            "con",
                                            cNSServicoConsultaIdent,
                                            "ConsultarIdentificadoresEventos",
                                            "consultaEventos",
                                            true,
                                            "retornoConsultaIdentificadoresEvts",
                                            TeSocialEventos::eseEnvioConsultaIdentEvt,
                                            TeSocialEventos::eseRetornoConsultaIdentEvt};
const TChamadaeSocial cChamadaDownload{TLayOuteSocial::LayDownloadEventos,
                                       TStatuseSocial::stDownloadEventos,
                                       "ped-dow",
                                       "dow",
                                       cNSServicoDownload,
                                       "SolicitarDownloadEventos",
                                       "solicitacao",
                                       false,
                                       "download",
                                       TeSocialEventos::eseEnvioDownloadEvt,
                                       TeSocialEventos::eseRetornoDownloadEvt};

// One line of the call log: the label's text, then CR LF.
std::string Linha(const std::string& ARotulo, const std::string& AValor) { return ARotulo + AValor + " \r\n"; }

// Declares the two prefixes the envelope uses. The name soap is fixed here, so SoapVersion must
// keep the same value or the envelope's tags would have an undeclared prefix.
std::string AtributosEnvelope(const char* ANameSpace) {
  return std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + ANameSpace + "\"";
}

// A call that fails raises with the call's message.
bool ExecutarOuErro(TeSocialWebService& AServico) {
  // Executar reports failure by its result; GerarErro turns that into an exception carrying Msg.
  // Callers therefore get true or an exception.
  if (!AServico.Executar()) AServico.GerarErro(AServico.Msg);
  return true;
}

}  // namespace

// ---- the family's base ----

TeSocialWebService::TeSocialWebService(IComponenteeSocialWS& AComponente, const TChamadaeSocial& AChamada)
    : TDFeWebService(&AComponente.DFe()), fComponente(AComponente), fChamada(AChamada) {
  // Used as the tag prefix of the envelope, not as a version number.
  SoapVersion = "soap";
  HeaderElement = "Header";
  BodyElement = "Body";
  // A starting value with the batch service's name space; DefinirEnvelopeSoap rebuilds it from the
  // call's own record before each envelope.
  SoapEnvelopeAttributes = AtributosEnvelope(cNSServicoEnvioLote);
  MimeType = "text/xml";
  // The base constructor cannot reach this class's Clear.
  TeSocialWebService::Clear();
}

// Puts back what the call record defines, and drops the file name so that the next call gets a new
// prefix. Derived classes run this first and then make a new answer reader.
void TeSocialWebService::Clear() {
  TDFeWebService::Clear();
  NomeArquivo.clear();
  Layout = fChamada.Layout;
  Status = fChamada.Status;
  ArqEnv = fChamada.ArqEnv;
  ArqResp = fChamada.ArqResp;
  // Asks for the client certificate on the HTTP connection; the setting sits on the owner's SSL
  // object, not on this call.
  if (FPDFeOwner != nullptr) FPDFeOwner->SSL().SetUseCertificateHTTP(true);
}

// The base step runs first, so the component shows the call's status only once that has succeeded.
void TeSocialWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  fComponente.SetStatus(Status);
}

// The middle part is fixed per call and the last comes from Operacao(). For the batch query's
// record the middle reads /ServicoConsultarLoteEventos/.
void TeSocialWebService::DefinirServicoEAction() {
  Servico = std::string(fChamada.NameSpace) + "/Servico" + fChamada.Operacao + "/" + Operacao();
  SoapAction = vero::rtl::Trim(Servico);
}

// Both texts are emptied first, so nothing from the previous lookup survives. The version gets a
// point and two decimals whatever the locale: 1.5 becomes 1.50.
void TeSocialWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  const double versao = fComponente.LerServicoeSocial(Layout, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
}

// Returns the component to idle, the counterpart of the status set in InicializarServico.
void TeSocialWebService::FinalizarServico() { fComponente.SetStatus(TStatuseSocial::stIdle); }

std::string TeSocialWebService::GerarVersaoDadosSoap() {
  if (VersaoServico.empty()) VersaoServico = "v2.1.0";
  return {};
}

// The first request takes a 14-digit time stamp, such as 20240305101500, and stores
// 20240305101500-rec.xml in NomeArquivo for a batch. The next request for a prefix finds that name
// and cuts the same 14 characters back out.
std::string TeSocialWebService::GerarPrefixoArquivo() {
  // The request and the answer of one call share the prefix.
  const std::string prefixo = NomeArquivo.empty() ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())
                                                  : NomeArquivo.substr(0, 14);
  NomeArquivo = prefixo + "-" + ArqResp + ".xml";
  return prefixo;
}

// SOAP 1.1, no header, the operation and its message element in the
// service's name space.
void TeSocialWebService::DefinirEnvelopeSoap() {
  SoapEnvelopeAttributes = AtributosEnvelope(fChamada.NameSpace);
  const std::string operacao = Operacao();
  const std::string elemento = fChamada.Elemento + (fChamada.ElementoComVariante ? Variante() : std::string());
  const std::string& p = SoapVersion;
  // DadosMsg goes in unescaped, as child elements, so it must already be well-formed XML; each
  // DefinirDadosMsg is responsible for that. The v1 prefix stands for the call's name space.
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + SoapEnvelopeAttributes + "><" +
                 p + ":Body><v1:" + operacao + "><v1:" + elemento + ">" + DadosMsg + "</v1:" + elemento +
                 "></v1:" + operacao + "></" + p + ":Body></" + p + ":Envelope>";
}

// Two forms of the answer result: RetWS keeps the extracted content for events, files and error
// text, while the reader gets what ParseText makes of it.
std::string TeSocialWebService::LerResultado() {
  RetWS = ConteudoResposta(ElementosResposta());
  return vero::foundation::ParseText(RetWS, true, true);
}

// Call it last in DefinirDadosMsg: the listener gets DadosMsg as it is at that moment, which
// should be the text that will be sent.
void TeSocialWebService::PedidoPronto() { fComponente.TransmissaoEventos(DadosMsg, fChamada.EventoEnvio); }

// The order matters: the schema check runs on the signed text, and only a valid request is
// announced. A failed check raises with the validator's message, so the listener never hears of
// that request.
void TeSocialWebService::PedidoAssinado(const std::string& AElemento, const std::string& AEsquema) {
  DadosMsg = DFe().SSL().Assinar(DadosMsg, "eSocial", AElemento, "", "", "", "ID");
  std::string erro;
  if (!DFe().SSL().Validar(DadosMsg, Conf().Arquivos().PathSchemas() + AEsquema, erro))
    throw EZarpeSocialException(erro);
  PedidoPronto();
}

// Reports the answer before judging it, so the listener also sees one that could not be read. If
// no content was extracted, the error quotes the raw RetornoWS instead, which can still show what
// the server replied.
void TeSocialWebService::RespostaRecebida(bool ALido) {
  fComponente.TransmissaoEventos(RetWS, fChamada.EventoRetorno);
  if (!ALido)
    throw EVozuDFeException(CreateTexto, std::string("Resposta do webservice sem o elemento ") + fChamada.Raiz + ": " +
                                             vero::foundation::TrechoResposta(RetWS.empty() ? RetornoWS : RetWS));
}

std::string TeSocialWebService::LinhasAmbiente() {
  return Linha("Versão Layout: ", vkesConversaoeSocial::VersaoeSocialToStr(fComponente.VersaoDF())) +
         Linha("Ambiente: ", VozuDFeConversao::TipoAmbienteToStr(Conf().WebServices().Ambiente()));
}

// Formats one batch answer for the log, a line per value; code 201 gives the label, 201, a space
// and CR LF. A reception time of 0 means none was read and leaves its line blank, instead of
// showing the calendar's zero date.
std::string TeSocialWebService::MsgLogRetorno(const IRetornoLoteWS& ARetorno) {
  const vero::rtl::TDateTime recepcao = ARetorno.dhRecepcao();
  return LinhasAmbiente() + Linha("Versão Aplicativo: ", ARetorno.versaoAplicativoRecepcao()) +
         Linha("Status Código: ", std::to_string(ARetorno.cdResposta())) +
         Linha("Status Descrição: ", ARetorno.descResposta()) +
         Linha("Recebimento: ",
               recepcao == 0 ? std::string() : vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", recepcao));
}

// ---- batch sending ----

TEnvioLote::TEnvioLote(IComponenteeSocialWS& AComponente) : TeSocialWebService(AComponente, cChamadaEnvioLote) {
  // Named with its class because virtual calls in a constructor do not reach further down. It
  // makes the first reader, so RetEnvioLote can be used before anything is sent.
  TEnvioLote::Clear();
}

// A new reader for each call, so a field absent from the next answer cannot show the last one's
// value.
void TEnvioLote::Clear() {
  TeSocialWebService::Clear();
  RetEnvioLote = eSocial().NovoRetEnvioLote();
}

// The component names the batch service's name space.
void TEnvioLote::DefinirServicoEAction() {
  Servico = DFe().ObterNameSpaceURI() + "/ServicoEnviarLoteEventos/EnviarLoteEventos";
  SoapAction = vero::rtl::Trim(Servico);
}

// Only the building of the batch is wrapped. PedidoPronto stays outside the try, so an exception
// from the listener is not reported as a service failure.
void TEnvioLote::DefinirDadosMsg() {
  try {
    DadosMsg = eSocial().GerarXMLLote(Grupo);
  } catch (const std::exception& E) {
    ComTextoDoServico(E);
  }
  PedidoPronto();
}

// Adds the service's name to whatever the transmission raises, with the original message on the
// line after.
void TEnvioLote::EnviarDados() {
  try {
    TeSocialWebService::EnviarDados();
  } catch (const std::exception& E) {
    ComTextoDoServico(E);
  }
}

// Always throws, so no catch block that uses it falls through. The runtime's own exceptions give
// their text through Message(), others through what().
void TEnvioLote::ComTextoDoServico(const std::exception& E) {
  const auto* v = dynamic_cast<const vero::rtl::Exception*>(&E);
  throw EVozuDFeException(CreateTexto, GerarMsgErro(E) + "\r\n" + (v != nullptr ? v->Message() : E.what()));
}

// LerResultado runs first and fills RetWS, which RespostaRecebida then reports. True means the
// answer was readable, not that the batch was accepted: that is for cdResposta to say.
bool TEnvioLote::TratarResposta() {
  RespostaRecebida(RetEnvioLote->LerXml(LerResultado()));
  return true;
}

std::string TEnvioLote::GerarMsgLog() { return MsgLogRetorno(*RetEnvioLote); }

// The exception is not used here; ComTextoDoServico appends its text.
std::string TEnvioLote::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

// ---- batch query ----

TConsultaLote::TConsultaLote(IComponenteeSocialWS& AComponente)
    : TeSocialWebService(AComponente, cChamadaConsultaLote) {
  TConsultaLote::Clear();
}

void TConsultaLote::Clear() {
  TeSocialWebService::Clear();
  RetConsultaLote = eSocial().NovoRetConsultaLote();
}

void TConsultaLote::DefinirDadosMsg() {
  // The protocol is the caller's text: escaped, it cannot add elements.
  DadosMsg = std::string("<eSocial xmlns=\"") + cNSConsultaLote + "\"><consultaLoteEventos><protocoloEnvio>" +
             vero::foundation::ParseText(Protocolo, false) + "</protocoloEnvio></consultaLoteEventos></eSocial>";
  // This request goes out without signature or schema check, unlike the identifier queries and the
  // download, which use PedidoAssinado.
  PedidoPronto();
}

// Totalizers are saved only from a readable answer, and before RespostaRecebida reports it. Event
// ID1 with type S5001 is stored as ID1-S5001.xml; entries without XML leave no file.
bool TConsultaLote::TratarResposta() {
  const bool lido = RetConsultaLote->LerXml(LerResultado());
  if (lido && Conf().Arquivos().Salvar())
    for (const TTotalizadorWS& t : RetConsultaLote->Totalizadores()) {
      if (t.XML.empty()) continue;
      const std::string nome = t.IdEvento + "-" + t.tipo + ".xml";
      // Id and type come from the answer: no name may lead out of the folder.
      if (NomeDeArquivoSeguro(nome)) DFe().GravarArquivo(nome, t.XML, "", true);
    }
  RespostaRecebida(lido);
  return true;
}

std::string TConsultaLote::GerarMsgLog() { return MsgLogRetorno(*RetConsultaLote); }

// Uses the whole protocol instead of the base's 14 characters, so files of one query are found by
// protocol. With no protocol, the prefix is the current time.
std::string TConsultaLote::GerarPrefixoArquivo() {
  const std::string prefixo =
      Protocolo.empty() ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now()) : Protocolo;
  NomeArquivo = prefixo + "-" + ArqResp + ".xml";
  return prefixo;
}

// ---- identifier queries ----

namespace {

std::string LinhasStatus(const retorno::TStatus& AStatus) {
  return Linha("Status Código: ", std::to_string(AStatus.cdResposta)) +
         Linha("Status Descrição: ", AStatus.descResposta);
}

}  // namespace

TConsultaIdentEventos::TConsultaIdentEventos(IComponenteeSocialWS& AComponente)
    : TeSocialWebService(AComponente, cChamadaConsultaIdent) {
  TConsultaIdentEventos::Clear();
}

void TConsultaIdentEventos::Clear() {
  TeSocialWebService::Clear();
  RetConsultaIdentEvt = std::make_unique<retorno::TRetConsultaIdentEvt>();
}

void TConsultaIdentEventos::DefinirDadosMsg() {
  // The two arrays run in parallel with TipoConsulta: 0 employer, 1 table, 2 worker. A new kind
  // needs an entry in both, and a higher limit in the check below.
  static const char* const kCaminhos[] = {"/consulta/identificadores-eventos/empregador/v1_0_0",
                                          "/consulta/identificadores-eventos/tabela/v1_0_0",
                                          "/consulta/identificadores-eventos/trabalhador/v1_0_0"};
  static const char* const kEsquemas[] = {"ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
                                          "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
                                          "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd"};
  // Values of 3 and above take the employer entry, which keeps the index within the arrays.
  const size_t tipo = TipoConsulta < 3 ? TipoConsulta : 0;
  // Length alone decides the registration type. The 14 characters 12345678000199 go out as type 1
  // with the root 12345678; another length goes out whole as type 2.
  const bool cnpj = IdEmpregador.size() == 14;
  {
    consultaident::TConsultaIdentEvt pedido;
    pedido.NameSpace = std::string(cSchemaGoverno) + kCaminhos[tipo];
    pedido.TipoConsulta = TipoConsulta;
    pedido.TpInsc = cnpj ? "1" : "2";
    pedido.NrInsc = cnpj ? IdEmpregador.substr(0, 8) : IdEmpregador;
    pedido.TipoEvento = TipoEvento;
    // A period of 0 means not given and leaves the field empty; a date in March 2024 becomes
    // 2024-03.
    pedido.PerApur = PeriodoApuracao == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm", PeriodoApuracao);
    pedido.chEvt = Chave;
    pedido.dtIni = DataInicial;
    pedido.dtFim = DataFinal;
    pedido.cpfTrab = CPFTrabalhador;
    // A reference to the generator's own options, which must be set before GerarXML for the text
    // to follow the general settings.
    TGeradorOpcoes& o = pedido.Gerador().Opcoes();
    const auto& geral = Conf().Geral();
    o.FormatoAlerta = geral.FormatoAlerta();
    o.RetirarAcentos = geral.RetirarAcentos();
    o.RetirarEspacos = geral.RetirarEspacos();
    o.IdentarXML = geral.IdentarXML();
    pedido.GerarXML();
    DadosMsg = pedido.Gerador().ArquivoFormatoXML();
  }
  // Signs on the consultaIdentificadoresEvts element and checks with the schema of the same index
  // as the name space.
  PedidoAssinado("consultaIdentificadoresEvts", kEsquemas[tipo]);
}

bool TConsultaIdentEventos::TratarResposta() {
  retorno::TRetConsultaIdentEvt& ret = *RetConsultaIdentEvt;
  // The reader parses what SetArquivo gave it, so this comes before LerXml; LerResultado also
  // fills RetWS, which the steps below need.
  ret.Leitor().SetArquivo(LerResultado());
  const bool lido = ret.LerXml();
  if (lido && !RetWS.empty() && Conf().Arquivos().Salvar()) {
    const std::string sufixo =
        "-" + vkesConversaoeSocial::TipoEventoESocialToStr(TipoEvento) + IdEmpregador +
        (PeriodoApuracao == 0 ? std::string() : vero::rtl::FormatDateTime("mm-yyyy", PeriodoApuracao)) + ".xml";
    for (int i = 0; i < ret.RetIdentEvts.Count(); ++i)
      DFe().GravarArquivo(ret.RetIdentEvts.GetItem(i)->Id + sufixo, RetWS, "", true);
  }
  RespostaRecebida(lido);
  return true;
}

std::string TConsultaIdentEventos::GerarMsgLog() {
  return LinhasAmbiente() + LinhasStatus(RetConsultaIdentEvt->Status);
}

std::string TConsultaIdentEventos::GerarPrefixoArquivo() {
  std::string prefixo;
  if (!NomeArquivo.empty()) {
    prefixo = NomeArquivo;
    if (prefixo.back() == '-') prefixo.pop_back();
    prefixo += ArqResp + ".xml";
  } else {
    prefixo = vkesConversaoeSocial::TipoEventoESocialToStr(TipoEvento) + "-" + IdEmpregador + "-" +
              (PeriodoApuracao == 0 ? std::string() : vero::rtl::FormatDateTime("mm-yyyy", PeriodoApuracao)) + "-" +
              vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
  }
  NomeArquivo = prefixo + "-" + ArqResp + ".xml";
  return prefixo;
}

// ---- event download ----

TDownloadEventos::TDownloadEventos(IComponenteeSocialWS& AComponente)
    : TeSocialWebService(AComponente, cChamadaDownload) {
  TDownloadEventos::Clear();
}

void TDownloadEventos::Clear() {
  TeSocialWebService::Clear();
  RetDownloadEvt = std::make_unique<retorno::TRetDownloadEvt>();
}

void TDownloadEventos::DefinirDadosMsg() {
  // Same rule as in the identifier query: 14 characters mean type 1 and are cut to the first 8,
  // and anything else is sent whole as type 2.
  std::string tpInsc = "2";
  if (IdEmpregador.size() == 14) {
    tpInsc = "1";
    IdEmpregador = IdEmpregador.substr(0, 8);
  }
  // An id wins over a receipt number when both are given. Name space, schema and request element
  // all follow this one choice and must change together, or the schema check would refuse the
  // request.
  const bool porId = !Id.empty();
  const std::string ns = std::string(cSchemaGoverno) +
                         (porId ? "/download/solicitacao/id/v1_0_0" : "/download/solicitacao/nrRecibo/v1_0_0");
  const std::string esquema =
      porId ? "SolicitacaoDownloadEventosPorId-v1_0_0.xsd" : "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd";
  // The caller's texts are escaped: they cannot add elements.
  DadosMsg = "<eSocial xmlns=\"" + ns + "\"><download><ideEmpregador><tpInsc>" + tpInsc + "</tpInsc><nrInsc>" +
             vero::foundation::ParseText(IdEmpregador, false) + "</nrInsc></ideEmpregador>" +
             (porId ? "<solicDownloadEvtsPorId><id>" + vero::foundation::ParseText(Id, false) +
                          "</id></solicDownloadEvtsPorId>"
                    : "<solicDownloadEventosPorNrRecibo><nrRec>" + vero::foundation::ParseText(NrRecibo, false) +
                          "</nrRec></solicDownloadEventosPorNrRecibo>") +
             "</download></eSocial>";
  // Here the signature is for eSocial, the root element of the request built above.
  PedidoAssinado("eSocial", esquema);
}

// Stores each returned event in its own file, named by receipt number, or by id when there is
// none: receipt 1.2.3 gives 1.2.3-down.xml. The name comes from the answer, so it must pass
// NomeDeArquivoSeguro before anything is written. Saving is over before RespostaRecebida can
// raise.
bool TDownloadEventos::TratarResposta() {
  retorno::TRetDownloadEvt& ret = *RetDownloadEvt;
  ret.Leitor().SetArquivo(LerResultado());
  const bool lido = ret.LerXml();
  if (lido && Conf().Arquivos().Salvar())
    for (int i = 0; i < ret.Arquivos.Count(); ++i) {
      const retorno::TArquivoCollectionItem& a = *ret.Arquivos.GetItem(i);
      if (a.XML.empty()) continue;
      const std::string nome = !a.nrRec.empty() ? a.nrRec + "-down.xml" : !a.Id.empty() ? a.Id + "-down.xml" : "";
      if (NomeDeArquivoSeguro(nome)) DFe().GravarArquivo(nome, a.XML, "", true);
    }
  RespostaRecebida(lido);
  return true;
}

std::string TDownloadEventos::GerarMsgLog() { return LinhasAmbiente() + LinhasStatus(RetDownloadEvt->Status); }

// ---- the holder ----

namespace {

// The query emptied of the last one's keys, of its kind and employer.
TConsultaIdentEventos& NovaConsultaIdent(TConsultaIdentEventos& AConsulta, uint8_t ATipo, const char* ANome,
                                         const std::string& AIdEmpregador) {
  // One query object serves all three kinds, so a new query discards the last one's answer. The
  // callers add their own keys to the returned reference and then run it.
  AConsulta.Clear();
  AConsulta.TipoConsulta = ATipo;
  AConsulta.NomeConsulta = ANome;
  AConsulta.IdEmpregador = AIdEmpregador;
  return AConsulta;
}

}  // namespace

// The default wait blocks the calling thread; Aguardar can be replaced, for instance by one that
// returns at once. The four calls keep a reference to AComponente, which must outlive this object.
TWebServices::TWebServices(IComponenteeSocialWS& AComponente)
    : Aguardar([](uint32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }),
      EnvioLote(std::make_unique<TEnvioLote>(AComponente)),
      ConsultaLote(std::make_unique<TConsultaLote>(AComponente)),
      ConsultaIdentEventos(std::make_unique<TConsultaIdentEventos>(AComponente)),
      DownloadEvt(std::make_unique<TDownloadEventos>(AComponente)) {}

// Grupo is set after Clear and before the run, since DefinirDadosMsg passes it to GerarXMLLote.
bool TWebServices::Envia(uint8_t AGrupo) {
  EnvioLote->Clear();
  EnvioLote->Grupo = AGrupo;
  return ExecutarOuErro(*EnvioLote);
}

// The protocol serves twice: as the query's key and as the prefix of its files.
bool TWebServices::Consulta(const std::string& AProtocolo) {
  ConsultaLote->Clear();
  ConsultaLote->Protocolo = AProtocolo;
  return ExecutarOuErro(*ConsultaLote);
}

bool TWebServices::ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador,
                                                            vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                            vero::rtl::TDateTime APeriodoApuracao) {
  // Kind 0 picks the first name space and schema in DefinirDadosMsg.
  TConsultaIdentEventos& c = NovaConsultaIdent(*ConsultaIdentEventos, 0, "Empregador", AIdEmpregador);
  c.TipoEvento = ATipoEvento;
  c.PeriodoApuracao = APeriodoApuracao;
  return ExecutarOuErro(c);
}

// Kind 1, the table query: it looks by event kind, key and date range and sets no period.
bool TWebServices::ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador,
                                                        vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                        const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                                        vero::rtl::TDateTime ADataFinal) {
  TConsultaIdentEventos& c = NovaConsultaIdent(*ConsultaIdentEventos, 1, "Tabela", AIdEmpregador);
  c.TipoEvento = ATipoEvento;
  c.Chave = AChave;
  c.DataInicial = ADataInicial;
  c.DataFinal = ADataFinal;
  return ExecutarOuErro(c);
}

// Kind 2, the worker query: the CPF and the date range are its keys.
bool TWebServices::ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador,
                                                             const std::string& ACPFTrabalhador,
                                                             vero::rtl::TDateTime ADataInicial,
                                                             vero::rtl::TDateTime ADataFinal) {
  TConsultaIdentEventos& c = NovaConsultaIdent(*ConsultaIdentEventos, 2, "Trabalhador", AIdEmpregador);
  c.CPFTrabalhador = ACPFTrabalhador;
  c.DataInicial = ADataInicial;
  c.DataFinal = ADataFinal;
  return ExecutarOuErro(c);
}

bool TWebServices::DownloadEventos(const std::string& AIdEmpregador, const std::string& AId,
                                   const std::string& ANrRecibo) {
  TDownloadEventos& d = *DownloadEvt;
  d.Clear();
  // Decided on the trimmed id, so the operation asks what the body asks.
  d.Id = vero::rtl::Trim(AId);
  d.NrRecibo = vero::rtl::Trim(ANrRecibo);
  // Must agree with the choice DefinirDadosMsg makes from Id. An id of blanks only is trimmed to
  // nothing and counts as a download by receipt number.
  d.TipoDownload = d.Id.empty() ? "PorNrRecibo" : "PorId";
  // Set from the argument for each download, because DefinirDadosMsg shortens a 14-character
  // number in place.
  d.IdEmpregador = AIdEmpregador;
  return ExecutarOuErro(d);
}

// Waits cEsperaRetornoEnvio milliseconds through the replaceable function; an emptied Aguardar
// means no wait at all.
void TWebServices::AguardarRetornoEnvio() {
  if (Aguardar) Aguardar(cEsperaRetornoEnvio);
}

}  // namespace vero::documents::esocial::webservices
