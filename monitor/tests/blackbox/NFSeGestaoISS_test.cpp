#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "RespostaSemLimite.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// CriarEnviarRPS end to end through an ABRASF 2.02 city (GestaoISS): the
// stand-in route unwraps the SOAP request, validates header and message
// against the ABRASF 2.02 schema and checks every signature with xmlsec1
// before it issues the note.
class NFSeGestaoISS : public CaixaPreta {
 protected:
  // The order matters: the base prepares Home(), the server restarts, and only then are its
  // folder's leftovers removed and the city's files written.
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    pastaServidor = std::filesystem::path(servidor.ArquivoAC()).parent_path().string();
    // A line left by an earlier test would break the check that exactly one request was logged,
    // and a leftover fault file would make an ordinary send fail. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(pastaServidor + "/nfse_abrasf2.jsonl");
    std::filesystem::remove(pastaServidor + "/nfse_abrasf2_falhas.json");
    // The city section points to the provider by name, and the provider section holds one URL per
    // environment.
    GravarArquivo(Home() + "servicos.ini",
                  "[GestaoISS]\r\nProRecepcionar=" + servidor.URLNFSe("abrasf2") + "\r\nHomRecepcionar=" +
                      servidor.URLNFSe("abrasf2/hom") +
                      "\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=GestaoISS\r\nVersao=2.02\r\n");
    // Its "nfse.xsd" is the ABRASF 2.02 schema, in the provider's folder.
    const std::string xsd = Home() + "esquemas/NFSe/GestaoISS/2.02/";
    // copy_file does not create folders, so the path has to exist first. It also throws when the
    // target exists, so Home() must not already hold these schemas.
    std::filesystem::create_directories(xsd);
    const std::string abrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
    std::filesystem::copy_file(abrasf + "nfse_v2_02.xsd", xsd + "nfse.xsd");
    std::filesystem::copy_file(abrasf + "xmldsig-core-schema20020212.xsd", xsd + "xmldsig-core-schema20020212.xsd");
  }

  // Starts the program with the given reply format and returns the connected client; callers
  // assert that it is not null. TipoResposta comes before the first section header, so it belongs
  // to the section IniTCP leaves open.
  std::unique_ptr<Cliente> Iniciar(int tipoResposta) {
    const int porta = IniTCP("TipoResposta=" + std::to_string(tipoResposta) +
                             "\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=PR\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3000001\r\nMontarAutoPathSchema=1\r\n"
                             "CNPJEmitente=11222333000181\r\nIMEmitente=12345\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }
  // Returns the sample RPS with its number exchanged, so 800 turns the first "Numero=555" into
  // "Numero=800". If the sample lost that text, find would give npos and replace would throw
  // out_of_range, ending the test instead of sending the wrong number.
  static std::string Rps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-gestaoiss.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    return ini;
  }
  // The route's log, one request per line.
  std::vector<nlohmann::json> Pedidos() const {
    // A missing log yields an empty vector, because the stream fails to open and the loop never
    // runs. A line that is not complete JSON throws from parse.
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_abrasf2.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  // The singleton outlives each fixture, which is why SetUp has to reset it.
  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  std::string pastaServidor;
};

// The parameter is the TipoResposta value: 0 for INI, 1 for XML, 2 for JSON.
class NFSeGestaoISSFormatos : public NFSeGestaoISS, public ::testing::WithParamInterface<int> {};

TEST_P(NFSeGestaoISSFormatos, CriarEnviarRPSIssuesTheNoteAndAnswersTheRecord) {
  auto c = Iniciar(GetParam());
  ASSERT_TRUE(c);
  // Replies keep their closing \x03 byte, so whole-reply comparisons include it and an empty
  // success is "OK: " plus that byte.
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string caminho = Home() + "rps.ini";
  // Each format sends its own number: 800, 801 or 802. The INI branch below relies on 800.
  GravarArquivo(caminho, Rps(800 + GetParam()));
  // 3: one RPS, GerarNfse.
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",1,3)");
  // Fatal on purpose, since the JSON branch cuts off exactly this prefix.
  ASSERT_TRUE(r.starts_with("OK: \r\n\r\n")) << r;

  const auto pedidos = Pedidos();
  // One send must cause one request, with no retry or follow-up query. The check is fatal because
  // the next line reads element 0.
  ASSERT_EQ(pedidos.size(), 1u) << r;
  const auto& p = pedidos[0];
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["cabecalho_valido"], true);
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  const std::string m = p["mensagem"];
  EXPECT_NE(m.find("<Numero>" + std::to_string(800 + GetParam()) + "</Numero>"), std::string::npos) << m;
  // The ampersand must be escaped exactly once: a raw one or a doubly escaped one would not match
  // this text.
  EXPECT_NE(m.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << m;
  EXPECT_NE(m.find("<ValorServicos>1000.00</ValorServicos>"), std::string::npos) << m;

  switch (GetParam()) {
    case 0:
      EXPECT_NE(r.find("[Envio]\r\n"), std::string::npos) << r;
      EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
      EXPECT_NE(r.find("ModoEnvio=Gerar NFSe\r\n"), std::string::npos) << r;
      EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
      {
        // The note the stand-in numbered, saved under that number.
        std::smatch m;
        // Captures the saved file's path and the note's number from the same record. The lazy
        // group skips whole lines after the path until a NumeroNota directly followed by
        // NumeroRPS=800, so both captures belong to the RPS sent.
        ASSERT_TRUE(std::regex_search(r, m, std::regex("\r\nCaminhoCompleto=([^\r]*)\r\n(?:[^\r]*\r\n)*?"
                                                       "NumeroNota=([0-9]+)\r\nNumeroRPS=800\r\n")))
            << r;
        // Opens the file at the reported path, which proves that it was written and holds the same
        // number as the reply.
        EXPECT_NE(LerArquivo(m[1].str()).find("<Numero>" + m[2].str() + "</Numero>"), std::string::npos) << m[1];
      }
      break;
    case 1:
      EXPECT_NE(r.find("<Envio>"), std::string::npos) << r;
      // The XML format writes success as -1, where the INI format writes 1.
      EXPECT_NE(r.find("<Sucesso>-1</Sucesso>"), std::string::npos) << r;
      EXPECT_TRUE(std::regex_search(r, std::regex("<NumeroNota>[0-9]+</NumeroNota>"))) << r;
      EXPECT_EQ(r.find("<Erro1>"), std::string::npos) << r;
      break;
    default: {
      // Drops the 8 characters of "OK: " and two line breaks in front and the \x03 at the end,
      // hence size minus 9: a reply of 109 characters leaves 100 of JSON.
      const std::string corpo = r.substr(8, r.size() - 9);
      const auto j = nlohmann::json::parse(corpo);
      ASSERT_TRUE(j.contains("Envio")) << corpo;
      // value() falls back to "" only when the key is absent. A key holding a number instead of a
      // string throws, so these lines also fix both fields as strings.
      EXPECT_EQ(j["Envio"].value("ModoEnvio", ""), "Gerar NFSe") << corpo;
      EXPECT_FALSE(j["Envio"].value("NumeroNota", "").empty()) << corpo;
      break;
    }
  }
  // The list of RPS must be empty after the send, whatever the reply format.
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

// The lambda turns the parameter into the test name's suffix, so a failure shows its format.
INSTANTIATE_TEST_SUITE_P(Formatos, NFSeGestaoISSFormatos, ::testing::Values(0, 1, 2),
                         [](const auto& i) { return std::string(i.param == 0 ? "INI" : i.param == 1 ? "XML" : "JSON"); });

// A SOAP fault of the service comes back as an error of the send, the list
// is emptied and the monitor serves on.
TEST_F(NFSeGestaoISS, AFaultOfTheServiceAnswersItsErrorAndTheMonitorServesOn) {
  auto c = Iniciar(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command goes out. The next SetUp removes it.
  std::ofstream(pastaServidor + "/nfse_abrasf2_falhas.json") << R"({"GerarNfse": {"modo": "fault"}})";
  const std::string caminho = Home() + "rps.ini";
  GravarArquivo(caminho, Rps(900));
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",1,3)");
  EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("[Erro1]"), std::string::npos) << r;
  // Matches by prefix, so any note number beginning with 1 would fail here.
  EXPECT_EQ(r.find("NumeroNota=1"), std::string::npos) << r;
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

// The same city on the stand-in's WSDL-driven route (the ABRASF 2.02
// service definition): a proxy's HTML page, a plain-text error and a SOAP
// fault each come back as the send's one error, the monitor serves on.
TEST_F(NFSeGestaoISS, APageATextOrAFaultInsteadOfTheReplyAnswersTheSendsError) {
  // SetUp does not clear this route's fault file, so the test does it itself.
  std::filesystem::remove(pastaServidor + "/nfse_wsdl_falhas.json");
  // Replaces the table SetUp wrote, and must do so before Iniciar starts the program.
  GravarArquivo(Home() + "servicos.ini",
                "[GestaoISS]\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/abrasf202") + "\r\nHomRecepcionar=" +
                    servidor.URLNFSe("wsdl/abrasf202/hom") + "\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=GestaoISS\r\nVersao=2.02\r\n");
  auto c = Iniciar(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  // The first two texts are the XML parser's own messages, so a change of parser would change
  // them. The third joins the fault's code and its text with a dash.
  const struct {
    const char* modo;
    const char* descricao;
  } casos[] = {
      {"html", "Erro de Conexão: Extra content at the end of the document"},
      {"texto", "Erro de Conexão: Start tag expected, '<' not found"},
      {"fault", "Erro de Conexão: soap:Server - Servico indisponivel"},
  };
  int rps = 950;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.modo);
    // Opening the stream truncates the file, so each case replaces the fault of the one before.
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json")
        << nlohmann::json{{"GerarNfse", {{"modo", caso.modo}}}}.dump();
    const std::string caminho = Home() + "rps.ini";
    // The increment comes first, so the cases send 951, 952 and 953.
    GravarArquivo(caminho, Rps(++rps));
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",1,3)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    // Matches the adjacent lines as one block, so the order of the keys and the empty Correcao are
    // checked too.
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=" + std::string(caso.descricao) + "\r\n"),
              std::string::npos)
        << r;
    EXPECT_EQ(r.find("[Erro2]"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

// Answers that are not the service's (the stand-in's shared faults, after
// the route handled the request): each command's record carries an error
// naming what came instead (the emission's Sucesso=0), never a blank
// success; the monitor serves on.
TEST_F(NFSeGestaoISS, AnswersThatAreNotTheServicesMessageAreTheRecordsError) {
  auto c = Iniciar(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  // Start of a connection error's record lines. The redirect case below goes without it and looks
  // only for the HTTP status.
  const std::string conexao = "Codigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: ";
  const struct {
    const char* modo;
    std::string emissao, consulta;  // what the first error of each says
  } casos[] = {
      {"outroElemento", conexao + "A resposta não traz o elemento Protocolo ou CompNfse (HTTP 200): <outraOperacaoResult",
       "Codigo=X203\r\nCorrecao=\r\nDescricao=Não foi retornado nenhuma NFSe.\r\n"},
      {"http500SemFalha", conexao + "A resposta não é de sucesso (HTTP 500): <erro><codigo>500</codigo>",
       conexao + "A resposta não é de sucesso (HTTP 500): <erro><codigo>500</codigo>"},
      {"naoXml", conexao + "Start tag expected, '<' not found\r\n", conexao + "Start tag expected, '<' not found\r\n"},
      {"redirecionar", "Erro HTTP: 302", "Erro HTTP: 302"},
      {"faultSoap", conexao + "soap:Server - Servico em manutencao programada\r\n",
       conexao + "soap:Server - Servico em manutencao programada\r\n"},
  };
  int rps = 930;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.modo);
    servidor.DefinirFalhas({{"nfse", {{"modo", caso.modo}}}});
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, Rps(++rps));
    // The send must stay first, because the checks below recognise it by its address in this
    // array. The query asks for the same RPS number.
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + caminho + ",1,3)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",1,1)"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      EXPECT_TRUE(r.starts_with("OK: ")) << r;
      // The query's record has no Sucesso of its own: its errors say it.
      if (&comando == &comandos[0]) {
        EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
      }
      // The expected text is searched from this position on, so a match earlier in the record does
      // not count.
      const size_t erro = r.find("[Erro1]\r\n");
      ASSERT_NE(erro, std::string::npos) << r;
      EXPECT_EQ(r.find("Descricao=\r\n"), std::string::npos) << r;
      const std::string& esperado = &comando == &comandos[0] ? caso.emissao : caso.consulta;
      EXPECT_NE(r.find(esperado, erro), std::string::npos) << r;
    }
    // Clears the fault once both commands have met it, before the list is checked.
    servidor.DefinirFalhas(nlohmann::json::object());
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

