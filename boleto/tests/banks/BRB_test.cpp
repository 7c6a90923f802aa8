// BRB (070): the 25-character key and its two digits from the worked
// example and the rule's second pass, the nosso número's place in it, the
// printed fields, the barcode, the 39-character header and the detail
// position by position with its instruction rules, and the return.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBRB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TB = TVozuBancoBRB;

// Fills in the assignor of the worked example. It is a free function because the instruction test
// builds a new component for every case and needs the same assignor in each. The modality cannot
// be left out: without it neither the key nor the barcode nor the printed number can be built.
void CedenteBRB(TVozuCedente& c) {
  c.Nome = "Cedente de Teste";
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("058");
  c.AgenciaDigito = "0";
  c.SetConta("600351");
  c.ContaDigito = "2";
  c.Modalidade = "1";
}

// Holds a component switched to the bank, with the example's assignor. Titles come from
// TituloTeste and are due on 2025-03-01 for 300.00 unless a test changes them; the expected
// barcode and records rely on both values.
class BRB : public ::testing::Test {
 protected:
  BRB() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBRB);
    CedenteBRB(*boleto.Cedente());
  }
  // The cast is valid only because the constructor has already selected cobBRB; choosing another
  // bank in a test would make it undefined behaviour.
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& nossoNumero) { return TituloTeste(boleto, "1", nossoNumero); }
  TVidoZizave boleto;
};

TEST_F(BRB, BancoDoSwitch) {
  TVozuBanco* b = boleto.Banco();
  EXPECT_EQ(b->Numero(), 70);
  EXPECT_EQ(b->Digito(), 1);
  EXPECT_EQ(b->Nome(), "BRB");
  EXPECT_EQ(b->TamanhoMaximoNossoNum(), 12);
  EXPECT_EQ(b->LayoutVersaoArquivo(), 75);
  // A short number is padded with zeros on the left to the maximum of twelve digits.
  EXPECT_EQ(Titulo("1")->GetNossoNumero(), "000000000001");
}

// The first digit is modulo 10 with weights 2 and 1 alternating, the second modulo 11 with weights
// 2 to 7 from the right, taken over the 23 characters plus the first digit. For number 1 the first
// sum is 30, giving 0; the second is 156, which leaves 2 and gives 11 - 2 = 9, hence 09.
TEST_F(BRB, ChaveEDigitos) {
  // Branch 058, account 600351-2, modality 1, nosso número 1: the worked example.
  EXPECT_EQ(TB::CalcularDigitosChave("00005860035121000001070"), "09");
  // The key reads 000, branch 058, account and digit 6003512, modality 1, number 000001, bank 070
  // and the digits 09.
  EXPECT_EQ(Banco().MontarChave(Titulo("1")), "0000586003512100000107009");
  // The printed number is the last twelve characters of the key, from the modality on, so it
  // changes whenever the key does.
  EXPECT_EQ(Banco().FormataNossoNumero(Titulo("1")), "100000107009");
  // Number 4: the modulo-11 rest is 1 with D1 = 7, so D1 becomes 8 and the
  // second pass gives 8; only the first 23 characters count.
  EXPECT_EQ(TB::CalcularDigitosChave("00005860035121000004070"), "88");
  // The extra 99 stands where a complete key has its two digits, so the function gives the same
  // answer for a bare key and a finished one.
  EXPECT_EQ(TB::CalcularDigitosChave("00005860035121000004070" "99"), "88");
  const struct {
    const char* nosso;
    const char* posicoes15a20;
  } casos[] = {
      {"000000123456", "123456"},
      {"1234567", "123456"},   // more than six significant digits: the first six
      {"2147483647", "214748"},
  };
  for (const auto& c : casos) EXPECT_EQ(Banco().MontarChave(Titulo(c.nosso)).substr(14, 6), c.posicoes15a20) << c.nosso;
  // The number goes through a 32-bit integer, so 2147483647 in the table above is the largest
  // accepted and one more is refused. The message quotes the text already padded to twelve digits.
  EXPECT_EQ(MensagemDoErro([&] { Banco().MontarChave(Titulo("2147483648")); }), "\"002147483648\" is an invalid integer");
}

