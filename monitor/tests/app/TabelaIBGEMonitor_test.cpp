// The city table the program gives the document utilities at start: read
// from its cache file in the program folder or the folder asked for, with
// the accent rule and the proxy of the window's IBGE settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JanelaTeste.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "testsupport/CacheIBGE.h"
#include "testsupport/ServidorProxy.h"

namespace vero::monitor {
namespace {

using vero::documents::ObterCodigoMunicipio;
using vero::documents::ObterCodigoUF;
using vero::documents::ObterNomeMunicipio;

using TabelaIBGEPrograma = teste::JanelaTeste;

void GravarCache(const std::string& pasta) {
  std::filesystem::create_directories(pasta);
  std::ofstream(pasta + "VozuIBGE.txt", std::ios::binary) << vero::testsupport::TextoCacheIBGE();
}

TEST_F(TabelaIBGEPrograma, AnswersByCodeAndByNameFromTheCacheInTheProgramFolder) {
  GravarCache(Pasta());
  Janela();
  const struct {
    int codigo;
    const char* nome;
    const char* uf;
  } porCodigo[] = {{3550308, "São Paulo", "SP"}, {4106902, "Curitiba", "PR"}, {2611606, "Recife", "PE"},
                   {3550309, "", ""}, {9950308, "", ""}};
  for (const auto& c : porCodigo) {
    SCOPED_TRACE(c.codigo);
    std::string uf = "XX";
    EXPECT_EQ(ObterNomeMunicipio(c.codigo, uf), c.nome);
    EXPECT_EQ(uf, c.uf);
  }
  const struct {
    const char* nome;
    const char* uf;
    int codigo;
  } porNome[] = {{"Campinas", "SP", 3509502}, {"Curitiba", "PR", 4106902}, {"Campinas", "PR", 0}, {"Camp", "SP", 3509502}};
  for (const auto& c : porNome) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ObterCodigoMunicipio(c.nome, c.uf), c.codigo);
  }
  EXPECT_EQ(ObterCodigoUF("PR"), 41);
  EXPECT_EQ(ObterCodigoUF("XX"), 0);
  EXPECT_THROW(ObterCodigoMunicipio("", "SP"), vero::rtl::Exception);
}

TEST_F(TabelaIBGEPrograma, ReadsTheCacheOfTheFolderAsked) {
  GravarCache(Pasta() + "municipios/");
  Janela();
  std::string uf;
  EXPECT_EQ(ObterNomeMunicipio(3509502, uf, Pasta() + "municipios"), "Campinas");
  EXPECT_EQ(uf, "SP");
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "VozuIBGE.txt"));
}

TEST_F(TabelaIBGEPrograma, FollowsTheAccentSetting) {
  const struct {
    const char* ini;
    int codigo;
  } casos[] = {{"[CEP]\r\nIBGEAcentos=1\r\n", 3550308}, {"[CEP]\r\nIBGEAcentos=0\r\n", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ini);
    fJanela.reset();
    GravarCache(Pasta());
    EscreverIni(c.ini);
    Janela().CarregarConfiguracao(false);
    EXPECT_EQ(ObterCodigoMunicipio("sao paulo", "SP"), c.codigo);
    EXPECT_EQ(ObterCodigoMunicipio("São Paulo", "SP"), 3550308);
  }
}

// Without a cache the table asks the locality API, through the proxy of
// the settings (the stand-in opens no tunnel).
TEST_F(TabelaIBGEPrograma, AsksThroughTheConfiguredProxy) {
  vero::testsupport::TServidorProxy proxy;
  EscreverIni("[CEP]\r\nProxy_Host=127.0.0.1\r\nProxy_Port=" + std::to_string(proxy.Porta()) + "\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_ANY_THROW(ObterCodigoUF("SP"));
  const auto pedidos = proxy.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], "CONNECT");
  EXPECT_EQ(pedidos[0]["alvo"], "servicodados.ibge.gov.br:443");
}

}  // namespace
}  // namespace vero::monitor
