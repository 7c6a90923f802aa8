// The POS printer page: the page pushed into the component (also while it
// prints), its activate button, the boxes written at once and the log
// file's folder.

#include <gtest/gtest.h>

#include "JanelaDispositivos.h"
#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::monitor {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;

class PaginaPosPrinter : public teste::JanelaDispositivos {
 protected:
  TVozuPosPrinter& Pos() { return *J().Componente<TVozuPosPrinter>("ESCPOS"); }
};

TEST_F(PaginaPosPrinter, PushIntoAnActivePrinterKeepsItActiveWithTheNewSettings) {
  Combo("cbxPorta").SetText(Pasta() + "pos.txt");
  Botao("bbAtivar").Click();
  ASSERT_TRUE(Pos().Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_EQ(Botao("bbAtivar").Text(), "Desativar");
  EXPECT_FALSE(Botao("sbSerial").Enabled());
  Pos().Device().SetParamsString("BAUD=19200 DATA=7");

  Combo("cbxModelo").SetItemIndex(int(TVozuPosPrinterModelo::ppEscPosEpson));
  C<TSpinEdit>("seColunas").SetValue(42);
  C<TSpinEdit>("seBuffer").SetValue(3);
  C<TSpinEdit>("seLinhasPular").SetValue(5);
  C<TSpinEdit>("seEspacosLinhas").SetValue(30);
  Combo("cbxPagCodigo").SetItemIndex(2);
  C<TCheckBox>("cbEscPosImprimirLogo").SetChecked(false);
  C<TSpinEdit>("seLogoKC1").SetValue(40);
  C<TSpinEdit>("seLogoFatorX").SetValue(2);
  C<TSpinEdit>("seQRCodeLargMod").SetValue(6);
  C<TSpinEdit>("seCodBarrasAltura").SetValue(80);
  C<TSpinEdit>("seGavetaTempoON").SetValue(60);
  C<TCheckBox>("cbGavetaSinalInvertido").SetChecked(true);
  C<TEdit>("edPosPrinterLog").SetText("pos.log");

  J().ConfiguraPosPrinter("");
  EXPECT_TRUE(Pos().Ativo());
  EXPECT_EQ(Pos().Modelo(), TVozuPosPrinterModelo::ppEscPosEpson);
  EXPECT_EQ(Pos().ColunasFonteNormal(), 42);
  EXPECT_EQ(Pos().LinhasBuffer(), 3);
  EXPECT_EQ(Pos().LinhasEntreCupons(), 5);
  EXPECT_EQ(Pos().EspacoEntreLinhas(), 30);
  EXPECT_EQ(Pos().PaginaDeCodigo(), TVozuPosPaginaCodigo::pc850);
  EXPECT_TRUE(Pos().ConfigLogo().IgnorarLogo);
  EXPECT_EQ(Pos().ConfigLogo().KeyCode1, 40);
  EXPECT_EQ(Pos().ConfigLogo().FatorX, 2);
  EXPECT_EQ(Pos().ConfigQRCode().LarguraModulo(), 6);
  EXPECT_EQ(Pos().ConfigBarras().Altura, 80);
  EXPECT_EQ(Pos().ConfigGaveta().TempoON, 60);
  EXPECT_TRUE(Pos().ConfigGaveta().SinalInvertido);
  EXPECT_EQ(Pos().ArqLOG, Pasta() + "pos.log");
  // An empty parameter text keeps the serial settings; a text replaces them.
  EXPECT_EQ(Pos().Device().Baud(), 19200);
  EXPECT_EQ(Pos().Device().Data(), 7);
  J().ConfiguraPosPrinter("BAUD=4800");
  EXPECT_EQ(Pos().Device().Baud(), 4800);
  EXPECT_EQ(Pos().Device().Data(), 8);
  EXPECT_EQ(Combo("cbxModelo").ItemIndex(), int(TVozuPosPrinterModelo::ppEscPosEpson));

  Botao("bbAtivar").Click();
  EXPECT_FALSE(Pos().Ativo());
  EXPECT_EQ(Botao("bbAtivar").Text(), "Ativar");
  EXPECT_TRUE(Botao("sbSerial").Enabled());
}

TEST_F(PaginaPosPrinter, BoxesWriteTheirPropertyAtOnce) {
  struct Caso {
    const char* Caixa;
    std::function<bool(TVozuPosPrinter&)> Propriedade;
  };
  const Caso casos[] = {
      {"cbControlePorta", [](TVozuPosPrinter& p) { return p.ControlePorta(); }},
      {"cbCortarPapel", [](TVozuPosPrinter& p) { return p.CortaPapel(); }},
      {"cbIgnorarTags", [](TVozuPosPrinter& p) { return p.IgnorarTags(); }},
      {"cbTraduzirTags", [](TVozuPosPrinter& p) { return p.TraduzirTags(); }},
      {"cbHRI", [](TVozuPosPrinter& p) { return p.ConfigBarras().MostrarCodigo; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Caixa);
    for (bool marcado : {true, false, true}) {
      C<TCheckBox>(c.Caixa).SetChecked(marcado);
      EXPECT_EQ(c.Propriedade(Pos()), marcado);
    }
  }
}

TEST_F(PaginaPosPrinter, LogNameWithoutAFolderOpensInTheProgramFolder) {
  struct Caso {
    std::string Nome;
    std::string Aberto;
  };
  const Caso casos[] = {{"pos.log", Pasta() + "pos.log"},
                        {"/var/log/pos.log", "/var/log/pos.log"},
                        {"c:\\logs\\pos.log", "c:\\logs\\pos.log"}};
  for (const Caso& c : casos) {
    fAbertos.clear();
    C<TEdit>("edPosPrinterLog").SetText(c.Nome);
    Botao("sbPosPrinterLog").Click();
    EXPECT_EQ(fAbertos, std::vector<std::string>{c.Aberto});
  }
  fAbertos.clear();
  C<TEdit>("edBALLog").SetText("bal.log");
  Botao("sbBALLog").Click();
  EXPECT_EQ(fAbertos, std::vector<std::string>{Pasta() + "bal.log"});
}

}  // namespace
}  // namespace vero::monitor
