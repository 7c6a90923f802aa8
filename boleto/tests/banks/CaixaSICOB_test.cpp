// Caixa's SICOB collection: the prefixed nosso número and its digits, the
// beneficiary digits, the free field and barcode, the CNAB 240 and 400
// records field by field, the returns, and the code tables. Expected values
// are written out from the bank's rules, digits worked by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCaixaSICOB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using TO = TVozuTipoOcorrencia;
using TC = TVozuCaixaEconomicaSICOB;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

// Fixture for the SICOB tests: one boleto set to this collection type, with a fixed assignor that
// the expected digits and records depend on. Tests add titles with Titulo, then ask the bank class
// directly, write a file with Remessa or read one with LerRetorno. GoogleTest builds a new fixture
// for each test, so changes to the agreement or the layout do not leak from one test to the next.
class CaixaSICOB : public ::testing::Test {
 protected:
  void SetUp() override {
    // The collection type chooses the bank class, and Banco() below relies on that choice.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaSicob);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("11222333000181");
    c->SetAgencia("1234");
    // Eleven digits, read in the expected values as 870 and 12345678. Some fields take the whole
    // code, others its last eight or last five digits, so a change here moves digits in nearly all
    // the tests.
    c->CodigoCedente = "87012345678";
    c->SetConta("12345678");
    c->ContaDigito = "0";
  }
  // The static cast is valid only while BancoClass() really is the SICOB class; the Identidade
  // test checks that with a dynamic_cast.
  TC& Banco() { return *static_cast<TC*>(boleto.Banco()->BancoClass()); }
  // The title joins the boleto's list, which is why the remittance tests can ignore the returned
  // pointer. Set the agreement and the carteira type before calling it: the accepted length of the
  // nosso número depends on the agreement, and fifteen digits pass only with one that starts with
  // 870.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    TVozuTitulo* t = TituloTeste(boleto, carteira, nossoNumero);
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->NumeroDocumento = "DOC-77";
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->NomeSacado = "Pagador Exemplo Ltda";
    s->CNPJCPF = "11.444.777/0001-61";
    s->Logradouro = "Rua das Flores";
    s->Numero = "120";
    s->Complemento = "sala 3";
    s->Bairro = "Centro";
    s->CEP = "70040-010";
    s->Cidade = "Brasilia";
    s->UF = "DF";
    return t;
  }
  // Writes the titles created so far in the given layout and returns the file as lines, so r[0] is
  // the file header. The default number 7 is the one expected in the headers, as 000007 or 00007.
  // The layout stays set on the boleto afterwards.
  std::vector<std::string> Remessa(L layout, int numero = 7) {
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "sicob.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(numero, saida);
    return Linhas(saida.str());
  }
  // Joins the lines with CRLF and reads them through the boleto's public entry point. The file
  // name is set because the refusal messages begin with it; tests that call ProcessarRetorno240 or
  // ProcessarRetorno400 directly must set it themselves.
  void LerRetorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.NomeArqRetorno = "sicob.ret";
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

// A line of the width, blank, with texts at their positions.
std::string Linha(size_t largura, const std::vector<std::pair<int, std::string>>& campos) {
  // Positions count from 1, as in the bank's tables. The texts are written in list order, so where
  // two overlap the later one stays.
  std::string l(largura, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(CaixaSICOB, Identidade) {
  EXPECT_NE(dynamic_cast<TC*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobCaixaSicob).Classe, "TVozuCaixaEconomicaSICOB");
  EXPECT_EQ(boleto.Banco()->Numero(), 104);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "Caixa Economica Federal");
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 8);
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
  ASSERT_EQ(boleto.Banco()->OrientacoesBanco().size(), 1u);
  // The guidance is a single entry holding four lines, so it is split before comparing. The
  // trailing spaces in the first two expected texts count.
  const std::vector<std::string> linhas = Linhas(boleto.Banco()->OrientacoesBanco()[0]);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], "DUD CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ");
  EXPECT_EQ(linhas[1], "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 ");
  EXPECT_EQ(linhas[2], "Ouvidoria: 0800 725 7474");
  EXPECT_EQ(linhas[3].size(), 23u);
  EXPECT_EQ(linhas[3].substr(0, 5), "     ");
  // An empty branch digit must be accepted, since the fixture never sets one.
  boleto.Cedente()->AgenciaDigito.clear();
  EXPECT_NO_THROW(boleto.Banco()->ValidaAgenciaDigito());
}

// One row: the assignor's agreement and carteira type, the number as given, the greatest length
// accepted, and the number after the prefix, without and with its digit.
struct CasoNossoNumero {
  const char* carteira;
  const char* convenio;
  TVozuTipoCarteira tipo;
  const char* nosso;
  int tamanho;
  const char* prefixado;
  const char* formatado;
};

