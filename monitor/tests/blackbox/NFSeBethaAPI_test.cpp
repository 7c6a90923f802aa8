#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// Sent as chNFSe by Evento; it is not read from the emission's reply.
constexpr const char* kChave = "42106082211222333000181000000000804625031234567890";

// A Betha city on the system's own API over TCP: the signed DPS's content
// in Betha's "RecepcionarDpsEnvio", the status of the submitted DPS and
// the cancellation event in Betha's own operations, judged by the
// stand-in's betha_api rows (the DPS's content by the national schema,
// the event's signature by xmlsec1).
class NFSeBethaAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=Betha\r\nVersao=1.01\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/betha_api") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/betha_api") +
                   "\r\nProEnviarEvento=" + servidor.URLNFSe("wsdl/betha_api_evento") +
                   "\r\nHomEnviarEvento=" + servidor.URLNFSe("wsdl/betha_api_evento") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SC");
    cidade.cnpj = vero::testsupport::cCNPJClienteSefaz;
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // Writes the template with its first "Numero=555" replaced, so Dps(46) gives "Numero=46", and
  // returns the file's path. Each call overwrites the same dps.ini, so a path must be used before
  // the next call. If the template lost that text, replace would throw out_of_range.
  std::string Dps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "dps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  // The reason holds "&", quotes and angle brackets on purpose; the first test looks for their
  // escaped form in the message sent.
  static std::string Evento() {
    return std::string("NFSE.EnviarEventoNFSe(\"[Evento]\r\ntpAmb=2\r\nverAplic=Vero\r\nchNFSe=") + kChave +
           "\r\ntpEvento=e101101\r\ncMotivo=1\r\nxMotivo=Erro & \"valor\" <x>\")";
  }
};

TEST_F(NFSeBethaAPI, EmitsQueriesTheStatusAndCancelsThroughTheOwnApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(46) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  // No line end follows the value in this search, so a longer protocol with the same beginning
  // would also pass. The status query below names this protocol literally.
  EXPECT_NE(emissao.find("Protocolo=BETHA2025"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=8046"), std::string::npos) << emissao;

  const std::string situacao = Pedir(*c, "NFSE.ConsultarSituacaoLote(BETHA2025)");
  ASSERT_TRUE(situacao.starts_with("OK: ")) << situacao;
  EXPECT_EQ(situacao.find("[Erro1]"), std::string::npos) << situacao;
  EXPECT_NE(situacao.find("Situacao=PROCESSADO"), std::string::npos) << situacao;

  const std::string cancela = Pedir(*c, Evento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // Stopping here keeps the loop inside the three names of operacoes. The exact count also proves
  // that no query follows the cancellation.
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"RecepcionarDps", "ConsultarStatusDpsEnvio", "RecepcionarEventoCancelamentoEnvio"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://www.betha.com.br/e-nota-dps-service/") + operacoes[i]);
  }
  // The message travels as a single part, so its verdict is at index 0; the size is asserted
  // before that index is read.
  ASSERT_EQ(pedidos[0]["partes"].size(), 1u);
  EXPECT_EQ(pedidos[0]["partes"][0]["valido"], true) << pedidos[0]["partes"][0]["erro_xsd"];
  ASSERT_EQ(pedidos[2]["partes"].size(), 1u);
  EXPECT_EQ(pedidos[2]["partes"][0]["assinado"], true) << pedidos[2]["partes"][0]["erro_assinatura"];
  const std::string evento = pedidos[2]["corpo"];
  // In element text "&", "<" and ">" become entities while the quotes stay as they are.
  EXPECT_NE(evento.find("<evt:xMotivo>Erro &amp; \"valor\" &lt;x&gt;</evt:xMotivo>"), std::string::npos)
      << evento;
}

// A proxy's page, a SOAP fault and an empty answer: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeBethaAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int numero = 60;
  for (const char* modo : {"html", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarDps", "ConsultarStatusDpsEnvio", "RecepcionarEventoCancelamentoEnvio"}, modo);
    // Dps runs once in each round, with 61, 62 and 63, so its file is not overwritten before the
    // emission reads it.
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Dps(++numero) + ",1,3)",
                                    "NFSE.ConsultarSituacaoLote(BETHA2025)", Evento()};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      // Only the beginning of the code is fixed, which leaves room for a different X code for each
      // kind of failure.
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    // A count of zero shows that the failed emission left no RPS in the batch; the byte 0x03 ends
    // the reply.
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
