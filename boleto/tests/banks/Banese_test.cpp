// Banese (047): the nosso-número digit and the printed number, the free
// field with its two check digits from the bank's worked examples, the
// barcode and line judged outside, the CNAB 400 and CNAB 240 records
// position by position, both returns built by hand, and the code tables.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBanese.h"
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
using TB = TVozuBancoBanese;

// Each test gets a fresh fixture, so the component, its assignor and its title list start over and
// no test sees another's titles. Within one test the list keeps growing: a loop that needs a
// single title in the remittance has to clear it first. The assignor's branch and account are
// given short on purpose, so the tests also cover the zero padding to the bank's widths.
class Banese : public ::testing::Test {
 protected:
  Banese() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanese);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("12");
    c->SetConta("1234567");
    c->ContaDigito = "8";
    c->Convenio = "778899";
  }
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  // Adds a title to the component's own list and returns a pointer into it, so the caller may
  // change the title but does not delete it. The due date and the value come from TituloTeste,
  // which the expected strings below show as 01/03/2025 and 300.00. The payer is a person with a
  // punctuated CPF and CEP, so the records show what is done with the punctuation.
  TVozuTitulo* Titulo(const std::string& nossoNumero) {
    TVozuTitulo* t = TituloTeste(boleto, "1", nossoNumero);
    t->NumeroDocumento = "DOC1";
    t->SeuNumero = "ABC";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Maria Souza";
    s->Logradouro = "Rua X";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->CEP = "49000-000";
    s->Cidade = "Aracaju";
    s->UF = "SE";
    return t;
  }
  // Sets the layout before generating, because the same call writes either CNAB 400 or CNAB 240
  // depending on it. The 7 is the remittance number that the CNAB 240 test looks for as 000007 in
  // the file header and 00000007 in the batch header.
  std::vector<std::string> Remessa(L layout) {
    std::ostringstream saida;
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "banese.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Goes through the component's public reader: the records are joined with CR LF and handed over
  // as a stream. Tests that need an exact refusal message from the bank use Processar instead.
  void Ler(L layout, const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRetorno = "banese.ret";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  // The bank's own reader, without the component's checks before it.
  void Processar(L layout, const std::vector<std::string>& linhas) {
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRetorno = "banese.ret";
    if (layout == L::c400)
      Banco().ProcessarRetorno400(linhas);
    else
      Banco().ProcessarRetorno240(linhas);
  }
  TVidoZizave boleto;
};

// The expected 12/012345678 is the account 1234567 followed by its digit 8, padded as one number
// to nine digits, after the two-digit branch. The title argument is null, so this code depends on
// the assignor alone.
TEST_F(Banese, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 47);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banese");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 9);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 2);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 9);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBanese).Classe, "TVozuBancoBanese");
  EXPECT_EQ(Banco().FormataCodigoCedente(nullptr), "12/012345678");
  // No branch or account digit is required.
  boleto.Cedente()->ContaDigito.clear();
  EXPECT_NO_THROW(Banco().ValidaAgenciaDigito());
  EXPECT_NO_THROW(Banco().ValidaContaDigito());
}

// Modulo 11 over "012" and the number's last eight digits; the printed
// number is number and digit read as one number, in nine digits.
TEST_F(Banese, DigitoENossoNumeroImpresso) {
  struct Caso {
    const char* nosso;
    const char* digito;
    const char* impresso;
  };
  // The three leading digits 012 add a constant 7 to the sum (2 times 2 plus 1 times 3), which
  // makes the small cases easy to check. For 7 the sum is 14 + 7 = 21, remainder 10, digit 1; for
  // 8 it is 23, remainder 1, digit 0; for 2 it is 11, remainder 0, digit 0. Only the last eight
  // digits count, so the leading 1 of 123456789 has no effect on its digit.
  const Caso casos[] = {
      {"012345678", "2", "123456782"},  // the bank's worked example, remainder 9
      {"2", "0", "000000020"},          // remainder 0
      {"8", "0", "000000080"},          // remainder 1
      {"7", "1", "000000071"},          // remainder 10
      {"123456789", "2", "123456789"},  // nine digits: the digit falls off
      {"987654321", "6", "987654321"},  // past 2147483647, still read whole
  };
  for (const Caso& c : casos) {
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), c.digito) << c.nosso;
    // For 012345678 the digit is 2, and 0123456782 read as a number gives 123456782 in nine
    // places. When the number already fills nine digits, as 987654321 does, the tenth character is
    // cut, so the digit is computed but not printed.
    EXPECT_EQ(Banco().FormataNossoNumero(t), c.impresso) << c.nosso;
  }
}

