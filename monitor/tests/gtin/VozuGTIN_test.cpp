// The GTIN look-up against a TLS stand-in that asks for the client
// certificate: the certificate presented, the SOAP 1.2 envelope and action,
// the answers read (NCM padded, escaped inner message), the service
// addresses, the configuration keys and the GTIN command.

#include "services/gtin/VozuGTIN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/gtin/VozuObjetoGTIN.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;

// Runs GTIN consultations end to end against a local TLS server, from the component's own call or
// a textual command down to the HTTP request and back to the parsed fields. The fixture starts the
// server, points the service host at it and configures the component; its tests then register an
// answer with Responder, make a call and check results, recorded requests, status changes, log
// text or saved files. The host redirection outlives a component, so the fixture resets it after
// each test and the address test resets it again before reading addresses. The last two tests need
// no server.
const char* kCaminho = "/ws/ccgConsGTIN/ccgConsGTIN.asmx";
// Used on both sides of the handshake: the component presents this PFX, and SetUp extracts its
// certificate as the one the server accepts from clients.
const std::string kCertificado = std::string(VERO_TESTDATA_DIR) +
                                 "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                 "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
// The trailing slash matters, because the xmllint call appends the schema's file name directly.
const std::string kSchemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4/";
const char* kServico = "http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin";

// The ncm argument is a whole element, not a value, so that a case can leave the element out by
// passing nothing. xProd goes in as it is and must already be valid XML text.
std::string Ret(const std::string& ncm, const std::string& xProd) {
  return "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><verAplic>SVRS2024</verAplic>"
         "<cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo>"
         "<dhResp>2024-05-06T10:11:12-03:00</dhResp><GTIN>7891000100103</GTIN><tpGTIN>13</tpGTIN>"
         "<xProd>" + xProd + "</xProd>" + ncm + "<CEST>1700700</CEST></retConsGTIN>";
}

// The result is pasted in unchanged: markup becomes child elements of nfeResultMsg, while text
// that went through Escapar becomes its character content.
std::string Envelope(const std::string& resultado) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
         "<soap:Body><ccgConsGTINResponse xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\">"
         "<nfeResultMsg>" + resultado + "</nfeResultMsg></ccgConsGTINResponse></soap:Body></soap:Envelope>";
}

// Works character by character, so an ampersand that already starts an entity is escaped once
// more: "A &amp; B" becomes "A &amp;amp; B". The reader therefore has to undo two levels to reach
// "A & B".
std::string Escapar(std::string t) {
  std::string r;
  for (char c : t) r += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
  return r;
}

// TearDown also runs when an assertion in SetUp fails, so the host redirection does not leak into
// later tests.
class GTINTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stand-in's own authority and certificate; it trusts the test
    // client certificate.
    const std::string p = pasta_.Caminho().string();
    // The keys are left unencrypted (-nodes) so that neither openssl nor the server stops to ask
    // for a passphrase.
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The steps are chained with && because each needs the files of the one before: the authority,
    // then the server's key and request, then the signed certificate, then the client's
    // certificate in PEM. The subjectAltName is there because the client connects to an IP address
    // and checks the certificate against it. The final echo is reached only if every step
    // succeeded.
    const std::string cmd = "cd '" + p + "' && printf 'subjectAltName=IP:127.0.0.1\\n' > ext.txt && openssl req -x509 " +
                            ec + " -keyout ac.key -out ac.crt -subj '/CN=AC Teste GTIN' -days 2" +
                            " && openssl req " + ec + " -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1'" +
                            " && openssl x509 -req -in srv.csr -CA ac.crt -CAkey ac.key -CAcreateserial -out srv.crt"
                            " -days 2 -extfile ext.txt && openssl pkcs12 -in '" + kCertificado +
                            "' -passin pass:minhasenha -nokeys -clcerts -out clientes.pem 2>&1 && echo pronto";
    // Looks for the closing marker in the output, so a failure in the middle of the chain stops
    // the test here instead of showing up later as a TLS error.
    ASSERT_NE(Rodar(cmd + " 2>&1").find("pronto"), std::string::npos);
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho(),
                                               std::vector<std::string>{p + "/srv.crt", p + "/srv.key", p + "/clientes.pem"});
    ASSERT_GT(servidor_->Porta(), 0);
    // Has to follow the server's start, since the base address contains the port it was given.
    RedirecionarHostGTIN(servidor_->Base());
    gtin_ = std::make_unique<TVozuGTIN>();
    auto& conf = gtin_->Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha("minhasenha");
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::TVozuTipoAmbiente::taHomologacao);
    conf.Arquivos().SetPathSalvar((pasta_.Caminho() / "salvos").string());
    conf.Arquivos().SetPathSchemas(kSchemas);
    // The server's certificate is signed by the authority created above, which no system store
    // knows; without this file the component could not verify it.
    gtin_->SSL().SetArquivoCA(p + "/ac.crt");
    // Built without a configuration. Commands through this object answer in the INI layout, as the
    // empty parameter test shows.
    objeto_ = std::make_unique<TVozuObjetoGTIN>(nullptr, *gtin_);
  }
  void TearDown() override { RedirecionarHostGTIN(""); }

  // Registers one answer for POST on the service path. It serves any number of requests, and loops
  // call it again to put the next case's answer in its place.
  void Responder(const std::string& corpo, int status = 200) {
    servidor_->Responder({{"POST", kCaminho, status, corpo, "application/soap+xml; charset=utf-8"}});
  }

  // Declaration order sets destruction order: the command object goes before the component it
  // refers to, and the folder goes last, after the server that uses it.
  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  std::unique_ptr<TVozuGTIN> gtin_;
  std::unique_ptr<TVozuObjetoGTIN> objeto_;
};

