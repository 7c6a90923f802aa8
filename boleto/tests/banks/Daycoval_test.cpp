// Banco Daycoval: identity, the check digit with and without the branch,
// the published vectors, barcodes judged from outside, the CNAB 400
// records at the bank's positions (written out here), the file name, the
// return by layout version and the code tables.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoDaycoval.h"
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

// Pads with blanks on the right or cuts to `largura`, which gives the expected form of a text
// column: Texto("SEU1", 10) is SEU1 plus six blanks. The width counts bytes, so an accented UTF-8
// letter would use up two of them; the expected texts built here are plain ASCII.
std::string Texto(std::string texto, size_t largura) {
  texto.resize(largura, ' ');
  return texto;
}

// Splits on CRLF and drops a tail that has no terminator. The record counts asserted by the tests
// therefore also prove that the last record ends in CRLF; without it the trailer would go missing
// from the list.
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

// Turns a throw into its text so that a test can compare it. The fixed sentence returned when
// nothing is thrown matches none of the expected messages, so a call that wrongly succeeds fails
// the assertion instead of passing unnoticed.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

class Daycoval : public ::testing::Test {
 protected:
  // Googletest builds a new fixture for each TEST_F, so a test may change this account without
  // affecting the others. Inside one test the changes stay, which is why the loops below reset
  // what they alter.
  Daycoval() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobDaycoval);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0001");
    c->AgenciaDigito = "9";
    c->SetConta("1213165");
    c->ContaDigito = "7";
    c->CodigoCedente = "9192132";
    // Seven digits matter here: the free field is branch 4 + carteira 3 + this 7 + nosso número 10
    // + digit 1 = 25, which with the 19 digits in front makes the 44 of a barcode.
    c->Operacao = "1934436";
    boleto.LayoutRemessa = L::c400;
  }
  // The cast is unchecked and holds only while the constructor's cobDaycoval stays selected. A
  // test that switches to another bank must not call this.
  TVozuBancoDaycoval& Banco() { return *static_cast<TVozuBancoDaycoval*>(boleto.Banco()->BancoClass()); }
  // Appends to the boleto's list and returns the new entry, so a second call adds a second title
  // to what Remessa() writes. The defaults are the values the record tests expect, so changing one
  // here means changing those columns too.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "12345", const std::string& carteira = "121") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    // Punctuated on purpose, like the CEP below: the detail record must carry bare digits,
    // 11222333000181 and 13010000.
    s->CNPJCPF = "11.222.333/0001-81";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
    return t;
  }
  // Writes the remittance to memory and returns its records without their CRLF, so r[0] is the
  // header and r.back() the trailer. It covers whatever titles are in the list at the time of the
  // call.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "daycoval.rem";
    boleto.GerarRemessaStream(5, saida);
    return Registros(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Daycoval, Identidade) {
  // Proves the type that the unchecked cast in Banco() relies on.
  EXPECT_NE(dynamic_cast<TVozuBancoDaycoval*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobDaycoval).Classe, "TVozuBancoDaycoval");
  EXPECT_EQ(boleto.Banco()->Numero(), 707);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Daycoval");
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 10);
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 7);
  EXPECT_EQ(Banco().TamanhoCarteira, 3);
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagavel em toda rede bancaria");
}

TEST_F(Daycoval, DigitoComESemAgencia) {
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* base;
    const char* digito;
  };
  // The branch leads the base for carteiras 109 and 121 but not for 116. The digits agree with
  // modulo 10, weights 2 and 1 from the right and the digits of each product added: 1160000012345
  // sums to 21, so 30 - 21 = 9; the 109 base sums to 27 and gives 3. The 121 base sums to 40,
  // which must give 0 and not 10.
  for (const Caso& k : {Caso{"116", "12345", "1160000012345", "9"}, Caso{"109", "12345", "00011090000012345", "3"},
                        Caso{"121", "84580106", "00011210084580106", "0"}}) {
    TVozuTitulo* t = Titulo(k.nosso, k.carteira);
    EXPECT_EQ(Banco().BaseDigitoNossoNumero(t), k.base);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), k.digito) << k.carteira;
  }
}

