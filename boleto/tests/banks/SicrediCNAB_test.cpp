// Sicredi (748) CNAB files: every record of the CNAB 400 and 240
// remittances checked position by position, remittances read back through
// returns built from them, the return readers' own rules, and the return
// files of the index.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSicredi.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::TDateTime;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TS = TVozuBancoSicredi;

// Holds Sicredi's remittance writers and return readers to the same facts from both sides. A
// fixture configures an assignor and builds titles, Remessa writes the list to text, and the
// fields are compared with literals by position. RetornoDe400 and RetornoDe240 turn written
// records into return lines, so that Ler can show which values survive the trip, while other
// return lines are made by hand for the readers' own rules. Reading replaces the title list, so
// expected values are copied out before Ler. The readers must also leave TamanhoMaximoNossoNum at
// 5, even when they fail.
const std::string kCNPJ = "12345678000195";

// CPF (11) or CNPJ (14) check digits by modulo 11.
bool DocumentoValido(const std::string& numero) {
  // An empty string passes this test and is stopped by the next one, which finds no differing
  // character in it.
  if (numero.find_first_not_of("0123456789") != std::string::npos) return false;
  // One digit repeated passes the sums but is no number.
  if (numero.find_first_not_of(numero[0]) == std::string::npos) return false;
  const bool cpf = numero.size() == 11;
  // Computes the check digit from the first n digits, going from right to left with weights that
  // start at 2. The second check digit is computed with the first one included.
  auto digito = [&](size_t n) {
    int soma = 0, peso = 2;
    for (size_t i = n; i-- > 0;) {
      soma += (numero[i] - '0') * peso;
      // For a CPF the weight keeps rising, up to 11 for the second digit. For a CNPJ it returns to
      // 2 after 9.
      peso = cpf ? peso + 1 : (peso == 9 ? 2 : peso + 1);
    }
    const int r = soma % 11;
    // Remainders 0 and 1 give digit 0, since 11 - r would need two characters. For kCNPJ the first
    // sum is 222, remainder 2, digit 9, and the second is 237, remainder 6, digit 5, which matches
    // its ending 95.
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  };
  const size_t n = numero.size();
  // The length is tested first, so short-circuiting keeps n - 2 from wrapping around on a
  // one-character string.
  return (n == 11 || n == 14) && digito(n - 2) == numero[n - 2] && digito(n - 1) == numero[n - 1];
}

