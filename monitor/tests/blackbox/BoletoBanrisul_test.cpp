// The BOLETO family over TCP with the Banrisul layout (041): assignor and
// title from INI text, nosso número and barcode against values composed
// here from the bank's rules, the PDF's barcode read by zbarimg, a CNAB 240
// remittance with its records numbered by the trailer, and the CNAB index's
// Banrisul return read back.

#include <chrono>
#include <filesystem>
#include <regex>

#include "NFeSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// The bank's two control digits: modulo 10 (weights 2, 1 from the right,
// products above 9 less 9), then modulo 11 (weights 2 to 7) over the text
// and the first digit, whose remainder 1 raises the first digit.
std::string DigitosControle(const std::string& base) {
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    const int p = (base[base.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
    soma += p > 9 ? p - 9 : p;
  }
  int d1 = (10 - soma % 10) % 10;
  for (;;) {
    const std::string s = base + std::to_string(d1);
    int soma11 = 0;
    for (size_t i = 0; i < s.size(); ++i) soma11 += (s[s.size() - 1 - i] - '0') * static_cast<int>(2 + i % 6);
    if (soma11 % 11 == 1) {
      d1 = (d1 + 1) % 10;
      continue;
    }
    return std::to_string(d1) + std::to_string(soma11 % 11 == 0 ? 0 : 11 - soma11 % 11);
  }
}

// A title due after 2025-02-22, when the factor started again at 1000;
// free field: assignor issues (2), 1, branch, code, nosso número, 40, digits.
std::string BarrasBanrisul(std::chrono::year_month_day vencimento, long long centavos) {
  using namespace std::chrono;
  const long fator = (sys_days(vencimento) - sys_days(year{2025} / February / 22)).count() + 1000;
  std::string valor = std::to_string(centavos);
  valor.insert(0, 10 - valor.size(), '0');
  const std::string livre = "21" "1102" "9000150" "00009274" "40";
  const std::string semDigito = "0419" + std::to_string(fator) + valor + livre + DigitosControle(livre);
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return semDigito.substr(0, 4) + static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d)) + semDigito.substr(4);
}

class BoletoBanrisul : public CaixaPreta {
 protected:
  static constexpr const char* kCedente =
      "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=900015046\r\n"
      "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Porto Alegre\r\nUF=RS\r\nCEP=90000000\r\n"
      "[Conta]\r\nAgencia=1102\r\nConta=900015046\r\nDigitoConta=7\r\n"
      "[Banco]\r\nNumero=041\r\nCNAB=0\r\n";
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF123\r\nCarteira=1\r\nNossoNumero=9274\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Canoas\r\n"
      "Sacado.UF=RS\r\nSacado.CEP=92000000\r\n";


  const std::string barras = BarrasBanrisul(std::chrono::year{2026} / 3 / 20, 123456);
  TToolSandbox box{"vero-boletobanrisul"};
};

TEST_F(BoletoBanrisul, TituloPDFRemessa240ERetorno) {
  const int porta = IniTCP();
  // The index's return names an assignor of its own.
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[BOLETO]\r\nLerCedenteRetorno=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + kCedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("00009274." + DigitosControle("00009274")));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));

  // The barcode printed on the PDF, read back by an independent reader.
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Executar("qpdf --check '" + pdf + "'"), 0);
  const std::string texto =
      std::regex_replace(box.Run("pdftotext '" + pdf + "' -").output, std::regex("[ \t\r\n]+"), " ");
  EXPECT_NE(texto.find("1102/9000150-46"), std::string::npos) << texto;
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output, "I2/5:" + barras + "\n");

  // CNAB 240: headers, P and Q numbered 1 and 2, the trailers' counts.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,RS0301.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/RS0301.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/RS0301.REM");
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    ASSERT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), 240u) << "linha " << linhas.size();
    p = fim + 2;
  }
  ASSERT_EQ(linhas.size(), 6u);
  EXPECT_EQ(linhas[0].substr(157, 6), "000003");
  EXPECT_EQ(linhas[2].substr(0, 14), "0410001300001P");
  EXPECT_EQ(linhas[2].substr(37, 10), "00009274" + DigitosControle("00009274"));
  EXPECT_EQ(linhas[2].substr(85, 15), "000000000123456");
  EXPECT_EQ(linhas[3].substr(0, 14), "0410001300002Q");
  EXPECT_EQ(linhas[4].substr(0, 29), "04100015" + std::string(9, ' ') + "000004" "000001");
  EXPECT_EQ(linhas[4].substr(29, 17), "00000000000123456");
  EXPECT_EQ(linhas[5].substr(0, 29), "04199999" + std::string(9, ' ') + "000001" "000006");

  // The index's Banrisul return (CNAB 400) replaces the list.
  std::filesystem::create_directories(Home() + "ret");
  std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) +
                                 "/cnab/eduardokum+laravel-boleto/tests/Retorno/files/cnab400/banrisul.ret",
                             Home() + "ret/BANRISUL.RET");
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANRISUL.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000001") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoRegistroConfirmado") << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
