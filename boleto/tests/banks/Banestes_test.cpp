// Banestes (021): the nosso-número and free-field check digits recomputed
// here from the bank's rules, a title due after the factor restart, both
// remittances position by position, both return readers, remittances read
// back through returns built from them, and the code tables both ways.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBanestes.h"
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
using TB = TVozuBancoBanestes;

// Pads with blanks on the right and counts bytes, so an accented letter in UTF-8 takes two places.
// The text must not be longer than n, because the number of blanks is n minus its size.
std::string Pad(const std::string& s, int n) { return s + Brancos(n - static_cast<int>(s.size())); }

// A field of a record: first and last position (1-based, as the bank's
// tables give them) and the characters expected there.
struct Campo {
  int de, ate;
  std::string valor;
};

// Compares a record with a table of its fields. The ASSERT checks leave this helper only, not the
// test that called it, so the later records of the same test are still compared.
void Confere(const std::string& linha, const std::vector<Campo>& campos, const std::string& registro) {
  // Records of 400 characters pass as well. A shorter text such as the 44-digit barcode has to be
  // filled up by the caller before it comes here.
  ASSERT_GE(linha.size(), 240u) << registro;
  for (const Campo& c : campos) {
    // Checks the table itself: an expected text whose width differs from its range is an error in
    // the test, and is reported as such instead of as a wrong record.
    ASSERT_EQ(static_cast<int>(c.valor.size()), c.ate - c.de + 1) << registro << " " << c.de << " (test table)";
    EXPECT_EQ(Pos(linha, c.de, c.ate), c.valor) << registro << " positions " << c.de << "-" << c.ate;
  }
}

// Modulo 11 with weights 2 up to 13 from the right; remainders 0 and 1 give 0.
int Modulo11Ate13(const std::string& documento) {
  // For 00001234 the sum from the right is 4x2 + 3x3 + 2x4 + 1x5 = 30, remainder 8, digit 3. The
  // nosso número has eight digits, nine with the first check digit, so here the weights reach 10
  // at most and the return to 2 does not come into play.
  int soma = 0, peso = 2;
  for (auto it = documento.rbegin(); it != documento.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 13 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
  return resto < 2 ? 0 : 11 - resto;
}

// The second digit is taken over the number with the first digit already appended, so the order
// matters. For 00001234 the first is 3; then 000012343 sums to 46, remainder 2, which gives 9, and
// the pair is 39.
std::string DigitosNossoNumero(const std::string& nosso) {
  const int d1 = Modulo11Ate13(nosso);
  return std::to_string(d1) + std::to_string(Modulo11Ate13(nosso + std::to_string(d1)));
}

// The free field from its rule: modulo 10 over alternating 2 and 1 from the
// left, then modulo 11 with 7 down to 2 repeating; a remainder of 1 moves
// the first digit on and computes again.
std::string CampoLivrePelaRegra(const std::string& nosso, const std::string& conta, const std::string& modalidade) {
  // Eight digits of the number, eleven of the account, one of the modality and three of the bank
  // make 23; the two check digits complete the 25 of the free field. The weights run from the
  // left, so an argument of another width would shift them.
  const std::string base = nosso + conta + modalidade + "021";
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    int p = (base[i] - '0') * (i % 2 == 0 ? 2 : 1);
    // Taking 9 from a product between 10 and 18 is the same as adding its two digits: 8 times 2 is
    // 16, which counts as 7.
    if (p > 9) p -= 9;
    soma += p;
  }
  // The outer remainder turns 10 into 0 when the sum is already a multiple of ten, as with the sum
  // of 60 for 00001234.
  int d1 = (10 - soma % 10) % 10;
  // The loop ends after two passes at most. The first check digit is at index 23 and has weight 2,
  // so moving it on by one turns a remainder of 1 into 3, and going from 9 back to 0 takes 18 away
  // and turns it into 5.
  for (;;) {
    const std::string texto = base + std::to_string(d1);
    soma = 0;
    for (size_t i = 0; i < texto.size(); ++i) soma += (texto[i] - '0') * (7 - static_cast<int>(i % 6));
    const int resto = soma % 11;
    if (resto == 0) return texto + "0";
    if (resto > 1) return texto + std::to_string(11 - resto);
    // For 00000161 the first digit is 9 and the second sum is 265, remainder 1. The digit wraps to
    // 0, the sum drops to 247, remainder 5, and the second digit is 6.
    d1 = (d1 + 1) % 10;
  }
}

// Holds one component set to Banestes, with an assignor whose branch needs no padding and whose
// account does. The fixtures for the two return readers derive from it, so their files have to
// match this CNPJ and this account unless a test says otherwise.
class Banestes : public ::testing::Test {
 protected:
  Banestes() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanestes);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("123");
    c->SetConta("12345678");
    c->ContaDigito = "9";
  }
  // The cast is unchecked and relies on the charge type chosen in the constructor; the first test
  // confirms the real class with a dynamic_cast.
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  // Uses the layout the test has put in the component. When a test sets none the records come out
  // in CNAB 400, which the CNAB 400 remittance tests rely on.
  std::vector<std::string> Remessa(int numero = 7) {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "banestes.rem";
    boleto.GerarRemessaStream(numero, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Banestes, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<TB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBanestes).Classe, "TVozuBancoBanestes");
  EXPECT_EQ(boleto.Banco()->Numero(), 21);
  EXPECT_EQ(boleto.Banco()->Digito(), 3);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banestes");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 3);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoCarteira(), 2);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 40);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 40);
  EXPECT_EQ(boleto.Banco()->CodigosMoraAceitos(), "01239");
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagar preferencialmente nas agencias do Banestes");
  EXPECT_EQ(boleto.Cedente()->Conta(), "00012345678");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "123");

  TVozuTitulo* t = Titulo("1", "1234");
  EXPECT_EQ(t->Carteira(), "01");
  EXPECT_EQ(t->GetNossoNumero(), "00001234");
  // Nine digits for a number of eight: the setter must refuse it, since cutting it would silently
  // name another title.
  EXPECT_THROW(t->SetNossoNumero("123456789"), EVidoZizave);
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "123/00012345678");
  // The bank's accepted interest codes are 0, 1, 2, 3 and 9, so 0 goes through and 4 is refused at
  // the setter.
  t->SetCodigoMora("0");
  EXPECT_THROW(t->SetCodigoMora("4"), EVidoZizave);

  // No digits needed, but branch and account still are.
  boleto.Cedente()->AgenciaDigito.clear();
  boleto.Cedente()->ContaDigito.clear();
  EXPECT_NO_THROW(boleto.Banco()->ValidaAgenciaDigito());
  EXPECT_NO_THROW(boleto.Banco()->ValidaContaDigito());
  // An empty account has to stay empty. If it were padded to eleven zeros like a short one,
  // ValidaConta would find an account and not complain.
  boleto.Cedente()->SetConta("");
  try {
    boleto.Banco()->ValidaConta();
    ADD_FAILURE() << "empty account accepted";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Conta não informada");
  }
}

TEST_F(Banestes, DigitosDoNossoNumeroPelaRegra) {
  struct Caso {
    const char *nosso, *digitos, *impresso;
  };
  // The second case covers a remainder of 1: 12345678 gives 9 first, then 123456789 sums to 210,
  // remainder 1, so the second digit is 0.
  for (const Caso& c : {Caso{"1234", "39", "00001234-39"}, Caso{"12345678", "90", "12345678-90"}}) {
    TVozuTitulo* t = Titulo("11", c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digitos) << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.impresso) << c.nosso;
  }
  // A spread of numbers of different lengths, compared with the rule written out above. The
  // largest is 400 x 24989 = 9995600, so the product fits an int and the modulo only guards the
  // eight-digit limit should the loop be extended.
  for (int n = 1; n <= 400; ++n) {
    TVozuTitulo* t = Titulo("11", std::to_string(n * 24989 % 100000000));
    // The rule is given the number as stored in the title, already padded to eight digits.
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), DigitosNossoNumero(t->GetNossoNumero())) << t->GetNossoNumero();
  }
}

