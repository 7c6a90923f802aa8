#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An IPM city on the system's own layout 1.00 over TCP: the RPS posted as
// the file of a multipart form with login and password, the flat answer
// made the note, then the DANFSe fetched by a GET and saved as the PDF the
// stand-in sent (qpdf checks it); a page instead of the answer is the
// record's error and the monitor serves on.
class NFSeIPM : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    std::filesystem::remove(servidor.Pasta() / "nfse_ipm.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_ipm_falhas.json");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=IPM\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("ipm/cidade") + "\r\nHomRecepcionar=" + URLSemCertificado("ipm/cidade") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SC");
    cidade.nfse = "Usuario=11222333000181\r\nSenha=Se\"n&h<a\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::string RpsIPM(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-ipm-smarapd-agili/rps.ini");
    ini.replace(ini.find("Numero=17"), 9, "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps-ipm.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  static std::string Valor(const std::string& r, const std::string& chave) {
    const size_t p = r.find("\r\n" + chave + "=");
    if (p == std::string::npos) return {};
    const size_t ini = p + chave.size() + 3;
    return r.substr(ini, r.find('\r', ini) - ini);
  }
};

TEST_F(NFSeIPM, EmitsAndFetchesTheDanfse) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsIPM(501) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  const auto pedidos = Pedidos("nfse_ipm");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["recusa"], "");
  EXPECT_EQ(pedidos[0]["tipo"], "emissao");
  EXPECT_EQ(pedidos[0]["campos"]["senha"][1], "Se\"n&h<a");
  const std::string numero = Valor(emissao, "NumeroNota");
  ASSERT_FALSE(numero.empty()) << emissao;

  const std::string chave = "4205407" + std::string(43 - numero.size(), '0') + numero;
  const std::string danfse = Pedir(*c, "NFSE.ObterDANFSE(" + chave + ")");
  ASSERT_TRUE(danfse.starts_with("OK: ")) << danfse;
  EXPECT_EQ(danfse.find("[Erro1]"), std::string::npos) << danfse;
  std::string pdf;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "notas"))
    if (e.path().filename() == chave + "-nfse.pdf") pdf = e.path().string();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' > /dev/null 2>&1").c_str()), 0);
  EXPECT_EQ(Pedidos("nfse_ipm").back()["metodo"], "GET");
}

TEST_F(NFSeIPM, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 600;
  for (const char* modo : {"json", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar({"emissao"}, modo, "nfse_ipm");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsIPM(++rps) + ",1,3)"));
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  ConferirErro(Pedir(*c, "NFSE.ObterDANFSE(4205407999)"), "[Erro1]\r\nCodigo=X214");
  Sanar("nfse_ipm");
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsIPM(++rps) + ",1,3)");
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
