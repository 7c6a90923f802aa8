// Banco Fibra (224): its two nosso-número digits, the free field and the
// barcode judged by the external validator, the CNAB 400 records position
// by position (detail, message, invoices, guarantor), the return read field
// by field, a CNAB 240 return through the standard reader, the published
// return switched to and refused, the refusals, and the occurrence tables
// both ways.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoFibra.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using vero::foundation::PadRight;
using vero::rtl::Trim;

// The fixture is built anew for each test, so a test starts from this assignor and from a title
// list that holds just what the test adds. Several expected texts below depend on these values, so
// changing one here moves record positions, the barcode and the return checks together.
class Fibra : public ::testing::Test {
 protected:
  Fibra() {
    // The bank kind comes first because Banco() casts the object that this choice puts behind
    // BancoClass(). With another kind set, the cast to a reference would throw std::bad_cast.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoFibra);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    // Branch and account are given short on purpose. The setters fill them with zeros, so they
    // read back as 0001 and 000998877, and the tests below compare those filled forms.
    c->SetAgencia("1");
    c->SetConta("998877");
    // This code fills positions 27-46 of the remittance header and 18-37 of the detail, and it is
    // what a return's header is matched against. A return file with another code is refused unless
    // LeCedenteRetorno is on.
    c->CodigoCedente = "FB123";
    // Operacao reaches the barcode: the free field carries it filled to seven digits, as 0001234,
    // between the carteira and the nosso número.
    c->Operacao = "1234";
  }
  // The cast to a reference fails loudly with an exception if the component holds another bank's
  // object, so a wrong class never gets as far as the expectations.
  TVozuBancoFibra& Banco() { return dynamic_cast<TVozuBancoFibra&>(*boleto.Banco()->BancoClass()); }
  // Adds a title to this fixture's boleto and returns it for further filling. The title arrives
  // with a due date of 1 March 2025 and a value of 300.00, which is where 010325 and 0000000030000
  // in the detail record come from.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  // Generates the CNAB 400 remittance of all titles added so far and cuts it into records, so
  // index 0 is the header and the last one is the trailer. Titles must be complete before this
  // call.
  std::vector<std::string> Remessa() { return Linhas(RemessaEmTexto(boleto, L::c400, "fibra.rem", 7)); }
  // Declared after the methods but constructed before the constructor's body runs, which is why
  // the body can already configure it. The title list, the assignor and the bank object are all
  // reached through it.
  TVidoZizave boleto;
};

TEST_F(Fibra, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 224);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "FIBRA");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 9);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoFibra).Classe, "TVozuBancoFibra");
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagavel em toda rede bancaria");
  EXPECT_EQ(Banco().OrientacoesBanco,
            std::vector<std::string>{"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."});
  // Short input shows the filling rules: carteira 1 becomes three digits, 001, and nosso número 9
  // becomes ten, 0000000009. Both digit calculations and the free field work on these filled
  // forms.
  TVozuTitulo* t = Titulo("1", "9");
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->GetNossoNumero(), "0000000009");
  // The printed assignor is the four-digit branch, a slash and the nine-digit account. No check
  // digit is printed, in line with the two validations below that accept an assignor without them.
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0001/000998877");
  // Neither check digit is asked for.
  EXPECT_NO_THROW(Banco().ValidaAgenciaDigito());
  EXPECT_NO_THROW(Banco().ValidaContaDigito());
}

