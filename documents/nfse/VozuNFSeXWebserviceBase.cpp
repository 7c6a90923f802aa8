#include "documents/nfse/VozuNFSeXWebserviceBase.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "foundation/json/VozuJSON.h"
#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using conv::TMetodo;

constexpr std::string_view cNamespaceSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view cNamespaceSoap12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr std::string_view cMimeJson = "application/json";

struct TNomesArquivo {
  TMetodo Metodo;
  const char* Envio;
  const char* Retorno;
};

constexpr TNomesArquivo cNomesArquivo[] = {
    {TMetodo::tmRecepcionar, "env-lot", "rec"},
    {TMetodo::tmConsultarSituacao, "con-sit", "sit"},
    {TMetodo::tmConsultarLote, "con-lot", "lista-nfse-con-lot"},
    {TMetodo::tmConsultarNFSePorRps, "con-nfse-rps", "comp-nfse"},
    {TMetodo::tmConsultarNFSe, "con-nfse", "lista-nfse-con"},
    {TMetodo::tmConsultarNFSePorFaixa, "con-nfse-fai", "lista-nfse-fai"},
    {TMetodo::tmConsultarNFSeServicoPrestado, "con-nfse-ser-pres", "lista-nfse-ser-pres"},
    {TMetodo::tmConsultarNFSeServicoTomado, "con-nfse-ser-tom", "lista-nfse-ser-tom"},
    {TMetodo::tmCancelarNFSe, "ped-can", "can"},
    {TMetodo::tmGerar, "ger-nfse", "lista-nfse-ger"},
    {TMetodo::tmGerarLote, "request", "response"},
    {TMetodo::tmRecepcionarSincrono, "env-lot-sinc", "lista-nfse-sinc"},
    {TMetodo::tmSubstituirNFSe, "ped-sub", "sub"},
    {TMetodo::tmAbrirSessao, "abr-ses", "ret-abr"},
    {TMetodo::tmFecharSessao, "fec-ses", "ret-fec"},
    {TMetodo::tmTeste, "env-lot-teste", "rec-teste"},
    {TMetodo::tmTodos, "request", "response"},
    {TMetodo::tmGerarToken, "ped-token", "ret-token"},
    {TMetodo::tmEnviarEvento, "env-eve", "eve"},
    {TMetodo::tmConsultarEvento, "con-eve", "eve"},
    {TMetodo::tmConsultarDFe, "con-dfe", "dfe"},
    {TMetodo::tmConsultarParam, "con-param", "param"},
    {TMetodo::tmConsultarSeqRps, "con-seqrps", "seqrps"},
    {TMetodo::tmConsultarLinkNFSe, "con-link", "link"},
    {TMetodo::tmConsultarNFSePorChave, "con-nfse-chv", "lista-nfse-chv"},
    {TMetodo::tmObterDANFSE, "con-nfse-chv", "lista-nfse-chv"},
};

[[noreturn]] void NaoImplementado(const char* ANomeServico) {
  throw EVozuDFeException(CreateTexto, vero::rtl::Format(err_nao_imp, {std::string(ANomeServico)}));
}

// Leading and trailing characters below code 33 removed.
std::string AparaControles(std::string_view s) {
  size_t i = 0, f = s.size();
  while (i < f && static_cast<unsigned char>(s[i]) < 33) ++i;
  while (f > i && static_cast<unsigned char>(s[f - 1]) < 33) --f;
  return std::string(s.substr(i, f - i));
}

std::string SubstituirTodos(std::string s, std::string_view de, std::string_view para) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

std::string RemoverCaractere(std::string s, char c) {
  std::erase(s, c);
  return s;
}

// The upper-case hexadecimal form, eight digits, of a random integer from 0
// to 2147483646.
std::string HexAleatorio() {
  static std::mt19937 gerador{std::random_device{}()};
  std::uniform_int_distribution<int32_t> faixa(0, 2147483646);
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(faixa(gerador)));
  return hex;
}

// A line break would end the part's header line there: the file name
// (a caller's batch number, say) carries it percent-encoded, as browsers
// write form-data names.
std::string ComAspas(std::string_view s) {
  std::string t = SubstituirTodos(std::string(s), "\"", "\"\"");
  t = SubstituirTodos(t, "\r", "%0D");
  t = SubstituirTodos(t, "\n", "%0A");
  return "\"" + t + "\"";
}

std::string MimeMultipart(const std::string& ABoundary) { return "multipart/form-data; boundary=" + ComAspas(ABoundary); }

