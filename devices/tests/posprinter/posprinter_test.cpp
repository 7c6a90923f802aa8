#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/posprinter/VozuEscPosEpson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "devices/tests/posprinter/TestBytes.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;
using S = TVozuPosTipoStatus;

const std::string kInitEpson = H("1B 32 1B 74 02");

// Sends are taken over by OnEnviarStringDevice, which records them; the
// port is the null device.
class PosPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetModelo(M::ppEscPosEpson);
    p.SetPorta("NULL");
    p.OnEnviarStringDevice = [this](const std::string& s, bool& tratado) {
      enviados.push_back(s);
      tratado = true;
    };
    p.OnGravarLog = [this](const std::string& linha, bool&) { log.push_back(linha); };
  }
  std::string Tudo() const {
    std::string r;
    for (const auto& s : enviados) r += s;
    return r;
  }
  TVozuPosPrinter p;
  std::vector<std::string> enviados;
  std::vector<std::string> log;
};

TEST_F(PosPrinterTest, Defaults) {
  TVozuPosPrinter q;
  EXPECT_EQ(q.Modelo(), M::ppTexto);
  EXPECT_EQ(q.Dialeto().Nome, "Texto");
  EXPECT_EQ(q.ColunasFonteCondensada(), 48);
  EXPECT_EQ(q.ColunasFonteExpandida(), 48);
  EXPECT_EQ(q.Device().Name(), "VozuDevice");
  EXPECT_EQ(q.Device().TimeOutMilissegundos(), 300);
  EXPECT_EQ(q.PaginaDeCodigo(), TVozuPosPaginaCodigo::pc850);
  EXPECT_EQ(q.ColunasFonteNormal(), 48);
  EXPECT_TRUE(q.CortaPapel());
  EXPECT_TRUE(q.TraduzirTags());
  EXPECT_FALSE(q.IgnorarTags());
  EXPECT_EQ(q.ConfigGaveta().TempoON, 50);
  EXPECT_EQ(q.ConfigGaveta().TempoOFF, 200);
  EXPECT_EQ(q.ConfigLogo().KeyCode1, 32);
  EXPECT_EQ(q.Cheques().SecaoINI, "VozuPosCheque");
  EXPECT_EQ(q.Cheques().Dimensao.Largura, 154);
  EXPECT_EQ(q.Cheques().Dimensao.Altura, 93);
}

TEST_F(PosPrinterTest, SettingsClamp) {
  auto& q = p.ConfigQRCode();
  q.SetTipo(0);
  EXPECT_EQ(q.Tipo(), 1);
  q.SetTipo(3);
  EXPECT_EQ(q.Tipo(), 2);
  q.SetLarguraModulo(0);
  EXPECT_EQ(q.LarguraModulo(), 1);
  q.SetLarguraModulo(17);
  EXPECT_EQ(q.LarguraModulo(), 16);
  q.SetErrorLevel(-1);
  EXPECT_EQ(q.ErrorLevel(), 0);
  q.SetErrorLevel(4);
  EXPECT_EQ(q.ErrorLevel(), 3);
  // An ordinal with no code page is refused.
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pc1252);
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo(9));
  EXPECT_EQ(p.PaginaDeCodigo(), TVozuPosPaginaCodigo::pc1252);
}

TEST_F(PosPrinterTest, BufferedLinesJoinTheText) {
  p.Ativar();
  p.Buffer().Add("A");
  p.Buffer().Add("B");
  p.Buffer().Add("C");
  p.Imprimir("D", false);
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(Hex(enviados[0]), Hex(kInitEpson + "A\nB\nCD"));
  EXPECT_EQ(p.Buffer().Count(), 0);
  // Initialised now: the next print goes alone, line breaks made LF.
  p.Imprimir("x\r\ny\rz", true);
  EXPECT_EQ(Hex(enviados[1]), Hex("x\ny\nz\n"));
  p.Imprimir("", false);
  EXPECT_EQ(enviados.size(), 2u);  // nothing to send
  p.Imprimir("ab", false, true, true, 3);
  EXPECT_EQ(enviados.size(), 5u);
  p.Imprimir("ab", false, true, true, 0);
  EXPECT_EQ(enviados.size(), 5u);
}

