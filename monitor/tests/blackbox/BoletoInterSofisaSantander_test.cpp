// The BOLETO family over TCP with Banco Inter (077, CNAB 400): assignor and
// title from INI text, the barcode against one composed here from the
// bank's rules, the printed boleto read by zbarimg and pdftotext, a
// remittance under the bank's own file name and a return read back. An
// unknown bank index answers "ERRO: " and the program keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// Bank and currency, the general digit, the factor of 2026-03-20 and
// 250.00, then the free field: branch, carteira, code, number and its
// modulo-10 digit over branch, carteira and number.
std::string BarrasInter() {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string nosso = "0001" "110" "0000000077";
  const std::string livre = "0001" "110" "1234567" "0000000077" + std::to_string(Modulo10(nosso));
  const std::string semDigito = "0779" + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  const int g = 11 - Resto11(semDigito, 9);
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

const std::string kCedente =
    "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=1234567\r\n"
    "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\nCEP=13000000\r\n"
    "[Conta]\r\nAgencia=0001\r\nDigitoAgencia=9\r\nConta=12345606\r\nDigitoConta=0\r\n[Banco]\r\nCNAB=1\r\n";

const std::string kTitulo =
    "[Titulo1]\r\nCarteira=110\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\n"
    "Vencimento=20/03/2026\r\nValorDocumento=250,00\r\nNumeroDocumento=NF77\r\nSeuNumero=SEU77\r\n"
    "NossoNumero=77\r\nEspecie=DM\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\n"
    "Sacado.Pessoa=0\r\nSacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\n"
    "Sacado.Cidade=Campinas\r\nSacado.UF=SP\r\nSacado.CEP=13010000\r\n";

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
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  for (const std::string& impresso :
       {Linha(barras), nossoImpresso, std::string("00019/012345606"),
        std::string("Pagavel em qualquer banco até o vencimento.")})
    EXPECT_NE(texto.find(impresso), std::string::npos) << impresso << "\n" << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + barras + "\n");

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
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));

  // An unknown index is refused and Inter is taken right after.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + kCedente + "IndiceVozu=99\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 99"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + kCedente + "Numero=77\r\n\")"), Ok(""));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