TEST_F(Banese, CampoLivreDosExemplosDoBanco) {
  // The field is branch 12, account with digit 012345678, printed number 123456782, bank 047 and
  // the two check digits. With weights 2 and 1 from the left the first sum is 91, which gives 9.
  // With weights 7 down to 2 the second sum is 404, remainder 8, which gives 3.
  EXPECT_EQ(Banco().CalcularCampoLivre(Titulo("012345678")), "1201234567812345678204793");
  // The second sum leaves 1: the first digit goes from 4 to 5.
  EXPECT_EQ(Banco().CalcularCampoLivre(Titulo("000000018")), "1201234567800000018704758");
}

TEST_F(Banese, CodigoDeBarrasELinhaJulgados) {
  TVozuTitulo* t = Titulo("012345678");
  const std::string barras = Banco().ComporCodigoBarras(t);
  // 047, 9, digit, factor of 2025-03-01, 300.00, the free field.
  EXPECT_EQ(barras, "04791100700000300001201234567812345678204793");
  // Composing the barcode also leaves the free field in the bank object, so this check has to come
  // after ComporCodigoBarras.
  EXPECT_EQ(Banco().CampoLivre, "1201234567812345678204793");
  const std::string linha = Banco().ComporLinhaDigitavel(barras, t);
  // The barcode and the typed line are passed to a judge apart from the bank class, so an error
  // shared by the two methods does not pass just because they agree with each other.
  EXPECT_EQ(JulgarBoletos({barras, linha}), (std::vector<std::string>{"ok", "ok"}));
}

// The missing account digit is accepted by ValidaContaDigito, as BancoDoSwitch checks, but the
// free field cannot do without it. The refusal therefore has to come when the barcode is composed,
// before a slip with a shifted field can be printed.
TEST_F(Banese, ContaSemDigitoNaoFazCodigoDeBarras) {
  boleto.Cedente()->ContaDigito.clear();
  EXPECT_THROW(Banco().ComporCodigoBarras(Titulo("012345678")), EVidoZizave);
}

TEST_F(Banese, Remessa400PosicaoAPosicao) {
  TVozuTitulo* t = Titulo("012345678");
  t->PercentualMulta = 2.5;
  // Half a cent on purpose: 12.5 cents must go out as 12 in positions 162 to 173, not as 13.
  t->ValorMoraJuros = 0.125;
  t->Instrucao1 = "6";
  t->Mensagem = {"Primeira linha", "Segunda"};
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 3u);
  const std::string& h = r[0];
  EXPECT_EQ(h.size(), 400u);
  EXPECT_EQ(Pos(h, 1, 26), "01REMESSA01COBRANCA       ");
  // The account fills eleven digits here without its check digit 8, unlike the assignor code and
  // the free field, which carry both.
  EXPECT_EQ(Pos(h, 27, 46), "00001234567" + Brancos(9));
  EXPECT_EQ(Pos(h, 47, 94), "CEDENTE DE TESTE              047BANESE  " + Brancos(7));
  EXPECT_EQ(Pos(h, 95, 100), Hoje("ddmmyy"));
  EXPECT_EQ(Pos(h, 101, 400), Brancos(294) + "000001");
  const std::string& d = r[1];
  ASSERT_EQ(d.size(), 400u);
  // Ranges are 1-based and include both ends. Neighbouring string literals are joined by the
  // compiler, so each literal can stand for one field of the record while the comparison runs over
  // the whole range. A text of the wrong width fails even when its start matches.
  const std::vector<std::pair<std::array<int, 2>, std::string>> campos = {
      {{1, 17}, "1" "02" "12345678000195"},
      {{18, 37}, "00001234567" + Brancos(9)},
      {{38, 62}, "ABC" + Brancos(22)},
      {{63, 72}, "0123456720"},
      {{73, 92}, "1" "000000250" + Brancos(6) + "0000"},
      {{93, 108}, "0" + Zeros(14) + "1"},
      {{109, 126}, "01" "DOC1      " "010325"},
      {{127, 149}, "000" "0000030000" "047" "00501" "01"},
      {{150, 160}, "N" "200225" "0600"},
      {{161, 179}, "0" "000000000012" "000000"},
      {{180, 220}, Zeros(39) + "01"},
      {{221, 234}, "00012345678909"},
      {{235, 274}, "MARIA SOUZA" + Brancos(29)},
      {{275, 314}, "RUA X10" + Brancos(33)},
      {{315, 351}, "CENTRO      " "49000-00" "ARACAJU        " "SE"},
      {{352, 400}, "PRIMEIRA LINHA" + Brancos(26) + "000" "000002"},
  };
  // The start of the range is the failure message, which points to the row of the table that
  // differs.
  for (const auto& [faixa, esperado] : campos) EXPECT_EQ(Pos(d, faixa[0], faixa[1]), esperado) << faixa[0];
  // The sequence number counts records, not titles: header 1, detail 2, trailer 3.
  EXPECT_EQ(r[2], "9" + Brancos(393) + "000003");
}

