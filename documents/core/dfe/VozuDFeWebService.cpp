#include "documents/core/dfe/VozuDFeWebService.h"

#include <algorithm>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuLibXml2.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

constexpr const char* cAtributosEnvelope =
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"";

// The network's time-out number, whichever way the answer was to come.
constexpr int32_t cErroTimeOutRede = 10060;

// The envelope namespaces of SOAP 1.1 and 1.2.
constexpr std::string_view cNamespacesSoap[] = {"http://schemas.xmlsoap.org/soap/envelope/",
                                                "http://www.w3.org/2003/05/soap-envelope"};

// Whether the element is the one a key names: by local name with letter
// case ignored; a key with a prefix names the element of a SOAP envelope
// by its exact local name.
bool ElementoDaChave(const TElementoLocalizado& AElemento, std::string_view AChave) {
  const size_t doisPontos = AChave.rfind(':');
  if (doisPontos == std::string_view::npos) return vero::rtl::SameText(AElemento.NomeLocal, AChave);
  if (AElemento.NomeLocal != AChave.substr(doisPontos + 1)) return false;
  for (std::string_view ns : cNamespacesSoap)
    if (AElemento.URI == ns) return true;
  return false;
}

// A short excerpt of an answer for a message: its start, line breaks and
// other control characters as blanks.
// The shared excerpt, shorter, on one line.
std::string TrechoDaResposta(std::string_view AResposta) {
  std::string trecho = vero::foundation::TrechoResposta(AResposta, 200);
  for (char& c : trecho)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return trecho;
}

std::string MensagemDe(const std::exception& E) {
  if (const auto* e = dynamic_cast<const vero::rtl::Exception*>(&E)) return e->Message();
  return E.what();
}

}  // namespace

TDFeWebService::TDFeWebService(TVozuDFe* AOwner) : SoapEnvelopeAttributes(cAtributosEnvelope), FPDFeOwner(AOwner) {
  if (AOwner != nullptr) FPConfiguracoes = &AOwner->Configuracoes();
  Clear();
}

TDFeWebService::~TDFeWebService() = default;

bool TDFeWebService::UsaIntegrador() const {
  return FPDFeOwner != nullptr && FPDFeOwner->Integrador() != nullptr;
}

TVozuDFe& TDFeWebService::DFe() {
  if (FPDFeOwner == nullptr) throw EVozuDFeException("Componente DFe não informado");
  return *FPDFeOwner;
}

TConfiguracoes& TDFeWebService::Conf() { return DFe().Configuracoes(); }

void TDFeWebService::Clear() {
  DadosMsg.clear();
  RetornoWS.clear();
  RetWS.clear();
  Msg.clear();
  if (UsaIntegrador()) FPDFeOwner->Integrador()->Limpar();
}

void TDFeWebService::FazerLog(const std::string& AMsg, bool Exibir) {
  if (AMsg.empty()) return;
  bool tratado = false;
  if (FPDFeOwner != nullptr) FPDFeOwner->FazerLog(AMsg, tratado);
  if (!tratado && Exibir && FPConfiguracoes != nullptr && FPConfiguracoes->WebServices().Visualizar() &&
      OnMostrarMensagem)
    OnMostrarMensagem(AMsg);
}

void TDFeWebService::GerarErro(const std::string& AMsg, const std::exception* E) { DFe().GerarErro(AMsg, E); }

void TDFeWebService::InicializarServico() {
  Clear();
  DefinirURL();
  if (URL.empty()) GerarErro("URL não definida para: " + ClassName());
  DefinirServicoEAction();
  if (Servico.empty()) GerarErro("Servico não definido para: " + ClassName());
  if (SoapAction.empty()) GerarErro("SoapAction não definido para: " + ClassName());
  if (SoapAction == "*") SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
  Servico.clear();
  SoapAction.clear();
  GerarErro("DefinirServicoEAction não implementado para: " + ClassName());
}

void TDFeWebService::DefinirURL() { GerarErro("DefinirURL não implementado para: " + ClassName()); }

void TDFeWebService::DefinirDadosMsg() {
  DadosMsg.clear();
  GerarErro("DefinirDadosMsg não implementado para: " + ClassName());
}

