// The BOLETO family over TCP with the Itaú (341) and Banco do Brasil (001)
// layouts: the remittance the program writes for a title included from INI
// text, its line shape and the title's fields at their positions, and a
// return built from that file read back into the same title; an Itaú
// fifteen-position carteira's barcode, as answered and as printed.

#include <filesystem>
#include <string>
#include <vector>

#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

std::vector<std::string> LinhasCRLF(const std::string& arquivo) {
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

void Por(std::string& linha, size_t de, const std::string& texto) { linha.replace(de - 1, texto.size(), texto); }

class BoletoItauBrasil : public CaixaPreta {
 protected:
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF123\r\nVencimento=20/03/2026\r\nDataDocumento=01/03/2026\r\n"
      "ValorDocumento=1.234,56\r\nEspecie=DM\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\n"
      "Sacado.Pessoa=0\r\nSacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\n"
      "Sacado.Cidade=Campinas\r\nSacado.UF=SP\r\nSacado.CEP=13010000\r\n";

  // The assignor and bank, the title with its carteira and nosso número,
  // then the remittance's lines, each checked for its width.
  std::vector<std::string> Remessa(Cliente& c, const std::string& cedente, const std::string& carteira,
                                   const std::string& nosso, size_t largura) {
    EXPECT_EQ(Pedir(c, "BOLETO.ConfigurarDados(\"" + cedente + "\")"), Ok(""));
    EXPECT_EQ(Pedir(c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "Carteira=" + carteira +
                           "\r\nNossoNumero=" + nosso + "\r\n\")"),
              Ok(""));
    std::filesystem::create_directories(Home() + "rem");
    EXPECT_EQ(Pedir(c, "BOLETO.GerarRemessa(" + Home() + "rem,1,CB0101.REM)"),
              Ok("\r\nArquivo Gerado =" + Home() + "rem/CB0101.REM"));
    const std::vector<std::string> linhas = LinhasCRLF(LerArquivo(Home() + "rem/CB0101.REM"));
    for (size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), largura) << "linha " << i;
    return linhas;
  }
  // Reads the return text through the program; its answer.
  std::string Retorno(Cliente& c, const std::string& texto) {
    std::filesystem::create_directories(Home() + "ret");
    GravarArquivo(Home() + "ret/CB.RET", texto);
    return Pedir(c, "BOLETO.LerRetorno(" + Home() + "ret,CB.RET,0,1)");
  }
  std::unique_ptr<Cliente> Conectado() {
    const int porta = IniTCP();
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (!c || !c->Resposta()) return nullptr;
    return c;
  }
};

constexpr const char* kCedenteItau =
    "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n"
    "[Conta]\r\nAgencia=0057\r\nConta=72192\r\nDigitoConta=0\r\n[Banco]\r\nNumero=341\r\n";

TEST_F(BoletoItauBrasil, ItauCNAB400LidaDeVolta) {
  auto c = Conectado();
  ASSERT_TRUE(c);
  const std::vector<std::string> r = Remessa(*c, std::string(kCedenteItau) + "CNAB=1\r\n", "109", "12345678", 400);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].substr(0, 19), "01REMESSA01COBRANCA");
  EXPECT_EQ(r[0].substr(26, 12), "005700721920");
  EXPECT_EQ(r[0].substr(76, 18), "341BANCO ITAU SA  ");
  const std::string& d = r[1];
  EXPECT_EQ(d.substr(0, 17), "10211222333000181");
  EXPECT_EQ(d.substr(62, 8), "12345678");
  EXPECT_EQ(d.substr(83, 3), "109");
  EXPECT_EQ(d.substr(107, 3), "I01");
  EXPECT_EQ(d.substr(110, 10), "NF123     ");
  EXPECT_EQ(d.substr(120, 6), "200326");
  EXPECT_EQ(d.substr(126, 13), "0000000123456");
  EXPECT_EQ(d.substr(218, 16), "0100012345678909");
  EXPECT_EQ(d.substr(234, 12), "PAGADOR VERO");
  EXPECT_EQ(d.substr(394, 6), "000002");
  EXPECT_EQ(r[2], "9" + std::string(393, ' ') + "000003");

  std::string cab = r[0];
  Por(cab, 1, "02RETORNO");
  std::string det(400, ' ');
  Por(det, 1, d.substr(0, 17));
  Por(det, 83, d.substr(83, 3) + d.substr(62, 8));
  Por(det, 109, "06210326" + d.substr(110, 10));
  Por(det, 147, d.substr(120, 19));
  const std::string lido = Retorno(*c, cab + "\r\n" + det + "\r\n" + r[2] + "\r\n");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "12345678") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "Carteira"), "109") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "Vencimento"), "20/03/2026") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
}

