// Cresol, as the SC/RS cooperative on bank 237-2 and as bank 133-3: the
// "P" digit, the free field, the printed fields, the CNAB 400 records of
// both, the CNAB 240 segments of 133, the code tables and both returns.
// Positions and texts are written out here, not read from the bank's tables.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCresol.h"
#include "boleto/banks/VozuBancoCresolSCRS.h"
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
using TC = TVozuTipoCobranca;
using vero::rtl::Trim;
using vero::foundation::OnlyNumber;

// Tests the two Cresol bank types through one shared object, `boleto`. A test picks the bank and
// layout with Banco(), fills titles with Titulo(), then either generates remittance text and
// compares it by position, or builds a return file with TRetorno400 or TRetorno240, feeds it to
// the bank class and checks the titles read back. Expected records are assembled from literals
// with this helper, which pads with blanks on the right or cuts to the width. The width counts
// bytes, so an accented letter in UTF-8 takes two of them.
std::string Texto(std::string texto, size_t largura) {
  texto.resize(largura, ' ');
  return texto;
}

// Splits at CRLF. A closing CRLF adds no empty last entry, so "a\r\nb\r\n" gives two records, and
// a tail with no CRLF is still kept. The size checks in the tests therefore count real records
// whether or not the text ends with a line break.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    const size_t fim = texto.find("\r\n", p);
    if (fim == std::string::npos) {
      linhas.push_back(texto.substr(p));
      break;
    }
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// Turns the outcome of a call into text, so one EXPECT_EQ checks both that it threw and with which
// words. When nothing is thrown the marker text comes back and the comparison fails readably. An
// exception not derived from std::exception passes through.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// GoogleTest builds a fresh fixture for each test, so titles and settings do not leak between
// tests. Within one test they do stay, which is why loops that count records clear the title list
// first.
class Cresol : public ::testing::Test {
 protected:
  // Sets the bank type before the rest and rewrites the assignor's branch, account and agreement.
  // Calling it again inside a loop thus undoes changes a previous case made to those fields, but
  // leaves the title list and flags such as LeCedenteRetorno as they were.
  void Banco(TC tipo, L layout = L::c400) {
    boleto.Banco()->SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperativa";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("1234567");
    c->ContaDigito = "8";
    c->Convenio = "123456";
  }
  // Ask for this anew after a Banco() call instead of keeping the reference: which bank class
  // stands behind it depends on the type set last.
  TVozuBancoClass& B() { return *boleto.Banco()->BancoClass(); }
  // Adds a title to the list of `boleto` and returns a pointer into it; the tests do not delete
  // it. The values here are the ones the expected records spell out (due 1 March 2024, 150.75,
  // number "2" whose digit is "P"), so changing one means changing the literals too.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "2") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("09");
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-01";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Complemento = "Sala 1";
    s->Bairro = "Centro";
    s->Cidade = "Chapeco";
    s->UF = "SC";
    s->CEP = "89800000";
    return t;
  }
  // Generates the whole file in memory, with the titles now in the list, and returns its records
  // without line ends. An exception from the generator is not caught here, so that Mensagem() can
  // read it.
  std::vector<std::string> Remessa(int numero = 5) {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "cresol.rem";
    boleto.GerarRemessaStream(numero, saida);
    return Registros(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Cresol, IdentidadeDosDoisBancos) {
  struct Caso {
    TC tipo;
    const char* classe;
    int numero, digito;
    const char* nome;
    int correspondente, versaoArquivo, versaoLote;
    const char* mora;
  };
  // The accepted interest codes differ by one: "12" for the cooperative on 237 and "012" for 133.
  // The layout versions 84 and 42 of bank 133 come back as "084" and "042" in the CNAB 240
  // headers.
  for (const Caso& k : {Caso{TC::cobBancoCresolSCRS, "TVozuBancoCresolSCRS", 237, 2, "Bradesco", 133, 0, 0, "12"},
                        Caso{TC::cobBancoCresol, "TVozuBancoCresol", 133, 3, "Cresol", 0, 84, 42, "012"}}) {
    Banco(k.tipo);
    EXPECT_EQ(InfoTipoCobranca(k.tipo).Classe, k.classe);
    EXPECT_EQ(B().Numero, k.numero) << k.classe;
    EXPECT_EQ(B().Digito, k.digito) << k.classe;
    EXPECT_EQ(B().Nome, k.nome) << k.classe;
    EXPECT_EQ(B().NumeroCorrespondente, k.correspondente) << k.classe;
    EXPECT_EQ(B().TamanhoMaximoNossoNum, 11) << k.classe;
    EXPECT_EQ(B().TamanhoAgencia, 5) << k.classe;
    EXPECT_EQ(B().TamanhoConta, 7) << k.classe;
    EXPECT_EQ(B().TamanhoCarteira, 2) << k.classe;
    EXPECT_EQ(B().LayoutVersaoArquivo, k.versaoArquivo) << k.classe;
    EXPECT_EQ(B().LayoutVersaoLote, k.versaoLote) << k.classe;
    EXPECT_EQ(B().CodigosMoraAceitos, k.mora) << k.classe;
  }
  // Relies on the loop having ended with bank 133. The cast then shows that its class derives from
  // the SC/RS one, which is how it shares that bank's records.
  EXPECT_NE(dynamic_cast<TVozuBancoCresolSCRS*>(&B()), nullptr) << "133 keeps the SC/RS class";
  EXPECT_EQ(boleto.ObterTipoCobranca(133), TC::cobBancoCresol);
}

TEST_F(Cresol, DigitoDoNossoNumero) {
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* digito;
  };
  // Weights 2 to 7 over carteira and number; rest 1 gives "P", rest 0 gives "0".
  for (TC tipo : {TC::cobBancoCresolSCRS, TC::cobBancoCresol}) {
    Banco(tipo);
    // Weights run 2 to 7 from the right and start over, so the 9 of carteira "09" gets weight 7
    // and adds 63. Number 2 gives 4 + 63 = 67, rest 1, "P"; number 7 gives 14 + 63 = 77, rest 0,
    // "0"; number 1 gives 65, rest 10, and 11 - 10 = 1; number 123 gives 16 + 63 = 79, rest 2, and
    // 11 - 2 = 9. Carteira "9" matches "09" because it is zero-filled to two digits first.
    for (const Caso& k : {Caso{"09", "2", "P"}, Caso{"09", "7", "0"}, Caso{"09", "1", "1"}, Caso{"9", "2", "P"},
                          Caso{"09", "123", "9"}}) {
      TVozuTitulo* t = Titulo(k.nosso);
      t->SetCarteira(k.carteira);
      EXPECT_EQ(B().DigitoNossoNumero(t), k.digito) << k.carteira << "/" << k.nosso;
    }
  }
  EXPECT_EQ(B().TamanhoMaximoNossoNum, 11);
  // Twelve digits exceed the limit of eleven. The number is refused when it is set, inside
  // Titulo(), and not later when a barcode or file is produced.
  EXPECT_THROW(Titulo("123456789012"), std::exception);
}

