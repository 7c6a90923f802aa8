// Banco Votorantim (655): the nosso-número digit with its reversed 0 and 1,
// the barcode that drops the nosso número's first digit, the printed
// fields, the CNAB 400 records position by position (the detail in the case
// given), a return field by field and a remittance read back, the refusals
// and the occurrence tables both ways.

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

// GoogleTest builds a fresh fixture for each test, so a test may change the assignor, the title
// list or the file settings without touching the next one. The expected texts below rest on the
// values set here: agency 123, account 45678-9, agreement 1234567 and assignor code 123456.
class Votorantim : public ::testing::Test {
 protected:
  Votorantim() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoVotorantim);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("123");
    c->AgenciaDigito = "0";
    c->SetConta("45678");
    c->ContaDigito = "9";
    c->Convenio = "1234567";
    c->CodigoCedente = "123456";
  }
  // The title starts from the helper's defaults, which the tests count on: a due date of 1 March
  // 2025 and an amount of 300.00 show up in the barcode and remittance checks. The title also
  // joins the component's list, so a second call gives the next remittance a second detail.
  TVozuTitulo* Titulo(const std::string& nossoNumero) { return TituloTeste(boleto, "9", nossoNumero); }
  // The 7 is the remittance number, which the header must show as 007 at positions 392 to 394. The
  // file goes to the test's temporary directory, and its text comes back for splitting into
  // records.
  std::string Remessa(L layout = L::c400) {
    boleto.DirArqRemessa = ::testing::TempDir();
    return RemessaEmTexto(boleto, layout, "votorantim.rem", 7);
  }
  // Reaches the bank's own class, whose record builders, return readers and tables are called
  // directly; boleto.Banco() is the wrapper around it that holds the chosen bank.
  TVozuBancoClass* Banco() { return boleto.Banco()->BancoClass(); }
  TVidoZizave boleto;
};

TEST_F(Votorantim, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 655);
  EXPECT_EQ(boleto.Banco()->Digito(), 6);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Votorantim");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 10);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 87);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 45);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoVotorantim).Classe, "TVozuBancoVotorantim");
  TVozuTitulo* t = Titulo("123");
  // The wallet was given as 9 and the nosso número as 123; they read back padded to three and ten
  // digits, and the account given as 45678 likewise to ten.
  EXPECT_EQ(t->Carteira(), "009");
  EXPECT_EQ(t->GetNossoNumero(), "0000000123");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0000045678");
  // The printed nosso número is the last nine digits, without a digit.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "000000123");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(Titulo("1234567890")), "234567890");
  // The account kept in ten digits prints its last eight, so 45678 stays whole.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "00123 / 000456789");
  // An empty account digit prints as 0, so the text keeps its length: 00045678 followed by 9
  // before, by 0 now.
  boleto.Cedente()->ContaDigito = "";
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "00123 / 000456780");
}

// Elsewhere the digit is 11 less the remainder: 123 sums 3x2 + 2x3 + 1x4 = 16, remainder 5, digit
// 6. Remainders 0 and 1 would give 11 and 10, which don't fit in one digit, so they have fixed
// answers, and the first two cases pin which gets which.
TEST_F(Votorantim, DigitoComRestosTrocados) {
  // Weights 2 to 9 from the right, modulo 11: remainder 0 gives 1, 1 gives 0.
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  // The weights run 2 to 9 and start again, so the ninth digit from the right weighs 2 and the
  // tenth 3. The last case has a 1 only in the tenth place: remainder 3, digit 8. A weight that
  // kept growing past 9 would fail there.
  for (const Caso& c : {Caso{"31", "1"},     // 2 + 9 = 11, remainder 0
                        Caso{"6", "0"},      // 12, remainder 1
                        Caso{"22", "1"},     // 10, remainder 10
                        Caso{"1", "9"},      // 2
                        Caso{"123", "6"},    // 16, remainder 5
                        Caso{"1000000000", "8"}}) {  // tenth digit weighs 3
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(Titulo(c.nosso)), c.digito)
        << c.nosso;
  }
}

