// CrediSIS (097): nosso-número digit and field, barcode, printed fields,
// the CNAB 240 and CNAB 400 records at the bank's positions (written out
// here), the returns read from small fixtures and the code tables.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCredisis.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Runs f and returns the text of the exception it throws. When nothing is thrown the result is the
// marker at the end, so a comparison with an expected message fails and shows that no error came.
// Exceptions not derived from std::exception pass through.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// Shared ground for the tests: a CrediSIS assignor, a title factory, and helpers that write a
// remittance to memory and read a return from memory. GoogleTest builds a new fixture for each
// test, so changes to the assignor, the layout or the title list do not carry over to the next
// one. Within one test they do persist, which is why the table loops clear the list.
class Credisis : public ::testing::Test {
 protected:
  Credisis() {
    // Selects the bank class that Banco() then casts to. The cast there is a static_cast with no
    // check, so it is valid only while this billing type stays selected.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCrediSIS);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    // These values come back inside the expected records: branch 1234 digit 5, account 12345 digit
    // 6 and agreement 123456. Changing one here means changing the strings in most of the tests
    // below.
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->Convenio = "123456";
  }
  TVozuBancoCredisis& Banco() { return *static_cast<TVozuBancoCredisis*>(boleto.Banco()->BancoClass()); }
  // Adds a complete title to the list and returns it for further changes. Each call appends, so a
  // later Remessa() writes the titles of earlier calls too. The due date of 10 March 2025 and the
  // value of 1234.56 are the base of the barcode, interest and protest figures expected below.
  TVozuTitulo* Titulo(const std::string& nosso = "1", const std::string& carteira = "09") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(1234.56));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->CNPJCPF = "11.222.333/0001-81";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Complemento = "Sala 1";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-001";
    return t;
  }
  // Writes the whole title list in the given layout and returns the records as separate lines. The
  // layout stays set on boleto afterwards. Generating can also change the titles, as the checks on
  // EspecieDoc and Instrucao1 show.
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.NomeArqRemessa = "credisis.rem";
    // The remittance number 7 is what the headers are expected to carry, as 000007 and 00000007 in
    // the 240 layout and 0000007 in the 400 layout.
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Joins the records with CR LF, the last one included, and reads them through a stream, so no
  // fixture file is needed on disk.
  void LerRetorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

TEST_F(Credisis, IdentidadeDoBanco) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobCrediSIS).Classe, "TVozuBancoCredisis");
  EXPECT_EQ(boleto.Banco()->Numero(), 97);
  EXPECT_EQ(boleto.Banco()->Digito(), 3);
  EXPECT_EQ(boleto.Banco()->Nome(), "CrediSIS");
  // Six is the width to which a nosso-número such as 1 is filled, giving 000001. The return tests
  // check that this member is still 6 after a 400 file has been read.
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 6);
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 12);
  EXPECT_EQ(Banco().TamanhoCarteira, 2);
  EXPECT_EQ(Banco().CodigosMoraAceitos, "123");
}

TEST_F(Credisis, DigitoDoNossoNumero) {
  // Weights 2 to 9 from the right: remainder 0 gives 1, remainder 1 gives 0.
  const std::pair<const char*, const char*> casos[] = {
      {"000001", "9"}, {"000014", "1"}, {"000000", "1"}, {"000006", "0"}, {"000123", "6"}, {"000009", "4"}};
  // For 000123 the sum is 3*2 + 2*3 + 1*4 = 16, the remainder by 11 is 5, and 11 - 5 gives 6. The
  // two special cases are 000014, with sum 11 and remainder 0, and 000006, with sum 12 and
  // remainder 1.
  for (const auto& [nosso, digito] : casos) EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(nosso)), digito) << nosso;
}

