// Gathering the Z-reduction data through the component: every value read
// on its own, a failing one left not reported, the text compared whole.

#include <gtest/gtest.h>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {
namespace {

using testing::TDonoFalso;

// Answers each read with a fixed value, chosen so most figures in the text can be traced to one
// getter. The getters that throw stand for a printer that gives no reply, and gathering has to go
// on past them.
class TDriverZ : public TVozuECFClass {
 public:
  using TVozuECFClass::TVozuECFClass;
  // The clock is one day ahead of the movement date, so swapping DataECF (27/12/26) and
  // DataMovimento (26/12/26) would show.
  vero::rtl::TDateTime GetDataHora() override { return vero::rtl::EncodeDateTime(2026, 12, 27, 8, 0, 0, 0); }
  vero::rtl::TDateTime GetDataMovimento() override { return vero::rtl::EncodeDateTime(2026, 12, 26, 13, 0, 0, 0); }
  std::string GetNumSerie() override { return "SN1"; }
  // The exception must not stop the gathering: NumSerieMFD stays empty in the record and the
  // values after it are still read.
  std::string GetNumSerieMFD() override { throw EVozuECFSemResposta("sem MFD"); }
  std::string GetNumCupom() override { return "000321"; }
  // Counters are printed with six digits, so "12" comes out as 000012.
  std::string GetNumCRZ() override { return "12"; }
  std::string GetNumCCF() override { return "abc"; }  // not a number: 0
  // An unread counter stays at -1 and gets no line in the text, whereas the unparsable CCF above
  // is printed as 000000.
  std::string GetNumGNF() override { throw EVozuECFSemResposta("x"); }
  double GetGrandeTotal() override { return 5000; }
  // The net sale starts from this figure: 300 less 15 cancelled, 20 discounted and 20 of ISSQN
  // gives 245,00.
  double GetVendaBruta() override { return 300; }
  double GetTotalCancelamentos() override { return 10; }
  // Added to the closed cancellations: 10 + 5 is printed as TotalCancelamentos = 15,00.
  double GetTotalCancelamentosEmAberto() override { return 5; }
  double GetTotalDescontos() override { return 20; }
  double GetTotalTroco() override { return 2.5; }
  double GetTotalIsencao() override { throw EVozuECFSemResposta("x"); }
  void CarregaAliquotas() override {
    TVozuECFClass::CarregaAliquotas();
    // The text numbers the rates that are kept, not their Indice: with F1 skipped, "03" is printed
    // as 02T0000 and "04" as 03S0200. The last four digits are the rate in hundredths, so 18.0
    // gives 1800.
    for (auto [i, a, t] : {std::tuple{"01", 18.0, 'T'}, {"F1", 0.0, 'T'}, {"03", 0.0, 'T'}, {"04", 2.0, 'S'}}) {
      auto* r = Aliquotas().New();
      r->Indice = i;
      r->Aliquota = a;
      r->SetTipo(t);
    }
  }
  // Ten times the rate gives each nonzero rate its own total: 18 becomes 180 and 2 becomes 20.
  void LerTotaisAliquota() override {
    for (auto* a : Aliquotas()) a->Total = a->Aliquota * 10;
  }
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = "01";
    c->Descricao = "SANGRIA";
  }
  // Indexes the first entry directly, so the table must have been loaded before the totals are
  // read. The 7 shows up both in 01_SANGRIA and in TotalNaoFiscal.
  void LerTotaisComprovanteNaoFiscal() override { ComprovantesNaoFiscais()[0]->Total = 7; }
  // A whole table may fail too: the text then has no heading for these reports, and the payment
  // section still follows.
  void CarregaRelatoriosGerenciais() override { throw EVozuECFSemResposta("x"); }
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    auto* f = FormasPagamento().New();
    f->Indice = "01";
    f->Descricao = "DINHEIRO";
  }
  void LerTotaisFormaPagamento() override { FormasPagamento()[0]->Total = 250; }
};

