// The BOLETO family over TCP with Banese (047, CNAB 400 and 240) and Banco
// Alfa (025, CNAB 400): assignor and title from INI text, the printed
// nosso número and the barcode against values composed here from the
// banks' rules, the PDF's barcode read by zbarimg and its line found by
// pdftotext, the line judged by the outside validator, a remittance and a
// return made from it read back. Alfa refuses CNAB 240; a malformed bank
// section answers "ERRO: " and the program keeps serving.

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

// Bank and currency, the general digit (weights 2 to 9, 0 and above 9
// giving 1), the factor of 2026-03-20 and 250.00, then the free field.
std::string Barras(const std::string& bancoMoeda, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = bancoMoeda + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int g = 11 - soma % 11;
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

// A CNAB 400 return of the remittance: each title settled (06) on
// 21/03/26; the header's own fields as the bank writes them.
std::function<std::string(const std::vector<std::string>&)> Retorno400(std::vector<std::pair<int, std::string>> cabecalho) {
  return [cabecalho](const std::vector<std::string>& r) {
    std::string texto;
    for (size_t i = 0; i < r.size(); ++i) {
      std::string l = r[i];
      if (i == 0) {
        Por(l, 1, "02RETORNO");
        for (const auto& [de, campo] : cabecalho) Por(l, de, campo);
      }
      if (i > 0 && i + 1 < r.size()) {
        const std::string remessa = r[i];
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
  };
}

// A Banese CNAB 240 return: the file header with the return code and the
// account in five digits and its digit at 59-64, the batch header as sent,
// a segment T (nosso número in nine digits at 42-50) and U per segment P.
std::string RetornoBanese240(const std::vector<std::string>& r) {
  std::string texto;
  for (const std::string& l : r) {
    const std::string tipo = Pos(l, 8, 8);
    if (tipo == "0") {
      std::string h = l;
      Por(h, 59, "123458" + std::string(7, ' '));
      Por(h, 143, "2");
      texto += h + "\r\n";
    } else if (tipo == "3" && Pos(l, 14, 14) == "P") {
      std::string t(240, ' '), u(240, ' ');
      Por(t, 1, Pos(l, 1, 13) + "T 06");
      Por(t, 40, "01" "012345678");
      Por(t, 59, Pos(l, 63, 73));
      Por(t, 74, Pos(l, 78, 100) + "000" "00000");
      Por(t, 106, Pos(l, 196, 220));
      Por(t, 199, std::string(15, '0') + "0601");
      Por(u, 1, Pos(l, 1, 13) + "U 06");
      Por(u, 18, std::string(60, '0'));
      Por(u, 78, Pos(l, 86, 100) + Pos(l, 86, 100) + std::string(30, '0'));
      Por(u, 138, "21032026" "22032026");
      texto += t + "\r\n" + u + "\r\n";
    } else if (tipo == "1" || tipo == "5" || tipo == "9") {
      texto += l + "\r\n";
    }
  }
  return texto;
}

constexpr const char* kTitulo =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\nValorDocumento=250,00\r\n"
    "NumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Aracaju\r\n"
    "Sacado.UF=SE\r\nSacado.CEP=49000000\r\n";

std::string Cedente(const std::string& codigo, const std::string& conta, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=" + codigo +
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Aracaju\r\nUF=SE\r\n"
         "CEP=49000000\r\n[Conta]\r\n" + conta + "[Banco]\r\n" + banco;
}
const std::string kContaBanese = "Agencia=12\r\nConta=1234567\r\nDigitoConta=8\r\n";
const std::string kContaAlfa = "Agencia=1234\r\nDigitoAgencia=0\r\nConta=12345\r\nDigitoConta=6\r\n";

struct TCaso {
  const char* nome;
  std::string ini;
  size_t largura, registros;
  std::string nossoImpresso;
  std::string barras;
  std::function<std::string(const std::vector<std::string>&)> retorno;
  // The nosso número the return gives back.
  std::string nossoRetorno;
};
void PrintTo(const TCaso& caso, std::ostream* os) { *os << caso.nome; }

const TCaso kCasos[] = {
    // The bank's worked example: branch 12, account 1234567-8, 012345678.
    // The CNAB 400 return carries the number's first eight digits, and
    // names the account in nine.
    {"Banese400",
     Cedente("1", kContaBanese, "Numero=47\r\nCNAB=1\r\n") + "[Titulo1]\r\nCarteira=1\r\nNossoNumero=12345678\r\n" +
         kTitulo,
     400, 3, "123456782", Barras("0479", "1201234567812345678204793"), Retorno400({{27, "001234567  "}}),
     "001234567"},
    // Chosen by its index; the return header names the account as 12345-8.
    {"Banese240",
     Cedente("123458", kContaBanese, "IndiceVozu=28\r\nCNAB=0\r\n") +
         "[Titulo1]\r\nCarteira=1\r\nNossoNumero=12345678\r\n" + kTitulo,
     240, 7, "123456782", Barras("0479", "1201234567812345678204793"), RetornoBanese240, "012345678"},
    // Branch in four, carteira 11, the number in ten and its digit, the
    // account's first seven characters, "0".
    {"Alfa400",
     Cedente("778899", kContaAlfa, "Numero=25\r\nCNAB=1\r\n") + "[Titulo1]\r\nCarteira=11\r\nNossoNumero=123\r\n" +
         kTitulo,
     400, 3, "0000000123-6", Barras("0259", "1234" "11" "0000000123" "6" "0012345" "0"), Retorno400({}),
     "00000000123"},
};

class BoletoBaneseAlfa : public CaixaPreta, public ::testing::WithParamInterface<TCaso> {
 protected:
  TToolSandbox box{"vero-boletobanesealfa"};
};

TEST_P(BoletoBaneseAlfa, TituloPDFRemessaERetorno) {
  const TCaso& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.ini.substr(0, k.ini.find("[Titulo1]")) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + k.ini.substr(k.ini.find("[Titulo1]")) + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(k.nossoImpresso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(k.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(k.barras)));
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto/validar.js";
  EXPECT_EQ(box.Run("node '" + juiz + "' '" + k.barras + "' '" + Linha(k.barras) + "'").output, "ok\nok\n");

  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), k.barras));

  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::vector<std::string> r = Registros(LerArquivo(Home() + "rem/BANCO.REM"), k.largura);
  ASSERT_EQ(r.size(), k.registros);

  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << k.retorno(r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), k.nossoRetorno) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoBaneseAlfa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& info) { return std::string(info.param.nome); });