TEST_F(Credisis, NossoNumeroCodigoDeBarrasELinha) {
  TVozuTitulo* t = Titulo("1");
  EXPECT_EQ(Banco().FormataNossoNumero(t), "097" "9" "1234" "123456" "000001");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // Read from the left: bank 097, currency 9, check digit 5, due date factor 1016, value
  // 0000123456, then five zeros and the twenty-digit nosso-número field. The factor counts from
  // 1000 on 22 February 2025, and 10 March is sixteen days later.
  EXPECT_EQ(barras, "09795101600001234560000009791234123456000001");
  // Recomputes the general check digit from the barcode itself, so the fifth position is tested
  // apart from the literal above.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The typed line regroups the same digits and adds a modulo 10 digit to the first three groups.
  // For the first, 097900000 weighted 2 and 1 from the right gives 9 + 5 + 9 = 23, where 14 counts
  // as 1 + 4, and 30 - 23 gives the 7.
  EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), "09790.00007 09791.234124 34560.000019 5 10160000123456");
  // Short branch and agreement are zero-filled, long ones keep their first characters.
  boleto.Cedente()->Convenio = "12";
  // Agreement 12 becomes 000012, so the field still has twenty digits: 0979, 1234, 000012, 000001.
  EXPECT_EQ(Banco().FormataNossoNumero(t), "0979123400001" "2000001");
  boleto.Cedente()->Convenio = "12345678";
  boleto.Cedente()->SetAgencia("123456");
  EXPECT_EQ(Banco().FormataNossoNumero(t), "0979" "1234" "123456" "000001");
  // From index 19 on, the barcode holds its free field of twenty-five digits. The overlong branch
  // and agreement must already be cut here, or the barcode would grow past its forty-four
  // positions.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(19), "00000" "09791234123456000001");
  // A title without a nosso número has no field.
  TVozuTitulo* vazio = boleto.CriarTituloNaLista();
  EXPECT_THROW(Banco().FormataNossoNumero(vazio), vero::rtl::Exception);
}

TEST_F(Credisis, CamposImpressos) {
  TVozuCedente* c = boleto.Cedente();
  c->SetAgencia("0001");
  c->AgenciaDigito = "9";
  TVozuTitulo* t = Titulo("1", "17");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0001-9/12345-6");
  c->SetConta("12A");
  // An account that is not a number is printed as 0, while its digit is still shown. The branch
  // above is kept as text, with its leading zeros.
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0001-9/0-6");
  EXPECT_EQ(Banco().FormataCarteira(t), "17");
  c->Modalidade = "01";
  // The modality is added after a slash once it is set; before that the carteira stands alone,
  // with no trailing slash.
  EXPECT_EQ(Banco().FormataCarteira(t), "17/01");
}

