// The software printer's component and its link with the fiscal-printer
// component, over a stand-in for that component that keeps the link the
// way the real one does.

#include <gtest/gtest.h>

#include "VirtualTeste.h"
#include "devices/transport/VozuDevice.h"

namespace vero::fiscal_printer::teste {
namespace {

class ECFFalso : public vero::rtl::TComponent, public EcfVinculoVirtual {
 public:
  ECFFalso() { dispositivo.SetPorta("/dev/null"); }
  ~ECFFalso() override {
    // Both fields are cleared before the other side is told. If it answers by calling
    // SetECFVirtual(nullptr), the values are already equal and the call returns at once.
    if (fVirtual) {
      EcfVirtual* v = fVirtual;
      fVirtual = nullptr;
      fComponenteVirtual = nullptr;
      v->SetECF(nullptr);
    }
  }

  vero::devices::TVozuDevice dispositivo;
  TVozuECFModelo modelo = TVozuECFModelo::ecfNenhum;
  TVozuECFClass* driver = nullptr;
  // Counts the requests to deactivate, including those that arrive with no driver, so a test can
  // see that the software printer asked for it.
  int desativacoes = 0;

  // ---- the link ----
  EcfVirtual* ECFVirtual() const override { return fVirtual; }
  void SetECFVirtual(EcfVirtual* AValue) override {
    // Ends the mutual calls: linking one side makes it link the other, and the call that comes
    // back finds the value already in place.
    if (AValue == fVirtual) return;
    EcfVirtual* anterior = fVirtual;
    // The notification must be withdrawn while the field still holds the former component, since
    // the field is overwritten just below.
    if (anterior) RemoveFreeNotification(fComponenteVirtual);
    fVirtual = AValue;
    fComponenteVirtual = AValue ? &AValue->Componente() : nullptr;
    // The former software printer is released only if it still points here; one that has already
    // moved to another printer component keeps its new link.
    if (anterior && anterior->ECF() == this) anterior->SetECF(nullptr);
    if (fVirtual) {
      FreeNotification(fComponenteVirtual);
      // Comes after the fields are stored, so that a call back into this method stops at the
      // equality test.
      fVirtual->SetECF(this);
    }
    // Setting the same model again recomputes the driver pointer, which would otherwise still
    // belong to the former software printer.
    SetModelo(modelo);
  }
  TVozuECFClass* ECFClass() const override { return driver; }
  void Desativar() override {
    ++desativacoes;
    if (driver) driver->Desativar();
  }
  void SetModelo(TVozuECFModelo AValue) override {
    modelo = AValue;
    // Depends on both the model and the link, so it has to run after a change to either one.
    // Choosing the virtual model with nothing linked gives a null driver.
    driver = (modelo == TVozuECFModelo::ecfECFVirtual && fVirtual) ? fVirtual->ECFClass() : nullptr;
  }

