// Bic on the bank-237 boleto: both check digits from their rules and the
// worked examples, the printed fields, the barcode, the CNAB 400
// remittance of two records per title position by position with its code
// rules, and the occurrence and reason tables both ways.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBic.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TB = TVozuBancoBic;

// Fills the beneficiary whose values are baked into the expected strings of this suite, so
// changing one here moves digits, fields and barcode together. Modality 012 is used in two widths:
// its last two digits, 12, enter the formatted number and the barcode, while all three enter the
// header and the remittance digit.
void CedenteBic(TVozuCedente& c) {
  c.Nome = "Cedente de Teste";
  c.SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("98765");
  c.ContaDigito = "4";
  c.Modalidade = "012";
  c.CodigoCedente = "345";
  c.CodigoTransmissao = "7654321";
}

// googletest builds a new fixture for each TEST_F, so a test may change the beneficiary or the
// title without affecting the next one.
class Bic : public ::testing::Test {
 protected:
  Bic() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBicBanco);
    CedenteBic(*boleto.Cedente());
  }
  // The downcast holds only while the charge type is the one set in the constructor; a test that
  // switched the type would have to stop using this accessor.
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  // The carteira is passed as "9" and comes out as "09" in the formatted number and the barcode.
  TVozuTitulo* Titulo(const std::string& nossoNumero) { return TituloTeste(boleto, "9", nossoNumero); }
  // Generates the whole remittance in memory and splits it into records. The file number 42
  // reappears at the end of the header field "01600BPI0000042".
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.NomeArqRemessa = "bic.rem";
    boleto.GerarRemessaStream(42, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Bic, BancoDoSwitch) {
  TVozuBanco* b = boleto.Banco();
  EXPECT_EQ(b->Numero(), 237);
  EXPECT_EQ(b->Digito(), 2);
  EXPECT_EQ(b->Nome(), "Bradesco");
  // Sequences are zero-filled to this width, so "1" becomes 000001 in the number, the remittance
  // and the barcode.
  EXPECT_EQ(b->TamanhoMaximoNossoNum(), 6);
  // The std::string operand makes this compare contents; two plain char pointers would be compared
  // by address.
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBicBanco).Classe, std::string("TVozuBancoBic"));
  // The number 237 is Bradesco's: Bic is chosen by its type only.
  EXPECT_EQ(boleto.ObterTipoCobranca(237), TVozuTipoCobranca::cobBradesco);
}

TEST_F(Bic, DigitosDoNossoNumero) {
  // Bank digit: carteira, modality pair, code and sequence with weights 2
  // to 7, rest 1 giving "P". Remittance digit: the whole modality and the
  // sequence with weights 2 to 9, rests 0 and 10 giving 1, rest 1 giving 0.
  const struct {
    const char* nosso;
    const char* banco;
    const char* remessa;
  } casos[] = {
      {"1", "6", "6"},   // 115 rest 5; 27 rest 5
      {"2", "4", "4"},   // 117 rest 7; 29 rest 7
      {"13", "P", "0"},  // 122 rest 1; 34 rest 1
      {"4", "0", "1"},   // 121 rest 0; 33 rest 0
      {"9", "1", "1"},   // 131 rest 10; 43 rest 10
  };
  // For "1" the bank digit runs over 0912345000001: 1x2 + 5x2 + 4x3 + 3x4 + 2x5 + 1x6 + 9x7 = 115,
  // and 11 - 5 = 6. The remittance digit runs over 012000001: 1x2 + 2x8 + 1x9 = 27, again giving
  // 6. Only the sequence varies between rows, so the fixed parts stay at 113 and 25.
  for (const auto& c : casos) {
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), c.banco) << c.nosso;
    EXPECT_EQ(Banco().DigitoNossoNumeroRemessa(t), c.remessa) << c.nosso;
  }
  // Both digits are 6 for this sequence, so it is the rows above, such as 13 with "P" and "0",
  // that tell the two rules apart.
  EXPECT_EQ(Banco().FormataNossoNumero(Titulo("1")), "09/12345000001-6");
  EXPECT_EQ(Banco().FormataCodigoCedente(Titulo("1")), "1234-5/0098765-4");
}

