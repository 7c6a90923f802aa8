// The BOLETO family over TCP with BTG Pactual (208): assignor and title from
// INI text, the printed nosso número and the barcode against values composed
// here from the bank's rules, the barcode and line passed by the independent
// validator, the PDF's barcode read by zbarimg and its line found by
// pdftotext, the refused CNAB 400 remittance with nothing written, the CNAB
// 240 remittance and a return made from it read back. An unknown
// bank number answers "ERRO: " and the program keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Bank and currency, the general digit, the factor of 2026-03-20 and
// 250.00, then the free field.
std::string Barras(const std::string& bancoMoeda, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = bancoMoeda + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  const int g = 11 - Resto11(semDigito, 9);
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

// Carteira and number, weights 2 to 7, remainder 1 giving P.
std::string DigitoBTG(const std::string& carteiraENumero) {
  const int r = Resto11(carteiraENumero, 7);
  return r == 1 ? "P" : std::to_string(r < 2 ? 0 : 11 - r);
}

constexpr const char* kTitulo =
    "[Titulo1]\r\nCarteira=1\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\n"
    "ValorDocumento=250,00\r\nNumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=998877"
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\nAgencia=1234\r\nConta=1234567\r\n[Banco]\r\n" + banco;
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
    {"BTGPactual400", "Numero=208\r\nCNAB=1\r\n", "001/00000000077-" + DigitoBTG("01" "00000000077"),
     Barras("2089", "1234" "01" "00000000077" "1234567" "0"), "Não permitido para o layout CNAB400 deste banco."},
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
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  const auto veredito = box.Run("node '" + juiz + "/validar.js' " + k.barras + " '" + Linha(k.barras) + "'");
  EXPECT_EQ(veredito.output, "ok\nok\n");

  // The printed boleto, read back by independent readers.
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(k.barras)), std::string::npos) << texto;
  EXPECT_NE(texto.find(k.nossoImpresso), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + k.barras + "\n");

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
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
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
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "00000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoRegistroConfirmado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
