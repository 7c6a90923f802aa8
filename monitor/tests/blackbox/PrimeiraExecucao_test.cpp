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
  // BP-e 1.00, its default layout.
  EXPECT_EQ(Pedir(*c, "BPE.ValidarBPe(" + std::string(VERO_TESTDATA_DIR) + "/bpe-releitura/bpe-assinado.xml)"), Ok(""));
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

// The NFS-e side of such a home: the national DPS of each version and a
// municipal batch go through the check of the schema the provider reads
// from the installed folders, and xmllint on that same schema agrees.
class PrimeiraExecucaoNFSe : public PrimeiraExecucao {
 protected:
  static constexpr const char* kCertificado =
      "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";

  std::unique_ptr<Cliente> Iniciar(const std::string& nfse) {
    const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[WebService]\r\nAmbiente=1\r\n[NFSe]\r\nCNPJEmitente=06157250000116\r\n" +
                             nfse);
    auto c = IniciarConectado(porta);
    if (c && Pedir(*c, "NFSE.SetCertificado(" + std::string(VERO_TESTDATA_DIR) + kCertificado + ",minhasenha)") !=
                 Ok(""))
      return nullptr;
    return c;
  }
  // The batch (or DPS) of a GerarLoteRPS answer, written to a file.
  std::string Lote(const std::string& resposta, const std::string& nome) {
    const std::string lote = ValorIni(resposta, "GerarLote", "XmlEnvio");
    GravarArquivo(Home() + nome, lote);
    return Home() + nome;
  }
  int Xmllint(const std::string& esquema, const std::string& arquivo) {
    return std::system(("xmllint --nonet --noout --schema '" + Home() + "Schemas/NFSe/" + esquema + "' '" + arquivo +
                        "' >/dev/null 2>&1")
                           .c_str());
  }
};

const std::string kRpsNacional = std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini";

TEST_F(PrimeiraExecucaoNFSe, TheNationalDpsOfEachVersionPassesItsInstalledSchema) {
  ASSERT_EQ(Instalar(Home()), 0);
  // The fewest keys a DPS takes: no approximate taxes, so the indicator of
  // total taxes is the one written.
  GravarArquivo(Home() + "minimo.ini",
                "[IdentificacaoRps]\r\nNumero=7\r\nSerie=1\r\nDataEmissao=04/03/2025 10:20:30\r\n"
                "Competencia=04/03/2025\r\ntpEmit=1\r\n[Prestador]\r\nCNPJCPF=06157250000116\r\n"
                "[Tomador]\r\nCNPJCPF=11222333000181\r\nRazaoSocial=Tomadora\r\n[Servico]\r\n"
                "ItemListaServico=01.01.01\r\nCodigoMunicipio=3550308\r\nCodigoNBS=123456789\r\n"
                "Discriminacao=Servico\r\n[Valores]\r\nValorServicos=100\r\n");
  struct Caso {
    const char* layout;  // LayoutProvedor: 1 the national 1.00 (the default version), 2 the 1.01
    const char* versao;
  };
  for (const Caso caso : {Caso{"1", "1.00"}, Caso{"2", "1.01"}}) {
    SCOPED_TRACE(caso.versao);
    auto c = Iniciar("LayoutProvedor=" + std::string(caso.layout) + "\r\nCodigoMunicipio=3550308\r\n");
    ASSERT_TRUE(c);
    for (const std::string& ini : {kRpsNacional, Home() + "minimo.ini"}) {
      const std::string r = Pedir(*c, "NFSE.GerarLoteRPS(" + ini + ",1)");
      ASSERT_TRUE(r.starts_with("OK: ")) << r;
      EXPECT_EQ(r.find("[Erro"), std::string::npos) << ini << "\n" << r;
      const std::string dps = Lote(r, "dps.xml");
      EXPECT_NE(LerArquivo(dps).find("versao=\"" + std::string(caso.versao) + "\""), std::string::npos) << r;
      const std::string esquema = "PadraoNacional/" + std::string(caso.versao) + "/DPS_v" + caso.versao + ".xsd";
      EXPECT_EQ(Xmllint(esquema, dps), 0) << ini << "\n" << LerArquivo(dps);
    }
    c.reset();
    Programa().Sinal(SIGTERM);
    ASSERT_TRUE(Programa().Aguardar().has_value());
  }
}