TEST_F(Banestes, CampoLivrePelaRegra) {
  // The worked examples: no adjustment, one adjustment, one in which the
  // first digit wraps from 9 to 0.
  struct Caso {
    const char *nosso, *campo;
  };
  // For 00001234 the sums are 60 and 249, giving 0 and 4. For 00000004 they are 50 and 221; 221
  // leaves 1, so the first digit moves from 0 to 1, the sum becomes 223, remainder 3, and the
  // second digit is 8.
  for (const Caso& c : {Caso{"00001234", "0000123400012345678402104"}, Caso{"00000004", "0000000400012345678402118"},
                        Caso{"00000161", "0000016100012345678402106"}}) {
    TVozuTitulo* t = Titulo("11", c.nosso);
    EXPECT_EQ(Banco().MontarCampoLivre(t), c.campo) << c.nosso;
    // The helper is held to the same worked examples as the bank class. Without this, a mistake in
    // the helper would only appear in the loop below, where it could not be told from a mistake in
    // the class.
    EXPECT_EQ(CampoLivrePelaRegra(c.nosso, "00012345678", "4"), c.campo) << "the test's own rule";
  }
  for (int n = 1; n <= 600; ++n) {
    // Eleven-digit accounts need the long long literals, as they do not fit in 32 bits. Being full
    // width, they also reach the helper exactly as the title will use them, with no padding in
    // between.
    const std::string conta = std::to_string(10000000000LL + n * 7919LL);
    boleto.Cedente()->SetConta(conta);
    // Every third round leaves the modality blank, which must count as 4. The helper has no such
    // default, so the test passes it the 4 itself.
    boleto.Cedente()->Modalidade = n % 3 == 0 ? "" : std::to_string(n % 10);
    TVozuTitulo* t = Titulo("11", std::to_string(n * 104729 % 100000000));
    const std::string modalidade = n % 3 == 0 ? "4" : std::to_string(n % 10);
    const std::string esperado = CampoLivrePelaRegra(t->GetNossoNumero(), conta, modalidade);
    EXPECT_EQ(Banco().MontarCampoLivre(t), esperado) << n;
  }
  // An account with blanks around it is trimmed first.
  boleto.Cedente()->SetConta(" 12345678901 ");
  boleto.Cedente()->Modalidade = "";
  EXPECT_EQ(Banco().MontarCampoLivre(Titulo("11", "1234")), CampoLivrePelaRegra("00001234", "12345678901", "4"));
}

// The table skips position 5, the general check digit, which is compared on its own afterwards.
// The free field is split into its parts from position 20 on, so a failure names the part that
// moved.
TEST_F(Banestes, CodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("11", "1234");
  t->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  // 2025-03-01 is 7 days into the restarted factor.
  Confere(barras + Brancos(200), {{1, 3, "021"},
                            {4, 4, "9"},
                            {6, 9, "1007"},
                            {10, 19, "0000123456"},
                            {20, 27, "00001234"},
                            {28, 38, "00012345678"},
                            {39, 39, "4"},
                            {40, 42, "021"},
                            {43, 44, "04"}},
          "barcode");
  // Index 4 is position 5 of the barcode; the digit is worked out again by a helper of the tests.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  // Worked out by hand from the modulo-10 rule of each field.
  EXPECT_EQ(barras, "02194100700001234560000123400012345678402104");
  // The first field is the bank, the currency 9 and the first five digits of the free field,
  // 021900001. Its modulo 10 sum is 15, so its digit is 5. The general digit 4 stands alone before
  // the due factor and the value.
  EXPECT_EQ(linha, "02190.00015 23400.012342 56784.021042 4 10070000123456");
  boleto.Cedente()->Modalidade = "2";
  // Index 38 is position 39, the modality, which sits between the account and the bank number. A
  // modality set by the assignor takes the place of the default 4.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(38, 1), "2");
}

// The barcode has no separators, so one character too many or too few would move the fields after
// it and could still look like a valid number. Each case must therefore be refused with an
// exception when the barcode is composed.
TEST_F(Banestes, CampoLivreQueDeslocariaCamposRecusado) {
  struct Caso {
    const char *conta, *modalidade;
  };
  // A separator, a letter or a short account, a long or non-digit modality.
  for (const Caso& c : {Caso{"1234567-8", ""}, Caso{"1234567890A", ""}, Caso{"123456 7890", ""},
                        Caso{"12345678", "12"}, Caso{"12345678", "A"}}) {
    boleto.Cedente()->SetConta(c.conta);
    boleto.Cedente()->Modalidade = c.modalidade;
    TVozuTitulo* t = Titulo("11", "1234");
    EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave) << c.conta << "/" << c.modalidade;
  }
  boleto.Cedente()->SetConta("12345678");
  boleto.Cedente()->Modalidade = "";
  // A title created straight in the list, without the helper, has a due date but no nosso número.
  // The due date is set so that the missing number is what stops it.
  TVozuTitulo* semNosso = boleto.CriarTituloNaLista();
  semNosso->SetVencimento(EncodeDate(2025, 3, 1));
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(semNosso), EVidoZizave);
}

