// Banco Pine and Pine collected through Bradesco: identity, check digits,
// barcodes and printed fields judged from outside, the CNAB 400 records at
// the bank's positions (written out here), the return of the published
// file and of small fixtures, and the code tables.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoPine.h"
#include "boleto/banks/VozuBancoPineBradesco.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TC = TVozuTipoCobranca;

// Exercises the two Pine charge types from one fixture: the assignor and titles it builds go out
// as barcodes, printed fields and CNAB 400 records, and return files come back in as titles. The
// fixture's TVidoZizave is the shared state, and Preparar switches it between the variants by
// resetting the charge type, the assignor data and the layout. It does not empty the title list or
// reset who issues the slip, so loops that count records do that themselves. Anything a case
// overrides has to be set after Preparar. Expected records are written by position, counted from
// 1, with small helpers for padding and splitting.
const std::string kPineRet = std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/pine.ret";

// Fits a text to a fixed-width field: short text gains blanks on the right and long text is cut.
// The width counts bytes, so an accented UTF-8 letter takes two.
std::string Texto(std::string texto, size_t largura) {
  texto.resize(largura, ' ');
  return texto;
}

// Splits a file into records without their line ends. Text after the last CRLF is dropped, so a
// final record that lacks its line end shows up as a wrong record count.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    const size_t fim = texto.find("\r\n", p);
    if (fim == std::string::npos) break;
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// Gives the text of the exception f throws, or a fixed phrase when it throws none, so a missing
// refusal fails the comparison with a readable value. Only types derived from std::exception are
// caught.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

class Pine : public ::testing::Test {
 protected:
  // May be called again in the middle of a test to change variant. It overwrites branch, account,
  // Operacao and layout, so a case's own values must follow it. Titles already in the list stay
  // there.
  void Preparar(TC tipo) {
    boleto.Banco()->SetTipoCobranca(tipo);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0001");
    c->AgenciaDigito = "9";
    c->SetConta("123456");
    c->ContaDigito = "7";
    c->CodigoCedente = "9876543";
    c->Operacao = "1234567";
    boleto.LayoutRemessa = L::c400;
  }
  void SetUp() override { Preparar(TC::cobBancoPine); }
  // Looks the class up at each call, so it follows the latest Preparar. The unchecked cast holds
  // because both variants derive from TVozuBancoPine, which the identity test confirms with
  // dynamic_cast.
  TVozuBancoPine& Banco() { return *static_cast<TVozuBancoPine*>(boleto.Banco()->BancoClass()); }
  // Adds a title that needs nothing more to be sent. The defaults suit Pine, whose carteira has
  // three digits; the Bradesco cases that compose barcodes or records pass the two-digit "09".
  // Punctuation in the CPF and CEP is deliberate input: the records must carry digits only.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "12345", const std::string& carteira = "112") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Complemento = "sala 3";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
    return t;
  }
  // Writes all titles now in the list, so it can be called again after a change to the same
  // objects. The file number 5 does not appear in the Pine header, where positions 101 to 394 are
  // expected blank.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "pine.rem";
    boleto.GerarRemessaStream(5, saida);
    return Registros(saida.str());
  }
  // The test framework builds a new fixture for each test, so this state is shared only within one
  // test.
  TVidoZizave boleto;
};

TEST_F(Pine, IdentidadeDasDuasVariantes) {
  struct Caso {
    // The correspondent variant reports 237 as its bank and 643 as the correspondent, while plain
    // Pine reports 643 and no correspondent. Its number is one digit longer and its carteira one
    // digit shorter.
    TC tipo;
    const char* classe;
    int numero, correspondente, nosso, conta, carteira;
    const char* nome;
    bool bradesco;
    const char* local;
  };
  for (const Caso& k :
       {Caso{TC::cobBancoPine, "TVozuBancoPine", 643, 0, 10, 6, 3, "Pine", false,
             "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"},
        Caso{TC::cobBancoPineBradesco, "TVozuBancoPineBradesco", 237, 643, 11, 6, 2, "Bradesco", true,
             "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"}}) {
    Preparar(k.tipo);
    EXPECT_EQ(InfoTipoCobranca(k.tipo).Classe, k.classe);
    EXPECT_NE(dynamic_cast<TVozuBancoPine*>(boleto.Banco()->BancoClass()), nullptr);
    EXPECT_EQ(boleto.Banco()->Numero(), k.numero);
    EXPECT_EQ(boleto.Banco()->Digito(), 2);
    EXPECT_EQ(boleto.Banco()->Nome(), k.nome);
    EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), k.correspondente);
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum, k.nosso);
    EXPECT_EQ(Banco().TamanhoAgencia, 4);
    EXPECT_EQ(Banco().TamanhoConta, k.conta);
    EXPECT_EQ(Banco().TamanhoCarteira, k.carteira);
    EXPECT_EQ(Banco().CorrespondenteBradesco, k.bradesco);
    EXPECT_EQ(Banco().DefineLocalPagamento(), k.local);
  }
}

