// The BOLETO family over TCP with Banco Sofisa's three layouts, each chosen
// by its index: under bank 033, under its own 637 and collected through
// Itaú. Assignor and title from INI text, the printed nosso número and the
// barcode against values composed here from the bank's rules, the PDF's
// barcode read by zbarimg and its line found by pdftotext, a remittance to
// bank 637 and a return made from it read back. A CNAB 240 remittance is
// refused with the layout's message and the program keeps serving.

#include <filesystem>
#include <fstream>
#include <functional>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// The records of a file, whatever their widths.
std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    if (fim == std::string::npos) break;
    linhas.push_back(arquivo.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// A CNAB 400 return of the remittance: each title settled (06) on
// 21/03/26, the header's texts and the detail's moved fields as the bank
// returns them.
std::string Retorno400(const std::vector<std::string>& r, const std::vector<std::pair<int, std::string>>& cabecalho,
                       const std::vector<std::array<int, 3>>& copias) {
  std::vector<std::string> r400;
  for (const std::string& l : r) r400.push_back(l.substr(0, 400));
  return Retorno400Liquidado(
      r400,
      [&](std::string& h) {
        for (const auto& [de, t] : cabecalho) Por(h, de, t);
      },
      [&](std::string& l, const std::string& remessa) {
        for (const auto& [de, ate, para] : copias) Por(l, para, Pos(remessa, de, ate));
        Por(l, 378, "00");
      });
}

std::string Configuracao(const std::string& agencia, const std::string& conta, int indice) {
  return CedenteINI("CodigoCedente=1234567\r\nCODTRANSMISSAO=TRANSM0001\r\nMODALIDADE=101\r\n",
                    "Agencia=" + agencia + "\r\nDigitoAgencia=9\r\nConta=" + conta + "\r\nDigitoConta=0\r\n",
                    "IndiceVozu=" + std::to_string(indice) + "\r\nCNAB=1\r\n");
}

struct TCasoSofisa {
  const char* nome;
  std::string ini;
  std::string carteira;
  std::string nossoImpresso;
  std::string barras;
  std::string nossoLido;
  std::vector<std::pair<int, std::string>> cabecalho;
  std::vector<std::array<int, 3>> copias;
};
void PrintTo(const TCasoSofisa& caso, std::ostream* os) { *os << caso.nome; }

// 000000000077 with weights 2 to 9: 7x2 + 7x3 = 35, rest 2, digit 9.
// 0001 121 0000000077 by modulo 10 (no operation code: seven zeros): 14 counts 5, with 7, 2, 2, 2 and 1 sums 19, digit 1.
const std::string kDigitoItau = std::to_string(Modulo10("0057" "72192" "109" "00000077"));
const TCasoSofisa kCasos[] = {
    {"SofisaSantander", Configuracao("0001", "12345", 46), "101", "000000000077 9",
     BarrasDoTitulo("0339", "9" "1234567" "0000000000779" "0" "101"), "000000000077", {}, {{75, 85, 63}}},
    {"Sofisa", Configuracao("0001", "12345", 63), "121", "00019/121/0000000077-1",
     BarrasDoTitulo("6379", "0001" "121" "0000000" "0000000077" "1"), "0000000077", {}, {}},
    {"SofisaItau", Configuracao("0057", "72192", 54), "109", "109/00000077-" + kDigitoItau,
     BarrasDoTitulo("3419", "109" "00000077" + kDigitoItau + "0057" "72192" "0" "000"), "00000077",
     {{27, "0057  721920"}}, {{79, 86, 86}, {108, 110, 83}}},
};

class BoletoSofisa : public CaixaPreta, public ::testing::WithParamInterface<TCasoSofisa> {
 protected:
  TToolSandbox box{"vero-boletosofisa"};
};

TEST_P(BoletoSofisa, TituloPDFRemessaERetorno) {
  const TCasoSofisa& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.ini + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + TituloINI(k.carteira) + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  ASSERT_NO_FATAL_FAILURE(JulgarBarras(box, k.barras));
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,SOFISA.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/SOFISA.REM"));
  const std::vector<std::string> r = Linhas(LerArquivo(Home() + "rem/SOFISA.REM"));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 77, 94), "637BANCO SOFISA SA");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/SOFISA.RET", std::ios::binary) << Retorno400(r, k.cabecalho, k.copias);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,SOFISA.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, k.nossoLido, "toRetornoLiquidado"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoSofisa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoSofisa>& info) { return std::string(info.param.nome); });

class BoletoSofisaErros : public CaixaPreta {};

TEST_F(BoletoSofisaErros, RemessaCNAB240RecusadaEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  std::filesystem::create_directories(Home() + "rem");
  for (int indice : {46, 63, 54}) {
    std::string ini = Configuracao("0001", "12345", indice);
    ini.replace(ini.find("CNAB=1"), 6, "CNAB=0");
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + ini + "\")"), Ok("")) << indice;
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + TituloINI("109") + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,S240.REM)"),
              Erro("Não permitido para o layout deste banco.")) << indice;
    EXPECT_FALSE(std::filesystem::exists(Home() + "rem/S240.REM")) << indice;
  }
  // A bank section with no bank is refused, and the program keeps serving.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nIndiceVozu=99\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 99"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Configuracao("0001", "12345", 63) + "\")"), Ok(""));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