class SicrediCNAB : public ::testing::Test {
 protected:
  // The return checks compare the assignor's data with the file, so these values reappear in the
  // expected headers and error texts. Modalidade chooses the 400 variant: 1 gives letter A, and a
  // test that wants variant C sets 3.
  SicrediCNAB() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSicred);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperado de Teste";
    c->SetCNPJCPF(kCNPJ);
    c->SetAgencia("0100");
    c->AgenciaDigito = "05";
    c->CodigoCedente = "12345";
    c->SetConta("67890");
    c->ContaDigito = "3";
    c->DigitoVerificadorAgenciaConta = "7";
    c->Modalidade = "1";
  }
  // The unchecked cast also stays valid after the bank class is replaced by SicrediQueFalha,
  // because that class derives from TS.
  TS& Banco() { return *static_cast<TS*>(boleto.Banco()->BancoClass()); }
  // The payer is chosen to exercise the writers: accents that must be stripped, a CPF and a postal
  // code with punctuation that must be removed, and an address that fills its 40 positions exactly
  // in variant A.
  TVozuTitulo* Titulo(const std::string& nossoNumero) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "DOC-" + nossoNumero;
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(1234.56));
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "José da Conceição";
    s->CNPJCPF = "123.456.789-09";
    s->Pessoa = TVozuPessoa::pFisica;
    s->Logradouro = "Rua das Flores";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->Cidade = "Porto Alegre";
    s->UF = "RS";
    s->CEP = "90010-120";
    return t;
  }
  // The list is left as it is, so a test can add a title and write again. The 7 comes back in the
  // headers as the file number.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "sicredi.crm";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Replaces the titles held by boleto with those read. Pointers obtained from Titulo must not be
  // used after this call; take titles from the list again.
  void Ler(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

// ---- CNAB 400 remittance -------------------------------------------------

TEST_F(SicrediCNAB, Remessa400VarianteAComTodosOsRegistros) {
  boleto.Cedente()->PIX()->Chave = "chave@pix.com.br";
  TVozuTitulo* t = Titulo("123");
  t->SeuNumero = "SEU-1";
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->SetCodigoMora("2");
  t->ValorMoraJuros = 1.5;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  t->PercentualMulta = 2.5;
  t->ValorDescontoDiario = Currency::FromDouble(0.75);
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorDesconto = Currency::FromDouble(10);
  t->DataDesconto = EncodeDate(2025, 3, 1);
  t->ValorAbatimento = Currency::FromDouble(3.21);
  t->EspecieDoc = "NP";
  // Five days after the due date of 10 March, which becomes 0605 at positions 157-160: the
  // instruction 06 followed by the days.
  t->SetDataProtesto(EncodeDate(2025, 3, 15));
  t->Mensagem = {"primeira linha", "segunda"};
  // Five lines, one more than a 5E record holds, so that a second record is needed.
  t->Informativo = {"i1", "i2", "i3", "i4", "i5"};
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->NomeAvalista = "Avalista Ltda";
  a->CNPJCPF = "11.222.333/0001-81";
  a->Logradouro = "Av. Brasil";
  a->Numero = "500";
  a->Bairro = "Bela Vista";
  a->Complemento = "sala 2";
  a->Cidade = "São Paulo";
  a->UF = "SP";
  a->CEP = "01310-100";
  t->ValorDesconto2 = Currency::FromDouble(4);
  t->DataDesconto2 = EncodeDate(2025, 3, 5);
  t->GetQrCode()->emv = "000201";
  t->GetQrCode()->txId = "TXID123";

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 9u);  // header, 1, 2, 5E, 5E, 6, 7, 8, trailer
  // The sequence number runs through the whole file, headers and trailer included. Building it as
  // five zeros and one digit is enough while there are fewer than ten records.
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].size(), 400u) << i;
    EXPECT_EQ(r[i], vero::rtl::UpperCase(r[i])) << i;
    EXPECT_EQ(Pos(r[i], 395, 400), std::string(5, '0') + std::to_string(i + 1)) << i;
  }
  const std::string& h = r[0];
  EXPECT_EQ(Pos(h, 1, 26), "01REMESSA01COBRANCA       ");
  EXPECT_EQ(Pos(h, 27, 31), "12345");
  EXPECT_EQ(Pos(h, 32, 45), kCNPJ);
  EXPECT_EQ(Pos(h, 46, 76), std::string(31, ' '));
  EXPECT_EQ(Pos(h, 77, 94), "748SICREDI        ");
  EXPECT_EQ(Pos(h, 95, 102), Hoje("yyyymmdd"));
  EXPECT_EQ(Pos(h, 111, 117), "0000007");
  EXPECT_EQ(Pos(h, 391, 394), "2.00");

  // The printed form has a separator after the two-digit year and another before the check digit.
  // Taking characters 0-1, 3-8 and 10 drops both and leaves the nine digits the records carry: 25,
  // 2, 00123 and the digit.
  const std::string nn = boleto.Banco()->FormataNossoNumero(t);
  const std::string n9 = nn.substr(0, 2) + nn.substr(3, 6) + nn.substr(10, 1);
  EXPECT_EQ(n9.substr(0, 8), "25200123");
  const std::string& d = r[1];
  // The pairs are first and last position, both 1-based and inclusive. Amounts are in cents, so
  // 1234.56 is 0000000123456, and the 2.5 fine is 0250 with two decimals. The payer's CPF has 11
  // digits and is zero-filled to the 14 of a CNPJ.
  const std::map<std::pair<int, int>, std::string> principal{
      {{1, 6}, "1AAA H"},  // printing kind 1: A
      {{7, 16}, std::string(10, ' ')},
      {{17, 19}, "ABB"},  // discount kind 2: B; interest code 2: B
      {{20, 47}, std::string(28, ' ')},
      {{48, 56}, n9},
      {{57, 62}, std::string(6, ' ')},
      {{63, 70}, Hoje("yyyymmdd")},
      {{71, 74}, " N B"},
      {{75, 78}, "    "},
      {{83, 92}, "0000000075"},
      {{93, 96}, "0250"},
      {{109, 110}, "01"},
      {{111, 120}, "SEU-1     "},
      {{121, 126}, "100325"},
      {{127, 139}, "0000000123456"},
      {{140, 148}, std::string(9, ' ')},
      {{149, 150}, "CS"},
      {{151, 156}, "200225"},
      {{157, 160}, "0605"},
      {{161, 173}, "0000000000150"},
      {{174, 179}, "010325"},
      {{180, 192}, "0000000001000"},
      {{193, 196}, "0000"},
      {{197, 205}, "000000000"},
      {{206, 218}, "0000000000321"},
      {{219, 220}, "10"},
      {{221, 234}, "00012345678909"},
      {{235, 274}, "JOSE DA CONCEICAO                       "},
      {{275, 314}, "RUA DAS FLORES,10,CENTRO,PORTO ALEGRE,RS"},
      {{315, 326}, "00000000000 "},
      {{327, 334}, "90010120"},
      {{335, 339}, "00000"},
      {{340, 353}, "11222333000181"},
      {{354, 394}, "AVALISTA LTDA" + std::string(28, ' ')},
  };
  for (const auto& [p, esperado] : principal) EXPECT_EQ(Pos(d, p.first, p.second), esperado) << p.first;
  // Writing replaced the title's interest code 2 with the letter used in the file. Code that reads
  // CodigoMora after a remittance sees the letter.
  EXPECT_EQ(t->CodigoMora(), "B");

  const std::string& m = r[2];
  EXPECT_EQ(Pos(m, 1, 21), "2" + std::string(11, ' ') + n9);
  EXPECT_EQ(Pos(m, 22, 101), "PRIMEIRA LINHA" + std::string(66, ' '));
  EXPECT_EQ(Pos(m, 102, 181), "SEGUNDA" + std::string(73, ' '));
  EXPECT_EQ(Pos(m, 182, 341), std::string(160, ' '));
  EXPECT_EQ(Pos(m, 342, 351), "SEU-1     ");

  for (int k = 0; k < 2; ++k) {
    const std::string& e = r[static_cast<size_t>(3 + k)];
    EXPECT_EQ(Pos(e, 1, 19), "5E12345SEU-1      A") << k;
    for (int i = 0; i < 4; ++i) {
      const int n = k * 4 + i + 1;
      EXPECT_EQ(Pos(e, 20 + 82 * i, 21 + 82 * i), "0" + std::to_string(n)) << k << i;
      const std::string linha = n <= 5 ? "I" + std::to_string(n) : "";
      EXPECT_EQ(Pos(e, 22 + 82 * i, 101 + 82 * i), linha + std::string(80 - linha.size(), ' ')) << k << i;
    }
    EXPECT_EQ(Pos(e, 348, 394), std::string(47, ' '));
  }

  const std::string& g = r[5];
  // The guarantor's record names the title by nosso número and by its own number, then gives the
  // document, name and address. The address parts are joined by commas inside 45 positions.
  EXPECT_EQ(Pos(g, 1, 16), "6      " + n9);
  EXPECT_EQ(Pos(g, 17, 31), "SEU-1     00000");
  EXPECT_EQ(Pos(g, 32, 45), "11222333000181");
  EXPECT_EQ(Pos(g, 46, 86), "AVALISTA LTDA" + std::string(28, ' '));
  EXPECT_EQ(Pos(g, 87, 131), "AV. BRASIL,500,BELA VISTA,SALA 2" + std::string(13, ' '));
  EXPECT_EQ(Pos(g, 132, 161), "SAO PAULO           01310100SP");

  const std::string& s = r[6];
  EXPECT_EQ(Pos(s, 1, 16), "7      " + n9);
  EXPECT_EQ(Pos(s, 17, 54), "SEU-1     0001234567890911222333000181");
  // The second discount is 4.00 on 5 March. The date and value after it were not given, so they
  // are written as zeros and keep the width.
  EXPECT_EQ(Pos(s, 55, 92), "050325" "0000000000400" "000000" "0000000000000");

  const std::string& x = r[7];
  EXPECT_EQ(Pos(x, 1, 30), "8" + n9 + std::string(6, ' ') + " H" + std::string(12, ' '));
  EXPECT_EQ(Pos(x, 31, 75), "SEU-1     " + std::string(28, ' ') + "TXID123");

  EXPECT_EQ(Pos(r[8], 1, 394), "9174812345" + std::string(384, ' '));
}

// Sets acceptance, rebate, protest and negativation on purpose: in this variant none of them
// reaches the main record, where their places hold blanks or zeros. The file is header, main
// record, one information record and trailer.
TEST_F(SicrediCNAB, Remessa400VarianteC) {
  boleto.Cedente()->Modalidade = "3";
  TVozuTitulo* t = Titulo("9");
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->ValorAbatimento = Currency::FromDouble(3);
  t->SetDataProtesto(EncodeDate(2025, 3, 20));
  t->SetDataNegativacao(EncodeDate(2025, 3, 20));
  t->Informativo = {"so uma"};
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  const std::string& d = r[1];
  EXPECT_EQ(Pos(d, 1, 3), "1C ");
  EXPECT_EQ(Pos(d, 57, 74), " B" + std::string(13, ' ') + "N  ");
  EXPECT_EQ(Pos(d, 150, 150), " ");
  EXPECT_EQ(Pos(d, 157, 160), "    ");
  EXPECT_EQ(Pos(d, 193, 218), "    " + std::string(22, '0'));
  EXPECT_EQ(Pos(d, 219, 220), "1 ");
  EXPECT_EQ(Pos(d, 275, 314), "RUA DAS FLORES,10,CENTRO" + std::string(16, ' '));
  // City and state have places of their own here, after the postal code, so the address at 275
  // ends with the district. In variant A they are part of the address text.
  EXPECT_EQ(Pos(d, 327, 394), "90010120PORTO ALEGRE             RS00000" + std::string(28, ' '));
  // The information record names the title by nosso número in this variant.
  const std::string nn = boleto.Banco()->FormataNossoNumero(t);
  // The reference is ten wide, hence the 0 before the nine digits of the nosso número.
  EXPECT_EQ(Pos(r[2], 1, 19), "5E123450" + nn.substr(0, 2) + nn.substr(3, 6) + nn.substr(10, 1) + " C");
}