TEST_F(Pine, DigitoDoNossoNumero) {
  // Pine, 12345: over 0001 112 0000012345 with weights 2 and 1 from the right, products above 9
  // having their digits added, the sum is 23 and 10 - 3 gives 7. Bradesco, 09 and 12345: the sum
  // is 113, the rest 3, and 11 - 3 gives 8. Number 2 sums to 67, rest 1, hence "P"; number 7 sums
  // to 77, rest 0, hence "0".
  struct Caso {
    TC tipo;
    const char* carteira;
    const char* nosso;
    const char* digito;
  };
  // Pine: modulo 10 over branch, carteira and number; through Bradesco:
  // modulo 11 with weights 2 to 7 over carteira and number, rest 1 is "P".
  for (const Caso& k : {Caso{TC::cobBancoPine, "112", "12345", "7"},
                        Caso{TC::cobBancoPineBradesco, "09", "12345", "8"},
                        Caso{TC::cobBancoPineBradesco, "09", "2", "P"},
                        Caso{TC::cobBancoPineBradesco, "09", "7", "0"}}) {
    Preparar(k.tipo);
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(k.nosso, k.carteira)), k.digito) << k.nosso;
  }
}

TEST_F(Pine, CodigoDeBarrasECamposImpressos) {
  struct Caso {
    TC tipo;
    const char* carteira;
    const char* agencia;
    const char* operacao;
    const char* conta;
    // The first row reads 643, 9, check digit 4, factor 1000, 0000001000 cents, then branch 0001,
    // carteira 112, Operacao 1234567, number 0000012345 and its digit 7. The Bradesco row fills
    // the same 25 free places with 0001, 09, 00000012345, 0123456 and 0.
    const char* barras;
    // A null here or in the next field skips that printed check, for rows that vary only the
    // barcode.
    const char* nosso;
    // Pine prints the branch with CodigoCedente. Through Bradesco it is branch and account, each
    // followed by its digit.
    const char* cedente;
  };
  // Due 2000-07-03 (factor 1000), 10.00.
  const Caso casos[] = {
      {TC::cobBancoPine, "112", "0001", "1234567", "123456", "64394100000000010000001112123456700000123457",
       "0000012345-7", "0001/9876543"},
      // A branch 12-3 enters as 0123; only the last seven of Operacao, zero-filled.
      {TC::cobBancoPine, "112", "12-3", "12345678", "123456", "64392100000000010000123112234567800000123457",
       nullptr, nullptr},
      {TC::cobBancoPine, "112", "0001", "123", "123456", "64391100000000010000001112000012300000123457", nullptr,
       nullptr},
      // The account's last seven digits, zero-filled, and a 0; the nosso
      // número's digit stays out.
      {TC::cobBancoPineBradesco, "09", "0001", "", "123456", "23794100000000010000001090000001234501234560",
       "09/00000012345-8", "0001-9/123456-7"},
  };
  for (const Caso& k : casos) {
    // Comes first because it would overwrite the branch, Operacao and account the case sets next.
    Preparar(k.tipo);
    boleto.Cedente()->SetAgencia(k.agencia);
    boleto.Cedente()->Operacao = k.operacao;
    boleto.Cedente()->SetConta(k.conta);
    TVozuTitulo* t = Titulo("12345", k.carteira);
    t->SetVencimento(EncodeDate(2000, 7, 3));
    t->SetValorDocumento(Currency::FromDouble(10));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, k.barras);
    // Index 4 is the fifth position, the overall check digit. Recomputing it apart from the bank
    // class also catches a mistake in the written-out value.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << barras;
    if (k.nosso != nullptr) {
      EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), k.nosso);
    }
    if (k.cedente != nullptr) {
      EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), k.cedente);
    }
  }
}