TEST_F(CaixaSICOB, NossoNumeroPrefixoEDigito) {
  using K = TVozuTipoCarteira;
  // The digit can be worked with weights 9 down to 2 from the right, starting again at 9, taking
  // the rest by 11. For 9123456789: 81+64+49+36+25+16+9+4+9+72 = 365, and 365 = 33 x 11 + 2, so
  // the digit is 2. For 8212345678 the sum is 322 and the rest 3. The rows cover each prefix: 9
  // for RG and DE, 82 or 8 for SR, and plain zeros for CS.
  const CasoNossoNumero casos[] = {
      // The worked example: 9123456789, sum 365, rest 2.
      {"RG", "", K::tctSimples, "123456789", 10, "9123456789", "9123456789-2"},
      // SR with an 870 agreement and electronic carteira: "8" and fourteen digits.
      {"SR", "870123", K::tctEletronica, "123456789012345", 15, "823456789012345", "823456789012345-1"},
      // The same agreement otherwise: only the last eight reach the "82" form.
      {"SR", "870123", K::tctSimples, "123456789012345", 15, "8289012345", "8289012345-9"},
      {"SR", "123456", K::tctEletronica, "12345678", 10, "8212345678", "8212345678-3"},
      // An agreement that starts with no number counts as prefix 0.
      {"SR", "ABC870", K::tctEletronica, "12345678", 10, "8212345678", "8212345678-3"},
      {"CS", "870123", K::tctEletronica, "42", 10, "0000000042", "0000000042-6"},
      // Rest 10 (sum 153) writes 0.
      {"DE", "", K::tctSimples, "9", 10, "9000000009", "9000000009-0"},
  };
  for (const CasoNossoNumero& c : casos) {
    boleto.Cedente()->Convenio = c.convenio;
    boleto.Cedente()->TipoCarteira = c.tipo;
    // The length follows carteira and agreement, not the carteira type: SR with 870123 gives 15
    // for both types, while CS with the same agreement gives 10.
    EXPECT_EQ(boleto.Banco()->CalculaTamanhoNossoNumero(c.carteira, "", c.convenio), c.tamanho) << c.prefixado;
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(Banco().NossoNumeroComPrefixo(t), c.prefixado);
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.formatado);
  }
  // The loop left the agreement empty. 123456 does not start with 870, so the limit for SR is 10
  // and the eleven digits below must be refused.
  boleto.Cedente()->Convenio = "123456";
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  // The carteira goes first because the length check in SetNossoNumero depends on it.
  t->SetCarteira("SR");
  try {
    t->SetNossoNumero("12345678901");
    FAIL() << "onze dígitos aceitos";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Tamanho Máximo do Nosso Número é: 10");
  }
}

TEST_F(CaixaSICOB, DigitosDoBeneficiario) {
  TVozuTitulo* t = Titulo("SR", "1");
  // 1234 and 87012345678, weights 2 to 9: 6; the code's last eight: 9.
  EXPECT_EQ(Banco().DigitoCodigoCedente(t, true), "6");
  // The last eight digits alone, 12345678 with weights 2 to 9 from the right, sum 156. The rest by
  // 11 is 2, and 11 - 2 = 9.
  EXPECT_EQ(Banco().DigitoCodigoCedente(t, false), "9");
  // Branch 01234 and the code's last eight in 8 or 12 digits.
  EXPECT_EQ(Banco().DigitoAgenciaCodigo(true), "1");
  // The two widths give different digits because the four extra zeros push the branch on to other
  // weights. With eight digits the sum is 156 + 30 = 186, rest 10, digit 1; with twelve it is 156
  // + 70 = 226, rest 6, digit 5. The 240 headers carry the 1 and segment P the 5.
  EXPECT_EQ(Banco().DigitoAgenciaCodigo(false), "5");
  // Branch, the code's first three digits, its last eight, and the digit worked over branch and
  // whole code.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234.870.12345678-6");
}

// One row takes a title from its number to the 25-digit free field, the 44-digit barcode and the
// typed line.
struct CasoBarras {
  const char* carteira;
  const char* convenio;
  TVozuTipoCarteira tipo;
  const char* nosso;
  const char* campoLivre;
  const char* barras;
  const char* linha;
};

