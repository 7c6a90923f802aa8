// The BOLETO family over TCP with Banco ABC Brasil (246), CNAB 400 and 240:
// assignor and title from INI text, the printed nosso número and the
// barcode against values composed here from the bank's rules, the PDF's
// barcode read by zbarimg and its line found by pdftotext, a remittance,
// and a return made from it read back. A malformed bank section answers
// "ERRO: " and the program keeps serving.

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

// A CNAB 400 return of the remittance: each title settled (06) on 21/03/26;
// the detail keeps the assignor and transmission code it was sent with.
std::string Retorno400(const std::vector<std::string>& r) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) Por(l, 1, "02RETORNO");
    if (i > 0 && i + 1 < r.size()) {
      const std::string remessa = r[i];
      Por(l, 109, "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
      Por(l, 296, "220326");
    }
    texto += l + "\r\n";
  }
  return texto;
}

struct TCasoABC {
  const char* nome;
  std::string ini;
  size_t largura;
  size_t registros;
  std::function<std::string(const std::vector<std::string>&)> retorno;
};
void PrintTo(const TCasoABC& caso, std::ostream* os) { *os << caso.nome; }

const std::string kTitulo = TituloINI("110");

std::string Cedente(const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=TRANSM0001\r\n"
         "CODTRANSMISSAO=TRANSM0001\r\nCONVENIO=CONV01\r\nMODALIDADE=7\r\nOperacao=1234567\r\n"
         "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\nAgencia=0001\r\nDigitoAgencia=9\r\nConta=1\r\nDigitoConta=0\r\n[Banco]\r\n" +
         banco;
}

// Branch, carteira and the nosso número in ten digits, weighed 2, 1 from the right.
std::string DigitoABC() { return std::to_string(Modulo10("0001" "110" "0000000077")); }

const TCasoABC kCasos[] = {
    {"ABCBrasil400", Cedente("Numero=246\r\nCNAB=1\r\n"), 400, 3, Retorno400},
    {"ABCBrasil240", Cedente("Numero=246\r\nCNAB=0\r\n"), 240, 8, Retorno240},
};

class BoletoABCBrasil : public CaixaPreta, public ::testing::WithParamInterface<TCasoABC> {
 protected:
  TToolSandbox box{"vero-boletoabc"};
};

TEST_P(BoletoABCBrasil, TituloPDFRemessaERetorno) {
  const TCasoABC& k = GetParam();
  const std::string barras = BarrasDoTitulo("2469", "0001" "110" "1234567" "0000000077" + DigitoABC());
  // The program's own setting gives the assignor's operation to every boleto.
  const int porta = IniTCP("[BOLETO]\r\nCodigoOperacao=1234567\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.ini + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("00019/110/0000000077-" + DigitoABC()));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));

  // The printed boleto, read back by independent readers.
  std::filesystem::create_directories(Home() + "pdf");
  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(barras)), std::string::npos) << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + barras + "\n");
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto/validar.js";
  EXPECT_EQ(box.Run("node '" + juiz + "' '" + barras + "'").output, "ok\n");

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,ABC.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/ABC.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/ABC.REM"), k.largura);
  ASSERT_EQ(r.size(), k.registros);
  EXPECT_EQ(k.largura == 240 ? Pos(r[0], 1, 3) : Pos(r[0], 77, 79), "246");

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/ABC.RET", std::ios::binary) << k.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,ABC.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoABCBrasil, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoABC>& info) { return std::string(info.param.nome); });

class BoletoABCBrasilErros : public CaixaPreta {};

TEST_F(BoletoABCBrasilErros, SecaoDoBancoMalFormadaDaErroEOProgramaSegue) {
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
  for (const Caso& k : {Caso{"Numero=999\r\n", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"},
                        Caso{"IndiceVozu=99\r\n", "Valor inválido para a chave IndiceVozu: 99"}}) {
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente(k.banco) + "\")"), Erro(k.erro)) << k.banco;
    // Still serving: the bank is taken right after, by number and by index.
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("Numero=246\r\n") + "\")"), Ok(""));
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("IndiceVozu=33\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