// A barcode that could not be 44 digits is refused rather than printed.
TEST_F(Pine, CodigoDeBarrasForaDaLarguraRecusado) {
  struct Caso {
    TC tipo;
    const char* carteira;
    const char* conta;
  };
  // Carteira 1120 has one digit more than its three places, which would make 45 digits in all. The
  // Bradesco case brings a hyphen in an account of seven characters, the width of its field.
  for (const Caso& k : {Caso{TC::cobBancoPine, "1120", "123456"}, Caso{TC::cobBancoPineBradesco, "09", "12345-6"}}) {
    Preparar(k.tipo);
    boleto.Cedente()->SetConta(k.conta);
    TVozuTitulo* t = Titulo("12345", k.carteira);
    EXPECT_NE(Mensagem([&] { boleto.Banco()->ComporCodigoBarras(t); }).find("Código de barras inválido"),
              std::string::npos)
        << k.carteira << " " << k.conta;
  }
}

TEST_F(Pine, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (TC tipo : {TC::cobBancoPine, TC::cobBancoPineBradesco}) {
    Preparar(tipo);
    // 9999999999 fills Pine's ten places, and 2 is the number whose Bradesco digit is "P", a
    // letter that must not reach the barcode. The largest amount below, 99999999.99, fills all ten
    // value digits.
    for (const char* nosso : {"1", "2", "12345", "9999999999"}) {
      for (const double valor : {0.01, 150.75, 99999999.99}) {
        // Titles pile up in the list across the loops, which does no harm here because each
        // barcode is composed from the title passed in.
        TVozuTitulo* t = Titulo(nosso, tipo == TC::cobBancoPine ? "112" : "09");
        t->SetValorDocumento(Currency::FromDouble(valor));
        const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
        codigos.push_back(barras);
        codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
      }
    }
  }
  // A control that proves the judge can refuse: codigos[1] is the first typed line, and one
  // changed digit breaks the check digit of its first field.
  std::string errada = codigos[1];
  // Steps a 9 down and any other digit up, so the result is still a digit and differs from the
  // original by one.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  // Stops before the last entry, which is the spoiled line and is judged separately below.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

// Gives nearly every optional field a value and checks the detail over all 400 positions. Entries
// give start, length and text; adjoining literals are joined by the compiler and mark the separate
// fields inside one entry.
TEST_F(Pine, Remessa400PosicoesDoBanco) {
  TVozuTitulo* t = Titulo("12345");
  // Instructions take two places: "6" is zero-filled to 06 and "123" is cut to 12.
  t->Instrucao1 = "6";
  t->Instrucao2 = "123";
  t->ValorMoraJuros = 1.25;
  // With the percentage code, 2 is written with four decimals as 0000000020000 after type "2". The
  // fine date, two days after the due date of 1 March, becomes the day count 02.
  t->PercentualMulta = 2;
  t->CodigoMulta = TVozuCodigoMulta::cmPercentual;
  t->DataMulta = EncodeDate(2024, 3, 3);
  // Ten days after the due date, which is the "10" at position 392.
  t->SetDataProtesto(EncodeDate(2024, 3, 11));
  t->ValorDesconto = Currency::FromDouble(3);
  t->DataDesconto = EncodeDate(2024, 2, 25);
  t->ValorIOF = Currency::FromDouble(0.5);
  t->ValorAbatimento = Currency::FromDouble(1.5);
  t->Aceite = TVozuAceiteTitulo::atSim;
  // The blanks test trimming: the species must still be found in the table and written as 02.
  t->EspecieDoc = " NP ";
  t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo;
  // A named guarantor adds a record of its own, so the file has header, detail, guarantor and
  // trailer. The name also stands in the detail at 352.
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Vero";
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA" + Brancos(7)},
                   {27, 20, Texto("9876543", 20)},
                   {47, 30, Texto("CEDENTE VERO", 30)},
                   {77, 18, "643BANCO PINE     "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 300, Brancos(294) + "000001"}},
                  "header 400");
  ConferePosicoes(r[1], 400,
                  {{1, 37, "102" "12345678000195" + Texto("9876543", 20)},
                   {38, 25, Texto("NF10", 25)},
                   {63, 27, "00000123457" + Brancos(16)},
                   {90, 16, "2" "0000000020000" "02"},
                   {106, 5, "  D47"},
                   {111, 16, Texto("SEU1", 10) + "010324"},
                   {127, 13, "0000000015075"},
                   {140, 17, "643" "00000" "02" "A" "200224"},
                   {157, 17, "06" "12" "0000000000125"},
                   {174, 45, "250224" "0000000000300" "0000000000050" "0000000000150"},
                   {219, 16, "01" "00012345678909"},
                   {235, 40, Texto("PAGADOR VERO", 30) + Brancos(10)},
                   {275, 40, Texto("AV BRASIL 200 SALA 3", 40)},
                   {315, 12, Texto("CENTRO", 12)},
                   {327, 8, "13010000"},
                   {335, 17, Texto("CAMPINAS", 15) + "SP"},
                   {352, 40, Texto("AVALISTA VERO", 40)},
                   {392, 9, "10" "0" "000002"}},
                  "detalhe 400");
  ConferePosicoes(r[2], 400,
                  {{1, 1, "5"}, {2, 120, Brancos(120)}, {122, 16, "01" + Zeros(14)}, {215, 186, Brancos(180) + "000003"}},
                  "avalista 400");
  ConferePosicoes(r[3], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000004"}}, "trailer 400");
}