TEST_F(Votorantim, CodigoDeBarrasSemOPrimeiroDigito) {
  // The first two numbers differ only in the leading digit and must give the same field in the
  // barcode; the third shows a short number being padded.
  for (const char* nosso : {"1234567890", "0234567890", "5"}) {
    TVozuTitulo* t = Titulo(nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44u) << nosso;
    EXPECT_EQ(barras.substr(0, 4), "6559");
    // The fifth character is the general check digit, which depends on the other 43, so it is
    // computed from the finished barcode instead of being written down as a constant.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    // The due date factor went back to 1000 on 22 February 2025, so 1 March, seven days later, is
    // 1007. The next ten digits are the amount in cents, 300.00.
    EXPECT_EQ(barras.substr(5, 4), "1007");
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    EXPECT_EQ(barras.substr(19, 10), "0001234567");
    EXPECT_EQ(barras.substr(29, 3), "500");
    // The field has ten places but carries nine digits of the number behind a zero: 1234567890
    // becomes 0234567890, and 5 becomes 0000000005.
    EXPECT_EQ(barras.substr(32, 10), std::string(nosso) == "5" ? "0000000005" : "0234567890") << nosso;
    EXPECT_EQ(barras.substr(42, 2), "00");
    // The barcode and the typed line made from it are judged as a pair, one verdict for each, so a
    // typed line that didn't match its barcode would show here even with the checks above passing.
    EXPECT_EQ(JulgarBoletos({barras, Banco()->ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

// The values are picked so that each conversion shows: blanks to trim, accents, punctuation in the
// tax number, an empty instruction and amounts with cents. The triples give start position, length
// and text, and they cover the 400 columns without a gap, so a field that shifts its neighbours is
// caught.
TEST_F(Votorantim, Remessa400PosicaoAPosicao) {
  TVozuTitulo* t = Titulo("1234567890");
  t->NumeroDocumento = "12345";
  t->EspecieDoc = "DS";
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->DataDocumento = EncodeDate(2025, 2, 1);
  // A one-digit instruction with a leading blank must come out as 06, and the empty one below as
  // 00, since both fields are two digits wide.
  t->Instrucao1 = " 6";
  t->Instrucao2 = "";
  t->ValorMoraJuros = 0.125;  // 12.5 hundredths, halves to even
  t->DataDesconto = EncodeDate(2025, 2, 20);
  t->ValorDesconto = Currency::FromDouble(5.5);
  t->ValorIOF = Currency::FromDouble(0.01);
  t->ValorAbatimento = Currency::FromDouble(2);
  t->SetDiasDeProtesto(5);
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pOutras;
  // The dots and the hyphen are dropped and the eleven digits padded to fourteen, giving
  // 00012345678909 at position 198.
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "Pagador de minúsculas";
  s->Logradouro = " Rua das Flores ";
  s->Numero = "10";
  s->Bairro = "Centro";
  s->CEP = "29000-000";
  s->Cidade = "Vitória";
  s->UF = "ES";
  s->SacadoAvalista()->NomeAvalista = "avalista";
  const std::vector<std::string> r = Linhas(Remessa());
  ASSERT_EQ(r.size(), 3u);
  // The header puts the assignor's name in capitals, while the detail keeps the payer's and
  // guarantor's names as they were typed. The date at position 100 is the day of the run, hence
  // Hoje.
  ConferePosicoes(r[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA       "},
                   {27, 20, Brancos(20)},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 3, "655"},
                   {80, 20, "BANCO VOTORANTIM S/A"},
                   {100, 6, Hoje("ddmmyy")},
                   {106, 284, Brancos(284)},
                   {390, 2, "CL"},
                   {392, 3, "007"},
                   {395, 6, "000001"}},
                  "header");
  // The document number goes out twice: right-aligned in 25 columns at 38, and padded with zeros
  // to ten at 78. Accented letters are expected as single Latin-1 bytes, as in \xFA for ú; a
  // two-byte UTF-8 letter would push the later columns one place to the right.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 2, "02"},
                   {4, 14, "12345678000195"},
                   {18, 2, "00"},
                   {20, 10, "0001234567"},
                   {30, 8, Brancos(8)},
                   {38, 25, Brancos(20) + "12345"},
                   {63, 10, "1234567890"},
                   {73, 3, "009"},
                   {76, 2, "01"},
                   {78, 10, "0000012345"},
                   {88, 6, "010325"},
                   {94, 13, "0000000030000"},
                   {107, 3, "655"},
                   {110, 5, "00123"},
                   {115, 2, "08"},
                   {117, 1, "A"},
                   {118, 6, "010225"},
                   {124, 2, "06"},
                   {126, 2, "00"},
                   {128, 10, Brancos(10)},
                   {138, 13, "0000000000012"},
                   {151, 6, "200225"},
                   {157, 13, "0000000000550"},
                   {170, 13, "0000000000001"},
                   {183, 13, "0000000000200"},
                   {196, 2, "03"},
                   {198, 14, "00012345678909"},
                   {212, 40, "Pagador de min\xFAsculas" + Brancos(19)},
                   {252, 37, "Rua das Flores 10" + Brancos(20)},
                   {289, 3, Brancos(3)},
                   {292, 12, "Centro      "},
                   {304, 8, "29000-00"},
                   {312, 15, "Vit\xF3ria" + Brancos(8)},
                   {327, 2, "ES"},
                   {329, 40, "avalista" + Brancos(32)},
                   {369, 6, "010325"},
                   {375, 2, "05"},
                   {377, 1, "0"},
                   {378, 17, Brancos(17)},
                   {395, 6, "000002"}},
                  "detalhe");
  ConferePosicoes(r[2], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");

  // A remittance number of four digits keeps its first three.
  std::vector<std::string> cabecalho;
  Banco()->MontarHeaderRemessa400(1234, cabecalho);
  // Pos takes the first and the last position, both included, unlike the start and length used by
  // ConferePosicoes.
  EXPECT_EQ(Pos(cabecalho.at(0), 392, 394), "123");
}

// Checks three coded fields of the detail: the occurrence at 76, the document kind at 115 and the
// payer type at 196. The kind is trimmed before the lookup, as " DS " gives 08, and the unlisted
// XY goes out as 01, the code of DM. A payer with no type gets 03, as pOutras does in the test
// above.
TEST_F(Votorantim, CodigosDoDetalhe) {
  struct Caso {
    T tipo;
    const char* especie;
    TVozuPessoa pessoa;
    const char* ocorrencia;
    const char* codigoEspecie;
    const char* tipoSacado;
  };
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "DM", TVozuPessoa::pFisica, "01", "01", "01"},
                        Caso{T::toRemessaProrrogarVencimento, "CC", TVozuPessoa::pJuridica, "06", "31", "02"},
                        Caso{T::toRemessaAlterarVencimento, "NP", TVozuPessoa::pNenhum, "08", "01", "03"},
                        Caso{T::toRemessaProtestar, " DS ", TVozuPessoa::pFisica, "01", "08", "01"},
                        Caso{T::toRemessaRegistrarDireta, "XY", TVozuPessoa::pFisica, "48", "01", "01"}}) {
    // Without this the earlier titles would stay in the list, the file would grow by one detail
    // per case and r[1] would keep showing the first title.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1");
    t->OcorrenciaOriginal()->Tipo = c.tipo;
    t->EspecieDoc = c.especie;
    t->Sacado()->Pessoa = c.pessoa;
    const std::vector<std::string> r = Linhas(Remessa());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Pos(r[1], 76, 77), c.ocorrencia) << c.especie;
    EXPECT_EQ(Pos(r[1], 115, 116), c.codigoEspecie) << c.especie;
    EXPECT_EQ(Pos(r[1], 196, 197), c.tipoSacado) << c.especie;
  }
  // The fixture's assignor goes out as 02. The last title of the loop is still in the list, so
  // this remittance has a detail to read the 01 from.
  boleto.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  EXPECT_EQ(Pos(Linhas(Remessa())[1], 2, 3), "01");
}

