// Banco BS2 (218): the printed nosso número and free field, the barcode and
// line judged outside, the CNAB 400 header, detail and type 2 record
// position by position (file versions 1 and 2), the return reader, the
// CNAB 240 refusals and the occurrence and reason tables both ways.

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

// Turns an expected failure into a string a test can compare: runs f and gives back the
// exception's text, or "(nenhuma)" when nothing was thrown, so a missing refusal fails with a
// readable difference. Anything thrown that does not derive from std::exception passes straight
// through.
std::string Falha(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhuma)";
}

// googletest builds a new fixture for each test, so a layout version, title list or assignor
// changed in one test does not reach the next. Within a single test the list does accumulate,
// which is why the looping tests clear it before adding titles.
class BS2 : public ::testing::Test {
 protected:
  // The bank is picked before the assignor is filled. The values are given short or bare on
  // purpose: account 4567 reads back as 00004567, the bank's eight digits, and the tax number
  // reads back with its punctuation while the header prints digits only.
  BS2() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBS2);
    boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0123");
    c->AgenciaDigito = "4";
    c->SetConta("4567");
    c->ContaDigito = "8";
    c->CodigoCedente = "1234567";
  }
  // Asks the component again on each call instead of keeping a reference, so it gives the bank
  // object in force at that moment.
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  // A title with every field the detail writes.
  TVozuTitulo* Titulo() {
    // Each call appends one more title to the list, and each title becomes a detail in the next
    // remittance. Tests change single fields through the returned pointer after this, so these
    // values are only the defaults.
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero("123");
    t->SeuNumero = "SEU1";
    t->NumeroDocumento = "1001";
    // Lower case on purpose: the detail must still print code 6, as it does for "DS".
    t->EspecieDoc = "ds";
    t->Aceite = TVozuAceiteTitulo::atSim;
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 5));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    t->PercentualMulta = 2;
    t->ValorMoraJuros = 0.15;
    t->ValorDesconto = Currency::FromDouble(10);
    t->DataDesconto = EncodeDate(2024, 3, 1);
    t->ValorAbatimento = Currency::FromDouble(3.5);
    t->DataLimitePagto = EncodeDate(2024, 3, 10);
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    s->CNPJCPF = "11222333000181";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Jardim";
    s->CEP = "13010-000";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->Email = "pagador@vero.com";
    // The guarantor is a person and the payer a company, so the two type digits and documents in
    // the detail cannot be mistaken for each other.
    s->SacadoAvalista()->Pessoa = TVozuPessoa::pFisica;
    s->SacadoAvalista()->CNPJCPF = "12345678909";
    return t;
  }
  // Writes all the titles now in the list as remittance number 7, which the header shows as 00007
  // in columns 390 to 394, and splits the text into records. With plain titles that gives one
  // header, one detail per title and one trailer.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "bs2.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(BS2, ConstantesDoBanco) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBS2).Classe, "TVozuBancoBS2");
  EXPECT_EQ(boleto.Banco()->Numero(), 218);
  EXPECT_EQ(boleto.Banco()->Digito(), 6);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Bs2");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 8);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 1);
  EXPECT_EQ(boleto.Banco()->DensidadeGravacao(), "");
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagável em qualquer banco, mesmo após vencimento");
  // Passing no title shows that the text comes from the assignor alone: agency 0123, a slash and
  // the assignor code.
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "0123/1234567");
  EXPECT_EQ(boleto.Cedente()->Conta(), "00004567");
  // Short input is padded with zeros on the left: wallet 1 is kept as 01 and number 123 as eleven
  // digits.
  TVozuTitulo* t = TituloTeste(boleto, "1", "123");
  EXPECT_EQ(t->Carteira(), "01");
  EXPECT_EQ(t->GetNossoNumero(), "00000000123");
}