TEST_F(Pine, Remessa400CasosDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> mudar;
    // First and last position, both included, unlike the start and length that ConferePosicoes
    // takes.
    int de, ate;
    std::string esperado;
  };
  // In the first case the fine code keeps its default, so 2 is read as the amount 2.00 and written
  // as type "1" with two decimals. In the second the percentage code is set but no rate, and the
  // type falls to "0". An unknown species passes through as it is, while an occurrence with no
  // Pine code is sent as 01.
  const Caso casos[] = {
      {"multa fixa", [](TVozuTitulo* t) { t->PercentualMulta = 2; }, 90, 105, "1" "0000000000200" "00"},
      {"sem multa", [](TVozuTitulo* t) { t->CodigoMulta = TVozuCodigoMulta::cmPercentual; }, 90, 105,
       "0" + Zeros(13) + "00"},
      {"CEP curto", [](TVozuTitulo* t) { t->Sacado()->CEP = "1234"; }, 327, 334, "    1234"},
      {"espécie desconhecida", [](TVozuTitulo* t) { t->EspecieDoc = "XY"; }, 148, 149, "XY"},
      {"espécie DS", [](TVozuTitulo* t) { t->EspecieDoc = "DS"; }, 148, 149, "12"},
      {"sem seu número", [](TVozuTitulo* t) { t->SeuNumero.clear(); }, 111, 120, Texto("NF10", 10)},
      {"baixa", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 109, 110, "02"},
      {"sem código", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarSeuNumero; }, 109, 110,
       "01"},
      {"desconto sem data", [](TVozuTitulo* t) { t->ValorDesconto = Currency::FromDouble(3); }, 174, 179, "000000"},
      // Halves go to the even cent.
      {"mora meio centavo", [](TVozuTitulo* t) { t->ValorMoraJuros = 0.125; }, 161, 173, "0000000000012"},
      {"banco emite", [](TVozuTitulo* t) { t->VidoZizave()->Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite; },
       63, 108, Zeros(11) + Brancos(16) + "0" + Zeros(13) + "00" + "  1"},
  };
  for (const Caso& k : casos) {
    // Without this, titles from earlier cases would be sent too, the count of three would fail and
    // r[1] would belong to the first case.
    boleto.ListadeBoletos()->Clear();
    // Undoes the last case, which changes the assignor and not the title, so the order of the
    // cases does not matter.
    boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
    k.mudar(Titulo());
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 3u) << k.nome;
    EXPECT_EQ(Pos(r[1], k.de, k.ate), k.esperado) << k.nome;
  }
}

