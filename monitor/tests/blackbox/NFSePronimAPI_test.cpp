#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

constexpr const char* kChave = "23140031100006672992383000000000004625120025708585";

// A Pronim city on the system's own API over TCP: the signed DPS packed as
// an entry of the lot, the query by DPS, the cancellation event in the
// same wrapper and the query of the note's events, each judged by the
// stand-in's pronim_api row (national schema, xmlsec1 over each entry).
class NFSePronimAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string url = servidor.URLNFSe("rest/pronim_api");
    GravarServicos("[4321709]\r\nNome=Tres Coroas\r\nUF=RS\r\nProvedor=Pronim\r\nVersao=1.01\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + url + "\r\nHomRecepcionar=" + url +
                   "\r\nProEnviarEvento=" + url + "\r\nHomEnviarEvento=" + url + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("RS");
    cidade.municipio = "4321709";
    cidade.cnpj = vero::testsupport::cCNPJClienteSefaz;
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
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
           "\r\ntpEvento=e101101\r\ncMotivo=1\r\nxMotivo=Erro & \"valor\" <x>\")";
  }
};

TEST_F(NFSePronimAPI, EmitsQueriesAndCancelsThroughTheOwnApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(46) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=46"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(46,1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=46"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, Evento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find(std::string(kChave) + "101101001"), std::string::npos) << cancela;

  const std::string eventos = Pedir(*c, std::string("NFSE.ConsultarEventoNFSe(") + kChave + ")");
  ASSERT_TRUE(eventos.starts_with("OK: ")) << eventos;
  EXPECT_EQ(eventos.find("[Erro1]"), std::string::npos) << eventos;
  EXPECT_NE(eventos.find("105102001"), std::string::npos) << eventos;

  const auto pedidos = Pedidos("nfse_rest");
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes("nfse_rest");
  const char* operacoes[] = {"EnviarLote", "ConsultarDPS", "EnviarEvento", "ConsultarEventos"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
  }
  ASSERT_EQ(pedidos[0]["mensagens"].size(), 1u);
  EXPECT_EQ(pedidos[0]["mensagens"][0]["valido"], true) << pedidos[0]["mensagens"][0]["erro_xsd"];
  EXPECT_EQ(pedidos[0]["mensagens"][0]["assinado"], true) << pedidos[0]["mensagens"][0]["erro_assinatura"];
  ASSERT_EQ(pedidos[2]["mensagens"].size(), 1u);
  EXPECT_EQ(pedidos[2]["mensagens"][0]["assinado"], true) << pedidos[2]["mensagens"][0]["erro_assinatura"];
  EXPECT_NE(pedidos[2]["mensagem"].get<std::string>().find(
                "<xMotivo>Erro &amp; \"valor\" &lt;x&gt;</xMotivo>"),
            std::string::npos)
      << pedidos[2]["mensagem"];
}

// A proxy's page, a plain-text error and an empty answer: each command's
// record carries the error, the monitor serves on.
TEST_F(NFSePronimAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnviarLote", "ConsultarDPS", "EnviarEvento", "ConsultarEventos"}, modo, "nfse_rest");
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Dps(46) + ",1,3)", "NFSE.ConsultarNFSeporRPS(46,1,1)",
                                    Evento(), std::string("NFSE.ConsultarEventoNFSe(") + kChave + ")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando));
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
