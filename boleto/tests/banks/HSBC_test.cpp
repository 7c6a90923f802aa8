// HSBC: the CSB and CNR nosso números and checks, the Julian due date, the
// free fields and barcodes, the CNAB 400 remittance field by field, the
// CNAB 400 and 240 returns, the published return of the index, and the code
// tables. Expected values are written out from the bank's rules, digits
// worked by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoHSBC.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using TO = TVozuTipoOcorrencia;
using TC = TVozuBancoHSBC;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

// Runs the call and returns the text of the exception, or an empty text when nothing was thrown.
// An empty result therefore means success, which RetornoPublicadoDoIndice uses. Anything not
// derived from std::exception passes through and fails the test.
template <class F>
std::string Mensagem(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Serves both layouts: the width is 400 or 240, the line starts blank, and each text is written at
// its position counted from 1.
std::string LinhaCom(size_t largura, const std::vector<std::pair<int, std::string>>& campos) {
  std::string l(largura, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

// The set-up lives in SetUp rather than in a constructor so that a test can call it again. Reading
// a return overwrites the assignor, and Retorno400CNREFalhas needs the original values back
// between readings.
class HSBC : public ::testing::Test {
 protected:
  // Restores the bank and the assignor's fields. It neither empties the title list nor resets
  // LeCedenteRetorno, so a test that calls it again keeps those as they were.
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobHSBC);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("11222333000181");
    c->SetAgencia("1234");
    c->AgenciaDigito = "0";
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->CodigoCedente = "1234567";
    // Convenio is the range that opens a CSB nosso número: 12345 followed by the title's five
    // digits. It happens to equal the account number, so the two look alike in the expected texts.
    c->Convenio = "12345";
  }
  // A static_cast checks nothing at run time, so this holds as long as the component is set to
  // cobHSBC, which SetUp does first.
  TC& Banco() { return *static_cast<TC*>(boleto.Banco()->BancoClass()); }
  // Adds a title with a complete payer, so that a remittance can be written from it without
  // further filling. Names are in mixed case and the CNPJ has its punctuation, and the detail
  // record shows both changed on the way out.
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
    s->CEP = "70040010";
    s->Cidade = "Brasilia";
    s->UF = "DF";
    return t;
  }
  // The layout has to be set before generating, since it decides which record writer runs or
  // whether the request is refused.
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "hsbc.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    return Linhas(saida.str());
  }
  // Joins the records into one text and reads it as a stream. The file name opens no file here; it
  // is there for the messages that quote it.
  void LerRetorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.NomeArqRetorno = "hsbc.ret";
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

TEST_F(HSBC, Identidade) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobHSBC).Classe, "TVozuBancoHSBC");
  EXPECT_EQ(boleto.Banco()->Numero(), 399);
  EXPECT_EQ(boleto.Banco()->Digito(), 9);
  EXPECT_EQ(boleto.Banco()->Nome(), "HSBC");
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoCarteira(), 3);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 13);
}