TEST_F(BRB, SemModalidade) {
  // The title is created while the modality is still set, so the errors below can only come from
  // the three calls under test.
  TVozuTitulo* t = Titulo("1");
  // Two spaces, not an empty string: a blank modality counts as missing.
  boleto.Cedente()->Modalidade = "  ";
  for (const auto& f : std::vector<std::function<void()>>{
           [&] { Banco().MontarChave(t); }, [&] { boleto.Banco()->ComporCodigoBarras(t); },
           [&] { Banco().FormataNossoNumero(t); }})
    EXPECT_EQ(MensagemDoErro(f), "Campo Modalidade não informado, impossivel continuar.");
}

TEST_F(BRB, CodigoDeBarrasECedente) {
  TVozuTitulo* t = Titulo("1");
  // 2025-03-01 is factor 1007; 300.00; the key fills 20-44.
  std::string barras = "0709" "1007" "0000030000" "0000586003512100000107009";
  // The digit is calculated over the full 44 characters with a 0 holding its place at position 5,
  // then inserted at index 4 of the 43-character string. Without the placeholder everything after
  // it would be shifted by one.
  barras.insert(4, 1, DigitoGeralBarras(barras.substr(0, 4) + "0" + barras.substr(4)));
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), barras);
  boleto.Cedente()->SetAgencia("58");
  boleto.Cedente()->SetConta("123456");
  boleto.Cedente()->ContaDigito = "7";
  // The branch 58 is padded to three digits and the account is printed in groups of three.
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "000-058.123.456-7");
  boleto.Cedente()->SetConta("58");
  boleto.Cedente()->ContaDigito.clear();
  // A short account is padded to six digits, and a missing account digit is printed as 0.
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "000-058.000.058-0");
}

// Checks a whole file for one title: a header of 39 characters, a detail of 400 and a trailer of
// 400. The detail table lists start, length and text, and its entries follow one another from 1 to
// 400 without a gap, so a field that grows or shrinks is caught there or in its neighbour.
TEST_F(BRB, RemessaComCabecalhoCurto) {
  TVozuTitulo* t = Titulo("1");
  t->SeuNumero = "seu-1";
  t->DataDocumento = EncodeDate(2025, 2, 20);
  // Lower case on purpose, like the state further down: the species must be recognised as DP, code
  // 31, and the state written as DF.
  t->EspecieDoc = "dp";
  t->ValorAbatimento = Currency::FromDouble(2);
  t->ValorDesconto = Currency::FromDouble(1.5);
  t->DataDesconto = EncodeDate(2025, 2, 25);
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "12.345.678/0001-95";
  // The accents show that the record is measured in single-byte characters: each accented letter
  // takes one position, so the name still ends at column 61.
  s->NomeSacado = "José Conceição";
  s->Logradouro = "Quadra 1";
  s->Numero = "2";
  s->Complemento = "Bloco A";
  s->Cidade = "Brasília";
  s->UF = "df";
  // The hyphen is dropped and the six digits left are filled with zeros on the right, giving
  // 70000100.
  s->CEP = "70000-1";
  std::ostringstream saida;
  boleto.LayoutRemessa = L::c400;
  boleto.NomeArqRemessa = "brb.rem";
  boleto.GerarRemessaStream(3, saida);
  const std::vector<std::string> r = Linhas(saida.str());
  ASSERT_EQ(r.size(), 3u);
  ASSERT_EQ(r[0].size(), 39u);
  EXPECT_EQ(r[0].substr(0, 19), "DCB001" "075" "058" "600351" "2");
  EXPECT_EQ(r[0].substr(19, 8), Hoje("yyyymmdd"));
  // The time of day cannot be known in advance, so only its six characters being digits is
  // checked.
  EXPECT_TRUE(vero::foundation::TextoSoDigitos(r[0].substr(27, 6))) << r[0];
  EXPECT_EQ(r[0].substr(33, 6), "000002");
  // Accented letters are raised too, in the file's code page.
  ConferePosicoes(r[1], 400,
                  {{1, 2, "01"},
                   {3, 3, "058"},
                   {6, 6, "600351"},
                   {12, 1, "2"},
                   {13, 14, "12345678000195"},
                   {27, 35, "JOS\xC9 CONCEI\xC7\xC3O" + Brancos(21)},
                   {62, 35, "QUADRA 1, 2 BLOCO A" + Brancos(16)},
                   {97, 15, "BRAS\xCDLIA" + Brancos(7)},
                   {112, 2, "DF"},
                   {114, 8, "70000100"},
                   {122, 1, "2"},
                   {123, 13, "SEU-1" + Brancos(8)},
                   {136, 1, "1"},
                   {137, 8, "20022025"},
                   {145, 2, "31"},
                   {147, 4, "0002"},
                   {151, 3, "070"},
                   {154, 4, "0050"},
                   {158, 30, Brancos(30)},
                   {188, 8, "01032025"},
                   {196, 14, "00000000030000"},
                   {210, 12, "100000107009"},
                   {222, 2, "00"},
                   {224, 14, Zeros(14)},
                   {238, 14, "00000000000200"},
                   {252, 2, "53"},
                   {254, 8, "25022025"},
                   {262, 14, "00000000000150"},
                   {276, 8, "00000000"},
                   {284, 5, "00000"},
                   {289, 40, "CEDENTE DE TESTE" + Brancos(24)},
                   {329, 72, Brancos(72)}},
                  "detalhe");
  EXPECT_EQ(r[2], "9" + Brancos(393) + "000003");
}

