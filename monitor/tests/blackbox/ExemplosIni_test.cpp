// The example INI texts of docs/exemplos, each through its family's create
// command over TCP; the document written is judged by xmllint against the
// schemas scripts/instala-schemas.sh puts in the home, as run.sh does, or,
// for a layout it installs no schema of, against testdata's; the boleto's
// remittance by its CNAB positions.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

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

// The GNRE example through GNRE.GerarXML: the guide it writes, in layout
// 1.00, is a TDadosGNRE, which the installed schema accepts inside the batch
// it declares; the test puts it there.
TEST_F(ExemplosIni, TheGnreExampleMakesAGuideTheBatchSchemaAccepts) {
  ASSERT_EQ(Rodar("bash '" + std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh' '" + Home() + "'"), 0);
  const int porta = IniTCP("[Arquivos]\r\nPathSchemasDFe=" + Home() + "Schemas\r\nPathNFe=" + Home() +
                           "guias\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                           "salvos\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "GNRE.GerarXML(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/gnre.ini)");
  const std::string prefixo = "OK: Arquivo guia gerado em: ";
  ASSERT_TRUE(r.starts_with(prefixo)) << r;
  const std::string arquivo = r.substr(prefixo.size(), r.find_first_of("\r\x03") - prefixo.size());
  std::string guia = LerArquivo(arquivo);
  if (guia.starts_with("<?xml")) guia.erase(0, guia.find("?>") + 2);
  ASSERT_TRUE(guia.starts_with("<TDadosGNRE")) << guia;
  const std::string lote = Home() + "lote-gnre.xml";
  GravarArquivo(lote, "<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias>" + guia + "</guias></TLote_GNRE>");
  const std::string esquema = Home() + "Schemas/GNRe/lote_gnre_v1.00.xsd";
  ASSERT_TRUE(std::filesystem::exists(esquema)) << esquema;
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + esquema + "' '" + lote + "'"), 0) << LerArquivo(lote);
}

// The SAT example through SAT.CriarCFe: the sale's data, the part the
// application sends to the device, judged by xmllint against the layout
// 0.07 emission schema, read from testdata (no SAT schema is installed).
TEST_F(ExemplosIni, TheSatExampleMakesASaleTheEmissionSchemaAccepts) {
  const int porta = IniTCP("");
  std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  ini += "[SAT]\r\nNumeroCaixa=2\r\nversaoDadosEnt=0.07\r\nSalvarCFe=0\r\n[SATEmit]\r\nCNPJ=08723218000186\r\n"
         "IE=123456789012\r\nIM=987654\r\nRegTributario=1\r\nRegTribISSQN=2\r\nIndRatISSQN=1\r\n[SATSwH]\r\n"
         "CNPJ=16716114000172\r\nAssinatura=ASSINATURA DA SW\r\n";
  Ini(ini);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  const std::string r = Pedir(*c, "SAT.CriarCFe(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/sat.ini)");
  const size_t x = r.find("\r\nXML=<");
  ASSERT_TRUE(r.starts_with("OK: ") && x != std::string::npos) << r;
  const std::string venda = Home() + "venda.xml";
  GravarArquivo(venda, r.substr(x + 6, r.find_first_of("\r\x03", x + 6) - x - 6));
  const std::string esquema = std::string(VERO_TESTDATA_DIR) + "/xsd-sat/PATCHED-for-libxml2/emissao_cfe_0007.xsd";
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + esquema + "' '" + venda + "'"), 0) << LerArquivo(venda);
  // The buyer and the additional text made it too.
  const std::string xml = LerArquivo(venda);
  EXPECT_NE(xml.find("<CPF>11122233396</CPF>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<infCpl>Obrigado pela preferencia</infCpl>"), std::string::npos) << xml;
}