// The size of the nosso número depends on the carteira, and the calculation also leaves its result
// in TamanhoMaximoNossoNum. A call for one title thus changes what the bank object says until the
// next call. Blanks around the name are ignored.
TEST_F(HSBC, TamanhoDoNossoNumeroPorCarteira) {
  EXPECT_EQ(boleto.Banco()->CalculaTamanhoNossoNumero("CNR", "", ""), 13);
  EXPECT_EQ(boleto.Banco()->CalculaTamanhoNossoNumero(" CSB ", "", ""), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
  // A CNR title after a CSB one has its thirteen digits again.
  EXPECT_EQ(boleto.Banco()->CalculaTamanhoNossoNumero("CNR", "", ""), 13);
  EXPECT_EQ(Mensagem([&] { boleto.Banco()->CalculaTamanhoNossoNumero("  ", "", ""); }),
            "Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  // The title has no carteira yet, so its number cannot be sized and is refused. The order
  // carteira first, nosso número second is a rule for callers.
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  EXPECT_EQ(Mensagem([&] { t->SetNossoNumero("1"); }),
            "Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  // "1" is stored as "001": neither CSB nor CNR, the bank's maximum.
  t->SetCarteira("1");
  EXPECT_EQ(t->Carteira(), "001");
  // With thirteen digits allowed, this number is taken whole, without filling or cutting. The
  // carteira is refused later, when a barcode is asked for.
  t->SetNossoNumero("1234567890123");
  EXPECT_EQ(t->NossoNumero(), "1234567890123");
  EXPECT_EQ(Mensagem([&] { boleto.Banco()->ComporCodigoBarras(t); }),
            "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
}

// The text is the day of the year in three digits followed by the year's last digit. For 4 July
// 2008, a leap year, 182 days lie before July, so day 186 and year 8 give 1868. An empty date
// gives four zeros.
TEST_F(HSBC, DataJuliana) {
  const std::pair<vero::rtl::TDateTime, const char*> casos[] = {
      {EncodeDate(2008, 7, 4), "1868"},  {EncodeDate(2024, 2, 29), "0604"}, {EncodeDate(2024, 12, 31), "3664"},
      {EncodeDate(2023, 1, 1), "0013"},  {0, "0000"},
  };
  for (const auto& [data, esperado] : casos) EXPECT_EQ(TC::DataJuliana(data), esperado);
}

TEST_F(HSBC, NossoNumeroDigitosEImpressos) {
  // CSB: agreement range 12345 and number 00001, weights 2 to 7: sum 67, rest 1, digit 0.
  TVozuTitulo* csb = Titulo("CSB", "1");
  EXPECT_EQ(csb->NossoNumero(), "00001");
  // The range, the five digits and the check digit stand together without separators, eleven
  // characters in all. The same text goes into the free field and into position 63 of the detail.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(csb), "12345000010");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(csb), "1234-1234567");
  // CNR: D1 6 over 0000000000123, total 1287639 with code and due date, D2 9.
  TVozuTitulo* cnr = Titulo("CNR", "123");
  cnr->SetVencimento(EncodeDate(2008, 7, 4));
  EXPECT_EQ(cnr->NossoNumero(), "0000000000123");
  // The three digits are D1, a 4 and D2. D1 comes from weights 9, 8, 7 from the right: 27 + 16 + 7
  // = 50, rest 6. D2 comes from 12364 + 1234567 + 40708 = 1287639, where 40708 is the due date
  // 04/07/08; its weighted sum is 240, rest 9.
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(cnr), "649");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(cnr), "0000000000123-649");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(cnr), "1234567");
  // The last five characters of the CNR free field are the Julian due date, 1868, and a closing 2.
  EXPECT_EQ(Banco().ComporCampoLivre(cnr).substr(20), "18682");
  // Another carteira prints the CNR form but composes no barcode.
  TVozuTitulo* xyz = Titulo("XYZ", "123");
  xyz->SetVencimento(EncodeDate(2008, 7, 4));
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(xyz), "0000000000123-649");
  EXPECT_EQ(Mensagem([&] { boleto.Banco()->ComporCodigoBarras(xyz); }),
            "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
  // The assignor's code is a term of the sum behind D2, so a code with a letter has no number to
  // add and the calculation throws.
  boleto.Cedente()->CodigoCedente = "12A";
  EXPECT_THROW(boleto.Banco()->DigitoNossoNumero(cnr), std::exception);
}

// The CSB free field is 12345000010, branch 1234, account and digit as 1234506, then 001. The CNR
// one is the code 1234567, thirteen digits of nosso número, 0605 and 2. Both come to 25 digits.
TEST_F(HSBC, BarrasELinha) {
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* campoLivre;
    // After bank, currency and general digit comes the due factor 1007. The factor returned to
    // 1000 on 22 February 2025, and 1 March is seven days later.
    const char* barras;
    const char* linha;
  };
  const Caso casos[] = {
      {"CSB", "1", "1234500001012341234506001", "39991100700000300001234500001012341234506001",
       "39991.23452 00001.012343 12345.060011 1 10070000030000"},
      // Due 2025-03-01: day 60 of a year ending in 5.
      {"CNR", "123", "1234567000000000012306052", "39995100700000300001234567000000000012306052",
       "39991.23452 67000.000009 00123.060527 5 10070000030000"},
  };
  for (const Caso& c : casos) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(Banco().ComporCampoLivre(t), c.campoLivre);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, c.barras);
    // Recomputes the general digit with the shared helper, so the literal in the table and the
    // rule are checked independently of each other.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), c.linha);
  }
}

