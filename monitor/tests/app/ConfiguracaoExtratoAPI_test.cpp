// The statement component as the monitor sets it from its configuration:
// environment and log on the component, the bank only for ordinals 0 to 3,
// the chosen bank's client settings from that bank's own section, and the
// look-ups' proxy on the client whatever the bank.

#include <gtest/gtest.h>

#include <string>

#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/statement/VozuExtratoAPI.h"
#include "services/statement/VozuExtratoAPIBB.h"
#include "services/statement/VozuExtratoAPIInter.h"
#include "services/statement/VozuExtratoAPISicoob.h"

namespace vero::monitor {
namespace {

namespace st = vero::services::statement;

// Every bank section filled with values of its own, so a value taken from
// the wrong section shows.
void Preencher(TMonitorConfig& config, int32_t banco) {
  TExtratoAPIConfig& c = config.ExtratoAPI;
  c.Ambiente = 1;
  c.ArqLog = "/tmp/extrato.log";
  c.NivelLog = 3;
  c.BancoConsulta = banco;
  c.BB.ArquivoCertificado = "bb.crt";
  c.BB.ArquivoChavePrivada = "bb.key";
  c.BB.ClientID = "bb-id";
  c.BB.ClientSecret = "bb-segredo";
  c.BB.DeveloperApplicationKey = "bb-app-key";
  c.BB.xMCITeste = "bb-mci";
  c.Inter.ArquivoCertificado = "inter.crt";
  c.Inter.ArquivoChavePrivada = "inter.key";
  c.Inter.ClientID = "inter-id";
  c.Inter.ClientSecret = "inter-segredo";
  c.Sicoob.ArquivoCertificado = "sicoob.crt";
  c.Sicoob.ArquivoChavePrivada = "sicoob.key";
  c.Sicoob.ClientID = "sicoob-id";
  config.CEP.Proxy_Host = "proxy.local";
  config.CEP.Proxy_Port = "3128";
  config.CEP.Proxy_User = "usuario-proxy";
  config.CEP.Proxy_Pass = "senha-proxy";
}

// Never read nor saved here.
struct Config : TMonitorConfig {
  explicit Config(int32_t banco) : TMonitorConfig("nao-gravado.ini") { Preencher(*this, banco); }
};

struct CasoBanco {
  int32_t Ordinal;
  const char* Classe;
  const char* Certificado;
  const char* Chave;
  const char* ClientID;
  const char* ClientSecret;
};

class ConfiguracaoExtratoBanco : public ::testing::TestWithParam<CasoBanco> {};

TEST_P(ConfiguracaoExtratoBanco, EachBankTakesItsOwnSection) {
  const CasoBanco& caso = GetParam();
  st::TVozuExtratoAPI extrato;
  AplicarConfiguracaoExtratoAPI(extrato, Config(caso.Ordinal));

  EXPECT_EQ(extrato.Ambiente, st::TVozuExtratoAPIAmbiente::eamHomologacao);
  EXPECT_EQ(extrato.LogArquivo, "/tmp/extrato.log");
  EXPECT_EQ(extrato.LogNivel, 3);
  EXPECT_EQ(static_cast<int>(extrato.BancoConsulta()), caso.Ordinal);

  st::TVozuExtratoAPIBancoClass& banco = extrato.Banco();
  EXPECT_EQ(banco.ClassName(), caso.Classe);
  // The new client gets the log settings when the bank is switched.
  EXPECT_EQ(banco.ArqLOG(), "/tmp/extrato.log");
  EXPECT_EQ(banco.NivelLog(), 3);
  EXPECT_EQ(banco.ArquivoCertificado(), caso.Certificado);
  EXPECT_EQ(banco.ArquivoChavePrivada(), caso.Chave);
  EXPECT_EQ(banco.ClientID, caso.ClientID);
  EXPECT_EQ(banco.ClientSecret, caso.ClientSecret);
  if (auto* bb = dynamic_cast<st::TVozuExtratoAPIBB*>(&banco)) {
    EXPECT_EQ(bb->DeveloperApplicationKey, "bb-app-key");
    EXPECT_EQ(bb->xMCITeste, "bb-mci");
  }
  EXPECT_EQ(banco.ProxyPort(), "3128");
  EXPECT_EQ(banco.ProxyHost(), "proxy.local");
  EXPECT_EQ(banco.ProxyUser(), "usuario-proxy");
  EXPECT_EQ(banco.ProxyPass(), "senha-proxy");
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, ConfiguracaoExtratoBanco,
    ::testing::Values(CasoBanco{0, "TVozuExtratoAPIBancoClass", "", "", "", ""},
                      CasoBanco{1, "TVozuExtratoAPIBB", "bb.crt", "bb.key", "bb-id", "bb-segredo"},
                      CasoBanco{2, "TVozuExtratoAPIInter", "inter.crt", "inter.key", "inter-id", "inter-segredo"},
                      // Sicoob's section has no secret: none is taken from another bank.
                      CasoBanco{3, "TVozuExtratoAPISicoob", "sicoob.crt", "sicoob.key", "sicoob-id", ""}));

TEST(ConfiguracaoExtrato, BankOrdinalOutsideTheEnumerationKeepsTheCurrentClient) {
  for (int32_t fora : {-1, 4, 99}) {
    SCOPED_TRACE(fora);
    st::TVozuExtratoAPI extrato;
    AplicarConfiguracaoExtratoAPI(extrato, Config(2));
    Config outra(fora);
    outra.ExtratoAPI.Inter.ClientID = "inter-id-2";
    AplicarConfiguracaoExtratoAPI(extrato, outra);
    EXPECT_EQ(extrato.BancoConsulta(), st::TVozuExtratoAPIBancoConsulta::bccInter);
    EXPECT_EQ(extrato.Banco().ClassName(), "TVozuExtratoAPIInter");
    // The kept client still has its settings refreshed.
    EXPECT_EQ(extrato.Banco().ClientID, "inter-id-2");
  }
}

TEST(ConfiguracaoExtrato, SwitchingBankOnASecondApplyFillsTheNewClient) {
  st::TVozuExtratoAPI extrato;
  AplicarConfiguracaoExtratoAPI(extrato, Config(2));
  AplicarConfiguracaoExtratoAPI(extrato, Config(1));
  st::TVozuExtratoAPIBancoClass& banco = extrato.Banco();
  ASSERT_EQ(banco.ClassName(), "TVozuExtratoAPIBB");
  EXPECT_EQ(banco.ClientID, "bb-id");
  EXPECT_EQ(banco.ClientSecret, "bb-segredo");
  EXPECT_EQ(banco.ArquivoCertificado(), "bb.crt");
  EXPECT_EQ(banco.ProxyPort(), "3128");
}

TEST(ConfiguracaoExtrato, ProxyPortZeroSetsOnlyThePort) {
  st::TVozuExtratoAPI extrato;
  Config config(3);
  config.CEP.Proxy_Port = "0";
  AplicarConfiguracaoExtratoAPI(extrato, config);
  st::TVozuExtratoAPIBancoClass& banco = extrato.Banco();
  EXPECT_EQ(banco.ProxyPort(), "0");
  EXPECT_EQ(banco.ProxyHost(), "");
  EXPECT_EQ(banco.ProxyUser(), "");
  EXPECT_EQ(banco.ProxyPass(), "");
}

TEST(ConfiguracaoExtrato, EnvironmentOrdinals) {
  struct Caso {
    int32_t Ordinal;
    st::TVozuExtratoAPIAmbiente Esperado;
  };
  for (const Caso& c : {Caso{0, st::TVozuExtratoAPIAmbiente::eamNenhum},
                        Caso{1, st::TVozuExtratoAPIAmbiente::eamHomologacao},
                        Caso{2, st::TVozuExtratoAPIAmbiente::eamProducao}}) {
    SCOPED_TRACE(c.Ordinal);
    st::TVozuExtratoAPI extrato;
    Config config(0);
    config.ExtratoAPI.Ambiente = c.Ordinal;
    AplicarConfiguracaoExtratoAPI(extrato, config);
    EXPECT_EQ(extrato.Ambiente, c.Esperado);
  }
}

}  // namespace
}  // namespace vero::monitor
