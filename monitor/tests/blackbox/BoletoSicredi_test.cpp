// The BOLETO family over TCP with the Sicredi layout (748): the assignor
// and a title from INI text, the printed nosso número, barcode and
// typeable line against values composed here from the rule, the
// remittance under the bank's own file name, and a return built from that
// remittance read back.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

// Modulo 11 from the right with weights 2 to 9.
int Soma11(const std::string& s) {
  // Returns the rest of the division, not the sum: "77" gives 7x2 + 7x3 = 35, rest 2. Expects
  // digits alone, as characters are converted without a check.
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma % 11;
}
int Digito11(const std::string& s) {
  // Rests 0 and 1 would give 11 and 10, which don't fit in one digit, so both become 0. A rest of
  // 2 gives 9.
  const int r = Soma11(s);
  return r < 2 ? 0 : 11 - r;
}

// Weights 2 and 1 alternate from the right and the digits of each product are added: "57" gives
// 14, counted as 5, plus 5, sum 10. The outer remainder turns the resulting 10 into 0.
int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

class BoletoSicredi : public CaixaPreta {
 protected:
  // The two digits of DigitoAgencia, 05, are the posto that enters the check digit and the free
  // field below.
  static constexpr const char* kCedente =
      "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=85305\r\n"
      "MODALIDADE=1\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Porto Alegre\r\nUF=RS\r\n"
      "CEP=90010120\r\n"
      "[Conta]\r\nAgencia=0156\r\nDigitoAgencia=05\r\nConta=85305\r\nDigitoConta=4\r\n"
      "[Banco]\r\nNumero=748\r\nCNAB=1\r\n";
  static constexpr const char* kTitulo =
      "[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=1\r\nNossoNumero=77\r\nVencimento=20/03/2026\r\n"
      "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=250,00\r\nEspecie=DMI\r\n"
      "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
      "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Canoas\r\n"
      "Sacado.UF=RS\r\nSacado.CEP=92010000\r\n";

};

TEST_F(BoletoSicredi, NossoNumeroBarrasRemessaERetorno) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + kCedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + kTitulo + "\")"), Ok(""));

  // Year of the document, generation byte 2, sequence 00077, digit over branch, posto and code.
  const std::string sequencia = "262" "00077";
  // Over 0156 05 85305 26200077 the sum is 312, rest 4, so the digit is 7 and the printed number
  // 26/200077-7.
  const std::string dv = std::to_string(Digito11("0156" "05" "85305" + sequencia));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("26/200077-" + dv));

  using namespace std::chrono;
  // 9391 days; the factor wraps after 9999 back to 1000, so 9391 % 9000 + 1000 gives 1391.
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string livre24 = "11" + sequencia + dv + "0156" "05" "85305" "10";
  // The 24 digits sum to 473, an exact multiple of 11, so this title takes the rest 0 branch and
  // the 25th digit is 0.
  const std::string livre = livre24 + std::to_string(Digito11(livre24));
  const std::string semDigito = "7489" + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  // Not Digito11: here 10 and 11 become 1 instead of 0. This title sums 710, rest 6, digit 5,
  // which goes into the fifth place of the barcode.
  const int g = 11 - Soma11(semDigito);
  const std::string barras = semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  auto campo = [](const std::string& s) {
    const std::string d = s + std::to_string(Modulo10(s));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  // The free field is spread over the three dotted groups, 5, 10 and 10 digits, each closed by its
  // own modulo 10 digit. The general digit, then factor and amount, follow without one.
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"),
            Ok(campo(barras.substr(0, 4) + barras.substr(19, 5)) + " " + campo(barras.substr(24, 10)) + " " +
               campo(barras.substr(34, 10)) + " " + barras.substr(4, 1) + " " + barras.substr(5, 14)));

  // Without a file name the bank names it: code, month letter, day, ".crm".
  const std::string pasta = Home() + "rem";
  std::filesystem::create_directories(pasta);
  const std::time_t agora = std::time(nullptr);
  std::tm hoje{};
  localtime_r(&agora, &hoje);
  const int mes = hoje.tm_mon + 1;
  char dia[3];
  std::snprintf(dia, sizeof dia, "%02d", hoje.tm_mday);
  // October to December become O, N and D to keep the month to one character: 5 March gives
  // 85305305.crm, 20 November 85305N20.crm.
  const std::string nome = "85305" + (mes <= 9 ? std::to_string(mes) : std::string(1, "OND"[mes - 10])) + dia + ".crm";
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + pasta + ",3,)"), Ok("\r\nArquivo Gerado =" + pasta + "/" + nome));
  const std::string arquivo = LerArquivo(pasta + "/" + nome);
  // Three records of 400 plus CR LF. Fatal, since substr throws when an offset lies past the end.
  ASSERT_EQ(arquivo.size(), 3u * 402) << arquivo;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(arquivo.substr(static_cast<size_t>(i) * 402 + 400, 2), "\r\n") << i;
  // Offsets count from 0 here, so offset 47 is position 48 of the layout.
  const std::string h = arquivo.substr(0, 400), d = arquivo.substr(402, 400);
  EXPECT_EQ(h.substr(0, 45), "01REMESSA01COBRANCA       85305" "11222333000181");
  // The 3 passed to GerarRemessa, padded to seven digits.
  EXPECT_EQ(h.substr(110, 7), "0000003");
  EXPECT_EQ(d.substr(0, 2), "1A");
  EXPECT_EQ(d.substr(47, 9), sequencia + dv);
  EXPECT_EQ(d.substr(120, 19), "200326" "0000000025000");
  EXPECT_EQ(d.substr(148, 1), "A");
  EXPECT_EQ(arquivo.substr(804, 10), "9174885305");

  // A return made from it: the title settled.
  std::string cab(400, ' '), det(400, ' '), fim(400, ' ');
  // Every replace takes out as many characters as it puts in; a different length would shift the
  // fields after it and break the 400 width.
  cab.replace(0, 19, "02RETORNO01COBRANCA");
  cab.replace(26, 19, h.substr(26, 19));
  cab.replace(76, 10, "748SICREDI");
  cab.replace(94, 8, "20260321");
  cab.replace(110, 7, "0000009");
  det.replace(0, 1, "1");
  det.replace(13, 1, "A");
  // The number with its check digit, 262000777, is carried over from the remittance.
  det.replace(47, 9, d.substr(47, 9));
  det.replace(108, 8, "06210326");
  // The document number moves from 110 to 116, and due date with amount from 120 to 146; the
  // amount is repeated at 253 as paid.
  det.replace(116, 10, d.substr(110, 10));
  det.replace(146, 19, d.substr(120, 19));
  det.replace(253, 13, d.substr(126, 13));
  det.replace(318, 18, "00        20260322");
  fim.replace(0, 1, "9");
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/SIC.RET", std::ios::binary) << cab << "\r\n" << det << "\r\n" << fim << "\r\n";
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,SIC.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  // Read back as nine digits, a zero in front and the check digit gone: 026200077.
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), "0" + sequencia.substr(0, 8)) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  // Reading the return must leave one title in the list, not a second beside the one included.
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