TEST_F(Cresol, CodigoDeBarrasECamposImpressos) {
  struct Caso {
    TC tipo;
    const char* agencia;
    const char* conta;
    const char* barras;
    const char* nosso;
    const char* cedente;
  };
  // The barcode reads bank 3, currency 1, check digit 1, due factor 4, value 10, then the free
  // field of 25: branch 4, carteira 2, number 11, account 7 and a closing 0. The two banks differ
  // in the bank number, and so in the check digit (9 and 1). The printed number has the carteira
  // in front for 237 and lacks it for 133.
  for (const Caso& k : {
           Caso{TC::cobBancoCresolSCRS, "1234", "1234567", "23799100000000010001234090000000000212345670",
                "09/00000000002-P", "1234-5/1234567-8"},
           Caso{TC::cobBancoCresol, "1234", "1234567", "13391100000000010001234090000000000212345670",
                "00000000002-P", "1234-5/1234567-8"},
           // A branch that is no number counts as 0; an account of eight keeps its last seven.
           Caso{TC::cobBancoCresolSCRS, "1234-5", "12345678", "23796100000000010000000090000000000223456780",
                "09/00000000002-P", "0000-5/12345678-8"},
       }) {
    Banco(k.tipo);
    // Must follow Banco(), which would otherwise put the default branch and account back.
    boleto.Cedente()->SetAgencia(k.agencia);
    boleto.Cedente()->SetConta(k.conta);
    TVozuTitulo* t = Titulo("2");
    t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
    // Ten reais appear in the barcode as cents on ten digits, "0000001000", right after the factor
    // 1000.
    t->SetValorDocumento(Currency::FromDouble(10));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, k.barras);
    // Recomputes the digit at position 5 from the other digits, so a wrong literal in the table
    // above would be noticed too.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), k.nosso);
    EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), k.cedente);
  }
  // Five-digit branches keep their first four.
  for (const auto& [agencia, impresso] : {std::pair{"01234", "1234"}, std::pair{"12345", "1234"}}) {
    // "01234" loses its leading zero, while "12345" loses its last digit; both end as 1234 in
    // barcode positions 20 to 23.
    boleto.Cedente()->SetAgencia(agencia);
    EXPECT_EQ(Pos(boleto.Banco()->ComporCodigoBarras(Titulo("2")), 20, 23), impresso) << agencia;
  }
}

