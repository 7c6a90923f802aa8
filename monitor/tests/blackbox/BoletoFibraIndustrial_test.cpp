// The BOLETO family over TCP with Banco Fibra (224) and Banco Industrial do
// Brasil (604), CNAB 400: assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the banks' rules,
// the barcode and line judged by the external validator, the printed boleto
// read by zbarimg and pdftotext, a remittance, and a return made from it
// read back. A CNAB 240 remittance and an unknown bank answer "ERRO: " and
// the program keeps serving.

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

// Both banks: modulo 10 over branch, carteira and nosso número.
const std::string kDigito = std::to_string(Modulo10("1234" "110" "0000000077"));
// No operation is configured: its seven positions are zeros.
const std::string kLivre = "1234" "110" "0000000" "0000000077" + kDigito;

// A CNAB 400 return of the remittance: each title settled (06, which Fibra
// reads at 90-91 and Industrial do Brasil at 109-110) on 21/03/26.
std::string Retorno400(const std::vector<std::string>& r) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) Por(l, 1, "02RETORNO");
    if (i > 0 && i + 1 < r.size()) {
      const std::string remessa = r[i];
      Por(l, 90, "06");
      Por(l, 109, "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
      Por(l, 378, std::string(8, '0'));
      Por(l, 386, "220326");
    }
    texto += l + "\r\n";
  }
  return texto;
}

constexpr const char* kTitulo =
    "[Titulo1]\r\nCarteira=110\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\n"
    "ValorDocumento=250,00\r\nNumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=4455"
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\n"
         "UF=SP\r\nCEP=13000000\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=998877\r\nDigitoConta=1\r\n"
         "[Banco]\r\n" +
         banco;
}

struct TCasoBanco {
  const char* nome;
  std::string banco;
  std::string numero;
  std::string nossoImpresso;
  std::string barras;
  size_t registros;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

const TCasoBanco kCasos[] = {
    {"Fibra400", "Numero=224\r\nCNAB=1\r\n", "224", "110/0000000077-" + kDigito, Barras("2249", kLivre), 3},
    // The same bank chosen by its index.
    {"Fibra400Indice", "IndiceVozu=53\r\nCNAB=1\r\n", "224", "110/0000000077-" + kDigito, Barras("2249", kLivre), 3},
    {"IndustrialBrasil400", "Numero=604\r\nCNAB=1\r\n", "604", "12345/110/0000000077-" + kDigito,
     Barras("6049", kLivre), 3},
};

class BoletoFibraIndustrial : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletofibraindustrial"};
};

TEST_P(BoletoFibraIndustrial, TituloRemessaERetorno) {
  const TCasoBanco& k = GetParam();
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

  // The printed boleto: zbarimg reads the barcode, pdftotext the line and
  // the nosso número as printed.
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
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), 400);
  ASSERT_EQ(r.size(), k.registros);
  EXPECT_EQ(Pos(r[0], 77, 79), k.numero);
  EXPECT_EQ(Pos(r[1], 63, 73), "0000000077" + kDigito);
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno400(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoFibraIndustrial, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoFibraIndustrialErros : public CaixaPreta {};

TEST_F(BoletoFibraIndustrialErros, RecusasDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=999\r\n") + "\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  std::filesystem::create_directories(Home() + "rem");
  const struct {
    const char* banco;
    const char* erro;
  } recusas[] = {
      {"Numero=224\r\nCNAB=0\r\n", "Não implementado CNAB240"},
      {"Numero=604\r\nCNAB=0\r\n", "Remessa CNAB240 não disponível para o BCO INDUSTRIAL"},
  };
  for (const auto& r : recusas) {
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(r.banco) + "\")"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO240.REM)"), Erro(r.erro)) << r.banco;
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO240.REM"));
  }
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