TEST_F(Fibra, DigitosDoNossoNumero) {
  // Modulo 10 over branch, carteira code and number; the inherited digit
  // is modulo 11 over carteira and number.
  const struct {
    // The carteira may be given as a letter: D is the bank's code for 110, and the printed number
    // shows the three digits. A plain number is just filled with zeros.
    const char* carteira;
    const char* nosso;
    const char* impresso;
    // The inherited digit, where a row states one. For 001 and 0000000009 with weights 2 to 9 from
    // the right, 9x2 + 1x4 = 22, which leaves no rest modulo 11, so the digit is 0. It differs
    // from the printed 8, which proves that the two calculations stay apart.
    const char* digito11;
  } casos[] = {
      // 0001 001 0000000009: 9x2 = 18 counts 9, + 1x2 + 1x1 = 12, digit 8.
      {"1", "9", "001/0000000009-8", "0"},
      // 0001 110 0000000009: 9 + 1 + 2 + 1 = 13, digit 7.
      {"D", "9", "110/0000000009-7", nullptr},
      // 6 as a number is stored 006, which is not the letter's code:
      // 0001 006 0000000123: 6+2+2 + 12 counts 3, + 1 = 14, digit 6.
      {"6", "123", "006/0000000123-6", nullptr},
  };
  for (const auto& c : casos) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(Banco().FormataNossoNumero(t), c.impresso) << c.carteira;
    // A null pointer marks a row that states no modulo 11 digit. The test is needed because
    // comparing a std::string with a null char pointer is undefined behaviour.
    if (c.digito11 != nullptr) {
      EXPECT_EQ(Banco().DigitoNossoNumero(t), c.digito11) << c.carteira;
    }
  }
}

// Builds one title's barcode, checks its parts at fixed places and then has both the barcode and
// its typed line judged. The 44 characters are 4 for bank and currency, 1 general digit, 4 for the
// due date, 10 for the value and 25 of free field.
TEST_F(Fibra, CampoLivreECodigoDeBarras) {
  TVozuTitulo* t = Titulo("D", "9");
  const std::string barras = Banco().ComporCodigoBarras(t);
  // An assertion rather than an expectation, because the substr and index calls below need the
  // full length: substr(19) would throw on a shorter text.
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "2249");
  // Offset 9 follows the bank, the currency, the general digit and the due factor. The ten digits
  // are the value in cents: 300.00 gives 0000030000.
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  // The free field has 4 + 3 + 7 + 10 + 1 = 25 digits: branch, carteira, Operacao, nosso número
  // and the modulo 10 digit. That last 7 is the same digit printed in 110/0000000009-7.
  EXPECT_EQ(barras.substr(19), "0001" "110" "0001234" "0000000009" "7");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The validator gives one verdict for each text, in the order given: barcode first, typed line
  // second. The vector is wrapped in parentheses because the macro would otherwise split its
  // arguments at the comma between the two words.
  EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}))
      << barras;
}

