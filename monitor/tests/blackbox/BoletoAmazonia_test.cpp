// The BOLETO family over TCP with the Banco da Amazônia layout (003): the
// assignor and a title from INI text, nosso número and barcode against
// values composed here from the rules, the barcode read back from the PDF
// by zbarimg, and CNAB 240 remittances under the bank's own file names,
// one file each, with CNAB 400 refused.

#include <chrono>
#include <filesystem>
#include <regex>

#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// First 11 characters weighed 7, 8, 9, 2 ... 9 from the left: remainder 0
// gives "0", 1 gives "X", else 11 minus it.
std::string DigitoNossoNumero(const std::string& texto16) {
  const int pesos[11] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (int i = 0; i < 11; ++i) soma += (texto16[static_cast<size_t>(i)] - '0') * pesos[i];
  const int resto = soma % 11;
  return resto == 0 ? "0" : resto == 1 ? "X" : std::to_string(11 - resto);
}

// Bank, currency, check digit, factor (days from 2000-07-03 modulo 9000
// plus 1000), amount in cents and the free field: branch, its digit,
// agreement, the 16-digit nosso número and "8".
std::string Barras(std::chrono::year_month_day vencimento, long long centavos, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(vencimento) - sys_days(year{2000} / July / 3)).count();
  std::string valor = std::to_string(centavos);
  valor.insert(0, 10 - valor.size(), '0');
  const std::string semDigito = "0039" + std::to_string(dias % 9000 + 1000) + valor + livre;
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return semDigito.substr(0, 4) + static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d)) + semDigito.substr(4);
}

class BoletoAmazonia : public CaixaPreta {
 protected:
  static std::string Cedente(int cnab) {
    return "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=12345\r\n"
           "CONVENIO=1234\r\n"
           "[Banco]\r\nNumero=3\r\nCNAB=" +
           std::to_string(cnab) +
           "\r\n"
           "[Conta]\r\nAgencia=123\r\nDigitoAgencia=4\r\nConta=12345\r\nDigitoConta=6\r\n";
  }
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF123\r\nCarteira=2\r\nNossoNumero=1234567890\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Belem\r\n"
      "Sacado.UF=PA\r\nSacado.CEP=66010000\r\n";


  TToolSandbox box{"vero-boletoamazonia"};
};

TEST_F(BoletoAmazonia, TituloPDFERemessas) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(0) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));

  const std::string nosso = "0000001234567890";
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(nosso + "." + DigitoNossoNumero(nosso)));
  const std::string barras = Barras(std::chrono::year{2026} / 3 / 20, 123456, "123" "4" "1234" + nosso + "8");
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(box.Run("qpdf --check '" + pdf + "'").exitCode, 0);
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output, "I2/5:" + barras + "\n");

  // Two remittances without a name: each under the bank's name with the
  // next counter, the first left as it was.
  const std::string pasta = Home() + "rem";
  std::filesystem::create_directories(pasta);
  const std::regex nome("OK: \r\nArquivo Gerado =" + pasta + "/VAN_AMZ[0-9]{8}0000012345_CNAB240REM\\.00([12])\x03");
  std::smatch m;
  for (const char* contador : {"1", "2"}) {
    const std::string resposta = Pedir(*c, "BOLETO.GerarRemessa(" + pasta + "," + contador + ",)");
    ASSERT_TRUE(std::regex_match(resposta, m, nome)) << resposta;
    EXPECT_EQ(m[1].str(), contador);
  }
  int arquivos = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    ++arquivos;
    const std::string texto = LerArquivo(entrada.path().string());
    ASSERT_EQ(texto.size(), 7u * 242u) << entrada.path();
    for (size_t p = 0; p < texto.size(); p += 242) EXPECT_EQ(texto.substr(p + 240, 2), "\r\n") << entrada.path();
    // Remittance number in the header, the title's segment P in line 3.
    const std::string numero = entrada.path().extension() == ".001" ? "000001" : "000002";
    EXPECT_EQ(texto.substr(157, 6), numero) << entrada.path();
    const std::string p = texto.substr(2 * 242, 240);
    EXPECT_EQ(p.substr(13, 1), "P");
    // Nosso número and digit keep their first seven characters there.
    EXPECT_EQ(p.substr(37, 20), "1234567" + std::string(13, ' '));
    EXPECT_EQ(p.substr(77, 8), "20032026");
    EXPECT_EQ(p.substr(85, 15), "000000000123456");
  }
  EXPECT_EQ(arquivos, 2);

  // CNAB 400 is refused and writes nothing.
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(1) + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + pasta + ",3,)"), Erro("CNAB 400 não implementado."));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 2);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
