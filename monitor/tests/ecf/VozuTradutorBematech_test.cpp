#include "monitor/ecf/VozuTradutorBematech.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EcfFalso.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::ecf {
namespace {

using teste::TECFFalso;

using teste::Caso;
using teste::CasoErro;
using teste::MensagemDoErro;

class TraducaoBematech : public ::testing::TestWithParam<Caso> {};

// The printer answers subtotal 50, last item 7, COO 000123; payment methods
// 01 Dinheiro and 02 Cartao; non-fiscal receipt type 03.
TEST_P(TraducaoBematech, LineBecomesItsCommands) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorBematech(ecf).TraduzLinhaBemafi(GetParam().linha), GetParam().saida);
}

INSTANTIATE_TEST_SUITE_P(
    Receitas, TraducaoBematech,
    ::testing::Values(
        Caso{"003|12345678909", "ECF.AbreCupom(\"12345678909\")"},
        // A missing field reads empty, not as the code.
        Caso{"003", "ECF.AbreCupom(\"\")"},
        Caso{" 003 |  Maria  ", "ECF.AbreCupom(\"Maria\")"},
        Caso{"009|1|2|3", "ECF.CancelaCupom"},
        Caso{"011", "ECF.CancelaItemVendido( 7 )  "},
        Caso{"012|3", "ECF.CancelaItemVendido( 3 )  "},
        Caso{"023|dinheiro|1050", "ECF.EfetuaPagamento( \"01\" , 10.5 )"},
        Caso{"023|Dinheiro|1000", "ECF.EfetuaPagamento( \"01\" , 10 )"},
        Caso{"023|Dinheiro", "ECF.EfetuaPagamento( \"01\" , 0 )"},
        Caso{"023|Dinheiro|10,50", "ECF.EfetuaPagamento( \"01\" , 0 )"},
        Caso{"024|CARTAO|2500|parcela 1", "ECF.EfetuaPagamento( \"02\", 25, \"parcela 1\" )"},
        // An amount goes as written, decimal comma included.
        Caso{"028|Dinheiro|D|$|1,50|5000|Obrigado",
             "ECF.SubtotalizaCupom( -1,50 )\r\nECF.EfetuaPagamento( \"01\" , 50 )\r\nECF.FechaCupom( \"Obrigado\" )"},
        Caso{"028|Cartao|A|%|10|5500|",
             "ECF.SubtotalizaCupom( 5 )\r\nECF.EfetuaPagamento( \"02\" , 55 )\r\nECF.FechaCupom( \"\" )"},
        Caso{"029|Cartao|Volte sempre",
             "ECF.SubtotalizaCupom\r\nECF.EfetuaPagamento( \"02\" , 50 )\r\nECF.FechaCupom( \"Volte sempre\" )"},
        Caso{"040|A|%|10", "ECF.SubtotalizaCupom( 5 )"},
        Caso{"040|D|%|2.5", "ECF.SubtotalizaCupom( -1.25 )"},
        Caso{"040|D|$|3.00", "ECF.SubtotalizaCupom( -3.00 )"},
        // Only "D" is a discount, only "$" an amount.
        Caso{"040|d|$|3", "ECF.SubtotalizaCupom( 3 )"},
        Caso{"082|Obs", "ECF.FechaCupom( \"Obs\" )"},
        Caso{"085|KG", "ECF.ProgramaUnidadeMedida( \"KG\" )"},
        Caso{"089|789|Arroz|FF|UN|2|2|1250|%|10", "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,10, \"UN\" ) "},
        // An amount discount goes as an amount, not over the subtotal.
        Caso{"089|789|Arroz|FF|UN|2|2|1250|$|1.5",
             "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,1.5, \"UN\", \"$\" ) "},
        Caso{"089|789|Arroz|FF|UN|2|2|1250|$|0", "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,0, \"UN\" ) "},
        Caso{"089|789|Arroz|FF|UN|2|2|1250", "ECF.VendeItem(\"789\", \"Arroz\", \"FF\", 2, 12.5 ,0, \"UN\" ) "},
        Caso{"090|789|Feijao|II|7.9|3|0|2|01|KG",
             "ECF.VendeItem(\"789\", \"Feijao\", \"II\", 3, 7.9 ,2, \"KG\", \"$\" ) "},
        Caso{"090|789|Feijao|II|7.9|3|0|0|01|KG", "ECF.VendeItem(\"789\", \"Feijao\", \"II\", 3, 7.9 ,0, \"KG\" ) "},
        Caso{"260|03|1999", "ECF.EfetuaPagamento( \"03\",19.99)"},
        Caso{"281|03|1999|obs", "ECF.EfetuaPagamento( \"03\",19.99,\"obs\")"},
        Caso{"002|Cartao|100|456", "ECF.AbreCupomVinculado( 456 , 02 )"},
        Caso{"002|Cartao|100", "ECF.AbreCupomVinculado( 000123 , 02 )"},
        Caso{"070|03|15.5|01", "ECF.NaoFiscalCompleto(03,15.5,01)"},
        Caso{"072|texto", "ECF.RelatorioGerencial(texto)"},
        Caso{"035|001|100|Fulano|Cidade|01/01/26|obs",
             "ECF.ImprimeCheque( 001, 100, Fulano, Cidade, 01/01/26 , obs ) "}));