// One title with all its optional parts filled, so that the file holds each kind of record once,
// and the invoice record twice. Inputs are mostly in lower case to show which fields the writer
// turns into capitals.
TEST_F(Fibra, Remessa400PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("D", "9");
  a->NumeroDocumento = "doc-1";
  a->SeuNumero = "seu1";
  a->EspecieDoc = "dm";
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->DataDocumento = EncodeDate(2025, 2, 20);
  // With MultaValorFixo on, 2 is an amount rather than a rate: position 90 gets the code 2 and the
  // 13 digits after it hold 0000000000200. The digits alone would be the same for a rate of 2
  // percent, so the code is what tells them apart.
  a->PercentualMulta = 2;
  a->MultaValorFixo = true;
  // The fine is dated 6 March, five days after the due date of 1 March, and positions 104-105
  // expect 05.
  a->DataMulta = EncodeDate(2025, 3, 6);
  // Interest goes out in cents. 0.125 is 12.5 cents and the record expects 12, so the half cent is
  // not rounded up to 13. The value is exact in binary, so the result does not hang on
  // representation.
  a->ValorMoraJuros = 0.125;
  a->ValorIOF = Currency::FromDouble(1.5);
  a->SetDiasDeProtesto(5);
  a->Mensagem = {"linha um", "linha dois"};
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagadora de Teste";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Complemento = "sala 2";
  s->Bairro = "Centro";
  s->CEP = "29000-000";
  s->Cidade = "Vitoria";
  s->UF = "ES";
  TVozuSacadoAvalista* g = s->SacadoAvalista();
  g->Pessoa = TVozuPessoa::pFisica;
  g->NomeAvalista = "Avalista";
  g->CNPJCPF = "123.456.789-09";
  g->Logradouro = "Rua B";
  g->Numero = "5";
  g->CEP = "29100-100";
  g->Cidade = "Serra";
  g->UF = "ES";
  // Four invoices are one more than a record holds. Three slots of 80 characters fill positions
  // 2-241, and the fourth invoice forces a second type 4 record.
  for (int i = 1; i <= 4; ++i) {
    TVozuDadosNFe* n = a->CriarNFeNaLista();
    n->NumNFe = "nf" + std::to_string(i);
    n->ValorNFe = Currency::FromDouble(10.0 * i);
    n->EmissaoNFe = EncodeDate(2025, 2, i);
    n->ChaveNFe = "352502" + std::to_string(i);
  }
  const std::vector<std::string> r = Remessa();
  // Header, detail, message, two invoice records, guarantor, trailer.
  ASSERT_EQ(r.size(), 7u);
  // Each entry is a start position counted from 1, a length and the expected text. The date is
  // worked out from the day of the run, because the header carries the day the file is generated.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 20, "FB123               "},
                   {47, 30, PadRight("CEDENTE DE TESTE", 30)},
                   {77, 18, "224FIBRA          "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 294, Brancos(294)},
                   {395, 6, "000001"}},
                  "header");
  // Gaps between entries, such as 157-160, 180-192 and 206-218, are not compared. At 63 stands the
  // nosso número with its modulo 10 digit, at 108 the carteira's letter D followed by occurrence
  // 01, and at 148 the code 01 for DM with A for an accepted title.
  ConferePosicoes(r[1], 400,
                  {{1, 3, "102"},
                   {4, 14, "12345678000195"},
                   {18, 20, "FB123               "},
                   {38, 25, PadRight("DOC-1", 25)},
                   {63, 11, "00000000097"},
                   {74, 16, Zeros(13) + Brancos(3)},
                   {90, 14, "2" "0000000000200"},
                   {104, 2, "05"},
                   {106, 5, "  D01"},
                   {111, 10, "SEU1      "},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 8, "22400000"},
                   {148, 3, "01A"},
                   {151, 6, "200225"},
                   {161, 13, "0000000000012"},
                   {174, 6, "000000"},
                   {193, 13, "0000000000150"},
                   {219, 16, "02" "11222333000181"},
                   {235, 30, PadRight("PAGADORA DE TESTE", 30)},
                   {265, 10, Brancos(10)},
                   {275, 40, PadRight("RUA A 10 SALA 2", 40)},
                   {315, 12, "CENTRO      "},
                   {327, 8, "29000-00"},
                   {335, 17, "VITORIA        ES"},
                   {352, 30, PadRight("AVALISTA", 30)},
                   {382, 10, Brancos(10)},
                   {392, 3, "050"},
                   {395, 6, "000002"}},
                  "detalhe");
  // Two message lines of 69 characters share this record, at 3-71 and 72-140. Unlike the invoice
  // records below, the text is written in capitals.
  ConferePosicoes(r[2], 400,
                  {{1, 2, "20"},
                   {3, 69, PadRight("LINHA UM", 69)},
                   {72, 69, PadRight("LINHA DOIS", 69)},
                   {141, 254, Brancos(254)},
                   {395, 6, "000003"}},
                  "mensagem");
  // What an unused invoice slot must look like: 65 zeros, as many as value, date and key take
  // together (13 + 8 + 44), and then 15 blanks, again 80 characters.
  const std::string vazio = Zeros(65) + Brancos(15);
  // A slot is 15 characters of number, 13 of value in cents, 8 of date and 44 of key. The key
  // 3525021 has seven digits, so 37 zeros come before it. The invoice number keeps its lower case
  // here.
  ConferePosicoes(r[3], 400,
                  {{1, 1, "4"},
                   {2, 80, PadRight("nf1", 15) + "0000000001000" + "01022025" + Zeros(37) + "3525021"},
                   {162, 80, PadRight("nf3", 15) + "0000000003000" + "03022025" + Zeros(37) + "3525023"},
                   {242, 153, Brancos(153)},
                   {395, 6, "000004"}},
                  "nfe 1");
  // The fourth invoice takes the first slot of the second record, and the other two slots are
  // written as unused rather than left blank.
  ConferePosicoes(r[4], 400,
                  {{1, 1, "4"},
                   {2, 80, PadRight("nf4", 15) + "0000000004000" + "04022025" + Zeros(37) + "3525024"},
                   {82, 160, vazio + vazio},
                   {395, 6, "000005"}},
                  "nfe 2");
  // A guarantor has a record of its own besides the name at 352 of the detail. The person code 01
  // marks a CPF, whose 11 digits are filled to the 14 places that a CNPJ needs.
  ConferePosicoes(r[5], 400,
                  {{1, 121, "5" + Brancos(120)},
                   {122, 16, "01" "00012345678909"},
                   {138, 40, PadRight("RUA B 5 ", 40)},
                   {178, 12, Brancos(12)},
                   {190, 8, "29100100"},
                   {198, 17, "SERRA          ES"},
                   {215, 180, Brancos(180)},
                   {395, 6, "000006"}},
                  "avalista");
  // The trailer carries no totals, just its type and sequence number. That number counts all
  // records from the header on, so it equals the size of the file in lines.
  ConferePosicoes(r[6], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000007"}}, "trailer");
}

