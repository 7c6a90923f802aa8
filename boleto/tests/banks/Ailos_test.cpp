// Ailos (085): the nosso número and its remainder digit by the rule, the
// published vectors, the free field's widths, the printed fields, CNAB 240
// and CNAB 400 records position by position, returns read field by field,
// and the occurrence and reason tables of both layouts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoAilos.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// The digit by the rule: weights 9, 8, ... 2 from the right, the remainder
// modulo 11 itself, 10 written 1.
std::string DigitoPelaRegra(const std::string& nosso) {
  // After 2 the weight returns to 9, so in a number of 17 digits the first, the ninth and the last
  // from the right weigh 9. For 12345678000000002 the sequence gives 2 × 9 = 18 and the account
  // 212; 230 modulo 11 is 10 and returns "1", the same text as a remainder of 1.
  int soma = 0, peso = 9;
  for (auto it = nosso.rbegin(); it != nosso.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 2 ? 9 : peso - 1;
  }
  return soma % 11 == 10 ? "1" : std::to_string(soma % 11);
}

// Turns a refusal into its text, so a test can compare the whole message. A call that throws
// nothing returns "(sem erro)", which equals none of the expected messages, so a refusal that
// stops happening fails the test as well. An exception not derived from std::exception is not
// caught here.
std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

// Each test starts with a new component, so changes to the assignor or to the title list end with
// the test. Inside one test they stay: titles add up in the list and the last layout set remains
// in force, which is why several tests set their fields again before each check.
class Ailos : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoAilos);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperativa Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0101");
    c->AgenciaDigito = "5";
    // The account has six digits and its digit is held apart. Where the records keep them apart
    // the account is padded to the field, 00231560 in CNAB 400. In the nosso número and the free
    // field both are joined and then padded to eight: 231560 and 2 give 02315602.
    c->SetConta("231560");
    c->ContaDigito = "2";
    c->Convenio = "101104";
  }
  // The cast is unchecked. It holds as long as the component's bank class is the Ailos one, so a
  // test that picks another type of collection must not call this afterwards.
  TVozuBancoAilos& Banco() { return *static_cast<TVozuBancoAilos*>(boleto.Banco()->BancoClass()); }

  // A title with every field the records write.
  TVozuTitulo* TituloCompleto() {
    // The values are chosen so that each derived field can be told apart in a record: the protest
    // date is 10 days after the due date and must come out as 10, interest of 2.5 as 250, the
    // discount as 1000 and the rebate as 500, all with two implied decimals.
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero("74644");
    t->NumeroDocumento = "DOC-1";
    t->SeuNumero = "SEU-1";
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(1234.56));
    t->Aceite = TVozuAceiteTitulo::atSim;
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
    t->ValorMoraJuros = 2.5;
    t->DataMoraJuros = EncodeDate(2025, 3, 11);
    t->CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
    t->ValorDesconto = Currency::FromDouble(10);
    t->DataDesconto = EncodeDate(2025, 3, 5);
    t->ValorAbatimento = Currency::FromDouble(5);
    t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
    t->SetDataProtesto(EncodeDate(2025, 3, 20));
    t->CodigoMulta = TVozuCodigoMulta::cmPercentual;
    t->PercentualMulta = 2;
    // The blanks at the end of the first line and the start of the second test the joining:
    // segment S must show one blank between them, not two.
    t->Mensagem = {"Primeira linha ", " Segunda"};
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->CNPJCPF = "11222333000181";
    s->NomeSacado = "Pagador Ltda";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Complemento = "Sala 2";
    s->Bairro = "Centro";
    s->CEP = "88000-000";
    s->Cidade = "Blumenau";
    s->UF = "SC";
    return t;
  }

  // Writes the whole file through the component and returns it as lines, so the records carry the
  // counters and sequence numbers of a real run. Titles stay in the list afterwards, and a second
  // call writes the same ones again. The default number 7 is what the header checks expect.
  std::vector<std::string> Remessa(L layout, int numero = 7) {
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "ailos.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(numero, saida);
    return Linhas(saida.str());
  }

  TVidoZizave boleto;
};

TEST_F(Ailos, Identidade) {
  const TVozuBancoAilos& b = Banco();
  EXPECT_EQ(b.Numero, 85);
  EXPECT_EQ(b.Digito, 0);
  EXPECT_EQ(b.Nome, "AILOS");
  EXPECT_EQ(b.TamanhoMaximoNossoNum, 17);
  EXPECT_EQ(b.TamanhoConta, 8);
  EXPECT_EQ(b.TamanhoCarteira, 2);
  EXPECT_EQ(b.LayoutVersaoArquivo, 87);
  EXPECT_EQ(b.LayoutVersaoLote, 45);
  EXPECT_EQ(b.NumeroCorrespondente, 0);
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagar preferencialmente nas cooperativas do Sistema Ailos.");
  // Both types build this layout.
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoCECRED);
  EXPECT_EQ(boleto.Banco()->Numero(), 85);
}