TEST_F(BS2, NossoNumeroImpressoCampoLivreEBarras) {
  struct Caso {
    // nosso is the number as typed; impresso is what the slip prints, the last ten of the eleven
    // stored digits followed by the check digit. For 98765432101 the leading 9 is dropped from the
    // print, yet it still counts in the digit, as the 9x4 in the sum below shows.
    const char *nosso, *impresso;
  };
  // 00000000123: 3x2 + 2x3 + 1x4 = 16, rest 5, digit 6. 98765432101:
  // 1x2+0x3+1x4+2x5+3x6+4x7+5x8+6x9+7x2+8x3+9x4 = 230, rest 10, digit 1.
  for (const Caso& c : {Caso{"123", "0000000123" "6"}, Caso{"98765432101", "8765432101" "1"}}) {
    TVozuTitulo* t = TituloTeste(boleto, "1", c.nosso);
    EXPECT_EQ(Banco().FormataNossoNumero(t), c.impresso);
    // The 44 positions are bank and currency (4), check digit (1), due factor (4), amount (10) and
    // free field (25). The slices below are zero-based, so index 4 is the fifth position, the
    // overall digit.
    const std::string barras = Banco().ComporCodigoBarras(t);
    EXPECT_EQ(barras.substr(0, 4), "2189");
    // The due factor started again at 1000 on 2025-02-22, so a title due seven days later gets
    // 1007.
    EXPECT_EQ(barras.substr(5, 4), "1007") << "2025-03-01";
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    // The free field adds up to 25: three fixed digits, the assignor code padded to ten, the
    // eleven printed digits of the number and a closing 8.
    EXPECT_EQ(barras.substr(19), std::string("001" "0001234567") + c.impresso + "8");
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    // The barcode and the typed line are judged as a pair by the shared validator, so an error
    // made consistently in both by the bank class would still show up.
    EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

TEST_F(BS2, CabecalhoPosicaoAPosicao) {
  Titulo();
  const std::vector<std::string> l = Remessa();
  // Each entry is start column (from 1), width and expected text. The entries join without gaps,
  // 1+11=12, 12+15=27 and so on up to 395+6=401, so all 400 columns are covered; keep that true
  // when a field changes width. The date is worked out at run time because the header carries the
  // current day.
  ConferePosicoes(l[0], 400,
                  {{1, 11, "01REMESSA01"},
                   {12, 15, "COBRANCA" + Brancos(7)},
                   {27, 14, "12345678000195"},
                   {41, 6, Brancos(6)},
                   {47, 30, "CEDENTE VERO" + Brancos(18)},
                   {77, 3, "218"},
                   {80, 15, "BS2" + Brancos(12)},
                   {95, 8, Hoje("ddmmyyyy")},
                   {103, 17, Zeros(17)},
                   {120, 3, "000"},
                   {123, 164, Brancos(164)},
                   {287, 3, "001"},
                   {290, 100, Brancos(100)},
                   {390, 5, "00007"},
                   {395, 6, "000001"}},
                  "header");
  // The trailer is the third record here, after the header and one detail, and its sequence number
  // counts itself.
  ConferePosicoes(l.back(), 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");
}

TEST_F(BS2, DetalheVersao1PosicaoAPosicao) {
  Titulo();
  const std::vector<std::string> l = Remessa();
  ASSERT_EQ(l.size(), 3u);
  // As in the header, the entries cover all 400 columns. Amounts are written without a separator
  // and with two decimals: 150.75 becomes 0000000015075. The fine is a percentage here, so column
  // 91 is 2, the amount part is zero and 2% prints as 0200. Columns 206 to 218 hold the payment
  // limit date and five zeros in version 1.
  ConferePosicoes(l[1], 400,
                  {{1, 1, "1"},
                   {2, 10, Zeros(10)},
                   {12, 5, Brancos(5)},
                   {17, 1, "1"},
                   {18, 14, "00012345678909"},
                   {32, 3, Brancos(3)},
                   {35, 25, "SEU1" + Brancos(21)},
                   {60, 11, "00000001236"},
                   {71, 10, "0001234567"},
                   {81, 10, Brancos(10)},
                   {91, 1, "2"},
                   {92, 12, Zeros(12)},
                   {104, 4, "0200"},
                   {108, 2, "01"},
                   {110, 2, "01"},
                   {112, 10, "1001" + Brancos(6)},
                   {122, 8, "05032024"},
                   {130, 13, "0000000015075"},
                   {143, 5, Brancos(5)},
                   {148, 1, "0"},
                   {149, 1, "6"},
                   {150, 1, "A"},
                   {151, 8, "20022024"},
                   {159, 2, Brancos(2)},
                   {161, 1, "0"},
                   {162, 12, "000000000015"},
                   {174, 8, "01032024"},
                   {182, 13, "0000000001000"},
                   {195, 11, "00000000200"},
                   {206, 13, "10032024" "00000"},
                   {219, 2, "02"},
                   {221, 14, "11222333000181"},
                   {235, 40, "PAGADOR VERO" + Brancos(28)},
                   {275, 40, "AV BRASIL" + Brancos(31)},
                   {315, 12, "JARDIM" + Brancos(6)},
                   {327, 8, "13010000"},
                   {335, 15, "CAMPINAS" + Brancos(7)},
                   {350, 2, "SP"},
                   {352, 40, "PAGADOR VERO" + Brancos(28)},
                   {392, 3, "000"},
                   {395, 6, "000002"}},
                  "detalhe");
}

TEST_F(BS2, DetalheVersao2MultaFixaEOcorrencias) {
  // Must come before the remittance is written: the version is printed in the header and changes
  // the detail, for example columns 206 to 218, which now carry the rebate instead of the payment
  // limit date.
  boleto.Banco()->SetLayoutVersaoArquivo(2);
  struct Caso {
    TVozuResponEmissao emissao;
    T ocorrencia;
    const char *emitente, *codigo;
  };
  // Issuing by the client prints N, while issuing or reissuing by the bank prints M. Of the three
  // occurrences, only the write-off changes the code in columns 110 and 111; protest goes out as
  // 01, the same as a registration.
  for (const Caso& k : {Caso{TVozuResponEmissao::tbCliEmite, T::toRemessaBaixar, "N", "09"},
                        Caso{TVozuResponEmissao::tbBancoEmite, T::toRemessaProtestar, "M", "01"},
                        Caso{TVozuResponEmissao::tbBancoReemite, T::toRemessaRegistrar, "M", "01"}}) {
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = k.emissao;
    TVozuTitulo* t = Titulo();
    t->OcorrenciaOriginal()->Tipo = k.ocorrencia;
    t->MultaValorFixo = true;
    // With MultaValorFixo set, the same field is read as money and not as a rate: 2.5 prints as
    // 000000000250 in the amount part and the rate part stays 0000.
    t->PercentualMulta = 2.5;
    t->EspecieDoc = "NP";
    t->Aceite = TVozuAceiteTitulo::atNao;
    // DataDesconto is still filled, but a zero discount must print zeros for the date as well as
    // the amount, 21 zeros from column 174.
    t->ValorDesconto = Currency();
    // The guarantor's person type is still set; without a document number the type digit falls to
    // 0 and the fourteen document columns are zeros.
    t->Sacado()->SacadoAvalista()->CNPJCPF.clear();
    t->Sacado()->Pessoa = TVozuPessoa::pOutras;
    const std::vector<std::string> l = Remessa();
    ASSERT_EQ(l.size(), 3u);
    // Only the columns that these changes affect are listed. The rebate of 3.5 shows as
    // 0000000000350 at column 206, and a payer of the "other" kind shows as 99.
    ConferePosicoes(l[1], 400,
                    {{17, 15, "0" + Zeros(14)},
                     {91, 17, "1" "000000000250" "0000"},
                     {110, 2, k.codigo},
                     {148, 3, std::string(k.emitente) + "9" "N"},
                     {174, 21, Zeros(8) + Zeros(13)},
                     {195, 11, Brancos(11)},
                     {206, 13, "0000000000350"},
                     {219, 2, "99"}},
                    k.codigo);
    EXPECT_EQ(Pos(l[0], 287, 289), "002");
  }
}

// Wallet 41 makes the writer add a second record after the detail. The extra record takes its own
// sequence number, so it is 000003 and the trailer moves to 000004.
TEST_F(BS2, Carteira41TemORegistro2ComEmailEChave) {
  const std::string chave = "35240212345678000195550010000000011000000010";
  for (bool comNFe : {true, false}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->SetCarteira("41");
    if (comNFe) {
      auto nfe = std::make_unique<TVozuDadosNFe>();
      nfe->ChaveNFe = chave;
      // The key is set before the move because ownership passes to the title's list and nfe is
      // null afterwards.
      t->ListaDadosNFe()->Add(std::move(nfe));
    }
    const std::vector<std::string> l = Remessa();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(Pos(l[1], 108, 109), "41");
    // The e-mail is written in upper case and padded to 120 columns. The invoice key fills its 44
    // columns exactly; without an invoice they are zeros, not blanks.
    ConferePosicoes(l[2], 400,
                    {{1, 1, "2"},
                     {2, 120, "PAGADOR@VERO.COM" + Brancos(104)},
                     {122, 229, Brancos(229)},
                     {351, 44, comNFe ? chave : Zeros(44)},
                     {395, 6, "000003"}},
                    "registro 2");
    EXPECT_EQ(Pos(l[3], 395, 400), "000004");
  }
}

TEST_F(BS2, EspecieDoTitulo) {
  struct Caso {
    const char *especie, *codigo;
  };
  // Letter case does not matter, and a kind with no code of its own, or an empty one, prints 9.
  for (const Caso& k : {Caso{"DM", "0"}, Caso{"dm", "0"}, Caso{"DS", "6"}, Caso{"ds", "6"}, Caso{"NP", "9"},
                        Caso{"", "9"}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo()->EspecieDoc = k.especie;
    EXPECT_EQ(Pos(Remessa()[1], 149, 149), k.codigo) << k.especie;
  }
}

// A return detail: entry confirmed for the remittance's title.
std::string Detalhe(const std::string& codigo, const std::string& especie) {
  // Starts from a blank record and overwrites fields at their columns. The text put at 108 holds
  // wallet (108), occurrence (110), occurrence date (112) and the title's own number (120). The
  // one put at 146 holds due date and amount (154). Column 81 is the credit date and 253 the
  // amount received.
  std::string l = Brancos(400);
  Por(l, 1, "1");
  Por(l, 60, "00000001236");
  Por(l, 81, "07032024");
  Por(l, 108, "01" + codigo + "06032024" "SEU1      ");
  Por(l, 146, "05032024" "0000000015075");
  Por(l, 175, especie);
  Por(l, 253, "0000000015000");
  Por(l, 395, "000002");
  return l;
}
// Carries a foreign name and tax number on purpose, so a reader that copied them into the assignor
// would be noticed. The bank number at column 77 decides whether the file is accepted, and 95 is
// the file date.
std::string Cabecalho(const std::string& banco) {
  std::string l = Brancos(400);
  Por(l, 1, "02RETORNO01COBRANCA");
  Por(l, 27, "99999999999999");
  Por(l, 47, "Outro Cedente");
  Por(l, 77, banco);
  Por(l, 95, "08032024");
  return l;
}

TEST_F(BS2, RetornoPosicaoAPosicaoComOuSemLeCedente) {
  // Both passes must give the same result. The second also shows that reading replaces the list:
  // the count is 3 again, not 6.
  for (bool leCedente : {false, true}) {
    boleto.LeCedenteRetorno = leCedente;
    boleto.NomeArqRetorno = "bs2.ret";
    std::string semDatas = Detalhe("02", "5");
    Por(semDatas, 81, Zeros(8));
    Por(semDatas, 146, Zeros(8));
    // Five records give three titles, since the first is the header and the last stands in the
    // trailer's place. Both must be present in the vector.
    Banco().ProcessarRetorno400({Cabecalho("218"), Detalhe("06", "1"), Detalhe("03", " "), semDatas, Brancos(400)});
    EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 8));
    EXPECT_EQ(boleto.Cedente()->Nome, "Cedente Vero") << "the reader takes no assignor";
    EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
    TVozuTitulo* r = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(r->SeuNumero, "SEU1");
    EXPECT_EQ(r->NumeroDocumento, "SEU1");
    EXPECT_EQ(r->GetNossoNumero(), "00000001236");
    EXPECT_EQ(r->Carteira(), "01");
    EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    // The return has its own kind codes, different from the remittance's: 1 is DS here, while the
    // remittance writes DS as 6. Further down, a blank gives DM and 5 gives OUT.
    EXPECT_EQ(r->EspecieDoc, "DS");
    // Raw() counts ten-thousandths, so 150.75 is 1507500. The amount received is 150.00, a
    // different value, so the two columns cannot be swapped unnoticed.
    EXPECT_EQ(r->ValorDocumento().Raw(), 1507500);
    EXPECT_EQ(r->ValorRecebido.Raw(), 1500000);
    EXPECT_EQ(r->DataOcorrencia, EncodeDate(2024, 3, 6));
    EXPECT_EQ(r->Vencimento(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(r->DataCredito, EncodeDate(2024, 3, 7));
    EXPECT_TRUE(r->MotivoRejeicaoComando.empty());
    TVozuTitulo* recusado = boleto.ListadeBoletos()->GetObject(1);
    EXPECT_EQ(recusado->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado->EspecieDoc, "DM");
    TVozuTitulo* semData = boleto.ListadeBoletos()->GetObject(2);
    EXPECT_EQ(semData->EspecieDoc, "OUT");
    // A date of all zeros reads as 0, meaning no date, and must not throw.
    EXPECT_EQ(semData->Vencimento(), 0);
    EXPECT_EQ(semData->DataCredito, 0);
  }
}

TEST_F(BS2, RetornoDeOutroBancoERecusasDoCNAB240) {
  // One title is put in the list beforehand as a witness: a refused file must leave it there, so
  // the bank check has to come before the list is cleared.
  TituloTeste(boleto, "1", "1");
  boleto.NomeArqRetorno = "x.ret";
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno400({Cabecalho("237"), Detalhe("02", "0"), Brancos(400)}); }),
            "x.retnão é um arquivo de retorno do Banco Bs2");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1) << "the list stays as it was";
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno240({Brancos(240), Brancos(240)}); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  std::ostringstream saida;
  EXPECT_EQ(Falha([&] { boleto.GerarRemessaStream(1, saida); }), "Não permitido para o layout deste banco.");
  // The refusal comes before any output, so the caller's stream is left empty rather than holding
  // half a file.
  EXPECT_EQ(saida.str(), "");
  // A valid file with no details still clears the list, the opposite of the refusals above.
  Banco().ProcessarRetorno400({Cabecalho("218"), Brancos(400)});
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
}