TEST_F(Pine, Remessa400MensagensEInstrucao94) {
  struct Caso {
    const char* instrucao;
    std::vector<std::string> mensagens;
    std::string sacadorOuMensagem;
    std::vector<std::string> linhas;  // of the message record; empty: no record
  };
  const std::string longa(80, 'x');
  // Instruction 94 puts the first message where the guarantor's name stands, and only the rest go
  // to a message record. Without it the name keeps its place and up to five messages are sent: 6
  // and 7 are dropped, and the long text is cut to 69 characters and raised to capitals.
  const Caso casos[] = {
      {"94", {"A", "B"}, Texto("A", 40), {"B"}},
      {"94", {"A"}, Texto("A", 40), {}},
      {"", {"1", "2", "3", "4", "5", "6", "7"}, Texto("AVALISTA", 40), {"1", "2", "3", "4", "5"}},
      {"", {longa}, Texto("AVALISTA", 40), {std::string(69, 'X')}},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->Instrucao1 = k.instrucao;
    t->Mensagem = k.mensagens;
    t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
    const std::vector<std::string> r = Remessa();
    EXPECT_EQ(Pos(r[1], 352, 391), k.sacadorOuMensagem) << k.mensagens.size();
    // Detail, message record when any, guarantor, trailer.
    ASSERT_EQ(r.size(), k.linhas.empty() ? 4u : 5u);
    // With no message record, r[2] would be the guarantor's, so the checks below do not apply.
    if (k.linhas.empty()) continue;
    std::string esperado = "20";
    // The record always has five lines of 69, blank when unused, so 2 + 5 * 69 gives the 347
    // characters compared.
    for (size_t i = 0; i < 5; ++i) esperado += Texto(i < k.linhas.size() ? k.linhas[i] : "", 69);
    ConferePosicoes(r[2], 400, {{1, 347, esperado}, {348, 53, Brancos(47) + "000003"}}, "mensagem 400");
    // The guarantor's record comes after the messages, and is written even when instruction 94
    // took the name's place in the detail.
    EXPECT_EQ(Pos(r[3], 1, 1), "5");
  }
}

TEST_F(Pine, Remessa400NotasFiscais) {
  TVozuTitulo* t = Titulo();
  // Seven notes at three to a record need three records, the last holding one note. Header, detail
  // and trailer bring the file to six.
  for (int i = 1; i <= 7; ++i) {
    TVozuDadosNFe* n = t->CriarNFeNaLista();
    n->NumNFe = "nf" + std::to_string(i);
    n->ValorNFe = Currency::FromDouble(10 * i);
    n->EmissaoNFe = EncodeDate(2024, 2, i);
    n->ChaveNFe = "35" + std::to_string(i);
  }
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 6u);
  // One note takes 80 characters: number in 15, amount in 13, date in 8 and key in 44, zero-filled
  // on the left. For note 3, worth 30.00, the amount is 0000000003000 and the date 03022024. The
  // digits are joined by hand, so i must stay below ten.
  auto bloco = [](int i) {
    return Texto("nf" + std::to_string(i), 15) + Zeros(9) + std::to_string(i) + "000" + "0" + std::to_string(i) +
           "022024" + Zeros(41) + "35" + std::to_string(i);
  };
  // An unused slot has its 65 zeros before the 15 blanks, whereas a filled slot begins with its
  // text.
  const std::string vazio = Zeros(65) + Brancos(15);
  // Not raised to capitals.
  ConferePosicoes(r[2], 400, {{1, 241, "4" + bloco(1) + bloco(2) + bloco(3)}, {242, 159, Brancos(153) + "000003"}},
                  "nf 1");
  ConferePosicoes(r[4], 400, {{1, 241, "4" + bloco(7) + vazio + vazio}, {395, 6, "000005"}}, "nf 3");
}

