/*
 * Runs the three EFD-Reinf service calls: sending a batch, consulting it by protocol and
 * consulting an event's receipt. A constant TChamadaReinf describes what differs between calls,
 * and TReinfWebService turns it into address, action, envelope and answer element, over SOAP or
 * REST depending on the configured layout version. The derived classes build the message, then
 * read the answer in TratarResposta and store the events found. TWebServices owns one object of
 * each call and copies the caller's parameters into it before running. Message data must be built
 * before the envelope, which depends on it.
 */
#include "documents/reinf/webservices/VozuReinfWebServices.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf::webservices {

namespace rc = vknConversaoReinf;
using TEv = TEventosReinf;

namespace {

// "*" in an answer element's name stands for the operation.
const TChamadaReinf cEnvioLote{TLayOutReinf::LayEnvioLoteEventos,
                               TStatusReinf::stEnvLoteEventos,
                               "env-lot",
                               "rec",
                               "ReceberLoteEventos",
                               nullptr,
                               "",
                               {"*Result"},
                               "Reinf",
                               TEv::erEnvioLote,
                               TEv::erRetornoLote};
// The first operation name is the current one and the second serves versions up to 1_05_00. The
// answer names are written out because one belongs to each operation, which the "*" form could not
// express.
const TChamadaReinf cConsultar{TLayOutReinf::LayConsultaLoteEventos,
                               TStatusReinf::stConsultaLote,
                               "ped-sit",
                               "sit",
                               "ConsultaResultadoFechamento2099",
                               "ConsultaInformacoesConsolidadas",
                               "/lotes",
                               {"ConsultaInformacoesConsolidadasResult", "ConsultaResultadoFechamento2099Response"},
                               "retornoLoteEventosAssincrono",
                               TEv::erEnvioConsulta,
                               TEv::erRetornoConsulta};
// Shares layout and status with the batch consult; the REST suffix is what separates their
// addresses. The empty REST element name means the whole answer is the result.
const TChamadaReinf cConsultarRecibo{TLayOutReinf::LayConsultaLoteEventos,
                                     TStatusReinf::stConsultaLote,
                                     "ped-con",
                                     "con",
                                     "ConsultaReciboEvento",
                                     nullptr,
                                     "/reciboevento",
                                     {"*Result", "*Response"},
                                     "",
                                     TEv::erEnvioConsulta,
                                     TEv::erRetornoConsulta};

// The consults live under this path of the service namespace.
constexpr const char* cCaminhoConsultas = "ConsultasReinf/";

// VerificarMS0030 requires all of these pieces, so the varying text between them does not matter.
const char* const cTextosMS0030[] = {"em desconformidade com o esquema XSD. O namespace", "informado no documento XML",
                                     "um namespace reconhecido"};

std::string Linha(const std::string& ARotulo, const std::string& AValor) { return ARotulo + AValor + " \r\n"; }

// A prefix taken from the caller's values names no other folder.
std::string PrefixoOuHora(const std::string& APrefixo) {
  // Falls back to a timestamp, year down to second, when the prefix is not usable as a file name;
  // nn is the minutes, as mm is the month.
  return NomeDeArquivoSeguro(APrefixo) ? APrefixo : vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
}

bool ExecutarOuErro(TReinfWebService& AServico) {
  // The result is true on every return, so a failed run reaches the caller through GerarErro with
  // the service's Msg, not as false.
  if (!AServico.Executar()) AServico.GerarErro(AServico.Msg);
  return true;
}

}  // namespace

// These accessors expose the file-local descriptors by reference; the constants live for the whole
// program, so the references stay valid.
const TChamadaReinf& ChamadaEnvioLote() { return cEnvioLote; }
const TChamadaReinf& ChamadaConsultar() { return cConsultar; }
const TChamadaReinf& ChamadaConsultarReciboEvento() { return cConsultarRecibo; }

// ---- the common base ----