// The remittance read back: each detail turned into an entry confirmed at
// the return's own places gives the same title.
TEST_F(BS2, RemessaLidaDeVoltaComoRetorno) {
  Titulo();
  Titulo()->SetNossoNumero("98765432101");
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  std::string retorno;
  // Fields are copied from the untouched record l and not from saida, because the blanking of
  // columns 81 to 160 below also wipes the due date and amount at 122 to 142.
  for (const std::string& l : r) {
    std::string saida = l;
    if (&l == &r.front()) Por(saida, 1, "02RETORNO");
    if (Pos(l, 1, 1) == "1") {
      Por(saida, 81, Brancos(80));
      Por(saida, 108, Pos(l, 108, 109) + "02" "06032024" + Pos(l, 35, 44));
      Por(saida, 130, Brancos(16));
      Por(saida, 146, Pos(l, 122, 142));
      // The padding lands the amount on its column: 175 plus one kind digit plus 77 blanks is 253,
      // where the return holds the amount received.
      Por(saida, 175, "1" + Brancos(77) + Pos(l, 130, 142));
    }
    retorno += saida + "\r\n";
  }
  // A second component that knows only the bank, so everything checked below must have come from
  // the text it reads.
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBS2);
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  // The reader keeps the eleven printed digits, check digit included. The second title therefore
  // comes back as 87654321011 and not as the 98765432101 it was created with.
  const char* nossos[] = {"00000001236", "87654321011"};
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->GetNossoNumero(), nossos[i]) << "as printed";
    EXPECT_EQ(t->SeuNumero, "SEU1");
    EXPECT_EQ(t->Carteira(), "01");
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(t->Vencimento(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(t->ValorDocumento().Raw(), 1507500);
    EXPECT_EQ(t->ValorRecebido.Raw(), 1507500);
    EXPECT_EQ(t->EspecieDoc, "DS");
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2024, 3, 6));
  }
}

