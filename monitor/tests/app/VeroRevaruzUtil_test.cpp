#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/InstanciaUnica.h"
#include "monitor/app/VeroRevaruzUtil.h"

namespace vero::monitor {
namespace {

using Rotinas = teste::JanelaTeste;

TEST_F(Rotinas, CaminhoCompleto) {
  EXPECT_EQ(CaminhoCompleto("SAI.TXT"), Pasta() + "SAI.TXT");
  EXPECT_EQ(CaminhoCompleto(" C:\\out\\SAI.TXT "), "C:\\out\\SAI.TXT");
  EXPECT_EQ(CaminhoCompleto("/var/out/SAI.TXT"), "/var/out/SAI.TXT");
  EXPECT_EQ(CaminhoCompleto("   "), "");
  EXPECT_EQ(CaminhoCompleto(""), "");
}

TEST(ConverteEscapesHex, DecodesOverAndOver) {
  EXPECT_EQ(ConverteEscapesHex("A\\x41\\x41"), "AAA");
  EXPECT_EQ(ConverteEscapesHex("a\\x0D\\x0Ab"), "a\r\nb");
  EXPECT_EQ(ConverteEscapesHex("\\x5Cx41"), "A") << "a decoded backslash starts a new escape";
  EXPECT_THROW(ConverteEscapesHex("\\xZZ"), vero::rtl::EConvertError);
}

TEST(DescreverBytes, SpellsWhatIsNotPlain) {
  EXPECT_EQ(DescreverBytes("A\r\n"), "A #13 #10 ");
  EXPECT_EQ(DescreverBytes("\"'`~"), "#34 #39 #96 ~ ");
  EXPECT_EQ(DescreverBytes("\x7F\xC3"), "#127 #195 ");
}

TEST(ChaveCifrada, WrittenAndReadBack) {
  vero::rtl::TMemIniFile ini;
  GravarChaveCifrada(ini, "S", "K", "senha çã", "chave");
  const std::string hex = ini.ReadString("S", "K", "");
  EXPECT_FALSE(hex.empty());
  EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
  EXPECT_EQ(LerChaveCifrada(ini, "S", "K", "chave"), "senha çã");
  EXPECT_EQ(LerChaveCifrada(ini, "S", "nada", "chave"), "");
}

TEST_F(Rotinas, CarregarIniDeTexto) {
  auto ini = CarregarIniDeTexto("[A]\\x0D\\x0AB=1");
  EXPECT_EQ(ini->ReadString("A", "B", ""), "1");
  std::ofstream(Pasta() + "x.ini") << "[S]\r\nK=v\r\n";
  auto arq = CarregarIniDeTexto(Pasta() + "x.ini");
  EXPECT_EQ(arq->ReadString("S", "K", ""), "v");
  try {
    CarregarIniDeTexto("[A]\\xQQ");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(std::string(e.Message()).rfind("Erro ao carregar arquivo\r\n", 0), 0u);
  }
}

TEST_F(Rotinas, ArquivoMaisAntigo) {
  std::filesystem::create_directories(Pasta() + "sub");
  std::ofstream(Pasta() + "servicos.ini") << "novo";
  std::ofstream(Pasta() + "sub/servicos.ini") << "velho";
  auto agora = std::filesystem::last_write_time(Pasta() + "servicos.ini");
  std::filesystem::last_write_time(Pasta() + "sub/servicos.ini", agora - std::chrono::hours(1));
  EXPECT_TRUE(ArquivoMaisAntigo(Pasta() + "sub/servicos.ini"));
  EXPECT_FALSE(ArquivoMaisAntigo(Pasta() + "servicos.ini")) << "the program's own file";
  EXPECT_FALSE(ArquivoMaisAntigo(Pasta() + "sub/outro.ini"));
  std::filesystem::last_write_time(Pasta() + "sub/servicos.ini", agora + std::chrono::hours(1));
  EXPECT_FALSE(ArquivoMaisAntigo(Pasta() + "sub/servicos.ini"));
}

TEST_F(Rotinas, OneInstanceHoldsTheLock) {
  const std::string trava = Pasta() + "VeroRevaruz.lock";
  {
    TInstanciaUnica primeira(trava);
    EXPECT_TRUE(primeira.Ativa());
    TInstanciaUnica segunda(trava);
    EXPECT_FALSE(segunda.Ativa());
  }
  TInstanciaUnica depois(trava);
  EXPECT_TRUE(depois.Ativa()) << "freed with its holder";
}

TEST_F(Rotinas, WindowVersionAndTitle) {
  Janela();
  EXPECT_EQ(VersaoMonitor, VersaoArquivoExe() + " - x64");
  EXPECT_EQ(Janela().Caption(), " ZariDozuzezORUR " + VersaoMonitor + " ");
  EXPECT_EQ(Janela().TrayHint(), "ZariDozuzezORUR " + VersaoMonitor + "\r\nMonitorando Arq.:  ");
  EXPECT_EQ(vero::rtl::TrueBoolStrs(), (std::vector<std::string>{"True", "T", "Verdadeiro", "V", "Ok"}));
  EXPECT_TRUE(vero::rtl::StrToBool("Verdadeiro"));
  EXPECT_FALSE(vero::rtl::StrToBool("Falso"));
}

}  // namespace
}  // namespace vero::monitor