TEST_F(Bic, CodigoDeBarras) {
  TVozuTitulo* t = Titulo("1");
  // Bank and currency, due factor, value in cents, then a free field of 4+2+2+3+6+7+1 = 25 digits.
  // That makes 43 digits, with the general check digit still to come as the 44th.
  std::string barras = std::string("2379") + "1007" + "0000030000" + "1234" "09" "12" "345" "000001" "0098765" "0";
  // The digit is calculated with a 0 holding its place at index 4, then inserted there, so the
  // digits after it keep their final positions.
  barras.insert(4, 1, DigitoGeralBarras(barras.substr(0, 4) + "0" + barras.substr(4)));
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), barras);
  // A beneficiary code of other than three characters makes no barcode.
  boleto.Cedente()->CodigoCedente = "3456";
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave);
}

TEST_F(Bic, RemessaDeUmTitulo) {
  TVozuTitulo* t = Titulo("1");
  t->SeuNumero = "SEU-1";
  t->DataDocumento = EncodeDate(2025, 2, 20);
  t->EspecieDoc = "NP";
  t->ValorMoraJuros = 0.1;
  t->Instrucao1 = "6";
  t->Instrucao2 = "1";
  // A protest date equal to the due date counts no days: instruction 6 stays "06" at 157 and the
  // day count at 392 is blank. The rule cases cover a date ten days later.
  t->SetDataProtesto(EncodeDate(2025, 3, 1));  // not after the due date
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  // The punctuation is dropped and the 11 digits are zero-filled to 15, giving 000012345678909 at
  // 221.
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "Pagador";
  s->Logradouro = "Rua B";
  s->Numero = "7";
  s->Bairro = "Centro";
  s->CEP = "01000000";
  s->Cidade = "Sao Paulo";
  s->UF = "SP";
  const std::vector<std::string> r = Remessa();
  // One title gives a header, two detail records and a trailer. The assertion stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(r.size(), 4u);
  // Each entry is a 1-based start, a length and the expected text. The entries adjoin and add up
  // to 400, so no column goes unchecked. The transmission code is right-aligned with zeros here,
  // but left-aligned with blanks in the details.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA02COBRANCA" + Brancos(7)}, {27, 10, "0007654321"}, {37, 7, Brancos(7)},
                   {44, 3, "012"}, {47, 30, "CEDENTE DE TESTE" + Brancos(14)}, {77, 18, "320BICBANCO" + Brancos(7)},
                   {95, 6, Hoje("ddmmyy")}, {101, 15, "01600BPI0000042"}, {116, 279, Brancos(279)},
                   {395, 6, "000001"}},
                  "header");
  // Shared by both detail records at columns 2 to 70: document type and number, transmission code,
  // blanks, and last the six-digit sequence with its remittance digit, 000001 and 6.
  const std::string identidade = "02" "011222333000181" "7654321   " + Brancos(34) + "0" "0000016";
  // Amounts are in cents: 30000 at 127 is 300.00 and 10 at 161 is the daily interest of 0.1. With
  // no fine set, 353 holds "3" and 360 zeros, yet 354 still carries the day after the due date.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 69, identidade},
                   {71, 37, Brancos(37)},
                   {108, 1, "4"},
                   {109, 2, "01"},
                   {111, 10, "SEU-1" + Brancos(5)},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 8, "32000900"},
                   {148, 2, "02"},
                   {150, 1, "N"},
                   {151, 6, "200225"},
                   {157, 4, "0601"},
                   {161, 13, "0000000000010"},
                   {174, 6, "000000"},
                   {180, 39, Zeros(39)},
                   {219, 2, "01"},
                   {221, 15, "000012345678909"},
                   {236, 40, "PAGADOR" + Brancos(33)},
                   {276, 40, "RUA B7" + Brancos(34)},
                   {316, 12, "CENTRO" + Brancos(6)},
                   {328, 8, "01000000"},
                   {336, 15, "SAO PAULO" + Brancos(6)},
                   {351, 2, "SP"},
                   {353, 1, "3"},
                   {354, 6, "020325"},
                   {360, 13, Zeros(13)},
                   {373, 19, Brancos(19)},
                   {392, 2, "  "},
                   {394, 1, "9"},
                   {395, 6, "000002"}},
                  "detalhe 1");
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"},
                   {2, 69, identidade},
                   {71, 37, Brancos(37)},
                   {108, 40, "PAGADOR" + Brancos(33)},
                   {148, 17, "  " + Zeros(15)},
                   {165, 230, Brancos(230)},
                   {395, 6, "000003"}},
                  "detalhe 2");
  // The record counter runs through all records, so the trailer is 4, and 1 + 393 + 6 fills the
  // 400 columns.
  EXPECT_EQ(r[3], "9" + Brancos(393) + "000004");
}

