// The BOLETO family over TCP with BS2 (218), Vortx (310) and Credisan (089),
// the banks that number their own remittance files: assignor and title from
// INI text, the printed nosso número and the barcode against values composed
// here from the banks' rules and judged by the npm validator, the PDF's
// barcode read by zbarimg and its line found by pdftotext, two remittances
// named by the banks' counters in the test's folder, the first read back as
// the bank's return. CNAB 240 answers "ERRO: " and the program keeps serving.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Today as the program writes it in file names.
std::string Hoje(const char* formato) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[16];
  std::strftime(texto, sizeof texto, formato, &local);
  return texto;
}

// The barcode of 2026-03-20 and 250.00 with the free field; the general
// digit by the standard rule, or Vortx's (weights 9 to 2, the remainder
// itself, 10 giving 0).
std::string Barras(const std::string& bancoMoeda, const std::string& livre, bool restoProprio = false) {
  std::string barras = BarrasDoTitulo(bancoMoeda, livre);
  if (restoProprio) {
    const std::string sem = barras.substr(0, 4) + barras.substr(5);
    int soma = 0, peso = 9;
    for (auto it = sem.rbegin(); it != sem.rend(); ++it) {
      soma += (*it - '0') * peso;
      peso = peso == 2 ? 9 : peso - 1;
    }
    barras[4] = static_cast<char>('0' + (soma % 11 == 10 ? 0 : soma % 11));
  }
  return barras;
}

constexpr const char* kTitulo =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\nValorDocumento=250,00\r\n"
    "NumeroDocumento=77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=1234567\r\n"
         "CODTRANSMISSAO=12345\r\nCONVENIO=99\r\nMODALIDADE=1\r\nLogradouro=Rua das Flores\r\nNumero=10\r\n"
         "Bairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\nCEP=13000000\r\n[Conta]\r\nAgencia=0123\r\n"
         "DigitoAgencia=4\r\nConta=4567\r\nDigitoConta=8\r\n[Banco]\r\n" + banco;
}

// A return detail from a remittance detail.
using TRetornoDoDetalhe = std::function<void(const std::string& remessa, std::string& retorno)>;

struct TCasoBanco {
  const char* nome;
  std::string banco;
  std::string titulo;
  std::string nossoImpresso;
  std::string barras;
  // The counter's first two names of the day.
  std::string arquivo1, arquivo2;
  // The return header's changes, then each detail's.
  TRetornoDoDetalhe cabecalho, detalhe;
  std::string nossoLido, ocorrencia;
  std::string recusa240;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

// The settlement of 21/03/2026 at the places the standard return keeps.
void LiquidadoPadrao(const std::string& r, std::string& l) {
  Por(l, 109, "06" "210326" + Pos(r, 111, 120));
  Por(l, 147, Pos(r, 121, 139));
  Por(l, 166, std::string(88, '0'));
  Por(l, 254, Pos(r, 127, 139) + std::string(26, '0'));
  Por(l, 296, "210326");
}

const TCasoBanco kCasos[] = {
    // 00000000077: 7x2 + 7x3 = 35, rest 2, digit 9; printed without the first digit.
    {"BS2", "Numero=218\r\nCNAB=1\r\n", "Carteira=1\r\n", "0000000077" "9",
     Barras("2189", "001" "0001234567" "0000000077" "9" "8"), "BS2_REM_" + Hoje("%d%m%Y") + "_00.rem",
     "BS2_REM_" + Hoje("%d%m%Y") + "_01.rem", [](const std::string&, std::string&) {},
     [](const std::string& r, std::string& l) {
       Por(l, 81, std::string(80, ' '));
       Por(l, 108, Pos(r, 108, 109) + "02" "21032026" + Pos(r, 35, 44));
       Por(l, 130, std::string(16, ' '));
       Por(l, 146, Pos(r, 122, 142));
       Por(l, 175, "0" + std::string(77, ' ') + Pos(r, 130, 142));
     },
     "00000000779", "toRetornoRegistroConfirmado", "Não permitido para o layout deste banco."},
    // 77: 7x9 + 7x8 = 119, rest 9.
    {"Vortx", "Numero=310\r\nCNAB=1\r\n", "Carteira=1\r\nCodigoMoraJuros=0\r\n", "00000000077-9",
     Barras("3109", "0123" "0000045678" "00000000077", true), "CVX" + Hoje("%d%m%y") + "000004567" "01.REM",
     "CVX" + Hoje("%d%m%y") + "000004567" "02.REM", [](const std::string&, std::string&) {}, LiquidadoPadrao,
     "00000000077", "toRetornoLiquidado", "CNAB240 não permitido para o layout deste banco."},
    // 0000077: 7x9 + 7x8 = 119, the remainder 9 itself. The bank takes
    // interest code 2 only.
    {"Credisan", "Numero=89\r\nCNAB=1\r\n", "Carteira=1\r\nCodigoMulta=1\r\nCodigoMora=2\r\n", "01 / 0000077-9",
     Barras("0899", "1" "0123" "01" "0004567" "00000077" "001"), "0000045678" + Hoje("%d%m%Y") + ".REM",
     "0000045678" + Hoje("%d%m%Y") + "01.REM",
     [](const std::string&, std::string&) {}, LiquidadoPadrao, "00000000077",
     "toRetornoLiquidado", "Não permitido para o layout deste banco."},
};

class BoletoBS2VortxCredisan : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletocontadores"};
};

TEST_P(BoletoBS2VortxCredisan, TituloPDFRemessasNumeradasERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"[Titulo1]\r\n" + k.titulo + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  EXPECT_EQ(box.Run("node '" + juiz + "/validar.js' " + k.barras + " '" + Linha(k.barras) + "'").output, "ok\nok\n");

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(k.barras)), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + k.barras + "\n");

  // Two remittances with no name: the bank's counter names them.
  const std::string rem = Home() + "rem";
  std::filesystem::create_directories(rem);
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + rem + ",3)"), Ok("\r\nArquivo Gerado =" + rem + "/" + k.arquivo1));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + rem + ",4)"), Ok("\r\nArquivo Gerado =" + rem + "/" + k.arquivo2));
  ASSERT_TRUE(std::filesystem::exists(rem + "/" + k.arquivo2));
  const std::vector<std::string> r = Registros(LerArquivo(rem + "/" + k.arquivo1), 400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 1, 11), "01REMESSA01");
  EXPECT_EQ(Pos(r[0], 77, 79), std::string(k.nome) == "BS2" ? "218" : std::string(k.nome) == "Vortx" ? "310" : "089");
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");
  EXPECT_EQ(Pos(r[2], 395, 400), "000003");

  std::string retorno;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) {
      Por(l, 1, "02RETORNO");
      k.cabecalho(r[i], l);
    }
    if (i == 1) k.detalhe(r[i], l);
    retorno += l + "\r\n";
  }
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << retorno;
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), k.nossoLido) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), k.ocorrencia) << lido;

  // CNAB 240 is refused before anything is written; the program goes on.
  const std::string banco240 = std::regex_replace(k.banco, std::regex("CNAB=1"), "CNAB=0");
  ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(banco240) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"[Titulo1]\r\n" + k.titulo + kTitulo + "\")"), Ok(""));
  const std::string rem240 = Home() + "rem240";
  std::filesystem::create_directories(rem240);
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + rem240 + ",5,B.REM)"), Erro(k.recusa240));
  EXPECT_FALSE(std::filesystem::exists(rem240 + "/B.REM"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoBS2VortxCredisan, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::monitor::caixapreta