// Each vector's inputs give its free field, barcode and line; the printed
// nosso número here is carteira/number-digit, where upstream also prints
// the branch in front.
TEST_F(Daycoval, VetoresPublicados) {
  const std::vector<nlohmann::json> vetores = VetoresDoBanco("707");
  // Stops the test if the vectors fail to load, since a loop over an empty list would pass without
  // checking anything.
  ASSERT_EQ(vetores.size(), 2u);
  for (const nlohmann::json& v : vetores) {
    const auto& conta = v["account"];
    // The vector's branch replaces the fixture's before the title is built, because it enters both
    // the free field and the check digit.
    boleto.Cedente()->SetAgencia(conta["Agencia"].get<std::string>());
    boleto.Cedente()->Operacao = conta["OperacaoConta"].get<std::string>();
    const auto& e = v["inputs"];
    TVozuTitulo* t = Titulo(e["nossoNumero"].get<std::string>(), conta["CarteiraPadrao"].get<std::string>());
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    // Year, month and day are cut at offsets 0, 5 and 8, so the text needs two-digit months and
    // days with one separator character between the parts.
    const std::string data = e["anoMesDia"].get<std::string>();
    t->SetVencimento(EncodeDate(std::stoi(data.substr(0, 4)), std::stoi(data.substr(5, 2)), std::stoi(data.substr(8, 2))));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"].get<std::string>()) << v["id"];
    EXPECT_EQ(barras, v["barcode"].get<std::string>()) << v["id"];
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << v["id"];
    const std::string nosso = e["nossoNumero"].get<std::string>();
    // The barcode ends with the nosso número's digit, so index 43, the last of 44, must equal the
    // digit computed on its own.
    EXPECT_EQ(Banco().DigitoNossoNumero(t), barras.substr(43)) << v["id"];
    // The expected text has 121 written in, while the title takes its carteira from the vector, so
    // a vector with another carteira would need this changed. The number is filled with zeros to
    // ten digits.
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "121/" + Zeros(10 - static_cast<int>(nosso.size())) + nosso + "-" +
                                                         barras.substr(43));
  }
}

TEST_F(Daycoval, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("12345", "116");
  t->SetVencimento(EncodeDate(2000, 7, 3));
  t->SetValorDocumento(Currency::FromDouble(10));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // Reads as bank 707, currency 9, general digit 1, due factor 1000, amount 0000001000, then the
  // free field: branch 0001, carteira 116, Operacao 1934436, number 0000012345, digit 9. The
  // factor is the day count from 7 October 1997 to 3 July 2000.
  EXPECT_EQ(barras, "70791100000000010000001116193443600000123459");
  // The fifth character is the general digit, recomputed here by the validator's helper instead of
  // the bank class.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "116/0000012345-9");
  boleto.Cedente()->SetAgencia("1234");
  boleto.Cedente()->AgenciaDigito = "";
  boleto.Cedente()->SetConta("0012345");
  boleto.Cedente()->ContaDigito = "6";
  // An empty branch digit still leaves its hyphen, hence the "-/" in the middle.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234-/0012345-6");
  // An Operacao of other than seven digits cannot make 44.
  boleto.Cedente()->Operacao = "193443";
  // With six digits the code comes out at 43, and composing it must throw rather than return a
  // short barcode.
  EXPECT_NE(Mensagem([&] { boleto.Banco()->ComporCodigoBarras(t); }).find("Código de barras inválido"),
            std::string::npos);
}