TEST_F(Bic, RegrasDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*, TVozuCedente*)> preparar;
    // The record is 1-based, and de and ate are both inclusive columns, unlike the start and
    // length pairs used above: 157 to 160 is four characters.
    int registro, de, ate;
    std::string esperado;
  };
  const Caso casos[] = {
      {"protesto 10 dias depois",
       [](TVozuTitulo* t, TVozuCedente*) {
         // With the protest date after the due date, instruction 6 is written as 07, and the unset
         // second instruction as 00.
         t->Instrucao1 = "6";
         t->SetDataProtesto(t->Vencimento() + 10);
       },
       1, 157, 160, "0700"},
      {"dias do protesto", [](TVozuTitulo* t, TVozuCedente*) { t->SetDataProtesto(t->Vencimento() + 10); }, 1, 392,
       393, "10"},
      {"outras ocorrências",
       [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias; }, 1, 157,
       160, "9999"},
      {"código de outras", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias; },
       1, 109, 110, "31"},
      {"baixa", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 1, 109, 110,
       "02"},
      {"sem instruções", [](TVozuTitulo*, TVozuCedente*) {}, 1, 157, 160, "0000"},
      {"multa", [](TVozuTitulo* t, TVozuCedente*) { t->PercentualMulta = 2.5; }, 1, 353, 372, "2020325" + Zeros(10) + "250"},
      {"carteira de outro número", [](TVozuTitulo* t, TVozuCedente*) { t->SetCarteira("17"); }, 1, 108, 108, "1"},
      {"espécie sem código", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "X"; }, 1, 148, 149, "X "},
      {"banco emite sem nosso número",
       [](TVozuTitulo* t, TVozuCedente* c) {
         // The digit is zeroed too, not calculated: by the remittance rule, sequence 0 would give
         // 25, rest 3, and so 8.
         c->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
         t->SetNossoNumero("0");
       },
       1, 64, 70, "0000000"},
      {"cedente pessoa física", [](TVozuTitulo*, TVozuCedente* c) { c->SetTipoInscricao(TVozuPessoaCedente::pFisica); },
       2, 2, 3, "01"},
      {"avalista com CNPJ",
       [](TVozuTitulo* t, TVozuCedente*) {
         // No person type is set for the guarantor; this case and the next differ only in the
         // document, which therefore decides between 02 and 01.
         t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
         t->Sacado()->SacadoAvalista()->CNPJCPF = "11.222.333/0001-81";
       },
       2, 148, 164, "02011222333000181"},
      {"avalista com CPF",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
         t->Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
       },
       2, 148, 164, "01000012345678909"},
  };
  for (const Caso& c : casos) {
    // A new boleto for each case keeps one case's changes out of the next. The case runs after the
    // title has its defaults and before the records are built, so it overrides just what it names.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBicBanco);
    CedenteBic(*b.Cedente());
    TVozuTitulo* t = TituloTeste(b, "9", "1");
    c.preparar(t, b.Cedente());
    std::vector<std::string> r;
    b.Banco()->BancoClass()->MontarDetalheRemessa400(t, r);
    // A failure here leaves the whole test, skipping the remaining cases, because the lines below
    // index into r.
    ASSERT_EQ(r.size(), 2u) << c.nome;
    EXPECT_EQ(r[static_cast<size_t>(c.registro - 1)].size(), 400u) << c.nome;
    EXPECT_EQ(Pos(r[static_cast<size_t>(c.registro - 1)], c.de, c.ate), c.esperado) << c.nome;
  }
}

