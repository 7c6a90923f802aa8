// The BOLETO family over TCP with Caixa's layout (104): the assignor and a
// title from INI text, nosso número, barcode and typeable line against
// values composed here from the title, the PDF's barcode read back by the
// barcode reader, the CNAB 240 remittance's shape, and a return of the
// CNAB index read against the same assignor.

#include <chrono>
#include <filesystem>
#include <regex>

#include "NFeSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Modulo 11 with weights 2 to 9 from the right; 11 minus the rest, 10 and
// 11 written as 0.
std::string DigitoCaixa(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return std::to_string(d > 9 ? 0 : d);
}

int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

// Barcode of a Caixa title: factor from 2000-07-03 (modulo 9000, plus
// 1000), amount in cents, and the free field of the beneficiary code with
// its digit and the 17-digit nosso número spread around it.
std::string BarrasCaixa(std::chrono::year_month_day vencimento, long long centavos, const std::string& codigo,
                        const std::string& nossoNumero17) {
  using namespace std::chrono;
  const long dias = (sys_days(vencimento) - sys_days(year{2000} / July / 3)).count();
  const std::string fator = std::to_string(dias % 9000 + 1000);
  std::string valor = std::to_string(centavos);
  valor.insert(0, 10 - valor.size(), '0');
  const std::string& n = nossoNumero17;
  std::string livre = codigo + DigitoCaixa(codigo) + n.substr(2, 3) + n[0] + n.substr(5, 3) + n[1] + n.substr(8);
  livre += DigitoCaixa(livre);
  const std::string corpo = "1049" + fator + valor + livre;
  int soma = 0, peso = 2;
  for (auto it = corpo.rbegin(); it != corpo.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  const char dv = static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
  return corpo.substr(0, 4) + dv + corpo.substr(4);
}

std::string LinhaDigitavel(const std::string& b) {
  const auto campo = [](const std::string& c) {
    const std::string d = c + std::to_string(Modulo10(c));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  return campo(b.substr(0, 4) + b.substr(19, 5)) + " " + campo(b.substr(24, 10)) + " " + campo(b.substr(34, 10)) +
         " " + b.substr(4, 1) + " " + b.substr(5, 14);
}

class BoletoCaixa : public CaixaPreta {
 protected:
  // The assignor of the index's Caixa return R2100095: tax number, branch
  // and the code its header gives as account and digit.
  static constexpr const char* kCedente =
      "[Cedente]\r\nNome=Maria da Conceicao\r\nCNPJCPF=05667963000167\r\nTipoInscricao=1\r\nCodigoCedente=52634\r\n"
      "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Brasilia\r\nUF=DF\r\nCEP=70040010\r\n"
      "[Conta]\r\nAgencia=00667\r\nDigitoAgencia=0\r\nConta=52634\r\nDigitoConta=4\r\n"
      "[Banco]\r\nNumero=104\r\nCNAB=0\r\n";
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=RG\r\nNossoNumero=1234\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Asa Sul\r\nSacado.Cidade=Brasilia\r\n"
      "Sacado.UF=DF\r\nSacado.CEP=70200000\r\n";


  const std::string nossoNumero = "14000000000001234";
  const std::string barras = BarrasCaixa(std::chrono::year{2026} / 3 / 20, 123456, "052634", nossoNumero);
  TToolSandbox box{"vero-boletocaixa"};
};

TEST_F(BoletoCaixa, TituloPDFRemessaERetorno) {
  const int porta = IniTCP();
  std::filesystem::create_directories(Home() + "pdf");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + kCedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(nossoNumero + "-" + DigitoCaixa(nossoNumero)));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(LinhaDigitavel(barras)));

  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Executar("qpdf --check '" + pdf + "'"), 0);
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output, "I2/5:" + barras + "\n");
  const std::string texto =
      std::regex_replace(box.Run("pdftotext '" + pdf + "' -").output, std::regex("[ \t\r\n]+"), " ");
  EXPECT_NE(texto.find("Preferencialmente nas Casas Lotéricas"), std::string::npos) << texto;

  // CNAB 240: file and lot headers, P, Q and R, lot and file trailers.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,CX0101.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/CX0101.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/CX0101.REM");
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    ASSERT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), 240u) << "linha " << linhas.size();
    p = fim + 2;
  }
  ASSERT_EQ(linhas.size(), 7u);
  EXPECT_EQ(linhas[0].substr(0, 8) + linhas[0].substr(157, 9), "10400000000003050");
  EXPECT_EQ(linhas[2].substr(13, 1) + linhas[2].substr(40, 17), "P" + nossoNumero);
  EXPECT_EQ(linhas[2].substr(77, 23), "20032026000000000123456");
  EXPECT_EQ(linhas[3].substr(13, 1) + linhas[4].substr(13, 1), "QR");
  EXPECT_EQ(linhas[5].substr(17, 12), "000005000001");
  EXPECT_EQ(linhas[6].substr(23, 6), "000007");

  // The index's return of this assignor replaces the list.
  const std::string ret = std::string(VERO_TESTDATA_DIR) + "/cnab/openboleto+OpenCnabPHP/samples/R2100095.RET";
  std::filesystem::create_directories(Home() + "ret");
  std::filesystem::copy_file(ret, Home() + "ret/CX.RET");
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,CX.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_NE(lido.find("[TITULO36]"), std::string::npos) << lido;
  EXPECT_EQ(lido.find("[TITULO37]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "000000000085923") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("36"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
