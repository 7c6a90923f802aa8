// Vortx (310): one modulo-11 digit (weights 9 to 2, the remainder itself)
// for the nosso número and the barcode, the free field and printed fields,
// the barcode and line judged outside, the CNAB 400 header and detail
// position by position, the title checks, the return reader with its
// reasons, the CNAB 240 refusals and the occurrence and reason tables.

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

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;

// Runs bank code that should refuse its input and turns the exception into text, so the tests can
// compare the exact message; a run without an exception gives a marker instead. The fixture sets
// up the component with a valid assignor and title, and each test breaks or changes single fields.
// Remittances go through the component as a whole, while printed codes, return records and tables
// are asked of the bank class directly through Banco. Digito9a2 recalculates the check digit
// independently of the code being tested.
std::string Falha(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhuma)";
}

// Weights 9, 8, ... 2 from the right; the remainder is the digit, 10 giving 0.
char Digito9a2(const std::string& digitos) {
  // Works on characters, so leading zeros add nothing to the sum but still move the weights for
  // the digits to their left. After weight 2 it starts again at 9, giving a cycle of eight.
  int soma = 0, peso = 9;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 2 ? 9 : peso - 1;
  }
  const int resto = soma % 11;
  return static_cast<char>('0' + (resto == 10 ? 0 : resto));
}

// Holds a component in the 400-column layout and an assignor whose codes all differ, so that a
// field written in the wrong columns is noticed. CodigoTransmissao goes into the header,
// CodigoCedente into the printed code, and branch and account into the barcode and detail.
class Vortx : public ::testing::Test {
 protected:
  Vortx() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoVortx);
    boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vórtx";
    c->SetCNPJCPF("12345678000195");
    c->CodigoTransmissao = "12345";
    c->CodigoCedente = "1234567";
    c->SetAgencia("0123");
    c->AgenciaDigito = "4";
    // Given with four digits, the account is kept with nine, as 000004567. The barcode uses these
    // nine plus the digit 8, and the detail record the last seven.
    c->SetConta("4567");
    c->ContaDigito = "8";
  }
  // Skips the component and its own checks of a file, so ProcessarRetorno400 can be handed records
  // directly.
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  // Builds a title that passes the checks of the remittance: no letters in the document number,
  // interest as a value per day, and a discount that comes with its date. Tests of refusals start
  // from here and spoil one property at a time.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero("123");
    t->SeuNumero = "SEU1";
    t->NumeroDocumento = "1001";
    t->Instrucao1 = "6";
    t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 5));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    t->PercentualMulta = 2;
    t->ValorMoraJuros = 0.15;
    t->ValorDesconto = Currency::FromDouble(10);
    t->DataDesconto = EncodeDate(2024, 3, 1);
    t->ValorIOF = Currency::FromDouble(1.25);
    t->ValorAbatimento = Currency::FromDouble(3.5);
    t->Mensagem = {"Pague até o vencimento"};
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->CNPJCPF = "11222333000181";
    s->NomeSacado = "Pagador Vero";
    // The blanks around the street are deliberate; the detail expects AV BRASIL 200 without them.
    s->Logradouro = " Av Brasil ";
    s->Numero = "200";
    s->Bairro = "Jardim";
    s->CEP = "13010-000";
    s->Cidade = "São José dos Campos";
    s->UF = "SP";
    return t;
  }
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "vortx.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Besides returning the message, this checks that the stream stayed empty, so the titles have to
  // be checked before the first record is written. If nothing is refused, the written file makes
  // that check fail and the marker from Falha is returned.
  std::string RemessaRecusada() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "vortx.rem";
    const std::string m = Falha([&] { boleto.GerarRemessaStream(7, saida); });
    EXPECT_EQ(saida.str(), "") << m;
    return m;
  }
  TVidoZizave boleto;
};

TEST_F(Vortx, ConstantesDoBanco) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoVortx).Classe, "TVozuBancoVortx");
  EXPECT_EQ(boleto.Banco()->Numero(), 310);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "VORTX");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 9);
  EXPECT_EQ(boleto.Cedente()->Conta(), "000004567");
  // The setters pad to the bank's widths: carteira 1 becomes 001 and number 99 becomes eleven
  // digits. The free field is branch, nine-digit account, account digit and number, 4+9+1+11 = 25,
  // and leaves the carteira out.
  TVozuTitulo* t = TituloTeste(boleto, "1", "99");
  EXPECT_EQ(t->Carteira(), "001");
  EXPECT_EQ(t->GetNossoNumero(), "00000000099");
  EXPECT_EQ(Pos(Banco().ComporCodigoBarras(t), 20, 44), "0123" "0000045678" "00000000099");
}