// The outside validator takes each barcode and line of both banks; a digit
// changed in a line is refused, so it judges.
TEST_F(Cresol, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (TC tipo : {TC::cobBancoCresolSCRS, TC::cobBancoCresol}) {
    Banco(tipo);
    for (const char* nosso : {"1", "2", "7", "99999999999"}) {
      // The values reach both ends of the field: one cent, and 99999999.99, which is 9999999999 in
      // cents and fills its ten digits. The number of eleven nines fills its own field in the same
      // way.
      for (const double valor : {0.01, 150.75, 99999999.99}) {
        TVozuTitulo* t = Titulo(nosso);
        t->SetValorDocumento(Currency::FromDouble(valor));
        const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
        // Barcode first, typed line second, so even indexes hold barcodes and odd ones hold lines.
        // The altered sample below depends on this order.
        codigos.push_back(barras);
        codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
      }
    }
  }
  std::string errada = codigos[1];
  // The fourth character stays a digit but changes value: the line starts with 2379, so its 9
  // becomes 8. Without this negative sample, a validator that answered "ok" to everything would
  // pass.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // Stops the test when the answers do not match the codes one to one; the loop below indexes both
  // vectors together.
  ASSERT_EQ(juizo.size(), codigos.size());
  // Ends one short of the last code, which is the altered line and must get the opposite verdict.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(Cresol, Remessa400CabecalhoDetalheEMensagem) {
  struct Caso {
    TC tipo;
    const char* numero;
    const char* nome;
  };
  // 133 keeps the SC/RS records under its own number and name.
  for (const Caso& k : {Caso{TC::cobBancoCresolSCRS, "237", "BRADESCO"}, Caso{TC::cobBancoCresol, "133", "CRESOL"}}) {
    Banco(k.tipo);
    // Without this the second bank's file would also carry the first bank's title, and the record
    // count and sequence numbers would no longer hold.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("2");
    t->PercentualMulta = 2.5;
    t->ValorMoraJuros = 1.5;
    t->DataDesconto = EncodeDate(2024, 2, 25);
    t->ValorDesconto = Currency::FromDouble(3);
    // Two messages add one record of type 2, which carries the second of them in capitals. That
    // makes four records: header, detail, message and trailer.
    t->Mensagem = {"primeira", "Segunda"};
    const std::vector<std::string> r = Remessa(5);
    ASSERT_EQ(r.size(), 4u);
    // The assignor's name is right-aligned: 19 blanks and the 11 letters of COOPERATIVA fill
    // positions 47 to 76, followed by the bank number at 77 and its name up to 94.
    const std::string cabecalho = "01REMESSA01" + Texto("COBRANCA", 15) + "00000000000000123456" +
                                  std::string(19, ' ') + "COOPERATIVA" + k.numero + Texto(k.nome, 15);
    EXPECT_EQ(Pos(r[0], 1, 94), cabecalho) << k.numero;
    // The comparison resumes at 101, so positions 95 to 100 are left unchecked. The remittance
    // number 5 fills 111 to 117 as seven digits.
    EXPECT_EQ(Pos(r[0], 101, 117), std::string(10, ' ') + "0000005");
    EXPECT_EQ(Pos(r[0], 118, 400), std::string(277, ' ') + "000001");
    // Amounts are in cents: 150.75 is "0000000015075" and the interest of 1.5 is "0000000000150".
    // The fine at 66 to 70 is a flag 2 and the rate in hundredths, so 2.5% reads "20250". Texts go
    // out in capitals, and the address line leaves out the complement "Sala 1", which the CNAB 240
    // Q segment does include.
    const std::string detalhe =
        "1" + std::string(19, ' ') + "0" + "009" + "01234" + "1234567" + "8" + Texto("SEU1", 25) + "   " + "2" +
        "0250" + "00000000002" + "P" + std::string(10, ' ') + "2" + std::string(12, ' ') + "2" + "  " + "01" +
        Texto("NF10", 10) + "010324" + "0000000015075" + std::string(8, ' ') + "02" + " " + "200224" + "    " +
        "0000000000150" + "250224" + "0000000000300" + Zeros(13) + Zeros(13) + "01" + "00012345678901" +
        Texto("PAGADOR VERO", 40) + Texto("AV BRASIL 200 CENTRO CHAPECO SC", 40) + std::string(12, ' ') + "89800000" +
        std::string(60, ' ') + "000002";
    EXPECT_EQ(r[1], detalhe) << k.numero;
    // The message record repeats carteira, branch, account and number with its digit at positions
    // 367 to 394, just before its own sequence number 000003.
    const std::string mensagem = "2" + Texto("SEGUNDA", 80) + std::string(240, ' ') + Zeros(38) + std::string(7, ' ') +
                                 "009" + "01234" + "1234567" + "8" + "00000000002" + "P" + "000003";
    EXPECT_EQ(r[2], mensagem) << k.numero;
    EXPECT_EQ(r[3], "9" + std::string(393, ' ') + "000004");
  }
}

TEST_F(Cresol, Remessa400CamposDoTitulo) {
  Banco(TC::cobBancoCresolSCRS);
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> preparar;
    int de, ate;
    const char* esperado;
  };
  // Each case changes one title and checks one slice of the detail record, by positions counted
  // from 1 with both ends included. The kind of document is trimmed before it is looked up, but
  // case matters: " DM " becomes 02, while "dm" finds no code and goes out as its first two
  // letters in capitals.
  const Caso casos[] = {
      {"multa 2,5%", [](TVozuTitulo* t) { t->PercentualMulta = 2.5; }, 66, 70, "20250"},
      {"multa fixa 5 em 100", [](TVozuTitulo* t) {
         // A fixed fine is converted to a rate of the title's value: 5 on 100 is 5%, written as
         // flag 2 and "0500".
         t->MultaValorFixo = true;
         t->PercentualMulta = 5;
         t->SetValorDocumento(Currency::FromDouble(100));
       }, 66, 70, "20500"},
      {"multa fixa sem valor", [](TVozuTitulo* t) {
         // With a value of zero there is nothing to take a rate of. The rate is written as 0000
         // instead of dividing by zero, and the flag 2 stays.
         t->MultaValorFixo = true;
         t->PercentualMulta = 5;
         t->SetValorDocumento(Currency{});
       }, 66, 70, "20000"},
      {"sem multa", [](TVozuTitulo*) {}, 66, 70, "00000"},
      {"espécie com brancos", [](TVozuTitulo* t) { t->EspecieDoc = " DM "; }, 148, 149, "02"},
      {"espécie minúscula", [](TVozuTitulo* t) { t->EspecieDoc = "dm"; }, 148, 149, "DM"},
      {"espécie sem código", [](TVozuTitulo* t) { t->EspecieDoc = "DMI"; }, 148, 149, "DM"},
      {"espécie OU", [](TVozuTitulo* t) { t->EspecieDoc = "OU"; }, 148, 149, "99"},
      {"espécie DAM", [](TVozuTitulo* t) { t->EspecieDoc = "DAM"; }, 148, 149, "28"},
      {"CEP como está", [](TVozuTitulo* t) { t->Sacado()->CEP = "12345-678"; }, 327, 334, "12345-67"},
      {"desconto de 1999", [](TVozuTitulo* t) { t->DataDesconto = EncodeDate(1999, 12, 31); }, 174, 179, "000000"},
      {"baixar", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 109, 110, "02"},
      {"alterar valor", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; }, 109,
       110, "20"},
      {"outras", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias; }, 109, 110,
       "31"},
      {"carteira do banco", [](TVozuTitulo* t) { t->CarteiraEnvio = TVozuCarteiraEnvio::tceBanco; }, 93, 93, "1"},
      {"pessoa jurídica", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pJuridica; }, 219, 220, "02"},
  };
  for (const Caso& k : casos) {
    // Keeps the file at one title, so r[1] is the detail just prepared and the three records are
    // header, detail and trailer.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("2");
    k.preparar(t);
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 3u) << k.nome;
    EXPECT_EQ(r[1].size(), 400u) << k.nome;
    EXPECT_EQ(Pos(r[1], k.de, k.ate), k.esperado) << k.nome;
  }
  // An issuing bank with no number yet: zeros and digit 0.
  boleto.ListadeBoletos()->Clear();
  // With the bank issuing, a number of zero means it has not been given yet. Positions 71 to 82
  // then hold eleven zeros and a digit of 0, not the digit that the modulus 11 rule would give.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  Titulo("0");
  EXPECT_EQ(Pos(Remessa()[1], 71, 82), Zeros(12));
  // The remittance number keeps its first seven digits.
  EXPECT_EQ(Pos(Remessa(12345678)[0], 111, 117), "1234567");
}