std::string EnvelopeSoap(std::string_view ANamespace, const std::string& Message, const std::string& SoapHeader,
                         const std::vector<std::string>& Namespaces) {
  std::string r = "<soapenv:Envelope xmlns:soapenv=\"";
  r += ANamespace;
  r += "\"";
  for (const std::string& ns : Namespaces) r += " " + ns;
  r += ">";
  r += SoapHeader.empty() ? std::string("<soapenv:Header/>") : "<soapenv:Header>" + SoapHeader + "</soapenv:Header>";
  r += "<soapenv:Body>" + Message + "</soapenv:Body></soapenv:Envelope>";
  return r;
}

constexpr const char* cCRLF = "\r\n";

std::string FormularioCredenciais(const std::string& ABoundary, const std::string& AUsuario,
                                  const std::string& ASenha, const std::string& ANomeArquivo,
                                  const std::string& Message) {
  return "--" + ABoundary + cCRLF + "Content-Disposition: form-data; name=\"login\"" + cCRLF + cCRLF + AUsuario +
         cCRLF + "--" + ABoundary + cCRLF + "Content-Disposition: form-data; name=\"senha\"" + cCRLF + cCRLF +
         ASenha + cCRLF + "--" + ABoundary + cCRLF + "Content-Disposition: form-data; name=\"f1\"; filename=" +
         ComAspas(ANomeArquivo) + cCRLF + "Content-Type: text/xml" + cCRLF + cCRLF + Message + cCRLF + "--" +
         ABoundary + "--" + cCRLF;
}

}  // namespace

std::string FormularioArquivo(const std::string& ABoundary, const std::string& ANomeArquivo,
                              const std::string& Message) {
  // Unquoted here: a line break in the name is encoded all the same, or it
  // would end the part's header line.
  std::string nome = SubstituirTodos(ANomeArquivo, "\r", "%0D");
  nome = SubstituirTodos(nome, "\n", "%0A");
  return "--" + ABoundary + cCRLF + "Content-Type: text/xml; charset=Cp1252; name=" + nome + cCRLF +
         "Content-Transfer-Encoding: binary" + cCRLF + "Content-Disposition: form-data; name=" +
         ComAspas(ANomeArquivo) + "; filename=" + ComAspas(ANomeArquivo) + cCRLF + cCRLF + Message + cCRLF + "--" +
         ABoundary + "--" + cCRLF;
}

// ======== TVozuNFSeXWebservice ========

TVozuNFSeXWebservice::TVozuNFSeXWebservice(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                                           const std::string& AMetodoHTTP)
    : MetodoHTTP(AMetodoHTTP), Componente(AOwner), URL(AURL) {
  if (AOwner != nullptr) Configuracoes = &AOwner->Configuracoes();
  NomeArqEnvio = "request";
  NomeArqRetorno = "response";
  for (const TNomesArquivo& n : cNomesArquivo)
    if (n.Metodo == AMetodo) {
      NomeArqEnvio = n.Envio;
      NomeArqRetorno = n.Retorno;
    }
}

TVozuNFSeX& TVozuNFSeXWebservice::NFSe() const {
  if (Componente == nullptr) throw EVozuDFeException("Componente VozuNFSeX não informado");
  return *Componente;
}

TConfiguracoesNFSe& TVozuNFSeXWebservice::Conf() const {
  if (Configuracoes == nullptr) return NFSe().Configuracoes();
  return *Configuracoes;
}

TConfigGeral& TVozuNFSeXWebservice::ConfigGeral() const {
  IVozuNFSeXProvider* provedor = NFSe().Provider();
  if (provedor == nullptr) throw EVozuDFeException("Nenhum provedor selecionado");
  return provedor->GetConfigGeral();
}

void TVozuNFSeXWebservice::FazerLog(const std::string& AMsg, bool) {
  // Headless: nothing is shown in a message box, the log has it all.
  if (AMsg.empty()) return;
  bool tratado = false;
  NFSe().FazerLog(AMsg, tratado);
}

void TVozuNFSeXWebservice::GerarException(const std::string& AMsg, const std::exception* E) {
  NFSe().GerarErro(AMsg, E);
}

std::string TVozuNFSeXWebservice::ExtrairBody(const std::string& ARetorno) {
  // The element kept tells whether there is one, also with empty content.
  if (vero::foundation::SeparaDados(ARetorno, "Body", true).empty()) return ARetorno;
  return vero::foundation::SeparaDados(ARetorno, "Body");
}

