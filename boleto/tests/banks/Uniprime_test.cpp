// Uniprime (099): the nosso-número digit and its worked examples, printed
// fields, the barcode judged by the outside validator, the CNAB 400
// records position by position, the CNAB 400 and 240 returns with their
// reason rules, the occurrence and reason tables both ways, and the refused
// CNAB 240 remittance.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoUniprime.h"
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

// Sets one boleto component up for a single bank and a fixed assignor, then compares what it
// prints, writes and reads with literal text. Remittance tests go from Titulo through Remessa,
// which returns the written records as lines for column checks. Return tests build fixed-width
// records with the helpers further down, feed them to Ler and inspect the titles through Lido. The
// member boleto carries the state, so a changed layout, assignor field or flag stays in force for
// later calls in that test. The assignor values reappear in the expected records and return
// helpers and must change together with them.
class Uniprime : public ::testing::Test {
 protected:
  Uniprime() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobUniprime);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->CodigoCedente = "4466911";
    c->SetAgencia("0001");
    c->AgenciaDigito = "5";
    c->SetConta("0012345");
    c->ContaDigito = "6";
  }
  // TituloTeste fills in the rest of the title and puts it in boleto's list, so it goes into the
  // next remittance. The expected records below rely on its value of 300.00 and its due date of
  // 2025-03-01.
  TVozuTitulo* Titulo(const std::string& nosso) { return TituloTeste(boleto, "09", nosso); }
  // The layout argument is stored on the component and remains set after the call. The 7 is the
  // remittance number, which the header test finds again as MX0000007. A refusal leaves here as an
  // exception, which Remessa240Recusada relies on.
  std::vector<std::string> Remessa(L layout = L::c400) {
    std::ostringstream saida;
    boleto.LayoutRemessa = layout;
    boleto.NomeArqRemessa = "uniprime.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Joining the records with CR LF sends them through LerRetorno as a whole file, so the
  // component's own checks run before the bank's layout code. A new read replaces the titles of
  // the one before: Retorno400Motivos reads several files in a row and still finds one title.
  void Ler(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  TVozuTitulo* Lido(int i) { return boleto.ListadeBoletos()->GetObject(i); }
  TVidoZizave boleto;
};

TEST_F(Uniprime, IdentidadeDoBanco) {
  EXPECT_EQ(boleto.Banco()->Numero(), 99);
  EXPECT_EQ(boleto.Banco()->Digito(), 10);
  EXPECT_EQ(boleto.Banco()->Nome(), "Uniprime");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobUniprime).Classe, "TVozuBancoUniprime");
  // The table entry above gives the class name as text; the cast proves that the object really
  // created for the bank is of that class.
  EXPECT_NE(dynamic_cast<TVozuBancoUniprime*>(boleto.Banco()->BancoClass()), nullptr);
}

// The digit is modulo 11 with weights 2 to 7 from the right, over carteira plus the eleven-digit
// number. For 12345 the number gives 5x2+4x3+3x4+2x5+1x6 = 50 and the 9 of carteira 09 gives 9x7 =
// 63, so 113, rest 3, and 11-3 is 8. For 2 the sum is 67, rest 1, and the resulting 10 is printed
// as P. For 10 the sum is 66, rest 0, and the digit is 0.
TEST_F(Uniprime, DigitoNossoNumeroEImpressos) {
  struct Caso {
    const char* nosso;
    const char* digito;
    const char* impresso;
  };
  // The worked examples: sums 113, 67 and 66 over carteira and number.
  for (const Caso& c : {Caso{"12345", "8", "09/00000012345-8"}, Caso{"2", "P", "09/00000000002-P"},
                        Caso{"10", "0", "09/00000000010-0"}}) {
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.impresso) << c.nosso;
  }
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "0001-5/0012345-6");
  // An empty branch digit drops out of the printed code but its hyphen stays, so the text keeps
  // its shape.
  boleto.Cedente()->AgenciaDigito = "";
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "0001-/0012345-6");
}

