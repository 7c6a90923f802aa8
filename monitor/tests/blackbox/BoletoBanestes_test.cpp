// The BOLETO family over TCP with the Banestes layout (021): nosso número,
// barcode and typeable line against values composed here from the bank's
// check-digit rules, the barcode in the PDF read by zbarimg, the CNAB 240
// remittance file's records, and a return built from that file read back.

#include <chrono>
#include <filesystem>
#include <string>

#include "NFeSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Weights alternate 2 and 1 from the right, and a two-digit product counts as the sum of its
// digits. "021900001" gives 2+9+2+2 = 15, so the digit is 5; the outer % 10 turns 10 into 0 when
// the sum is already a multiple of ten.
int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

// Modulo 11 with weights 2 up to 13 from the right, remainders 0 and 1
// giving 0; the second digit is taken over the number and the first.
std::string DigitosNossoNumero(const std::string& nosso) {
  auto digito = [](const std::string& s) {
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
      soma += (*it - '0') * peso;
      peso = peso == 13 ? 2 : peso + 1;
    }
    // A remainder of 0 or 1 would give 11 or 10, which don't fit in one digit.
    return soma % 11 < 2 ? 0 : 11 - soma % 11;
  };
  // For "00001234" the sum is 8+9+8+5 = 30, remainder 8, so the first digit is 3. "000012343" then
  // sums to 46, remainder 2, giving 9, and the result is "39".
  const std::string d1 = std::to_string(digito(nosso));
  return d1 + std::to_string(digito(nosso + d1));
}

// Nosso número, account, modality and "021", then a modulo-10 digit over
// alternating weights 2 and 1 and a modulo-11 digit over 7 down to 2; a
// remainder of 1 moves the first digit on.
std::string CampoLivre(const std::string& nosso, const std::string& conta) {
  // Eight digits of number and eleven of account make 23 here, so the two check digits complete
  // the 25 of the free field. The weights below are indexed from the left and rely on these
  // lengths: the last digit must get weight 2 in both sums.
  const std::string base = nosso + conta + "4" + "021";
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    const int p = (base[i] - '0') * (i % 2 == 0 ? 2 : 1);
    soma += p > 9 ? p - 9 : p;
  }
  int d1 = (10 - soma % 10) % 10;
  // The first digit has weight 2 in this sum, so raising it turns remainder 1 into 3, or into 5
  // when 9 wraps to 0. A second pass therefore always returns. The title used here needs one pass:
  // its sums are 60 and 249, giving 0 and then 4.
  for (;;) {
    const std::string texto = base + std::to_string(d1);
    soma = 0;
    for (size_t i = 0; i < texto.size(); ++i) soma += (texto[i] - '0') * (7 - static_cast<int>(i % 6));
    if (soma % 11 != 1) return texto + std::to_string(soma % 11 == 0 ? 0 : 11 - soma % 11);
    d1 = (d1 + 1) % 10;
  }
}

// Expects the value as ten digits of cents and a free field of 25, so that 43 digits become 44
// once the general digit is inserted at the fifth position.
std::string Barras(std::chrono::year_month_day vencimento, const std::string& valor10, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(vencimento) - sys_days(year{2000} / July / 3)).count();
  // The factor runs from 1000 to 9999 and then starts again. 20/03/2026 is day 9391, and 9391 %
  // 9000 + 1000 = 1391.
  const std::string semDigito = "0219" + std::to_string(dias % 9000 + 1000) + valor10 + livre;
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  // The subtraction yields 1 to 11, and 10 and 11 are written as 1.
  return semDigito.substr(0, 4) + static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d)) + semDigito.substr(4);
}

