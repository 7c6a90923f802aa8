// Credisan (089): the nosso-número digit (the remainder itself, "X" for
// 10), the printed fields, the free field and barcode judged outside, the
// CNAB 400 header and the whole detail position by position, the title
// checks, the return reader with its nosso-número length restored, the
// CNAB 240 refusals and the occurrence tables both ways.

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

// Turns a refusal into its text, so a test can compare the message in one line. When nothing is
// thrown the result is a fixed text that equals no expected message, so a missing refusal fails
// the same comparison. Exceptions not derived from std::exception pass through.
std::string Falha(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhuma)";
}

// Requires texto to be no longer than largura: the subtraction is unsigned and would wrap to a
// huge length, which std::string refuses with an exception.
std::string Zerado(const std::string& texto, size_t largura) {
  return std::string(largura - texto.size(), '0') + texto;
}

// Fixture for bank 089 in CNAB 400. Titulo gives a title with nearly every field filled, Remessa
// writes the list and returns its lines, and RemessaRecusada does the same for a title expected to
// fail. Titles pile up in the list of boleto, so loops clear it before adding the next.
class Credisan : public ::testing::Test {
 protected:
  Credisan() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoCredisan);
    boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0123");
    c->AgenciaDigito = "4";
    c->SetConta("4567");
    c->ContaDigito = "8";
    // The blanks around 99 are deliberate input: the records must carry 000099, trimmed and filled
    // to six places.
    c->Convenio = " 99 ";
    c->Modalidade = "1";
  }
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  // The interest is a monthly rate and the fine a percentage because this bank refuses other
  // combinations, as the refusal test shows. Street and district have blanks around them to check
  // trimming. Tests that need something else change the returned title, which the list keeps.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero("1234");
    t->SetParcela(2);
    t->SeuNumero = "SEU1";
    t->NumeroDocumento = "1001";
    t->Aceite = TVozuAceiteTitulo::atSim;
    t->Instrucao1 = "6";
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2024, 3, 5));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
    t->ValorMoraJuros = 1.5;
    t->CodigoMulta = TVozuCodigoMulta::cmPercentual;
    t->PercentualMulta = 2;
    t->ValorDesconto = Currency::FromDouble(10);
    t->DataDesconto = EncodeDate(2024, 3, 1);
    t->ValorIOF = Currency::FromDouble(1.25);
    t->ValorAbatimento = Currency::FromDouble(3.5);
    t->SetDiasDeProtesto(10);
    t->SetDiasDeNegativacao(5);
    t->Mensagem = {"Pague no vencimento", "segunda linha"};
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "12345678909";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = " Av Brasil ";
    s->Numero = "200";
    s->Complemento = "Sala 3";
    s->Bairro = " Jardim ";
    s->CEP = "13010-000";
    s->Cidade = "Campinas";
    s->UF = "SP";
    return t;
  }
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "credisan.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Besides returning the message it checks that the stream stayed empty: titles have to be judged
  // before the first record goes out, or a refused remittance would leave a partial file behind.
  std::string RemessaRecusada() {
    std::ostringstream saida;
    boleto.NomeArqRemessa = "credisan.rem";
    const std::string m = Falha([&] { boleto.GerarRemessaStream(7, saida); });
    EXPECT_EQ(saida.str(), "") << m;
    return m;
  }
  TVidoZizave boleto;
};

// The account is stored as 0004567 but printed as 4567, without its leading zeros. The nosso
// número is printed with carteira in front and its digit behind, 1*9... worked out in the next
// test. Of the two codes for interest tried at the end, 1 is refused and 2 accepted.
TEST_F(Credisan, ConstantesEImpressos) {
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoCredisan).Classe, "TVozuBancoCredisan");
  EXPECT_EQ(boleto.Banco()->Numero(), 89);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "CREDISANCED");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(boleto.Cedente()->Conta(), "0004567");
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "0123-4/4567-8");
  TVozuTitulo* t = TituloTeste(boleto, "1", "1234");
  EXPECT_EQ(Banco().FormataCarteira(t), "01");
  EXPECT_EQ(Banco().FormataNossoNumero(t), "01 / 0001234-3");
  EXPECT_THROW(t->SetCodigoMora("1"), std::exception);
  t->SetCodigoMora("2");
}

