// The example INI texts of docs/exemplos, each through its family's create
// command over TCP; the document written is judged by xmllint against the
// schemas scripts/instala-schemas.sh puts in the home, as run.sh does.

#include <cstdlib>
#include <string>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

int Rodar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

class ExemplosIni : public CaixaPreta {};

struct TCaso {
  const char* Exemplo;
  const char* Objeto;
  // The create command, "%s" standing for the example's file.
  const char* Comando;
  // The schema under <home>/Schemas/.
  const char* Esquema;
};

TEST_F(ExemplosIni, EachExampleMakesADocumentItsSchemaAccepts) {
  ASSERT_EQ(Rodar("bash '" + std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh' '" + Home() + "'"), 0);
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n[Arquivos]\r\n"
                           "PathSchemasDFe=" + Home() + "Schemas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n"
                           "[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  const TCaso casos[] = {
      {"nfe.ini", "NFE", "NFE.CriarNFe(%s)", "NFe/nfe_v4.00.xsd"},
      {"cte.ini", "CTE", "CTE.CriarCTe(%s)", "CTe/cte_v4.00.xsd"},
      {"mdfe.ini", "MDFE", "MDFE.CriarMDFe(%s)", "MDFe/mdfe_v3.00.xsd"},
      {"bpe.ini", "BPE", "BPE.CriarBPe(%s,0,1)", "BPe/bpe_v1.00.xsd"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Exemplo);
    ASSERT_EQ(Pedir(*c, std::string(caso.Objeto) + ".SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() +
                            "\",\"" + vero::testsupport::cSenhaClienteSefaz + "\")"),
              "OK: \x03");
    const std::string exemplo = std::string(VERO_SOURCE_DIR) + "/docs/exemplos/" + caso.Exemplo;
    std::string comando = caso.Comando;
    comando.replace(comando.find("%s"), 2, exemplo);
    const std::string r = Pedir(*c, comando);
    ASSERT_TRUE(r.starts_with("OK: " + Home() + "salvos/")) << r;
    const std::string arquivo = r.substr(4, r.find_first_of("\r\x03") - 4);
    const std::string esquema = Home() + "Schemas/" + caso.Esquema;
    ASSERT_TRUE(std::filesystem::exists(esquema)) << esquema;
    EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + esquema + "' '" + arquivo + "'"), 0)
        << arquivo << "\n" << LerArquivo(arquivo);
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
