// The fiscal-printer component driving a real software printer through
// their link: a whole day of documents read back through the component,
// and either side freed first without leaving the other a dangling driver.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/virtual/VirtualTeste.h"
#include "fiscal_printer/virtual/VozuECFVirtual.h"
#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::teste {
namespace {

using vero::rtl::TDateTime;

// A software printer with a clock the test sets, and a deactivation that
// can be made to fail.
class TDriverRelogio : public TVozuECFVirtualClass {
 public:
  using TVozuECFVirtualClass::TVozuECFVirtualClass;
  TDateTime relogio = vero::rtl::EncodeDateTime(2026, 3, 10, 14, 30, 0, 0);
  bool falharDesativar = false;

  void Desativar() override {
    if (falharDesativar) throw EVozuECFErro("porta presa");
    TVozuECFVirtualClass::Desativar();
  }

 protected:
  TDateTime Agora() const override { return relogio; }
};

class TVirtualRelogio : public TVozuECFVirtual {
 public:
  TDriverRelogio& Driver() { return static_cast<TDriverRelogio&>(ECFVirtualClass()); }

 protected:
  std::unique_ptr<TVozuECFVirtualClass> CriaECFVirtualClass() override {
    auto d = std::make_unique<TDriverRelogio>(this);
    d->DiaMovimento = d->relogio;
    return d;
  }
};

// The program's folder is a fresh one, so the memory file lands there.
struct PastaDoPrograma {
  vero::testsupport::TToolSandbox pasta{"vero-ecf-integracao"};
  std::optional<std::string> anterior;
  PastaDoPrograma() {
    if (const char* h = std::getenv("VERO_HOME")) anterior = h;
    ::setenv("VERO_HOME", pasta.Dir().c_str(), 1);
  }
  ~PastaDoPrograma() {
    if (anterior)
      ::setenv("VERO_HOME", anterior->c_str(), 1);
    else
      ::unsetenv("VERO_HOME");
  }
  std::string Memoria() const { return pasta / "zarpecf001.ini"; }
};

struct IntegracaoVirtual : ::testing::Test {
  PastaDoPrograma home;
  std::unique_ptr<TVozuECF> ecf = std::make_unique<TVozuECF>();
  std::unique_ptr<TVirtualRelogio> virt = std::make_unique<TVirtualRelogio>();

  void SetUp() override {
    ecf->SetECFVirtual(virt.get());
    ecf->SetModelo(TVozuECFModelo::ecfECFVirtual);
    ecf->Ativar();
    ecf->ProgramaAliquota(18, 'T');  // "07"
  }
  void TearDown() override {
    // The component first, then the software printer, as a host frees them.
    ecf.reset();
    virt.reset();
  }

  // 2 x 3.50 at 18 % less 10 %, 10.00 under substitution, 5.00 at 18 %
  // cancelled, 0.30 off the subtotal: 16.00 to pay, 20.00 paid.
  void Venda() {
    ecf->AbreCupom("12345678909", "ANA", "RUA A, 1");
    ecf->VendeItem("789", "ARROZ", "18", 2, 3.5, 10, "UN", "%", "D");
    ecf->VendeItem("456", "FEIJAO", "FF", 1, 10);
    ecf->VendeItem("123", "OLEO", "18", 1, 5);
    ecf->CancelaItemVendido(3);
    ecf->SubtotalizaCupom(-0.30, "OBRIGADO");
    ecf->EfetuaPagamento("01", 20);
    ecf->FechaCupom("VOLTE SEMPRE");
  }
};

TEST_F(IntegracaoVirtual, AWholeSaleRunsOnTheSoftwarePrinterAndReadsBackThroughTheComponent) {
  EXPECT_EQ(ecf->ModeloStr(), "ECFVirtual");
  EXPECT_EQ(ecf->SubModeloECF(), "Virtual");
  ecf->AbreCupom("12345678909", "ANA", "RUA A, 1");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estVenda);
  EXPECT_EQ(ecf->NumCupom(), "000001");
  EXPECT_EQ(ecf->NumCCF(), "000001");
  EXPECT_TRUE(ecf->Consumidor().GetEnviado()) << "opening the coupon sends the consumer";
  EXPECT_EQ(ecf->Consumidor().Documento, "12345678909");