// Adds one plain title for each row and writes them in a single remittance. Position 90 shows the
// three fine codes, 0 for none, 1 for a rate and 2 for an amount, with 2.5 written as 250 after
// it.
TEST_F(Fibra, CamposDoDetalhePorCaso) {
  // Kind of document, fine, carteira at 108.
  const struct {
    const char* carteira;
    const char* especie;
    double multa;
    bool fixa;
    const char* p90a103;
    const char* p108;
    // Kinds the bank knows become numbers, in either case of letter: NP is 02 and rec is 05. An
    // unknown kind is sent as its first two letters in capitals, xyz as XY, and a single letter is
    // filled with a blank so that the record keeps its length.
    const char* p148;
  } casos[] = {
      {"110", "NP", 0, false, "00000000000000", "D", "02"},
      {"121", "rec", 2, false, "10000000000200", "6", "05"},
      {"121", "xyz", 2.5, true, "20000000000250", "6", "XY"},
      // 6 as a number is stored 006, which is not the letter's code.
      {"006", "A", 0, false, "00000000000000", "0", "A "},
  };
  for (const auto& c : casos) {
    TVozuTitulo* t = Titulo(c.carteira, "1");
    t->EspecieDoc = c.especie;
    t->PercentualMulta = c.multa;
    t->MultaValorFixo = c.fixa;
  }
  const std::vector<std::string> r = Remessa();
  // None of these titles has messages, invoices or a guarantor, so there is one detail for each
  // plus header and trailer. That is what lets record i + 1 be matched with row i below.
  ASSERT_EQ(r.size(), std::size(casos) + 2);
  for (size_t i = 0; i < std::size(casos); ++i) {
    EXPECT_EQ(Pos(r[i + 1], 90, 103), casos[i].p90a103) << i;
    EXPECT_EQ(Pos(r[i + 1], 104, 105), "00") << i;
    EXPECT_EQ(Pos(r[i + 1], 108, 108), casos[i].p108) << i;
    EXPECT_EQ(Pos(r[i + 1], 148, 149), casos[i].p148) << i;
    EXPECT_EQ(r[i + 1].size(), 400u) << i;
  }
}

// The layout is refused before a byte reaches the stream. A title is in the list, so the refusal
// concerns the layout and not an empty remittance, as the message confirms.
TEST_F(Fibra, Remessa240Recusada) {
  Titulo("1", "1");
  boleto.LayoutRemessa = L::c240;
  std::ostringstream saida;
  EXPECT_EQ(MensagemDoErro([&] { boleto.GerarRemessaStream(1, saida); }), "Não implementado CNAB240");
  EXPECT_TRUE(saida.str().empty());
}

