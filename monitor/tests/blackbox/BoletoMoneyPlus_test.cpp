// The BOLETO family over TCP with MoneyPlus (bank 274), chosen by its number
// and by its index: assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the bank's
// rules, the PDF's barcode read by zbarimg and its line found by pdftotext;
// the remittance in each layout, read back as the bank's return.
// A malformed bank section answers "ERRO: " and the program keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>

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
  size_t largura;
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
    {"Numero274", "Numero=274\r\nCNAB=1\r\n", 400},
    {"Indice42", "IndiceVozu=42\r\nCNAB=0\r\n", 240},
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

  // The remittance, read back as the bank's answer: an entry confirmed in
  // CNAB 400 (branch, account and digit at 24-35), a settlement in CNAB 240.
  std::filesystem::create_directories(Home() + "rem");
  std::filesystem::create_directories(Home() + "ret");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,MP.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/MP.REM"));
  std::string retorno, ocorrencia;
  if (k.largura == 400) {
    const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/MP.REM"), 400);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Pos(r[0], 77, 79), "274");
    EXPECT_EQ(Pos(r[1], 1, 37), "1" + std::string(20, '0') + "009" "01234" "0056789" "0");
    EXPECT_EQ(Pos(r[1], 71, 82), nosso + Digito(nosso));
    EXPECT_EQ(Pos(r[1], 109, 139), "01" "NF77      " "200326" "0000000025000");
    EXPECT_EQ(Pos(r[1], 395, 400), "000002");
    for (size_t i = 0; i < r.size(); ++i) {
      std::string l = r[i];
      if (i == 0) Por(l, 1, "02RETORNO");
      if (i == 1) {
        Por(l, 2, "02" "11222333000181" "000000" "1234" "0056789" "0");
        Por(l, 109, "02" "210326" + Pos(r[1], 111, 120));
        Por(l, 147, Pos(r[1], 121, 139));
        Por(l, 166, std::string(127, '0'));
      }
      retorno += l + "\r\n";
    }
    ocorrencia = "toRetornoRegistroConfirmado";
  } else {
    const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/MP.REM"), 240);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(Pos(r[2], 1, 17), "27400013" "00001" "P 01");
    EXPECT_EQ(Pos(r[2], 38, 57), "009" "00000" + nosso + Digito(nosso));
    EXPECT_EQ(Pos(r[3], 9, 14), "00002Q");
    EXPECT_EQ(Pos(r[4], 9, 14), "00003R");
    EXPECT_EQ(Pos(r[5], 18, 23), "000005");
    retorno = Retorno240(r);
    ocorrencia = "toRetornoLiquidado";
  }
  std::ofstream(Home() + "ret/MP.RET", std::ios::binary) << retorno;
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,MP.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), nosso) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), ocorrencia) << lido;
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
