// The dialects built on the Epson one: what each does differently.

#include <gtest/gtest.h>

#include <map>

#include "devices/posprinter/VozuEscCustomPos.h"
#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/FakePrinterTCP.h"
#include "devices/tests/posprinter/TestBytes.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;
using S = TVozuPosTipoStatus;
using P = TVozuPosPaginaCodigo;

class DerivadosTest : public ::testing::Test {
 protected:
  TVozuPosPrinterClass& Com(M m) {
    p.SetModelo(m);
    return p.Dialeto();
  }
  TVozuPosPrinter p;
};

TEST_F(DerivadosTest, QrCodes) {
  auto& q = p.ConfigQRCode();
  q.SetTipo(2);
  q.SetLarguraModulo(4);
  q.SetErrorLevel(1);
  const std::string c = "abc";
  struct Caso {
    M Modelo;
    std::string Bytes;
  };
  const Caso casos[] = {
      {M::ppEscDiebold, H("1B 28 6B 03 00 31 42 '0' 1B 28 6B 03 00 31 43 04 1B 28 6B 03 00 31 45 '1'"
                          "1B 28 6B 06 00 31 50 30 'abc' 1B 28 6B 03 00 31 51 30")},
      {M::ppCustomPos, H("1D 28 6B 03 00 31 41 00 1D 28 6B 03 00 31 42 04 1D 28 6B 03 00 31 45 01"
                         "1D 28 6B 06 00 31 50 31 'abc' 1D 28 6B 03 00 31 51 31")},
      {M::ppEscZJiang, H("1B 5A 00 'M' 04 03 00 'abc'")},
      {M::ppEscDatecs, H("1D 53 00 1D 51 06 04 02 03 00 'abc'")},
      {M::ppEscSunmi, H("1D 28 6B 04 00 31 41 00 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 '1'"
                        "1D 28 6B 06 00 31 50 30 'abc' 1D 28 6B 03 00 31 51 30")},
  };
  for (const auto& k : casos) EXPECT_EQ(Hex(Com(k.Modelo).ComandoQrCode(c)), Hex(k.Bytes)) << int(k.Modelo);

  TVozuPosPrinter epson;
  epson.SetModelo(M::ppEscPosEpson);
  epson.ConfigQRCode() = q;
  EXPECT_EQ(Hex(Com(M::ppEscPosStar).ComandoQrCode(c)), Hex(epson.Dialeto().ComandoQrCode(c)));
  EXPECT_EQ(Hex(Com(M::ppEscGPrinter).ComandoQrCode(c)), Hex(epson.Dialeto().ComandoQrCode(c)));
}

TEST_F(DerivadosTest, QrCodeLimits) {
  auto& q = p.ConfigQRCode();
  q.SetLarguraModulo(12);
  q.SetErrorLevel(3);
  EXPECT_EQ(Hex(Com(M::ppEscZJiang).ComandoQrCode("x")), Hex(H("1B 5A 00 'H' 08 01 00 'x'")));
  q.SetLarguraModulo(16);
  EXPECT_EQ(Hex(Com(M::ppEscDatecs).ComandoQrCode("x")), Hex(H("1D 53 00 1D 51 06 0E 04 01 00 'x'")));
  q.SetLarguraModulo(1);
  q.SetTipo(1);
  EXPECT_EQ(Hex(Com(M::ppCustomPos).ComandoQrCode("x").substr(0, 16)),
            Hex(H("1D 28 6B 03 00 31 41 01 1D 28 6B 03 00 31 42 02")));
  q.SetErrorLevel(0);
  EXPECT_EQ(Com(M::ppEscZJiang).ComandoQrCode("x")[3], 'L');
  // Diebold's first function tells the alignment: left "0", anything else "1".
  p.SetModelo(M::ppEscDiebold);
  p.DecodificarTagsFormatacao("</ce>");
  EXPECT_EQ(Hex(p.Dialeto().ComandoQrCode("x").substr(0, 8)), Hex(H("1B 28 6B 03 00 31 42 31")));
  p.DecodificarTagsFormatacao("</ae>");
  EXPECT_EQ(Hex(p.Dialeto().ComandoQrCode("x").substr(0, 8)), Hex(H("1B 28 6B 03 00 31 42 30")));
}