// Starts from 400 blanks and writes each text at its position, counted from 1. Fields a test does
// not name therefore stay blank, which several tests below rely on.
std::string Linha400(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l(400, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

// Ends each record with a carriage return and a line feed, the last one included.
std::string Arquivo(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  return texto;
}

// The two parameters are what the reader checks the file by: the assignor's code at 27 and the
// bank number at 77. The date at 95 is 15 March 2025, which becomes DataArquivo.
std::string Cabecalho(const std::string& banco, const std::string& codigo) {
  return Linha400({{1, "02RETORNO01COBRANCA"}, {27, codigo}, {47, "EMPRESA DO ARQUIVO"}, {77, banco},
                   {95, "150325"}, {395, "000001"}});
}

TEST_F(Fibra, Retorno400CampoACampo) {
  // Positions 90-91 say 06 and 109-110 say 02 on purpose: the title must end as settled, which
  // shows that the occurrence is read from 90. The five amounts from 215 on are 13 digits each, at
  // 215, 228, 241, 254 and 267.
  const std::string liquidado = Linha400({{1, "111"},
                                          {18, "0002"},
                                          {22, "0000000000998877"},
                                          {38, "SEU-A"},
                                          {63, "0000000123"},
                                          {83, "110"},
                                          {90, "06"},
                                          {109, "02"},
                                          {111, "140325"},
                                          {117, "DOC-A"},
                                          {147, "100325" "0000000030000" "341" "1234"},
                                          {174, "NP" "0000000000250"},
                                          {215, "0000000000100" "0000000000200" "0000000000300" "0000000029500"
                                                "0000000000042"},
                                          {386, "170325"}});
  // Refused: the 140 characters of 241-380 become the reason's text; the
  // due date stays the one of 119-124, as 147-152 are zeros.
  const std::string recusado = Linha400({{1, "1"},
                                         {63, "0000000124"},
                                         {90, "03"},
                                         {117, "DO200425  "},
                                         {147, "000000"},
                                         {241, "CEP INVALIDO"},
                                         {380, "X"}});
  // A type 4 record stands between two details to show that it adds no title. The last detail is
  // nearly empty and shows what the reader leaves when fields are blank.
  std::istringstream entrada(Arquivo({Cabecalho("224", "FB123"), liquidado, Linha400({{1, "4"}}), recusado,
                                      Linha400({{1, "1"}, {90, "06"}}), Linha400({{1, "9"}})}));
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  // The file has 11 at positions 2-3 and the assignor ends as a natural person, although
  // LeCedenteRetorno is off. In the next test 14 in the same place gives a company.
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  // The trailer's line is not read, nor is the line before it that is no detail.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  // Text fields come back with the blanks of their full width, 25 here and 10 for the document
  // number, so comparing them with trimmed text would fail.
  EXPECT_EQ(a->SeuNumero, PadRight("SEU-A", 25));
  EXPECT_EQ(a->NumeroDocumento, PadRight("DOC-A", 10));
  EXPECT_EQ(a->GetNossoNumero(), "0000000123");
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The file says NP at 174 and the title gets 02, the same code that the remittance writes for
  // that kind.
  EXPECT_EQ(a->EspecieDoc, "02");
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 14));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->ValorIOF, Currency::FromDouble(1));
  EXPECT_EQ(a->ValorAbatimento, Currency::FromDouble(2));
  EXPECT_EQ(a->ValorDesconto, Currency::FromDouble(3));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(295));
  EXPECT_EQ(a->ValorPago, Currency::FromDouble(295));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 0.42);
  EXPECT_EQ(a->DataCredito, EncodeDate(2025, 3, 17));
  EXPECT_EQ(a->Liquidacao()->Banco, 341);
  EXPECT_EQ(a->Liquidacao()->Agencia, "1234");
  // Without LeCedenteRetorno the file's branch and carteira are not taken.
  EXPECT_EQ(a->Carteira(), "");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "0001");
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(b->Vencimento(), EncodeDate(2025, 4, 20));
  EXPECT_TRUE(b->MotivoRejeicaoComando.empty());
  ASSERT_EQ(b->DescricaoMotivoRejeicaoComando.size(), 1u);
  // Twelve letters, 127 blanks and the X at 380 make the whole 140 characters, so the inner blanks
  // are kept. No reason code is recorded beside the text.
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando[0], "CEP INVALIDO" + Brancos(127) + "X");
  // The last detail has blanks at 166-168, where the settling bank's number goes, and the reader
  // leaves -1 instead of 0.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(2)->Liquidacao()->Banco, -1);
}