// Protest: "P6" and the days in two digits, their first two when longer.
TEST_F(Banese, Remessa400InstrucoesEEmissao) {
  struct Caso {
    int diasProtesto;
    TVozuResponEmissao emissao;
    const char* instrucoes;
    const char* posicoes143a149;
  };
  const Caso casos[] = {
      {5, TVozuResponEmissao::tbCliEmite, "P605", "00501" "01"},
      {123, TVozuResponEmissao::tbBancoEmite, "P612", "00000" "21"},
      {0, TVozuResponEmissao::tbBancoReemite, "0000", "00000" "21"},
      {0, TVozuResponEmissao::tbBancoNaoReemite, "0000", "00501" "01"},
      {0, TVozuResponEmissao::tbBancoPreEmite, "0000", "       "},
  };
  for (const Caso& c : casos) {
    // The list belongs to the fixture and would keep the title of the previous round. Without this
    // the second round would write four records and r[1] would still be the first title.
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->ResponEmissao = c.emissao;
    TVozuTitulo* t = Titulo("1");
    // A case with zero days leaves the protest date unset, which must give 0000 in the instruction
    // field. The days in the record are the distance from the due date, so the date is built from
    // it.
    if (c.diasProtesto > 0) t->SetDataProtesto(t->Vencimento() + c.diasProtesto);
    const std::vector<std::string> r = Remessa(L::c400);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].size(), 400u);
    EXPECT_EQ(Pos(r[1], 157, 160), c.instrucoes) << c.diasProtesto;
    EXPECT_EQ(Pos(r[1], 143, 149), c.posicoes143a149) << static_cast<int>(c.emissao);
  }
}

// One title per kind goes into a single remittance, so the detail for case i is record i + 1,
// after the header. The last case is a kind without a code of its own, which falls back to 01, the
// code for registering.
TEST_F(Banese, Remessa400CodigoDaOcorrencia) {
  const std::pair<T, const char*> casos[] = {
      {T::toRemessaRegistrar, "01"},          {T::toRemessaBaixar, "02"},
      {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
      {T::toRemessaAlterarVencimento, "06"},  {T::toRemessaAlterarNumeroControle, "08"},
      {T::toRemessaProtestar, "09"},          {T::toRemessaCancelarInstrucaoProtesto, "18"},
      {T::toRemessaCancelarInstrucaoProtestoBaixa, "20"}, {T::toRemessaOutrasOcorrencias, "31"},
      {T::toRemessaNaoProtestar, "01"},
  };
  for (const auto& [tipo, codigo] : casos) Titulo("1")->OcorrenciaOriginal()->Tipo = tipo;
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), std::size(casos) + 2);
  for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(Pos(r[i + 1], 109, 110), casos[i].second) << i;
  // CNAB 240 registers every kind.
  const std::vector<std::string> r240 = Remessa(L::c240);
  // Record 5 is the P segment of the second title: two headers and the first title's P, Q and R
  // come before it. That title asks for a write-off, which is 02 in CNAB 400, yet here the
  // movement code stays 01.
  EXPECT_EQ(Pos(r240[5], 16, 17), "01");
}