std::string TVozuNFSeXWebservice::GerarPrefixoArquivo() {
  if (!PrefixoArquivo.empty()) return vero::foundation::TiraPontos(PrefixoArquivo);
  return vero::rtl::FormatDateTime("yyyymmddhhnnss", NFSe().Agora());
}

void TVozuNFSeXWebservice::Salvar(const std::string& ANome, const std::string& ATexto, bool AModoXml) {
  PrefixoArquivo = GerarPrefixoArquivo();
  const std::string nome = PrefixoArquivo + "-" + ANome;
  if (!AModoXml) {
    GravarArquivoTexto(nome, ATexto, PastaArquivos);
    return;
  }
  std::string texto = ATexto;
  if (!vero::foundation::XMLDeclaraUTF8(texto)) texto = vero::foundation::RemoverDeclaracaoXML(texto, true);
  NFSe().GravarArquivo(nome, texto, PastaArquivos, true);
}

void TVozuNFSeXWebservice::SalvarEnvio(const std::string& ADadosSoap, const std::string& ADadosMsg) {
  if (NomeArqEnvio.empty()) return;
  const TConfigGeral& geral = ConfigGeral();
  const std::string extMsg(ExtensaoFormatoArquivo(geral.FormatoEnvio));
  const std::string extSoap(ExtensaoFormatoArquivo(geral.FormatoEnvioSoap));
  const bool xml = geral.FormatoEnvio == TFormatoArquivo::tfaXml;
  const std::string mensagem = xml ? ADadosMsg : vero::foundation::RemoverDeclaracaoXML(ADadosMsg, true);
  if (Conf().Geral().Salvar()) Salvar(NomeArqEnvio + extMsg, mensagem, xml);
  if (Conf().WebServices().Salvar()) Salvar(NomeArqEnvio + "-soap" + extSoap, ADadosSoap, xml);
}

void TVozuNFSeXWebservice::SalvarRetornoSoap(const std::string& ADadosSoap) {
  if (NomeArqRetorno.empty()) return;
  const TConfigGeral& geral = ConfigGeral();
  const std::string ext(ExtensaoFormatoArquivo(geral.FormatoRetornoSoap));
  const bool xml = geral.FormatoRetornoSoap == TFormatoArquivo::tfaXml;
  std::string texto = ADadosSoap;
  if (!xml && NFSe().WebService().ConsultaNFSe.InfConsultaNFSe().tpRetorno != conv::TtpRetorno::trPDF)
    texto = vero::foundation::RemoverDeclaracaoXML(texto, true);
  if (Conf().WebServices().Salvar()) Salvar(NomeArqRetorno + "-soap" + ext, texto, xml);
}

void TVozuNFSeXWebservice::SalvarRetorno(const std::string& ADadosMsg) {
  if (NomeArqRetorno.empty()) return;
  const TConfigGeral& geral = ConfigGeral();
  const std::string ext(ExtensaoFormatoArquivo(geral.FormatoRetorno));
  const bool xml = geral.FormatoRetorno == TFormatoArquivo::tfaXml;
  std::string texto = ADadosMsg;
  if (!xml && !vero::foundation::ConteudoEhPDF(texto)) texto = vero::foundation::RemoverDeclaracaoXML(texto, true);
  if (Conf().Geral().Salvar()) Salvar(NomeArqRetorno + ext, texto, xml);
}

bool TVozuNFSeXWebservice::GravarArquivoTexto(const std::string& NomeArquivo, const std::string& Conteudo,
                                              const std::string& Dir) {
  try {
    const std::string arquivo = vero::rtl::ExtractFileName(NomeArquivo);
    if (arquivo.empty()) throw EVozuDFeException("Nome de arquivo não informado");
    std::string pasta = vero::rtl::ExtractFilePath(NomeArquivo);
    if (pasta.empty()) pasta = Dir;
    if (pasta.empty()) pasta = Conf().Arquivos().PathSalvar();
    pasta = vero::rtl::IncludeTrailingPathDelimiter(pasta);
    const std::string texto = SubstituirTodos(Conteudo, "<-><->", "");
    if (!vero::rtl::DirectoryExists(pasta) && !vero::rtl::ForceDirectories(pasta))
      throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {pasta}));
    vero::foundation::GravarTextoArquivo(pasta + arquivo, texto, false, false);
    return true;
  } catch (const std::exception& E) {
    GerarException("Erro ao salvar.", &E);
  }
  return false;
}

