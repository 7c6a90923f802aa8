// The web-service call: the step sequence with a fake family call, the
// envelope, the transmission with its retry and error protocol, the saved
// request and answer files, against a local HTTPS server that asks for the
// client certificate.

#include "documents/core/dfe/VozuDFeWebService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PastaTemporaria.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"
#include "documents/core/ssl/reqresp/VozuDFeHttpWinApi.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/tests/core_ssl/ServidorTeste.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using nlohmann::json;
using testes::TServidorTeste;

// The part up to the last slash is what DefaultEnvelope expects from ObterUrlWsdl.
constexpr const char* cServico = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";
constexpr const char* cDados =
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ>";
// The code 107 is what makes TStatusTeste::TratarResposta return true, and the text of xMotivo
// ends up in Msg.
constexpr const char* cRetorno =
    "<retConsStatServ versao=\"4.00\"><tpAmb>2</tpAmb><cStat>107</cStat>"
    "<xMotivo>Servico em Operacao</xMotivo></retConsStatServ>";

// Puts ACorpo inside nfeResultMsg. An empty ACorpo gives a well-formed envelope whose result
// element has no content, which one of the refusal cases needs.
std::string RespostaSoap(const std::string& ACorpo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
         "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg>" +
         ACorpo + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

// Component that overrides just the model name and the namespace; the fixture sets up the rest
// through its configuration.
class TFamiliaTeste : public TVozuDFe {
 public:
  std::string ObterNomeModeloDFe() override { return "NFe"; }
  std::string ObterNameSpaceURI() override { return "http://www.portalfiscal.inf.br/nfe"; }
};

// A status call as a family writes one.
class TStatusTeste : public TDFeWebService {
 public:
  using TDFeWebService::TDFeWebService;
  std::string ClassName() const override { return "TStatusTeste"; }
  // Endereco is copied when this step runs, so a test has to set it before calling Executar.
  void DefinirURL() override { URL = Endereco; }
  void DefinirServicoEAction() override {
    Servico = cServico;
    SoapAction = Acao;
  }
  void DefinirDadosMsg() override {
    // These two names end the saved file names: ped-sta gives ped-sta.xml for the message and
    // ped-sta-soap.xml for the envelope, and sta does the same for the answer.
    ArqEnv = "ped-sta";
    ArqResp = "sta";
    DadosMsg = cDados;
  }
  void ConfigurarIntegrador() override {
    // The base step runs first; the component and method names are then added to the integrator
    // that the component holds.
    TDFeWebService::ConfigurarIntegrador();
    Componente()->Integrador()->Componente = "VFP-e";
    Componente()->Integrador()->NomeMetodo = "ConsultarStatus";
  }
  std::string GerarVersaoDadosSoap() override {
    // Counts the requests for header content, so a test can show that an envelope without a header
    // never asks for it.
    ++Cabecalhos;
    return "<versaoDados>4.00</versaoDados>";
  }
  bool TratarResposta() override {
    // The last argument keeps the element's own tags, so RetWS equals cRetorno and not just its
    // content. VerificarSemResposta comes after this because it has to stop the step when nothing
    // usable was found, before the fields are read.
    RetWS = vero::foundation::SeparaDados(RetornoWS, "retConsStatServ", true);
    VerificarSemResposta();
    Msg = vero::foundation::SeparaDados(RetWS, "xMotivo");
    return vero::foundation::SeparaDados(RetWS, "cStat") == "107";
  }
  // Stays empty until an answer has been read, so a failed call reports no status.
  std::string GerarMsgLog() override { return RetWS.empty() ? "" : "Status: " + Msg; }
  void FinalizarServico() override { ++Finalizados; }

  // Tests that use the local server replace this address before the call. In the others OnTransmit
  // or the integrator supplies the answer, and nothing is sent to it.
  std::string Endereco = "https://sefaz.teste/ws";
  std::string Acao = cServico + std::string("/nfeStatusServicoNF");
  int Cabecalhos = 0, Finalizados = 0;
};

// The same call naming the elements its answer comes in.
class TStatusComElemento : public TStatusTeste {
 public:
  using TStatusTeste::TStatusTeste;
  // Either element will do. When neither has content, the error lists both in this order, joined
  // by "ou".
  std::vector<std::string> ElementosResposta() const override { return {"nfeStatusServicoNF2Result", "nfeResultMsg"}; }
};

// Overrides nothing.
class TChamadaVazia : public TDFeWebService {
 public:
  using TDFeWebService::TDFeWebService;
  // The base class puts this name into its log lines and error messages, which the tests compare
  // in full.
  std::string ClassName() const override { return "TChamadaVazia"; }
};

// Gives each test its own component, temporary folder and log, with saving switched on. The HTTPS
// server is one shared instance, so a test that needs it sets the routes before its call.
class WebService : public ::testing::Test {
 protected:
  void SetUp() override {
    dfe.Configuracoes().Arquivos().SetPathSalvar(pasta.Caminho());
    dfe.Configuracoes().Geral().SetSalvar(true);
    dfe.Configuracoes().WebServices().SetSalvar(true);
    // The flag handed back decides what happens to an error: false lets it be thrown, true marks
    // it as dealt with, and the call goes on to its next step.
    dfe.OnGerarLog = [this](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = tratarLog;
    };
  }
  // The component sends through the local server with the test certificate.
  void UsarServidor(TSSLHttpLib ALib) {
    dfe.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    dfe.Configuracoes().Geral().SetSSLHttpLib(ALib);
    dfe.Configuracoes().Certificados().SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
    dfe.Configuracoes().Certificados().SetSenha(testes::cSenhaSped);
    // Fetched after the library is chosen, because the object returned depends on that choice. The
    // two transports take the authority file in different places, hence the cast. If the object is
    // neither class, the reference cast throws std::bad_cast and the test fails.
    auto& http = dfe.SSL().SSLHttpClass();
    if (auto* win = dynamic_cast<TDFeHttpWinHttp*>(&http))
      win->WinHttpReqResp().ArquivoAutoridades = servidor.ArquivoAC();
    else
      dynamic_cast<TDFeHttpOpenSSL&>(http).HTTPSend().Sock().SSL().SetCertCAFile(servidor.ArquivoAC());
  }
  // Lists the saved files without their prefix, which changes from call to call. The first hyphen
  // ends the prefix and must stand at position 14; later hyphens belong to the name, as in
  // ped-sta-soap.xml. Sorting is needed because a directory iterator promises no order.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho())) {
      const std::string nome = e.path().filename().string();
      nomes.push_back(nome.substr(nome.find('-') + 1));
      EXPECT_EQ(nome.find('-'), 14u) << nome;
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  // Skips 15 characters, the prefix of 14 and its hyphen, so "sta.xml" does not also match
  // ped-sta.xml. A missing file gives a marker text, which makes a comparison fail readably. A
  // file name shorter than 15 characters would make substr throw.
  std::string Arquivo(const std::string& AFim) const {
    for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
      if (e.path().filename().string().substr(15) == AFim) return testes::LerTexto(e.path().string());
    return "<ausente>";
  }
  // Turns the expected exception into its text so it can be compared in one line. Only
  // EVozuDFeException is caught; another type escapes and fails the test.
  std::string Mensagem(const std::function<void()>& f) {
    try {
      f();
    } catch (const EVozuDFeException& e) {
      return e.Message();
    }
    return "(no exception)";
  }

  TServidorTeste& servidor = TServidorTeste::Instancia();
  // Declared before dfe and therefore destroyed after it, so the folder outlives the component
  // that writes there.
  testes::PastaTemporaria pasta;
  TFamiliaTeste dfe;
  std::vector<std::string> log;
  bool tratarLog = false;
};

TEST_F(WebService, DefaultEnvelope) {
  TStatusTeste ws(&dfe);
  // The steps are called by hand, without Executar, so nothing is sent. Servico reaches the
  // envelope although the test itself never calls DefinirServicoEAction.
  ws.InicializarServico();
  ws.DefinirDadosMsg();
  ws.DefinirEnvelopeSoap();
  EXPECT_EQ(ws.EnvelopeSoap,
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Header>"
                        "<nfeCabecMsg xmlns=\"") +
                cServico + "\"><cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg></soap12:Header>"
                "<soap12:Body><nfeDadosMsg xmlns=\"" + cServico + "\">" + cDados +
                "</nfeDadosMsg></soap12:Body></soap12:Envelope>");
  // SOAP 1.1 without header: no Header element and no header parts asked.
  ws.Cabecalhos = 0;
  // SoapVersion is used as the prefix of the envelope elements, so the attributes set next must
  // declare the same prefix or the XML would not be well formed.
  ws.SoapVersion = "soap";
  ws.SoapEnvelopeAttributes = "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"";
  ws.HeaderElement.clear();
  ws.BodyElement = "nfeDadosMsgZip";
  ws.DefinirEnvelopeSoap();
  EXPECT_EQ(ws.EnvelopeSoap, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
                                         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                         "<nfeDadosMsgZip xmlns=\"") +
                                 cServico + "\">" + cDados + "</nfeDadosMsgZip></soap:Body></soap:Envelope>");
  EXPECT_EQ(ws.Cabecalhos, 0);
  EXPECT_EQ(ws.ObterUrlWsdl(), "http://www.portalfiscal.inf.br/nfe/wsdl/");
  // The same length that Arquivos and Arquivo rely on when they cut the prefix off.
  EXPECT_EQ(ws.GerarPrefixoArquivo().size(), 14u);
}

