// Banco do Nordeste (004): the nosso-número digit and carteira codes from
// their rules, the free field and barcode, the CNAB 400 records position
// by position with their code rules, the return with its error flags and
// assignor check, the published return sample, the occurrence tables, and
// the refused CNAB 240 remittances of the banks without a CNAB 240 detail.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoNordeste.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TN = TVozuBancoNordeste;
namespace fs = std::filesystem;

// Pads to two digits, so 3 gives "03" and 77 stays "77". The occurrence tables test uses it to
// build the number that an error text must start with.
std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// GoogleTest builds a new fixture object for each TEST_F, so titles added to `boleto` or changes
// to its assignor in one test do not reach the next.
class Nordeste : public ::testing::Test {
 public:
  // Static and public because it also fills assignors that are not the fixture's: the components
  // built per case in RegrasDoDetalhe and those of the plain TEST at the end. The account is given
  // with five digits on purpose; records and barcode must show it filled to seven, as 0012345.
  static void Cedente(TVozuCedente& c) {
    c.Nome = "Cedente de Teste";
    c.SetCNPJCPF("11222333000181");
    c.SetAgencia("1234");
    c.AgenciaDigito = "5";
    c.SetConta("12345");
    c.ContaDigito = "6";
  }

 protected:
  Nordeste() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoNordeste);
    Cedente(*boleto.Cedente());
  }
  // The cast is unchecked and holds only while the component's bank is cobBancoDoNordeste, which
  // the constructor selects. A test that switches `boleto` to another bank must not call this
  // afterwards.
  TN& Banco() { return *static_cast<TN*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  // Generates the whole CNAB 400 remittance in memory and splits it into records, so no file has
  // to be read back. Titles must be added before the call: with one title the result is header,
  // detail and trailer. RegrasDoDetalhe skips this path and calls the detail builder directly.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.NomeArqRemessa = "nordeste.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Nordeste, BancoDoSwitch) {
  TVozuBanco* b = boleto.Banco();
  EXPECT_EQ(b->Numero(), 4);
  EXPECT_EQ(b->Digito(), 3);
  EXPECT_EQ(b->Nome(), "Banco do Nordeste");
  EXPECT_EQ(b->TamanhoMaximoNossoNum(), 7);
  EXPECT_EQ(b->TamanhoAgencia(), 4);
  EXPECT_EQ(b->TamanhoConta(), 7);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoDoNordeste).Classe, std::string("TVozuBancoNordeste"));
  // The carteira is stored with two digits, so "1" comes back as "01". The code lookup relies on
  // that form.
  EXPECT_EQ(Titulo("1", "11")->Carteira(), "01");
  // Eight digits against the maximum of seven. The error comes up while the title is being filled,
  // before any record or barcode is asked for.
  EXPECT_EQ(MensagemDoErro([&] { Titulo("1", "12345678"); }), "Tamanho Máximo do Nosso Número é: 7");
}

// Past the two special rests the digit is 11 minus the rest of the weighted sum divided by 11. For
// 11 the sum is 1x2 + 1x3 = 5, so the digit is 6; for 5 it is 10, so the digit is 1.
TEST_F(Nordeste, DigitoDoNossoNumeroComPesos2a8) {
  // Weights 2 to 8 from the right; rests 0 and 1 give 0.
  const struct {
    const char* nosso;
    const char* digito;
  } casos[] = {
      {"1", "9"},        // 2: rest 2
      {"1234567", "9"},  // 8+14+18+20+20+18+14 = 112: rest 2
      {"5", "1"},        // 10: rest 10
      {"6", "0"},        // 12: rest 1
      {"11", "6"},       // 5
      {"0", "0"},
  };
  for (const auto& c : casos) {
    TVozuTitulo* t = Titulo("21", c.nosso);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), c.digito) << c.nosso;
    // The expected text is built from the title's own GetNossoNumero(), so the number is printed
    // as the title stores it, followed by a hyphen and the digit.
    EXPECT_EQ(Banco().FormataNossoNumero(t), t->GetNossoNumero() + "-" + c.digito) << c.nosso;
  }
}

