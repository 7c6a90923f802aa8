// The BOLETO family over TCP with the layouts on Bradesco's (Athena, chosen
// by its index only; QI SCD 329; UY3 457; BOCOM BBM, 107 as the
// correspondent) and with Sulcredi (322): assignor and title from INI text,
// the printed nosso número and the barcode against values composed here
// from the banks' rules and judged by the validator, one PDF per bank whose
// barcode zbarimg reads and whose line pdftotext finds, the remittance in
// each layout read back as the bank's return, and the layouts each bank
// refuses answering "ERRO: " while the program keeps serving.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

const std::string kNosso = "00000000077";

// Bradesco's digit: carteira 09 and the number, weights 2 to 7, rest 1
// giving P.
std::string DigitoBradesco() { return DigitoModulo11ComP("09" + kNosso); }
// Branch, carteira, number, account and "0".
const std::string kLivreBradesco = "1234" "09" + kNosso + "0056789" "0";

// Sulcredi's twenty digits: agreement in 7, "9", the number and a modulo-10
// digit over the nineteen.
const std::string kBaseSulcredi = "0000123" "9" + kNosso;
std::string NossoSulcredi() { return kBaseSulcredi + std::to_string(Modulo10(kBaseSulcredi)); }

std::string Hoje(const char* formato) {
  const std::time_t agora = std::time(nullptr);
  std::tm hoje{};
  localtime_r(&agora, &hoje);
  char texto[16];
  std::strftime(texto, sizeof texto, formato, &hoje);
  return texto;
}

const std::string kTitulo = TituloINI("9");

std::string CedenteBradesco(const std::string& banco) {
  return CedenteINI("CodigoCedente=1234567\r\n", "Agencia=1234\r\nDigitoAgencia=5\r\nConta=0056789\r\nDigitoConta=0\r\n",
                 banco);
}
std::string CedenteSulcredi(const std::string& banco) {
  return CedenteINI("Convenio=123\r\n", "Agencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n", banco);
}

// A CNAB 400 return of the remittance: the bank's number in the header,
// each title settled (06) on 21/03/26.
std::string Retorno400(const std::vector<std::string>& r, const std::string& banco,
                       const std::vector<std::pair<int, std::string>>& detalhe) {
  return Retorno400Liquidado(
      r, [&](std::string& h) { Por(h, 77, banco); },
      [&](std::string& l, const std::string&) {
        for (const auto& [de, campo] : detalhe) Por(l, de, campo);
        Por(l, 296, "220326");
      });
}

// Sulcredi's segment T carries the eleven-digit number at 42-52.
std::string RetornoSulcredi(const std::vector<std::string>& r) {
  std::string texto = Retorno240(r);
  for (size_t p = 0; p < texto.size(); p += 242)
    if (texto.substr(p + 13, 1) == "T") texto.replace(p + 41, 11, kNosso);
  return texto;
}

// Fields of the remittance: record (0 the header), first position, text.
using TCampos = std::vector<std::tuple<size_t, int, std::string>>;