TEST_F(CaixaSICOB, CampoLivreBarrasELinha) {
  using K = TVozuTipoCarteira;
  // Usual free field: prefixed number (10), branch (4), assignor code (11). In the barcode, 104
  // and 9 come first, then the general digit, 1007, the value 0000030000 for 300.00, and the free
  // field. 1007 is the due date factor of 1 March 2025, seven days after the count restarted at
  // 1000. The typed line's first block is 104991234 and its modulo 10 digit: the doubled products
  // sum to 44, so the digit is 6.
  const CasoBarras casos[] = {
      {"RG", "", K::tctSimples, "123456789", "9123456789123487012345678",
       "10491100700000300009123456789123487012345678", "10499.12346 56789.123488 70123.456785 1 10070000030000"},
      {"SR", "", K::tctSimples, "12345678", "8212345678123487012345678",
       "10495100700000300008212345678123487012345678", "10498.21232 45678.123485 70123.456785 5 10070000030000"},
      // The 15-digit form: the code's last five, the branch, "87", the number without its "8".
      {"SR", "870123", K::tctEletronica, "123456789012345", "4567812348723456789012345",
       "10493100700000300004567812348723456789012345", "10494.56781 12348.723458 67890.123457 3 10070000030000"},
      {"CS", "", K::tctSimples, "42", "0000000042123487012345678",
       "10491100700000300000000000042123487012345678", "10490.00001 00042.123489 70123.456785 1 10070000030000"},
  };
  for (const CasoBarras& c : casos) {
    boleto.Cedente()->Convenio = c.convenio;
    boleto.Cedente()->TipoCarteira = c.tipo;
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(Banco().ComporCampoLivre(t), c.campoLivre);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    // The fifth character is compared with a digit worked by the test helper, so an expected
    // barcode mistyped in the table is also caught.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << c.barras;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), c.linha);
  }
}

// Checks the same four shapes through a separate judge instead of fixed texts, so an error copied
// into both the table and the bank class can still show up.
TEST_F(CaixaSICOB, BarrasELinhasPeloValidador) {
  std::vector<std::string> textos;
  const struct {
    const char* carteira;
    const char* convenio;
    TVozuTipoCarteira tipo;
    const char* nosso;
  } casos[] = {
      {"RG", "", TVozuTipoCarteira::tctSimples, "123456789"},
      {"SR", "", TVozuTipoCarteira::tctSimples, "12345678"},
      {"SR", "870123", TVozuTipoCarteira::tctEletronica, "123456789012345"},
      {"CS", "", TVozuTipoCarteira::tctSimples, "42"},
  };
  for (const auto& c : casos) {
    boleto.Cedente()->Convenio = c.convenio;
    boleto.Cedente()->TipoCarteira = c.tipo;
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // Barcode and typed line go in as a pair for each case. The verdicts come back in the same
    // order, eight here before the altered one.
    textos.push_back(barras);
    textos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
  }
  // The general digit changed: the judge refuses it.
  std::string errado = textos[0];
  // The first barcode's digit 1 becomes 2. A 9 turns into 2 because adding one to the character
  // would give a colon, and the text would then fail for not being a number rather than for a
  // wrong digit.
  errado[4] = errado[4] == '9' ? '2' : static_cast<char>(errado[4] + 1);
  textos.push_back(errado);
  std::vector<std::string> esperado(textos.size() - 1, "ok");
  esperado.push_back("falha");
  EXPECT_EQ(JulgarBoletos(textos), esperado);
}