// Four titles share the batch. The first fills nearly every optional field, the second takes the
// special cases and blanks, and the last two are there for the carteira code and the totals by
// carteira in the batch trailer.
TEST_F(Banestes, Remessa240PosicaoAPosicao) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* a = Titulo("01", "1234");
  a->NumeroDocumento = "doc-1";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->SetCodigoMora("1");
  a->ValorMoraJuros = 0.5;
  a->DataMoraJuros = EncodeDate(2025, 3, 2);
  a->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  a->DataDesconto = EncodeDate(2025, 2, 20);
  a->ValorDesconto = Currency::FromDouble(10);
  a->ValorAbatimento = Currency::FromDouble(1.5);
  a->SeuNumero = "seu-1";
  a->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  a->SetDiasDeProtesto(10);
  // Thirty days after the due date, which the P segment writes as code 1 and 030.
  a->DataBaixa = EncodeDate(2025, 3, 31);
  a->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  a->Sacado()->CNPJCPF = "98.765.432/0001-98";
  a->Sacado()->NomeSacado = "Pagador Ltda";
  a->Sacado()->Logradouro = "Rua A";
  a->Sacado()->Numero = "10";
  a->Sacado()->Bairro = "Centro";
  a->Sacado()->CEP = "29000000";
  a->Sacado()->Cidade = "Vitoria";
  a->Sacado()->UF = "ES";
  a->Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
  a->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  a->Mensagem = {"linha um", "linha dois", "linha tres"};
  a->TipoDesconto2 = TVozuTipoDesconto::tdPercentualAteData;
  a->DataDesconto2 = EncodeDate(2025, 2, 25);
  a->ValorDesconto2 = Currency::FromDouble(5);
  a->PercentualMulta = 2;
  a->DataMulta = EncodeDate(2025, 3, 2);
  a->CodigoMulta = TVozuCodigoMulta::cmPercentual;

  // Carteira 3 counts with 13 but writes its own first character.
  TVozuTitulo* b = Titulo("3", "5");
  // Different values for each title, so the totals in the batch trailer show which title was added
  // to which carteira.
  b->SetValorDocumento(Currency::FromDouble(100.25));
  b->EspecieDoc = "dm";
  b->SetCodigoMora("3");
  b->ValorMoraJuros = 1;
  b->DataMoraJuros = EncodeDate(2025, 3, 5);
  // Cancelling a discount writes code 7 and a date of zeros, so the discount date set on the next
  // line must not reach the record. In the same way interest code 3 leaves its date at zeros.
  b->TipoDesconto = TVozuTipoDesconto::tdCancelaDesconto;
  b->DataDesconto = EncodeDate(2025, 2, 20);
  // The write-off date equals the due date, a distance of zero days, which comes out as code 2 and
  // 000.
  b->DataBaixa = EncodeDate(2025, 3, 1);
  b->OcorrenciaOriginal()->Tipo = T::toRemessaConcederDesconto;
  b->CarteiraEnvio = TVozuCarteiraEnvio::tceBanco;
  // Any other kind of guarantor has no inscription to give: the Q segment carries type 0 and
  // fifteen zeros.
  b->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pOutras;
  b->Sacado()->CEP = "1234";
  TVozuTitulo* c = Titulo("11", "6");
  c->SetValorDocumento(Currency::FromDouble(50));
  TVozuTitulo* d = Titulo("13", "7");
  d->SetValorDocumento(Currency::FromDouble(20));
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;

  const std::vector<std::string> r = Remessa();
  // Two headers, four segments P, Q, R and S for each of four titles, and two trailers: 20
  // records. Title k, counted from 0, starts at record 2 + 4k.
  ASSERT_EQ(r.size(), 2u + 4 * 4 + 2);
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 240u) << i;
  const std::string nome = Pad("Cedente de Teste", 30);

  // The branch is written as five zeros although the assignor has branch 123, and the account as
  // twelve digits without its check digit 9.
  Confere(r[0], {{1, 8, "02100000"},     {9, 17, Brancos(9)},    {18, 18, "2"},        {19, 32, "12345678000195"},
                 {33, 52, Brancos(20)},        {53, 57, Zeros(5)},   {58, 58, " "},        {59, 70, "000012345678"},
                 {71, 72, "00"},         {73, 102, nome},  {103, 132, Pad("BANESTES", 30)},
                 {133, 142, Brancos(10)},      {143, 143, "1"},  {144, 151, Hoje("ddmmyyyy")},
                 {158, 163, "000007"},   {164, 166, "040"}, {167, 171, Zeros(5)},    {172, 178, "REMESSA"},
                 {179, 240, Brancos(62)}},
          "file header");
  // These six positions follow the creation date and change with the clock, so the table leaves
  // them out and only their being digits is checked.
  EXPECT_TRUE(vero::foundation::TextoSoDigitos(Pos(r[0], 152, 157)));
  // Service type 01 and layout version 040 identify the batch. The number in positions 184 to 191
  // is the same remittance number as in the file header, here with eight digits.
  Confere(r[1], {{1, 3, "021"},       {4, 7, "0001"},  {8, 8, "1"},         {9, 9, "R"},
                 {10, 11, "01"},      {12, 13, Brancos(2)},  {14, 16, "040"},     {17, 17, " "},
                 {18, 18, "2"},       {19, 33, "012345678000195"},          {34, 53, Brancos(20)},
                 {54, 58, Zeros(5)},      {59, 59, " "},   {60, 71, "000012345678"}, {72, 72, "0"},
                 {73, 73, " "},       {74, 103, nome}, {104, 183, Brancos(80)},   {184, 191, "00000007"},
                 {192, 199, Hoje("ddmmyyyy")},         {200, 207, Zeros(8)},    {208, 240, Brancos(33)}},
          "batch header");

  // Texts keep their case in this layout, so doc-1 and seu-1 stay lowercase, while the CNAB 400
  // detail turns them into capitals. The nosso número carries its two check digits, 00001234 and
  // 39, before ten blanks.
  Confere(r[2], {{1, 8, "02100013"},   {9, 13, "00001"},        {14, 14, "P"},   {15, 15, " "},
                 {16, 17, "01"},       {18, 22, Zeros(5)},          {23, 23, " "},   {24, 35, "000012345678"},
                 {36, 36, "0"},        {37, 37, " "},           {38, 47, "0000123439"}, {48, 57, Brancos(10)},
                 {58, 58, "1"},        {59, 59, "1"},           {60, 60, " "},   {61, 61, "2"},
                 {62, 62, "2"},        {63, 77, Pad("doc-1", 15)}, {78, 85, "01032025"},
                 {86, 100, "000000000030000"},                  {101, 105, Zeros(5)}, {106, 106, "0"},
                 {107, 108, "02"},     {109, 109, "A"},         {110, 117, "01022025"}, {118, 118, "1"},
                 {119, 126, "02032025"}, {127, 141, "000000000000050"},     {142, 142, "1"},
                 {143, 150, "20022025"}, {151, 165, "000000000001000"},     {166, 180, Zeros(15)},
                 {181, 195, "000000000000150"}, {196, 220, Pad("seu-1", 25)}, {221, 221, "1"},
                 {222, 223, "10"},     {224, 224, "1"},         {225, 227, "030"}, {228, 229, "09"},
                 {230, 239, Zeros(10)},    {240, 240, " "}},
          "segment P");
  // Inscriptions lose their punctuation and are padded to fifteen digits, and the type code before
  // them must agree with them: 2 for the payer's CNPJ, 1 for the guarantor's CPF.
  Confere(r[3], {{1, 8, "02100013"},   {9, 13, "00002"},        {14, 14, "Q"},   {15, 15, " "},
                 {16, 17, "01"},       {18, 18, "2"},           {19, 33, "098765432000198"},
                 {34, 73, Pad("Pagador Ltda", 40)},             {74, 113, Pad("Rua A", 40)},
                 {114, 128, Pad("Centro", 15)},                 {129, 136, "29000000"},
                 {137, 151, Pad("Vitoria", 15)},                {152, 153, "ES"}, {154, 154, "1"},
                 {155, 169, "000012345678909"},                 {170, 209, Pad("Avalista", 40)},
                 {210, 212, "000"},    {213, 218, Brancos(6)},        {219, 222, "0000"}, {223, 240, Brancos(18)}},
          "segment Q");
  // Percentages and amounts share the format with two decimals, so the second discount of 5
  // percent is 500 and the fine of 2 percent is 200. The code before each date tells them apart.
  // The third discount is unused and stays at zeros.
  Confere(r[4], {{1, 8, "02100013"},   {9, 13, "00003"},        {14, 14, "R"},   {16, 17, "01"},
                 {18, 18, "2"},        {19, 26, "25022025"},    {27, 41, "000000000000500"},
                 {42, 42, "0"},        {43, 50, Zeros(8)},          {51, 65, Zeros(15)}, {66, 66, "2"},
                 {67, 74, "02032025"}, {75, 89, "000000000000200"},          {90, 99, Brancos(10)},
                 {100, 139, Pad("linha um", 40)},               {140, 179, Pad("linha dois", 40)},
                 {180, 199, Brancos(20)},    {200, 207, Zeros(8)},        {208, 210, "000"}, {211, 215, Zeros(5)},
                 {216, 216, " "},      {217, 228, Zeros(12)},       {229, 231, "000"}, {232, 240, Brancos(9)}},
          "segment R");
  // The R segment has room for two message lines; the S repeats those two and adds the third.
  Confere(r[5], {{1, 8, "02100013"},   {9, 13, "00004"},        {14, 14, "S"},   {16, 17, "01"},
                 {18, 18, "3"},        {19, 58, Pad("linha um", 40)},            {59, 98, Pad("linha dois", 40)},
                 {99, 138, Pad("linha tres", 40)},              {139, 218, Brancos(80)}, {219, 240, Brancos(22)}},
          "segment S");

  // The record number goes on through the batch, so the second title's P is 00005 and not 00001.
  // The lowercase dm gives 99 here: the document kind is matched with its case, unlike in the
  // Banese remittance.
  Confere(r[6], {{9, 13, "00005"},     {14, 14, "P"},           {16, 17, "07"},
                 {38, 47, "00000005" + DigitosNossoNumero("00000005")},
                 {58, 58, "0"},        {62, 62, "1"},           {107, 108, "99"}, {109, 109, "N"},
                 {110, 117, Zeros(8)},     {118, 118, "3"},         {119, 126, Zeros(8)}, {127, 141, "000000000000100"},
                 {142, 142, "7"},      {143, 150, Zeros(8)},        {221, 223, "300"}, {224, 227, "2000"}},
          "second segment P");
  // A short CEP is filled with zeros on the left to eight digits, 1234 becoming 00001234.
  Confere(r[7], {{129, 136, "00001234"}, {154, 154, "0"}, {155, 169, Zeros(15)}}, "second segment Q");
  Confere(r[8], {{18, 18, "0"}, {19, 26, Zeros(8)}, {66, 66, "1"}, {100, 179, Brancos(80)}}, "second segment R");
  // Without messages the S segment is still written, with its text area blank, so each title keeps
  // four records.
  Confere(r[9], {{19, 218, Brancos(200)}}, "second segment S");
  EXPECT_EQ(Pos(r[10], 58, 58), "1") << "carteira 11";
  EXPECT_EQ(Pos(r[14], 58, 58), "3") << "carteira 13";
  // The last detail, four titles times four segments. The count takes neither the batch header nor
  // the trailer.
  EXPECT_EQ(Pos(r[17], 9, 13), "00016");

  // The batch counts 18 records, the 16 segments with its header and trailer. Carteira 11 has one
  // title of 50.00; the second group has two, 100.25 of carteira 3 and 20.00 of carteira 13, which
  // make 120.25; carteira 01 closes with one title of 300.00.
  Confere(r[18], {{1, 8, "02100015"},     {9, 17, Brancos(9)},    {18, 23, "000018"},
                  {24, 29, "000001"},     {30, 46, "00000000000005000"}, {47, 49, "000"},
                  {50, 55, Zeros(6)},         {56, 72, Zeros(17)},  {73, 75, "000"},
                  {76, 81, "000002"},     {82, 98, "00000000000012025"}, {99, 101, "000"},
                  {102, 107, "000001"},   {108, 124, "00000000000030000"}, {125, 127, "000"},
                  {128, 240, Brancos(113)}},
          "batch trailer");
  Confere(r[19], {{1, 8, "02199999"}, {9, 17, Brancos(9)}, {18, 35, Zeros(18)}, {36, 240, Brancos(205)}}, "file trailer");

  // The header starts the batch over: a second file counts from 1 again.
  const std::vector<std::string> outra = Remessa();
  // Both the record numbers and the totals by carteira live in the bank object between calls. If
  // they were not reset, this file would start at 00017 and its trailer would count the first file
  // again.
  EXPECT_EQ(Pos(outra[2], 9, 13), "00001");
  EXPECT_EQ(Pos(outra[18], 18, 29), "000018000001");
}

