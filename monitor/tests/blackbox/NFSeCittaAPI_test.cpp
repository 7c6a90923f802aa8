#include <string>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Citta city on its own API over TCP: the DPS posted, compressed and in
// Base64, in the JSON array of the emission to the city's address itself,
// against the stand-in's recording route; its "Lote" reply read.
class NFSeCittaAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[Citta]\r\nVersao=1.00\r\n[3550308]\r\nNome=Sao Paulo\r\nUF=SP\r\nProvedor=Citta\r\nVersao=1.00\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("eco-citta") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("eco-citta") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.municipio = "3550308";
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
};

TEST_F(NFSeCittaAPI, EmitsThroughTheJsonArrayAndBadAnswersAreErrors) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  servidor.DefinirRespostaNFSe(
      200, "{\"DataHoraProcessamento\":\"2026-12-29T10:15:00\",\"Lote\":[{\"id\":\"DPS1\",\"ChaveAcesso\":\"K1\",\"Erros\":[]}]}",
      "application/json");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(701) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back().value("caminho", ""), "/nfse/eco-citta");
  const nlohmann::json corpo = nlohmann::json::parse(pedidos.back().value("corpo", "{}"));
  ASSERT_TRUE(corpo.contains("LoteXmlGZipB64")) << corpo.dump();
  EXPECT_EQ(corpo["LoteXmlGZipB64"].size(), 1u);

  // A page instead of the JSON answer: the record's error, and the
  // monitor serves on.
  servidor.DefinirRespostaNFSe(502, "<html><body>Bad gateway</body></html>", "text/html");
  const std::string ruim = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(702) + ",1,3)");
  const bool erro = ruim.starts_with("ERRO: ") || ruim.find("[Erro1]") != std::string::npos;
  EXPECT_TRUE(erro) << ruim.substr(0, 800);
  EXPECT_EQ(ruim.find("Sucesso=1"), std::string::npos) << ruim.substr(0, 800);
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