void TVozuNFSeXWebservice::DefinirHeaders(vero::foundation::THttpHeader& AHeaders) {
  if (ConfigGeral().EnviarChaveAutorizacao)
    AHeaders.AddHeader("Authorization", Conf().Geral().Emitente().WSChaveAutoriz);
}

std::string TVozuNFSeXWebservice::ExtrairRetorno(const std::string& ARetorno,
                                                 const std::vector<std::string>& ResponseTag) {
  fArvoreRetorno = {};
  const std::string texto = TratarXmlRetornado(ARetorno);
  if (texto.empty()) return {};
  if (!vero::foundation::TextoPareceXML(texto)) return texto;
  if (ResponseTag.empty()) return texto;

  auto documento = std::make_shared<TVozuXmlDocument>();
  documento->LoadFromXml(texto);
  VerificarErroNoRetorno(*documento);
  TVozuXmlNode* raiz = documento->Root();
  if (raiz == nullptr) return {};
  // The answer's text is read again by the provider: its tree goes along,
  // cut from this one, so that it is not parsed twice.
  const auto guardar = [&](TVozuXmlNode* ANo) {
    std::string r = ANo->OuterXml();
    if (documento->ReduzirA(ANo)) fArvoreRetorno = {r, documento};
    return r;
  };
  if (raiz->Name() == "a") return guardar(raiz);

  TVozuXmlNode* achado = raiz;
  for (const std::string& nome : ResponseTag) {
    achado = achado->ChildNodes().FindLocal(nome);
    if (achado == nullptr) break;
  }
  if (achado == nullptr) {
    achado = raiz->ChildNodes().FindLocal(ResponseTag.front());
    if (achado == nullptr) achado = raiz;
  }
  return guardar(achado);
}

std::string TVozuNFSeXWebservice::TratarXmlRetornado(const std::string& aXML) { return ExtrairBody(aXML); }

void TVozuNFSeXWebservice::VerificarErroNoRetorno(const TVozuXmlDocument& ADocument) {
  TVozuXmlNode* raiz = ADocument.Root();
  if (raiz == nullptr) return;
  TVozuXmlNode* falha = raiz->LocalName() == NoFalha ? raiz : raiz->ChildNodes().FindLocal(NoFalha);
  if (falha == nullptr) return;
  auto ler = [falha](const std::string& ANome) {
    const TVozuXmlNode* no = falha->ChildNodes().FindLocal(ANome);
    return no == nullptr ? std::string() : AparaControles(no->Content());
  };
  const std::string codigo = ler(NoCodigoFalha);
  const std::string mensagem = ler(NoMensagemFalha);
  std::string texto;
  if (!codigo.empty() || !mensagem.empty())
    texto = (codigo.empty() ? std::string("999") : codigo) + " - " +
            (mensagem.empty() ? std::string("Erro Desconhecido.") : mensagem);
  else
    texto = ler("Code") + " - " + ler("Reason") + " - " + ler("Detail");
  throw EVozuDFeException(CreateTexto, texto);
}

void TVozuNFSeXWebservice::VerificarValidadeCertificado() {
  TDFeSSL& ssl = NFSe().SSL();
  const bool usar = ConfigGeral().UseCertificateHTTP;
  ssl.SetUseCertificateHTTP(usar);
  const TCertificadosConf& certificados = Conf().Certificados();
  if (!usar || !certificados.VerificarValidade()) return;
  if (certificados.ArquivoPFX().empty() && certificados.DadosPFX().empty() && certificados.NumeroSerie().empty())
    return;
  const vero::rtl::TDateTime vencimento = ssl.CertDataVenc();
  if (vero::rtl::Now() > vencimento)
    throw EVozuDFeException(CreateTexto, "Data de Validade do Certificado já expirou: " +
                                             vero::foundation::FormatDateBr(vencimento));
}

void TVozuNFSeXWebservice::EnviarDados(const std::string& SoapAction) {
  TVozuNFSeX& nfse = NFSe();
  bool retentar = true;
  while (retentar) {
    retentar = false;
    bool tratado = false;
    RetornoWS.clear();
    int32_t httpCode = 0, internalCode = 0;
    try {
      if (nfse.OnTransmit) {
        nfse.OnTransmit(EnvioWS, URL, SoapAction, MimeType, RetornoWS, httpCode, internalCode);
        CodigoHTTP = httpCode;
        if (internalCode != 0) throw EVozuDFeException("Erro ao Transmitir");
      } else {
        Transmitir(httpCode, internalCode);
        CodigoHTTP = httpCode;
      }
    } catch (const std::exception&) {
      CodigoHTTP = httpCode;
      if (nfse.OnTransmitError)
        nfse.OnTransmitError(httpCode, internalCode, URL, EnvioWS, SoapAction, retentar, tratado);
      if (!retentar && !tratado) throw;
    }
  }
}

