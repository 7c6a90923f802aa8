// The BOLETO family over TCP with the Banco do Nordeste (004), BRB (070)
// and Bic (by type only) layouts, one table row each: the assignor and a
// title from INI text, the barcode and typeable line against values
// composed here from the banks' rules and judged by an independent
// validator, the PDF's barcode read by zbarimg and its line by pdftotext,
// the CNAB 400 remittance, and a return built from it read back. A bank
// number no layout has, and a type out of range, are refused while the
// monitor keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

int Soma11(const std::string& s, int pesoFinal) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == pesoFinal ? 2 : peso + 1;
  }
  return soma;
}

// Bank and currency, the general digit, the factor of 2026-03-20, 250.00
// and the free field.
std::string Barras(const std::string& bancoMoeda, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = bancoMoeda + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  const int g = 11 - Soma11(semDigito, 9) % 11;
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

void Por(std::string& linha, size_t de, const std::string& texto) { linha.replace(de - 1, texto.size(), texto); }
std::string Pos(const std::string& linha, size_t de, size_t ate) { return linha.substr(de - 1, ate - de + 1); }

constexpr const char* kTitulo =
    "[Titulo1]\r\nNumeroDocumento=NF77\r\nSeuNumero=NF77\r\nCarteira=%s\r\nNossoNumero=%s\r\n"
    "Vencimento=20/03/2026\r\nDataDocumento=01/03/2026\r\nValorDocumento=250,00\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Natal\r\n"
    "Sacado.UF=RN\r\nSacado.CEP=59000000\r\n";

struct TBanco {
  const char* nome;
  std::string ini;
  const char* carteira;
  const char* nosso;
  std::string barras;
  // The first record's width and the records of one title.
  size_t cabecalho;
  size_t registrosTitulo;
  // A return of the remittance's title, settled on 2026-03-21.
  std::function<std::string(const std::vector<std::string>&)> retorno;
  const char* nossoRetorno;
};

std::string Cedente(const std::string& banco, const std::string& conta) {
  return "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n" + banco + conta;
}

std::vector<TBanco> Bancos() {
  const std::string fim = "9" + std::string(393, ' ') + "000009";
  return {
      {"Nordeste",
       Cedente("[Banco]\r\nNumero=4\r\nCNAB=1\r\n",
               "[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n"),
       "1", "11",
       // Branch, account and digit, nosso número, its digit (weights 2 to 8:
       // 1*2 + 1*3 = 5, 11 - 5), carteira 01 as 21, "000".
       Barras("0049", "1234" "0012345" "6" "0000011" "6" "21" "000"), 400, 1,
       [fim](const std::vector<std::string>& r) {
         std::string h = r[0], d = r[1];
         Por(h, 1, "02RETORNO");
         Por(h, 120, "000000");
         Por(d, 2, "02" "11222333000181");
         Por(d, 109, "06" "210326");
         Por(d, 117, Pos(r[1], 111, 120));
         Por(d, 147, Pos(r[1], 121, 139));
         Por(d, 166, std::string(88, '0'));
         Por(d, 254, Pos(r[1], 127, 139));
         Por(d, 267, std::string(90, '0'));
         Por(d, 296, "210326");
         return h + "\r\n" + d + "\r\n" + fim + "\r\n";
       },
       "0000011"},
      {"BRB",
       Cedente("MODALIDADE=1\r\n[Banco]\r\nNumero=70\r\nCNAB=1\r\n",
               "[Conta]\r\nAgencia=058\r\nDigitoAgencia=0\r\nConta=600351\r\nDigitoConta=2\r\n"),
       "1", "1",
       // The key: "000", branch, account, digit, modality, sequence, "070"
       // and its two digits.
       Barras("0709", "0000586003512100000107009"), 39, 1,
       [fim](const std::vector<std::string>& r) {
         std::string h(400, ' '), d(400, '0');
         Por(h, 1, "02RETORNO01COBRANCA");
         Por(h, 77, "070BRB");
         Por(h, 95, "21032026");
         Por(d, 1, "1");
         Por(d, 71, Pos(r[1], 210, 221));
         Por(d, 93, Pos(r[1], 123, 135));
         Por(d, 109, "06" "21032026");
         Por(d, 129, std::string("NF77") + std::string(8, ' '));
         Por(d, 149, Pos(r[1], 188, 195) + Pos(r[1], 197, 209));
         Por(d, 258, Pos(r[1], 197, 209));
         return h + "\r\n" + d + "\r\n" + fim + "\r\n";
       },
       "100000107009"},
      {"Bic",
       Cedente("MODALIDADE=012\r\nCodigoCedente=345\r\nCODTRANSMISSAO=7654321\r\n[Banco]\r\nIndiceVozu=18\r\nCNAB=1\r\n",
               "[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=98765\r\nDigitoConta=4\r\n"),
       "9", "1",
       // Branch, carteira, modality pair, beneficiary code, sequence,
       // account, "0": printed and paid as bank 237.
       Barras("2379", "1234" "09" "12" "345" "000001" "0098765" "0"), 400, 2,
       [fim](const std::vector<std::string>& r) {
         std::string h(400, ' '), d(400, '0');
         Por(h, 1, "02RETORNO01COBRANCA");
         Por(h, 27, std::string(17, '0') + "345");
         Por(h, 77, "237BRADESCO");
         Por(h, 95, "210326");
         Por(d, 1, "102" "11222333000181");
         Por(d, 18, std::string(20, ' '));
         Por(d, 26, "1234" "0098765" "4");
         Por(d, 38, std::string(25, ' '));
         Por(d, 71, Pos(r[1], 64, 69));
         Por(d, 109, "06" "210326");
         Por(d, 117, Pos(r[1], 111, 120));
         Por(d, 147, Pos(r[1], 121, 139));
         Por(d, 254, Pos(r[1], 127, 139));
         Por(d, 296, "210326");
         Por(d, 319, std::string(10, ' '));
         return h + "\r\n" + d + "\r\n" + fim + "\r\n";
       },
       "000001"},
  };
}

class BoletoNordesteBRBBic : public CaixaPreta {
 protected:
  TToolSandbox box{"vero-boletonordeste"};
};

TEST_F(BoletoNordesteBRBBic, BarrasPDFRemessaERetorno) {
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  for (const TBanco& b : Bancos()) {
    SCOPED_TRACE(b.nome);
    char titulo[1024];
    std::snprintf(titulo, sizeof titulo, kTitulo, b.carteira, b.nosso);
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + b.ini + "\")"), Ok(""));
    ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + titulo + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(b.barras));
    const std::string linha = Linha(b.barras);
    EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(linha));
    // The independent validator on both, each block's digit included.
    const auto julgado = box.Run("node -e \"const v=require('" + juiz +
                                 "/node_modules/boleto-brasileiro-validator');"
                                 "process.exit(v.boletoBancarioCodigoBarras(process.argv[1]) && "
                                 "v.boletoBancarioLinhaDigitavel(process.argv[2], true) ? 0 : 1)\" " +
                                 b.barras + " '" + linha + "'");
    EXPECT_EQ(julgado.exitCode, 0) << julgado.output;

    // The PDF: barcode read by zbarimg, line found by pdftotext.
    const std::string pasta = Home() + "pdf-" + b.nome;
    std::filesystem::create_directories(pasta);
    EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + pasta + ",titulo.pdf)"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
    const std::string pdf = pasta + "/titulo.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texto = TextoDoPDF(box, pdf);
    EXPECT_NE(texto.find(linha), std::string::npos) << texto;
    box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path(std::string("pg") + b.nome) + "'");
    EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path(std::string("pg") + b.nome + ".png") + "'").output,
              "I2/5:" + b.barras + "\n");

    // The remittance: header, the title's records and the trailer.
    const std::string rem = Home() + "rem";
    std::filesystem::create_directories(rem);
    const std::string nome = std::string(b.nome) + ".REM";
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + rem + ",3," + nome + ")"),
              Ok("\r\nArquivo Gerado =" + rem + "/" + nome));
    const std::string arquivo = LerArquivo(rem + "/" + nome);
    std::vector<std::string> r;
    for (size_t p = 0; p < arquivo.size();) {
      const size_t fim = arquivo.find("\r\n", p);
      ASSERT_NE(fim, std::string::npos);
      r.push_back(arquivo.substr(p, fim - p));
      p = fim + 2;
    }
    ASSERT_EQ(r.size(), 2 + b.registrosTitulo);
    EXPECT_EQ(r[0].size(), b.cabecalho);
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 400u) << i;
    EXPECT_EQ(r.back().substr(394), "00000" + std::to_string(r.size()));
    EXPECT_EQ(Pos(r[1], 121, 126) == "200326" || Pos(r[1], 188, 195) == "20032026", true) << r[1];

    // The return read back.
    std::filesystem::create_directories(Home() + "ret");
    std::ofstream(Home() + "ret/" + b.nome + ".RET", std::ios::binary) << b.retorno(r);
    const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret," + b.nome + ".RET,0,1)");
    ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
    EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
    EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), b.nossoRetorno) << lido;
    EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
    EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "ValorRecebido"), "250") << lido;
  }

  // Refused with the core's messages; the monitor goes on serving.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nNumero=999\r\n\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nIndiceVozu=99\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 99"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
