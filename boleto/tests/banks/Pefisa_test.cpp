// Pefisa (174): the nosso-número digit with its "P", the free field, the
// printed fields, the CNAB 400 header, the detail of 710 positions and the
// message record position by position (small accented letters come out
// small and plain), a return field by field with its reasons, a remittance
// read back, the refusals and the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Holds one assignor set up for the bank. GoogleTest builds a new object for each test, so a test
// may change the assignor or the list of titles without touching the others.
class Pefisa : public ::testing::Test {
 protected:
  // These values come back as literals in the expected records, so changing one here means
  // changing the positions below too. CodigoCedente 123456, for example, is 000000123456 both in
  // the file header and in the free field of the barcode.
  Pefisa() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoPefisa);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->SetConta("12345678901");
    c->ContaDigito = "2";
    c->CodigoCedente = "123456";
    // Fits the remittance, which writes it as text. The tests that read a return replace it with
    // twelve digits or let the file supply the assignor, because the header's company code is
    // checked against it.
    c->CodigoTransmissao = "TRANSM";
    c->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
    c->Logradouro = "Av Central";
    c->NumeroRes = "5";
    // The accent is deliberate: the detail expects VIToRIA.
    c->Cidade = "Vitória";
    c->UF = "ES";
    c->CEP = "29000-100";
  }
  // The Carteira is given as 9 and read back as 09, the two digits that enter the check digit and
  // the barcode.
  TVozuTitulo* Titulo(const std::string& nossoNumero) { return TituloTeste(boleto, "9", nossoNumero); }
  // Writes the remittance to the temporary directory and returns its text. The file number 7 is
  // the 00000007 expected at 387-394 of the header.
  std::string Remessa(L layout = L::c400) {
    boleto.DirArqRemessa = ::testing::TempDir();
    return RemessaEmTexto(boleto, layout, "pefisa.rem", 7);
  }
  TVozuBancoClass* Banco() { return boleto.Banco()->BancoClass(); }
  TVidoZizave boleto;
};

TEST_F(Pefisa, BancoDoSwitchEImpressos) {
  EXPECT_EQ(boleto.Banco()->Numero(), 174);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "PEFISA");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 12);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 22);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoPefisa).Classe, "TVozuBancoPefisa");
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagavel em toda rede bancaria");
  TVozuTitulo* t = Titulo("123");
  EXPECT_EQ(t->Carteira(), "09");
  // Made of a 0, the Carteira 09, the ten digits of the nosso número, a blank and the check digit.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "0090000000123 7");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234/123456");
  boleto.Cedente()->AgenciaDigito = "";
  // An empty agency digit must be accepted for this bank.
  EXPECT_NO_THROW(Banco()->ValidaAgenciaDigito());
}

// The digit is 11 minus the remainder: 70 leaves 4 and gives 7. A remainder of 1 would give 10,
// which has no single digit and becomes P, and a remainder of 0 gives 0. The 9 of the Carteira is
// eleventh from the right, takes weight 6 and adds 54 to each sum.
TEST_F(Pefisa, DigitoComP) {
  // Carteira and nosso número, weights 2 to 7 from the right, modulo 11.
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  for (const Caso& c : {Caso{"123", "7"},  // 70, remainder 4
                        Caso{"1", "P"},    // 56, remainder 1
                        Caso{"6", "0"},    // 66, remainder 0
                        Caso{"10", "9"}})  // 3 + 54 = 57, remainder 2
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(Titulo(c.nosso)), c.digito) << c.nosso;
}