TEST_F(WebService, StepsNotOverriddenFailWithTheirNames) {
  TChamadaVazia ws(&dfe);
  // tratarLog is still false here, so the first step that is not overridden ends the call.
  EXPECT_EQ(Mensagem([&] { ws.Executar(); }), "DefinirURL não implementado para: TChamadaVazia");

  // With the log handler taking every error, the whole sequence runs.
  tratarLog = true;
  log.clear();
  dfe.OnTransmit = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      std::string& AResposta, int32_t& AHttp, int32_t&) {
    AResposta = "<r/>";
    AHttp = 200;
  };
  // The result is false because TratarResposta, also not overridden, is the last step to fail.
  EXPECT_FALSE(ws.Executar());
  // A missing step can leave two entries: one for the step itself and one for each value it should
  // have set. DefinirServicoEAction leaves three, as it is responsible for both Servico and
  // SoapAction. The list also fixes the order of the steps.
  const std::vector<std::string> esperado = {
      "Inicio TChamadaVazia",
      "ERRO: DefinirURL não implementado para: TChamadaVazia",
      "ERRO: URL não definida para: TChamadaVazia",
      "ERRO: DefinirServicoEAction não implementado para: TChamadaVazia",
      "ERRO: Servico não definido para: TChamadaVazia",
      "ERRO: SoapAction não definido para: TChamadaVazia",
      "ERRO: DefinirDadosMsg não implementado para: TChamadaVazia",
      "ERRO: GerarVersaoDadosSoap não implementado para: TChamadaVazia",
      "ERRO: TratarResposta não implementado para: TChamadaVazia",
  };
  EXPECT_EQ(log, esperado);
  EXPECT_EQ(ws.RetornoWS, "<r/>");
  // Saving is on, but no step gave ArqEnv or ArqResp a name, and no file appears.
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