void TVozuNFSeXWebservice::Transmitir(int32_t& AHttpCode, int32_t& AInternalCode) {
  PrepararHTTP();
  try {
    try {
      Http->Executar();
    } catch (...) {
      AHttpCode = Http->HTTPResultCode;
      AInternalCode = Http->InternalErrorCode;
      throw;
    }
    AHttpCode = Http->HTTPResultCode;
    AInternalCode = Http->InternalErrorCode;
    RetornoWS = Http->DataResp;
    if (RetornoWS.empty()) throw EVozuDFeException("WebService retornou um XML vazio.");
    if (vero::foundation::TextoPareceXML(RetornoWS)) VerificarResultCode();
  } catch (const std::exception& E) {
    // The transport's own failure is its last error already: said once.
    std::string causa = Http->ObterUltimoErro();
    std::string motivo = E.what();
    // Nor may the transport's words show a secret of the address.
    if (!URLMascarada.empty())
      for (std::string* t : {&causa, &motivo})
        for (size_t p = t->find(URL); p != std::string::npos; p = t->find(URL, p + URLMascarada.size()))
          t->replace(p, URL.size(), URLMascarada);
    throw EVozuDFeException(CreateTexto,
                            vero::rtl::Format("Erro Interno: %d\r\nErro HTTP: %d\r\nURL: %s",
                                              {AInternalCode, AHttpCode,
                                               URLMascarada.empty() ? Http->URL : URLMascarada}) +
                                "\r\n" + causa + (motivo == causa ? std::string() : "\r\n" + motivo));
  }
}

void TVozuNFSeXWebservice::PrepararHTTP() {
  TDFeSSL& ssl = NFSe().SSL();
  if (Http == nullptr) Http = &ssl.SSLHttpClass();
  // The back-end presents the certificate it holds: load it first, as
  // the document core does before its own sends.
  if (ssl.UseCertificateHTTP() &&
      (!ssl.ArquivoPFX().empty() || !ssl.DadosPFX().empty() || !ssl.NumeroSerie().empty() || !ssl.URLPFX().empty()))
    ssl.CarregarCertificadoSeNecessario();
  Http->URL = URL;
  Http->Method = MetodoHTTP;
  Http->MimeType = MimeType;
  DefinirHeaders(Http->HeaderReq);
  if (MetodoHTTP == "POST") Http->DataReq = EnvioWS;
}

void TVozuNFSeXWebservice::VerificarResultCode() {
  if (!vero::foundation::XMLDeclaraUTF8(RetornoWS)) return;
  const int32_t codigo = Http->HTTPResultCode;
  if (codigo == 200 || codigo == 201 || codigo == 202) return;
  TVozuXmlDocument documento;
  documento.LoadFromXml(RetornoWS);
  VerificarErroNoRetorno(documento);
}

void TVozuNFSeXWebservice::PrepararBackEnd() {
  Http = &NFSe().SSL().SSLHttpClass();
  Http->Clear();
}

// A SOAP 1.1 request carries the header even for an operation without an
// action, as the quoted empty string (WS-I Basic Profile): a bare "SOAPAction:"
// line is dropped on the way out.
std::string TVozuNFSeXWebservice::AcaoSoap11(const std::string& SoapAction) {
  return SoapAction.empty() ? "\"\"" : SoapAction;
}

void TVozuNFSeXWebservice::DefinirSoapAction(const std::string& SoapAction) {
  Http->HeaderReq.AddHeader("SOAPAction", SoapAction);
}

// ---- operation slots ----

