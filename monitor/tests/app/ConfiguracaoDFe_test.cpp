// The security libraries that the [Certificado] keys give every document
// component sharing those settings (NF-e and GTIN here): a key left at 0
// names no library, so the one SSLLib chose stays; a refused or unknown
// value falls back to the default with a line in the log.

#include <gtest/gtest.h>

#include "documents/gnre/VozuGNRE.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/reinf/VozuReinf.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "foundation/runtime/FileUtils.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoReinf.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/cte/ViriZIrConfiguracoes.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "services/gtin/VozuGTIN.h"

namespace vero::monitor {
namespace {

using vero::documents::TSSLCryptLib;
using vero::documents::TSSLHttpLib;
using vero::documents::TSSLXmlSignLib;

using ConfiguracaoDFe = teste::JanelaTeste;

TEST_F(ConfiguracaoDFe, LibraryKeysAtZeroKeepTheOnesSSLLibChose) {
  struct TCaso {
    const char* certificado;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xmlSign;
    std::vector<std::string> log;
  };
  const TCaso casos[] = {
      // Nothing written: SSLLib 4 and three zeros.
      {"", TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2, {}},
      {"SSLLib=1\r\n", TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2, {}},
      {"SSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n", TSSLCryptLib::cryOpenSSL,
       TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2, {}},
      {"SSLLib=4\r\nCryptLib=1\r\n", TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2,
       {}},
      {"SSLLib=1\r\nHttpLib=1\r\n", TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsLibXml2,
       {}},
      // No SSLLib and no libraries: none, as written.
      {"SSLLib=0\r\n", TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone, {}},
      {"SSLLib=0\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n", TSSLCryptLib::cryOpenSSL,
       TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2, {}},
      // Refused and unknown values: the default, told in the log.
      {"SSLLib=1\r\nCryptLib=2\r\n", TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2,
       {"Suporte a Capicom desativado nesta compilação", "Será utilizado a configuração padrão SSL: cryWinCrypt !"}},
      {"SSLLib=1\r\nCryptLib=9\r\n", TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2,
       {"Valor fora da enumeração: 9", "Será utilizado a configuração padrão SSL: cryWinCrypt !"}},
      {"SSLLib=1\r\nXmlSignLib=-1\r\n", TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL,
       TSSLXmlSignLib::xsLibXml2,
       {"Valor fora da enumeração: -1", "Será utilizado a configuração padrão SSL: xsLibXml2 !"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.certificado);
    fJanela.reset();
    std::remove((Pasta() + "LOG.TXT").c_str());
    EscreverIni(std::string("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[Certificado]\r\n") +
                c.certificado);
    Janela().CarregarConfiguracao(true);
    auto* nfe = Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE");
    auto* gtin = Janela().Componente<vero::services::TVozuGTIN>("GTIN");
    auto* nfse = Janela().Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
    ASSERT_NE(nfe, nullptr);
    ASSERT_NE(gtin, nullptr);
    auto* cte = Janela().Componente<vero::documents::cte::TViriZIr>("CTE");
    ASSERT_NE(cte, nullptr);
    ASSERT_NE(nfse, nullptr);
    auto* mdfe = Janela().Componente<vero::documents::mdfe::TVozuMDFe>("MDFE");
    ASSERT_NE(mdfe, nullptr);
    auto* bpe = Janela().Componente<vero::documents::bpe::TDedoVAd>("BPE");
    ASSERT_NE(bpe, nullptr);
    auto* gnre = Janela().Componente<vero::documents::gnre::TVozuGNRE>("GNRE");
    ASSERT_NE(gnre, nullptr);
    auto* eSocial = Janela().Componente<vero::documents::esocial::TZarpeSocial>("ESOCIAL");
    ASSERT_NE(eSocial, nullptr);
    auto* reinf = Janela().Componente<vero::documents::reinf::TVozuReinf>("REINF");
    ASSERT_NE(reinf, nullptr);
    for (vero::documents::TDFeSSL* ssl : {&nfe->SSL(), &cte->SSL(), &mdfe->SSL(), &gtin->SSL(), &nfse->SSL(),
                                          &bpe->SSL(), &gnre->SSL(), &eSocial->SSL(), &reinf->SSL()}) {
      EXPECT_EQ(ssl->SSLCryptLib(), c.crypt);
      EXPECT_EQ(ssl->SSLHttpLib(), c.http);
      EXPECT_EQ(ssl->SSLXmlSignLib(), c.xmlSign);
    }
    std::vector<std::string> log;
    // The folder's name holds the test's own, "SSL" among it.
    for (const std::string& l : LinhasLog())
      if ((l.find(Pasta()) == std::string::npos && l.find("SSL") != std::string::npos) || l.find("enumeração") != std::string::npos ||
          l.find("Capicom") != std::string::npos)
        log.push_back(l);
    // Each component tells its fallback: NF-e, CT-e, MDF-e, GNRE, GTIN, NFS-e,
    // BP-e, eSocial, EFD-Reinf and the fiscal printer's Bloco X.
    std::vector<std::string> esperado;
    for (int i = 0; i < 10; ++i) esperado.insert(esperado.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(log, esperado);
  }
}

// The CT-e component takes its own emission form and layout, the shared
// folders and its schema sub-folder.
TEST_F(ConfiguracaoDFe, CTeTakesItsOwnKeysAndTheSharedFolders) {
  fJanela.reset();
  EscreverIni("[WebService]\r\nFormaEmissaoCTe=4\r\nVersaoCTe=3.00\r\nFormaEmissaoNFe=0\r\nAmbiente=0\r\n"
              "[Arquivos]\r\nPathNFe=" + Pasta() + "docs\r\nPathSchemasDFe=" + Pasta() + "esquemas\r\n"
              "SalvarApenasNFesAutorizadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  auto* cte = Janela().Componente<vero::documents::cte::TViriZIr>("CTE");
  ASSERT_NE(cte, nullptr);
  auto& conf = cte->Configuracoes();
  EXPECT_EQ(conf.Geral().FormaEmissao(), vero::documents::VozuDFeConversao::TVozuTipoEmissao::teFSDA);
  EXPECT_EQ(conf.Geral().VersaoDF(), vero::documents::vkteConversaoCTe::TVersaoCTe::ve300);
  EXPECT_EQ(conf.WebServices().Ambiente(), vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(conf.Arquivos().PathCTe(), Pasta() + "docs");
  EXPECT_TRUE(conf.Arquivos().SalvarApenasCTeProcessados());
  EXPECT_EQ(conf.Arquivos().PathSchemas(), Pasta() + "esquemas/CTe/");
}

// So does the MDF-e component, with its own keys.
TEST_F(ConfiguracaoDFe, MDFeTakesItsOwnKeysAndTheSharedFolders) {
  fJanela.reset();
  // The address file it names is there.
  std::ofstream(Pasta() + "servicos-mdfe.ini");
  EscreverIni("[WebService]\r\nFormaEmissaoMDFe=4\r\nVersaoMDFe=1.00\r\nFormaEmissaoNFe=0\r\nAmbiente=0\r\n"
              "[Arquivos]\r\nPathNFe=" + Pasta() + "docs\r\nPathSchemasDFe=" + Pasta() + "esquemas\r\n"
              "SalvarApenasNFesAutorizadas=1\r\n[VozuNFeMonitor]\r\nArquivoWebServicesMDFe=" + Pasta() +
              "servicos-mdfe.ini\r\n");
  Janela().CarregarConfiguracao(true);
  auto* mdfe = Janela().Componente<vero::documents::mdfe::TVozuMDFe>("MDFE");
  ASSERT_NE(mdfe, nullptr);
  auto& conf = mdfe->Configuracoes();
  EXPECT_EQ(conf.Geral().FormaEmissao(), vero::documents::VozuDFeConversao::TVozuTipoEmissao::teFSDA);
  EXPECT_EQ(conf.Geral().VersaoDF(), vero::documents::vkmdfeConversaoMDFe::TVersaoMDFe::ve100);
  EXPECT_EQ(conf.WebServices().Ambiente(), vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(conf.Arquivos().PathMDFe(), Pasta() + "docs");
  EXPECT_TRUE(conf.Arquivos().SalvarApenasMDFeProcessados());
  EXPECT_EQ(conf.Arquivos().IniServicos(), Pasta() + "servicos-mdfe.ini");
  EXPECT_EQ(conf.Arquivos().PathSchemas(), Pasta() + "esquemas/MDFe/");
}

// The eSocial component takes its services file and folders, its layout,
// the employer type by its stored name (a name of no type is the first)
// and both identifiers.
TEST_F(ConfiguracaoDFe, ESocialTakesItsVersionTypeIdentifiersAndFolders) {
  using vero::documents::vkesConversaoeSocial::TEmpregador;
  using vero::documents::vkesConversaoeSocial::TVersaoeSocial;
  const struct {
    const char* tipo;
    TEmpregador esperado;
  } casos[] = {
      {"teOrgaoPublico", TEmpregador::teOrgaoPublico},
      {"teUniao", TEmpregador::teUniao},
      {"teOrgaoPublicoJudiciarioFederal", TEmpregador::teOrgaoPublicoJudiciarioFederal},
      {"-1", TEmpregador::tePessoaJuridica},
      {"tepessoafisica", TEmpregador::tePessoaJuridica},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    fJanela.reset();
    // The address file it names is there.
    std::ofstream(Pasta() + "servicos-esocial.ini");
    EscreverIni(std::string("[WebService]\r\nVersaoeSocial=S01_03_00\r\nAmbiente=0\r\n[eSocial]\r\nIdEmpregador=06157250\r\n"
                            "IdTransmissor=06157250000116\r\nTipoEmpregador=") +
                caso.tipo + "\r\n[Arquivos]\r\nPathNFe=" + Pasta() + "docs\r\nEmissaoPathNFe=1\r\nPathSchemasDFe=" +
                Pasta() + "esquemas\r\n[VozuNFeMonitor]\r\nArquivoWebServiceseSocial=" + Pasta() +
                "servicos-esocial.ini\r\n");
    Janela().CarregarConfiguracao(true);
    auto* eSocial = Janela().Componente<vero::documents::esocial::TZarpeSocial>("ESOCIAL");
    ASSERT_NE(eSocial, nullptr);
    auto& conf = eSocial->Configuracoes();
    EXPECT_EQ(conf.Geral().TipoEmpregador(), caso.esperado);
    EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoeSocial::veS01_03_00);
    EXPECT_EQ(conf.Geral().IdEmpregador(), "06157250");
    EXPECT_EQ(conf.Geral().IdTransmissor(), "06157250000116");
    EXPECT_EQ(conf.WebServices().Ambiente(), vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taProducao);
    EXPECT_EQ(conf.Arquivos().IniServicos(), Pasta() + "servicos-esocial.ini");
    EXPECT_EQ(conf.Arquivos().PatheSocial(), Pasta() + "docs");
    EXPECT_TRUE(conf.Arquivos().EmissaoPatheSocial());
    EXPECT_EQ(conf.Arquivos().PathSchemas(), Pasta() + "esquemas/eSocial/");
  }
  // A version outside the list shows the last version of the page's list,
  // and the component takes what the page shows.
  fJanela.reset();
  EscreverIni("[WebService]\r\nVersaoeSocial=s01_03_00\r\n");
  Janela().CarregarConfiguracao(true);
  auto* eSocial = Janela().Componente<vero::documents::esocial::TZarpeSocial>("ESOCIAL");
  ASSERT_NE(eSocial, nullptr);
  auto& versao = Controle<TComboBox>("cbVersaoWSeSocial");
  EXPECT_EQ(versao.ItemIndex(), versao.Items().Count() - 1);
  EXPECT_EQ(versao.Text(), "S01_03_00");
  EXPECT_EQ(eSocial->Configuracoes().Geral().VersaoDF(), TVersaoeSocial::veS01_03_00);
}


// The EFD-Reinf component takes its services file and folders, its layout,
// the contributor type by its stored name (a name of no type is the first)
// and both identifiers.
TEST_F(ConfiguracaoDFe, ReinfTakesItsVersionTypeIdentifiersAndFolders) {
  using vero::documents::vknConversaoReinf::TContribuinte;
  using vero::documents::vknConversaoReinf::TVersaoReinf;
  std::filesystem::create_directories(Pasta() + "esquemas/Reinf");
  const struct {
    const char* tipo;
    const char* versao;
    TContribuinte esperado;
    TVersaoReinf versaoEsperada;
  } casos[] = {
      {"tcOrgaoPublico", "2_01_02", TContribuinte::tcOrgaoPublico, TVersaoReinf::v2_01_02},
      {"tcPessoaFisica", "1_05_01", TContribuinte::tcPessoaFisica, TVersaoReinf::v1_05_01},
      // Neither names one: the first type, the component's own layout.
      {"1", "2.01.02", TContribuinte::tcPessoaJuridica, TVersaoReinf::v1_03_00},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    fJanela.reset();
    // The address file it names is there.
    std::ofstream(Pasta() + "servicos-reinf.ini");
    EscreverIni(std::string("[WebService]\r\nVersaoReinf=") + caso.versao +
                "\r\n[Reinf]\r\nIdContribuinte=06157250\r\nIdTransmissor=06157250000116\r\nTipoContribuinte=" +
                caso.tipo + "\r\n[Arquivos]\r\nPathNFe=" + Pasta() + "docs\r\nEmissaoPathNFe=1\r\nPathSchemasDFe=" +
                Pasta() + "esquemas\r\n[VozuNFeMonitor]\r\nArquivoWebServicesReinf=" + Pasta() +
                "servicos-reinf.ini\r\n");
    Janela().CarregarConfiguracao(true);
    auto* reinf = Janela().Componente<vero::documents::reinf::TVozuReinf>("REINF");
    ASSERT_NE(reinf, nullptr);
    auto& conf = reinf->Configuracoes();
    EXPECT_EQ(conf.Geral().TipoContribuinte(), caso.esperado);
    EXPECT_EQ(conf.Geral().VersaoDF(), caso.versaoEsperada);
    EXPECT_EQ(conf.Geral().IdContribuinte(), "06157250");
    EXPECT_EQ(conf.Geral().IdTransmissor(), "06157250000116");
    EXPECT_EQ(conf.Arquivos().IniServicos(), Pasta() + "servicos-reinf.ini");
    EXPECT_EQ(conf.Arquivos().PathReinf(), Pasta() + "docs");
    EXPECT_TRUE(conf.Arquivos().EmissaoPathReinf());
    EXPECT_EQ(vero::rtl::ExcludeTrailingPathDelimiter(conf.Arquivos().PathSchemas()), Pasta() + "esquemas/Reinf");
  }
}

}  // namespace
}  // namespace vero::monitor
