// MoneyPlus, bank 274: the constants, the "P" digit over carteira and an
// 11-digit number, the barcode and its free field, the printed fields and
// the document-kind codes of each file variant, the CNAB 400 records of
// each layout version, the CNAB 240 segments, and the return tables.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradescoMoneyPlus.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using L = TVozuLayoutRemessa;
using T = TVozuTipoOcorrencia;
using MP = TVozuBancoBradescoMoneyPlus;

// Fixture shared by the CNAB 400 and CNAB 240 tests. The bank's layout version is a plain field
// that tests overwrite, and a new fixture per test brings it back to 84.
class MoneyPlus : public ::testing::Test {
 protected:
  MoneyPlus() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobMoneyPlus);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("1234567");
    c->ContaDigito = "8";
    // CNAB 400 is the starting layout; the tests of segments set CNAB 240 themselves before
    // writing.
    boleto.LayoutRemessa = L::c400;
  }
  // Valid only because the constructor has chosen cobMoneyPlus; the first test checks the real
  // type with a dynamic_cast.
  MP& Banco() { return *static_cast<MP*>(boleto.Banco()->BancoClass()); }
  // Each call appends another title to the list, so loops that write a remittance clear the list
  // first. The defaults give fixed expectations: carteira 09, amount 10.00, and an empty payer
  // until Pagador fills it.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "1") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("9");
    t->SetNossoNumero(nossoNumero);
    t->DataDocumento = EncodeDate(2024, 2, 20);
    // This date lies 1000 days after the factor's base of 1997-10-07, which gives the barcode
    // tests a round factor.
    t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
    t->SetValorDocumento(Currency::FromDouble(10));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(MoneyPlus, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<MP*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(boleto.Banco()->Numero(), 274);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "MONEYPLUS");
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 11);
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 7);
  EXPECT_EQ(Banco().TamanhoCarteira, 2);
  // This value also selects the CNAB 400 variant: 84 is the standard one, 2 and 3 change fields
  // and add records.
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 84);
  EXPECT_EQ(Banco().LayoutVersaoLote, 42);
  EXPECT_EQ(Banco().DensidadeGravacao, "06250");
  EXPECT_EQ(Banco().IdentificacaoSistema, "MX");
  EXPECT_EQ(Banco().DigitosSequenciaRemessa, 7);
  EXPECT_EQ(Banco().CodigosMoraAceitos, "12");
}

TEST_F(MoneyPlus, DigitoDoNossoNumero) {
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  // Carteira 09 before the 11-digit number, weights 2 to 7 from the right:
  // remainder 10 gives 1, 1 gives "P", 0 gives 0, 3 gives 8.
  for (const Caso& k : {Caso{"1", "1"}, Caso{"2", "P"}, Caso{"7", "0"}, Caso{"3", "8"}, Caso{"00000000033", "P"}})
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(k.nosso)), k.digito) << k.nosso;
}

TEST_F(MoneyPlus, NossoNumeroLongoRecusado) {
  // Twelve digits exceed the maximum of eleven. The error comes while the title is being set up,
  // before anything is composed, so the number is refused and not cut.
  EXPECT_ANY_THROW(Titulo("123456789012"));
}

TEST_F(MoneyPlus, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("1");
  EXPECT_EQ(t->GetNossoNumero(), "00000000001");
  // The 25 digits are agência 1234, carteira 09, the number in eleven digits, account 1234567 and
  // a fixed 0. The check digit of the nosso número is not part of them.
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234090000000000112345670");
  // Without the general digit the weighted sum is 391; 391 mod 11 is 6, and 11 - 6 gives the 5 at
  // index 4. Factor 1000 and amount 0000001000 follow it.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), "27495100000000010001234090000000000112345670");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "09/00000000001-1");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 1234567-8");
  // Leading zeros of the account vanish; an account that is no number prints 0.
  boleto.Cedente()->SetConta("0001234");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 1234-8");
  boleto.Cedente()->SetConta("12A");
  // The account is printed as a number, hence the 0 for 12A; its check digit is added separately
  // and stays 8.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 0-8");
}

