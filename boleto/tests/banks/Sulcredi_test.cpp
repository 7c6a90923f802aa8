// Sulcredi (322): the nosso número with its agreement and modulo-10 digit,
// the barcode carrying it, the CNAB 240 segments and trailers position by
// position, the return of segments T and U, the refusals, and the
// occurrence and reason tables both ways.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSulcredi.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;

// Google Test builds a fresh fixture for each test, so a change a test makes to the assignor or
// the layout never reaches the next one. Within one test boleto is shared state: titles added with
// TituloTeste stay in its list, and Remessa writes them all.
class Sulcredi : public ::testing::Test {
 protected:
  Sulcredi() {
    // The bank type has to be chosen before Banco() is used, since the helper dereferences the
    // bank class this selects.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSulcredi);
    boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("12345678000195");
    // Kept shorter than its field so the tests see the padding: 123 becomes 0000123 in the nosso
    // número and is right-aligned over blanks in the 20 positions of the headers.
    c->Convenio = "123";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
  }
  // Gives direct access to the bank class, so a test can check one rule without producing a whole
  // file.
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  // Generates remittance number 5 into memory and splits it into lines. The 5 is what the headers
  // later show as 000005 and 00000005. Titles must already be in the list when this is called.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "sulcredi.rem";
    boleto.GerarRemessaStream(5, saida);
    return Linhas(saida.str());
  }
  // Turns an expected exception into text that can be compared. When nothing is thrown it returns
  // "(nenhuma)", so a refusal that stops happening shows up as a readable mismatch. Only
  // exceptions derived from std::exception are caught.
  std::string Falha(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nenhuma)";
  }
  TVidoZizave boleto;
};

TEST_F(Sulcredi, ConstantesDoBanco) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoSulcredi).Classe, "TVozuBancoSulcredi");
  EXPECT_EQ(boleto.Banco()->Numero(), 322);
  EXPECT_EQ(boleto.Banco()->Digito(), 0);
  EXPECT_EQ(boleto.Banco()->Nome(), "SULCREDI");
  // Eleven is the width the title's own number is padded to: 1 becomes 00000000001 after the
  // agreement and the 9.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 5);
  // These two versions come back in the remittance headers, 103 at position 164 of the file header
  // and 060 at position 14 of the batch header.
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 103);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 60);
  EXPECT_EQ(boleto.Banco()->DensidadeGravacao(), "");
  // The null title shows that this text depends on the assignor alone: agency and account, without
  // their check digits.
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "1234/12345");
}

TEST_F(Sulcredi, NossoNumeroDigitoEBarras) {
  struct Caso {
    const char *convenio, *nosso, *impresso;
  };
  // 0000123 9 00000000001: 1x2 + 9x1 + 3x2 + 2x1 + 1x2 = 21, digit 9.
  for (const Caso& c : {Caso{"123", "1", "0000123900000000001-9"}, Caso{" 123 ", "1", "0000123900000000001-9"},
                        Caso{"7654321", "98765432101", "7654321998765432101-"}}) {
    // The row with blanks around 123 must give the same number as plain 123, so the agreement is
    // trimmed before it is padded to seven digits.
    boleto.Cedente()->Convenio = c.convenio;
    TVozuTitulo* t = TituloTeste(boleto, "09", c.nosso);
    // The first 19 characters are agreement (7), the fixed 9 and the title number (11). A row
    // ending in "-" states no digit of its own, so there the digit is checked only against
    // Modulo10.
    const std::string base = std::string(c.impresso).substr(0, 19);
    const std::string digito(1, Modulo10(base));
    EXPECT_EQ(Banco().DigitoNossoNumero(t), digito) << c.nosso;
    EXPECT_EQ(Banco().FormataNossoNumero(t), base + "-" + digito) << c.nosso;
    if (std::string(c.impresso).back() != '-') {
      EXPECT_EQ(Banco().FormataNossoNumero(t), c.impresso);
    }
    const std::string barras = Banco().ComporCodigoBarras(t);
    // Bank 322 followed by currency code 9. Index 4, the general check digit, is skipped here and
    // compared further down, because it is computed over the other positions.
    EXPECT_EQ(barras.substr(0, 4), "3229");
    // The due-date factor restarted at 1000 on 2025-02-22, so 1 March, seven days later, is 1007.
    EXPECT_EQ(barras.substr(5, 4), "1007") << "2025-03-01";
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    // The free field must fill exactly 25 positions: 01000 (5), the base (19) and its digit (1).
    // With the 19 positions before it, that makes the 44 of the barcode.
    EXPECT_EQ(barras.substr(19), "01000" + base + digito);
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}),
              (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
  // A letter in the agreement cannot go into a numeric barcode, so composing it must throw. Only
  // part of the message is matched.
  boleto.Cedente()->Convenio = "12A";
  EXPECT_NE(Falha([&] { Banco().ComporCodigoBarras(TituloTeste(boleto, "09", "1")); }).find("44 dígitos"),
            std::string::npos);
}

