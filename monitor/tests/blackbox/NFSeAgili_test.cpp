#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Agili city over TCP: the stand-in's REST row "agili" takes the plain
// XML messages, one address each, and judges them by the schema written
// from the system's message tables, which the program validates with too.
class NFSeAgili : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("rest/agili/");
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=MT\r\nProvedor=Agili\r\nVersao=1.00\r\n";
    for (const char* amb : {"Pro", "Hom"})
      for (const auto& [chave, caminho] : {std::pair<const char*, const char*>{"Recepcionar", "lote"},
                                           {"GerarNFSe", "gerar"},
                                           {"ConsultarLote", "consultarlote"},
                                           {"ConsultarNFSeRps", "consultarrps"},
                                           {"ConsultarNFSePorFaixa", "consultarfaixa"},
                                           {"CancelarNFSe", "cancelar"},
                                           {"SubstituirNFSe", "substituir"}})
        ini += std::string(amb) + chave + "=" + base + caminho + "\r\n";
    GravarServicos(ini);
    const std::string pasta = Home() + "esquemas/NFSe/Agili/1.00/";
    std::filesystem::create_directories(pasta);
    std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/agili/esquema/nfse_v_1.00.xsd",
                               pasta + "nfse_v_1.00.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("MT");
    cidade.nfse = "ChaveAcesso=ChaveAgili0123456789abcdef01234\r\nCNPJPrefeitura=04123456000190\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // The system's RPS with the one service item the layout needs.
  std::string RpsAgili(int numero) {
    return Rps(numero, {}, "\r\n[Itens001]\r\nDescricao=Suporte\r\nItemListaServico=1.07\r\nQuantidade=1\r\n"
                           "ValorUnitario=1000\r\n");
  }
  // The last request of the operation, taken by the route and its schema.
  void Aceito(const std::string& operacao) {
    const auto p = Pedido(operacao, "nfse_rest");
    ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  }
};

TEST_F(NFSeAgili, IssuesOneAndABatchQueriesCancelsAndSubstitutes) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsAgili(701) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=9001\r\n"), std::string::npos) << r;
  Aceito("GerarNfse");
  // The key travels in the RPS as the city gave it.
  EXPECT_NE(std::string(Pedido("GerarNfse", "nfse_rest")["corpo"]).find("ChaveAgili0123456789abcdef01234"),
            std::string::npos);

  // Two RPS as an asynchronous batch; the batch is queried at once.
  ASSERT_TRUE(Pedir(*c, "NFSE.AdicionarRPS(" + RpsAgili(701) + ",12)").starts_with("OK: "));
  ASSERT_TRUE(Pedir(*c, "NFSE.AdicionarRPS(" + RpsAgili(702) + ",12)").starts_with("OK: "));
  r = Pedir(*c, "NFSE.EnviarLoteRPS(12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Protocolo=PROT-77"), std::string::npos) << r;
  Aceito("RecepcionarLoteRps");
  Aceito("ConsultarLoteRps");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(702,A1,-2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  Aceito("ConsultarNfsePorRps");

  r = Pedir(*c, "NFSE.ConsultarNFSeporFaixa(9001,9002)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  Aceito("ConsultarNfsePorFaixa");

  // The reason's quote, "&" and "<" go as text: the message stays XML of
  // the schema; the accepted cancellation answers OK (no query follows).
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=9001\r\nCodCancelamento=2\r\n"
                "MotCancelamento=Erro \"de\" & <digitacao>\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  Aceito("CancelarNfse");

  // The queries left their notes in the list: the substitution's RPS alone.
  ASSERT_TRUE(Pedir(*c, "NFSE.LimparLoteRPS").starts_with("OK: "));
  ASSERT_TRUE(Pedir(*c, "NFSE.AdicionarRPS(" + RpsAgili(701) + ",13)").starts_with("OK: "));
  r = Pedir(*c, "NFSE.SubstituirNFSe(9001,,2,Valor errado,13,)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  Aceito("SubstituirNfse");
  EXPECT_EQ(Operacoes("nfse_rest"),
            "GerarNfse RecepcionarLoteRps ConsultarLoteRps ConsultarNfsePorRps ConsultarNfsePorFaixa CancelarNfse "
            "SubstituirNfse ");
}

// A page, a plain-text error and an empty answer: each command carries the
// error, and the monitor serves on.
TEST_F(NFSeAgili, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* modo : {"html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"}, modo, "nfse_rest");
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + RpsAgili(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,-2)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=9001\r\nCodCancelamento=2\r\nMotCancelamento=Erro\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando));
    }
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(702,A1,-2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
