#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The token the stand-in's CTAConsult route takes (32 characters, as its
// schema wants): a quote, "&" and "<" that must arrive as text.
constexpr const char* kToken = "AutorizQ7\"&<01234567890123456789";

// A CTAConsult city (São Paulo, for its TOM code) over TCP, on the port
// that asks for no client certificate, the schemas where the program reads
// them.
class NFSeCTAConsult : public NFSeProvedorCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    std::filesystem::remove(servidor.Pasta() / "nfse_ctaconsult.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_ctaconsult_falhas.json");
    GravarServicos("[3550308]\r\nNome=Sao Paulo\r\nUF=SP\r\nProvedor=CTAConsult\r\nVersao=1.00\r\n"
                   "ProNameSpace=http://ws.ctaconsult.example/\r\nHomNameSpace=http://ws.ctaconsult.example/\r\n"
                   "ProXMLNameSpace=http://www.ctaconsult.com/nfse\r\nHomXMLNameSpace=http://www.ctaconsult.com/nfse\r\n"
                   "ProRecepcionar=" +
                   URLSemCertificado("ctaconsult") + "\r\nHomRecepcionar=" + URLSemCertificado("ctaconsult/hom") +
                   "\r\n");
    const std::string pasta = Home() + "esquemas/NFSe/CTAConsult/1.00/";
    std::filesystem::create_directories(pasta);
    for (const char* e : {"RecepcaoNFSe_v1.00.xsd", "CancelamentoNFSe_v1.00.xsd", "tiposBasicosCTA_v1.00.xsd"})
      std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-ctaconsult/" + e, pasta + e,
                                 std::filesystem::copy_options::overwrite_existing);
    TCidadeNFSe cidade("SP");
    cidade.municipio = "3550308";
    cidade.nfse = std::string("ChaveAutenticacao=") + kToken + "\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::vector<nlohmann::json> PedidosCTAConsult() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_ctaconsult.jsonl");
  }
  // The layouts' RPS of testdata under a number.
  std::string RpsProprio(int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/rps-proprios.ini");
    const size_t i = ini.find("[IdentificacaoRps]");
    const size_t n = ini.find("Numero=", i);
    ini.replace(n, ini.find("\n", n) - n, "Numero=" + std::to_string(ANumero));
    const std::string caminho = Home() + "rps-ctaconsult.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

// The emission of a monitor's RPS, whose INI form cannot give the
// deduction's kind the schema asks for, is refused before it is sent; a
// cancellation travels, valid by its schema, with the header under its
// root and the token as text, and the system's refusal is its record's.
TEST_F(NFSeCTAConsult, RefusesBySchemaAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsProprio(61) + ",9,0)"), "[Erro1]\r\nCodigo=X800");
  EXPECT_TRUE(PedidosCTAConsult().empty());

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=9001\r\nChaveNFSe=CS9001"
                                        "\r\nDataEmissaoNFSe=30/04/2024 08:07:06\")");
  ConferirErro(cancela, "[Erro1]\r\nCodigo=E2");
  const auto pedidos = PedidosCTAConsult();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["recusa"], "");
  EXPECT_EQ(pedidos[0]["valido"], true) << pedidos[0]["erro_xsd"];
  EXPECT_EQ(pedidos[0]["raiz_cabecalho"], "cabecalhoCancelamentoNfseLote");
  EXPECT_NE(pedidos[0]["mensagem"].get<std::string>().find("<token>AutorizQ7&quot;&amp;&lt;0123"), std::string::npos)
      << pedidos[0]["mensagem"];
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

// A proxy's page and an empty answer: the command's record carries the
// error, the monitor serves on.
TEST_F(NFSeCTAConsult, BadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"html", "vazio"}) {
    SCOPED_TRACE(modo);
    GravarArquivo((servidor.Pasta() / "nfse_ctaconsult_falhas.json").string(),
                  std::string("{\"cancelamentoNfseLote\":{\"modo\":\"") + modo + "\"}}");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=1\r\nChaveNFSe=X\r\n"
                           "DataEmissaoNFSe=30/04/2024 08:07:06\")"),
                 "[Erro1]\r\nCodigo=X");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(servidor.Pasta() / "nfse_ctaconsult_falhas.json");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