TEST_F(GTINTeste, PedidoComCertificadoEnvelopeEAcao) {
  Responder(Envelope(Ret("<NCM>22021000</NCM>", "AGUA")));
  // The separators must be gone from the request: 789-1000-10010-3 is expected in the body as
  // 7891000100103.
  ASSERT_TRUE(gtin_->Consultar("789-1000-10010-3"));
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], kCaminho);
  EXPECT_NE(p["certificado_cliente"].get<std::string>().find("commonName=06.157.250/0001-16"), std::string::npos)
      << p["certificado_cliente"];
  // SOAP 1.2 carries the action as a parameter of the content type. The separate SOAPAction
  // header, quoted, is expected as well.
  EXPECT_EQ(p["cabecalhos"].value("content-type", ""),
            std::string("application/soap+xml; charset=utf-8; action=\"") + kServico + "/ccgConsGTIN\"");
  EXPECT_EQ(p["cabecalhos"].value("soapaction", ""), std::string("\"") + kServico + "/ccgConsGTIN\"");
  // Compares the whole body, so the order of the namespace declarations and the absence of
  // whitespace between elements are part of the expectation.
  EXPECT_EQ(p["corpo"],
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
            "<soap12:Body><ccgConsGTIN xmlns=\"" + std::string(kServico) + "\"><nfeDadosMsg>"
            "<consGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><GTIN>7891000100103</GTIN></consGTIN>"
            "</nfeDadosMsg></ccgConsGTIN></soap12:Body></soap12:Envelope>");
  // The message itself passes the published schema.
  const std::string corpo = p["corpo"];
  // The 11 is the length of "</consGTIN>", which moves the end past the closing tag so that the
  // cut is a complete document.
  const auto ini = corpo.find("<consGTIN"), fim = corpo.find("</consGTIN>") + 11;
  const fs::path msg = pasta_.Caminho() / "consGTIN.xml";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before xmllint opens it.
  std::ofstream(msg) << corpo.substr(ini, fim - ini);
  // xmllint prints "validates" on success and "fails to validate" otherwise; the final s is what
  // tells the two apart.
  EXPECT_NE(Rodar("xmllint --noout --schema '" + kSchemas + "consGTIN_v1.00.xsd' '" + msg.string() + "' 2>&1")
                .find("validates"),
            std::string::npos);
}

