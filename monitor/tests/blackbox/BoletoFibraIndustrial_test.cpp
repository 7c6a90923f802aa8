// The BOLETO family over TCP with Banco Fibra (224) and Banco Industrial do
// Brasil (604), CNAB 400: assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the banks' rules,
// the barcode and line judged by the external validator, the printed boleto
// read by zbarimg and pdftotext, a remittance, and a return made from it
// read back. A CNAB 240 remittance and an unknown bank answer "ERRO: " and
// the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Both banks: modulo 10 over branch, carteira and nosso número.
const std::string kDigito = std::to_string(Modulo10("1234" "110" "0000000077"));
// No operation is configured: its seven positions are zeros.
const std::string kLivre = "1234" "110" "0000000" "0000000077" + kDigito;

// A CNAB 400 return of the remittance: each title settled (06, which Fibra
// reads at 90-91 and Industrial do Brasil at 109-110) on 21/03/26.
std::string Retorno400(const std::vector<std::string>& r) {
  return Retorno400Liquidado(r, [](std::string&) {}, [](std::string& l, const std::string&) {
    Por(l, 90, "06");
    Por(l, 378, std::string(8, '0'));
    Por(l, 386, "220326");
  });
}

const std::string kTitulo = TituloINI("110");

std::string Cedente(const std::string& banco) {
  return CedenteINI("CodigoCedente=4455\r\n", "Agencia=1234\r\nDigitoAgencia=5\r\nConta=998877\r\nDigitoConta=1\r\n",
                    banco);
}

struct TCasoBanco {
  const char* nome;
  std::string banco;
  std::string numero;
  std::string nossoImpresso;
  std::string barras;
  size_t registros;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

const TCasoBanco kCasos[] = {
    {"Fibra400", "Numero=224\r\nCNAB=1\r\n", "224", "110/0000000077-" + kDigito, BarrasDoTitulo("2249", kLivre), 3},
    // The same bank chosen by its index.
    {"Fibra400Indice", "IndiceVozu=53\r\nCNAB=1\r\n", "224", "110/0000000077-" + kDigito, BarrasDoTitulo("2249", kLivre), 3},
    {"IndustrialBrasil400", "Numero=604\r\nCNAB=1\r\n", "604", "12345/110/0000000077-" + kDigito,
     BarrasDoTitulo("6049", kLivre), 3},
};

class BoletoFibraIndustrial : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletofibraindustrial"};
};

TEST_P(BoletoFibraIndustrial, TituloRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  ASSERT_NO_FATAL_FAILURE(JulgarBarras(box, k.barras));
  // The printed boleto also shows the nosso número as printed.
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras, {k.nossoImpresso}));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), 400);
  ASSERT_EQ(r.size(), k.registros);
  EXPECT_EQ(Pos(r[0], 77, 79), k.numero);
  EXPECT_EQ(Pos(r[1], 63, 73), "0000000077" + kDigito);
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno400(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, "0000000077", "toRetornoLiquidado"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoFibraIndustrial, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoFibraIndustrialErros : public CaixaPreta {};

TEST_F(BoletoFibraIndustrialErros, RecusasDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=999\r\n") + "\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  std::filesystem::create_directories(Home() + "rem");
  const struct {
    const char* banco;
    const char* erro;
  } recusas[] = {
      {"Numero=224\r\nCNAB=0\r\n", "Não implementado CNAB240"},
      {"Numero=604\r\nCNAB=0\r\n", "Remessa CNAB240 não disponível para o BCO INDUSTRIAL"},
  };
  for (const auto& r : recusas) {
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(r.banco) + "\")"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO240.REM)"), Erro(r.erro)) << r.banco;
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO240.REM"));
  }
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