TEST_F(Nordeste, CodigosDeCarteira) {
  const std::pair<const char*, const char*> casos[] = {
      {"01", "21"}, {"04", "21"}, {"02", "41"}, {"05", "41"}, {"06", "31"},
      {"I", "51"},  {"21", "21"}, {"03", "03"}, {"", ""},
  };
  for (const auto& [carteira, codigo] : casos) EXPECT_EQ(TN::CodigoCarteira(carteira), codigo) << carteira;
  // Goes through both steps: the title stores "1" as "01", and the lookup then turns "01" into
  // "21".
  EXPECT_EQ(Banco().FormataCarteira(Titulo("1", "1")), "21");
}

TEST_F(Nordeste, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("01", "11");
  // The free field in order: branch (4), account (7), account digit (1), nosso-número (7), its
  // digit (1), carteira code (2) and three zeros, 25 positions in total. The second "6" is the
  // nosso-número digit of 0000011, which happens to equal the account digit.
  const std::string livre = std::string("1234") + "0012345" + "6" + "0000011" + "6" + "21" + "000";
  // 2025-03-01 is factor 1007: the count restarts at 1000 after 9999.
  std::string barras = "0049" "1007" "0000030000" + livre;
  // The text so far has 43 characters: 004, currency 9, factor, ten digits of value in cents and
  // the free field. The general digit is calculated with a "0" holding its place, then inserted at
  // index 4 as the fifth character, which brings the barcode to 44.
  barras.insert(4, 1, DigitoGeralBarras(barras.substr(0, 4) + "0" + barras.substr(4)));
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), barras);
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "1234 / 0012345-6");
  boleto.Cedente()->ContaDigito.clear();
  // The free field starts at index 19 of the barcode, and the account digit follows 4 branch and 7
  // account digits, hence 19 + 11. An empty digit has to become "0", otherwise the fields after it
  // would move one position to the left.
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(19 + 11, 1), "0") << "account digit of an empty one";
}

// Fills nearly every optional field so that the detail can be compared over its full width. Mixed
// case, punctuation and a second message line are there to show what the record does with them.
TEST_F(Nordeste, Remessa400PosicaoAPosicao) {
  TVozuTitulo* t = Titulo("01", "11");
  t->SeuNumero = "SEU-1";
  t->NumeroDocumento = "DOC-1";
  t->DataDocumento = EncodeDate(2025, 2, 20);
  t->EspecieDoc = "DS";
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->ValorDesconto = Currency::FromDouble(1.5);
  t->DataDesconto = EncodeDate(2025, 2, 25);
  t->ValorMoraJuros = 0.25;
  t->ValorIOF = Currency::FromDouble(0.02);
  t->ValorAbatimento = Currency::FromDouble(3);
  // Lies just below 3 to tell truncation from rounding: the two-position field must read 02, not
  // 03.
  t->PercentualMulta = 2.9;
  t->SetDiasDeProtesto(5);
  // With only the first instruction set, the four positions at 157 read 0600: two for each
  // instruction, with zeros for the missing one.
  t->Instrucao1 = "6";
  // Only the first line is expected in the record, in capitals at position 352; the second appears
  // nowhere in it.
  t->Mensagem = {"Primeira linha", "Segunda"};
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  // The punctuation is dropped in the record, leaving the 14 digits at position 221. The CEP, by
  // contrast, is expected with its hyphen as given.
  s->CNPJCPF = "12.345.678/0001-95";
  s->NomeSacado = "Pagador";
  s->Logradouro = "Rua A";
  // Street and number are joined by a space into one 40-position field, "RUA A 10", while the
  // complement has a field of its own at 315.
  s->Numero = "10";
  s->Complemento = "Sala 2";
  s->Bairro = "Centro";
  s->CEP = "60000-00";
  s->Cidade = "Fortaleza";
  s->UF = "CE";
  const std::vector<std::string> r = Remessa();
  // An ASSERT rather than an EXPECT, because the checks below index three records and must not run
  // on a shorter list.
  ASSERT_EQ(r.size(), 3u);
  // The triples are start position, width and expected content. They follow one another without
  // gaps from 1 to 400, so a character that strays into a blank area is caught too.
  ConferePosicoes(r[0], 400,
                  {{1, 11, "01REMESSA01"}, {12, 15, "COBRANCA" + Brancos(7)}, {27, 4, "1234"}, {31, 2, "00"},
                   {33, 7, "0012345"}, {40, 1, "6"}, {41, 6, Brancos(6)}, {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 3, "004"}, {80, 15, "B. DO NORDESTE "}, {95, 6, Hoje("ddmmyy")}, {101, 294, Brancos(294)},
                   {395, 6, "000001"}},
                  "header");
  // Amounts are cents in 13 digits, so 1.50 reads 0000000000150 and 300.00 reads 0000000030000.
  // Dates are ddmmyy. The triples again cover the 400 positions without gaps; when a field is
  // resized, the starts of those after it have to move as well.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"},
                   {2, 16, Brancos(16)},
                   {18, 4, "1234"},
                   {22, 2, "00"},
                   {24, 7, "0012345"},
                   {31, 1, "6"},
                   {32, 2, "02"},  // 2.9 % truncated
                   {34, 4, Brancos(4)},
                   {38, 25, "SEU-1" + Brancos(20)},
                   {63, 7, "0000011"},
                   {70, 1, "6"},
                   {71, 16, Zeros(16)},
                   {87, 13, "0000000000150"},
                   {100, 8, Brancos(8)},
                   {108, 1, "4"},  // simple title, the assignor prints
                   {109, 2, "01"},
                   {111, 10, "DOC-1" + Brancos(5)},
                   {121, 6, "010325"},
                   {127, 13, "0000000030000"},
                   {140, 7, Zeros(7)},
                   {147, 1, " "},
                   {148, 2, "12"},
                   {150, 1, "S"},
                   {151, 6, "200225"},
                   {157, 4, "0600"},
                   {161, 13, "0000000000025"},
                   {174, 6, "250225"},
                   {180, 13, "0000000000150"},
                   {193, 13, "0000000000002"},
                   {206, 13, "0000000000300"},
                   {219, 2, "02"},
                   {221, 14, "12345678000195"},
                   {235, 40, "PAGADOR" + Brancos(33)},
                   {275, 40, "RUA A 10" + Brancos(32)},
                   {315, 12, "SALA 2" + Brancos(6)},
                   {327, 8, "60000-00"},
                   {335, 15, "FORTALEZA" + Brancos(6)},
                   {350, 2, "CE"},
                   {352, 40, "PRIMEIRA LINHA" + Brancos(26)},
                   {392, 2, "05"},
                   {394, 1, "0"},
                   {395, 6, "000002"}},
                  "detalhe");
  // The sequence number at 395 runs through the whole remittance, so the trailer counts itself and
  // carries 3 here.
  ConferePosicoes(r[2], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");
}

