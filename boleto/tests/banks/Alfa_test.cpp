// Banco Alfa (025): the nosso-número digit (weights 2 to 7, carteiras 11,
// 21, 31 and 41 weighing "00"), the free field and barcode judged outside,
// the printed fields, the CNAB 400 detail and message records position by
// position, the return over the base reader with a four-digit branch, the
// refused CNAB 240 remittance and the code tables.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoAlfa.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TA = TVozuBancoAlfa;

// The assignor is set in the constructor, so it is ready before a test body runs. The branch has
// four digits though the bank's width is five: the records pad it to 01234, the free field and the
// printed code use 1234.
class Alfa : public ::testing::Test {
 protected:
  Alfa() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoAlfa);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "0";
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->CodigoCedente = "778899";
    c->Operacao = "OPERACAO-LONGA";
  }
  // Valid while the component's bank class is the Alfa one chosen in the constructor, because the
  // cast is not checked.
  TA& Banco() { return *static_cast<TA*>(boleto.Banco()->BancoClass()); }
  // Adds a title to the component's list at each call, which matters before a remittance: all
  // titles made so far would be written. The value and due date come from TituloTeste and appear
  // in the records as 300.00 and 010325. The CPF keeps its punctuation to test that the record
  // drops it.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    TVozuTitulo* t = TituloTeste(boleto, carteira, nossoNumero);
    t->NumeroDocumento = "DOC1";
    t->SeuNumero = "S1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Maria Souza";
    s->Logradouro = "Rua X";
    s->Numero = "10";
    s->CEP = "49000000";
    return t;
  }
  std::vector<std::string> Remessa(L layout) {
    std::ostringstream saida;
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "alfa.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Alfa, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 25);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "BANCO ALFA S.A.");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoAlfa).Classe, "TVozuBancoAlfa");
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagável em qualquer Banco, mesmo após o vencimento.");
  // Account and digit are joined and padded to eight: 12345 and 6 give 00123456.
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "1234/00123456");
}

TEST_F(Alfa, DigitoENossoNumeroImpresso) {
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* impresso;
  };
  // The number is printed in ten digits but weighed in eleven, after the carteira. For 123 the sum
  // is 3 × 2 + 2 × 3 + 1 × 4 = 16, remainder 5, digit 11 - 5 = 6. Carteira 09 adds 9 × 7, so 79
  // leaves 2 and gives 9. Carteira 22 adds 14 + 4, and 34 leaves 1, written 0.
  const Caso casos[] = {
      {"11", "123", "0000000123-6"},  // "00" weighed before the number
      {"21", "123", "0000000123-6"},
      {"09", "123", "0000000123-9"},  // the carteira weighed
      {"22", "123", "0000000123-0"},  // remainder 1
      {"11", "6", "0000000006-0"},    // remainder 1
      {"11", "7", "0000000007-8"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().FormataNossoNumero(Titulo(c.carteira, c.nosso)), c.impresso) << c.nosso;
}

TEST_F(Alfa, CampoLivreECodigoDeBarrasJulgados) {
  TVozuTitulo* t = Titulo("11", "123");
  // Branch in four, carteira, number in ten, digit, account, "0".
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234" "11" "0000000123" "6" "0012345" "0");
  const std::string barras = Banco().ComporCodigoBarras(t);
  // After bank 025 and currency 9 come the check digit 9, the due date factor 1007, seven days
  // after the factor's restart at 1000, and the value 300.00 as 0000030000. The free field fills
  // the last 25 positions.
  EXPECT_EQ(barras, "02599100700000300001234110000000123600123450");
  // The expected barcode above could share a mistake with the class, so barcode and typed line
  // also go to a separate judge, which must answer "ok" for each.
  EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}), (std::vector<std::string>{"ok", "ok"}));
  // A number past 2147483647 is written as zeros; a bank-issued title
  // carries zeros and the digit 0.
  EXPECT_EQ(Banco().ComporCampoLivre(Titulo("11", "3000000000")).substr(6, 10), Zeros(10));
  // Changed last, because it stays on the assignor and would turn the numbers of the earlier
  // checks into zeros. Eleven characters are compared below: ten of number and the digit.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  EXPECT_EQ(Banco().ComporCampoLivre(t).substr(6, 11), Zeros(11));
}