TEST_F(MoneyPlus, EspecieDoDocumento) {
  struct Caso {
    L layout;
    int versao;
    const char* especie;
    const char* codigo;
  };
  // Letter case does not matter. What an unknown kind gives depends on the variant: 99 in CNAB
  // 240, an empty text in the standard CNAB 400, and the text itself in version 2, where CH stays
  // CH.
  const Caso casos[] = {
      {L::c240, 84, "CH", "01"}, {L::c240, 84, "nf", "23"},   {L::c240, 84, "CPR", "25"},
      {L::c240, 84, "PF", "99"}, {L::c240, 84, "XYZ", "99"},  {L::c400, 84, "dm", "02"},
      {L::c400, 84, "PC", "22"}, {L::c400, 84, "PF", "23"},   {L::c400, 84, "NF", ""},
      {L::c400, 84, "BP", "32"}, {L::c400, 84, "OU", "99"},   {L::c400, 84, "XYZ", ""},
      {L::c400, 2, "DM", "01"},  {L::c400, 2, "rec", "05"},   {L::c400, 2, "BDP", "32"},
      {L::c400, 2, "CH", "CH"},  {L::c400, 3, "DAE", "27"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    // Set for every row because the bank object keeps the value from the row before.
    Banco().LayoutVersaoArquivo = k.versao;
    TVozuTitulo* t = Titulo();
    t->EspecieDoc = k.especie;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), k.codigo) << k.especie << " versão " << k.versao;
  }
}