TEST_F(PrimeiraExecucaoNFSe, AVersionSetByCommandOutlivesReadingTheIniAgain) {
  ASSERT_EQ(Instalar(Home()), 0);
  auto c = Iniciar("LayoutProvedor=1\r\nCodigoMunicipio=3550308\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "NFSE.SetVersaoDF(1.01)"), Ok(""));
  ASSERT_EQ(Pedir(*c, "VOZU.LerIni"), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "NFSe", "VersaoNFSe"), "1.01");
  const std::string r = Pedir(*c, "NFSE.GerarLoteRPS(" + kRpsNacional + ",1)");
  EXPECT_EQ(r.find("[Erro"), std::string::npos) << r;
  const std::string dps = Lote(r, "dps.xml");
  EXPECT_NE(LerArquivo(dps).find("versao=\"1.01\""), std::string::npos) << r;
  EXPECT_EQ(Xmllint("PadraoNacional/1.01/DPS_v1.01.xsd", dps), 0) << LerArquivo(dps);
  // A city chosen again brings its own version back.
  ASSERT_EQ(Pedir(*c, "NFSE.SetCodigoMunicipio(3550308)"), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "NFSe", "VersaoNFSe"), "");
  const std::string depois = Lote(Pedir(*c, "NFSE.GerarLoteRPS(" + kRpsNacional + ",2)"), "dps2.xml");
  EXPECT_NE(LerArquivo(depois).find("versao=\"1.00\""), std::string::npos) << LerArquivo(depois);
}

TEST_F(PrimeiraExecucaoNFSe, AMunicipalBatchIsJudgedByItsProvidersSchemaAndAMissingOneNamesFolderAndKey) {
  ASSERT_EQ(Instalar(Home()), 0);
  // Aracaju: WebISS, layout 2.02, in the built-in table.
  auto c = Iniciar("CodigoMunicipio=2800308\r\n");
  ASSERT_TRUE(c);
  const std::string rps = std::string(VERO_TESTDATA_DIR) + "/nfse-leiautes/rps-abrasf2.ini";
  const std::string r = Pedir(*c, "NFSE.GerarLoteRPS(" + rps + ",3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro"), std::string::npos) << r;
  const std::string lote = Lote(r, "lote.xml");
  EXPECT_NE(LerArquivo(lote).find("versao=\"2.02\""), std::string::npos) << r;
  EXPECT_EQ(Xmllint("WebISS/2.02/nfse.xsd", lote), 0) << LerArquivo(lote);
  // The check really reads that folder: a batch the schema refuses is
  // refused, and without the folder the answer says where the schemas go
  // and which key turns the check off.
  std::string ruim = LerArquivo(rps);
  const std::string item = "ItemListaServico=0107";
  ASSERT_NE(ruim.find(item), std::string::npos);
  ruim.replace(ruim.find(item), item.size(), item + "\nDiscriminacao=");  // the first key of a section wins
  GravarArquivo(Home() + "ruim.ini", ruim);
  EXPECT_NE(Pedir(*c, "NFSE.GerarLoteRPS(" + Home() + "ruim.ini,4)").find("Codigo=X800"), std::string::npos);
  fs::remove_all(Home() + "Schemas/NFSe/WebISS/2.02");
  const std::string sem = Pedir(*c, "NFSE.GerarLoteRPS(" + rps + ",5)");
  EXPECT_NE(sem.find("Codigo=X800"), std::string::npos) << sem;
  EXPECT_NE(sem.find("pasta " + Home() + "Schemas/NFSe/WebISS/2.02/"), std::string::npos) << sem;
  EXPECT_NE(sem.find("ValidarSchema=0 na seção [NFSe]"), std::string::npos) << sem;
  c.reset();
  Programa().Sinal(SIGTERM);
  ASSERT_TRUE(Programa().Aguardar().has_value());
  // With the check turned off the same batch is made.
  auto d = Iniciar("CodigoMunicipio=2800308\r\nValidarSchema=0\r\n");
  ASSERT_TRUE(d);
  const std::string sem2 = Pedir(*d, "NFSE.GerarLoteRPS(" + rps + ",6)");
  EXPECT_EQ(sem2.find("[Erro"), std::string::npos) << sem2;
  EXPECT_NE(ValorIni(sem2, "GerarLote", "XmlEnvio").find("<NumeroLote>6</NumeroLote>"), std::string::npos) << sem2;
}