TEST_F(Alfa, EspecieDoc) {
  // Blanks around the kind are trimmed, so " NP " is still 02. A kind without its own code, an
  // empty one included, is written as 99.
  const std::pair<const char*, const char*> casos[] = {{"DM", "01"}, {" NP ", "02"}, {"RC", "03"}, {"NS", "04"},
                                                       {"CH", "05"}, {"DS", "99"}, {"", "99"}};
  for (const auto& [especie, codigo] : casos) {
    TVozuTitulo* t = Titulo("11", "1");
    t->EspecieDoc = especie;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), codigo) << especie;
  }
}

TEST_F(Alfa, Remessa400PosicaoAPosicao) {
  TVozuTitulo* t = Titulo("11", "123");
  // Five days after the due date give 0605 at 157 to 160: instruction 06 and the days in two
  // digits.
  t->SetDataProtesto(t->Vencimento() + 5);
  // There is a discount date but no discount amount, so positions 174 to 179 must stay zeros.
  t->DataDesconto = EncodeDate(2025, 2, 25);
  t->Mensagem = {"Linha um", "Linha dois", "Linha três"};
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
  EXPECT_EQ(Pos(r[0], 77, 117), "025BANCO ALFA S.A." + Hoje("ddmmyy") + Brancos(7) + " 32" "0000007");
  const std::string& d = r[1];
  // The pairs are first and last position, both included, and together they cover the 400
  // positions. The number takes eleven digits here against ten in the free field, and the
  // operation is cut to ten characters, OPERACAO-L.
  const std::vector<std::pair<std::array<int, 2>, std::string>> campos = {
      {{1, 37}, "1" + Brancos(19) + "0" "011" "01234" "0012345" "6"},
      {{38, 62}, "S1" + Brancos(23)},
      {{63, 94}, "025" "00000" "00000000123" "6" + Zeros(10) + "2" " "},
      {{95, 110}, "OPERACAO-L" + Brancos(4) + "01"},
      {{111, 160}, "DOC1      " "010325" "0000000030000" "000" "00000" "01" "N" "200225" "0605"},
      {{161, 220}, Zeros(13) + "000000" + Zeros(39) + "01"},
      {{221, 274}, "00012345678909" "MARIA SOUZA" + Brancos(29)},
      {{275, 334}, "RUA X 10" + Brancos(32) + Brancos(12) + "49000000"},
      {{335, 400}, Zeros(15) + Brancos(45) + "000002"},
  };
  for (const auto& [faixa, esperado] : campos) EXPECT_EQ(Pos(d, faixa[0], faixa[1]), esperado) << faixa[0];
  // The message record: lines 2 to 5 without accents, then the title's keys.
  EXPECT_EQ(r[2], "2" "LINHA DOIS" + Brancos(70) + "LINHA TRES" + Brancos(70) + Brancos(160) + Brancos(45) +
                      "011" "01234" "0012345" "6" "00000000123" "6" "000003");
  EXPECT_EQ(r[3], "9" + Brancos(393) + "000004");
}

TEST_F(Alfa, Remessa400CasosDoDetalhe) {
  // A letter as account digit is kept in the detail at position 37, which is text, but becomes 0
  // at 382 of the message record.
  boleto.Cedente()->ContaDigito = "X";
  TVozuTitulo* t = Titulo("09", "5");
  // A change of other data is movement 31 and, without a protest date, fills both instructions
  // with 99.
  t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarOutrosDados;
  t->Mensagem = {"so uma"};
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[1], 37, 37), "X");
  EXPECT_EQ(Pos(r[1], 109, 110), "31");
  EXPECT_EQ(Pos(r[1], 157, 160), "9999");
  // The first characters are 1 and 9: the detail is followed directly by the trailer, since a
  // single message line makes no message record.
  EXPECT_EQ(Pos(r[1], 1, 1) + Pos(r[2], 1, 1), "19");
  // With two lines the message record comes; a digit that is no number is 0 there.
  t->Mensagem = {"um", "dois"};
  const std::vector<std::string> m = Remessa(L::c400);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(Pos(m[2], 1, 5), "2DOIS");
  EXPECT_EQ(Pos(m[2], 382, 382), "0");
  EXPECT_EQ(Pos(m[2], 395, 400), "000003");
}