// Writes an amount in cents as the thirteen digits of a CNAB 400 value field, so 150 becomes
// 0000000000150. The amount must not be negative or longer than thirteen digits, as the padding is
// 13 minus the length.
std::string Centavos13(int64_t centavos) {
  const std::string texto = std::to_string(centavos);
  return Zeros(13 - static_cast<int>(texto.size())) + texto;
}

// Builds a return header over a line of blanks, with the bank and the account left to the caller
// because those are what the reader checks. The date in position 95 is in ddmmyy, so 150325 must
// come back as 15/03/2025.
std::string Cabecalho400(const std::string& banco, const std::string& conta) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, conta);
  Por(h, 47, "CEDENTE DO ARQUIVO");
  Por(h, 77, banco);
  Por(h, 95, "150325");
  Por(h, 395, "000001");
  return h;
}
// The assignor's CNPJ sits here in position 4 and not in the header, so a test for another
// assignor has to change the detail. The five amounts from position 215 are different from each
// other, so two columns read in the wrong order would show up in the results.
std::string Detalhe400(const std::string& ocorrencia, const std::string& motivos, const std::string& especie) {
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  Por(d, 38, "SEU-1");
  Por(d, 63, "12345678");
  Por(d, 83, "03");
  Por(d, 108, "1" + ocorrencia + "140325" "DOC-1     ");
  Por(d, 147, "100425" "000" "0000012345");
  Por(d, 174, especie);
  Por(d, 176, Centavos13(150));
  Por(d, 215, Centavos13(10) + Centavos13(20) + Centavos13(30) + Centavos13(12000) + Centavos13(45));
  Por(d, 378, motivos);
  return d;
}

TEST_F(Banese, Retorno400) {
  boleto.Cedente()->SetConta("123456789");
  const std::string trailer = "9" + std::string(399, ' ');
  // The type 4 record and the two trailers must add no title: six lines go in and two titles come
  // out. The first detail is a rejected entry with document kind 99, the second a settled title
  // with a blank kind.
  Ler(L::c400, {Cabecalho400("047", "123456789"), Detalhe400("03", "04      ", "99"),
                Detalhe400("06", "  0102  ", "  "), "4" + std::string(399, ' '), trailer, trailer});
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->SeuNumero, "SEU-1" + Brancos(20));
  EXPECT_EQ(t->NumeroDocumento, "DOC-1     ");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  // The eight reason positions are read as four pairs, and a blank pair is stored as 00. Pairs of
  // 00 get no description, so the list of texts can be shorter than the list of codes and the two
  // must not be matched by index.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"04", "00", "00", "00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"}));
  EXPECT_EQ(t->EspecieDoc, "DV");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10042025");
  // Raw holds ten-thousandths, so an amount in cents is multiplied by 100: 123.45 is 12345 cents
  // and 1234500 raw.
  EXPECT_EQ(t->ValorDocumento().Raw(), 12345 * 100);
  EXPECT_EQ(t->ValorDespesaCobranca.Raw(), 150 * 100);
  EXPECT_EQ(t->ValorIOF.Raw(), 10 * 100);
  EXPECT_EQ(t->ValorAbatimento.Raw(), 20 * 100);
  EXPECT_EQ(t->ValorDesconto.Raw(), 30 * 100);
  EXPECT_EQ(t->ValorRecebido.Raw(), 12000 * 100);
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 0.45);
  // The record carries eight digits, 12345678, and the title pads them to the bank's nine.
  EXPECT_EQ(t->GetNossoNumero(), "012345678");
  EXPECT_EQ(t->Carteira(), "01");
  // The record has a single occurrence date, 140325 in position 111, and the reader uses it for
  // both the credit and the write-off.
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "14032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataBaixa), "14032025");
  EXPECT_EQ(t->CodigoLiquidacao, "03");
  TVozuTitulo* liquidado = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(liquidado->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(liquidado->MotivoRejeicaoComando, (std::vector<std::string>{"00", "01", "02", "00"}));
  EXPECT_EQ(liquidado->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"POR SALDO", "POR CONTA"}));
  // A blank kind in the file becomes 99, while the code 99 of the first detail becomes DV.
  EXPECT_EQ(liquidado->EspecieDoc, "99");
}

