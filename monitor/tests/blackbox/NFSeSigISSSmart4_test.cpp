#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The password the stand-in's SigISS and Smart4 routes take: a quote, "&"
// and "<" that must arrive as text.
constexpr const char* kSenha = "SenhaQ9\"&<";

// A city of one of the two systems over TCP, on the port that asks for no
// client certificate, the user and password of the monitor's settings.
// The certificate stays loaded: the monitor's HTTP back-end asks for one.
class NFSeSigISSSmart4 : public NFSeProvedorCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar(const std::string& AProvedor, const std::string& ARota,
                                   const std::string& ALinhas) {
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=" + AProvedor + "\r\nVersao=1.00\r\n" +
                   ALinhas + "ProRecepcionar=" + URLSemCertificado(ARota) + "\r\nHomRecepcionar=" +
                   URLSemCertificado(ARota + "/hom") + "\r\n");
    TCidadeNFSe cidade("SP");
    cidade.nfse = std::string("Usuario=usuario\r\nSenha=") + kSenha + "\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::vector<nlohmann::json> PedidosDe(const std::string& ARota) const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / (ARota + ".jsonl"));
  }
  // The layouts' RPS of testdata under a number.
  std::string RpsDe(const std::string& AArquivo, const std::string& ADe, int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/" + AArquivo);
    ini.replace(ini.find(ADe), ADe.size(), "Numero=" + std::to_string(ANumero));
    const std::string caminho = Home() + "rps-proprio.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

// SigISS: one RPS, the query by number and the cancellation, each its own
// RPC operation with the password as text; the component queries the note
// after the cancellation.
TEST_F(NFSeSigISSSmart4, SigISSEmitsQueriesAndCancels) {
  auto c = Iniciar("SigISS", "sigiss/100", "ProSoapAction=urn:vero:sigiss\r\nHomSoapAction=urn:vero:sigiss\r\n");
  ASSERT_TRUE(c);
  const std::string emissao =
      Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsDe("nfse-layouts/sigiss-rps.ini", "Numero=12", 81) + ",1,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta =
      Pedir(*c, "NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\ntpConsulta=1\r\nNumeroIniNFSe=3051\")");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=3051\r\nCodCancelamento=2\r\n"
                                        "MotCancelamento=Erro & \\\"grave\\\"\r\nemail=fiscal@example.com\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosDe("nfse_sigiss");
  ASSERT_EQ(pedidos.size(), 4u);
  const char* operacoes[] = {"GerarNota", "ConsultarNotaPrestador", "CancelarNota", "ConsultarNotaPrestador"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "");
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("urn:vero:sigiss#") + operacoes[i]);
    EXPECT_EQ(pedidos[i]["filhos"]["senha"], kSenha);
  }
}

// Smart4: a synchronous batch, its query and the cancellation of one of
// its RPS, each ExecuteRequest with its number and the password's digest.
TEST_F(NFSeSigISSSmart4, Smart4SendsQueriesAndCancelsABatch) {
  auto c = Iniciar("Smart4", "smart4",
                   "ProNameSpace=https://smart4.example/mbsolutions/webservices/nfse\r\n"
                   "HomNameSpace=https://smart4.example/mbsolutions/webservices/nfse\r\n");
  ASSERT_TRUE(c);
  const std::string emissao =
      Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsDe("nfse-layouts-proprios3/rps.ini", "Numero=17", 61) + ",661,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=PROTOCOLO-"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarLote(,661)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroLote=661\r\nNumeroRps=61\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosDe("nfse_smart4");
  ASSERT_GE(pedidos.size(), 3u);
  std::string ops;
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["filhos"]["Senha"].get<std::string>().size(), 32u);
    ops += p["filhos"]["Operacao"].get<std::string>();
  }
  EXPECT_EQ(ops.substr(0, 3), "132");
}

// A proxy's page and an empty answer: each command's record carries the
// error, the monitor serves on.
TEST_F(NFSeSigISSSmart4, Smart4BadAnswersAreTheRecordsError) {
  auto c = Iniciar("Smart4", "smart4",
                   "ProNameSpace=https://smart4.example/mbsolutions/webservices/nfse\r\n"
                   "HomNameSpace=https://smart4.example/mbsolutions/webservices/nfse\r\n");
  ASSERT_TRUE(c);
  int rps = 70;
  for (const char* modo : {"html", "vazio"}) {
    SCOPED_TRACE(modo);
    GravarArquivo((servidor.Pasta() / "nfse_smart4_falhas.json").string(),
                  std::string("{\"1\":{\"modo\":\"") + modo + "\"},\"3\":{\"modo\":\"" + modo + "\"}}");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsDe("nfse-layouts-proprios3/rps.ini", "Numero=17", ++rps) +
                               ",662,0)"),
                 "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.ConsultarLote(,662)"), "[Erro1]\r\nCodigo=X");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_smart4_falhas.json");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
