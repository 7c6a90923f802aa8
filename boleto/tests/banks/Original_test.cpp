// Banco Original (212): identity and printed fields, the modulo-10
// nosso-número digit, the barcode judged from outside and its refusal
// without a nosso número, the CNAB 400 records position by position with
// the fine, issuer, species and protest rules as tables, the message
// record, the CNAB 240 refusal, a return read field by field with its
// reasons and its failures, and the occurrence and rejection tables.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Runs f and returns the text of what it throws. When nothing is thrown the fixed phrase comes
// back, so a comparison with the expected message fails and shows why. Only exceptions derived
// from std::exception are turned into text; others pass through to the test.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// GoogleTest builds a new fixture for each test, so a test may change the assignor or the list
// without harming the next one; within a single test such changes persist. The expected records
// below are spelled from these assignor values: agency "1" with digit "9" is printed as 00019, and
// the operation 1234567 fills seven columns of the barcode's free field.
class Original : public ::testing::Test {
 protected:
  Original() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoOriginal);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1");
    c->AgenciaDigito = "9";
    c->SetConta("123456");
    c->ContaDigito = "7";
    c->Operacao = "1234567";
    c->CodigoCedente = "778899";
  }
  TVozuBancoClass* Banco() { return boleto.Banco()->BancoClass(); }
  // The title joins the boleto's list, so later calls of Remessa write it too. The pointer is
  // returned for the test to fill in more fields before the remittance is made.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nosso) {
    return TituloTeste(boleto, carteira, nosso);
  }
  // Makes the CNAB 400 remittance in memory and cuts it into records. Directory and file name are
  // set although the text goes to the stream. It writes whatever titles the list holds at that
  // moment, so titles must be complete before the call.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "original.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // The one detail of a remittance of a single title.
  std::string Detalhe() {
    const std::vector<std::string> r = Remessa();
    // An ASSERT macro cannot be used here because it returns without a value, and this method
    // returns a string. The failure is recorded and the method goes on.
    EXPECT_GE(r.size(), 3u);
    // Record 0 is the header, so the first detail is record 1. When records are missing, 400
    // blanks stand in, and the callers can still cut columns out of the line without running past
    // its end.
    return r.size() >= 3 ? r[1] : std::string(400, ' ');
  }
  TVidoZizave boleto;
};

TEST_F(Original, IdentidadeECamposImpressos) {
  EXPECT_EQ(boleto.Banco()->Numero(), 212);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "ORIGINAL");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoOriginal).Classe, "TVozuBancoOriginal");
  EXPECT_EQ(Banco()->DefineLocalPagamento(), "Pagavel em qualquer banco até o vencimento.");
  // Short inputs are completed by the title: carteira "1" becomes three digits and nosso número
  // "9" becomes ten. The printed forms checked next are made from the completed values.
  TVozuTitulo* t = Titulo("1", "9");
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->GetNossoNumero(), "0000000009");
  EXPECT_EQ(Banco()->FormataNossoNumero(t), "00019/001/0000000009-8");
  EXPECT_EQ(Banco()->FormataCodigoCedente(t), "00019/778899");
}

TEST_F(Original, DigitoModulo10SobreAgenciaCarteiraENossoNumero) {
  struct Caso {
    const char* agencia;
    const char* carteira;
    const char* nosso;
    const char* digito;
  };
  // 0001 001 0000000009: 9 x 2 = 18 counts 9, the two 1s add 2 and 1: 12, digit 8.
  // 0001 001 0000000032: 2 x 2 + 3 + 2 + 1 = 10, digit 0.
  for (const Caso& c : {Caso{"0001", "001", "9", "8"}, Caso{"0001", "001", "32", "0"},
                        Caso{"1234", "123", "9876543210", "9"}, Caso{"0350", "109", "77", "3"}}) {
    // The agency belongs to the assignor and not to the title, so it has to be set before the
    // digit is asked for. Worked for 0350 109 0000000077, from the right with weights 2, 1, 2 and
    // so on: the 7s give 14, counted 5, and 7; the 9 gives 18, counted 9; the 1 gives 2; the 5
    // gives 10, counted 1; the 3 gives 3. The sum is 27 and the digit 3.
    boleto.Cedente()->SetAgencia(c.agencia);
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(Banco()->DigitoNossoNumero(t), c.digito) << c.nosso;
  }
  // The rule written out here against the digit, over many numbers.
  boleto.Cedente()->SetAgencia("4321");
  for (int n = 1; n <= 200; ++n) {
    // The largest product is 200 x 48271 = 9654200, which fits an int and stays below the modulus.
    // The numbers have five to seven digits, so the zero padding to ten is exercised every time.
    const std::string nosso = std::to_string(n * 48271 % 1000000000);
    TVozuTitulo* t = Titulo("110", nosso);
    // The two literals join at compile time into 4321110 before the title's number is appended.
    // The padded number is used, as the digit covers all seventeen positions. Modulo10 gives a
    // character, hence the one-character string.
    EXPECT_EQ(Banco()->DigitoNossoNumero(t), std::string(1, Modulo10("4321" "110" + t->GetNossoNumero()))) << nosso;
  }
  // Weights start at 2 whatever the calculator held.
  Banco()->CalcDigito().PesoAtual = 1;
  // Agency 4321 is still in force. Starting at weight 2 the sum is 9 + 2 + 1 + 4 + 3 + 8 = 27,
  // digit 3; starting at 1 it would be 24, digit 6, so this number does tell the two starts apart.
  EXPECT_EQ(Banco()->DigitoNossoNumero(Titulo("1", "9")), std::string(1, Modulo10("4321" "001" "0000000009")));
}