// Positions 276-283 hold two instructions, each a two-digit code followed by two digits of days.
// Protest (09) takes the first place, then interest (01), then the fine (03), and a payment limit
// (13 or 94) gets a place only if one is left. With protest, interest and fine together the fine
// is left out: 09 05 01 00.
TEST_F(BRB, InstrucoesDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*, TVozuCedente*)> preparar;
    const char* instrucoes276a283;
  };
  const Caso casos[] = {
      {"nada", [](TVozuTitulo*, TVozuCedente*) {}, "00000000"},
      {"juros e multa",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->ValorMoraJuros = 0.5;
         t->PercentualMulta = 2;
       },
       "01000300"},
      {"juros, multa e protesto 5 dias corridos depois",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->ValorMoraJuros = 0.5;
         t->PercentualMulta = 2;
         // Dates count in days, so adding 5 means five calendar days, and the record carries 05
         // beside the protest code.
         t->SetDataProtesto(t->Vencimento() + 5);
       },
       "09050100"},
      {"protesto em dias úteis",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->SetDataProtesto(t->Vencimento() + 9);
         t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
         // The record must carry these 7 working days and not the 9 calendar days between the due
         // date and the protest date.
         t->SetDiasDeProtesto(7);
       },
       "09070000"},
      {"limite no vencimento, sem juros", [](TVozuTitulo* t, TVozuCedente*) { t->DataLimitePagto = t->Vencimento(); },
       "13000000"},
      {"limite 3 dias depois, com juros",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->ValorMoraJuros = 0.5;
         // Three days after the due date gives code 94 with 03, in the second place because
         // interest holds the first; a limit on the due date itself gives code 13 with no days.
         t->DataLimitePagto = t->Vencimento() + 3;
       },
       "01009403"},
      {"limite sem vaga",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->ValorMoraJuros = 0.5;
         t->PercentualMulta = 2;
         // Interest and fine already fill both places, so the limit does not appear in the record
         // at all.
         t->DataLimitePagto = t->Vencimento() + 3;
       },
       "01000300"},
  };
  for (const Caso& c : casos) {
    // A new component for each case, so that the interest, dates or instructions set by one cannot
    // reach the next.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBRB);
    CedenteBRB(*b.Cedente());
    TVozuTitulo* t = TituloTeste(b, "1", "1");
    c.preparar(t, b.Cedente());
    std::vector<std::string> r;
    b.Banco()->BancoClass()->MontarDetalheRemessa400(t, r);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Pos(r[0], 276, 283), c.instrucoes276a283) << c.nome;
    // The title keeps the codes written.
    EXPECT_EQ(t->Instrucao1 + t->Instrucao2, Pos(r[0], 276, 277) + Pos(r[0], 280, 281)) << c.nome;
  }
  // Other codes of the detail.
  const struct {
    const char* nome;
    std::function<void(TVozuTitulo*, TVozuCedente*)> preparar;
    // First and last column, counted from 1 and both included: 222 to 237 covers the interest code
    // 50 and the fourteen digits of its amount, where 0.50 ends in 50.
    int de, ate;
    const char* esperado;
  } outros[] = {
      {"juros", [](TVozuTitulo* t, TVozuCedente*) { t->ValorMoraJuros = 0.5; }, 222, 237, "5000000000000050"},
      {"multa", [](TVozuTitulo* t, TVozuCedente*) { t->PercentualMulta = 2.5; }, 284, 288, "00250"},
      {"modalidade 3", [](TVozuTitulo*, TVozuCedente* c) { c->Modalidade = "3"; }, 210, 221, "000000000000"},
      {"convênio", [](TVozuTitulo*, TVozuCedente* c) { c->Convenio = "123456"; }, 154, 157, "1234"},
      {"nota promissória", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "NP"; }, 145, 146, "22"},
      {"recibo", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "RC"; }, 145, 146, "25"},
      {"duplicata", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "DM"; }, 145, 146, "21"},
      {"outra espécie", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "NS"; }, 145, 146, "39"},
      {"pessoa física", [](TVozuTitulo* t, TVozuCedente*) { t->Sacado()->Pessoa = TVozuPessoa::pFisica; }, 122, 122,
       "1"},
      {"outra pessoa", [](TVozuTitulo* t, TVozuCedente*) { t->Sacado()->Pessoa = TVozuPessoa::pNenhum; }, 122, 122,
       "9"},
  };
  for (const auto& c : outros) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBRB);
    CedenteBRB(*b.Cedente());
    TVozuTitulo* t = TituloTeste(b, "1", "1");
    c.preparar(t, b.Cedente());
    std::vector<std::string> r;
    b.Banco()->BancoClass()->MontarDetalheRemessa400(t, r);
    // Modality 3 sends twelve zeros in place of the number, and an agreement code longer than four
    // characters is cut to its first four.
    EXPECT_EQ(Pos(r[0], c.de, c.ate), c.esperado) << c.nome;
  }
}

