#include "devices/posprinter/VozuEscDaruma.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/FakePrinterTCP.h"
#include "devices/tests/posprinter/TestBytes.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;
using S = TVozuPosTipoStatus;

class DarumaTest : public ::testing::Test {
 protected:
  void SetUp() override { p.SetModelo(M::ppEscDaruma); }
  TVozuEscDaruma& D() { return static_cast<TVozuEscDaruma&>(p.Dialeto()); }
  std::string Config(char b) { return H("1B C6") + std::string(30, 'X') + b + std::string(9, 'X'); }
  TVozuPosPrinter p;
};

TEST_F(DarumaTest, BarcodeTypesAndLimits) {
  auto& b = p.ConfigBarras();
  const struct {
    const char* Tag;
    int32_t Largura, Altura;
    bool Mostrar;
    const char* Bytes;
  } casos[] = {
      {"<ean13>", 9, 300, true, "1B 62 01 05 C8 01 '123' 00"},
      {"<ean13>", 0, 0, false, "1B 62 01 02 32 00 '123' 00"},
      {"<ean8>", 1, 49, false, "1B 62 02 02 32 00 '123' 00"},
      {"<std>", 3, 100, false, "1B 62 03 03 64 00 '123' 00"},
      {"<inter>", 0, 0, false, "1B 62 04 02 32 00 '123' 00"},
      {"<code128c>", 0, 0, false, "1B 62 05 02 32 00 '123' 00"},
      {"<code39>", 0, 0, false, "1B 62 06 02 32 00 '123' 00"},
      {"<code93>", 0, 0, false, "1B 62 07 02 32 00 '123' 00"},
      {"<upca>", 0, 0, false, "1B 62 08 02 32 00 '123' 00"},
      {"<codabar>", 0, 0, false, "1B 62 09 02 32 00 '123' 00"},
      {"<msi>", 0, 0, false, "1B 62 0A 02 32 00 '123' 00"},
      {"<code11>", 0, 0, false, "1B 62 0B 02 32 00 '123' 00"},
      {"<upce>", 0, 0, false, "'123'"},
      {"<qrcode>", 0, 0, false, "'123'"},
  };
  for (const auto& c : casos) {
    b.LarguraLinha = c.Largura;
    b.Altura = c.Altura;
    b.MostrarCodigo = c.Mostrar;
    EXPECT_EQ(Hex(D().ComandoCodBarras(c.Tag, "123")), Hex(H(c.Bytes))) << c.Tag;
  }
}

TEST_F(DarumaTest, QrCode) {
  auto& q = p.ConfigQRCode();
  q.SetLarguraModulo(9);
  q.SetErrorLevel(0);
  EXPECT_EQ(Hex(D().ComandoQrCode("0123456789")), Hex(H("1B 81 0C 00 07 00 '0123456789'")));
  q.SetLarguraModulo(1);
  q.SetErrorLevel(3);
  EXPECT_EQ(Hex(D().ComandoQrCode("ab")), Hex(H("1B 81 04 00 03 'H' 'ab'")));
  // A long code: this one keeps width 3 with level M, later ones get width 4.
  q.SetLarguraModulo(3);
  q.SetErrorLevel(0);
  const std::string longo(300, 'z');
  EXPECT_EQ(Hex(D().ComandoQrCode(longo)), Hex(H("1B 81 2E 01 03 'M'") + longo));
  EXPECT_EQ(q.LarguraModulo(), 4);
  EXPECT_EQ(Hex(D().ComandoQrCode("ab")), Hex(H("1B 81 04 00 04 00 'ab'")));
}

TEST_F(DarumaTest, FixedCommands) {
  EXPECT_EQ(Hex(D().ComandoLogo()), "16 08 16 09");
  EXPECT_EQ(Hex(D().ComandoGaveta(1)), "1B 70");
  EXPECT_EQ(Hex(D().ComandoGaveta(2)), "1B 70");
  EXPECT_EQ(Hex(D().ComandoConfiguraDaruma('1')), Hex(Config('1')));
  EXPECT_EQ(D().ComandoConfiguraDaruma('1').size(), 42u);
}

