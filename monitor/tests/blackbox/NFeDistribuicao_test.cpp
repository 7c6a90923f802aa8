#include <filesystem>
#include <regex>

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// The distribution commands over TCP when one document of the answer is
// damaged, and the same answer read back from its saved file.
class NFeDistribuicao : public NFeSefaz {
 protected:
  // The section's lines, up to the blank line or the end of the answer.
  static std::string Secao(const std::string& texto, const std::string& nome) {
    const size_t ini = texto.find("[" + nome + "]\r\n");
    if (ini == std::string::npos) return "<sem " + nome + ">";
    const size_t fim = std::min(texto.find("\r\n\r\n", ini), texto.find('\x03', ini) - 2);
    return texto.substr(ini, fim + 2 - ini);
  }

  // The answer the service saved last (its name begins with a time stamp).
  std::string UltimaRespostaSalva() {
    std::string nome;
    for (const auto& e : std::filesystem::directory_iterator(Home() + "salvos")) {
      const std::string n = e.path().filename().string();
      if (n.ends_with("-dist-dfe.xml") && !n.ends_with("-con-dist-dfe.xml") && n > nome) nome = n;
    }
    return nome.empty() ? std::string() : Home() + "salvos/" + nome;
  }
};

TEST_F(NFeDistribuicao, ADamagedDocumentIsListedWithTheOthersAndTheirNames) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string chave = "35261206157250000116550010000000071000000070";
  const std::pair<std::string, std::string> danos[] = {
      {"naoGzip", "Conteúdo do docZip não pôde ser descompactado: incorrect header check"},
      {"gzipTruncado", "Conteúdo do docZip não pôde ser descompactado: unexpected end of compressed data"},
      {"base64Invalido", "Conteúdo do docZip não é Base64 válido"},
  };
  for (const auto& [forma, erro] : danos) {
    SCOPED_TRACE(forma);
    servidor.Reiniciar();
    // The event summary, NSU 2 of 5, is the damaged one.
    servidor.DefinirFalhas({{"nfedistribuicaodfe", {{"modo", "docZipDanificado"}, {"forma", forma}, {"nsu", 2}}}});
    const std::string r = Pedir(*c, "NFE.DistribuicaoDFePorUltNSU(35,06157250000116,0)");
    const auto pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string danificado = pedidos[0].value("docZipDanificado", "");
    ASSERT_FALSE(danificado.empty());

    // The answer moves on to NSU 5 and says so; the damaged document is
    // there with what came.
    EXPECT_TRUE(r.starts_with("OK: \r\n[DistribuicaoDFe]\r\nCStat=138\r\n")) << r;
    EXPECT_NE(r.find("indCont=0\r\nmaxNSU=000000000000005\r\ntpAmb=2\r\nultNSU=000000000000005\r\n"), std::string::npos)
        << r;
    EXPECT_EQ(Secao(r, "ErroDFe001"), "[ErroDFe001]\r\nErro=" + erro + "\r\nInfZip=" + danificado +
                                          "\r\nNSU=000000000000002\r\nschema=resEvento\r\n");
    EXPECT_EQ(r.find("[ErroDFe002]"), std::string::npos) << r;
    EXPECT_EQ(r.find("[ResEve001]"), std::string::npos) << r;
    EXPECT_TRUE(r.ends_with("schema=resEvento\r\n\x03")) << r;

    // Every other document, each with its own file name.
    const std::string nota = Secao(r, "ResDFe001"), completa = Secao(r, "ResDFe002");
    const std::string evento = Secao(r, "ProEve001"), registro = Secao(r, "InfEve001");
    EXPECT_NE(nota.find("NSU=000000000000001\r\n"), std::string::npos) << nota;
    EXPECT_NE(nota.find("arquivo=" + Home()), std::string::npos) << nota;
    EXPECT_NE(nota.find(chave + "-resNFe.xml\r\n"), std::string::npos) << nota;
    EXPECT_NE(completa.find("NSU=000000000000003\r\n"), std::string::npos) << completa;
    EXPECT_NE(completa.find(chave + "-nfe.xml\r\n"), std::string::npos) << completa;
    EXPECT_NE(completa.find("schema=procNFe\r\n"), std::string::npos) << completa;
    EXPECT_NE(evento.find("NSU=000000000000004\r\n"), std::string::npos) << evento;
    EXPECT_NE(evento.find("110111" + chave + "01-procEventoNFe.xml\r\n"), std::string::npos) << evento;
    EXPECT_NE(registro.find("CStat=135\r\n"), std::string::npos) << registro;

    // The saved answer read back by the file form: the same documents, the
    // damaged one with them, and no file names.
    const std::string salvo = UltimaRespostaSalva();
    ASSERT_FALSE(salvo.empty());
    const std::string f = Pedir(*c, "NFE.DistribuicaoDFe(35,,,,," + salvo + ")");
    EXPECT_TRUE(f.starts_with("OK: \r\n[DistribuicaoDFe]\r\nCStat=138\r\n")) << f;
    EXPECT_NE(f.find("Msg=\r\n"), std::string::npos) << f;
    EXPECT_EQ(Secao(f, "ErroDFe001"), Secao(r, "ErroDFe001"));
    for (const char* s : {"ResDFe001", "ResDFe002", "ProEve001", "InfEve001"}) {
      const std::string secao = Secao(f, s);
      EXPECT_NE(secao.find("arquivo=\r\n"), std::string::npos) << secao;
      EXPECT_EQ(std::regex_replace(secao, std::regex("arquivo=[^\r]*\r\n"), ""),
                std::regex_replace(Secao(r, s), std::regex("arquivo=[^\r]*\r\n"), ""));
    }
    EXPECT_EQ(servidor.Pedidos().size(), 1u);
  }
}

// The damaged document in the JSON answer: its own object among the items.
TEST_F(NFeDistribuicao, TheDamagedDocumentInJSON) {
  auto c = Iniciar("TipoResposta=2\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  servidor.DefinirFalhas({{"nfedistribuicaodfe", {{"modo", "docZipDanificado"}, {"forma", "naoGzip"}, {"nsu", 2}}}});
  const std::string r = Pedir(*c, "NFE.DistribuicaoDFePorNSU(35,06157250000116,2)");
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ASSERT_TRUE(r.starts_with("OK: \r\n") && r.ends_with("\x03")) << r;
  const auto json = nlohmann::json::parse(r.substr(6, r.size() - 7));
  const auto& d = json.at("DistribuicaoDFe");
  EXPECT_EQ(d.at("CStat"), 138);
  EXPECT_EQ(d.at("ultNSU"), "000000000000002");
  EXPECT_EQ(d.at("ErroDFe001"),
            nlohmann::json({{"Erro", "Conteúdo do docZip não pôde ser descompactado: incorrect header check"},
                            {"InfZip", pedidos[0].value("docZipDanificado", "")},
                            {"NSU", "000000000000002"},
                            {"schema", "resEvento"}}));
  EXPECT_FALSE(d.contains("ResEve001")) << r;
}

// A file that holds no distribution answer is no answer of the command.
TEST_F(NFeDistribuicao, AFileWithoutAReadableAnswerIsAnError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "quebrado.xml", "<retDistDFeInt><cStat>138</cStat>");
  EXPECT_EQ(Pedir(*c, "NFE.DistribuicaoDFe(35,,,,," + Home() + "quebrado.xml)"),
            "ERRO: Arquivo " + Home() + "quebrado.xml não é uma resposta de distribuição de DF-e legível\x03");
  EXPECT_TRUE(servidor.Pedidos().empty());
}

}  // namespace
}  // namespace vero::monitor::caixapreta