TEST_F(Pine, Remessa400PeloBradesco) {
  Preparar(TC::cobBancoPineBradesco);
  // Number 2 is chosen for its check digit "P", so the record shows that a letter is kept after
  // the twelve digits.
  TVozuTitulo* t = Titulo("2", "09");
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Vero";
  std::vector<std::string> r = Remessa();
  // No guarantor record; the header still names Pine.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 77, 94), "643BANCO PINE     ");
  ConferePosicoes(r[1], 400,
                  {{63, 27, Zeros(11) + "000000000002P" + Brancos(3)},
                   {108, 1, "4"},
                   {140, 3, "237"},
                   {352, 40, Texto("AVALISTA VERO", 40)}},
                  "detalhe 400");
  // When the bank issues the slip, the number and its digit are sent as zeros and position 108
  // turns from 4 to 7. The same title is sent again, so only this setting differs.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  r = Remessa();
  EXPECT_EQ(Pos(r[1], 63, 89), Zeros(24) + Brancos(3));
  EXPECT_EQ(Pos(r[1], 108, 108), "7");
}

TEST_F(Pine, Remessa240Recusada) {
  for (TC tipo : {TC::cobBancoPine, TC::cobBancoPineBradesco}) {
    Preparar(tipo);
    // Must follow Preparar, which puts the layout back to CNAB 400.
    boleto.LayoutRemessa = L::c240;
    // Gives the file something to send, so an empty list cannot be the cause of the refusal.
    Titulo();
    EXPECT_NE(Mensagem([&] { Remessa(); }).find("CNAB240"), std::string::npos);
  }
}

// The published return (five settlements), read with the assignor the file gives.
TEST_F(Pine, RetornoPublicadoLidoComLeCedenteRetorno) {
  // Makes the reader take the assignor from the file. With the flag left off, the same file is
  // refused because its data differ from the fixture's, as the next test shows.
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = kPineRet;
  boleto.LerRetorno();
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 5);
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "00000000");
  EXPECT_EQ(boleto.Cedente()->Nome, "123456 LTDA");
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "26.589.893/0001-46");
  EXPECT_EQ(boleto.NumeroArquivo, 29);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "16012023");
  struct Esperado {
    const char* nosso;
    const char* seu;
    const char* vencimento;
    // In cents. Raw() counts ten-thousandths, hence the factor of 100 below: 1164298 cents is
    // 11642.98 and a raw value of 116429800.
    int64_t valor, pago, mora;
  };
  const Esperado esperados[] = {
      {"0104455217", "1156601   ", "13012023", 1164298, 1164298, 0},
      {"0104457227", "1164801   ", "16012023", 1813959, 1813959, 0},
      {"0104457238", "1166203   ", "18012023", 325312, 325312, 0},
      {"0104477206", "1212501   ", "02012023", 3911490, 4061428, 149938},
      {"0104478653", "1224501   ", "09012023", 4107064, 4216585, 109521},
  };
  for (int i = 0; i < 5; ++i) {
    const TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    const Esperado& e = esperados[i];
    TVozuTitulo* m = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(m->NossoNumero(), e.nosso);
    EXPECT_EQ(t->SeuNumero, e.seu);
    EXPECT_EQ(t->Carteira(), "112");
    EXPECT_EQ(t->EspecieDoc, "DM");
    EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcCaucionada);
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), e.vencimento);
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "13012023");
    EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "13012023");
    EXPECT_EQ(t->ValorDocumento().Raw(), e.valor * 100);
    EXPECT_EQ(t->ValorPago.Raw(), e.pago * 100);
    EXPECT_EQ(t->ValorMoraJuros, static_cast<double>(e.mora) / 100);
    EXPECT_EQ(t->ValorRecebido.Raw(), (e.pago + e.mora) * 100);
    EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  }
}

TEST_F(Pine, RetornoPublicadoRecusadoParaOutroCedente) {
  // The flag for reading the assignor stays off here, so the file's data are compared with those
  // from Preparar.
  boleto.NomeArqRetorno = kPineRet;
  EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(); }),
            "CNPJ\\CPF: 26589893000146 do arquivo não corresponde aos dados do Cedente!");
  // The tax number is checked before the company code, so it has to match before the second
  // refusal can be reached.
  boleto.Cedente()->SetCNPJCPF("26589893000146");
  EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(); }), "Código da Empresa do arquivo inválido 00000000 c:9876543");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  // The header's file number has already been stored when the refusal comes, although no title was
  // added.
  EXPECT_EQ(boleto.NumeroArquivo, 29);
}