TReinfWebService::TReinfWebService(TVozuReinf& AReinf, const TChamadaReinf& AChamada)
    : TDFeWebService(&AReinf), fReinf(AReinf), fChamada(AChamada) {
  SoapVersion = "soap";
  HeaderElement = "Header";
  BodyElement = "Body";
  MimeType = "text/xml";
  // Named with its class because a constructor does not reach overrides in derived classes; each
  // derived constructor calls its own Clear for that reason.
  TReinfWebService::Clear();
}

void TReinfWebService::Clear() {
  TDFeWebService::Clear();
  // The leading space is needed: the text is also placed directly after "<consultar". The service
  // namespace is taken from the settings at this moment, so a later change shows up after the next
  // Clear.
  SoapEnvelopeAttributes = std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" +
                           fReinf.Configuracoes().Geral().URIServicos() + "\"";
  Status = fChamada.Status;
  Layout = fChamada.Layout;
  ArqEnv = fChamada.ArqEnv;
  ArqResp = fChamada.ArqResp;
  fReinf.SSL().SetUseCertificateHTTP(true);
}

bool TReinfWebService::Executar() {
  // Reset for each run, so an error before InicializarServico finishes is not dressed up as a call
  // error.
  fIniciado = false;
  bool resultado = false;
  try {
    resultado = TDFeWebService::Executar();
  } catch (const EVozuDFeException& E) {
    // The errors of the initialisation stand as they are; later ones carry
    // the call's own text first, once.
    const std::string texto = fIniciado ? GerarMsgErro(E) : std::string();
    // rfind at position 0 is a starts-with test: a message that already opens with the call's text
    // is rethrown unchanged, so the text is not put in front twice.
    if (texto.empty() || E.Message().rfind(texto, 0) == 0) throw;
    GerarErro(texto, &E);
    return false;
  }
  // Reached when the run ended without an exception, even if its result is false.
  fReinf.SetStatus(TStatusReinf::stIdle);
  return resultado;
}

void TReinfWebService::InicializarServico() {
  // Set first because Operacao and DefinirURL work from Versao later in the run.
  Versao = ConfiguracoesReinf().Geral().VersaoDF();
  TDFeWebService::InicializarServico();
  fReinf.SetStatus(Status);
  // Comes last, so errors raised by the base initialisation still count as initialisation errors
  // in Executar.
  fIniciado = true;
}

void TReinfWebService::DefinirURL() {
  double versao = rc::VersaoReinfToDbl(Versao);
  // Starting from empty keeps the REST suffix and the protocol, appended later in the run, from
  // piling up over repeated calls.
  URL.clear();
  fReinf.LerServicoReinf(Layout, versao, URL);
  VersaoServico = vero::foundation::FloatToString(versao, '.', "0.00");
  // An address the table lacks stays empty, so the call stops on it.
  if (UsaREST() && !URL.empty()) URL += fChamada.SufixoREST;
}

void TReinfWebService::DefinirServicoEAction() {
  // The parts are joined without a slash in between, so the namespace from the settings has to end
  // in its own.
  Servico = ConfiguracoesReinf().Geral().URIServicos() + cCaminhoConsultas + Operacao();
  SoapAction = vero::rtl::Trim(Servico);
}

// The common call also finishes a run that failed; the status goes back to
// idle in Executar, after a run that ended, so a failure leaves the
// exchange's status in place.
void TReinfWebService::FinalizarServico() {}

std::string TReinfWebService::GerarPrefixoArquivo() {
  return vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
}

bool TReinfWebService::UsaREST() const {
  // Compares enumerator positions, so TVersaoReinf must stay declared in ascending order. It reads
  // the settings rather than Versao and can therefore be asked before a run starts.
  return static_cast<int>(fReinf.Configuracoes().Geral().VersaoDF()) > static_cast<int>(TVersaoReinf::v1_05_01);
}

