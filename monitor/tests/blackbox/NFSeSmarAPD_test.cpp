#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The password the stand-in's SmarAPD route takes: a quote, "&" and "<"
// that must arrive as text (its digest of the upper-cased text).
constexpr const char* kSenha = "SenhaQ9\"&<";

// A SmarAPD city of the own layout over TCP: the user and password of the
// monitor's settings, the client certificate signing the lot and the
// cancellation, each request judged by the stand-in's SmarAPD route.
class NFSeSmarAPD : public NFSeProvedorCaixaPreta {
 protected:
  // The own layout on the system's route, or another version on another.
  std::unique_ptr<Cliente> Iniciar(const std::string& AVersao = "1.00", const std::string& ARota = "smarapd") {
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=SmarAPD\r\nVersao=" + AVersao +
                   "\r\nProRecepcionar=" + servidor.URLNFSe(ARota) + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe(ARota + "/hom") + "\r\n");
    TCidadeNFSe cidade("SP");
    cidade.nfse = std::string("Usuario=usuario\r\nSenha=") + kSenha + "\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::vector<nlohmann::json> PedidosSmarAPD() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_smarapd.jsonl");
  }
  std::string RpsSmarAPD(int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-ipm-smarapd-agili/rps.ini");
    const std::string de = "Numero=17";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(ANumero));
    // The published schema wants the taker's registration, the carrier and
    // the deductions.
    const std::string tomador = "[Tomador]\n";
    ini.insert(ini.find(tomador) + tomador.size(), "InscricaoMunicipal=5544\n");
    const std::string valores = "[Valores]\n";
    ini.insert(ini.find(valores) + valores.size(), "ValorDeducoes=10\nJustificativaDeducao=Material\n");
    ini += "\n[Transportadora]\nxNomeTrans=Transportes Ltda\nxCpfCnpjTrans=44.555.666/0001-99\nxEndTrans=Rodovia 1\n";
    const std::string caminho = Home() + "rps-smarapd.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  // A field's value in an answer, "" without it.
  static std::string Campo(const std::string& r, const std::string& nome) {
    const size_t p = r.find("\r\n" + nome + "=");
    if (p == std::string::npos) return {};
    const size_t ini = p + nome.size() + 3;
    return r.substr(ini, r.find("\r\n", ini) - ini);
  }
};

// The lot (the component queries it by its receipt right after), the lot
// query, the note's link and its cancellation with a reason holding a
// quote, "&" and "<".
TEST_F(NFSeSmarAPD, SendsQueriesLinksAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsSmarAPD(81) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  const std::string recibo = Campo(emissao, "Protocolo");
  ASSERT_EQ(recibo.rfind("R", 0), 0u) << emissao;
  const std::string nota = std::to_string(std::stoi(recibo.substr(1)) + 1);

  const std::string consulta = Pedir(*c, "NFSE.ConsultarLote(" + recibo + ",)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("<NumeroNota>" + nota + "</NumeroNota>"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("<NumeroRps>81</NumeroRps>"), std::string::npos) << consulta;

  const std::string link = Pedir(*c, "NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nNumeroNFSe=" + nota +
                                         "\r\nSerieNFSe=1\")");
  ASSERT_TRUE(link.starts_with("OK: ")) << link;
  EXPECT_EQ(link.find("[Erro1]"), std::string::npos) << link;
  EXPECT_NE(link.find("Link=https://nfd.example/autenticidade?numero=" + nota + "&chave=K"), std::string::npos)
      << link;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + nota +
                                            "\r\nMotCancelamento=Erro & \"grave\" <x>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosSmarAPD();
  // The component's own query of the lot after the send, then the four
  // commands; no query follows the cancellation.
  ASSERT_EQ(pedidos.size(), 5u);
  const char* operacoes[] = {"nfdEntrada", "nfdSaida", "nfdSaida", "urlNfd", "nfdEntradaCancelar"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
  }
  EXPECT_EQ(pedidos[0]["assinado"], true) << pedidos[0]["erro_assinatura"];
  EXPECT_EQ(pedidos[0]["valido"], true) << pedidos[0]["erro_xsd"];
  EXPECT_EQ(pedidos[4]["assinado"], true) << pedidos[4]["erro_assinatura"];
  EXPECT_NE(pedidos[4]["documento"].get<std::string>().find(
                "<motivocancelamento>Erro &amp; \"grave\" &lt;x&gt;</motivocancelamento>"),
            std::string::npos)
      << pedidos[4]["documento"];
}

// 2.03: the asynchronous batch (queried by the component right after),
// the batch query, the query by RPS and the cancellation, each message in
// CDATA in "xml" of its lower-camel element, no action; judged by the
// stand-in's smarapd203 row (the 2.03 schema, xmlsec1).
TEST_F(NFSeSmarAPD, Version203SendsQueriesAndCancelsInCDATA) {
  CopiarEsquema("SMARAPD", "SmarAPD/2.03", "nfse_v2-03.xsd", "nfse.xsd");
  CopiarEsquema("SMARAPD", "SmarAPD/2.03", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  auto c = Iniciar("2.03", "wsdl/smarapd203");
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290202"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 4u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "recepcionarLoteRps") << Operacoes();
  for (const char* op : {"recepcionarLoteRps", "consultarLoteRps", "consultarNfsePorRps", "cancelarNfse"}) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(std::string("<nfse:") + op + "><xml><![CDATA[<"), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
}

// A proxy's page, an empty answer and a server error: each command's
// record carries the error, the monitor serves on.
TEST_F(NFSeSmarAPD, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 90;
  for (const char* modo : {"html", "vazio", "http500"}) {
    SCOPED_TRACE(modo);
    const std::string falhas = std::string("{\"nfdEntrada\":{\"modo\":\"") + modo + "\"},\"nfdSaida\":{\"modo\":\"" +
                               modo + "\"},\"urlNfd\":{\"modo\":\"" + modo + "\"},\"nfdEntradaCancelar\":{\"modo\":\"" +
                               modo + "\"}}";
    GravarArquivo((servidor.Pasta() / "nfse_smarapd_falhas.json").string(), falhas);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsSmarAPD(++rps) + ",13,1)"), "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.ConsultarLote(R1,)"), "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nNumeroNFSe=1\r\nSerieNFSe=1\")"),
                 "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=1\r\nMotCancelamento=M\")"),
                 "[Erro1]\r\nCodigo=X");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_smarapd_falhas.json");
  // Asked without what it needs: the provider's own refusals.
  ConferirErro(Pedir(*c, "NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nNumeroNFSe=1\")"),
               "[Erro1]\r\nCodigo=X112\r\n");
  ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=1\")"), "[Erro1]\r\nCodigo=X110\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
