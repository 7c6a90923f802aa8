// The BOLETO family over TCP with Banco Original (212, CNAB 400): assignor
// and title from INI text, the printed nosso número and the barcode against
// values composed here from the bank's rules, the barcode and line judged by
// the external validator and read back from the printed PDF, a remittance,
// and a return made from it read back. A title without nosso número, a CNAB
// 240 remittance and an unknown bank answer "ERRO: " and the program keeps
// serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Bank and currency, the general digit, the factor of 2026-03-20 and
// 250.00, then branch, carteira, operation, nosso número and its digit.
std::string Barras(const std::string& nosso10) {
  return BarrasDoTitulo("2129",
                        "0001" "001" "1234567" + nosso10 + std::to_string(Modulo10("0001" "001" + nosso10)));
}

// A CNAB 400 return of the remittance: each title simple (1 at 108),
// settled (06) on 21/03/26, credited on 22/03/26.
std::string Retorno400(const std::vector<std::string>& r) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) Por(l, 1, "02RETORNO");
    if (i > 0 && i + 1 < r.size() && l[0] == '1') {
      const std::string remessa = r[i];
      Por(l, 108, "1" "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
      Por(l, 378, std::string(6, '0'));
      Por(l, 386, "220326");
    }
    texto += l + "\r\n";
  }
  return texto;
}

std::string Titulo(const std::string& nosso) {
  return "[Titulo1]\r\nCarteira=1\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\n"
         "Vencimento=20/03/2026\r\nValorDocumento=250,00\r\nNumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=" +
         nosso +
         "\r\nEspecie=DM\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
         "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
         "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";
}

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=778899"
         "\r\nOperacao=1234567\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\n"
         "UF=SP\r\nCEP=13000000\r\n[Conta]\r\nAgencia=1\r\nDigitoAgencia=9\r\nConta=123456\r\nDigitoConta=7\r\n"
         "[Banco]\r\n" +
         banco;
}

struct TCasoBanco {
  const char* nome;
  std::string banco;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

const TCasoBanco kCasos[] = {
    {"Original400", "Numero=212\r\nCNAB=1\r\n"},
    // The same bank chosen by its index.
    {"Original400Indice", "IndiceVozu=50\r\nCNAB=1\r\n"},
};

class BoletoOriginal : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletooriginal"};
};

TEST_P(BoletoOriginal, TituloRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const std::string barras = Barras("0000000077");
  // The program's own setting gives the assignor its operation.
  const int porta = IniTCP("[BOLETO]\r\nCodigoOperacao=1234567\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + Titulo("77") + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"),
            Ok("00019/001/0000000077-" + std::to_string(Modulo10("0001" "001" "0000000077"))));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  const auto veredito = box.Run("node '" + juiz + "/validar.js' " + barras + " '" + Linha(barras) + "'");
  EXPECT_EQ(veredito.output, "ok\nok\n");

  // The printed boleto, read back by independent readers.
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(barras)), std::string::npos) << texto;
  EXPECT_NE(texto.find("Pagavel em qualquer banco até o vencimento."), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + barras + "\n");

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), 400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 27, 46), "090000191234567     ");
  EXPECT_EQ(Pos(r[0], 77, 94), "212BANCO ORIGINAL ");
  EXPECT_EQ(Pos(r[1], 63, 72), "0000000077");
  EXPECT_EQ(Pos(r[1], 109, 110), "01");
  EXPECT_EQ(Pos(r[1], 395, 400), "000002");
  EXPECT_EQ(Pos(r[2], 395, 400), "000003");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno400(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "DescricaoTipoOcorrencia"), "06-Liquidação Normal") << lido;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoOriginal, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoOriginalErros : public CaixaPreta {};

TEST_F(BoletoOriginalErros, RecusasDaoErroEOProgramaSegue) {
  const int porta = IniTCP("[BOLETO]\r\nCodigoOperacao=1234567\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=999\r\n") + "\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=212\r\nCNAB=0\r\n") + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + Titulo("0") + "\")"), Ok(""));
  // The barcode look-up answers for the title; printing names the fault.
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Erro("Título de Indice 0 não encontrado na Lista!"));
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Erro("Banco ORIGINAL:: Nosso Número não Informado"));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO240.REM)"),
            Erro("Remessa CNAB240 não disponível para o ORIGINAL"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO240.REM"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