TEST_F(HSBC, BarrasELinhasPeloValidador) {
  std::vector<std::string> textos;
  for (const char* carteira : {"CSB", "CNR"}) {
    TVozuTitulo* t = Titulo(carteira, "123");
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    textos.push_back(barras);
    textos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
  }
  // The general digit changed: the judge refuses it.
  std::string errado = textos[0];
  // Raises the digit by one, with 9 going back to 2, so the character stays a digit and is sure to
  // differ. Just this character changes, so the verdict can be blamed on nothing else.
  errado[4] = errado[4] == '9' ? '2' : static_cast<char>(errado[4] + 1);
  textos.push_back(errado);
  // All texts but the last must pass. The altered one proves that the validator can say no,
  // without which the row of ok would mean little.
  std::vector<std::string> esperado(textos.size() - 1, "ok");
  esperado.push_back("falha");
  EXPECT_EQ(JulgarBoletos(textos), esperado);
}

// The first title takes the plain path and the second one the special cases of kind, discount,
// fine, protest and occurrence. The second record is therefore compared just where these show.
TEST_F(HSBC, Remessa400CampoACampo) {
  Titulo("CSB", "1");
  TVozuTitulo* segundo = Titulo("CSB", "2");
  segundo->EspecieDoc = "PD";
  segundo->ValorDesconto = Currency::FromDouble(5);
  // A date before 2000 counts as no date, while the amount is still written: 5.00 stands at 80 as
  // 00000000500 between two zero dates.
  segundo->DataDesconto = EncodeDate(1999, 12, 31);
  segundo->Instrucao1 = "22";
  segundo->PercentualMulta = 2;
  // The value is lowered to 100.00 to make the fine easy to follow: 2 percent is 2.00, written as
  // 0000000200. The three digits after it are the five days between due date and fine.
  segundo->SetValorDocumento(Currency::FromDouble(100));
  segundo->DataMulta = segundo->Vencimento() + 5;
  segundo->SetDataProtesto(segundo->Vencimento() + 10);
  // The accented letter leaves as the single Latin-1 byte FA, so the field keeps its width in
  // bytes. The plain letters become capitals, while this byte is still the small letter.
  segundo->Sacado()->NomeSacado = "pagador minúsculo";
  segundo->OcorrenciaOriginal()->Tipo = TO::toRemessaCancelarInstrucaoProtesto;
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "}, {27, 20, "012345512340123456  "},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)}, {77, 18, "399HSBC           "},
                   {95, 6, Hoje("ddmmyy")}, {101, 17, "01600BPI  LANCV08"}, {118, 277, Brancos(277)},
                   {395, 6, "000001"}},
                  "header");
  // The first 37 characters hold the type, 02 for a company, the CNPJ, and then 0, branch, 55,
  // branch, account with digit as 0123456 and two blanks. At 108 the carteira 1 is followed by
  // occurrence 01.
  ConferePosicoes(
      r[1], 400,
      {{1, 37, "10211222333000181" "0" "1234" "55" "1234" "0123456" "  "}, {38, 25, Brancos(25)},
       {63, 11, "12345000010"}, {74, 34, "000000" + Zeros(11) + "000000" + Zeros(11)}, {108, 3, "101"},
       {111, 10, "DOC-77    "}, {121, 19, "0103250000000030000"}, {140, 10, "39900000DM"}, {150, 11, "N2002250000"},
       {161, 13, Zeros(13)}, {174, 6, "000000"}, {180, 39, Zeros(39)}, {219, 16, "0211444777000161"},
       {235, 40, "PAGADOR EXEMPLO LTDA" + Brancos(20)}, {275, 40, "RUA DAS FLORES120SALA 3" + Brancos(17)},
       {315, 12, "CENTRO" + Brancos(6)}, {327, 8, "70040010"}, {335, 17, "BRASILIA" + Brancos(7) + "DF"},
       {352, 39, Brancos(39)}, {391, 4, "   9"}, {395, 6, "000002"}},
      "detalhe");
  // Kind PD is 98; a discount dated before 2000 writes zeros in its three
  // places; instruction 22 writes the fine in cents and its days.
  ConferePosicoes(r[2], 400,
                  {{63, 11, "12345000028"}, {74, 6, "000000"}, {80, 11, "00000000500"}, {91, 6, "000000"},
                   {109, 2, "19"}, {148, 2, "98"}, {157, 2, "22"}, {174, 6, "000000"}, {206, 13, "0000000200005"},
                   {235, 17, "PAGADOR MIN\xFA" "SCULO"}, {392, 2, "10"}, {395, 6, "000003"}},
                  "segundo detalhe");
  // The trailer has no totals. Two titles give two details, so its sequence number is 4.
  ConferePosicoes(r[3], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000004"}}, "trailer");
}

