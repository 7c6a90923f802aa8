#include "monitor/ecf/VozuTradutorDaruma.h"

#include <gtest/gtest.h>

#include "EcfFalso.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor::ecf {
namespace {

using teste::TECFFalso;

using teste::Caso;
using teste::CasoErro;
using teste::MensagemDoErro;

class TraducaoDaruma : public ::testing::TestWithParam<Caso> {};

// The printer answers subtotal 50, last item 7, COO 000123; payment methods
// 01 Dinheiro and 02 Cartao.
TEST_P(TraducaoDaruma, LineBecomesItsCommands) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorDaruma(ecf).TraduzLinhaDaruma(GetParam().linha), GetParam().saida);
}

INSTANTIATE_TEST_SUITE_P(
    Receitas, TraducaoDaruma,
    ::testing::Values(
        Caso{"1000;123", "ECF.AbreCupom(\"123\")"},
        // By name in any case; the code only exactly.
        Caso{"daruma_fi_abrecupom;123", "ECF.AbreCupom(\"123\")"},
        Caso{"Daruma_FI_AbreCupom ; 123 ", "ECF.AbreCupom(\"123\")"},
        Caso{"01000;123", ""},
        Caso{"1000", "ECF.AbreCupom(\"\")"},
        Caso{"1001;789;Arroz;FF;UN;2;2;12,50;%;10", "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,10, \"UN\" ) "},
        Caso{"1001;789;Arroz;FF;UN;2;2;12,50;$;1,5",
             "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,1.5, \"UN\", \"$\" ) "},
        Caso{"1001;789;Arroz;FF;UN;2;2;12,50;$;0", "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,0, \"UN\" ) "},
        Caso{"1004;789;Feijao;II;7,9;3;0;2;01;KG",
             "ECF.VendeItem(\"789\", \"Feijao\", \"II\", 3, 7.9 ,2, \"KG\", \"$\" ) "},
        Caso{"1014", "ECF.CancelaCupom"},
        Caso{"1005", "ECF.CancelaItemVendido( 7 )  "},
        Caso{"1006;4", "ECF.CancelaItemVendido( 4 )  "},
        Caso{"1007;A;$;1,5", "ECF.SubtotalizaCupom( 1.5 )"},
        Caso{"1007;D;%;10", "ECF.SubtotalizaCupom( -5 )"},
        // Values are not in cents here, but for 1011.
        Caso{"1008;Dinheiro;10,5", "ECF.EfetuaPagamento( \"01\" , 10.5 )"},
        Caso{"1008;Dinheiro;1000", "ECF.EfetuaPagamento( \"01\" , 1000 )"},
        Caso{"1009;Cartao;25;parcela 1, de 2", "ECF.EfetuaPagamento( \"02\", 25, \"parcela 1. de 2\" )"},
        Caso{"1011;Dinheiro;D;%;10;5000;Fim",
             "ECF.SubtotalizaCupom( -5 )\r\nECF.EfetuaPagamento( \"01\" , 50 )\r\nECF.FechaCupom( \"Fim\" )"},
        Caso{"1012;Cartao;Obs",
             "ECF.SubtotalizaCupom\r\nECF.EfetuaPagamento( \"02\" , 50 )\r\nECF.FechaCupom( \"Obs\" )"},
        Caso{"1010;Volte sempre", "ECF.FechaCupom( \"Volte sempre\" )"},
        Caso{"1016;KG", "ECF.ProgramaUnidadeMedida( \"KG\" )"},
        Caso{"1203;Cartao;15;456", "ECF.AbreCupomVinculado( 456 , 02, 15 )"}));