TEST_F(SicrediCNAB, Remessa400CondicoesDosRegistros) {
  struct Caso {
    const char* nome;
    int diasProtesto;  // after the due date; 0 for none
    const char* esperado;
  };
  // Protest needs at least three days after the due date in this layout: 3 gives 0603, while 2 is
  // written as no instruction. 99 is the largest count that fits the two digits.
  for (const Caso& c : {Caso{"três dias", 3, "0603"}, Caso{"dois dias", 2, "0000"}, Caso{"sem data", 0, "0000"},
                        Caso{"99 dias", 99, "0699"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1");
    // Dates count in days, so adding an integer moves the protest date by that many days from the
    // title's own due date.
    if (c.diasProtesto > 0) t->SetDataProtesto(t->Vencimento() + c.diasProtesto);
    EXPECT_EQ(Pos(Remessa()[1], 157, 160), c.esperado) << c.nome;
  }
  // A count past two digits is refused, naming the title.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo("1");
  t->SetDataProtesto(t->Vencimento() + 120);
  // A try block is used because the message matters: it has to contain the document number and the
  // count, so that the user can find the title in a long list.
  try {
    Remessa();
    ADD_FAILURE() << "120 dias aceitos";
  } catch (const EVidoZizave& e) {
    EXPECT_NE(std::string(e.what()).find("DOC-1"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("120"), std::string::npos) << e.what();
  }
  // A write-off carries no message; an incomplete guarantor no guarantor record.
  boleto.ListadeBoletos()->Clear();
  t = Titulo("2");
  t->Mensagem = {"nao vai"};
  t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  // The guarantor has a name, document, street, postal code and state but no city. That one gap is
  // enough to leave its record out, so three records remain: header, main record and trailer.
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Sem Cidade";
  t->Sacado()->SacadoAvalista()->CNPJCPF = "11222333000181";
  t->Sacado()->SacadoAvalista()->Logradouro = "Rua";
  t->Sacado()->SacadoAvalista()->CEP = "01310100";
  t->Sacado()->SacadoAvalista()->UF = "SP";
  std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[1], 109, 110), "02");
  EXPECT_EQ(Pos(r[2], 1, 5), "91748");
  // "Alter other data" writes the alteration letter; installments with printing kind 0.
  boleto.ListadeBoletos()->Clear();
  t = Titulo("3");
  t->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias;
  // Alteration 3 is written as the letter B at position 71's neighbour fields' side of the record
  // start, position 4 being B for printing kind 0; the letter for the alteration itself is the D
  // at position 71.
  t->OcorrenciaOriginal()->TipoAlteracao = 3;
  t->TipoImpressao = 0;
  t->SetParcela(2);
  t->SetTotalParcelas(5);
  r = Remessa();
  EXPECT_EQ(Pos(r[1], 1, 4), "1AAB");
  EXPECT_EQ(Pos(r[1], 71, 78), "DN B0205");
  EXPECT_EQ(Pos(r[1], 109, 110), "31");
  // Two titles: the sequence runs on.
  Titulo("4");
  r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Pos(r[2], 395, 400), "000003");
  EXPECT_EQ(Pos(r[3], 395, 400), "000004");
}

// A return line of type 1 made from a remittance's main record.
std::string RetornoDe400(const std::string& d, const char* ocorrencia, const char* motivos) {
  // Copies fields from where the remittance keeps them to where the return does: the due date from
  // 121 to 147, the value from 127 to 153, the discount from 180 to 241. A wrong position on
  // either side therefore shows up as a wrong value after reading.
  std::string l(400, ' ');
  Por(l, 1, "1");
  Por(l, 14, "A");
  Por(l, 48, Pos(d, 48, 56));
  Por(l, 109, ocorrencia);
  Por(l, 111, "120325");
  Por(l, 117, Pos(d, 111, 120));
  Por(l, 147, Pos(d, 121, 126));
  Por(l, 153, Pos(d, 127, 139));
  Por(l, 175, Pos(d, 149, 149));
  // Two fees of 2.50 and 1.00, which no remittance field supplies. The received amount at 254 is
  // the face value again, as for a title paid in full.
  Por(l, 176, "0000000000250" "0000000000100");
  Por(l, 228, Pos(d, 206, 218));
  Por(l, 241, Pos(d, 180, 192));
  Por(l, 254, Pos(d, 127, 139));
  Por(l, 267, Pos(d, 161, 173));
  Por(l, 280, "0000000000000");
  Por(l, 319, motivos);
  Por(l, 329, "20250313");
  return l;
}

// Takes the assignor's code and tax number from positions 27 to 45 of the line given, so a caller
// may pass a written header or just a string with those positions filled. The date here has a
// four-digit year, unlike the detail's.
std::string CabecalhoRetorno400(const std::string& h) {
  std::string l(400, ' ');
  Por(l, 1, "02RETORNO01COBRANCA");
  Por(l, 27, Pos(h, 27, 45));
  Por(l, 77, "748SICREDI");
  Por(l, 95, "20250312");
  Por(l, 111, "0000042");
  Por(l, 395, "000001");
  return l;
}