TEST_F(Sulcredi, Remessa240PosicaoAPosicao) {
  // Together with ContaDigito 6 this gives the 67 that follows the account in both headers and in
  // segment P. The agency digit 5 is not written: its position stays blank.
  boleto.Cedente()->DigitoVerificadorAgenciaConta = "7";
  // Title a fills nearly every optional field, while title b, below, takes the empty or boundary
  // branch of the same fields. The expected lines depend on this order of creation.
  TVozuTitulo* a = TituloTeste(boleto, "09", "1");
  a->NumeroDocumento = "doc-1";
  a->SeuNumero = "seu-1";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->EspecieDoc = "DM";
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->ValorMoraJuros = 0.5;
  a->DataMoraJuros = EncodeDate(2025, 3, 2);
  a->PercentualMulta = 2.5;
  a->SetDiasDeProtesto(10);
  // Thirty days after the due date of 1 March, which segment P writes as 1030: code 1 and then 030
  // days.
  a->DataBaixa = EncodeDate(2025, 3, 31);
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  // Given with punctuation on purpose: segment Q must hold the digits alone, padded to 15, just as
  // the postcode 01310-100 becomes 01310100.
  s->CNPJCPF = "12.345.678/0001-95";
  s->NomeSacado = " Pagador ";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Bairro = "Centro";
  s->CEP = "01310-100";
  s->Cidade = "Porto Alegre";
  s->UF = "RS";
  s->SacadoAvalista()->CNPJCPF = "123.456";
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* b = TituloTeste(boleto, "09", "2");
  b->ValorMoraJuros = 0.004;
  b->DataBaixa = b->Vencimento();
  b->Sacado()->Pessoa = TVozuPessoa::pOutras;

  const std::vector<std::string> r = Remessa();
  // Two headers, segments P, Q and R for each of the two titles, and two trailers: 2 + 6 + 2 = 10.
  // The indexes used below rely on this layout.
  ASSERT_EQ(r.size(), 10u);
  // Each entry is start position counted from 1, length and expected text. Names are written in
  // capitals and padded with blanks on the right, numbers with zeros on the left.
  ConferePosicoes(r[0], 240,
                  {{1, 8, "32200000"},
                   {9, 9, Brancos(9)},
                   {18, 1, "2"},
                   {19, 14, "12345678000195"},
                   {33, 20, Brancos(17) + "123"},
                   {53, 5, "01234"},
                   {58, 1, " "},
                   {59, 12, "000000012345"},
                   {71, 2, "67"},
                   {73, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {103, 30, "SULCREDI" + Brancos(22)},
                   {143, 1, "1"},
                   {144, 8, Hoje("ddmmyyyy")},
                   {158, 6, "000005"},
                   {164, 8, "10300000"},
                   {172, 69, Brancos(69)}},
                  "header de arquivo");
  ConferePosicoes(r[1], 240,
                  {{1, 17, "32200011R01  060 "},
                   {18, 1, "2"},
                   {19, 15, "012345678000195"},
                   {34, 20, Brancos(17) + "123"},
                   {54, 5, "01234"},
                   {59, 1, " "},
                   {60, 12, "000000012345"},
                   {72, 2, "67"},
                   {104, 80, Brancos(80)},
                   {184, 8, "00000005"},
                   {192, 8, Hoje("ddmmyyyy")},
                   {200, 8, Zeros(8)},
                   {208, 33, Brancos(33)}},
                  "header de lote");
  // Amounts are in cents without a separator, so 300.00 is 30000 and interest of 0.50 is 50. At
  // 221, 110 is protest code 1 followed by 10 days.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "3220001300001P 01"},
                   {18, 5, "01234"},
                   {23, 1, " "},
                   {24, 12, "000000012345"},
                   {36, 2, "67"},
                   {38, 20, "0000123900000000001" "9"},
                   {58, 5, "12122"},
                   {63, 15, "DOC-1" + Brancos(10)},
                   {78, 8, "01032025"},
                   {86, 15, "000000000030000"},
                   {101, 6, Zeros(6)},
                   {107, 3, "02A"},
                   {110, 8, "01022025"},
                   {118, 1, "1"},
                   {119, 8, "02032025"},
                   {127, 15, "000000000000050"},
                   {142, 9, "000000000"},
                   {196, 25, "SEU-1" + Brancos(20)},
                   {221, 3, "110"},
                   {224, 4, "1030"},
                   {228, 13, "09" "0000000000" "1"}},
                  "segmento P");
  ConferePosicoes(r[3], 240,
                  {{1, 17, "3220001300002Q 01"},
                   {18, 1, "2"},
                   {19, 15, "012345678000195"},
                   {34, 40, "PAGADOR" + Brancos(33)},
                   {74, 40, "RUA A 10 " + Brancos(31)},
                   {114, 15, "CENTRO" + Brancos(9)},
                   {129, 8, "01310100"},
                   {137, 15, "PORTO ALEGRE" + Brancos(3)},
                   {152, 2, "RS"},
                   {154, 1, "1"},
                   {155, 15, "00000000123.456"},
                   {170, 40, "AVALISTA" + Brancos(32)},
                   {210, 3, "000"},
                   {213, 28, Brancos(28)}},
                  "segmento Q");
  // Positions 18 to 65 are two unused groups of code, date and value, 24 characters each, written
  // as zeros. The 2.5 percent fine has two implied decimals, hence 250.
  ConferePosicoes(r[4], 240,
                  {{1, 17, "3220001300003R 01"},
                   {18, 48, "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15)},
                   {66, 1, "2"},
                   {67, 8, "02032025"},
                   {75, 15, "000000000000250"},
                   {90, 110, Brancos(110)},
                   {200, 16, Zeros(16)},
                   {216, 1, " "},
                   {217, 12, Zeros(12)},
                   {229, 12, "  0" + Brancos(9)}},
                  "segmento R");
  // Interest below a cent is none, no protest writes 3 and 00, a
  // write-off on the due date leaves its fields blank, another payer kind
  // is 9.
  ConferePosicoes(r[5], 240,
                  {{9, 5, "00004"}, {118, 24, "3" + Zeros(8) + Zeros(15)}, {221, 3, "300"}, {224, 4, Brancos(4)}},
                  "segmento P 2");
  // Pos takes first and last position, both included, unlike the start and length pairs of
  // ConferePosicoes. The sequence runs on across titles, so b's segments are 4, 5 and 6.
  EXPECT_EQ(Pos(r[6], 9, 5 + 8), "00005");
  EXPECT_EQ(Pos(r[6], 18, 18), "9");
  EXPECT_EQ(Pos(r[7], 9, 13), "00006");
  // The batch trailer counts the 6 segments and the 2 titles, then totals 2 x 300.00 as 60000
  // cents. The file trailer holds 1 batch and all 10 lines.
  ConferePosicoes(r[8], 240,
                  {{1, 17, "32200015" + Brancos(9)},
                   {18, 6, "000006"},
                   {24, 6, "000002"},
                   {30, 17, "00000000000060000"},
                   {47, 69, Zeros(69)},
                   {116, 125, Brancos(125)}},
                  "trailer de lote");
  ConferePosicoes(r[9], 240, {{1, 17, "32299999" + Brancos(9)}, {18, 18, "000001" "000010" "000000"}},
                  "trailer de arquivo");
  // The counters start over in the next remittance.
  const std::vector<std::string> outra = Remessa();
  // The same two titles are written again. Counters carried over would give 00007 here and 000012
  // with 000004 in the trailer.
  EXPECT_EQ(Pos(outra[2], 9, 13), "00001");
  EXPECT_EQ(Pos(outra[8], 18, 29), "000006" "000002");
}

