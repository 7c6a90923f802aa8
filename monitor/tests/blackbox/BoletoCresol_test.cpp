// The BOLETO family over TCP with the Cresol layouts: SC/RS through bank
// 237 (reached by its index only) and Cresol as bank 133, in CNAB 400 and
// 240, one table row each: the barcode and typeable line against values
// composed here from the rules and passed by an independent validator, the
// printed PDF read back by zbarimg and pdftotext, the remittance checked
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

// A return of the CNAB 400 remittance, the title settled on 2026-03-21 for its amount.
std::string Retorno400(const std::vector<std::string>& r) {
  std::string h = r[0], d = r[1], t(400, ' ');
  Por(h, 1, "02RETORNO");
  Por(d, 109, "06" "210326");
  Por(d, 117, Pos(r[1], 111, 120));
  Por(d, 147, Pos(r[1], 121, 139));
  Por(d, 254, Pos(r[1], 127, 139));
  Por(d, 296, "220326");
  Por(t, 1, "9");
  return h + "\r\n" + d + "\r\n" + t + "\r\n";
}
// The CNAB 240 return keeps the nosso número at 38, without its digit.
std::string Retorno240(const std::vector<std::string>& r) {
  std::string h = r[0], t(240, ' '), u(240, ' ');
  Por(h, 143, "2");
  Por(t, 1, "1330001300001T 06");
  Por(t, 38, Pos(r[2], 46, 56));
  Por(t, 58, "1");
  Por(t, 59, Pos(r[2], 63, 77));
  Por(t, 74, Pos(r[2], 78, 100));
  Por(t, 214, std::string(10, '0'));
  Por(u, 1, "1330001300002U 06");
  Por(u, 18, std::string(60, '0'));
  Por(u, 78, Pos(r[2], 86, 100));
  Por(u, 138, "2103202622032026");
  return h + "\r\n" + r[1] + "\r\n" + t + "\r\n" + u + "\r\n" + r[4] + "\r\n" + r[5] + "\r\n";
}

struct TCasoBanco {
  const char* nome;
  // The [Banco] section: by number, or by index (the type's ordinal) for a
  // type no number reaches.
  const char* banco;
  std::string barras;
  const char* nossoImpresso;
  size_t largura;
  size_t registros;
  // The record holding nosso número and digit, and where.
  size_t detalhe;
  int de;
  std::string (*retorno)(const std::vector<std::string>&);
};

void PrintTo(const TCasoBanco& c, std::ostream* os) { *os << c.nome; }

// Branch 1234, carteira 09, nosso número 42 (digit 9 over carteira and
// number, weights 2 to 7), account 1234567 and a closing zero.
const std::string kLivre = "1234" "09" "00000000042" "1234567" "0";
const TCasoBanco kCasos[] = {
    {"CresolSCRS400", "IndiceVozu=31\r\nCNAB=1\r\n", Barras("237", kLivre), "09/00000000042-9", 400, 3, 1, 71,
     Retorno400},
    {"Cresol400", "Numero=133\r\nCNAB=1\r\n", Barras("133", kLivre), "00000000042-9", 400, 3, 1, 71, Retorno400},
    {"Cresol240", "Numero=133\r\nCNAB=0\r\n", Barras("133", kLivre), "00000000042-9", 240, 6, 2, 46, Retorno240},
};

class BoletoCresol : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletocresol"};
};

TEST_P(BoletoCresol, BarrasPDFRemessaERetorno) {
  const TCasoBanco& b = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string cedente =
      std::string("[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCONVENIO=123456"
      "\r\nLogradouro=Rua das Flores\r\nNumero=10\r\nBairro=Centro\r\nCidade=Chapeco\r\n"
      "UF=SC\r\nCEP=89800000\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=1234567\r\nDigitoConta=8\r\n"
      "[Banco]\r\n") + b.banco;
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + cedente + "\")"), Ok(""));
  const std::string titulo =
      std::string("[Titulo1]\r\nNumeroDocumento=NF42\r\nCarteira=09"
      "\r\nNossoNumero=42\r\nVencimento=20/03/2026\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\n"
      "ValorDocumento=1.234,56\r\nEspecie=DM\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\n"
      "Sacado.Pessoa=0\r\nSacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\n"
      "Sacado.Cidade=Joinville\r\nSacado.UF=SC\r\nSacado.CEP=89200000\r\n");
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
  EXPECT_NE(texto.find("1234-5/1234567-8"), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + b.barras + "\n");

  // The remittance: its records, their width, the nosso número in the detail.
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,5,REM.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/REM.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/REM.REM"));
  ASSERT_EQ(r.size(), b.registros);
  for (const std::string& l : r) EXPECT_EQ(l.size(), b.largura);
  EXPECT_EQ(Pos(r[b.detalhe], b.de, b.de + 11), "00000000042" "9");

  // Its return, the title settled.
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/RET.RET", std::ios::binary) << b.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,RET.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "00000000042") << lido;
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

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoCresol, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::monitor::caixapreta