// Each tuple is first position, length and expected text. The first title keeps the defaults, so
// its records show the empty forms of interest, discount, fine and protest; the second fills some
// of them.
TEST_F(CaixaSICOB, Remessa240CampoACampo) {
  Titulo("SR", "12345678");
  TVozuTitulo* segundo = Titulo("SR", "2");
  // Reaches segment P as 1, the date 02032025 and 000000000000150: 1.50 with two decimals in
  // fifteen digits.
  segundo->ValorMoraJuros = 1.5;
  // Goes to segment R as 2, the same day after the due date, and 000000000000200 for 2.00.
  segundo->PercentualMulta = 2;
  // With the write-off below it gives 1051030 at 221: code 1 and 05 days, then code 1 and 030
  // days. The first title has 3002000 there, for neither.
  segundo->SetDataProtesto(segundo->Vencimento() + 5);
  segundo->DataBaixa = segundo->Vencimento() + 30;
  // With no person type for the guarantor, position 154 of segment Q is blank; the first title,
  // left at the default, writes 1 and zeros.
  segundo->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pNenhum;
  const std::vector<std::string> r = Remessa(L::c240);
  // File header, batch header, segments P, Q and R for each of the two titles, batch trailer and
  // file trailer.
  ASSERT_EQ(r.size(), 10u);
  const std::string nome = "CEDENTE DE TESTE" + Brancos(14);
  ConferePosicoes(r[0], 240,
                  {{1, 17, "10400000" + Brancos(9)}, {18, 15, "211222333000181"}, {33, 4, "1234"},
                   {37, 12, "870123456786"}, {49, 4, Brancos(4)}, {53, 6, "012340"}, {59, 14, "00001234567891"},
                   {73, 30, "Cedente de Teste" + Brancos(14)}, {103, 40, "CAIXA ECONOMICA FEDERAL" + Brancos(17)},
                   {143, 1, "1"}, {144, 8, Hoje("ddmmyyyy")}, {158, 14, "00000703000000"}, {172, 20, Brancos(20)},
                   {192, 20, "REMESSA-PRODUCAO    "}, {212, 29, Brancos(29)}},
                  "header de arquivo");
  // The batch header holds the CNPJ in fifteen digits, the file header in fourteen. From there to
  // the assignor's name each field therefore sits one position further on than in the file header.
  ConferePosicoes(r[1], 240,
                  {{1, 17, "10400011R0100020 "}, {18, 16, "2011222333000181"}, {34, 4, "1234"},
                   {38, 12, "870123456786"}, {50, 4, Brancos(4)}, {54, 6, "012340"}, {60, 14, "00001234567891"},
                   {74, 30, "Cedente de Teste" + Brancos(14)}, {104, 80, Brancos(80)}, {184, 8, "00000007"},
                   {192, 8, Hoje("ddmmyyyy")}, {200, 8, "00000000"}, {208, 33, Brancos(33)}},
                  "header de lote");
  // The twenty characters at 18 are the branch 01234, a 0, the account in twelve digits, and the
  // digits 9 and 5. The headers end the same group with 91. At 47 comes the prefixed number with
  // its digit, 82123456783.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "1040001300001P 01"}, {18, 20, "01234000001234567895"}, {38, 9, Brancos(9)},
                   {47, 11, "82123456783"}, {58, 5, "11222"}, {63, 15, "DOC-77" + Brancos(9)},
                   {78, 23, "01032025000000000030000"}, {101, 6, "000000"}, {107, 11, "02N20022025"},
                   {118, 9, "000000000"}, {127, 15, Zeros(15)}, {142, 9, "000000000"}, {151, 45, Zeros(45)},
                   {196, 25, "DOC-77" + Brancos(19)}, {221, 7, "3002000"}, {228, 2, "09"}, {230, 11, Brancos(11)}},
                  "segmento P");
  // The text keeps its upper and lower case here, and street, number and complement are joined by
  // spaces; the 400 layout uses capitals and a comma after the street.
  ConferePosicoes(r[3], 240,
                  {{1, 17, "1040001300002Q 01"}, {18, 16, "2011444777000161"},
                   {34, 40, "Pagador Exemplo Ltda" + Brancos(20)}, {74, 40, "Rua das Flores 120 sala 3" + Brancos(15)},
                   {114, 15, "Centro" + Brancos(9)}, {129, 8, "70040010"}, {137, 17, "Brasilia" + Brancos(7) + "DF"},
                   {154, 16, "1" + Zeros(15)}, {170, 71, Brancos(71)}},
                  "segmento Q");
  ConferePosicoes(r[4], 240,
                  {{1, 17, "1040001300003R 01"}, {18, 48, Brancos(48)}, {66, 24, "0" + Zeros(8) + Zeros(15)},
                   {90, 151, Brancos(151)}},
                  "segmento R");
  // Interest from the day after the due date, protest in 5 days, write-off in 30.
  ConferePosicoes(r[5], 240,
                  {{9, 5, "00004"}, {118, 24, "102032025000000000000150"}, {221, 7, "1051030"}}, "segundo P");
  // The sequence in the batch counts segments, not titles, so the second title runs from 00004 to
  // 00006.
  ConferePosicoes(r[6], 240, {{9, 5, "00005"}, {154, 1, " "}}, "segundo Q");
  ConferePosicoes(r[7], 240, {{9, 5, "00006"}, {66, 24, "202032025000000000000200"}}, "segundo R");
  // The batch counts its own header and trailer: 1 + 6 + 1 = 8 records. The file trailer counts
  // one batch and 10 records, the file's own header and trailer included.
  ConferePosicoes(r[8], 240,
                  {{1, 17, "10400015" + Brancos(9)}, {18, 12, "000008000000"}, {30, 17, Zeros(17)},
                   {47, 23, Brancos(23)}, {70, 23, Zeros(23)}, {93, 148, Brancos(148)}},
                  "trailer de lote");
  ConferePosicoes(r[9], 240, {{1, 17, "10499999" + Brancos(9)}, {18, 12, "000001000010"}, {30, 211, Brancos(211)}},
                  "trailer de arquivo");
}