// Two titles with different optional fields are written, turned into return lines and read again.
// Neither has a message, so each takes a single record and they stand at r[1] and r[2].
TEST_F(SicrediCNAB, Remessa400LidaDeVoltaPeloRetorno) {
  TVozuTitulo* a = Titulo("11");
  a->SeuNumero = "A1";
  a->ValorDesconto = Currency::FromDouble(7.5);
  a->DataDesconto = EncodeDate(2025, 3, 1);
  a->ValorAbatimento = Currency::FromDouble(1.25);
  a->EspecieDoc = "DR";
  TVozuTitulo* b = Titulo("12");
  b->SetVencimento(EncodeDate(2025, 4, 30));
  b->SetValorDocumento(Currency::FromDouble(99.9));
  b->ValorMoraJuros = 0.33;
  b->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  struct Esperado {
    std::string nn, seu, especie;
    TDateTime vencimento;
    Currency valor, desconto, abatimento;
    double mora;
  };
  // Copies are kept because Ler replaces the list that a and b point into. They are also taken
  // before writing, which may change a title.
  std::vector<Esperado> esperados;
  for (TVozuTitulo* t : {a, b}) {
    const std::string nn = boleto.Banco()->FormataNossoNumero(t);
    // A document kind without a letter of its own goes as "A", which reads back as DMI.
    esperados.push_back({nn.substr(0, 2) + nn.substr(3, 6) + nn.substr(10, 1),
                         t->SeuNumero.empty() ? t->NumeroDocumento : t->SeuNumero,
                         t->EspecieDoc == "DR" ? "DR" : "DMI", t->Vencimento(), t->ValorDocumento(), t->ValorDesconto,
                         t->ValorAbatimento, t->ValorMoraJuros});
  }
  const std::vector<std::string> r = Remessa();
  Ler({CabecalhoRetorno400(r[0]), RetornoDe400(r[1], "06", "0000000000"), RetornoDe400(r[2], "02", "0000000000"),
       "9" + std::string(399, ' ')});
  // The reader works with a longer nosso número than the 5 digits a title is registered with, so
  // the bank's maximum must be put back when it is done.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 12));
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    const Esperado& e = esperados[static_cast<size_t>(i)];
    // Without the full nosso número the digit is left out.
    EXPECT_EQ(t->GetNossoNumero(), "0" + e.nn.substr(0, 8)) << i;
    EXPECT_EQ(vero::rtl::Trim(t->SeuNumero), e.seu) << i;
    // The return has one field for the title's number, and the reader puts it in both properties.
    // The writer had used the document number for the second title, which has no SeuNumero.
    EXPECT_EQ(t->NumeroDocumento, t->SeuNumero) << i;
    EXPECT_EQ(t->EspecieDoc, e.especie) << i;
    EXPECT_EQ(t->Vencimento(), e.vencimento) << i;
    EXPECT_EQ(t->ValorDocumento(), e.valor) << i;
    EXPECT_EQ(t->ValorRecebido, e.valor) << i;
    EXPECT_EQ(t->ValorDesconto, e.desconto) << i;
    EXPECT_EQ(t->ValorAbatimento, e.abatimento) << i;
    EXPECT_NEAR(t->ValorMoraJuros, e.mora, 1e-9) << i;
    EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5)) << i;
    EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(1)) << i;
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 12)) << i;
    EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 13)) << i;
    // The reasons field holds five pairs of 00, yet a single entry is expected: 00 counts in first
    // place and is skipped afterwards.
    EXPECT_EQ(t->MotivoRejeicaoComando, std::vector<std::string>{"00"}) << i;
  }
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"00-Ocorrência aceita, liquidação normal"});
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "12345");

  // With the full nosso número the digit comes along.
  boleto.LerNossoNumeroCompleto = true;
  Ler({CabecalhoRetorno400(r[0]), RetornoDe400(r[1], "06", "0000000000"), "9" + std::string(399, ' ')});
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), esperados[0].nn);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
}

// The 26 blanks put the code at position 27, where CabecalhoRetorno400 looks for it. One base
// detail is varied field by field, so each case differs just in what it names.
TEST_F(SicrediCNAB, Retorno400RegrasDoLeitor) {
  const std::string h = CabecalhoRetorno400(std::string(26, ' ') + "12345" + kCNPJ);
  const std::string trailer = "9" + std::string(399, ' ');
  std::string base(400, ' ');
  Por(base, 1, "1");
  Por(base, 14, "A");
  Por(base, 48, "251000017");
  struct Caso {
    const char* nome;
    const char* carteira;
    const char* ocorrencia;
    const char* protesto;
    const char* motivos;
    std::vector<std::string> codigos, textos;
  };
  // Reasons are read two characters at a time. "A1  00B7C5" gives A1, a blank pair, 00, B7 and C5,
  // of which three are kept. For occurrence 19 the flag at 295 is used instead of the pairs, and
  // the last case stops after one reason although three are present.
  for (const Caso& c : {
           Caso{"recusa com três motivos", "A", "03", " ", "A1  00B7C5", {"A1", "B7", "C5"},
                {"A1-Praça do sacado não cadastrada", "B7-Seu número inválido",
                 "C5-Título rejeitado pela centralizadora"}},
           Caso{"o primeiro sempre", "1", "02", " ", "00  000000", {"00"}, {"00-Ocorrência aceita, entrada confirmada"}},
           Caso{"protesto aceito", "A", "19", "A", "0000000000", {"A"}, {"A - Aceito"}},
           Caso{"protesto desprezado", "A", "19", "X", "0000000000", {"X"}, {"D - Desprezado"}},
           Caso{"outra carteira lê um motivo", "3", "03", " ", "0708090000", {"07"}, {"07 - Outros Motivos"}},
       }) {
    // The detail is copied from base each time, so a flag or reason from one case cannot remain in
    // the next.
    std::string d = base;
    Por(d, 14, c.carteira);
    Por(d, 109, c.ocorrencia);
    Por(d, 295, c.protesto);
    Por(d, 319, c.motivos);
    Ler({h, d, trailer});
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << c.nome;
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->MotivoRejeicaoComando, c.codigos) << c.nome;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, c.textos) << c.nome;
    // Carteira 1 or A: eight characters without the full nosso número; others nine.
    EXPECT_EQ(t->GetNossoNumero(), std::string(c.carteira) == "3" ? "251000017" : "025100001") << c.nome;
  }

  // PIX records fill the title before them; one before any title is skipped.
  std::string pix(400, ' ');
  Por(pix, 1, "8");
  Por(pix, 21, "TX-1");
  Por(pix, 57, "pix.exemplo/loc/1");
  Por(pix, 135, "000201EMV");
  // The first PIX line comes before any detail and has no title to fill, so it must be passed over
  // without an error. The second one fills the title made from base.
  Ler({h, pix, base, pix, trailer});
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVidoZizavePIXQRCode* qr = boleto.ListadeBoletos()->GetObject(0)->GetQrCode();
  EXPECT_EQ(vero::rtl::Trim(qr->txId), "TX-1");
  // The field is kept with its trailing blanks, 35 characters from position 21, which is why the
  // values around it are trimmed before comparing.
  EXPECT_EQ(qr->txId.size(), 35u);
  EXPECT_EQ(vero::rtl::Trim(qr->url), "pix.exemplo/loc/1");
  EXPECT_EQ(vero::rtl::Trim(qr->emv), "000201EMV");
  // The last line is the trailer: a detail there is not read.
  Ler({h, base});
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);

  // Another beneficiary code, another bank.
  std::string outro = h;
  Por(outro, 27, "54321");
  try {
    Ler({outro, base, trailer});
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Agencia\\Conta do arquivo inválido");
  }
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  boleto.LeCedenteRetorno = true;
  // The same header passes once the assignor is to be read from the file: the code that caused the
  // refusal now becomes the assignor's.
  Ler({outro, base, trailer});
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "54321");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// Reads each indexed Sicredi return twice: as it is, where the tax number stops it, and with a
// valid number put in its header, where the details are compared with the raw text of their lines.
TEST_F(SicrediCNAB, RetornosDoIndice) {
  int lidos = 0;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "748" || l.remessaRetorno != "retorno") continue;
    ASSERT_EQ(l.layout, "400") << l.path;
    ++lidos;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSicred);
    b.LeCedenteRetorno = true;
    b.NomeArqRetorno = kCnab + "/" + l.path;
    // Empty lines at the end are removed, because the reader takes the last line as the trailer
    // and an empty one would push the real trailer among the details.
    std::vector<std::string> arquivo = Linhas(LerArquivo(b.NomeArqRetorno));
    while (!arquivo.empty() && arquivo.back().empty()) arquivo.pop_back();
    // Their tax numbers have wrong check digits: the assignor's setter refuses them.
    const std::string inscricao = Pos(arquivo[0], 32, 45);
    // Both readings are ruled out, the 14 digits as a CNPJ and the last 11 as a CPF. If a file had
    // a valid number, the refusal expected below would no longer be right.
    ASSERT_FALSE(DocumentoValido(inscricao) || DocumentoValido(inscricao.substr(3))) << l.path;
    try {
      b.LerRetorno();
      ADD_FAILURE() << l.path;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_STREQ(e.what(), "CPF inválido !") << l.path;
    }
    // The failure happens after reading began, and the maximum length still has to be 5.
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 5) << l.path;

    // With a valid tax number in their header the details read.
    Por(arquivo[0], 32, kCNPJ);
    std::string texto;
    for (const std::string& linha : arquivo) texto += linha + "\r\n";
    std::istringstream entrada(texto);
    ASSERT_NO_THROW(b.LerRetorno(entrada)) << l.path;
    ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
    EXPECT_EQ(b.Cedente()->CodigoCedente, vero::rtl::Trim(Pos(arquivo[0], 27, 31))) << l.path;
    EXPECT_EQ(b.NumeroArquivo, std::stoi(Pos(arquivo[0], 111, 117))) << l.path;
    // Titles are matched to lines by order: title i must come from the i-th line that starts with
    // 1. Other record types are left out so that the indexes agree.
    std::vector<std::string> detalhes;
    for (const std::string& linha : arquivo)
      if (!linha.empty() && linha[0] == '1') detalhes.push_back(linha);
    for (int i = 0; i < b.ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i);
      const std::string& d = detalhes[static_cast<size_t>(i)];
      const std::string onde = l.path + " " + std::to_string(i);
      const std::string carteira = Pos(d, 14, 14);
      EXPECT_EQ(t->Carteira(), carteira) << onde;
      const bool um = carteira == "1" || carteira == "A";
      // Carteira 1 or A leaves out the ninth character, the check digit. The result is zero-filled
      // to nine either way; nn has at most nine characters, so the subtraction below cannot go
      // under zero.
      const std::string nn = um ? Pos(d, 48, 55) : vero::rtl::Trim(Pos(d, 48, 56));
      EXPECT_EQ(t->GetNossoNumero(), std::string(9 - nn.size(), '0') + nn) << onde;
      // The file has cents and Raw has four decimals, hence the factor of 100: 30000 in the file
      // is 3000000 in Raw.
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(Pos(d, 153, 165)) * 100) << onde;
      EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(Pos(d, 254, 266)) * 100) << onde;
      EXPECT_NEAR(t->ValorMoraJuros, std::stoll(Pos(d, 267, 279)) / 100.0, 1e-9) << onde;
      EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, b.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(std::stoi(Pos(d, 109, 110))))
          << onde;
      const int dia = std::stoi(Pos(d, 111, 112)), mes = std::stoi(Pos(d, 113, 114)), ano = std::stoi(Pos(d, 115, 116));
      EXPECT_EQ(t->DataOcorrencia, EncodeDate(2000 + ano, mes, dia)) << onde;
      // The due date is compared for carteira 1 or A alone, where positions 147-152 are read as
      // day, month and two-digit year.
      if (um) {
        const int vd = std::stoi(Pos(d, 147, 148)), vm = std::stoi(Pos(d, 149, 150)), va = std::stoi(Pos(d, 151, 152));
        EXPECT_EQ(t->Vencimento(), EncodeDate(2000 + va, vm, vd)) << onde;
      }
      const std::string credito = Pos(d, 329, 336);
      // Eight zeros mean that there is no credit date, and they could not be turned into a date
      // here.
      if (credito != "00000000") {
        EXPECT_EQ(t->DataCredito, EncodeDate(std::stoi(credito.substr(0, 4)), std::stoi(credito.substr(4, 2)),
                                             std::stoi(credito.substr(6, 2))))
            << onde;
      }
      ASSERT_FALSE(t->MotivoRejeicaoComando.empty()) << onde;
      EXPECT_EQ(t->MotivoRejeicaoComando[0], Pos(d, 319, 320)) << onde;
    }
  }
  // Keeps the loop from passing with nothing read if the index or its filter changes.
  EXPECT_EQ(lidos, 2);
}