  // ---- what drivers read ----
  vero::devices::TVozuDevice* Device() override { return &dispositivo; }
  TVozuECFModelo Modelo() const override { return modelo; }
  bool Ativo() const override { return driver && driver->Ativo(); }
  TVozuECFConfigBarras& ConfigBarras() override { return barras; }
  std::string NomeArqCAT52(const std::string& , const std::string& , vero::rtl::TDateTime ) override { return {}; }
  vero::rtl::TDateTime DataHora() override { return 0; }
  std::string NumSerie() override { return {}; }
  std::string NumSerieMFD() override { return {}; }
  std::string NumECF() override { return {}; }
  std::string NumLoja() override { return {}; }
  std::string NumCupom() override { return {}; }
  std::string NumCOOInicial() override { return {}; }
  std::string NumCRO() override { return {}; }
  std::string NumCRZ() override { return {}; }
  std::string NumCCF() override { return {}; }
  std::string NumCDC() override { return {}; }
  std::string NumCFC() override { return {}; }
  std::string NumGRG() override { return {}; }
  std::string NumGNF() override { return {}; }
  std::string NumGNFC() override { return {}; }
  std::string NumCFD() override { return {}; }
  std::string NumNCN() override { return {}; }
  std::string NumCCDC() override { return {}; }
  vero::rtl::TDateTime DataMovimento() override { return 0; }
  double GrandeTotal() override { return 0; }
  double VendaBruta() override { return 0; }
  double TotalCancelamentos() override { return 0; }
  double TotalCancelamentosEmAberto() override { return 0; }
  double TotalDescontos() override { return 0; }
  double TotalAcrescimos() override { return 0; }
  double TotalCancelamentosISSQN() override { return 0; }
  double TotalDescontosISSQN() override { return 0; }
  double TotalAcrescimosISSQN() override { return 0; }
  double TotalCancelamentosOPNF() override { return 0; }
  double TotalDescontosOPNF() override { return 0; }
  double TotalAcrescimosOPNF() override { return 0; }
  double TotalSubstituicaoTributaria() override { return 0; }
  double TotalIsencao() override { return 0; }
  double TotalNaoTributado() override { return 0; }
  double TotalSubstituicaoTributariaISSQN() override { return 0; }
  double TotalIsencaoISSQN() override { return 0; }
  double TotalNaoTributadoISSQN() override { return 0; }
  double TotalNaoFiscal() override { return 0; }
  // The table loads from here on are passed to the driver instead of being stubbed, because
  // activation may reach the tables through the linked component; without a driver they do
  // nothing.
  void CarregaAliquotas() override { if (driver) driver->CarregaAliquotas(); }
  void LerTotaisAliquota() override { if (driver) driver->LerTotaisAliquota(); }
  void CarregaTotalizadoresNaoTributados() override { if (driver) driver->CarregaTotalizadoresNaoTributados(); }
  void CarregaFormasPagamento() override { if (driver) driver->CarregaFormasPagamento(); }
  void LerTotaisFormaPagamento() override { if (driver) driver->LerTotaisFormaPagamento(); }
  void CarregaRelatoriosGerenciais() override { if (driver) driver->CarregaRelatoriosGerenciais(); }
  void CarregaComprovantesNaoFiscais() override { if (driver) driver->CarregaComprovantesNaoFiscais(); }
  void LerTotaisComprovanteNaoFiscal() override { if (driver) driver->LerTotaisComprovanteNaoFiscal(); }
  void CarregaUnidadesMedida() override { if (driver) driver->CarregaUnidadesMedida(); }
  void AbreNaoFiscal(const std::string& , const std::string& , const std::string& ) override {}
  void RegistraItemNaoFiscal(const std::string& , double , const std::string& ) override {}
  void SubtotalizaNaoFiscal(double , const std::string& ) override {}
  void EfetuaPagamentoNaoFiscal(const std::string& , double , const std::string& , bool ) override {}
  void FechaNaoFiscal(const std::string& , int32_t ) override {}
  void CancelaNaoFiscal() override {}
  void AbreCupomVinculado(const std::string& , const std::string& , const std::string& , double ) override {}
  void LinhaCupomVinculado(const std::string& ) override {}
  void AbreRelatorioGerencial(int32_t ) override {}
  void LinhaRelatorioGerencial(const std::string& , int32_t ) override {}
  void FechaRelatorio() override {}
  void PulaLinhas(int32_t ) override {}
  void CortaPapel(bool ) override {}

 protected:
  // Handles a software printer destroyed while still linked. The fields are just cleared, with no
  // call into the object that is going away, and SetModelo then drops the driver pointer that
  // belonged to it.
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) override {
    vero::rtl::TComponent::Notification(AComponent, AOperation);
    // Compares with the stored component pointer, so the dying object need not be asked for its
    // component through the link interface.
    if (AOperation == vero::rtl::TOperation::opRemove && AComponent == fComponenteVirtual) {
      fVirtual = nullptr;
      fComponenteVirtual = nullptr;
      SetModelo(modelo);
    }
  }