// The protest is written only with both a date and days: a date on the due
// date leaves zero days, days on a title with no due date leave no date.
TEST_F(Sulcredi, ProtestoPedeDataEDias) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> preparar;
    bool comData;
    int dias;
    // Positions 221 to 223: one character of code, then two of days. 105 is protest after 5 days,
    // 300 is no protest.
    const char* campos;
  };
  const Caso casos[] = {
      {"data no vencimento", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 3, 1)); }, true, 0, "300"},
      {"data cinco dias depois", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 3, 6)); }, true, 5, "105"},
      {"dias sem vencimento",
       [](TVozuTitulo* t) {
         // The due date is cleared before the days are set, so there is nothing to count the 7
         // days from and the protest date stays zero.
         t->SetVencimento(0);
         t->SetDiasDeProtesto(7);
       },
       false, 7, "300"},
  };
  for (const Caso& k : casos) {
    // Without this, the second case would also write the first case's title: the file would have
    // 10 lines instead of 7, and r[2] would belong to the old title.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = TituloTeste(boleto, "09", "1");
    k.preparar(t);
    // The state the case names, reached through the title's own setters.
    EXPECT_EQ(t->DataProtesto() != 0, k.comData) << k.nome;
    EXPECT_EQ(t->DiasDeProtesto(), k.dias) << k.nome;
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 7u) << k.nome;
    EXPECT_EQ(Pos(r[2], 221, 223), k.campos) << k.nome;
  }
}