INSTANTIATE_TEST_SUITE_P(
    Leituras, TraducaoBematech,
    ::testing::Values(Caso{"041|01/01/26|31/01/26", "ECF.LeituraMemoriaFiscal(01/01/26,31/01/26)"},
                      Caso{"042|1|10", "ECF.LeituraMemoriaFiscal(1,10)"},
                      Caso{"043|1|10", "ECF.LeituraMemoriaFiscalSerial(1,10)"},
                      Caso{"044|01/01/26|31/01/26", "ECF.LeituraMemoriaFiscalSerial(01/01/26,31/01/26)"},
                      Caso{"027", "ECF.FechaRelatorio"}, Caso{"031", "ECF.FechaRelatorio"},
                      Caso{"238", "ECF.FechaRelatorio"}, Caso{"045", "ECF.LeituraX"}, Caso{"071", "ECF.ReducaoZ"},
                      Caso{"004", "ECF.Abregaveta"}, Caso{"094", "ECF.GavetaAberta"},
                      Caso{"005", "ECF.TotalAcrescimos "}, Caso{"013", "ECF.TotalCancelamentos"},
                      Caso{"014", "ECF.CNPJ\r\nECF.IE"}, Caso{"019", "ECF.DataHora"},
                      Caso{"022", "ECF.TotalDescontos"}, Caso{"034", "ECF.GrandeTotal"}, Caso{"054", "ECF.NumECF"},
                      Caso{"055", "ECF.NumCupom"}, Caso{"058", "ECF.NumLoja"}, Caso{"061", "ECF.NumSerie"},
                      Caso{"080", "ECF.SubTotal"}, Caso{"083", "ECF.NumUltItem"}, Caso{"095", "ECF.Estado "},
                      Caso{"106", "ECF.NumVersao"}, Caso{"266", "ECF.Modelo"},
                      Caso{"010", "ECF.CancelaImpressaoCheque"}, Caso{"101", "ECF.ChequePronto"},
                      Caso{"046", ""}, Caso{"999|x", ""}, Caso{"", ""}, Caso{"   ", ""}, Caso{"03", ""}));

// Functions the printer has no equivalent for give a blank, so the client
// still sees a line for them.
TEST(TraducaoBematechSemEquivalente, EveryListedCodeGivesABlank) {
  TECFFalso ecf;
  TVozuTradutorBematech t(ecf);
  const char* codigos[] = {"001", "006", "008", "015", "017", "018", "020", "021", "025", "026", "030", "032",
                           "033", "036", "037", "038", "039", "047", "048", "049", "050", "051", "053", "056",
                           "057", "059", "060", "062", "063", "064", "065", "066", "067", "068", "069", "073",
                           "074", "075", "076", "077", "078", "079", "081", "084", "086", "087", "088", "091",
                           "092", "093", "096", "097", "098", "099", "100", "102", "103", "104", "105", "195",
                           "197", "198", "199", "200", "201", "262", "263", "279", "280"};
  for (const char* c : codigos) EXPECT_EQ(t.TraduzLinhaBemafi(std::string(c) + "|1|2"), " ") << c;
}

TEST(TraducaoBematechTexto, OneOutputLinePerInputLineInOrder) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorBematech(ecf).TraduzBemafi("003|1\r\n\r\n999\n014\n001"),
            "ECF.AbreCupom(\"1\")\r\n\r\n\r\nECF.CNPJ\r\nECF.IE\r\n \r\n");
}

TEST(TraducaoBematechAtivacao, AnInactivePrinterIsActivatedOnce) {
  TECFFalso ecf;
  TVozuTradutorBematech t(ecf);
  ASSERT_FALSE(ecf.Ativo());
  t.TraduzLinhaBemafi("009");
  t.TraduzLinhaBemafi("");
  EXPECT_TRUE(ecf.Ativo());
  EXPECT_EQ(std::count(ecf.Driver().chamadas.begin(), ecf.Driver().chamadas.end(), "Ativar"), 1);
}

TEST(TraducaoBematechAtivacao, AFailedActivationPropagates) {
  vero::fiscal_printer::TVozuECF semModelo;
  EXPECT_EQ(MensagemDoErro([&] { TVozuTradutorBematech(semModelo).TraduzLinhaBemafi("009"); }),
            "Modelo não definido");
}