TEST_F(Banese, Retorno400Recusado) {
  struct Caso {
    const char* banco;
    const char* conta;
    const char* cnpj;
    const char* mensagem;
  };
  // Each row departs from a valid file in one field only, so the message tells which check refused
  // it. ABC covers a bank field that is not a number, which must give the same refusal as another
  // bank and not a conversion error.
  const Caso casos[] = {
      {"048", "123456789", "12345678000195", "banese.retnão é um arquivo de retorno do Banese"},
      {"ABC", "123456789", "12345678000195", "banese.retnão é um arquivo de retorno do Banese"},
      {"047", "123456789", "11222333000181", "CNPJ\\CPF do arquivo inválido"},
      // The account is compared as text: leading zeros do not match.
      {"047", "00123456789", "12345678000195", "Agencia\\Conta do arquivo inválido"},
  };
  for (const Caso& c : casos) {
    boleto.Cedente()->SetConta("123456789");
    boleto.Cedente()->SetCNPJCPF("12345678000195");
    std::string d = Detalhe400("02", "        ", "01");
    Por(d, 4, c.cnpj);
    try {
      // Processar is used so that the refusal comes from the bank's own reader. Reaching the next
      // line means that nothing was thrown, and the case is recorded as a failure.
      Processar(L::c400, {Cabecalho400(c.banco, c.conta), d, "9" + std::string(399, ' ')});
      ADD_FAILURE() << c.mensagem;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  // Another assignor's file is taken when the assignor is read from it.
  boleto.LeCedenteRetorno = true;
  std::string d = Detalhe400("02", "        ", "01");
  // A person's CPF comes right-aligned in the fourteen positions behind three blanks, and the type
  // 01 before it makes the assignor a natural person.
  Por(d, 2, "01" "   12345678909");
  Ler(L::c400, {Cabecalho400("047", "555"), d, "9" + std::string(399, ' ')});
  // The file's short account 555 replaces the assignor's and is padded to nine digits on the way
  // in.
  EXPECT_EQ(boleto.Cedente()->Conta(), "000000555");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pFisica);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->EspecieDoc, "DM");
}