// The provider answering without end or with 100 MB: the send's error names
// the bound with an excerpt (this family answers its errors in the record),
// at once and with the program's memory and files bounded.
TEST_F(NFSeGestaoISS, EndlessOrHugeAnswersAreTheSendsErrorWithAnExcerpt) {
  auto c = Iniciar(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  // The second mode sends 100 << 20 = 104857600 bytes, about three times the limit of 33554432
  // named in the error.
  const nlohmann::json modos[] = {{{"modo", "semFim"}}, {{"modo", "grande"}, {"bytes", 100 << 20}}};
  int rps = 970;
  for (const nlohmann::json& modo : modos) {
    SCOPED_TRACE(modo.dump());
    servidor.DefinirFalhas({{"nfse", modo}});
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, Rps(++rps));
    // Resident memory is taken before and after the command, so the limit below applies to the
    // growth and not to the program's total.
    const long antes = ResidenteKiB(Programa().Pid());
    const auto inicio = std::chrono::steady_clock::now();
    // The wait of 90 seconds is longer than the 60 allowed below, so a somewhat slow reply fails
    // the time check instead of running into the client's timeout.
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",1,3)", 90000ms);
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    const long depois = ResidenteKiB(Programa().Pid());
    servidor.DefinirFalhas(nlohmann::json::object());
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r.substr(0, 500);
    EXPECT_NE(r.find("excede o tamanho máximo de 33554432 bytes (TamanhoMaximoResposta): <lixo>"), std::string::npos)
        << r.substr(0, 1000);
    // The error quotes an excerpt; the rest of the record is the message sent.
    const size_t descricao = r.find("[Erro1]");
    ASSERT_NE(descricao, std::string::npos) << r;
    EXPECT_LT(r.size() - descricao, 1200u) << r.substr(descricao);
    // Both searches must stop at the same place: either the first XmlRetorno is empty or the key
    // is absent, when both give npos. The oversized answer must not be copied there.
    EXPECT_EQ(r.find("XmlRetorno=\r\n"), r.find("XmlRetorno=")) << r;
    EXPECT_LT(gasto, std::chrono::seconds(60));
    // 352 * 1024 KiB is 352 MiB of allowed growth, eleven times the 32 MiB limit on the answer.
    EXPECT_LT(depois - antes, 352L * 1024) << antes << " KiB -> " << depois << " KiB";
    // No file under Home() may reach 1 MiB, so the oversized answer cannot have been written out
    // whole.
    EXPECT_LT(MaiorArquivo(Home()), uintmax_t{1} << 20);
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
