// The BOLETO family over TCP with C6 Bank (336), chosen by its number and by
// its index: assignor and title from INI text, the printed nosso número and
// the barcode against values composed here from the bank's rules, judged by
// the external validator and read back from the PDF; the CNAB 400
// remittance with its 710-position detail and message record, and a return
// made from it with the entry confirmed. CNAB 240 is refused both ways with
// "ERRO: " and the program keeps serving.

#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

// Carteira 10 and the ten-digit number, weights 2 to 7, remainder 1 giving P.
std::string Digito(const std::string& nosso) { return DigitoModulo11ComP("10" + nosso); }

const std::string kTitulo = TituloINI("10", "NF77", "Mensagem=Pague ate o vencimento|Nao receber apos 30 dias\r\n");

std::string Cedente(const std::string& emissao, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=123456"
         "\r\nLogradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000-000\r\n" + emissao + "[Conta]\r\nAgencia=0001\r\nDigitoAgencia=0\r\nConta=1234567\r\n"
         "DigitoConta=8\r\n[Banco]\r\n" + banco;
}

struct TCasoC6 {
  const char* nome;
  const char* emissao;
  const char* banco;
  // The free field's last position: who prints the boleto.
  const char* emitente;
};
void PrintTo(const TCasoC6& caso, std::ostream* os) { *os << caso.nome; }

// cobBancoC6 is the type's ordinal 43.
const TCasoC6 kCasos[] = {
    {"Numero336", "", "Numero=336\r\nCNAB=1\r\n", "4"},
    {"Indice43BancoEmite", "RespEmis=1\r\n", "IndiceVozu=43\r\nCNAB=1\r\n", "3"},
};

class BoletoC6 : public CaixaPreta, public ::testing::WithParamInterface<TCasoC6> {
 protected:
  TToolSandbox box{"vero-boletoc6"};
};

