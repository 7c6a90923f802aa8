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
      const std::string nome = t.IdEvento + "-" + t.tipo + ".xml";
      // Id and type come from the answer: no name may lead out of the folder.
      if (NomeDeArquivoSeguro(nome)) DFe().GravarArquivo(nome, t.XML, "", true);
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

// ---- identifier queries ----

namespace {

constexpr const char* cSchemaGoverno = "http://www.esocial.gov.br/schema";
constexpr const char* cServicosGoverno = "http://www.esocial.gov.br/servicos/empregador";

// Shared by both signed requests: a text outside its schema never leaves.
void ValidarPedido(TVozuDFe& ADFe, const std::string& AXML, const std::string& AEsquema) {
  std::string erro;
  if (!ADFe.SSL().Validar(AXML, ADFe.Configuracoes().Arquivos().PathSchemas() + AEsquema, erro))
    throw EZarpeSocialException(erro);
}

std::string LinhasStatus(IComponenteeSocialWS& AComponente, const retorno::TStatus& AStatus) {
  return Linha("Versão Layout: ", vkesConversaoeSocial::VersaoeSocialToStr(AComponente.VersaoDF())) +
         Linha("Ambiente: ",
               VozuDFeConversao::TipoAmbienteToStr(AComponente.DFe().Configuracoes().WebServices().Ambiente())) +
         Linha("Status Código: ", std::to_string(AStatus.cdResposta)) +
         Linha("Status Descrição: ", AStatus.descResposta);
}

}  // namespace

TConsultaIdentEventos::TConsultaIdentEventos(IComponenteeSocialWS& AComponente) : TeSocialWebService(AComponente) {
  TConsultaIdentEventos::Clear();
}

void TConsultaIdentEventos::Clear() {
  TeSocialWebService::Clear();
  Layout = TLayOuteSocial::LayConsultaIdentEventos;
  Status = TStatuseSocial::stConsultaIdentEventos;
  ArqEnv = "ped-con";
  ArqResp = "con";
  RetConsultaIdentEvt = std::make_unique<retorno::TRetConsultaIdentEvt>();
}

void TConsultaIdentEventos::DefinirServicoEAction() {
  Servico = std::string(cServicosGoverno) +
            "/consulta/identificadores-eventos/v1_0_0/"
            "ServicoConsultarIdentificadoresEventos/"
            "ConsultarIdentificadoresEventos" +
            NomeConsulta;
  SoapAction = vero::rtl::Trim(Servico);
}

void TConsultaIdentEventos::DefinirDadosMsg() {
  static const char* const kCaminhos[] = {"/consulta/identificadores-eventos/empregador/v1_0_0",
                                          "/consulta/identificadores-eventos/tabela/v1_0_0",
                                          "/consulta/identificadores-eventos/trabalhador/v1_0_0"};
  static const char* const kEsquemas[] = {"ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
                                          "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
                                          "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd"};
  const size_t tipo = TipoConsulta < 3 ? TipoConsulta : 0;
  const bool cnpj = IdEmpregador.size() == 14;
  {
    consultaident::TConsultaIdentEvt pedido;
    pedido.NameSpace = std::string(cSchemaGoverno) + kCaminhos[tipo];
    pedido.TipoConsulta = TipoConsulta;
    pedido.TpInsc = cnpj ? "1" : "2";
    pedido.NrInsc = cnpj ? IdEmpregador.substr(0, 8) : IdEmpregador;
    pedido.TipoEvento = TipoEvento;
    pedido.PerApur = PeriodoApuracao == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm", PeriodoApuracao);
    pedido.chEvt = Chave;
    pedido.dtIni = DataInicial;
    pedido.dtFim = DataFinal;
    pedido.cpfTrab = CPFTrabalhador;
    TGeradorOpcoes& o = pedido.Gerador().Opcoes();
    const auto& geral = Conf().Geral();
    o.FormatoAlerta = geral.FormatoAlerta();
    o.RetirarAcentos = geral.RetirarAcentos();
    o.RetirarEspacos = geral.RetirarEspacos();
    o.IdentarXML = geral.IdentarXML();
    pedido.GerarXML();
    DadosMsg = pedido.Gerador().ArquivoFormatoXML();
  }
  DadosMsg = DFe().SSL().Assinar(DadosMsg, "eSocial", "consultaIdentificadoresEvts", "", "", "", "ID");
  ValidarPedido(DFe(), DadosMsg, kEsquemas[tipo]);
  eSocial().TransmissaoEventos(DadosMsg, TeSocialEventos::eseEnvioConsultaIdentEvt);
}

