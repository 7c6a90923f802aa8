// The BOLETO family over TCP with the Santander layout (033), both CNAB
// layouts in turn: the assignor and a title from INI text, the barcode
// against one composed here from the rule, the remittance at the layout's
// positions, and a return built from it read back; an unknown bank number
// is refused and the program keeps serving.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

// Modulo 11 from the right with weights 2 to 9.
int Resto11(const std::string& s) {
  // For 000000013724 the products from the right are 8, 6, 28, 15 and 6, which sum to 63, and the
  // remainder is 8.
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma % 11;
}

// Positions are 1-based, as in the bank layouts. Text that fits inside the record leaves its
// length unchanged.
void Por(std::string& linha, size_t de, const std::string& texto) { linha.replace(de - 1, texto.size(), texto); }
std::string Pos(const std::string& linha, size_t de, size_t ate) { return linha.substr(de - 1, ate - de + 1); }

class BoletoSantander : public CaixaPreta {
 protected:
  // The CNAB value goes last so that it completes the open key in [Banco]. CODTRANSMISSAO is
  // branch 1234, four zeros and assignor 1234567, and both remittance headers are checked for it.
  static std::string Cedente(const char* cnab) {
    return std::string(
               "[Cedente]\r\nNome=Loja Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=1234567\r\n"
               "MODALIDADE=101\r\nCODTRANSMISSAO=123400001234567\r\n"
               "[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=12345678\r\nDigitoConta=9\r\n"
               "[Banco]\r\nNumero=33\r\nLeCedenteRetorno=1\r\nCNAB=") +
           cnab + "\r\n";
  }
  // NossoNumero is sent without padding or check digit; the test works out both on its own.
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=101\r\nNossoNumero=13724\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nValorDocumento=250,00\r\nEspecie=DM\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Santos\r\n"
      "Sacado.UF=SP\r\nSacado.CEP=11010000\r\n";

};

// A settlement return of the remittance's one title, at the layout's positions.
std::string Retorno(const std::vector<std::string>& r, bool c240) {
  // The CNAB 240 branch reuses the remittance's envelope records, while the CNAB 400 branch builds
  // its three records from blanks. Either way the title's fields come from the remittance, so a
  // wrong number there would show up again when the return is read.
  std::string texto;
  if (c240) {
    std::string cab = r[0], t(240, ' '), u(240, ' ');
    // Branch, its digit, the account in nine digits and its digit take fifteen characters, exactly
    // covering the transmission code that the remittance has at 33-47.
    Por(cab, 33, "1234" "5" "012345678" "9");
    Por(cab, 143, "2");
    Por(t, 1, "0330001300001T 06");
    // The thirteen characters are the twelve-digit number and its check digit, moved from 45 in
    // segment P to 41 in segment T.
    Por(t, 41, Pos(r[2], 45, 57));
    Por(t, 54, "5");
    Por(t, 55, Pos(r[2], 63, 77));
    Por(t, 70, Pos(r[2], 78, 100));
    Por(u, 1, "0330001300002U 06");
    // The zeros are spacing: sixty reach position 77, the value then fills 78-92 and again 93-107,
    // and thirty more lead to the two dates at 138.
    Por(u, 18, std::string(60, '0') + Pos(r[2], 86, 100) + Pos(r[2], 86, 100) + std::string(30, '0') +
                   "2103202622032026");
    // T and U take the place of P, Q and S. The second record from the end is the lot trailer,
    // which must come before the file trailer.
    for (const std::string& l : {cab, r[1], t, u, r[r.size() - 2], r.back()}) texto += l + "\r\n";
    return texto;
  }
  std::string cab(400, ' '), det(400, ' '), fim(400, ' ');
  Por(cab, 1, "02RETORNO01COBRANCA");
  Por(cab, 47, "LOJA VERO");
  Por(cab, 77, "033SANTANDER");
  Por(cab, 95, "210326");
  Por(det, 1, "102" "11222333000181" "1234" "01234567");
  Por(det, 63, Pos(r[1], 63, 70));
  // Code 5 at 108 repeats the remittance's, then come settlement 06 and its date.
  Por(det, 108, "5" "06" "210326");
  Por(det, 117, Pos(r[1], 111, 120));
  Por(det, 147, Pos(r[1], 121, 139));
  Por(det, 254, Pos(r[1], 127, 139));
  // These two digits continue the 01234567 written at 22-29: together they read 0123456789, the
  // padded account 12345678 and its digit 9.
  Por(det, 384, "89");
  Por(fim, 1, "9");
  return cab + "\r\n" + det + "\r\n" + fim + "\r\n";
}

