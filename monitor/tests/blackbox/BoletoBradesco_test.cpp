// The BOLETO family over TCP with a real bank layout (Bradesco, 237): the
// assignor and a title from INI text, the PDF judged by qpdf, pdftotext and
// the barcode reader against a barcode composed here from the title's own
// values, the remittance file's line shape, a return of the CNAB index read
// back, a title whose INI fails kept out of the list and the remittance,
// and the PDF mailed to the local SMTP server.

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BoletoDados.h"
#include "NFeSefaz.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Modulo 10 of the typeable line's fields: weights 2,1 from the right,
// products above 9 summed digit by digit.
int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

// Modulo 11 with weights 2 to 7 from the right over carteira and nosso
// número: remainder 0 gives "0", 1 gives "P".
std::string DigitoNossoNumero(const std::string& base) {
  int soma = 0, peso = 2;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto == 0 ? "0" : resto == 1 ? "P" : std::to_string(11 - resto);
}

// The barcode of a Bradesco title from its parts: factor counted in days
// from 2000-07-03 (modulo 9000, plus 1000), amount in cents, and the free
// field agency + carteira + nosso número + account + "0".
std::string BarrasBradesco(std::chrono::year_month_day vencimento, long long centavos, const std::string& agencia,
                           const std::string& carteira, const std::string& nosso, const std::string& conta) {
  using namespace std::chrono;
  const long dias = (sys_days(vencimento) - sys_days(year{2000} / July / 3)).count();
  const std::string fator = std::to_string(dias % 9000 + 1000);
  std::string valor = std::to_string(centavos);
  valor.insert(0, 10 - valor.size(), '0');
  const std::string livre = agencia + carteira + nosso + conta + "0";
  const std::string semDigito = "2379" + fator + valor + livre;
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  const char dv = static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
  return semDigito.substr(0, 4) + dv + semDigito.substr(4);
}

std::string LinhaDigitavel(const std::string& b) {
  const std::string c1 = b.substr(0, 4) + b.substr(19, 5);
  const std::string c2 = b.substr(24, 10);
  const std::string c3 = b.substr(34, 10);
  const auto campo = [](const std::string& c) {
    const std::string d = c + std::to_string(Modulo10(c));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  return campo(c1) + " " + campo(c2) + " " + campo(c3) + " " + b.substr(4, 1) + " " + b.substr(5, 14);
}

class BoletoBradesco : public CaixaPreta {
 protected:
  static constexpr const char* kCedente = kCedenteBradesco;
  // The title with the payer's address for the mail commands.
  static inline const std::string kTitulo = std::string(kTituloBradesco) + "Sacado.Email=pagador@vero.test\r\n";

  std::string TextoPDF(const std::string& pdf) {
    return std::regex_replace(box.Run("pdftotext '" + pdf + "' -").output, std::regex("[ \t\r\n]+"), " ");
  }
  std::string BarrasLidas(const std::string& pdf) {
    box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
    return box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output;
  }
  // Configures the assignor and includes the title; the answers of both.
  std::unique_ptr<Cliente> Preparado(int porta) {
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (!c || !c->Resposta()) return nullptr;
    EXPECT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + kCedente + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));
    return c;
  }

  const std::string barras = BarrasBradesco(std::chrono::year{2026} / 3 / 20, 123456, "1420", "09", "00000000456", "0016910");
  TToolSandbox box{"vero-boletobradesco"};
};

