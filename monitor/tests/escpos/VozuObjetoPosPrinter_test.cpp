#include "monitor/escpos/VozuObjetoPosPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "devices/tests/posprinter/TestImages.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinterModelo;
using M = TVozuPosPrinterModelo;

// The printer writes to a file of the sandbox, which is also the output
// folder for the ports commands set; the configuration is a file there too.
class EscPosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config.CriarArquivoPadrao();
    config.VeroRevaruz.Pasta_Saida_Portas = sb.Path("");
    pos.SetModelo(M::ppEscPosEpson);
    pos.SetPorta(Saida());
  }
  std::string Saida() const { return sb.Path("saida.prn"); }
  std::string Executar(const std::string& linha) {
    TVozuCmd cmd;
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }
  std::string Erro(const std::string& linha) {
    try {
      Executar(linha);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(sem erro)";
  }
  std::string Impresso() { return sb.Read("saida.prn"); }

  testsupport::TToolSandbox sb;
  TMonitorConfig config{sb.Path("VeroRevaruz.ini")};
  vero::devices::TVozuPosPrinter pos;
  TVozuObjetoPosPrinter objeto{&config, pos};
};

TEST_F(EscPosTest, TableOfThirtySixMethods) {
  const char* nomes[] = {"ativar", "desativar", "ativo", "imprimir", "imprimirlinha", "imprimircmd",
                         "imprimirtags", "lerstatusimpressora", "lerinfoimpressora", "modelo", "setmodelo", "porta",
                         "setporta", "colunas", "espacoentrelinhas", "setespacoentrelinhas", "linhasentrecupos",
                         "setlinhasentrecupos", "linhasbuffer", "setlinhasbuffer", "colunasfonteexpandida",
                         "colunasfontecondensada", "paginadecodigo", "setpaginadecodigo", "colunasfontenormal",
                         "setcolunasfontenormal", "cortapapel", "setcortapapel", "imprimirimagemarquivo",
                         "imprimirlogo", "gravarlogoarquivo", "apagarlogo", "acharportasseriais", "acharportasusb",
                         "acharportasraw", "lerstatusimpressoraformatado"};
  ASSERT_EQ(objeto.ListaDeMetodos().Count(), 36);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(objeto.ListaDeMetodos()[i], nomes[i]);
  EXPECT_EQ(Erro("ESCPOS.LinhasEntreCupons"), "Comando inválido (linhasentrecupons)");
  pos.SetLinhasEntreCupons(7);
  EXPECT_EQ(Executar("ESCPOS.LinhasEntreCupos"), "7");
  Executar("ESCPOS.SetLinhasEntreCupos(3)");
  EXPECT_EQ(pos.LinhasEntreCupons(), 3);
}

TEST_F(EscPosTest, PrintingGoesToTheFilePort) {
  EXPECT_EQ(Executar("ESCPOS.Ativo"), "False");
  EXPECT_EQ(Executar("ESCPOS.Ativar"), "");
  EXPECT_EQ(Executar("ESCPOS.Ativo"), "True");
  Executar("ESCPOS.Imprimir(\"<n>A</n>\")");
  Executar("ESCPOS.ImprimirLinha(\"B\")");
  Executar("ESCPOS.ImprimirCMD(\"<n>C\")");
  Executar("ESCPOS.Desativar");
  EXPECT_EQ(Executar("ESCPOS.Ativo"), "False");
  // Initialisation (ESC 2, ESC t 2), the bold print modes, then the raw command.
  EXPECT_EQ(Impresso(), std::string("\x1B" "2\x1Bt\x02\x1B!\x08" "A\x1B!") + '\0' + "B\n<n>C");
}

TEST_F(EscPosTest, PrintingWhileInactiveFails) {
  EXPECT_EQ(Erro("ESCPOS.ImprimirLinha(\"x\")"), "Não está Ativo");
}

TEST_F(EscPosTest, ModelSelection) {
  EXPECT_EQ(Executar("ESCPOS.Modelo"), "ppEscPosEpson");
  Executar("ESCPOS.SetModelo(ppescbematech)");
  EXPECT_EQ(pos.Modelo(), M::ppEscBematech);
  EXPECT_EQ(Executar("ESCPOS.Modelo"), "ppEscBematech");
  TMonitorConfig lido(sb.Path("VeroRevaruz.ini"));
  lido.CarregarArquivo();
  EXPECT_EQ(lido.PosPrinter.Modelo, 2);
  EXPECT_EQ(Erro("ESCPOS.SetModelo(EscPosEpson)"), "Modelo de impressora inválido: EscPosEpson");
  Executar("ESCPOS.SetModelo(PPTEXTO)");
  EXPECT_EQ(pos.Modelo(), M::ppTexto);
}