// Checks the barcode piece by piece, then hands it and its typed line to a separate judge, so that
// a mistake shared by both forms does not go unnoticed.
TEST_F(Original, CodigoDeBarrasEJuiz) {
  TVozuTitulo* t = Titulo("1", "9");
  const std::string barras = Banco()->ComporCodigoBarras(t);
  // Stops the test on a wrong length, because the cuts below rely on fixed offsets and substr
  // throws when its start lies past the end.
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "2129");
  // The due-date factor restarted at 1000 on 22 February 2025. The test title falls due on 1 March
  // 2025, seven days later, which gives 1007.
  EXPECT_EQ(barras.substr(5, 4), "1007");
  // The amount takes ten digits with two implied decimals: 300.00 is written 0000030000.
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  // The free field must fill 25 positions: agency 4, carteira 3, operation 7, nosso número 10 and
  // its digit 1.
  EXPECT_EQ(barras.substr(19), std::string("0001" "001" "1234567" "0000000009" "8"));
  // Index 4 holds the digit over the whole barcode, which is why the cuts above jump from index 3
  // to index 5.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  const std::string linha = Banco()->ComporLinhaDigitavel(barras, t);
  EXPECT_EQ(JulgarBoletos({barras, linha}), (std::vector<std::string>{"ok", "ok"})) << barras;
}

TEST_F(Original, CodigoDeBarrasSemNossoNumeroOuCurto) {
  // A number of zero counts as not informed, even though the title would pad it to ten digits.
  TVozuTitulo* t = Titulo("1", "0");
  try {
    Banco()->ComporCodigoBarras(t);
    ADD_FAILURE() << "sem nosso número";
  } catch (const EVidoZizave&) {
    ADD_FAILURE() << "classe errada";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Banco ORIGINAL:: Nosso Número não Informado");
  }
  // An operation of six digits leaves a free field of 24.
  boleto.Cedente()->Operacao = "123456";
  EXPECT_THROW(Banco()->ComporCodigoBarras(Titulo("1", "9")), EVidoZizave);
}