TEST_F(Uniprime, CodigoDeBarrasPosicoesEJuiz) {
  TVozuTitulo* t = Titulo("12345");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(Pos(barras, 1, 4), "0999");
  // 2025-03-01 is 7 days into the restarted factor.
  EXPECT_EQ(Pos(barras, 6, 9), "1007");
  EXPECT_EQ(Pos(barras, 10, 19), "0000030000");
  // The free field is 25 digits: branch in 20 to 23, carteira in 24 and 25, number in 26 to 36,
  // account in 37 to 43 and a fixed 0 in 44. The account digit 6 has no place in it.
  EXPECT_EQ(Pos(barras, 20, 44), "0001" "09" "00000012345" "0012345" "0");
  // Index 4 is position 5, the general check digit. It is compared with a separate calculation
  // over the same barcode, so a wrong digit shows up here before the outside judge is asked.
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // An account longer than seven characters gives its last seven.
  boleto.Cedente()->SetConta("9876543210");
  const std::string longa = boleto.Banco()->ComporCodigoBarras(t);
  EXPECT_EQ(Pos(longa, 37, 43), "6543210");
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  EXPECT_EQ(JulgarBoletos({barras, linha, longa}), (std::vector<std::string>{"ok", "ok", "ok"}));
  // A carteira of another width cannot make 44 digits.
  t->SetCarteira("123");
  // Three digits of carteira make the free field 4+3+11+7+1 = 26 long and the barcode 45, so
  // composing it throws instead of cutting a field to fit.
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave);
}

// Title a fills the optional fields and carries three messages; title b takes the fallback paths.
// Their records follow each other in one file, so the test also shows that the message record uses
// up a sequence number.
TEST_F(Uniprime, Remessa400PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("12345");
  a->SeuNumero = "seu numero";
  a->NumeroDocumento = "doc-1";
  a->PercentualMulta = 2;
  a->ValorDescontoDiario = Currency::FromDouble(0.5);
  a->CarteiraEnvio = TVozuCarteiraEnvio::tceBanco;
  a->DataDocumento = EncodeDate(2025, 2, 1);
  a->SetDataProtesto(EncodeDate(2025, 3, 31));
  a->ValorMoraJuros = 0.15;
  // 2000-01-01 is the earliest discount date tried here that is still written, as 010100. Title b
  // uses the day before, 1999-12-31, and its date columns come out as zeros.
  a->DataDesconto = EncodeDate(2000, 1, 1);
  a->ValorDesconto = Currency::FromDouble(3);
  a->EspecieDoc = "NP";
  a->Mensagem = {"primeira linha", "segunda", "terceira"};
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagador ção";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Bairro = "Centro";
  s->Cidade = "Curitiba";
  s->UF = "PR";
  // This CEP has eight characters with its hyphen, which exactly fills columns 327 to 334. It is
  // expected there unchanged, so the hyphen is not stripped as the punctuation of the CNPJ is.
  s->CEP = "80000-00";
  TVozuTitulo* b = Titulo("2");
  b->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias;
  // Lower-case dm is expected in the record as the letters DM, not as a numeric code, while the NP
  // of title a becomes 02.
  b->EspecieDoc = "dm";
  b->DataDesconto = EncodeDate(1999, 12, 31);
  const std::vector<std::string> r = Remessa();
  // Five records: header, detail a, message record a, detail b and trailer. Title b has no message
  // record.
  ASSERT_EQ(r.size(), 5u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 20, Zeros(13) + "4466911"},
                   {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 18, "099UNIPRIME       "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 17, Brancos(8) + "MX0000007"},
                   {118, 277, Brancos(277)},
                   {395, 6, "000001"}},
                  "header");
  // Amounts are written in cents without a separator: the 2 percent fine becomes 0200, the daily
  // discount of 0.50 becomes 0000000050 and the interest of 0.15 ends in 15. The 2 in column 66
  // announces the fine, and the 1 in column 93 comes from CarteiraEnvio being tceBanco.
  ConferePosicoes(r[1], 400,
                  {{1, 37, "1" + Brancos(19) + "0" "009" "00001" "0012345" "6"},
                   {38, 25, "SEU NUMERO" + Brancos(15)},
                   {63, 20, "000" "2" "0200" "00000012345" "8"},
                   {83, 10, "0000000050"},
                   {93, 18, "1" + Brancos(12) + "2" + Brancos(2) + "01"},
                   {111, 10, "DOC-1     "},
                   {121, 19, "010325" "0000000030000"},
                   {140, 17, Zeros(8) + "02" "N" "010225"},
                   // 30 days between due date and protest.
                   {157, 4, "0630"},
                   {161, 13, Zeros(11) + "15"},
                   {174, 19, "010100" + Zeros(10) + "300"},
                   {193, 26, Zeros(26)},
                   {219, 16, "02" "11222333000181"},
                   // Written in the code page; accented letters stay as they are.
                   {235, 40, "PAGADOR \xE7\xE3" "O" + Brancos(29)},
                   {275, 40, "RUA A 10 CENTRO CURITIBA PR" + Brancos(13)},
                   {315, 20, Brancos(12) + "80000-00"},
                   {335, 60, "PRIMEIRA LINHA" + Brancos(46)},
                   {395, 6, "000002"}},
                  "detalhe a");
  // The first message already went into columns 335 to 394 of the detail, so this record starts
  // with the second. Each text gets 80 columns, and the carteira, branch, account and number are
  // repeated at the end to tie the record to its title.
  ConferePosicoes(r[2], 400,
                  {{1, 81, "2SEGUNDA" + Brancos(73)},
                   {82, 80, "TERCEIRA" + Brancos(72)},
                   {162, 205, Brancos(205)},
                   {367, 28, "009" "00001" "0012345" "6" "00000012345" "8"},
                   {395, 6, "000003"}},
                  "mensagem a");
  // Only the columns where b differs from a are compared. With no protest date and no instructions
  // set here, columns 157 to 160 hold 9999.
  ConferePosicoes(r[3], 400,
                  {{71, 12, "00000000002P"},
                   {109, 2, "31"},
                   {148, 2, "DM"},
                   {157, 4, "9999"},
                   {174, 6, "000000"},
                   {395, 6, "000004"}},
                  "detalhe b");
  ConferePosicoes(r[4], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000005"}}, "trailer");
}