TEST_F(Cresol, SCRSNaoGeraCNAB240) {
  Banco(TC::cobBancoCresolSCRS, L::c240);
  Titulo();
  // The refusal comes as an exception while the file is being generated, so the wording is part of
  // what callers see.
  EXPECT_EQ(Mensagem([&] { Remessa(); }), "CNAB 240 não implementado para esse Banco!");
}

TEST_F(Cresol, Remessa240SegmentosPQR) {
  Banco(TC::cobBancoCresol, L::c240);
  TVozuTitulo* t = Titulo("2");
  t->PercentualMulta = 2;
  // Returns the file header and the batch header together. The bank's name is swapped for the
  // longer one while they are built and must be back afterwards, since other records print it.
  const std::string cabecalho = B().MontarHeaderRemessa240(7);
  EXPECT_EQ(B().Nome, "Cresol") << "the name is the headers' only";
  const std::vector<std::string> h = Registros(cabecalho);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(Pos(h[0], 1, 3), "133");
  // The name has 19 letters but 21 bytes, because Ç and Ã take two bytes each in UTF-8. Byte
  // offsets after it therefore run two ahead: position 164 is found at offset 165 and not 163.
  EXPECT_EQ(h[0].substr(102, 21), "CRESOL CONFEDERAÇÃO");
  EXPECT_EQ(h[0].substr(165, 3), "084") << "after the two two-byte letters of the name";
  EXPECT_EQ(Pos(h[1], 14, 16), "042");

  const std::vector<std::string> s = Registros(B().MontarDetalheRemessa240(t));
  ASSERT_EQ(s.size(), 3u);
  // The account is zero-filled to twelve digits, and the number and its digit "P" share positions
  // 46 to 57. Dates have four-digit years here. With no interest and no discount set, their codes,
  // dates and amounts are zeros, and "3" followed by "00" at 221 to 223 stands where no protest is
  // asked.
  const std::string p = std::string("133") + "0001" + "3" + "00001" + "P" + " " + "01" + "01234" + "0" +
                        "000001234567" + "8" + " " + "00000000" + "00000000002P" + "0" + "0" + "0" + "2" + "2" +
                        Texto("NF10", 15) + "01032024" + "000000000015075" + "00000" + " " + "02" + "N" + "20022024" +
                        "0" + "00000000" + Zeros(15) + "0" + "00000000" + Zeros(15) + Zeros(15) + Zeros(15) +
                        Texto("SEU1", 25) + "3" + "00" + "0" + "   " + "09" + Zeros(11);
  EXPECT_EQ(s[0], p);
  // Names keep their case in this segment, unlike in the CNAB 400 detail. The tax number is
  // reduced to digits and zero-filled to fifteen, after the kind of person.
  const std::string q = std::string("133") + "0001" + "3" + "00002" + "Q" + " " + "01" + "1" + "000012345678901" +
                        Texto("Pagador Vero", 40) + Texto("Av Brasil 200 Sala 1", 40) + Texto("Centro", 15) +
                        "89800000" + Texto("Chapeco", 15) + "SC" + "0" + Zeros(15) + std::string(40, ' ') + "000" +
                        std::string(28, ' ');
  EXPECT_EQ(s[1], q);
  // Written because the title has a fine. The fine's date is 2 March, one day after the due date,
  // and 2% reads "000000000000200", in hundredths. The zero groups before it are discounts that
  // this title does not have.
  const std::string r = std::string("133") + "0001" + "3" + "00003" + "R" + " " + "01" + "0" + Zeros(8) + Zeros(15) +
                        "0" + Zeros(8) + Zeros(15) + "2" + "02032024" + "000000000000200" + std::string(110, ' ') +
                        Zeros(8) + "000" + "00000" + " " + Zeros(12) + "  " + "0" + std::string(9, ' ');
  EXPECT_EQ(s[2], r);
  EXPECT_EQ(B().QtdeDetalhesLote, 3);
  // Without fine nor second discount: P and Q only, numbered on.
  t->PercentualMulta = 0;
  // The segment counter lives in the bank object and runs on across titles. After P, Q and R took
  // 1 to 3, the next P gets 00004 and the count ends at 5.
  const std::vector<std::string> s2 = Registros(B().MontarDetalheRemessa240(t));
  ASSERT_EQ(s2.size(), 2u);
  EXPECT_EQ(Pos(s2[0], 9, 13), "00004");
  EXPECT_EQ(B().QtdeDetalhesLote, 5);
}