TEST_F(WebService, StatusCallThroughTheLocalServer) {
  // Both transports must give the same results, so the whole body runs once for each.
  for (TSSLHttpLib lib : {TSSLHttpLib::httpWinHttp, TSSLHttpLib::httpOpenSSL}) {
    SCOPED_TRACE(std::string(NomeDe(lib)));
    // Files from the first round would otherwise show up in the second round's listing, which is
    // compared in full.
    std::filesystem::remove_all(pasta.Caminho());
    std::filesystem::create_directory(pasta.Caminho());
    UsarServidor(lib);
    servidor.DefinirRotas({{"/ws/status", {{"corpo", RespostaSoap(cRetorno)}}}});
    std::string transmitido;
    int32_t codigo = 0;
    // The handler receives the envelope as sent and the HTTP status. Both are kept in locals
    // declared inside the loop, so the handler is set again in each round.
    dfe.OnTransmitted = [&](const std::string& AXML, int32_t ACodigo) {
      transmitido = AXML;
      codigo = ACodigo;
    };
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor.URLCliente("/ws/status");
    log.clear();
    EXPECT_TRUE(ws.Executar());
    EXPECT_EQ(ws.Msg, "Servico em Operacao");
    EXPECT_EQ(ws.RetWS, cRetorno);
    EXPECT_EQ(transmitido, ws.EnvelopeSoap);
    EXPECT_EQ(codigo, 200);
    EXPECT_EQ(ws.Finalizados, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Inicio TStatusTeste", "Status: Servico em Operacao"}));

    const auto pedidos = servidor.Pedidos();
    // Stops the test here if the count is wrong, since the lines below read the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["metodo"], "POST");
    EXPECT_EQ(pedidos[0]["corpo"], ws.EnvelopeSoap);
    // The server reports who presented the client certificate, which proves that the configured
    // one was used in the handshake.
    EXPECT_EQ(pedidos[0]["cliente"], "SPED Projects in PHP");
    bool acao = false;
    // The action must arrive as a SOAPAction header with its value in double quotes. Its place
    // among the other headers does not matter.
    for (const auto& c : pedidos[0]["cabecalhos"])
      acao = acao || c.get<std::string>() == "SOAPAction: \"" + ws.Acao + "\"";
    EXPECT_TRUE(acao);

    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"ped-sta-soap.xml", "ped-sta.xml", "sta-soap.xml", "sta.xml"}));
    // The XML declaration is removed on both sides, so the comparison covers the content and not
    // whether the file carries a declaration.
    EXPECT_EQ(vero::foundation::RemoverDeclaracaoXML(Arquivo("ped-sta.xml")), cDados);
    EXPECT_EQ(vero::foundation::RemoverDeclaracaoXML(Arquivo("ped-sta-soap.xml")),
              vero::foundation::RemoverDeclaracaoXML(ws.EnvelopeSoap));
    EXPECT_EQ(vero::foundation::RemoverDeclaracaoXML(Arquivo("sta.xml")), cRetorno);
    EXPECT_EQ(vero::foundation::RemoverDeclaracaoXML(Arquivo("sta-soap.xml")),
              vero::foundation::RemoverDeclaracaoXML(RespostaSoap(cRetorno)));
  }
}