TEST_F(Vortx, DigitosImpressosEBarrasJulgadas) {
  struct Caso {
    const char *nosso, *impresso;
    // The barcode's remainder is none of 0 and 10, where this bank writes 0
    // and the standard judge expects 1.
    bool julgado;
  };
  // 123: 3x9 + 2x8 + 1x7 = 50, rest 6. 99: 9x9 + 9x8 = 153, rest 10, digit 0.
  // 5: 45, rest 1.
  for (const Caso& c : {Caso{"123", "00000000123-6", true}, Caso{"99", "00000000099-0", false},
                        Caso{"5", "00000000005-1", true}}) {
    // Outside the nosso número the three barcodes are alike and their other digits add 254 to the
    // weighted sum. With 50 for number 123 that is 304, rest 7, so the digit is 7. With 153 for 99
    // it is 407, exactly 37x11, rest 0, which is the case the outside judge would not accept. With
    // 45 for 5 it is 299, rest 2.
    TVozuTitulo* t = TituloTeste(boleto, "1", c.nosso);
    EXPECT_EQ(Banco().FormataNossoNumero(t), c.impresso);
    const std::string barras = Banco().ComporCodigoBarras(t);
    EXPECT_EQ(barras.substr(0, 4), "3109");
    EXPECT_EQ(barras.substr(5, 14), "1007" "0000030000");
    // The first eleven characters of the printed number are the number without hyphen and digit,
    // so the barcode carries the nosso número without its check digit.
    EXPECT_EQ(barras.substr(19), "0123" "0000045678" + std::string(c.impresso).substr(0, 11));
    // Position 5 is cut out before the sum, since the digit is calculated over the other 43.
    EXPECT_EQ(barras[4], Digito9a2(barras.substr(0, 4) + barras.substr(5))) << barras;
    if (c.julgado) {
      EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}),
                (std::vector<std::string>{"ok", "ok"}))
          << barras;
    } else {
      EXPECT_EQ(barras[4], '0') << barras;
    }
  }
  // Stored with or without leading zeros, the same digit.
  TVozuTitulo* t = TituloTeste(boleto, "1", "00000000123");
  EXPECT_EQ(Banco().DigitoNossoNumero(t), "6");
  // A barcode whose remainder is 0 or 10 carries the digit 0.
  int vistos = 0;
  // Searches for numbers that lead to the two special remainders and stops after two hits. Number
  // 1 adds 9 to the fixed 254, giving 263 and rest 10; number 6 adds 54, giving 308 and rest 0. So
  // both remainders are covered, and the count after the loop keeps the test from passing without
  // a hit.
  for (int n = 1; n < 300 && vistos < 2; ++n) {
    t = TituloTeste(boleto, "1", std::to_string(n));
    const std::string barras = Banco().ComporCodigoBarras(t);
    const std::string sem = barras.substr(0, 4) + barras.substr(5);
    // The sum is repeated here because Digito9a2 returns the finished digit, and the remainder
    // itself is needed to choose the numbers.
    int soma = 0, peso = 9;
    for (auto it = sem.rbegin(); it != sem.rend(); ++it) {
      soma += (*it - '0') * peso;
      peso = peso == 2 ? 9 : peso - 1;
    }
    if (soma % 11 != 0 && soma % 11 != 10) continue;
    EXPECT_EQ(barras[4], '0') << barras;
    ++vistos;
  }
  EXPECT_EQ(vistos, 2);
}

// The printed code takes the last character of CodigoCedente as its digit: 1234567 becomes
// 123456-7. The branch is padded to four digits, and an empty code leaves the slash and the hyphen
// with nothing between them. No title is needed, hence the null pointer.
TEST_F(Vortx, CodigoCedenteImpresso) {
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "0123/123456-7");
  boleto.Cedente()->SetAgencia("12");
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "0012/123456-7");
  boleto.Cedente()->CodigoCedente.clear();
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "0012/-");
}