std::string TReinfWebService::Operacao() const {
  // For the batch consult, version 1_05_00 uses ConsultaInformacoesConsolidadas and 1_05_01 uses
  // ConsultaResultadoFechamento2099; later versions go by REST and take the name just for Servico.
  const bool antiga = fChamada.OperacaoAntiga != nullptr &&
                      static_cast<int>(Versao) <= static_cast<int>(TVersaoReinf::v1_05_00);
  return (antiga ? fChamada.OperacaoAntiga : fChamada.Operacao) + Variante();
}

void TReinfWebService::Transmissao(const std::string& AXML, TEventosReinf ATipo) {
  // The callback is optional; the calls use it once for the outgoing text and once for the answer.
  if (fReinf.OnTransmissaoEventos) fReinf.OnTransmissaoEventos(AXML, ATipo);
}

void TReinfWebService::ConfigurarREST() {
  MimeType = "application/xml";
  // Turned off for REST and turned on again by Envelope, so the setting follows the protocol of
  // the current run.
  ValidarStatusCode = false;
}

std::string TReinfWebService::Envelope(const std::string& ACorpo) {
  // The same call may have run in REST before.
  MimeType = "text/xml";
  ValidarStatusCode = true;
  // ACorpo goes in as it stands, so it must already be well-formed XML with its values escaped.
  // The v1 prefix it uses is declared in SoapEnvelopeAttributes.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope " + SoapEnvelopeAttributes + "><soap:Body>" +
         ACorpo + "</soap:Body></soap:Envelope>";
}

std::vector<std::string> TReinfWebService::ElementosResposta() const {
  if (UsaREST()) {
    if (*fChamada.ResultadoREST == '\0') return {};
    return {fChamada.ResultadoREST};
  }
  std::vector<std::string> chaves;
  const std::string operacao = Operacao();
  // A leading "*" is replaced by the operation: "*Result" for ReceberLoteEventos becomes
  // ReceberLoteEventosResult. Names without it are used as written.
  for (const char* nome : fChamada.ResultadoSOAP)
    chaves.push_back(*nome == '*' ? operacao + (nome + 1) : std::string(nome));
  return chaves;
}

std::string TReinfWebService::Resultado() {
  // With no element named for REST, the whole answer is handed back instead of searching for a
  // part of it.
  if (UsaREST() && *fChamada.ResultadoREST == '\0') return RetornoWS;
  return ConteudoResposta(ElementosResposta());
}

std::string TReinfWebService::ParaLeitor(const std::string& ATexto) {
  // Works on a copy for the reader; RetWS keeps the text as extracted, and that is what the
  // transmission callback receives.
  return vero::foundation::UTF8ToNativeString(vero::foundation::ParseText(ATexto));
}

void TReinfWebService::VerificarMS0030(const std::string& ACodigo) {
  // Searches the raw answer, not the extracted part. Callers pass the code together with
  // surrounding markup, so the bare code in running text does not match.
  if (RetornoWS.find(ACodigo) == std::string::npos) return;
  for (const char* trecho : cTextosMS0030)
    if (RetornoWS.find(trecho) == std::string::npos) return;
  GerarErro("Atenção: Os schemas da versão " + rc::VersaoReinfToStr(ConfiguracoesReinf().Geral().VersaoDF()) +
            " ainda não estão diponíveis ou foram descontinuados do ambiente utilizado");
}

void TReinfWebService::SalvarRetorno(const std::string& AId, const std::string& ASufixo, const std::string& AXML) {
  if (!ConfiguracoesReinf().Arquivos().Salvar()) return;
  // The Id comes from the answer: it may not lead out of the folder.
  const std::string nome = AId + ASufixo;
  // A name that fails the check is skipped without an error, so the answer stays available in
  // memory but no file appears.
  if (NomeDeArquivoSeguro(nome)) fReinf.GravarArquivo(nome, AXML);
}

// ---- batch sending ----

TEnvioLote::TEnvioLote(TVozuReinf& AReinf) : TReinfWebService(AReinf, cEnvioLote), fLoteEventos(&AReinf) {
  TEnvioLote::Clear();
}