TEST_F(WebService, ServerFailures) {
  struct Caso {
    const char* nome;
    TSSLHttpLib lib;
    json rota;
    std::string inicio;  // of the message
    bool timeOut;
  };
  // Each message is checked by its beginning only. The same delay has two outcomes: WinHTTP
  // reports it as an ordinary error with internal code 12002, while OpenSSL raises the time-out
  // exception with its own text.
  const Caso casos[] = {
      {"500", TSSLHttpLib::httpWinHttp, {{"status", 500}, {"corpo", "<falha/>"}}, "Erro Interno: 0\r\nErro HTTP: 500",
       false},
      {"reset", TSSLHttpLib::httpWinHttp, {{"reiniciar", true}}, "Erro Interno: 12030\r\nErro HTTP: 0", false},
      {"delay, WinHTTP", TSSLHttpLib::httpWinHttp, {{"espera", 1.0}}, "Erro Interno: 12002\r\nErro HTTP: 0", false},
      {"delay, OpenSSL", TSSLHttpLib::httpOpenSSL, {{"espera", 1.0}}, "Connection Time Out", true},
      {"reset, OpenSSL", TSSLHttpLib::httpOpenSSL, {{"reiniciar", true}}, "Erro Interno: ", false},
      {"too big, OpenSSL", TSSLHttpLib::httpOpenSSL, {{"corpo", std::string(5000, 'x')}}, "Erro Interno: ", false},
      {"too big, WinHTTP", TSSLHttpLib::httpWinHttp, {{"corpo", std::string(5000, 'x')}}, "Erro Interno: ", false},
  };
  // Counts the times ATrecho stands in ATexto.
  const auto vezes = [](const std::string& ATexto, const std::string& ATrecho) {
    size_t n = 0;
    // Moves on by one character after each hit, so repeats are found wherever they begin.
    for (size_t p = ATexto.find(ATrecho); p != std::string::npos; p = ATexto.find(ATrecho, p + 1)) ++n;
    return n;
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    UsarServidor(c.lib);
    // Has to be shorter than the delay of the "espera" routes, or those cases would get a normal
    // answer.
    dfe.SSL().SetTimeOut(300);
    // The oversized body has 5000 bytes against a limit of 4096; the other cases run with 0.
    vero::foundation::DefinirLimiteResposta(std::string(c.nome).starts_with("too big") ? 4096 : 0);
    servidor.DefinirRotas({{"/ws", c.rota}});
    TStatusTeste ws(&dfe);
    ws.Endereco = servidor.URLCliente("/ws");
    log.clear();
    std::string mensagem;
    bool timeOut = false;
    try {
      ws.Executar();
    } catch (const EVozuDFeExceptionTimeOut& e) {
      timeOut = true;
      mensagem = e.Message();
    } catch (const EVozuDFeException& e) {
      mensagem = e.Message();
    }
    // The limit is set through a free function and not on the component, so it is put back to keep
    // it from reaching later tests.
    vero::foundation::DefinirLimiteResposta(0);
    EXPECT_EQ(mensagem.substr(0, c.inicio.size()), c.inicio) << mensagem;
    // The transport's block stands once, whoever adds to it.
    if (!c.timeOut) {
      EXPECT_EQ(vezes(mensagem, "Erro Interno: "), 1u) << mensagem;
      EXPECT_EQ(vezes(mensagem, "\r\nErro HTTP: "), 1u) << mensagem;
      EXPECT_EQ(vezes(mensagem, "\r\nURL: " + ws.Endereco + "\r\n"), 1u) << mensagem;
    }
    if (std::string(c.nome).starts_with("too big")) {
      EXPECT_NE(mensagem.find("excede o tamanho máximo de 4096 bytes (TamanhoMaximoResposta)"), std::string::npos)
          << mensagem;
    }
    EXPECT_EQ(timeOut, c.timeOut);
    ASSERT_EQ(log.size(), 2u);
    // The log gets the same text that the exception carries, after the start line.
    EXPECT_EQ(log[1], "ERRO: " + mensagem);
    // Finished, and the answer files written all the same.
    EXPECT_EQ(ws.Finalizados, 1);
    EXPECT_NE(Arquivo("sta-soap.xml"), "<ausente>");
    // Emptied so that the next case cannot find this case's sta-soap.xml and pass by mistake.
    std::filesystem::remove_all(pasta.Caminho());
    std::filesystem::create_directory(pasta.Caminho());
  }
}