TEST_F(Daycoval, ValidadorExternoAceitaBarrasELinha) {
  // Collects 2 carteiras x 3 numbers x 3 amounts, a barcode and a line for each, so 36 codes go to
  // the external validator in one call. The amounts span one cent to 99999999.99, which fills the
  // ten amount digits.
  std::vector<std::string> codigos;
  for (const char* carteira : {"121", "116"}) {
    for (const char* nosso : {"1", "84580106", "9999999999"}) {
      for (const double valor : {0.01, 141.5, 99999999.99}) {
        TVozuTitulo* t = Titulo(nosso, carteira);
        t->SetValorDocumento(Currency::FromDouble(valor));
        const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
        codigos.push_back(barras);
        codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
      }
    }
  }
  std::string errada = codigos[0];
  // Spoils the last digit of a good barcode, wrapping 9 to 0 so that it remains a digit. This
  // control shows that the validator can refuse; without it, one that answered "ok" to everything
  // would pass.
  errada[43] = errada[43] == '9' ? '0' : static_cast<char>(errada[43] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  // Stops one short because the last entry is the spoiled code, judged separately below.
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(Daycoval, Remessa400PosicoesDoBanco) {
  // Ten different digits show which ones survive: the default layout writes the last eight,
  // 34567890, at column 63.
  TVozuTitulo* t = Titulo("1234567890");
  t->ValorDesconto = Currency::FromDouble(3);
  t->DataDesconto = EncodeDate(2024, 2, 25);
  t->ValorIOF = Currency::FromDouble(0.5);
  t->ValorAbatimento = Currency::FromDouble(1.5);
  // Interest, IOF and rebate are set to nonzero values so that the zeros expected at columns 157
  // to 173 and 193 to 218 prove that this record does not carry them.
  t->ValorMoraJuros = 1.25;
  t->EspecieDoc = "dm";
  t->OcorrenciaOriginal()->Tipo = T::toRemessaDispensarJuros;
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Vero";
  // Exercises the limits of the message record: it has four slots of 69 columns, so the 80 letters
  // are cut to 69 and the fifth message is left out.
  t->Mensagem = {"primeira", std::string(80, 'b'), "terceira", "quarta", "quinta"};
  const std::vector<std::string> r = Remessa();
  // Header, one detail, one message record and the trailer. The sequence number in the last six
  // columns runs through them, from 000001 to 000004.
  ASSERT_EQ(r.size(), 4u);
  // Each entry is a start column counted from 1, a length and the expected text. In this test the
  // entries of every record join without gaps up to column 400, so a shifted field cannot go
  // unseen.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA" + Brancos(7)},
                   {27, 20, Texto("9192132", 20)},
                   {47, 30, Texto("CEDENTE VERO", 30)},
                   {77, 18, "707BANCO DAYCOVAL "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 300, Brancos(294) + "000001"}},
                  "header 400");
  // Adjacent literals mark neighbouring fields: "6" "11" is the layout mark at column 108 followed
  // by the occurrence code for dispensing interest. The lower-case "dm" must come out as species
  // 01, and the payer's texts in capitals.
  ConferePosicoes(r[1], 400,
                  {{1, 37, "102" "12345678000195" + Texto("9192132", 20)},
                   {38, 25, Texto("SEU1", 25)},
                   {63, 8, "34567890"},
                   {71, 37, Brancos(37)},
                   {108, 3, "6" "11"},
                   {111, 16, Texto("NF10", 10) + "010324"},
                   {127, 13, "0000000015075"},
                   {140, 17, "707" "00000" "01" "N" "200224"},
                   {157, 17, Zeros(17)},
                   {174, 45, "250224" "0000000000300" + Zeros(26)},
                   {219, 16, "02" "11222333000181"},
                   {235, 40, Texto("PAGADOR VERO", 40)},
                   {275, 40, Texto("AV BRASIL 200 ", 40)},
                   {315, 12, Texto("CENTRO", 12)},
                   {327, 8, "13010000"},
                   {335, 17, Texto("CAMPINAS", 15) + "SP"},
                   {352, 30, Texto("AVALISTA VERO", 30)},
                   {382, 19, Brancos(10) + "000" "000002"}},
                  "detalhe 400");
  ConferePosicoes(r[2], 400,
                  {{1, 2, "20"},
                   {3, 69, Texto("PRIMEIRA", 69)},
                   {72, 69, std::string(69, 'B')},
                   {141, 69, Texto("TERCEIRA", 69)},
                   {210, 69, Texto("QUARTA", 69)},
                   {279, 122, Brancos(116) + "000003"}},
                  "mensagem 400");
  ConferePosicoes(r[3], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000004"}}, "trailer 400");
}

TEST_F(Daycoval, Remessa400CasosDoDetalhe) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> mudar;
    // First and last column, both counted from 1 and both included, unlike the start and length
    // pairs given to ConferePosicoes.
    int de, ate;
    std::string esperado;
  };
  // Each case changes one thing and looks at one column range. Layout versions 3 and 4 alter
  // column 108, and version 4 also repeats the nosso número at column 76. In the half-cent case
  // Raw carries four decimals, so 1234550 is 123.4550, or 12345.5 cents, and becomes 12346.
  const Caso casos[] = {
      {"versão 4", [](TVozuTitulo* t) { t->VidoZizave()->Banco()->SetLayoutVersaoLote(4); }, 63, 108,
       "00012345" "00000" "00012345" + Brancos(24) + "4"},
      {"versão 3", [](TVozuTitulo* t) { t->VidoZizave()->Banco()->SetLayoutVersaoLote(3); }, 71, 108,
       Brancos(37) + "3"},
      {"espécie NP", [](TVozuTitulo* t) { t->EspecieDoc = "NP"; }, 148, 149, "NP"},
      {"espécie ds", [](TVozuTitulo* t) { t->EspecieDoc = "ds"; }, 148, 149, "12"},
      {"CEP curto", [](TVozuTitulo* t) { t->Sacado()->CEP = "1234"; }, 327, 334, "12340000"},
      {"pagador sem tipo", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pNenhum; }, 219, 220, "03"},
      {"sem documento", [](TVozuTitulo* t) { t->NumeroDocumento.clear(); }, 111, 120, Texto("SEU1", 10)},
      {"sem desconto", [](TVozuTitulo*) {}, 174, 192, Zeros(19)},
      {"protestar", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaProtestar; }, 109, 110, "09"},
      {"sem código", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; }, 109, 110,
       "01"},
      // Halves go to the even cent.
      {"meio centavo", [](TVozuTitulo* t) { t->SetValorDocumento(Currency::FromRaw(1234550)); }, 127, 139,
       "0000000012346"},
  };
  for (const Caso& k : casos) {
    boleto.ListadeBoletos()->Clear();
    // The version set by an earlier case would otherwise carry over, since the boleto is shared by
    // the loop. Both resets must come before `mudar`, which may set the version again for its own
    // case.
    boleto.Banco()->SetLayoutVersaoLote(0);
    k.mudar(Titulo());
    const std::vector<std::string> r = Remessa();
    // Three records, as these titles have no messages and so no message record stands between the
    // detail and the trailer.
    ASSERT_EQ(r.size(), 3u) << k.nome;
    EXPECT_EQ(Pos(r[1], k.de, k.ate), k.esperado) << k.nome;
  }
}