// A return of one header, the given details and a trailer.
std::string RetornoPine(const std::vector<std::string>& detalhes, const std::string& banco = "643") {
  // Starts from 400 blanks, and Por writes each field over them at its position, so the record
  // keeps its width. The company code at 27 has to equal the one Preparar sets, or the file is
  // refused.
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, "9876543");
  Por(h, 47, "CEDENTE VERO");
  Por(h, 77, banco + "BANCO PINE");
  Por(h, 95, "050324");
  Por(h, 109, "00007");
  std::string texto = h + "\r\n";
  for (const std::string& d : detalhes) texto += d + "\r\n";
  return texto + "9" + std::string(399, ' ') + "\r\n";
}
// Builds a settlement or rejection detail with the fixture's own tax number, so it passes the
// assignor check. motivos is a run of two-digit reasons from 378 on; a fifth one lands at 386.
std::string DetalhePine(const std::string& ocorrencia, const std::string& motivos) {
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  Por(d, 38, "NF10");
  Por(d, 63, "0000012345");
  Por(d, 83, "112");
  Por(d, 95, "00000000123");
  Por(d, 108, "4" + ocorrencia + "040324");
  Por(d, 117, "SEU1");
  Por(d, 147, "010324" "0000000015075");
  Por(d, 174, "07");
  // Paid amount and interest, 13 digits each in cents: 123.45 and 1.00.
  Por(d, 254, "0000000012345" "0000000000100");
  Por(d, 378, motivos);
  return d;
}

TEST_F(Pine, RetornoMotivosEspecieECaracteristica) {
  struct Caso {
    TC tipo;
    const char* ocorrencia;
    const char* motivos;
    T tipoOcorrencia;
    std::vector<std::string> codigos, textos;
  };
  // "00" and blank pairs are skipped, not taken as the end: "05", "00", blanks, "12" yields 05 and
  // 12. A settlement ignores the reasons altogether. Code 05 has a different text under occurrence
  // 15 than under 03, so the occurrence must be known before a reason is described.
  const Caso casos[] = {
      {TC::cobBancoPine, "03", "05" "00" "  " "12" "00", T::toRetornoRegistroRecusado, {"05", "12"},
       {"05-Data de Vencimento inválida ou fora do prazo mínimo s", "12 - Outros Motivos"}},
      {TC::cobBancoPine, "06", "05" "00" "  " "12" "00", T::toRetornoLiquidado, {}, {}},
      // The fifth reason shares its place with the credit day.
      {TC::cobBancoPine, "15", "05" "00" "00" "00" "08", T::toRetornoBaixaRejeitada, {"05", "08"},
       {"05-Solicitação de baixa para título já baixado ou liquidado", "08-Solicitação de baixa para título em float"}},
      {TC::cobBancoPineBradesco, "16", "99" "00" "00" "00" "00", T::toRetornoInstrucaoRejeitada, {"99"},
       {"99-Ocorrência desconhecida na remessa."}},
  };
  for (const Caso& k : casos) {
    Preparar(k.tipo);
    std::istringstream entrada(RetornoPine({DetalhePine(k.ocorrencia, k.motivos)}));
    boleto.LerRetorno(entrada);
    // The object is reused between cases and the list is not cleared here, so a count of one also
    // shows that reading replaces the earlier titles.
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, k.tipoOcorrencia);
    EXPECT_EQ(t->MotivoRejeicaoComando, k.codigos) << k.ocorrencia;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, k.textos) << k.ocorrencia;
    // This is what species code 07, at position 174 of the detail, is read as.
    EXPECT_EQ(t->EspecieDoc, "OU");
    EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcDireta);
    EXPECT_EQ(t->NumeroDocumento, Texto("NF10", 25));
    EXPECT_EQ(t->SeuNumero, Texto("SEU1", 10));
    EXPECT_EQ(t->ValorPago.Raw(), 1234500);
    EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
    EXPECT_EQ(t->ValorRecebido.Raw(), 1244500);
    // Pine's number at 63-72; through Bradesco, Bradesco's at 95-105 too.
    EXPECT_EQ(t->NossoNumeroCorrespondente, k.tipo == TC::cobBancoPine ? "" : "00000000123");
    // Both variants read the same ten digits, and the Bradesco one widens them to eleven.
    // OnlyNumber removes punctuation, so only the digits are compared.
    EXPECT_EQ(vero::foundation::OnlyNumber(t->NossoNumero()), k.tipo == TC::cobBancoPine ? "0000012345" : "00000012345");
  }
}

