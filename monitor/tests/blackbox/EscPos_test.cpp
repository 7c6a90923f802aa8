#include <fstream>
#include <iterator>

#include "Monitor.h"
#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::monitor::caixapreta {
namespace {

using EscPos = CaixaPreta;

// The ESCPOS family reaches the program's POS printer: a print over the TCP
// channel lands, byte for byte, in the file the printer's port names (under
// the output folder, the only place a client may name a file).
TEST_F(EscPos, PrintOverTCPReachesTheFilePort) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());  // greeting
  std::filesystem::create_directories(Home() + "Portas");
  const std::string arquivo = Home() + "Portas/cupom.prn";
  c->Comando("ESCPOS.SetModelo(ppEscPosEpson)");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.SetPorta(" + arquivo + ")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Ativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Imprimir(\"<n>A</n>\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.ImprimirLinha(\"B\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Desativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  std::ifstream in(arquivo, std::ios::binary);
  const std::string impresso{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Initialisation (ESC 2; the page's code page is the stored 0, no code
  // page, so no ESC t), bold on and off, the line feed.
  EXPECT_EQ(impresso, std::string("\x1B" "2\x1B!\x08" "A\x1B!") + '\0' + "B\n");
  c->Comando("ESCPOS.ImprimirLinha(\"x\")");
  EXPECT_EQ(c->Resposta(), "ERRO: Não está Ativo\x03");
}

std::string LerArquivo(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Barcode, QR code and paper cut sent over TCP give the bytes the printer
// component gives for the same text when driven directly.
TEST_F(EscPos, BarcodeQrAndCutOverTCPMatchThePrinterDrivenDirectly) {
  const std::string texto =
      "<ce>CUPOM</ce>\n<ean13>7891234567895</ean13>\n<qrcode>https://exemplo.invalid/nfce?p=1</qrcode>"
      "</corte_total>";
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  std::filesystem::create_directories(Home() + "Portas");
  const std::string viaMonitor = Home() + "Portas/monitor.prn";
  c->Comando("ESCPOS.SetModelo(ppEscPosEpson)");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.SetPorta(" + viaMonitor + ")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Ativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Imprimir(\"" + texto + "\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Desativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");

  const std::string direto = Home() + "direto.prn";
  vero::devices::TVozuPosPrinter pos;
  pos.SetModelo(vero::devices::TVozuPosPrinterModelo::ppEscPosEpson);
  // The monitor's printer took its page at the load: the stored code page
  // 0 is none, and 4 lines are skipped before the cut.
  pos.SetPaginaDeCodigo(vero::devices::TVozuPosPaginaCodigo::pcNone);
  pos.SetLinhasEntreCupons(4);
  pos.SetPorta(direto);
  pos.Ativar();
  pos.Imprimir(texto, false, true, true, 1);
  pos.Desativar();

  const std::string impresso = LerArquivo(viaMonitor);
  EXPECT_EQ(impresso, LerArquivo(direto));
  EXPECT_NE(impresso.find("789123456789"), std::string::npos);  // the printer adds the check digit
  EXPECT_NE(impresso.find("https://exemplo.invalid/nfce?p=1"), std::string::npos);
  EXPECT_NE(impresso.find("\x1D" "V"), std::string::npos);  // GS V: the cut
}

}  // namespace
}  // namespace vero::monitor::caixapreta