TEST_F(BoletoItauBrasil, ItauCNAB240) {
  auto c = Conectado();
  ASSERT_TRUE(c);
  const std::vector<std::string> r = Remessa(*c, std::string(kCedenteItau) + "CNAB=0\r\n", "109", "12345678", 240);
  ASSERT_EQ(r.size(), 6u) << "two headers, P, Q, two trailers";
  EXPECT_EQ(r[2].substr(0, 17), "3410001300001P 01");
  EXPECT_EQ(r[2].substr(37, 11), "10912345678");
  EXPECT_EQ(r[2].substr(62, 10), "NF123     ");
  EXPECT_EQ(r[2].substr(77, 23), "20032026000000000123456");
  EXPECT_EQ(r[3].substr(0, 17), "3410001300002Q 01");
  EXPECT_EQ(r[3].substr(17, 16), "1000012345678909");
  EXPECT_EQ(r[4].substr(17, 29), "000004000001" + std::string("00000000000123456"));
  EXPECT_EQ(r[5].substr(23, 6), "000006");
}

// Carteira 196: seu número and the assignor's client code in the free
// field. Barcode and line worked out by hand from the bank's form; the
// printed barcode read back by zbarimg.
TEST_F(BoletoItauBrasil, ItauCarteira196NoCodigoDeBarras) {
  auto c = Conectado();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Cedente]\r\nCodigoCedente=12345\r\n" +
                          std::string(kCedenteItau).substr(11) + "CNAB=1\r\n\")"),
            Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo +
                          "Carteira=196\r\nNossoNumero=12345678\r\nSeuNumero=1234567\r\n\")"),
            Ok(""));
  const std::string barras = "34194139100001234561961234567812345671234520";
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"),
            Ok("34191.96120 34567.812341 56712.345208 4 13910000123456"));

  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,itau.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/itau.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  vero::testsupport::TToolSandbox box{"vero-boletoitau"};
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  EXPECT_EQ(box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output, "I2/5:" + barras + "\n");
}

TEST_F(BoletoItauBrasil, BrasilCNAB240LidaDeVolta) {
  auto c = Conectado();
  ASSERT_TRUE(c);
  const std::string cedente =
      "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCONVENIO=1234567\r\n"
      "MODALIDADE=19\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n"
      "[Banco]\r\nNumero=1\r\nCNAB=0\r\n";
  const std::vector<std::string> r = Remessa(*c, cedente, "17", "123", 240);
  ASSERT_EQ(r.size(), 7u) << "two headers, P, Q, R, two trailers";
  EXPECT_EQ(r[0].substr(0, 8), "00100000");
  EXPECT_EQ(r[0].substr(17, 33), "211222333000181001234567001417019");
  EXPECT_EQ(r[2].substr(0, 17), "0010001300001P 01");
  EXPECT_EQ(r[2].substr(17, 40), "0123450000000123456 12345670000000123   ");
  EXPECT_EQ(r[2].substr(77, 23), "20032026000000000123456");
  EXPECT_EQ(r[3].substr(13, 1) + r[4].substr(13, 1), "QR");
  EXPECT_EQ(r[5].substr(17, 6), "000005");
  EXPECT_EQ(r[6].substr(17, 12), "000001000007");

  std::string cab = r[0];
  Por(cab, 143, "2");
  std::string t(240, ' ');
  Por(t, 1, "00100013");
  Por(t, 14, "T 06");
  Por(t, 38, r[2].substr(37, 20) + "7" + r[2].substr(62, 15) + r[2].substr(77, 23));
  std::string u(240, '0');
  Por(u, 1, "00100013");
  Por(u, 14, "U 06");
  Por(u, 138, "2103202622032026");
  const std::string lido =
      Retorno(*c, cab + "\r\n" + r[1] + "\r\n" + t + "\r\n" + u + "\r\n" + r[5] + "\r\n" + r[6] + "\r\n");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000123") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "Vencimento"), "20/03/2026") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "DataOcorrencia"), "21/03/2026") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