TEST_F(Credisan, DigitoDoNossoNumero) {
  struct Caso {
    const char *nosso, *digito;
  };
  // Weights 9, 8, 7, ... from the right; the remainder itself, 10 giving X.
  // 0001234: 36+24+14+6 = 80, 3. 0000006: 54, 10. 0000011: 9+8 = 17, 6.
  for (const Caso& c : {Caso{"1234", "3"}, Caso{"6", "X"}, Caso{"0", "0"}, Caso{"11", "6"}, Caso{"1", "9"}})
    EXPECT_EQ(Banco().DigitoNossoNumero(TituloTeste(boleto, "1", c.nosso)), c.digito) << c.nosso;
}

// The free field is 1, agency 0123, 01, account 0004567, the number in eight places and the
// instalment as 002: 1+4+2+7+8+3 = 25. The number goes without its check digit, so 1234 is
// 00001234 and not 00012343.
TEST_F(Credisan, CampoLivreEBarrasJulgadas) {
  for (const char* nosso : {"1234", "765"}) {
    TVozuTitulo* t = TituloTeste(boleto, "1", nosso);
    // The instalment is set explicitly because it ends the free field, and the 002 expected below
    // comes from here.
    t->SetParcela(2);
    const std::string barras = Banco().ComporCodigoBarras(t);
    EXPECT_EQ(barras.substr(0, 4), "0899");
    EXPECT_EQ(barras.substr(5, 14), "1007" "0000030000");
    EXPECT_EQ(barras.substr(19), "1" "0123" "01" "0004567" + Zerado(nosso, 8) + "002");
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

// The entries follow one another from position 1 to 400, so a field that grows or shrinks shows in
// those after it. The header's literal is broken after \xC7 because a hexadecimal escape takes in
// the hexadecimal digits that follow it, and the A of the word is one of them.
TEST_F(Credisan, CabecalhoEDetalhePosicaoAPosicao) {
  Titulo();
  const std::vector<std::string> l = Remessa();
  ASSERT_EQ(l.size(), 3u);
  // The file is in the single-byte code page: the cedilla is one byte.
  ConferePosicoes(l[0], 400,
                  {{1, 19, "01REMESSA01COBRAN\xC7" "A"},
                   {20, 7, Brancos(7)},
                   {27, 4, "0123"},
                   {31, 1, "4"},
                   {32, 8, "00004567"},
                   {40, 1, "8"},
                   {41, 6, "000099"},
                   {47, 30, "CEDENTE VERO" + Brancos(18)},
                   {77, 3, "089"},
                   {80, 15, "CREDISANCED" + Brancos(4)},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 7, "0000007"},
                   {108, 287, Brancos(287)},
                   {395, 6, "000001"}},
                  "header");
  // Values worth tracing: 150.75 is 15075 in cents, rates have four decimals so 1.5 is 015000 and
  // the fine of 2 is 020000, and dates are ddmmyy. Street, number and complement are joined with
  // commas after trimming. Of the two message lines the first one is written. Position 392 holds
  // the 5 days of SetDiasDeNegativacao, not the 10 of SetDiasDeProtesto.
  ConferePosicoes(l[1], 400,
                  {{1, 1, "1"},
                   {2, 2, "02"},
                   {4, 14, "12345678000195"},
                   {18, 4, "0123"},
                   {22, 1, "4"},
                   {23, 8, "00004567"},
                   {31, 1, "8"},
                   {32, 6, "000099"},
                   {38, 25, "SEU1" + Brancos(21)},
                   {63, 11, "00000001234"},
                   {74, 1, "3"},
                   {75, 2, "02"},
                   {77, 2, "00"},
                   {79, 3, Brancos(3)},
                   {82, 1, " "},
                   {83, 3, "109"},
                   {86, 3, "000"},
                   {89, 1, "0"},
                   {90, 5, "00000"},
                   {95, 1, "0"},
                   {96, 6, "000000"},
                   {102, 5, Brancos(5)},
                   {107, 2, "01"},
                   {109, 2, "01"},
                   {111, 10, "1001" + Brancos(6)},
                   {121, 6, "050324"},
                   {127, 13, "0000000015075"},
                   {140, 3, "089"},
                   {143, 4, "0123"},
                   {147, 1, "0"},
                   {148, 2, "01"},
                   {150, 1, "A"},
                   {151, 6, "200224"},
                   {157, 2, "06"},
                   {159, 2, "00"},
                   {161, 6, "015000"},
                   {167, 6, "020000"},
                   {173, 1, " "},
                   {174, 6, "010324"},
                   {180, 13, "0000000001000"},
                   {193, 13, "0000000000125"},
                   {206, 13, "0000000000350"},
                   {219, 2, "01"},
                   {221, 14, "00012345678909"},
                   {235, 40, "Pagador Vero" + Brancos(28)},
                   {275, 37, "Av Brasil, 200, Sala 3" + Brancos(15)},
                   {312, 15, "Jardim" + Brancos(9)},
                   {327, 8, "13010000"},
                   {335, 15, "Campinas" + Brancos(7)},
                   {350, 2, "SP"},
                   {352, 40, "Pague no vencimento" + Brancos(21)},
                   {392, 2, "05"},
                   {394, 1, " "},
                   {395, 6, "000002"}},
                  "detalhe, not upper-cased");
  // The sequence number ends each record and counts header, details and trailer, so one title puts
  // 000003 here.
  ConferePosicoes(l[2], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000003"}}, "trailer");
  // With accents removed, the cedilla becomes a plain C, and the word keeps its length so that the
  // positions after it do not move.
  boleto.RemoveAcentosArqRemessa = true;
  EXPECT_EQ(Pos(Remessa()[0], 1, 19), "01REMESSA01COBRANCA");
}

// Sets the opposite of the plain title in one go: the bank issues, an individual is the assignor,
// there is a guarantor, and dates and terms are at their limits. The guarantor's text goes into
// the field at 352, where the other test finds the first message line.
TEST_F(Credisan, DetalheAvalistaBancoEmiteDatasEPrazos) {
  struct Caso {
    TVozuPessoa pessoa;
    const char *nome, *documento;
    std::string mensagem;
  };
  // 21 + 5 + 14 and 25 + 4 + 11: the field's 40 exactly; letters count, not bytes.
  for (const Caso& k :
       {Caso{TVozuPessoa::pJuridica, "Avalista Empresa Ltda Grande", "11222333000181",
             "Avalista Empresa Ltda CNPJ11222333000181"},
        Caso{TVozuPessoa::pFisica, "Avalista Pessoa Física Silva", "12345678909",
             "Avalista Pessoa F\xEDsica Si CPF12345678909"},
        Caso{TVozuPessoa::pOutras, "Outro", "12345678909", "Outro CPF12345678909" + Brancos(20)}}) {
    // The list is emptied for each guarantor because index 1 of the remittance is its first
    // detail. A title left over from the round before would be read in place of the new one.
    boleto.ListadeBoletos()->Clear();
    // When the bank issues, it also numbers the title: the field at 63 is expected as eleven zeros
    // with a blank digit, although Titulo sets 1234.
    boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
    boleto.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pFisica);
    boleto.Cedente()->SetCNPJCPF("12345678909");
    TVozuTitulo* t = Titulo();
    // The messages must go, since the field at 352 is to hold the guarantor here.
    t->Mensagem.clear();
    t->Sacado()->SacadoAvalista()->Pessoa = k.pessoa;
    t->Sacado()->SacadoAvalista()->NomeAvalista = k.nome;
    t->Sacado()->SacadoAvalista()->CNPJCPF = k.documento;
    t->Sacado()->Pessoa = TVozuPessoa::pOutras;
    // A postal code of four digits is filled with blanks on the left to eight, not with zeros.
    t->Sacado()->CEP = "1301";
    t->EspecieDoc = "DMI";
    // A discount date of 2000-01-01 is written as six zeros, that is, as no date.
    t->DataDesconto = EncodeDate(2000, 1, 1);
    // With no days here, position 392 shows the 10 that Titulo gave to SetDiasDeProtesto.
    t->SetDiasDeNegativacao(0);
    t->OcorrenciaOriginal()->Tipo = T::toRemessaProtestar;
    const std::string l = Remessa()[1];
    ConferePosicoes(l, 400,
                    {{2, 16, "01" "00012345678909"},
                     {63, 12, "00000000000" " "},
                     {82, 4, "A" "112"},
                     {109, 2, "09"},
                     {148, 2, "00"},
                     {174, 6, "000000"},
                     {219, 2, "00"},
                     {327, 8, "    1301"},
                     {352, 40, k.mensagem},
                     {392, 2, "10"}},
                    k.nome);
  }
}

// Two tables of the detail. The document kind is matched by exact spelling, so dm in small letters
// gets 00 where DM gets 01, and a kind not in the table, such as DMI, also gets 00.
TEST_F(Credisan, EspeciesEOcorrenciasDaRemessa) {
  struct Especie {
    const char *especie, *codigo;
  };
  for (const Especie& e :
       {Especie{"DM", "01"}, Especie{"NP", "02"}, Especie{"NS", "03"}, Especie{"RC", "05"}, Especie{"DR", "06"},
        Especie{"LC", "08"}, Especie{"WR", "09"}, Especie{"CQ", "10"}, Especie{"DS", "12"}, Especie{"ND", "13"},
        Especie{"TM", "14"}, Especie{"TS", "15"}, Especie{"FT", "18"}, Especie{"AS", "20"}, Especie{"ME", "21"},
        Especie{"PC", "22"}, Especie{"OT", "99"}, Especie{"dm", "00"}, Especie{"DMI", "00"}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo()->EspecieDoc = e.especie;
    EXPECT_EQ(Pos(Remessa()[1], 148, 149), e.codigo) << e.especie;
  }
  struct Ocorrencia {
    int codigo;
    T tipo;
  };
  // Each pair is checked both ways: the type written in the remittance at 109 and the number
  // turned back into the type. A change must keep the two directions in step.
  for (const Ocorrencia& o :
       {Ocorrencia{2, T::toRemessaBaixar}, Ocorrencia{3, T::toRemessaDebitarEmConta},
        Ocorrencia{4, T::toRemessaConcederAbatimento}, Ocorrencia{5, T::toRemessaCancelarAbatimento},
        Ocorrencia{6, T::toRemessaAlterarVencimento}, Ocorrencia{7, T::toRemessaAlterarControleParticipante},
        Ocorrencia{8, T::toRemessaAlterarNumeroControle}, Ocorrencia{9, T::toRemessaProtestar},
        Ocorrencia{10, T::toRemessaCancelarInstrucaoProtestoBaixa}, Ocorrencia{11, T::toRemessaDispensarJuros},
        Ocorrencia{12, T::toRemessaAlterarNomeEnderecoSacado}, Ocorrencia{30, T::toRemessaRecusaAlegacaoSacado},
        Ocorrencia{31, T::toRemessaOutrasOcorrencias}, Ocorrencia{34, T::toRemessaBaixaporPagtoDiretoCedente},
        Ocorrencia{1, T::toRemessaRegistrar}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo()->OcorrenciaOriginal()->Tipo = o.tipo;
    EXPECT_EQ(Pos(Remessa()[1], 109, 110), Zerado(std::to_string(o.codigo), 2)) << o.codigo;
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(o.codigo), o.tipo) << o.codigo;
  }
  boleto.ListadeBoletos()->Clear();
  // What happens outside the table: a type without a number of its own is sent as 01, a plain
  // registration, and the unknown number 99 comes back as the registration type too.
  Titulo()->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarSeuNumero;
  EXPECT_EQ(Pos(Remessa()[1], 109, 110), "01");
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(99), T::toRemessaRegistrar);
}

// The title breaks three rules at once, and each step mends just the one reported, so the messages
// also fix the order of the checks: interest first, then the kind of fine, then the fixed-amount
// flag. The last step shows that nothing else stood in the way.
TEST_F(Credisan, TitulosRecusadosEmOrdemECNAB240) {
  TVozuTitulo* t = Titulo();
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  t->CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  t->MultaValorFixo = true;
  EXPECT_EQ(RemessaRecusada(), "Permitido somente Taxa Juros Mensal");
  // An exempt title passes the interest check, so that rule refuses the daily amount and not the
  // absence of interest. The fine is now the first broken rule.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  EXPECT_EQ(RemessaRecusada(), "Permitido somente Taxa (Percentual) Multa Mensal");
  t->CodigoMulta = TVozuCodigoMulta::cmIsento;
  EXPECT_EQ(RemessaRecusada(), "Permitido somente Taxa Multa Mensal");
  t->MultaValorFixo = false;
  EXPECT_EQ(Remessa().size(), 3u);
  // The title is valid by now, so this refusal is about the layout. Reading in 240 gives the same
  // message and leaves the list with its one title.
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  EXPECT_EQ(RemessaRecusada(), "Não permitido para o layout deste banco.");
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno240({Brancos(240), Brancos(240)}); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// Builds a return header. The field conta must be exactly eight characters, because account,
// digit, agreement and name are laid down as one text from position 27 and a shorter account would
// shift those behind it. The file date is 2024-03-08 and the file number 42.
std::string Cabecalho(const std::string& banco, const std::string& conta) {
  std::string l = Brancos(400);
  Por(l, 1, "02RETORNO01COBRANCA");
  Por(l, 27, "0123" "4" + conta + "1" "000123" " Cedente Retorno");
  Por(l, 77, banco);
  Por(l, 95, "080324" "0000042");
  return l;
}
// Builds a detail with a different amount in each field, so that a value read from the wrong place
// is noticed. The run from 215 holds six amounts of thirteen digits in cents: tax, rebate,
// discount, amount received, interest and other credits, as the assertions on the first title
// show.
std::string Detalhe(const std::string& tipo, const std::string& codigo) {
  std::string l = Brancos(400);
  Por(l, 1, tipo);
  Por(l, 38, "SEU1");
  Por(l, 63, "00000001234" "3");
  Por(l, 81, "15");
  Por(l, 107, "01" + codigo + "060324" "0000001001");
  Por(l, 147, "050324" "0000000015075");
  Por(l, 176, "070324" "0000250" "0000000000110");
  Por(l, 215, "0000000000125" "0000000000350" "0000000001000" "0000000015000" "0000000000025" "0000000000033");
  return l;
}

// Two readings of hand-made records. The first keeps the assignor and takes the eleven positions
// of the nosso número, the second takes the assignor from the header and ten positions.
TEST_F(Credisan, RetornoPosicaoAPosicao) {
  // An open title has no credit yet: six zeros in the date must read as 0 and not as some real
  // date.
  std::string semCredito = Detalhe("7", "11");
  Por(semCredito, 176, Zeros(6));
  boleto.NomeArqRetorno = "c.ret";
  // The account as the assignor keeps it, seven digits: the check compares
  // the account read with as many last digits of the assignor's.
  Banco().ProcessarRetorno400({Cabecalho("089", " 0004567"), Detalhe("1", "06"), Detalhe("1", "02"), semCredito,
                               Detalhe("9", "06"), Detalhe("0", "06"), Brancos(400)});
  // The number read has eleven digits while the bank allows seven, so the width differs during the
  // reading. It has to be back at 7 afterwards, or titles created later would get numbers of the
  // wrong length.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7) << "restored";
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2024, 3, 8));
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente Vero");
  // Six records follow the header and three become titles: types 1 and 7 are taken, while types 9
  // and 0 and the blank record are passed over.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 3);
  TVozuTitulo* r = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(r->SeuNumero, "SEU1" + Brancos(21));
  EXPECT_EQ(r->NumeroDocumento, "0000001001");
  EXPECT_EQ(r->NossoNumero(), "00000001234") << "eleven positions";
  EXPECT_EQ(r->Carteira(), "1");
  EXPECT_EQ(r->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The settlement code and its description belong to paid titles: the confirmed one below has an
  // empty code, although its record has the same amounts.
  EXPECT_EQ(r->CodigoLiquidacao, "06");
  EXPECT_EQ(r->CodigoLiquidacaoDescricao, "06-Liquidação Normal");
  // Reason 15 is kept with an empty description beside it, so the two lists stay equally long and
  // can be read by the same index.
  EXPECT_EQ(r->MotivoRejeicaoComando, (std::vector<std::string>{"15"}));
  EXPECT_EQ(r->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{""}));
  EXPECT_EQ(r->DataOcorrencia, EncodeDate(2024, 3, 6));
  EXPECT_EQ(r->Vencimento(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(r->DataCredito, EncodeDate(2024, 3, 7));
  // Raw counts ten-thousandths, so two more zeros follow the cents of the record: 15075 becomes
  // 1507500 for 150.75, and 250 becomes 25000 for 2.50.
  EXPECT_EQ(r->ValorDocumento().Raw(), 1507500);
  EXPECT_EQ(r->ValorDespesaCobranca.Raw(), 25000);
  EXPECT_EQ(r->ValorOutrasDespesas.Raw(), 11000);
  EXPECT_EQ(r->ValorIOF.Raw(), 12500);
  EXPECT_EQ(r->ValorAbatimento.Raw(), 35000);
  EXPECT_EQ(r->ValorDesconto.Raw(), 100000);
  EXPECT_EQ(r->ValorRecebido.Raw(), 1500000);
  EXPECT_DOUBLE_EQ(r->ValorMoraJuros, 0.25);
  EXPECT_EQ(r->ValorOutrosCreditos.Raw(), 3300);
  TVozuTitulo* confirmado = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(confirmado->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(confirmado->CodigoLiquidacao, "");
  EXPECT_EQ(confirmado->MotivoRejeicaoComando, (std::vector<std::string>{"15"}));
  TVozuTitulo* emSer = boleto.ListadeBoletos()->GetObject(2);
  EXPECT_EQ(emSer->OcorrenciaOriginal()->Tipo, T::toRetornoTituloEmSer);
  // The record does carry 15 at position 81, but for an open title it is not taken as a reason.
  EXPECT_TRUE(emSer->MotivoRejeicaoComando.empty());
  EXPECT_EQ(emSer->DataCredito, 0);

  // The complete nosso número is the first ten positions.
  boleto.LerNossoNumeroCompleto = true;
  // Account 00007654 is not the assignor's. It is accepted because the assignor is now read from
  // the file, which replaces name, agency, account and agreement; the next test shows the same
  // kind of mismatch refused.
  boleto.LeCedenteRetorno = true;
  Banco().ProcessarRetorno400({Cabecalho("089", "00007654"), Detalhe("1", "06"), Brancos(400)});
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
  // One title, not four: a new reading replaces what the previous one left in the list.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  // The field is 00000001234, and its first ten positions leave out the final 4.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->NossoNumero(), "0000000123");
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->Nome, "Cedente Retorno");
  EXPECT_EQ(c->Agencia(), "0123");
  EXPECT_EQ(c->AgenciaDigito, "4");
  EXPECT_EQ(c->Conta(), "0007654");
  EXPECT_EQ(c->ContaDigito, "1");
  EXPECT_EQ(c->Convenio, "000123");
}

// A refusal must come before anything changes: the title added here is still in the list at the
// end, and the width of the nosso número is 7 after each failure. First the bank in the header is
// wrong, then the account differs in its last digit.
TEST_F(Credisan, RetornoRecusadoDeixaOsTitulosERestauraOTamanho) {
  TituloTeste(boleto, "1", "1");
  boleto.NomeArqRetorno = "c.ret";
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno400({Cabecalho("237", " 0004567"), Brancos(400)}); }),
            "c.retnão é um arquivo de retorno do CREDISANCED");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
  // Run twice on purpose: once for the exception's type, and again below for its text, since Falha
  // catches the wider std::exception.
  EXPECT_THROW(Banco().ProcessarRetorno400({Cabecalho("089", "00004568"), Brancos(400)}), EVidoZizave);
  EXPECT_EQ(Falha([&] { Banco().ProcessarRetorno400({Cabecalho("089", "00004568"), Brancos(400)}); }),
            "Agencia: 0123 \\ Conta: 00004568 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// The header writes the seven-digit account in eight places; the bank's own
// file is the assignor's, not another account.
TEST_F(Credisan, RetornoDaPropriaContaEmOitoPosicoesELido) {
  TituloTeste(boleto, "1", "1");
  boleto.NomeArqRetorno = "c.ret";
  EXPECT_NO_THROW(Banco().ProcessarRetorno400({Cabecalho("089", "00004567"), Brancos(400)}));
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 7);
}