std::string TVozuNFSeXWebservice::RecepcionarLoteRps(const std::string&, const std::string&) {
  NaoImplementado("Recepcionar");
}
std::string TVozuNFSeXWebservice::ConsultarLoteRps(const std::string&, const std::string&) {
  NaoImplementado("Consultar Lote");
}
std::string TVozuNFSeXWebservice::ConsultarSituacaoLoteRps(const std::string&, const std::string&) {
  NaoImplementado("Consultar Situação");
}
std::string TVozuNFSeXWebservice::ConsultarNFSePorRps(const std::string&, const std::string&) {
  NaoImplementado("Consultar NFSe Por RPS");
}
std::string TVozuNFSeXWebservice::ConsultarNFSe(const std::string&, const std::string&) {
  NaoImplementado("Consultar NFSe");
}
std::string TVozuNFSeXWebservice::ConsultarNFSePorChave(const std::string&, const std::string&) {
  NaoImplementado("Consultar NFSe Por Chave");
}
std::string TVozuNFSeXWebservice::ConsultarNFSePorFaixa(const std::string&, const std::string&) {
  NaoImplementado("Consultar NFSe Por Faixa");
}
std::string TVozuNFSeXWebservice::ConsultarNFSeServicoPrestado(const std::string&, const std::string&) {
  NaoImplementado("Consultar Serviço Prestado NFSe");
}
std::string TVozuNFSeXWebservice::ConsultarNFSeServicoTomado(const std::string&, const std::string&) {
  NaoImplementado("Consultar Serviço Tomado NFSe");
}
std::string TVozuNFSeXWebservice::ConsultarLinkNFSe(const std::string&, const std::string&) {
  NaoImplementado("Consultar Link NFSe");
}
std::string TVozuNFSeXWebservice::CancelarNFSe(const std::string&, const std::string&) {
  NaoImplementado("Cancelar");
}
std::string TVozuNFSeXWebservice::GerarNFSe(const std::string&, const std::string&) {
  NaoImplementado("Gerar NFSe");
}
std::string TVozuNFSeXWebservice::RecepcionarLoteRpsSincrono(const std::string&, const std::string&) {
  NaoImplementado("Recepcionar Síncrono");
}
std::string TVozuNFSeXWebservice::SubstituirNFSe(const std::string&, const std::string&) {
  NaoImplementado("Substituir NFSe");
}
std::string TVozuNFSeXWebservice::GerarToken(const std::string&, const std::string&) {
  NaoImplementado("Gerar Token");
}
std::string TVozuNFSeXWebservice::AbrirSessao(const std::string&, const std::string&) {
  NaoImplementado("Abrir Sessão");
}
std::string TVozuNFSeXWebservice::FecharSessao(const std::string&, const std::string&) {
  NaoImplementado("Fechar Sessão");
}
std::string TVozuNFSeXWebservice::TesteEnvio(const std::string&, const std::string&) {
  NaoImplementado("Teste Envio");
}
std::string TVozuNFSeXWebservice::EnviarEvento(const std::string&, const std::string&) {
  NaoImplementado("Enviar Evento");
}
std::string TVozuNFSeXWebservice::ConsultarEvento(const std::string&, const std::string&) {
  NaoImplementado("Consultar Evento");
}
std::string TVozuNFSeXWebservice::ConsultarDFe(const std::string&, const std::string&) {
  NaoImplementado("Consultar DFe");
}
std::string TVozuNFSeXWebservice::ConsultarParam(const std::string&, const std::string&) {
  NaoImplementado("Consultar Parâmetro");
}
std::string TVozuNFSeXWebservice::ConsultarSeqRps(const std::string&, const std::string&) {
  NaoImplementado("Consultar Sequencial RPS");
}
std::string TVozuNFSeXWebservice::ObterDANFSE(const std::string&, const std::string&) {
  NaoImplementado("Obter DANFSE");
}

// ---- the common send ----

std::string TVozuNFSeXWebservice::Executar(const std::string& SoapAction, const std::string& Message,
                                           const std::vector<std::string>& ResponseTag,
                                           const std::vector<std::string>& Namespaces) {
  return ExecutarComHeader(SoapAction, Message, "", ResponseTag, Namespaces);
}

std::string TVozuNFSeXWebservice::ExecutarComHeader(const std::string& SoapAction, const std::string& Message,
                                                    const std::string& SoapHeader,
                                                    const std::vector<std::string>& ResponseTag,
                                                    const std::vector<std::string>& Namespaces) {
  EnvioWSSalvo.clear();
  EnvioWS = DefinirEnvelopeSoap(Message, SoapAction, SoapHeader, Namespaces);
  SalvarEnvio(EnvioWSSalvo.empty() ? EnvioWS : EnvioWSSalvo, MensagemEnvio);
  VerificarValidadeCertificado();
  EnviarDados(SoapAction);
  SalvarRetornoSoap(RetornoWS);
  CodigoHtml = ExtrairCodigoHtml(RetornoWS);
  const std::string resultado = ExtrairRetorno(RetornoWS, ResponseTag);
  SalvarRetorno(resultado);
  return resultado;
}