TEST_F(Pefisa, CampoLivreECodigoDeBarras) {
  struct Caso {
    TVozuResponEmissao emissao;
    const char* fim;
  };
  // Of the three ways of issuing, just the one where the client issues ends the free field in 4.
  // The other two share the 3.
  for (const Caso& c : {Caso{TVozuResponEmissao::tbBancoEmite, "3"}, Caso{TVozuResponEmissao::tbCliEmite, "4"},
                        Caso{TVozuResponEmissao::tbBancoPreEmite, "3"}}) {
    // Must be set before the barcode is composed, since its last digit depends on it.
    boleto.Cedente()->ResponEmissao = c.emissao;
    TVozuTitulo* t = Titulo("123");
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // The substrings below assume the full 44 digits, and a shorter code would make substr throw.
    ASSERT_EQ(barras.size(), 44u);
    EXPECT_EQ(barras.substr(0, 4), "1749");
    // Computed instead of written out, because the general digit changes with the last digit of
    // the free field.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    // Factor 1007 is a due date seven days after the day that counts as 1000. The ten digits after
    // it are the value in cents, 300.00.
    EXPECT_EQ(barras.substr(5, 14), "1007" "0000030000");
    // The free field is 12 + 10 + 2 + 1 = 25 digits, from index 19 to the end.
    EXPECT_EQ(barras.substr(19), std::string("000000123456") + "0000000123" + "09" + c.fim);
    // An outside check on both forms, barcode and typed line, so the test does not rest on its own
    // literals alone.
    EXPECT_EQ(JulgarBoletos({barras, Banco()->ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

TEST_F(Pefisa, Remessa400PosicaoAPosicao) {
  // The assignor keeps its tax number punctuated; both detail fields carry its 14 digits.
  ASSERT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");
  TVozuTitulo* t = Titulo("123");
  t->NumeroDocumento = "DOC-1";
  // With this empty, positions 38-62 carry the document number, DOC-1.
  t->SeuNumero = "";
  // Small letters still find the code of the species: 148-149 expects 03.
  t->EspecieDoc = "np";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->Instrucao1 = "6";
  // This 2 does not reach the record: 157-160 expects 0603, where the 03 is the days of protest
  // set below.
  t->Instrucao2 = "2";
  t->ValorMoraJuros = 2;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;  // 2 / 30 x 300 / 100 = 0.20
  t->DataMulta = EncodeDate(2025, 3, 2);
  // The percentage has no decimals in the file, and 2.5 goes out as 02 at 383-384.
  t->PercentualMulta = 2.5;
  // No position of the detail expects 311299, so this date is not carried into the file.
  t->DataMoraJuros = EncodeDate(1999, 12, 31);
  t->SetDiasDeProtesto(3);
  // The second discount lies beyond position 400: its date at 642-647 and its value in cents, 150,
  // at 648-660.
  t->ValorDesconto2 = Currency::FromDouble(1.5);
  t->DataDesconto2 = EncodeDate(2025, 2, 25);
  t->TipoPagamento = TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo;
  t->ValorMaxPagamento = Currency::FromDouble(50);
  // Goes to the last two positions of the record, 709-710, as 03.
  t->QtdePagamentoParcial = 3;
  // A second and a third message line are what the message record carries, at 2-81 and 82-161. The
  // first line is expected at no position of either record.
  t->Mensagem = {"primeira", "segunda linha", "terceira"};
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "123.456.789-09";
  // Plain letters are raised and accented small ones just lose the accent, which gives JOaO CAcaO.
  s->NomeSacado = "João Cação";
  s->Logradouro = "Rua";
  s->Numero = "10";
  s->Bairro = "Centro";
  s->CEP = "29000-000";
  s->Cidade = "Serra";
  s->UF = "ES";
  s->Email = "joao@example.com";
  const std::vector<std::string> r = Linhas(Remessa());
  // Header, detail, message and trailer. Without message lines there would be three records, as in
  // the next test.
  ASSERT_EQ(r.size(), 4u);
  // Each entry is start, length and text. The entries follow one another without a gap from 1 to
  // 400, so each position of the header is checked. The date is computed because the header
  // carries the day the file is made.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 12, "000000123456"},
                   {39, 8, Brancos(8)},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 3, "174"},
                   {80, 15, Brancos(15)},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 286, Brancos(286)},
                   {387, 8, "00000007"},
                   {395, 6, "000001"}},
                  "header");
  // The detail is a 400 record with its sequence at 395-400, followed by 310 more positions for
  // the assignor, the e-mail, the second discount and the payment limits. At 63-74 stand a 0, the
  // ten digits of the nosso número and its check digit 7.
  ConferePosicoes(r[1], 710,
                  {{1, 1, "1"},
                   {2, 2, "02"},
                   {4, 14, "12345678000195"},
                   {18, 12, "TRANSM      "},
                   {30, 8, Brancos(8)},
                   {38, 25, "DOC-1" + Brancos(20)},
                   {63, 12, "000000001237"},
                   {75, 32, Brancos(32)},
                   {107, 2, "09"},
                   {109, 2, "01"},
                   {111, 10, "DOC-1     "},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 8, Brancos(8)},
                   {148, 2, "03"},
                   {150, 1, "N"},
                   {151, 6, "010225"},
                   {157, 4, "0603"},  // three days of protest set the protest date
                   {161, 13, "0000000000020"},
                   {174, 6, "000000"},
                   {180, 13, Zeros(13)},
                   {193, 6, "020325"},
                   {199, 7, Brancos(7)},
                   {206, 13, Zeros(13)},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 40, "JOaO CAcaO" + Brancos(30)},
                   {275, 40, "RUA 10 " + Brancos(33)},
                   {315, 12, "CENTRO      "},
                   {327, 8, "29000000"},
                   {335, 15, "SERRA" + Brancos(10)},
                   {350, 2, "ES"},
                   {352, 30, Brancos(30)},
                   {382, 1, "2"},
                   {383, 2, "02"},
                   {385, 1, " "},
                   {386, 6, "000000"},
                   {392, 2, "03"},
                   {394, 1, " "},
                   {395, 6, "000002"},
                   {401, 2, "02"},
                   {403, 14, "12345678000195"},
                   {417, 40, "CEDENTE DE TESTE" + Brancos(24)},
                   {457, 40, "AV CENTRAL 5 " + Brancos(27)},
                   {497, 15, "VIToRIA" + Brancos(8)},
                   {512, 2, "ES"},
                   {514, 8, "29000100"},
                   {522, 120, "JOAO@EXAMPLE.COM" + Brancos(104)},
                   {642, 6, "250225"},
                   {648, 13, "0000000000150"},
                   {661, 6, Brancos(6)},
                   {667, 13, Brancos(13)},
                   {680, 1, "2"},
                   {681, 1, " "},
                   {682, 13, Brancos(13)},
                   {695, 13, "0000000005000"},
                   {708, 1, " "},
                   {709, 2, "03"}},
                  "detalhe");
  // Repeats the document number, due date and value of the detail before it, while its sequence
  // goes on to 3: the numbering counts records, not titles.
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"},
                   {2, 80, "SEGUNDA LINHA" + Brancos(67)},
                   {82, 80, "TERCEIRA" + Brancos(72)},
                   {162, 160, Brancos(160)},
                   {322, 44, Brancos(44)},
                   {366, 10, "DOC-1     "},
                   {376, 6, "010325"},
                   {382, 13, "0000000030000"},
                   {395, 6, "000003"}},
                  "mensagem");
  // Checks the record type and the sequence alone.
  ConferePosicoes(r[3], 400, {{1, 1, "9"}, {395, 6, "000004"}}, "trailer");
}

