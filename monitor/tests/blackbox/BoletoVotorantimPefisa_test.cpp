// The BOLETO family over TCP with Banco Votorantim (655) and Pefisa (174),
// each chosen by its number and by its index: assignor and title from INI
// text, the printed nosso número and the barcode against values composed
// here from the banks' rules, barcode and line judged by the external
// validator and read back from the PDF, the CNAB 400 remittance (Pefisa's
// detail 710 wide) checked at literal positions, and a return made from it
// read back. A CNAB 240 remittance, a return of another company and a
// malformed bank section answer "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Votorantim's return of the remittance: the assignor code at 27-36 of the
// header, each title "entry confirmed" (02) at 101-102 on 21/03/26, the
// carteira at 99-100, document, due date and amount moved to 117-165.
std::string RetornoVotorantim(const std::vector<std::string>& r) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) {
      Por(l, 1, "02RETORNO");
      Por(l, 27, "0000012345");
    } else if (i + 1 < r.size()) {
      Por(l, 99, "09" "02");
      Por(l, 111, "210326" + Pos(r[i], 78, 87));
      Por(l, 147, Pos(r[i], 88, 106));
      Por(l, 166, std::string(8, '0') + "01" + std::string(117, '0'));
      Por(l, 296, "220326");
    }
    texto += l + "\r\n";
  }
  return texto;
}

// Pefisa's return (400 wide) of the remittance: the account, its digit
// and the beneficiary code at 27-50 of the header, each title "entry
// confirmed" (02) at 109-110 with the nosso número at 71-80.
std::string RetornoPefisa(const std::vector<std::string>& r, const std::string& contaDigito) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l(400, ' ');
    if (i == 0) {
      l = r[0];
      Por(l, 1, "02RETORNO");
      Por(l, 27, contaDigito + "000000012345");
      Por(l, 95, "210326");
      Por(l, 109, "00042");
    } else if (i + 1 < r.size()) {
      Por(l, 1, "1" "02" "11222333000181");
      Por(l, 22, "009");
      Por(l, 38, Pos(r[i], 38, 62));
      Por(l, 71, Pos(r[i], 64, 73));
      Por(l, 109, "02" "210326" + Pos(r[i], 111, 120));
      Por(l, 147, Pos(r[i], 121, 139));
      Por(l, 166, "2370123" + std::string(120, '0'));
      Por(l, 296, "220326");
      Por(l, 319, std::string(10, '0'));
      Por(l, 395, Pos(r[i], 395, 400));
    } else {
      l = r[i];
    }
    texto += l + "\r\n";
  }
  return texto;
}

const std::string kTitulo = TituloINI("9", "4455");

std::string Cedente(const std::string& banco) {
  return CedenteINI("CodigoCedente=12345\r\nCONVENIO=1234567\r\nCODTRANSMISSAO=012345678901\r\n",
                    "Agencia=1234\r\nDigitoAgencia=5\r\nConta=1234567890\r\nDigitoConta=1\r\n", banco);
}

struct TPosicao {
  size_t linha;
  int de;
  std::string texto;
};

