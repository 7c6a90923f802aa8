// The bank logo an engine hands its layouts: from the handler when there is
// one, else from the logo folder by bank number.

#include <gtest/gtest.h>

#include <string>

#include "BancoTeste.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "documents/report/RLControls.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

using vero::documents::report::TRLImage;

class LogoBanco : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetDirLogo(pasta.Path(""));
    boleto.SetZovoVidadaVO(&engine);
    boleto.Banco()->BancoClass()->Numero = 237;
  }
  void TearDown() override { boleto.SetZovoVidadaVO(nullptr); }
  vero::testsupport::TToolSandbox pasta{"boleto-logo"};
  TVidoZizave boleto;
  TZovoVidadaVOClass engine;
  TRLImage imagem{"rliBanco"};
};

TEST_F(LogoBanco, DaPastaPeloNumeroDoBanco) {
  pasta.Write("237.bmp", BitmapTeste(6, 4));
  pasta.Write("001.bmp", BitmapTeste(3, 2));
  engine.CarregaLogo(imagem, 237);
  EXPECT_EQ(imagem.PictureWidth(), 6);
  EXPECT_EQ(imagem.PictureHeight(), 4);
  // The number asked for, not the current bank's.
  engine.CarregaLogo(imagem, 1);
  EXPECT_EQ(imagem.PictureWidth(), 3);
}

TEST_F(LogoBanco, PngPreferidoAoBmp) {
  pasta.Write("237.bmp", BitmapTeste(6, 4));
  EXPECT_EQ(engine.ArquivoLogo(), pasta.Path("237.bmp"));
  pasta.Write("237.png", BitmapTeste(8, 8));
  EXPECT_EQ(engine.ArquivoLogo(), pasta.Path("237.png"));
}

TEST_F(LogoBanco, SemArquivoAImagemFicaComoEstava) {
  engine.CarregaLogo(imagem, 237);
  EXPECT_TRUE(imagem.Empty());
}

TEST_F(LogoBanco, OManipuladorSubstituiAPasta) {
  pasta.Write("237.bmp", BitmapTeste(6, 4));
  int pedido = -1;
  engine.OnObterLogo = [&](TRLImage& figura, int numero) {
    pedido = numero;
    figura.LoadFromBytes(BitmapTeste(2, 9));
  };
  engine.CarregaLogo(imagem, 237);
  EXPECT_EQ(pedido, 237);
  EXPECT_EQ(imagem.PictureHeight(), 9);
}

}  // namespace
}  // namespace vero::boleto::teste