// With LeCedenteRetorno on, a header code that differs from the component's is no longer an error.
// The detail then supplies branch, account and carteira, and the 16 digits at 22 shrink to the
// nine that the bank's account has.
TEST_F(Fibra, RetornoComCedenteDoArquivo) {
  boleto.LeCedenteRetorno = true;
  std::istringstream entrada(Arquivo({Cabecalho("224", "OUTRO"),
                                      Linha400({{1, "114"}, {18, "0002"}, {22, "0000000000554433"}, {83, "121"}}),
                                      Linha400({{1, "9"}})}));
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.Cedente()->Nome, "EMPRESA DO ARQUIVO");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "0002");
  EXPECT_EQ(boleto.Cedente()->Conta(), "000554433");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->Carteira(), "121");
}

TEST_F(Fibra, RetornosRecusados) {
  Titulo("1", "1");
  const struct {
    std::string cabecalho;
    std::string mensagem;
  } casos[] = {
      {Cabecalho("224", "OUTRO"), "Convênio: OUTRO do arquivo não correspondem aos dados do Cedente!"},
      {Cabecalho("22A", "FB123"), "Stream de Retorno" "não é um arquivo de retorno do FIBRA"},
  };
  for (const auto& c : casos) {
    // A fresh component for each row, with a title already in its list. The refusal must come
    // before the list is touched, so the count has to stay at one.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoFibra);
    b.Cedente()->CodigoCedente = "FB123";
    TituloTeste(b, "1", "5");
    // 22A is not the bank's number for the component either: read directly.
    std::vector<std::string> linhas = {c.cabecalho, Linha400({{1, "1"}}), Linha400({{1, "9"}})};
    // The name is set by hand because ProcessarRetorno400 is called without LerRetorno, and the
    // second message begins with it.
    b.NomeArqRetorno = "Stream de Retorno";
    EXPECT_EQ(MensagemDoErro([&] { b.Banco()->BancoClass()->ProcessarRetorno400(linhas); }), c.mensagem);
    EXPECT_EQ(b.ListadeBoletos()->Count(), 1) << "nothing read";
  }
}

// The same builder for 240 characters; positions again count from 1.
std::string Linha240(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l(240, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

// A CNAB 240 return goes through the standard reader; only the nosso número
// is the bank's own, ten digits from position 38 (the standard's would start
// at 46, where these segments are blank).
TEST_F(Fibra, Retorno240PeloLeitorPadrao) {
  const std::string arquivo = Arquivo({
      Linha240({{1, "22400000"}, {18, "2" "12345678000195"}, {73, "EMPRESA DO ARQUIVO"}, {143, "2" "05032024"},
                {158, "000007"}}),
      Linha240({{1, "22400011"}, {9, "T01"}}),
      Linha240({{1, "22400013" "00001" "T " "06"},
                {38, "0000012345"},
                {59, "NF10           " "01032024" "000000000015075"},
                {106, "SEU1"},
                {199, "000000000000250" "0000000000"}}),
      Linha240({{1, "22400013" "00002" "U " "06"},
                {18, Zeros(60)},
                {78, "000000000015175"},
                {138, "04032024" "05032024"}}),
      Linha240({{1, "22400013" "00003" "T " "02"}, {38, "0000067890"}, {59, "NF11"}}),
      Linha240({{1, "22400015"}}),
      Linha240({{1, "22499999"}}),
  });
  std::istringstream entrada(arquivo);
  boleto.LerRetorno(entrada);
  // No test line sets the layout; the reader settles it from the file.
  EXPECT_EQ(boleto.LayoutRemessa, L::c240);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 5));
  EXPECT_EQ(boleto.NumeroArquivo, 7);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->GetNossoNumero(), "0000012345");
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(Trim(a->NumeroDocumento), "NF10");
  EXPECT_EQ(Trim(a->SeuNumero), "SEU1");
  EXPECT_EQ(a->Vencimento(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(151.75));
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2024, 3, 4));
  EXPECT_EQ(a->DataCredito, EncodeDate(2024, 3, 5));
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->GetNossoNumero(), "0000067890");
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);

  // Another assignor's file is refused without reading a title.
  TVidoZizave outro;
  outro.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoFibra);
  outro.Cedente()->SetCNPJCPF("99999999000191");
  // A second stream over the same text, as the first one has been read to its end.
  std::istringstream deNovo(arquivo);
  EXPECT_EQ(MensagemDoErro([&] { outro.LerRetorno(deNovo); }),
            "CNPJ\\CPF: 12345678000195 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(outro.ListadeBoletos()->Count(), 0);
}