void TConsultaIdentEventos::DefinirEnvelopeSoap() {
  SoapEnvelopeAttributes = std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + cServicosGoverno +
                           "/consulta/identificadores-eventos/v1_0_0\"";
  MontarEnvelope("ConsultarIdentificadoresEventos" + NomeConsulta, "consultaEventos" + NomeConsulta);
}

bool TConsultaIdentEventos::TratarResposta() {
  retorno::TRetConsultaIdentEvt& ret = *RetConsultaIdentEvt;
  ret.Leitor().SetArquivo(LerResultado("ConsultarIdentificadoresEventos" + NomeConsulta + "Result"));
  const bool lido = ret.LerXml();
  if (lido && !RetWS.empty() && Conf().Arquivos().Salvar()) {
    const std::string sufixo =
        "-" + vkesConversaoeSocial::TipoEventoESocialToStr(TipoEvento) + IdEmpregador +
        (PeriodoApuracao == 0 ? std::string() : vero::rtl::FormatDateTime("mm-yyyy", PeriodoApuracao)) + ".xml";
    for (int i = 0; i < ret.RetIdentEvts.Count(); ++i)
      DFe().GravarArquivo(ret.RetIdentEvts.GetItem(i)->Id + sufixo, RetWS, "", true);
  }
  eSocial().TransmissaoEventos(RetWS, TeSocialEventos::eseRetornoConsultaIdentEvt);
  if (!lido) RespostaSemRaiz("retornoConsultaIdentificadoresEvts");
  return true;
}

std::string TConsultaIdentEventos::GerarMsgLog() { return LinhasStatus(eSocial(), RetConsultaIdentEvt->Status); }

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

TDownloadEventos::TDownloadEventos(IComponenteeSocialWS& AComponente) : TeSocialWebService(AComponente) {
  TDownloadEventos::Clear();
}

void TDownloadEventos::Clear() {
  TeSocialWebService::Clear();
  Layout = TLayOuteSocial::LayDownloadEventos;
  Status = TStatuseSocial::stDownloadEventos;
  ArqEnv = "ped-dow";
  ArqResp = "dow";
  RetDownloadEvt = std::make_unique<retorno::TRetDownloadEvt>();
}

void TDownloadEventos::DefinirServicoEAction() {
  Servico = std::string(cServicosGoverno) +
            "/download/solicitacao/v1_0_0/ServicoSolicitarDownloadEventos/"
            "SolicitarDownloadEventos" +
            TipoDownload;
  SoapAction = vero::rtl::Trim(Servico);
}

void TDownloadEventos::DefinirDadosMsg() {
  std::string tpInsc = "2";
  if (IdEmpregador.size() == 14) {
    tpInsc = "1";
    IdEmpregador = IdEmpregador.substr(0, 8);
  }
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
  DadosMsg = DFe().SSL().Assinar(DadosMsg, "eSocial", "eSocial", "", "", "", "ID");
  ValidarPedido(DFe(), DadosMsg, esquema);
  eSocial().TransmissaoEventos(DadosMsg, TeSocialEventos::eseEnvioDownloadEvt);
}

void TDownloadEventos::DefinirEnvelopeSoap() {
  SoapEnvelopeAttributes = std::string(" xmlns:soap=\"") + cNSSoap11 + "\"  xmlns:v1=\"" + cServicosGoverno +
                           "/download/solicitacao/v1_0_0\"";
  MontarEnvelope("SolicitarDownloadEventos" + TipoDownload, "solicitacao");
}