// Two titles of opposite make-up go into one remittance: the first fills nearly every optional
// field, the second leaves them out, so each field is seen both written and in its empty form.
TEST_F(Original, Remessa400PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("1", "9");
  a->SeuNumero = "seu-1";
  a->PercentualMulta = 2;
  a->EspecieDoc = "DM";
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->SetDiasDeProtesto(5);
  // In cents this is 12.5, and the record is expected to hold 12. The value 0.125 is exact in
  // binary, so the result does not hang on a floating-point error.
  a->ValorMoraJuros = 0.125;
  a->DataDesconto = EncodeDate(2025, 2, 20);
  a->ValorDesconto = Currency::FromDouble(10);
  a->ValorAbatimento = Currency::FromDouble(5.5);
  // Six lines for a record with room for five. The empty second line keeps its place as 69 blanks
  // instead of pulling the others up, and "seis" is not written.
  a->Informativo = {"linha um", "", "três", "4", "5", "seis"};
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  // The punctuation is dropped and the eleven digits are filled with zeros on the left to
  // fourteen, after the "01" that marks a natural person; a company is marked "02".
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "José Conceição";
  s->Logradouro = "Rua São João";
  s->Numero = "12";
  s->Complemento = "ápto 3";
  s->Bairro = "Centro";
  s->CEP = "01310-100";
  s->Cidade = "São Paulo";
  s->UF = "SP";
  TVozuTitulo* b = Titulo("1", "32");
  b->SeuNumero = "seu-2";
  b->MultaValorFixo = true;
  b->EspecieDoc = "DMI";
  // Set to something other than an entry, to show that the occurrence column does not follow it.
  b->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  b->Informativo = {"   "};
  b->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  const std::vector<std::string> r = Remessa();
  // Header, detail and message for the first title, detail alone for the second, trailer. The
  // sequence number in the last six columns counts all of these records together, so the second
  // detail carries 000004.
  ASSERT_EQ(r.size(), 5u);
  // Each entry gives a position counted from 1, a length and the expected text. The entries cover
  // all 400 columns here, and the remittance number 7 passed by the helper shows up in none of
  // them.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 20, "090000191234567     "},
                   {47, 30, "CEDENTE DE TESTE              "},
                   {77, 18, "212BANCO ORIGINAL "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 294, Brancos(294)},
                   {395, 6, "000001"}},
                  "header");
  // The entries again run without a gap from column 1 to 400. Name, street and city lose their
  // accents and go to upper case, while the complement's first letter is expected as the single
  // byte E1. One byte for each character matters, since a two-byte letter would push every later
  // field along. Days of protest appear at 392, and with them the instruction at 157 is 00.
  ConferePosicoes(r[1], 400,
                  {{1, 17, "1" "02" "12345678000195"},
                   {18, 20, "090000191234567     "},
                   {38, 25, "SEU-1" + Brancos(20)},
                   {63, 11, "0000000009" "8"},
                   {74, 16, Brancos(16)},
                   {90, 16, "2" "0000000000200" "01"},
                   {106, 5, "  D01"},
                   {111, 10, "SEU-1     "},
                   {121, 19, "010325" "0000000030000"},
                   {140, 10, "212" "0000" "0" "01"},
                   {150, 11, "A" "010225" "00" "00"},
                   {161, 13, "0000000000012"},
                   {174, 19, "200225" "0000000001000"},
                   {193, 26, Zeros(13) + "0000000000550"},
                   {219, 16, "01" "00012345678909"},
                   {235, 40, "JOSE CONCEICAO" + Brancos(26)},
                   {275, 40, "RUA SAO JOAO 12 \xE1PTO 3" + Brancos(18)},
                   {315, 12, "CENTRO      "},
                   {327, 8, "01310100"},
                   {335, 17, "SAO PAULO      SP"},
                   {352, 40, Brancos(40)},
                   {392, 3, "050"},
                   {395, 6, "000002"}},
                  "detalhe");
  // Five fields of 69 columns start at 3, 72, 141, 210 and 279, which leaves 348 to 394 blank.
  ConferePosicoes(r[2], 400,
                  {{1, 2, "20"},
                   {3, 69, "LINHA UM" + Brancos(61)},
                   {72, 69, Brancos(69)},
                   {141, 69, "TRES" + Brancos(65)},
                   {210, 69, "4" + Brancos(68)},
                   {279, 69, "5" + Brancos(68)},
                   {348, 47, Brancos(47)},
                   {395, 6, "000003"}},
                  "mensagem");
  // No message record for blanks; "01" whatever the occurrence.
  ConferePosicoes(r[3], 400,
                  {{1, 3, "102"},
                   {63, 11, "0000000032" "0"},
                   {90, 21, "1" + Zeros(13) + "00" "  D01"},
                   {148, 3, "99N"},
                   {157, 4, "1000"},
                   {174, 6, "000000"},
                   {219, 2, "02"},
                   {392, 9, "000000004"}},
                  "segundo detalhe");
  ConferePosicoes(r[4], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000005"}}, "trailer");
}

