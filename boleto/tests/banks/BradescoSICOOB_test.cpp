// Bradesco-Sicoob (237 through correspondent 756): nosso número with year
// and agreement and its "P" digit, the Bradesco free field, the CNAB 400
// remittance records and their numbering, the return reader's reasons, and
// the code tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradescoSICOOB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using TB = TVozuBancoBradescoSICOOB;

// Each test gets a new fixture, so a test may change the agreement, branch or account without
// affecting the others. The expected strings below are built from the values set in the
// constructor.
class BradescoSICOOB : public ::testing::Test {
 protected:
  BradescoSICOOB() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradescoSICOOB);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->CodigoCedente = "4466911";
    // Two digits, filled to the three the nosso número uses: 12 becomes 012.
    c->Convenio = "12";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
  }
  // The static_cast holds as long as the type set in the constructor is not changed; BancoDoSwitch
  // confirms the class with a dynamic_cast.
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& nosso = "345") {
    TVozuTitulo* t = TituloTeste(boleto, "09", nosso);
    // The year of this date, 24, opens the nosso número. It is not the year of the due date, which
    // falls in 2025.
    t->DataDocumento = EncodeDate(2024, 6, 10);
    t->NumeroDocumento = "DOC" + nosso;
    t->Sacado()->Pessoa = TVozuPessoa::pJuridica;
    t->Sacado()->CNPJCPF = "11222333000181";
    t->Sacado()->NomeSacado = "Pagador";
    return t;
  }
  // File number 3 shows in the header as SX0000003. The layout is set here, so a test for another
  // one cannot go through this helper.
  std::vector<std::string> Remessa() {
    boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
    boleto.NomeArqRemessa = "bs.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(3, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(BradescoSICOOB, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<TB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(boleto.Banco()->Numero(), 237);
  EXPECT_EQ(boleto.Banco()->Digito(), 2);
  EXPECT_EQ(boleto.Banco()->Nome(), "Bradesco");
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 756);
  // Six digits remain for the number itself, since year and agreement take the other five of the
  // eleven; a 7 is therefore stored as 000007.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 6);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(Titulo("7")->NossoNumero(), "000007");
}

// Digits from weights 2 to 7 over "9", year, agreement and nosso número.
TEST_F(BradescoSICOOB, NossoNumeroEDigito) {
  struct Caso {
    const char *convenio, *nosso, *impresso;
  };
  // For agreement 12 and number 345 the digits are 9 24 012 000345. Weighted from the right, 10 +
  // 12 + 12 + 4 + 3 + 20 + 12 + 63 = 136, which leaves 4 when divided by 11, and 11 - 4 = 7. A
  // rest of 1 would give 10, printed as P, and a rest of 0 gives 0. Agreement 1234 is cut to 123.
  const Caso casos[] = {
      {"12", "345", "240120003457"},
      {"12", "13", "24012000013P"},   // rest 1
      {"12", "4", "240120000040"},    // rest 0
      {"1234", "345", "241230003459"}, // an agreement keeps its first three
  };
  for (const Caso& c : casos) {
    boleto.Cedente()->Convenio = c.convenio;
    TVozuTitulo* t = Titulo(c.nosso);
    const std::string impresso = boleto.Banco()->FormataNossoNumero(t);
    EXPECT_EQ(impresso, c.impresso) << c.nosso;
    // The composed number is the printed one without its last character: eleven digits and no
    // check digit.
    EXPECT_EQ(Banco().ComporNossoNumero(t), impresso.substr(0, 11)) << c.nosso;
  }
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(Titulo()), "1234-5/0012345-6");
}