TEST_F(Vortx, CabecalhoEDetalhePosicaoAPosicao) {
  Titulo();
  const std::vector<std::string> l = Remessa();
  // Header, one detail and trailer: the message goes into the detail and makes no record of its
  // own.
  ASSERT_EQ(l.size(), 3u);
  // The header identifies the assignor by CodigoTransmissao, padded to twenty columns. Accents are
  // removed along with the change to capitals, so Vórtx is written VORTX; the file number 7 fills
  // seven columns from 111.
  ConferePosicoes(l[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA" + Brancos(7)},
                   {27, 20, Zeros(15) + "12345"},
                   {47, 30, "CEDENTE VORTX" + Brancos(17)},
                   {77, 3, "310"},
                   {80, 15, "VORTX" + Brancos(10)},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 10, Brancos(10)},
                   {111, 7, "0000007"},
                   {118, 277, Brancos(277)},
                   {395, 6, "000001"}},
                  "header");
  // Columns 151 to 156 hold the day the test runs, not the title's DataDocumento of 2024-02-20.
  // The message is cut to 12 columns, and the city to 10 with the state right behind it, which
  // gives SAO JOSE DSP. The missing second instruction becomes 00. The amounts are in cents:
  // 150.75 is 15075, and IOF 1.25 and rebate 3.50 are 125 and 350.
  ConferePosicoes(l[1], 400,
                  {{1, 3, "100"},
                   {4, 14, "12345678000195"},
                   {18, 7, "0000001"},
                   {25, 5, "00123"},
                   {30, 1, "4"},
                   {31, 7, "0004567"},
                   {38, 25, "SEU1" + Brancos(21)},
                   {63, 3, "310"},
                   {66, 1, "2"},
                   {67, 4, "0200"},
                   {71, 11, "00000000123"},
                   {82, 1, "6"},
                   {83, 10, Brancos(10)},
                   {93, 1, "2"},
                   {94, 15, Brancos(15)},
                   {109, 2, "01"},
                   {111, 10, "0000001001"},
                   {121, 6, "050324"},
                   {127, 13, "0000000015075"},
                   {140, 3, "000"},
                   {143, 5, "00000"},
                   {148, 2, "01"},
                   {150, 1, "A"},
                   {151, 6, Hoje("ddmmyy")},
                   {157, 2, "06"},
                   {159, 2, "00"},
                   {161, 13, "0000000000015"},
                   {174, 6, "010324"},
                   {180, 13, "0000000001000"},
                   {193, 13, "0000000000125"},
                   {206, 13, "0000000000350"},
                   {219, 2, "02"},
                   {221, 14, "11222333000181"},
                   {235, 40, "PAGADOR VERO" + Brancos(28)},
                   {275, 40, "AV BRASIL 200 " + Brancos(26)},
                   {315, 12, "PAGUE ATE O "},
                   {327, 8, "13010000"},
                   {335, 60, "SAO JOSE DSP" + Brancos(48)},
                   {395, 6, "000002"}},
                  "detalhe");
  ConferePosicoes(l[2], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");
}

TEST_F(Vortx, DetalheDoBancoQueNumeraEEspecies) {
  struct Caso {
    TVozuResponEmissao emissao;
    const char *nosso, *especie, *esperado;
  };
  // The expected text joins three places of the record: number and digit from 71 to 82, who issues
  // in 93 and the document kind in 148 and 149. In the first case that is twelve zeros, 1 for the
  // bank and 12 for DS. NP has no code and stays as letters, and the single X is padded on the
  // left.
  for (const Caso& k : {Caso{TVozuResponEmissao::tbBancoEmite, "0", "DS", "00000000000" "0" "1" "12"},
                        Caso{TVozuResponEmissao::tbBancoEmite, "123", "NP", "00000000123" "6" "1" "NP"},
                        Caso{TVozuResponEmissao::tbCliEmite, "5", "X", "00000000005" "1" "2" " X"}}) {
    // The title has to be rebuilt after clearing, so that Remessa()[1] is the detail of this case
    // and not of the one before.
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = k.emissao;
    TVozuTitulo* t = Titulo();
    t->SetNossoNumero(k.nosso);
    t->EspecieDoc = k.especie;
    t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
    // DataDesconto is still set from Titulo. With the discount at zero the date columns must be
    // zeros too, so the amount decides whether the date is written.
    t->ValorDesconto = Currency();
    t->PercentualMulta = 0;
    const std::string l = Remessa()[1];
    EXPECT_EQ(Pos(l, 71, 82) + Pos(l, 93, 93) + Pos(l, 148, 149), k.esperado) << k.nosso;
    EXPECT_EQ(Pos(l, 109, 110), "01") << "whatever the occurrence";
    EXPECT_EQ(Pos(l, 66, 70), "00000");
    EXPECT_EQ(Pos(l, 174, 192), Zeros(19)) << "no discount, no date";
  }
}