struct TCasoBanco {
  const char* nome;
  std::string dados;
  std::string nossoImpresso;
  std::string barras;
  // The one row of each bank that prints its boleto, and a text its PDF
  // shows besides the line.
  bool pdf;
  std::string textoPDF;
  // Empty when the layout writes the remittance; else its refusal.
  std::string recusa;
  size_t largura = 0, registros = 0;
  TCampos campos = {};
  std::function<std::string(const std::vector<std::string>&)> retorno = {};
  // Keys the row adds to the title.
  std::string titulo = "";
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

std::vector<TCasoBanco> Casos() {
  const std::string barras237 = BarrasDoTitulo("2379", kLivreBradesco);
  const std::string impresso = "09/" + kNosso + "-" + DigitoBradesco();
  auto retorno400 = [](const std::string& banco, std::vector<std::pair<int, std::string>> detalhe = {}) {
    return [banco, detalhe](const std::vector<std::string>& r) { return Retorno400(r, banco, detalhe); };
  };
  return {
      // Athena is the type's ordinal 56: bank number 237 selects Bradesco.
      {"Athena400", CedenteBradesco("IndiceVozu=56\r\nCNAB=1\r\n"), impresso, barras237, true, "", "", 400, 3,
       {{0, 1, "01REMESSA01COBRANCA" + std::string(7, ' ') + std::string(13, '0') + "1234567CEDENTE VERO"},
        {0, 77, "000ATHENABANCO    " + Hoje("%d%m%y") + std::string(7, ' ') + " MX0000003"},
        {0, 395, "000001"},
        {1, 1, "1"},
        {1, 21, std::string(17, '0')},
        {1, 71, kNosso + DigitoBradesco()},
        {1, 395, "000002"},
        {2, 1, "9"}},
       // Its return is Bradesco's: the bank's number and the assignor the
       // remittance left out.
       retorno400("237", {{21, "0" "009" "01234" "0056789" "0"}})},
      {"Athena240", CedenteBradesco("IndiceVozu=56\r\nCNAB=0\r\n"), impresso, barras237, false, "", "", 240, 6,
       {{0, 1, "237"}, {2, 1, "23700013"}, {2, 14, "P"}, {2, 38, "009" "00000" + kNosso + DigitoBradesco()}},
       Retorno240},
      {"QITech400", CedenteBradesco("Numero=329\r\nCNAB=1\r\n"), impresso, BarrasDoTitulo("3299", kLivreBradesco), true,
       "Pagável preferencialmente na QI SCD", "", 400, 3,
       {{0, 77, "329QI SCD"}, {1, 21, "0" "009" "01234" "0056789" "0"}, {1, 71, kNosso + DigitoBradesco()}},
       retorno400("329")},
      // QI SCD is the type's ordinal 57.
      {"QITech240", CedenteBradesco("IndiceVozu=57\r\nCNAB=0\r\n"), impresso, BarrasDoTitulo("3299", kLivreBradesco), false,
       "", "", 240, 6, {{0, 1, "329"}, {2, 1, "32900013"}, {5, 1, "32999999"}}, Retorno240},
      {"UY3400", CedenteBradesco("Numero=457\r\nCNAB=1\r\n"), impresso, BarrasDoTitulo("4579", kLivreBradesco), true, "", "",
       400, 3, {{0, 77, "457UY3 "}, {1, 71, kNosso + DigitoBradesco()}}, retorno400("457")},
      // UY3 is the type's ordinal 58.
      {"UY3240", CedenteBradesco("IndiceVozu=58\r\nCNAB=0\r\n"), impresso, BarrasDoTitulo("4579", kLivreBradesco), false, "",
       "", 240, 6, {{0, 1, "457"}, {2, 1, "45700013"}}, Retorno240},
      // Written as Bradesco's under 237, read back under the correspondent's
      // 107.
      {"BocomBBM400", CedenteBradesco("Numero=107\r\nCNAB=1\r\n"), impresso, barras237, true,
       "Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto.", "", 400, 3,
       {{0, 27, std::string(13, '0') + "1234567CEDENTE VERO"},
        {0, 77, "237BRADESCO       "},
        {0, 101, std::string(8, ' ') + "MX0000003"},
        {1, 1, "1" + std::string(20, '0') + "009" "01234" "0056789" "0" "SEU77"},
        {1, 63, "2370"},
        {1, 71, kNosso + DigitoBradesco()},
        {1, 109, "01" "NF77      " "200326" "0000000025000"},
        {1, 335, std::string(15, '0')},
        {1, 395, "000002"}},
       retorno400("107")},
      {"BocomBBM240", CedenteBradesco("Numero=107\r\nCNAB=0\r\n"), impresso, barras237, false, "",
       "Não permitido para o layout deste banco."},
      // A protest date five calendar days after the due date.
      {"Sulcredi240",
       CedenteSulcredi("Numero=322\r\nCNAB=0\r\n"), kBaseSulcredi + "-" + NossoSulcredi().substr(19),
       BarrasDoTitulo("3229", "01" "000" + NossoSulcredi()), true, "", "", 240, 7,
       {{0, 1, "32200000"},
        {0, 19, "11222333000181" + std::string(17, ' ') + "123" "01234" " " "000000012345" "6 CEDENTE VERO"},
        {0, 103, "SULCREDI"},
        {0, 158, "000003" "103" "00000"},
        {1, 1, "32200011R01  060 "},
        {2, 1, "3220001300001P 01" "01234" " " "000000012345" "6 " + NossoSulcredi()},
        {2, 78, "20032026" "000000000025000"},
        {2, 221, "105"},
        {3, 1, "3220001300002Q 01"},
        {4, 1, "3220001300003R 01"},
        {5, 1, "32200015" + std::string(9, ' ') + "000003" "000001" "00000000000025000"},
        {6, 1, "32299999" + std::string(9, ' ') + "000001" "000007"}},
       RetornoSulcredi, "DataProtesto=25/03/2026\r\n"},
      {"Sulcredi400", CedenteSulcredi("Numero=322\r\nCNAB=1\r\n"), kBaseSulcredi + "-" + NossoSulcredi().substr(19),
       BarrasDoTitulo("3229", "01" "000" + NossoSulcredi()), false, "", "Remessa CNAB400 não disponível para o SULCREDI"},
  };
}

class BoletoBradescoDerivados : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletobradescoderiv"};
};