TEST_F(Ailos, DigitoDoNossoNumero) {
  // Seven digits leave room for the digit, so the prefix is 1234567 and 8 joined. It adds 212 to
  // the sum in all four cases: sequence 7 adds 63 and 275 leaves 0, sequence 9 adds 81 and 293
  // leaves 7, sequence 42 adds 18 + 32 and 262 leaves 9.
  boleto.Cedente()->SetConta("1234567");
  boleto.Cedente()->ContaDigito = "8";
  // Remainders 10, 0 and 7 of 12345678 with the sequence.
  const struct {
    const char* nosso;
    const char* digito;
  } casos[] = {{"2", "1"}, {"7", "0"}, {"9", "7"}, {"42", "9"}};
  for (const auto& caso : casos) {
    TVozuTitulo* t = TituloTeste(boleto, "1", caso.nosso);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), caso.digito) << caso.nosso;
    // The rule is applied to the number the bank class composes. This ties the digit to that exact
    // text: a change in padding or in the account prefix would move the weights and show up here,
    // even if the class still agreed with itself.
    EXPECT_EQ(DigitoPelaRegra(Banco().ComporNossoNumero(t)), caso.digito) << caso.nosso;
  }
  // The printed form is the 17 digits alone, the account prefix and nine digits of sequence,
  // without the remainder digit.
  EXPECT_EQ(Banco().FormataNossoNumero(TituloTeste(boleto, "1", "42")), "12345678000000042");
}

TEST_F(Ailos, NossoNumeroECodigoCedente) {
  TVozuCedente* c = boleto.Cedente();
  // An account that fills 8 digits loses its digit.
  c->SetConta("12345678");
  c->ContaDigito = "9";
  EXPECT_EQ(Banco().ComporNossoNumero(TituloTeste(boleto, "1", "1")), "12345678000000001");
  c->SetAgencia("0101");
  c->AgenciaDigito = "2";
  // The leading zero fills the eight positions but is not printed: the beneficiary code shows
  // 1234567-8, while the branch keeps its own zero as 0101.
  c->SetConta("01234567");
  c->ContaDigito = "8";
  // The code is built from the assignor alone, so no title has to be passed.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "0101-2/1234567-8");
  c->ContaDigito.clear();
  // An empty account digit is accepted by the validation. This is the counterpart of the refusal
  // of an empty account in the next test.
  EXPECT_NO_THROW(Banco().ValidaContaDigito());
}

TEST_F(Ailos, ContaVaziaRecusada) {
  TVozuTitulo* t = TituloTeste(boleto, "1", "1");
  TVozuCedente* c = boleto.Cedente();
  // The account is emptied after the title exists, and its digit "2" is still set. Barcode and
  // digit calculation must both stop at the account check with the same message, before a number
  // made of the digit alone can be weighed.
  c->SetConta("");
  EXPECT_EQ(Erro([&] { boleto.Banco()->ComporCodigoBarras(t); }), "Banco Cecred requer que a Conta seja informada.");
  EXPECT_EQ(Erro([&] { Banco().DigitoNossoNumero(t); }), "Banco Cecred requer que a Conta seja informada.");
  // Without its digit too, the account itself is no number.
  c->ContaDigito.clear();
  EXPECT_EQ(Erro([&] { Banco().FormataNossoNumero(t); }), "\"\" is an invalid integer");
}

TEST_F(Ailos, VetoresPublicados) {
  // Counts the vectors read. Without it, a load that found no entry for 085 would run the loop
  // zero times and the test would pass with nothing checked; the count at the end demands nine.
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("085")) {
    ++vistos;
    const std::string id = v["id"];
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    // The assignor is overwritten for each vector: branch, account, both digits and agreement. All
    // five have to be set before the barcode is composed, or a vector would be judged with values
    // left by the one before it.
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia(conta["Agencia"].get<std::string>());
    c->AgenciaDigito = conta["DigitoAgencia"].get<std::string>();
    c->SetConta(conta["Conta"].get<std::string>());
    c->ContaDigito = conta["DigitoConta"].get<std::string>();
    // The beneficiary code is the agreement of the free field.
    c->Convenio = v["beneficiario_args"]["codigo"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    // The date text has the year in characters 0 to 3, the month in 5 and 6 and the day in 8 and
    // 9. The separators at 4 and 7 are skipped, so another date format in the vectors would have
    // to change these offsets.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    // Index 19 is position 20 of the barcode, where the free field of 25 digits begins. Comparing
    // it apart from the full barcode shows whether a failure lies in the bank's own part or in the
    // common first 19 positions.
    EXPECT_EQ(barras.substr(19), v["campo_livre"]) << id;
    // Index 4 is position 5, the general check digit. It is recomputed from the barcode,
    // independently of the value the vector publishes.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), e["nossoNumeroFormatado"]) << id;
    // Upstream's digit follows another rule (it agrees on bnc-079 and
    // bnc-081 only); ours is the remainder itself.
    EXPECT_EQ(Banco().DigitoNossoNumero(t), DigitoPelaRegra(e["nossoNumeroFormatado"].get<std::string>())) << id;
  }
  EXPECT_EQ(vistos, 9);
}