TEST_F(Vortx, TitulosRecusadosEmOrdem) {
  TVozuTitulo* t = Titulo();
  // Two properties are wrong at once, and the message names the document number, which fixes the
  // order of the checks. From here on the title is repaired one property at a time until the next
  // message appears.
  t->NumeroDocumento = "12a4";
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  EXPECT_EQ(RemessaRecusada(), "Para o banco Vórtx o campo Número documento pode conter apenas números");
  // Slash and hyphen pass the check, as the next message is already about the interest. What the
  // check refuses is letters.
  t->NumeroDocumento = "12/4-5";
  EXPECT_EQ(RemessaRecusada(),
            "Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia].");
  t->ValorMoraJuros = 0;
  EXPECT_NE(RemessaRecusada().find("CodigoMoraJuros"), std::string::npos) << "even with no interest";
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  t->DataDesconto = 0;
  EXPECT_EQ(RemessaRecusada(), "Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o "
                               "\"ValorDesconto\" for maior que zero.");
  t->DataDesconto = EncodeDate(2024, 3, 1);
  t->Sacado()->Pessoa = TVozuPessoa::pOutras;
  EXPECT_EQ(RemessaRecusada(),
            "Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica].");
  t->Sacado()->Pessoa = TVozuPessoa::pFisica;
  t->NumeroDocumento = "1é";
  EXPECT_EQ(Remessa().size(), 3u) << "only A-Z and a-z are letters here";
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  EXPECT_EQ(RemessaRecusada(), "CNAB240 não permitido para o layout deste banco.");
  // The 240-column layout is refused in both directions, with the same text for reading as for
  // writing.
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno240({Brancos(240), Brancos(240)}); }),
            "CNAB240 não permitido para o layout deste banco.");
  // None of the refusals added a title to the list or removed one.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// Builds a detail record whose branch and account differ from the fixture's, so the test can tell
// which of the two the assignor ends up with. SEU1 starts at 38, directly after the seven digits
// of the account. From 241 on come discount, amount received and interest, 13 digits each.
std::string Detalhe(const std::string& codigo, const std::string& motivos, const std::string& especie) {
  std::string l = Brancos(400);
  Por(l, 1, "1");
  Por(l, 22, "009");
  Por(l, 26, "0321");
  Por(l, 31, "7654321" "SEU1");
  Por(l, 71, "00000000123");
  Por(l, 109, codigo + "060324" "0000001001");
  Por(l, 147, "050324" "0000000015075");
  Por(l, 174, especie);
  Por(l, 241, "0000000000100" "0000000015000" "0000000000025");
  Por(l, 296, "070324");
  Por(l, 319, motivos);
  return l;
}