TEST_F(BoletoSantander, BarrasRemessaERetornoNasDuasCamadas) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());

  // 13724 in twelve digits with its digit (the whole number in CNAB 240, its
  // last seven digits in CNAB 400: the same here).
  const std::string nosso = "000000013724";
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0. Here
  // the remainder is 8 and the digit 3.
  const std::string dv = std::to_string(Resto11(nosso) < 2 ? 0 : 11 - Resto11(nosso));
  using namespace std::chrono;
  // Day zero is the date whose due-date factor is 1000. 2026-03-20 is 9391 days later, and since
  // the factor restarts at 1000 after 9999, it becomes 9391 % 9000 + 1000 = 1391.
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  // Bank and currency, factor, value and a 25-digit free field make 43 digits, one short of the
  // full barcode.
  const std::string semDigito =
      "0339" + std::to_string(dias % 9000 + 1000) + "0000025000" + "9" "1234567" + nosso + dv + "0" "101";
  // The general digit can't be 0, 10 or 11, and 1 stands in for those. For this title the sum is
  // 526, the remainder 9 and the digit 2.
  const int g = 11 - Resto11(semDigito);
  // The digit goes in as the fifth character, after being computed over the other 43.
  const std::string barras = semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);

  struct Caso {
    const char* cnab;
    size_t largura, registros;
  };
  // Both layouts run on one connection to the same program, so the second pass also covers
  // switching an assignor already configured.
  for (const Caso& caso : {Caso{"0", 240, 7}, Caso{"1", 400, 4}}) {
    const bool c240 = caso.largura == 240;
    SCOPED_TRACE(caso.cnab);
    // Removes the previous pass's title. Without it the second pass would hold two, and index 0
    // and the final count would no longer describe the new one.
    ASSERT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(caso.cnab) + "\")"), Ok(""));
    ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));

    // A folder for each layout keeps the second SANT.REM apart from the first.
    const std::string pasta = Home() + "rem" + caso.cnab;
    std::filesystem::create_directories(pasta);
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + pasta + ",3,SANT.REM)"), Ok("\r\nArquivo Gerado =" + pasta + "/SANT.REM"));
    const std::string arquivo = LerArquivo(pasta + "/SANT.REM");
    // Checked before slicing, because the loop below cuts at fixed offsets and relies on the file
    // having this exact size.
    ASSERT_EQ(arquivo.size(), caso.registros * (caso.largura + 2)) << arquivo;
    std::vector<std::string> r;
    for (size_t i = 0; i < caso.registros; ++i) {
      EXPECT_EQ(arquivo.substr(i * (caso.largura + 2) + caso.largura, 2), "\r\n") << i;
      r.push_back(arquivo.substr(i * (caso.largura + 2), caso.largura));
    }
    if (c240) {
      // Header, lot header, P Q S, lot trailer, trailer.
      EXPECT_EQ(Pos(r[0], 1, 8) + Pos(r[0], 33, 47) + Pos(r[0], 158, 166), "03300000" "123400001234567" "000003040");
      EXPECT_EQ(Pos(r[2], 1, 17) + Pos(r[2], 45, 57), "0330001300001P 01" + nosso + dv);
      EXPECT_EQ(Pos(r[2], 78, 100), "20032026" "000000000025000");
      EXPECT_EQ(Pos(r[3], 14, 14) + Pos(r[4], 14, 14), "QS");
      EXPECT_EQ(Pos(r[5], 18, 23) + Pos(r[6], 24, 29), "000005" "000007");
    } else {
      // Here the same transmission code sits at 27-46, filled with zeros to twenty digits.
      EXPECT_EQ(Pos(r[0], 1, 46), "01REMESSA01COBRANCA       00000123400001234567");
      // CNAB 400 has room for eight characters, so the last seven digits and the check digit are
      // kept: 0013724 and 3.
      EXPECT_EQ(Pos(r[1], 63, 70), "0013724" + dv);
      EXPECT_EQ(Pos(r[1], 108, 139), "501NF77      200326" "0000000025000");
      // A second record of type 2 follows the title, which is why the trailer counts four records.
      // The total after it is the title's 250.00.
      EXPECT_EQ(Pos(r[2], 1, 1) + Pos(r[3], 1, 20), "2" "9000004" "0000000025000");
    }

    std::filesystem::create_directories(Home() + "ret");
    GravarArquivo(Home() + "ret/SANT.RET", Retorno(r, c240));
    const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,SANT.RET,0,1)");
    ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
    EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
    // Both layouts must give back twelve digits without the check digit, although CNAB 400 sent
    // just seven of them.
    EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), nosso) << lido;
    EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
    EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
  }

  // An unknown bank number is refused with the core's message; the
  // program keeps serving.
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"[Banco]\r\nNumero=998\r\n\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 998"));
  // The refused configuration must leave the list alone: the title of the last pass is still
  // there.
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