TEST_F(Votorantim, Cnab240RecusadoNosDoisSentidos) {
  Titulo("1");
  try {
    Remessa(L::c240);
    ADD_FAILURE() << "CNAB 240 aceito";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "CNAB 240 não implementado.");
    // The refusal must be the runtime's plain exception and not the component's own class, so a
    // caller that catches only EVidoZizave won't see it.
    EXPECT_EQ(dynamic_cast<const EVidoZizave*>(&e), nullptr);
  }
  // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
  // and the braced list couldn't be deduced without it. The null title and the empty list are fine
  // as arguments because the refusal is expected before either is used.
  for (const auto& f : {+[](TVozuBancoClass* b) { b->ProcessarRetorno240({std::string(240, '0'), ""}); },
                        +[](TVozuBancoClass* b) { b->MontarDetalheRemessa240(nullptr); },
                        +[](TVozuBancoClass* b) { b->MontarTrailerRemessa240({}); }}) {
    try {
      f(Banco());
      ADD_FAILURE() << "CNAB 240 aceito";
    } catch (const vero::rtl::Exception& e) {
      EXPECT_STREQ(e.what(), "CNAB 240 não implementado.");
    }
  }
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// Builds a return header on blanks, with the assignor code at 27, the bank at 77, the file date at
// 100 and the file number at 395. The default code is the fixture's 123456 padded to ten digits,
// so it passes the assignor check.
std::string HeaderRetorno(const std::string& banco, const std::string& cedente = "0000123456") {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, cedente);
  Por(h, 77, banco);
  Por(h, 100, "150325");
  Por(h, 395, "000042");
  return h;
}

