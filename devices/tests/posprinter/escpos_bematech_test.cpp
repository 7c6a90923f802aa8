#include "devices/posprinter/VozuEscBematech.h"

#include <gtest/gtest.h>

#include "devices/posprinter/VozuEscElgin.h"
#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/FakePrinterTCP.h"
#include "devices/tests/posprinter/TestBytes.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;
using S = TVozuPosTipoStatus;
using P = TVozuPosPaginaCodigo;

class BematechTest : public ::testing::Test {
 protected:
  void SetUp() override { p.SetModelo(M::ppEscBematech); }
  TVozuPosPrinterClass& D() { return p.Dialeto(); }
  TVozuPosPrinter p;
};

TEST_F(BematechTest, QrCode) {
  p.ConfigQRCode().SetErrorLevel(1);
  p.ConfigQRCode().SetLarguraModulo(4);
  const std::string codigo(300, 'q');
  EXPECT_EQ(Hex(D().ComandoQrCode(codigo)), Hex(H("1D 6B 51 01 08 00 01 2C 01") + codigo));
}

TEST_F(BematechTest, CodePages) {
  const struct {
    P Pagina;
    const char* Bytes;
  } casos[] = {{P::pc437, "1B 74 03"}, {P::pc850, "1B 74 02"}, {P::pc860, "1B 74 04"}, {P::pcUTF8, "1B 74 08"},
               {P::pc852, ""},         {P::pc1252, ""},         {P::pcNone, ""}};
  for (const auto& c : casos) EXPECT_EQ(Hex(D().ComandoPaginaCodigo(c.Pagina)), Hex(H(c.Bytes)));
}

TEST_F(BematechTest, DrawerUsesTheLongerTime) {
  p.ConfigGaveta().TempoON = 50;
  p.ConfigGaveta().TempoOFF = 200;
  EXPECT_EQ(Hex(D().ComandoGaveta(1)), "1B 76 C8");
  EXPECT_EQ(Hex(D().ComandoGaveta(2)), "1B 80 C8");
  p.ConfigGaveta().TempoON = 210;
  EXPECT_EQ(Hex(D().ComandoGaveta(1)), "1B 76 D2");
}

TEST_F(BematechTest, InitialisationAndBarcodes) {
  p.SetEspacoEntreLinhas(30);
  EXPECT_EQ(Hex(D().ComandoInicializa()), "1D F9 20 00 1B 33 1E 1B 74 02");
  // No Code 128 subsets: the selector is dropped and the length follows.
  EXPECT_EQ(Hex(D().ComandoCodBarras("<code128a>", "AB12")), Hex(H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 'AB12'")));
  EXPECT_EQ(Hex(D().ComandoCodBarras("<std>", "123")), Hex(H("'123'")));
}

TEST_F(BematechTest, LogoPositions) {
  auto& logo = p.ConfigLogo();
  const struct {
    uint8_t KC1, KC2, FatorX, FatorY;
    const char* Bytes;
  } casos[] = {
      {'0', '1', 1, 1, "1C 70 01 00"}, {'7', 0, 1, 1, "1C 70 07 00"}, {'1', '2', 2, 1, "1C 70 0C 01"},
      {'A', '1', 1, 2, "1C 70 01 02"}, {65, 0, 3, 3, "1C 70 41 03"},
  };
  for (const auto& c : casos) {
    logo.KeyCode1 = c.KC1;
    logo.KeyCode2 = c.KC2;
    logo.FatorX = c.FatorX;
    logo.FatorY = c.FatorY;
    EXPECT_EQ(Hex(D().ComandoLogo()), Hex(H(c.Bytes))) << c.Bytes;
  }
}

TEST_F(BematechTest, LogoStoreOnlyAtPositionOne) {
  auto& logo = p.ConfigLogo();
  for (TVozuPosPrinterModelo m : {M::ppEscBematech, M::ppEscVox}) {
    p.SetModelo(m);
    logo.KeyCode1 = '1';
    logo.KeyCode2 = 0;
    try {
      D().ComandoApagarLogo();
      ADD_FAILURE();
    } catch (const EPosPrinterException& e) {
      EXPECT_EQ(e.Message(), "Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
    }
    EXPECT_THROW(D().ComandoGravarLogoRasterStr(std::string(8, '\xFF'), 8, 8), EPosPrinterException);
    logo.KeyCode1 = 1;
    EXPECT_EQ(Hex(D().ComandoApagarLogo()), Hex(ComandoGravarLogoColumnStr(std::string(1, '\0'), 1, 1, 1)));
    const std::string raster(8, '\x81');
    EXPECT_EQ(Hex(D().ComandoGravarLogoRasterStr(raster, 8, 8)), Hex(ComandoGravarLogoColumnStr(raster, 8, 8, 1)));
    EXPECT_EQ(Hex(D().ComandoGravarLogoRasterStr(raster, 8, 8)).substr(0, 8), "1C 71 01");
  }
}

TEST_F(BematechTest, ImagesAsBitImageBands) {
  const std::string raster(3 * 8, '\xAA');
  EXPECT_EQ(Hex(D().ComandoImprimirImagemRasterStr(raster, 8, 24)),
            Hex(ComandoImprimirImagemColumnStr(p, raster, 8, 24, true)));
}

TEST_F(BematechTest, StatusBits) {
  test::TFakePrinterTCP impressora;
  // 1st byte: bits 3 (off line); 2nd: bit 1 (little paper), bit 4 set (drawer
  // closed), bit 7 set (cover closed), bit 6 (error).
  impressora.Responder(H("1D F8 31"), H("08 D2 00 00 00"));
  p.SetPorta(impressora.Porta());
  p.Ativar();
  TVozuPosPrinterStatus st;
  D().LerStatus(st);
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stOffLine, S::stPoucoPapel, S::stErro}));
  impressora.Responder(H("1D F8 31"), H("14 24 00 00 00"));
  st = {};
  D().LerStatus(st);
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stImprimindo, S::stSemPapel, S::stGavetaAberta, S::stTampaAberta}));
  p.Desativar();
}