TEST_F(Vortx, RetornoPosicaoAPosicaoEMotivos) {
  std::string cabecalho = Brancos(400);
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 47, " Cedente Retorno");
  Por(cabecalho, 77, "310");
  Por(cabecalho, 95, "080324");
  Por(cabecalho, 109, "00042");
  // This record combines the fallbacks: a code the table does not know, a blank document kind, and
  // zeros for due date and credit date.
  std::string semDatas = Detalhe("24", "0700000000", "  ");
  Por(semDatas, 147, Zeros(6));
  Por(semDatas, 296, Zeros(6));
  boleto.NomeArqRetorno = "v.ret";
  // The order matters: the second round overwrites the assignor with the data of the file, so the
  // round that expects the configured values has to come first. Both rounds find three titles, so
  // the second read does not add to the first.
  for (bool leCedente : {false, true}) {
    boleto.LeCedenteRetorno = leCedente;
    Banco().ProcessarRetorno400({cabecalho, Detalhe("03", "0314000000", "DS"), Detalhe("06", "0314000000", "NP"),
                                 semDatas, "9" + Brancos(399)});
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 8));
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
    TVozuTitulo* r = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(r->SeuNumero, "SEU1" + Brancos(21)) << "as read";
    EXPECT_EQ(r->GetNossoNumero(), "00000000123");
    EXPECT_EQ(r->NumeroDocumento, "0000001001");
    EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
    // The reason field is read in pairs, and the zero pairs after 03 and 14 add nothing.
    EXPECT_EQ(r->MotivoRejeicaoComando, (std::vector<std::string>{"03", "14"}));
    EXPECT_EQ(r->DescricaoMotivoRejeicaoComando,
              (std::vector<std::string>{"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO",
                                        Banco().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 14)}));
    EXPECT_EQ(r->DataOcorrencia, EncodeDate(2024, 3, 6));
    EXPECT_EQ(r->EspecieDoc, "DS");
    EXPECT_EQ(r->Vencimento(), EncodeDate(2024, 3, 5));
    // Raw counts ten-thousandths, so 150.75 is 1507500. The interest is a plain double and is
    // compared as 0.25.
    EXPECT_EQ(r->ValorDocumento().Raw(), 1507500);
    EXPECT_EQ(r->ValorDesconto.Raw(), 10000);
    EXPECT_EQ(r->ValorRecebido.Raw(), 1500000);
    EXPECT_DOUBLE_EQ(r->ValorMoraJuros, 0.25);
    EXPECT_EQ(r->DataCredito, EncodeDate(2024, 3, 7));
    TVozuTitulo* pago = boleto.ListadeBoletos()->GetObject(1);
    EXPECT_EQ(pago->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    // This record carries the same reasons 03 and 14 as the rejected one. They are dropped because
    // of its occurrence 06, not because the columns are empty.
    EXPECT_TRUE(pago->MotivoRejeicaoComando.empty()) << "no reasons for a settlement";
    EXPECT_EQ(pago->EspecieDoc, "NP");
    TVozuTitulo* outro = boleto.ListadeBoletos()->GetObject(2);
    // An unknown occurrence still yields a title with its reason, described by the general text,
    // and a blank document kind becomes DM.
    EXPECT_EQ(outro->OcorrenciaOriginal()->Tipo, T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(outro->MotivoRejeicaoComando, (std::vector<std::string>{"07"}));
    EXPECT_EQ(outro->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"07 - Outros Motivos"}));
    EXPECT_EQ(outro->EspecieDoc, "DM");
    EXPECT_EQ(outro->Vencimento(), 0);
    EXPECT_EQ(outro->DataCredito, 0);
    const TVozuCedente* c = boleto.Cedente();
    EXPECT_EQ(c->Nome, leCedente ? "Cedente Retorno" : "Cedente Vórtx");
    // When the assignor is taken from the file, the account number also becomes CodigoCedente, in
    // seven digits, while the account itself is padded to nine. Without the flag the other account
    // in the file is neither copied nor refused.
    EXPECT_EQ(c->CodigoCedente, leCedente ? "7654321" : "1234567");
    EXPECT_EQ(c->Agencia(), leCedente ? "0321" : "0123");
    EXPECT_EQ(c->Conta(), leCedente ? "007654321" : "000004567");
    // The carteira is copied to the title only together with the assignor's data; without the flag
    // it stays empty. The tax number keeps its configured value in both rounds.
    EXPECT_EQ(r->Carteira(), leCedente ? "009" : "");
    EXPECT_EQ(c->CNPJCPF(), "12.345.678/0001-95");
  }
  Por(cabecalho, 77, "237");
  // The bank number in the header is checked before the list is touched: the three titles of the
  // last read are still there afterwards.
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno400({cabecalho, Detalhe("06", "", "DM"), Brancos(400)}); }),
            "v.retnão é um arquivo de retorno do VORTX");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 3);
}