// The 13 positions from 206 change their meaning with the first instruction. 15 and 16 give date
// and rate, 24 gives the amount, 73 gives rate and days, and another one, such as 99, gives zeros.
TEST_F(HSBC, Remessa400MultaEAbatimento) {
  struct Caso {
    const char* instrucao1;
    TO ocorrencia;
    const char* esperado;
  };
  const Caso casos[] = {
      {"15", TO::toRemessaRegistrar, "060325" "0250" "   "},
      {"16", TO::toRemessaRegistrar, "060325" "0250" "   "},
      {"24", TO::toRemessaRegistrar, "0000000750" "000"},
      {"73", TO::toRemessaRegistrar, "      " "0250" "005"},
      {"73", TO::toRemessaConcederAbatimento, "0000000001234"},
      {"99", TO::toRemessaRegistrar, "0000000000000"},
  };
  for (const Caso& c : casos) {
    // Emptied for each row because record 1 of the file must be the title just built; older titles
    // would stay ahead of it.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("CSB", "1");
    t->Instrucao1 = c.instrucao1;
    t->PercentualMulta = 2.5;
    t->DataMulta = EncodeDate(2025, 3, 6);
    // Set in all rows but visible in just one. When the occurrence grants an abatement, 12.34
    // takes the whole field as 0000000001234 and instruction 73 no longer shapes it.
    t->ValorAbatimento = Currency::FromDouble(12.34);
    t->OcorrenciaOriginal()->Tipo = c.ocorrencia;
    EXPECT_EQ(Pos(Remessa(L::c400)[1], 206, 218), c.esperado) << c.instrucao1;
  }
}

// A CNR title makes the whole remittance fail, even beside a valid CSB one, and the message names
// the document so that the user can find it.
TEST_F(HSBC, RemessasRecusadas) {
  Titulo("CSB", "1");
  TVozuTitulo* cnr = Titulo("CNR", "123");
  cnr->NumeroDocumento = "NF-9";
  const std::string mensagem = Mensagem([&] { Remessa(L::c400); });
  EXPECT_NE(mensagem.find("NF-9"), std::string::npos) << mensagem;
  EXPECT_THROW(Remessa(L::c400), EVidoZizave);
  // Removes the CNR title first, so that the refusal on the next line comes from the 240 layout
  // and not from the carteira.
  boleto.ListadeBoletos()->Delete(1);
  EXPECT_THROW(Remessa(L::c240), EVidoZizave);
}

// Header, details and trailer of a return that matches the fixture's assignor. The service name at
// 12 decides between the CSB and CNR readings. From 109 on come eleven digits of assignor code and
// the credit date, 060325, which the CSB reading uses.
std::vector<std::string> Retorno400(const std::string& servico, const std::vector<std::string>& detalhes) {
  std::vector<std::string> r = {LinhaCom(400, {{1, "02RETORNO01"}, {12, servico}, {27, "01234551234123450600"},
                                            {47, "Cedente do Arquivo"}, {77, "399HSBC"}, {95, "050325"},
                                            {109, "00001234567060325"}, {389, "00045"}})};
  r.insert(r.end(), detalhes.begin(), detalhes.end());
  r.push_back(LinhaCom(400, {{1, "9"}}));
  return r;
}

// One record holds both readings side by side: 63 and 127 each carry a nosso número, 38 and 117
// each a reference, and 83 a credit date. The values differ, so a test can tell which place was
// read.
std::string Detalhe400(const std::string& ocorrencia, const std::string& motivos) {
  return LinhaCom(400, {{1, "114"}, {4, "11222333000181"}, {38, "SEU-1"}, {63, "0000000000123"}, {83, "070325"},
                     {108, "1" + ocorrencia + "050325"}, {117, "DOC-77"}, {127, "12345000010"},
                     {147, "0103250000000030000"}, {176, "0000000000250"}, {228, "0000000000100"},
                     {241, "0000000000200"}, {254, "0000000030100"}, {267, "0000000000050"}, {295, "A"},
                     {319, motivos}});
}

