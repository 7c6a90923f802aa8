// The fiscal printer page through its controls, on the window's own
// software printer: what the model enables, activation and its caption,
// the port change of an active printer, the reading X, the external test
// program, the settings written at once and the barcode reader's pause
// while the printer answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JanelaDispositivos.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "fiscal_printer/ecf/VozuECF.h"

namespace vero::monitor {
namespace {

using vero::fiscal_printer::TVozuECF;
using vero::fiscal_printer::TVozuECFModelo;

class PaginaECF : public teste::JanelaDispositivos {
 protected:
  TVozuECF& Ecf() { return *J().Componente<TVozuECF>("ECF"); }
};

TEST_F(PaginaECF, ModelEnablesActivationPortAndTimes) {
  struct Caso {
    int Item;
    TVozuECFModelo Modelo;
    bool Habilitado;
  };
  // Item 0 searches (the component keeps no model), item 1 is no model.
  const Caso casos[] = {{18, TVozuECFModelo::ecfECFVirtual, true},
                        {1, TVozuECFModelo::ecfNenhum, false},
                        {3, TVozuECFModelo::ecfBematech, true},
                        {0, TVozuECFModelo::ecfNenhum, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Item);
    Combo("cbECFModelo").SetItemIndex(c.Item);
    EXPECT_EQ(Ecf().Modelo(), c.Modelo);
    EXPECT_EQ(Combo("cbECFModelo").ItemIndex(), c.Item);
    for (const char* nome : {"bECFAtivar", "cbECFPorta", "sedECFTimeout", "sedECFIntervalo", "tsECFParamI",
                             "tsECFParamII"})
      EXPECT_EQ(Ctl(nome).Enabled(), c.Habilitado) << nome;
    EXPECT_FALSE(Botao("bECFTestar").Enabled());
  }
}

TEST_F(PaginaECF, ActivateButtonCarriesTheState) {
  ECFVirtual();
  Botao("bECFAtivar").Click();
  ASSERT_TRUE(Ecf().Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_EQ(Botao("bECFAtivar").Text(), "&Desativar");
  EXPECT_EQ(Botao("bECFAtivar").ImageIndex, 6);
  EXPECT_TRUE(Botao("bECFTestar").Enabled());
  EXPECT_TRUE(Botao("bECFLeituraX").Enabled());
  EXPECT_TRUE(J().JanelaHabilitada());
  EXPECT_EQ(Combo("cbECFModelo").ItemIndex(), 18);

  Botao("bECFAtivar").Click();
  EXPECT_FALSE(Ecf().Ativo());
  EXPECT_EQ(Botao("bECFAtivar").Text(), "&Ativar");
  EXPECT_EQ(Botao("bECFAtivar").ImageIndex, 5);
  EXPECT_FALSE(Botao("bECFTestar").Enabled());
}

TEST_F(PaginaECF, PortOrModelChangeOfAnActivePrinterSwitchesItOffFirst) {
  ECFVirtual();
  Botao("bECFAtivar").Click();
  ASSERT_TRUE(Ecf().Ativo());
  // The component refuses a new port while active: it is switched off first.
  Combo("cbECFPorta").SetText("/dev/zero");
  EXPECT_FALSE(Ecf().Ativo());
  EXPECT_EQ(Ecf().Porta(), "/dev/zero");
  EXPECT_EQ(Botao("bECFAtivar").Text(), "&Ativar");

  Botao("bECFAtivar").Click();
  ASSERT_TRUE(Ecf().Ativo());
  Combo("cbECFModelo").SetItemIndex(1);
  EXPECT_FALSE(Ecf().Ativo());
  EXPECT_EQ(Ecf().Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_FALSE(Botao("bECFAtivar").Enabled());
}

TEST_F(PaginaECF, ReadingXKeepsTheActiveState) {
  ECFVirtual();
  int leituras = 0;
  Ecf().OnDepoisLeituraX = [&](TVozuECF&) { ++leituras; };
  for (bool ativo : {false, true}) {
    SCOPED_TRACE(ativo);
    if (ativo) Botao("bECFAtivar").Click();
    ASSERT_EQ(Ecf().Ativo(), ativo);
    const int antes = leituras;
    Botao("bECFLeituraX").SetEnabled(true);
    Botao("bECFLeituraX").Click();
    EXPECT_EQ(leituras, antes + 1);
    EXPECT_EQ(Ecf().Ativo(), ativo);
  }
}

TEST_F(PaginaECF, TestButtonShowsThePrinterData) {
  ECFVirtual();
  Botao("bECFAtivar").Click();
  Botao("bECFTestar").Click();
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_NE(fHost.Caixas[0].Texto.find("Numero de Serie: "), std::string::npos) << fHost.Caixas[0].Texto;
  EXPECT_TRUE(Ecf().Ativo());
}

TEST_F(PaginaECF, ExternalTestProgramFromTheProgramFolder) {
  ECFVirtual();
  Botao("bECFAtivar").Click();
  ASSERT_TRUE(Ecf().Ativo());

  Botao("bExecECFTeste").Click();
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Texto, "Programa: \"" + Pasta() + "ECFTeste\" não encontrado.");
  EXPECT_TRUE(Ecf().Ativo());

  // The page waits for the program; the printer is free while it runs.
  const std::string marca = Pasta() + "rodou.txt";
  {
    std::ofstream(Pasta() + "ECFTeste") << "#!/bin/sh\nsleep 0.3\necho ok > '" << marca << "'\n";
  }
  std::filesystem::permissions(Pasta() + "ECFTeste", std::filesystem::perms::owner_all);
  Botao("bExecECFTeste").Click();
  EXPECT_TRUE(std::filesystem::exists(marca));
  EXPECT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_TRUE(Ecf().Ativo());
  EXPECT_EQ(Botao("bECFAtivar").Text(), "&Desativar");
}

TEST_F(PaginaECF, SettingsGoStraightIntoTheComponent) {
  ECFVirtual();
  C<TSpinEdit>("sedECFTimeout").SetValue(7);
  C<TSpinEdit>("sedECFIntervalo").SetValue(321);
  C<TSpinEdit>("sedECFLinhasEntreCupons").SetValue(4);
  C<TSpinEdit>("sedECFMaxLinhasBuffer").SetValue(9);
  C<TSpinEdit>("sedECFPaginaCodigo").SetValue(850);
  C<TCheckBox>("chECFArredondaPorQtd").SetChecked(true);
  C<TCheckBox>("chECFDescrGrande").SetChecked(true);
  C<TCheckBox>("chECFSinalGavetaInvertido").SetChecked(true);
  C<TEdit>("edECFLog").SetText("ecf.log");
  EXPECT_EQ(Ecf().TimeOut(), 7);
  EXPECT_EQ(Ecf().ECF().IntervaloAposComando, 321);
  EXPECT_EQ(Ecf().ECF().LinhasEntreCupons, 4);
  EXPECT_EQ(Ecf().ECF().MaxLinhasBuffer, 9);
  EXPECT_EQ(Ecf().ECF().PaginaDeCodigo, 850);
  EXPECT_TRUE(Ecf().ECF().ArredondaPorQtd);
  EXPECT_TRUE(Ecf().ECF().DescricaoGrande);
  EXPECT_TRUE(Ecf().GavetaSinalInvertido);
  EXPECT_EQ(Ecf().ECF().ArqLOG, Pasta() + "ecf.log");

  // The log button takes the name as relative to the program's folder.
  C<TEdit>("edECFLog").SetText("logs/ecf.log");
  Botao("sbECFLog").Click();
  ASSERT_EQ(fAbertos.size(), 1u);
  EXPECT_EQ(fAbertos[0], Pasta() + "logs/ecf.log");
}

TEST_F(PaginaECF, BarcodeReaderPausesWhileThePrinterWaits) {
  auto& pty = Pty();
  Combo("cbLCBPorta").SetText(pty.A());
  C<TSpinEdit>("sedLCBIntervalo").SetValue(250);
  auto& lcb = *J().Componente<vero::devices::TVozuLCB>("LCB");
  lcb.Ativar();
  ASSERT_EQ(lcb.Intervalo(), 250);
  ECFVirtual();
  Ecf().ECF().SetAguardandoResposta(true);
  EXPECT_EQ(lcb.Intervalo(), 0);
  Ecf().ECF().SetAguardandoResposta(false);
  EXPECT_EQ(lcb.Intervalo(), 250);
}

}  // namespace
}  // namespace vero::monitor
