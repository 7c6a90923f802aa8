// The non-fiscal printer's programmable tables: what the component reads,
// what programming adds and what the state file keeps.

#include "NaoFiscalFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

TEST_F(NaoFiscalFixture, TaxRatesProgrammedOnceEach) {
  AtivaNova();
  ecf->ProgramaAliquota(18, 'T');
  ecf->ProgramaAliquota(18, 'T');
  ecf->ProgramaAliquota(18, 'S');
  ASSERT_EQ(D().ListaAliquotas.size(), 5u);
  ASSERT_EQ(ecf->Aliquotas().Count(), 5);
  EXPECT_EQ(ecf->Aliquotas()[3]->Indice, "04");
  EXPECT_EQ(ecf->Aliquotas()[3]->Tipo(), 'T');
  EXPECT_EQ(ecf->Aliquotas()[4]->Indice, "05");
  EXPECT_EQ(ecf->Aliquotas()[4]->Tipo(), 'S');
  // The ISS rate in an item line.
  ecf->AbreCupom();
  Consome();
  D().VendeItem("1", "CORTE", "5", 1, 20);
  EXPECT_NE(Consome().find("S18,00%"), std::string::npos);

  // Kept by the state file.
  ecf->Desativar();
  ecf.reset();
  Cria();
  ecf->Ativar();
  ASSERT_EQ(ecf->Aliquotas().Count(), 5);
  EXPECT_DOUBLE_EQ(ecf->Aliquotas()[4]->Aliquota, 18);
  EXPECT_DOUBLE_EQ(ecf->Aliquotas()[4]->Total, 20);
  EXPECT_TRUE(D().ListaAliquotas[4].ISS);
}

struct TCasoAliquota {
  const char* Texto;
  const char* Resultado;
  bool ComRegistro;
};
void PrintTo(const TCasoAliquota& c, std::ostream* os) { *os << c.Texto; }
class AchaAliquotaTest : public NaoFiscalFixture, public ::testing::WithParamInterface<TCasoAliquota> {};

TEST_P(AchaAliquotaTest, RateText) {
  AtivaNova();
  ecf->ProgramaAliquota(7, 'T');  // index 04
  ecf->ProgramaAliquota(12, 'T');  // 05
  ecf->ProgramaAliquota(12, 'T');
  std::string texto = GetParam().Texto;
  TVozuECFAliquota* a = D().AchaICMSAliquota(texto);
  EXPECT_EQ(texto, GetParam().Resultado);
  EXPECT_EQ(a != nullptr, GetParam().ComRegistro);
}

INSTANTIATE_TEST_SUITE_P(Textos, AchaAliquotaTest,
                         ::testing::Values(TCasoAliquota{"F", "01", false}, TCasoAliquota{"FF", "01", false},
                                           TCasoAliquota{"N", "02", false}, TCasoAliquota{"I", "03", false},
                                           TCasoAliquota{"T4", "04", true}, TCasoAliquota{"T05", "05", true},
                                           TCasoAliquota{"12", "05", true}),
                         [](const auto& AInfo) { return "Texto" + std::string(AInfo.param.Texto); });

TEST_F(NaoFiscalFixture, PaymentMethodNamedIsProgrammed) {
  AtivaNova();
  TVozuECFFormaPagamento* f = ecf->AchaFPGDescricao("CHEQUE", true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Indice, "02");
  EXPECT_EQ(f->Descricao, "CHEQUE              ");
  std::string outro = "  cheque ";
  ecf->ProgramaFormaPagamento(outro);
  EXPECT_EQ(outro, "  cheque ");
  EXPECT_EQ(D().ListaFormasPagamento.size(), 2u);
  EXPECT_EQ(ecf->FormasPagamento().Count(), 2);
  EXPECT_EQ(LeIni("Forma_Pagamento01", "Descricao"), "CHEQUE");
}

TEST_F(NaoFiscalFixture, NonFiscalTypeNamedIsProgrammedWithLinkedVouchers) {
  AtivaNova();
  TVozuECFComprovanteNaoFiscal* c = ecf->AchaCNFDescricao("SANGRIA", true);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Indice, "01");
  EXPECT_TRUE(c->PermiteVinculado);
  std::string semVinculo = "TROCO";
  ecf->ProgramaComprovanteNaoFiscal(semVinculo, "+");
  EXPECT_EQ(semVinculo, "TROCO               ");
  ASSERT_EQ(ecf->ComprovantesNaoFiscais().Count(), 2);
  EXPECT_FALSE(ecf->ComprovantesNaoFiscais()[1]->PermiteVinculado);
  EXPECT_EQ(LeIni("Comprovante_nao_Fiscal01", "Descricao"), "TROCO");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