TEST_F(BematechTest, ShortStatusAnswerReachesTheCaller) {
  // A host-hook port hands back what it has, here a single byte.
  p.SetPorta("DLL");
  p.Device().SetHookAtivar([](const std::string&, const std::string&) {});
  p.Device().SetHookDesativar([](const std::string&) {});
  bool pedido = false;
  p.Device().SetHookEnviaString([&](const std::string&) { pedido = true; });
  p.Device().SetHookLeString([&](int32_t, int32_t, std::string& r) {
    if (pedido) r = H("08");
    pedido = false;
  });
  p.Device().Ativar();
  TVozuPosPrinterStatus st;
  try {
    D().LerStatus(st);
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Leitura Status, retorno inválido");
  }
  p.Device().Desativar();
}

TEST_F(BematechTest, Identification) {
  test::TFakePrinterTCP impressora;
  impressora.Responder(H("1D F9 27 00"), "MP-4200 TH");
  impressora.Responder(H("1D F9 27 01"), "SN123");
  impressora.Responder(H("1D F9 27 03"), "020");
  impressora.Responder(H("1D F8 31"), H("00 00 04 00 00"));
  p.SetPorta(impressora.Porta());
  p.Ativar();
  EXPECT_EQ(D().LerInfo(), "Modelo=MP-4200 TH\r\nSerial=SN123\r\nFirmware=020\r\nGuilhotina=0\r\n");
  p.Desativar();
}

class ElginTest : public BematechTest {
 protected:
  void SetUp() override { p.SetModelo(M::ppEscVox); }
};

TEST_F(ElginTest, QrCodeAndDrawer) {
  p.ConfigQRCode().SetTipo(2);
  p.ConfigQRCode().SetLarguraModulo(4);
  const struct {
    int Nivel;
    char Letra;
  } niveis[] = {{0, 'L'}, {1, 'M'}, {2, 'Q'}, {3, 'H'}};
  for (const auto& n : niveis) {
    p.ConfigQRCode().SetErrorLevel(n.Nivel);
    EXPECT_EQ(Hex(D().ComandoQrCode("abc")), Hex(H("1D 6F 00 04 00 02 1D 6B 0B") + n.Letra + "A,abc" + '\0'));
  }
  p.ConfigGaveta().TempoON = 50;
  p.ConfigGaveta().TempoOFF = 200;
  EXPECT_EQ(Hex(D().ComandoGaveta(1)), "1B 76 6E C8");
  EXPECT_EQ(Hex(D().ComandoGaveta(2)), "1B 76 6E C8");
  EXPECT_EQ(D().Nome, "EscElgin");
}

TEST_F(ElginTest, StatusByEnq) {
  test::TFakePrinterTCP impressora;
  impressora.Responder(H("05"), H("16"));  // bits 1, 2, 4: no paper, drawer open, little paper
  p.SetPorta(impressora.Porta());
  p.Ativar();
  TVozuPosPrinterStatus st;
  D().LerStatus(st);
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stOffLine, S::stSemPapel, S::stGavetaAberta, S::stTampaAberta,
                                       S::stPoucoPapel}));
  impressora.Responder(H("05"), H("09"));
  st = {};
  D().LerStatus(st);
  EXPECT_TRUE(st.Empty());
  p.Desativar();
}

}  // namespace
}  // namespace vero::devices