// The canned answer → the consultation's results.
TEST_F(GTINTeste, RespostasLidas) {
  // The order of the cases helps: the one without NCM follows one that has it, so a value left
  // over from the previous consultation would show up instead of the eight zeros.
  struct {
    std::string resposta;
    std::string ncm, xProd;
  } const casos[] = {
      {Envelope(Ret("<NCM>22021000</NCM>", "AGUA MINERAL")), "22021000", "AGUA MINERAL"},
      // Seven digits: one zero on the left; none: eight zeros.
      {Envelope(Ret("<NCM>2021000</NCM>", "X")), "02021000", "X"},
      {Envelope(Ret("", "X")), "00000000", "X"},
      {Envelope(Ret("<NCM>2202100099</NCM>", "X")), "22021000", "X"},
      // The inner message escaped, as some authorities send it.
      {Envelope(Escapar(Ret("<NCM>2021000</NCM>", "SUCO"))), "02021000", "SUCO"},
      // An ampersand in the description, plain and escaped.
      {Envelope(Ret("<NCM>22021000</NCM>", "A &amp; B")), "22021000", "A & B"},
      {Envelope(Escapar(Ret("<NCM>22021000</NCM>", "A &amp; B"))), "22021000", "A & B"},
  };
  for (const auto& c : casos) {
    Responder(c.resposta);
    ASSERT_TRUE(gtin_->Consultar("7891000100103"));
    const TGTINConsulta& r = gtin_->WebServices().Consulta();
    EXPECT_EQ(r.NCM, c.ncm) << c.resposta;
    EXPECT_EQ(r.xProd, c.xProd) << c.resposta;
    EXPECT_EQ(r.cStat, 9490);
    EXPECT_EQ(r.tpGTIN, 13);
    EXPECT_EQ(r.CEST, "1700700");
    EXPECT_EQ(r.versao, "1.00");
    EXPECT_EQ(r.verAplic, "SVRS2024");
    EXPECT_EQ(r.xMotivo, "Consulta realizada com sucesso");
    // The answer says 10:11:12-03:00 and the field must hold 10:11:12, so the clock time is kept
    // and the offset is not applied. Date and time are added because a date-time is a count of
    // days with the time as its fraction.
    EXPECT_DOUBLE_EQ(r.dhResp, vero::rtl::EncodeDate(2024, 5, 6) + vero::rtl::EncodeTime(10, 11, 12, 0));
  }
}

TEST_F(GTINTeste, ComandoConsultarNosTresFormatos) {
  Responder(Envelope(Ret("<NCM>2021000</NCM>", "SUCO")));
  vero::monitor::TMonitorConfig config((pasta_.Caminho() / "VeroRevaruz.ini").string());
  config.DefinirValoresPadrao();
  TVozuObjetoGTIN objeto(&config, *gtin_);
  // The first number is the TipoResposta: 0 gives INI, 1 XML and 2 JSON. The date is written day
  // first in INI and in ISO form in the other two. In JSON, NCM and CEST stay quoted, which
  // preserves the leading zero of 02021000, while cStat and tpGTIN are bare numbers.
  const std::pair<int, std::string> casos[] = {
      {0, "\r\n[Consulta]\r\nCEST=1700700\r\nNCM=02021000\r\ncStat=9490\r\ndhResp=06/05/2024 10:11:12\r\n"
          "tpGTIN=13\r\nxMotivo=Consulta realizada com sucesso\r\nxProd=SUCO\r\n"},
      {1, "\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Consulta><CEST>1700700</CEST><NCM>02021000</NCM>"
          "<cStat>9490</cStat><dhResp>2024-05-06T10:11:12.000Z</dhResp><tpGTIN>13</tpGTIN>"
          "<xMotivo>Consulta realizada com sucesso</xMotivo><xProd>SUCO</xProd></Consulta>\n"},
      {2, "\r\n{ \"Consulta\" : { \"CEST\" : \"1700700\", \"NCM\" : \"02021000\", \"cStat\" : 9490, "
          "\"dhResp\" : \"2024-05-06T10:11:12.000Z\", \"tpGTIN\" : 13, \"xMotivo\" : \"Consulta realizada com sucesso\", "
          "\"xProd\" : \"SUCO\" } }"},
  };
  for (const auto& [tipo, esperado] : casos) {
    // The object holds a pointer to this configuration, so the change takes effect on the next
    // command without building a new object.
    config.VeroRevaruz.TipoResposta = tipo;
    EXPECT_EQ(ExecutarComando(objeto, "GTIN.Consultar(7891000100103)"), esperado);
  }
}