// Four independent tables, each run through a whole remittance of one title and judged by the few
// columns it concerns.
TEST_F(Original, MultaEmissorEspecieEProtestoPorTabela) {
  struct Multa {
    double percentual;
    bool valorFixo;
    std::string campos;  // 90-105
  };
  // A percentage above zero wins over the fixed-value flag: 2.0 with the flag still gives kind 2
  // and 200 in hundredths. The flag counts only when the percentage is zero, giving kind 1 with
  // zeros, and without either the kind is 0. The 2.125 row expects 212.
  for (const Multa& m : {Multa{2.0, false, "2" "0000000000200" "01"}, Multa{2.125, false, "2" "0000000000212" "01"},
                         Multa{2.0, true, "2" "0000000000200" "01"}, Multa{0, true, "1" + Zeros(13) + "00"},
                         Multa{0, false, "0" + Zeros(13) + "00"}}) {
    // Detalhe reads the first detail only, so a title left from the previous row would be read in
    // place of the new one.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1", "9");
    t->PercentualMulta = m.percentual;
    t->MultaValorFixo = m.valorFixo;
    // Pos takes the first and the last column, both included, unlike the start and length pairs of
    // ConferePosicoes. Columns 90 to 105 are the kind, thirteen digits and two more.
    EXPECT_EQ(Pos(Detalhe(), 90, 105), m.campos) << m.percentual << " " << m.valorFixo;
  }
  struct Emissor {
    TVozuResponEmissao emissao;
    const char* caractere;
  };
  // Only the two kinds in which the bank issues or reissues give "1"; the remaining ones give "D".
  for (const Emissor& e : {Emissor{TVozuResponEmissao::tbCliEmite, "D"}, Emissor{TVozuResponEmissao::tbBancoEmite, "1"},
                           Emissor{TVozuResponEmissao::tbBancoReemite, "1"},
                           Emissor{TVozuResponEmissao::tbBancoNaoReemite, "D"},
                           Emissor{TVozuResponEmissao::tbBancoPreEmite, "D"}}) {
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = e.emissao;
    Titulo("1", "9");
    EXPECT_EQ(Pos(Detalhe(), 108, 108), e.caractere) << static_cast<int>(e.emissao);
  }
  // The assignor keeps its value between loops, so the last kind tried is undone before the next
  // tables.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
  struct Especie {
    const char* especie;
    const char* codigo;
  };
  // The species must match exactly: "DM" is 01, but a trailing blank or lower case falls to 99, as
  // does a species outside the table.
  for (const Especie& e : {Especie{"DM", "01"}, Especie{"NP", "02"}, Especie{"CH", "03"}, Especie{"LC", "04"},
                           Especie{"RC", "05"}, Especie{"AP", "08"}, Especie{"DS", "12"}, Especie{"DM ", "99"},
                           Especie{"dm", "99"}, Especie{"NS", "99"}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo("1", "9")->EspecieDoc = e.especie;
    EXPECT_EQ(Pos(Detalhe(), 148, 149), e.codigo) << e.especie;
  }
  struct Protesto {
    int dias;
    int diasAposVencimento;
    const char* instrucao;  // 157-158
    const char* prazo;      // 392-393
  };
  for (const Protesto& p : {Protesto{0, 0, "10", "00"}, Protesto{5, 0, "00", "05"}, Protesto{0, 12, "00", "12"},
                            Protesto{150, 0, "00", "15"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1", "9");
    // Each setter is called only for a positive number, so the first row tests a title on which no
    // protest was ever asked for: instruction 10 with a term of 00.
    if (p.dias > 0) t->SetDiasDeProtesto(p.dias);
    // The second way to ask for a protest gives a date. Twelve days after the due date must come
    // out as a term of 12, just as if the days had been given.
    if (p.diasAposVencimento > 0) t->SetDataProtesto(t->Vencimento() + p.diasAposVencimento);
    const std::string d = Detalhe();
    EXPECT_EQ(Pos(d, 157, 158), p.instrucao) << p.dias << "/" << p.diasAposVencimento;
    EXPECT_EQ(Pos(d, 392, 393), p.prazo) << p.dias << "/" << p.diasAposVencimento;
  }
}

// The refusal has to be an exception of the library's own class with the bank's name in the text,
// and it must come before anything reaches the stream.
TEST_F(Original, RemessaCNAB240Recusada) {
  Titulo("1", "9");
  std::ostringstream saida;
  boleto.LayoutRemessa = L::c240;
  boleto.DirArqRemessa = ::testing::TempDir();
  boleto.NomeArqRemessa = "original240.rem";
  try {
    boleto.GerarRemessaStream(1, saida);
    ADD_FAILURE() << "CNAB 240 aceito";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Remessa CNAB240 não disponível para o ORIGINAL");
  }
  EXPECT_EQ(saida.str(), "");
}

// Builds a return header on 400 blanks, placing text by column from 1. Only the bank's number at
// 77 varies, which lets the failure test send another bank's file. The company name starts at 47,
// right after the twenty columns of account data.
std::string HeaderRetorno(const std::string& banco) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, "090000191234567     Empresa Retorno");
  Por(h, 77, banco);
  Por(h, 95, "150325");
  return h;
}

// A return detail: assignor, operation, the company's number, nosso número
// and digit, carteira, kind, occurrence, date and the bank's control.
std::string DetalheRetorno(const std::string& ocorrencia, const std::string& motivos,
                           const std::string& inscricao = "02" "11222333000181") {
  // Zeros fill the line, so numeric fields that are not set read as zero; text fields therefore
  // bring their own trailing blanks.
  std::string d(400, '0');
  // The registration is two digits of kind and fourteen of number, so it ends at column 17, just
  // before the next field.
  Por(d, 1, "1" + inscricao);
  Por(d, 18, "09000019" "7654321" "     ");
  Por(d, 38, "DOC-1" + Brancos(20));
  Por(d, 63, "0000000009" "8");
  Por(d, 83, "001");
  // One run covers four fields: the title kind at 108, the occurrence at 109, its date at 111 and
  // the bank's control at 117.
  Por(d, 108, "2" + ocorrencia + "160325" "CTRL-1    ");
  Por(d, 147, "010425" "0000000020000");
  Por(d, 174, "02" "0000000000250");
  // Four amounts of thirteen digits in cents, read back as rebate 1.00, discount 2.00, amount
  // received 199.00 and interest 1.50.
  Por(d, 228, "0000000000100" "0000000000200" "0000000019900" "0000000000150");
  // Room for three reason codes of two characters, side by side.
  Por(d, 378, motivos);
  Por(d, 386, "170325");
  return d;
}

TEST_F(Original, Retorno400CampoACampo) {
  std::string outro = DetalheRetorno("06", "000000");
  // A record whose first character is not that of a detail has to be skipped, which is why one
  // title is expected below although two detail-like lines are sent.
  outro[0] = '7';
  boleto.NomeArqRetorno = "ret.txt";
  // The kind in force checks the number read; the file's kind comes after it.
  boleto.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  boleto.Banco()->BancoClass()->ProcessarRetorno400(
      {HeaderRetorno("212"), DetalheRetorno("03", "0425AY", "01" "00012345678909"), outro, "9" + Brancos(399)});
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->Nome, "Empresa Retorno");
  // Only the digits are compared, so punctuation in the stored number does not matter. The
  // fourteen-digit field comes back as the eleven digits of a CPF, without its filler zeros.
  EXPECT_EQ(vero::foundation::OnlyNumber(c->CNPJCPF()), "12345678909");
  EXPECT_EQ(c->Operacao, "7654321");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcVinculada);
  // The title's own number comes from the bank's control at 117, while the company's text at 38
  // goes to NumeroDocumento. Both keep their trailing blanks.
  EXPECT_EQ(t->SeuNumero, "CTRL-1    ");
  EXPECT_EQ(t->NumeroDocumento, "DOC-1" + Brancos(20));
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  // The six characters are cut in pairs, and the descriptions below follow the same order, one for
  // each code.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"04", "25", "AY"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"04 - Sigla do Estado inválida",
                                      "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)",
                                      "AY - Título em Aberto e Vencido para acatar protestol"}));
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 16));
  // Species code 02 is turned back into NP, the same pair the remittance table writes.
  EXPECT_EQ(t->EspecieDoc, "NP");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 4, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(200));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(2));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(199));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  EXPECT_EQ(t->GetNossoNumero(), "0000000009");
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 17));
}