TEST_F(Credisis, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  // Three numbers by three values give nine titles and eighteen codes, the barcode at even indexes
  // and its typed line at odd ones. The values reach both ends of the ten-digit field: 0.01 is
  // 0000000001 and 99999999.99 is 9999999999.
  for (const char* nosso : {"1", "14", "999999"})
    for (const double valor : {0.01, 1234.56, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  std::string errada = codigos[1];
  // Changes one digit of the first typed line, from 09790 to 09780, and leaves its check digits
  // alone. The length and the character set stay right, so the refusal has to come from the
  // content.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // The sizes must agree before the loop below indexes both lists together.
  ASSERT_EQ(juizo.size(), codigos.size());
  // The bound i + 1 leaves out the last code, the altered one, which is expected to fail.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

// ---- CNAB 240 ----

TEST_F(Credisis, Remessa240PosicoesDosRegistros) {
  TVozuTitulo* t = Titulo("1");
  t->EspecieDoc = "DMI";
  t->ValorMoraJuros = 0.33;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->ValorDesconto = Currency::FromDouble(10.50);
  t->DataDesconto = EncodeDate(2025, 3, 1);
  // Five days after the due date of 10 March, which segment P carries as the 05 at positions 222
  // and 223.
  t->SetDataProtesto(EncodeDate(2025, 3, 15));
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 11);
  t->Instrucao1 = "Nao receber apos 30 dias";
  // The accent tests two conversions. The file header is expected to hold JOSe VERO without it,
  // the batch header to keep it as the single byte E9. In both, the name takes nine bytes and 21
  // blanks fill the field of 30; a two-byte UTF-8 letter would shift what follows.
  boleto.Cedente()->Nome = "José Vero";
  const std::vector<std::string> r = Remessa(L::c240);
  // One title gives file header, batch header, segments P, Q and R, batch trailer and file
  // trailer. The assertion stops the test here when the count differs, because the checks below
  // index the records directly.
  ASSERT_EQ(r.size(), 7u);
  // The entries for ConferePosicoes are start position counted from 1, length, and expected text.
  // Hoje supplies the current date, since the headers carry the day on which the file is written.
  ConferePosicoes(r[0], 240,
                  {{1, 8, "09700000"},  {18, 15, "2" "12345678000195"}, {33, 20, Zeros(14) + "123456"},
                   {53, 5, "01234"},    {58, 1, " "},                   {59, 13, "000000012345" "6"},
                   {73, 30, "JOSe VERO" + Brancos(21)},                 {103, 30, "097CENTRALCREDI" + Brancos(15)},
                   {143, 9, "1" + Hoje("ddmmyyyy")},                    {158, 9, "000007" "101"},
                   {223, 3, "CSP"}},
                  "header de arquivo");
  // The CNPJ takes fifteen digits in this header and fourteen in the file header, hence the extra
  // leading zero. The remittance number is eight digits wide here and six there.
  ConferePosicoes(r[1], 240,
                  {{1, 17, "0970001" "1" "R" "01" "  " "060" " "}, {18, 16, "2" "012345678000195"},
                   {34, 20, Zeros(14) + "123456"}, {54, 5, "01234"}, {60, 13, "000000012345" "6"},
                   {74, 30, "Jos\xE9" " Vero" + Brancos(21)}, {184, 16, "00000007" + Hoje("ddmmyyyy")}},
                  "header de lote");
  // Amounts are written in cents without a separator: 1234.56 is 000000000123456. Interest of 0.33
  // and the discount of 10.50 fill thirteen digits, 0000000000033 and 0000000001050, and two more
  // zeros complete their fields of fifteen.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "0970001" "3" "00001" "P" " " "01"},
                   {18, 20, "01234" " " "000000012345" "6" " "},
                   {38, 20, "09791234123456000001"},
                   {58, 5, "11" " " "22"},
                   {63, 15, "NF10" + Brancos(11)},
                   {78, 23, "10032025" "000000000123456"},
                   {101, 17, "01234" " " "03" "N" "20022025"},
                   {118, 24, "1" "11032025" "0000000000033" "00"},
                   {142, 24, "1" "01032025" "0000000001050" "00"},
                   {166, 30, Brancos(30)},
                   {196, 25, "SEU1" + Brancos(21)},
                   {221, 3, "3" "05"},
                   {228, 2, "09"}},
                  "segmento P");
  ConferePosicoes(r[3], 240,
                  {{9, 9, "00002" "Q" " " "01"},
                   {18, 16, "2" "011222333000181"},
                   {34, 40, "Pagador Vero" + Brancos(28)},
                   {74, 40, "Av Brasil 200 Sala 1" + Brancos(20)},
                   {114, 15, "Centro" + Brancos(9)},
                   {129, 8, "13010" "001"},
                   {137, 17, "Campinas" + Brancos(7) + "SP"},
                   {210, 23, "097" "09791234123456000001"}},
                  "segmento Q");
  // The fine of 2 per cent is written as 0000000000200 followed by 00, that is, with two decimals
  // and two more zeros, after the code 2 and its date.
  ConferePosicoes(r[4], 240,
                  {{9, 9, "00003" "R" " " "01"},
                   {18, 24, "0" "00000000" + Brancos(15)},
                   {42, 1, "0"},
                   {66, 24, "2" "11032025" "0000000000200" "00"},
                   {100, 40, "Nao receber apos 30 dias" + Brancos(16)}},
                  "segmento R");
  // The document kind's code stays in the title.
  EXPECT_EQ(t->EspecieDoc, "03");
  // The batch count of 5 takes in the batch header, the three segments and this trailer. The file
  // trailer counts one batch and the 7 records of the whole file.
  ConferePosicoes(r[5], 240, {{1, 29, "0970001" "5" + Brancos(9) + "000005" "000000"}, {30, 17, Zeros(17)}},
                  "trailer de lote");
  ConferePosicoes(r[6], 240, {{1, 29, "0979999" "9" + Brancos(9) + "000001" "000007"}}, "trailer de arquivo");
}

