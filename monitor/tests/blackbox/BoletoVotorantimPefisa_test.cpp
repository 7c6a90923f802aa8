// The BOLETO family over TCP with Banco Votorantim (655) and Pefisa (174),
// each chosen by its number and by its index: assignor and title from INI
// text, the printed nosso número and the barcode against values composed
// here from the banks' rules, barcode and line judged by the external
// validator and read back from the PDF, the CNAB 400 remittance (Pefisa's
// detail 710 wide) checked at literal positions, and a return made from it
// read back. A CNAB 240 remittance, a return of another company and a
// malformed bank section answer "ERRO: " and the program keeps serving.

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

// Pefisa: carteira and nosso número, weights 2 to 7; remainder 1 gives P.
std::string DigitoPefisa(const std::string& base) {
  const int r = Resto11(base, 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}

// The records of a file, each ended by CR LF, whatever their widths.
std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    EXPECT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    if (fim == std::string::npos) break;
    linhas.push_back(arquivo.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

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

constexpr const char* kTitulo =
    "[Titulo1]\r\nCarteira=9\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\n"
    "ValorDocumento=250,00\r\nNumeroDocumento=4455\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=12345\r\n"
         "CONVENIO=1234567\r\nCODTRANSMISSAO=012345678901\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\n"
         "Bairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\nCEP=13000000\r\n"
         "[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=1234567890\r\nDigitoConta=1\r\n[Banco]\r\n" +
         banco;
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

const std::string kNossoPefisa = "0" "09" "0000000077" " " + DigitoPefisa("09" "0000000077");
const std::vector<TPosicao> kPosicoesPefisa = {
    {0, 1, "01REMESSA01COBRANCA" + std::string(7, ' ') + "000000012345" + std::string(8, ' ') + "CEDENTE VERO"},
    {0, 77, "174"},
    {0, 387, "00000003" "000001"},
    {1, 1, "1" "02" "11222333000181" "012345678901" + std::string(8, ' ') + "SEU77"},
    {1, 63, "0" "0000000077" + DigitoPefisa("09" "0000000077")},
    {1, 107, "09" "01" "4455      " "200326" "0000000025000"},
    {1, 148, "01" "N" "010326"},
    {1, 235, "PAGADOR VERO"},
    {1, 395, "000002" "02" "11222333000181" "CEDENTE VERO"},
    {2, 1, "9" + std::string(393, ' ') + "000003"},
};

// cobBancoVotorantim and cobBancoPefisa are the types' ordinals 51 and 52.
const TCasoBanco kCasos[] = {
    {"Votorantim655", "Numero=655\r\nCNAB=1\r\n", true, "000000077",
     Barras("6559", "0001234567" "500" "0000000077" "00"), {400, 400, 400}, kPosicoesVotorantim, false},
    {"VotorantimIndice51", "IndiceVozu=51\r\nCNAB=1\r\n", false, "000000077",
     Barras("6559", "0001234567" "500" "0000000077" "00"), {400, 400, 400}, kPosicoesVotorantim, false},
    {"Pefisa174", "Numero=174\r\nCNAB=1\r\n", true, kNossoPefisa,
     Barras("1749", "000000012345" "0000000077" "09" "4"), {400, 710, 400}, kPosicoesPefisa, true},
    {"PefisaIndice52", "IndiceVozu=52\r\nCNAB=1\r\n", false, kNossoPefisa,
     Barras("1749", "000000012345" "0000000077" "09" "4"), {400, 710, 400}, kPosicoesPefisa, true},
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
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  EXPECT_EQ(box.Run("node '" + juiz + "/validar.js' " + k.barras + " '" + Linha(k.barras) + "'").output, "ok\nok\n");

  if (k.pdf) {
    std::filesystem::create_directories(Home() + "pdf");
    EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
    const std::string pdf = Home() + "pdf/titulo.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texto = TextoDoPDF(box, pdf);
    EXPECT_NE(texto.find(Linha(k.barras)), std::string::npos) << texto;
    EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + k.barras + "\n");
  }

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Linhas(LerArquivo(Home() + "rem/BANCO.REM"));
  ASSERT_EQ(r.size(), k.larguras.size());
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), k.larguras[i]) << "linha " << i;
  for (const TPosicao& p : k.posicoes)
    EXPECT_EQ(Pos(r[p.linha], p.de, p.de + static_cast<int>(p.texto.size()) - 1), p.texto)
        << "linha " << p.linha << " posição " << p.de;

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary)
      << (k.pefisa ? RetornoPefisa(r, "01234567890" "1") : RetornoVotorantim(r));
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  const std::string ini = lido.substr(6);
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "CodTipoOcorrencia"), "toRetornoRegistroConfirmado") << lido;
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
    ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTitulo) + "\")"), Ok(""));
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
      << RetornoPefisa(Linhas(LerArquivo(Home() + "rem/BANCO.REM")), "01234567899" "1");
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