TEST_F(Original, RetornoMotivosSoDasRecusasEDatasZeradas) {
  struct Caso {
    const char* ocorrencia;
    const char* motivos;
    std::vector<std::string> codigos;
  };
  // Reasons are read for occurrences 15 and 16, and for 03 in the test above, but not for 06 or
  // 02, even when those columns are filled. A pair of "00" is passed over wherever it stands, so
  // "0500XX" still yields the XX behind it.
  for (const Caso& k : {Caso{"15", "0500XX", {"05", "XX"}}, Caso{"16", "00AA05", {"AA", "05"}},
                        Caso{"06", "040506", {}}, Caso{"02", "AY0000", {}}}) {
    std::string d = DetalheRetorno(k.ocorrencia, k.motivos);
    Por(d, 147, "000000");
    Por(d, 386, "000000");
    Por(d, 174, "77");
    boleto.Banco()->BancoClass()->ProcessarRetorno400({HeaderRetorno("212"), d, "9"});
    // The same boleto reads four files in turn and holds one title after each, so a new return
    // must not add to the titles of the last one.
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->MotivoRejeicaoComando, k.codigos) << k.ocorrencia;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando.size(), k.codigos.size());
    EXPECT_EQ(t->Vencimento(), 0.0) << "a due date of zeros is not read";
    EXPECT_EQ(t->DataCredito, 0.0);
    EXPECT_EQ(t->EspecieDoc, "DM") << "a kind without a species keeps the title's";
    EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
    EXPECT_EQ(vero::foundation::OnlyNumber(boleto.Cedente()->CNPJCPF()), "11222333000181");
  }
}