TEST_F(BradescoSICOOB, CodigoDeBarrasEFator) {
  // Nine digits, two more than the free field holds: the barcode keeps 3456789.
  boleto.Cedente()->SetConta("123456789");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(Titulo());
  // Factor 9100, 300.00, branch, carteira, year-agreement-nosso, the last
  // seven of the account, "0".
  EXPECT_EQ(barras, "23799100700000300001234092401200034534567890");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The factor counts days and restarts at 1000 the day after it reaches 9999, on 22 February
  // 2025. A due date of 1 March 2025 is seven days later, hence the 1007 after the first five
  // digits of the barcode above. A date of 0 means no due date and gives 0000.
  const std::pair<vero::rtl::TDateTime, const char*> fatores[] = {
      {EncodeDate(2000, 7, 3), "1000"}, {EncodeDate(2024, 1, 15), "9596"},
      {EncodeDate(2025, 2, 21), "9999"}, {EncodeDate(2025, 2, 22), "1000"}, {0, "0000"}};
  for (const auto& [data, fator] : fatores) EXPECT_EQ(boleto.Banco()->BancoClass()->FatorVencimento(data), fator);
}

TEST_F(BradescoSICOOB, RemessaRegistrosENumeracao) {
  TVozuTitulo* um = Titulo("1");
  // A single message travels in the detail record, cut to its 12 columns, and needs no message
  // record.
  um->Mensagem = {"primeira mensagem longa"};
  // Five days after the due date: written as 06 followed by 05 in columns 157 to 160.
  um->SetDataProtesto(um->Vencimento() + 5);
  TVozuTitulo* tres = Titulo("2");
  tres->Mensagem = {"um", "dois", "tres"};
  tres->EspecieDoc = "RC";
  tres->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias;
  TVozuTitulo* quatro = Titulo("3");
  // Filled to two digits each, so 6 and 10 become 0610 in columns 157 to 160.
  quatro->Instrucao1 = "6";
  quatro->Instrucao2 = "10";
  quatro->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtesto;
  const std::vector<std::string> r = Remessa();
  // Header, one detail for the first title, detail and message record for the second, one detail
  // for the third, and the trailer.
  ASSERT_EQ(r.size(), 6u);
  // The header carries the correspondent's 756 and name, not 237. The 20 columns at 27 join the
  // account, zero-filled to 13, and the assignor's code.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA" + Brancos(7)}, {27, 20, "0000000012345" "4466911"},
                   {77, 18, "756BANCOOB" + Brancos(8)}, {101, 17, Brancos(8) + "SX0000003"}, {395, 6, "000001"}},
                  "header");
  // Columns 71 to 82 hold year 24, agreement 012, number 000001 and digit 6: the weighted sum is
  // 104, which leaves 5, and 11 - 5 = 6.
  ConferePosicoes(r[1], 400,
                  {{1, 37, "1" + Zeros(19) + "0000012345" "4466911"}, {63, 20, Zeros(8) + "240120000016"},
                   {93, 2, "2N"}, {109, 2, "01"}, {148, 3, "01N"}, {157, 4, "0605"}, {315, 12, "PRIMEIRA MEN"},
                   {395, 6, "000002"}},
                  "detalhe com uma mensagem");
  EXPECT_EQ(Pos(r[2], 1, 1), "1");
  EXPECT_EQ(Pos(r[2], 148, 149), "RC");
  EXPECT_EQ(Pos(r[2], 157, 160), "9999");
  // The message record starts at the second message, in blocks of 80 columns, and the unused
  // blocks stay blank. It counts in the numbering, so the third title's detail is record 5.
  ConferePosicoes(r[3], 400,
                  {{1, 1, "2"}, {2, 80, "DOIS" + Brancos(76)}, {82, 80, "TRES" + Brancos(76)},
                   {162, 160, Brancos(160)}, {367, 28, "009" + Zeros(25)}, {395, 6, "000004"}},
                  "mensagem");
  // 19 is the code for toRemessaCancelarInstrucaoProtesto, the same one Tabelas reads back.
  EXPECT_EQ(Pos(r[4], 109, 110), "19");
  EXPECT_EQ(Pos(r[4], 157, 160), "0610");
  EXPECT_EQ(Pos(r[5], 1, 1), "9");
  EXPECT_EQ(Pos(r[5], 395, 400), "000006");
}