TEST_F(Banestes, Remessa400PosicaoAPosicao) {
  TVozuCedente* ced = boleto.Cedente();
  ced->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  ced->SetCNPJCPF("12345678909");
  // Ten digits and the check digit 5 make 01234567895, which fills the eleven positions of the
  // header. The CPF in the detail is aligned to the left and completed with zeros, 12345678909000.
  ced->SetConta("0123456789");
  ced->ContaDigito = "5";

  TVozuTitulo* a = Titulo("11", "1234");
  a->NumeroDocumento = "doc-1";
  a->SeuNumero = "seu-1";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->PercentualMulta = 2;
  // Thirty days after the due date: the instruction field becomes P6 followed by 30.
  a->SetDataProtesto(EncodeDate(2025, 3, 31));
  a->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  a->ValorMoraJuros = 2.5;
  a->DataDesconto = EncodeDate(2025, 2, 20);
  a->ValorDesconto = Currency::FromDouble(10);
  a->ValorIOF = Currency::FromDouble(0.38);
  a->ValorAbatimento = Currency::FromDouble(1.5);
  a->Sacado()->Pessoa = TVozuPessoa::pFisica;
  a->Sacado()->CNPJCPF = "123.456.789-09";
  // The accented letter must leave as the single byte E9, still in lowercase. In UTF-8 it would
  // take two bytes and push the fields after the name out of place, so the check of 400 bytes per
  // record covers this as well.
  a->Sacado()->NomeSacado = "José da Silva";
  a->Sacado()->Logradouro = "Rua A";
  a->Sacado()->Numero = "10";
  a->Sacado()->Bairro = "Centro";
  a->Sacado()->CEP = "29000000";
  a->Sacado()->Cidade = "Vitoria";
  a->Sacado()->UF = "es";
  a->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pJuridica;
  a->Sacado()->SacadoAvalista()->CNPJCPF = "12.345.678/0001-95";
  a->Mensagem = {"linha um", "linha dois"};

  TVozuTitulo* b = Titulo("03", "5");
  b->Instrucao1 = "6";
  b->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  // The same kind is 07 in CNAB 240 and 12 here; the code table is chosen by the layout.
  b->OcorrenciaOriginal()->Tipo = T::toRemessaConcederDesconto;
  b->Aceite = TVozuAceiteTitulo::atSim;
  // A payer without a kind gets type 99 in positions 219 and 220.
  b->Sacado()->Pessoa = TVozuPessoa::pNenhum;

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
  Confere(r[0], {{1, 11, "01REMESSA01"},    {12, 26, Pad("COBRANCA", 15)}, {27, 37, "01234567895"},
                 {38, 46, Brancos(9)},            {47, 76, Pad("CEDENTE DE TESTE", 30)},    {77, 79, "021"},
                 {80, 87, "BANESTES"},      {88, 94, Brancos(7)},  {95, 100, Hoje("ddmmyy")}, {101, 394, Brancos(294)},
                 {395, 400, "000001"}},
          "header");
  // The interest type in position 161 is 1 for a monthly rate, and 2.5 is written as 250. The
  // guarantor's CNPJ goes in positions 93 to 107 behind its type 2. Street and number are joined
  // without a blank.
  Confere(r[1], {{1, 1, "1"},              {2, 3, "01"},            {4, 17, "12345678909000"},
                 {18, 28, "01234567895"},  {29, 37, Brancos(9)},          {38, 62, Pad("SEU-1", 25)},
                 {63, 72, "0000123439"},   {73, 73, "1"},           {74, 82, "000000200"},
                 {83, 88, Brancos(6)},           {89, 92, "0000"},        {93, 93, "2"},
                 {94, 107, "12345678000195"},                       {108, 108, "1"},
                 {109, 110, "01"},         {111, 120, Pad("DOC-1", 10)}, {121, 126, "010325"},
                 {127, 129, "000"},        {130, 139, "0000030000"}, {140, 142, "021"},
                 {143, 149, "0050101"},    {150, 150, "N"},         {151, 156, "010225"},
                 {157, 160, "P630"},       {161, 161, "1"},         {162, 173, "000000000250"},
                 {174, 179, "200225"},     {180, 192, "0000000001000"}, {193, 205, "0000000000038"},
                 {206, 218, "0000000000150"}, {219, 220, "01"},     {221, 234, "00012345678909"},
                 {235, 274, Pad("JOS\xE9 DA SILVA", 40)},            {275, 314, Pad("RUA A10", 40)},
                 {315, 326, Pad("CENTRO", 12)},                     {327, 334, "29000000"},
                 {335, 349, Pad("VITORIA", 15)},  {350, 351, "ES"}, {352, 391, Pad("LINHA UM", 40)},
                 {392, 394, "000"},        {395, 400, "000002"}},
          "first detail");
  // The second title shows the unset fields: no fine and no guarantor are zeros, missing dates are
  // six zeros, and missing messages are blanks. Interest by value per day is type 0.
  Confere(r[2], {{63, 72, "00000005" + DigitosNossoNumero("00000005")}, {73, 82, Zeros(10)}, {93, 107, Zeros(15)},
                 {108, 108, "3"}, {109, 110, "12"}, {150, 150, "A"}, {151, 156, Zeros(6)}, {157, 160, "0600"},
                 {161, 161, "0"}, {174, 179, Zeros(6)}, {219, 220, "99"}, {352, 391, Brancos(40)}, {395, 400, "000003"}},
          "second detail");
  Confere(r[3], {{1, 1, "9"}, {2, 394, Brancos(393)}, {395, 400, "000004"}}, "trailer");

  // The issue kinds: the bank's two codes, and pre-issued slips carry the
  // bank-issued ones so the record keeps its width.
  struct Emissao {
    TVozuResponEmissao tipo;
    const char* codigos;
  };
  for (const Emissao& e : {Emissao{TVozuResponEmissao::tbCliEmite, "0050101"},
                           Emissao{TVozuResponEmissao::tbBancoNaoReemite, "0050101"},
                           Emissao{TVozuResponEmissao::tbBancoEmite, "0000021"},
                           Emissao{TVozuResponEmissao::tbBancoReemite, "0000021"},
                           Emissao{TVozuResponEmissao::tbBancoPreEmite, "0000021"}}) {
    ced->ResponEmissao = e.tipo;
    std::vector<std::string> lista;
    // Called directly, so one detail can be checked for each issue kind without a whole file. The
    // method appends to the list it is given, which is why the list is new in each round.
    Banco().MontarDetalheRemessa400(a, lista);
    ASSERT_EQ(lista.size(), 1u);
    // The width is counted in characters because the payer's name has an accent. The positions
    // read on the next line come before the name, so they are the same whether counted in bytes or
    // in characters.
    EXPECT_EQ(vero::foundation::LengthNativeString(lista[0]), 400);
    EXPECT_EQ(Pos(lista[0], 143, 149), e.codigos) << static_cast<int>(e.tipo);
  }
}