// The first title has a fine, a discount and an interest code; the second has no number, an
// unknown document kind and few values, so it shows the defaults. Ten records are expected: two
// headers, three segments for each title and two trailers.
TEST_F(Banese, Remessa240LoteNumeradoPorTitulo) {
  TVozuTitulo* a = Titulo("012345678");
  a->EspecieDoc = "dm";
  a->PercentualMulta = 2;
  a->ValorDesconto = Currency::FromDouble(5);
  a->SetCodigoMora("2");
  TVozuTitulo* b = Titulo("");
  b->EspecieDoc = "XX";
  b->SetValorDocumento(Currency::FromDouble(10.5));
  b->ValorMoraJuros = 1;
  boleto.Homologacao = true;
  // The second pass writes the same file again and must give the same numbers. A counter or a
  // total left over from the first pass would shift the segment numbers or double the trailer's
  // sum.
  for (int vez = 0; vez < 2; ++vez) {
    const std::vector<std::string> r = Remessa(L::c240);
    ASSERT_EQ(r.size(), 10u);
    for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
    EXPECT_EQ(Pos(r[0], 1, 71), "04700000" + Brancos(9) + "2" "12345678000195" + Zeros(14) + "778899" "00012" "0" +
                                    "000001234567" "8");
    EXPECT_EQ(Pos(r[0], 103, 143), "BANESE" + Brancos(34) + "1");
    EXPECT_EQ(Pos(r[0], 158, 171), "000007" "101" "00000");
    EXPECT_EQ(Pos(r[0], 192, 211), Brancos(7) + "REMESSA-TESTE");
    EXPECT_EQ(Pos(r[1], 1, 17), "04700011R01  060 ");
    EXPECT_EQ(Pos(r[1], 74, 103), Brancos(14) + "Cedente de Teste");
    EXPECT_EQ(Pos(r[1], 184, 207), "00000007" + Hoje("ddmmyyyy") + Zeros(8));
    const char* numeros[] = {"00001P", "00001Q", "00001R", "00002P", "00002Q", "00002R"};
    // The number in positions 9 to 13 belongs to the title and not to the record, so P, Q and R of
    // one title share it: 00001 three times, then 00002 three times.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pos(r[2 + i], 1, 17), std::string("04700013") + numeros[i] + " 01");
    const std::string& p = r[2];
    EXPECT_EQ(Pos(p, 18, 62), "00012" "0" "000001234567" "8" " " "00000000000002345678" "11122");
    // The lowercase dm was accepted as DM and written as 02; the unknown XX of the second title
    // becomes 99 further down.
    EXPECT_EQ(Pos(p, 107, 118), "02" "N" "20022025" "2");
    EXPECT_EQ(Pos(p, 142, 165), "1" + Zeros(8) + Zeros(12) + "500");
    EXPECT_EQ(Pos(p, 196, 240), Zeros(22) + "ABC" "3" "00" "1" "060" "09" + Zeros(10) + "1");
    EXPECT_EQ(Pos(r[3], 18, 73), "1" "000012345678909" + Brancos(29) + "Maria Souza");
    EXPECT_EQ(Pos(r[3], 129, 153), "49000000" + Brancos(8) + "Aracaju" "SE");
    EXPECT_EQ(Pos(r[4], 18, 65), "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15));
    // The fine starts the day after the due date, 02/03/2025 for a title due on 01/03/2025, and 2
    // percent is written with two decimals as 200. The second title has no fine, so its code and
    // the whole field are zeros.
    EXPECT_EQ(Pos(r[4], 66, 89), "2" "02032025" + Zeros(12) + "200");
    EXPECT_EQ(Pos(r[4], 90, 240), Brancos(110) + Zeros(16) + "0" + Zeros(12) + "  0" + Brancos(9));
    const std::string& p2 = r[5];
    EXPECT_EQ(Pos(p2, 38, 57), Zeros(20));
    EXPECT_EQ(Pos(p2, 86, 100), Zeros(11) + "1050");
    EXPECT_EQ(Pos(p2, 107, 108), "99");
    EXPECT_EQ(Pos(p2, 118, 141), "1" + Zeros(8) + Zeros(12) + "100");
    EXPECT_EQ(Pos(r[7], 66, 89), "0" + Zeros(23));
    // Six segments, two titles, 310.50; the file counts ten records.
    EXPECT_EQ(Pos(r[8], 1, 46), "04700015" + Brancos(9) + "000008" "000002" + Zeros(12) + "31050");
    EXPECT_EQ(Pos(r[9], 1, 35), "04799999" + Brancos(9) + "000001" "000010" "000000");
  }
}

// A CNAB 240 line of blanks with a text at its start; fields the test leaves alone are blank, not
// zero.
std::string Linha240(const std::string& inicio) {
  std::string l(240, ' ');
  Por(l, 1, inicio);
  return l;
}

TEST_F(Banese, Retorno240) {
  // The reader checks this code against the account and digit of the file header put together:
  // 12345 from position 59 and 8 from position 64.
  boleto.Cedente()->CodigoCedente = "123458";
  std::string arquivo = Linha240("04700000");
  Por(arquivo, 53, "00012 12345");
  Por(arquivo, 64, "8");
  Por(arquivo, 143, "2");
  Por(arquivo, 73, "CEDENTE DO ARQUIVO");
  Por(arquivo, 158, "000321");
  std::string lote = Linha240("04700011T");
  Por(lote, 18, "2" "012345678000195");
  // The batch header supplies two dates: the one in position 192 becomes the file date and the one
  // in 200 the credit date.
  Por(lote, 192, "15032025" "16032025");
  std::string t1 = Linha240("0470001300001T 06");
  Por(t1, 40, "01" "012345678");
  Por(t1, 59, "DOC-1");
  Por(t1, 74, "10042025" "000000000012345" "000" "12345");
  // A company number made of zeros counts as missing. The nosso número then takes the place of
  // both SeuNumero and NumeroDocumento, so the DOC-1 written above is not what the title ends up
  // with.
  Por(t1, 106, Zeros(25));
  Por(t1, 149, "Maria Souza");
  Por(t1, 199, Zeros(13) + "50" "03" "02");
  std::string u1 = Linha240("0470001300002U 06");
  // The U amounts are fifteen digits each from position 18: interest, three fields left at zero,
  // then the amount paid in 78 and the amount received in 93. The last two differ, 120.00 and
  // 119.50, so a swap would be noticed.
  Por(u1, 18, Zeros(13) + "45" + Zeros(15) + Zeros(15) + Zeros(15) + Zeros(10) + "12000" + Zeros(10) + "11950");
  Por(u1, 108, Zeros(30) + "14032025" "00000000");
  std::string t2 = Linha240("0470001300003T 03");
  Por(t2, 40, "01" "000000001");
  Por(t2, 74, "00000000");
  Por(t2, 97, "   ");
  Por(t2, 106, "MEU-2");
  Por(t2, 214, "05");
  std::string w2 = Linha240("0470001300004W 03");
  Por(w2, 29, "07");
  // The U record right after the batch header has no T before it and so no title to fill; it must
  // be passed over. After it, the U and the W apply to the title opened by the T before them.
  Ler(L::c240, {arquivo, lote, Linha240("0470001300000U 06"), t1, u1, t2, w2, Linha240("04700015"),
                Linha240("04799999")});
  EXPECT_EQ(boleto.NumeroArquivo, 321);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "16032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(a->GetNossoNumero(), "012345678");
  // A company number of zeros is replaced by the nosso número.
  EXPECT_EQ(a->SeuNumero, "012345678");
  EXPECT_EQ(a->NumeroDocumento, "012345678");
  EXPECT_EQ(a->Sacado()->NomeSacado, "Maria Souza" + Brancos(29));
  EXPECT_EQ(FormatarData("ddmmyyyy", a->Vencimento()), "10042025");
  EXPECT_EQ(a->ValorDocumento().Raw(), 12345 * 100);
  EXPECT_EQ(a->ValorDespesaCobranca.Raw(), 50 * 100);
  EXPECT_EQ(a->CodigoLiquidacao, "03");
  EXPECT_EQ(a->CodigoLiquidacaoDescricao, "Agências CAIXA");
  EXPECT_EQ(a->Liquidacao()->FormaPagto, "Cheque");
  // The receiving bank is 000 in this T record and the settlement must show 104; blanks in the
  // second title's record give -1 instead.
  EXPECT_EQ(a->Liquidacao()->Banco, 104);
  EXPECT_EQ(a->Liquidacao()->Agencia, "12345");
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 0.45);
  EXPECT_EQ(a->ValorPago.Raw(), 12000 * 100);
  EXPECT_EQ(a->ValorRecebido.Raw(), 11950 * 100);
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataOcorrencia), "14032025");
  // A credit date of zeros stays unset and does not take the occurrence date, unlike the CNAB 400
  // reader.
  EXPECT_EQ(a->DataCredito, 0);
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(b->SeuNumero, "MEU-2");
  EXPECT_EQ(b->Vencimento(), 0);
  EXPECT_EQ(b->Liquidacao()->Banco, -1);
  // The T's reason loses its zero; the W's keeps it as read.
  EXPECT_EQ(b->MotivoRejeicaoComando, (std::vector<std::string>{"5", "07"}));
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"CODIGO DE MOVIMENTO INVALIDO", "AGENCIA/CONTA/DV INVALIDO"}));
}