// ---- CNAB 240 ------------------------------------------------------------

TEST_F(SicrediCNAB, Remessa240RegistroARegistro) {
  // The first title sets nearly everything the P and R segments can carry, and the second leaves
  // gaps (no house number, no payer document), so that both filled fields and their fallbacks are
  // seen.
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* t = Titulo("55");
  t->SeuNumero = "meu-55";
  t->EspecieDoc = "DMI";
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->SetCodigoMora("1");
  t->ValorMoraJuros = 0.42;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->ValorDesconto = Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2025, 3, 5);
  t->ValorIOF = Currency::FromDouble(0.12);
  t->ValorAbatimento = Currency::FromDouble(2);
  t->SetDataProtesto(EncodeDate(2025, 3, 11));
  t->TipoDesconto2 = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorDesconto2 = Currency::FromDouble(3);
  t->DataDesconto2 = EncodeDate(2025, 3, 7);
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 11);
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->Pessoa = TVozuPessoa::pJuridica;
  a->CNPJCPF = "11222333000181";
  a->NomeAvalista = "Avalista S.A.";
  TVozuTitulo* u = Titulo("56");
  u->EspecieDoc = "DM";
  u->Sacado()->Numero = "";
  u->Sacado()->CNPJCPF = "";
  u->Sacado()->Pessoa = TVozuPessoa::pOutras;
  u->SetDataNegativacao(u->Vencimento() + 3);
  u->OcorrenciaOriginal()->Tipo = T::toRemessaExcluirNegativacaoSerasa;

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 10u);  // 2 headers, 2 × (P, Q, R), 2 trailers
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].size(), 240u) << i;
    EXPECT_EQ(r[i], vero::rtl::UpperCase(r[i])) << i;
  }
  const std::string& h = r[0];
  EXPECT_EQ(Pos(h, 1, 32), "74800000" + std::string(9, ' ') + "2" + kCNPJ);
  EXPECT_EQ(Pos(h, 33, 72), std::string(20, ' ') + "00100 00000006789037");
  EXPECT_EQ(Pos(h, 73, 142), "COOPERADO DE TESTE            SICREDI" + std::string(23, ' ') + std::string(10, ' '));
  EXPECT_EQ(Pos(h, 143, 151), "1" + Hoje("ddmmyyyy"));
  // The time of writing cannot be known beforehand, so just its form is checked. Comparing as text
  // works because both sides are two digits, which the first condition has made sure of.
  const std::string hora = Pos(h, 152, 157);
  EXPECT_TRUE(hora.find_first_not_of("0123456789") == std::string::npos && hora.substr(0, 2) < "24" &&
              hora.substr(2, 2) < "60")
      << hora;
  // File number 7, then the layout version and the density field, all of fixed width and
  // zero-filled.
  EXPECT_EQ(Pos(h, 158, 171), "000007" "081" "01600");
  EXPECT_EQ(Pos(h, 172, 240), std::string(69, ' '));
  const std::string& lote = r[1];
  EXPECT_EQ(Pos(lote, 1, 33), "74800011R01  040 2" "0" + kCNPJ);
  EXPECT_EQ(Pos(lote, 54, 103), "00100 0000000678903" "7" "COOPERADO DE TESTE            ");
  EXPECT_EQ(Pos(lote, 184, 207), "00000007" + Hoje("ddmmyyyy") + "00000000");

  const std::string nn = boleto.Banco()->FormataNossoNumero(t);
  const std::string n9 = nn.substr(0, 2) + nn.substr(3, 6) + nn.substr(10, 1);
  const std::string& p = r[2];
  // P carries the first discount (5.00 on 5 March), the interest (0.42 from 11 March), then IOF
  // 0.12 before the rebate of 2.00. At 221 the code 1 with 01 is the protest, one day after the
  // due date of 10 March.
  const std::map<std::pair<int, int>, std::string> segmentoP{
      {{1, 17}, "7480001300001P 01"},
      {{18, 37}, "00100 0000000678903 "},
      {{38, 57}, n9 + std::string(11, '0')},
      {{58, 62}, "11122"},
      {{63, 77}, "DOC-55         "},
      {{78, 85}, "10032025"},
      {{86, 100}, "000000000123456"},
      {{101, 117}, "00000 03A20022025"},
      {{118, 141}, "1" "11032025" "000000000000042"},
      {{142, 165}, "1" "05032025" "000000000000500"},
      {{166, 195}, "000000000000012" "000000000000200"},
      {{196, 220}, "MEU-55" + std::string(19, ' ')},
      {{221, 240}, "101" "1000" "09" "0000000000 "},
  };
  for (const auto& [pos, esperado] : segmentoP) EXPECT_EQ(Pos(p, pos.first, pos.second), esperado) << "P " << pos.first;
  const std::string& q = r[3];
  EXPECT_EQ(Pos(q, 1, 33), "7480001300002Q 011000012345678909");
  EXPECT_EQ(Pos(q, 34, 113), "JOSE DA CONCEICAO" + std::string(23, ' ') + "RUA DAS FLORES, 10" + std::string(22, ' '));
  EXPECT_EQ(Pos(q, 114, 154), "CENTRO         90010120PORTO ALEGRE   RS2");
  EXPECT_EQ(Pos(q, 155, 212), "011222333000181" "AVALISTA S.A." + std::string(27, ' ') + "000");
  const std::string& s = r[4];
  // R holds what P has no room for: the second discount, 3.00 on 7 March, and the fine, 2.00 from
  // 11 March. The third discount between them was not given and is zero-filled.
  EXPECT_EQ(Pos(s, 1, 65), "7480001300003R 01" "2" "07032025" "000000000000300" "0" "00000000" +
                               std::string(15, '0'));
  EXPECT_EQ(Pos(s, 66, 89), "2" "11032025" "000000000000200");
  EXPECT_EQ(Pos(s, 200, 240), std::string(8, '0') + "000" "00000" "0" + std::string(12, '0') + "  0" + std::string(9, ' '));

  // The second title: sequences 4-6, document kind 99, street alone, negativation, exclusion code 9.
  EXPECT_EQ(Pos(r[5], 9, 17), "00004P 75");
  EXPECT_EQ(Pos(r[5], 107, 108), "99");
  // The 9 comes from the occurrence that excludes the negativation, and 03 is still the distance
  // from the due date to the negativation date.
  EXPECT_EQ(Pos(r[5], 221, 223), "903");
  EXPECT_EQ(Pos(r[6], 9, 14), "00005Q");
  EXPECT_EQ(Pos(r[6], 18, 33), "9" + std::string(15, ' '));
  // With no house number the comma is left out too; the first title has "RUA DAS FLORES, 10" in
  // the same place.
  EXPECT_EQ(Pos(r[6], 74, 113), "RUA DAS FLORES" + std::string(26, ' '));
  EXPECT_EQ(Pos(r[6], 154, 169), "1" + std::string(15, ' '));
  EXPECT_EQ(Pos(r[7], 9, 14), "00006R");

  // The lot counts 8 records, its six segments and its own header and trailer. Title counts and
  // totals are written as zeros, and the file trailer then counts 10 records in one lot.
  EXPECT_EQ(r[8], "748" "0001" "5" + std::string(9, ' ') + "000008" "000000" + std::string(17 + 6 + 17 + 6 + 17 + 6 + 17, '0') +
                      std::string(125, ' '));
  EXPECT_EQ(r[9], "748" "9999" "9" + std::string(9, ' ') + "000001" "000010" "000000" + std::string(205, ' '));
}