TEST_F(Daycoval, Remessa400NotasFiscais) {
  TVozuTitulo* t = Titulo();
  // Four invoices, one more than a record holds, force a second invoice record. The counter must
  // stay at one digit because `bloco` places it in fixed-width gaps.
  for (int i = 1; i <= 4; ++i) {
    TVozuDadosNFe* n = t->CriarNFeNaLista();
    n->NumNFe = std::to_string(i);
    n->ValorNFe = Currency::FromDouble(i);
    n->EmissaoNFe = EncodeDate(2024, 2, i);
    n->ChaveNFe = std::to_string(i);
  }
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 5u);
  // Builds the 80 columns of one invoice: number 15, amount 13, date 8, key 44. For i = 4 the
  // amount is 0000000000400 and the date 04022024. Three blocks after the leading "4" end at
  // column 241.
  auto bloco = [](int i) {
    const std::string d = std::to_string(i);
    return Texto(d, 15) + Zeros(10) + d + "00" + "0" + d + "022024" + Zeros(43) + d;
  };
  // A free slot is also 80 columns wide, but as 65 zeros followed by 15 blanks, not as a filled
  // block with empty values.
  const std::string vazio = Zeros(65) + Brancos(15);
  ConferePosicoes(r[2], 400, {{1, 241, "4" + bloco(1) + bloco(2) + bloco(3)}, {242, 159, Brancos(153) + "000003"}},
                  "nf 1");
  ConferePosicoes(r[3], 400, {{1, 241, "4" + bloco(4) + vazio + vazio}, {395, 6, "000004"}}, "nf 2");
}