TEST_F(HSBC, Retorno400CSB) {
  // Five records after the header, of which the type 7 one is skipped. The details differ in
  // occurrence and reasons alone, so the reason rules can be compared.
  LerRetorno(Retorno400("COBRANCA", {Detalhe400("02", Brancos(10)), Detalhe400("03", Brancos(10)),
                                      Detalhe400("03", "0116      "), Detalhe400("19", Brancos(10)),
                                      LinhaCom(400, {{1, "7"}})}));
  EXPECT_EQ(boleto.NumeroArquivo, 45);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "06032025");
  // The assignor's name and digits are taken from the file even though LeCedenteRetorno is off,
  // once the file has been found to belong to this assignor. The account digit becomes 06 and the
  // branch digit empty.
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente do Arquivo");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "06");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, TO::toRetornoRegistroConfirmado);
  // Ten blanks still give a reason, 00. Its text depends on the occurrence: accepted for 02 here,
  // and Sem Motivo for the refusal 03 below.
  EXPECT_EQ(a->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"00-Ocorrencia aceita"});
  EXPECT_EQ(vero::rtl::Trim(a->SeuNumero), "SEU-1");
  EXPECT_EQ(a->Carteira(), "001");
  // The eleven digits at 127 are filled to thirteen, because the stored carteira is 001 and not
  // CSB, whose numbers have five.
  EXPECT_EQ(a->NossoNumero(), "0012345000010");
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->ValorAbatimento, Currency::FromDouble(1));
  EXPECT_EQ(a->ValorDesconto, Currency::FromDouble(2));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(301));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 0.5);
  EXPECT_EQ(a->DataCredito, 0) << "CSB";
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"Sem Motivo"});
  TVozuTitulo* c = boleto.ListadeBoletos()->GetObject(2);
  // Reasons are packed two digits at a time, so 0116 is read as 01 and 16, and the blanks after
  // them add nothing.
  EXPECT_EQ(c->MotivoRejeicaoComando, (std::vector<std::string>{"01", "16"}));
  EXPECT_EQ(c->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"01 - Outros Motivos", "Data de vencimento invalida"}));
  TVozuTitulo* d = boleto.ListadeBoletos()->GetObject(3);
  // Occurrence 19 does not look at the reasons at all here: its answer is the letter at 295.
  EXPECT_EQ(d->MotivoRejeicaoComando, std::vector<std::string>{"A"});
  EXPECT_EQ(d->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"A - Aceito"});
}

TEST_F(HSBC, Retorno400CNREFalhas) {
  LerRetorno(Retorno400("COBRANCA CNR", {Detalhe400("06", "00")}));
  // The CNR reading leaves the header's credit date alone and takes each title's own from 83,
  // which is 7 March instead of 6.
  EXPECT_EQ(boleto.DataCreditoLanc, 0);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->NossoNumero(), "0000000000123");
  EXPECT_EQ(t->SeuNumero, "DOC-77");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "07032025");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, TO::toRetornoLiquidado);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"00-Titulo pago com dinheiro"});

  // Changes one field of a good file and returns the message of the refusal. A positive position
  // belongs to the header; a negative one means the same position in the detail, so -4 is the CNPJ
  // at 4 of record 1.
  auto falha = [&](int de, const std::string& texto) {
    // Needed because an earlier reading may have replaced the assignor, and the next comparison
    // would then start from the file's values.
    SetUp();
    std::vector<std::string> r = Retorno400("COBRANCA", {Detalhe400("02", "")});
    Por(r[de < 0 ? 1 : 0], std::abs(de), texto);
    return Mensagem([&] { LerRetorno(r); });
  };
  EXPECT_EQ(falha(-4, "11444777000161"), "CNPJ\\CPF do arquivo inválido");
  // Informado quotes the component's value and Esperado the file's. The code is compared without
  // regard to leading zeros, since 1234567 matches 00001234567 in the unchanged header.
  EXPECT_EQ(falha(109, "00007654321"), "Cedente do arquivo inválido\r\rInformado = 1234567\rEsperado = 00007654321");
  EXPECT_EQ(falha(28, "4321"), "Agencia do arquivo inválido\r\rInformado = 1234\rEsperado = 4321");
  EXPECT_EQ(falha(38, "54321"), "Conta do arquivo inválido\r\rInformado = 12345\rEsperado = 54321");
  // A reason that is no number stops the reading.
  SetUp();
  // Reasons are converted to numbers to look up their text, so letters in that place stop the
  // reading with the conversion's own message.
  EXPECT_EQ(Mensagem([&] { LerRetorno(Retorno400("COBRANCA", {Detalhe400("03", "xx")})); }),
            "\"xx\" is an invalid integer");
  // With LeCedenteRetorno the file's assignor replaces the component's.
  SetUp();
  boleto.LeCedenteRetorno = true;
  std::vector<std::string> r = Retorno400("COBRANCA", {Detalhe400("02", "")});
  Por(r[0], 28, "4321");
  LerRetorno(r);
  EXPECT_EQ(boleto.Cedente()->Agencia(), "4321");
  boleto.NomeArqRetorno = "hsbc.ret";
  Por(r[0], 77, "341");
  // Called directly on the bank object, so that the reader's own check of the number at 77
  // answers. The message joins the file name and the text without a space.
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400(r); }), "hsbc.retnão é um arquivo de retorno do HSBC");
}