// A number of days wider than its field must stop the remittance. Cut to the width, 100 days would
// go out as 10 and the bank would protest far too early.
TEST_F(Banestes, DiasQueNaoCabemNoCampoRecusados) {
  TVozuTitulo* t = Titulo("11", "1234");
  t->NumeroDocumento = "doc-9";
  t->SetDataProtesto(EncodeDate(2025, 6, 9));  // 100 days after the due date
  std::vector<std::string> lista;
  try {
    Banco().MontarDetalheRemessa400(t, lista);
    ADD_FAILURE() << "100 days written in two digits";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Título doc-9 (nosso número 00001234): 100 dias de protesto não cabem em 2 dígitos");
  }
  // The refusal comes before the record is added, so the caller's list does not keep half a title.
  EXPECT_TRUE(lista.empty());
  boleto.LayoutRemessa = L::c240;
  EXPECT_THROW(Banco().MontarDetalheRemessa240(t), EVidoZizave);
  // Brings the protest back within two digits, so that the next refusal can only come from the
  // 1000 days until the write-off, which has three.
  t->SetDiasDeProtesto(99);
  t->DataBaixa = t->Vencimento() + 1000;
  EXPECT_THROW(Banco().MontarDetalheRemessa240(t), EVidoZizave);
  t->DataBaixa = t->Vencimento() + 999;
  // The largest values that fit: 99 days of protest behind code 3 and 999 days until the write-off
  // behind code 1.
  EXPECT_EQ(Pos(Banco().MontarDetalheRemessa240(t), 221, 227), "399" "1999");
}

// A return header of either layout for the test assignor.
std::string Cabecalho240() {
  // The CNPJ and the account match the fixture's assignor, so the file is accepted as it stands.
  // Tests that want a refusal write over one field of it.
  std::string h(240, ' ');
  Por(h, 1, "02100000");
  Por(h, 18, "2" "12345678000195");
  Por(h, 59, "000012345678");  // twelve digits for the assignor's eleven: the check is numeric
  Por(h, 73, "BANESTES RETORNO");
  Por(h, 143, "2" "02032025");
  return h;
}

std::string Lote240() {
  std::string l(240, ' ');
  // The T in position 9 marks a return batch; with an R there the reader refuses the file.
  Por(l, 1, "02100011T");
  return l;
}

// The return is cut out of the remittance just generated, so both sides have to agree on the
// meaning of each field and not only on its position. The comparison is made on titles read by a
// second component that shares nothing with the first.
TEST_F(Banestes, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* a = Titulo("01", "1234");
  a->NumeroDocumento = "A1";
  a->SeuNumero = "SEU-A";
  a->ValorAbatimento = Currency::FromDouble(2.5);
  a->ValorMoraJuros = 0.75;
  TVozuTitulo* b = Titulo("01", "98765432");
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  b->ValorDesconto = Currency::FromDouble(3);
  b->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  b->Sacado()->CNPJCPF = "98765432000198";
  b->Sacado()->NomeSacado = "Pagador B";
  const std::vector<std::string> remessa = Remessa();

  std::string retorno = Cabecalho240() + "\r\n" + Lote240() + "\r\n";
  for (size_t i = 0; i < remessa.size(); ++i) {
    const std::string& p = remessa[i];
    // Keeps the detail records, type 3, that are P segments. The Q of the same title is taken as
    // the next record, which holds because the remittance writes P, Q, R and S together.
    if (Pos(p, 8, 8) != "3" || Pos(p, 14, 14) != "P") continue;
    const std::string& q = remessa[i + 1];
    std::string t(240, ' ');
    Por(t, 1, "02100013");
    Por(t, 14, "T 06");
    // Eight digits without the two check digits, as the return field carries the number alone.
    Por(t, 38, Pos(p, 38, 45));
    Por(t, 58, Pos(p, 58, 58));
    // From here on the return has the same fields four positions earlier than the remittance:
    // document 63 to 59, due date 78 to 74, value 86 to 82.
    Por(t, 59, Pos(p, 63, 77));
    Por(t, 74, Pos(p, 78, 85));
    Por(t, 82, Pos(p, 86, 100));
    Por(t, 106, Pos(p, 196, 220));
    Por(t, 133, Pos(q, 18, 18) + Pos(q, 19, 33));
    Por(t, 149, Pos(q, 34, 73));
    Por(t, 214, "02      ");
    // Filled with zeros and not blanks, so the amounts and dates that are not copied read as zero.
    std::string u(240, '0');
    Por(u, 1, "02100013");
    Por(u, 14, "U 06");
    Por(u, 18, Pos(p, 127, 141));
    Por(u, 33, Pos(p, 151, 165));
    Por(u, 48, Pos(p, 181, 195));
    Por(u, 63, Pos(p, 166, 180));
    // The title is settled in full: the amount paid and the amount received both repeat its value.
    Por(u, 78, Pos(p, 86, 100));
    Por(u, 93, Pos(p, 86, 100));
    Por(u, 138, "03032025");
    retorno += t + "\r\n" + u + "\r\n";
  }
  retorno += "02100015" + Brancos(232) + "\r\n" + "02199999" + Brancos(232) + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanestes);
  // The CNPJ is given with punctuation while the file has digits, and the account without its
  // zeros, so the checks must compare beyond the form in which each was typed.
  lido.Cedente()->SetCNPJCPF("12.345.678/0001-95");
  lido.Cedente()->SetConta("12345678");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  // The layout was not set on this component; it follows from the file that was read.
  EXPECT_EQ(lido.LayoutRemessa, L::c240);
  EXPECT_EQ(lido.DataArquivo, EncodeDate(2025, 3, 2));
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->Carteira(), "01");
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorPago, enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorAbatimento, enviado->ValorAbatimento);
    EXPECT_EQ(recebido->ValorDesconto, enviado->ValorDesconto);
    EXPECT_DOUBLE_EQ(recebido->ValorMoraJuros, enviado->ValorMoraJuros);
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(vero::rtl::Trim(recebido->SeuNumero), enviado->SeuNumero);
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 3));
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    // One reason followed by blanks gives a single entry, since this layout skips blank pairs. The
    // CNAB 400 reader below stores them as 00.
    EXPECT_EQ(recebido->MotivoRejeicaoComando, std::vector<std::string>{"02"});
    EXPECT_EQ(recebido->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"POR CONTA"});
  }
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(1)->Sacado()->Pessoa, TVozuPessoa::pJuridica);
  // The inscription travels as fifteen digits and comes back as the fourteen of a CNPJ, without
  // the leading zero.
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(1)->Sacado()->CNPJCPF, "98765432000198");
  EXPECT_EQ(vero::rtl::Trim(lido.ListadeBoletos()->GetObject(1)->Sacado()->NomeSacado), "Pagador B");
}