TEST_F(Daycoval, Remessa240Recusada) {
  boleto.LayoutRemessa = L::c240;
  // Puts a title in the list, so that an empty list cannot be the reason for the refusal.
  Titulo();
  EXPECT_NE(Mensagem([&] { Remessa(); }).find("CNAB240"), std::string::npos);
}

TEST_F(Daycoval, NomeDoArquivoComContadorSemZeros) {
  // The process id keeps parallel runs out of each other's folder, which matters because the
  // expected counter depends on the files found there.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("vero-daycoval-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  const std::string radical = "2HQ" + Hoje("ddmm");
  EXPECT_EQ(Banco().NomeArquivoRemessa(), (pasta / (radical + "1.txt")).string());
  // Each temporary stream closes at the end of its statement, so the nine files exist before the
  // next name is asked for. The following counter must then be 10, with no padding.
  for (int i = 1; i <= 9; ++i) std::ofstream(pasta / (radical + std::to_string(i) + ".txt")) << "x";
  EXPECT_EQ(Banco().NomeArquivoRemessa(), (pasta / (radical + "10.txt")).string());
  // The prefix replaces 2HQ, and the counter starts again at 1 because no file has the new stem.
  boleto.PrefixArqRemessa = "AB";
  EXPECT_EQ(Banco().NomeArquivoRemessa(), (pasta / ("AB" + Hoje("ddmm") + "1.txt")).string());
  // A fixed name bypasses prefix, date and counter, but is still placed in DirArqRemessa.
  boleto.NomeArqRemessa = "fixo.rem";
  EXPECT_EQ(Banco().NomeArquivoRemessa(), (pasta / "fixo.rem").string());
  std::filesystem::remove_all(pasta);
}

// Builds a return file of header, given details and trailer, with CRLF after each. Por takes
// columns counted from 1. The header's name differs from the fixture's so that a test can tell
// whether reading replaced the beneficiary. With no details the result is just header and trailer.
std::string RetornoDaycoval(const std::vector<std::string>& detalhes, const std::string& empresa = "9192132") {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, empresa);
  Por(h, 47, "OUTRO CEDENTE");
  Por(h, 77, "707BANCO DAYCOVAL");
  Por(h, 95, "050324");
  Por(h, 109, "00042");
  std::string texto = h + "\r\n";
  for (const std::string& d : detalhes) texto += d + "\r\n";
  return texto + "9" + std::string(399, ' ') + "\r\n";
}
// The nosso número's digits at every place a version reads them from.
std::string DetalheDaycoval(const std::string& ocorrencia, const std::string& motivos) {
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  Por(d, 38, "SEU1");
  // Eleven digits fill columns 63 to 73, and the carteira and nine more digits fill 83 to 94. They
  // differ enough for the value read to reveal which columns it came from.
  Por(d, 63, "12345678901");
  Por(d, 83, "121" "987654321");
  Por(d, 95, "0000000000123" "4" + ocorrencia + "040324");
  Por(d, 117, "NF10");
  Por(d, 147, "010324" "0000000015075" "341" "1234");
  Por(d, 176, "0000000000250");
  // Five amounts of 13 digits in cents, from column 215: IOF, rebate, discount, amount received
  // and interest.
  Por(d, 215, "0000000000010" "0000000000020" "0000000000030" "0000000015000" "0000000000100");
  Por(d, 378, motivos);
  return d;
}