TEST_F(PosPrinterTest, FullBufferPrintsItself) {
  p.Ativar();
  p.SetLinhasBuffer(2);
  p.Buffer().Add("1");
  p.Buffer().Add("2");
  EXPECT_TRUE(enviados.empty());
  p.Buffer().Add("3");
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(enviados[0], kInitEpson + "1\n2\n3");
  EXPECT_EQ(p.Buffer().Count(), 0);
}

TEST_F(PosPrinterTest, RefusedPrintEmptiesTheBuffer) {
  p.Buffer().Add("perdida");
  try {
    p.Imprimir("x");
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Não está Ativo");
  }
  EXPECT_EQ(p.Buffer().Count(), 0);
  EXPECT_TRUE(enviados.empty());
  // With port control an inactive printer activates itself.
  p.SetControlePorta(true);
  p.Imprimir("", false);
  EXPECT_TRUE(p.Ativo());
  EXPECT_TRUE(enviados.empty());
}

TEST_F(PosPrinterTest, InitialisationOncePerPortOpening) {
  p.Ativar();
  p.ImprimirCmd("ab" + kInitEpson + "cd");
  EXPECT_EQ(enviados.back(), "ab" + kInitEpson + "cd");
  EXPECT_TRUE(p.Inicializada());
  p.Desativar();
  p.Ativar();
  EXPECT_FALSE(p.Inicializada());
  p.ImprimirCmd(H("1B 40"));  // the reset alone gets nothing in front
  EXPECT_EQ(Hex(enviados.back()), "1B 40");
  EXPECT_FALSE(p.Inicializada());
  p.ImprimirCmd("x");
  EXPECT_EQ(enviados.back(), kInitEpson + "x");
  EXPECT_NE(std::find(log.begin(), log.end(), "EnviarStringDevice - Inicializando: [ESC]2[ESC]t[STX]"), log.end());
}

TEST_F(PosPrinterTest, CodePages) {
  p.Ativar();
  p.ImprimirCmd("");  // nothing
  EXPECT_TRUE(enviados.empty());
  p.Imprimir("ação", false);
  EXPECT_EQ(Hex(enviados.back()), Hex(kInitEpson + H("61 87 C6 6F")));  // code page 850
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcNone);
  p.Imprimir("ação", false);
  EXPECT_EQ(enviados.back(), "acao");
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
  p.Imprimir("ação", false);
  EXPECT_EQ(enviados.back(), "ação");
  // The command bytes of tags are never converted.
  p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pc437);
  p.Imprimir("<qrcode>é</qrcode>", false);
  EXPECT_NE(enviados.back().find(H("1D 28 6B 04 00 31 50 30 82")), std::string::npos) << Hex(enviados.back());
}

TEST_F(PosPrinterTest, ModelSwitch) {
  p.Ativar();
  p.SetModelo(M::ppTexto);
  EXPECT_FALSE(p.Ativo());
  EXPECT_EQ(p.Dialeto().Nome, "Texto");
  try {
    p.SetModelo(M::ppExterno);
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Nenhum Modelo Externo atribuído");
  }
  EXPECT_EQ(p.Modelo(), M::ppTexto);
  TVozuEscPosEpson externo(&p);
  externo.Nome = "Externo";
  p.SetModeloExterno(&externo);
  p.SetModelo(M::ppExterno);
  EXPECT_EQ(&p.Dialeto(), &externo);
  p.SetModelo(M::ppEscPosEpson);
  EXPECT_EQ(p.Dialeto().Nome, "EscPosEpson");
}

TEST_F(PosPrinterTest, StatusOnAPortThatCannotBeRead) {
  p.SetVerificarImpressora(true);
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto arq = pasta.Dir() / "vero_pos_status.prn";
  p.SetPorta("FILE:" + arq.string());
  p.Ativar();
  EXPECT_EQ(p.LerStatusImpressora(0), TVozuPosPrinterStatus{S::stApenasEscrita});
  p.Imprimir("ok", false);
  EXPECT_EQ(enviados.back(), kInitEpson + "ok");
  try {
    p.LerInfoImpressora();
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Leitura de Informações não disponível na porta: dtFile");
  }
  EXPECT_TRUE(p.Ativo());
  EXPECT_EQ(p.TemCheque(), -1);
  p.Desativar();
}