TEST_F(CaixaSICOB, Remessa240Casos) {
  boleto.Homologacao = true;
  // An agreement starting with 870 and the electronic type give the fifteen-digit number, which is
  // longer than the eleven positions segment P has for it.
  boleto.Cedente()->Convenio = "870123";
  boleto.Cedente()->TipoCarteira = TVozuTipoCarteira::tctEletronica;
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoNaoReemite;
  TVozuTitulo* t = Titulo("SR", "123456789012345");
  t->EspecieDoc = "FAT";
  t->OcorrenciaOriginal()->Tipo = TO::toRemessaDispensarJuros;
  // 120 days keep their first two digits.
  t->SetDataProtesto(t->Vencimento() + 120);
  // A protest on the due date is no protest.
  TVozuTitulo* noVencimento = Titulo("SR", "1");
  noVencimento->SetDataProtesto(noVencimento->Vencimento());
  noVencimento->EspecieDoc = "dm";
  noVencimento->OcorrenciaOriginal()->Tipo = TO::toRemessaConcederDesconto;
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(Pos(r[0], 192, 211), "REMESSA-TESTE       ");
  // The 15-digit number and its digit keep their first eleven characters.
  EXPECT_EQ(Pos(r[2], 47, 57), "82345678901");
  // The movement code is repeated at 16-17 in the segments of the same title, so the P and Q
  // records are both checked.
  EXPECT_EQ(Pos(r[2], 16, 17), "31");
  // The default issuer writes 22 here, as the full-record test shows; this one changes position 61
  // alone.
  EXPECT_EQ(Pos(r[2], 61, 62), "52");
  EXPECT_EQ(Pos(r[2], 107, 108), "18");
  EXPECT_EQ(Pos(r[2], 221, 223), "112");
  EXPECT_EQ(Pos(r[3], 16, 17), "31");
  EXPECT_EQ(Pos(r[5], 16, 17), "07");
  EXPECT_EQ(Pos(r[5], 107, 108), "99") << "espécie em minúsculas";
  // Code 3 and 00 days, just as for a title with no protest date.
  EXPECT_EQ(Pos(r[5], 221, 223), "300");
}

// This layout has one record for each title, so header, detail and trailer make three lines.
// Adjacent literals in the expected texts are joined by the compiler and merely separate
// neighbouring fields.
TEST_F(CaixaSICOB, Remessa400CampoACampo) {
  Titulo("SR", "12345678");
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 3u);
  // The last eleven characters are the file number in five digits and the record number in six.
  // Each later record ends with the next record number.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "}, {27, 20, "1234870123456786    "},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)}, {77, 18, "104C ECON FEDERAL "},
                   {95, 6, Hoje("ddmmyy")}, {101, 289, Brancos(289)}, {390, 11, "00007000001"}},
                  "header");
  ConferePosicoes(
      r[1], 400,
      {{1, 37, "10211222333000181" "1234870123456786" "  00"}, {38, 25, Brancos(25)}, {63, 14, "82123456783   "},
       {77, 30, Brancos(30)}, {107, 4, "1401"}, {111, 10, "DOC-77    "}, {121, 29, "0103250000000030000" "10400000" "01"},
       {150, 11, "N2002250700"}, {161, 13, Zeros(13)}, {174, 6, "000000"}, {180, 39, Zeros(39)},
       {219, 16, "0211444777000161"}, {235, 40, "PAGADOR EXEMPLO LTDA" + Brancos(20)},
       {275, 40, "RUA DAS FLORES, 120 SALA 3" + Brancos(14)}, {315, 12, "CENTRO" + Brancos(6)},
       {327, 8, "70040010"}, {335, 17, "BRASILIA" + Brancos(7) + "DF"}, {352, 16, "000000" + Zeros(10)},
       {368, 22, "PAGADOR EXEMPLO LTDA  "}, {390, 5, "00001"}, {395, 6, "000002"}},
      "detalhe");
  ConferePosicoes(r[2], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");
}