TEST_F(EscPosTest, PortAndPaperCutAreSaved) {
  Executar("ESCPOS.SetPorta(\"" + sb.Path("outra.prn") + "\")");
  EXPECT_EQ(Executar("ESCPOS.Porta"), sb.Path("outra.prn"));
  Executar("ESCPOS.SetCortaPapel(0)");
  EXPECT_EQ(Executar("ESCPOS.CortaPapel"), "False");
  TMonitorConfig lido(sb.Path("VeroRevaruz.ini"));
  lido.CarregarArquivo();
  EXPECT_EQ(lido.PosPrinter.Porta, sb.Path("outra.prn"));
  EXPECT_FALSE(lido.PosPrinter.CortarPapel);
  Executar("ESCPOS.SetCortaPapel(True)");
  EXPECT_TRUE(pos.CortaPapel());
  lido.CarregarArquivo();
  EXPECT_TRUE(lido.PosPrinter.CortarPapel);
}

TEST_F(EscPosTest, NumericSettings) {
  Executar("ESCPOS.SetEspacoEntreLinhas(300)");
  EXPECT_EQ(Executar("ESCPOS.EspacoEntreLinhas"), "44");
  Executar("ESCPOS.SetLinhasBuffer(5)");
  EXPECT_EQ(Executar("ESCPOS.LinhasBuffer"), "5");
  Executar("ESCPOS.SetColunasFonteNormal(42)");
  EXPECT_EQ(Executar("ESCPOS.ColunasFonteNormal"), "42");
  EXPECT_EQ(Executar("ESCPOS.Colunas"), "42");
  EXPECT_EQ(Executar("ESCPOS.ColunasFonteCondensada"), "56");
  EXPECT_EQ(Executar("ESCPOS.ColunasFonteExpandida"), "21");
  Executar("ESCPOS.SetPaginaDeCodigo(4)");
  EXPECT_EQ(pos.PaginaDeCodigo(), TVozuPosPaginaCodigo::pc860);
  EXPECT_EQ(Executar("ESCPOS.PaginaDeCodigo"), "pc860");
  Executar("ESCPOS.SetPaginaDeCodigo(262)");
  EXPECT_EQ(Executar("ESCPOS.PaginaDeCodigo"), "pc1252");
  // Integers are converted strictly.
  EXPECT_EQ(Erro("ESCPOS.SetLinhasBuffer(abc)"), "\"abc\" is an invalid integer");
  EXPECT_EQ(Erro("ESCPOS.SetEspacoEntreLinhas()"), "\"\" is an invalid integer");
  EXPECT_EQ(Erro("ESCPOS.SetColunasFonteNormal(4.5)"), "\"4.5\" is an invalid integer");
  EXPECT_EQ(pos.LinhasBuffer(), 5);
}

