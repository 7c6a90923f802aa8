#include "monitor/command/VozuCmd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {
namespace {

const std::string kPermitidos =
    "\"ECF\",\"CHQ\",\"GAV\",\"DIS\",\"LCB\",\"VOZU\",\"BAL\",\"ETQ\",\"BOLETO\",\"CEP\",\"IBGE\",\"EMAIL\","
    "\"SEDEX\",\"NCM\",\"NFE\",\"CTE\",\"MDFE\",\"SAT\",\"ESCPOS\",\"GNRE\",\"ESOCIAL\",\"REINF\",\"BPE\","
    "\"CNPJ\",\"CPF\",\"GTIN\",\"NFSE\",\"EXTRATOAPI\"";

std::vector<std::string> ParamsDe(const TVozuCmd& cmd) {
  std::vector<std::string> r;
  for (int i = 0; i < cmd.Params().Count(); ++i) r.push_back(cmd.Params()[i]);
  return r;
}

struct CasoValido {
  const char* linha;
  const char* objeto;
  const char* metodo;
  std::vector<std::string> params;
};

void PrintTo(const CasoValido& c, std::ostream* os) { *os << c.linha; }

class ParserValido : public ::testing::TestWithParam<CasoValido> {};

TEST_P(ParserValido, SeparaObjetoMetodoEParametros) {
  const CasoValido& c = GetParam();
  TVozuCmd cmd;
  cmd.SetComando(c.linha);
  EXPECT_EQ(cmd.Comando(), c.linha);
  EXPECT_EQ(cmd.Objeto(), c.objeto);
  EXPECT_EQ(cmd.Metodo(), c.metodo);
  EXPECT_EQ(ParamsDe(cmd), c.params);
  EXPECT_EQ(cmd.Resposta(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, ParserValido,
    ::testing::Values(
        CasoValido{"VOZU.Hora", "VOZU", "hora", {}},
        CasoValido{"VOZU.Hora()", "VOZU", "hora", {""}},
        CasoValido{"ecf . Ativar ( 1 , 2 )", "ECF", "ativar", {" 1 ", " 2 "}},
        // Blanks and control characters count alike when trimming names;
        // parameters keep theirs.
        CasoValido{"\tvozu\t.\tHora\t(\t1\t)", "VOZU", "hora", {"\t1\t"}},
        CasoValido{"NFE.Enviar(\"a, b\"   , c)", "NFE", "enviar", {"a, b", " c"}},
        CasoValido{"VOZU.X(\"di\"\"z\"\"\",2)", "VOZU", "x", {"di\"z\"", "2"}},
        CasoValido{"VOZU.X(\"fim\"\"\")", "VOZU", "x", {"fim\""}},
        CasoValido{"VOZU.X(\"\"\"\")", "VOZU", "x", {"\""}},
        CasoValido{"VOZU.X(\"\")", "VOZU", "x", {""}},
        CasoValido{"ECF.Modelo := 2", "ECF", "setmodelo", {"2"}},
        CasoValido{"ECF.Porta := COM2", "ECF", "setporta", {"COM2"}},
        CasoValido{"ECF.Msg := \"a,b\"", "ECF", "setmsg", {"a,b"}},
        CasoValido{"VOZU.X(a(1,2),3)", "VOZU", "x", {"a(1", "2)", "3"}},
        // Text after the closing parenthesis is one more parameter.
        CasoValido{"VOZU.X(a)b", "VOZU", "x", {"a", "b"}},
        // Text before an opening quote is dropped; a quote after the
        // separator belongs to the next parameter.
        CasoValido{"VOZU.X(ab\"cd\",e)", "VOZU", "x", {"cd", "e"}},
        CasoValido{"VOZU.X(a,\"b\")", "VOZU", "x", {"a", "b"}},
        // A closing quote followed by text runs on to the next quote.
        CasoValido{"VOZU.X(\"abc\"x,\"2\")", "VOZU", "x", {"abc\"x,\"2"}},
        // Text between the closing quote and the next comma is dropped.
        CasoValido{"VOZU.X(\"a\")x ,b)", "VOZU", "x", {"a", "b"}},
        CasoValido{"VOZU.X(,)", "VOZU", "x", {"", ""}},
        CasoValido{"nfe.StatusServico", "NFE", "statusservico", {}},
        CasoValido{"extratoapi.Consultar(1)", "EXTRATOAPI", "consultar", {"1"}},
        // Only ASCII letters change case.
        CasoValido{"VOZU.AÇÃO(É)", "VOZU", "aÇÃo", {"É"}}));

struct CasoInvalido {
  const char* linha;
  std::string mensagem;
};

void PrintTo(const CasoInvalido& c, std::ostream* os) { *os << c.linha; }

class ParserInvalido : public ::testing::TestWithParam<CasoInvalido> {};

TEST_P(ParserInvalido, RecusaComAMensagem) {
  const CasoInvalido& c = GetParam();
  TVozuCmd cmd;
  try {
    cmd.SetComando(c.linha);
    FAIL() << "aceitou: " << c.linha;
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), c.mensagem);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, ParserInvalido,
    ::testing::Values(
        CasoInvalido{"Hora", "Objeto nao definido"},
        CasoInvalido{"", "Objeto nao definido"},
        CasoInvalido{"XYZ.Hora", "Objeto inválido: XYZ\r\n Permitidos: " + kPermitidos},
        CasoInvalido{".Hora", "Objeto inválido: \r\n Permitidos: " + kPermitidos},
        // Parts of names and several names joined are no object name.
        CasoInvalido{"EC.Hora", "Objeto inválido: EC\r\n Permitidos: " + kPermitidos},
        CasoInvalido{"ECF\",\"CHQ.Hora", "Objeto inválido: ECF\",\"CHQ\r\n Permitidos: " + kPermitidos},
        CasoInvalido{"\"ECF\".Hora", "Objeto inválido: \"ECF\"\r\n Permitidos: " + kPermitidos},
        CasoInvalido{"VOZU.", "Metodo não informado"},
        CasoInvalido{"VOZU. (1)", "Metodo não informado"},
        CasoInvalido{"VOZU.X(\"abc)", "Parametro Inválido. String não terminada"},
        CasoInvalido{"VOZU.X(\"abc\"x,2)", "Parametro Inválido. String não terminada"},
        // Escaped pairs never close the parameter.
        CasoInvalido{"VOZU.X(1,\"a\"\")", "Parametro Inválido. String não terminada"},
        CasoInvalido{"VOZU.X(\"a\"\"\"\")", "Parametro Inválido. String não terminada"}));

TEST(TVozuCmd, ParametroAlemDoUltimoEVazio) {
  TVozuCmd cmd;
  cmd.SetComando("VOZU.X(a,b)");
  EXPECT_EQ(cmd.Params(0), "a");
  EXPECT_EQ(cmd.Params(1), "b");
  EXPECT_EQ(cmd.Params(5), "");
  EXPECT_EQ(cmd.Params(-1), "");
}

// A hostile line of a million parameters: each is read once. Cutting the
// rest off after every parameter took minutes for such a line.
TEST(TVozuCmd, MuitosParametrosSaoLidosUmaVezCada) {
  constexpr int kVirgulas = 1000000;
  std::string linha = "VOZU.Ativo(";
  for (int i = 0; i < kVirgulas; ++i) linha += i % 1000 == 0 ? "\"x,\"\"y\"," : ",";
  linha += "fim)";
  const auto inicio = std::chrono::steady_clock::now();
  TVozuCmd cmd;
  cmd.SetComando(linha);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(60));
  ASSERT_EQ(cmd.Params().Count(), kVirgulas + 1);
  EXPECT_EQ(cmd.Params(0), "x,\"y");
  EXPECT_EQ(cmd.Params(1), "");
  EXPECT_EQ(cmd.Params(kVirgulas), "fim");
}

TEST(TVozuCmd, NovaLinhaLimpaOComandoAnterior) {
  TVozuCmd cmd;
  cmd.SetComando("NFE.Enviar(1,2,3)");
  cmd.SetResposta("resposta antiga");
  cmd.SetComando("VOZU.Hora");
  EXPECT_EQ(cmd.Objeto(), "VOZU");
  EXPECT_EQ(cmd.Params().Count(), 0);
  EXPECT_EQ(cmd.Resposta(), "");
}

TEST(TVozuCmd, FalhaGuardaOQueOsPassosAnterioresLeram) {
  TVozuCmd cmd;
  cmd.SetComando("NFE.Enviar(1,2,3)");
  cmd.SetResposta("resposta antiga");

  EXPECT_THROW(cmd.SetComando("xyz.Hora(1)"), vero::rtl::Exception);
  EXPECT_EQ(cmd.Comando(), "xyz.Hora(1)");
  EXPECT_EQ(cmd.Objeto(), "XYZ");
  EXPECT_EQ(cmd.Metodo(), "");
  EXPECT_EQ(cmd.Params().Count(), 0);
  EXPECT_EQ(cmd.Resposta(), "");

  // The parameters read before the unterminated one stay.
  EXPECT_THROW(cmd.SetComando("VOZU.X(1, \"2)"), vero::rtl::Exception);
  EXPECT_EQ(cmd.Metodo(), "x");
  ASSERT_EQ(cmd.Params().Count(), 1);
  EXPECT_EQ(cmd.Params(0), "1");
}

TEST(TVozuCmd, AceitaCadaNomePermitido) {
  const char* nomes[] = {"ECF", "CHQ", "GAV", "DIS", "LCB", "VOZU", "BAL", "ETQ", "BOLETO", "CEP",
                         "IBGE", "EMAIL", "SEDEX", "NCM", "NFE", "CTE", "MDFE", "SAT", "ESCPOS", "GNRE",
                         "ESOCIAL", "REINF", "BPE", "CNPJ", "CPF", "GTIN", "NFSE", "EXTRATOAPI"};
  EXPECT_EQ(std::size(nomes), 28u);
  TVozuCmd cmd;
  for (const char* nome : nomes) {
    cmd.SetComando(std::string(nome) + ".Metodo");
    EXPECT_EQ(cmd.Objeto(), nome);
  }
}

}  // namespace
}  // namespace vero::monitor