TEST_F(Nordeste, RegrasDoDetalhe) {
  // Each case changes one thing of a plain title and reads one field.
  struct Caso {
    const char* nome;
    // Runs after the title and assignor have their test defaults, so what it sets replaces the
    // default. The assignor is passed too because the issue and title kind that decide position
    // 108 belong to it.
    std::function<void(TVozuTitulo*, TVozuCedente*)> preparar;
    // First position, counted from 1, and width of the field that is read.
    int de, largura;
    std::string esperado;
  };
  // Some results show order or trimming. Instructions are trimmed and cut to two characters each,
  // so "123" and "45" give 1245. " NP " is recognised despite its blanks and becomes 02, but a
  // kind without a code is cut as it stands: "XYZ" gives XY and " RC" gives " R". A remittance
  // kind without a code of its own, such as toRemessaNaoProtestar, goes out as 01.
  const Caso casos[] = {
      {"sem instruções", [](TVozuTitulo*, TVozuCedente*) {}, 157, 4, "0000"},
      {"só a segunda", [](TVozuTitulo* t, TVozuCedente*) { t->Instrucao2 = " 7 "; }, 157, 4, "0007"},
      {"instruções longas", [](TVozuTitulo* t, TVozuCedente*) { t->Instrucao1 = "123"; t->Instrucao2 = "45"; }, 157,
       4, "1245"},
      {"multa fixa de 20 em 1000",
       [](TVozuTitulo* t, TVozuCedente*) {
         // A fixed fine has to be turned into a percentage of the title's value: 20 of 1000 is 2
         // %, so the field reads 02. The value must therefore be set together with the fine for
         // the case to hold.
         t->SetValorDocumento(Currency::FromDouble(1000));
         t->MultaValorFixo = true;
         t->PercentualMulta = 20;
       },
       32, 2, "02"},
      {"multa de 150 %", [](TVozuTitulo* t, TVozuCedente*) { t->PercentualMulta = 150; }, 32, 2, "15"},
      {"sem protesto", [](TVozuTitulo*, TVozuCedente*) {}, 392, 2, "99"},
      {"sem desconto", [](TVozuTitulo*, TVozuCedente*) {}, 174, 6, "000000"},
      {"desconto antes de 2000",
       [](TVozuTitulo* t, TVozuCedente*) { t->DataDesconto = EncodeDate(1999, 12, 31); }, 174, 6, "000000"},
      {"espécie sem código", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "XYZ"; }, 148, 2, "XY"},
      {"espécie em minúsculas", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = "dm"; }, 148, 2, "DM"},
      {"nota promissória", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = " NP "; }, 148, 2, "02"},
      {"outra espécie com brancos", [](TVozuTitulo* t, TVozuCedente*) { t->EspecieDoc = " RC"; }, 148, 2, " R"},
      {"pessoa física", [](TVozuTitulo* t, TVozuCedente*) { t->Sacado()->Pessoa = TVozuPessoa::pFisica; }, 219, 2,
       "01"},
      {"outra pessoa", [](TVozuTitulo* t, TVozuCedente*) { t->Sacado()->Pessoa = TVozuPessoa::pOutras; }, 219, 2,
       "99"},
      {"banco emite simples",
       [](TVozuTitulo*, TVozuCedente* c) { c->ResponEmissao = TVozuResponEmissao::tbBancoEmite; }, 108, 1, "1"},
      {"vinculada, banco emite",
       [](TVozuTitulo*, TVozuCedente* c) {
         c->CaracTitulo = TVozuCaracTitulo::tcVinculada;
         c->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
       },
       108, 1, "2"},
      {"vinculada", [](TVozuTitulo*, TVozuCedente* c) { c->CaracTitulo = TVozuCaracTitulo::tcVinculada; }, 108, 1,
       "5"},
      {"caucionada", [](TVozuTitulo*, TVozuCedente* c) { c->CaracTitulo = TVozuCaracTitulo::tcCaucionada; }, 108, 1,
       "I"},
      {"baixa", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 109, 2,
       "02"},
      {"número de controle",
       [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarNumeroControle; }, 109,
       2, "08"},
      {"sustar e baixar",
       [](TVozuTitulo* t, TVozuCedente*) {
         t->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtestoBaixa;
       },
       109, 2, "18"},
      {"sustar", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtesto; },
       109, 2, "19"},
      {"outras", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias; },
       109, 2, "31"},
      {"não protestar", [](TVozuTitulo* t, TVozuCedente*) { t->OcorrenciaOriginal()->Tipo = T::toRemessaNaoProtestar; },
       109, 2, "01"},
  };
  for (const Caso& c : casos) {
    // A new component for every case, so that neither a changed assignor nor an earlier title
    // influences the next one.
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoNordeste);
    Cedente(*b.Cedente());
    TVozuTitulo* t = TituloTeste(b, "21", "1");
    c.preparar(t, b.Cedente());
    std::vector<std::string> r;
    // Calling the detail builder directly adds just the one record to `r`, without header or
    // trailer.
    b.Banco()->BancoClass()->MontarDetalheRemessa400(t, r);
    ASSERT_EQ(r.size(), 1u) << c.nome;
    // Pos takes the first and last positions inclusive, hence the minus 1: start 32 with width 2
    // reads 32 to 33.
    EXPECT_EQ(Pos(r[0], c.de, c.de + c.largura - 1), c.esperado) << c.nome;
  }
  // Protest days that do not fit in two positions stop the title.
  TVozuTitulo* t = Titulo("21", "1");
  t->NumeroDocumento = "NF9";
  // The setter accepts 120; the limit is enforced only when the detail is built. The message names
  // the title by its document number, set just above.
  t->SetDiasDeProtesto(120);
  std::vector<std::string> r;
  EXPECT_EQ(MensagemDoErro([&] { Banco().MontarDetalheRemessa400(t, r); }),
            "Prazo de 120 dias não cabe em 2 posições no título NF9");
}