// The eSocial example through ESOCIAL.CriarEventoeSocial on layout S-1.3:
// the event file it answers, judged by xmllint against the event's S-1.3
// schema of testdata, and its signature by xmlsec1.
TEST_F(ExemplosIni, TheESocialExampleMakesAnEventItsSchemaAccepts) {
  ASSERT_EQ(Rodar("bash '" + std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh' '" + Home() + "'"), 0);
  // The program checks the event against the layout's folder.
  const std::string versao = Home() + "Schemas/eSocial/v_S_01_03_00";
  if (!std::filesystem::exists(versao))
    std::filesystem::create_directory_symlink(std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/v_S_01_03_00", versao);
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                           "[WebService]\r\nAmbiente=1\r\nVersaoeSocial=S01_03_00\r\n[Geral]\r\nPathSalvar=" +
                           Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() +
                           "Schemas\r\n[eSocial]\r\nIdEmpregador=06157250000116\r\nIdTransmissor=06157250000116\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "VOZU.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string r =
      Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/esocial.ini)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  const std::string arquivo = r.substr(4, r.find("\r\n") - 4);
  EXPECT_NE(r.find("\r\nEvento Adicionado: S-1000"), std::string::npos) << r;
  const std::string esquema = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/v_S_01_03_00/evtInfoEmpregador-v_S_01_03_00.xsd";
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + esquema + "' '" + arquivo + "'"), 0)
      << arquivo << "\n" << LerArquivo(arquivo);
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:Id evtInfoEmpregador --trusted-pem '" +
                  vero::testsupport::TServidorSefaz::Instancia().ArquivoClientes() + "' '" + arquivo + "'"),
            0);
}

// The EFD-Reinf example through REINF.CriarEventoReinf on layout 2.01.02:
// the event file it answers, judged by xmllint against the installed
// schema and its signature by xmlsec1.
TEST_F(ExemplosIni, TheReinfExampleMakesAnEventItsSchemaAccepts) {
  ASSERT_EQ(Rodar("bash '" + std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh' '" + Home() + "'"), 0);
  std::filesystem::create_directories(Home() + "salvos");
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                           "[WebService]\r\nAmbiente=1\r\nVersaoReinf=2_01_02\r\n[Geral]\r\nPathSalvar=" +
                           Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() +
                           "Schemas\r\n[Reinf]\r\nIdContribuinte=06157250000116\r\nIdTransmissor=06157250000116\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "VOZU.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string r = Pedir(*c, "REINF.CriarEventoReinf(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/reinf.ini)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  const std::string arquivo = r.substr(4, r.find("\r\n") - 4);
  const std::string esquema = Home() + "Schemas/Reinf/evtInfoContribuinte-v2_01_02.xsd";
  ASSERT_TRUE(std::filesystem::exists(esquema)) << esquema;
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + esquema + "' '" + arquivo + "'"), 0)
      << r << "\n" << LerArquivo(arquivo);
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:id evtInfoContri --trusted-pem '" +
                  vero::testsupport::TServidorSefaz::Instancia().ArquivoClientes() + "' '" + arquivo + "'"),
            0);
}

// The boleto example through BOLETO.IncluirTitulos and BOLETO.GerarRemessa:
// the remittance read by the Bradesco CNAB 400 positions, counted here.
TEST_F(ExemplosIni, TheBoletoExampleMakesARemittanceOfItsTitle) {
  const int porta = IniTCP();
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/boleto.ini)"),
            "OK: \x03");
  std::filesystem::create_directories(Home() + "rem");
  ASSERT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,1,CB0101.REM)"),
            "OK: \r\nArquivo Gerado =" + Home() + "rem/CB0101.REM\x03");
  const std::string arquivo = LerArquivo(Home() + "rem/CB0101.REM");
  // Header, one detail, trailer: 400 characters and CR LF each.
  ASSERT_EQ(arquivo.size(), 3u * 402) << arquivo;
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(arquivo.substr(i * 402 + 400, 2), "\r\n") << i;
  const std::string cabecalho = arquivo.substr(0, 400), detalhe = arquivo.substr(402, 400);
  // Field (from position, size) and its text, positions counted from 1.
  auto campo = [](const std::string& linha, size_t de, size_t tamanho) { return linha.substr(de - 1, tamanho); };
  EXPECT_EQ(campo(cabecalho, 1, 19), "01REMESSA01COBRANCA");
  EXPECT_EQ(campo(cabecalho, 27, 20), "00000000000004466911");
  EXPECT_EQ(campo(cabecalho, 77, 3), "237");
  EXPECT_EQ(campo(detalhe, 1, 1), "1");
  // Carteira, branch and account of the beneficiary.
  EXPECT_EQ(campo(detalhe, 21, 17), "00090142000169102");
  EXPECT_EQ(campo(detalhe, 71, 12), "000000004564");
  EXPECT_EQ(campo(detalhe, 111, 10), "NF123     ");
  EXPECT_EQ(campo(detalhe, 121, 6), "200326");
  EXPECT_EQ(campo(detalhe, 127, 13), "0000000123456");
  EXPECT_EQ(campo(detalhe, 148, 2), "01");
  EXPECT_EQ(campo(detalhe, 219, 2), "01");
  EXPECT_EQ(campo(detalhe, 221, 14), "00012345678909");
  EXPECT_EQ(campo(detalhe, 235, 13), "PAGADOR VERO ");
  EXPECT_EQ(campo(detalhe, 327, 8), "13010000");
  EXPECT_EQ(campo(arquivo.substr(804, 400), 1, 1), "9");
}