TEST_F(DerivadosTest, CodePagesDrawerAndImages) {
  EXPECT_EQ(Hex(Com(M::ppEscPosStar).ComandoPaginaCodigo(P::pc850)), "1C 2E 1B 74 02");
  EXPECT_EQ(Hex(Com(M::ppEscSunmi).ComandoPaginaCodigo(P::pc1252)), "1C 2E 1B 74 10");
  EXPECT_EQ(Hex(Com(M::ppEscSunmi).ComandoPaginaCodigo(P::pcUTF8)), "1C 2E");

  auto& g = p.ConfigGaveta();
  g.TempoOFF = 200;
  EXPECT_EQ(Hex(Com(M::ppEscPosStar).ComandoGaveta(1)), "10 14 01 00 06");
  g.SinalInvertido = true;
  g.TempoOFF = 31;
  EXPECT_EQ(Hex(Com(M::ppEscPosStar).ComandoGaveta(2)), "10 14 01 01 01");

  const std::string raster(3 * 2, '\x5A');
  for (M m : {M::ppEscPosStar, M::ppEscSunmi})
    EXPECT_EQ(Hex(Com(m).ComandoImprimirImagemRasterStr(raster, 16, 3)),
              Hex(ComandoImprimirImagemColumnStr(p, raster, 16, 3, false)));
  EXPECT_EQ(Hex(Com(M::ppCustomPos).ComandoImprimirImagemRasterStr(raster, 16, 3)),
            Hex(ComandoImprimirImagemColumnStr(p, raster, 16, 3, true)));
  EXPECT_EQ(Com(M::ppCustomPos).ComandoConfiguraModoPagina(), "");
}

TEST_F(DerivadosTest, Logos) {
  auto& logo = p.ConfigLogo();
  const struct {
    uint8_t KC1, KC2;
    const char* Bytes;
  } diebold[] = {{'0', '5', "1D 30 39 05"}, {'4', '2', "1D 30 39 09"}, {'A', 'B', "1D 30 39 00"}};
  for (const auto& c : diebold) {
    logo.KeyCode1 = c.KC1;
    logo.KeyCode2 = c.KC2;
    EXPECT_EQ(Hex(Com(M::ppEscDiebold).ComandoLogo()), Hex(H(c.Bytes)));
  }
  logo.KeyCode1 = 32;
  logo.KeyCode2 = 32;
  auto& sunmi = Com(M::ppEscSunmi);
  EXPECT_EQ(sunmi.ComandoLogo(), "");
  EXPECT_EQ(sunmi.ComandoGravarLogoRasterStr("\xFF", 8, 1), "");
  EXPECT_EQ(sunmi.ComandoApagarLogo(), "");

  auto mensagem = [](auto f) -> std::string {
    try {
      f();
    } catch (const EPosPrinterException& e) {
      return e.Message();
    }
    return "";
  };
  auto& custom = Com(M::ppCustomPos);
  EXPECT_EQ(mensagem([&] { custom.ComandoGravarLogoRasterStr("\xFF", 8, 1); }),
            "Comando GravarLogoRasterStr ainda não suportado na CustomPos");
  EXPECT_EQ(mensagem([&] { custom.ComandoApagarLogo(); }), "Comando ApagarLogo ainda não suportado na CustomPos");
  // Graphics-mode logos check the key codes of each maker.
  EXPECT_EQ(mensagem([&] { custom.ComandoLogo(); }), "Custom apenas aceitas KeyCode1=1, KeyCode2=0");
  EXPECT_EQ(mensagem([&] { Com(M::ppEscZJiang).ComandoLogo(); }), "EscZJiang apenas aceitas KeyCode1=1, KeyCode2=0");
  EXPECT_EQ(mensagem([&] { Com(M::ppEscDatecs).ComandoLogo(); }), "EscDatecs apenas aceitas KeyCode1=1, KeyCode2=0");
  EXPECT_EQ(Hex(Com(M::ppEscGPrinter).ComandoLogo()), "1D 28 4C 06 00 30 45 20 20 01 01");
  logo.KeyCode1 = 1;
  logo.KeyCode2 = 0;
  EXPECT_EQ(Hex(Com(M::ppEscZJiang).ComandoLogo()), "1C 70 01 00");
}

TEST_F(DerivadosTest, StarStatus) {
  test::TFakePrinterTCP impressora;
  impressora.Responder(H("1D 72 01"), H("06"));
  impressora.Responder(H("1D 72 02"), H("01"));
  p.SetModelo(M::ppEscPosStar);
  p.SetPorta(impressora.Porta());
  TVozuPosPrinterStatus st;
  p.Dialeto().LerStatus(st);
  EXPECT_TRUE(p.Ativo());
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stPoucoPapel, S::stSemPapel, S::stGavetaAberta}));
  impressora.Responder(H("1D 72 01"), H("08"));
  impressora.Responder(H("1D 72 02"), H("00"));
  st = {};
  p.Dialeto().LerStatus(st);
  EXPECT_EQ(st, (TVozuPosPrinterStatus{S::stSemPapel}));
  p.Desativar();
}