// What comes instead of the service's message is refused before the family
// reads it, naming what was missing, the HTTP status and the answer's start
// (never more than an excerpt); the family's reader never sees it.
TEST_F(WebService, AnswerThatIsNotTheServicesMessageIsRefused) {
  const std::string inicio = "Erro ao obter resposta do webservice.\r\n";
  // A well-formed envelope with a plausible status inside, but under another result element. Being
  // valid XML is not enough to be accepted.
  const std::string outroElemento =
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
      "<outraOperacaoResult><retOutro><cStat>100</cStat></retOutro></outraOperacaoResult></soap:Body></soap:Envelope>";
  // The unclosed br element keeps this page from being XML. It is longer than the excerpt and
  // holds line breaks, so it also covers the cut and the blanking of control characters.
  const std::string pagina =
      "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\r\n<html><head>\r\n<title>503 Service Unavailable</title>"
      "\r\n</head><body>\r\n<h1>Service Unavailable</h1>\r\n<p>The server is temporarily unable to service your "
      "request.<br>\r\n</p>\r\n</body></html>\r\n";
  struct Caso {
    std::string resposta;
    int32_t http;
    std::string mensagem;  // empty: the call goes through
  };
  // An empty or blank answer with status 200 gives just the short message, and with 302 the status
  // is named. A status of 0 is left out of the text. Excerpts stop at 200 bytes and state how many
  // were dropped; the envelope with an empty result has 174, so it appears whole and without that
  // note.
  const Caso casos[] = {
      {"", 200, "Erro ao obter resposta do webservice."},
      {" \r\n\t", 200, "Erro ao obter resposta do webservice."},
      {"", 302, inicio + "Resposta vazia (HTTP 302)."},
      {"<a/>", 0, inicio + "A resposta não traz o elemento nfeStatusServicoNF2Result ou nfeResultMsg: <a/>"},
      {"servico indisponivel", 200, inicio + "A resposta não é XML (HTTP 200): servico indisponivel"},
      {pagina, 200, inicio + "A resposta não é XML (HTTP 200): " + std::string(pagina.substr(0, 200)) + "... (" +
                               std::to_string(pagina.size() - 200) + " bytes omitidos)"},
      {"<retConsStatServ><cStat>107</cStat>", 200,
       inicio + "A resposta não é XML (HTTP 200): <retConsStatServ><cStat>107</cStat>"},
      {outroElemento, 202,
       inicio + "A resposta não traz o elemento nfeStatusServicoNF2Result ou nfeResultMsg (HTTP 202): " +
           outroElemento.substr(0, 200) + "... (" + std::to_string(outroElemento.size() - 200) + " bytes omitidos)"},
      {RespostaSoap(""), 200,
       inicio + "A resposta não traz o elemento nfeStatusServicoNF2Result ou nfeResultMsg (HTTP 200): " +
           RespostaSoap("").substr(0, 200)},
      {RespostaSoap(cRetorno), 200, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    // Takes the place of the network: it hands over the case's answer and status and leaves the
    // internal error code as it was.
    dfe.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                         std::string& AResposta, int32_t& AHttp, int32_t&) {
      AResposta = caso.resposta;
      AHttp = caso.http;
    };
    TStatusComElemento ws(&dfe);
    if (caso.mensagem.empty()) {
      EXPECT_TRUE(ws.Executar());
      EXPECT_EQ(ws.Msg, "Servico em Operacao");
      continue;
    }
    std::string mensagem = Mensagem([&] { ws.Executar(); });
    // Control characters of the excerpt are blanks.
    std::string esperada = caso.mensagem;
    // Starts behind the common opening, whose own line break stays in the message. For the two
    // short messages the loop does not run at all.
    for (size_t i = inicio.size(); i < esperada.size(); ++i)
      if (static_cast<unsigned char>(esperada[i]) < 0x20) esperada[i] = ' ';
    EXPECT_EQ(mensagem, esperada);
    // An upper bound for the whole text: the opening, 120 for the wording and the count of dropped
    // bytes, 200 for the excerpt and 3 for the dots.
    EXPECT_LE(mensagem.size(), inicio.size() + 120 + 200 + 3);
    // The family's reader never ran.
    EXPECT_EQ(ws.RetWS, "");
  }
}