// The RPS examples, one a layout, each through NFSE.GerarLoteRPS for a city
// of that layout's provider; the batch it answers is judged by xmllint against
// the layout's schema: the ABRASF ones from testdata (no installed schema is
// theirs), the national one as installed.
TEST_F(ExemplosIni, EachRpsExampleMakesABatchItsLayoutsSchemaAccepts) {
  ASSERT_EQ(Rodar("bash '" + std::string(VERO_SOURCE_DIR) + "/scripts/instala-schemas.sh' '" + Home() + "'"), 0);
  const std::string abrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
  // Where the providers look for theirs.
  for (const auto& [pasta, esquema] : {std::pair{"Thema/1.00", "nfse.xsd"}, std::pair{"GestaoISS/2.02", "nfse_v2_02.xsd"}}) {
    const std::string destino = Home() + "Schemas/NFSe/" + pasta + "/";
    std::filesystem::create_directories(destino);
    std::filesystem::copy_file(abrasf + esquema, destino + "nfse.xsd");
    std::filesystem::copy_file(abrasf + "xmldsig-core-schema20020212.xsd", destino + "xmldsig-core-schema20020212.xsd");
  }
  GravarArquivo(Home() + "servicos.ini",
                "[Thema]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Um\r\nUF=RS\r\nProvedor=Thema\r\n"
                "[GestaoISS]\r\nVersao=2.02\r\n[3000002]\r\nNome=Cidade Dois\r\nUF=PR\r\nProvedor=GestaoISS\r\n"
                "Versao=2.02\r\n[3550308]\r\nNome=Sao Paulo\r\nUF=SP\r\nProvedor=PadraoNacional\r\nVersao=1.01\r\n");
  const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                           "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                           "[Arquivos]\r\nPathSchemasDFe=" + Home() + "Schemas\r\nPathNFe=" + Home() +
                           "notas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                           "salvos\r\n[NFSe]\r\nCodigoMunicipio=3000001\r\nCNPJEmitente=11222333000181\r\n"
                           "IMEmitente=12345\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const struct {
    const char* Exemplo;
    const char* Cidade;
    std::string Esquema;
  } casos[] = {
      {"nfse-abrasf1.ini", "3000001", abrasf + "nfse.xsd"},
      {"nfse-abrasf2.ini", "3000002", abrasf + "nfse_v2_02.xsd"},
      {"nfse-nacional.ini", "3550308", Home() + "Schemas/NFSe/DPS_v1.01.xsd"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Exemplo);
    ASSERT_EQ(Pedir(*c, std::string("NFSE.SetCodigoMunicipio(") + caso.Cidade + ")"), "OK: \x03");
    const std::string r =
        Pedir(*c, "NFSE.GerarLoteRPS(" + std::string(VERO_SOURCE_DIR) + "/docs/exemplos/" + caso.Exemplo + ",1)");
    ASSERT_TRUE(r.starts_with("OK: ")) << r;
    // The batch comes in the answer, on its line.
    const size_t n = r.find("\r\nXmlEnvio=<");
    ASSERT_NE(n, std::string::npos) << r;
    const std::string arquivo = Home() + caso.Exemplo + ".xml";
    GravarArquivo(arquivo, r.substr(n + 11, r.find_first_of("\r\x03", n + 11) - n - 11));
    ASSERT_TRUE(std::filesystem::exists(caso.Esquema)) << caso.Esquema;
    EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + caso.Esquema + "' '" + arquivo + "'"), 0)
        << arquivo << "\n" << LerArquivo(arquivo);
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
