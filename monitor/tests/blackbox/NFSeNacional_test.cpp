#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// CriarEnviarRPS end to end: a monitor whose city is served by the national
// provider, pointed at the stand-in of the national REST services, which
// inflates the DPS and checks it with xmllint and xmlsec1 before it answers.
class NFSeNacional : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    GravarArquivo(Home() + "servicos.ini", "[PadraoNacional]\r\nHomRecepcionar=" + servidor.URLNFSe("nacional") +
                                               "\r\n[3550308]\r\nNome=Sao Paulo\r\nUF=SP\r\nProvedor=PadraoNacional\r\n"
                                               "Versao=1.01\r\n");
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2",
                                              Home() + "esquemas/NFSe");
  }

  std::unique_ptr<Cliente> Iniciar(int tipoResposta) {
    const int porta = IniTCP("TipoResposta=" + std::to_string(tipoResposta) +
                             "\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3550308\r\nMontarAutoPathSchema=0\r\nCNPJEmitente=" +
                             vero::testsupport::cCNPJClienteSefaz + "\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }
  // The fixture with a DPS number of its own.
  static std::string Rps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    return ini;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

class NFSeNacionalFormatos : public NFSeNacional, public ::testing::WithParamInterface<int> {};

TEST_P(NFSeNacionalFormatos, CriarEnviarRPSSendsTheDpsAndAnswersTheRecord) {
  auto c = Iniciar(GetParam());
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  static int numero = 700;
  const std::string ini = Rps(++numero);
  const std::string caminho = Home() + "rps.ini";
  GravarArquivo(caminho, ini);
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: \r\n\r\n")) << r;
  int nacionais = 0;
  for (const auto& p : servidor.Pedidos())
    if (p.value("rota", "") == "/nfse/nacional") ++nacionais;
  EXPECT_GE(nacionais, 1) << r;
  switch (GetParam()) {
    case 0:
      EXPECT_NE(r.find("[Envio]\r\n"), std::string::npos) << r;
      EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
      EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
      // The authority's number and its NFS-e, signed, came back.
      EXPECT_EQ(r.find("NumeroNota=\r\n"), std::string::npos) << r;
      EXPECT_NE(r.find("XmlRetorno=<NFSe"), std::string::npos) << r;
      break;
    case 1:
      EXPECT_NE(r.find("<Envio>"), std::string::npos) << r;
      // The serializer's true in XML.
      EXPECT_NE(r.find("<Sucesso>-1</Sucesso>"), std::string::npos) << r;
      EXPECT_EQ(r.find("<Erro1>"), std::string::npos) << r;
      break;
    default: {
      const std::string corpo = r.substr(8, r.size() - 9);
      const auto j = nlohmann::json::parse(corpo);
      ASSERT_TRUE(j.contains("Envio")) << corpo;
      EXPECT_FALSE(j["Envio"].value("NumeroNota", "").empty()) << corpo;
      break;
    }
  }
  // The list was emptied after the send.
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  if (GetParam() != 0) return;
  // The returned NFS-e printed as the DANFSe PDF, judged by pdfinfo and
  // pdftotext.
  const size_t x = r.find("XmlRetorno=");
  ASSERT_NE(x, std::string::npos);
  const std::string nota = Home() + "nota-nfse.xml";
  GravarArquivo(nota, r.substr(x + 11, r.find("\r\n", x) - x - 11));
  const std::string pdf = Pedir(*c, "NFSE.ImprimirPDFNFSe(" + nota + ")");
  ASSERT_TRUE(pdf.starts_with("OK: ") && pdf.ends_with(".pdf\x03")) << pdf;
  const std::string arquivo = pdf.substr(4, pdf.size() - 5);
  vero::testsupport::TToolSandbox juiz("vero-danfse-bb");
  EXPECT_EQ(juiz.Run("pdfinfo '" + arquivo + "'").exitCode, 0) << arquivo;
  EXPECT_NE(juiz.Must("pdftotext '" + arquivo + "' -").find("Tomadora & Filhos"), std::string::npos);
}

// A JSON object of no service (a proxy's own) in place of the national
// answer: the record's error names the member the answer comes in, never a
// blank success; a page that is not JSON is the platform's E9999.
TEST_F(NFSeNacional, AJsonOfNoServiceOrAPageIsTheRecordsError) {
  auto c = Iniciar(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string id = "DPS355030820615725000011600001000000000000701";
  const struct {
    const char* modo;
    std::string erro;
  } casos[] = {
      {"jsonSemMensagem", "Codigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: A resposta não traz o membro "
                          "chaveAcesso (HTTP 200): {\"versaoAplicativo\""},
      {"html503", "Codigo=E9999\r\nCorrecao=\r\nDescricao=<!DOCTYPE HTML PUBLIC"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.modo);
    servidor.DefinirFalhas({{"nfse", {{"modo", caso.modo}}}});
    const std::string r = Pedir(*c, "NFSE.ConsultarDPSPorChave(" + id + ")");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("[Erro1]\r\n" + caso.erro), std::string::npos) << r;
  }
  servidor.DefinirFalhas(nlohmann::json::object());
}

INSTANTIATE_TEST_SUITE_P(Formatos, NFSeNacionalFormatos, ::testing::Values(0, 1, 2),
                         [](const auto& i) { return std::string(i.param == 0 ? "INI" : i.param == 1 ? "XML" : "JSON"); });

}  // namespace
}  // namespace vero::monitor::caixapreta