TEST_F(Original, FalhasDoRetorno) {
  boleto.NomeArqRetorno = "ret.txt";
  TVozuBancoClass* b = Banco();
  const std::string d = DetalheRetorno("06", "000000");
  // A number that does not parse, 21X, must be turned away with the same message as another bank's
  // 341, not with a conversion error.
  for (const std::string& banco : {std::string("341"), std::string("21X")})
    EXPECT_EQ(Mensagem([&] { b->ProcessarRetorno400({HeaderRetorno(banco), d, "9"}); }),
              "ret.txtnão é um arquivo de retorno do ORIGINAL");
  // The bank's number has to be judged before the assignor is touched; otherwise a foreign file
  // would overwrite the name.
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente de Teste") << "nothing read";
  // A blank at 108 stops the read at that line; the titles made so far stay.
  std::string semCarac = d;
  Por(semCarac, 108, " ");
  EXPECT_THROW(b->ProcessarRetorno400({HeaderRetorno("212"), d, semCarac, d, "9"}), vero::rtl::EConvertError);
  // The two titles are the one from the good line and the one already begun for the failing line;
  // the good line after it is not reached.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  // A header with no other record must throw, but which exception is left open.
  EXPECT_ANY_THROW(b->ProcessarRetorno400({HeaderRetorno("212")}));
}