// Builds a detail on zeros, so amounts that aren't set read as zero. Position 111 holds the
// occurrence date followed by the document number, and 147 the due date followed by the amount:
// 010425 and 0000000020000 are 1 April 2025 and 200.00. The reasons at 367 are four fields of two
// characters.
std::string DetalheRetorno(const std::string& ocorrencia, const std::string& motivos) {
  std::string d(400, '0');
  Por(d, 1, "10112345678909");
  Por(d, 38, "SEU-1" + Brancos(20));
  Por(d, 63, "1234567890");
  Por(d, 99, "09" + ocorrencia);
  Por(d, 111, "160325DOC-1     ");
  Por(d, 147, "0104250000000020000");
  Por(d, 174, "01");
  Por(d, 228, "0000000000100");
  Por(d, 254, "0000000019900");
  Por(d, 267, "0000000000150");
  Por(d, 296, "170325");
  Por(d, 367, motivos);
  return d;
}

TEST_F(Votorantim, Retorno400CampoACampo) {
  std::string outro = DetalheRetorno("06", "39000000");
  Por(outro, 174, "99");
  // Only the day is overwritten, so the field reads 000425; a day of 00 is enough for the date to
  // be taken as none.
  Por(outro, 147, "00");
  Por(outro, 296, "00");
  std::string semTitulo = outro;
  // A record whose first character isn't 1 is no detail and must be skipped, which is why four
  // detail-shaped lines leave three titles.
  semTitulo[0] = '9';
  const std::vector<std::string> linhas = {HeaderRetorno("655"), DetalheRetorno("16", "39000000"), semTitulo, outro,
                                           DetalheRetorno("03", "36  0051"), "9" + Brancos(399)};
  Banco()->ProcessarRetorno400(linhas);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  // The 01 at position 2 of the detail changes the assignor to an individual; the fixture's
  // assignor counts as a company until then.
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  // Text fields keep their padding: this one has its full 25 columns, and the document number
  // below its ten. Callers must trim before comparing.
  EXPECT_EQ(t->SeuNumero, "SEU-1" + Brancos(20));
  EXPECT_EQ(t->GetNossoNumero(), "1234567890");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoInstrucaoRejeitada);
  EXPECT_EQ(t->Carteira(), "009");
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 16));
  EXPECT_EQ(t->NumeroDocumento, "DOC-1     ");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(200));
  EXPECT_EQ(t->EspecieDoc, "DM");
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(199));
  EXPECT_EQ(t->ValorRecebido, Currency());
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 17));
  EXPECT_EQ(t->MotivoRejeicaoComando, std::vector<std::string>{"39"});
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{
                "039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"});
  // A settlement takes no reasons; "00" dates and an unlisted kind.
  TVozuTitulo* liquidado = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(liquidado->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_TRUE(liquidado->MotivoRejeicaoComando.empty());
  EXPECT_EQ(liquidado->EspecieDoc, "99");
  EXPECT_EQ(liquidado->Vencimento(), 0);
  EXPECT_EQ(liquidado->DataCredito, 0);
  // A refused entry: every field but "00", a blank one included.
  TVozuTitulo* recusado = boleto.ListadeBoletos()->GetObject(2);
  // The four fields are 36, blank, 00 and 51. The 00 is passed over, while the blank is kept as a
  // reason, and its description is looked up as code 0.
  EXPECT_EQ(recusado->MotivoRejeicaoComando, (std::vector<std::string>{"36", "  ", "51"}));
  EXPECT_EQ(recusado->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"036-VALOR DE ABATIMENTO INVÁLIDO", "000 - Outros Motivos",
                                      "051-PROTESTO RECUSADO PELO CARTÓRIO"}));
}

