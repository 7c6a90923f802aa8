#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An AssessorPublico city over TCP: the stand-in's route takes
// Nfse.Execute with the operation number, the user and the password's
// digest, and keeps the notes of each batch.
class NFSeAssessorPublico : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=AssessorPublico\r\nVersao=1.00\r\n"
                   "ProRecepcionar=" + URLSemCertificado("assessorpublico") +
                   "\r\nHomRecepcionar=" + URLSemCertificado("assessorpublico/hom") + "\r\n");
    std::filesystem::remove(servidor.Pasta() / "nfse_assessorpublico.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_assessorpublico_falhas.json");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "Usuario=usuario\r\nSenha=SenhaQ9\"&<\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // The layout's RPS of testdata under that number.
  std::string RpsAssessor(int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/assessorpublico-rps.ini");
    ini.replace(ini.find("Numero=321"), 10, "Numero=" + std::to_string(ANumero));
    // The note takes the batch number of the command.
    ini.replace(ini.find("NumeroLote=15"), 13, "NumeroLote=");
    const std::string caminho = Home() + "rps-assessor.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  std::vector<nlohmann::json> PedidosAssessor() const { return Pedidos("nfse_assessorpublico"); }
};

// A batch, its query, the query of one of its notes by number and the
// cancellation of its RPS, each one Nfse.Execute of its number.
TEST_F(NFSeAssessorPublico, SendsQueriesAndCancelsABatch) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsAssessor(61) + ",881,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=PROTOCOLO-"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(,881)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;

  EXPECT_NE(lote.find("<COD>5"), std::string::npos) << lote;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroLote=881\r\nNumeroRps=61\r\n"
                                        "MotCancelamento=Valor \"\"errado\"\" no total\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = PedidosAssessor();
  ASSERT_GE(pedidos.size(), 3u);
  std::string ops;
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["filhos"]["Senha"].get<std::string>().size(), 32u);
    ops += p["filhos"]["Operacao"].get<std::string>();
  }
  EXPECT_EQ(ops.substr(0, 3), "132");
  EXPECT_EQ(pedidos[2]["motivo"], "Valor \"errado\" no total");
}

// The query of a note by number carries its batch and number.
TEST_F(NFSeAssessorPublico, QueriesANoteByBatchAndNumber) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsAssessor(62) + ",882,0)").starts_with("OK: "));
  // Ask the batch for the number the route gave the note.
  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(,882)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  const size_t em = lote.find("<COD>");
  ASSERT_NE(em, std::string::npos) << lote;
  const std::string numero = lote.substr(em + 5, lote.find("</COD>", em) - em - 5);
  ASSERT_FALSE(numero.empty()) << lote;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\ntpConsulta=1\r\n"
                                         "NumeroLote=882\r\nNumeroIniNFSe=" + numero + "\")");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  const auto p = PedidosAssessor().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "4");
  EXPECT_NE(p["documento"].get<std::string>().find("<LOTE>882</LOTE><SEQUENCIA>" + numero + "</SEQUENCIA>"),
            std::string::npos)
      << p["documento"];
}

// A proxy's page, an HTTP 500 and an empty answer: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeAssessorPublico, BadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 70;
  for (const char* modo : {"html", "http500", "vazio"}) {
    SCOPED_TRACE(modo);
    GravarArquivo((servidor.Pasta() / "nfse_assessorpublico_falhas.json").string(),
                  std::string("{\"1\":{\"modo\":\"") + modo + "\"},\"3\":{\"modo\":\"" + modo +
                      "\"},\"2\":{\"modo\":\"" + modo + "\"}}");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsAssessor(++rps) + ",883,0)"), "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.ConsultarLote(,883)"), "[Erro1]\r\nCodigo=X");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroLote=883\r\nNumeroRps=71\r\n"
                           "MotCancelamento=Erro\")"),
                 "[Erro1]\r\nCodigo=X");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_assessorpublico_falhas.json");
  const std::string r = Pedir(*c, "NFSE.ConsultarLote(,883)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
