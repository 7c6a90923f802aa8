#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {
namespace {

using CarregarConfiguracao = teste::JanelaTeste;

TEST_F(CarregarConfiguracao, StoredPasswordHashShowsTheMarker) {
  {
    TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
    config.DefinirValoresPadrao();
    config.VeroRevaruz.HashSenha = "12345";
    config.SalvarArquivo();
  }
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), 12345);
  EXPECT_TRUE(Controle<TCheckBox>("cbSenha").Checked());
  EXPECT_EQ(Controle<TEdit>("edSenha").Text(), "LEZRVYHA");
}

TEST_F(CarregarConfiguracao, OlderClearPasswordGivesItsCRC) {
  EscreverIni("[VeroRevaruz]\r\nSenha=abc\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), vero::foundation::CalcularCRC16("abc"));
}

TEST_F(CarregarConfiguracao, NoPasswordLeavesTheBoxAlone) {
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=0\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), -1);
  EXPECT_FALSE(Controle<TCheckBox>("cbSenha").Checked());
}

TEST_F(CarregarConfiguracao, LogNeedsAFileName) {
  EscreverIni("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=\r\nMostraLogEmRespostasEnviadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_FALSE(Controle<TCheckBox>("cbLog").Checked());
  EXPECT_FALSE(Controle<TCheckBox>("chkMostraLogNaTela").Checked());
}

TEST_F(CarregarConfiguracao, ChannelNamesAndTcpSettings) {
  EscreverIni(
      "[VeroRevaruz]\r\nTXT_Entrada=  C:\\in\\ENT.TXT  \r\nTCP_Porta=4567\r\nTCP_TimeOut=2500\r\nArquivo_Log=x.log\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().ArqEntrada(), "C:\\in\\ENT.TXT");
  EXPECT_EQ(Janela().ArqResposta(), Pasta() + "SAI.TXT");
  EXPECT_EQ(Janela().ArqLog(), Pasta() + "x.log");
  EXPECT_EQ(Janela().TcpServer().Port(), "4567");
  EXPECT_EQ(Janela().TcpServer().TimeOut(), 2500);
}

TEST_F(CarregarConfiguracao, WithoutTheChannelFlagTheChannelsStayAsTheyWere) {
  EscreverIni("[VeroRevaruz]\r\nTCP_Porta=4567\r\nMonitorarPasta=1\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_EQ(Janela().TcpServer().Port(), "0");
  EXPECT_EQ(Janela().ArqResposta(), "");
  EXPECT_FALSE(Controle<TCheckBox>("cbMonitorarPasta").Checked());
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "4567");
}

TEST_F(CarregarConfiguracao, MissingFileIsWrittenWithDefaults) {
  Janela().CarregarConfiguracao(true);
  ASSERT_TRUE(std::filesystem::exists(Pasta() + "VeroRevaruz.ini"));
  vero::rtl::TMemIniFile ini(Pasta() + "VeroRevaruz.ini");
  EXPECT_EQ(ini.ReadString("VeroRevaruz", "TCP_Porta", ""), "3434");
  EXPECT_EQ(ini.ReadString("VeroRevaruz", "Modo_TCP", ""), "0");
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "3434");
  EXPECT_EQ(Controle<TEdit>("edSaiTXT").Text(), "SAI.TXT");
}

TEST_F(CarregarConfiguracao, SomethingThatIsNoFileAtTheNameIsLeftAlone) {
  std::filesystem::create_directories(Pasta() + "VeroRevaruz.ini");
  EXPECT_NO_THROW(Janela().CarregarConfiguracao(true));
  EXPECT_TRUE(std::filesystem::is_directory(Pasta() + "VeroRevaruz.ini"));
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "3434") << "the defaults are shown";
}

TEST_F(CarregarConfiguracao, TabsFollowTheirCheckBox) {
  EscreverIni("[VeroRevaruz]\r\nMostraAbas=1\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_TRUE(Controle<TPageControl>("pgConfig").ShowTabs());
  EXPECT_TRUE(Controle<TPageControl>("pgSAT").ShowTabs());
  EscreverIni("[VeroRevaruz]\r\nMostraAbas=0\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_FALSE(Controle<TPageControl>("pgConfig").ShowTabs());
  EXPECT_FALSE(Controle<TPageControl>("pgSAT").ShowTabs());
  EXPECT_TRUE(Controle<TPageControl>("pgTestes").ShowTabs()) << "not one of the six";
}

}  // namespace
}  // namespace vero::monitor