// Reorders the 44 barcode digits: bank, currency and the free field go into three fields, each
// closed by its own modulo-10 digit, followed by the general digit, the factor and the value. The
// general digit has to be computed beforehand, as it is copied from the barcode.
std::string LinhaDigitavel(const std::string& b) {
  const auto campo = [](const std::string& c) {
    const std::string d = c + std::to_string(Modulo10(c));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  return campo(b.substr(0, 4) + b.substr(19, 5)) + " " + campo(b.substr(24, 10)) + " " + campo(b.substr(34, 10)) +
         " " + b.substr(4, 1) + " " + b.substr(5, 14);
}

// Positions count from 1 and both ends are included, as in the CNAB layouts: 38 to 47 is ten
// characters.
std::string Em(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

// Overwrites in place from a position counted from 1. The line keeps its length only while the
// text ends within it.
void Por(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

class BoletoBanestes : public CaixaPreta {
 protected:
  static constexpr const char* kCedente =
      "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n"
      "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Vitoria\r\nUF=ES\r\nCEP=29000000\r\n"
      "[Conta]\r\nAgencia=123\r\nConta=12345678\r\nDigitoConta=9\r\n"
      "[Banco]\r\nNumero=21\r\nCNAB=0\r\n";
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF123\r\nCarteira=11\r\nNossoNumero=1234\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Vitoria\r\n"
      "Sacado.UF=ES\r\nSacado.CEP=29010000\r\n";


  // Repeats the number, account, due date and value of the INI texts above, padded to their
  // barcode widths, so they must change together. The account goes in without its digit 9.
  const std::string barras =
      Barras(std::chrono::year{2026} / 3 / 20, "0000123456", CampoLivre("00001234", "00012345678"));
  TToolSandbox box{"vero-boletobanestes"};
};

TEST_F(BoletoBanestes, TituloPDFRemessa240ERetorno) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  // The reply sent on connecting is taken first, so that later replies pair with their own
  // commands.
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + kCedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("00001234-" + DigitosNossoNumero("00001234")));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(LinhaDigitavel(barras)));

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulos.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulos.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Executar("qpdf --check '" + pdf + "'"), 0);
  // The first page is drawn as an image, so the reader judges the printed bars and not the PDF's
  // text.
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output, "I2/5:" + barras + "\n");

  // File header, batch header, segments P Q R S, batch and file trailers.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,CB.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/CB.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/CB.REM");
  std::vector<std::string> linhas;
  // Each record, the last included, must end in CR LF; the search moves past both characters.
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    ASSERT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), 240u) << "linha " << linhas.size();
    p = fim + 2;
  }
  ASSERT_EQ(linhas.size(), 8u);
  // "000003" is the file number given to GerarRemessa.
  EXPECT_EQ(Em(linhas[0], 1, 8) + Em(linhas[0], 158, 166), "02100000" "000003" "040");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Em(linhas[2 + i], 14, 14), std::string(1, "PQRS"[i]));
  const std::string& p = linhas[2];
  EXPECT_EQ(Em(p, 38, 47), "00001234" + DigitosNossoNumero("00001234"));
  EXPECT_EQ(Em(p, 78, 100), "20032026" "000000000123456");
  // Six records in the batch: its header, four segments and this trailer. Then one title and the
  // total in 17 digits of cents.
  EXPECT_EQ(Em(linhas[6], 18, 46), "000006" "000001" "00000000000123456");
  EXPECT_EQ(Em(linhas[7], 1, 8), "02199999");

  // A return of that title, liquidated.
  std::string h(240, ' ');
  Por(h, 1, "02100000");
  Por(h, 18, "2" "11222333000181");
  Por(h, 59, "000012345678");
  Por(h, 143, "2" "21032026");
  std::string lote(240, ' ');
  Por(lote, 1, "02100011T");
  std::string t(240, ' ');
  Por(t, 1, "02100013");
  Por(t, 14, "T 06");
  // Only the eight digits of the number are copied, without the two check digits that the
  // remittance holds at 46 and 47.
  Por(t, 38, Em(p, 38, 45));
  Por(t, 58, Em(p, 58, 58));
  // Document number, due date and value are adjacent in the return, so these 38 characters fill 59
  // to 96.
  Por(t, 59, Em(p, 63, 77) + Em(p, 78, 100));
  // Filled with zeros, so the amounts not set below read as zero.
  std::string u(240, '0');
  Por(u, 1, "02100013");
  Por(u, 14, "U 06");
  Por(u, 78, Em(p, 86, 100));
  Por(u, 138, "21032026");
  std::filesystem::create_directories(Home() + "ret");
  GravarArquivo(Home() + "ret/CB.RET", h + "\r\n" + lote + "\r\n" + t + "\r\n" + u + "\r\n");
  // The six characters "OK: \r\n" are cut off below before the INI text is searched.
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,CB.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "00001234") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO2", "NossoNumero"), "(ausente)") << lido;
  // Still one: the title read from the return does not add to the one included earlier.
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
