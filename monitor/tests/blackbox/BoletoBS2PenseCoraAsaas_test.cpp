// The BOLETO family over TCP with Pense Bank (Banco do Brasil's files,
// chosen by its index only), Cora (403) and Asaas (461): assignor and title
// from INI text, the printed nosso número and the barcode against values
// composed here from the banks' rules, the PDF's barcode read by zbarimg
// and its line found by pdftotext, then Pense Bank's remittance read back
// as a return while Cora and Asaas refuse every file. A malformed bank
// section answers "ERRO: " and the program keeps serving.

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
  // The factor counts days from 03/07/2000, runs from 1000 to 9999 and then starts over at 1000.
  // For 20/03/2026 the count is 9391, its remainder by 9000 is 391, and the factor is 1391.
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  // The value goes in as ten digits of cents. The free field must bring 25 digits, so that 4 + 4 +
  // 10 + 25 make 43 before the general digit.
  const std::string semDigito = bancoMoeda + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  // Remainders 0 and 1 give 11 and 10, too wide for one place, and become 1 below; a remainder of
  // 4 gives 7.
  const int g = 11 - Resto11(semDigito, 9);
  // The digit becomes the fifth character, after bank and currency, and completes the 44.
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

// Section name and Carteira are left out: the test puts both in front, since the carteira changes
// with the bank.
constexpr const char* kTitulo =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\nValorDocumento=250,00\r\n"
    "NumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

// extra adds keys to [Cedente], conta fills [Conta] and banco closes the text. A piece that isn't
// empty must end in a line break, or its last key would run into what follows.
std::string Cedente(const std::string& extra, const std::string& conta, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n" + extra +
         "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\n" + conta + "[Banco]\r\n" + banco;
}

struct TCasoBanco {
  // Also the suffix of the test's name, so it must be unique and use only characters GoogleTest
  // accepts there.
  const char* nome;
  std::string dados;
  std::string carteira;
  std::string nossoImpresso;
  std::string barras;
  // Empty when the bank writes files; else the refusal of the remittance.
  std::string recusa;
};
// GoogleTest finds this through the argument's type, so it must stay in that type's namespace;
// without it a failure would show the case as raw bytes.
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