// A return of two titles of the bank: a settlement whose credit date holds
// flag-like digits, and a refused entry with three error flags.
std::string RetornoNordeste(const std::string& agencia = "1234", const std::string& conta = "0012345") {
  // The header starts as 400 blanks and Por writes over it at positions counted from 1. `agencia`
  // must have 4 characters and `conta` 7, so that the account digit lands on position 40.
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, agencia + "00" + conta + "6");
  Por(h, 47, "CEDENTE DO ARQUIVO");
  Por(h, 77, "004B.DO NORDESTE");
  Por(h, 95, "070317");
  Por(h, 109, "00194");
  Por(h, 120, "150317");
  Por(h, 395, "000001");
  // The record is filled with zeros rather than blanks, so flags and amounts not written below
  // read as unset. `nosso` must have 7 characters, since its last two complete the document number
  // (0000011 gives DOC-11), and `seu` at most 25.
  auto detalhe = [](const std::string& ocorrencia, const std::string& nosso, const std::string& seu) {
    std::string d(400, '0');
    Por(d, 1, "102" "11222333000181");
    Por(d, 18, Brancos(20));
    Por(d, 38, seu + Brancos(25 - static_cast<int>(seu.size())));
    Por(d, 63, nosso);
    // Starting at 108: the carteira digit, the two-digit occurrence and its date. The 4 is read
    // back as carteira "04".
    Por(d, 108, "4" + ocorrencia + "050325");
    Por(d, 117, "DOC-" + nosso.substr(5) + Brancos(4));
    Por(d, 147, "010325" "0000000030000");
    Por(d, 176, "0000000000110");   // tariff
    Por(d, 254, "0000000029890");   // received
    return d;
  };
  std::string liquidado = detalhe("06", "0000011", "SEU-1");
  // The date puts a 1 at position 296, the very digit that marks error 17 in the refused title.
  // The reader therefore has to look at the occurrence before deciding what these positions mean.
  Por(liquidado, 296, "110325");  // credit date, not flags
  std::string recusado = detalhe("51", "0000012", "SEU-2");
  // The error number is the position minus 279, so these three give 01, 03 and 17.
  for (int p : {280, 282, 296}) Por(recusado, p, "1");
  std::string t = "9" + Brancos(393) + "000004";
  return h + "\r\n" + liquidado + "\r\n" + recusado + "\r\n" + t + "\r\n";
}

