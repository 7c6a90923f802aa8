// The BOLETO family over TCP with Uniprime (099, CNAB 400) and Citibank
// (745, CNAB 240): assignor and title from INI text, the printed nosso
// número and the barcode against values composed here from the banks'
// rules, the PDF's barcode read by zbarimg and its line found by pdftotext,
// a remittance, and a return made from it read back. A malformed bank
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

// A CNAB 400 return of the remittance: each title settled (06) on 21/03/26,
// with five reasons of zeros at 319-328.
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
      Por(l, 319, std::string(10, '0'));
    }
    texto += l + "\r\n";
  }
  return texto;
}

struct TCasoBanco {
  const char* nome;
  std::string ini;
  size_t largura, registros;
  std::string nossoImpresso;
  std::string barras;
  // The header's bank field: positions and text.
  int de, ate;
  const char* banco;
  std::function<std::string(const std::vector<std::string>&)> retorno;
  // The kind the return gives a settled title.
  const char* ocorrencia;
};
void PrintTo(const TCasoBanco& caso, std::ostream* os) { *os << caso.nome; }

constexpr const char* kTitulo =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\nValorDocumento=250,00\r\n"
    "NumeroDocumento=NF77\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n"
    "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
    "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";

std::string Cedente(const std::string& codigo, const std::string& conta, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=" + codigo +
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\n" + conta + "[Banco]\r\n" + banco;
}

// Uniprime: carteira 09 and the number, weights 2 to 7, rest 1 giving P.
std::string DigitoUniprime() {
  const int r = Resto11("09" "00000000077", 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}
// Citibank: the number alone, weights 2 to 9, rests 0 and 1 giving 0.
std::string DigitoCitiBank() {
  const int r = Resto11("00000000077", 9);
  return std::to_string(r < 2 ? 0 : 11 - r);
}

const std::string kContaUniprime = "Agencia=0001\r\nDigitoAgencia=5\r\nConta=0012345\r\nDigitoConta=6\r\n";

const TCasoBanco kCasos[] = {
    {"Uniprime400",
     Cedente("4466911", kContaUniprime, "Numero=99\r\nCNAB=1\r\n") + "[Titulo1]\r\nCarteira=09\r\n" + kTitulo, 400, 3,
     "09/00000000077-" + DigitoUniprime(), BarrasDoTitulo("0999", "0001" "09" "00000000077" "0012345" "0"), 77, 79, "099",
     Retorno400, "toRetornoLiquidado"},
    // The account, filled to 12, and its digit are 0001234567890: the
    // barcode keeps their second to tenth digits.
    {"CitiBank240",
     Cedente("COD123", "Agencia=01234\r\nConta=0123456789\r\nDigitoConta=0\r\n", "Numero=745\r\nCNAB=0\r\n") +
         "[Titulo1]\r\nCarteira=001\r\n" + kTitulo,
     240, 6, "00000000077-" + DigitoCitiBank(),
     BarrasDoTitulo("7459", "3" "001" "001234567" "00000000077" + DigitoCitiBank()), 1, 3, "745", Retorno240, ""},
};

class BoletoUniprimeCitiBank : public CaixaPreta, public ::testing::WithParamInterface<TCasoBanco> {
 protected:
  TToolSandbox box{"vero-boletouniprime"};
};

TEST_P(BoletoUniprimeCitiBank, TituloPDFRemessaERetorno) {
  const TCasoBanco& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.ini.substr(0, k.ini.find("[Titulo1]")) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + k.ini.substr(k.ini.find("[Titulo1]")) + "\")"), Ok(""));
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
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  if (*k.ocorrencia == '\0') return;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "00000000077") << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), k.ocorrencia) << lido;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoUniprimeCitiBank, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoBanco>& info) { return std::string(info.param.nome); });

class BoletoUniprimeCitiBankErros : public CaixaPreta {};

TEST_F(BoletoUniprimeCitiBankErros, SecaoDoBancoMalFormadaDaErroEOProgramaSegue) {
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
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("1", kContaUniprime, k.banco) + "\")"), Erro(k.erro)) << k.banco;
    // Still serving: the Uniprime assignor is taken right after.
    EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"" + Cedente("1", kContaUniprime, "Numero=99\r\n") + "\")"), Ok(""));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