void TDFeWebService::ConfigurarIntegrador() {
  if (!UsaIntegrador()) return;
  TVozuIntegrador& integrador = *FPDFeOwner->Integrador();
  integrador.Limpar();
  integrador.Parametros().SetValues("versaoDados", VersaoServico);
  integrador.Parametros().SetValues("cUF", std::to_string(Conf().WebServices().UFCodigo()));
}

void TDFeWebService::DefinirEnvelopeSoap() {
  const std::string& p = SoapVersion;
  std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + SoapEnvelopeAttributes + ">";
  if (!HeaderElement.empty())
    texto += "<" + p + ":Header><" + HeaderElement + " xmlns=\"" + Servico + "\">" + GerarCabecalhoSoap() + "</" +
             HeaderElement + "></" + p + ":Header>";
  // A signed body comes with its own declaration, which has no place inside
  // the envelope.
  texto += "<" + p + ":Body><" + BodyElement + " xmlns=\"" + Servico + "\">" +
           vero::foundation::RemoverDeclaracaoXML(DadosMsg) + "</" + BodyElement +
           "></" + p + ":Body></" + p + ":Envelope>";
  EnvelopeSoap = texto;
}

void TDFeWebService::SalvarEnvio() {
  if (ArqEnv.empty()) return;
  const std::string prefixo = GerarPrefixoArquivo();
  if (Conf().Geral().Salvar())
    DFe().GravarArquivo(prefixo + "-" + ArqEnv + ".xml", DadosMsg, "", XmlEstaAssinado(DadosMsg));
  if (Conf().WebServices().Salvar())
    DFe().GravarArquivo(prefixo + "-" + ArqEnv + "-soap.xml", EnvelopeSoap, "", XmlEstaAssinado(EnvelopeSoap));
}

void TDFeWebService::SalvarResposta() {
  NomeArquivoResposta.clear();
  if (ArqResp.empty()) return;
  const std::string prefixo = GerarPrefixoArquivo();
  if (Conf().Geral().Salvar()) {
    DFe().GravarArquivo(prefixo + "-" + ArqResp + ".xml", RetWS, "", true);
    NomeArquivoResposta = prefixo + "-" + ArqResp + ".xml";
  }
  if (Conf().WebServices().Salvar()) DFe().GravarArquivo(prefixo + "-" + ArqResp + "-soap.xml", RetornoWS, "", true);
}

void TDFeWebService::Transmitir(int32_t& AHttpCode, int32_t& AInternalCode) {
  TVozuDFe& dfe = DFe();
  if (dfe.OnTransmit) {
    dfe.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, AHttpCode, AInternalCode);
    if (AInternalCode != 0) throw EVozuDFeException("Erro ao Transmitir");
  } else if (UsaIntegrador()) {
    TVozuIntegrador& integrador = *dfe.Integrador();
    integrador.Parametros().SetValues("dados", vero::foundation::EncodeBase64(EnvelopeSoap));
    integrador.Enviar(true);
    const auto& campos = integrador.Respostas();
    if (campos.Count() >= 7) {
      const std::string& resposta = campos[6];
      RetornoWS = vero::foundation::TextoEhBase64(resposta) ? vero::foundation::DecodeBase64(resposta) : resposta;
    } else if (campos.Count() >= 3) {
      throw EVozuDFeException(CreateTexto, campos[2]);
    } else {
      throw EVozuDFeException("Resposta do Integrador inválida");
    }
  } else {
    TDFeSSL& ssl = dfe.SSL();
    try {
      RetornoWS = ssl.Enviar(EnvelopeSoap, URL, SoapAction, MimeType, AuthorizationHeader, ValidarStatusCode);
    } catch (...) {
      AHttpCode = ssl.HTTPResultCode();
      AInternalCode = ssl.InternalErrorCode();
      throw;
    }
    AHttpCode = ssl.HTTPResultCode();
    AInternalCode = ssl.InternalErrorCode();
  }
}