TEST_F(GTINTeste, ParametroVazioAindaPergunta) {
  // Carries only a status and a reason, and no namespace. The missing fields must come out as
  // empty text, zero for tpGTIN and eight zeros for NCM, and a cStat of 9491 must not turn into an
  // error.
  Responder(Envelope("<retConsGTIN versao=\"1.00\"><cStat>9491</cStat><xMotivo>GTIN inexistente</xMotivo></retConsGTIN>"));
  EXPECT_EQ(ExecutarComando(*objeto_, "GTIN.Consultar"),
            "\r\n[Consulta]\r\nCEST=\r\nNCM=00000000\r\ncStat=9491\r\ndhResp=\r\ntpGTIN=0\r\n"
            "xMotivo=GTIN inexistente\r\nxProd=\r\n");
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  // A command without a parameter still sends its request, with an empty GTIN element.
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<GTIN></GTIN>"), std::string::npos);
}

TEST_F(GTINTeste, RespostaMalFormadaFalha) {
  // What the web service base says of an answer that is no message of the
  // service, as every family does.
  const struct {
    const char* corpo;
    const char* erro;
  } casos[] = {
      {"<html>manutenção</html>", "Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento "
                                  "ccgConsGTINResponse (HTTP 200): <html>manutenção</html>"},
      {"<ccgConsGTINResponse><nfeResultMsg><retConsGTIN>",
       "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): "
       "<ccgConsGTINResponse><nfeResultMsg><retConsGTIN>"},
      // The registry's element with no readable answer inside.
      {"<ccgConsGTINResponse><nfeResultMsg>&lt;x&gt;</nfeResultMsg></ccgConsGTINResponse>",
       "Resposta inválida do serviço GTIN"},
  };
  // All three answers arrive with HTTP 200, so the failure comes from the content alone:
  // well-formed but without the expected element, cut off before its closing tags, or complete
  // with an unusable inner message.
  for (const auto& c : casos) {
    Responder(c.corpo);
    EXPECT_EQ(ErroDoComando(*objeto_, "GTIN.Consultar(7891000100103)"), c.erro) << c.corpo;
  }
  // A failed consultation must also put the status back to idle.
  EXPECT_EQ(gtin_->Status(), TStatusGTIN::stGTINIdle);
}

TEST_F(GTINTeste, StatusEArquivosSalvos) {
  Responder(Envelope(Ret("<NCM>22021000</NCM>", "AGUA")));
  std::vector<TStatusGTIN> vistos;
  // Reads the status at the moment of the notification, which records the sequence and not just
  // the final state.
  gtin_->OnStatusChange = [&](vero::rtl::TComponent*) { vistos.push_back(gtin_->Status()); };
  gtin_->Configuracoes().Geral().SetSalvar(true);
  gtin_->Configuracoes().WebServices().SetSalvar(true);
  ASSERT_TRUE(gtin_->Consultar("7891000100103"));
  EXPECT_EQ(vistos, (std::vector<TStatusGTIN>{TStatusGTIN::stGTINConsulta, TStatusGTIN::stGTINIdle}));
  // Setting the status it already has must not notify again, so the count stays at two.
  gtin_->SetStatus(TStatusGTIN::stGTINIdle);
  EXPECT_EQ(vistos.size(), 2u);
  // Only file names are kept, so the test does not depend on the subfolders created under the save
  // path. Request and answer are each expected twice, as the message and with the -soap suffix.
  std::set<std::string> nomes;
  for (const auto& e : fs::recursive_directory_iterator(pasta_.Caminho() / "salvos"))
    if (e.is_regular_file()) nomes.insert(e.path().filename().string());
  EXPECT_EQ(nomes, (std::set<std::string>{"7891000100103-cons-gtin.xml", "7891000100103-cons-gtin-soap.xml",
                                          "7891000100103-gtin.xml", "7891000100103-gtin-soap.xml"}));
}

TEST_F(GTINTeste, TextoDoLog) {
  Responder(Envelope(Ret("<NCM>2021000</NCM>", "SUCO")));
  std::vector<std::string> linhas;
  gtin_->OnGerarLog = [&](const std::string& linha, bool&) { linhas.push_back(linha); };
  ASSERT_TRUE(gtin_->Consultar("7891000100103"));
  // One log entry holds the whole text. Each field ends with a space before its line break, and
  // the NCM appears already padded to 02021000.
  const std::string esperado =
      "Versão Layout: 1.00 \r\nGTIN: 7891000100103 \r\nVersão Aplicativo: SVRS2024 \r\nStatus Código: 9490 \r\n"
      "Status Descrição: Consulta realizada com sucesso \r\nResposta: 06/05/2024 10:11:12 \r\nTipo GTIN: 13 \r\n"
      "Produto: SUCO \r\nNCM: 02021000 \r\nCEST: 1700700 \r\n";
  // Searches for the entry among all those logged, so other entries may come before or after it.
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), esperado), linhas.end()) << ::testing::PrintToString(linhas);
}