TEST_F(Pefisa, CamposDoDetalheEmCasos) {
  struct Caso {
    const char* especie;
    double multa;
    // When true, multa is an amount and the file still wants a percentage: 10.00 on a title of
    // 200.00 is 5 percent, written 05.
    bool fixa;
    const char* codigoEspecie;  // 148-149
    const char* percentual;     // 383-384
  };
  // Species without a code go as stored, filled or cut to the field.
  for (const Caso& c : {Caso{"XY", 2.5, false, "XY", "02"}, Caso{"X", 3.5, false, "X ", "04"},
                        Caso{"ABCD", 10, true, "AB", "05"}, Caso{"cps", 0, false, "17", "00"}}) {
    // Leaves one title per round, so the file has exactly a header, a detail and a trailer.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1");
    t->SetValorDocumento(Currency::FromDouble(200));
    t->EspecieDoc = c.especie;
    // Halves go to the even number: 2.5 becomes 02 and 3.5 becomes 04.
    t->PercentualMulta = c.multa;
    t->MultaValorFixo = c.fixa;
    t->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtesto;
    const std::vector<std::string> r = Linhas(Remessa());
    ASSERT_EQ(r.size(), 3u) << c.especie;
    EXPECT_EQ(r[1].size(), 710u);
    // XY goes as it is, X is filled with a blank, ABCD is cut to AB, and cps has a code, 17.
    EXPECT_EQ(Pos(r[1], 148, 149), c.codigoEspecie);
    // Position 382 says whether there is a fine: 2 with a percentage after it, or 0 followed by
    // 00.
    EXPECT_EQ(Pos(r[1], 382, 384), std::string(c.multa > 0 ? "2" : "0") + c.percentual) << c.especie;
    EXPECT_EQ(Pos(r[1], 109, 110), "19");
    // Without a number of partial payments the field is blank, not zero.
    EXPECT_EQ(Pos(r[1], 709, 710), "  ");
  }
}