TEST_F(Credisis, Remessa240CodigosPorTitulo) {
  struct Caso {
    T ocorrencia;
    TVozuResponEmissao emissao;
    TVozuCodigoNegativacao negativacao;
    const char* especie;
    const char* movimento;
    const char* emissaoDistribuicao;
    const char* protesto;
    const char* especieEscrita;
  };
  using R = TVozuResponEmissao;
  using N = TVozuCodigoNegativacao;
  // Each row sets four inputs at once and gives the codes expected for them. In the last row the
  // pre-issued option leaves the issue and distribution pair blank, and the kind DM is written as
  // it stands, while NP, RC and NE turn into 12, 17 and 21.
  const Caso casos[] = {
      {T::toRemessaBaixar, R::tbBancoEmite, N::cnProtestarCorrido, "NP", "50", "11", "1", "12"},
      {T::toRemessaCancelarInstrucao, R::tbBancoReemite, N::cnProtestarUteis, "RC", "51", "41", "2", "17"},
      {T::toRemessaAlterarDadosEmissaoBloqueto, R::tbBancoNaoReemite, N::cnNaoNegativar, "NE", "31", "52", "6", "21"},
      {T::toRemessaRegistrar, R::tbBancoPreEmite, N::cnNaoProtestar, "DM", "01", "  ", "3", "DM"},
  };
  for (const Caso& k : casos) {
    // Remessa() writes what is in the list, so the title of the previous row has to go or the
    // record indexes below would still point at it.
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = k.emissao;
    TVozuTitulo* t = Titulo("1");
    t->OcorrenciaOriginal()->Tipo = k.ocorrencia;
    t->CodigoNegativacao = k.negativacao;
    t->EspecieDoc = k.especie;
    const std::vector<std::string> r = Remessa(L::c240);
    // The movement code is repeated in segments P, Q and R, which are records 2 to 4. Pos takes
    // the first and last position, both included, unlike ConferePosicoes, which takes a start and
    // a length.
    for (size_t i = 2; i <= 4; ++i) EXPECT_EQ(Pos(r[i], 16, 17), k.movimento) << k.movimento;
    EXPECT_EQ(Pos(r[2], 61, 62), k.emissaoDistribuicao) << k.movimento;
    EXPECT_EQ(Pos(r[2], 107, 108), k.especieEscrita) << k.movimento;
    EXPECT_EQ(Pos(r[2], 221, 221), k.protesto) << k.movimento;
  }
}

TEST_F(Credisis, Remessa240SequenciasEContagensDeDoisTitulos) {
  Titulo("1");
  Titulo("2");
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 10u);
  // The sequence runs on across titles and does not restart: the second title has P, Q and R as
  // 00004, 00005 and 00006. Record 2 is the first segment, so index i carries number i - 1.
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(Pos(r[i], 9, 14), ZerosEsquerda(int64_t(i - 1), 5) + "PQR"[(i - 2) % 3]);
  // Six segments with the batch header and trailer make 8 records; the file header and trailer
  // bring the total to 10.
  EXPECT_EQ(Pos(r[8], 18, 23), "000008");
  EXPECT_EQ(Pos(r[9], 24, 29), "000010");
  // A remittance number beyond the widths keeps its first digits.
  boleto.LayoutRemessa = L::c240;
  // The header builder is called directly because Remessa() fixes the number at 7. It returns both
  // headers in one text, which Linhas splits.
  const std::vector<std::string> cabecalho = Linhas(Banco().MontarHeaderRemessa240(123456789));
  EXPECT_EQ(Pos(cabecalho[0], 158, 163), "123456");
  EXPECT_EQ(Pos(cabecalho[1], 184, 191), "12345678");
}

// ---- CNAB 400 ----