bool TDownloadEventos::TratarResposta() {
  retorno::TRetDownloadEvt& ret = *RetDownloadEvt;
  ret.Leitor().SetArquivo(LerResultado("SolicitarDownloadEventos" + TipoDownload + "Result"));
  const bool lido = ret.LerXml();
  if (lido && Conf().Arquivos().Salvar())
    for (int i = 0; i < ret.Arquivos.Count(); ++i) {
      const retorno::TArquivoCollectionItem& a = *ret.Arquivos.GetItem(i);
      if (a.XML.empty()) continue;
      const std::string nome = !a.nrRec.empty() ? a.nrRec + "-down.xml" : !a.Id.empty() ? a.Id + "-down.xml" : "";
      if (NomeDeArquivoSeguro(nome)) DFe().GravarArquivo(nome, a.XML, "", true);
    }
  eSocial().TransmissaoEventos(RetWS, TeSocialEventos::eseRetornoDownloadEvt);
  if (!lido) RespostaSemRaiz("download");
  return true;
}

std::string TDownloadEventos::GerarMsgLog() { return LinhasStatus(eSocial(), RetDownloadEvt->Status); }

// ---- the holder ----

TWebServices::TWebServices(IComponenteeSocialWS& AComponente)
    : Aguardar([](uint32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }),
      EnvioLote(std::make_unique<TEnvioLote>(AComponente)),
      ConsultaLote(std::make_unique<TConsultaLote>(AComponente)),
      ConsultaIdentEventos(std::make_unique<TConsultaIdentEventos>(AComponente)),
      DownloadEvt(std::make_unique<TDownloadEventos>(AComponente)) {}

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

bool TWebServices::ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador,
                                                            vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                            vero::rtl::TDateTime APeriodoApuracao) {
  TConsultaIdentEventos& c = *ConsultaIdentEventos;
  c.Clear();
  c.TipoConsulta = 0;
  c.IdEmpregador = AIdEmpregador;
  c.TipoEvento = ATipoEvento;
  c.PeriodoApuracao = APeriodoApuracao;
  c.NomeConsulta = "Empregador";
  if (!c.Executar()) c.GerarErro(c.Msg);
  return true;
}

bool TWebServices::ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador,
                                                        vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                        const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                                        vero::rtl::TDateTime ADataFinal) {
  TConsultaIdentEventos& c = *ConsultaIdentEventos;
  c.Clear();
  c.TipoConsulta = 1;
  c.IdEmpregador = AIdEmpregador;
  c.TipoEvento = ATipoEvento;
  c.Chave = AChave;
  c.DataInicial = ADataInicial;
  c.DataFinal = ADataFinal;
  c.NomeConsulta = "Tabela";
  if (!c.Executar()) c.GerarErro(c.Msg);
  return true;
}

bool TWebServices::ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador,
                                                             const std::string& ACPFTrabalhador,
                                                             vero::rtl::TDateTime ADataInicial,
                                                             vero::rtl::TDateTime ADataFinal) {
  TConsultaIdentEventos& c = *ConsultaIdentEventos;
  c.Clear();
  c.TipoConsulta = 2;
  c.IdEmpregador = AIdEmpregador;
  c.CPFTrabalhador = ACPFTrabalhador;
  c.DataInicial = ADataInicial;
  c.DataFinal = ADataFinal;
  c.NomeConsulta = "Trabalhador";
  if (!c.Executar()) c.GerarErro(c.Msg);
  return true;
}

bool TWebServices::DownloadEventos(const std::string& AIdEmpregador, const std::string& AId,
                                   const std::string& ANrRecibo) {
  TDownloadEventos& d = *DownloadEvt;
  d.Clear();
  // Decided on the trimmed id, so the operation asks what the body asks.
  d.Id = vero::rtl::Trim(AId);
  d.NrRecibo = vero::rtl::Trim(ANrRecibo);
  d.TipoDownload = d.Id.empty() ? "PorNrRecibo" : "PorId";
  d.IdEmpregador = AIdEmpregador;
  if (!d.Executar()) d.GerarErro(d.Msg);
  return true;
}

void TWebServices::AguardarRetornoEnvio() {
  if (Aguardar) Aguardar(cEsperaRetornoEnvio);
}

}  // namespace vero::documents::esocial::webservices