TEST_F(Pefisa, Cnab240Recusado) {
  Titulo("1");
  try {
    Remessa(L::c240);
    // Without this line the test would pass if no exception came.
    ADD_FAILURE() << "CNAB 240 aceito";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Não implementado CNAB240");
    // The refusal is the runtime's own exception, so a handler for EVidoZizave alone does not
    // catch it.
    EXPECT_EQ(dynamic_cast<const EVidoZizave*>(&e), nullptr);
  }
}

// Builds a return header by writing over 400 blanks, with positions counted from 1. The default
// company code is the one the reading tests give their assignor, and a different one makes the
// file foreign.
std::string HeaderRetorno(const std::string& banco, const std::string& empresa = "012345678901") {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  // Two codes of twelve digits side by side: the company code at 27-38 and the assignor code at
  // 39-50.
  Por(h, 27, empresa + "000000123456");
  Por(h, 77, banco);
  Por(h, 95, "150325");
  Por(h, 109, "00042");
  Por(h, 380, "170325");
  return h;
}

// Starts from zeros and not blanks, so the amounts not written here read as zero. The caller
// chooses the occurrence at 109-110 and the reasons from 319 on. If it gives fewer than ten
// characters of reasons, the rest stays zero.
std::string DetalheRetorno(const std::string& ocorrencia, const std::string& motivos) {
  std::string d(400, '0');
  Por(d, 1, "11100012345678909");
  Por(d, 22, "009");
  Por(d, 38, "SEU-1" + Brancos(20));
  Por(d, 71, "0000000123");
  // Three fields in one piece: occurrence at 109-110, its date at 111-116 and the document number
  // at 117-126.
  Por(d, 109, ocorrencia + "160325DOC-1     ");
  // Due date at 147-152 and value at 153-165, so 0000000020000 is 200.00.
  Por(d, 147, "0104250000000020000");
  Por(d, 166, "2370123");
  Por(d, 254, "0000000019900");
  Por(d, 267, "0000000000150");
  // The letter at 295 is the reason for occurrence 19, and the credit date follows it at 296-301.
  Por(d, 295, "A170325");
  Por(d, 319, motivos);
  return d;
}