TEST_F(MoneyPlus, CodigosDeInstrucaoDaRemessa) {
  struct Caso {
    L layout;
    T tipo;
    const char* codigo;
  };
  // One kind can have a different code per layout: cancelling protest and write-off is 10 in CNAB
  // 240 and 18 in CNAB 400. A kind without a code in the layout goes out as 01, a registration.
  const Caso casos[] = {
      {L::c240, T::toRemessaRegistrar, "01"},
      {L::c240, T::toRemessaBaixar, "02"},
      {L::c240, T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
      {L::c240, T::toRemessaAlterarNomeEnderecoSacado, "31"},
      {L::c240, T::toRemessaBaixaTituloNegativadoSemProtesto, "46"},
      {L::c240, T::toRemessaOutrasOcorrencias, "01"},
      {L::c400, T::toRemessaRegistrar, "01"},
      {L::c400, T::toRemessaProtestoFinsFalimentares, "03"},
      {L::c400, T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {L::c400, T::toRemessaAlterarValorTitulo, "20"},
      {L::c400, T::toRemessaOutrasOcorrencias, "31"},
      {L::c400, T::toRemessaDispensarJuros, "01"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(k.tipo), k.codigo) << k.codigo;
  }
  struct Lido {
    int codigo;
    T tipo;
  };
  // The loop above ends on a CNAB 400 row, and these reads use that layout. Code 10 therefore
  // reads as a registration, although CNAB 240 writes it for cancelling protest and write-off.
  for (const Lido& k : {Lido{2, T::toRemessaBaixar}, Lido{22, T::toRemessaTransfCessaoCreditoIDProd10},
                        Lido{31, T::toRemessaOutrasOcorrencias}, Lido{69, T::toRemessaCancelarRateioCredito},
                        Lido{10, T::toRemessaRegistrar}, Lido{1, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

// The records of a remittance written for the titles of the list, without
// line ends.
std::vector<std::string> Remessa(TVidoZizave& boleto) {
  std::ostringstream saida;
  boleto.NomeArqRemessa = "mp.rem";
  // The records come back with the header at index 0 and the trailer last, which the indexes in
  // the tests rely on.
  boleto.GerarRemessaStream(1, saida);
  return Linhas(saida.str());
}

// Fills a payer whose values need conversion: punctuated documents, mixed case, and a complement.
// Street, number and complement are joined with blanks into RUA A 10 AP 2.
void Pagador(TVozuTitulo* t) {
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "Maria Souza";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Complemento = "ap 2";
  s->Bairro = "Centro";
  s->Cidade = "Vitoria";
  s->UF = "ES";
  // The hyphen is treated differently by layout: CNAB 400 record 1 takes the first eight
  // characters, 29000-00, while segment Q takes the digits, 29000000.
  s->CEP = "29000-000";
  // Record 1 writes this notice at position 315; the district Centro shows up in segment Q and in
  // record 2 of version 3.
  s->Aviso = "aviso";
}

// The dates are in 2000 because the helper's due date is 2000-07-03, so the discount date two days
// earlier is still a plausible one.
TEST_F(MoneyPlus, Registro1DoLayoutPadrao) {
  TVozuTitulo* t = Titulo("123");
  Pagador(t);
  t->SeuNumero = "SEU-1";
  t->NumeroDocumento = "DOC1";
  t->EspecieDoc = "DM";
  t->SetValorDocumento(Currency::FromDouble(200));
  t->PercentualMulta = 2.125;  // halves to even: 212
  t->ValorMoraJuros = 0.125;   // 12
  // The daily discount has its own field of ten digits at position 83, 0000000150, apart from the
  // 3.00 discount at 180 that goes with the date at 174.
  t->ValorDescontoDiario = Currency::FromDouble(1.5);
  t->DataDesconto = EncodeDate(2000, 7, 1);
  t->ValorDesconto = Currency::FromDouble(3);
  t->ValorIOF = Currency::FromDouble(0.01);
  t->ValorAbatimento = Currency::FromDouble(4);
  t->Instrucao1 = "6";
  t->Instrucao2 = "5";
  t->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pJuridica;
  // The guarantor block at 335 takes one digit of kind, 2 for a company, then the 14 digits of the
  // CNPJ and the name, 60 characters together. The payer's kind at 219 uses two digits.
  t->Sacado()->SacadoAvalista()->CNPJCPF = "11.222.333/0001-81";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  const std::vector<std::string> r = Remessa(boleto);
  ASSERT_EQ(r.size(), 3u);
  // The digit 9 at position 82 follows from the number 123: 63 from the carteira plus 6, 6 and 4
  // makes 79, which leaves 2 modulo 11, and 11 - 2 is 9.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 20, Zeros(20)},
                   {22, 3, "009"},
                   {25, 5, "01234"},
                   {30, 7, "1234567"},
                   {37, 1, "8"},
                   {38, 15, "SEU-1          "},
                   {53, 10, Brancos(10)},
                   {63, 3, "000"},
                   {66, 1, "2"},
                   {67, 4, "0212"},
                   {71, 11, "00000000123"},
                   {82, 1, "9"},
                   {83, 10, "0000000150"},
                   {93, 1, "2"},
                   {94, 1, "N"},
                   {95, 11, Brancos(11)},
                   {106, 1, "2"},
                   {107, 2, "  "},
                   {109, 2, "01"},
                   {111, 10, "DOC1      "},
                   {121, 6, "030700"},
                   {127, 13, "0000000020000"},
                   {140, 8, Zeros(8)},
                   {148, 2, "02"},
                   {150, 1, "N"},
                   {151, 6, "200224"},
                   {157, 4, "9999"},  // the base answers so for any code but 31
                   {161, 13, "0000000000012"},
                   {174, 6, "010700"},
                   {180, 13, "0000000000300"},
                   {193, 13, "0000000000001"},
                   {206, 13, "0000000000400"},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 40, "MARIA SOUZA" + Brancos(29)},
                   {275, 40, "RUA A 10 AP 2" + Brancos(27)},
                   {315, 12, "AVISO       "},
                   {327, 8, "29000-00"},
                   {335, 60, "2" "11222333000181" "AVALISTA" + Brancos(37)},
                   {395, 6, "000002"}},
                  "registro 1");
}

// Version 2 blanks or fixes the variant fields and writes the first message
// line where the guarantor was; version 3 keeps the standard's.
TEST_F(MoneyPlus, Registro1PorVersaoDoLayout) {
  // Lists only the fields that differ between versions; the rest of the record is not compared
  // here.
  struct Caso {
    int versao;
    std::vector<CampoPosicao> campos;
  };
  const Caso casos[] = {
      {2,
       {{63, 3, "274"},
        {93, 2, "  "},
        {106, 3, " 01"},
        {148, 2, "01"},
        {157, 4, Brancos(4)},
        {335, 60, "PRIMEIRA" + Brancos(52)}}},
      {3,
       {{63, 3, "000"},
        {93, 2, "2N"},
        {106, 3, "2  "},
        {148, 2, "02"},
        {157, 4, "9999"},
        {335, 60, "1" + Zeros(14) + Brancos(45)}}},
  };
  for (const Caso& k : casos) {
    // Without this the title of the first version would still be at r[1] and the count of three
    // records would fail.
    boleto.ListadeBoletos()->Clear();
    Banco().LayoutVersaoArquivo = k.versao;
    TVozuTitulo* t = Titulo();
    Pagador(t);
    t->EspecieDoc = "DM";
    // One line is the limit for this test: it can appear inside record 1, while a second line
    // would add a message record.
    t->Mensagem = {"primeira"};
    const std::vector<std::string> r = Remessa(boleto);
    ASSERT_EQ(r.size(), 3u) << k.versao;
    ConferePosicoes(r[1], 400, k.campos, "versão " + std::to_string(k.versao));
  }
}

// Which records follow record 1: the base's message record from two lines
// of message, record 2 of version 3 after a protest date, record 7 of
// version 2 for a named guarantor.
TEST_F(MoneyPlus, RegistrosQueSeguemORegistro1) {
  // One row is a combination of version, message lines, protest date and guarantor; tipos is the
  // first character of each record between header and trailer, in order.
  struct Caso {
    int versao;
    int linhasMensagem;
    bool protesto;
    const char* avalista;
    std::string tipos;
  };
  // The message record of the base depends on the number of lines and not on the version, and
  // comes before the version's own record. Hence 122 for version 3 with three lines and a protest
  // date, and 127 for version 2 with five lines and a guarantor.
  const Caso casos[] = {
      {84, 1, true, "Aval", "1"},   {84, 2, false, "", "12"},   {3, 0, true, "", "12"},
      {3, 0, false, "", "1"},       {3, 3, true, "", "122"},    {2, 0, false, "Aval", "17"},
      {2, 0, false, "", "1"},       {84, 0, false, "Aval", "1"}, {2, 5, true, "Aval", "127"},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    Banco().LayoutVersaoArquivo = k.versao;
    TVozuTitulo* t = Titulo();
    Pagador(t);
    t->SetVencimento(EncodeDate(2025, 3, 1));
    for (int i = 0; i < k.linhasMensagem; ++i) t->Mensagem.push_back("linha " + std::to_string(i + 1));
    // The standard version also gets a protest date in the first row and adds nothing for it.
    if (k.protesto) t->SetDataProtesto(EncodeDate(2025, 3, 11));
    t->Sacado()->SacadoAvalista()->NomeAvalista = k.avalista;
    const std::vector<std::string> r = Remessa(boleto);
    std::string tipos;
    // Starts after the header and stops before the trailer.
    for (size_t i = 1; i + 1 < r.size(); ++i) {
      tipos += r[i].substr(0, 1);
      EXPECT_EQ(r[i].size(), 400u);
      // Pos takes the first and the last position, both included, unlike ConferePosicoes, which
      // takes a start and a length. The numbering runs over the whole file, so the first detail is
      // 000002; one digit is enough here since no case exceeds three details.
      EXPECT_EQ(Pos(r[i], 395, 400), Zeros(5) + std::to_string(i + 1)) << "sequência";
    }
    EXPECT_EQ(tipos, k.tipos) << "versão " << k.versao << ", " << k.linhasMensagem << " linhas";
  }
}

TEST_F(MoneyPlus, Registro2DaVersao3EOBaseDeMensagem) {
  Banco().LayoutVersaoArquivo = 3;
  TVozuTitulo* t = Titulo();
  Pagador(t);
  t->SetVencimento(EncodeDate(2025, 3, 1));
  t->SetDataProtesto(EncodeDate(2025, 3, 11));
  t->Mensagem = {"um", "dois"};
  const std::vector<std::string> r = Remessa(boleto);
  // Header, record 1, the base's message record, version 3's own record and the trailer. Two of
  // them start with 2, so they can be told apart by order alone.
  ASSERT_EQ(r.size(), 5u);
  // The base's record carries lines 2 to 5.
  ConferePosicoes(r[2], 400, {{1, 1, "2"}, {2, 80, "DOIS" + Brancos(76)}, {82, 80, Brancos(80)}}, "mensagem base");
  // The record of version 3 starts again from the first message line, so DOIS is written twice in
  // the file: first here above at position 2 and now at position 82.
  ConferePosicoes(r[3], 400,
                  {{1, 1, "2"},
                   {2, 80, "UM" + Brancos(78)},
                   {82, 80, "DOIS" + Brancos(76)},
                   {162, 160, Brancos(160)},
                   {322, 6, "10    "},
                   {328, 20, "CENTRO" + Brancos(14)},
                   {348, 2, "ES"},
                   {350, 30, "VITORIA" + Brancos(23)},
                   {380, 15, Brancos(15)},
                   {395, 6, "000004"}},
                  "registro 2");
}

TEST_F(MoneyPlus, Registro7DaVersao2) {
  Banco().LayoutVersaoArquivo = 2;
  TVozuTitulo* t = Titulo("55");
  Pagador(t);
  // Naming the guarantor is what adds record 7, although the name itself is not in it. The street
  // is written without its number 99, and the CEP without its hyphen.
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->NomeAvalista = "Aval";
  a->Logradouro = "Av Brasil";
  a->Numero = "99";
  a->CEP = "01310-100";
  a->Cidade = "Sao Paulo";
  a->UF = "SP";
  const std::vector<std::string> r = Remessa(boleto);
  ASSERT_EQ(r.size(), 4u);
  // The record repeats carteira, agência, account and nosso número of the title it belongs to. For
  // 55 the sum is 63 + 10 + 15 = 88, a multiple of 11, so the digit at 394 is 0.
  ConferePosicoes(r[2], 400,
                  {{1, 1, "7"},
                   {2, 45, "AV BRASIL" + Brancos(36)},
                   {47, 8, "01310100"},
                   {55, 20, "SAO PAULO" + Brancos(11)},
                   {75, 2, "SP"},
                   {77, 290, Brancos(290)},
                   {367, 3, "009"},
                   {370, 5, "01234"},
                   {375, 7, "1234567"},
                   {382, 1, "8"},
                   {383, 11, "00000000055"},
                   {394, 1, "0"},
                   {395, 6, "000003"}},
                  "registro 7");
}

// A fixed fine is a share of the amount, none of a zero amount; the key of
// the title's invoice follows position 400.
TEST_F(MoneyPlus, MultaFixaChaveNFeEDescontoAntigo) {
  struct Caso {
    double valor, multa;
    const char* marca;
    const char* percentual;
  };
  // A fine of 5.00 on 200.00 is 2.5 per cent, written as 0250. With an amount of zero the rate is
  // 0000 instead of a division by zero, yet the mark stays 2; without a fine the mark is 0 as
  // well.
  for (const Caso& k : {Caso{200, 5, "2", "0250"}, Caso{0, 5, "2", "0000"}, Caso{200, 0, "0", "0000"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    Pagador(t);
    t->SetValorDocumento(Currency::FromDouble(k.valor));
    // With this flag PercentualMulta holds money and not a rate, and CNAB 400 converts it by the
    // amount of the title.
    t->MultaValorFixo = true;
    t->PercentualMulta = k.multa;
    // A discount date of 1999-12-31 is written as zeros, whereas 2000-07-01 is written in full in
    // the test of record 1.
    t->DataDesconto = EncodeDate(1999, 12, 31);
    const std::vector<std::string> r = Remessa(boleto);
    ConferePosicoes(r[1], 400, {{66, 1, k.marca}, {67, 4, k.percentual}, {174, 6, "000000"}}, "multa fixa");
  }
  // Removes the last title of the loop so that r[1] is the one with the invoice.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo();
  Pagador(t);
  const std::string chave = "32250112345678000195550010000001231000001234";
  auto nfe = std::make_unique<TVozuDadosNFe>();
  nfe->ChaveNFe = chave;
  // The title's list takes ownership; nfe is empty after the move and must not be used again.
  t->ListaDadosNFe()->Add(std::move(nfe));
  const std::vector<std::string> r = Remessa(boleto);
  // 400 positions plus the 44 digits of the key. The sequence stays at 395 to 400, in front of the
  // key, so the end of the line is no place to look for it.
  ASSERT_EQ(r[1].size(), 444u);
  EXPECT_EQ(r[1].substr(400), chave);
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");
}

TEST_F(MoneyPlus, SegmentosPQR) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* t = Titulo("42");
  Pagador(t);
  t->NumeroDocumento = "DOC9";
  t->EspecieDoc = "dm";
  t->SetVencimento(EncodeDate(2025, 3, 1));
  t->SetValorDocumento(Currency::FromDouble(150.5));
  t->ValorMoraJuros = 0.5;
  t->DataMoraJuros = EncodeDate(2025, 3, 2);
  t->PercentualMulta = 2;
  // In CNAB 240 the 2 therefore appears as 200 in segment R, two decimals of the value as given,
  // and not as a share of 150.50.
  t->MultaValorFixo = true;  // not converted in CNAB 240
  // Thirty days after the due date; position 224 of segment P shows them as 030 after the code 1.
  t->DataBaixa = EncodeDate(2025, 3, 31);
  // This guarantor has a name but no document, and positions 154 to 209 of segment Q stay zeros
  // and blanks.
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Aval";
  const std::vector<std::string> r = Remessa(boleto);
  // File header, batch header, segments P, Q and R, batch trailer and file trailer. The batch
  // trailer counts from its own header to itself, which makes five.
  ASSERT_EQ(r.size(), 7u);
  // Neighbouring string literals are joined by the compiler, so the first entry is one text of 17
  // characters split by field: bank, batch, record kind, sequence, segment, blank and instruction
  // code.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "274" "0001" "3" "00001" "P" " " "01"},
                   {18, 5, "01234"},
                   {23, 1, "5"},
                   {24, 12, "000001234567"},
                   {36, 1, "8"},
                   {37, 1, " "},
                   {38, 3, "009"},
                   {41, 5, Zeros(5)},
                   {46, 11, "00000000042"},
                   {57, 1, "9"},
                   {58, 5, "11122"},
                   {63, 15, "DOC9" + Brancos(11)},
                   {78, 8, "01032025"},
                   {86, 15, "000000000015050"},
                   {101, 6, Zeros(6)},
                   {107, 2, "02"},
                   {109, 1, "N"},
                   {110, 8, "20022024"},
                   {118, 1, "1"},
                   {119, 8, "02032025"},
                   {127, 15, "000000000000050"},
                   {142, 1, "0"},
                   {143, 8, Zeros(8)},
                   {151, 15, Zeros(15)},
                   {196, 25, "DOC9" + Brancos(21)},
                   {221, 3, "300"},
                   {224, 4, "1030"},
                   {228, 2, "09"},
                   {230, 10, Zeros(10)},
                   {240, 1, " "}},
                  "segmento P");
  // The sequence at position 9 goes on from segment P within the same title.
  ConferePosicoes(r[3], 240,
                  {{9, 6, "00002Q"},
                   {18, 1, "1"},
                   {19, 15, "000012345678909"},
                   {34, 40, "MARIA SOUZA" + Brancos(29)},
                   {74, 40, "RUA A 10 AP 2" + Brancos(27)},
                   {114, 15, "CENTRO" + Brancos(9)},
                   {129, 8, "29000000"},
                   {137, 15, "VITORIA" + Brancos(8)},
                   {152, 2, "ES"},
                   {154, 16, Zeros(16)},
                   {170, 40, Brancos(40)},
                   {210, 3, "000"},
                   {213, 28, Brancos(28)}},
                  "segmento Q");
  ConferePosicoes(r[4], 240,
                  {{9, 6, "00003R"},
                   {18, 48, Zeros(48)},
                   {66, 1, "2"},
                   {67, 8, "02032025"},
                   {75, 15, "000000000000200"},
                   {90, 110, Brancos(110)},
                   {200, 16, Zeros(16)},
                   {216, 1, " "},
                   {217, 12, Zeros(12)},
                   {229, 3, "  3"},
                   {232, 9, Brancos(9)}},
                  "segmento R");
  // Three records per title in the batch trailer.
  EXPECT_EQ(Pos(r[5], 18, 23), "000005");
}

// The title's place in the list numbers its segments, written alone or not.
TEST_F(MoneyPlus, TerceiroTituloNumera7a9) {
  boleto.LayoutRemessa = L::c240;
  Titulo("1");
  Titulo("2");
  TVozuTitulo* terceiro = Titulo("3");
  Pagador(terceiro);
  // Calls the bank directly for one title. Its numbers must come from its place in the list and
  // not from a running counter: two titles before it take 1 to 6, so it starts at 7. The first two
  // need no payer, as they are not written.
  const std::vector<std::string> s = Linhas(Banco().MontarDetalheRemessa240(terceiro));
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(Pos(s[0], 9, 14), "00007P");
  EXPECT_EQ(Pos(s[1], 9, 14), "00008Q");
  EXPECT_EQ(Pos(s[2], 9, 14), "00009R");
}

// Each row goes from code to kind and then from the kind back to code and text under the same
// layout.
TEST_F(MoneyPlus, OcorrenciasDeRetorno) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* volta;
    const char* texto;
  };
  // The way back need not give the code that was read. In CNAB 240 code 20 gives a kind whose code
  // is 46, and a code without a row, such as 4 in CNAB 400 or 10 in CNAB 240, gives the kind for
  // other occurrences, which goes back as 02.
  const Caso casos[] = {
      {L::c400, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {L::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {L::c400, 15, T::toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      {L::c400, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
       "20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {L::c400, 24, T::toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada Rejeitada por CEP Irregular"},
      {L::c400, 32, T::toRetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
      {L::c400, 74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74",
       "74-Confirmação Pedido de Exclusão de Negatativação"},
      {L::c400, 4, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
      {L::c240, 4, T::toRetornoTransferenciaCarteiraEntrada, "04", "04-Transferência de Carteira/Entrada"},
      {L::c240, 15, T::toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento"},
      {L::c240, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46",
       "46-Instrução para Cancelar Protesto Confirmada"},
      {L::c240, 24, T::toRetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório e Manutenção em Carteira"},
      {L::c240, 26, T::toRetornoComandoRecusado, "26", "26-Instrução Rejeitada"},
      {L::c240, 40, T::toRetornoAlteracaoSeuNumero, "40",
       "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
      {L::c240, 48, T::toRemessaTransferenciaCarteira, "48",
       "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
      {L::c240, 73, T::toRetornoConfirmacaoRecebPedidoNegativacao, "73",
       "73-Confirmação Recebimento Pedido de Negativação"},
      {L::c240, 10, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
  };
  for (const Caso& k : casos) {
    // The layout must be set before the lookups, since the same number means different things: 15
    // is a payment at the notary in CNAB 400 and a free-of-payment write-off in CNAB 240.
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.volta) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
}

TEST_F(MoneyPlus, MotivosPorTipoDeOcorrencia) {
  struct Caso {
    T tipo;
    int motivo;
    const char* texto;
  };
  // The kind selects the table and the reason is looked up in it, so reason 2 is an invalid record
  // code for a refused entry and a tariff for a charge. A reason without a text gives its number
  // in at least two digits and Outros Motivos: 7 becomes 07, 109 stays 109.
  const Caso casos[] = {
      {T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
      {T::toRetornoRegistroConfirmado, 67, "67-Débito automático agendado"},
      {T::toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
      {T::toRetornoRegistroRecusado, 63, "Entrada para titulo ja cadastrado"},
      {T::toRetornoComandoRecusado, 1, "01-Código do Banco inválido"},
      {T::toRetornoComandoRecusado, 86, "86-Seu número inválido"},
      {T::toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-E-mail sacado não recebido"},
      {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
      {T::toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Bradesco"},
      {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {T::toRetornoDesagendamentoDebitoAutomatico, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
      {T::toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
      {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {T::toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
      {T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
      {T::toRetornoDebitoTarifas, 109, "109 - Outros Motivos"},
      {T::toRetornoTituloEmSer, 0, "00 - Outros Motivos"},
  };
  // The reason texts do not depend on the layout, so the same rows must pass under both.
  for (const L layout : {L::c400, L::c240}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& k : casos)
      EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(k.tipo, k.motivo), k.texto) << k.motivo;
  }
}

// A return of entries confirmed with reasons: branch, account and digit
// come from 24-35 of the first detail; the reasons keep empty texts.
TEST_F(MoneyPlus, Retorno400) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA       " + Zeros(20) + "CEDENTE VERO                  274MONEYPLUS");
  Por(h, 395, "000001");
  std::string d(400, ' ');
  // Seventeen characters up to the CNPJ and six zeros bring the agência to 24, the account to 28
  // and its digit to 35.
  Por(d, 1, "1" "02" "12345678000195" "000000" "4321" "7654321" "9");
  Por(d, 38, "SEU-1");
  Por(d, 71, "00000000123" "7");
  Por(d, 109, "02" "050325" "DOC1      ");
  Por(d, 147, "010325" "0000000020000");
  // Reasons are read two characters at a time: 00 and 63 are kept, and the blank pairs after them
  // add nothing.
  Por(d, 319, "0063      ");
  Por(d, 395, "000002");
  std::string t(400, ' ');
  Por(t, 1, "9");
  Por(t, 395, "000003");
  // With this set, the file's 4321, 7654321 and 9 replace the agência, account and digit given by
  // the fixture.
  boleto.LeCedenteRetorno = true;
  boleto.Cedente()->CodigoCedente = "0";
  std::istringstream entrada(h + "\r\n" + d + "\r\n" + t + "\r\n");
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.Cedente()->Agencia(), "4321");
  EXPECT_EQ(boleto.Cedente()->Conta(), "7654321");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "9");
  TVozuTitulo* lido = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(lido->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(lido->GetNossoNumero(), "00000000123");
  // Raw counts ten-thousandths, so 200.00 is 2000000.
  EXPECT_EQ(lido->ValorDocumento().Raw(), 200 * 10000);
  EXPECT_EQ(lido->MotivoRejeicaoComando, (std::vector<std::string>{"00", "63"}));
  // The two lists stay parallel: one entry per reason, even where the text is empty.
  EXPECT_EQ(lido->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"", ""}));
  // Outside the read the texts are there.
  EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(T::toRetornoRegistroConfirmado, 0), "00-Ocorrencia aceita");

  // Another bank's file is refused.
  Por(h, 77, "237");
  boleto.LeCedenteRetorno = false;
  // The first stream has been read to its end, so the same records need a new one; the detail and
  // the trailer are unchanged, and the bank number at 77 is the difference in the text.
  std::istringstream outro(h + "\r\n" + d + "\r\n" + t + "\r\n");
  EXPECT_THROW(boleto.LerRetorno(outro), EVidoZizave);
}

// The outside validator takes each barcode and line; a digit changed in
// the line is refused, so it judges.
TEST_F(MoneyPlus, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  // The first three numbers are those whose digits are 1, P and 0, and the last is the largest of
  // eleven digits. The highest amount fills all ten digits of the barcode's amount field.
  for (const char* nosso : {"1", "2", "7", "99999999999"}) {
    for (const double valor : {0.01, 150.75, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetVencimento(EncodeDate(2025, 3, 1));
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      // Barcodes land on even indexes and typed lines on odd ones, two per title.
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  std::string errada = codigos[1];
  // Index 3 of the line is the currency digit. A 9 goes down to 8 because adding one would leave
  // the range of digits, and the line would then be refused for its form and not for its check
  // digit.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // Fatal, because the loop pairs answers with codes by index.
  ASSERT_EQ(juizo.size(), codigos.size());
  // Stops before the last entry, which is the altered line and must be refused.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

}  // namespace
}  // namespace vero::boleto::teste