TEST_F(Pine, RetornoDeOutroBancoRecusado) {
  for (TC tipo : {TC::cobBancoPine, TC::cobBancoPineBradesco}) {
    Preparar(tipo);
    boleto.NomeArqRetorno = "ret.txt";
    // An existing title lets the count below show that a refused file leaves the list as it was.
    Titulo();
    const int antes = boleto.ListadeBoletos()->Count();
    // The header must say 643 for both variants: 237 is refused even when collecting through
    // Bradesco, whose own bank number is 237.
    const std::string retorno = RetornoPine({DetalhePine("06", "")}, "237");
    std::vector<std::string> linhas;
    for (const std::string& l : Registros(retorno)) linhas.push_back(l);
    // Hands the records straight to the bank class, so it is that class's own header check that
    // must throw. The file name in the message comes from NomeArqRetorno.
    EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400(linhas); }),
              "ret.txt não é um arquivo de retorno do Banco Pine");
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), antes);
  }
}

TEST_F(Pine, Tabelas) {
  struct Caso {
    int codigo;
    T tipo;
    const char* codigoEscrito;
    const char* texto;
  };
  // Codes 1 and 2 lead to the same occurrence, which is written back as "02", so code to type and
  // back does not always return the starting value. Codes outside the table, such as 5 and 99,
  // give the "none" type with empty code and text.
  for (const Caso& k : {Caso{1, T::toRetornoRegistroConfirmado, "02", "Entrada Confirmada"},
                        Caso{2, T::toRetornoRegistroConfirmado, "02", "Entrada Confirmada"},
                        Caso{5, T::toTipoOcorrenciaNenhum, "", ""},
                        Caso{99, T::toTipoOcorrenciaNenhum, "", ""},
                        Caso{10, T::toRetornoBaixaPorTerSidoLiquidado, "10", "Baixa por ter sido liquidado"},
                        Caso{28, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "28",
                             "Débito de Tarifas/Custas – Correspondentes"},
                        Caso{43, T::toRetornoBaixaPorProtesto, "43", "Baixado por ter sido protestado"},
                        Caso{97, T::toRetornoTarifaMensalBaixasCarteira, "97", "Tarifa Sobre Baixas – Mês Anterior"}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.codigoEscrito) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // Refused registrations and refused instructions give the same text for code 5, while refused
  // write-offs have their own. A code without an entry, or an occurrence without reasons such as a
  // settlement, gets the generic text with blanks around the hyphen. Trailing blanks and cut words
  // are part of the expected text and must stay.
  for (const Motivo& k :
       {Motivo{T::toRetornoRegistroRecusado, 3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
        Motivo{T::toRetornoRegistroRecusado, 5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
        Motivo{T::toRetornoInstrucaoRejeitada, 5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
        Motivo{T::toRetornoBaixaRejeitada, 5, "05-Solicitação de baixa para título já baixado ou liquidado"},
        Motivo{T::toRetornoRegistroRecusado, 7, "07 - Outros Motivos"},
        Motivo{T::toRetornoLiquidado, 3, "03 - Outros Motivos"},
        Motivo{T::toRetornoInstrucaoRejeitada, 29, "29-Título não tem instrução de carteira ativa"},
        Motivo{T::toRetornoRegistroRecusado, 87, "87-Excede Prazo máximo entre emissão e vencimento"}})
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(k.tipo, k.codigo), k.texto) << k.codigo;
  // The base's remittance tables stay in force.
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(2), T::toRemessaRegistrar);
}

}  // namespace
}  // namespace vero::boleto::teste
