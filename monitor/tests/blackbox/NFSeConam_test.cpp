#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The password the stand-in's Conam route takes: a quote, "&" and "<" that
// must arrive as text.
constexpr const char* kSenha = "SenhaQ9\"&<";

// A Conam city over TCP, on the port that asks for no client certificate;
// the login from the monitor's user and password.
class NFSeConam : public NFSeProvedorCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    std::filesystem::remove(servidor.Pasta() / "nfse_conam.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_conam_falhas.json");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Conam\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("conam") + "\r\nHomRecepcionar=" + URLSemCertificado("conam/hom") + "\r\n");
    TCidadeNFSe cidade("SP");
    cidade.nfse = std::string("Usuario=usuario\r\nSenha=") + kSenha + "\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::vector<nlohmann::json> PedidosConam() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_conam.jsonl");
  }
  // The layout's RPS of testdata under a number.
  std::string RpsConam(int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/conam-rps.ini");
    const std::string de = "Numero=1234";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(ANumero));
    const std::string caminho = Home() + "rps-conam.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  // The value of a key in an answer's text, "" without it.
  static std::string Valor(const std::string& AResposta, const std::string& AChave) {
    const size_t i = AResposta.find("\r\n" + AChave + "=");
    if (i == std::string::npos) return {};
    const size_t ini = i + AChave.size() + 3;
    return AResposta.substr(ini, AResposta.find("\r\n", ini) - ini);
  }
};

// A batch, its situation, its notes, a note's link and its cancellation,
// each its own operation with the login as text.
TEST_F(NFSeConam, SendsQueriesLinksAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsConam(41) + ",15,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  const std::string protocolo = Valor(emissao, "Protocolo");
  ASSERT_FALSE(protocolo.empty()) << emissao;

  const std::string situacao = Pedir(*c, "NFSE.ConsultarSituacaoLote(" + protocolo + ",15)");
  ASSERT_TRUE(situacao.starts_with("OK: ")) << situacao;
  EXPECT_NE(situacao.find("\r\nSituacao=5\r\n"), std::string::npos) << situacao;
  EXPECT_EQ(situacao.find("[Erro1]"), std::string::npos) << situacao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(" + protocolo + ",15)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;
  const std::string numero = Valor(lote, "NumeroNota");
  ASSERT_FALSE(numero.empty()) << lote;

  const std::string link = Pedir(*c, "NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nCompetencia=01/05/2024\r\n"
                                     "NumeroNFSe=" + numero + "\r\nSerieNFSe=E\r\nNumeroRps=41\r\nSerieRps=1\")");
  ASSERT_TRUE(link.starts_with("OK: ")) << link;
  EXPECT_NE(link.find("https://conam.example/imprime?nf=" + numero + "&cv=V" + numero), std::string::npos) << link;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero +
                    "\r\nSerieNFSe=E\r\nNumeroRps=41\r\nSerieRps=1\r\nValorNFSe=1500\r\n"
                    "MotCancelamento=Erro & \\\"grave\\\" <sim>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosConam();
  const char* operacoes[] = {"PROCESSARPS", "CONSULTAPROTOCOLO", "CONSULTANOTASPROTOCOLO", "IMPRESSAOLINKNFSE",
                             "CANCELANOTAELETRONICA"};
  ASSERT_EQ(pedidos.size(), std::size(operacoes));
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "");
    EXPECT_EQ(pedidos[i]["senha"], kSenha);
  }
  // The reason's "&" and "<" arrive as text.
  const std::string motivo = pedidos.back()["mensagem"];
  EXPECT_NE(motivo.find("<MotivoCancelamento>Erro &amp; "), std::string::npos) << motivo;
  EXPECT_NE(motivo.find(" &lt;sim&gt;</MotivoCancelamento>"), std::string::npos) << motivo;
}

// A proxy's page, an empty answer and a refused login: each command's
// record carries the error, the monitor serves on.
TEST_F(NFSeConam, BadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 50;
  for (const char* modo : {"html", "vazio"}) {
    SCOPED_TRACE(modo);
    GravarArquivo((servidor.Pasta() / "nfse_conam_falhas.json").string(),
                  std::string("{\"PROCESSARPS\":{\"modo\":\"") + modo + "\"},\"CONSULTAPROTOCOLO\":{\"modo\":\"" +
                      modo + "\"}}");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsConam(++rps) + ",16,0)"), "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.ConsultarSituacaoLote(880001,16)"), "[Erro1]\r\nCodigo=X");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_conam_falhas.json");
  ConferirErro(Pedir(*c, "NFSE.ConsultarSituacaoLote(999,16)"), "[Erro1]\r\nCodigo=E10");
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
