#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The access key the stand-in's CTA route recomputes the security key
// with: a quote, "&" and "<" taken as they are.
constexpr const char* kChave = "AcessoQ8\"&<";

// A CTA city over TCP, on the port that asks for no client certificate;
// the access key from the monitor's settings.
class NFSeCTA : public NFSeProvedorCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    std::filesystem::remove(servidor.Pasta() / "nfse_cta.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_cta_falhas.json");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=CTA\r\nVersao=2.00\r\nProRecepcionar=" +
                   URLSemCertificado("cta") + "\r\nHomRecepcionar=" + URLSemCertificado("cta/hom") + "\r\n");
    TCidadeNFSe cidade("SP");
    cidade.nfse = std::string("ChaveAcesso=") + kChave + "\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::vector<nlohmann::json> PedidosCTA() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_cta.jsonl");
  }
  static std::string Valor(const std::string& AResposta, const std::string& AChave) {
    const size_t i = AResposta.find("\r\n" + AChave + "=");
    if (i == std::string::npos) return {};
    const size_t ini = i + AChave.size() + 3;
    return AResposta.substr(ini, AResposta.find("\r\n", ini) - ini);
  }
};

// A batch of one RPS and the cancellation of its note, each a multipart
// upload whose key the stand-in accepts.
TEST_F(NFSeCTA, UploadsABatchAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(31) + ",21,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  const std::string numero = Valor(emissao, "NumeroNota");
  ASSERT_FALSE(numero.empty()) << emissao;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero +
                                            "\r\nMotCancelamento=Erro & <grave>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosCTA();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["arquivo"], "21-env-lot.xml");
  EXPECT_EQ(pedidos[1]["arquivo"], numero + "-ped-can.xml");
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "");
    EXPECT_TRUE(p["chave_ok"]) << p["documento"];
  }
  EXPECT_NE(pedidos[1]["documento"].get<std::string>().find("<Justificativa>Erro &amp; &lt;grave&gt;</Justificativa>"),
            std::string::npos)
      << pedidos[1]["documento"];
}

// A plain-text line, a proxy's page and an empty answer: each command's
// record carries the error, the monitor serves on.
TEST_F(NFSeCTA, BadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 40;
  for (const char* modo : {"texto", "html", "vazio"}) {
    SCOPED_TRACE(modo);
    GravarArquivo((servidor.Pasta() / "nfse_cta_falhas.json").string(),
                  std::string("{\"lote\":{\"modo\":\"") + modo + "\"},\"cancelamento\":{\"modo\":\"" + modo + "\"}}");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",22,0)"), "[Erro1]\r\nCodigo=");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=7\r\nMotCancelamento=x\")"),
                 "[Erro1]\r\nCodigo=");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_cta_falhas.json");
  const std::string texto = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=7\r\nMotCancelamento=x\")");
  ConferirErro(texto);
  EXPECT_NE(texto.find("Nota nao encontrada"), std::string::npos) << texto;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