TEST_F(Daycoval, RetornoPorVersaoENossoNumeroCompleto) {
  struct Caso {
    int versao;
    bool completo;
    const char* nosso;
  };
  // Versions 3 and 4 read eight digits at column 63 and fill with zeros to ten; 6 and 0 read ten
  // there. In full mode version 3 starts at column 86, taking 987654321 and the 0 of column 95,
  // version 4 starts at 84, and version 6 takes all eleven digits from 63.
  for (const Caso& k : {Caso{3, false, "0012345678"}, Caso{4, false, "0012345678"}, Caso{6, false, "1234567890"},
                        Caso{0, false, "1234567890"}, Caso{3, true, "9876543210"}, Caso{4, true, "2198765432"},
                        Caso{6, true, "12345678901"}}) {
    boleto.Banco()->SetLayoutVersaoArquivo(k.versao);
    boleto.LerNossoNumeroCompleto = k.completo;
    std::istringstream entrada(RetornoDaycoval({DetalheDaycoval("06", "")}));
    boleto.LerRetorno(entrada);
    // One title after every pass, although the same boleto reads seven files: a new reading
    // replaces the list instead of adding to it.
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->NossoNumero(), k.nosso) << k.versao << k.completo;
    // The full number of version 6 has eleven digits, above the bank's maximum, so this checks
    // that reading it leaves the limit at ten.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 10);
  }
}

TEST_F(Daycoval, RetornoCamposEMotivos) {
  // The reasons are two-character slots: "00" and blanks are skipped, and " 5" is trimmed to "5".
  // The record starting with "4" is not a detail and must add no title, hence the count of 2
  // below.
  std::istringstream entrada(RetornoDaycoval({DetalheDaycoval("03", "00" "  " " 5" "AA"), DetalheDaycoval("28", "05"),
                                              "4" + std::string(399, ' ')}));
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032024");
  // The header names another beneficiary, but LeCedenteRetorno is off here, so the account's own
  // name stays.
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente Vero");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  // Text fields come back with their padding, 25 columns here, so a comparison with the bare
  // "SEU1" would fail.
  EXPECT_EQ(t->SeuNumero, Texto("SEU1", 25));
  EXPECT_EQ(t->NumeroDocumento, Texto("NF10", 10));
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "04032024");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032024");
  // Raw carries four decimals: the file's 15075 cents are 150.75, held as 1507500.
  EXPECT_EQ(t->ValorDocumento().Raw(), 1507500);
  EXPECT_EQ(t->ValorIOF.Raw(), 1000);
  EXPECT_EQ(t->ValorAbatimento.Raw(), 2000);
  EXPECT_EQ(t->ValorDesconto.Raw(), 3000);
  EXPECT_EQ(t->ValorRecebido.Raw(), 1500000);
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
  EXPECT_EQ(t->ValorDespesaCobranca.Raw(), 25000);
  EXPECT_EQ(t->Carteira(), "121");
  EXPECT_EQ(t->NossoNumeroCorrespondente, "0000000000123");
  EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcDescontada);
  EXPECT_EQ(t->Liquidacao()->Banco, 341);
  EXPECT_EQ(t->Liquidacao()->Agencia, "1234");
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"5", "AA"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"5-Motivo desconhecido", "AA-Serviço de Cobrança inválido"}));
  // A fee debit has no reason list.
  TVozuTitulo* tarifa = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(tarifa->OcorrenciaOriginal()->Tipo, T::toRetornoDebitoTarifas);
  EXPECT_EQ(tarifa->DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
}