// A row is checked in three directions: number to type, type to two-digit number, and type to
// text. The text begins with the same two digits, so a new occurrence needs its number, type and
// description added together.
TEST_F(Credisan, TabelasDeOcorrencia) {
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
      {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
      {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferencia de Carteira - Entrada"},
      {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
      {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
      {9, T::toRetornoBaixaAutomatica, "09-Baixa de Título"},
      {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
      {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
      {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
      {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
      {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
      {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
      {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
      {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
      {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
      {23, T::toRetornoEntradaEmCartorio, "23-Encaminhamento para protesto"},
      {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
      {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
      {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
      {27, T::toRetornoConfirmacaoAlteracaoJurosMora, "27-Confirmação de Alteração de Dados"},
      {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
      {30, T::toRetornoAlteracaoDadosRejeitados, "30-Alteração de Dados Rejeitada"},
      {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
      {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
      {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), Zerado(std::to_string(c.codigo), 2)) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // Numbers without an occurrence give the neutral type instead of an error, so an unexpected code
  // in a return does not by itself stop a reading.
  for (int codigo : {1, 7, 8, 15, 46, 99}) EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), T::toTipoOcorrenciaNenhum);
  // Types this bank does not return, including one that belongs to remittances, give empty text
  // for both number and description.
  for (T tipo : {T::toRetornoBaixaSimples, T::toRetornoRegistroRecusado, T::toRemessaRegistrar}) {
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(tipo), "");
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(tipo), "");
  }
  // The empty description is what the reader stored beside reason 15 in the return test.
  EXPECT_EQ(Banco().DescricaoMotivoRejeicao(T::toRetornoLiquidado, 15), "");
}

}  // namespace
}  // namespace vero::boleto::teste