TEST_F(Credisis, Remessa400ConvenioCurto) {
  TVozuTitulo* t = Titulo("123");
  t->ValorMoraJuros = 1.5;
  t->ValorDesconto = Currency::FromDouble(5);
  // A discount date this early is not written as a date: the field at 174 is expected to hold
  // 777777, followed by the discount of 5.00 as 0000000000500.
  t->DataDesconto = EncodeDate(1999, 12, 31);
  // Three days after the due date, which gives the instruction pair 0300 and leaves the day count
  // at 392 blank.
  t->SetDataProtesto(EncodeDate(2025, 3, 13));
  t->PercentualMulta = 2;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->Mensagem = {"Primeira linha", "Segunda"};
  const std::vector<std::string> r = Remessa(L::c400);
  // The 400 layout has one header, a detail and a fine record for this title, and one trailer,
  // numbered 000001 to 000004 in the last six positions.
  ASSERT_EQ(r.size(), 4u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01" "COBRANCA" + Brancos(7)}, {27, 14, "1234" "5" "00012345" "6"},
                   {41, 6, "123456"}, {47, 30, "CEDENTE VERO" + Brancos(18)},
                   {77, 18, "097" "097CENTRALCRED "}, {95, 13, Hoje("ddmmyy") + "0000007"},
                   {108, 287, Brancos(287)}, {395, 6, "000001"}},
                  "header");
  ConferePosicoes(r[1], 400,
                  {{1, 37, "1" "02" "12345678000195" "1234" "5" "00012345" "6" "123456"},
                   {38, 25, "SEU1" + Brancos(21)},
                   {63, 12, "12345600012" "6"},
                   {75, 27, "0000" + Brancos(7) + "000" + Zeros(13)},
                   {102, 9, Brancos(5) + "09" "01"},
                   {111, 29, "NF10" + Brancos(6) + "100325" "0000000123456"},
                   {140, 17, "001" "0000" " " "DM" "N" "200225"},
                   {157, 4, "0300"},
                   {161, 13, "0000000000150"},
                   {174, 19, "777777" "0000000000500"},
                   {219, 16, "02" "11222333000181"},
                   {235, 40, "PAGADOR VERO" + Brancos(28)},
                   {275, 40, "AV BRASIL, 200, SALA 1" + Brancos(18)},
                   {315, 37, "CENTRO" + Brancos(6) + "13010001" "CAMPINAS" + Brancos(7) + "SP"},
                   {352, 40, "PRIMEIRA LINHA" + Brancos(26)},
                   {392, 9, "  " " " "000002"}},
                  "detalhe");
  ConferePosicoes(r[2], 400, {{1, 22, "5" "99" "2" "110325" "000000000200"}, {23, 372, Brancos(372)}, {395, 6, "000003"}},
                  "multa");
  ConferePosicoes(r[3], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000004"}}, "trailer");
}

TEST_F(Credisis, Remessa400ConvenioLongoEFaixasDeCarteira) {
  // A seventh digit in the agreement changes the record form. The detail starts with 7 instead of
  // 1, the agreement moves to position 32 and the fields after it shift, so SEU1 starts at 39 and
  // not at 38. In the header the six-digit slot is zeroed and the agreement goes to 130.
  boleto.Cedente()->Convenio = "1234567";
  Titulo("123");
  const std::vector<std::string> r = Remessa(L::c400);
  ConferePosicoes(r[0], 400, {{41, 6, "000000"}, {108, 22, Brancos(22)}, {130, 7, "1234567"}}, "header");
  ConferePosicoes(r[1], 400,
                  {{1, 1, "7"}, {32, 7, "1234567"}, {39, 25, "SEU1" + Brancos(21)}, {64, 17, "0000" "1234567" "000123"},
                   {81, 21, "0000" + Brancos(7) + "000" "0000000"}},
                  "detalhe");
  // The fine record is also written for a title on which no fine was set; its fourth position is
  // then 9 rather than the 2 seen with a percentage.
  EXPECT_EQ(Pos(r[2], 1, 4), "5999");

  // The nosso-número field by agreement length and carteira.
  struct Caso {
    const char* convenio;
    const char* carteira;
    TVozuResponEmissao emissao;
    const char* campo;  // 63-74, agreement of up to six
  };
  using R = TVozuResponEmissao;
  // With agreement 1234 the number 123 is filled to seven digits, giving 1234 0000123, and its
  // check digit 6 follows. Carteira 17 depends on who issues: zeros and a blank digit when the
  // bank does, the number when the client does. Carteira 11 gets zeros even when the client
  // issues.
  const Caso casos[] = {
      {"1234", "09", R::tbCliEmite, "12340000123" "6"},
      {"123456", "09", R::tbCliEmite, "12345600012" "6"},
      {"123456", "17", R::tbBancoEmite, "00000000000 "},
      {"123456", "17", R::tbCliEmite, "12345600012" "6"},
      {"123456", "11", R::tbCliEmite, "00000000000 "},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->Convenio = k.convenio;
    boleto.Cedente()->ResponEmissao = k.emissao;
    Titulo("123", k.carteira);
    EXPECT_EQ(Pos(Remessa(L::c400)[1], 63, 74), k.campo) << k.convenio << " " << k.carteira;
  }
}