TEST_F(EscPosTest, StatusOnAFilePort) {
  EXPECT_EQ(Executar("ESCPOS.LerStatusImpressora"), "stApenasEscrita, ");
  EXPECT_EQ(Executar("ESCPOS.LerStatusImpressoraFormatado"), "0|1|0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(EscPosTest, LogosWithAndWithoutParameters) {
  auto& logo = pos.ConfigLogo();
  logo.KeyCode1 = 48;
  logo.KeyCode2 = 0;
  logo.FatorX = 1;
  logo.FatorY = 1;
  Executar("ESCPOS.Ativar");
  // No parameters: the configured logo (legacy position 0).
  Executar("ESCPOS.ImprimirLogo");
  // Texts that are not numbers keep the configured values.
  Executar("ESCPOS.ImprimirLogo(49,x,2,2)");
  Executar("ESCPOS.Desativar");
  const std::string saida = Impresso();
  EXPECT_NE(saida.find(std::string("\x1Cp\x00\x00", 4)), std::string::npos);
  EXPECT_NE(saida.find(std::string("\x1Cp\x01\x03", 4)), std::string::npos);
}

TEST_F(EscPosTest, ImageFromAFile) {
  const std::string bmp = sb.Write("img.bmp", vero::devices::test::MonoBMP(8, {"10000001", "01111110"}));
  Executar("ESCPOS.Ativar");
  Executar("ESCPOS.ImprimirImagemArquivo(\"" + bmp + "\")");
  Executar("ESCPOS.ImprimirImagemArquivo(\"" + sb.Path("nada.bmp") + "\")");
  Executar("ESCPOS.Desativar");
  const std::string init = pos.Dialeto().ComandoInicializa();
  EXPECT_EQ(Impresso(), init + pos.Dialeto().ComandoImprimirImagemArquivo(bmp));
}

TEST_F(EscPosTest, TagListAndIdentificationOnAFilePort) {
  Executar("ESCPOS.Ativar");
  Executar("ESCPOS.ImprimirTags");
  EXPECT_EQ(Erro("ESCPOS.LerInfoImpressora"), "Leitura de Informações não disponível na porta: dtFile");
  Executar("ESCPOS.Desativar");
  const std::string saida = Impresso();
  EXPECT_NE(saida.find("<ean13>"), std::string::npos);
  EXPECT_NE(saida.find("<qrcode>"), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor

namespace vero::monitor {
namespace {

// Without remote commands a client sets a device, a network or system
// printer, or a file under the output folder; nothing else of the file
// system, however it is spelt.
TEST_F(EscPosTest, PortsACommandMaySetWithoutRemoteCommands) {
  std::filesystem::create_directories(sb.Path("fora"));
  std::filesystem::create_symlink(sb.Path("fora"), sb.Path("atalho"));
  config.VeroRevaruz.Pasta_Saida_Portas = sb.Path("saida");
  std::filesystem::create_directories(sb.Path("saida"));
  const std::string aceitas[] = {"TCP:127.0.0.1:9100", "RAW:Epson", "USB", "USB:Epson TM-T20", "USB:/dev/null",
                                 "COM1", "LPT2", "/dev/null",
                                 sb.Path("saida/cupom.prn"), "FILE:" + sb.Path("saida/novo/x.txt"), "", "NULL"};
  for (const std::string& porta : aceitas) {
    EXPECT_EQ(Erro("ESCPOS.SetPorta(\"" + porta + "\")"), "(sem erro)") << porta;
  }
  const std::string recusadas[] = {sb.Path("fora/x.prn"),
                                   sb.Path("saida/../fora/x.prn"),
                                   sb.Path("atalho/x.prn"),
                                   "FILE:" + sb.Path("fora/x.prn"),
                                   "USB:" + sb.Path("fora/x.prn"),
                                   "/etc/passwd",
                                   "cupom.txt",
                                   "LPTx",
                                   "COM1/../x",
                                   "c:\\temp\\ecf.txt"};
  for (const std::string& porta : recusadas) {
    EXPECT_TRUE(Erro("ESCPOS.SetPorta(\"" + porta + "\")").starts_with("Porta não permitida: ")) << porta;
  }
  // The refused port is neither taken nor saved.
  EXPECT_EQ(pos.Porta(), "NULL");
  TMonitorConfig lido(sb.Path("VeroRevaruz.ini"));
  lido.CarregarArquivo();
  EXPECT_EQ(lido.PosPrinter.Porta, "NULL");
}

// A link inside the output folder whose target is missing is followed:
// opening it creates the target, wherever that is.
TEST_F(EscPosTest, DanglingLinkInTheOutputFolderIsFollowed) {
  std::filesystem::create_directories(sb.Path("saida"));
  std::filesystem::create_directories(sb.Path("fora"));
  config.VeroRevaruz.Pasta_Saida_Portas = sb.Path("saida");
  std::filesystem::create_symlink(sb.Path("fora/novo.prn"), sb.Path("saida/pendente.prn"));
  std::filesystem::create_symlink(sb.Path("saida/dentro.prn"), sb.Path("saida/pendente-dentro.prn"));
  EXPECT_TRUE(Erro("ESCPOS.SetPorta(\"" + sb.Path("saida/pendente.prn") + "\")").starts_with("Porta não permitida: "));
  EXPECT_EQ(Erro("ESCPOS.SetPorta(\"" + sb.Path("saida/pendente-dentro.prn") + "\")"), "(sem erro)");
}

// A relative output folder is under the program's folder; an empty one
// takes no file at all.
TEST_F(EscPosTest, RelativeOrEmptyOutputFolder) {
  config.VeroRevaruz.Pasta_Saida_Portas = "Portas";
  const std::string sob = vero::foundation::ApplicationPath() + "Portas/x.prn";
  EXPECT_EQ(Erro("ESCPOS.SetPorta(\"" + sob + "\")"), "(sem erro)");
  config.VeroRevaruz.Pasta_Saida_Portas = "";
  EXPECT_TRUE(Erro("ESCPOS.SetPorta(\"" + sb.Path("y.prn") + "\")").starts_with("Porta não permitida: "));
  EXPECT_TRUE(Erro("ESCPOS.SetPorta(\"/y.prn\")").starts_with("Porta não permitida: "));
}

TEST_F(EscPosTest, RemoteCommandsAllowAnyPort) {
  config.VeroRevaruz.Comandos_Remotos = true;
  EXPECT_EQ(Erro("ESCPOS.SetPorta(\"" + sb.Path("qualquer/x.prn") + "\")"), "(sem erro)");
  EXPECT_EQ(pos.Porta(), sb.Path("qualquer/x.prn"));
}

}  // namespace
}  // namespace vero::monitor