TEST_F(Pefisa, Retorno400CampoACampo) {
  boleto.Cedente()->CodigoTransmissao = "012345678901";
  boleto.Cedente()->SetConta("01234567890");
  // Account 01234567890 and digit 1 together make 012345678901, the company code in the header.
  boleto.Cedente()->ContaDigito = "1";
  // Twelve digits kept, eleven in the file: the assignor's own file is still taken.
  ASSERT_EQ(boleto.Cedente()->Conta(), "001234567890");
  // The first pair of reasons is blank and the second is 45. The dates of occurrence and due date
  // are zeroed next.
  std::string semDatas = DetalheRetorno("03", "  45000000");
  Por(semDatas, 111, "000000");
  Por(semDatas, 147, "000000");
  const std::vector<std::string> linhas = {HeaderRetorno("174"), DetalheRetorno("06", "0000000000"),
                                           DetalheRetorno("19", "0000000000"), semDatas,
                                           DetalheRetorno("02", Brancos(10)), "9" + Brancos(399)};
  Banco()->ProcessarRetorno400(linhas);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2025, 3, 17));
  // Taken from the file: the assignor was set up with a company's number, and the return changes
  // the type.
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->Carteira(), "09");
  // Kept with its padding, as is the document number below, so a comparison with the sent text
  // needs a Trim.
  EXPECT_EQ(t->SeuNumero, "SEU-1" + Brancos(20));
  EXPECT_EQ(t->GetNossoNumero(), "0000000123");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 16));
  EXPECT_EQ(t->NumeroDocumento, "DOC-1     ");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(200));
  EXPECT_EQ(t->Liquidacao()->Banco, 237);
  EXPECT_EQ(t->Liquidacao()->Agencia, "0123");
  // Received and paid amounts are equal here, both 199.00.
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(199));
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(199));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 17));
  // Ten zeros give a single reason 00 and not five, with an empty description beside it. The two
  // lists keep the same length.
  EXPECT_EQ(t->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
  TVozuTitulo* protesto = boleto.ListadeBoletos()->GetObject(1);
  // For this occurrence the reason is the letter at 295, and the pairs from 319 on are not used.
  EXPECT_EQ(protesto->MotivoRejeicaoComando, std::vector<std::string>{"A"});
  EXPECT_EQ(protesto->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"A - Aceito"});
  TVozuTitulo* recusado = boleto.ListadeBoletos()->GetObject(2);
  // A date of zeros reads as 0, meaning no date, and does not stop the reading.
  EXPECT_EQ(recusado->DataOcorrencia, 0);
  EXPECT_EQ(recusado->Vencimento(), 0);
  // The blank pair is read as 00 and described as having no reason, the 45 has no text in the
  // table, and the zero pairs after it add nothing.
  EXPECT_EQ(recusado->MotivoRejeicaoComando, (std::vector<std::string>{"00", "45"}));
  EXPECT_EQ(recusado->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"Sem Motivo", ""}));
  TVozuTitulo* confirmado = boleto.ListadeBoletos()->GetObject(3);
  EXPECT_EQ(confirmado->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  // Blank reasons become 00 here as well, but for this occurrence without the text seen above for
  // a refused title.
  EXPECT_EQ(confirmado->DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
}

TEST_F(Pefisa, RecusasDoRetorno) {
  boleto.NomeArqRetorno = "ret.txt";
  boleto.Cedente()->CodigoTransmissao = "012345678901";
  boleto.Cedente()->SetConta("01234567890");
  boleto.Cedente()->ContaDigito = "1";
  // A title already in the list shows below that a refused file leaves the list as it was.
  Titulo("1");
  struct Caso {
    std::string header;
    std::string erro;
  };
  // The first file belongs to another bank. The second has the right bank and a foreign company
  // code, which reaches the next check.
  for (const Caso& c : {Caso{HeaderRetorno("341"), "ret.txtnão é um arquivo de retorno do PEFISA"},
                        Caso{HeaderRetorno("174", "099999999999"), "Código da Empresa do arquivo inválido"}}) {
    try {
      Banco()->ProcessarRetorno400({c.header, DetalheRetorno("02", "0000000000"), "9"});
      ADD_FAILURE() << c.erro;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1) << c.erro;
  }
  // The company code must also be the account and its digit.
  boleto.Cedente()->ContaDigito = "7";
  // The company code still equals CodigoTransmissao, but account plus digit now ends in 7, and one
  // match is not enough.
  EXPECT_THROW(Banco()->ProcessarRetorno400({HeaderRetorno("174"), DetalheRetorno("02", "0000000000"), "9"}),
               vero::rtl::Exception);
  // A reason that is no number stops the reading; the titles before it stay.
  boleto.LeCedenteRetorno = true;
  // With LeCedenteRetorno on, the wrong digit no longer refuses the file, because the assignor is
  // taken from the header. The reading therefore gets as far as the reason Z1.
  EXPECT_ANY_THROW(Banco()->ProcessarRetorno400(
      {HeaderRetorno("174"), DetalheRetorno("06", "0000000000"), DetalheRetorno("03", "Z1"), "9"}));
  // The list keeps titles although the call threw, so a caller that catches the exception cannot
  // take it for a complete reading.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.Cedente()->CodigoTransmissao, "012345678901");
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "000000123456");
  // The header built here leaves the name blank, and that blank replaces the fixture's name.
  EXPECT_EQ(boleto.Cedente()->Nome, "");
}

