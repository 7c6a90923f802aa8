// The BOLETO family over TCP with the Unicred layouts (091, 136 and the one
// issued on 237), one table row per bank and layout: the bank chosen by its
// number or its index, the barcode and typeable line against values
// composed here from the rules and passed by an independent validator, the
// printed PDF read back by zbarimg and pdftotext, a remittance checked
// record by record, and a return made from it read back. A malformed bank
// section is refused and the monitor keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "BoletoAuxiliares.h"
#include "NFeSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Weights 2 to 9 from the right; 11 minus the rest, 0, 10 and 11 giving 1.
char DigitoGeral(const std::string& semDigito) {
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

// Bank, currency, factor of 2026-03-20, amount 1,234.56 and the free field.
std::string Barras(const std::string& banco, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = banco + "9" + std::to_string(dias % 9000 + 1000) + "0000123456" + livre;
  return semDigito.substr(0, 4) + DigitoGeral(semDigito) + semDigito.substr(4);
}

// The records of a file whose lines all end in CR LF.
std::vector<std::string> Registros(const std::string& arquivo) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "linha " << linhas.size() << " sem CR LF";
      break;
    }
    linhas.push_back(arquivo.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// Returns of the remittance, the title settled on 2026-03-21 for its amount.
std::string Retorno400(const std::vector<std::string>& r, const std::string& banco) {
  std::string h = r[0], d = r[1], t(400, ' ');
  Por(h, 1, "02RETORNO");
  Por(d, 26, "0101" "     1234567");  // branch and account as the reader takes them
  Por(d, 109, "06" "210326");
  Por(d, 117, Pos(r[1], 111, 120));
  Por(d, 147, Pos(r[1], 121, 139));
  Por(d, 254, Pos(r[1], 127, 139));
  Por(d, 319, std::string(10, '0'));
  Por(t, 1, "9");
  Por(h, 77, banco);
  return h + "\r\n" + d + "\r\n" + t + "\r\n";
}
// Bank 091's return holds the nosso número at 71-80.
std::string RetornoRS400(const std::vector<std::string>& r) {
  std::string retorno = Retorno400(r, "091");
  Por(retorno, 402 + 71, Pos(r[1], 72, 81));
  return retorno;
}
std::string RetornoSC400(const std::vector<std::string>& r) { return Retorno400(r, "237"); }
std::string RetornoES240(const std::vector<std::string>& r) {
  std::string h = r[0], t(240, ' '), u(240, ' ');
  Por(h, 143, "2");
  Por(t, 1, "1360001300001T 06");
  Por(t, 39, "000000000" + Pos(r[2], 38, 47));
  Por(t, 59, Pos(r[2], 63, 77));
  Por(t, 74, Pos(r[2], 78, 100));
  Por(t, 214, "00000000");
  Por(u, 1, "1360001300002U 06");
  Por(u, 18, std::string(60, '0'));
  Por(u, 78, Pos(r[2], 86, 100));
  Por(u, 108, "333");
  Por(u, 138, "2103202621032026");
  return h + "\r\n" + r[1] + "\r\n" + t + "\r\n" + u + "\r\n" + r[4] + "\r\n" + r[5] + "\r\n";
}

struct TCasoBanco {
  const char* nome;
  // The [Banco] section: by number, or by index for a type no number reaches.
  const char* banco;
  const char* carteira;
  std::string barras;
  const char* nossoImpresso;
  size_t largura;
  size_t registros;
  // The detail record holding the nosso número and its digit, and where.
  size_t detalhe;
  int de;
  const char* nossoRemessa;
  std::string (*retorno)(const std::vector<std::string>&);
  const char* nossoRetorno;
};

void PrintTo(const TCasoBanco& c, std::ostream* os) { *os << c.nome; }

const TCasoBanco kCasos[] = {
    {"UnicredRS400", "Numero=091\r\nCNAB=1\r\n", "9", Barras("091", "0101" "0012345678" "0000000042" "7"),
     "09/0000000042-7", 400, 3, 1, 72, "00000000427", RetornoRS400, "0000000042"},
    {"UnicredES240", "Numero=136\r\nCNAB=0\r\n", "9", Barras("136", "0101" "0012345678" "0000000042" "6"),
     "0000000042-6", 240, 6, 2, 38, "00000000426", RetornoES240, "0000000000000000042"},
    {"UnicredSC400", "IndiceVozu=39\r\nCNAB=1\r\n", "9", Barras("237", "0101" "09" "00000000042" "1234567" "0"),
     "09/00000000042-9", 400, 3, 1, 71, "000000000429", RetornoSC400, "00000000042"},
};

class BoletoUnicred : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletounicred"};
};

TEST_P(BoletoUnicred, BarrasPDFRemessaERetorno) {
  const TCasoBanco& b = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string cedente =
      std::string("[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCONVENIO=1") +
      "\r\nCODIGOCEDENTE=12345\r\nCODTRANSMISSAO=4321\r\nLogradouro=Rua das Flores\r\nNumero=10\r\nBairro=Centro\r\nCidade=Blumenau\r\n"
      "UF=SC\r\nCEP=89010000\r\n[Conta]\r\nAgencia=0101\r\nDigitoAgencia=0\r\nConta=1234567\r\nDigitoConta=8\r\n"
      "[Banco]\r\n" + b.banco;
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + cedente + "\")"), Ok(""));
  const std::string titulo =
      std::string("[Titulo1]\r\nNumeroDocumento=NF42\r\nCarteira=") + b.carteira +
      "\r\nNossoNumero=42\r\nVencimento=20/03/2026\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\n"
      "ValorDocumento=1.234,56\r\nEspecie=DM\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\n"
      "Sacado.Pessoa=0\r\nSacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\n"
      "Sacado.Cidade=Joinville\r\nSacado.UF=SC\r\nSacado.CEP=89200000\r\n";
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + titulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(b.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(b.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(b.barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  const auto veredito = box.Run("node '" + juiz + "/validar.js' " + b.barras + " '" + Linha(b.barras) + "'");
  EXPECT_EQ(veredito.output, "ok\nok\n");

  // The barcode and the line printed on the PDF, read by independent tools.
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(b.barras)), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + b.barras + "\n");

  // The remittance: its records, their width, the nosso número in the detail.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,5,REM.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/REM.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/REM.REM"));
  ASSERT_EQ(r.size(), b.registros);
  for (const std::string& l : r) EXPECT_EQ(l.size(), b.largura);
  const std::string nossoRemessa = b.nossoRemessa;
  EXPECT_EQ(Pos(r[b.detalhe], b.de, b.de + static_cast<int>(nossoRemessa.size()) - 1), nossoRemessa);

  // Its return, the title settled.
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/RET.RET", std::ios::binary) << b.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,RET.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), b.nossoRetorno) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;

  // An unknown bank number and a type out of range are refused with the
  // core's message; the monitor keeps serving.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nNumero=999\r\n\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nIndiceVozu=999\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 999"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoUnicred, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::monitor::caixapreta