TEST_F(Daycoval, RetornoConfereOCedente) {
  boleto.NomeArqRetorno = "ret.txt";
  std::istringstream outro(RetornoDaycoval({DetalheDaycoval("06", "")}, "1111111"));
  // With LeCedenteRetorno off, a company code other than the account's stops the reading; once it
  // is on, the same file is accepted and its code and name replace the account's.
  EXPECT_EQ(Mensagem([&] { boleto.LerRetorno(outro); }), "Código da Empresa do arquivo inválido.");
  boleto.LeCedenteRetorno = true;
  std::istringstream lido(RetornoDaycoval({DetalheDaycoval("06", "")}, "1111111"));
  boleto.LerRetorno(lido);
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, "1111111");
  EXPECT_EQ(boleto.Cedente()->Nome, "OUTRO CEDENTE");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
  std::string cabecalho = RetornoDaycoval({});
  // Overwrites the bank number at column 77; as the header comes first, columns of the whole text
  // are also columns of the header. The records go straight to the bank class, so its own check
  // has to refuse them and name the file from NomeArqRetorno.
  Por(cabecalho, 77, "237");
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400(Registros(cabecalho)); }),
            "ret.txt não é um arquivo de retorno do Banco Daycoval");
}

TEST_F(Daycoval, Tabelas) {
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  // The text is looked up by type, not by the code read, so its number can differ: code 7 maps to
  // a type described as 02, 22 to one described as 05, and 97 to the fee debit, 28. Code to type
  // to code is therefore not a round trip.
  for (const Caso& k : {Caso{1, T::toRetornoEntradaConfirmadaNaCip, "01 Entrada Confirmada na CIP"},
                        Caso{7, T::toRetornoOutrasOcorrencias, "02 Entrada Confirmada"},
                        Caso{8, T::toRetornoLiquidadoEmCartorio, "08 Liquidação em Cartório"},
                        Caso{10, T::toRetornoBaixaPorTerSidoLiquidado, "10 Baixa pôr ter sido liquidado"},
                        Caso{22, T::toRetornoAlteracaoSeuNumero, "05 Campo Livre Alterado"},
                        Caso{97, T::toRetornoDebitoTarifas, "28 Débito de tarifas/custas – Correspondentes"},
                        Caso{43, T::toRetornoProtestado, "43 Baixado por ter sido protestado"}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoDebitoTarifas), "28");
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), "02");

  struct Motivo {
    T tipo;
    const char* codigo;
    const char* texto;
  };
  // The reason text depends on the type as well as the code: 44 reads differently for a refused
  // entry and a refused instruction. Lookup is case-sensitive, so "aa" is unknown although "AA"
  // has a text. A settled title has no reasons and gives an empty string.
  for (const Motivo& k :
       {Motivo{T::toRetornoRegistroRecusado, "44", "44-Título zerado ou em branco; ou não numérico na remessa"},
        Motivo{T::toRetornoInstrucaoRejeitada, "44", "44-Título zerado ou em brancos ou não numérico na remessa"},
        Motivo{T::toRetornoRegistroRecusado, "15", "15-37"},
        Motivo{T::toRetornoRegistroRecusado, "EB", "EB-HSBC não aceita endereço de sacado com mais de 38 caracteres"},
        Motivo{T::toRetornoRegistroRecusado, "ZZ", "ZZ-Motivo desconhecido"},
        Motivo{T::toRetornoRegistroRecusado, "aa", "aa-Motivo desconhecido"},
        Motivo{T::toRetornoBaixaRejeitada, "08", "08-Solicitação de baixa para título em float"},
        Motivo{T::toRetornoLiquidado, "05", ""}})
    EXPECT_EQ(Banco().DescricaoMotivoRejeicaoTexto(k.tipo, k.codigo), k.texto) << k.codigo;

  // Inside this test the struct's name hides the fixture's Remessa() method, so the remittance
  // helper cannot be called plainly from here on.
  struct Remessa {
    int codigo;
    T tipo;
  };
  // Code 99 must give the same type as code 1, registration.
  for (const Remessa& k : {Remessa{2, T::toRemessaBaixar}, Remessa{10, T::toRemessaCancelarInstrucaoProtesto},
                           Remessa{11, T::toRemessaProtestoFinsFalimentares},
                           Remessa{47, T::toRemessaCedenteSolicitaDispensaJuros}, Remessa{1, T::toRemessaRegistrar},
                           Remessa{99, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