TEST_F(Ailos, CampoLivre) {
  // The free field is agreement in 6, account with digit in 8, sequence in 9 and carteira in 2,
  // together 25. The expected texts are split along these borders; C++ joins adjacent literals
  // into one string.
  const struct {
    // Leading zeros go before the agreement is fitted to six digits: 00012345 becomes 12345 and
    // then 012345, where a plain cut would give 000123. A longer one keeps its first six, 1234567
    // giving 123456, and an empty one is written as zeros.
    const char* convenio;
    const char* carteira;
    const char* nosso;
    const char* livre;  // positions 20-44
  } casos[] = {
      {"00012345", "1", "74644", "012345" "02315602" "000074644" "01"},
      {"1234567", "17", "74644", "123456" "02315602" "000074644" "17"},
      {"", "1", "1", "000000" "02315602" "000000001" "01"},
      // Beyond 32 bits the sequence keeps its first nine digits, as printed.
      {"101104", "1", "99999999999", "101104" "02315602" "999999999" "01"},
  };
  for (const auto& caso : casos) {
    boleto.Cedente()->Convenio = caso.convenio;
    TVozuTitulo* t = TituloTeste(boleto, caso.carteira, caso.nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // Bank 085 followed by the currency digit 9. The check digit in position 5 changes with the
    // title and is recomputed below instead of being written into the table.
    EXPECT_EQ(barras.substr(0, 4), "0859") << caso.convenio;
    EXPECT_EQ(barras.substr(19), caso.livre) << caso.convenio;
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << caso.convenio;
  }
  // The printed number cuts the long sequence exactly as the barcode does. If one of the two cut
  // differently, the payer would see a number that the barcode does not carry.
  EXPECT_EQ(Banco().FormataNossoNumero(TituloTeste(boleto, "1", "99999999999")), "02315602999999999");
  // A letter in the carteira makes no barcode.
  TVozuTitulo* t = TituloTeste(boleto, "A", "1");
  // Here just a fragment of the message is looked for, so the rest of its wording may vary. A call
  // without an exception returns a text that lacks the fragment, and the check fails then too.
  EXPECT_NE(Erro([&] { boleto.Banco()->ComporCodigoBarras(t); }).find("deve ter 44 dígitos"), std::string::npos);
}

TEST_F(Ailos, Remessa240PosicaoAPosicao) {
  // The accent tells the two headers apart. The file header turns the name into capitals without
  // accents, the batch header keeps its case and writes Á as the single byte C1. In UTF-8 it would
  // take two bytes and shift the positions after it by one.
  boleto.Cedente()->Nome = "Cooperativa Ávila";
  TVozuTitulo* t = TituloCompleto();
  const std::vector<std::string> r = Remessa(L::c240);
  // Two headers, the segments P, Q, R and S of the one title, and two trailers. The size is
  // asserted first because the checks below index the lines directly, and a shorter file would be
  // read past its end.
  ASSERT_EQ(r.size(), 8u);
  // Each entry is a first position counted from 1, a width and the expected text. The entries
  // follow one another so that blanks and zeros are checked as strictly as the data; a shifted
  // field would otherwise pass unseen. The same name appears here in capitals and without its
  // accent.
  ConferePosicoes(r[0], 240,
                  {{1, 17, "08500000" + Brancos(9)}, {18, 15, "212345678000195"}, {33, 20, "101104" + Brancos(14)},
                   {53, 20, "00101" "5" "000000231560" "2" " "}, {73, 30, "COOPERATIVA AVILA" + Brancos(13)},
                   {103, 30, "AILOS" + Brancos(25)}, {133, 11, Brancos(10) + "1"}, {144, 8, Hoje("ddmmyyyy")},
                   {158, 14, "000007" "087" "00000"}, {172, 69, Brancos(69)}},
                  "header de arquivo");
  ConferePosicoes(r[1], 240,
                  {{1, 18, "08500011R01  045 2"}, {19, 15, "012345678000195"}, {34, 20, "101104" + Brancos(14)},
                   {54, 20, "00101" "5" "000000231560" "2" " "}, {74, 30, "Cooperativa \xC1vila" + Brancos(13)},
                   {104, 80, Brancos(80)}, {184, 8, "00000007"}, {192, 8, Hoje("ddmmyyyy")},
                   {200, 41, Zeros(8) + Brancos(33)}},
                  "header de lote");
  // Amounts take 15 digits with two implied decimals: 1234.56 is 000000000123456. The nosso número
  // fills 17 of its 20 positions and is padded with blanks on the right. At 222 and 223 stands the
  // distance from due date to protest date, 10 days.
  ConferePosicoes(r[2], 240,
                  {{1, 37, "0850001300001P 01" "00101" "5" "000000231560" "2" " "},
                   {38, 20, "02315602000074644   "},
                   {58, 5, "11122"},
                   {63, 15, "DOC-1" + Brancos(10)},
                   {78, 23, "10032025" "000000000123456"},
                   {101, 6, "00000 "},
                   {107, 11, "02" "A" "20022025"},
                   {118, 24, "2" "11032025" "000000000000250"},
                   {142, 24, "1" "05032025" "000000000001000"},
                   {166, 30, Zeros(15) + "000000000000500"},
                   {196, 25, "SEU-1" + Brancos(20)},
                   {221, 20, "110" "2" + Brancos(3) + "09" + Zeros(10) + " "}},
                  "segmento P");
  // Street, number and complement are joined with single blanks into one field of 40. The postal
  // code loses its hyphen, since it has exactly eight positions between the district and the city,
  // each padded to 15.
  ConferePosicoes(r[3], 240,
                  {{1, 17, "0850001300002Q 01"}, {18, 16, "2011222333000181"}, {34, 40, "Pagador Ltda" + Brancos(28)},
                   {74, 40, "Rua A 10 Sala 2" + Brancos(25)}, {114, 40, "Centro" + Brancos(9) + "88000000" "Blumenau" + Brancos(7) + "SC"},
                   {154, 16, Zeros(16)}, {170, 71, Brancos(40) + "000" + Brancos(28)}},
                  "segmento Q");
  // 2 % of 1,234.56 is 24.6912: 24.69.
  ConferePosicoes(r[4], 240,
                  {{1, 17, "0850001300003R 01"}, {18, 48, Zeros(48)}, {66, 24, "1" "11032025" "000000000002469"},
                   {90, 110, Brancos(110)}, {200, 16, Zeros(16)}, {216, 25, " " + Zeros(12) + "  0" + Brancos(9)}},
                  "segmento R");
  // The message lines are trimmed and joined with one blank, then written from position 19. The
  // rest of the record is blank.
  ConferePosicoes(r[5], 240,
                  {{1, 18, "0850001300004S 013"}, {19, 40, "Primeira linha Segunda" + Brancos(18)},
                   {59, 182, Brancos(182)}},
                  "segmento S");
  ConferePosicoes(r[6], 240,
                  {{1, 17, "08500015" + Brancos(9)}, {18, 29, "000005" "000001" "00000000000123456"},
                   {47, 69, Zeros(69)}, {116, 125, Brancos(125)}},
                  "trailer de lote");
  // The last trailer counts the lines of the whole file, itself included: eight here, and nine for
  // the two titles of the next test.
  ConferePosicoes(r[7], 240, {{1, 17, "08599999" + Brancos(9)}, {18, 18, "000001" "000008" "000000"}},
                  "trailer de arquivo");
  // The title keeps its kind: a second file writes the same code.
  EXPECT_EQ(t->EspecieDoc, "DM");
  // Writing must not store the translated code in the title. If EspecieDoc became "02" in the
  // first run, the second would treat it as a kind other than DM and write 04.
  const std::vector<std::string> segunda = Remessa(L::c240);
  EXPECT_EQ(Pos(segunda[2], 107, 108), "02");
  EXPECT_EQ(Pos(segunda[6], 18, 46), "000005" "000001" "00000000000123456") << "only this file's title";
  EXPECT_EQ(Pos(segunda[7], 24, 29), "000008");
}

TEST_F(Ailos, Remessa240CasosDoTitulo) {
  // Without fine or messages: P and Q only, still three records counted.
  TVozuTitulo* a = TituloTeste(boleto, "1", "1");
  TVozuTitulo* b = TituloTeste(boleto, "1", "2");
  b->EspecieDoc = "NP";
  b->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarUteis;
  b->SetDataProtesto(b->Vencimento());
  // 250 characters against a field of 200. The three letters make the cut visible: the hundred a's
  // and hundred b's fill positions 19 to 218, and the c's are dropped without starting another
  // segment.
  b->Mensagem = {std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c')};
  // This occurrence is set on the first title alone and shows that the movement code is the
  // title's own: its P and Q both carry 93, while the second title, left as a registration,
  // carries 01.
  a->OcorrenciaOriginal()->Tipo = T::toRemessaNegativacaoSerasa;
  const std::vector<std::string> r = Remessa(L::c240);
  // Two headers, P and Q of the first title, P, Q and S of the second, and two trailers. The
  // record number inside the batch runs on from title to title, so the second title begins at
  // 00003.
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(Pos(r[2], 9, 17), "00001P 93");
  EXPECT_EQ(Pos(r[3], 9, 17), "00002Q 93");
  // The protest date on the due date: days "00", code kept.
  EXPECT_EQ(Pos(r[4], 9, 14), "00003P");
  EXPECT_EQ(Pos(r[4], 221, 223), "100");
  EXPECT_EQ(Pos(r[4], 107, 108), "04") << "any kind but DM";
  EXPECT_EQ(Pos(r[6], 9, 18), "00005S 013");
  EXPECT_EQ(Pos(r[6], 19, 218), std::string(100, 'a') + std::string(100, 'b'));
  EXPECT_EQ(Pos(r[7], 18, 29), "000008" "000002");
  EXPECT_EQ(Pos(r[8], 24, 29), "000009");
  // The movement codes by kind.
  const struct {
    T tipo;
    const char* c240;
    const char* c400;
  } codigos[] = {{T::toRemessaRegistrar, "01", "01"},         {T::toRemessaConcederDesconto, "07", "01"},
                 {T::toRemessaCancelarDesconto, "08", "32"},  {T::toRemessaCancelarInstrucaoProtesto, "11", "10"},
                 {T::toRemessaAlterarNomeEnderecoSacado, "31", "12"}, {T::toRemessaDispensarJuros, "01", "11"},
                 {T::toRemessaAlterarControleParticipante, "01", "07"}, {T::toRemessaExcluirNegativacaoSerasa, "94", "01"}};
  for (const auto& c : codigos) {
    a->OcorrenciaOriginal()->Tipo = c.tipo;
    // The CNAB 240 builder returns the title's segments as one text, so it is split and the code
    // is read from segment P. The CNAB 400 builder appends to a list instead; a new list per case
    // keeps its detail at index 0.
    EXPECT_EQ(Pos(Linhas(Banco().MontarDetalheRemessa240(a))[0], 16, 17), c.c240) << static_cast<int>(c.tipo);
    std::vector<std::string> remessa;
    Banco().MontarDetalheRemessa400(a, remessa);
    EXPECT_EQ(Pos(remessa[0], 109, 110), c.c400) << static_cast<int>(c.tipo);
  }
  // The records above were built outside a remittance, so the batch counter is put back to zero.
  Banco().QtdeRegistrosLote = 0;
  // The component's remittance-code lookup is the base's.
  EXPECT_EQ(boleto.Banco()->BancoClass()->CodigoOcorrenciaRemessa(T::toRemessaBaixar), "01");
}

TEST_F(Ailos, Remessa400PosicaoAPosicao) {
  // The one-digit Modalidade is padded to three positions and appears as 003 in the detail, at 92
  // to 94.
  boleto.Cedente()->Modalidade = "3";
  TVozuTitulo* t = TituloCompleto();
  // Carteira 11 is needed together with the linked characteristic to get 02VIN in positions 102 to
  // 106. With carteira 1 the same characteristic leaves these five blank, as the next test shows.
  t->SetCarteira("11");
  t->CaracTitulo = TVozuCaracTitulo::tcVinculada;
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  // The account takes eight positions here, against twelve in CNAB 240, followed by its digit. The
  // agreement 101104 is padded to seven. Positions 395 to 400 number the line, and each record
  // below must go on from there.
  ConferePosicoes(r[0], 400,
                  {{1, 46, "01REMESSA01COBRANCA" + Brancos(7) + "0101" "5" "00231560" "2" "000000"},
                   {47, 30, "COOPERATIVA VERO" + Brancos(14)},
                   {77, 18, "085AILOS" + Brancos(10)},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 36, "0000007" + Brancos(22) + "0101104"},
                   {137, 264, Brancos(258) + "000001"}},
                  "header");
  // The protest is spread over two places: instruction 06 at 157 and its 10 days at 392. Texts are
  // in capitals. The address joins street and number with a comma, unlike the blanks of CNAB 240,
  // and the message field holds the first line alone.
  ConferePosicoes(r[1], 400,
                  {{1, 38, "702" "12345678000195" "0101" "5" "00231560" "2" "0101104"},
                   {39, 25, "SEU-1" + Brancos(20)},
                   {64, 45, "02315602000074644" "0000" + Brancos(7) + "003" + Zeros(7) + "02VIN" "11"},
                   {109, 18, "01" "DOC-1" + Brancos(5) + "100325"},
                   {127, 30, "0000000123456" "085" "0000" " " "01" "A" "200225"},
                   {157, 17, "06" "00" "0000000000250"},
                   {174, 45, Zeros(6) + "0000000001000" + Zeros(13) + "0000000000500"},
                   {219, 16, "02" "11222333000181"},
                   {235, 40, "PAGADOR LTDA" + Brancos(28)},
                   {275, 77, "RUA A, 10" + Brancos(31) + "CENTRO" + Brancos(6) + "88000000" "BLUMENAU" + Brancos(7) + "SC"},
                   {352, 49, "PRIMEIRA LINHA" + Brancos(26) + "10" " " "000002"}},
                  "detalhe");
  ConferePosicoes(r[2], 400, {{1, 22, "5992" "110325" "000000000200"}, {23, 378, Brancos(372) + "000003"}}, "multa");
  ConferePosicoes(r[3], 400, {{1, 400, "9" + Brancos(393) + "000004"}}, "trailer");
}

TEST_F(Ailos, Remessa400Codigos) {
  TVozuTitulo* t = TituloTeste(boleto, "1", "1");
  auto detalhe = [&] {
    std::vector<std::string> remessa{"header"};
    Banco().MontarDetalheRemessa400(t, remessa);
    return remessa[1];
  };
  t->CaracTitulo = TVozuCaracTitulo::tcVinculada;
  EXPECT_EQ(Pos(detalhe(), 102, 108), Brancos(5) + "01") << "carteira 1 has no characteristic";
  // The kind is matched exactly, capitals included: "dm" gets 00 just like the unknown "XX", not
  // the 01 of "DM".
  const struct {
    const char* especie;
    const char* codigo;
  } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
                  {"dm", "00"}, {"XX", "00"}};
  for (const auto& e : especies) {
    t->EspecieDoc = e.especie;
    EXPECT_EQ(Pos(detalhe(), 148, 149), e.codigo) << e.especie;
  }
  // A write-off instructs 44 without days; the sequence counts the lines before.
  t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  EXPECT_EQ(Pos(detalhe(), 157, 158), "44");
  EXPECT_EQ(Pos(detalhe(), 392, 400), "   000002");
  // The carteira is converted to a number for the detail, so a letter stops the record with the
  // conversion error and no line is returned.
  t->SetCarteira("X");
  EXPECT_EQ(Erro([&] { detalhe(); }), "\"X\" is an invalid integer");
}

