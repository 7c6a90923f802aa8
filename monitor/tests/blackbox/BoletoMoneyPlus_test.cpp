// The BOLETO family over TCP with MoneyPlus (bank 274), chosen by its number
// and by its index: assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the bank's
// rules, the PDF's barcode read by zbarimg and its line found by pdftotext;
// the remittance is refused without a file.
// A malformed bank section answers "ERRO: " and the program keeps serving.

#include <chrono>
#include <filesystem>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Bank 274 and currency, the general digit, the factor of 2026-03-20 and
// 250.00, then the free field.
std::string Barras(const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = "2749" + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  const int g = 11 - Resto11(semDigito, 9);
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

// Carteira 09 and the 11-digit number, weights 2 to 7, remainder 1 giving P.
std::string Digito(const std::string& nosso) {
  const int r = Resto11("09" + nosso, 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}

struct TCasoMoneyPlus {
  const char* nome;
  const char* banco;
};
void PrintTo(const TCasoMoneyPlus& caso, std::ostream* os) { *os << caso.nome; }

constexpr const char* kTitulo =
    "[Titulo1]\r\nCarteira=9\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\n"
    "ValorDocumento=250,00\r\nNumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=1234567"
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=0056789\r\nDigitoConta=0\r\n"
         "[Banco]\r\n" + banco;
}

// cobMoneyPlus is the type's ordinal 42.
const TCasoMoneyPlus kCasos[] = {
    {"Numero274", "Numero=274\r\nCNAB=1\r\n"},
    {"Indice42", "IndiceVozu=42\r\nCNAB=0\r\n"},
};

class BoletoMoneyPlus : public CaixaPreta, public ::testing::WithParamInterface<TCasoMoneyPlus> {
 protected:
  TToolSandbox box{"vero-boletomoneyplus"};
};

TEST_P(BoletoMoneyPlus, TituloEPDF) {
  const TCasoMoneyPlus& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
  const std::string nosso = "00000000077";
  const std::string barras = Barras("1234" "09" + nosso + "0056789" "0");
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("09/" + nosso + "-" + Digito(nosso)));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(barras)), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + barras + "\n");

  // The remittance is refused, naming the title, and no file is left.
  std::filesystem::create_directories(Home() + "rem");
  const std::string remessa = Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,MP.REM)");
  EXPECT_TRUE(remessa.starts_with("ERRO: ")) << remessa;
  EXPECT_NE(remessa.find(nosso), std::string::npos) << remessa;
  EXPECT_FALSE(std::filesystem::exists(Home() + "rem/MP.REM"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoMoneyPlus, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoMoneyPlus>& info) {
                           return std::string(info.param.nome);
                         });

class BoletoMoneyPlusErros : public CaixaPreta {};

TEST_F(BoletoMoneyPlusErros, SecaoDoBancoMalFormadaDaErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  auto pedir = [&](const std::string& comando) {
    c->Comando(comando);
    return c->Resposta(120000ms).value_or("(sem resposta)");
  };
  struct Caso {
    const char* banco;
    std::string erro;
  };
  for (const Caso& k : {Caso{"Numero=275\r\n", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 275"},
                        Caso{"IndiceVozu=99\r\n", "Valor inválido para a chave IndiceVozu: 99"}}) {
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Erro(k.erro)) << k.banco;
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("Numero=274\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