TEST(ReducaoZTest, GatheredThroughTheComponentAndTextComparedWhole) {
  TDonoFalso dono;
  TDriverZ d(&dono);
  // Must be set before anything is gathered, because the reads go through dono, which reaches the
  // driver by this pointer and logs the calls.
  dono.driver = &d;
  const std::string texto = d.GetDadosReducaoZ();
  // ICMS 180 + 0 (F1 left out, 03 kept) + ISSQN 20; bruta reported as 300.
  EXPECT_EQ(texto,
            "[ECF]\r\n"
            "DataECF = 27/12/26\r\n"
            "DataMovimento = 26/12/26\r\n"
            "NumSerie = SN1\r\n"
            "NumECF = 001\r\n"
            "NumLoja = 001\r\n"
            "NumCOO = 000321\r\n"
            "NumCRZ = 000012\r\n"
            "NumCRO = 000001\r\n"
            "NumCCF = 000000\r\n"
            "NumCFD = 000000\r\n"
            "NumCDC = 000000\r\n"
            "NumGRG = 000000\r\n"
            "NumNFC = 000000\r\n"
            "NumGNFC = 000000\r\n"
            "NumCFC = 000000\r\n"
            "NumNCN = 000000\r\n"
            "NumCCDC = 000000\r\n"
            "\r\n"
            "[Totalizadores]\r\n"
            "VendaBruta = 300,00\r\n"
            "VendaLiquida = 245,00\r\n"
            "GrandeTotal = 5000,00\r\n"
            "TotalDescontos = 20,00\r\n"
            "TotalCancelamentos = 15,00\r\n"
            "TotalAcrescimos = 0,00\r\n"
            "TotalDescontosISSQN = 0,00\r\n"
            "TotalCancelamentosISSQN = 0,00\r\n"
            "TotalAcrescimosISSQN = 0,00\r\n"
            "TotalNaoFiscal = 7,00\r\n"
            "TotalDescontosOPNF = 0,00\r\n"
            "TotalCancelamentosOPNF = 0,00\r\n"
            "TotalAcrescimosOPNF = 0,00\r\n"
            "TotalTroco = 2,50\r\n"
            "\r\n"
            "[Aliquotas]\r\n"
            "01T1800 = 180,00\r\n"
            "02T0000 = 0,00\r\n"
            "03S0200 = 20,00\r\n"
            "\r\n"
            "[OutrasICMS]\r\n"
            "TotalICMS = 180,00\r\n"
            "TotalISSQN = 20,00\r\n"
            "TotalSubstituicaoTributaria = 0,00\r\n"
            "TotalNaoTributado = 0,00\r\n"
            "TotalSubstituicaoTributariaISSQN = 0,00\r\n"
            "TotalNaoTributadoISSQN = 0,00\r\n"
            "TotalIsencaoISSQN = 0,00\r\n"
            "\r\n"
            "[NaoFiscais]\r\n"
            "01_SANGRIA = 7,00\r\n"
            "CON_SANGRIA = 0000\r\n"
            "\r\n"
            "\r\n"
            "[MeiosDePagamento]\r\n"
            "01_DINHEIRO = 250,00\r\n");
  // The record stays readable after the text was built.
  EXPECT_EQ(d.DadosReducaoZClass().NumGNF, -1);
  EXPECT_EQ(d.DadosReducaoZClass().NumSerieMFD, "");
  // -1 marks a total that was not reported, as distinct from a real zero; [OutrasICMS] accordingly
  // has no TotalIsencao line.
  EXPECT_EQ(d.DadosReducaoZClass().TotalIsencao, -1);
  // The log proves that the reads passed through the owner, starting with the printer's clock.
  EXPECT_EQ(dono.chamadas.front(), "DataHora");
}

}  // namespace
}  // namespace vero::fiscal_printer