TEST_F(Credisis, Remessa400InstrucoesDeProtesto) {
  struct Caso {
    int diasProtesto;  // 0: no protest date
    const char* instrucao1;
    const char* instrucoes;
    const char* dias;
    const char* instrucao1Depois;
  };
  // The rows pair the days to protest with the first instruction already in the title. Ten days
  // give 0600 with the count 10 at position 392, while three and five days leave that count blank.
  // A title with instruction 09 gets a blank pair although it has a protest date.
  const Caso casos[] = {
      {3, "", "0300", "  ", ""},   {5, "05", "0500", "  ", "05"}, {10, "", "0600", "10", ""},
      {0, "", "0700", "  ", "07"}, {4, "09", "    ", "  ", "09"},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1");
    t->Instrucao1 = k.instrucao1;
    // Dates count in days, so adding a whole number moves the date by that many days. For the row
    // with 0 no protest date is set on the title.
    if (k.diasProtesto > 0) t->SetDataProtesto(t->Vencimento() + k.diasProtesto);
    const std::string detalhe = Remessa(L::c400)[1];
    EXPECT_EQ(Pos(detalhe, 157, 160), k.instrucoes) << k.diasProtesto;
    EXPECT_EQ(Pos(detalhe, 392, 393), k.dias) << k.diasProtesto;
    // Writing the file can store an instruction back in the title: with no protest date and no
    // instruction, 07 is written and then kept there. The other rows keep what they had.
    EXPECT_EQ(t->Instrucao1, k.instrucao1Depois) << k.diasProtesto;
  }
  // A carteira that is no number stops the title.
  boleto.ListadeBoletos()->Clear();
  Titulo("1", "AB");
  EXPECT_THROW(Remessa(L::c400), vero::rtl::Exception);
}

// ---- returns ----

std::string Linha(size_t largura, const std::vector<std::pair<int, std::string>>& campos) {
  // Builds a fixture record from blanks and puts the given texts at positions counted from 1. What
  // a test does not name stays blank, so the readers also meet empty fields.
  std::string l(largura, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(Credisis, Retorno240) {
  const std::string header = Linha(240, {{1, "0970000"}, {18, "2" "12345678000195" "000123456"},
                                         {53, "01234" "5" "000000012345" "6"}, {73, "CEDENTE DO ARQUIVO"},
                                         {143, "2" "05032025"}, {158, "000042"}});
  // Segment T of a refused entry. Position 52 starts the nosso-número 000007, followed by carteira
  // 1 and the document number; the reason codes at 214 are 03, a blank pair and 15.
  const std::string t1 = Linha(240, {{1, "0970001" "3" "00001" "T" " " "03"}, {52, "000007" "1" "DOC7"},
                                     {74, "10032025" "000000000012345"}, {106, "SEU7"}, {199, "000000000000250"},
                                     {214, "03" "  " "15"}});
  const std::string u1 = Linha(240, {{1, "0970001" "3" "00002" "U" " " "03"}, {18, "000000000000100"},
                                     {78, "000000000012345"}, {138, "05032025" "00000000"}});
  const std::string t2 = Linha(240, {{1, "0970001" "3" "00003" "T" " " "06"}, {52, "000008" "1"},
                                     {74, "00000000" "000000000010000"}});
  // A segment U before the first T has no title to fill. The count of 2 below shows that it
  // creates none.
  const std::string uSolto = Linha(240, {{1, "0970001" "3" "00000" "U"}});
  const std::string trailer = Linha(240, {{1, "0979999" "9"}});
  boleto.NomeArqRetorno = "ret240";
  LerRetorno({header, uSolto, t1, u1, t2, trailer});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  // One title for each segment T. The second has no segment U after it and is still kept.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(a->GetNossoNumero(), "000007");
  EXPECT_EQ(a->Carteira(), "01");
  EXPECT_EQ(a->NumeroDocumento, "DOC7" + Brancos(11));
  EXPECT_EQ(a->SeuNumero, "SEU7" + Brancos(21));
  EXPECT_EQ(FormatarData("ddmmyyyy", a->Vencimento()), "10032025");
  // Raw() counts ten-thousandths, so 12345 cents in the file, or 123.45, becomes 1234500. The
  // charge of 250 cents below becomes 25000 in the same way.
  EXPECT_EQ(a->ValorDocumento().Raw(), 1234500);
  EXPECT_EQ(a->ValorDespesaCobranca.Raw(), 25000);
  // The blank pair between the two codes is skipped and leaves no empty entry, so codes and
  // descriptions stay matched by index.
  EXPECT_EQ(a->MotivoRejeicaoComando, (std::vector<std::string>{"03", "15"}));
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Codigo do segmento invalido", "Caracteristicas da cobranca incompativeis"}));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 1.0);
  EXPECT_EQ(a->ValorRecebido.Raw(), 1234500);
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataOcorrencia), "05032025");
  EXPECT_EQ(a->DataCredito, 0);
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // A blank document number takes the nosso número; a zero due date is kept.
  EXPECT_EQ(b->NumeroDocumento, "000008");
  // A new title supplies the value to compare with: the zero date in the file must leave the due
  // date as the constructor set it.
  EXPECT_EQ(b->Vencimento(), TVozuTitulo(&boleto).Vencimento());

  // Another assignor is refused, unless the file's is taken.
  boleto.Cedente()->SetCNPJCPF("11222333000181");
  EXPECT_EQ(Mensagem([&] { LerRetorno({header, trailer}); }), "CNPJ\\CPF do arquivo inválido");
  boleto.LeCedenteRetorno = true;
  LerRetorno({header, trailer});
  // The two titles of the first reading are gone, so a successful read replaces the list instead
  // of adding to it.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");
  EXPECT_EQ(boleto.Cedente()->Convenio, "123456");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "5");
}