// Protest first, then a change of other data, then write-off days, then
// the two instructions as given.
TEST_F(Alfa, ProtestoOuBaixa) {
  struct Caso {
    int diasProtesto, diasBaixa;
    T tipo;
    const char* instrucao1;
    const char* esperado;
  };
  // An instruction given by the caller replaces the 06 of a protest: "9" with 7 days gives 0907.
  // Write-off days go to the last two positions, 10 giving 0010, but a change of other data comes
  // before them and gives 9999. Without any of these the given "3" is padded to 03 and the missing
  // second one is 00.
  const Caso casos[] = {
      {5, 0, T::toRemessaRegistrar, "", "0605"},
      {7, 0, T::toRemessaAlterarOutrosDados, "9", "0907"},
      {0, 10, T::toRemessaAlterarOutrosDados, "", "9999"},
      {0, 10, T::toRemessaRegistrar, "", "0010"},
      {0, 0, T::toRemessaRegistrar, "3", "0300"},
  };
  for (const Caso& c : casos) {
    TVozuTitulo* t = Titulo("11", "1");
    // The dates are set just for a positive count. With 0 they must stay unset, since a date equal
    // to the due date would be a different case.
    if (c.diasProtesto > 0) t->SetDataProtesto(t->Vencimento() + c.diasProtesto);
    if (c.diasBaixa > 0) t->DataBaixa = t->Vencimento() + c.diasBaixa;
    t->OcorrenciaOriginal()->Tipo = c.tipo;
    t->Instrucao1 = c.instrucao1;
    EXPECT_EQ(Banco().CodigoProtestoBaixa(t), c.esperado) << c.esperado;
  }
}

TEST_F(Alfa, Remessa240Recusada) {
  // A title is in the list, so the exception cannot be put down to an empty remittance.
  Titulo("11", "1");
  EXPECT_THROW(Remessa(L::c240), EVidoZizave);
}

TEST_F(Alfa, RetornoComAgenciaDeQuatro) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, Zeros(14) + "778899" "CEDENTE");
  Por(h, 77, "025BANCO ALFA S.A.");
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  // A blank stands at 25 and the branch in four digits at 26 to 29, where the remittance writes
  // five digits from 25. The read has to match this with the assignor's 1234 although the bank's
  // width is five, and must leave that width at 5, as the last check confirms.
  Por(d, 22, "011" " " "1234" "0012345" "6" "S1");
  Por(d, 71, "00000000123");
  Por(d, 109, "03" "050325" "DOC1");
  Por(d, 147, "010325" "0000000030000");
  // Reasons are pairs of digits: 10 is kept and 00 counts as none, so the list has one entry.
  Por(d, 319, "1000");
  std::string texto = h + "\r\n" + d + "\r\n9" + std::string(399, ' ') + "\r\n";
  std::istringstream entrada(texto);
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->GetNossoNumero(), "00000000123");
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"10"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"10– Carteira inválida"}));
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 5);
}

TEST_F(Alfa, Ocorrencias) {
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(7), T::toRetornoLiquidadoPorConta);
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoLiquidadoPorConta), "07-Liquidação por conta");
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(11), T::toRetornoTituloEmSer);
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), "11-Em Ser – Arquivo de títulos pendentes");
  // Code 25 has no entry and becomes "other occurrences". Written back, this type gives 02 with
  // the text of a confirmed entry, so a code taken from the type need not be the one the bank
  // sent.
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(25), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  // A kind without a remittance code of its own is written as a registration, 01. The reverse
  // lookup does the same: 3 is read as a registration.
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaProtestoFinsFalimentares), "01");
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaSustarProtestoManterCarteira), "19");
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(3), T::toRemessaRegistrar);
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(31), T::toRemessaAlterarOutrosDados);
}

TEST_F(Alfa, MotivosComTextoDoBanco) {
  struct Caso {
    T tipo;
    int motivo;
    const char* texto;
  };
  // The texts are compared as they stand, with hyphen or dash and uneven blanks, so tidying one of
  // them breaks this test. A reason without its own text gets its two digits and "Outros Motivos",
  // as 5 does for a pending title.
  const Caso casos[] = {
      {T::toRetornoBaixadoViaArquivo, 0, "00 - Outros Motivos"},
      {T::toRetornoBaixadoViaArquivo, 10, "10- Baixa comandada pelo cliente"},
      {T::toRetornoBaixaRejeitada, 7, "07- Agencia\\Conta\\Digito invalidos"},
      {T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
      {T::toRetornoRegistroRecusado, 63, "63– Entrada para Título já cadastrado"},
      {T::toRetornoLiquidado, 15, "15- Titulo pago com cheque"},
      {T::toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.motivo), c.texto) << c.motivo;
}

}  // namespace
}  // namespace vero::boleto::teste
