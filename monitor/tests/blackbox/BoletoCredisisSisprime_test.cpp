// The BOLETO family over TCP with CrediSIS (097, CNAB 400 and 240) and
// Sisprime (084 by its number, and by its index as the second type of the
// same bank): assignor and title from INI text, the printed nosso número
// and the barcode against values composed here from the banks' rules, the
// PDF's barcode read by zbarimg and its line found by pdftotext, a
// remittance, and a return made from it read back. A malformed bank
// section answers "ERRO: " and the program keeps serving.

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

// CrediSIS: remainder 0 gives 1, a result above 9 gives 0.
std::string DigitoCredisis(const std::string& nosso) {
  const int r = Resto11(nosso, 9);
  return r == 0 ? "1" : std::to_string(11 - r > 9 ? 0 : 11 - r);
}
// Sisprime: carteira and number weighed 2 to 7, remainder 1 giving P.
std::string DigitoSisprime(const std::string& carteiraNosso) {
  const int r = Resto11(carteiraNosso, 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}

// A CNAB 400 return of the remittance: each type-1 detail settled (06) on
// 21/03/26, with the bank's reason field (position, text).
std::string Retorno400(const std::vector<std::string>& r, int motivoDe, const std::string& motivo) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) Por(l, 1, "02RETORNO");
    if (i > 0 && i + 1 < r.size() && l[0] == '1') {
      const std::string remessa = r[i];
      Por(l, 109, "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
      Por(l, 296, "220326");
      Por(l, motivoDe, motivo);
    }
    texto += l + "\r\n";
  }
  return texto;
}

struct TCasoBanco {
  const char* nome;
  std::string ini;
  size_t largura;
  size_t registros;
  std::string nossoImpresso;
  std::string barras;
  // The header's bank field: positions and text.
  int de, ate;
  const char* banco;
  std::function<std::string(const std::vector<std::string>&)> retorno;
  std::string nossoLido;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

const std::string kTitulo = TituloINI("09");

std::string Cedente(const std::string& extra, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n" + extra +
         "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n"
         "[Banco]\r\n" + banco;
}

const std::string kNossoCredisis = "097" + DigitoCredisis("000077") + "1234" "123456" "000077";
const std::string kNossoSisprime = "09/00000000077-" + DigitoSisprime("09" "00000000077");
const std::string kBarrasSisprime = BarrasDoTitulo("0849", "1234" "09" "00000000077" "0012345" "0");

const TCasoBanco kCasos[] = {
    // The six-digit agreement's reader takes its reason at 81-82 and, as
    // the nosso número, the agreement and the number's first five digits.
    {"Credisis400", Cedente("CONVENIO=123456\r\n", "Numero=97\r\nCNAB=1\r\n"), 400, 4, kNossoCredisis,
     BarrasDoTitulo("0979", "00000" + kNossoCredisis), 77, 79, "097",
     [](const std::vector<std::string>& r) { return Retorno400(r, 81, "00"); }, "12345600007"},
    {"Credisis240", Cedente("CONVENIO=123456\r\n", "Numero=97\r\nCNAB=0\r\n"), 240, 7, kNossoCredisis,
     BarrasDoTitulo("0979", "00000" + kNossoCredisis), 1, 3, "097", Retorno240, "000077"},
    {"Sisprime400", Cedente("CodigoCedente=778899\r\n", "Numero=84\r\nCNAB=1\r\n"), 400, 3, kNossoSisprime,
     kBarrasSisprime, 77, 79, "084",
     [](const std::vector<std::string>& r) { return Retorno400(r, 319, std::string(10, '0')); }, "00000000077"},
    // The bank's second type has no number of its own: its index chooses it.
    {"SisprimeIndice400", Cedente("CodigoCedente=778899\r\n", "IndiceVozu=36\r\nCNAB=1\r\n"), 400, 3, kNossoSisprime,
     kBarrasSisprime, 77, 79, "084",
     [](const std::vector<std::string>& r) { return Retorno400(r, 319, std::string(10, '0')); }, "00000000077"},
};

class BoletoCredisisSisprime : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletocredisis"};
};

TEST_P(BoletoCredisisSisprime, TituloPDFRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.ini + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));

  // The printed boleto, read back by independent readers.
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), k.largura);
  ASSERT_EQ(r.size(), k.registros);
  EXPECT_EQ(Pos(r[0], k.de, k.ate), k.banco);

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << k.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), k.nossoLido) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoCredisisSisprime, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoCredisisSisprimeErros : public CaixaPreta {};

TEST_F(BoletoCredisisSisprimeErros, SecaoDoBancoMalFormadaEBanco240RecusadoDaoErroEOProgramaSegue) {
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
  for (const Caso& k : {Caso{"Numero=998\r\n", "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 998"},
                        Caso{"IndiceVozu=97\r\n", "Valor inválido para a chave IndiceVozu: 97"}}) {
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("", k.banco) + "\")"), Erro(k.erro)) << k.banco;
    // Still serving: the CrediSIS assignor is taken right after.
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("CONVENIO=123456\r\n", "Numero=97\r\n") + "\")"), Ok(""));
  }
  // Sisprime writes no CNAB 240 file.
  ASSERT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("CodigoCedente=1\r\n", "Numero=84\r\nCNAB=0\r\n") + "\")"),
            Ok(""));
  ASSERT_EQ(pedir("BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(pedir("BOLETO.GerarRemessa(" + Home() + "rem,1,S240.REM)"),
            Erro("CNAB 240 não implementado para esse Banco!"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "rem/S240.REM"));
  EXPECT_EQ(pedir("BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