TEST_F(Sulcredi, Remessa400Recusada) {
  boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
  TituloTeste(boleto, "09", "1");
  std::ostringstream saida;
  // The refusal must come before anything is written, which the empty stream confirms.
  EXPECT_EQ(Falha([&] { boleto.GerarRemessaStream(1, saida); }), "Remessa CNAB400 não disponível para o SULCREDI");
  EXPECT_EQ(saida.str(), "");
}

// Builds a return line from start positions and texts, counted from 1. Every position not named
// stays blank, so a test states only the fields it is about.
std::string Linha240(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l = Brancos(240);
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(Sulcredi, Retorno240SegmentosTeU) {
  const std::string header =
      Linha240({{1, "32200000"}, {18, "2"}, {19, "12345678000195"}, {33, "123"}, {73, "Cedente Retorno"},
                {143, "2"}, {144, "05032025"}, {158, "000042"}});
  // A segment U with no T before it has no title to complete. It must be passed over without
  // creating one, which the count of 1 below confirms.
  const std::string u0 = Linha240({{1, "32200013"}, {9, "00001U 06"}});
  // The reasons start at 214 in pairs: 15, AB, a blank pair and 07. The blank pair is skipped, so
  // three reasons come out of four slots.
  const std::string t = Linha240({{1, "32200013"}, {9, "00002T 06"}, {42, "00000000077"}, {58, "1"},
                                  {74, "10032025"}, {82, "000000000030000"}, {106, "seu-9"},
                                  {199, "000000000000150"}, {214, "15AB  07"}});
  const std::string u = Linha240({{1, "32200013"}, {9, "00003U 06"}, {18, "000000000000123"},
                                  {78, "000000000030123"}, {138, "1103202512032025"}});
  const std::string trailer = Linha240({{1, "32299999"}});
  TituloTeste(boleto, "09", "1");
  boleto.NomeArqRetorno = "s.ret";
  Banco().ProcessarRetorno240({header, u0, t, u, trailer});
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 5));
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente de Teste") << "kept without LeCedenteRetorno";
  // The title added before the call is gone: reading a return replaces the list, otherwise the
  // count would be 2.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* r = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(r->GetNossoNumero(), "00000000077");
  EXPECT_EQ(r->NumeroDocumento, "00000000077") << "blank document number takes the nosso número";
  EXPECT_EQ(r->SeuNumero, "seu-9" + Brancos(20)) << "as the line holds it";
  EXPECT_EQ(r->Vencimento(), EncodeDate(2025, 3, 10));
  // Raw counts ten-thousandths, so 30000 cents, or 300.00, is 3000000.
  EXPECT_EQ(r->ValorDocumento().Raw(), 3000000);
  EXPECT_EQ(r->ValorDespesaCobranca.Raw(), 15000);
  EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The codes are kept as they came, AB included, but the description needs a number: AB is looked
  // up as 0 and gets the text for 00.
  EXPECT_EQ(r->MotivoRejeicaoComando, (std::vector<std::string>{"15", "AB", "07"}));
  EXPECT_EQ(r->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"15-Titulo pago com cheque", "00-Titulo pago com dinheiro", "07 - Outros Motivos"}));
  EXPECT_DOUBLE_EQ(r->ValorMoraJuros, 1.23);
  // Comes from segment U, which completes the title opened by the T just before it: 300.00 plus
  // 1.23 of interest is 301.23.
  EXPECT_EQ(r->ValorRecebido.Raw(), 3012300);
  EXPECT_EQ(r->DataOcorrencia, EncodeDate(2025, 3, 11));
  EXPECT_EQ(r->DataCredito, EncodeDate(2025, 3, 12));

  // With this flag the assignor's data is taken from the header. The file has no segments, so the
  // list also ends up empty, dropping the title of the first read.
  boleto.LeCedenteRetorno = true;
  Banco().ProcessarRetorno240({header, trailer});
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente Retorno");
  EXPECT_EQ(boleto.Cedente()->Convenio, "123");
}