TEST_F(Banese, Retorno240Recusado) {
  // The bank is compared as text: a blank before 47 is another bank.
  std::string arquivo = Linha240(" 47");
  try {
    Processar(L::c240, {arquivo, Linha240("04700011T"), Linha240("04799999")});
    ADD_FAILURE() << "banco";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "banese.retnão é um arquivo de retorno do Banese");
  }
  arquivo = Linha240("04700000");
  Por(arquivo, 53, "00099 12345");
  std::string lote = Linha240("04700011T");
  Por(lote, 18, "2" "012345678000195");
  // The batch carries the assignor's own CNPJ, so the refusal has to come from the branch and
  // account in the file header.
  EXPECT_THROW(Processar(L::c240, {arquivo, lote, Linha240("04799999")}), EVidoZizave);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  // Read from the file, the assignor becomes the file's.
  boleto.LeCedenteRetorno = true;
  // A branch digit left over from before, which must not survive next to the file's branch: the
  // reader puts 0 there.
  boleto.Cedente()->AgenciaDigito = "9";
  Por(arquivo, 64, "3");
  Por(arquivo, 73, "OUTRO CEDENTE");
  Por(lote, 18, "1" "011222333000181");
  Processar(L::c240, {arquivo, lote, Linha240("04799999")});
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->Nome, "OUTRO CEDENTE");
  EXPECT_EQ(c->AgenciaDigito, "0");
  EXPECT_EQ(c->Conta(), "000012345");
  EXPECT_EQ(c->ContaDigito, "3");
  // The assignor code is rebuilt from the account and the digit just read, 12345 and 3.
  EXPECT_EQ(c->CodigoCedente, "123453");
  EXPECT_EQ(c->CNPJCPF(), "11.222.333/0001-81");
  // The kind of person comes from the file's type code 1 and not from the length of the document,
  // which has fourteen digits here.
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
}