TEST_F(Cresol, Remessa240CamposDoTitulo) {
  Banco(TC::cobBancoCresol, L::c240);
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> preparar;
    int de, ate;
    const char* esperado;
  };
  // Protest is a code and two digits: 5 days give "105", and 120 days keep their first two digits,
  // "112". The kind of document is not trimmed in this layout, so " DM" falls to 99 where CNAB 400
  // finds 02. A number of zero gives twelve zeros, with no digit worked out, while 123 ends in its
  // digit 9.
  const Caso casos[] = {
      {"protesto 5 dias", [](TVozuTitulo* t) { t->SetDiasDeProtesto(5); }, 221, 223, "105"},
      {"sem protesto", [](TVozuTitulo*) {}, 221, 223, "300"},
      {"protesto 120 dias", [](TVozuTitulo* t) { t->SetDiasDeProtesto(120); }, 221, 223, "112"},
      {"DMI", [](TVozuTitulo* t) { t->EspecieDoc = "DMI"; }, 107, 108, "02"},
      {"BDP", [](TVozuTitulo* t) { t->EspecieDoc = "BDP"; }, 107, 108, "32"},
      {"DM com branco", [](TVozuTitulo* t) { t->EspecieDoc = " DM"; }, 107, 108, "99"},
      {"juros ao mês", [](TVozuTitulo* t) {
         // The rate code needs an interest amount as well; a title without interest carries "0" at
         // this position, as the full P segment in the previous test shows.
         t->ValorMoraJuros = 1.5;
         t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
       }, 118, 118, "2"},
      {"desconto sem data", [](TVozuTitulo* t) { t->ValorDesconto = Currency::FromDouble(1); }, 143, 150, "00000000"},
      {"nosso número zerado", [](TVozuTitulo* t) { t->SetNossoNumero("0"); }, 46, 57, "000000000000"},
      {"nosso número 123", [](TVozuTitulo* t) { t->SetNossoNumero("123"); }, 46, 57, "000000001239"},
      {"banco emite", [](TVozuTitulo*) {}, 61, 61, "2"},
      {"abatimento", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaConcederAbatimento; }, 16, 17,
       "04"},
      {"alterar valor registra", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; },
       16, 17, "01"},
      {"cancelar protesto", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtesto; },
       16, 17, "11"},
  };
  // No clearing is needed here: the title is handed straight to the segment builder, so earlier
  // titles in the list do not enter the result.
  for (const Caso& k : casos) {
    TVozuTitulo* t = Titulo("2");
    k.preparar(t);
    const std::string p = Registros(B().MontarDetalheRemessa240(t))[0];
    EXPECT_EQ(p.size(), 240u) << k.nome;
    EXPECT_EQ(Pos(p, k.de, k.ate), k.esperado) << k.nome;
  }
  // The payer's kind follows the length of the tax number.
  TVozuTitulo* t = Titulo("2");
  t->Sacado()->CNPJCPF = "12.345.678/0001-95";
  // Fourteen digits make the payer a company, so the kind is 2 even though Titulo() set a natural
  // person. Building the segment also stores that in the title, as the next check shows.
  EXPECT_EQ(Pos(Registros(B().MontarDetalheRemessa240(t))[1], 18, 33), "2012345678000195");
  EXPECT_EQ(t->Sacado()->Pessoa, TVozuPessoa::pJuridica);
  // Interest with no code to send: refused before any segment is counted.
  t->ValorMoraJuros = 1;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  const int antes = B().QtdeDetalhesLote;
  // The check runs before the counter moves. A caller that catches the error can go on with the
  // next title without a gap in the segment numbers.
  EXPECT_EQ(Mensagem([&] { B().MontarDetalheRemessa240(t); }), "Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !");
  EXPECT_EQ(B().QtdeDetalhesLote, antes);
}