 private:
  EcfVirtual* fVirtual = nullptr;
  vero::rtl::TComponent* fComponenteVirtual = nullptr;
  TVozuECFConfigBarras barras;
};

// Each block makes the link from a different side and expects the same result, including the
// device that the driver borrows. In both, the software printer is declared last and so is
// destroyed first.
TEST(VirtualComponente, LinkingFromEitherSideLinksBothWaysAndLendsTheDevice) {
  {
    ECFFalso ecf;
    TComponenteTeste virt;
    virt.SetECF(&ecf);
    EXPECT_EQ(ecf.ECFVirtual(), &virt);
    EXPECT_EQ(virt.ECF(), static_cast<EcfOwner*>(&ecf));
    EXPECT_EQ(virt.Driver().Device(), &ecf.dispositivo);
    EXPECT_EQ(ECFDoDriver(&virt.Driver()), static_cast<EcfOwner*>(&ecf));
  }
  {
    ECFFalso ecf;
    TComponenteTeste virt;
    ecf.SetECFVirtual(&virt);
    EXPECT_EQ(virt.ECFComponente(), &ecf);
    EXPECT_EQ(virt.Driver().Device(), &ecf.dispositivo);
  }
}

TEST(VirtualComponente, LinkingAnotherPrinterComponentUnlinksTheFirst) {
  ECFFalso primeiro, segundo;
  TComponenteTeste virt;
  virt.SetECF(&primeiro);
  // There is no unlinking in between: the second link must itself detach the first component, or
  // two components would claim one driver.
  virt.SetECF(&segundo);
  EXPECT_EQ(primeiro.ECFVirtual(), nullptr);
  EXPECT_EQ(segundo.ECFVirtual(), &virt);
  EXPECT_EQ(virt.Driver().Device(), &segundo.dispositivo);
  virt.SetECF(nullptr);
  EXPECT_EQ(segundo.ECFVirtual(), nullptr);
  // The borrowed device goes back with the link, so the driver must not keep a pointer to it.
  EXPECT_EQ(virt.Driver().Device(), nullptr);
}

TEST(VirtualComponente, TheDriverActivatesWithoutOpeningTheLentPort) {
  vero::testsupport::TToolSandbox pasta("vero-ecfvirtual");
  ECFFalso ecf;
  TComponenteTeste virt;
  virt.Driver().NomeArqINI = pasta / "memoria.ini";
  std::vector<std::string> log;
  virt.Driver().OnGravarLog = [&](std::string& ALinha, bool& Tratado) {
    log.push_back(ALinha);
    Tratado = true;
  };
  virt.SetECF(&ecf);
  // The link alone does not give a driver; the virtual model has to be chosen as well, in either
  // order.
  ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
  ASSERT_EQ(ecf.ECFClass(), &virt.Driver());
  ecf.driver->Ativar();
  EXPECT_TRUE(ecf.Ativo());
  // The driver is active while the device is not: the port belongs to the printer component and a
  // software printer has no use for it.
  EXPECT_FALSE(ecf.dispositivo.Ativo());
  EXPECT_EQ(virt.Driver().Device(), &ecf.dispositivo) << "the device stays lent";
  ASSERT_FALSE(log.empty());
  // Two separate pieces are searched for, so whatever the driver writes between them does not
  // matter.
  EXPECT_TRUE(log[0].find("ATIVAR - ") != std::string::npos && log[0].find(" - Modelo: ECFVirtual\r\n") != std::string::npos)
      << log[0];
  // Table loads through the linked component reach the driver's memory.
  EXPECT_EQ(virt.Driver().FormasPagamento()[1]->Descricao, "DINHEIRO");
}

// The software printer dies first here, while its driver is active and in use by the printer
// component.
TEST(VirtualComponente, DestroyingTheSoftwarePrinterStopsThePrinterComponentDrivingIt) {
  vero::testsupport::TToolSandbox pasta("vero-ecfvirtual");
  ECFFalso ecf;
  auto virt = std::make_unique<TComponenteTeste>();
  virt->Driver().NomeArqINI = pasta / "memoria.ini";
  ecf.SetECFVirtual(virt.get());
  ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
  ecf.driver->Ativar();
  virt.reset();
  EXPECT_EQ(ecf.desativacoes, 1);
  EXPECT_EQ(ecf.Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_EQ(ecf.ECFClass(), nullptr);
  EXPECT_EQ(ecf.ECFVirtual(), nullptr);
}

TEST(VirtualComponente, DestroyingThePrinterComponentUnlinks) {
  // Declared outside the block so that it outlives the printer component and can be examined after
  // that one's destructor has run.
  TComponenteTeste virt;
  {
    ECFFalso ecf;
    virt.SetECF(&ecf);
  }
  EXPECT_EQ(virt.ECF(), nullptr);
  EXPECT_EQ(virt.Driver().Device(), nullptr);
}

TEST(VirtualComponente, HostEventsAreTheDriversFields) {
  TComponenteTeste virt;
  bool chamado = false;
  // The accessor has to return a reference to the driver's own field; with a copy, the assignment
  // would be lost and the driver would find no handler.
  virt.QuandoImprimirLinha() = [&](const std::string&) { chamado = true; };
  ASSERT_TRUE(virt.Driver().QuandoImprimirLinha);
  virt.Driver().QuandoImprimirLinha("x");
  EXPECT_TRUE(chamado);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