// Each case changes one thing on a fresh title and looks at one column range of the detail. The
// field de is the first column, counted from 1, and largura the width, so 157 and 4 mean columns
// 157 to 160.
TEST_F(Uniprime, Remessa400Regras) {
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo*)> prepara;
    int de, largura;
    const char* esperado;
  };
  const Caso casos[] = {
      {"protesto de 105 dias fica com dois", [](TVozuTitulo* t) { t->SetDataProtesto(EncodeDate(2025, 6, 14)); }, 157, 4,
       "0610"},
      {"protesto no vencimento volta as instrucoes",
       [](TVozuTitulo* t) {
         // Protest on the due date itself is zero days, so the protest code 06 is not used. The
         // two instruction fields are written instead, padded to two digits: 5 and 12 give 0512.
         t->SetDataProtesto(EncodeDate(2025, 3, 1));
         t->Instrucao1 = "5";
         t->Instrucao2 = "12";
       },
       157, 4, "0512"},
      {"especie REC", [](TVozuTitulo* t) { t->EspecieDoc = "REC"; }, 148, 2, "05"},
      {"especie Outros", [](TVozuTitulo* t) { t->EspecieDoc = "Outros"; }, 148, 2, "99"},
      {"especie desconhecida", [](TVozuTitulo* t) { t->EspecieDoc = "XYZ"; }, 148, 2, "XY"},
      {"pessoa fisica", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pFisica; }, 219, 2, "01"},
      {"pessoa outras", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pOutras; }, 219, 2, "99"},
      {"baixar", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar; }, 109, 2, "02"},
      {"alterar valor", [](TVozuTitulo* t) { t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo; }, 109,
       2, "20"},
      {"sem multa", [](TVozuTitulo*) {}, 66, 5, "00000"},
      {"cedente emite", [](TVozuTitulo*) {}, 93, 1, "2"},
  };
  for (const Caso& c : casos) {
    // Clearing the list keeps the file at header, one detail and trailer, so r[1] is the detail of
    // this case. The assignor is not reset, which is why the change to ResponEmissao comes after
    // the loop.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("12345");
    c.prepara(t);
    const std::vector<std::string> r = Remessa();
    ASSERT_EQ(r.size(), 3u) << c.nome;
    EXPECT_EQ(Pos(r[1], c.de, c.de + c.largura - 1), c.esperado) << c.nome;
  }
  // The bank issues a title without number: eleven zeros and digit 0.
  boleto.ListadeBoletos()->Clear();
  // The digit has to be forced to 0 here: calculated for carteira 09 and eleven zeros it would be
  // 9x7 = 63, rest 8, digit 3. The second title shows that a number already given is kept, with
  // its own digit P, even when the bank issues.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  Titulo("0");
  Titulo("2");
  const std::vector<std::string> r = Remessa();
  EXPECT_EQ(Pos(r[1], 71, 82), Zeros(12));
  EXPECT_EQ(Pos(r[2], 71, 82), "00000000002P");
}