TEST_F(Cresol, OcorrenciasPorLayout) {
  Banco(TC::cobBancoCresol);
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDoTipo;
    const char* texto;
  };
  // Each case goes from code to type, then from the type to code and text. The way back need not
  // give the same code: in CNAB 240 both 20 and 46 lead to one type whose code is 46, and in CNAB
  // 400 the codes 99 and 46 become the general type, whose code comes back as "02".
  for (const Caso& k : {
           Caso{L::c400, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46",
                "46-Instrução para Cancelar Protesto Confirmada"},
           Caso{L::c240, 46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46",
                "46-Instrução para Cancelar Protesto Confirmada"},
           Caso{L::c400, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
                "20-Confirmação Recebimento Instrução Sustação de Protesto"},
           Caso{L::c400, 46, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 48, T::toRemessaTransferenciaCarteira, "48",
                "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
           Caso{L::c400, 25, T::toRetornoProtestoImediatoFalencia, "25",
                "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
           Caso{L::c240, 25, T::toRetornoBaixaPorProtesto, "25", "25-Protestado e Baixado"},
           Caso{L::c240, 47, T::toRetornoProtestoImediatoFalencia, "47",
                "47-Instrução para Protesto para Fins Falimentares Confirmada"},
           Caso{L::c400, 10, T::toRetornoBaixadoInstAgencia, "10", "10-Baixado Conforme Instruções da Agência"},
           Caso{L::c400, 74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74",
                "74-Confirmação Pedido de Exclusão de Negatativação"},
           Caso{L::c240, 73, T::toRetornoConfirmacaoRecebPedidoNegativacao, "73",
                "73-Confirmação Recebimento Pedido de Negativação"},
       }) {
    // Must be set before the three calls, because the layout picks the table. Code 25, for
    // instance, is a bankruptcy protest in CNAB 400 and a write-off after protest in CNAB 240.
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(B().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(B().CodigoDoTipoOcorrencia(k.tipo), k.codigoDoTipo) << k.codigo;
    EXPECT_EQ(B().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  boleto.LayoutRemessa = L::c240;
  // This type has code 10 in CNAB 400 but none of its own in CNAB 240, where the answer falls back
  // to "02".
  EXPECT_EQ(B().CodigoDoTipoOcorrencia(T::toRetornoBaixadoInstAgencia), "02");

  struct Remessa {
    int codigo;
    T tipo;
  };
  // Checked with CNAB 240 still set. Code 20 has no entry of its own and falls back to
  // registration, like code 1.
  for (const Remessa& k : {Remessa{1, T::toRemessaRegistrar}, Remessa{20, T::toRemessaRegistrar},
                           Remessa{2, T::toRemessaBaixar}, Remessa{3, T::toRemessaProtestoFinsFalimentares},
                           Remessa{22, T::toRemessaTransfCessaoCreditoIDProd10},
                           Remessa{68, T::toRemessaAcertarRateioCredito}, Remessa{69, T::toRemessaCancelarRateioCredito},
                           Remessa{31, T::toRemessaOutrasOcorrencias}})
    EXPECT_EQ(B().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

TEST_F(Cresol, TextosDosMotivos) {
  Banco(TC::cobBancoCresolSCRS);
  struct Caso {
    T tipo;
    const char* codigo;
    const char* texto;
  };
  // The type chooses the table, then the code is looked up in it, so "00" is known for a
  // settlement in a registry and unknown for an entry there. One digit is zero-filled ("1" becomes
  // "01"), an empty code becomes "00", and letters are case-sensitive ("a4" is not "A4"). A known
  // code is mostly joined to its text by a bare hyphen, a fallback by " - ". Texts are compared
  // byte for byte, spelling included, so an edit in the bank's tables must be repeated here.
  for (const Caso& k : {
           Caso{T::toRetornoRegistroRecusado, "A4", "A4-Sacado DDA"},
           Caso{T::toRetornoRegistroRecusado, "a4", "a4 - Outros Motivos"},
           Caso{T::toRetornoRegistroConfirmado, "00", "00-Ocorrência aceita, entrada confirmada"},
           Caso{T::toRetornoComandoRecusado, "1", "01-Código do Banco Inválido"},
           Caso{T::toRetornoRegistroRecusado, "73", "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
           Caso{T::toRetornoRegistroRecusado, "", "00 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, "20", "20 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, "0", "00-Ocorrência aceita, liquidação normal"},
           Caso{T::toRetornoLiquidado, "X5", "X5 - Outros Motivos"},
           Caso{T::toRetornoBaixadoViaArquivo, "34", "34-Liqudado Office Banking"},
           Caso{T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
           Caso{T::toRetornoBaixaRejeitada, "70", "70 - Outros Motivos"},
           Caso{T::toRetornoBaixaRejeitada, "07", "07-Agencia\\Conta\\Digito invalidos"},
           Caso{T::toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
           Caso{T::toRetornoOcorrenciasDoSacado, "117", "11 - Outros Motivos"},
           Caso{T::toRetornoOcorrenciasDoSacado, "M2", "M2-Não reconhecimento da dívida pelo sacado"},
           Caso{T::toRetornoLiquidadoEmCartorio, "00", "00-Ocorrência aceita, liquidação em cartório"},
           Caso{T::toRetornoEntradaEmCartorio, "00", "00 - Outros Motivos"},
           Caso{T::toRetornoEntradaEmCartorio, "G3", "G3-Título aceito: rasurado ou rasgado"},
           Caso{T::toRetornoDebitoTarifas, "20", "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
           Caso{T::toRetornoRecebimentoInstrucaoProtestar, "A", "A-Aceito"},
           Caso{T::toRetornoExclusaoNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
           Caso{T::toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
           Caso{T::toRetornoOcorrenciaInfOutrosMotivos, "N5", "N5-Diversos"},
           Caso{T::toRetornoOutrasOcorrencias, "5", "05 - Motivos não identificados"},
           Caso{T::toRetornoOutrasOcorrencias, "", "00 - Motivos não identificados"},
       })
    EXPECT_EQ(B().DescricaoMotivoRejeicaoTexto(k.tipo, k.codigo), k.texto) << k.codigo;
  // The form that takes a number returns an empty text; descriptions come from the form that takes
  // the code as text.
  EXPECT_EQ(B().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 1), "");
}

// A CNAB 400 return of the SC/RS layout, lines of 400 characters.
struct TRetorno400 {
  std::string cabecalho = Texto("02RETORNO01COBRANCA", 400);
  // Kept apart from the header so that a test can alter one record, or add one of another type,
  // before Linhas() puts the file together.
  std::vector<std::string> detalhes;
  explicit TRetorno400(const char* banco) {
    // The values match what Banco() sets: the agreement 123456 zero-filled to twenty, and further
    // down the same tax number, branch and account. A file built with no changes thus passes the
    // assignor checks.
    Por(cabecalho, 27, "00000000000000123456");
    Por(cabecalho, 47, "COOPERATIVA RETORNO");
    Por(cabecalho, 77, banco);
    Por(cabecalho, 95, "050324");
    Por(cabecalho, 109, "00042");
    Por(cabecalho, 380, "060324");
  }
  // Returns the stored record so that a test can overwrite positions in it. Use the reference at
  // once: the next push_back into `detalhes` may move the strings and leave it dangling.
  std::string& Detalhe(const char* ocorrencia, const char* nosso) {
    std::string l = Texto("1", 400);
    Por(l, 2, "02" "12345678000195");
    // Fills 22 to 37 in one go, as adjacent literals join: carteira at 22, branch at 25, account
    // at 30 and its digit at 37. Tests that change the branch or account count on these offsets.
    Por(l, 22, "009" "01234" "1234567" "8");
    Por(l, 38, "SEU1");
    Por(l, 71, nosso);
    Por(l, 109, ocorrencia);
    Por(l, 111, "040324" "NF10      ");
    Por(l, 147, "010324" "0000000015075");
    Por(l, 176, "0000000000250");
    // The amount received, 151.75, at 254 and the interest, 1.00, at 267. They agree with the
    // title's 150.75.
    Por(l, 254, "0000000015175" "0000000000100");
    Por(l, 296, "060324");
    // Room for five reason codes of two characters. Ten zeros give a single reason, "00".
    Por(l, 319, "0000000000");
    detalhes.push_back(l);
    return detalhes.back();
  }
  // Builds a new vector with header, details in the order they were added, and trailer, so the
  // object can be changed and asked again.
  std::vector<std::string> Linhas() const {
    std::vector<std::string> r{cabecalho};
    r.insert(r.end(), detalhes.begin(), detalhes.end());
    r.push_back(Texto("9", 400));
    return r;
  }
};

TEST_F(Cresol, Retorno400) {
  Banco(TC::cobBancoCresolSCRS);
  boleto.ListadeBoletos()->Clear();
  TRetorno400 arquivo{"237"};
  arquivo.Detalhe("02", "00000000002");
  // Splits into "00", blank, "01", "00", "00". The blank pair and the later zeros are dropped,
  // which leaves the first "00" and "01".
  Por(arquivo.Detalhe("03", "00000000003"), 319, "00  01");
  // A record of type 2 between the details must be passed over: five records go in and four titles
  // are expected.
  arquivo.detalhes.push_back(Texto("2", 400));
  // For occurrence 19 the reason is the single character at 295, not the pairs at 319. "D" is thus
  // expected as the reason, with its own text.
  Por(arquivo.Detalhe("19", "00000000004"), 295, "D");
  // Overwrites the due date at 147 to 152 and leaves the value that follows it at 153 alone.
  Por(arquivo.Detalhe("06", "00000000005"), 147, "000000");
  B().ProcessarRetorno400(arquivo.Linhas());

  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 5));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2024, 3, 6));
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000000002");
  EXPECT_EQ(t->Carteira(), "09");
  EXPECT_EQ(Trim(t->SeuNumero), "SEU1");
  EXPECT_EQ(Trim(t->NumeroDocumento), "NF10");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2024, 3, 4));
  EXPECT_EQ(t->Vencimento(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(151.75));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
  EXPECT_EQ(t->DataCredito, EncodeDate(2024, 3, 6));
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"00-Ocorrência aceita, entrada confirmada"}));

  t = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00", "01"}));
  // The same "00" reads "Sem Motivo" under occurrence 03, while occurrences 02 and 06 have their
  // own text for it.
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Sem Motivo", "01-Código do Banco Inválido"}));
  t = boleto.ListadeBoletos()->GetObject(2);
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"D"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"D - Desprezado"}));
  t = boleto.ListadeBoletos()->GetObject(3);
  // Compares with the due date of a newly created title instead of a literal, so the test follows
  // whatever default the title class has.
  EXPECT_EQ(t->Vencimento(), TVidoZizave().CriarTituloNaLista()->Vencimento()) << "a due date of zeros is not read";
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"00-Ocorrência aceita, liquidação normal"}));
}