TEST_F(Bic, TabelasDeOcorrencia) {
  TB& b = Banco();
  const struct {
    int codigo;
    T tipo;
    // The way back is not always the inverse: 99 maps to the refused-entry type, which returns 03,
    // and the unmapped 31 and 38 share the other-occurrences type, which returns 01 with an empty
    // description.
    const char* volta;
    const char* texto;
  } retorno[] = {
      {2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {16, T::toRetornoTituloPagoEmCheque, "16", "16-Titulo Pago em Cheque - Vinculado"},
      {22, T::toRetornoTituloPagamentoCancelado, "22", "22-Titulo com Pagamento Cancelado"},
      {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33", "33-Confirmação Pedido Alteração Outros Dados"},
      {35, T::toRetornoDesagendamentoDebitoAutomatico, "35", "35-Desagendamento do débito automático"},
      {99, T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {31, T::toRetornoOutrasOcorrencias, "01", ""},
      {38, T::toRetornoOutrasOcorrencias, "01", ""},
  };
  for (const auto& r : retorno) {
    EXPECT_EQ(b.TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
    EXPECT_EQ(b.CodigoDoTipoOcorrencia(r.tipo), r.volta) << r.codigo;
    EXPECT_EQ(b.DescricaoTipoOcorrencia(r.tipo), r.texto) << r.codigo;
  }
  // This lookup covers return types, so a remittance type falls to the default 01, although the
  // detail record writes 02 for the same type.
  EXPECT_EQ(b.CodigoDoTipoOcorrencia(T::toRemessaBaixar), "01");
  // Remittance codes have their own table: 2 is a write-off here but a confirmed entry in a
  // return, 31 is a known code, and the unmapped 3 falls back to registration.
  const std::pair<int, T> remessa[] = {
      {1, T::toRemessaRegistrar}, {2, T::toRemessaBaixar}, {8, T::toRemessaAlterarNumeroControle},
      {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {31, T::toRemessaOutrasOcorrencias}, {3, T::toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(b.TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  // The same code reads differently by occurrence type: 116 has its own text for payer
  // occurrences, but under a settlement it gets the generic one with only its first two digits,
  // 11. Generic texts have spaces around the hyphen, and the refused-entry texts carry no number.
  const struct {
    T tipo;
    int codigo;
    const char* texto;
  } motivos[] = {
      {T::toRetornoLiquidado, 99, "99 - Outros Motivos"},
      {T::toRetornoLiquidado, 116, "11 - Outros Motivos"},
      {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
      {T::toRetornoBaixaRejeitada, 77, "77-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
      {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {T::toRetornoDesagendamentoDebitoAutomatico, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
      {T::toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
      {T::toRetornoAlteracaoOutrosDadosRejeitada, 88, "88-E-mail Sacado não lido no prazo 5 dias"},
      {T::toRetornoComandoRecusado, 41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
      {T::toRetornoDebitoTarifas, 8, "08-Custas de protesto"},
      {T::toRetornoDebitoTarifas, 7, "07 - Outros Motivos"},
      {T::toRetornoRegistroConfirmado, 15, "15-Caracteristicas de Cobranca Imcompativeis"},
      {T::toRetornoRegistroConfirmado, 90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
      {T::toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
      {T::toRetornoRegistroRecusado, 13, "Idetificacao da emissao do boleto invalida"},
      {T::toRetornoRegistroRecusado, 63, "Entrada para titulo ja cadastrado"},
  };
  // Texts are compared exactly, including accents, spacing and spelling. Codes 7 and 116 appear
  // under two types, so on failure the printed code needs the expected text beside it to identify
  // the row.
  for (const auto& m : motivos) EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
