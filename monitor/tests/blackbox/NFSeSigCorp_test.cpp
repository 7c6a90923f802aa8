#include <filesystem>
#include <fstream>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// One key ties three things together: the command's argument, the last segment of the requested
// path and the stem of the saved PDF's name.
const std::string kChave = "31062001122233300018100000000000034524050000000001";

// A SigCorp 2.04 city over TCP whose "SubVersao" is 1: the standard
// wrapper under "Request" elements, actions of the city's namespace and
// "#", each message judged by the stand-in's "sigcorp_request" row; the
// DANFSe a GET of "/danfse/<key>" at the city's DANFSe address.
class NFSeSigCorp : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=SigCorp\r\nVersao=2.04\r\n"
                   "Params=SubVersao:1\r\nProNameSpace=urn:sigcorp:teste:ws\r\nHomNameSpace=urn:sigcorp:teste:ws\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/sigcorp_request") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/sigcorp_request/hom") + "\r\nProObterDANFSE=" +
                   servidor.URLNFSe("rest/sigcorp_danfse") + "\r\nHomObterDANFSE=" +
                   servidor.URLNFSe("rest/sigcorp_danfse") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
  static std::string Cancelamento() {
    return "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\n"
           "MotCancelamento=Erro de valor\")";
  }
};

TEST_F(NFSeSigCorp, EmitsQueriesCancelsAndDownloadsTheDanfse) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",13,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290204"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, Cancelamento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const std::string danfse = Pedir(*c, "NFSE.ObterDANFSE(" + kChave + ")");
  ASSERT_TRUE(danfse.starts_with("OK: ")) << danfse;
  EXPECT_EQ(danfse.find("[Erro1]"), std::string::npos) << danfse;
  bool salvo = false;
  // The search is recursive as the test does not fix the subfolder. A missing "notas" directory
  // makes the iterator throw, which also fails the test.
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "notas"))
    if (e.path().filename() == kChave + "-nfse.pdf") salvo = true;
  EXPECT_TRUE(salvo);
  const auto rest = Pedidos("nfse_rest");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0]["metodo"], "GET");
  EXPECT_EQ(rest[0]["caminho"], "/nfse/rest/sigcorp_danfse/danfse/" + kChave);

  const auto pedidos = Pedidos();
  // The component queries the batch after sending it and the cancelled
  // note after the cancellation.
  ASSERT_EQ(pedidos.size(), 5u) << Operacoes();
  // Three SOAP commands yield these five requests: entries 1 and 4 are the component's own
  // queries.
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse",
                             "ConsultarNfseFaixa"};
  // The exact count asserted above keeps i inside the five names of operacoes.
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    // For the first request this is urn:sigcorp:teste:ws#RecepcionarLoteRps, built from the
    // namespace in SetUp.
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("urn:sigcorp:teste:ws#") + operacoes[i]);
    const std::string corpo = pedidos[i]["corpo"];
    // The header sits in nfseCabecMsg as escaped text, hence "&lt;" after the real tags.
    EXPECT_NE(corpo.find(std::string("<ws:") + operacoes[i] + "Request><nfseCabecMsg>&lt;cabecalho"),
              std::string::npos)
        << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
  }
  // The batch and the cancellation are signed, and verified.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  // Index 3 is CancelarNfse in the order checked above.
  EXPECT_EQ(pedidos[3]["partes"][1]["assinado"], true) << pedidos[3]["partes"][1]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply, a DANFSe the service does not find: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeSigCorp, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    // The component's own follow-up queries are listed too, so that they would not get a good
    // answer either.
    Falhar({"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfseFaixa"},
           modo);
    // Braced initialisers run left to right, so ++rps is done before std::to_string(rps): the
    // first mode emits 201 and queries 201.
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)", Cancelamento()};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next command is sent.
  std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
      << R"({"ObterDANFSE": {"modo": "resposta", "arquivo": "nao_encontrado", "http": 404}})";
  const std::string danfse = Pedir(*c, "NFSE.ObterDANFSE(" + kChave + ")");
  // The failed download has its own code, X214, where the SOAP commands gave X999.
  EXPECT_NE(danfse.find("Codigo=X214"), std::string::npos) << danfse;
  EXPECT_EQ(danfse.find("Sucesso=1"), std::string::npos) << danfse;
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
