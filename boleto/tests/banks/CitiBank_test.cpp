// Citibank (745): the nosso-número digit and its worked examples, printed
// fields, the barcode judged by the outside validator, the CNAB 240
// remittance records position by position with their totals, the detail
// rules as case tables, and the refused CNAB 400 remittance.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCitiBank.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Fixture for bank 745. The constructor fills one assignor, Titulo adds a title to the list inside
// boleto, and Remessa turns whatever that list holds into lines. The list is shared through the
// member boleto, so a test that needs a fresh start within its own body must clear it, while gtest
// builds a new fixture for each test.
class CitiBank : public ::testing::Test {
 protected:
  // The bank is chosen before the assignor's fields. The ten digits given for the account come out
  // as 000123456789 in the records below, twelve wide like the width TamanhoConta reports, and the
  // tests are written against that filled form.
  CitiBank() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCitiBank);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->CodigoCedente = "COD123";
    c->SetAgencia("01234");
    c->SetConta("0123456789");
    c->ContaDigito = "0";
    c->Modalidade = "3X";
  }
  TVozuTitulo* Titulo(const std::string& nosso) { return TituloTeste(boleto, "001", nosso); }
  // The remittance number is fixed at 7, which is the 000007 expected in the file header. An
  // exception from the generator passes through to the caller, and the refusal of CNAB 400 relies
  // on that. Linhas comes from the shared test helpers, and the tests index its result as one
  // record per element.
  std::vector<std::string> Remessa(L layout = L::c240) {
    std::ostringstream saida;
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "citi.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

// Both digits are emptied before the two validations, so the assertions show that this bank
// accepts an assignor without an agency or account digit.
TEST_F(CitiBank, IdentidadeEDigitosDispensados) {
  EXPECT_EQ(boleto.Banco()->Numero(), 745);
  EXPECT_EQ(boleto.Banco()->Digito(), 5);
  EXPECT_EQ(boleto.Banco()->Nome(), "CITIBANK");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 12);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobCitiBank).Classe, "TVozuBancoCitiBank");
  boleto.Cedente()->AgenciaDigito = "";
  boleto.Cedente()->ContaDigito = "";
  EXPECT_NO_THROW(boleto.Banco()->BancoClass()->ValidaAgenciaDigito());
  EXPECT_NO_THROW(boleto.Banco()->BancoClass()->ValidaContaDigito());
}

// Weights run 2, 3, 4... from the right. For 12345 that is 5*2+4*3+3*4+2*5+1*6 = 50, the remainder
// by 11 is 6, and 11-6 gives 5. For 6 it is 12, remainder 1, and 11-1 = 10 is written as 0. The
// printed form fills the number to eleven places before the hyphen, as in 00000012345-5.
TEST_F(CitiBank, DigitoEImpressos) {
  // The worked examples: sums 50 and 12.
  for (const auto& [nosso, digito] : {std::pair{"12345", "5"}, std::pair{"6", "0"}}) {
    TVozuTitulo* t = Titulo(nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), digito) << nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t),
              std::string(11 - std::string(nosso).size(), '0') + nosso + "-" + digito);
  }
  struct Caso {
    const char* agenciaDigito;
    const char* contaDigito;
    const char* impresso;
  };
  TVozuCedente* c = boleto.Cedente();
  c->SetConta("000012345678");
  // Three shapes of the digit: a real one is joined with a hyphen, an empty one leaves nothing
  // behind, and a single blank is kept as a blank but gets no hyphen. The last two look alike in a
  // field and differ in the text.
  for (const Caso& k : {Caso{"5", "9", "01234-5/000012345678-9"}, Caso{"", "", "01234/000012345678"},
                        Caso{" ", "", "01234 /000012345678"}}) {
    c->AgenciaDigito = k.agenciaDigito;
    c->ContaDigito = k.contaDigito;
    EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), k.impresso);
  }
}

// The 44 positions are taken in blocks: bank and currency, the general digit, due-date factor with
// amount, then the 25 of the free field. The test title falls due on 2025-03-01 for 300.00, which
// gives factor 1007 and 0000030000 in cents.
TEST_F(CitiBank, CodigoDeBarrasPosicoesEJuiz) {
  TVozuTitulo* t = Titulo("12345");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(Pos(barras, 1, 4), "7459");
  EXPECT_EQ(Pos(barras, 6, 19), "1007" "0000030000");
  // The setter fills the account to 12: account and digit are 0001234567890,
  // whose first digit and last four stay out.
  EXPECT_EQ(Pos(barras, 20, 44), "3" "001" "001234567" "00000012345" "5");
  // The general digit sits in the fifth position, index 4. The helper works it out again from the
  // barcode, so no fixed digit has to be kept here.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The typeable line is built from the finished barcode. The judge returns one verdict per code
  // in the order given, so the first ok belongs to the barcode and the second to the line.
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  EXPECT_EQ(JulgarBoletos({barras, linha}), (std::vector<std::string>{"ok", "ok"}));
  // Fewer than ten digits of account and digit cannot make 44.
  boleto.Cedente()->SetConta("");
  // An empty account must stay empty for this to be refused. Were it filled to twelve zeros,
  // account and digit would have thirteen places, enough for the free field, and the code would be
  // built.
  boleto.Cedente()->ContaDigito = "1";
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave);
}