// A return of the bank: header and two details, the second without due date.
std::vector<std::string> RetornoBRB() {
  std::string h(400, ' ');
  // The word is in lower case here and the file is still accepted, so the check for a return
  // ignores case.
  Por(h, 1, "02retorno01COBRANCA");
  Por(h, 77, "070BRB");
  Por(h, 95, "07032025");
  // Filled with zeros instead of spaces, so that the numeric fields not set below still read as
  // numbers.
  std::string a(400, '0');
  Por(a, 1, "1");
  Por(a, 71, "100000107009");
  Por(a, 93, "SEU-1" + Brancos(8));
  Por(a, 109, "06" "05032025");
  Por(a, 129, "DOC-1" + Brancos(7));
  // The due date takes 149-156 and the amount the next thirteen digits in cents, so 0000000030000
  // is 300.00.
  Por(a, 149, "01032025" "0000000030000");
  Por(a, 180, "0000000000110");
  Por(a, 206, "0000000000050");
  Por(a, 258, "0000000029940");
  Por(a, 284, "0000000000007");
  Por(a, 300, "06032025");
  // Starts as a copy of the first detail; only the occurrence code and the two zeroed dates
  // differ, so any other difference in the titles read comes from the reader.
  std::string b = a;
  Por(b, 109, "02");
  Por(b, 149, Zeros(8));
  Por(b, 300, Zeros(8));
  // The record starting with 2 between the details must be skipped without ending the reading: the
  // second title comes after it and two are expected in all.
  return {h, a, "2" + Brancos(399), b, "9" + Brancos(399)};
}

TEST_F(BRB, RetornoLido) {
  // A recognisable old date, so that a reader that cleared or replaced this field would be
  // noticed.
  boleto.DataCreditoLanc = EncodeDate(2020, 1, 1);
  Banco().ProcessarRetorno400(RetornoBRB());
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 7));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2020, 1, 1)) << "the component's other data stay";
  EXPECT_EQ(boleto.Cedente()->Conta(), "600351") << "the assignor is not compared nor changed";
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(a->GetNossoNumero(), "100000107009");
  // The text fields keep their padding, thirteen characters here and twelve in the document
  // number; code that compares them has to trim first.
  EXPECT_EQ(a->SeuNumero, "SEU-1" + Brancos(8));
  EXPECT_EQ(a->NumeroDocumento, "DOC-1" + Brancos(7));
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 1));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(1.1));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 0.5);
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(299.4));
  EXPECT_EQ(a->ValorOutrosCreditos, Currency::FromDouble(0.07));
  EXPECT_EQ(a->DataBaixa, EncodeDate(2025, 3, 6));
  EXPECT_TRUE(a->DescricaoMotivoRejeicaoComando.empty());
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(b->Vencimento(), 0.0) << "a due date of zeros is not read";
  EXPECT_EQ(b->DataBaixa, 0.0);

  boleto.NomeArqRetorno = "brb.ret";
  std::vector<std::string> outro = RetornoBRB();
  // Overwrites the word in columns 3-9, which is what identifies a return. The message begins with
  // the file name directly, with no space between.
  Por(outro[0], 3, "REMESSA");
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(outro); }), "brb.retnão é um arquivo de retorno do BRB");
  // A header date that is no date reads as 0 and the titles are still read.
  boleto.ListadeBoletos()->Clear();
  boleto.DataArquivo = EncodeDate(2020, 1, 1);
  outro = RetornoBRB();
  // Day 99 of month 13. The field was set to 2020 just before, so the 0 expected below shows that
  // the bad date replaces the old value instead of leaving it.
  Por(outro[0], 95, "99132025");
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(outro); }), "");
  EXPECT_EQ(boleto.DataArquivo, 0.0);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
}