// Two titles cover what the plain record does not: the first has no protest date, the second has
// one, and both ask for instruction 12.
TEST_F(CaixaSICOB, Remessa400Casos) {
  boleto.Cedente()->Convenio = "1234567";
  TVozuTitulo* cs = Titulo("CS", "42");
  cs->ValorDesconto = Currency::FromDouble(5);
  // A date this old is written as 777777 instead of 311299; the second title's 25 February 2025
  // goes out as 250225.
  cs->DataDesconto = EncodeDate(1999, 12, 31);
  cs->PercentualMulta = 2;
  // Makes the fine easy to follow: 2 percent of 1000 is 20, the number expected at 358.
  cs->SetValorDocumento(Currency::FromDouble(1000));
  cs->OcorrenciaOriginal()->Tipo = TO::toRemessaCancelarInstrucaoProtesto;
  cs->EspecieDoc = "LC";
  cs->Instrucao1 = "12";
  TVozuTitulo* cr = Titulo("CR", "5");
  cr->SetDataProtesto(cr->Vencimento() + 150);
  cr->Instrucao1 = "12";
  cr->ValorDesconto = Currency::FromDouble(1);
  cr->DataDesconto = EncodeDate(2025, 2, 25);
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  // A seven-character agreement writes type 7; CS writes no nosso número.
  EXPECT_EQ(Pos(r[1], 1, 1), "7");
  EXPECT_EQ(Pos(r[1], 63, 73), Zeros(10) + " ");
  // Carteira and movement share these four positions: 11 for CS, then 10 for cancelling the
  // protest instruction. CR writes 12 and SR 14.
  EXPECT_EQ(Pos(r[1], 107, 110), "1110");
  EXPECT_EQ(Pos(r[1], 148, 149), "08");
  // Without a protest the title is returned: instruction 07, kept on the title.
  EXPECT_EQ(Pos(r[1], 157, 158), "07");
  // Writing the file changes the title itself, so a second file from the same list starts from 07,
  // not from the 12 the caller set.
  EXPECT_EQ(cs->Instrucao1, "07");
  EXPECT_EQ(Pos(r[1], 174, 179), "777777");
  EXPECT_EQ(Pos(r[1], 358, 367), "0000000020");
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");
  // CR issued by the assignor writes its number; 150 days keep "15".
  EXPECT_EQ(Pos(r[2], 63, 73), "90000000057");
  EXPECT_EQ(Pos(r[2], 107, 108), "12");
  EXPECT_EQ(Pos(r[2], 157, 158), "12");
  EXPECT_EQ(Pos(r[2], 174, 179), "250225");
  EXPECT_EQ(Pos(r[2], 392, 393), "15");
  // With a protest date the caller's instruction is left as it was.
  EXPECT_EQ(cr->Instrucao1, "12");
  EXPECT_EQ(Pos(r[3], 395, 400), "000004");
  // Issued by the bank, CR writes none either.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  // The same list is written again with only the issuer changed, so the blank number comes from
  // that setting and not from the title.
  EXPECT_EQ(Pos(Remessa(L::c400)[2], 63, 73), Zeros(10) + " ");
}

// Builds a return around the given details. In the header, position 53 starts the branch, 63-70
// hold the account that must match the assignor's, 73 starts the name, 143 is 2 for a return, and
// 158 starts the file number. The credit date is in the batch header, at 200.
std::vector<std::string> Retorno240(const std::vector<std::string>& detalhes) {
  std::vector<std::string> r = {
      Linha(240, {{1, "10400000"}, {53, "01234 00001234567809Cedente do Arquivo"}, {143, "205032025"},
                  {158, "000123"}}),
      Linha(240, {{1, "10400011R"}, {18, "2011222333000181"}, {200, "06032025"}}),
  };
  r.insert(r.end(), detalhes.begin(), detalhes.end());
  r.push_back(Linha(240, {{1, "10499999"}}));
  return r;
}

// A title takes two records: T brings the number, due date, face value, fee and reason, and the U
// after it the amounts paid and the dates.
TEST_F(CaixaSICOB, Retorno240) {
  const std::string t1 =
      Linha(240, {{1, "1040001300001T 06"}, {47, "8212345678"}, {59, "DOC-77"}, {74, "01032025000000000030000"},
                  {106, "SEU-1"}, {199, "00000000000025009"}});
  // Amounts are fifteen digits with two decimals: 100 at 18 is interest of 1.00 and 30100 at 78 is
  // 301.00 received. At 138 come the occurrence date and then the credit date.
  const std::string u1 = Linha(240, {{1, "1040001300002U 06"}, {18, "000000000000100"}, {78, "000000000030100"},
                                     {108, Zeros(30)}, {138, "0503202506032025"}});
  const std::string t2 = Linha(240, {{1, "1040001300003T 03"}, {47, "9000000009"}, {74, "02032025000000000010000"},
                                     {214, "  "}});
  const std::string u2 = Linha(240, {{1, "1040001300004U 03"}, {138, Zeros(16)}});
  // A U with no T before it has no title to fill. It must add nothing, so the count below stays at
  // two and its 999.00 appears on neither title.
  const std::string uSolto = Linha(240, {{1, "1040001300000U 06"}, {78, "000000000099900"}});
  LerRetorno(Retorno240({uSolto, t1, u1, t2, u2}));
  EXPECT_EQ(boleto.NumeroArquivo, 123);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "06032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->NossoNumero(), "8212345678");
  // The field is kept at its full eleven characters, blanks included, so code that compares it
  // must trim first.
  EXPECT_EQ(a->SeuNumero, "DOC-77     ");
  EXPECT_EQ(vero::rtl::Trim(a->NumeroDocumento), "SEU-1");
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, TO::toRetornoLiquidado);
  EXPECT_EQ(a->MotivoRejeicaoComando, std::vector<std::string>{"09"});
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"09-Comandada Banco."});
  EXPECT_EQ(FormatarData("ddmmyyyy", a->Vencimento()), "01032025");
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  // Position 199 holds fifteen digits, 250 for 2.50, and the reason 09 follows at 214.
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 1.0);
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(301));
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataOcorrencia), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataCredito), "06032025");
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, TO::toRetornoRegistroRecusado);
  // A blank reason is not "00": a blank code with the empty text of code 0.
  EXPECT_EQ(b->MotivoRejeicaoComando, std::vector<std::string>{"  "});
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
  // Eight zeros in the date field leave the date at 0 instead of failing the read.
  EXPECT_EQ(b->DataOcorrencia, 0);
  EXPECT_EQ(b->ValorRecebido, Currency{});
}