void TDFeWebService::EnviarDados() {
  RetWS.clear();
  RetornoWS.clear();

  TCertificadosConf& certificados = Conf().Certificados();
  if ((!certificados.NumeroSerie().empty() || !certificados.DadosPFX().empty() ||
       !certificados.ArquivoPFX().empty()) &&
      certificados.VerificarValidade()) {
    const vero::rtl::TDateTime vencimento = DFe().SSL().CertDataVenc();
    if (vencimento < vero::rtl::Now())
      throw EVozuDFeException(CreateTexto, "Data de Validade do Certificado já expirou: " +
                                               vero::foundation::FormatDateBr(vencimento));
  }

  // A signed envelope keeps its bytes: re-encoding would break the
  // signature.
  if (MimeType.empty() || vero::rtl::LowerCase(MimeType).find("xml") != std::string::npos)
    if (!EnvelopeSoap.empty() && !XmlEstaAssinado(EnvelopeSoap))
      EnvelopeSoap = vero::foundation::ConverteXMLtoUTF8(EnvelopeSoap);

  bool retentar = false;
  do {
    retentar = false;
    bool tratado = false;
    RetWS.clear();
    RetornoWS.clear();
    int32_t httpCode = 0, internalCode = 0;
    FPCodigoHTTP = 0;
    try {
      Transmitir(httpCode, internalCode);
      FPCodigoHTTP = httpCode;
    } catch (const std::exception&) {
      FPCodigoHTTP = httpCode;
      if (DFe().OnTransmitError)
        DFe().OnTransmitError(httpCode, internalCode, URL, EnvelopeSoap, SoapAction, retentar, tratado);
      if (internalCode == cErroTimeOutRede) throw EVozuDFeExceptionTimeOut("Connection Time Out");
      if (!retentar && !tratado) throw;
    }
  } while (retentar);
}

bool TDFeWebService::TratarResposta() {
  GerarErro("TratarResposta não implementado para: " + ClassName());
  return false;
}

void TDFeWebService::FinalizarServico() {}

void TDFeWebService::VerificarSemResposta() {
  if (!RetWS.empty()) return;
  std::string texto = "Erro ao obter resposta do webservice.";
  if (!RetornoWS.empty()) texto += "\r\n" + vero::foundation::TrechoResposta(RetornoWS);
  throw EVozuDFeException(CreateTexto, texto);
}

void TDFeWebService::ConferirResposta() {
  const std::string http = FPCodigoHTTP > 0 ? " (HTTP " + std::to_string(FPCodigoHTTP) + ")" : std::string();
  auto recusar = [&](const std::string& AFalta) {
    throw EVozuDFeException(CreateTexto, "Erro ao obter resposta do webservice.\r\n" + AFalta + http + ": " +
                                             TrechoDaResposta(RetornoWS));
  };
  // Nothing came: the base's own text says so, and the status when it was
  // no success (a redirect not followed, an error page without a body).
  if (vero::rtl::Trim(RetornoWS).empty()) {
    if (FPCodigoHTTP > 0 && (FPCodigoHTTP < 200 || FPCodigoHTTP > 202))
      throw EVozuDFeException(CreateTexto, "Erro ao obter resposta do webservice.\r\nResposta vazia" + http + ".");
    throw EVozuDFeException(CreateTexto, "Erro ao obter resposta do webservice.");
  }
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(RetornoWS);
  } catch (const std::exception&) {
    recusar("A resposta não é XML");
  }
  const std::vector<std::string> elementos = ElementosResposta();
  if (elementos.empty() || !ConteudoResposta(elementos).empty()) return;
  std::string nomes;
  for (const std::string& e : elementos) nomes += (nomes.empty() ? "" : " ou ") + e;
  recusar("A resposta não traz o elemento " + nomes);
}

void TDFeWebService::ConferirChaveDaResposta(const std::vector<std::string>& APedidas, const std::string& ARecebida) {
  const std::string recebida = vero::rtl::Trim(ARecebida);
  if (recebida.empty()) return;
  std::vector<std::string> pedidas;
  for (const std::string& p : APedidas) {
    const std::string chave = vero::rtl::Trim(p);
    if (chave == recebida) return;
    if (std::find(pedidas.begin(), pedidas.end(), chave) == pedidas.end()) pedidas.push_back(chave);
  }
  std::string lista;
  for (const std::string& p : pedidas) lista += (lista.empty() ? "" : ", ") + p;
  throw EVozuDFeException(CreateTexto, "Resposta de outro documento: " +
                                           std::string(pedidas.size() > 1 ? "chaves pedidas " : "chave pedida ") +
                                           lista + ", chave recebida " + recebida + ".");
}