TEST_P(BoletoBradescoDerivados, TituloRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.dados + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + k.titulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  ASSERT_NO_FATAL_FAILURE(JulgarBarras(box, k.barras));

  if (k.pdf) {
    ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras,
                                        k.textoPDF.empty() ? std::vector<std::string>{} : std::vector{k.textoPDF}));
  }

  std::filesystem::create_directories(Home() + "rem");
  const std::string remessa = Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)");
  if (!k.recusa.empty()) {
    EXPECT_EQ(remessa, Erro(k.recusa));
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/BANCO.REM"));
    // Still serving, the title kept.
    EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
    EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
    return;
  }
  ASSERT_EQ(remessa, Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), k.largura);
  ASSERT_EQ(r.size(), k.registros);
  for (const auto& [registro, de, texto] : k.campos)
    EXPECT_EQ(Pos(r[registro], de, de + static_cast<int>(texto.size()) - 1), texto)
        << "registro " << registro << ", posição " << de;

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << k.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, kNosso, "toRetornoLiquidado"));
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "ValorDocumento"), "250") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoBradescoDerivados, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoBradescoDerivadosErros : public CaixaPreta {};

// BOCOM BBM reads no CNAB 240 return; a bank section naming no layout is
// refused; each time the program goes on serving.
TEST_F(BoletoBradescoDerivadosErros, RetornoRecusadoESecaoMalFormadaDaoErroEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  std::filesystem::create_directories(Home() + "ret");
  std::string r240 = "23700000";
  r240.resize(240, ' ');
  Por(r240, 143, "2");
  std::ofstream(Home() + "ret/BOCOM.RET", std::ios::binary) << r240 + "\r\n" + r240 + "\r\n";
  struct Caso {
    const char* banco;
    const char* comando;
    std::string erro;
  };
  const Caso casos[] = {
      {"Numero=107\r\nCNAB=0\r\n", "BOLETO.LerRetorno(%sret,BOCOM.RET,0,1)",
       "Não permitido para o layout deste banco."},
      {"Numero=330\r\n", "", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 330"},
      {"IndiceVozu=120\r\n", "", "Valor inválido para a chave IndiceVozu: 120"},
  };
  for (const Caso& k : casos) {
    const std::string dados = Pedir(*c, "BOLETO.ConfigurarDados(\"" + CedenteBradesco(k.banco) + "\")");
    if (std::string(k.comando).empty()) {
      EXPECT_EQ(dados, Erro(k.erro)) << k.banco;
    } else {
      ASSERT_EQ(dados, Ok("")) << k.banco;
      std::string comando = k.comando;
      comando.replace(comando.find("%s"), 2, Home());
      EXPECT_EQ(Pedir(*c, comando), Erro(k.erro)) << k.banco;
    }
    // Still serving: the UY3 assignor is taken right after.
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + CedenteBradesco("Numero=457\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