struct TCasoBanco {
  const char* nome;
  std::string banco;
  bool pdf;
  std::string nossoImpresso;
  std::string barras;
  std::vector<size_t> larguras;
  std::vector<TPosicao> posicoes;
  bool pefisa;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

const std::vector<TPosicao> kPosicoesVotorantim = {
    {0, 1, "01REMESSA01COBRANCA       " + std::string(20, ' ') + "CEDENTE VERO"},
    {0, 77, "655" "BANCO VOTORANTIM S/A"},
    {0, 390, "CL" "003" "000001"},
    // The detail keeps the case the caller gave.
    {1, 1, "1" "02" "11222333000181" "00" "0001234567" + std::string(8, ' ') + std::string(21, ' ') + "4455"},
    {1, 63, "0000000077" "009" "01" "0000004455" "200326" "0000000025000" "655" "01234" "01" "N" "010326"},
    {1, 196, "01" "00012345678909" "Pagador Vero" + std::string(28, ' ') + "Av Brasil 200"},
    {1, 369, "200326" "00" "0"},
    {1, 395, "000002"},
    {2, 1, "9" + std::string(393, ' ') + "000003"},
};

// Pefisa's digit: carteira and nosso número, weights 2 to 7; remainder 1 gives P.
const std::string kNossoPefisa = "0" "09" "0000000077" " " + DigitoModulo11ComP("09" "0000000077");
const std::vector<TPosicao> kPosicoesPefisa = {
    {0, 1, "01REMESSA01COBRANCA" + std::string(7, ' ') + "000000012345" + std::string(8, ' ') + "CEDENTE VERO"},
    {0, 77, "174"},
    {0, 387, "00000003" "000001"},
    {1, 1, "1" "02" "11222333000181" "012345678901" + std::string(8, ' ') + "SEU77"},
    {1, 63, "0" "0000000077" + DigitoModulo11ComP("09" "0000000077")},
    {1, 107, "09" "01" "4455      " "200326" "0000000025000"},
    {1, 148, "01" "N" "010326"},
    {1, 235, "PAGADOR VERO"},
    {1, 395, "000002" "02" "11222333000181" "CEDENTE VERO"},
    {2, 1, "9" + std::string(393, ' ') + "000003"},
};

// cobBancoVotorantim and cobBancoPefisa are the types' ordinals 51 and 52.
const TCasoBanco kCasos[] = {
    {"Votorantim655", "Numero=655\r\nCNAB=1\r\n", true, "000000077",
     BarrasDoTitulo("6559", "0001234567" "500" "0000000077" "00"), {400, 400, 400}, kPosicoesVotorantim, false},
    {"VotorantimIndice51", "IndiceVozu=51\r\nCNAB=1\r\n", false, "000000077",
     BarrasDoTitulo("6559", "0001234567" "500" "0000000077" "00"), {400, 400, 400}, kPosicoesVotorantim, false},
    {"Pefisa174", "Numero=174\r\nCNAB=1\r\n", true, kNossoPefisa,
     BarrasDoTitulo("1749", "000000012345" "0000000077" "09" "4"), {400, 710, 400}, kPosicoesPefisa, true},
    {"PefisaIndice52", "IndiceVozu=52\r\nCNAB=1\r\n", false, kNossoPefisa,
     BarrasDoTitulo("1749", "000000012345" "0000000077" "09" "4"), {400, 710, 400}, kPosicoesPefisa, true},
};

class BoletoVotorantimPefisa : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletovotorantimpefisa"};
};

TEST_P(BoletoVotorantimPefisa, TituloRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  ASSERT_NO_FATAL_FAILURE(JulgarBarras(box, k.barras));

  if (k.pdf) {
    ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));
  }

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = RegistrosCRLF(LerArquivo(Home() + "rem/BANCO.REM"));
  ASSERT_EQ(r.size(), k.larguras.size());
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), k.larguras[i]) << "linha " << i;
  for (const TPosicao& p : k.posicoes)
    EXPECT_EQ(Pos(r[p.linha], p.de, p.de + static_cast<int>(p.texto.size()) - 1), p.texto)
        << "linha " << p.linha << " posição " << p.de;

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary)
      << (k.pefisa ? RetornoPefisa(r, "01234567890" "1") : RetornoVotorantim(r));
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, "0000000077", "toRetornoRegistroConfirmado"));
  const std::string ini = lido.substr(6);
  EXPECT_EQ(ValorIni(ini, "TITULO1", "Carteira"), k.pefisa ? "09" : "009") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "Vencimento"), "20/03/2026") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "DataOcorrencia"), "21/03/2026") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "ValorDocumento"), "250") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "NumeroDocumento"), k.pefisa ? "4455      " : "0000004455") << lido;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoVotorantimPefisa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoVotorantimPefisaErros : public CaixaPreta {};

TEST_F(BoletoVotorantimPefisaErros, RecusasDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  std::filesystem::create_directories(Home() + "rem");
  struct Caso {
    const char* banco;
    std::string erro;
  };
  for (const Caso& k : {Caso{"Numero=174\r\nCNAB=0\r\n", "Não implementado CNAB240"},
                        Caso{"Numero=655\r\nCNAB=0\r\n", "CNAB 240 não implementado."}}) {
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok("")) << k.banco;
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO240.REM)"), Erro(k.erro)) << k.banco;
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO240.REM")) << k.banco;
    EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1")) << k.banco;
  }

  // Pefisa's return of another account is refused (the component empties
  // its list before the bank reads).
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=174\r\nCNAB=1\r\n") + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/OUTRA.RET", std::ios::binary)
      << RetornoPefisa(RegistrosCRLF(LerArquivo(Home() + "rem/BANCO.REM")), "01234567899" "1");
  EXPECT_EQ(Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,OUTRA.RET,0,1)"),
            Erro("Código da Empresa do arquivo inválido"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("0"));

  // A text with no section is taken for a file name; an unknown number or
  // index is refused by name.
  for (const Caso& k : {Caso{"sem secao nenhuma", "Arquivo: sem secao nenhuma não encontrado."},
                        Caso{"[Banco]\r\nNumero=656\r\n",
                             "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 656"},
                        Caso{"[Banco]\r\nIndiceVozu=99\r\n", "Valor inválido para a chave IndiceVozu: 99"}}) {
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + std::string(k.banco) + "\")"), Erro(k.erro)) << k.banco;
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("Numero=655\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