// A PIX key on the assignor and PIX data on the titles add a Y segment after each R, so the step
// from one title to the next is four lines, and Y is the fourth line of each group.
TEST_F(SicrediCNAB, Remessa240ComPIXQuatroSegmentos) {
  boleto.LayoutRemessa = L::c240;
  boleto.Cedente()->PIX()->Chave = "chave@pix.com.br";
  for (const char* nn : {"1", "2"}) {
    TVidoZizavePIXQRCode* qr = Titulo(nn)->GetQrCode();
    qr->emv = "000201";
    qr->txId = std::string("txid-") + nn;
  }
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 12u);
  for (int k = 0; k < 2; ++k) {
    for (int s = 0; s < 4; ++s) {
      const std::string& l = r[static_cast<size_t>(2 + k * 4 + s)];
      // Sequence numbers go on from the first title to the second, 1 to 4 and then 5 to 8.
      // Indexing the literal "PQRY" gives the segment letter expected at each step.
      EXPECT_EQ(Pos(l, 9, 14), "0000" + std::to_string(k * 4 + s + 1) + "PQRY"[s]) << k << s;
    }
    const std::string& y = r[static_cast<size_t>(5 + k * 4)];
    EXPECT_EQ(Pos(y, 15, 81), " 0104" + std::string(62, ' '));
    // The key and the txid keep their case.
    EXPECT_EQ(vero::rtl::Trim(Pos(y, 82, 158)), "chave@pix.com.br");
    EXPECT_EQ(vero::rtl::Trim(Pos(y, 159, 193)), "txid-" + std::to_string(k + 1));
  }
  EXPECT_EQ(Pos(r[10], 18, 23), "000010");
  EXPECT_EQ(Pos(r[11], 24, 29), "000012");
}

