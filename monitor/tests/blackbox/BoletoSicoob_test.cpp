// The BOLETO family over TCP with the Sicoob (756) layouts, CNAB 240 and
// 400, and Bradesco-Sicoob, chosen by its index: assignor and title from
// INI text, the barcode against one composed from the rule, the
// remittance's records, and a return made from it read back. A bank
// number without a layout and a broken INI answer ERRO and the monitor
// goes on serving.

#include <cstring>
#include <filesystem>
#include <fstream>

#include "BoletoAuxiliares.h"
#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

// Steps by the record width plus two for CR LF, so 1206 bytes at width 400 give three records. A
// shorter tail is dropped without notice, and the CR LF bytes aren't looked at; the test compares
// the file size afterwards to catch a remainder.
std::vector<std::string> Registros(const std::string& arquivo, size_t largura) {
  std::vector<std::string> r;
  for (size_t i = 0; i + largura + 2 <= arquivo.size(); i += largura + 2) r.push_back(arquivo.substr(i, largura));
  return r;
}

// One row drives the whole round trip. Positions count from 1 and ranges include both ends, unlike
// the offsets of std::string.
struct TCasoSicoob {
  const char* nome;
  const char* banco;  // the [Banco] keys
  // Starts with keys that belong to [Cedente] and opens [Conta] itself, so it must be joined while
  // [Cedente] is still the current section.
  const char* conta;  // [Cedente] and [Conta] keys of the bank's own
  const char* carteira;
  // Also selects how Retorno builds the return and how many records the remittance must have.
  size_t largura;
  // Due 2026-03-20 for 250.00: the barcode composed from the bank's rule.
  const char* barras;
  // Where the remittance carries the title: the record, its first position, the text.
  int registro, de;
  const char* texto;
  // Shorter than the remittance's text: Sicoob400 writes 000000000778 and reads back 0000077,
  // without the check digit 8.
  const char* nossoNumeroLido;
  // Texts the return's first two lines need beyond the remittance's (position, text).
  std::vector<std::pair<int, std::string>> cabecalho, detalhe;
};

// gtest names a failing case by its row.
void PrintTo(const TCasoSicoob& caso, std::ostream* os) { *os << caso.nome; }

// The first barcode splits into 7569, general digit 1, due factor 1391, amount 0000025000 and the
// free field 1 4277 01 0172278 00000778 001. In the Bradesco row the number 26012000077 carries
// 012 from CONVENIO=12, and the return gives back its last six digits, 000077.
const TCasoSicoob kCasos[] = {
    {"Sicoob240", "Numero=756\r\nCNAB=0\r\n",
     "CodigoCedente=172278\r\nMODALIDADE=01\r\n[Conta]\r\nAgencia=4277\r\nDigitoAgencia=3\r\nConta=6498\r\nDigitoConta=0\r\n",
     "1", 240, "75691139100000250001427701017227800000778001", 2, 38, "0000000778", "0000077", {}, {}},
    {"Sicoob400", "Numero=756\r\nCNAB=1\r\n",
     "CodigoCedente=172278\r\nMODALIDADE=01\r\n[Conta]\r\nAgencia=4277\r\nDigitoAgencia=3\r\nConta=6498\r\nDigitoConta=0\r\n",
     "1", 400, "75691139100000250001427701017227800000778001", 1, 63, "000000000778", "0000077", {}, {}},
    {"BradescoSICOOB400", "IndiceVozu=19\r\nCNAB=1\r\n",
     "CodigoCedente=4466911\r\nCONVENIO=12\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=6\r\n",
     "09", 400, "23795139100000250001234092601200007700123450", 1, 71, "260120000777", "000077",
     {{101, "1234" "5" "0012345" "6"}}, {{2, "02" "11222333000181"}, {319, "0000000000"}}},
};

class BoletoSicoob : public CaixaPreta, public ::testing::WithParamInterface<TCasoSicoob> {};