TEST_F(CaixaSICOB, Retorno240Recusado) {
  std::vector<std::string> r = Retorno240({});
  // 1 is what a remittance header carries in this position, so the file is refused as not being a
  // return.
  Por(r[0], 143, "1");
  boleto.NomeArqRetorno = "sicob.ret";
  try {
    Banco().ProcessarRetorno240(r);
    FAIL() << "lido";
  } catch (const std::exception& e) {
    // The message joins the file name straight to the text, with no space between them.
    EXPECT_STREQ(e.what(), "sicob.retnão é um arquivo de retorno do Caixa Economica Federal");
  }
  // Another assignor's account, unless the file names the assignor.
  r = Retorno240({});
  Por(r[0], 63, "87654321");
  EXPECT_THROW(LerRetorno(r), EVidoZizave);
  // The same lines that were refused just above are now accepted: the account is no longer
  // compared but copied to the assignor, along with the name.
  boleto.LeCedenteRetorno = true;
  LerRetorno(r);
  EXPECT_EQ(boleto.Cedente()->Conta(), "87654321");
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente do Arquivo");
  // The header has a blank at 58, and the assignor ends up with 0.
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "0");
}

// One detail with fixed amounts, where only occurrence and reason vary. The occurrence goes in at
// 109, between the carteira 14 and the date 050325. Amounts have two decimals, so 30100 at 254 is
// 301.00 received and 100 at 267 is 1.00 of interest.
std::string Detalhe400(const std::string& ocorrencia, const std::string& motivo) {
  return Linha(400, {{1, "1"}, {39, "SEU-1"}, {63, "82123456783"}, {87, motivo}, {107, "14" + ocorrencia + "050325"},
                     {117, "DOC-77"}, {147, "0103250000000030000"}, {176, "0603250000250"}, {215, Zeros(13)},
                     {254, "0000000030100"}, {267, "0000000000100"}, {294, "060325"}});
}

// The 400 header puts the account at 32-39 and its digit at 40, the bank number at 77, the date at
// 95 with the file number after it, and the assignor code at 150.
std::vector<std::string> Retorno400(const std::vector<std::string>& detalhes) {
  std::vector<std::string> r = {Linha(400, {{1, "02RETORNO01COBRANCA"}, {27, "12340123456780"},
                                            {47, "Cedente do Arquivo"}, {77, "104C ECON FEDERAL"},
                                            {95, "0503250000045"}, {150, "7654321"}})};
  r.insert(r.end(), detalhes.begin(), detalhes.end());
  r.push_back(Linha(400, {{1, "9"}}));
  return r;
}

TEST_F(CaixaSICOB, Retorno400) {
  // Code 02 falls in the range whose reasons are read, while 21 in the first detail does not.
  std::string tipo7 = Detalhe400("02", "09");
  Por(tipo7, 1, "7");
  // Records of type 1 and type 7 become titles. The type 5 line carries a valid occurrence code
  // and must still be skipped, hence two titles.
  LerRetorno(Retorno400({Detalhe400("21", "xx"), tipo7, Linha(400, {{1, "5"}, {109, "21"}})}));
  EXPECT_EQ(boleto.NumeroArquivo, 45);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  // The assignor takes the file's values whatever LeCedenteRetorno says.
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente do Arquivo");
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "7654321");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "0");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->Carteira(), "14");
  EXPECT_EQ(a->NossoNumero(), "8212345678");
  // The number in the company ends on the nosso número's first position.
  EXPECT_EQ(a->SeuNumero, "SEU-1" + Brancos(19) + "8");
  EXPECT_EQ(vero::rtl::Trim(a->NumeroDocumento), "DOC-77");
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, TO::toRetornoLiquidado);
  // Reasons only for codes 2 to 10: the letters at 87-88 are not read here.
  EXPECT_TRUE(a->MotivoRejeicaoComando.empty());
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataOcorrencia), "05032025");
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(301));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 1.0);
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataCredito), "06032025");
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, TO::toRetornoBaixado);
  EXPECT_EQ(b->MotivoRejeicaoComando, std::vector<std::string>{"09"});
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"09-Comandada Banco."});
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
}