// Starts as another bank's component, so it does not use the fixture. Without LeCedenteRetorno the
// foreign file is refused and the list stays empty; with it, the component changes its own bank to
// Fibra and then reads the records.
TEST(FibraIndice, AmostraPublicadaTrocadaERecusada) {
  // fibra.ret: 11 type-1 records (INDEX.csv record_types 0:1 1:11 9:1).
  const std::string arquivo =
      std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/fibra.ret";
  // Stops at once with the path in the message when the sample is absent, so that a wrong data
  // folder is not mistaken for a reading error.
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  TVidoZizave semTroca;
  semTroca.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  semTroca.NomeArqRetorno = arquivo;
  EXPECT_EQ(MensagemDoErro([&] { semTroca.LerRetorno(); }), "Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(semTroca.ListadeBoletos()->Count(), 0);
  TVidoZizave comTroca;
  comTroca.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  comTroca.LeCedenteRetorno = true;
  comTroca.NomeArqRetorno = arquivo;
  comTroca.LerRetorno();
  EXPECT_EQ(comTroca.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBancoFibra);
  ASSERT_EQ(comTroca.ListadeBoletos()->Count(), 11);
  TVozuTitulo* t = comTroca.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "0011336538");
  EXPECT_EQ(t->Carteira(), "112");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2023, 1, 13));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(58590));
  EXPECT_EQ(t->DataCredito, EncodeDate(2023, 1, 16));
  // Positions 90-91 are blank in the sample: no code, another occurrence.
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(comTroca.Cedente()->Nome, "123456 LTDA");
  EXPECT_EQ(comTroca.DataArquivo, EncodeDate(2023, 1, 16));
}

// Checks each table in both directions. An unlisted return code, such as 22 or 0, becomes another
// occurrence with an empty description, and 72 has a type of its own but no text.
TEST_F(Fibra, TabelasDeOcorrencia) {
  const struct {
    int codigo;
    T tipo;
    const char* texto;
  } retorno[] = {
      {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
      {9, T::toRetornoBaixaSimples, "09-Baixa Automática"},
      {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
      {72, T::toRetornoBaixaAutomatica, ""},
      {99, T::toRetornoCustasProtesto, "99-Custas de protesto - Mês Anterior"},
      {22, T::toRetornoOutrasOcorrencias, ""},
      {0, T::toRetornoOutrasOcorrencias, ""},
  };
  for (const auto& r : retorno) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(r.tipo), r.texto) << r.codigo;
  }
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoCustasProtesto), "99");
  const struct {
    T tipo;
    const char* codigo;
  } remessa[] = {{T::toRemessaBaixar, "02"},          {T::toRemessaConcederAbatimento, "04"},
                 {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
                 {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"}, {T::toRemessaRegistrar, "01"},
                 {T::toRemessaNaoProtestar, "01"}};
  for (const auto& r : remessa) {
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(r.tipo), r.codigo) << r.codigo;
    // toRemessaNaoProtestar has no code of its own and is sent as 01, just like a registration.
    // Reading 01 back can give just one type, toRemessaRegistrar, so the way back is skipped for
    // the other.
    if (std::string(r.codigo) != "01" || r.tipo == T::toRemessaRegistrar) {
      EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(std::stoi(r.codigo)), r.tipo) << r.codigo;
    }
  }
}

}  // namespace
}  // namespace vero::boleto::teste