TEST_F(Cresol, Retorno400RecusaOutroBancoOuCedente) {
  struct Caso {
    TC tipo;
    const char* banco;
    std::function<void(TRetorno400&)> mudar;
    const char* erro;
  };
  // The first two cases swap the bank numbers, the third alters the agreement in the header and
  // the last the account in the first detail. The bank error begins with the return file's name,
  // joined with no space, hence "ret.txtnão".
  for (const Caso& k : {
           Caso{TC::cobBancoCresolSCRS, "133", [](TRetorno400&) {}, "ret.txtnão é um arquivo de retorno do Bradesco"},
           Caso{TC::cobBancoCresol, "237", [](TRetorno400&) {}, "ret.txtnão é um arquivo de retorno do Cresol"},
           Caso{TC::cobBancoCresol, "133", [](TRetorno400& a) { Por(a.cabecalho, 27, "00000000000000654321"); },
                "Código da Empresa do arquivo inválido"},
           Caso{TC::cobBancoCresolSCRS, "237", [](TRetorno400& a) { Por(a.detalhes[0], 30, "7654321"); },
                "Agencia: 01234 \\ Conta: 7654321 do arquivo não correspondem aos dados do Cedente!"},
       }) {
    Banco(k.tipo);
    boleto.NomeArqRetorno = "ret.txt";
    TRetorno400 arquivo{k.banco};
    arquivo.Detalhe("02", "00000000002");
    // Runs after the detail was added, because one of the cases writes into detalhes[0].
    k.mudar(arquivo);
    EXPECT_EQ(Mensagem([&] { B().ProcessarRetorno400(arquivo.Linhas()); }), k.erro);
  }
  // Reading the assignor from the file takes what the file says.
  Banco(TC::cobBancoCresol);
  // With this flag the file's assignor data replace the current ones, so the differing branch,
  // account and tax number that would be refused above are accepted.
  boleto.LeCedenteRetorno = true;
  TRetorno400 arquivo{"133"};
  Por(arquivo.Detalhe("02", "00000000002"), 25, "09876" "7654321" "3");
  // Kind "11" marks a natural person, and the last eleven of the fourteen digits are the CPF
  // expected below.
  Por(arquivo.detalhes[0], 2, "11" "00012345678909");
  B().ProcessarRetorno400(arquivo.Linhas());
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(OnlyNumber(c->CNPJCPF()), "12345678909");
  EXPECT_EQ(c->Nome, "COOPERATIVA RETORNO");
  EXPECT_EQ(c->Agencia(), "09876");
  // In this record the account follows the branch directly, with no place for a branch digit. The
  // "5" set by Banco() is replaced by "0".
  EXPECT_EQ(c->AgenciaDigito, "0");
  EXPECT_EQ(c->Conta(), "7654321");
  EXPECT_EQ(c->ContaDigito, "3");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
}

// Header and trailer only: the trailer stands where the first detail is
// read, its blank account is not compared, and the list is emptied.
TEST_F(Cresol, Retorno400SemDetalhes) {
  Banco(TC::cobBancoCresolSCRS);
  // Set to the opposite of what is expected, so the later check proves that the read changed it.
  // The title added next does the same for the emptied list.
  boleto.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  Titulo();
  B().ProcessarRetorno400(TRetorno400{"237"}.Linhas());
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
}