// The same round trip in CNAB 400. Here the return line is blank where nothing is copied, so it
// also shows that blank reasons and blank amounts can be read.
TEST_F(Banestes, Remessa400LidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("11", "1234");
  a->NumeroDocumento = "A1";
  a->SeuNumero = "seu-a";
  TVozuTitulo* b = Titulo("11", "98765432");
  b->NumeroDocumento = "B2";
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();

  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, "00012345678");
  Por(cabecalho, 47, "CEDENTE DE TESTE");
  Por(cabecalho, 77, "021BANESTES");
  Por(cabecalho, 95, "020325");
  std::string retorno = cabecalho + "\r\n";
  int sequencia = 1;
  for (const std::string& r : remessa) {
    if (Pos(r, 1, 1) != "1") continue;
    std::string l(400, ' ');
    Por(l, 1, "102");
    Por(l, 4, "12345678000195");
    Por(l, 38, Pos(r, 38, 62));
    Por(l, 63, Pos(r, 63, 70));
    Por(l, 83, "03");
    // The remittance has one position for the carteira, so the 1 of carteira 11 comes back as 01
    // and the second digit is lost on the way.
    Por(l, 108, Pos(r, 108, 108));
    Por(l, 109, "06" "030325");
    Por(l, 117, Pos(r, 111, 120));
    Por(l, 147, Pos(r, 121, 126));
    Por(l, 156, Pos(r, 130, 139));
    Por(l, 174, "01" "0000000000150");
    // The amount paid has thirteen digits in the return and the value ten in the remittance, hence
    // the three zeros in front.
    Por(l, 254, "000" + Pos(r, 130, 139));
    // The counter starts at 1 for the header and is raised before use, so the details are 2 and 3
    // and the trailer 4.
    Por(l, 395, ZerosEsquerda(++sequencia, 6));
    retorno += l + "\r\n";
  }
  retorno += "9" + Brancos(393) + ZerosEsquerda(++sequencia, 6) + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanestes);
  lido.Cedente()->SetCNPJCPF("12.345.678/0001-95");
  lido.Cedente()->SetConta("12345678");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  EXPECT_EQ(lido.LayoutRemessa, L::c400);
  EXPECT_EQ(lido.DataArquivo, EncodeDate(2025, 3, 2));
  EXPECT_EQ(lido.Cedente()->Nome, "CEDENTE DE TESTE");
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->Carteira(), "01") << "the remittance keeps carteira 11's first digit";
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorPago, enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorDespesaCobranca, Currency::FromDouble(1.5));
    // This layout is read without an amount received: it is the amount paid less the collection
    // expense, 300.00 - 1.50 = 298.50 for the first title.
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento() - Currency::FromDouble(1.5));
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    // The remittance writes its text in capitals, so seu-a comes back as SEU-A and the sent value
    // is raised before comparing.
    EXPECT_EQ(vero::rtl::Trim(recebido->SeuNumero), vero::rtl::UpperCase(enviado->SeuNumero));
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 3));
    // The occurrence date is also used as the credit and write-off dates, so the three must be
    // equal.
    EXPECT_EQ(recebido->DataCredito, EncodeDate(2025, 3, 3));
    EXPECT_EQ(recebido->DataBaixa, EncodeDate(2025, 3, 3));
    EXPECT_EQ(recebido->CodigoLiquidacao, "03");
    EXPECT_EQ(recebido->EspecieDoc, "DM");
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    // Five blank pairs are stored as five entries of 00, none of which gets a description.
    EXPECT_EQ(recebido->MotivoRejeicaoComando, std::vector<std::string>(5, "00"));
    EXPECT_TRUE(recebido->DescricaoMotivoRejeicaoComando.empty());
  }
}

// Builds single T and U segments by hand for the CNAB 240 reader. Unlike the round trip, the
// segments can hold what a remittance would not produce, such as an impossible date or a gap
// between the reasons.
class Banestes240 : public Banestes {
 protected:
  std::string SegmentoT() {
    std::string t(240, ' ');
    Por(t, 1, "02100013");
    Por(t, 14, "T 03");
    Por(t, 38, "00001234");
    // The due date is 31/02/2025, which has the form of a date but is none, so the reader has to
    // fall back on the date of the file.
    Por(t, 58, "1" "NUM-DOC-1      " "31022025" "000000000012345");
    Por(t, 106, "SEU-1");
    Por(t, 133, "1" "0000" "12345678909" "PAGADOR PESSOA FISICA");
    Por(t, 199, "000000000000250" "08  10  ");
    Por(t, 222, "32");
    return t;
  }
  std::string SegmentoU() {
    std::string u(240, '0');
    Por(u, 1, "02100013");
    Por(u, 14, "U 03");
    // Eight amounts of fifteen digits from position 18 on: 1.01, 2.02 and so on up to 8.08. As no
    // two are equal, an amount stored in the wrong field cannot go unnoticed.
    for (int i = 0; i < 8; ++i) Por(u, 18 + 15 * i, ZerosEsquerda(101 * (i + 1), 15));
    Por(u, 138, "05032025");
    return u;
  }
  // Calls the bank's reader directly, so the tests see its own messages and can pass lines of a
  // wrong length, or no lines.
  void Ler(const std::vector<std::string>& linhas) {
    boleto.NomeArqRetorno = "ret.txt";
    boleto.LayoutRemessa = L::c240;
    Banco().ProcessarRetorno240(linhas);
  }
};

TEST_F(Banestes240, LeitorCampoACampo) {
  // A U segment placed before any T; there is no title for its amounts yet.
  std::string alheio(240, ' ');
  Por(alheio, 1, "02100013");
  Por(alheio, 14, "U");
  Ler({Cabecalho240(), Lote240(), alheio, SegmentoT() + " ", SegmentoT().substr(1), SegmentoT(), SegmentoU(),
       "02100015" + Brancos(232)});
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 2));
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << "U before T and lines of 239 or 241 characters are skipped";
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->GetNossoNumero(), "00001234");
  EXPECT_EQ(t->Carteira(), "01");
  // The texts keep the blanks of their field, so the expected values are padded to the field's
  // width instead of trimmed.
  EXPECT_EQ(t->NumeroDocumento, "NUM-DOC-1      ");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 2)) << "31/02 is no date: the file's date";
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(t->SeuNumero, Pad("SEU-1", 25));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->Sacado()->Pessoa, TVozuPessoa::pFisica);
  EXPECT_EQ(t->Sacado()->CNPJCPF, "12345678909");
  EXPECT_EQ(t->Sacado()->NomeSacado, Pad("PAGADOR PESSOA FISICA", 40));
  // The reasons are 08, a blank pair, 10 and another blank pair. Blanks are skipped even in the
  // middle, so 10 is the second entry here.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"08", "10"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"NOSSO NUMERO INVALIDO", "CARTEIRA INVALIDA"}));
  EXPECT_EQ(t->EspecieDoc, "BDP");
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.01);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(2.02));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(3.03));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(4.04));
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(5.05));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(6.06));
  EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(7.07));
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(8.08));
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 5));

  // Person kinds, document kinds, a blank reason list.
  struct Caso {
    std::string pessoa, especie;
    TVozuPessoa tipo;
    const char *cnpjcpf, *especieDoc;
  };
  // The person field is one digit for the type and fifteen for the inscription. A CNPJ or a CPF is
  // taken from the right end of it, while for type 9 the text is only trimmed, which gives 123.
  // Kinds 25 and XX have no name and give an empty string.
  for (const Caso& c : {Caso{"2" "0" "98765432000198", "02", TVozuPessoa::pJuridica, "98765432000198", "DM"},
                        Caso{"9" " 123           ", "24", TVozuPessoa::pOutras, "123", "DD"},
                        Caso{"2" "0" "98765432000198", "25", TVozuPessoa::pJuridica, "98765432000198", ""},
                        Caso{"2" "0" "98765432000198", "XX", TVozuPessoa::pJuridica, "98765432000198", ""}}) {
    ASSERT_EQ(c.pessoa.size(), 16u);
    std::string seg = SegmentoT();
    Por(seg, 133, c.pessoa);
    Por(seg, 214, Brancos(8) + c.especie);
    Ler({Cabecalho240(), Lote240(), seg});
    // One title and not one more in each round: the reader empties the list before it starts,
    // though the component is the same throughout the test.
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    TVozuTitulo* lido = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(lido->Sacado()->Pessoa, c.tipo) << c.pessoa;
    EXPECT_EQ(lido->Sacado()->CNPJCPF, c.cnpjcpf) << c.pessoa;
    EXPECT_EQ(lido->EspecieDoc, c.especieDoc) << c.especie;
    EXPECT_TRUE(lido->MotivoRejeicaoComando.empty());
    EXPECT_TRUE(lido->DescricaoMotivoRejeicaoComando.empty());
  }
}