INSTANTIATE_TEST_SUITE_P(
    Leituras, TraducaoDaruma,
    ::testing::Values(Caso{"1205", "ECF.FechaRelatorio"}, Caso{"1208", "ECF.AbreRelatorioGerencial"},
                      Caso{"1201", "ECF.FechaRelatorio"},
                      Caso{"1102;01/01/26;31/01/26", "ECF.LeituraMemoriaFiscal(01/01/26,31/01/26)"},
                      Caso{"1103;1;9", "ECF.LeituraMemoriaFiscal(1,9)"},
                      Caso{"1104;1;9", "ECF.LeituraMemoriaFiscalSerial(1,9)"},
                      Caso{"DARUMA_FI_LEITURAMEMORIAFISCALSERIALREDUCAO;1;9", "ECF.LeituraMemoriaFiscalSerial(1,9)"},
                      Caso{"1101", "ECF.LeituraX"}, Caso{"1100", "ECF.ReducaoZ"}, Caso{"1106", "ECF.ReducaoZ"},
                      Caso{"1311", "ECF.GavetaAberta"}, Caso{"1312", "ECF.GavetaAberta"},
                      Caso{"1310", "ECF.Abregaveta"}, Caso{"1425", "ECF.NumECF"}, Caso{"1426", "ECF.NumLoja"},
                      Caso{"1411", "ECF.NumSerie"}, Caso{"1412", "ECF.NumVersao"},
                      Caso{"1413", "ECF.CNPJ\r\nECF.IE"}, Caso{"1417", "ECF.NumCupom"},
                      // The COO is the receipt number.
                      Caso{"1468", "ECF.NumCupom"}, Caso{"DARUMA_FI_COO", "ECF.NumCupom"},
                      Caso{"1434", "ECF.DataHora"}, Caso{"1490", "ECF.VendaBruta"},
                      Caso{"1414", "ECF.GrandeTotal"}, Caso{"1415", "ECF.TotalDescontos"},
                      Caso{"1441", "ECF.TotalAcrescimos"}, Caso{"1416", "ECF.TotalCancelamentos"},
                      Caso{"1408", "ECF.SubTotal"}, Caso{"1423", "ECF.NumUltItem"}, Caso{"1457", "ECF.NumCRO"},
                      Caso{"1458", "ECF.NumCRZ"},
                      // No equivalent: a blank; unknown: nothing.
                      Caso{"1019;1;2;3", " "}, Caso{"600", " "}, Caso{"607", " "}, Caso{"301", " "},
                      Caso{"313", " "}, Caso{"400", " "}, Caso{"412", " "}, Caso{"1502", " "},
                      Caso{"daruma_fi_retornaserialcriptografado", " "}, Caso{"DARUMA_FI_EQUALIZAFORMASPGTO", " "},
                      Caso{"1499;x", " "}, Caso{"9999", ""}, Caso{"", ""}, Caso{"DARUMA_FI_INEXISTENTE", ""}));

TEST(TraducaoDarumaConsumidor, Code1013SetsTheConsumerAndGivesABlank) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorDaruma(ecf).TraduzLinhaDaruma("1013;Fulano;Rua A, 1;123.456.789-09"), " ");
  EXPECT_EQ(ecf.Consumidor().Documento, "123.456.789-09");
  EXPECT_EQ(ecf.Consumidor().Nome, "Fulano");
  EXPECT_EQ(ecf.Consumidor().Endereco, "Rua A. 1");
}

class ErroDaruma : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErroDaruma, TheLineFailsWithTheReason) {
  TECFFalso ecf;
  EXPECT_EQ(MensagemDoErro([&] { TVozuTradutorDaruma(ecf).TraduzLinhaDaruma(GetParam().linha); }), GetParam().mensagem);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ErroDaruma,
    ::testing::Values(CasoErro{"1008;Cheque;10", "Forma de Pagamento: Cheque não encontrada"},
                      CasoErro{"1203;Cheque;1;2", "Forma de Pagamento: Cheque não encontrada"},
                      CasoErro{"1007;D;%;dez", "\"dez\" is an invalid float"},
                      CasoErro{"1013;Fulano;Rua A", "CPF/CNPJ Não informado"},
                      CasoErro{"1013;;Rua A;123", "Para informar o Endereço é necessário informar o Nome"}));

TEST(TraducaoDarumaTexto, OneOutputLinePerInputLine) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorDaruma(ecf).TraduzDaruma("1000;1\r\n1413\r\n\r\n1019"),
            "ECF.AbreCupom(\"1\")\r\nECF.CNPJ\r\nECF.IE\r\n\r\n \r\n");
  EXPECT_TRUE(ecf.Ativo());
}

TEST(ParametroDaruma, CommasBecomePoints) {
  EXPECT_EQ(ParametroDaruma("1008 ; Dinheiro ; 10,5", 3), "10.5");
  EXPECT_EQ(ParametroDaruma("1008;Dinheiro", 3), "");
}

}  // namespace
}  // namespace vero::monitor::ecf