TEST_F(Nordeste, RetornoComErrosEDataDeCredito) {
  // Changed before reading so that the name found afterwards can only have come from the file.
  boleto.Cedente()->Nome = "Outro";
  std::istringstream entrada(RetornoNordeste());
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.NumeroArquivo, 194);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2017, 3, 7));
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2017, 3, 15));
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO") << "the file's assignor replaces the configured one";
  // The fixture configured "5"; reading the return replaces it.
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "0");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(a->SeuNumero, "SEU-1" + Brancos(20)) << "read as it stands";
  EXPECT_EQ(a->NumeroDocumento, "DOC-11" + Brancos(4));
  EXPECT_EQ(a->GetNossoNumero(), "0000011");
  EXPECT_EQ(a->Carteira(), "04");
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 1));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->ValorDespesaCobranca, Currency::FromDouble(1.1));
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(298.9));
  EXPECT_EQ(a->DataCredito, EncodeDate(2025, 3, 11));
  EXPECT_TRUE(a->DescricaoMotivoRejeicaoComando.empty()) << "the credit date's digits are no error flags";
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"01-Falta valor do IOC.", "03-Código do serviço inválido",
                                      "17-Falta Valor do Título."}));
  // The flags fill only the list of descriptions; the list of reason codes stays empty.
  EXPECT_TRUE(b->MotivoRejeicaoComando.empty());
  // The flag at 296 lies where a settlement has its credit date. For a refused entry it must not
  // be read as one, so the date stays at zero.
  EXPECT_EQ(b->DataCredito, 0.0);
}

TEST_F(Nordeste, RetornoConfereOCedenteEOBanco) {
  // Another account, checked: refused with the file's branch and account.
  std::istringstream outra(RetornoNordeste("1234", "0099999"));
  EXPECT_EQ(MensagemDoErro([&] { boleto.LerRetorno(outra); }),
            "Agencia: 1234 \\ Conta: 0099999 do arquivo não correspondem aos dados do Cedente!");
  // Taken from the file when the component reads the assignor from it.
  boleto.LeCedenteRetorno = true;
  std::istringstream lida(RetornoNordeste("1234", "0099999"));
  boleto.LerRetorno(lida);
  EXPECT_EQ(boleto.Cedente()->Conta(), "0099999");
  // Two titles after one refused and one accepted reading: the refused one left nothing in the
  // list.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 2);
  // The layout's own check of the bank number.
  boleto.NomeArqRetorno = "outro.ret";
  std::vector<std::string> linhas = Linhas(RetornoNordeste());
  // Calls the bank's reader directly, so that its own check of positions 77 to 79 answers instead
  // of the checks made by LerRetorno.
  Por(linhas[0], 77, "005");
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(linhas); }),
            "outro.retnão é um arquivo de retorno do Banco do Nordeste");
  // "00" where the file's date would be leaves the component's dates.
  boleto.DataArquivo = EncodeDate(2020, 1, 2);
  // Built again because the previous check left bank 005 in the header, which would be refused
  // before the dates are reached.
  linhas = Linhas(RetornoNordeste());
  Por(linhas[0], 95, "000000");
  Banco().ProcessarRetorno400(linhas);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2020, 1, 2));
}