TEST_F(DerivadosTest, CustomIdentification) {
  const struct {
    const char* Primeira;
    const char* Pedido;
    const char* Resposta;
    const char* Modelo;
  } casos[] = {
      {"8E", "1D 49 FF", "02 29", "Q3X"},     {"FF", "1D 49 FF", "02 0A", "K3"},
      {"8E", "1D 49 FF", "02 4F", "Q3X ETH"}, {"5F", "1D 49 05", "BC", "KUBE II"},
      {"65", "1D 49 05", "A6", "KUBE II ETH"}, {"65", "1D 49 05", "41", "A"},
      {"07", "1D 49 05", "41", nullptr},
  };
  for (const auto& c : casos) {
    // An unknown answer is the model, its control bytes named.
    const std::string modelo = c.Modelo ? c.Modelo : vero::foundation::TranslateUnprintable("\x07");
    SCOPED_TRACE(modelo);
    test::TFakePrinterTCP impressora;
    impressora.Responder(H("1D 49 03"), "1.02");
    impressora.Responder(H("1D 49 01"), H(c.Primeira));
    impressora.Responder(H(c.Pedido), H(c.Resposta));
    impressora.Responder(H("1D 49 02"), H("02"));
    TVozuPosPrinter q;
    q.SetModelo(M::ppCustomPos);
    q.SetPorta(impressora.Porta());
    q.Ativar();
    EXPECT_EQ(q.Dialeto().LerInfo(),
              "Fabricante=CUSTOM\r\nFirmware=1.02\r\nModelo=" + modelo + "\r\nGuilhotina=1\r\n");
    q.Desativar();
  }
}

TEST_F(DerivadosTest, DieboldAndSunmiIdentification) {
  EXPECT_EQ(Com(M::ppEscDiebold).LerInfo(), "Fabricante=Diebold\r\n");

  test::TFakePrinterTCP impressora;
  impressora.Responder(H("1D 49 41"), std::string("2.1", 4));
  impressora.Responder(H("1D 49 42"), std::string("SUNMI", 6));
  impressora.Responder(H("1D 49 43"), std::string("NT311", 6));
  impressora.Responder(H("1D 49 44"), std::string("N123", 5));
  p.SetModelo(M::ppEscSunmi);
  p.SetPorta(impressora.Porta());
  p.Ativar();
  EXPECT_EQ(p.Dialeto().LerInfo(), "Firmware=2.1\r\nFabricante=SUNMI\r\nModelo=NT311\r\nSerial=N123\r\nGuilhotina=1\r\n");
  impressora.Responder(H("1D 49 43"), std::string("V2", 3));
  EXPECT_EQ(p.Dialeto().Info.Values("Guilhotina"), "1");
  p.Dialeto().LerInfo();
  EXPECT_EQ(p.Dialeto().Info.Values("Guilhotina"), "0");
  p.Desativar();
}

TEST_F(DerivadosTest, DatecsIdentification) {
  // A host-hook port answers each request at once.
  std::map<std::string, std::string> respostas = {
      {H("1B 5A"), std::string("DPP-250 PORTABLE").append(6, ' ') + "1.5 "}, {H("1B 4E"), "  SN0042  "}};
  std::string pendente;
  p.SetModelo(M::ppEscDatecs);
  p.SetPorta("DLL");
  p.Device().SetHookAtivar([](const std::string&, const std::string&) {});
  p.Device().SetHookDesativar([](const std::string&) {});
  p.Device().SetHookEnviaString([&](const std::string& s) { pendente = respostas[s]; });
  p.Device().SetHookLeString([&](int32_t, int32_t, std::string& r) {
    r = pendente;
    pendente.clear();
  });
  p.Device().Ativar();
  EXPECT_EQ(p.Dialeto().LerInfo(),
            "Fabricante=Datecs\r\nFirmware=1.5\r\nModelo=DPP-250 PORTABLE\r\nSerial=SN0042\r\nGuilhotina=0\r\n");
  p.Device().Desativar();
}

}  // namespace
}  // namespace vero::devices