// With the flag on, the assignor in the file replaces the one in the component instead of being
// checked against it. The CNPJ of the fixture gives way to a CPF, and the twelve-digit account
// comes in with the eleven of the bank.
TEST_F(Banestes240, CopiaOCedenteDoArquivo) {
  boleto.LeCedenteRetorno = true;
  std::string h = Cabecalho240();
  Por(h, 18, "1" "000" "12345678909");
  Por(h, 144, "99999999");  // no date: today's
  Ler({h, Lote240(), SegmentoT()});
  TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(vero::foundation::OnlyNumber(c->CNPJCPF()), "12345678909");
  EXPECT_EQ(c->Conta(), "00012345678");
  EXPECT_EQ(c->Nome, Pad("BANESTES RETORNO", 30));
  EXPECT_EQ(boleto.DataArquivo, vero::rtl::Date());
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

TEST_F(Banestes240, Recusas) {
  // Starts from a header that would be accepted and writes over one field, so each case below can
  // fail for one reason alone.
  auto com = [](int de, const std::string& texto) {
    std::string h = Cabecalho240();
    Por(h, de, texto);
    return h;
  };
  std::string lote = Lote240();
  Por(lote, 9, "R");
  struct Caso {
    std::vector<std::string> linhas;
    const char* mensagem;
  };
  // The cases follow the file from its start: no lines, the bank, the CNPJ, the account, and last
  // the batch header. The account differs from the right one in its last digit, so a check of its
  // beginning would not be enough.
  for (const Caso& c : {Caso{{}, "ret.txt está vazio."},
                        Caso{{com(1, "237")}, "ret.txt não é um arquivo do Banestes"},
                        Caso{{com(19, "12345678000196")}, "CNPJ\\CPF do arquivo inválido."},
                        Caso{{com(59, "000012345679")}, "Conta do arquivo inválida."},
                        Caso{{Cabecalho240(), lote}, "ret.txt não é um arquivo de retorno."}}) {
    try {
      Ler(c.linhas);
      ADD_FAILURE() << c.mensagem;
    } catch (const EVidoZizave& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  // Titles read before the failure stay.
  Ler({Cabecalho240(), Lote240(), SegmentoT()});
  // The second batch header, marked R, comes after a title has been read. The count is 1 because
  // the list was emptied at the start of this call and then received that one title.
  EXPECT_THROW(Ler({Cabecalho240(), Lote240(), SegmentoT(), lote}), EVidoZizave);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// Builds the header and detail for the CNAB 400 reader. The detail is filled with zeros, so fields
// that a test does not set read as zero amounts.
class Banestes400 : public Banestes {
 protected:
  static std::string Cabecalho() {
    std::string h(400, ' ');
    Por(h, 1, "02RETORNO01COBRANCA");
    // The account has blanks on both sides and only six digits. It is accepted for the fixture's
    // account 12345678 because 345678 are its rightmost digits.
    Por(h, 27, "  345678   ");
    Por(h, 47, "  NOME DO CEDENTE");
    Por(h, 77, "021BANESTES");
    Por(h, 95, "150125");
    return h;
  }
  static std::string Detalhe() {
    std::string l(400, '0');
    Por(l, 1, "102" "12345678000195");
    Por(l, 38, Pad("SEU-1", 25) + "00004321");
    Por(l, 83, "AB");
    Por(l, 108, "3" "03" "100125" "DOC-000001");
    Por(l, 147, "200125");
    Por(l, 156, "0000123456");
    Por(l, 174, "21");
    // Five pairs with gaps among them: 10, 20, blank, 07, blank.
    Por(l, 319, "1020  07  ");
    return l;
  }
  void Ler(const std::vector<std::string>& linhas) {
    boleto.NomeArqRetorno = "ret.txt";
    boleto.LayoutRemessa = L::c400;
    // Handed over as lines and without the public reader, so short lines such as a trailer of one
    // character can be used.
    Banco().ProcessarRetorno400(linhas);
  }
};

TEST_F(Banestes400, LeitorCampoACampo) {
  std::string d = Detalhe();
  // Six amounts of thirteen digits from position 215: 1.01 for the first up to 6.06 for the last,
  // each different so that a swap shows.
  for (int i = 0; i < 6; ++i) Por(d, 215 + 13 * i, ZerosEsquerda(101 * (i + 1), 13));
  Por(d, 176, ZerosEsquerda(50, 13));
  std::string outro(400, ' ');
  Por(outro, 1, "4");
  // A last line is the trailer even when it looks like a detail.
  Ler({Cabecalho(), d, outro, Detalhe()});
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 1, 15));
  EXPECT_EQ(boleto.Cedente()->Nome, "NOME DO CEDENTE");
  // The account read from the file replaces the assignor's even without the flag, so afterwards it
  // is 345678 padded to eleven digits and no longer 12345678.
  EXPECT_EQ(boleto.Cedente()->Conta(), "00000345678");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->SeuNumero, Pad("SEU-1", 25));
  EXPECT_EQ(t->GetNossoNumero(), "00004321");
  EXPECT_EQ(t->Carteira(), "03");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 1, 10));
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 1, 10));
  EXPECT_EQ(t->DataBaixa, EncodeDate(2025, 1, 10));
  EXPECT_EQ(t->NumeroDocumento, "DOC-000001");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 1, 20));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(1234.56));
  EXPECT_EQ(t->EspecieDoc, "DM");
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(1.01));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(2.02));
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(3.03));
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(4.04));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 5.05);
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(6.06));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(0.5));
  // Derived, not read: 4.04 paid less 0.50 of expense gives 3.54.
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(3.54));
  EXPECT_EQ(t->CodigoLiquidacao, "AB");
  // Blank pairs become 00 and keep their place, so the code 07 stays fourth. The texts below have
  // just three entries, since 00 is not described.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"10", "20", "00", "07", "00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"CARTEIRA INVALIDA", "VALOR DO TITULO INVALIDO", "AGENCIA/CONTA/DV INVALIDO"}));

  // Document kinds; an all-zero occurrence date sets no credit date.
  struct Caso {
    const char *codigo, *especie;
  };
  // Blanks give 99 and a code that is not in the table gives DV, the same as 12.
  for (const Caso& c : {Caso{"  ", "99"}, Caso{"01", "DM"}, Caso{"22", "NP"}, Caso{"23", "NS"}, Caso{"04", "CS"},
                        Caso{"25", "RC"}, Caso{"30", "LC"}, Caso{"11", "DS"}, Caso{"12", "DV"}, Caso{"XY", "DV"}}) {
    std::string e = Detalhe();
    Por(e, 174, c.codigo);
    Por(e, 111, "000000");
    Ler({Cabecalho(), e, "9"});
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->EspecieDoc, c.especie) << c.codigo;
    // Zeros in the occurrence date leave the credit date unset; they do not fall back on the date
    // of the file, as the CNAB 240 due date does.
    EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->DataCredito, 0.0);
  }
}

TEST_F(Banestes400, CedenteEVazios) {
  // Header and trailer only: no title, the inscription read from the trailer.
  boleto.LeCedenteRetorno = true;
  // The inscription is taken from the second line, whatever its type. With no detail in the file
  // that line is the trailer, so here it has to carry a type and a CPF in the detail's positions.
  std::string trailer(400, ' ');
  Por(trailer, 1, "901" "000" "12345678909");
  Ler({Cabecalho(), trailer});
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(vero::foundation::OnlyNumber(boleto.Cedente()->CNPJCPF()), "12345678909");

  // A header alone has nothing to read.
  for (const std::vector<std::string>& linhas : {std::vector<std::string>{Cabecalho()}, std::vector<std::string>{}}) {
    try {
      Ler(linhas);
      ADD_FAILURE() << "header alone accepted";
    } catch (const EVidoZizave& e) {
      EXPECT_STREQ(e.what(), "O Arquivo de Retorno (ret.txt)\r\nestá vazio.\r\n Não há dados para processar");
    }
  }
}