TEST_F(Nordeste, AmostraPublicadaDoIndice) {
  // bnb.ret: 10 type-1 records; its tax number (all nines) is replaced by
  // a valid one so the assignor can take it.
  const std::string origem = std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/bnb.ret";
  std::string texto = LerArquivo(origem);
  // Stops here if the sample could not be read: with an empty text the replacement below would
  // start past its end and throw.
  ASSERT_FALSE(texto.empty()) << origem;
  const size_t l1 = texto.find('\n') + 1;
  // `l1` is the start of the second line, the first detail, whose tax number begins at position 4.
  // The replacement has the same 14 characters, so no later field moves.
  texto.replace(l1 + 3, 14, "11222333000181");
  // The process number in the name keeps test runs going on at the same time from writing over
  // each other's copy.
  const fs::path copia = fs::path(::testing::TempDir()) / ("bnb-" + std::to_string(::getpid()) + ".ret");
  {
    // Binary mode keeps the sample's line endings, and the inner block closes the stream so that
    // the copy is complete on disk before LerRetorno opens it.
    std::ofstream f(copia, std::ios::binary);
    f << texto;
  }
  // From another bank: switched with LeCedenteRetorno, refused without.
  TVidoZizave semTroca;
  semTroca.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  semTroca.NomeArqRetorno = copia.string();
  EXPECT_EQ(MensagemDoErro([&] { semTroca.LerRetorno(); }), "Arquivo de retorno de banco diferente do Cedente");
  TVidoZizave comTroca;
  comTroca.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  comTroca.LeCedenteRetorno = true;
  comTroca.NomeArqRetorno = copia.string();
  comTroca.LerRetorno();
  // The component started as Bradesco, so the bank as well as the assignor has been taken from the
  // file.
  EXPECT_EQ(comTroca.Banco()->TipoCobranca(), TVozuTipoCobranca::cobBancoDoNordeste);
  ASSERT_EQ(comTroca.ListadeBoletos()->Count(), 10);
  TVozuTitulo* t = comTroca.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "0990871");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2017, 3, 28));
  EXPECT_EQ(comTroca.Cedente()->Agencia(), "9999");
  EXPECT_EQ(comTroca.NumeroArquivo, 194);
  fs::remove(copia);
}