// A return line of the width with texts at their positions.
std::string Linha(size_t largura, const std::vector<std::pair<int, std::string>>& campos) {
  // Starts from blanks, so a field the test does not name reads as blank, not as zero. Por counts
  // positions from 1, as the layouts do.
  std::string l(largura, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(Ailos, Retorno240) {
  // T opens a title and the U after it completes that title, so their order matters. The first U
  // comes before any T and carries the amount 99.99, which must appear nowhere in the result.
  const std::vector<std::string> retorno = {
      Linha(240, {{1, "08500000"},
                  {18, "212345678000195" "101104"},
                  {53, "00101" "5" "000000231560" "2"},
                  {73, "COOPERATIVA VERO"},
                  {144, "05032025"},
                  {158, "000012"}}),
      Linha(240, {{1, "08500011T"}}),
      // A U before any T has no title.
      Linha(240, {{1, "0850001300001U 06"}, {18, "000000000009999"}}),
      Linha(240, {{1, "0850001300002T 06"},
                  {38, "02315602000074644"},
                  {58, "1DOC-1"},
                  {74, "10032025000000000123456"},
                  {106, "SEU-1"},
                  {199, "000000000000350"},
                  {214, "01  33"}}),
      Linha(240, {{1, "0850001300003U 06"},
                  {18, "000000000000250" "000000000001000" "000000000000500" "000000000000100" "000000000123456"},
                  {108, "000000000000700"},
                  {138, "0503202506032025"}}),
      Linha(240, {{1, "08500015"}}),
      Linha(240, {{1, "08599999"}}),
  };
  // The layout is set before reading because the occurrence and reason tables are chosen by it;
  // the same code can mean something else in CNAB 400.
  boleto.LayoutRemessa = L::c240;
  boleto.Banco()->ProcessarRetorno240(retorno);
  EXPECT_EQ(boleto.NumeroArquivo, 12);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  // One title from one T. A second one would mean that the U without a title had created its own.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "02315602000074644");
  EXPECT_EQ(t->Carteira(), "01");
  // The number is kept as it stands in its 15 positions, with ten trailing blanks. Comparing it
  // with a remittance's "DOC-1" needs a trim first.
  EXPECT_EQ(t->NumeroDocumento, "DOC-1" + Brancos(10));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(1234.56));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(3.5));
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // Reasons are read in pairs of characters: "01  33" holds 01, a blank pair and 33. The blank
  // pair is skipped and does not end the list.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"01", "33"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"01-Por Saldo", "33-Liquidação na Internet (Home banking)"}));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 2.5);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(10));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(5));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(1234.56));
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(7));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  // Reading leaves the width at 17, so the same object can go on to build numbers for a
  // remittance.
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 17);

  // Another assignor's file, and another bank's.
  std::vector<std::string> outro = retorno;
  // Position 18 holds the kind of registration and stays; the 14 digits of the CNPJ begin at 19.
  // The change is made in a copy, so the lines read above remain as they were.
  Por(outro[0], 19, "99999999000191");
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno240(outro); }),
            "CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  // With this flag the same file is accepted, and the assignor takes its CNPJ, name, agreement and
  // branch from the header. It does not excuse another bank's file: with 001 in the first three
  // positions the read is refused even though the flag is still on.
  boleto.LeCedenteRetorno = true;
  boleto.Banco()->ProcessarRetorno240(outro);
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "99.999.999/0001-91");
  EXPECT_EQ(boleto.Cedente()->Nome, "COOPERATIVA VERO");
  EXPECT_EQ(boleto.Cedente()->Convenio, "101104");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "0101");
  Por(outro[0], 1, "001");
  // The file name opens the message of the bank check, with no blank after it, so it has to be set
  // for the text to be known.
  boleto.NomeArqRetorno = "x.ret";
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno240(outro); }), "x.retnão é um arquivo de retorno do AILOS");
}