  ecf->VendeItem("789", "ARROZ", "18", 2, 3.5, 10, "UN", "%", "D");
  EXPECT_EQ(Centavos(ecf->Subtotal()), 630);
  EXPECT_EQ(Centavos(ecf->TotalDescontos()), 70);
  ecf->VendeItem("456", "FEIJAO", "FF", 1, 10);
  ecf->VendeItem("123", "OLEO", "18", 1, 5);
  EXPECT_EQ(ecf->NumUltimoItem(), 3);
  EXPECT_EQ(Centavos(ecf->Subtotal()), 2130);
  ecf->CancelaItemVendido(3);
  EXPECT_EQ(Centavos(ecf->Subtotal()), 1630);
  EXPECT_EQ(Centavos(ecf->TotalCancelamentosEmAberto()), 500);

  ecf->SubtotalizaCupom(-0.30, "OBRIGADO");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estPagamento);
  EXPECT_EQ(Centavos(ecf->Subtotal()), 1600);
  ecf->EfetuaPagamento("01", 20);
  EXPECT_EQ(Centavos(ecf->TotalPago()), 2000);
  ecf->FechaCupom("VOLTE SEMPRE");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);

  // A cancelled item leaves the grand total and the gross sale alone.
  EXPECT_EQ(Centavos(ecf->GrandeTotal()), 2200);
  EXPECT_EQ(Centavos(ecf->VendaBruta()), 2200);
  EXPECT_EQ(Centavos(ecf->TotalDescontos()), 100);
  ecf->LerTotaisFormaPagamento();
  EXPECT_EQ(Centavos(ecf->AchaFPGIndice("01")->Total), 2000);
  EXPECT_EQ(Centavos(ecf->AchaFPGIndice("00")->Total), 400) << "the change";

  // The memory went to the program's folder: a second software printer on
  // it, with no component at all, sees the same day.
  ASSERT_TRUE(std::filesystem::exists(home.Memoria()));
  TVirtualRelogio outra;
  outra.Driver().Ativar();
  EXPECT_EQ(outra.Driver().GetNumCupom(), "000001");
  EXPECT_EQ(Centavos(outra.Driver().GetGrandeTotal()), 2200);
  EXPECT_EQ(outra.Driver().NomeArqINI, home.Memoria());
}

TEST_F(IntegracaoVirtual, CancellingTheClosedCouponTakesANumberTheOpenOneDoesNot) {
  Venda();
  ecf->CancelaCupom();
  EXPECT_EQ(ecf->NumCupom(), "000002") << "a closed coupon is cancelled by a document of its own";
  EXPECT_EQ(ecf->NumCFC(), "000001");
  // The gross of the items still sold: the discounts come back into it.
  EXPECT_EQ(Centavos(ecf->TotalCancelamentos()), 1700);
  EXPECT_EQ(Centavos(ecf->TotalDescontos()), 0);
  EXPECT_EQ(Centavos(ecf->GrandeTotal()), 2200);

  ecf->AbreCupom();
  ecf->VendeItem("789", "ARROZ", "18", 1, 4);
  ecf->CancelaCupom();
  EXPECT_EQ(ecf->NumCupom(), "000003") << "an open coupon keeps its number";
  EXPECT_EQ(ecf->NumCFC(), "000002");
  EXPECT_EQ(Centavos(ecf->TotalCancelamentosEmAberto()), 900);
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
}

TEST_F(IntegracaoVirtual, NonFiscalReceiptsCountInTheirTypesAndTakeNoCouponNumber) {
  ecf->AbreNaoFiscal();
  ecf->RegistraItemNaoFiscal("02", 50, "TROCO INICIAL");
  ecf->SubtotalizaNaoFiscal();
  ecf->EfetuaPagamentoNaoFiscal("01", 50);
  ecf->FechaNaoFiscal();
  ecf->Sangria(12.5, "RETIRADA", "SANGRIA");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(ecf->NumCupom(), "000002");
  EXPECT_EQ(ecf->NumCCF(), "000000");
  ecf->LerTotaisComprovanteNaoFiscal();
  EXPECT_EQ(Centavos(ecf->AchaCNFIndice("02")->Total), 5000);
  EXPECT_EQ(Centavos(ecf->AchaCNFIndice("01")->Total), 1250);
  EXPECT_EQ(MensagemDe([&] { ecf->Sangria(1, "X", "NAO EXISTE"); }),
            "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"NAO EXISTE\" ");
  EXPECT_EQ(ecf->NumCupom(), "000002") << "a refused operation issues nothing";
}