TEST_F(CaixaSICOB, Retorno400Falhas) {
  std::vector<std::string> r = Retorno400({});
  // The bank number in the header is no longer 104, which is enough to refuse the file.
  Por(r[0], 77, "237");
  boleto.NomeArqRetorno = "sicob.ret";
  try {
    Banco().ProcessarRetorno400(r);
    FAIL() << "lido";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "sicob.retnão é um arquivo de retorno do Caixa Economica Federal");
  }
  r = Retorno400({});
  // Overwrites the account at 32-39, so it no longer matches the assignor's 12345678.
  Por(r[0], 32, "99999999");
  EXPECT_THROW(LerRetorno(r), EVidoZizave);
  // A reason that is no number stops the reading on codes 2 to 10.
  try {
    LerRetorno(Retorno400({Detalhe400("03", "xx")}));
    FAIL() << "lido";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "\"xx\" is an invalid integer");
  }
}

// One row checks three lookups: code to type, and that type back to its code and its text.
struct CasoOcorrencia {
  L layout;
  int codigo;
  TO tipo;
  const char* codigoDoTipo;
  const char* texto;
};

TEST_F(CaixaSICOB, OcorrenciasDeCadaLayout) {
  // The same number can mean different things: 6 is a settlement in the 240 layout, but in the 400
  // a change to the company's own field, where settlement is 21. A code the layout does not know
  // gives toTipoOcorrenciaNenhum, whose code and text are empty.
  const CasoOcorrencia casos[] = {
      {L::c240, 6, TO::toRetornoLiquidado, "06", "06-Liquidação"},
      {L::c400, 21, TO::toRetornoLiquidado, "21", "21-Liquidação"},
      {L::c400, 6, TO::toRetornoAlteracaoUsoCedente, "06", "06-Uso da Empresa Alterado"},
      {L::c240, 21, TO::toTipoOcorrenciaNenhum, "", ""},
      {L::c240, 27, TO::toRetornoAlteracaoUsoCedente, "27", "27-Confirmação do Pedido de Alteração de Outros Dados"},
      {L::c240, 53, TO::toRetornoTituloDDARecusadoCIP, "53", "53-Título DDA recusado pela CIP"},
      {L::c400, 99, TO::toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
      {L::c400, 33, TO::toRetornoEstornoBaixaLiquidacao, "33", "33-Estorno de Baixa / Liquidação"},
      {L::c400, 13, TO::toTipoOcorrenciaNenhum, "", ""},
  };
  for (const CasoOcorrencia& c : casos) {
    // The tables for return occurrences follow LayoutRemessa, so it must be set before each
    // lookup.
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  boleto.LayoutRemessa = L::c240;
  // A type with no entry in this layout gives empty texts, not an error.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(TO::toRetornoTituloEmSer), "");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(TO::toRetornoTituloEmSer), "");
}

TEST_F(CaixaSICOB, InstrucoesEMotivos) {
  // Codes 1 and 3 both read as toRemessaRegistrar.
  const std::pair<int, TO> remessa[] = {
      {2, TO::toRemessaBaixar},
      {7, TO::toRemessaAlterarControleParticipante},
      {10, TO::toRemessaCancelarInstrucaoProtestoBaixa},
      {11, TO::toRemessaDispensarJuros},
      {32, TO::toRemessaCancelarDesconto},
      {1, TO::toRemessaRegistrar},
      {3, TO::toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo);
  // This lookup is not the reverse of the list above: 2 reads as toRemessaBaixar, but that type
  // gives 01 here. Do not derive one from the other.
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(TO::toRemessaBaixar), "01");

  struct CasoMotivo {
    TO tipo;
    int codigo;
    const char* texto;
  };
  // The text depends on the type as well as the number: 1 is an invalid bank code for a refused
  // entry and empty for a settlement. Numbers without a text give an empty string. Reason 60 has
  // line breaks inside its text, so it cannot be treated as a single line.
  const CasoMotivo motivos[] = {
      {TO::toRetornoRegistroRecusado, 1, "01-Código do banco inválido"},
      {TO::toRetornoRegistroConfirmado, 77, "77-Código da remessa inválido"},
      {TO::toRetornoInstrucaoRejeitada, 81, "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
      {TO::toRetornoAlteracaoOutrosDadosRejeitada, 82, "82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
      {TO::toRetornoRegistroRecusado, 60,
       "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n“Cedente não cadastrado” ou"
       "\r\n“Agência Cedente não cadastrada ou desativada”."},
      {TO::toRetornoRegistroRecusado, 17, ""},
      {TO::toRetornoLiquidado, 2, "02-Casas Lotéricas."},
      {TO::toRetornoLiquidado, 1, ""},
      {TO::toRetornoBaixado, 10, "10-Comandada Cliente Arquivo."},
      {TO::toRetornoLiquidadoAposBaixaOuNaoRegistro, 7, "07-Correspondente Não Bancário."},
      {TO::toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
      {TO::toRetornoDebitoTarifas, 12, ""},
      {TO::toRetornoTituloEmSer, 2, ""},
  };
  // Unlike the occurrences, these reasons must read the same in both layouts.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const CasoMotivo& m : motivos)
      EXPECT_EQ(Banco().DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