TEST_F(Original, TabelasDeOcorrencia) {
  TVozuBancoClass* b = Banco();
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  // Several codes share a kind, and the text is looked up by kind, so 20 answers with the wording
  // of 19, and 96, 97 and 98 share one text. Codes 2 and 3 use an en dash where the others use a
  // hyphen. A code outside the table, such as 4 or 0, gives the "none" kind with the general text.
  for (const Caso& c :
       {Caso{1, T::toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
        Caso{2, T::toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
        Caso{3, T::toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
        Caso{5, T::toRetornoDadosAlterados, "05-Campo Livre Alterado"},
        Caso{6, T::toRetornoLiquidado, "06-Liquidação Normal"},
        Caso{8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
        Caso{9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
        Caso{10, T::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
        Caso{12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
        Caso{13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
        Caso{14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
        Caso{15, T::toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
        Caso{16, T::toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
        Caso{19, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
             "19-Confirma Recebimento de Ordem de Protesto"},
        Caso{20, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
             "19-Confirma Recebimento de Ordem de Protesto"},
        Caso{22, T::toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
        Caso{23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
        Caso{24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
        Caso{40, T::toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
        Caso{43, T::toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
        Caso{96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
        Caso{97, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
        Caso{98, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
        Caso{99, T::toRetornoDebitoMensalTarifasSustacaoProtestos,
             "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
        Caso{4, T::toTipoOcorrenciaNenhum, "Outras ocorrências"},
        Caso{0, T::toTipoOcorrenciaNenhum, "Outras ocorrências"}}) {
    EXPECT_EQ(b->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // A valid kind that this bank does not list falls back to the same general text instead of an
  // empty one.
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRetornoBaixaSimples), "Outras ocorrências");
  // The remittance codes and the kind's code are the base's.
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "");
  // The expected "01" agrees with the remittance test, where a title marked for write-off still
  // goes out as 01.
  EXPECT_EQ(b->CodigoOcorrenciaRemessa(T::toRemessaBaixar), "01");
  EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(2), T::toRemessaRegistrar);
}

TEST_F(Original, TextosDeRejeicao) {
  TVozuBancoClass* b = Banco();
  struct Caso {
    T tipo;
    const char* codigo;
    const char* texto;
  };
  // One code can mean different things by kind: 05 has one text for a refused write-off and
  // another for a refused instruction, and AA is a general reason in the first but has its own
  // text for a refused entry. A one-digit code is filled to two, so "7" answers as 07. Kinds that
  // are not refusals answer with an empty string.
  for (const Caso& c : {
           Caso{T::toRetornoBaixaRejeitada, "05", "05 - Solicitação de baixa para título já baixado ou liquidado"},
           Caso{T::toRetornoBaixaRejeitada, "08", "08 - Solicitação de baixa para título em float"},
           Caso{T::toRetornoBaixaRejeitada, "AA", "AA - Outros motivos"},
           Caso{T::toRetornoBaixaRejeitada, "14", "14 - Outros motivos"},
           Caso{T::toRetornoInstrucaoRejeitada, "05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
           Caso{T::toRetornoInstrucaoRejeitada, "38",
                "38 - Valor do abatimento não numérico ou maior que a soma do valor do título permanência + multa"},
           Caso{T::toRetornoInstrucaoRejeitada, "AY",
                "AY - Título deve estar em aberto e vencido para acatar protesto"},
           Caso{T::toRetornoInstrucaoRejeitada, "JT", "JT - Título possui Agenda de Protesto/Devolução"},
           Caso{T::toRetornoInstrucaoRejeitada, "HD", "HD - Outros motivos"},
           Caso{T::toRetornoRegistroRecusado, "36", "36 - Valor de permanência (mora) não numérico "},
           Caso{T::toRetornoRegistroRecusado, "42",
                "42 - Título já existente em nossos registros. Nosso número não aceito "},
           Caso{T::toRetornoRegistroRecusado, "46",
                "46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
           Caso{T::toRetornoRegistroRecusado, "57",
                "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
                "protesto inválido."},
           Caso{T::toRetornoRegistroRecusado, "AA", "AA - Serviço de cobrança inválido"},
           Caso{T::toRetornoRegistroRecusado, "CE", "CE - Título não aceito - pessoa física"},
           Caso{T::toRetornoRegistroRecusado, "DM", "DM - Cliente sem Código de Flash cadastrado no cobrador"},
           Caso{T::toRetornoRegistroRecusado, "G1", "G1 - Endereço do sacador incompleto ( lei 12.039)"},
           Caso{T::toRetornoRegistroRecusado, "HD", "HD - Título com Aceite"},
           Caso{T::toRetornoRegistroRecusado, "JI",
                "JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
           Caso{T::toRetornoRegistroRecusado, "ZZ", "ZZ - Outros motivos"},
           Caso{T::toRetornoRegistroRecusado, "99", "99 - Outros motivos"},
           Caso{T::toRetornoRegistroRecusado, "7", "07 - Outros motivos"},
           Caso{T::toRetornoLiquidado, "05", ""},
           Caso{T::toRetornoRegistroConfirmado, "AA", ""},
       }) {
    EXPECT_EQ(b->DescricaoMotivoRejeicaoTexto(c.tipo, c.codigo), c.texto) << c.codigo;
  }
  // Every letter code of a refused entry has a text beginning with its code.
  for (const char* codigo :
       {"AB", "AE", "AG", "AH", "AI", "AJ", "AK", "AL", "AT", "AU", "AV", "AX", "BA", "BB", "BC", "BD", "BE", "BF",
        "BG", "BH", "CC", "CD", "CF", "CG", "CH", "CJ", "CK", "CS", "DA", "DB", "DC", "DD", "DE", "DG", "DH", "DI",
        "DJ", "DN", "DP", "DT", "EB", "G2", "G3", "G4", "HA", "HB", "HC", "HF", "HG", "HH", "HI", "HJ", "HK", "HL",
        "HM", "HN", "IX", "JB", "JC", "JH"}) {
    const std::string texto = b->DescricaoMotivoRejeicaoTexto(T::toRetornoRegistroRecusado, codigo);
    // Five characters are the two of the code and the " - " after it. An empty text would not
    // throw here, as substr accepts a start of 0; it would simply fail the comparison.
    EXPECT_EQ(texto.substr(0, 5), std::string(codigo) + " - ") << codigo;
    // Needed beside the prefix check, because the general text also begins with the code: a code
    // missing from the table would pass the check above.
    EXPECT_NE(texto, std::string(codigo) + " - Outros motivos") << codigo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