TEST_F(Nordeste, TabelasDeOcorrencia) {
  const struct {
    int codigo;
    T tipo;
    const char* texto;
  } retorno[] = {
      {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {4, T::toRetornoAlteracaoUsoCedente, "04-Alteraçao"},
      {6, T::toRetornoLiquidado, "06-Liquidação normal"},
      {7, T::toRetornoLiquidadoPorConta, "07-Pagamento por Conta"},
      {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
      {10, T::toRetornoBaixaPorProtesto, "10-Devolvido/Protestado"},
      {15, T::toRetornoBaixaAutomatica, "15-Baixa Automática"},
      {22, T::toRetornoAlteracaoSeuNumero, "22-Alteração de Seu Número"},
      {51, T::toRetornoRegistroRecusado, "51-Entrada Rejeitada"},
  };
  TN& b = Banco();
  for (const auto& r : retorno) {
    EXPECT_EQ(b.TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
    // Compared as a number because the code comes back as text with a leading zero, "02" for 2.
    // Together with the check above, this shows that code and kind lead back to each other for
    // every row.
    EXPECT_EQ(std::stoi(b.CodigoDoTipoOcorrencia(r.tipo)), r.codigo) << r.codigo;
    EXPECT_EQ(b.DescricaoTipoOcorrencia(r.tipo), r.texto) << r.codigo;
  }
  // Codes outside the table; kinds outside it answer as a confirmed entry.
  EXPECT_EQ(b.TipoOcorrenciaDoCodigo(3), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  // Codes 1 and 7 both give toRemessaRegistrar: a code without a kind of its own is read as a
  // registration.
  const std::pair<int, T> remessa[] = {
      {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
      {6, T::toRemessaAlterarVencimento}, {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
      {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {19, T::toRemessaCancelarInstrucaoProtesto},
      {31, T::toRemessaOutrasOcorrencias}, {1, T::toRemessaRegistrar}, {7, T::toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(b.TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  // The same reason number means different things under different occurrences: 15 is a payment by
  // cheque for a settlement but invalid account data for a rejected write-off. Numbers without a
  // text give "Outros Motivos" after a two-character number, so 123 shows as 12.
  const struct {
    T tipo;
    int codigo;
    const char* texto;
  } motivos[] = {
      {T::toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
      {T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
      {T::toRetornoAbatimentoConcedido, 5, "05 - Outros Motivos"},
      {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {T::toRetornoBaixaRejeitada, 15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
      {T::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {T::toRetornoAlteracaoOutrosDadosRejeitada, 48, "48-Cep Inválido"},
      {T::toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-E-mail sacado não recebido"},
      {T::toRetornoDebitoTarifas, 100, "100-Arquivo Retorno Antecipado"},
      {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {T::toRetornoRegistroConfirmado, 67, "67-Débito automático agendado"},
      {T::toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
      {T::toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
      {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {T::toRetornoLiquidado, 99, "99 - Outros Motivos"},
      {T::toRetornoLiquidado, 123, "12 - Outros Motivos"},
  };
  for (const auto& m : motivos) EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
  // Flags occupy positions 280 to 356, numbered 1 to 77. The rows at 279 and 357 hold both edges,
  // where the answer is an empty text.
  const std::pair<int, const char*> erros[] = {
      {279, ""},
      {280, "01-Falta valor do IOC."},
      {282, "03-Código do serviço inválido"},
      {296, "17-Falta Valor do Título."},
      {301, "22-Data Desconto Posterior ao Vencimento."},
      {325, "46-Proibido Taxa – Multa p/ Correspondente."},
      {355, "76-Nosso número/ dígito com erro."},
      {356, "77-Dias vencidos superior ao prazo de devolução."},
      {357, ""},
  };
  for (const auto& [posicao, texto] : erros) EXPECT_EQ(TN::DescricaoErroPosicao(posicao), texto) << posicao;
  // Every flag but 282's ends with a period, numbered from its position.
  for (int p = 280; p <= 356; ++p) {
    const std::string texto = TN::DescricaoErroPosicao(p);
    // Checks the numbering at every position, from "01-" at 280 to "77-" at 356, so a text missing
    // from or doubled in the middle of the table shows up even if the samples above still match.
    EXPECT_EQ(texto.substr(0, 3), DoisDigitos(p - 279) + "-") << p;
    EXPECT_EQ(texto.back() == '.', p != 282) << p;
  }
}

// A plain TEST, since it goes through several banks and builds a component for each; from the
// fixture it borrows only the static Cedente.
TEST(SemRemessa240, RecusadaSemArquivo) {
  const std::pair<TVozuTipoCobranca, const char*> bancos[] = {
      {TVozuTipoCobranca::cobBancoDoNordeste, "Remessa CNAB240 não disponível para o Banco do Nordeste"},
      {TVozuTipoCobranca::cobBRB, "Remessa CNAB240 não disponível para o BRB"},
      {TVozuTipoCobranca::cobBicBanco, "Remessa CNAB240 não disponível para o Bradesco"},
  };
  for (const auto& [tipo, mensagem] : bancos) {
    const fs::path pasta = fs::temp_directory_path() / ("vero-sem240-" + std::to_string(::getpid()));
    // Clears what an interrupted run may have left behind, because the emptiness check below must
    // speak of this run alone.
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    TVidoZizave boleto;
    boleto.Banco()->SetTipoCobranca(tipo);
    Nordeste::Cedente(*boleto.Cedente());
    boleto.Cedente()->Modalidade = "1";
    TituloTeste(boleto, "1", "1");
    boleto.DirArqRemessa = pasta.string();
    boleto.NomeArqRemessa = "remessa.rem";
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(MensagemDoErro([&] { boleto.GerarRemessa(1); }), mensagem);
    // The message alone is not enough: the refusal has to come before the output file is created,
    // so not even an empty remessa.rem may remain in the folder.
    EXPECT_TRUE(fs::is_empty(pasta)) << mensagem;
    fs::remove_all(pasta);
  }
}

}  // namespace
}  // namespace vero::boleto::teste