TEST_F(SicrediCNAB, Remessa240CodigosDoTitulo) {
  boleto.LayoutRemessa = L::c240;
  // Zero days is a case of its own, a protest on the due date, so -1 is what marks a date that is
  // not set.
  struct Caso {
    const char* nome;
    int protesto, negativacao;  // days after the due date, -1 for none
    T tipo;
    const char* esperado;       // positions 221-223
  };
  // One day is enough for a protest here, where the 400 layout needs three. Zero days does not
  // count, and the negativation is then used if it is at least three days away: 3 gives 803, 2
  // gives 300. Excluding a negativation puts 9 in front and keeps the five days of the protest.
  for (const Caso& c : {Caso{"protesto no dia seguinte", 1, -1, T::toRemessaRegistrar, "101"},
                        Caso{"protesto no vencimento, negativação três dias depois", 0, 3, T::toRemessaRegistrar, "803"},
                        Caso{"negativação dois dias depois", -1, 2, T::toRemessaRegistrar, "300"},
                        Caso{"sem instrução", -1, -1, T::toRemessaRegistrar, "300"},
                        Caso{"excluir negativação e baixar", 5, -1, T::toRemessaExcluirNegativacaoSerasaBaixar, "905"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("1");
    if (c.protesto >= 0) t->SetDataProtesto(t->Vencimento() + c.protesto);
    if (c.negativacao >= 0) t->SetDataNegativacao(t->Vencimento() + c.negativacao);
    t->OcorrenciaOriginal()->Tipo = c.tipo;
    EXPECT_EQ(Pos(Remessa()[2], 221, 223), c.esperado) << c.nome;
  }
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo("1");
  // The field has two digits for the days, so 100 has to be refused and not cut to fit.
  t->SetDataProtesto(t->Vencimento() + 100);
  EXPECT_THROW(Remessa(), EVidoZizave);

  // Emission codes, the pre-issued one with the base code; the account digit in one position.
  boleto.ListadeBoletos()->Clear();
  Titulo("1");
  struct Emissao {
    TVozuResponEmissao emissao;
    const char* codigo;
  };
  for (const Emissao& e : {Emissao{TVozuResponEmissao::tbCliEmite, "22"}, Emissao{TVozuResponEmissao::tbBancoEmite, "11"},
                           Emissao{TVozuResponEmissao::tbBancoReemite, "41"},
                           Emissao{TVozuResponEmissao::tbBancoNaoReemite, "52"},
                           Emissao{TVozuResponEmissao::tbBancoPreEmite, "02"}}) {
    // The title stays in the list and just the emission kind changes, so the P segment is at index
    // 2 in each pass.
    boleto.Cedente()->ResponEmissao = e.emissao;
    EXPECT_EQ(Pos(Remessa()[2], 61, 62), e.codigo);
  }
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbCliEmite;
  // The driver refuses an empty digit; the writer itself still keeps the width.
  for (auto [digito, escrito] : {std::pair{"", "0 "}, {"12", "1 "}, {"X", "X "}}) {
    boleto.Cedente()->ContaDigito = digito;
    // The call returns the title's segments as one text; the first 240 characters are its P
    // segment. An empty digit is written as 0 and a two-character digit is cut to the first, so
    // the fields after it do not move.
    const std::string p = Banco().MontarDetalheRemessa240(boleto.ListadeBoletos()->GetObject(0)).substr(0, 240);
    EXPECT_EQ(Pos(p, 36, 37), escrito) << digito;
    const std::string cabecalho = Banco().MontarHeaderRemessa240(1);
    // The call returns two headers, the file's and the lot's, with a CRLF between them, which
    // explains the 2.
    EXPECT_EQ(cabecalho.size(), 240u + 2 + 240u) << digito;
    EXPECT_EQ(Pos(cabecalho, 71, 71), std::string(escrito).substr(0, 1)) << digito;
  }
}

// A CNAB 240 return made from a remittance: file and batch headers, and a T
// and U segment (and Y with PIX data) per P segment.
std::vector<std::string> RetornoDe240(const std::vector<std::string>& r, bool comY) {
  // Starts from blanks, then copies the assignor's identity from the written header. The code at
  // 33 and the branch digit 5 are put in by hand; the code must equal the fixture's or the reader
  // refuses the file.
  std::string h(240, ' ');
  Por(h, 1, "748");
  Por(h, 18, Pos(r[0], 18, 32));
  Por(h, 33, "12345");
  Por(h, 54, Pos(r[0], 54, 57) + "5" + Pos(r[0], 59, 71));
  Por(h, 73, Pos(r[0], 73, 102));
  Por(h, 143, "212032025");
  Por(h, 158, "000077");
  std::string lote(240, ' ');
  Por(lote, 1, "74800011T");
  Por(lote, 200, "14032025");
  std::vector<std::string> linhas{h, lote};
  // Walks the written segments and acts on P alone, taking the payer from the Q that follows it.
  // Stopping one line early keeps r[i + 1] inside the vector.
  for (size_t i = 2; i + 1 < r.size(); ++i) {
    const std::string& p = r[i];
    if (Pos(p, 14, 14) != "P") continue;
    const std::string& q = r[i + 1];
    std::string t(240, ' ');
    Por(t, 1, "74800013");
    Por(t, 14, "T 06");
    Por(t, 38, Pos(p, 38, 46));
    Por(t, 58, "1" + Pos(p, 63, 77) + Pos(p, 78, 100));
    Por(t, 106, Pos(p, 196, 220));
    // These 56 characters are the payer's person kind, 15 digits of document and 40 of name, which
    // have the same order and widths in Q and in T.
    Por(t, 133, Pos(q, 18, 73));
    Por(t, 199, "000000000000180");
    Por(t, 214, "04  00    ");
    std::string u(240, ' ');
    Por(u, 1, "74800013");
    Por(u, 14, "U 06");
    // U wants interest, discount, rebate and IOF in that order, but P has IOF before the rebate,
    // so the last two are taken crosswise. The face value is used twice, and two extra amounts of
    // 0.11 and 0.22 follow, filling positions 18 to 137.
    Por(u, 18, Pos(p, 127, 141) + Pos(p, 151, 165) + Pos(p, 181, 195) + Pos(p, 166, 180) + Pos(p, 86, 100) +
                          Pos(p, 86, 100) + "000000000000011" "000000000000022");
    Por(u, 138, "12032025");
    linhas.push_back(t);
    linhas.push_back(u);
    if (comY) {
      std::string y(240, ' ');
      Por(y, 1, "74800013");
      Por(y, 14, "Y 01");
      Por(y, 82, "pix.exemplo/cob/9");
      Por(y, 159, "TXID-9");
      linhas.push_back(y);
    }
  }
  linhas.push_back(std::string(240, ' '));
  linhas.push_back("74899999" + std::string(232, ' '));
  return linhas;
}

// The round trip for 240, with PIX. The second title has another due date, value and kind of
// payer, so a reader that mixed up the two titles would be noticed.
TEST_F(SicrediCNAB, Remessa240LidaDeVoltaPeloRetorno) {
  boleto.LayoutRemessa = L::c240;
  boleto.Cedente()->PIX()->Chave = "chave@pix.com.br";
  boleto.Cedente()->CEP = "90010120";
  boleto.Cedente()->Cidade = "Porto Alegre";
  TVozuTitulo* a = Titulo("31");
  a->SeuNumero = "S31";
  a->ValorMoraJuros = 1.11;
  a->ValorDesconto = Currency::FromDouble(2.22);
  a->ValorAbatimento = Currency::FromDouble(3.33);
  a->ValorIOF = Currency::FromDouble(0.44);
  TVozuTitulo* b = Titulo("32");
  b->SetVencimento(EncodeDate(2026, 1, 31));
  b->SetValorDocumento(Currency::FromDouble(10));
  b->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  b->Sacado()->CNPJCPF = "11222333000181";
  // The numbers are collected before Ler, which discards the titles they come from.
  std::vector<std::string> nns;
  for (TVozuTitulo* t : {a, b}) {
    const std::string nn = boleto.Banco()->FormataNossoNumero(t);
    nns.push_back(nn.substr(0, 2) + nn.substr(3, 6) + nn.substr(10, 1));
  }
  const std::vector<std::string> r = Remessa();
  boleto.LerNossoNumeroCompleto = true;
  Ler(RetornoDe240(r, true));
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 12));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2025, 3, 14));
  // The fixture had "05"; the 5 is the character written into the return's header, so the value
  // was taken from the file although LeCedenteRetorno is off.
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "5");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  const std::vector<std::pair<TDateTime, Currency>> datasValores{{EncodeDate(2025, 3, 10), Currency::FromDouble(1234.56)},
                                                                 {EncodeDate(2026, 1, 31), Currency::FromDouble(10)}};
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->GetNossoNumero(), nns[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(t->NumeroDocumento, i == 0 ? "DOC-31" : "DOC-32") << i;
    // The 240 writer does not fall back on the document number when SeuNumero is empty, as the 400
    // writer does, so the second title reads back with an empty one.
    EXPECT_EQ(t->SeuNumero, i == 0 ? "S31" : "") << i;
    EXPECT_EQ(t->Carteira(), "1") << i;
    EXPECT_EQ(t->Vencimento(), datasValores[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(t->ValorDocumento(), datasValores[static_cast<size_t>(i)].second) << i;
    EXPECT_EQ(t->ValorPago, t->ValorDocumento()) << i;
    EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(1.8)) << i;
    EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(0.11)) << i;
    EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(0.22)) << i;
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 12)) << i;
    // The U lines carry no credit date, and the reader then uses the occurrence date.
    EXPECT_EQ(t->DataCredito, t->DataOcorrencia) << i;
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
    // Blank pairs in "04  00    " are skipped, but 00 is kept even after another reason, unlike in
    // the 400 reader.
    EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"04", "00"})) << i;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
              (std::vector<std::string>{"04 - Compensação eletrônica", "00 - Outros motivos"}))
        << i;
    // The location from the Y line is searched for inside emv, since what the reader leaves there
    // may contain more than the location.
    EXPECT_NE(t->GetQrCode()->emv.find("pix.exemplo/cob/9"), std::string::npos) << i;
  }
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_NEAR(t->ValorMoraJuros, 1.11, 1e-9);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(2.22));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(3.33));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.44));
  EXPECT_EQ(t->Sacado()->Pessoa, TVozuPessoa::pFisica);
  EXPECT_EQ(t->Sacado()->CNPJCPF, "12345678909");
  // With a PIX key the segments keep their case.
  EXPECT_EQ(t->Sacado()->NomeSacado, "Jose da Conceicao");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->Sacado()->Pessoa, TVozuPessoa::pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->Sacado()->CNPJCPF, "11222333000181");

  // Without the full nosso número the digit is left out; without Y no PIX data.
  boleto.LerNossoNumeroCompleto = false;
  Ler(RetornoDe240(r, false));
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  // Eight characters remain without the check digit, and the leading 0 brings them to the nine
  // that GetNossoNumero returns.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetNossoNumero(), "0" + nns[0].substr(0, 8));
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetQrCode()->emv, "");
}