void TEnvioLote::Clear() {
  TReinfWebService::Clear();
  // A new object is needed because LerXml clears nothing and appends to its lists. The batch in
  // fLoteEventos is left alone, which lets Enviar call Clear just before sending it.
  fRetEnvioLote = std::make_unique<retEventos::TRetEnvioLote>();
}

void TEnvioLote::DefinirServicoEAction() {
  // The batch has its own namespace and no ConsultasReinf path, hence the override.
  Servico = Reinf().ObterNameSpaceURI() + "/" + Chamada().Operacao;
  SoapAction = vero::rtl::Trim(Servico);
}

void TEnvioLote::DefinirDadosMsg() {
  fLoteEventos.GerarXML();
  DadosMsg = fLoteEventos.XML;
  Transmissao(DadosMsg, Chamada().EventoEnvio);
}

void TEnvioLote::DefinirEnvelopeSoap() {
  if (UsaREST()) {
    ConfigurarREST();
    // In REST the batch XML is itself the request body, with the XML declaration added if it lacks
    // one.
    EnvelopeSoap = vero::foundation::InserirDeclaracaoXMLSeNecessario(DadosMsg);
    return;
  }
  EnvelopeSoap = Envelope("<v1:ReceberLoteEventos><v1:loteEventos>" + DadosMsg +
                          "</v1:loteEventos></v1:ReceberLoteEventos>");
}

bool TEnvioLote::TratarResposta() {
  RetWS = Resultado();
  fRetEnvioLote->Leitor.SetArquivo(ParaLeitor(RetWS));
  fRetEnvioLote->LerXml();
  // Events without inner text have nothing to store and are passed over.
  for (int i = 0; i < fRetEnvioLote->evento.Count(); ++i) {
    const retEventos::TeventoCollectionItem& e = *fRetEnvioLote->evento[i];
    if (!e.XML.empty()) SalvarRetorno(e.Id, "-R5001.xml", e.XML);
  }
  Transmissao(RetWS, Chamada().EventoRetorno);
  // Done last, so the files are stored and the callback has seen the answer before an error can
  // end the call.
  VerificarMS0030(">MS0030</");
  // True says the answer was handled, not that the batch was accepted; that is in
  // fRetEnvioLote->status.
  return true;
}

std::string TEnvioLote::GerarMsgLog() {
  return Linha("Versão Layout: ", rc::VersaoReinfToStr(Versao)) +
         Linha("Ambiente: ", VozuDFeConversao::TipoAmbienteToStr(ConfiguracoesReinf().WebServices().Ambiente())) +
         Linha("Status Código: ", std::to_string(fRetEnvioLote->status.cdStatus)) +
         Linha("Status Descrição: ", fRetEnvioLote->status.descRetorno);
}