// Two titles give eight records: file header, batch header, a P and a Q segment for each title,
// batch trailer and file trailer. Title a has its fields filled so its segments can be checked in
// full, and title b serves for the sequence numbers and the totals.
TEST_F(CitiBank, Remessa240PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("12345");
  a->NumeroDocumento = "doc-1";
  a->SetValorDocumento(Currency::FromDouble(100));
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->Aceite = TVozuAceiteTitulo::atSim;
  // Interest, tax and rebate get different small amounts on purpose of the check: 0.33, 0.01 and
  // 0.02 become 33, 1 and 2 at the ends of their own zero-filled fields, so two swapped fields
  // would show.
  a->ValorMoraJuros = 0.33;
  a->ValorIOF = Currency::FromDouble(0.01);
  a->ValorAbatimento = Currency::FromDouble(0.02);
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagador";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Bairro = "Centro";
  s->CEP = "80000-123";
  s->Cidade = "Curitiba";
  s->UF = "PR";
  s->SacadoAvalista()->CNPJCPF = "12345678901";
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* b = Titulo("6");
  b->SetValorDocumento(Currency::FromDouble(50.25));
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 8u);
  const std::string hoje = Hoje("ddmmyyyy");
  // Each entry gives the first position counted from 1, the width and the expected text, and the
  // entries follow one another to position 240. The one gap, 152 to 157, is the generation time in
  // the FEBRABAN layout, which fixed text could not match.
  ConferePosicoes(r[0], 240,
                  {{1, 18, "745" "0000" "0" + Brancos(9) + "2"},
                   {19, 14, "12345678000195"},
                   {33, 20, "COD123" + Brancos(14)},
                   {53, 20, "00000" " " "000123456789" "  "},
                   {73, 30, "Cedente de Teste" + Brancos(14)},
                   {103, 40, "CITIBANK" + Brancos(32)},
                   {143, 9, "1" + hoje},
                   {158, 14, "000007" "040" "01600"},
                   {172, 69, Brancos(69)}},
                  "header de arquivo");
  ConferePosicoes(r[1], 240,
                  {{1, 18, "745" "0001" "1" "R" "01" "  " "030" " " "2"},
                   {19, 15, "012345678000195"},
                   {34, 20, "COD123" + Brancos(14)},
                   {54, 20, "00000" " " "000123456789" "  "},
                   {74, 30, "Cedente de Teste" + Brancos(14)},
                   {104, 80, Brancos(80)},
                   {184, 24, "00000000" + hoje + "00000000"},
                   {208, 33, Brancos(33)}},
                  "header de lote");
  // The bank's number goes with its digit attached, 12345 and 5 as 000000123455, filled to twelve
  // places and then blanks. Amounts have two implied decimals, so 100.00 is 10000 at the end of
  // fifteen places, and dates are ddmmyyyy.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "745" "0001" "3" "00001" "P" " " "01"},
                   {18, 20, "00000" " " "000123456789" "  "},
                   {38, 20, "000000123455" + Brancos(8)},
                   {58, 5, "3" "1" " " "22"},
                   {63, 15, "doc-1" + Brancos(10)},
                   {78, 23, "01032025" "000000000010000"},
                   {101, 17, "00000" " " "03" "A" "01022025"},
                   {118, 24, "1" "00000000" "000000000000033"},
                   {142, 9, "1" "00000000"},
                   {151, 45, Zeros(15) + Zeros(14) + "1" + Zeros(14) + "2"},
                   {196, 25, "doc-1" + Brancos(20)},
                   {221, 20, "3" "00" "2" "   " "09" "0000000000" " "}},
                  "segmento P");
  // Punctuation is dropped from the payer's tax number and the postal code. The payer's number is
  // filled with zeros on the left to fifteen places, while the guarantor's eleven digits are
  // followed by four zeros on the right, and the test holds both forms.
  ConferePosicoes(r[3], 240,
                  {{1, 18, "745" "0001" "3" "00002" "Q" " " "01" "2"},
                   {19, 15, "011222333000181"},
                   {34, 40, "Pagador" + Brancos(33)},
                   {74, 40, "Rua A, 10" + Brancos(31)},
                   {114, 15, "Centro" + Brancos(9)},
                   {129, 25, "80000" "123" "Curitiba" + Brancos(7) + "PR"},
                   {154, 16, "1" "123456789010000"},
                   {170, 40, "Avalista" + Brancos(32)},
                   {210, 31, "000000000" + Brancos(22)}},
                  "segmento Q");
  EXPECT_EQ(Pos(r[4], 9, 13), "00003");
  EXPECT_EQ(Pos(r[5], 9, 13), "00004");
  // The batch trailer counts its own header and trailer with the four segments, hence 6, then 2
  // titles and 100.00 + 50.25 as 15025. The file trailer counts the eight records of the file.
  ConferePosicoes(r[6], 240,
                  {{1, 17, "745" "0001" "5" + Brancos(9)},
                   {18, 29, "000006" "000002" "00000000000015025"},
                   {47, 69, "000000" + Zeros(17) + "000000" + Zeros(17) + "000000" + Zeros(17)},
                   {116, 125, Brancos(125)}},
                  "trailer de lote");
  ConferePosicoes(r[7], 240,
                  {{1, 17, "745" "9999" "9" + Brancos(9)}, {18, 18, "000001" "000008" "000000"}, {36, 205, Brancos(205)}},
                  "trailer de arquivo");
  // A second remittance of the same object carries only its own total.
  boleto.ListadeBoletos()->Clear();
  // With one title of 1.50 the total must be 150. A sum carried over from the first remittance
  // would give 15175 instead.
  Titulo("7")->SetValorDocumento(Currency::FromDouble(1.5));
  const std::vector<std::string> segunda = Remessa();
  ASSERT_EQ(segunda.size(), 6u);
  EXPECT_EQ(Pos(segunda[4], 18, 46), "000004" "000001" "00000000000000150");
  EXPECT_EQ(Pos(segunda[5], 24, 29), "000006");
}