TEST_F(WebService, TransmitErrorRetriesAndHandling) {
  int chamadas = 0;
  std::vector<std::string> recebidos;
  // The first pass fails with status 503 and internal code 12029, and the second delivers a good
  // answer. Setting chamadas back to 0 therefore replays the failure.
  dfe.OnTransmit = [&](const std::string&, const std::string&, const std::string& AAcao, const std::string&,
                       std::string& AResposta, int32_t& AHttp, int32_t& AInterno) {
    ++chamadas;
    recebidos.push_back(AAcao);
    AResposta = chamadas == 1 ? "parcial" : RespostaSoap(cRetorno);
    AHttp = chamadas == 1 ? 503 : 200;
    AInterno = chamadas == 1 ? 12029 : 0;
  };
  std::vector<std::pair<int32_t, int32_t>> erros;
  dfe.OnTransmitError = [&](int32_t AHttp, int32_t AInterno, const std::string&, const std::string&,
                            const std::string&, bool& ARetentar, bool&) {
    erros.emplace_back(AHttp, AInterno);
    // Asking for a retry sends the same request again. The second pass succeeds, so this handler
    // runs once.
    ARetentar = true;
  };
  TStatusTeste ws(&dfe);
  // A lone asterisk stands for no action: the transport receives an empty text, in the retry as
  // well.
  ws.Acao = "*";
  EXPECT_TRUE(ws.Executar());
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(recebidos, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(erros, (std::vector<std::pair<int32_t, int32_t>>{{503, 12029}}));
  EXPECT_EQ(ws.RetornoWS, RespostaSoap(cRetorno));

  // Handled without retry: the answer stays as the failed pass left it and
  // the family reports that nothing usable came.
  chamadas = 0;
  // Marking the error as handled suppresses the transport's exception, and the call goes on to
  // TratarResposta with the text "parcial". VerificarSemResposta then refuses it.
  dfe.OnTransmitError = [&](int32_t, int32_t, const std::string&, const std::string&, const std::string&, bool&,
                            bool& ATratado) { ATratado = true; };
  EXPECT_EQ(Mensagem([&] { ws.Executar(); }),
            "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 503): parcial");
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(ws.RetWS, "");

  // The network time-out ends the call even when a retry is asked.
  chamadas = 0;
  // Only the internal code is set; answer and status stay as they came in.
  dfe.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                       std::string&, int32_t&, int32_t& AInterno) {
    ++chamadas;
    AInterno = 10060;
  };
  dfe.OnTransmitError = [&](int32_t, int32_t, const std::string&, const std::string&, const std::string&,
                            bool& ARetentar, bool&) { ARetentar = true; };
  // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
  // type.
  EXPECT_THROW(
      {
        try {
          ws.Executar();
        } catch (const EVozuDFeExceptionTimeOut& e) {
          EXPECT_EQ(e.Message(), "Connection Time Out");
          throw;
        }
      },
      EVozuDFeExceptionTimeOut);
  // A single call shows that the request for a retry was not followed.
  EXPECT_EQ(chamadas, 1);
}

TEST_F(WebService, NothingIsSavedWithBothSettingsOff) {
  dfe.Configuracoes().Geral().SetSalvar(false);
  dfe.Configuracoes().WebServices().SetSalvar(false);
  // The handler sets neither the status nor the internal code, and the call still counts as
  // successful.
  dfe.OnTransmit = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      std::string& AResposta, int32_t&, int32_t&) { AResposta = RespostaSoap(cRetorno); };
  TStatusTeste ws(&dfe);
  EXPECT_TRUE(ws.Executar());
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