// The tables depend on the layout set in the component, so each case sets it before asking. A kind
// without an entry is answered as 02 both as a code and as a text, which means that going from
// code to kind and back does not always return the code that went in.
TEST_F(Banese, Ocorrencias) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDoTipo;
    const char* descricao;
  };
  const Caso casos[] = {
      {L::c400, 2, T::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {L::c400, 5, T::toRetornoTransferenciaCarteiraBaixa, "05", "05-Transferencia Carteira - Baixa"},
      {L::c240, 11, T::toRetornoTituloEmSer, "11", "11-Título em Carteira(Em Ser)"},
      {L::c400, 99, T::toRetornoRemessaRejeitada, "99", "99-Remessa Rejeitada"},
      {L::c240, 29, T::toRetornoOcorrenciasDoSacado, "29", "29-Ocorrência do Sacado"},
      {L::c240, 35, T::toRetornoDesagendamentoDebitoAutomatico, "35",
       "35-Confirmação do Cancelamento do Débito Automático Agendado"},
      // Outside CNAB 240 the four codes have no kind, and their kinds fall back to 02.
      {L::c400, 29, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
      {L::c400, 10, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.descricao) << c.codigo;
  }
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoOcorrenciasDoSacado), "02");
}

// A reason is looked up together with the kind of occurrence, since the same number has different
// texts under different kinds. A number not in the list gives its two digits and a general text,
// while a kind that has no list gives an empty string.
TEST_F(Banese, MotivosComTextoDoBanco) {
  struct Caso {
    T tipo;
    int motivo;
    const char* texto;
  };
  const Caso casos[] = {
      {T::toRetornoBaixado, 9, "COMANDADA BANCO"},
      {T::toRetornoBaixado, 8, "08 - Outros Motivos"},
      {T::toRetornoLiquidado, 0, "00 - Outros Motivos"},
      {T::toRetornoLiquidado, 4, "COMPENSAÇÃO ELETRONICA"},
      {T::toRetornoTarifaOcorrencias, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
      {T::toRetornoRegistroRecusado, 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
      {T::toRetornoEntradaRejeitadaCarne, 50, "CEP REFERENTE A UM BANCO CORRESPODENTE"},
      {T::toRetornoRegistroRecusado, 69, "69 - Outros Motivos"},
      {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 1, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.motivo), c.texto) << c.motivo;
}

}  // namespace
}  // namespace vero::boleto::teste