std::string TEnvioLote::GerarMsgErro(const std::exception&) {
  // Executar uses this text for failures after the initialisation, and names the service so the
  // user can tell which one did not respond.
  return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

// ---- batch consult ----

TConsultar::TConsultar(TVozuReinf& AReinf) : TReinfWebService(AReinf, cConsultar) { TConsultar::Clear(); }

void TConsultar::Clear() {
  TReinfWebService::Clear();
  // All four readers are recreated whatever the version, so the accessors below have an object to
  // return even before a run.
  fRetEnvioLote = std::make_unique<retEventos::TRetEnvioLote>();
  fRetConsulta_R5011 = std::make_unique<retConsulta::TRetConsulta_R5011>();
  fRetConsulta_R9011 = std::make_unique<r9011::TRetConsulta_R9011>();
  fRetConsulta_R9015 = std::make_unique<r9015::TRetConsulta_R9015>();
}

void TConsultar::DefinirDadosMsg() {
  const std::string& id = ConfiguracoesReinf().Geral().IdContribuinte();
  // The length alone decides: 14 characters, such as 12345678000199, give type 1 and the first
  // eight, 12345678. Anything else is sent whole as type 2, so the setting must hold digits
  // without punctuation.
  const bool cnpj = id.size() == 14;
  const std::string tpInsc = cnpj ? "1" : "2";
  const std::string nrInsc = cnpj ? id.substr(0, 8) : id;
  // Versions up to 1_05_00 use the longer element names; the operation name changes at the same
  // boundary.
  const bool antiga = static_cast<int>(Versao) <= static_cast<int>(TVersaoReinf::v1_05_00);
  const std::string tagTipo = antiga ? "v1:tipoInscricaoContribuinte" : "v1:tpInsc";
  const std::string tagNumero = antiga ? "v1:numeroInscricaoContribuinte" : "v1:nrInsc";
  // The protocol is the caller's text: escaped, it cannot add elements.
  DadosMsg = "<consultar" + SoapEnvelopeAttributes + "><" + tagTipo + ">" + tpInsc + "</" + tagTipo + "><" +
             tagNumero + ">" + nrInsc + "</" + tagNumero + "><v1:numeroProtocoloFechamento>" +
             vero::foundation::ParseText(Protocolo, false) + "</v1:numeroProtocoloFechamento></consultar>";
  // In REST this text is not sent as the body, but it is still built so the callback can show what
  // was asked.
  Transmissao(DadosMsg, Chamada().EventoEnvio);
}

void TConsultar::DefinirEnvelopeSoap() {
  if (UsaREST()) {
    ConfigurarREST();
    // Follows the suffix added by DefinirURL, so the address ends in /lotes/ and the encoded
    // protocol. The request then needs no body.
    URL += "/" + consulta::CodificarSegmento(Protocolo);
    EnvelopeSoap.clear();
    return;
  }
  const std::string operacao = Operacao();
  // SeparaDados takes what is inside consultar, and the operation element replaces that wrapper.
  EnvelopeSoap = Envelope("<v1:" + operacao + ">" + vero::foundation::SeparaDados(DadosMsg, "consultar") + "</v1:" +
                          operacao + ">");
}

bool TConsultar::TratarResposta() {
  if (UsaREST()) {
    const std::string conteudo = Resultado();
    // Resultado gives the inside of the element, but the reader chooses its branch by the root
    // name, so the root is put back. An empty result stays empty rather than becoming an empty
    // root that looks like an answer.
    RetWS = conteudo.empty() ? std::string()
                             : "<retornoLoteEventosAssincrono>" + conteudo + "</retornoLoteEventosAssincrono>";
    fRetEnvioLote->Leitor.SetArquivo(ParaLeitor(RetWS));
    fRetEnvioLote->LerXml();
    for (int i = 0; i < fRetEnvioLote->evento.Count(); ++i) {
      const retEventos::TeventoCollectionItem& e = *fRetEnvioLote->evento[i];
      if (e.XML.empty()) continue;
      std::string sufixo;
      // The closing tag is matched with its ">", so evtRetCons and evtRet cannot be mistaken for
      // each other. The event text was already converted for the outer reader and is not passed
      // through ParaLeitor again.
      if (e.XML.find("</evtRetCons>") != std::string::npos) {
        fRetConsulta_R9015->Leitor.SetArquivo(e.XML);
        fRetConsulta_R9015->LerXml();
        sufixo = "-R9015.xml";
      } else if (e.XML.find("</evtTotalContrib>") != std::string::npos) {
        fRetConsulta_R9011->Leitor.SetArquivo(e.XML);
        fRetConsulta_R9011->LerXml();
        sufixo = "-R9011.xml";
      } else {
        // These two kinds were parsed by the batch reader itself, so just the file suffix remains
        // to be chosen.
        sufixo = e.XML.find("</evtRet>") != std::string::npos ? "-R9005.xml" : "-R9001.xml";
      }
      SalvarRetorno(e.Id, sufixo, e.XML);
    }
  } else {
    RetWS = Resultado();
    // The SOAP answer carries the consolidated total directly, without the batch wrapper, so it
    // goes straight to the R5011 reader.
    fRetConsulta_R5011->Leitor.SetArquivo(ParaLeitor(RetWS));
    fRetConsulta_R5011->LerXml();
    if (!fRetConsulta_R5011->XML.empty())
      SalvarRetorno(fRetConsulta_R5011->EvtTotalContrib.Id, "-R5011.xml", fRetConsulta_R5011->XML);
  }
  Transmissao(RetWS, Chamada().EventoRetorno);
  VerificarMS0030("<codResp>MS0030</codResp>");
  return true;
}

std::string TConsultar::GerarMsgLog() {
  return Linha("Versão Layout: ", rc::VersaoReinfToStr(Versao)) +
         Linha("Ambiente: ", VozuDFeConversao::TipoAmbienteToStr(ConfiguracoesReinf().WebServices().Ambiente()));
}

std::string TConsultar::GerarPrefixoArquivo() { return PrefixoOuHora(Protocolo); }

r9011::TEvtTotalContrib& TConsultar::EvtTotalContrib() {
  // The boundary is the one UsaREST applies, so this returns the model TratarResposta filled for
  // that version.
  return static_cast<int>(Versao) > static_cast<int>(TVersaoReinf::v1_05_01) ? fRetConsulta_R9011->EvtTotalContrib
                                                                             : fRetConsulta_R5011->EvtTotalContrib;
}

r9015::TRetConsulta_R9015& TConsultar::RetConsulta_R9015() {
  // Checks the configured version, not the one of the last run, and reports an error for layouts
  // before 2_01_01.
  if (static_cast<int>(ConfiguracoesReinf().Geral().VersaoDF()) < static_cast<int>(TVersaoReinf::v2_01_01))
    GerarErro("Propriedade RetConsulta_R9015 disponível a partir da versão 2_01_01, registro indexistente em "
              "versões anteriores");
  return *fRetConsulta_R9015;
}

// ---- receipt consult ----

TConsultarReciboEvento::TConsultarReciboEvento(TVozuReinf& AReinf) : TReinfWebService(AReinf, cConsultarRecibo) {
  TConsultarReciboEvento::Clear();
}

void TConsultarReciboEvento::Clear() {
  TReinfWebService::Clear();
  fRetConsulta_R5011 = std::make_unique<retConsulta::TRetConsulta_R5011>();
  fRetConsulta_R9011 = std::make_unique<r9011::TRetConsulta_R9011>();
  fRetConsulta_R9015 = std::make_unique<r9015::TRetConsulta_R9015>();
}

void TConsultarReciboEvento::DefinirDadosMsg() {
  // The query object receives every parameter here and serves both protocols: it generates the XML
  // now and the address in DefinirEnvelopeSoap, which therefore has to run after this. The full
  // contributor id is handed over without shortening.
  consulta::TReinfConsulta& c = fReinfConsulta;
  c.AtributosNamespace = SoapEnvelopeAttributes;
  c.TipoEvento = TipoEvento;
  c.NrInsc = ConfiguracoesReinf().Geral().IdContribuinte();
  c.NrInscEstab = NrInscEstab;
  c.PerApur = PerApur;
  c.CnpjPrestador = CnpjPrestador;
  c.NrInscTomador = NrInscTomador;
  c.DtApur = DtApur;
  c.NrInscBenef = NrInscBenef;
  c.CnpjFont = CnpjFont;
  // The generator's options have to be in place before GerarXML writes the text.
  ConfigurarRespostas(c.Gerador().Opcoes());
  c.GerarXML();
  DadosMsg = c.Gerador().ArquivoFormatoXML();
  Transmissao(DadosMsg, Chamada().EventoEnvio);
}

void TConsultarReciboEvento::DefinirEnvelopeSoap() {
  if (UsaREST()) {
    ConfigurarREST();
    // The query parameters travel in the address, so the body is left empty.
    fReinfConsulta.GerarURL(URL);
    EnvelopeSoap.clear();
    return;
  }
  const std::string operacao = Operacao();
  EnvelopeSoap = Envelope("<v1:" + operacao + ">" + vero::foundation::SeparaDados(DadosMsg, "consultar") + "</v1:" +
                          operacao + ">");
}

bool TConsultarReciboEvento::TratarResposta() {
  RetWS = Resultado();
  // Both readers share the base TRetConsultaTotalContrib, so one reference covers both versions.
  // The cast gives the two sides of the conditional a common type.
  r9011::TRetConsultaTotalContrib& leitor =
      UsaREST() ? static_cast<r9011::TRetConsultaTotalContrib&>(*fRetConsulta_R9011) : *fRetConsulta_R5011;
  leitor.Leitor.SetArquivo(ParaLeitor(RetWS));
  leitor.LerXml();
  Transmissao(RetWS, Chamada().EventoRetorno);
  return true;
}

std::string TConsultarReciboEvento::GerarMsgLog() {
  return Linha("Versão Layout: ", rc::VersaoReinfToStr(Versao)) +
         Linha("Ambiente: ", VozuDFeConversao::TipoAmbienteToStr(ConfiguracoesReinf().WebServices().Ambiente()));
}

// Period and event number form the file name, for instance a prefix ending in -R2010 for event
// 2010.
std::string TConsultarReciboEvento::GerarPrefixoArquivo() { return PrefixoOuHora(PerApur + "-R" + NumeroEvento); }

r9011::TEvtTotalContrib& TConsultarReciboEvento::EvtTotalContrib() {
  return static_cast<int>(Versao) > static_cast<int>(TVersaoReinf::v1_05_01) ? fRetConsulta_R9011->EvtTotalContrib
                                                                             : fRetConsulta_R5011->EvtTotalContrib;
}

// ---- the holder ----

TWebServices::TWebServices(TVozuReinf& AReinf)
    : EnvioLote(std::make_unique<TEnvioLote>(AReinf)),
      ConsultarLote(std::make_unique<TConsultar>(AReinf)),
      ConsultarReciboEvento(std::make_unique<TConsultarReciboEvento>(AReinf)) {}

bool TWebServices::Enviar() {
  // Discards the previous answer so its events do not mix with the new ones; the batch to be sent
  // is kept.
  EnvioLote->Clear();
  return ExecutarOuErro(*EnvioLote);
}

bool TWebServices::Consultar(const std::string& AProtocolo) {
  // The protocol has to be set before the run, which uses it in the message, the address and the
  // file prefix.
  ConsultarLote->Protocolo = AProtocolo;
  return ExecutarOuErro(*ConsultarLote);
}

bool TWebServices::ConsultaReciboEvento(const TConsultaReciboReinf& AParametros) {
  TConsultarReciboEvento& c = *ConsultarReciboEvento;
  const std::string codigo = rc::TipoEventoReinfToStr(AParametros.TipoEvento);
  // All parameters are assigned on each call, including empty ones, so no filter of an earlier
  // consult stays behind.
  c.PerApur = AParametros.PerApur;
  c.TipoEvento = AParametros.TipoEvento;
  // Skips the two characters before the number: "R-2010" gives 2010. The length test matters
  // because substr throws when the start lies past the end of the text.
  c.NumeroEvento = codigo.size() > 2 ? codigo.substr(2, 4) : std::string();
  c.NrInscEstab = AParametros.NrInscEstab;
  c.CnpjPrestador = AParametros.CnpjPrestador;
  c.NrInscTomador = AParametros.NrInscTomador;
  c.DtApur = AParametros.DtApur;
  c.NrInscBenef = AParametros.NrInscBenef;
  c.CnpjFont = AParametros.CnpjFonte;
  return ExecutarOuErro(c);
}

}  // namespace vero::documents::reinf::webservices