// A prepared request sent as it is to the address given.
TEST_F(GTINTeste, EnvioDeUmPedidoPronto) {
  Responder(Envelope(Ret("<NCM>22021000</NCM>", "AGUA")));
  TGTINEnvioWebService& envio = gtin_->WebServices().EnvioWebService();
  std::vector<TStatusGTIN> vistos;
  gtin_->OnStatusChange = [&](vero::rtl::TComponent*) { vistos.push_back(gtin_->Status()); };
  // Lacks the namespace that Consultar adds; the body check below shows that it goes out
  // untouched.
  envio.XMLEnvio = "<consGTIN versao=\"1.00\"><GTIN>1</GTIN></consGTIN>";
  envio.URLEnvio = servidor_->Base() + kCaminho;
  // The action serves twice: as the namespace of the ccgConsGTIN wrapper and, in quotes, as the
  // SOAPAction header.
  envio.SoapAction = "urn:acao";
  ASSERT_TRUE(envio.Executar());
  EXPECT_EQ(vistos, (std::vector<TStatusGTIN>{TStatusGTIN::stGTINEnvioWebService, TStatusGTIN::stGTINIdle}));
  EXPECT_EQ(envio.Versao, "1.00");
  EXPECT_NE(envio.RetWS.find("<ccgConsGTINResponse"), std::string::npos);
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<ccgConsGTIN xmlns=\"urn:acao\"><nfeDadosMsg>" + envio.XMLEnvio),
            std::string::npos);
  EXPECT_EQ(pedidos[0]["cabecalhos"].value("soapaction", ""), "\"urn:acao\"");
}

TEST(GTINServicos, TodoEstadoNosDoisAmbientesVaiAoEnderecoComum) {
  // This test has no fixture, so it resets the redirection itself before asking for addresses.
  RedirecionarHostGTIN("");
  TVozuGTIN gtin;
  gtin.Configuracoes().Arquivos().SetPathSchemas(kSchemas);
  const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RS", "RR", "SC", "SE", "SP", "TO"};
  for (const char* uf : ufs)
    for (bool homologacao : {false, true}) {
      // Declared anew for each of the 54 combinations of state and environment, so an address that
      // was not filled in cannot be hidden by the previous one.
      double versao = 1.0;
      std::string url;
      gtin.ObterParamsServico("GTIN", uf, homologacao, "GTINConsulta", versao, url);
      EXPECT_EQ(url, HostGTIN() + "/ws/ccgConsGTIN/ccgConsGTIN.asmx") << uf << homologacao;
      EXPECT_TRUE(url.starts_with("https://")) << url;
    }
  EXPECT_EQ(gtin.ObterNomeSchema("GTINConsulta"), "consGTIN");
  try {
    // An unknown layout name must throw; ADD_FAILURE marks the test as failed if execution gets
    // past this call.
    gtin.ObterNomeSchema("Outro");
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Valor string inválido para TLayOutGTIN: Outro");
  }
}

TEST(GTINConfiguracoes, ChavesDaSecaoGTIN) {
  TVozuGTIN gtin;
  gtin.Configuracoes().Arquivos().PathGTIN = "/tmp/gtin";
  vero::rtl::TMemIniFile ini("");
  gtin.Configuracoes().GravarIni(ini);
  // The "?" default separates a missing key from one written with an unexpected value. The version
  // is stored as a number, 0 for ve100.
  EXPECT_EQ(ini.ReadString("GTIN", "VersaoDF", "?"), "0");
  EXPECT_EQ(ini.ReadString("GTIN", "PathGTIN", "?"), "/tmp/gtin");
  // A second component reads the values back, so they can only have come from the ini object.
  TVozuGTIN outro;
  outro.Configuracoes().LerIni(ini);
  EXPECT_EQ(outro.Configuracoes().Arquivos().PathGTIN, "/tmp/gtin");
  EXPECT_EQ(outro.Configuracoes().Geral().VersaoDF(), TVersaoGTIN::ve100);
}

}  // namespace
}  // namespace vero::services