TEST_F(Uniprime, Remessa240Recusada) {
  Titulo("1");
  EXPECT_THROW(Remessa(L::c240), EVidoZizave);
}

// A CNAB 400 return of the configured assignor with the given details.
std::string Cabecalho400(const std::string& banco = "099") {
  // Por places text at a column counted from 1. Retorno400CamposDoTitulo reads these columns back:
  // file date at 95, file number at 109 and the credit date of the whole file at 380.
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, Zeros(13) + "4466911");
  Por(h, 47, "CEDENTE ARQUIVO");
  Por(h, 77, banco);
  Por(h, 95, "150325");
  Por(h, 109, "00042");
  Por(h, 380, "170325");
  return h;
}
// The amounts are 13 digits in cents and differ from one another, so two exchanged columns would
// show in the test. From column 215 on they are IOF, rebate, discount, amount received, interest
// and other credits.
std::string Detalhe400(const std::string& ocorrencia, const std::string& motivos, char aceite = ' ') {
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  Por(d, 22, "009" "0" "0001" "0012345" "6");
  Por(d, 38, "SEU-1");
  Por(d, 71, "00000012345");
  Por(d, 109, ocorrencia);
  Por(d, 111, "140325" "DOC-1     ");
  Por(d, 147, "010325" "0000000030000");
  Por(d, 176, "0000000000250" "0000000000100");
  Por(d, 215, "0000000000001" "0000000000002" "0000000000003" "0000000029995" "0000000000150" "0000000000004");
  // Index 294 is column 295. This character takes the place of the numeric reasons for occurrence
  // 19, as Retorno400Motivos shows.
  d[294] = aceite;
  Por(d, 296, "160325");
  Por(d, 319, motivos);
  return d;
}
std::string Trailer400() { return "9" + Brancos(399); }

TEST_F(Uniprime, Retorno400CamposDoTitulo) {
  // The record starting with 4 sits between the detail and the trailer and must add no title, so
  // the count below stays at 1.
  Ler({Cabecalho400(), Detalhe400("06", Zeros(10)), "4" + Brancos(399), Trailer400()});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "17032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = Lido(0);
  // Text columns come back at full width with their trailing blanks: 25 columns for SeuNumero and
  // 10 for NumeroDocumento. Code that compares them with its own numbers has to allow for that.
  EXPECT_EQ(t->SeuNumero, "SEU-1" + Brancos(20));
  EXPECT_EQ(t->NumeroDocumento, "DOC-1     ");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->GetNossoNumero(), "00000012345");
  EXPECT_EQ(t->Carteira(), "09");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "14032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "16032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.01));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(0.02));
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(0.03));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(299.95));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(0.04));
  // Ten zeros are five reason slots of 00, yet one reason results: the first slot counts even as
  // 00, the later zero slots add nothing.
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"00-Titulo pago com dinheiro"}));
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
}