TEST(FormataPrinterStatusTest, FourteenFlags) {
  EXPECT_EQ(FormataPrinterStatus({S::stPoucoPapel, S::stGavetaAberta}), "0|0|1|0|1|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(FormataPrinterStatus({S::stErro, S::stBOF}), "1|0|0|0|0|0|0|0|0|0|0|0|0|1");
  EXPECT_EQ(FormataPrinterStatus({}), "0|0|0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(PosPrinterTest, TraceFile) {
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto arq = pasta.Dir() / "vero_pos_trace.log";
  p.OnGravarLog = nullptr;
  p.ArqLOG = arq.string();
  p.Ativar();
  p.ImprimirCmd(H("1B 40"));
  p.Desativar();
  std::ifstream f(arq);
  const std::string texto((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(texto.find("ATIVAR - "), std::string::npos);
  EXPECT_NE(texto.find("  - Modelo.: EscPosEpson"), std::string::npos);
  EXPECT_NE(texto.find("  - TimeOut: 300 milissegundos"), std::string::npos);
  EXPECT_NE(texto.find("  - Porta..: NULL"), std::string::npos);
  EXPECT_NE(texto.find("  - Tipo...: Nenhum"), std::string::npos);
  EXPECT_NE(texto.find(" - OnEnviarStringDevice([ESC]@)"), std::string::npos) << texto;
  EXPECT_NE(texto.find("DESATIVAR - "), std::string::npos);
  EXPECT_EQ(texto.find("-- ", 0), texto.find("-- "));
}

TEST(PosPrinterFileTest, PrintsToAFilePort) {
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto arq = pasta.Dir() / "vero_pos_saida.prn";
  {
    TVozuPosPrinter p;
    p.SetModelo(M::ppEscPosEpson);
    p.SetPorta("FILE:" + arq.string());
    p.Ativar();
    p.Imprimir("<n>Oi</n></corte>", true);
    p.Desativar();
  }
  std::ifstream f(arq, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(Hex(bytes), Hex(kInitEpson + H("1B 21 08 'Oi' 1B 21 00 1D 56 00 0A")));
}

TEST_F(PosPrinterTest, ImagesAndLogos) {
  p.Ativar();
  p.ImprimirImagemArquivo("/nao/existe.bmp");
  EXPECT_TRUE(enviados.empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "ImprimirImagemArquivo( /nao/existe.bmp ) é inválido"), log.end());
  p.ImprimirLogo(48, 49, 2, -1);
  EXPECT_EQ(Hex(enviados.back()), Hex(kInitEpson + H("1D 28 4C 06 00 30 45 30 31 02 01")));
  EXPECT_NE(std::find(log.begin(), log.end(), "ImprimirLogo( 48, 49, 2, -1 )"), log.end());
  p.ApagarLogo(-1, 50);
  EXPECT_EQ(Hex(enviados.back()), Hex(H("1D 28 4C 04 00 30 42 30 32")));
}

TEST_F(PosPrinterTest, TagListPrintsLiterally) {
  p.Ativar();
  p.ImprimirTags();
  ASSERT_EQ(enviados.size(), 1u);
  const std::string& s = enviados[0];
  // </zera> and <c> translated (the initialisation is in </zera>, so none
  // goes in front), the list itself as text, then the cut.
  EXPECT_EQ(Hex(s.substr(0, 11)), Hex(H("1B 40") + kInitEpson + H("1B 21 01 0A")));
  EXPECT_NE(s.find("\n<e> - Liga Expandido\n"), std::string::npos);
  EXPECT_NE(s.find("<qrcode> - Bloco - Cod.Barras QrCode"), std::string::npos);
  EXPECT_EQ(Hex(s.substr(s.size() - 4)), Hex(H("0A 1D 56 00")));
}

}  // namespace
}  // namespace vero::devices