TEST_F(Banestes400, Recusas) {
  boleto.Cedente()->SetConta("345678");
  auto cabecalhoCom = [](int de, const std::string& texto) {
    std::string h = Cabecalho();
    Por(h, de, texto);
    return h;
  };
  std::string cnpjComZeros = Detalhe();
  // The CNPJ with its first two digits replaced by zeros. It must not pass as a shorter form of
  // the right one, which the rule of the rightmost digits would allow for the account.
  Por(cnpjComZeros, 4, "00345678000195");
  struct Caso {
    std::vector<std::string> linhas;
    const char* mensagem;
  };
  // The changed account is written from position 27 and covers six of the eleven characters, so
  // the field reads 34567978 followed by blanks. That is neither the assignor's account nor the
  // end of it.
  for (const Caso& c : {Caso{{cabecalhoCom(77, "237"), Detalhe(), "9"},
                             "ret.txtnão é um arquivo de retorno do Banestes"},
                        Caso{{Cabecalho(), cnpjComZeros, "9"}, "CNPJ\\CPF do arquivo inválido"},
                        Caso{{cabecalhoCom(27, "345679"), Detalhe(), "9"}, "Agencia\\Conta do arquivo inválido"}}) {
    try {
      Ler(c.linhas);
      ADD_FAILURE() << c.mensagem;
    } catch (const EVidoZizave& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  // The account compares as text against the assignor's rightmost digits.
  Ler({Cabecalho(), Detalhe(), "9"});
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// The table has to give the same answers in both layouts, so the whole test runs once for each.
// Every code is taken to its kind and back, then to its text.
TEST_F(Banestes, OcorrenciasDeRetornoNosDoisSentidos) {
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& c : {Caso{2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
                          Caso{6, T::toRetornoLiquidado, "06-Liquidação"},
                          Caso{9, T::toRetornoBaixado, "09-Baixa"},
                          Caso{17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro,
                               "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
                          Caso{24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
                               "24-Retirada de Cartório e Manutenção em Carteira"},
                          Caso{28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
                          Caso{53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
                          Caso{99, T::toRetornoRemessaRejeitada, "99-Remessa Rejeitada"}}) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), ZerosEsquerda(c.codigo, 2));
      EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto);
    }
    // Codes missing from the table, with the negative and three-digit ones, must give the general
    // kind and not fail or pick a neighbour.
    for (int codigo : {0, 1, 10, 15, 100, -1})
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), T::toRetornoOutrasOcorrencias) << codigo;
    // Kinds outside the table are written as 02 and described as it.
    for (T tipo : {T::toRetornoOutrasOcorrencias, T::toRetornoTarifaOcorrencias, T::toRemessaRegistrar}) {
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(tipo), "02");
      EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(tipo), "02-Entrada Confirmada");
    }
    int linhas = 0;
    // Walks the bank's own table. Each entry must come back from its code and from its kind, so
    // neither may appear twice: a repeated kind would return the code of one entry and fail for
    // the other.
    for (const TOcorrenciaCNAB& o : TB::OcorrenciasRetorno()) {
      ++linhas;
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2));
      EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo).substr(0, 3), ZerosEsquerda(o.Codigo, 2) + "-");
    }
    // Adding or removing an entry needs this count changed too, which keeps an entry from being
    // lost without a failing test.
    EXPECT_EQ(linhas, 36);
  }
}

TEST_F(Banestes, OcorrenciasDeRemessaPorLayout) {
  struct Caso {
    T tipo;
    const char *c240, *c400;
  };
  // Many codes differ between the layouts for the same kind: granting a discount is 07 in CNAB 240
  // and 12 in CNAB 400. A kind with no code in the current layout is sent as 01, so it goes out as
  // a registration.
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "01", "01"},
                        Caso{T::toRemessaBaixar, "02", "02"},
                        Caso{T::toRemessaConcederDesconto, "07", "12"},
                        Caso{T::toRemessaCancelarDesconto, "08", "13"},
                        Caso{T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "20"},
                        Caso{T::toRemessaCancelarInstrucaoProtesto, "11", "18"},
                        Caso{T::toRemessaAlterarJurosMora, "12", "17"},
                        Caso{T::toRemessaNaoCobrarJurosMora, "13", "11"},
                        Caso{T::toRemessaAlterarMulta, "14", "15"},
                        Caso{T::toRemessaDispensarMulta, "15", "16"},
                        Caso{T::toRemessaAlterarDesconto, "16", "14"},
                        Caso{T::toRemessaAlterarValorAbatimento, "18", "19"},
                        Caso{T::toRemessaAlterarNumeroTituloBeneficiario, "21", "01"},
                        Caso{T::toRemessaAlterarDadosSacadorAvalista, "24", "24"},
                        Caso{T::toRemessaPedidoDesagendamentoDebietoAutom, "35", "01"},
                        Caso{T::toRemessaAlterarUsoEmpresa, "01", "07"},
                        Caso{T::toRemessaAlterarSeuNumero, "01", "08"},
                        Caso{T::toRemessaNaoProtestar, "01", "10"},
                        Caso{T::toRemessaDebitarEmConta, "01", "01"}}) {
    // The layout is switched within each case, because the method reads it from the component at
    // the time of the call.
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c240) << static_cast<int>(c.tipo);
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c400) << static_cast<int>(c.tipo);
  }
}

TEST_F(Banestes, TextosDosMotivos) {
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    // The same number has a different meaning by kind: 2 is a tariff text for one and a sequence
    // error for another. A number missing from a list gives the general text with its digits for
    // most of these kinds, but an empty string for the kind used for file errors.
    for (const Caso& c : {
             Caso{T::toRetornoRegistroRecusado, 87, "87 - Outros Motivos"},
             Caso{T::toRetornoRegistroRecusado, 7, "AGENCIA/CONTA/DV INVALIDO"},
             Caso{T::toRetornoRegistroConfirmado, 98, "ERRO NA FORMAÇÃO DO CARNÊ"},
             Caso{T::toRetornoInstrucaoRejeitada, 92, "SACADO ELETRÔNICO - DDA"},
             Caso{T::toRetornoAlteracaoDadosRejeitados, 100, "10 - Outros Motivos"},
             Caso{T::toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
             Caso{T::toRetornoDebitoTarifas, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
             Caso{T::toRetornoTarifaOcorrencias, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
             Caso{T::toRetornoTarifaOcorrencias, 21, "21 - Outros Motivos"},
             Caso{T::toRetornoLiquidado, 4, "COMPENSAÇÃO ELETRONICA"},
             Caso{T::toRetornoBaixado, 15, "TITULO EXCLUIDO"},
             Caso{T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 16, "16 - Outros Motivos"},
             Caso{T::toRetornoOutrasOcorrencias, 99, "OUTROS MOTIVOS"},
             Caso{T::toRetornoOutrasOcorrencias, 2, "ERRO NA SEQUÊNCIA DO REGISTRO"},
             Caso{T::toRetornoOutrasOcorrencias, 20, ""},
             Caso{T::toRetornoAbatimentoConcedido, 1, ""},
         }) {
      EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto)
          << static_cast<int>(c.tipo) << "/" << c.codigo;
    }
  }
  // The lists' sizes: 88 rejection, 20 tariff, 15 write-off, 20 file texts.
  std::map<T, int> porLista;
  // Counts the reasons by the kind they are filed under. A kind without entries would be created
  // by the map with zero, so a list that disappeared shows as 0 against the expected size.
  for (const TMotivoCNAB& m : TB::Motivos()) ++porLista[m.Tipo];
  EXPECT_EQ(porLista[T::toRetornoRegistroRecusado], 88);
  EXPECT_EQ(porLista[T::toRetornoDebitoTarifas], 20);
  EXPECT_EQ(porLista[T::toRetornoBaixado], 15);
  EXPECT_EQ(porLista[T::toRetornoOutrasOcorrencias], 20);
}

}  // namespace
}  // namespace vero::boleto::teste