TEST_F(Uniprime, Retorno400Motivos) {
  struct Caso {
    const char* ocorrencia;
    std::string motivos;
    char aceite;
    std::vector<std::string> codigos, textos;
  };
  // The reason field is cut into five pairs. 0048000000 gives 00 and 48, because zeros count in
  // the first pair but not in the trailing ones. For occurrence 19 the pairs are ignored, even
  // 9999999999, and the acceptance character decides: A is accepted, and the X tried here is kept
  // as the code but described as rejected.
  const Caso casos[] = {
      {"03", Zeros(10), ' ', {"00"}, {"Sem Motivo"}},
      {"03", "0048000000", ' ', {"00", "48"}, {"Sem Motivo", "CEP invalido"}},
      {"03", "0708000000", ' ', {"07", "08"}, {"Agencia\\Conta\\Digito invalido", "Nosso numero invalido"}},
      {"02", "0002000000", ' ', {"00", "02"}, {"00-Ocorrencia aceita", "02 - Outros Motivos"}},
      {"19", "9999999999", 'A', {"A"}, {"A - Aceito"}},
      {"19", Zeros(10), 'X', {"X"}, {"D - Desprezado"}},
      {"09", "1000000000", ' ', {"10"}, {"10=Baixa comandada pelo cliente"}},
  };
  for (const Caso& c : casos) {
    Ler({Cabecalho400(), Detalhe400(c.ocorrencia, c.motivos, c.aceite), Trailer400()});
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << c.ocorrencia << c.motivos;
    EXPECT_EQ(Lido(0)->MotivoRejeicaoComando, c.codigos) << c.ocorrencia << c.motivos;
    EXPECT_EQ(Lido(0)->DescricaoMotivoRejeicaoComando, c.textos) << c.ocorrencia << c.motivos;
  }
  // Blank reasons are no numbers: the read stops, the title stays.
  EXPECT_ANY_THROW(Ler({Cabecalho400(), Detalhe400("03", Brancos(10)), Trailer400()}));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

TEST_F(Uniprime, Retorno400Recusas) {
  // Returns the text of the refusal, or an empty string when the file was read, so comparing with
  // an empty string below means the read was accepted.
  auto mensagem = [this](const std::vector<std::string>& linhas) {
    try {
      Ler(linhas);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  boleto.NomeArqRetorno = "r.ret";
  // Another bank's header: the component refuses it before the layout reads.
  EXPECT_NE(mensagem({Cabecalho400("237"), Detalhe400("06", Zeros(10)), Trailer400()}), "");
  std::string outraEmpresa = Cabecalho400();
  Por(outraEmpresa, 27, Zeros(13) + "9999999");
  EXPECT_EQ(mensagem({outraEmpresa, Detalhe400("06", Zeros(10)), Trailer400()}),
            "Código da Empresa do arquivo inválido");
  std::string outraConta = Detalhe400("06", Zeros(10));
  // Columns 30 to 36 hold the account. The header still matches here, so it is the detail record
  // that gets the file refused, and the configured account must survive that refusal.
  Por(outraConta, 30, "0099999");
  EXPECT_NE(mensagem({Cabecalho400(), outraConta, Trailer400()}), "");
  EXPECT_EQ(boleto.Cedente()->Conta(), "0012345");

  // Taken from the file: its code, name, branch and account replace the assignor's.
  boleto.LeCedenteRetorno = true;
  std::string cpf = outraConta;
  // Positions 2 and 3 give the kind of person and the next fourteen the tax number. A CPF has
  // eleven digits, so it is right-aligned behind three zeros, and the assignor gets it formatted.
  Por(cpf, 2, "11" "000" "12345678909");
  EXPECT_EQ(mensagem({outraEmpresa, cpf, Trailer400()}), "");
  const TVozuCedente* c = boleto.Cedente();
  // The code is taken over with all twenty columns, leading zeros included, not shortened to the
  // seven digits the fixture uses.
  EXPECT_EQ(c->CodigoCedente, Zeros(13) + "9999999");
  EXPECT_EQ(c->Nome, "CEDENTE ARQUIVO");
  EXPECT_EQ(c->Conta(), "0099999");
  EXPECT_EQ(c->AgenciaDigito, "0");
  EXPECT_EQ(c->CNPJCPF(), "123.456.789-09");
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pFisica);
}

// A CNAB 240 return: file header, batch header, the segments, batch and file trailers.
std::string Header240() {
  // Position 8 is the record type, 0 for the file header. The tax number starts at 19, behind its
  // type in 18, and the agreement follows at 33; Retorno240SegmentosTEU overwrites position 19 to
  // test another company.
  std::string h(240, ' ');
  Por(h, 1, "09900000");
  Por(h, 143, "2");
  Por(h, 18, "2" "12345678000195" "CONVENIO-1");
  Por(h, 73, "CEDENTE ARQUIVO");
  Por(h, 144, "15032025");
  Por(h, 158, "000042");
  return h;
}
// The occurrence sits in 16 and 17, right behind the segment letter and a blank. Amounts in this
// layout are 15 digits wide, against 13 in the 400-column records, and the reasons take ten
// columns from 214.
std::string SegmentoT(const std::string& ocorrencia, const std::string& motivos) {
  std::string t(240, ' ');
  Por(t, 1, "09900013" "00001" "T" " " + ocorrencia);
  Por(t, 38, "00000012345");
  Por(t, 58, "1" "DOC-1" + Brancos(10) + "01032025" "000000000030000");
  Por(t, 106, "SEU-1");
  Por(t, 199, "000000000000250");
  Por(t, 214, motivos);
  return t;
}
// The letter is a parameter because segment Y is read with the same columns as U. From 18 on come
// interest, discount, rebate, IOF and the amount paid. The eight zeros at the end are an empty
// credit date, read back as 0.
std::string SegmentoU(const std::string& letra, const std::string& pago) {
  std::string u(240, ' ');
  Por(u, 1, "09900013" "00002" + letra + " 06");
  Por(u, 18, "000000000000150" "000000000000003" "000000000000002" "000000000000001" + pago);
  Por(u, 108, "000000000000100" "000000000000004" "14032025" "00000000");
  return u;
}

TEST_F(Uniprime, Retorno240SegmentosTEU) {
  std::string lote(240, ' ');
  Por(lote, 1, "09900011");
  std::string trailerLote(240, ' ');
  Por(trailerLote, 1, "09900015");
  // A T opens a title and the U or Y records after it fill in the amounts of that title. The three
  // different amounts paid tell which record won. The reasons 00 and 03 have a blank pair between
  // them, which is skipped here, whereas blank reasons stop the 400-column read.
  Ler({Header240(), lote, SegmentoU("U", "000000000099999"), SegmentoT("06", "00  03    "),
       SegmentoU("U", "000000000000001"), SegmentoU("Y", "000000000029995"), SegmentoT("15", Brancos(10)),
       trailerLote, "09999999" + Brancos(232)});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* t = Lido(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000012345");
  EXPECT_EQ(t->NumeroDocumento, "DOC-1" + Brancos(10));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "01032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"00", "03"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"00-Titulo pago com dinheiro", "03 - Outros Motivos"}));
  // The U before any T is skipped; the Y after the second U overwrites it.
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(299.95));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.5);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(0.03));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(0.02));
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(0.01));
  EXPECT_EQ(t->ValorOutrasDespesas, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(0.04));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "14032025");
  EXPECT_EQ(t->DataCredito, 0);
  EXPECT_EQ(Lido(1)->OcorrenciaOriginal()->Tipo, T::toRetornoBaixadoFrancoPagamento);
  EXPECT_TRUE(Lido(1)->MotivoRejeicaoComando.empty());
  // The read leaves the nosso-número length as it was.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);

  // Another tax number is refused unless the assignor is taken from the file.
  std::string outro = Header240();
  Por(outro, 19, "11222333000181");
  // The refusal is checked together with the assignor's name, so a refused file must not leave its
  // own name behind.
  EXPECT_ANY_THROW(Ler({outro, SegmentoT("06", Brancos(10)), "9" + Brancos(239)}));
  EXPECT_EQ(boleto.Cedente()->Nome, "Cedente de Teste");
  boleto.LeCedenteRetorno = true;
  Ler({outro, SegmentoT("06", Brancos(10)), "9" + Brancos(239)});
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "11.222.333/0001-81");
  EXPECT_EQ(boleto.Cedente()->Convenio, "CONVENIO-1");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE ARQUIVO");
}