TEST_F(BS2, TabelasDeOcorrencia) {
  struct Retorno {
    int codigo;
    T tipo;
  };
  // Return codes without an entry, such as 7 and 16, give toTipoOcorrenciaNenhum instead of an
  // error.
  for (const Retorno& r : {Retorno{2, T::toRetornoRegistroConfirmado}, Retorno{3, T::toRetornoRegistroRecusado},
                           Retorno{6, T::toRetornoLiquidado}, Retorno{9, T::toRetornoBaixaManualConfirmada},
                           Retorno{10, T::toRetornoBaixaAutomatica}, Retorno{99, T::toRetornoInstrucaoRejeitada},
                           Retorno{7, T::toTipoOcorrenciaNenhum}, Retorno{16, T::toTipoOcorrenciaNenhum}})
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(r.codigo), r.tipo) << r.codigo;
  struct Codigo {
    T tipo;
    const char *codigo, *texto;
  };
  // The opposite direction is not an exact inverse. Code 10 reads as toRetornoBaixaAutomatica, but
  // that kind gives back 02, as does a remittance kind. Some kinds have a code and no description,
  // so an empty text is a valid answer.
  for (const Codigo& c : {Codigo{T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
                          Codigo{T::toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
                          Codigo{T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
                          Codigo{T::toRetornoLiquidadoParcialmente, "07", "07-Baixa Simples"},
                          Codigo{T::toRetornoBaixaSimples, "09", ""},
                          Codigo{T::toRetornoInstrucaoRejeitada, "16", ""},
                          Codigo{T::toRetornoChequeDevolvido, "69", ""},
                          Codigo{T::toRetornoConfEntradaNegativacaoExpressaTarifa, "80", ""},
                          Codigo{T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93", ""},
                          Codigo{T::toRetornoBaixaAutomatica, "02", "02-Entrada Confirmada"},
                          Codigo{T::toRemessaBaixar, "02", "02-Entrada Confirmada"}}) {
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigo) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // Inside this test the local type hides the fixture's Remessa(), so the name cannot be used here
  // to write a remittance.
  struct Remessa {
    int codigo;
    T tipo;
  };
  // Codes outside the table, here 1 and 3, are taken as a plain registration.
  for (const Remessa& r : {Remessa{2, T::toRemessaBaixar}, Remessa{9, T::toRemessaProtestar},
                           Remessa{18, T::toRemessaCancelarInstrucaoProtestoBaixa},
                           Remessa{47, T::toRemessaCedenteSolicitaDispensaJuros}, Remessa{1, T::toRemessaRegistrar},
                           Remessa{3, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(r.codigo), r.tipo) << r.codigo;
}

// The reason keys as the bank lists them, each with a text of its own.
struct ChavesMotivo {
  T tipo;
  std::vector<int> codigos;
};
// Built once on the first call and shared by reference afterwards. rejeicao has to be declared
// first, since the table copies it into its first two entries.
const std::vector<ChavesMotivo>& Chaves() {
  static const std::vector<int> rejeicao{3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 18, 19, 21,
                                         22, 26, 27, 29, 30, 31, 35, 36, 37, 42, 52, 53, 54, 55, 56,
                                         57, 60, 61, 63, 64, 65, 66, 67, 68, 69, 70, 78, 80, 81, 82,
                                         83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
  static const std::vector<ChavesMotivo> chaves{
      {T::toRetornoRegistroRecusado, rejeicao},
      {T::toRetornoEntradaRejeitadaCarne, rejeicao},
      {T::toRetornoAlteracaoDadosRejeitados, {2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81}},
      {T::toRetornoBaixaRejeitada, {1, 4, 5, 6, 7, 8}},
      {T::toRetornoChequeDevolvido, {11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31,
                                     32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49}},
      {T::toRetornoCobrancaContratual, {16, 40, 41, 42}},
      {T::toRetornoInstrucaoRejeitada,
       {1, 6, 9, 10, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
      {T::toRetornoRegistroConfirmado, {1}},
      {T::toRetornoInstrucaoCancelada, {1156, 2261}},
      {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
       {1610, 3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368,
        3376, 3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483}},
      {T::toRetornoAlegacaoDoSacado, {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                                      1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                                      1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826}},
  };
  return chaves;
}

// Vortx keeps the same keys; its quoted texts are in its own test.
TEST_F(BS2, MotivosDeRejeicao) {
  for (TVozuTipoCobranca banco : {TVozuTipoCobranca::cobBS2, TVozuTipoCobranca::cobBancoVortx}) {
    TVidoZizave z;
    z.Banco()->SetTipoCobranca(banco);
    size_t textos = 0;
    for (const ChavesMotivo& k : Chaves())
      for (int codigo : k.codigos) {
        // The reason number means nothing without the occurrence kind, so both are passed: 4 under
        // a refused write-off has a different text from 4 under a refused entry.
        const std::string texto = z.Banco()->BancoClass()->DescricaoMotivoRejeicao(k.tipo, codigo);
        EXPECT_FALSE(texto.empty()) << codigo;
        // An unknown reason gets the general "Outros Motivos" text, which is not empty, so the
        // check above would not notice a missing key on its own.
        EXPECT_EQ(texto.find("Outros Motivos"), std::string::npos) << codigo;
        if (k.tipo == T::toRetornoChequeDevolvido) {
          EXPECT_NE(texto.find(" - PASSÍVEL DE REAPRESENTAÇÃO: "), std::string::npos) << texto;
        }
        ++textos;
      }
    // Guards against keys lost from the table: the ten distinct lists hold
    // 60+19+6+27+4+23+1+2+24+31 = 197 keys, and the 60 rejection keys are walked a second time for
    // the carnê kind. Adding or removing a key means changing this sum.
    EXPECT_EQ(textos, 197u + 60u) << "the rejection list serves two kinds";
  }
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  // Quotes exact texts, then the fallback. Reason 2 is unknown for a refused entry, and a settled
  // title has no reason table for 3, so both give the number in two digits plus the general text.
  // A four-digit reason is cut to two: 1313 gives 13.
  for (const Caso& c : {
           Caso{T::toRetornoRegistroRecusado, 3,
                "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
           Caso{T::toRetornoRegistroRecusado, 14,
                "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
           Caso{T::toRetornoRegistroRecusado, 5,
                "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
           Caso{T::toRetornoEntradaRejeitadaCarne, 5,
                "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
           Caso{T::toRetornoBaixaRejeitada, 4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
           Caso{T::toRetornoCobrancaContratual, 41, "AUTOMATICAMENTE REJEITADA"},
           Caso{T::toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
           Caso{T::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
           Caso{T::toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
           Caso{T::toRetornoRegistroRecusado, 2, "02 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, 3, "03 - Outros Motivos"},
           Caso{T::toRetornoRegistroRecusado, 1313, "13 - Outros Motivos"},
       })
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  // Two different reasons may share one text, so a description cannot be used to find its code
  // again.
  EXPECT_EQ(Banco().DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 23),
            Banco().DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 26));
}

}  // namespace
}  // namespace vero::boleto::teste