TEST_F(BRB, RemessaLidaDeVoltaPorUmRetorno) {
  // Each detail answered as settled: nosso número, due date and amount
  // moved from the remittance's places to the return's.
  for (const char* nosso : {"1", "2", "123456"}) {
    TVozuTitulo* t = Titulo(nosso);
    t->SeuNumero = std::string("S") + nosso;
  }
  // The second title gets its own due date and the third its own amount, so fields swapped between
  // titles would not pass unnoticed.
  boleto.ListadeBoletos()->GetObject(1)->SetVencimento(EncodeDate(2026, 1, 15));
  boleto.ListadeBoletos()->GetObject(2)->SetValorDocumento(Currency::FromDouble(1234.56));
  std::ostringstream saida;
  boleto.LayoutRemessa = L::c400;
  boleto.NomeArqRemessa = "brb.rem";
  boleto.GerarRemessaStream(1, saida);
  const std::vector<std::string> r = Linhas(saida.str());
  ASSERT_EQ(r.size(), 5u);
  std::vector<std::string> retorno = {RetornoBRB()[0]};
  // Skips the header and the trailer; the bound is written as i + 1 so that the unsigned size is
  // never decreased below zero.
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    std::string l(400, '0');
    Por(l, 1, "1");
    Por(l, 71, Pos(r[i], 210, 221));
    Por(l, 93, Pos(r[i], 123, 135));
    Por(l, 109, "06" "05032025");
    // The remittance has fourteen digits for the amount, from 196, and the return thirteen, so the
    // copy starts at 197 and drops the leading zero.
    Por(l, 149, Pos(r[i], 188, 195) + Pos(r[i], 197, 209));
    Por(l, 258, Pos(r[i], 197, 209));
    retorno.push_back(l);
  }
  retorno.push_back(r.back());
  // A separate component with no assignor filled in: the titles must be rebuilt from the records
  // alone, with nothing carried over from the sender.
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBRB);
  lido.Banco()->BancoClass()->ProcessarRetorno400(retorno);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    // The return brings back the printed form, 100000107009 for number 1, so it is compared with
    // the formatted number and not with the padded one the title was created with.
    EXPECT_EQ(recebido->GetNossoNumero(), Banco().FormataNossoNumero(enviado)) << i;
    // The remittance writes this field in capitals and pads it to thirteen characters, so both
    // effects are undone before comparing.
    EXPECT_EQ(vero::rtl::Trim(recebido->SeuNumero), vero::rtl::UpperCase(enviado->SeuNumero)) << i;
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento()) << i;
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
  }
}

TEST_F(BRB, CodigosDeRetorno) {
  // Codes 6 and 9 both mean settled, so the mapping cannot be reversed from the type alone. Code 3
  // is the example of one without a meaning of its own, which falls to the other-occurrences type.
  const std::pair<int, T> casos[] = {
      {0, T::toRetornoBaixadoPorDevolucao}, {2, T::toRetornoRegistroConfirmado},
      {5, T::toRetornoLiquidadoSemRegistro}, {6, T::toRetornoLiquidado},
      {9, T::toRetornoLiquidado},            {3, T::toRetornoOutrasOcorrencias},
  };
  for (const auto& [codigo, tipo] : casos) EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), tipo) << codigo;
  // The rest is the base's: no codes or texts of the bank's own.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoLiquidado), "");
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(2), T::toRemessaRegistrar);
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaBaixar), "01");
}

}  // namespace
}  // namespace vero::boleto::teste