TEST_F(BoletoBradesco, TituloPDFRemessaERetorno) {
  const int porta = IniTCP();
  std::filesystem::create_directories(Home() + "pdf");
  auto c = Preparado(porta);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("09/00000000456-" + DigitoNossoNumero("0900000000456")));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(LinhaDigitavel(barras)));

  // The PDF under a fixed name.
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulos.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulos.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Executar("qpdf --check '" + pdf + "'"), 0);
  const std::string texto = TextoPDF(pdf);
  EXPECT_NE(texto.find(LinhaDigitavel(barras)), std::string::npos) << texto;
  EXPECT_NE(texto.find("Pagador Vero"), std::string::npos) << texto;
  EXPECT_EQ(BarrasLidas(pdf), "I2/5:" + barras + "\n");

  // The remittance: header, one detail and trailer, 400 characters each.
  std::filesystem::create_directories(Home() + "rem");
  const std::string remessa = Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,1,CB0101.REM)");
  EXPECT_EQ(remessa, Ok("\r\nArquivo Gerado =" + Home() + "rem/CB0101.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/CB0101.REM");
  int linhas = 0;
  for (size_t p = 0; p < arquivo.size(); ++linhas) {
    const size_t fim = arquivo.find("\r\n", p);
    ASSERT_NE(fim, std::string::npos) << "linha " << linhas << " sem CR LF";
    EXPECT_EQ(fim - p, 400u) << "linha " << linhas;
    EXPECT_EQ(arquivo.substr(p, fim - p).find('\n'), std::string::npos) << "linha " << linhas;
    p = fim + 2;
  }
  EXPECT_EQ(linhas, 3);
  EXPECT_EQ(arquivo.substr(0, 19), "01REMESSA01COBRANCA");
  // The detail carries the title: nosso número and its digit, due date,
  // amount in cents.
  const std::string detalhe = arquivo.substr(402, 400);
  EXPECT_EQ(detalhe.substr(0, 1), "1");
  EXPECT_EQ(detalhe.substr(70, 12), "00000000456" + DigitoNossoNumero("0900000000456"));
  EXPECT_EQ(detalhe.substr(120, 6), "200326");
  EXPECT_EQ(detalhe.substr(126, 13), "0000000123456");
  EXPECT_EQ(arquivo.substr(804, 1), "9");

  // The index's Bradesco return replaces the list: seven titles.
  const std::string ret = std::string(VERO_TESTDATA_DIR) +
                          "/cnab/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret";
  std::filesystem::create_directories(Home() + "ret");
  std::filesystem::copy_file(ret, Home() + "ret/CB.RET");
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,CB.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_NE(lido.find("[TITULO7]"), std::string::npos) << lido;
  EXPECT_EQ(lido.find("[TITULO8]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "00000000009") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO2", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("7"));
  EXPECT_TRUE(std::filesystem::exists(Home() + "ret/Retorno.ini"));
  EXPECT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("0"));
}

// A title whose INI fails leaves the list: the remittance holds the good
// titles only, the one before it in the same text included.
TEST_F(BoletoBradesco, TituloQueFalhaNaoVaiParaARemessa) {
  const int porta = IniTCP();
  auto c = Preparado(porta);
  ASSERT_TRUE(c);
  const std::string dois = std::string(kTitulo) +
                           "[Titulo2]\r\nNumeroDocumento=NF124\r\nCarteira=09\r\nNossoNumero=457\r\n"
                           "Vencimento=20/03/2026\r\nValorDocumento=50,00\r\nSacado.NomeSacado=Pagador Dois\r\n"
                           "[Titulo3]\r\nNumeroDocumento=NF125\r\nCarteira=09\r\nNossoNumero=458\r\n"
                           "Vencimento=20/03/2026\r\nValorDocumento=12x,50\r\nSacado.NomeSacado=Pagador Tres\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + dois + "\")"),
            Erro("Valor inválido para a chave ValorDocumento: 12x,50"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("3"));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,1,CB0101.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/CB0101.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/CB0101.REM");
  // Header, three details, trailer; each detail's nosso número and amount.
  ASSERT_EQ(arquivo.size(), 5u * 402) << arquivo;
  struct Detalhe {
    const char *nosso, *valor;
  };
  const Detalhe esperados[] = {{"00000000456", "0000000123456"},
                               {"00000000456", "0000000123456"},
                               {"00000000457", "0000000005000"}};
  for (size_t i = 0; i < 3; ++i) {
    const std::string d = arquivo.substr((i + 1) * 402, 400);
    EXPECT_EQ(d.substr(0, 1), "1") << i;
    EXPECT_EQ(d.substr(70, 11), esperados[i].nosso) << i;
    EXPECT_EQ(d.substr(126, 13), esperados[i].valor) << i;
  }
  EXPECT_EQ(arquivo.find("00000000458"), std::string::npos);
  EXPECT_EQ(arquivo.find("PAGADOR TRES"), std::string::npos);
  EXPECT_EQ(arquivo.substr(4 * 402, 1), "9");
}

