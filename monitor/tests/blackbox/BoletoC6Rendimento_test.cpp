// The BOLETO family over TCP with Banco Rendimento (633, CNAB 400): assignor
// and title from INI text, the printed nosso número and the barcode against
// values composed here from the bank's rules, the barcode and line judged by
// the external validator and read back from the PDF, a remittance, and a return made from it read
// back. A CNAB 240 remittance and an unknown bank answer "ERRO: " and the
// program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// A CNAB 400 return of the remittance: each title settled (06) on 21/03/26,
// the nosso número at 63-71 and the carteira at 108.
std::string Retorno400(const std::vector<std::string>& r, const std::string& nosso9, const std::string& carteira) {
  return Retorno400Liquidado(r, [](std::string&) {}, [&](std::string& l, const std::string&) {
    Por(l, 63, nosso9);
    Por(l, 108, carteira + "06" "210326");
    Por(l, 296, "220326");
    Por(l, 378, std::string(8, '0'));
  });
}

const std::string kTitulo = TituloINI("9");

std::string Cedente(const std::string& banco) {
  return CedenteINI("CodigoCedente=4455\r\n", "Agencia=1234\r\nDigitoAgencia=5\r\nConta=998877\r\nDigitoConta=1\r\n",
                    banco);
}

struct TCasoBanco {
  const char* nome;
  std::string banco;
  std::string nossoImpresso;
  std::string barras;
  std::string nossoRetorno;
  std::string carteiraRetorno;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

// The digit over carteira and nosso número, weights 2 to 7, remainder 1 giving P.
const TCasoBanco kCasos[] = {
    {"Rendimento400", "Numero=633\r\nCNAB=1\r\n", "09/00000000077-" + DigitoModulo11ComP("0900000000077"),
     BarrasDoTitulo("6339", "1234" "09" "00000000077" "0998877" "0"), "000000077", "9"},
    // The same bank chosen by its index.
    {"Rendimento400Indice", "IndiceVozu=44\r\nCNAB=1\r\n", "09/00000000077-" + DigitoModulo11ComP("0900000000077"),
     BarrasDoTitulo("6339", "1234" "09" "00000000077" "0998877" "0"), "000000077", "9"},
};

class BoletoC6Rendimento : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletoc6rendimento"};
};

TEST_P(BoletoC6Rendimento, TituloRemessaERetorno) {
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

  // The printed boleto, read back by independent readers.
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), 400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 77, 79), "633");
  EXPECT_EQ(Pos(r[1], 394, 400), "0000002");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno400(r, k.nossoRetorno, k.carteiraRetorno);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, "00000000077", "toRetornoLiquidado"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoC6Rendimento, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoC6RendimentoErros : public CaixaPreta {};

TEST_F(BoletoC6RendimentoErros, RecusasDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=999\r\n") + "\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=633\r\nCNAB=0\r\n") + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO240.REM)"),
            Erro("Remessa CNAB240 não disponível para o RENDIMENTO"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO240.REM"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