// Goes from code to type, and from the type back to code and text, under both layouts. The way
// back need not give the code it started from: in the 240 layout 20 becomes the sustar-protesto
// type, whose own code there is 46. The unlisted 99 becomes outras ocorrências and returns as 02.
TEST_F(Uniprime, OcorrenciasPorLayout) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDeVolta;
    const char* texto;
  };
  const Caso casos[] = {
      {L::c240, 15, T::toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento"},
      {L::c400, 15, T::toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      {L::c240, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {L::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {L::c240, 48, T::toRemessaTransferenciaCarteira, "48",
       "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
      {L::c240, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46",
       "46-Instrução para Cancelar Protesto Confirmada"},
      {L::c400, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
       "20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {L::c400, 74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74",
       "74-Confirmação Pedido de Exclusão de Negatativação"},
      {L::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
      {L::c400, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
  };
  // The pointer is taken once while the loop keeps changing LayoutRemessa, so the tables have to
  // look at the layout on each call and not when the bank is chosen. Code 15 depends on this:
  // franco de pagamento in 240, settlement at a notary in 400.
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(b->TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(b->CodigoDoTipoOcorrencia(c.tipo), c.codigoDeVolta) << c.codigo;
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  boleto.LayoutRemessa = L::c400;
  // The transfer type that has code 48 in the 240 layout has none of its own in 400 and falls back
  // to 02.
  EXPECT_EQ(b->CodigoDoTipoOcorrencia(T::toRemessaTransferenciaCarteira), "02");
  EXPECT_EQ(b->DescricaoTipoOcorrencia(T::toRemessaRegistrar), "02-Entrada Confirmada");
  // These are remittance codes, a separate table from the return codes above. A code without an
  // entry, such as 0, is taken as a registration.
  for (const auto& [codigo, tipo] :
       {std::pair{1, T::toRemessaRegistrar}, std::pair{20, T::toRemessaRegistrar}, std::pair{0, T::toRemessaRegistrar},
        std::pair{22, T::toRemessaTransfCessaoCreditoIDProd10}, std::pair{69, T::toRemessaCancelarRateioCredito},
        std::pair{31, T::toRemessaOutrasOcorrencias}})
    EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
}

// A text belongs to the pair of type and code: code 0 reads differently for a confirmed entry, a
// settlement and a settlement at a notary. Pairs without a text give two digits and Outros
// Motivos, so 7 is padded to 07 and 120 is cut to 12.
TEST_F(Uniprime, TextosDosMotivos) {
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  const Caso casos[] = {
      {T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
      {T::toRetornoRegistroConfirmado, 2, "02 - Outros Motivos"},
      {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
      {T::toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
      {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {T::toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
      {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {T::toRetornoOcorrenciasDoSacado, 120, "12 - Outros Motivos"},
      {T::toRetornoBaixaPorProtesto, 5, "05 - Outros Motivos"},
      {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
      {T::toRetornoDebitoTarifas, 7, "07 - Outros Motivos"},
      {T::toRetornoDebitoTarifas, 33, "33-Tarifa reg/pgto – guichê caixa"},
      {T::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
