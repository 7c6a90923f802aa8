// A first run as ./run.sh lays it out: the home's schema folders and address
// files come from scripts/instala-schemas.sh, and the validating commands
// work with no schema or address setting in the INI.

#include <filesystem>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh";
const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/";

int Instalar(const std::string& home) {
  return std::system(("bash '" + kScript + "' '" + home + "' >/dev/null 2>&1").c_str());
}

class PrimeiraExecucao : public CaixaPreta {};

TEST_F(PrimeiraExecucao, NotesValidateWithTheInstalledSchemasAndNoFileIsMissing) {
  ASSERT_EQ(Instalar(Home()), 0);
  // Only the channel and the signing libraries: every folder and file is the default.
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  const std::pair<const char*, const char*> casos[] = {
      {"NF-e", "akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/35180834128745000152550010000474281920007498-nfe.xml"},
      {"NFC-e", "nfephp-org+sped-nfe/tests/fixtures/xml/nfce_com_qrcode.xml"},
  };
  for (const auto& [nome, amostra] : casos)
    EXPECT_EQ(Pedir(*c, "NFE.ValidarNFe(" + kAmostras + amostra + ")"), Ok("")) << nome;
  // A note the schema refuses is still refused: the schemas are really read.
  std::string ruim = LerArquivo(kAmostras + casos[0].second);
  const auto pos = ruim.find("<natOp>");
  ASSERT_NE(pos, std::string::npos);
  ruim.insert(pos, "<naoExiste>1</naoExiste>");
  GravarArquivo(Home() + "ruim.xml", ruim);
  EXPECT_TRUE(Pedir(*c, "NFE.ValidarNFe(" + Home() + "ruim.xml)").starts_with("ERRO: ")) << ruim.substr(0, 200);
  c.reset();
  Programa().Sinal(SIGTERM);
  ASSERT_TRUE(Programa().Aguardar().has_value());
  // Every family found its address file where the load looks for it.
  const std::string log = LerArquivo(Home() + "LOG.TXT");
  EXPECT_EQ(log.find("não encontrado!!!"), std::string::npos) << log;
  EXPECT_EQ(log.find("desatualizado"), std::string::npos) << log;
}

TEST_F(PrimeiraExecucao, ARunAgainKeepsTheUsersSchemasAndEditedAddressesAndRefreshesTheRest) {
  ASSERT_EQ(Instalar(Home()), 0);
  const std::string cte = Home() + "DazoDAvOrezoziv.ini", nfe = Home() + "VozuNFeServicos.ini";
  const std::string original = LerArquivo(nfe);
  ASSERT_FALSE(original.empty());
  // The user edits one address file and puts a schema of their own.
  GravarArquivo(cte, LerArquivo(cte) + "\r\n[Meu]\r\nx=1\r\n");
  GravarArquivo(Home() + "Schemas/NFe/meu.xsd", "<x/>");
  fs::remove(Home() + "Schemas/NFe/nfe_v4.00.xsd");
  // An untouched address file that an older run left behind: its text
  // differs from today's, its hash is the one on record.
  GravarArquivo(nfe, "[antigo]\r\n");
  ASSERT_EQ(std::system(("printf '[antigo]\\r\\n' | sha256sum | cut -d' ' -f1 > '" + Home() + "h'").c_str()), 0);
  std::string hash = LerArquivo(Home() + "h");
  hash.erase(hash.find_last_not_of('\n') + 1);
  std::string registro = LerArquivo(Home() + ".enderecos-instalados");
  const auto linha = registro.find("VozuNFeServicos.ini ");
  ASSERT_NE(linha, std::string::npos) << registro;
  registro.replace(linha, registro.find('\n', linha) - linha, "VozuNFeServicos.ini " + hash);
  GravarArquivo(Home() + ".enderecos-instalados", registro);

  ASSERT_EQ(Instalar(Home()), 0);
  EXPECT_NE(LerArquivo(cte).find("[Meu]"), std::string::npos);
  EXPECT_EQ(LerArquivo(nfe), original);
  EXPECT_TRUE(fs::exists(Home() + "Schemas/NFe/meu.xsd"));
  EXPECT_FALSE(fs::exists(Home() + "Schemas/NFe/nfe_v4.00.xsd"));
  // A file the user wrote over is never taken for one of ours.
  GravarArquivo(nfe, "[meu]\r\n");
  ASSERT_EQ(Instalar(Home()), 0);
  EXPECT_EQ(LerArquivo(nfe), "[meu]\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