TEST_F(IntegracaoVirtual, XAndZCloseTheDayAndTheNextDayAsksForAnX) {
  Venda();
  ecf->LeituraX();
  EXPECT_EQ(ecf->NumCupom(), "000002");
  ecf->ReducaoZ();
  EXPECT_EQ(ecf->NumCupom(), "000003");
  EXPECT_EQ(ecf->NumCRZ(), "000001");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estBloqueada);
  EXPECT_EQ(Centavos(ecf->VendaBruta()), 0);
  EXPECT_EQ(Centavos(ecf->TotalDescontos()), 0);
  EXPECT_EQ(Centavos(ecf->GrandeTotal()), 2200) << "the grand total survives the reduction";
  EXPECT_THROW(ecf->AbreCupom(), vero::rtl::Exception);
  EXPECT_EQ(ecf->NumCupom(), "000003");

  virt->Driver().relogio += 1;
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estRequerX);
  ecf->LeituraX();
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  ecf->AbreCupom();
  EXPECT_EQ(ecf->NumCupom(), "000005");
  EXPECT_EQ(ecf->NumCCF(), "000002");
}

// ---------------------------------------------------------------- the link

TEST(IntegracaoVinculo, TheSoftwarePrinterModelNeedsALinkedSoftwarePrinter) {
  PastaDoPrograma home;
  TVozuECF ecf;
  EXPECT_EQ(MensagemDe([&] { ecf.SetModelo(TVozuECFModelo::ecfECFVirtual); }),
            "VozuECF.ECFVirtual não foi atribuido");
  EXPECT_EQ(ecf.Modelo(), TVozuECFModelo::ecfNenhum);

  TVirtualRelogio virt;
  virt.SetECF(&ecf);
  virt.SetECF(nullptr);
  EXPECT_EQ(ecf.ECFVirtual(), nullptr) << "unlinking from the software printer's side unlinks both";
  EXPECT_EQ(MensagemDe([&] { ecf.SetModelo(TVozuECFModelo::ecfECFVirtual); }),
            "VozuECF.ECFVirtual não foi atribuido");
}

TEST(IntegracaoVinculo, LinkingFromEitherSideBeforeOrAfterTheModelDrivesTheSoftwarePrintersDriver) {
  struct Caso {
    const char* nome;
    bool peloComponente;
    bool modeloAntes;
  };
  for (const Caso c : {Caso{"component, link first", true, false}, Caso{"software printer, link first", false, false},
                       Caso{"component, model first", true, true}, Caso{"software printer, model first", false, true}}) {
    SCOPED_TRACE(c.nome);
    PastaDoPrograma home;
    TVozuECF ecf;
    TVirtualRelogio virt;
    auto liga = [&] {
      if (c.peloComponente)
        ecf.SetECFVirtual(&virt);
      else
        virt.SetECF(&ecf);
    };
    if (c.modeloAntes) {
      // With no software printer yet the model cannot be chosen; link a
      // first one, choose it, then move to the one under test.
      TVirtualRelogio primeira;
      ecf.SetECFVirtual(&primeira);
      ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
      liga();
      EXPECT_EQ(primeira.ECF(), nullptr);
      EXPECT_EQ(primeira.Driver().Device(), nullptr);
    } else {
      liga();
      ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
    }
    EXPECT_EQ(ecf.ECFVirtual(), &virt);
    EXPECT_EQ(virt.ECF(), static_cast<EcfOwner*>(&ecf));
    EXPECT_EQ(ecf.ECFClass(), &virt.Driver());
    EXPECT_EQ(virt.Driver().Device(), ecf.Device());
    EXPECT_EQ(ECFDoDriver(&virt.Driver()), static_cast<EcfOwner*>(&ecf));
    ecf.Ativar();
    EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
    ecf.Desativar();

    // Leaving the model hands the driver back: the component does not free
    // it (a double free would show when the software printer goes).
    ecf.SetModelo(TVozuECFModelo::ecfNenhum);
    EXPECT_NE(ecf.ECFClass(), &virt.Driver());
    EXPECT_EQ(virt.Driver().GetModeloStr(), "ECFVirtual");
  }
}