// Without a CNAB 240 detail of its own the remittance is refused, not saved with headers alone.
TEST_F(BradescoSICOOB, Remessa240Recusada) {
  Titulo();
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  boleto.DirArqRemessa = ::testing::TempDir();
  boleto.NomeArqRemessa = "bs240.rem";
  // Removes a file left by an earlier run, which would make the check after the refusal fail for
  // no reason.
  std::filesystem::remove(boleto.DirArqRemessa + "/bs240.rem");
  EXPECT_EQ(MensagemDoErro([&] { boleto.GerarRemessa(1); }), "CNAB 240 não implementado.");
  EXPECT_FALSE(std::filesystem::exists(boleto.DirArqRemessa + "/bs240.rem"));
}

// One return record as the bank would send it. Fields go in by column counted from 1: number at
// 76, carteira at 108, occurrence at 109, due date at 147, amount at 153, credit date at 296 and
// up to five two-digit reasons from 319.
std::string Detalhe(const std::string& ocorrencia, const std::string& motivos, char aceite = ' ') {
  std::string d(400, ' ');
  Por(d, 1, "102" "12345678000195");
  Por(d, 38, "SEU1");
  Por(d, 76, "000345");
  Por(d, 108, "9" + ocorrencia + "050325" "DOC1");
  Por(d, 147, "100325" "0000000030000");
  // 88 zeros from column 166 bring the received amount to column 254; the 26 after it keep the
  // remaining amounts numeric.
  Por(d, 166, Zeros(88) + "0000000030000" + Zeros(26));
  // Index 294 is column 295, as the string counts from 0.
  d[294] = aceite;
  Por(d, 296, "060325");
  Por(d, 319, motivos);
  return d;
}

// Wraps the details in a header and a trailer. Branch and account in the header match the
// fixture's, which the reader requires unless LeCedenteRetorno is set.
std::vector<std::string> Retorno(const std::vector<std::string>& detalhes) {
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 47, "CEDENTE DO ARQUIVO");
  Por(h, 77, "756BANCOOB");
  Por(h, 95, "050325");
  Por(h, 101, "1234" "5" "0012345" "6");
  std::vector<std::string> r{h};
  r.insert(r.end(), detalhes.begin(), detalhes.end());
  r.push_back("9" + std::string(399, ' '));
  return r;
}

TEST_F(BradescoSICOOB, RetornoEMotivos) {
  // The order matters: casos below is matched to these details by position. The pairs 08 and 09
  // followed by zeros give two reasons, while ten zeros give a single 00.
  Banco().ProcessarRetorno400(Retorno({Detalhe("19", Zeros(10), 'A'), Detalhe("02", Zeros(10)),
                                       Detalhe("03", Zeros(10)), Detalhe("03", "0809000000"), Detalhe("06", Zeros(10))}));
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DO ARQUIVO");
  // Equal to columns 109 to 113 of the header, where Retorno wrote the end of the account, 2345,
  // and its digit 6.
  EXPECT_EQ(boleto.NumeroArquivo, 23456);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 5);
  struct Caso {
    std::vector<std::string> codigos, textos;
  };
  // The same 00 reads differently by occurrence: accepted for 02, "Sem Motivo" for 03 and the
  // general text for 06. For 19 the letter in column 295 is the reason.
  const Caso casos[] = {
      {{"A"}, {"A - Aceito"}},
      {{"00"}, {"00-Ocorrencia aceita"}},
      {{"00"}, {"Sem Motivo"}},
      {{"08", "09"}, {"Nosso numero invalido", "Nosso numero duplicado"}},
      {{"00"}, {"00 - Outros Motivos"}},
  };
  for (int i = 0; i < 5; ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->MotivoRejeicaoComando, casos[i].codigos) << i;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, casos[i].textos) << i;
  }
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  EXPECT_EQ(t->NossoNumero(), "000345");
  EXPECT_EQ(t->Carteira(), "09");
  // The field is kept at its full ten columns, trailing blanks included.
  EXPECT_EQ(t->NumeroDocumento, "DOC1      ");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  // 300.00 held with four decimal places.
  EXPECT_EQ(t->ValorRecebido.Raw(), 3000000);
  // A reason that is not two digits stops the reading.
  EXPECT_THROW(Banco().ProcessarRetorno400(Retorno({Detalhe("03", "0A")})), vero::rtl::EConvertError);
}