TEST_F(CitiBank, Remessa240Regras) {
  // A case changes one thing in the title and then looks at one field. The registro index is
  // relative to the title's first segment, 0 for P and 1 for Q, and de is a position counted from
  // 1.
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> prepara;
    int registro, de, largura;
    const char* esperado;
  };
  // Dates are relative to the due date of 2025-03-01: a protest on 2025-03-06 is five days later,
  // so code 1 and 05 give 105, and a title without protest gives 300. The occurrence code is
  // looked for in P by one case and in Q by others, since both segments carry it at position 16.
  const Caso casos[] = {
      {"especie dmi", [](TVozuTitulo* t) { t->EspecieDoc = "dmi"; }, 0, 107, 2, "03"},
      {"especie DS", [](TVozuTitulo* t) { t->EspecieDoc = "DS"; }, 0, 107, 2, "99"},
      {"aceite nao", [](TVozuTitulo* t) { t->Aceite = TVozuAceiteTitulo::atNao; }, 0, 109, 1, "N"},
      {"protesto de 5 dias", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 3, 6)); }, 0, 221, 3, "105"},
      {"protesto de 120 dias", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 6, 29)); }, 0, 221, 3, "112"},
      {"sem protesto", [](TVozuTitulo*) {}, 0, 221, 3, "300"},
      {"desconto", [](TVozuTitulo* t) { t->ValorDesconto = Currency::FromDouble(1); }, 0, 143, 23,
       "01032025" "000000000000100"},
      {"baixa depois do vencimento", [](TVozuTitulo* t) { t->DataBaixa = EncodeDate(2025, 3, 2); }, 0, 224, 1, "1"},
      {"baixa no vencimento", [](TVozuTitulo* t) { t->DataBaixa = EncodeDate(2025, 3, 1); }, 0, 224, 1, "2"},
      {"banco emite",
       [](TVozuTitulo* t) { t->VidoZizave()->Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite; }, 0, 61, 2,
       "11"},
      {"baixar", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 1, 16, 2, "02"},
      {"sustar protesto", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaSustarProtesto; }, 0, 16, 2,
       "11"},
      {"conceder desconto", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaConcederDesconto; }, 1,
       16, 2, "07"},
      {"sem numero", [](TVozuTitulo* t) { t->Sacado()->Logradouro = "Rua B"; }, 1, 74, 6, "Rua B "},
      {"sem avalista", [](TVozuTitulo*) {}, 1, 154, 16, "0000000000000000"},
      {"pessoa outras", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pOutras; }, 1, 18, 1, "9"},
  };
  for (const Caso& c : casos) {
    boleto.ListadeBoletos()->Clear();
    // The issuing party belongs to the assignor, which clearing the list does not touch. Without
    // this reset the case where the bank issues would leak into the cases after it.
    boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
    TVozuTitulo* t = Titulo("12345");
    c.prepara(t);
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 6u) << c.nome;
    // Index 2 skips the file and batch headers. The last position is de + largura - 1 because Pos
    // takes both ends inclusive.
    EXPECT_EQ(Pos(r[2 + c.registro], c.de, c.de + c.largura - 1), c.esperado) << c.nome;
  }
  // The third title of the list: P 00005 and Q 00006.
  boleto.ListadeBoletos()->Clear();
  for (const char* n : {"1", "2", "3"}) Titulo(n);
  const std::vector<std::string> r = Remessa();
  // Indexes 2 to 5 hold the segments of the first two titles, so 6 and 7 belong to the third. The
  // number runs over segments, not titles: title n has 2n-1 and 2n.
  EXPECT_EQ(Pos(r[6], 9, 14), "00005P");
  EXPECT_EQ(Pos(r[7], 9, 14), "00006Q");
}

TEST_F(CitiBank, Remessa400Recusada) {
  Titulo("1");
  EXPECT_THROW(Remessa(L::c400), EVidoZizave);
}

}  // namespace
}  // namespace vero::boleto::teste