TEST_F(DarumaTest, FilePortSendsNoConfigurationAndInitialisationCarriesIt) {
  testsupport::TToolSandbox sb;
  p.SetPorta(sb.Path("saida.prn"));
  p.Ativar();
  EXPECT_FALSE(D().Configurado);
  EXPECT_DOUBLE_EQ(D().RazaoColunaFonte.Condensada, 0.8421);
  EXPECT_EQ(Hex(D().ComandoInicializa()), Hex(Config('1') + H("1B 32")));
  p.Imprimir("ok");
  p.Desativar();
  EXPECT_EQ(Hex(sb.Read("saida.prn")), Hex(Config('1') + H("1B 32 'ok'")));
}

TEST_F(DarumaTest, ConfigurationFromTheIdentification) {
  const struct {
    const char* Modelo;
    char Coluna12;
    char Byte30;
    int32_t Colunas;
    double Condensada;
  } casos[] = {{"20001", '1', '0', 52, 0.75}, {"2000", '2', '1', 34, 0.8421}, {"x", '0', '1', 48, 0.8421}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Modelo);
    TVozuPosPrinter q;
    q.SetModelo(M::ppEscDaruma);
    auto& d = static_cast<TVozuEscDaruma&>(q.Dialeto());
    std::string cfg(40, '0');
    cfg[8] = '1';
    cfg[11] = c.Coluna12;
    cfg[39] = '2';
    test::TFakePrinterTCP impressora;
    impressora.Responder(H("1B C7"), "FW10\r");
    impressora.Responder(H("1B C3"), std::string(c.Modelo) + "\r");
    impressora.Responder(H("1B E5"), cfg + "\r");
    q.SetPorta(impressora.Porta());
    q.Ativar();
    EXPECT_TRUE(d.Configurado);
    EXPECT_EQ(q.ColunasFonteNormal(), c.Colunas);
    EXPECT_DOUBLE_EQ(d.RazaoColunaFonte.Condensada, c.Condensada);
    EXPECT_EQ(q.ColunasFonteCondensada(), int32_t(c.Colunas / c.Condensada));
    EXPECT_EQ(d.Info.Values("Fabricante"), "Daruma");
    EXPECT_EQ(d.Info.Values("Firmware"), "FW10");
    EXPECT_EQ(d.Info.Values("Guilhotina"), "1");
    EXPECT_EQ(d.Info.Values("CodPage"), "2");
    EXPECT_TRUE(impressora.Recebeu(Config(c.Byte30))) << Hex(impressora.Recebido());
    q.Desativar();
    EXPECT_EQ(Hex(d.ComandoInicializa()), "1B 32");
  }
}

TEST_F(DarumaTest, StatusBits) {
  test::TFakePrinterTCP impressora;
  impressora.Responder(H("05"), H("A9"));     // bits 0, 3, 5, 7; bit 4 clear
  impressora.Responder(H("1D 05"), H("CB"));  // bits 0, 1, 3, 6, 7; bit 4 clear
  for (const char* pedido : {"1B C7", "1B C3", "1B E5"}) impressora.Responder(H(pedido), "\r");
  p.SetPorta(impressora.Porta());
  p.SetAtivo(true);
  TVozuPosPrinterStatus st;
  D().LerStatus(st);
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stImprimindo, S::stErro, S::stOffLine, S::stSemPapel, S::stTampaAberta,
                                       S::stPoucoPapel, S::stGavetaAberta}));
  impressora.Responder(H("05"), H("10"));
  impressora.Responder(H("1D 05"), H("10"));
  st = {};
  D().LerStatus(st);
  EXPECT_TRUE(st.Empty());
  p.Desativar();
}

}  // namespace
}  // namespace vero::devices