TEST_F(Vortx, TabelasDeOcorrencia) {
  struct Retorno {
    int codigo;
    T tipo;
  };
  // The table from code to type knows fewer codes than the one from type to code. Code 10 gives no
  // type here, although the type for a write-off after settlement is written as 10 below.
  for (const Retorno& r : {Retorno{2, T::toRetornoRegistroConfirmado}, Retorno{3, T::toRetornoRegistroRecusado},
                           Retorno{6, T::toRetornoLiquidado}, Retorno{7, T::toRetornoBaixaSimples},
                           Retorno{9, T::toTipoOcorrenciaNenhum}, Retorno{10, T::toTipoOcorrenciaNenhum}})
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
  struct Codigo {
    T tipo;
    const char *codigo, *texto;
  };
  // Some types have a code but no text, and the description is then empty without even the number.
  // Types without a code of their own, such as a remittance type, give 02 and its text. The
  // partial settlement shares code 07 with the simple write-off.
  for (const Codigo& c : {Codigo{T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
                          Codigo{T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
                          Codigo{T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
                          Codigo{T::toRetornoBaixaSimples, "07", "07-Baixa Simples"},
                          Codigo{T::toRetornoLiquidadoParcialmente, "07", "07-Baixa Simples"},
                          Codigo{T::toRetornoBaixaPorTerSidoLiquidado, "10", ""},
                          Codigo{T::toRetornoChequeDevolvido, "69", ""},
                          Codigo{T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93", ""},
                          Codigo{T::toRetornoBaixaAutomatica, "02", "02-Entrada Confirmada"},
                          Codigo{T::toRemessaRegistrar, "02", "02-Entrada Confirmada"}}) {
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigo) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // Inside this test the name now means the struct and hides the fixture's Remessa(), so a file
  // cannot be written from here under that name.
  struct Remessa {
    int codigo;
    T tipo;
  };
  for (const Remessa& r : {Remessa{2, T::toRemessaBaixar}, Remessa{9, T::toRemessaProtestar},
                           Remessa{35, T::toRemessaCancelarInstrucao}, Remessa{38, T::toRemessaCedenteDiscordaSacado},
                           Remessa{1, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(r.codigo), r.tipo) << r.codigo;
}

// The texts are compared character by character, including the blank at the end of the text for
// cheque reason 12. Reasons may have four digits: 1313 has a text for an allegation of the payer,
// but the same code under a rejected entry falls back to the general text with its first two
// digits, 13.
TEST_F(Vortx, TextosDosMotivos) {
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  const Caso casos[] = {
      {T::toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
      {T::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
      {T::toRetornoInstrucaoCancelada, 2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
      {T::toRetornoBaixaRejeitada, 1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
      {T::toRetornoBaixaRejeitada, 4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
      {T::toRetornoBaixaRejeitada, 5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
      {T::toRetornoBaixaRejeitada, 6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
      {T::toRetornoBaixaRejeitada, 7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
      {T::toRetornoBaixaRejeitada, 8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
      {T::toRetornoCobrancaContratual, 16,
       "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
      {T::toRetornoCobrancaContratual, 40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
      {T::toRetornoCobrancaContratual, 41, "AUTOMATICAMENTE REJEITADA"},
      {T::toRetornoCobrancaContratual, 42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO - PENDENTE DE ANÁLISE"},
      {T::toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
      {T::toRetornoAlegacaoDoSacado, 1461, "QUE PAGARÁ O TÍTULO EM:"},
      {T::toRetornoAlteracaoDadosRejeitados, 2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
      {T::toRetornoAlteracaoDadosRejeitados, 81, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
      {T::toRetornoChequeDevolvido, 11,
       "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
      {T::toRetornoChequeDevolvido, 12,
       "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
      {T::toRetornoRegistroRecusado, 3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
      {T::toRetornoEntradaRejeitadaCarne, 7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
      {T::toRetornoRegistroRecusado, 35, "VALOR DO IOF -IOF MAIOR QUE 5%"},
      {T::toRetornoEntradaRejeitadaCarne, 94, "ESTADO -SIGLA ESTADA INCOMPATÍVEL COM CEP DO SACADO"},
      {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
      {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3442, "TÍTULO ACEITO DOCUMENTO NÃO PROSTESTÁVEL"},
      {T::toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
      {T::toRetornoInstrucaoRejeitada, 23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
      {T::toRetornoInstrucaoRejeitada, 26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
      {T::toRetornoInstrucaoRejeitada, 29,
       "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALORDO ABATIMENTO MAIOR QUE "
       "90% DO VALOR DO TÍTULO"},
      {T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
      {T::toRetornoRegistroRecusado, 1313, "13 - Outros Motivos"},
      {T::toRetornoRegistroConfirmado, 2, "02 - Outros Motivos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