TEST(IntegracaoVinculo, FreeingTheSoftwarePrinterFirstLeavesTheComponentWithNoModel) {
  PastaDoPrograma home;
  TVozuECF ecf;
  {
    TVirtualRelogio virt;
    virt.SetECF(&ecf);
    ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
    ecf.Ativar();
    ecf.AbreCupom();
  }
  EXPECT_FALSE(ecf.Ativo());
  EXPECT_EQ(ecf.ECFVirtual(), nullptr);
  EXPECT_EQ(ecf.Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_EQ(ecf.ModeloStr(), "Não Definido");
  EXPECT_EQ(MensagemDe([&] { ecf.Ativar(); }), "Modelo não definido");

  // The open coupon stayed in the memory: a new software printer goes on.
  TVirtualRelogio outra;
  ecf.SetECFVirtual(&outra);
  ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
  ecf.Ativar();
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estVenda);
  EXPECT_EQ(ecf.NumCupom(), "000001");
}

TEST(IntegracaoVinculo, ASoftwarePrinterFreedUnderAComponentThatCannotStopStillTakesItsDriverAway) {
  PastaDoPrograma home;
  TVozuECF ecf;
  {
    TVirtualRelogio virt;
    ecf.SetECFVirtual(&virt);
    ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
    ecf.Ativar();
    virt.Driver().falharDesativar = true;
  }
  EXPECT_FALSE(ecf.Ativo());
  EXPECT_EQ(ecf.ECFVirtual(), nullptr);
  EXPECT_EQ(ecf.Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_EQ(ecf.ModeloStr(), "Não Definido");
}

TEST(IntegracaoVinculo, FreeingTheComponentFirstKeepsTheSoftwarePrinterAndItsDriver) {
  PastaDoPrograma home;
  TVirtualRelogio virt;
  TVozuECFClass* driver = &virt.Driver();
  {
    TVozuECF ecf;
    ecf.SetECFVirtual(&virt);
    ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem("789", "ARROZ", "FF", 1, 4);
  }
  EXPECT_EQ(virt.ECF(), nullptr);
  EXPECT_EQ(&virt.Driver(), driver);
  EXPECT_EQ(virt.Driver().Device(), nullptr) << "the freed component's device is not kept";
  EXPECT_FALSE(virt.Driver().Ativo());

  // Another component takes over the open coupon and closes it.
  TVozuECF outro;
  virt.SetECF(&outro);
  outro.SetModelo(TVozuECFModelo::ecfECFVirtual);
  outro.Ativar();
  EXPECT_EQ(outro.Estado(), TVozuECFEstado::estVenda);
  outro.SubtotalizaCupom();
  outro.EfetuaPagamento("01", 4);
  outro.FechaCupom();
  EXPECT_EQ(outro.NumCupom(), "000001");
  EXPECT_EQ(Centavos(outro.GrandeTotal()), 400);
}

TEST(IntegracaoVinculo, AComponentFreedWhileItsPrinterWillNotStopStillUnlinks) {
  PastaDoPrograma home;
  TVirtualRelogio virt;
  {
    TVozuECF ecf;
    ecf.SetECFVirtual(&virt);
    ecf.SetModelo(TVozuECFModelo::ecfECFVirtual);
    ecf.Ativar();
    virt.Driver().falharDesativar = true;
  }
  EXPECT_EQ(virt.ECF(), nullptr);
  EXPECT_EQ(virt.Driver().Device(), nullptr);
  virt.Driver().falharDesativar = false;
}

TEST(IntegracaoVinculo, ASoftwarePrinterHeldByAnActiveComponentDoesNotMove) {
  PastaDoPrograma home;
  TVozuECF ativo;
  TVirtualRelogio virt;
  ativo.SetECFVirtual(&virt);
  ativo.SetModelo(TVozuECFModelo::ecfECFVirtual);
  ativo.Ativar();
  {
    TVozuECF outro;
    EXPECT_EQ(MensagemDe([&] { outro.SetECFVirtual(&virt); }),
              "Não é possível mudar VozuECF.ECFVirtual com o componente ativo");
    EXPECT_EQ(outro.ECFVirtual(), nullptr);
    EXPECT_EQ(MensagemDe([&] { virt.SetECF(&outro); }),
              "Não é possível mudar VozuECF.ECFVirtual com o componente ativo");
    EXPECT_EQ(outro.ECFVirtual(), nullptr);
  }
  EXPECT_EQ(virt.ECF(), static_cast<EcfOwner*>(&ativo));
  EXPECT_EQ(ativo.ECFVirtual(), &virt);
  EXPECT_EQ(ativo.ECFClass(), &virt.Driver());
  ativo.AbreCupom();
  EXPECT_EQ(ativo.Estado(), TVozuECFEstado::estVenda);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
