/*
 * Drives the software printer without hardware or a real clock, so that tests can check both its
 * figures and the calls it makes. The component builds the test driver through its factory method;
 * the driver takes its time from a settable clock and turns hook calls into text lines. A wrapper
 * places the memory file in a sandbox folder, collects the log and can start another printer on
 * the same file. Tests set the clock and the file path before they activate the driver, then
 * compare the hook list, the totals or the raw file text.
 */
#pragma once
// A software printer for tests: its clock is set by the test, its hooks
// write what they received into a list, and its memory file sits in a
// temporary folder.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/virtual/VozuECFVirtual.h"
#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::teste {

using vero::rtl::TDateTime;

class TECFVirtualTeste : public TVozuECFVirtualClass {
 public:
  // The clock's initialiser runs after the base constructor, so the movement day can be copied
  // from it here in the body but not while the base is being built.
  explicit TECFVirtualTeste(TVozuECFVirtual* AOwner) : TVozuECFVirtualClass(AOwner) { DiaMovimento = relogio; }

  TDateTime relogio = vero::rtl::EncodeDateTime(2026, 3, 10, 14, 30, 0, 0);
  std::vector<std::string> ganchos;
  // A hook named here raises after recording its call, as a printer that
  // fails halfway through a document.
  std::string falharEm;

  // A date-time counts whole days in its integer part, so adding 1 to 10 March 14:30 gives 11
  // March 14:30.
  void AvancaDias(int ADias) { relogio += ADias; }

  using TVozuECFVirtualClass::ClasstoINI;
  using TVozuECFVirtualClass::INItoClass;

 protected:
  TDateTime Agora() const override { return relogio; }

  void AbreDocumentoVirtual() override { ganchos.push_back("AbreDocumento COO=" + std::to_string(NumCupom)); }
  void VendeItemVirtual(TVozuECFVirtualClassItemCupom& Item) override {
    // The call is recorded before the throw, so the list shows how far an operation got even when
    // it is undone.
    ganchos.push_back("VendeItem " + Item.GetAsString());
    if (falharEm == "VendeItem") throw vero::rtl::Exception("papel acabou");
  }
  void CancelaItemVendidoVirtual(int32_t NumItem) override {
    ganchos.push_back("CancelaItemVendido " + std::to_string(NumItem));
  }
  void DescontoAcrescimoItemAnteriorVirtual(TVozuECFVirtualClassItemCupom& Item, double Percentual) override {
    // The invariant settings write a decimal point whatever the process separator is, which keeps
    // the expected texts in the tests fixed.
    ganchos.push_back("DescontoAcrescimoItemAnterior " + std::to_string(Item.Sequencia) + " " +
                      vero::rtl::FloatToStr(Percentual, vero::rtl::TFormatSettings::Invariant()));
  }
  void CancelaDescontoAcrescimoItemVirtual(TVozuECFVirtualClassItemCupom& Item,
                                           const std::string& TipoAcrescimoDesconto) override {
    ganchos.push_back("CancelaDescontoAcrescimoItem " + std::to_string(Item.Sequencia) + " " + TipoAcrescimoDesconto);
  }
  void SubtotalizaCupomVirtual(const std::string& MensagemRodape) override {
    ganchos.push_back("SubtotalizaCupom " + MensagemRodape);
  }
  void EfetuaPagamentoVirtual(TVozuECFVirtualClassPagamentoCupom& Pagto) override {
    ganchos.push_back("EfetuaPagamento " + Pagto.GetAsString());
  }
  void FechaCupomVirtual(const std::string& Observacao, int32_t IndiceBMP) override {
    ganchos.push_back("FechaCupom " + Observacao + " " + std::to_string(IndiceBMP));
  }
  void CancelaCupomVirtual() override {
    ganchos.push_back("CancelaCupom");
    if (falharEm == "CancelaCupom") throw vero::rtl::Exception("papel acabou");
  }
  void LeituraXVirtual() override { ganchos.push_back("LeituraX"); }
  void ReducaoZVirtual(TDateTime DataHora) override {
    ganchos.push_back("ReducaoZ " + vero::rtl::FloatToStr(DataHora, vero::rtl::TFormatSettings::Invariant()));
  }
  void AbreRelatorioGerencialVirtual(int32_t Indice) override {
    ganchos.push_back("AbreRelatorioGerencial " + std::to_string(Indice));
  }
  void AbreCupomVinculadoVirtual(const std::string& COO, const TVozuECFFormaPagamento& FPG,
                                 const std::string& CodComprovanteNaoFiscal, double SubtotalCupomAnterior,
                                 double ValorFPG) override {
    ganchos.push_back("AbreCupomVinculado " + COO + " " + FPG.Indice + " " + CodComprovanteNaoFiscal + " " +
                      vero::rtl::FloatToStr(SubtotalCupomAnterior, vero::rtl::TFormatSettings::Invariant()) + " " + vero::rtl::FloatToStr(ValorFPG, vero::rtl::TFormatSettings::Invariant()));
  }
  void FechaRelatorioVirtual() override { ganchos.push_back("FechaRelatorio"); }
  void AbreNaoFiscalVirtual(const std::string& CPF_CNPJ, const std::string& Nome,
                            const std::string& Endereco) override {
    ganchos.push_back("AbreNaoFiscal " + CPF_CNPJ + "/" + Nome + "/" + Endereco);
  }
  void RegistraItemNaoFiscalVirtual(TVozuECFVirtualClassCNFCupom& CNF) override {
    ganchos.push_back("RegistraItemNaoFiscal " + CNF.GetAsString());
  }
};

