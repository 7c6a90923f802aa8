// The BOLETO family over TCP with Banco Inter (077, CNAB 400): assignor and
// title from INI text, the barcode against one composed here from the
// bank's rules, the printed boleto read by zbarimg and pdftotext, a
// remittance under the bank's own file name and a return read back. An
// unknown bank index answers "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// The free field: branch, carteira, code, number and its modulo-10 digit
// over branch, carteira and number.
std::string BarrasInter() {
  const std::string nosso = "0001" "110" "0000000077";
  return BarrasDoTitulo("0779", "0001" "110" "1234567" "0000000077" + std::to_string(Modulo10(nosso)));
}

const std::string kCedente = CedenteINI("CodigoCedente=1234567\r\n",
                                        "Agencia=0001\r\nDigitoAgencia=9\r\nConta=12345606\r\nDigitoConta=0\r\n",
                                        "CNAB=1\r\n");

const std::string kTitulo = TituloINI("110");

class BoletoInter : public CaixaPreta {
 protected:
  vero::testsupport::TToolSandbox box{"vero-boletointer"};
};

TEST_F(BoletoInter, TituloRemessaERetorno) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + kCedente + "Numero=77\r\n\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  const std::string barras = BarrasInter();
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));
  const std::string nossoImpresso = "00019/110/0000000077-" + std::to_string(Modulo10("0001" "110" "0000000077"));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(nossoImpresso));

  // The printed boleto: its barcode read back, its line, nosso número,
  // beneficiary (branch, branch digit and account without its digit) and
  // payment place as printed.
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), barras,
                                      {nossoImpresso, "00019/012345606", "Pagavel em qualquer banco até o vencimento."}));

  // The name the user gives is replaced by the bank's.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,MEU.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/CI400_001_0000003.rem"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/CI400_001_0000003.rem"), 400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 77, 79), "077");
  EXPECT_EQ(Pos(r[1], 90, 100), "0000000077" + std::to_string(Modulo10("0001" "110" "0000000077")));

  // The return at the bank's places: settled (06) on 21/03/26.
  std::string d = r[1];
  Por(d, 71, "0000000077");
  Por(d, 87, "110" "06" "210326" "NF77      ");
  Por(d, 119, "200326" "0000000025000");
  Por(d, 160, "0000000025000" "220326");
  std::string h = r[0];
  Por(h, 1, "02RETORNO");
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/INTER.RET", std::ios::binary) << h + "\r\n" + d + "\r\n" + r[2] + "\r\n";
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,INTER.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, "0000000077", "toRetornoLiquidado"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));

  // An unknown index is refused and Inter is taken right after.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + kCedente + "IndiceVozu=99\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 99"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + kCedente + "Numero=77\r\n\")"), Ok(""));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