TEST_F(Votorantim, RecusasDoRetorno) {
  boleto.NomeArqRetorno = "ret.txt";
  Titulo("1");
  struct Caso {
    std::string header;
    bool leCedente;
    std::string erro;
  };
  // The first two cases show that the bank is checked whether or not the assignor is read from the
  // file, and that a bank field with a letter in it gets the same refusal. The third has the right
  // bank, so it reaches the check of the assignor code, which applies when LeCedenteRetorno is
  // off.
  for (const Caso& c : {Caso{HeaderRetorno("341"), false, "ret.txtnão é um arquivo de retorno do Banco Votorantim"},
                        Caso{HeaderRetorno("65X"), true, "ret.txtnão é um arquivo de retorno do Banco Votorantim"},
                        Caso{HeaderRetorno("655", "0000999999"), false,
                             "Código do Cedente do arquivo inválido 0000999999"}}) {
    boleto.LeCedenteRetorno = c.leCedente;
    boleto.NumeroArquivo = 0;
    try {
      Banco()->ProcessarRetorno400({c.header, DetalheRetorno("02", "00000000"), "9"});
      ADD_FAILURE() << c.erro;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1) << c.erro;
  }
  // With the assignor read from the file, another code is taken, and a tax
  // number the assignor refuses leaves its own.
  boleto.LeCedenteRetorno = true;
  // The record still says individual at position 2, and the fourteen ones that follow make no
  // valid tax number.
  std::string d = DetalheRetorno("02", "00000000");
  Por(d, 4, "11111111111111");
  Banco()->ProcessarRetorno400({HeaderRetorno("655", "0000999999"), d, "9"});
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "0000999999");
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");
  // The list held one title before the call and holds one after it, so an accepted return replaces
  // the titles instead of adding to them.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// The remittance read back from a return the bank would send for it: the