class TComponenteTeste : public TVozuECFVirtual {
 public:
  // The cast holds because the factory below creates no other driver class; change both together.
  TECFVirtualTeste& Driver() { return static_cast<TECFVirtualTeste&>(ECFVirtualClass()); }

 protected:
  std::unique_ptr<TVozuECFVirtualClass> CriaECFVirtualClass() override {
    return std::make_unique<TECFVirtualTeste>(this);
  }
};

// An active software printer whose memory file is in a fresh folder.
struct ImpressoraVirtual {
  // Declaration order matters: the folder is built first and destroyed last, and the reference to
  // the driver needs the component to exist before it.
  vero::testsupport::TToolSandbox pasta{"vero-ecfvirtual"};
  std::unique_ptr<TComponenteTeste> componente = std::make_unique<TComponenteTeste>();
  TECFVirtualTeste& ecf = componente->Driver();
  std::vector<std::string> log;

  ImpressoraVirtual() {
    // The path is set before activation, which this constructor leaves to the test; activating
    // earlier would not use the sandbox file.
    ecf.NomeArqINI = ArqINI();
    ecf.OnGravarLog = [this](std::string& ALinha, bool& Tratado) {
      log.push_back(ALinha);
      Tratado = true;
    };
  }
  std::string ArqINI() const { return pasta / "zarpecf001.ini"; }
  // Returns the raw text of the file, so a test can prove that a refused operation wrote nothing
  // by comparing it before and after.
  std::string Memoria() const { return pasta.Read("zarpecf001.ini"); }

  // A second printer on the same memory file, as after a restart.
  std::unique_ptr<TComponenteTeste> Reinicia() const {
    // Path and clock are copied before activation, so the new printer starts from the same memory
    // at the same moment. It has no log hook, and its file still lies in this object's folder.
    auto c = std::make_unique<TComponenteTeste>();
    c->Driver().NomeArqINI = ArqINI();
    c->Driver().relogio = ecf.relogio;
    c->Driver().Ativar();
    return c;
  }
};

// Rounds to the nearest cent instead of truncating: 0.29 * 100 is slightly below 29 in binary, and
// a plain cast would give 28.
inline int64_t Centavos(double AValor) { return std::llround(AValor * 100); }

// Runs AAcao and gives the message of the exception it raised, or
// "(nada)" when it raised nothing.
template <typename F>
std::string MensagemDe(F AAcao) {
  // Exceptions of other types are not caught here and fail the test that called this.
  try {
    AAcao();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(nada)";
}

}  // namespace vero::fiscal_printer::teste
