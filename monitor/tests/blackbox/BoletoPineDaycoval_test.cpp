// The BOLETO family over TCP with Banco Pine (chosen by its index), Pine
// through Bradesco (by its index) and Banco Daycoval (by its number):
// assignor and title from INI text, the printed nosso número and the
// barcode against values composed here from the banks' rules, the PDF's
// barcode read by zbarimg and its line found by pdftotext, a CNAB 400
// remittance, and a return made from it read back. A malformed bank
// section answers "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>
#include <regex>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

std::vector<std::string> Registros(const std::string& arquivo) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    EXPECT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    if (fim == std::string::npos) break;
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), 400u) << "linha " << linhas.size();
    p = fim + 2;
  }
  return linhas;
}

struct TCaso {
  const char* nome;
  std::string banco;  // the [Banco] section
  const char* carteira;
  std::string nossoImpresso;
  std::string barras;
  const char* bancoCabecalho;  // 77-79 of the remittance header
  // Where the return carries the title's number, as the bank sends it.
  int posicaoNosso;
  std::string nossoRetorno;
  std::string nossoLido;
};
void PrintTo(const TCaso& caso, std::ostream* os) { *os << caso.nome; }

// A CNAB 400 return of the remittance: each title settled (06) on 21/03/26.
std::string Retorno400(const TCaso& k, const std::vector<std::string>& r) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) Por(l, 1, "02RETORNO");
    if (i > 0 && i + 1 < r.size()) {
      const std::string remessa = r[i];
      Por(l, k.posicaoNosso, k.nossoRetorno);
      Por(l, 109, "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
    }
    texto += l + "\r\n";
  }
  return texto;
}

constexpr const char* kTitulo =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\nValorDocumento=250,00\r\n"
    "NumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=9192132\r\n"
         "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\n"
         "UF=SP\r\nCEP=13000000\r\n[Conta]\r\nAgencia=0001\r\nDigitoAgencia=9\r\nConta=123456\r\nDigitoConta=7\r\n"
         "[Banco]\r\n" + banco;
}

std::string DigitoPine() { return std::to_string(Modulo10("0001" "112" "0000000077")); }
std::string DigitoDaycoval() { return std::to_string(Modulo10("0001" "121" "0000000077")); }
// Carteira 09 and eleven digits, weights 2 to 7, rest 1 giving P.
std::string DigitoPineBradesco() {
  const int r = Resto11("09" "00000000077", 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}

// Indexes of the bank types: Pine 37, Pine through Bradesco 38.
const TCaso kCasos[] = {
    {"Pine", "IndiceVozu=37\r\nCNAB=1\r\n", "112", "0000000077-" + DigitoPine(),
     BarrasDoTitulo("6439", "0001" "112" "1934436" "0000000077" + DigitoPine()), "643", 63, "0000000077", "0000000077"},
    // The return names Pine's number at 63-72 and Bradesco's at 95-105.
    {"PineBradesco", "IndiceVozu=38\r\nCNAB=1\r\n", "09", "09/00000000077-" + DigitoPineBradesco(),
     BarrasDoTitulo("2379", "0001" "09" "00000000077" "0123456" "0"), "643", 63,
     "0000000077" + std::string(22, ' ') + "00000000077", "00000000077"},
    // Version 4 reads the eight digits at 63-70.
    {"Daycoval", "Numero=707\r\nCNAB=1\r\nVersaoArquivo=4\r\n", "121", "121/0000000077-" + DigitoDaycoval(),
     BarrasDoTitulo("7079", "0001" "121" "1934436" "0000000077" + DigitoDaycoval()), "707", 63, "00000077", "0000000077"},
};

class BoletoPineDaycoval : public CaixaPreta, public ::testing::WithParamInterface<TCaso> {
 protected:
  TToolSandbox box{"vero-boletopine"};
};

TEST_P(BoletoPineDaycoval, TituloPDFRemessaERetorno) {
  const TCaso& k = GetParam();
  // The assignor's operation code is one of the program's settings.
  const int porta = IniTCP("[BOLETO]\r\nCodigoOperacao=1934436\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"[Titulo1]\r\nCarteira=" + std::string(k.carteira) + "\r\n" + kTitulo +
                          "\")"),
            Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));

  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Pos(r[0], 77, 79), k.bancoCabecalho);

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << Retorno400(k, r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), k.nossoLido) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoPineDaycoval, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& info) { return std::string(info.param.nome); });

class BoletoPineDaycovalErros : public CaixaPreta {};

TEST_F(BoletoPineDaycovalErros, SecaoDoBancoMalFormadaDaErroEOProgramaSegue) {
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
  for (const Caso& k : {Caso{"Numero=708\r\n", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 708"},
                        Caso{"IndiceVozu=99\r\n", "Valor inválido para a chave IndiceVozu: 99"}}) {
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Erro(k.erro)) << k.banco;
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("Numero=707\r\n") + "\")"), Ok(""));
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("IndiceVozu=37\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