// detail's nosso número, number, due date and amount at the return's places.
TEST_F(Votorantim, RemessaERetornoDosMesmosTitulos) {
  for (int i = 1; i <= 3; ++i) {
    TVozuTitulo* t = Titulo(std::to_string(i * 1111));
    t->NumeroDocumento = "D" + std::to_string(i);
    t->SetValorDocumento(Currency::FromDouble(100.25 * i));
    t->SetVencimento(EncodeDate(2025, 4, i));
  }
  const std::vector<std::string> r = Linhas(Remessa());
  ASSERT_EQ(r.size(), 5u);
  std::vector<std::string> retorno = {HeaderRetorno("655")};
  // Starts after the header and stops before the trailer, leaving the three details.
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    std::string d(400, '0');
    // The assignor's type and tax number sit at the same places in both layouts, so they are
    // copied in one piece.
    Por(d, 1, "1" + Pos(r[i], 2, 17));
    Por(d, 38, Pos(r[i], 38, 72));  // document number and nosso número
    Por(d, 99, "0902");
    Por(d, 111, "050325");
    // The remittance writes this number padded with zeros to ten, and the return gives it back as
    // it stands, so D1 is expected below as 00000000D1.
    Por(d, 117, Pos(r[i], 78, 87));
    Por(d, 147, Pos(r[i], 88, 106));  // due date and amount
    Por(d, 174, Pos(r[i], 115, 116));
    retorno.push_back(d);
  }
  retorno.push_back("9" + Brancos(399));
  // Empties the list so that the titles compared below can only come from the return.
  boleto.ListadeBoletos()->Clear();
  Banco()->ProcessarRetorno400(retorno);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->GetNossoNumero(), Zeros(6) + std::to_string((i + 1) * 1111));
    EXPECT_EQ(t->NumeroDocumento, "00000000D" + std::to_string(i + 1));
    // The 25-column copy is right-aligned with blanks, so it is trimmed here, unlike the
    // zero-filled number above.
    EXPECT_EQ(vero::rtl::Trim(t->SeuNumero), "D" + std::to_string(i + 1));
    EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, i + 1));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100.25 * (i + 1)));
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 5));
    EXPECT_EQ(t->EspecieDoc, "DM");
  }
}

// The tables aren't inverses of each other, and the tests fix where they part. Codes 18 and 24
// both read as the same type, which writes back as 24, while 18 is written for a different type.
// Code 99 reads as other occurrences, yet that type writes 02 and so takes the description of 02.
TEST_F(Votorantim, TabelasDeOcorrencia) {
  TVozuBancoClass* b = Banco();
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(2), T::toRetornoRegistroConfirmado);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(18), T::toRetornoConfAlteracaoDiasBaixaAutomatica);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(24), T::toRetornoConfAlteracaoDiasBaixaAutomatica);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(51), T::toRetornoAlteracaoQuantidadeParcela);
  EXPECT_EQ(b->TipoOcorrenciaDoCodigo(99), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoConfAlteracaoDiasBaixaAutomatica), "24");
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica), "18");
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-ENTRADA CONFIRMADA");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoLiquidadoEmCartorio), "08-LIQUIDAÇÃO EM CARTÓRIO");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica),
            "18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoAlteracaoPercentualMinimoMaximo),
            "48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO");
  // Codes 6 and 8 both read as a change of due date, though the detail writes 06 for an extension
  // and 08 for a change. An unlisted code such as 77 reads as a registration.
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(6), T::toRemessaAlterarVencimento);
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(8), T::toRemessaAlterarVencimento);
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(9), T::toRemessaCancelarInstrucaoProtestoBaixa);
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(77), T::toRemessaRegistrar);
  EXPECT_EQ(b->CodigoOcorrenciaRemessa(T::toRemessaBaixar), "01");
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The reason texts depend on the occurrence: code 43 is worded differently for a refused
  // instruction and a refused entry. A code missing from the table gives its three digits and a
  // general text, and a settlement gives an empty string even for 36, which a refused entry knows.
  // The texts are compared byte for byte, so their spelling must stay as it is.
  for (const Motivo& m : {
           Motivo{T::toRetornoInstrucaoRejeitada, 43,
                  "043-BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
           Motivo{T::toRetornoInstrucaoRejeitada, 50, "050 - Outros Motivos"},
           Motivo{T::toRetornoRegistroRecusado, 43,
                  "043-TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO"},
           Motivo{T::toRetornoRegistroRecusado, 52, "052-QUANTIDADE DE PARCELAS INVÁLIDA"},
           Motivo{T::toRetornoRegistroRecusado, 7, "007-INAPTO CNPJ DO CEDENTE INAPTO"},
           Motivo{T::toRetornoRegistroRecusado, 55, "055 - Outros Motivos"},
           Motivo{T::toRetornoLiquidado, 36, ""},
       })
    EXPECT_EQ(b->DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
