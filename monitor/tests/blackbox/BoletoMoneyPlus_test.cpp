// The BOLETO family over TCP with MoneyPlus (bank 274), chosen by its number
// and by its index: assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the bank's
// rules, the PDF's barcode read by zbarimg and its line found by pdftotext;
// the remittance in each layout, read back as the bank's return.
// A malformed bank section answers "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Carteira 09 and the 11-digit number, weights 2 to 7, remainder 1 giving P.
std::string Digito(const std::string& nosso) { return DigitoModulo11ComP("09" + nosso); }

struct TCasoMoneyPlus {
  const char* nome;
  const char* banco;
  size_t largura;
};
void PrintTo(const TCasoMoneyPlus& caso, std::ostream* os) { *os << caso.nome; }

const std::string kTitulo = TituloINI("9");

std::string Cedente(const std::string& banco) {
  return CedenteINI("CodigoCedente=1234567\r\n", "Agencia=1234\r\nDigitoAgencia=5\r\nConta=0056789\r\nDigitoConta=0\r\n",
                    banco);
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
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  const std::string nosso = "00000000077";
  const std::string barras = BarrasDoTitulo("2749", "1234" "09" + nosso + "0056789" "0");
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("09/" + nosso + "-" + Digito(nosso)));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));

  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), barras));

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
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, nosso, ocorrencia));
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
  struct Caso {
    const char* banco;
    std::string erro;
  };
  for (const Caso& k : {Caso{"Numero=275\r\n", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 275"},
                        Caso{"IndiceVozu=99\r\n", "Valor inválido para a chave IndiceVozu: 99"}}) {
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Erro(k.erro)) << k.banco;
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=274\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