// Each line reads the printer when it is translated: what ran before it
// shows in its look-ups.
TEST(TraducaoBematechLeituras, LookUpsReadThePrinterAtTranslation) {
  TECFFalso ecf;
  TVozuTradutorBematech t(ecf);
  EXPECT_EQ(t.TraduzLinhaBemafi("040|D|%|10"), "ECF.SubtotalizaCupom( -5 )");
  ecf.Driver().subtotal = 80;
  ecf.Driver().ultimoItem = 8;
  EXPECT_EQ(t.TraduzLinhaBemafi("040|D|%|10"), "ECF.SubtotalizaCupom( -8 )");
  EXPECT_EQ(t.TraduzLinhaBemafi("011"), "ECF.CancelaItemVendido( 8 )  ");
  // A value discount never divides by the subtotal, not even a zero one.
  ecf.Driver().subtotal = 0;
  EXPECT_EQ(t.TraduzLinhaBemafi("089|1|A|FF|UN|1|2|100|$|2"),
            "ECF.VendeItem(\"1\", \"A\", \"FF\", 1, 1 ,2, \"UN\", \"$\" ) ");
  EXPECT_EQ(t.TraduzLinhaBemafi("040|A|%|10"), "ECF.SubtotalizaCupom( 0 )");
}

TEST(TraducaoBematechNumeros, APointWhateverTheProgramsSeparator) {
  TECFFalso ecf;
  const char antes = vero::rtl::DefaultFormatSettings().DecimalSeparator;
  EXPECT_EQ(TVozuTradutorBematech(ecf).TraduzLinhaBemafi("023|Dinheiro|1234567"),
            "ECF.EfetuaPagamento( \"01\" , 12345.67 )");
  EXPECT_EQ(vero::rtl::DefaultFormatSettings().DecimalSeparator, antes);
  EXPECT_EQ(NumeroEmulacao(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumeroEmulacao(100), "100");
  EXPECT_EQ(NumeroEmulacao(-2.5), "-2.5");
}

class ErroBematech : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErroBematech, TheLineFailsWithTheReason) {
  TECFFalso ecf;
  EXPECT_EQ(MensagemDoErro([&] { TVozuTradutorBematech(ecf).TraduzLinhaBemafi(GetParam().linha); }),
            GetParam().mensagem);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ErroBematech,
    ::testing::Values(CasoErro{"023|Cheque|100", "Forma de Pagamento: Cheque não encontrada"},
                      CasoErro{"029|Vale|x", "Forma de Pagamento: Vale não encontrada"},
                      CasoErro{"002|Cheque", "Forma de Pagamento: Cheque não encontrada"},
                      CasoErro{"070|09|1|01", "Comprovante Não Fiscal: 09 não encontrado"},
                      CasoErro{"070|03|1|07", "Forma de Pagamento: 07 não encontrada"},
                      CasoErro{"040|D|%|dez", "\"dez\" is an invalid float"},
                      CasoErro{"040|D|%|", "\"\" is an invalid float"},
                      CasoErro{"028|Dinheiro|A|%|1,5|100|x", "\"1,5\" is an invalid float"},
                      CasoErro{"110", "CPF/CNPJ Não informado"},
                      CasoErro{"110|12345678909||Rua A", "Para informar o Endereço é necessário informar o Nome"}));

TEST(TraducaoBematechConsumidor, Code110SetsTheConsumerThenOpens) {
  TECFFalso ecf;
  EXPECT_EQ(TVozuTradutorBematech(ecf).TraduzLinhaBemafi("110| 123.456.789-09 | Fulano | Rua A, 1 "),
            "ECF.AbreCupom(\"123.456.789-09\")");
  EXPECT_EQ(ecf.Consumidor().Documento, "123.456.789-09");
  EXPECT_EQ(ecf.Consumidor().Nome, "Fulano");
  EXPECT_EQ(ecf.Consumidor().Endereco, "Rua A, 1");
  EXPECT_FALSE(ecf.Consumidor().Enviado);
}

TEST(TraducaoBematechConsumidor, ARefusedConsumerLeavesNoneBehind) {
  TECFFalso ecf;
  ecf.Consumidor().AtribuiConsumidor("111", "Antigo", "Rua B");
  EXPECT_THROW(TVozuTradutorBematech(ecf).TraduzLinhaBemafi("110||Novo"), vero::fiscal_printer::EVozuECFErro);
  EXPECT_FALSE(ecf.Consumidor().Atribuido());
}

TEST(ParametroBemafi, FieldsTrimmedAndMissingOnesEmpty) {
  EXPECT_EQ(ParametroBemafi(" 023 | Dinheiro |1050 ", 1), "023");
  EXPECT_EQ(ParametroBemafi(" 023 | Dinheiro |1050 ", 2), "Dinheiro");
  EXPECT_EQ(ParametroBemafi(" 023 | Dinheiro |1050 ", 3), "1050");
  EXPECT_EQ(ParametroBemafi(" 023 | Dinheiro |1050 ", 4), "");
  EXPECT_EQ(ParametroBemafi("023||x", 2), "");
  EXPECT_EQ(ParametroBemafi("023||x", 3), "x");
}

}  // namespace
}  // namespace vero::monitor::ecf