// First a file for another code is refused, then the same return, with a credit date and a CPF put
// into it, is accepted with the assignor read from the file.
TEST_F(SicrediCNAB, Retorno240RecusasECedente) {
  boleto.LayoutRemessa = L::c240;
  Titulo("1");
  const std::vector<std::string> r = Remessa();
  std::vector<std::string> ret = RetornoDe240(r, false);
  boleto.NomeArqRetorno = "ret.ret";
  // Another branch or code than the assignor's.
  std::vector<std::string> outro = ret;
  Por(outro[0], 33, "99999");
  try {
    Ler(outro);
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Agencia: 0100 \\ Conta: 99999 do arquivo não correspondem aos dados do Cedente!");
  }
  // The file number was already taken when the refusal came, so a failed read can leave header
  // data on boleto.
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  // A credit date comes from U when it has one; with LeCedenteRetorno the person kind from the file.
  Por(ret[3], 146, "13032025");
  Por(ret[0], 18, "1");
  Por(ret[0], 19, "00012345678909");
  boleto.LeCedenteRetorno = true;
  // This code differs from the file's 12345 and would cause the refusal seen above if
  // LeCedenteRetorno were off. It also shows that the value checked afterwards came from the file.
  boleto.Cedente()->CodigoCedente = "00000";
  Ler(ret);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->DataCredito, EncodeDate(2025, 3, 13));
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "12345");
  EXPECT_EQ(boleto.Cedente()->Nome, "COOPERADO DE TESTE");
  // A CPF assignor stays a person.
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "123.456.789-09");
}

// A layout whose occurrence table fails on the second title read.
class SicrediQueFalha : public TS {
 public:
  using TS::TS;
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override {
    // Failing on the second call, and not on the first, means that one title has been read
    // completely and the next is in progress. The counter belongs to the object, so each new
    // instance starts over.
    if (++chamadas == 2) throw EVidoZizave("falha no meio da leitura");
    return TS::TipoOcorrenciaDoCodigo(codigo);
  }
  int chamadas = 0;
};

// Checks both readers for cleanup on an exception: the longer nosso número they work with must not
// remain as the bank's maximum, or titles created later would be handled with the wrong length.
TEST_F(SicrediCNAB, TamanhoDoNossoNumeroVoltaMesmoComFalha) {
  for (const L layout : {L::c400, L::c240}) {
    boleto.LayoutRemessa = layout;
    boleto.ListadeBoletos()->Clear();
    Titulo("1");
    Titulo("2");
    const std::vector<std::string> r = Remessa();
    std::vector<std::string> retorno;
    if (layout == L::c400) {
      retorno = {CabecalhoRetorno400(r[0]), RetornoDe400(r[1], "06", "0000000000"),
                 RetornoDe400(r[2], "06", "0000000000"), "9" + std::string(399, ' ')};
    } else {
      retorno = RetornoDe240(r, false);
    }
    // A new instance for each layout gives a counter at zero. The normal class is put back at the
    // end of the pass, so the second layout is written with the usual occurrence table.
    boleto.Banco()->SubstituirBancoClass(std::make_unique<SicrediQueFalha>(boleto.Banco()));
    EXPECT_THROW(Ler(retorno), EVidoZizave);
    EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
    // The first title and the one being read when it failed stay in the list.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    boleto.Banco()->SubstituirBancoClass(std::make_unique<TS>(boleto.Banco()));
  }
}

// Calls the readers directly with another bank's lines, so the refusal has to come from them. The
// 400 layout has the bank number at position 77 and the 240 layout in its first three characters.
TEST(SicrediRetorno, OutroBancoRecusadoPeloLeitor) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSicred);
  boleto.NomeArqRetorno = "x.ret";
  std::vector<std::string> linhas(3, std::string(400, ' '));
  Por(linhas[0], 77, "237");
  // This check makes sure that something is thrown; the block after it looks at the text alone and
  // would pass in silence without an exception.
  EXPECT_THROW(boleto.Banco()->BancoClass()->ProcessarRetorno400(linhas), EVidoZizave);
  try {
    boleto.Banco()->BancoClass()->ProcessarRetorno400(linhas);
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "x.retnão é um arquivo de retorno do Sicredi");
  }
  std::vector<std::string> l240(3, "001" + std::string(237, ' '));
  try {
    boleto.Banco()->BancoClass()->ProcessarRetorno240(l240);
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "\"x.ret\" não é um arquivo de retorno do(a) SICREDI");
  }
}

}  // namespace
}  // namespace vero::boleto::teste
