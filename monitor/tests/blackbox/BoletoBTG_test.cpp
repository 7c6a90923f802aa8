// The BOLETO family over TCP with BTG Pactual (208): assignor and title from
// INI text, the printed nosso número and the barcode against values composed
// here from the bank's rules, the barcode and line passed by the independent
// validator, the PDF's barcode read by zbarimg and its line found by
// pdftotext, the refused CNAB 400 remittance with nothing written, the CNAB
// 240 remittance and a return made from it read back. An unknown
// bank number answers "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

const std::string kTitulo = TituloINI("1");

std::string Cedente(const std::string& banco) {
  return CedenteINI("CodigoCedente=998877\r\n", "Agencia=1234\r\nConta=1234567\r\n", banco);
}

struct TCasoBTG {
  const char* nome;
  std::string banco;
  std::string nossoImpresso;
  std::string barras;
  std::string erroRemessa;
};
void PrintTo(const TCasoBTG& caso, std::ostream* os) { *os << caso.nome; }

const TCasoBTG kCasos[] = {
    // The digit over carteira and number, weights 2 to 7, remainder 1 giving P.
    {"BTGPactual400", "Numero=208\r\nCNAB=1\r\n", "001/00000000077-" + DigitoModulo11ComP("01" "00000000077"),
     BarrasDoTitulo("2089", "1234" "01" "00000000077" "1234567" "0"), "Não permitido para o layout CNAB400 deste banco."},
};

class BoletoBTG : public CaixaPreta, public ::testing::WithParamInterface<TCasoBTG> {
 protected:
  TToolSandbox box{"vero-boletobtg"};
};

TEST_P(BoletoBTG, TituloJulgadoERemessaRecusada) {
  const TCasoBTG& k = GetParam();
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
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras, {k.nossoImpresso}));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BTG.REM)"), Erro(k.erroRemessa));
  EXPECT_TRUE(std::filesystem::is_empty(Home() + "rem"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoBTG, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBTG>& info) { return std::string(info.param.nome); });

class BoletoBTGErros : public CaixaPreta {};

TEST_F(BoletoBTGErros, NumeroDeBancoDesconhecidoDaErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=999\r\n") + "\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=208\r\n") + "\")"), Ok(""));
}

TEST_F(BoletoBTGErros, Remessa240ERetornoLidoDeVolta) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=208\r\nCNAB=0\r\n") + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BTG.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BTG.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BTG.REM"), 240);
  // Headers, segments P and Q, trailers.
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Pos(r[2], 1, 17), "2080001300001P 01");
  EXPECT_EQ(Pos(r[2], 38, 57), "00000000077         ");
  EXPECT_EQ(Pos(r[4], 18, 46), "000004" "000000" "00000000000025000");
  EXPECT_EQ(Pos(r[5], 18, 29), "000001" "000006");

  // The bank's answer: the entry confirmed (02) in segment T, its date in U.
  std::string h = r[0], t(240, ' '), u(240, ' ');
  h[142] = '2';
  t.replace(0, 17, "2080001300001T 02");
  t.replace(37, 11, Pos(r[2], 38, 48));
  t.replace(57, 2, "01");
  t.replace(73, 23, "20032026" "000000000025000");
  t.replace(198, 25, std::string(25, '0'));
  u.replace(0, 17, "2080001300002U 02");
  u.replace(17, 120, std::string(120, '0'));
  u.replace(137, 16, "05032026" "00000000");
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BTG.RET", std::ios::binary)
      << h + "\r\n" + r[1] + "\r\n" + t + "\r\n" + u + "\r\n" + r[4] + "\r\n" + r[5] + "\r\n";
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BTG.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, "00000000077", "toRetornoRegistroConfirmado"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