// File header, batch header, details and file trailer. The branch stands at 53, a blank digit at
// 58 and the thirteen-digit code at 59-71; the credit date comes from 200 of the batch header.
std::vector<std::string> Retorno240(const std::vector<std::string>& detalhes) {
  std::vector<std::string> r = {
      LinhaCom(240, {{1, "39900000"}, {53, "01234 0000001234567"}, {73, "Cedente do Arquivo"}, {143, "205032025"},
                  {158, "000077"}}),
      LinhaCom(240, {{1, "39900011R"}, {18, "2011222333000181"}, {200, "06032025"}}),
  };
  r.insert(r.end(), detalhes.begin(), detalhes.end());
  r.push_back(LinhaCom(240, {{1, "39999999"}}));
  return r;
}

TEST_F(HSBC, Retorno240) {
  const std::string t1 = LinhaCom(240, {{1, "3990001300001T 06"}, {38, "0000000000123"}, {58, "2DOC-77"},
                                     {74, "15032024000000000030000000"}, {100, "01234"},
                                     {199, "000000000000250  01  15  "}});
  const std::string u1 = LinhaCom(240, {{1, "3990001300002U 06"}, {18, "000000000000100"}, {78, "000000000030000"},
                                     {93, "000000000029900"}, {138, "0503202506032025"}});
  const std::string t2 = LinhaCom(240, {{1, "3990001300003T 02"}, {38, "0000000000124"}, {58, "2"},
                                     {74, "15032024000000000010000"}});
  const std::string u2 = LinhaCom(240, {{1, "3990001300004U 02"}, {138, Zeros(16)}});
  // Opens with a U segment that has no T before it. There is no title for it to complete, so it
  // must be passed over without creating one, and the count stays at two.
  LerRetorno(Retorno240({LinhaCom(240, {{1, "3990001300000U 06"}}), t1, u1, t2, u2}));
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "06032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->NossoNumero(), "0000000000123");
  EXPECT_EQ(a->Carteira(), "002");
  EXPECT_EQ(a->SeuNumero, "DOC-77");
  EXPECT_EQ(a->NumeroDocumento, "DOC-77" + Brancos(9));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(a->Liquidacao()->Banco, 399);
  EXPECT_EQ(a->Liquidacao()->Agencia, "01234");
  // The ten raw characters are kept with their blanks, and the reasons are cut from them in pairs.
  // Blank, 01, blank, 15, blank leaves two codes.
  EXPECT_EQ(a->MotivoLiquidacao, "  01  15  ");
  EXPECT_EQ(a->MotivoRejeicaoComando, (std::vector<std::string>{"01", "15"}));
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"01 - Outros Motivos", "15-Titulo pago com cheque"}));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(a->ValorPago, Currency::FromDouble(300));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(299));
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataOcorrencia), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataCredito), "06032025");
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  // This T segment leaves the settling branch blank and the reasons too, so the bank stays at -1
  // and the list of reasons is empty.
  EXPECT_EQ(b->Liquidacao()->Banco, -1);
  EXPECT_TRUE(b->MotivoRejeicaoComando.empty());
  // Eight zeros are read as no date and give 0 instead of an error.
  EXPECT_EQ(b->DataOcorrencia, 0);

  std::vector<std::string> r = Retorno240({});
  Por(r[0], 1, "341");
  boleto.NomeArqRetorno = "hsbc.ret";
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno240(r); }), "hsbc.retnão é um arquivo de retorno do HSBC");
  r = Retorno240({});
  // Twelve digits are written over a field of thirteen, so the last one, the 7 at position 71,
  // survives. That is why the code read back below is 0000006543217.
  Por(r[0], 59, "000000654321");
  EXPECT_THROW(LerRetorno(r), EVidoZizave);
  // The same records are read again, now accepted: the code that was refused a moment ago replaces
  // the component's.
  boleto.LeCedenteRetorno = true;
  LerRetorno(r);
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "0000006543217");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "0");
}