// Pense Bank joins the seven-digit Convenio to the number in ten digits, Cora puts the CNPJ's
// first eight digits before the same ten, and Asaas prints nine digits alone. Each free field ends
// in the carteira and totals 25, as in Cora's 5 + 8 + 10 + 2.
const TCasoBanco kCasos[] = {
    // Pense Bank is the type's ordinal 48: bank number 1 selects Banco do Brasil.
    {"PenseBank240",
     Cedente("Convenio=1234567\r\nModalidade=19\r\n",
             "Agencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n", "IndiceVozu=48\r\nCNAB=0\r\n"),
     "17", "00012345670000000077", Barras("0019", "000000" "1234567" "0000000077" "17"), ""},
    {"Cora",
     Cedente("", "Agencia=0001\r\nDigitoAgencia=1\r\nConta=1234567\r\nDigitoConta=8\r\n", "Numero=403\r\nCNAB=1\r\n"),
     "01", "112223330000000077", Barras("4039", "00000" "11222333" "0000000077" "01"),
     "ESSE METODO TVozuBancoCora Remessa 400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
    // No branch digit: the bank issues none.
    {"Asaas",
     Cedente("", "Agencia=0001\r\nConta=0012345\r\nDigitoConta=6\r\n", "Numero=461\r\nCNAB=0\r\n"), "09",
     "000000077", Barras("4619", "111" "00000000000" "000000077" "09"),
     "ESSE METODO TVozuBancoAsaas Remessa CNAB240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
};

class BoletoBS2PenseCoraAsaas : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletopensecora"};
};

TEST_P(BoletoBS2PenseCoraAsaas, TituloPDFRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  // The program speaks first on a new connection. This reply must be consumed here, or later
  // answers would be matched to the wrong command.
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.dados + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"[Titulo1]\r\nCarteira=" + k.carteira + "\r\n" + kTitulo + "\")"),
            Ok(""));
  // Commands count titles from 0, while the return read below names its first section TITULO1.
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(k.barras)), std::string::npos) << texto;
  // The prefix is zbarimg's name for Interleaved 2 of 5, the symbology of the printed bars.
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + k.barras + "\n");

  std::filesystem::create_directories(Home() + "rem");
  const std::string remessa = Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)");
  if (!k.recusa.empty()) {
    EXPECT_EQ(remessa, Erro(k.recusa));
    // A refused remittance must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO.REM"));
    // Still serving, the title kept.
    EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
    return;
  }
  ASSERT_EQ(remessa, Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), 240);
  ASSERT_EQ(r.size(), 7u);
  // The bank section gave only the index 48 and no Numero, so 001 here shows which bank the index
  // selected.
  EXPECT_EQ(Pos(r[0], 1, 3), "001");

  std::filesystem::create_directories(Home() + "ret");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program is asked to read it.
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno240(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  // The six characters dropped are "OK: " and the line break. The number comes back in its ten
  // digits, without the Convenio that the printed form carries.
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoBS2PenseCoraAsaas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

// No parameter here: the test walks its own table over a single connection, which is how it shows
// that one error doesn't spoil the next command.
class BoletoBS2PenseCoraAsaasErros : public CaixaPreta {};

TEST_F(BoletoBS2PenseCoraAsaasErros, RetornoRecusadoESecaoMalFormadaDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string conta = "Agencia=0001\r\nDigitoAgencia=1\r\nConta=1234567\r\nDigitoConta=8\r\n";
  std::filesystem::create_directories(Home() + "ret");
  std::string r400 = "02RETORNO01COBRANCA";
  r400.resize(400, ' ');
  // Columns count from 1: the 400-column header carries the bank's number in 77 to 79, while the
  // 240-column one below starts with it.
  Por(r400, 77, "403");
  std::string r240 = "46100000";
  r240.resize(240, ' ');
  // In a CNAB 240 file header, column 143 tells a return (2) from a remittance (1).
  Por(r240, 143, "2");
  std::ofstream(Home() + "ret/CORA.RET", std::ios::binary) << r400 + "\r\n";
  std::ofstream(Home() + "ret/ASAAS.RET", std::ios::binary) << r240 + "\r\n";
  // An empty comando means that ConfigurarDados itself must fail with erro; otherwise the
  // configuration is accepted and the command must fail.
  struct Caso {
    const char* banco;
    const char* comando;
    std::string erro;
  };
  // Neither bank's section has a CNAB key, yet the refusals name 400 for Cora and CNAB240 for
  // Asaas, in line with each file's record length.
  const Caso casos[] = {
      {"Numero=403\r\n", "BOLETO.LerRetorno(%sret,CORA.RET,0,1)",
       "ESSE METODO TVozuBancoCora Retorno 400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {"Numero=461\r\n", "BOLETO.LerRetorno(%sret,ASAAS.RET,0,1)",
       "ESSE METODO TVozuBancoAsaas Retorno CNAB240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {"Numero=998\r\n", "", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 998"},
      {"IndiceVozu=250\r\n", "", "Valor inválido para a chave IndiceVozu: 250"},
  };
  for (const Caso& k : casos) {
    const std::string dados = Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("", conta, k.banco) + "\")");
    if (std::string(k.comando).empty()) {
      EXPECT_EQ(dados, Erro(k.erro)) << k.banco;
    } else {
      ASSERT_EQ(dados, Ok("")) << k.banco;
      std::string comando = k.comando;
      // Home() ends in a slash, so "%sret" becomes the folder made above. A command without the
      // placeholder would make replace throw.
      comando.replace(comando.find("%s"), 2, Home());
      EXPECT_EQ(Pedir(*c, comando), Erro(k.erro)) << k.banco;
    }
    // Still serving: an assignor of a built bank is taken right after.
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("", conta, "Numero=403\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