// The remittance read back from the return the bank would send for it.
TEST_F(Pefisa, RemessaERetornoDosMesmosTitulos) {
  // The titles differ in number, document, value and due date, so swapped or repeated records
  // would show.
  for (int i = 1; i <= 3; ++i) {
    TVozuTitulo* t = Titulo(std::to_string(i * 1111));
    t->NumeroDocumento = "D" + std::to_string(i);
    t->SetValorDocumento(Currency::FromDouble(100.25 * i));
    t->SetVencimento(EncodeDate(2025, 4, i));
  }
  const std::vector<std::string> r = Linhas(Remessa());
  ASSERT_EQ(r.size(), 5u);
  std::vector<std::string> retorno = {HeaderRetorno("174")};
  // Skips the header and the trailer. Adding 1 to i avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    std::string d(400, '0');
    // Type and tax number stand at 2-17 in both the remittance and the return, so they are copied
    // in one piece.
    Por(d, 1, "1" + Pos(r[i], 2, 17));
    Por(d, 22, "009");
    Por(d, 38, Pos(r[i], 38, 62));
    Por(d, 71, Pos(r[i], 64, 73));  // the nosso número without its "0" and digit
    Por(d, 109, "02050325");
    Por(d, 117, Pos(r[i], 111, 120));
    // Due date and value are adjacent in both records, six digits and thirteen, but start at 121
    // in the remittance and at 147 in the return.
    Por(d, 147, Pos(r[i], 121, 139));
    retorno.push_back(d);
  }
  retorno.push_back("9" + Brancos(399));
  // Emptied so that the checks below see titles that came from the return and not those that were
  // sent.
  boleto.ListadeBoletos()->Clear();
  // Needed because the fixture's company code, TRANSM, is not the one in the header.
  boleto.LeCedenteRetorno = true;
  Banco()->ProcessarRetorno400(retorno);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    // Ten digits: six zeros and the four of 1111, 2222 or 3333.
    EXPECT_EQ(t->GetNossoNumero(), Zeros(6) + std::to_string((i + 1) * 1111));
    EXPECT_EQ(vero::rtl::Trim(t->NumeroDocumento), "D" + std::to_string(i + 1));
    EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, i + 1));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100.25 * (i + 1)));
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  }
}

TEST_F(Pefisa, TabelasDeOcorrencia) {
  TVozuBancoClass* b = Banco();
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(98), T::toRetornoTarifaInstrucao);
  // A code without an entry falls back to other occurrences instead of failing.
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(11), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoCustasProtesto), "99");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "20-Confirma instruão de sustação de protesto");
  // The way back is not the inverse: code 11 reads as other occurrences, but that type is
  // described with the text of code 02.
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  // A type the bank does not describe gives an empty text.
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoBaixaAutomatica), "");
  EXPECT_EQ(b->CodigoOcorrenciaRemessa(T::toRemessaOutrasAlteracoes), "31");
  // A type without a code of its own goes out as 01, the code of an ordinary registration. The
  // reverse lookup of an unknown code, 10 below, likewise gives a registration.
  EXPECT_EQ(b->CodigoOcorrenciaRemessa(T::toRemessaNaoProtestar), "01");
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(19), T::toRemessaCancelarInstrucaoProtesto);
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(10), T::toRemessaRegistrar);
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The text depends on the occurrence as well as on the number: 9052 names the second discount
  // date for rejected changes and refused registrations, and simply the discount date for a
  // settled title. Numbers are written with four digits, so 0 becomes 0000, and a number without a
  // text, such as 9210 for a partial settlement, gives an empty string and not the bare number.
  for (const Motivo& m : {
           Motivo{T::toRetornoAlegacaoDoSacado, 9238, "9238-Pagador Rejeita Boleto"},
           Motivo{T::toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
           Motivo{T::toRetornoLiquidadoParcialmente, 9223, "9223-Liquidação por STR"},
           Motivo{T::toRetornoLiquidadoParcialmente, 9210, ""},
           Motivo{T::toRetornoAlteracaoDadosRejeitados, 9052, "9052-Data de desconto 2 inválida"},
           Motivo{T::toRetornoRegistroRecusado, 9052, "9052-Data de desconto 2 inválida"},
           Motivo{T::toRetornoLiquidado, 9052, "9052-Data de desconto inválida"},
           Motivo{T::toRetornoRegistroRecusado, 9999, "9999-Cep do sacado inválido"},
           Motivo{T::toRetornoLiquidado, 9224, "9224-Carteira do Tipo G não pode inserir titulos"},
           Motivo{T::toRetornoLiquidado, 9239, ""},
       })
    EXPECT_EQ(b->DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