// A CNAB 240 return of 133.
struct TRetorno240 {
  // Holds the file header at index 0 and the batch header at index 1, then the segments in the
  // order a test adds them. Trailers are left to Fechado().
  std::vector<std::string> linhas;
  explicit TRetorno240(const char* tipoInscricao = "2", const char* inscricao = "12345678000195") {
    std::string h = Texto("13300000", 240);
    Por(h, 18, tipoInscricao);
    Por(h, 19, inscricao);
    Por(h, 33, Texto("123456", 20));
    // Branch at 53, its digit at 58, the account zero-filled to twelve at 59 and its digit at 71.
    // Unlike the CNAB 400 detail, this header does carry a branch digit.
    Por(h, 53, "01234" "5" "000001234567" "8");
    Por(h, 73, "COOPERATIVA RETORNO");
    Por(h, 144, "05032024");
    Por(h, 158, "000007");
    linhas.push_back(h);
    linhas.push_back(Texto("13300011R01", 240));
  }
  // Adds the segment that opens a title and returns it for further changes. As with Detalhe(), the
  // reference holds until the next record is added. The sequence number is fixed at 00001, so
  // several titles in one file repeat it.
  std::string& T(const char* ocorrencia, const char* nosso, const char* carac) {
    std::string l = Texto("13300013", 240);
    Por(l, 9, "00001" "T" " ");
    Por(l, 16, ocorrencia);
    Por(l, 38, nosso);
    Por(l, 58, carac);
    Por(l, 59, Texto("NF10", 15) + "01032024" + "000000000015075");
    Por(l, 106, "SEU1");
    Por(l, 199, "000000000000250");
    // Five reason codes of two characters again, here at 214 to 223.
    Por(l, 214, "0000000000");
    linhas.push_back(l);
    return linhas.back();
  }
  // Adds the segment with the money side of the title opened just before it: interest 1.00 at 18,
  // amount received 151.75 at 78, then the occurrence date and the credit date from 138.
  void U() {
    std::string l = Texto("13300013", 240);
    Por(l, 9, "00002" "U" " " "06" "000000000000100");
    Por(l, 78, "000000000015175");
    Por(l, 138, "04032024" "05032024");
    linhas.push_back(l);
  }
  // Closes a copy with the batch and file trailers. `linhas` itself stays open, so a test may go
  // on adding segments afterwards.
  std::vector<std::string> Fechado() const {
    std::vector<std::string> r = linhas;
    r.push_back(Texto("13300015", 240));
    r.push_back(Texto("13399999", 240));
    return r;
  }
};

TEST_F(Cresol, Retorno240) {
  Banco(TC::cobBancoCresol, L::c240);
  boleto.ListadeBoletos()->Clear();
  TRetorno240 arquivo;
  arquivo.U();  // before any T: nobody's
  // Splits into "00", blank, "A1", "00", "03". In this layout the leading "00" is dropped as well,
  // which leaves "A1" and "03" in the title.
  Por(arquivo.T("06", "00000000002", "2"), 214, "00  A10003");
  arquivo.U();
  // Has no U after it, so this title is read from its T alone. Its characteristic "6" is not a
  // known one, and the title keeps the value a new title has.
  arquivo.T("99", "00000000003", "6");
  B().ProcessarRetorno240(arquivo.Fechado());

  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 5));
  EXPECT_EQ(boleto.NumeroArquivo, 7);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000000002");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcVinculada);
  EXPECT_EQ(Trim(t->NumeroDocumento), "NF10");
  EXPECT_EQ(Trim(t->SeuNumero), "SEU1");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(151.75));
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2024, 3, 4));
  EXPECT_EQ(t->DataCredito, EncodeDate(2024, 3, 5));
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"A1", "03"}));
  // One entry per reason, though empty: the two lists must stay the same length, since readers
  // pair them by index.
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"", ""}));
  t = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(t->CaracTitulo, TVidoZizave().CriarTituloNaLista()->CaracTitulo);

  // A characteristic that is no number stops the read; the titles before stay.
  TRetorno240 ruim;
  ruim.T("02", "00000000002", "1");
  ruim.T("02", "00000000003", " ");
  EXPECT_THROW(B().ProcessarRetorno240(ruim.Fechado()), std::exception);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
}

TEST_F(Cresol, Retorno240Cedente) {
  Banco(TC::cobBancoCresol, L::c240);
  // Same bank but another tax number, so the bank check passes and the assignor check is the one
  // that refuses.
  TRetorno240 outro{"2", "99999999000191"};
  EXPECT_EQ(Mensagem([&] { B().ProcessarRetorno240(outro.Fechado()); }),
            "CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  TRetorno240 banco;
  // Changes positions 1 to 3 of the file header. No return file name is set in this test, so the
  // error starts straight with "não".
  Por(banco.linhas[0], 1, "237");
  EXPECT_EQ(Mensagem([&] { B().ProcessarRetorno240(banco.Fechado()); }), "não é um arquivo de retorno do Cresol");

  // Kind 1 reads the CPF from 22-32, and the assignor is taken from the file.
  boleto.LeCedenteRetorno = true;
  // The number sits at 19 to 32 with three leading zeros, so reading 22 to 32 gives exactly the
  // eleven digits of the CPF.
  TRetorno240 cpf{"1", "00012345678909"};
  B().ProcessarRetorno240(cpf.Fechado());
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(OnlyNumber(c->CNPJCPF()), "12345678909");
  EXPECT_EQ(c->Nome, "COOPERATIVA RETORNO");
  // The field in the file is twenty wide; the blanks that fill it must be gone from the stored
  // agreement.
  EXPECT_EQ(c->Convenio, "123456");
  EXPECT_EQ(c->Agencia(), "01234");
  EXPECT_EQ(c->AgenciaDigito, "5");
  EXPECT_EQ(c->Conta(), "1234567") << "through the account setter";
  EXPECT_EQ(c->ContaDigito, "8");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
}

}  // namespace
}  // namespace vero::boleto::teste