std::string TVozuNFSeXWebservice::ObterUrlBase() const {
  if (URL.empty()) return {};
  const size_t esquema = URL.find("//");
  const size_t barra = esquema == std::string::npos ? URL.find('/') : URL.find('/', esquema + 2);
  if (barra == std::string::npos) return URL;
  return URL.substr(0, barra + 1);
}

std::string TVozuNFSeXWebservice::ExtrairCodigoHtml(const std::string& ARetorno) {
  static constexpr std::string_view abre = "<codigo_html>", fecha = "</codigo_html>";
  const size_t inicio = ARetorno.find(abre);
  if (inicio == std::string::npos) return {};
  const size_t fim = ARetorno.find(fecha);
  std::string resultado = fim != std::string::npos && fim > inicio ? ARetorno.substr(inicio, fim - inicio) : "";
  resultado += fecha;
  resultado = SubstituirTodos(resultado, "&lt;", "<");
  resultado = SubstituirTodos(resultado, "&gt;", ">");
  return SubstituirTodos(resultado, "&quot;", "\"");
}

// ======== transports ========

TVozuNFSeXWebserviceSoap11::TVozuNFSeXWebserviceSoap11(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebservice(AOwner, AMetodo, AURL, AMetodoHTTP) {
  MimeType = AMimeType;
}

std::string TVozuNFSeXWebserviceSoap11::DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                                            const std::string& SoapHeader,
                                                            const std::vector<std::string>& Namespaces) {
  std::string corpo =
      vero::foundation::NativeStringToUTF8(EnvelopeSoap(cNamespaceSoap11, Message, SoapHeader, Namespaces));
  PrepararBackEnd();
  DefinirSoapAction(AcaoSoap11(SoapAction));
  return corpo;
}

TVozuNFSeXWebserviceSoap12::TVozuNFSeXWebserviceSoap12(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebservice(AOwner, AMetodo, AURL, AMetodoHTTP) {
  MimeType = AMimeType;
}

std::string TVozuNFSeXWebserviceSoap12::DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                                            const std::string& SoapHeader,
                                                            const std::vector<std::string>& Namespaces) {
  std::string corpo =
      vero::foundation::NativeStringToUTF8(EnvelopeSoap(cNamespaceSoap12, Message, SoapHeader, Namespaces));
  MimeType += ";action=\"" + SoapAction + "\"";
  PrepararBackEnd();
  return corpo;
}

TVozuNFSeXWebserviceMisto1::TVozuNFSeXWebserviceMisto1(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebservice(AOwner, AMetodo, AURL, AMetodoHTTP) {
  MimeType = AMimeType;
}

std::string TVozuNFSeXWebserviceMisto1::DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                                            const std::string& SoapHeader,
                                                            const std::vector<std::string>& Namespaces) {
  if (MimeType == cMimeJson) {
    PrepararBackEnd();
    return Message;
  }
  std::string corpo =
      vero::foundation::NativeStringToUTF8(EnvelopeSoap(cNamespaceSoap11, Message, SoapHeader, Namespaces));
  PrepararBackEnd();
  DefinirSoapAction(AcaoSoap11(SoapAction));
  return corpo;
}

TVozuNFSeXWebserviceNoSoap::TVozuNFSeXWebserviceNoSoap(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebservice(AOwner, AMetodo, AURL, AMetodoHTTP) {
  MimeType = AMimeType;
}

std::string TVozuNFSeXWebserviceNoSoap::DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                                            const std::string&, const std::vector<std::string>&) {
  std::string corpo = vero::foundation::NativeStringToUTF8(Message);
  PrepararBackEnd();
  DefinirSoapAction(SoapAction);
  return corpo;
}

std::string TVozuNFSeXWebserviceNoSoap::ExtrairBody(const std::string& ARetorno) { return ARetorno; }

std::string TVozuNFSeXWebserviceRest::DefinirEnvelopeSoap(const std::string& Message, const std::string&,
                                                          const std::string&, const std::vector<std::string>&) {
  PrepararBackEnd();
  return Message;
}