TEST_F(Sulcredi, RetornoRecusadoDeixaOsTitulos) {
  TituloTeste(boleto, "09", "1");
  boleto.NomeArqRetorno = "s.ret";
  const std::string trailer = Linha240({{1, "32299999"}});
  // The first file fails on the bank code. The second has the right code but another CNPJ than the
  // assignor's, so it reaches the next check.
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno240({Linha240({{1, "237"}}), trailer}); }),
            "s.retnão é um arquivo de retorno do SULCREDI");
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno240({Linha240({{1, "322"}, {19, "11222333000181"}}), trailer}); }),
            "CNPJ\\CPF do arquivo inválido");
  // Both checks run before the list is cleared, so a refused file costs no titles.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

TEST_F(Sulcredi, TabelasDeOcorrencia) {
  struct Retorno {
    int codigo;
    T tipo;
    const char *codigoEscrito, *texto;
  };
  // Reading a code and writing its type back is not always a round trip: 99 is read as a refused
  // registration, which writes 03, and 5 as other occurrences, which writes 02.
  for (const Retorno& r : {Retorno{2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
                           Retorno{6, T::toRetornoLiquidado, "06", "06-Liquidação normal"},
                           Retorno{29, T::toRetornoOcorrenciasDoSacado, "29", "29-Ocorrências do Sacado"},
                           Retorno{32, T::toRetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
                           Retorno{99, T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
                           Retorno{5, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(r.tipo), r.codigoEscrito) << r.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(r.tipo), r.texto) << r.codigo;
  }
  struct Remessa {
    int codigo;
    T tipo;
  };
  for (const Remessa& r : {Remessa{7, T::toRemessaConcederDesconto}, Remessa{35, T::toRemessaPedidoDesagendamentoDebietoAutom},
                           Remessa{61, T::toRemessaHibrido}, Remessa{1, T::toRemessaRegistrar}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(r.codigo), r.tipo) << r.codigo;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(r.tipo), ZerosEsquerda(r.codigo, 2)) << r.codigo;
  }
  // Kept out of the loop because it does not round-trip: 25 reads as toRemessaRegistrar, and that
  // type writes 01.
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(25), T::toRemessaRegistrar);
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The occurrence type selects the table before the code is looked up: 31 has one text for a
  // refused change and another for a refused command. Texts are compared exactly, so "10=", "07 -
  // " and an entry with no number are all part of what is expected.
  for (const Motivo& m : {Motivo{T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
                          Motivo{T::toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
                          Motivo{T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
                          Motivo{T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
                          Motivo{T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
                          Motivo{T::toRetornoRegistroRecusado, 13, "Idetificacao da emissao do boleto invalida"},
                          Motivo{T::toRetornoAlteracaoOutrosDadosRejeitada, 31,
                                 "31-Concessão de desconto já existente ( Desconto anterior )"},
                          Motivo{T::toRetornoComandoRecusado, 31, "31-Concessão de desconto - Já existe desconto anterior"},
                          Motivo{T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
                          Motivo{T::toRetornoTituloEmSer, 5, "05 - Outros Motivos"}})
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