TEST_F(BradescoSICOOB, RetornoDeOutroBancoOuCedente) {
  std::vector<std::string> r = Retorno({Detalhe("02", Zeros(10))});
  // The bank's own number, 237, is not accepted here: the file has to carry 756.
  Por(r[0], 77, "237");
  boleto.NomeArqRetorno = "bs.ret";
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(r); }), "bs.retnão é um arquivo de retorno do Bradesco");
  // Rebuilt to bring 756 back, so that the branch is the one thing that differs.
  r = Retorno({Detalhe("02", Zeros(10))});
  boleto.Cedente()->SetAgencia("4321");
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(r); }),
            "Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!");
  // With this set, the same file is read and the assignor takes its branch from the header instead
  // of being compared with it. The empty message means nothing was thrown.
  boleto.LeCedenteRetorno = true;
  EXPECT_EQ(MensagemDoErro([&] { Banco().ProcessarRetorno400(r); }), "");
  EXPECT_EQ(boleto.Cedente()->Agencia(), "1234");
}

TEST_F(BradescoSICOOB, Tabelas) {
  TVozuBancoClass& b = Banco();
  // Two types share code 02: reading it gives toRetornoRegistroConfirmado, as RetornoEMotivos
  // shows, so this type does not survive a round trip.
  EXPECT_EQ(b.CodigoDoTipoOcorrencia(T::toRetornoLiquidadoPorConta), "02");
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidadoPorConta), "02-Entrada Confirmada");
  EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoDesagendamentoDebitoAutomatico), "35-Desagendamento do débito automático");
  // Unlisted codes do not share one fallback: 99 is taken as a refused registration, but 1 as
  // another occurrence.
  EXPECT_EQ(b.TipoOcorrenciaDoCodigo(99), T::toRetornoRegistroRecusado);
  EXPECT_EQ(b.CodigoDoTipoOcorrencia(T::toRetornoRegistroRecusado), "03");
  EXPECT_EQ(b.TipoOcorrenciaDoCodigo(1), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.TipoOcorrenciaDoCodigo(32), T::toRetornoComandoRecusado);
  // 18 and 19 both cancel a protest instruction, but 18 also covers the write-off; 10 is read as a
  // plain registration.
  const std::pair<int, T> remessa[] = {{18, T::toRemessaCancelarInstrucaoProtestoBaixa},
                                       {19, T::toRemessaCancelarInstrucaoProtesto},
                                       {10, T::toRemessaRegistrar}};
  for (const auto& [codigo, tipo] : remessa) EXPECT_EQ(b.TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  struct Motivo {
    T tipo;
    int codigo;
    const char* texto;
  };
  // The texts are compared exactly as the tables hold them: some carry the code with a hyphen, one
  // with an equals sign and some not at all. Reasons outside a type's list, as 5 and 70 here, get
  // the two-digit code and "Outros Motivos".
  const Motivo motivos[] = {
      {T::toRetornoLiquidado, 5, "05 - Outros Motivos"},
      {T::toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
      {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {T::toRetornoBaixadoInstAgencia, 0, "00-Baixa Comandada"},
      {T::toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
      {T::toRetornoComandoRecusado, 8, "08-Nosso número inválido"},
      {T::toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
      {T::toRetornoDesagendamentoDebitoAutomatico, 82, "82-Tentativas esgotadas, pendente"},
  };
  for (const Motivo& m : motivos) EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace vero::boleto::teste