namespace {

// User and password of the issuer, each refused with the provider's name
// when empty.
void LerCredenciais(TVozuNFSeXWebservice& AWs, const TConfiguracoesNFSe& AConf, std::string& AUsuario,
                    std::string& ASenha) {
  const std::string inicio = "O provedor " + AConf.Geral().xProvedor() + " necessita que a propriedade: ";
  AUsuario = AparaControles(AConf.Geral().Emitente().WSUser);
  if (AUsuario.empty()) AWs.GerarException(inicio + "Configuracoes.Geral.Emitente.WSUser seja informada.");
  ASenha = AparaControles(AConf.Geral().Emitente().WSSenha);
  if (ASenha.empty()) AWs.GerarException(inicio + "Configuracoes.Geral.Emitente.WSSenha seja informada.");
}

}  // namespace

std::string TVozuNFSeXWebserviceRest2::DefinirEnvelopeSoap(const std::string& Message, const std::string&,
                                                           const std::string&, const std::vector<std::string>&) {
  std::string usuario, senha;
  LerCredenciais(*this, Conf(), usuario, senha);
  // Escaped as JSON: a quote in the password or a backslash in the XML
  // would otherwise break the object.
  const std::string xml = vero::foundation::EscaparTextoJSON(RemoverCaractere(RemoverCaractere(Message, '\n'), '\r'));
  auto corpo = [&](std::string_view ASenha) {
    return "{\"xml\": \"" + xml + "\", \"usuario\": \"" + vero::foundation::EscaparTextoJSON(usuario) + "\", \"senha\": \"" +
           vero::foundation::EscaparTextoJSON(ASenha) + "\"}";
  };
  EnvioWSSalvo = corpo(cSenhaMascarada);
  PrepararBackEnd();
  return corpo(senha);
}

TVozuNFSeXWebserviceMulti2::TVozuNFSeXWebserviceMulti2(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP)
    : TVozuNFSeXWebserviceNoSoap(AOwner, AMetodo, AURL, AMetodoHTTP, ""),
      Boundary("----=_Part_3_" + HexAleatorio()) {
  MimeType = MimeMultipart(Boundary);
}

std::string TVozuNFSeXWebserviceMulti2::DefinirEnvelopeSoap(const std::string& Message, const std::string&,
                                                            const std::string&, const std::vector<std::string>&) {
  std::string corpo = FormularioArquivo(Boundary, GerarPrefixoArquivo() + "-" + NomeArqEnvio + ".xml", Message);
  PrepararBackEnd();
  return corpo;
}

TVozuNFSeXWebserviceMisto3::TVozuNFSeXWebserviceMisto3(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebserviceNoSoap(AOwner, AMetodo, AURL, AMetodoHTTP, AMimeType) {
  if (AMimeType != cMimeJson) {
    Boundary = HexAleatorio() + "_Synapse_boundary";
    MimeType = MimeMultipart(Boundary);
  }
}

std::string TVozuNFSeXWebserviceMisto3::DefinirEnvelopeSoap(const std::string& Message, const std::string&,
                                                            const std::string&, const std::vector<std::string>&) {
  if (MimeType == cMimeJson) {
    PrepararBackEnd();
    return Message;
  }
  std::string usuario, senha;
  LerCredenciais(*this, Conf(), usuario, senha);
  const std::string arquivo = GerarPrefixoArquivo() + "-" + NomeArqEnvio + ".xml";
  EnvioWSSalvo = FormularioCredenciais(Boundary, usuario, std::string(cSenhaMascarada), arquivo, Message);
  std::string corpo = FormularioCredenciais(Boundary, usuario, senha, arquivo, Message);
  PrepararBackEnd();
  return corpo;
}

TVozuNFSeXWebserviceMisto4::TVozuNFSeXWebserviceMisto4(TVozuNFSeX* AOwner, conv::TMetodo AMetodo,
                                                       const std::string& AURL, const std::string& AMetodoHTTP,
                                                       const std::string& AMimeType)
    : TVozuNFSeXWebserviceNoSoap(AOwner, AMetodo, AURL, AMetodoHTTP, AMimeType) {
  if (AMimeType != cMimeJson) {
    Boundary = "----=_Part_3_" + HexAleatorio();
    MimeType = MimeMultipart(Boundary);
  }
}

std::string TVozuNFSeXWebserviceMisto4::DefinirEnvelopeSoap(const std::string& Message, const std::string&,
                                                            const std::string&, const std::vector<std::string>&) {
  if (MimeType == cMimeJson) {
    PrepararBackEnd();
    return Message;
  }
  std::string corpo = FormularioArquivo(Boundary, GerarPrefixoArquivo() + "-" + NomeArqEnvio + ".xml", Message);
  PrepararBackEnd();
  return corpo;
}

}  // namespace vero::documents::nfse