// The settled title's return made from the remittance.
std::string Retorno(const TCasoSicoob& caso, const std::vector<std::string>& r) {
  // The records are edited as copies and r stays intact, because fields move to places that
  // overlap their old ones. Needs the record counts the test asserts first, as r is indexed
  // without a check.
  std::string texto;
  auto linha = [&texto](const std::string& l) { texto += l + "\r\n"; };
  if (caso.largura == 240) {
    std::string h = r[0], lote = r[1];
    // In CNAB 240, a 2 here marks the file as a return; the T below does the same for the batch.
    Por(h, 143, "2");
    Por(lote, 9, "T");
    linha(h);
    linha(lote);
    std::string t(240, ' '), u(240, ' ');
    // The 06 lands on 16-17, the movement code for a settled title. The U segment repeats it, and
    // the two together describe one title.
    Por(t, 1, "7560001300001T 06");
    Por(t, 18, Pos(r[2], 18, 58));
    // These two pieces sit four positions earlier in the return: 63-77 goes to 59-73, and 78-100,
    // due date and amount, to 74-96.
    Por(t, 59, Pos(r[2], 63, 77) + Pos(r[2], 78, 100));
    Por(t, 106, Pos(r[2], 196, 220));
    Por(t, 199, std::string(15, '0'));
    Por(u, 1, "7560001300002U 06");
    // The zeros cover 18-137, so they must be written before the paid amount, which goes into
    // 93-107.
    Por(u, 18, std::string(120, '0'));
    Por(u, 93, Pos(r[2], 86, 100));
    // Two dates of eight digits: settled on 21/03/2026, credited on 22/03/2026.
    Por(u, 138, "2103202622032026");
    linha(t);
    linha(u);
    linha(r[r.size() - 2]);
    linha(r.back());
    return texto;
  }
  std::string h = r[0], d = r[1];
  Por(h, 1, "02RETORNO");
  // The row's own texts go in before the common fields, which would win where both write the same
  // position.
  for (const auto& [de, t] : caso.cabecalho) Por(h, de, t);
  for (const auto& [de, t] : caso.detalhe) Por(d, de, t);
  Por(d, 109, "06" "210326");
  // Read from r[1], not d: the occurrence date just written covers 111-116 of d. The next copy has
  // the same need, since this line overwrites 117-126.
  Por(d, 117, Pos(r[1], 111, 120));
  Por(d, 147, Pos(r[1], 121, 139));
  Por(d, 166, std::string(88, '0'));
  // The title's amount again, now as the amount paid, directly after the zeros that fill 166-253.
  Por(d, 254, Pos(r[1], 127, 139));
  Por(d, 267, std::string(26, '0'));
  Por(d, 296, "220326");
  linha(h);
  linha(d);
  linha(r.back());
  return texto;
}

TEST_P(BoletoSicoob, BarrasRemessaERetorno) {
  const TCasoSicoob& caso = GetParam();
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  // Takes what the monitor sends on connection, so that the next reply read belongs to the first
  // command.
  ASSERT_TRUE(c && c->Resposta());
  const std::string dados = std::string("[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n") +
                            caso.conta + "[Banco]\r\n" + caso.banco;
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + dados + "\")"), Ok(""));
  const std::string titulo = std::string("[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=") + caso.carteira +
                             "\r\nNossoNumero=77\r\nVencimento=20/03/2026\r\nDataDocumento=01/03/2026\r\n"
                             "ValorDocumento=250,00\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\n"
                             "Sacado.Pessoa=0\r\nSacado.Logradouro=Av Brasil\r\nSacado.Cidade=Canoas\r\nSacado.UF=RS\r\n"
                             "Sacado.CEP=92010000\r\n";
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + titulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(caso.barras));

  const std::string pasta = Home() + "rem";
  std::filesystem::create_directories(pasta);
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + pasta + ",3,SICOOB.REM)"),
            Ok("\r\nArquivo Gerado =" + pasta + "/SICOOB.REM"));
  const std::string arquivo = LerArquivo(pasta + "/SICOOB.REM");
  const std::vector<std::string> r = Registros(arquivo, caso.largura);
  // Proves the cut left no bytes over. The count check after it is fatal too, because the lines
  // below and Retorno index the records.
  ASSERT_EQ(arquivo.size(), r.size() * (caso.largura + 2)) << arquivo;
  ASSERT_EQ(r.size(), caso.largura == 240 ? 8u : 3u) << arquivo;
  // The text's length sets the end of the range: 10 characters from 38 compare 38-47.
  EXPECT_EQ(Pos(r[static_cast<size_t>(caso.registro)], caso.de, caso.de + static_cast<int>(std::strlen(caso.texto)) - 1),
            caso.texto);

  std::filesystem::create_directories(Home() + "ret");
  // Binary keeps CR LF as written, and the temporary stream closes at the end of the statement,
  // before the monitor is told to read the file.
  std::ofstream(Home() + "ret/SICOOB.RET", std::ios::binary) << Retorno(caso, r);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,SICOOB.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  // Skips the six characters of "OK: " and CR LF, so the INI text starts at its first section.
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), caso.nossoNumeroLido) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoSicoob, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoSicoob>& i) { return std::string(i.param.nome); });

TEST_F(CaixaPreta, BoletoSicoobRecusasSemDerrubarOMonitor) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  // A reply missing after 120 seconds becomes a text that fails the comparison, and the later
  // commands still run.
  auto pedir = [&c](const std::string& comando) {
    c->Comando(comando);
    return c->Resposta(120000ms).value_or("(sem resposta)");
  };
  EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"[Banco]\r\nNumero=999\r\n\")"),
            Erro("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
  EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"[Banco]\r\nIndiceVozu=500\r\n\")"),
            Erro("Valor inválido para a chave IndiceVozu: 500"));
  // Accepted on the same connection after two refusals; it also sets a bank for the title that
  // follows.
  EXPECT_EQ(pedir("BOLETO.ConfigurarDados(\"[Banco]\r\nNumero=756\r\n\")"), Ok(""));
  // Compares the prefix alone, leaving the wording of the message free.
  EXPECT_EQ(pedir("BOLETO.IncluirTitulos(\"[Titulo1]\r\nCarteira=1\r\nValorDocumento=abc\r\n\")").substr(0, 6),
            "ERRO: ");
  // The refused title must leave nothing behind in the list.
  EXPECT_EQ(pedir("BOLETO.TotalTitulosLista"), Ok("0"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