TEST_F(WebService, AnExpiredCertificateStopsTheCallBeforeSending) {
  dfe.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  dfe.Configuracoes().Certificados().SetArquivoPFX(testes::Certificados("expired_certificate.pfx"));
  dfe.Configuracoes().Certificados().SetSenha("associacao");
  bool transmitiu = false;
  dfe.OnTransmit = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                       std::string& AResposta, int32_t&, int32_t&) {
    transmitiu = true;
    AResposta = RespostaSoap(cRetorno);
  };
  TStatusTeste ws(&dfe);
  // The expected date is read from the certificate itself. The assertion makes sure that it lies
  // in the past, without which the test would prove nothing.
  const vero::rtl::TDateTime vencimento = dfe.SSL().CertDataVenc();
  ASSERT_LT(vencimento, vero::rtl::Now());
  EXPECT_EQ(Mensagem([&] { ws.Executar(); }),
            "Data de Validade do Certificado já expirou: " + vero::foundation::FormatDateBr(vencimento));
  // The flag shows that the check comes before the transmission; the message alone could not tell.
  EXPECT_FALSE(transmitiu);
  // The request was saved before; the answer files come all the same.
  EXPECT_EQ(Arquivos(), (std::vector<std::string>{"ped-sta-soap.xml", "ped-sta.xml", "sta-soap.xml", "sta.xml"}));

  // Not checked when asked not to.
  dfe.Configuracoes().Certificados().SetVerificarValidade(false);
  EXPECT_TRUE(ws.Executar());
  EXPECT_TRUE(transmitiu);
}