TEST_F(Ailos, Retorno400) {
  // The three details differ in occurrence, reason and number alone. The occurrence stands at 109,
  // directly after the two digits of the carteira, and the reason at 87; the amounts and dates are
  // shared, so one loop can check them for all.
  auto detalhe = [](const char* ocorrencia, const char* motivo, const char* nosso) {
    return Linha(400, {{1, "7"},
                       {39, "SEU-1"},
                       {64, nosso},
                       {87, motivo},
                       {107, std::string("01") + ocorrencia + "050325DOC-1"},
                       {147, "100325" "0000000123456"},
                       {176, "060325" "0000350"},
                       {306, "0000000123456"}});
  };
  const std::vector<std::string> retorno = {
      Linha(400, {{1, "02RETORNO01COBRANCA"}, {27, "0101500231560" "2" "000012" "COOPERATIVA VERO"}, {77, "085AILOS"},
                  {95, "050325"}}),
      detalhe("15", "  ", "02315602000074644"),
      detalhe("06", "09", "02315602000074645"),
      detalhe("03", "42", "02315602000074646"),
      Linha(400, {{1, "9"}}),
  };
  boleto.LayoutRemessa = L::c400;
  boleto.Banco()->ProcessarRetorno400(retorno);
  EXPECT_EQ(boleto.NumeroArquivo, 12);
  // The header holds 000012 once, at positions 41 to 46. Both the file number and this code come
  // from it.
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "000012");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  const struct {
    T tipo;
    const char* liquidacao;
    const char* descricao;
    // A settlement fills the settlement code and its text; a refusal leaves both empty and has
    // just its reason. Occurrence 15 comes with blank reason positions and is still accepted, with
    // an empty list.
    std::vector<std::string> motivos;
  } esperados[] = {
      {T::toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório", {}},
      {T::toRetornoLiquidado, "06", "06-Liquidação Normal", {"09-Liquidação em cartório"}},
      {T::toRetornoComandoRecusado, "", "", {"42-CEP/UF inválido/não compatíveis (ECT)"}},
  };
  for (int i = 0; i < 3; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, esperados[i].tipo) << i;
    EXPECT_EQ(t->MotivoLiquidacao, esperados[i].liquidacao) << i;
    EXPECT_EQ(t->DescricaoMotivoLiquidacao, esperados[i].descricao) << i;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, esperados[i].motivos) << i;
    EXPECT_EQ(t->GetNossoNumero(), "0231560200007464" + std::to_string(4 + i)) << i;
    EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(1234.56)) << i;
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025") << i;
    EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(3.5)) << i;
  }
  // A settlement whose reason positions are no number stops the read.
  std::vector<std::string> ruim = retorno;
  Por(ruim[2], 87, "  ");
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno400(ruim); }), "\"  \" is an invalid integer");
  // Another branch.
  Por(ruim[0], 27, "0102");
  // The blank reason is still in the list, yet the branch error is the one reported: the header is
  // checked against the assignor before any detail is read.
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno400(ruim); }),
            "Agencia: 0102 \\ Conta: 00231560 do arquivo não correspondem aos dados do Cedente!");
}

