// The bank-statement sections of the store: defaults, their place after
// the NFS-e section, the OAuth clients enciphered in the file, and every
// value kept through a save.

#include "monitor/config/ConfigExtratoAPI.h"

#include <gtest/gtest.h>

#include <string>

#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::monitor {
namespace {

using testes::LerTudo;
using testes::PastaTemporaria;

TEST(ConfigExtratoAPI, PadroesEOrdemDasSecoes) {
  PastaTemporaria pasta;
  TMonitorConfig c(pasta.Caminho() + "VeroRevaruz.ini");
  c.CriarArquivoPadrao();
  EXPECT_EQ(c.ExtratoAPI.Ambiente, 0);
  EXPECT_EQ(c.ExtratoAPI.NivelLog, 1);
  EXPECT_EQ(c.ExtratoAPI.BancoConsulta, 0);
  EXPECT_EQ(c.ExtratoAPI.ArqLog, "");
  const std::string texto = LerTudo(c.NomeArquivo());
  const auto nfse = texto.find("[NFSe]\r\n");
  const auto geral = texto.find("[ExtratoAPI]\r\nAmbiente=0\r\nArqLog=\r\nNivelLog=1\r\nBancoConsulta=0\r\n");
  const auto bb = texto.find("[ExtratoAPIBB]\r\nArquivoCertificado=\r\nArquivoChavePrivada=\r\nClientID=\r\n"
                             "ClientSecret=\r\nDeveloperApplicationKey=\r\nxMCITeste=\r\n");
  const auto inter = texto.find("[ExtratoAPIInter]\r\nArquivoCertificado=\r\nArquivoChavePrivada=\r\nClientID=\r\n"
                                "ClientSecret=\r\n");
  const auto sicoob = texto.find("[ExtratoAPISicoob]\r\nArquivoCertificado=\r\nArquivoChavePrivada=\r\nClientID=\r\n");
  ASSERT_NE(nfse, std::string::npos) << texto;
  ASSERT_NE(geral, std::string::npos) << texto;
  ASSERT_NE(bb, std::string::npos) << texto;
  ASSERT_NE(inter, std::string::npos) << texto;
  ASSERT_NE(sicoob, std::string::npos) << texto;
  EXPECT_LT(nfse, geral);
  EXPECT_LT(geral, bb);
  EXPECT_LT(bb, inter);
  EXPECT_LT(inter, sicoob);
}

TEST(ConfigExtratoAPI, ClientesCifradosEValoresRelidos) {
  PastaTemporaria pasta;
  TMonitorConfig c(pasta.Caminho() + "VeroRevaruz.ini");
  c.DefinirValoresPadrao();
  TExtratoAPIConfig& e = c.ExtratoAPI;
  e.Ambiente = 2;
  e.ArqLog = "/tmp/extrato.log";
  e.NivelLog = 4;
  e.BancoConsulta = 3;
  e.BB = {"bb.crt", "bb.key", "bb-id-771", "bb-segredo-772", "DEVKEY-773", "MCI774"};
  e.Inter = {"in.crt", "in.key", "in-id-775", "in-segredo-776"};
  e.Sicoob = {"sc.crt", "sc.key", "sc-id-777"};
  c.SalvarArquivo();

  const std::string texto = LerTudo(c.NomeArquivo());
  for (const char* claro : {"bb-id-771", "bb-segredo-772", "in-id-775", "in-segredo-776", "sc-id-777"})
    EXPECT_EQ(texto.find(claro), std::string::npos) << claro;
  for (const char* linha : {"\r\nAmbiente=2\r\nArqLog=/tmp/extrato.log\r\nNivelLog=4\r\nBancoConsulta=3\r\n",
                            "\r\nDeveloperApplicationKey=DEVKEY-773\r\nxMCITeste=MCI774\r\n",
                            "[ExtratoAPISicoob]\r\nArquivoCertificado=sc.crt\r\nArquivoChavePrivada=sc.key\r\nClientID="})
    EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;

  TMonitorConfig relida(c.NomeArquivo());
  relida.CarregarArquivo();
  const TExtratoAPIConfig& r = relida.ExtratoAPI;
  EXPECT_EQ(r.Ambiente, 2);
  EXPECT_EQ(r.ArqLog, "/tmp/extrato.log");
  EXPECT_EQ(r.NivelLog, 4);
  EXPECT_EQ(r.BancoConsulta, 3);
  EXPECT_EQ(r.BB.ArquivoCertificado, "bb.crt");
  EXPECT_EQ(r.BB.ClientID, "bb-id-771");
  EXPECT_EQ(r.BB.ClientSecret, "bb-segredo-772");
  EXPECT_EQ(r.BB.xMCITeste, "MCI774");
  EXPECT_EQ(r.Inter.ArquivoChavePrivada, "in.key");
  EXPECT_EQ(r.Inter.ClientID, "in-id-775");
  EXPECT_EQ(r.Inter.ClientSecret, "in-segredo-776");
  EXPECT_EQ(r.Sicoob.ClientID, "sc-id-777");
}

}  // namespace
}  // namespace vero::monitor