// An envelope declared in another encoding goes out declared as UTF-8 (the
// native text already is), unless it is signed: a signed one keeps its
// bytes.
TEST_F(WebService, OnlyUnsignedEnvelopesAreReencoded) {
  // Replaces the envelope step to control the declaration and the content. Extra lets the same
  // object run with and without a signature element.
  class TLatin1 : public TStatusTeste {
   public:
    using TStatusTeste::TStatusTeste;
    void DefinirEnvelopeSoap() override {
      EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><e>aç" + Extra + "</e>";
    }
    std::string Extra;
  };
  std::string enviado;
  dfe.OnTransmit = [&](const std::string& ADados, const std::string&, const std::string&, const std::string&,
                       std::string& AResposta, int32_t&, int32_t&) {
    enviado = ADados;
    AResposta = RespostaSoap(cRetorno);
  };
  TLatin1 ws(&dfe);
  EXPECT_TRUE(ws.Executar());
  EXPECT_EQ(enviado, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e>aç</e>");
  // The element alone marks the envelope as signed; it needs no real signature. Changing even the
  // declaration would alter the bytes, so the text has to arrive exactly as built.
  ws.Extra = "<Signature/>";
  EXPECT_TRUE(ws.Executar());
  EXPECT_EQ(enviado, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><e>aç<Signature/></e>");
  // Not XML: left alone.
  ws.Extra.clear();
  // The same envelope as in the first run, which was declared anew there. Here the MIME type alone
  // keeps it from being changed.
  ws.MimeType = "application/json";
  EXPECT_TRUE(ws.Executar());
  EXPECT_EQ(enviado, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><e>aç</e>");
}

// Through the state integrator: the envelope goes as Base64 in "dados",
// the answer is field 6 of the integrator's answer.
TEST_F(WebService, ThroughTheIntegrador) {
  namespace fs = std::filesystem;
  TVozuIntegrador integ;
  integ.SetPastaInput(pasta / "input");
  integ.SetPastaOutput(pasta / "output");
  // A simulated clock: waiting moves it forward without real delay.
  double agora = vero::rtl::EncodeDateTime(2024, 3, 7, 10, 0, 0, 0);
  std::string retorno, pedido;
  integ.ComandoIntegrador().Relogio().Agora = [&] { return agora; };
  // Plays the integrator while the component waits. It reads the request file, deletes it and
  // writes an answer carrying the same session number. It refers to the local variables, so a
  // value given to retorno later in the loop is the one sent back.
  integ.ComandoIntegrador().Relogio().Esperar = [&](int ms) {
    agora = vero::rtl::IncMilliSecond(agora, ms);
    for (const auto& e : fs::directory_iterator(pasta / "input")) {
      pedido = testes::LerTexto(e.path().string());
      fs::remove(e.path());
      // 22 is the length of the two opening tags searched for, so i points at the first character
      // of the session number, which ends at the next tag.
      const auto i = pedido.find("<Identificador><Valor>") + 22;
      const std::string sessao = pedido.substr(i, pedido.find('<', i) - i);
      testes::EscreverArquivo(pasta / "output/resp.xml",
                              "<?xml version=\"1.0\"?><Integrador><Identificador><Valor>" + sessao +
                                  "</Valor></Identificador><IntegradorResposta><Codigo>AA</Codigo><Valor>Processado"
                                  "</Valor></IntegradorResposta><Resposta><retorno>" + retorno +
                                  "</retorno></Resposta></Integrador>");
      // One request is answered per wait, and leaving here avoids going on with an iterator whose
      // folder has just changed.
      break;
    }
  };
  dfe.SetIntegrador(&integ);
  dfe.Configuracoes().Geral().SetSalvar(false);
  dfe.Configuracoes().WebServices().SetSalvar(false);

  struct Caso {
    std::string retorno;
    std::string esperado;  // RetornoWS, or the error message
    bool erro;
  };
  const std::string soap = RespostaSoap(cRetorno);
  // Fields are separated by bars and counted from 0. Field 6 is accepted both as Base64 and as
  // plain XML. With fewer fields, field 2 is the error message, and if that is absent too, a fixed
  // text is used.
  const Caso casos[] = {
      {"1|2|3|4|5|6|" + vero::foundation::EncodeBase64(soap), soap, false},
      {"1|2|3|4|5|6|" + soap, soap, false},
      {"1|2|Falha no integrador|4", "Falha no integrador", true},
      {"so um campo", "Resposta do Integrador inválida", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.retorno);
    // Fresh folders for each case, so that no request or answer of the previous one is picked up.
    fs::remove_all(pasta / "input");
    fs::remove_all(pasta / "output");
    fs::create_directories(pasta / "input");
    fs::create_directories(pasta / "output");
    retorno = c.retorno;
    TStatusTeste ws(&dfe);
    // Expected in the request as the versaoDados parameter.
    ws.VersaoServico = "4.00";
    if (c.erro) {
      EXPECT_EQ(Mensagem([&] { ws.Executar(); }), c.esperado);
    } else {
      EXPECT_TRUE(ws.Executar());
      EXPECT_EQ(ws.RetornoWS, c.esperado);
    }
    EXPECT_NE(pedido.find("<Parametro><Nome>versaoDados</Nome><Valor>4.00</Valor></Parametro>"), std::string::npos)
        << pedido;
    EXPECT_NE(pedido.find("<Parametro><Nome>cUF</Nome><Valor>35</Valor></Parametro>"), std::string::npos);
    EXPECT_NE(pedido.find("<Nome>dados</Nome><Valor>" + vero::foundation::EncodeBase64(ws.EnvelopeSoap) + "<"),
              std::string::npos);
  }
  // The component keeps a pointer to an object local to this test. The fixture member dfe lives
  // longer, so the pointer is cleared before integ is destroyed.
  dfe.SetIntegrador(nullptr);
}

// The answer message: the first key whose first element has content, by
// local name with letter case ignored; a prefixed key names the element of
// a SOAP envelope; an answer the parser cannot read is searched as text.
TEST(RespostaDoServico, TheFirstKeyWithContentWhereverTheParserFindsIt) {
  const std::string soap12 = "xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"";
  struct Caso {
    std::string resposta;
    std::vector<std::string> chaves;
    std::string esperado;
  };
  // The order of the keys wins over the order in the document: with c before b the result is 2.
  // Blank content counts as none and moves on to the next key. The key soap:Body matches the
  // prefix s because the namespace decides, for both SOAP versions, and is not satisfied by a Body
  // without such a namespace.
  const Caso casos[] = {
      {"<a><NFERESULTMSG\n>x</NFERESULTMSG></a>", {"nfeResultMsg"}, "x"},
      {"<a><b>1</b><c>2</c></a>", {"c", "b"}, "2"},
      {"<a><b> \r\n </b><c>2</c></a>", {"b", "c"}, "2"},
      // The first element of a name decides, as in the text search.
      {"<a><b/><b>1</b></a>", {"b"}, ""},
      {"<s:Envelope " + soap12 + "><s:Body\n>\n <r a=\"1\"/>\n</s:Body></s:Envelope>", {"soap:Body"}, "<r a=\"1\"/>"},
      {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>1</s:Body></s:Envelope>",
       {"soap:Body"}, "1"},
      // A page is no envelope.
      {"<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>erro</body></html>", {"soap:Body"}, ""},
      {"<Envelope><Body>1</Body></Envelope>", {"soap:Body"}, ""},
      // Not XML: the text search of the keys.
      {"lixo <ns:nfeResultMsg>ok</ns:nfeResultMsg>", {"nfeResultMsg"}, "ok"},
      {"<soap:Body>1</soap:Body><a>", {"soap:Body"}, "1"},
      {"", {"nfeResultMsg"}, ""},
  };
  // No component is needed: the search works on RetornoWS alone, so one object serves all the
  // cases.
  TDFeWebService ws(nullptr);
  for (const auto& [resposta, chaves, esperado] : casos) {
    ws.RetornoWS = resposta;
    EXPECT_EQ(ws.ConteudoResposta(chaves), esperado) << resposta;
  }
}

}  // namespace
}  // namespace vero::documents
