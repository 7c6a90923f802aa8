#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSNet city on its own API over TCP: the national DPS, signed, in the
// system's "GerarNfseEnvio" inside the national-namespace operation, the
// query by DPS and the cancellation event, each judged by the stand-in's
// issnet_api row (our schema of the system's roots over the national
// ones, xmlsec1); the program validates with the same schema.
class NFSeISSNetAPI : public NFSeProvedorCaixaPreta {
 protected:
  static constexpr const char* kChave = "43210812345678000195550010000000012312345678901234";
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=ISSNet\r\nVersao=1.01\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/issnet_api") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/issnet_api/hom") + "\r\n");
    const std::string pasta = Home() + "esquemas/NFSe/PadraoNacional/1.01/";
    std::filesystem::create_directories(pasta);
    const std::string dados = VERO_TESTDATA_DIR;
    for (const auto& e : std::filesystem::directory_iterator(dados + "/xsd-nfse/PATCHED-for-libxml2"))
      std::filesystem::copy_file(e.path(), pasta + e.path().filename().string());
    std::filesystem::copy_file(dados + "/nfse-wsdl/issnet_api/schema_v101-ISSNet.xsd",
                               pasta + "schema_v101-ISSNet.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RS")); }
  std::string Dps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "dps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  static std::string Evento() {
    return std::string("NFSE.EnviarEventoNFSe(\"[Evento]\r\ntpAmb=2\r\nverAplic=Vero\r\nchNFSe=") + kChave +
           "\r\ndhEvento=29/12/2026 10:00:00\r\nnPedRegEvento=1\r\ntpEvento=e101101\r\ncMotivo=1\r\n"
           "xMotivo=Erro & \"valor\" <x> na nota\")";
  }
};

TEST_F(NFSeISSNetAPI, EmitsQueriesAndCancelsThroughTheOwnApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(10) + ",12,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, Evento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfseDps", "CancelarNfse"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://www.sped.fazenda.gov.br/nfse/") + operacoes[i]);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
  }
  // The DPS and the event request are signed, and verified; both passed
  // the schema.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[0]["partes"][1]["valido"], true);
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["valido"], true);
  const std::string evento = pedidos[2]["partes"][1]["xml"];
  EXPECT_NE(evento.find("<xMotivo>Erro &amp; \"valor\" &lt;x&gt; na nota</xMotivo>"), std::string::npos) << evento;
}

// An empty answer, a SOAP fault and a proxy's page: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeISSNetAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int numero = 60;
  for (const char* modo : {"vazio", "fault", "html"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfseDps", "CancelarNfse"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Dps(++numero) + ",12,3)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(numero) + ",1,1)", Evento()};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