std::string TDFeWebService::ConteudoResposta(const std::vector<std::string>& AChaves) const {
  const auto elementos = LocalizarElementosLibXml2(RetornoWS);
  if (!elementos) return vero::foundation::SeparaDadosArray(AChaves, RetornoWS);
  for (const std::string& chave : AChaves)
    for (const TElementoLocalizado& e : *elementos) {
      if (!ElementoDaChave(e, chave)) continue;
      // The first element of the name decides, as the text search does.
      std::string conteudo = vero::rtl::Trim(std::string_view(RetornoWS).substr(e.Inicio, e.Fim - e.Inicio));
      if (!conteudo.empty()) return conteudo;
      break;
    }
  return {};
}

std::string TDFeWebService::ObterUrlWsdl() { return DFe().ObterNameSpaceURI() + "/wsdl/"; }

void TDFeWebService::AssinarXML(const std::string& AXML, const std::string& docElement,
                                const std::string& infElement, const std::string& MsgErro,
                                const std::string& SignatureNode, const std::string& SelectionNamespaces,
                                const std::string& IdSignature) {
  try {
    DadosMsg = DFe().SSL().Assinar(AXML, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
  } catch (const std::exception& E) {
    GerarErro((MsgErro.empty() ? std::string() : MsgErro + "\r\n") + MensagemDe(E));
  }
}

std::string TDFeWebService::GerarMsgLog() { return {}; }

std::string TDFeWebService::GerarMsgErro(const std::exception&) { return {}; }

std::string TDFeWebService::GerarCabecalhoSoap() { return GerarUFSoap() + GerarVersaoDadosSoap(); }

std::string TDFeWebService::GerarVersaoDadosSoap() {
  GerarErro("GerarVersaoDadosSoap não implementado para: " + ClassName());
  return {};
}

std::string TDFeWebService::GerarUFSoap() {
  return "<cUF>" + std::to_string(Conf().WebServices().UFCodigo()) + "</cUF>";
}

std::string TDFeWebService::GerarPrefixoArquivo() {
  return vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
}

void TDFeWebService::ConfigurarRespostas(TGeradorOpcoes& AOpcoes) {
  TConfiguracoes& conf = Conf();
  AOpcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
  AOpcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
  AOpcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
  AOpcoes.IdentarXML = conf.Geral().IdentarXML();
  AOpcoes.QuebraLinha = conf.WebServices().QuebradeLinha();
  vero::foundation::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
}

void TDFeWebService::ConfigurarGerador(TVozuXmlWriterOptions& AOpcoes) {
  TConfiguracoes& conf = Conf();
  AOpcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
  AOpcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
  AOpcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
  AOpcoes.IdentarXML = conf.Geral().IdentarXML();
  AOpcoes.QuebraLinha = conf.WebServices().QuebradeLinha();
  vero::foundation::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
}

bool TDFeWebService::Executar() {
  bool resultado = false;
  FazerLog("Inicio " + ClassName(), false);
  InicializarServico();

  // Log and answer files are written whatever the sending and the family's
  // reading of the answer did.
  auto registrar = [this] {
    FazerLog(GerarMsgLog(), true);
    SalvarResposta();
  };
  try {
    DefinirDadosMsg();
    if (UsaIntegrador()) ConfigurarIntegrador();
    DefinirEnvelopeSoap();
    SalvarEnvio();
    try {
      try {
        EnviarDados();
        ConferirResposta();
        resultado = TratarResposta();
        if (DFe().OnTransmitted) DFe().OnTransmitted(EnvelopeSoap, DFe().SSL().HTTPResultCode());
      } catch (...) {
        registrar();
        throw;
      }
      registrar();
    } catch (const EVozuDFeException& E) {
      bool tratado = false;
      DFe().FazerLog("ERRO: " + E.Message(), tratado);
      if (!tratado) throw;
    } catch (const std::exception& E) {
      GerarErro(GerarMsgErro(E), &E);
    }
  } catch (...) {
    FinalizarServico();
    throw;
  }
  FinalizarServico();
  return resultado;
}

}  // namespace vero::documents