TEST_P(BoletoC6, TituloPDFRemessaERetorno) {
  const TCasoC6& k = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente(k.emissao, k.banco) + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  const std::string nosso = "0000000077";
  const std::string barras = BarrasDoTitulo("3369", "000000123456" + nosso + "10" + k.emitente);
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(nosso));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(Linha(barras)));
  ASSERT_NO_FATAL_FAILURE(JulgarBarras(box, barras));

  // The printed boleto, read back by independent readers.
  ASSERT_NO_FATAL_FAILURE(ConferirPDF(*c, box, Home(), barras));

  // Header, the 710-position detail carrying the message's first 30
  // characters, the record that continues it, the trailer. A second
  // remittance splits the same message again: the title keeps it whole.
  std::filesystem::create_directories(Home() + "rem");
  for (const char* nome : {"C6.REM", "C6B.REM"}) {
    EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3," + nome + ")"),
              Ok("\r\nArquivo Gerado =" + Home() + "rem/" + nome));
  }
  const std::string arquivo = LerArquivo(Home() + "rem/C6.REM");
  EXPECT_EQ(LerArquivo(Home() + "rem/C6B.REM"), arquivo);
  std::vector<std::string> r;
  for (size_t p = 0, fim; (fim = arquivo.find("\r\n", p)) != std::string::npos; p = fim + 2)
    r.push_back(arquivo.substr(p, fim - p));
  ASSERT_EQ(r.size(), 4u) << arquivo;
  EXPECT_EQ(r[0].size(), 400u);
  EXPECT_EQ(Pos(r[0], 1, 38), "01REMESSA01COBRANCA       000000123456");
  EXPECT_EQ(Pos(r[0], 77, 79), "336");
  EXPECT_EQ(Pos(r[0], 109, 120), "000012345678");
  EXPECT_EQ(Pos(r[0], 387, 400), "00000003000001");
  const std::string& d = r[1];
  ASSERT_EQ(d.size(), 710u);
  EXPECT_EQ(Pos(d, 1, 29), "102" "11222333000181" "000012345678");
  EXPECT_EQ(Pos(d, 38, 74), "SEU77" + std::string(20, ' ') + "0" + nosso + Digito(nosso));
  EXPECT_EQ(Pos(d, 83, 85), "000");
  EXPECT_EQ(Pos(d, 107, 139), "1001" "NF77      " "200326" "0000000025000");
  EXPECT_EQ(Pos(d, 148, 156), "01N010326");
  EXPECT_EQ(Pos(d, 352, 381), "PAGUE ATE O VENCIMENTO NAO REC");
  EXPECT_EQ(Pos(d, 395, 400), "000002");
  EXPECT_EQ(Pos(d, 401, 456), "02" "11222333000181" "CEDENTE VERO" + std::string(28, ' '));
  EXPECT_EQ(Pos(d, 512, 521), "SP13000000");
  const std::string& m = r[2];
  ASSERT_EQ(m.size(), 400u);
  EXPECT_EQ(Pos(m, 1, 321), "2EBER APOS 30 DIAS" + std::string(303, ' '));
  EXPECT_EQ(Pos(m, 366, 400), "NF77      " "200326" "0000000025000" "000003");
  EXPECT_EQ(r[3], "9" + std::string(393, ' ') + "000004");

  // The bank's answer: 400-position records, the assignor's code at 39-50
  // of the header, the title's entry confirmed (02) with its nosso número
  // at 63-72 and its species code at 174-175.
  std::string retorno;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i].substr(0, 400);
    if (i == 0) {
      Por(l, 1, "02RETORNO");
      Por(l, 39, "000000123456");
      Por(l, 125, "210326");
    } else if (i == 1) {
      Por(l, 63, Pos(d, 64, 73));
      Por(l, 109, "02" "210326" + Pos(d, 111, 120));
      Por(l, 147, Pos(d, 121, 139));
      Por(l, 166, std::string(127, '0'));
      Por(l, 174, "01");
      Por(l, 296, "220326");
    }
    retorno += l + "\r\n";
  }
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/C6.RET", std::ios::binary) << retorno;
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,C6.RET,0,1)");
  ASSERT_NO_FATAL_FAILURE(ConferirTituloLido(lido, nosso, "toRetornoRegistroConfirmado"));
  const std::string ini = lido.substr(6);
  EXPECT_EQ(ValorIni(ini, "TITULO1", "Carteira"), "10") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "DescricaoTipoOcorrencia"), "02-Entrada Confirmada") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "Vencimento"), "20/03/2026") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "DataOcorrencia"), "21/03/2026") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "DataCredito"), "22/03/2026") << lido;
  EXPECT_EQ(ValorIni(ini, "TITULO1", "ValorDocumento"), "250") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoC6, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoC6>& info) { return std::string(info.param.nome); });

class BoletoC6Erros : public CaixaPreta {};

// Neither a CNAB 240 remittance is written nor a CNAB 240 return read; the
// program answers the next commands.
TEST_F(BoletoC6Erros, Cnab240RecusadoEOProgramaSegue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + Cedente("", "Numero=336\r\nCNAB=0\r\n") + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  std::filesystem::create_directories(Home() + "rem");
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,C6240.REM)"),
            Erro("Não permitido para o layout deste banco."));
  EXPECT_FALSE(std::filesystem::exists(Home() + "rem/C6240.REM"));
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));

  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "33600000");
  Por(cabecalho, 143, "2");
  std::string lote(240, ' ');
  Por(lote, 1, "33600011");
  std::string trailer(240, ' ');
  Por(trailer, 1, "33699999");
  std::filesystem::create_directories(Home() + "ret");
  std::ofstream(Home() + "ret/C6240.RET", std::ios::binary) << cabecalho + "\r\n" + lote + "\r\n" + trailer + "\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,C6240.RET,0,1)"),
            Erro("Não permitido para o layout deste banco."));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + kTitulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok("0000000077"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