// One city of each installed provider folder a batch reaches and whose
// provider checks it (Ginfes does not): the check passes on the folder the
// installer filled, and
// xmllint on that folder's schema agrees (without the folder the same
// batch is answered X800, as the WebISS case shows).
TEST_F(PrimeiraExecucaoNFSe, EachInstalledProviderFolderJudgesItsBatch) {
  ASSERT_EQ(Instalar(Home()), 0);
  // The ABRASF 1.00 layouts take the operation's nature as well.
  std::string rps1 = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-leiautes/rps-abrasf2.ini");
  const std::string competencia = "Competencia=10/06/2025\n";
  ASSERT_NE(rps1.find(competencia), std::string::npos);
  rps1.replace(rps1.find(competencia), competencia.size(), competencia + "NaturezaOperacao=1\n");
  GravarArquivo(Home() + "rps1.ini", rps1);
  const std::string rps2 = std::string(VERO_TESTDATA_DIR) + "/nfse-leiautes/rps-abrasf2.ini";
  struct Caso {
    const char* cidade;
    const char* esquema;  // under Schemas/NFSe/
    bool abrasf1;
  };
  const Caso casos[] = {
      {"2800308", "WebISS/2.02/nfse.xsd", false},          // Aracaju
      {"3300100", "Tiplan/2.03/nfse.xsd", false},          // Angra dos Reis
      {"1400100", "Saatri/2.01/nfse.xsd", false},          // Boa Vista
      {"2507507", "SisPMJP/1.00/nfse.xsd", false},         // João Pessoa
      {"3502101", "Sistemas4R/1.00/nfse.xsd", false},      // Andradina
      {"3105905", "SH3/1.00/nfse.xsd", false},             // Barroso
      {"4106902", "ISSCuritiba/1.00/nfse.xsd", true},      // Curitiba
      {"4108304", "Lexsom/1.00/NFSE.xsd", true},           // Foz do Iguaçu
      {"3106200", "BHISS/1.00/nfse.xsd", true},            // Belo Horizonte
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.esquema);
    auto c = Iniciar("CodigoMunicipio=" + std::string(caso.cidade) + "\r\nIMEmitente=4455\r\n");
    ASSERT_TRUE(c);
    const std::string r = Pedir(*c, "NFSE.GerarLoteRPS(" + (caso.abrasf1 ? Home() + "rps1.ini" : rps2) + ",3)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_EQ(r.find("[Erro"), std::string::npos) << r;
    EXPECT_EQ(Xmllint(caso.esquema, Lote(r, "lote.xml")), 0) << LerArquivo(Home() + "lote.xml");
    c.reset();
    Programa().Sinal(SIGTERM);
    ASSERT_TRUE(Programa().Aguardar().has_value());
  }
}

TEST_F(PrimeiraExecucaoNFSe, AProviderThatNeverPublishedItsSchemaIsSaidSo) {
  ASSERT_EQ(Instalar(Home()), 0);
  // Arapoti: Equiplano, whose messages have no published schema; the check
  // stops the RPS before anything is sent.
  auto c = Iniciar("CodigoMunicipio=4101606\r\n");
  ASSERT_TRUE(c);
  const std::string r =
      Pedir(*c, "NFSE.CriarEnviarRPS(" + std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/rps-proprios.ini,3,1)");
  EXPECT_NE(r.find("Codigo=X800"), std::string::npos) << r;
  EXPECT_NE(r.find("de Equiplano 1.00 nunca foi publicado"), std::string::npos) << r;
  EXPECT_NE(r.find("pasta " + Home() + "Schemas/NFSe/Equiplano/1.00/"), std::string::npos) << r;
  EXPECT_NE(r.find("ValidarSchema=0 na seção [NFSe]"), std::string::npos) << r;
  EXPECT_EQ(r.find("Não encontrado"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