TEST_F(HSBC, RetornoPublicadoDoIndice) {
  int lidos = 0;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "399") continue;
    ++lidos;
    // Another bank's component switches to HSBC only when it takes the assignor from the file.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    b.NomeArqRetorno = kCnab + "/" + l.path;
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(); }), "Arquivo de retorno de banco diferente do Cedente");
    // The same component is used after its refusal, so this also shows that a refused reading
    // leaves it able to read the file again.
    b.LeCedenteRetorno = true;
    ASSERT_EQ(Mensagem([&] { b.LerRetorno(); }), "") << l.path;
    EXPECT_EQ(b.Banco()->Numero(), 399);
    ASSERT_EQ(b.QuantidadeTitulos(), Detalhes(l)) << l.path;
    TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, TO::toRetornoRegistroConfirmado);
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100));
    EXPECT_EQ(t->Vencimento(), EncodeDate(2016, 10, 20));
  }
  // Guards against an empty loop: if no row of the index had bank 399, the checks above would pass
  // without having run.
  EXPECT_EQ(lidos, 1);
}

// The way from code to type is not one to one. 6 and 16 both mean a settlement, so the type gives
// back 06, and 33 comes back as 22. The table states the returned code separately for that reason.
TEST_F(HSBC, OcorrenciasEMotivos) {
  struct Caso {
    int codigo;
    TO tipo;
    const char* codigoDoTipo;
    const char* texto;
  };
  const Caso casos[] = {
      {6, TO::toRetornoLiquidado, "06", "06-Liquidação normal"},
      {16, TO::toRetornoLiquidado, "06", "06-Liquidação normal"},
      {33, TO::toRetornoRecebimentoInstrucaoAlterarDados, "22", "22-Titulo com Pagamento Cancelado"},
      {99, TO::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {38, TO::toRetornoLiquidadoSemRegistro, "38", "38-Liquidação de título não registrado - em dinheiro"},
      {40, TO::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
  };
  // Both layouts go through the same rows, so the tables must not depend on LayoutRemessa.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& c : casos) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
      EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
    }
  }
  // This type has the code 16, yet reading 16 gives a plain settlement, as the table above shows.
  // It is reached here just by naming it.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(TO::toRetornoTituloPagoEmCheque), "16");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(TO::toRetornoTituloPagoEmCheque), "16-Titulo Pago em Cheque - Vinculado");
  // A remittance type asked for as a return code gives 02, the same answer that
  // toRetornoOutrasOcorrencias gets above.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(TO::toRemessaBaixar), "02");

  const std::pair<int, TO> remessa[] = {
      {2, TO::toRemessaBaixar}, {8, TO::toRemessaAlterarNumeroControle},
      {18, TO::toRemessaCancelarInstrucaoProtestoBaixa}, {19, TO::toRemessaCancelarInstrucaoProtesto},
      {31, TO::toRemessaOutrasOcorrencias}, {1, TO::toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo);

  struct Motivo {
    TO tipo;
    int codigo;
    const char* texto;
  };
  // The meaning of a reason depends on the occurrence: 116 is a full text for the payer's
  // occurrences, but for a settlement it falls to the general answer, which shows two digits, 11.
  // Texts are compared to the letter, with their differing separators.
  const Motivo motivos[] = {
      {TO::toRetornoLiquidado, 99, "99 - Outros Motivos"},
      {TO::toRetornoLiquidado, 116, "11 - Outros Motivos"},
      {TO::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {TO::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {TO::toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
      {TO::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {TO::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {TO::toRetornoRegistroConfirmado, 15, "15-Caracteristicas de Cobranca Imcompativeis"},
      {TO::toRetornoRegistroRecusado, 13, "Idetificacao da emissao do boleto invalida"},
      {TO::toRetornoRegistroRecusado, 3, "03-Codigo da Ocorrencia Invalida"},
      {TO::toRetornoTituloEmSer, 1, "01 - Outros Motivos"},
  };
  for (const Motivo& m : motivos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