TEST_F(Credisis, Retorno400DosDoisConvenios) {
  auto header = [](const std::string& convenio7) {
    return Linha(400, {{1, "02RETORNO01COBRANCA"}, {27, "1234" "5" "00012345" "6" "123456" "CEDENTE"},
                       {77, "097"}, {95, "050325" "0000042"}, {150, convenio7}, {395, "000001"}});
  };
  auto detalhe = [](const std::string& tipo, const std::string& ocorrencia, const std::string& motivo6,
                    const std::string& motivo7) {
    // Each reader's nosso número at its own positions (they overlap).
    const bool sete = motivo6.empty();
    return Linha(400, {{1, tipo}, {38, "SEU-A"}, {sete ? 71 : 63, sete ? "0000000123" : "00000000123"}, {81, motivo6},
                       {87, motivo7}, {107, "09" + ocorrencia + "050325" "DOC1"}, {147, "100325" "0000000012345"},
                       {176, "000000" "0000150"}, {254, "0000000012345"}});
  };
  const std::string trailer = Linha(400, {{1, "9"}});
  boleto.NomeArqRetorno = "ret400";

  LerRetorno({header(""), detalhe("1", "06", "00", "  "), detalhe("7", "06", "00", "  "),
              detalhe("5", "06", "00", "  "), detalhe("1", "03", "14", "  "), trailer});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  // Four details give two titles: this reader takes the type 1 records and skips types 7 and 5.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The file has 06 and this reader yields 6, whereas the seven-digit reader further down keeps
  // 06.
  EXPECT_EQ(a->CodigoLiquidacao, "6");
  EXPECT_EQ(a->CodigoLiquidacaoDescricao, "06-Liquidação Normal");
  EXPECT_EQ(a->GetNossoNumero(), "00000000123");
  EXPECT_EQ(a->SeuNumero, "SEU-A" + Brancos(20));
  EXPECT_EQ(a->Carteira(), "09");
  EXPECT_EQ(a->ValorDespesaCobranca.Raw(), 15000);
  EXPECT_EQ(a->DataCredito, 0);
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoComandoRecusado);
  EXPECT_EQ(b->MotivoRejeicaoComando, std::vector<std::string>{"14"});
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"14-Sacado interligado com o sacador"});
  // The title just read holds eleven digits, more than the usual limit. The limit has to be back
  // at 6 afterwards, or a new title would be filled to the wrong width; the next line checks that
  // 123 becomes 000123.
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 6);
  EXPECT_EQ(Titulo("123")->GetNossoNumero(), "000123");

  // The seven-digit agreement's reader: type 7 details, its own positions,
  // a blank reason reads as 0.
  boleto.Cedente()->Convenio = " 1234567 ";
  boleto.ListadeBoletos()->Clear();
  LerRetorno({header("1234567"), detalhe("7", "06", "", "  "), detalhe("1", "02", "", "00"), trailer});
  // Here the type 1 detail is accepted along with type 7, unlike in the six-digit reader, which
  // left type 7 out.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->CodigoLiquidacao, "06");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), "00000000000000000123");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"00-Por meio magnético"});

  // The six-digit reader converts the reason strictly; the length comes back.
  boleto.Cedente()->Convenio = "123456";
  EXPECT_THROW(LerRetorno({header(""), detalhe("1", "02", "  ", "  "), trailer}), vero::rtl::Exception);
  // The limit must also be restored when the reading ends in an exception.
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 6);

  // Bank and branch checks.
  std::string outroBanco = header("");
  Por(outroBanco, 77, "098");
  // The reader is called directly with the records, and the expected message opens with the name
  // set in NomeArqRetorno.
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400({outroBanco, trailer}); }),
            "ret400não é um arquivo de retorno do CrediSIS");
  // The file still says branch 1234, so the mismatch has to stop the reading. The message quotes
  // the branch and account as they stand in the file, the account with its zeros.
  boleto.Cedente()->SetAgencia("4321");
  EXPECT_EQ(Mensagem([&] { LerRetorno({header(""), trailer}); }),
            "Agencia: 1234 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!");
}

