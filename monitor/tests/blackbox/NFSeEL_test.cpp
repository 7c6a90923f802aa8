#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An EL city on the system's own layout over TCP: every lot inside a
// session the stand-in opens and closes (a lot of another session is
// refused there), the lot judged by the EL schema, then the queries and the
// cancellation of what it issued.
class NFSeEL : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_el_falhas.json");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=ES\r\nProvedor=EL\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("el/cidade") + "\r\nHomRecepcionar=" + URLSemCertificado("el/cidade/hom") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("ES");
    cidade.nfse = "Usuario=11222333000181\r\nSenha=Se\"n&h<a\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // EL's RPS of the layout tests (two service items), with its number.
  std::string RpsEL(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/el-rps.ini");
    const std::string de = "Numero=123";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps-el.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  std::string OperacoesEL() const { return Operacoes("nfse_el"); }
};

TEST_F(NFSeEL, EmitsInASessionThenQueriesAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsEL(301) + ",17)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  const auto pedidos = Pedidos("nfse_el");
  ASSERT_GE(pedidos.size(), 3u) << OperacoesEL();
  EXPECT_EQ(pedidos[0]["operacao"], "autenticarContribuinte");
  EXPECT_EQ(pedidos[0]["senha"], "Se\"n&h<a");
  EXPECT_EQ(pedidos[1]["operacao"], "EnviarLoteRpsEnvio");
  EXPECT_EQ(pedidos[1]["valido"], true) << pedidos[1]["erro_xsd"];
  EXPECT_EQ(pedidos[1]["sessao"], pedidos[0]["sessao"]);
  EXPECT_EQ(pedidos[2]["operacao"], "finalizarSessao");
  EXPECT_EQ(pedidos[2]["sessao"], pedidos[0]["sessao"]);
  for (const auto& p : pedidos) EXPECT_EQ(p["recusa"], "") << p["recusa"];

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(301,A,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  const std::string chave = "NumeroNota=";
  const size_t pos = consulta.find(chave);
  ASSERT_NE(pos, std::string::npos) << consulta;
  const std::string numero = consulta.substr(pos + chave.size(), consulta.find('\r', pos) - pos - chave.size());
  ASSERT_FALSE(numero.empty()) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero + "\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  const auto p = Pedido("CancelarNfseEnvio", "nfse_el");
  EXPECT_EQ(p["filhos"]["numeroNfse"], numero);
  EXPECT_EQ(p["recusa"], "");
}

// Without a password the opening goes out empty and no lot follows; an
// opening answered without identifier is X215; a page instead of the
// answer is the record's error; the monitor serves on.
TEST_F(NFSeEL, FailedOpeningsSendNoLotAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"sem_return", "http500"}) {
    SCOPED_TRACE(modo);
    std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
    Falhar({"autenticarContribuinte"}, modo, "nfse_el");
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsEL(401) + ",18)");
    ConferirErro(r, std::string("[Erro1]\r\nCodigo=") + (std::string(modo) == "sem_return" ? "X215" : "X999"));
    EXPECT_EQ(OperacoesEL(), "autenticarContribuinte ");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar("nfse_el");
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsEL(402) + ",19)");
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