// An interest beyond the 13 digits of its remittance field is refused when
// the title is loaded, naming the key; the titles loaded before stay and
// the remittance is written.
TEST_F(BoletoBradesco, JurosForaDoCampoRecusadosNaCarga) {
  const int porta = IniTCP();
  auto c = Preparado(porta);
  ASSERT_TRUE(c);
  const std::string juros = "[Titulo1]\r\nNumeroDocumento=NF126\r\nCarteira=09\r\nNossoNumero=459\r\n"
                            "Vencimento=20/03/2026\r\nValorDocumento=50,00\r\nCodigoMoraJuros=1\r\n"
                            "ValorMoraJuros=-1e308\r\nSacado.NomeSacado=Pagador Juros\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + juros + "\")"),
            Erro("Valor fora do limite para a chave ValorMoraJuros: -1e308 (o campo comporta até 99999999999,99)"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,1,CB0102.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/CB0102.REM"));
  EXPECT_EQ(LerArquivo(Home() + "rem/CB0102.REM").size(), 3u * 402);
}

TEST_F(BoletoBradesco, PDFPorEmail) {
  vero::services::teste::ServidorSmtp smtp(home_, {});
  ASSERT_GT(smtp.Porta(), 0);
  const int porta = IniTCP("[Email]\r\nEndereco=cobranca@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                           "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[BOLETO]\r\nEmailAssuntoBoleto=Seu boleto\r\nEmailMensagemBoleto=Segue o boleto.\r\n");
  auto c = Preparado(porta);
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "BOLETO.EnviarEmail(cliente@vero.test)", 60000ms), Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp.Recebida(1));
  const auto env = nlohmann::json::parse(smtp.Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu boleto\n"), std::string::npos) << arvore;
  box.Write("extrair.py",
            "import email,sys\nm=email.message_from_binary_file(open(sys.argv[1],'rb'))\n"
            "for p in m.walk():\n  if p.get_content_type()=='application/pdf' or (p.get_filename() or '').endswith('.pdf'):\n"
            "    sys.stdout.buffer.write(p.get_payload(decode=True)); break\n");
  const std::string anexo = box.Run(std::string(VERO_PYTHON3) + " extrair.py '" + smtp.Eml(1).string() + "'").output;
  ASSERT_TRUE(anexo.starts_with("%PDF")) << arvore;
  box.Write("anexo.pdf", anexo);
  EXPECT_EQ(Executar("qpdf --check '" + box.Path("anexo.pdf") + "'"), 0);
  EXPECT_NE(TextoPDF(box.Path("anexo.pdf")).find(LinhaDigitavel(barras)), std::string::npos);
  EXPECT_EQ(BarrasLidas(box.Path("anexo.pdf")), "I2/5:" + barras + "\n");
  EXPECT_NE(arvore.find("Segue o boleto."), std::string::npos) << arvore;

  // Action "E" of the inclusion mails the list to the first payer.
  EXPECT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
  EXPECT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\",E)", 60000ms),
            Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp.Recebida(2));
  EXPECT_EQ(nlohmann::json::parse(smtp.Envelope(2))["rcpt_tos"], nlohmann::json({"pagador@vero.test"}));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