TEST_F(Credisis, OcorrenciasDosDoisLayouts) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDoTipo;
    const char* texto;
  };
  // The same code can mean different things: 3 is a refused command in the 400 layout and a
  // refused registration in the 240. One type can also have two codes, such as 17 and 5 for a
  // settlement without registration. Code 7 in the 240 layout and 4 in the 400 fall to the type
  // for other occurrences, which reads back as 02 and not as the original number.
  const Caso casos[] = {
      {L::c400, 97, T::toRetornoDespesasSustacaoProtesto, "97", "97-Despesas de Sustação de Protesto"},
      {L::c400, 7, T::toRetornoLiquidadoPorConta, "07", "07-Liquidação por Conta"},
      {L::c400, 3, T::toRetornoComandoRecusado, "03", "03-Comando recusado"},
      {L::c240, 3, T::toRetornoRegistroRecusado, "03", "03 – Entrada Rejeitada"},
      {L::c240, 7, T::toRetornoOutrasOcorrencias, "02", "02 – Entrada confirmada"},
      {L::c400, 4, T::toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
      {L::c240, 17, T::toRetornoLiquidadoSemRegistro, "17", "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {L::c400, 5, T::toRetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
      {L::c240, 50, T::toRetornoChequePendenteCompensacao, "50", "50 – Título pago com cheque pendente de compensação"},
      {L::c400, 46, T::toRetornoChequePendenteCompensacao, "46", "46-Título pago com cheque, aguardando compensação"},
  };
  for (const Caso& k : casos) {
    // The layout must be set before the three calls, because code, type and text are all looked up
    // for the layout in force.
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.codigoDoTipo) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  // A refused registration reads back as 03 in the 400 layout too.
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoRegistroRecusado), "03");
}

TEST_F(Credisis, MotivosPorLayoutETipo) {
  struct Caso {
    L layout;
    T tipo;
    int motivo;
    const char* texto;
  };
  // The text depends on layout, type and reason together: reason 15 of an automatic write-off is
  // Protestado in the 400 layout and Título Excluído in the 240. A combination without a text
  // gives an empty string, not an error. Texts are compared byte for byte, including the longer
  // dash after 73 and the space that ends the text of reason 29.
  const Caso casos[] = {
      {L::c400, T::toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
      {L::c400, T::toRetornoComandoRecusado, 78, ""},
      {L::c400, T::toRetornoComandoRecusado, 0, ""},
      {L::c400, T::toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
      {L::c240, T::toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
      {L::c400, T::toRetornoRegistroRecusado, 8, ""},
      {L::c240, T::toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
      {L::c400, T::toRetornoBaixaAutomatica, 15, "15-Protestado"},
      {L::c240, T::toRetornoBaixaAutomatica, 15, "15-Título Excluído"},
      {L::c240, T::toRetornoBaixaAutomatica, 3, "No proprio banco"},
      {L::c400, T::toRetornoBaixaAutomatica, 3, ""},
      {L::c400, T::toRetornoDebitoEmConta, 90, "90-Baixa automática"},
      {L::c240, T::toRetornoBaixaSolicitada, 0, "00-Solicitada pelo cliente"},
      {L::c400, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
      {L::c240, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
      {L::c400, T::toRetornoLiquidadoSaldoRestante, 9, "09-Liquidação em cartório"},
      {L::c400, T::toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
      {L::c240, T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {L::c400, T::toRetornoDebitoTarifas, 20, ""},
      {L::c240, T::toRetornoLiquidadoSemRegistro, 30, "Liquidação no Guichê de Caixa em cheque"},
      {L::c240, T::toRetornoProtestado, 1, ""},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(k.tipo, k.motivo), k.texto) << k.motivo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