TEST_F(Ailos, TabelasDeOcorrencias) {
  // Reading and writing are not always inverse, so the code read and the code written have
  // separate fields. In CNAB 240, 95 is read as the e-mail and SMS confirmation and written back
  // as 36; likewise 76 returns as 06 and 77 as 17. An unknown code becomes "other occurrences",
  // with empty code and text.
  const struct {
    L layout;
    int codigo;
    T tipo;
    const char* escrito;
    const char* texto;
  } casos[] = {
      {L::c240, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {L::c240, 9, T::toRetornoBaixado, "09", "09-Baixa"},
      {L::c240, 36, T::toRetornoConfirmacaoEmailSMS, "36", "36-Confirmação de envio de e-mail e SMS"},
      {L::c240, 95, T::toRetornoConfirmacaoEmailSMS, "36", "36-Confirmação de envio de e-mail e SMS"},
      {L::c240, 76, T::toRetornoLiquidado, "06", "06-Liquidação"},
      {L::c240, 77, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17",
       "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {L::c240, 97, T::toRetornoConfirmacaoInstrucaoAnuencia, "97", "97-Confirmação de instrução automática de anuência"},
      {L::c240, 3, T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {L::c400, 3, T::toRetornoComandoRecusado, "03", "03-Comando recusado (Motivo indicado na posição 087/088)"},
      {L::c400, 28, T::toRetornoDebitoTarifas, "28", "28–Débito de tarifas/custas"},
      {L::c400, 24, T::toRetornoConfInstrucaoSustarProtesto, "24", "24-Sustar Protesto"},
      {L::c400, 76, T::toRetornoOutrasOcorrencias, "", ""},
      {L::c240, 99, T::toRetornoOutrasOcorrencias, "", ""},
  };
  TVozuBanco* b = boleto.Banco();
  for (const auto& c : casos) {
    // Has to come before the three lookups, since they depend on it: 3 is a refused entry in CNAB
    // 240 and a refused command in CNAB 400, and 76 is a settlement in the first and unknown in
    // the second.
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(b->BancoClass()->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(b->BancoClass()->CodigoDoTipoOcorrencia(c.tipo), c.escrito) << c.codigo;
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  boleto.LayoutRemessa = L::c240;
  // This type has a text in CNAB 400, but under CNAB 240 the lookup gives an empty one.
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoComandoRecusado), "");
  const struct {
    int codigo;
    T tipo;
  } remessa[] = {{2, T::toRemessaBaixar},           {7, T::toRemessaAlterarControleParticipante},
                 {8, T::toRemessaAlterarNumeroControle}, {11, T::toRemessaDispensarJuros},
                 {12, T::toRemessaAlterarNomeEnderecoSacado}, {31, T::toRemessaOutrasOcorrencias},
                 {32, T::toRemessaCancelarDesconto}, {3, T::toRemessaRegistrar}};
  for (const auto& c : remessa) EXPECT_EQ(b->BancoClass()->TipoOcorrenciaRemessaDoCodigo(c.codigo), c.tipo) << c.codigo;
}

TEST_F(Ailos, MotivosPorLayout) {
  // A reason needs layout, occurrence and code together: 09 on a settlement has one text in CNAB
  // 240 and another in CNAB 400. An unknown code gets the fallback text of its group, while an
  // occurrence without reasons in that layout gets an empty string.
  const struct {
    L layout;
    T tipo;
    int codigo;
    const char* texto;
  } casos[] = {
      {L::c240, T::toRetornoRegistroRecusado, 1, "01-Código do Banco Inválido"},
      {L::c240, T::toRetornoInstrucaoRejeitada, 83, "83-Limite Excedido"},
      {L::c240, T::toRetornoRegistroConfirmado, 90, "90-e-mail devolvido - caixa postal cheia"},
      {L::c240, T::toRetornoRegistroRecusado, 96, "Ocorrencia(02,03,26)- retorno não mapeado"},
      {L::c240, T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {L::c240, T::toRetornoDebitoTarifas, 21, "Tarifas, retorno não mapeado"},
      {L::c240, T::toRetornoLiquidado, 9, "09-Comandada Banco"},
      {L::c240, T::toRetornoBaixado, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {L::c240, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 16, "Liquidado, retorno não mapeado"},
      {L::c240, T::toRetornoDevolvidoPeloCartorio, 89, "89-Comarca bloqueada"},
      {L::c240, T::toRetornoDevolvidoPeloCartorio, 59, "59-Sacado falecido"},
      {L::c240, T::toRetornoDevolvidoPeloCartorio, 69, "Devolvido Cartorio, retorno não mapeado"},
      {L::c240, T::toRetornoComandoRecusado, 1, ""},
      {L::c400, T::toRetornoLiquidado, 9, "09-Liquidação em cartório"},
      {L::c400, T::toRetornoLiquidadoEmCartorio, 1, "01-Liquidação normal"},
      {L::c400, T::toRetornoLiquidado, 2, "Liquidado, retorno não mapeado"},
      {L::c400, T::toRetornoBaixado, 15, "15-Protestado"},
      {L::c400, T::toRetornoBaixado, 14, "Baixado, Motivo não mapeado"},
      {L::c400, T::toRetornoComandoRecusado, 84, "84-Título não localizado na existencia"},
      {L::c400, T::toRetornoComandoRecusado, 2, "Recusado, Motivo não mapeado"},
      {L::c400, T::toRetornoRegistroConfirmado, 50, "50-Sacado DDA"},
      {L::c400, T::toRetornoRegistroConfirmado, 11, "Confirmado, retorno não mapeado"},
      {L::c400, T::toRetornoDebitoTarifas, 1, ""},
  };
  for (const auto& c : casos) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto)
        << static_cast<int>(c.tipo) << " " << c.codigo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste

namespace vero::boleto::teste {
namespace {

// The INI's [Banco] section reaches Ailos by number or index, and
// Banco do Brasil-Sicoob by its index only: number 1 stays Banco do Brasil.
TEST(AilosIni, NumeroOuIndice) {
  // Numbers are not unique among the bank classes: two of them answer to 1, so the class name is
  // checked beside the number. The indexes 22 and 23 both lead to Ailos.
  const struct {
    const char* ini;
    const char* classe;
    int numero;
  } casos[] = {
      {"[Banco]\nNumero=85\n", "TVozuBancoAilos", 85},
      {"[Banco]\nIndiceVozu=22\n", "TVozuBancoAilos", 85},
      {"[Banco]\nIndiceVozu=23\n", "TVozuBancoAilos", 85},
      {"[Banco]\nIndiceVozu=25\n", "TVozuBancoBrasilSICOOB", 1},
      {"[Banco]\nNumero=1\n", "TVozuBancoBrasil", 1},
  };
  for (const auto& c : casos) {
    // A new component per case, so that the bank chosen by one text cannot remain for the next.
    TVidoZizave boleto;
    boleto.LerTextoIni(c.ini);
    EXPECT_EQ(InfoTipoCobranca(boleto.Banco()->TipoCobranca()).Classe, std::string(c.classe)) << c.ini;
    EXPECT_EQ(boleto.Banco()->Numero(), c.numero) << c.ini;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