class BoletoBaneseAlfaErros : public CaixaPreta {};

TEST_F(BoletoBaneseAlfaErros, RecusasEOProgramaSegue) {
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
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("1", kContaBanese, k.banco) + "\")"), Erro(k.erro)) << k.banco;
    // Still serving: the Banese assignor is taken right after.
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("1", kContaBanese, "Numero=47\r\n") + "\")"), Ok(""));
  }
  // Alfa writes no CNAB 240 remittance, and leaves no file behind.
  ASSERT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("778899", kContaAlfa, "Numero=25\r\nCNAB=0\r\n") + "\")"),
            Ok(""));
  ASSERT_EQ(pedir(std::string("BOLETO.IncluirTitulos(\"[Titulo1]\r\nCarteira=11\r\nNossoNumero=1\r\n") + kTitulo +
                  "\")"),
            Ok(""));
  const std::string pasta = Home() + "rem240";
  std::filesystem::create_directories(pasta);
  EXPECT_EQ(pedir("BOLETO.GerarRemessa(" + pasta + ",1,ALFA.REM)"),
            Erro("Remessa CNAB240 não disponível para o BANCO ALFA S.A."));
  EXPECT_FALSE(std::filesystem::exists(pasta + "/ALFA.REM"));
  EXPECT_EQ(pedir("BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
