// The BOLETO family over TCP with Caixa's SICOB layout (by its type index
// only) and HSBC's: the assignor and a title from INI text, the printed nosso
// número, barcode and typeable line as worked out by hand from the banks'
// rules, the PDF's barcode read back by zbarimg and its line by pdftotext,
// the remittance's records, and a return made from that remittance read
// back. A bank number no layout has, or a type index out of range, answers
// "ERRO: " and the monitor keeps serving.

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

// Tail shared by both banks' titles. Its keys belong to [Titulo1] because it is appended after
// that section's first keys. The due date and the 250,00 here give the 1391 and 0000025000 inside
// the barcodes of kCasos, so a change to either means working those out again.
constexpr const char* kSacado =
    "DataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nValorDocumento=250,00\r\nEspecie=DM\r\n"
    "Vencimento=20/03/2026\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
    "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Brasilia\r\n"
    "Sacado.UF=DF\r\nSacado.CEP=70200000\r\n";

// Characters de to ate (1-based) of a record, and text put at a position.
std::string Pos(const std::string& l, int de, int ate) { return l.substr(de - 1, ate - de + 1); }
// Overwrites in place, so the record keeps its length as long as the text ends inside it. Text
// running past the end would lengthen the record.
void Por(std::string& l, int de, const std::string& texto) { l.replace(de - 1, texto.size(), texto); }

// One row holds what a layout is sent and what it must answer. The test body is shared, so a new
// layout needs a row and a function that builds its return.
struct CasoBanco {
  const char* nome;
  const char* cedente;
  const char* titulo;
  // Record length without the CR LF. It also selects which record checks the test runs: 400 for
  // one set, anything else for the CNAB 240 set.
  int largura;
  const char* nossoNumero;
  const char* barras;
  const char* linha;
  size_t registros;
  // The return the bank would send for the remittance's records, every title settled.
  std::function<std::string(const std::vector<std::string>&)> retorno;
  // The number as read from the return, which need not equal the printed one: SICOB loses its
  // check digit (8212345678-3 becomes 8212345678) and HSBC gains two leading zeros.
  const char* nossoNumeroRetorno;
};

// gtest names a case by its row.
void PrintTo(const CasoBanco& caso, std::ostream* os) { *os << caso.nome; }

// Ends the last record with CR LF too, the same form the test demands of the remittance.
std::string Juntar(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  return texto;
}

// Starts from blank records and fills in the fields needed here. What identifies the title is
// copied from the remittance's title record, r[1], so the return answers the file the program
// really wrote.
std::string RetornoSICOB400(const std::vector<std::string>& r) {
  std::string cab(400, ' '), det(400, ' '), fim(400, ' ');
  Por(cab, 1, "02RETORNO01COBRANCA");
  Por(cab, 27, "1234" "0" "12345678" "0");
  Por(cab, 77, "104C ECON FEDERAL");
  Por(cab, 95, "2103260000009");
  Por(det, 1, "1");
  Por(det, 63, Pos(r[1], 63, 73));
  // Positions 107-108 repeat the remittance's, 109-110 hold occurrence 21 and 111-116 its date. In
  // this layout 21 is the code expected to read as toRetornoLiquidado, where HSBC's return uses
  // 06.
  Por(det, 107, Pos(r[1], 107, 108) + "21" "210326");
  Por(det, 117, Pos(r[1], 111, 120));
  // The remittance's 121-139 is the due date followed by the value, 200326 and 0000000025000, and
  // moves as one block to 147-165. The value alone goes again to 254 as the amount paid.
  Por(det, 147, Pos(r[1], 121, 139));
  Por(det, 254, Pos(r[1], 127, 139));
  Por(fim, 1, "9");
  return Juntar({cab, det, fim});
}

// Reuses the remittance's header, lot header and file trailer, and puts a T and U pair in place of
// P, Q and R. The lot trailer is not carried over.
std::string RetornoSICOB240(const std::vector<std::string>& r) {
  std::string cab = r[0], lote = r[1], t(240, ' '), u(240, ' '), fim = r.back();
  // In the CNAB 240 standard, 2 at position 143 of the header marks a return, and T at position 9
  // of the lot header does the same for the lot.
  Por(cab, 143, "2");
  Por(lote, 9, "T");
  Por(t, 1, "1040001300001T 06");
  Por(t, 47, Pos(r[2], 47, 56));
  // Segment P keeps the due date and value at 78-100, and segment T wants the same 23 characters
  // from 74.
  Por(t, 74, Pos(r[2], 78, 100));
  Por(u, 1, "1040001300002U 06");
  // Sixty zeros fill the amounts at 18-77, so that the value taken from P lands at 78-92 as the
  // amount paid.
  Por(u, 18, std::string(60, '0') + Pos(r[2], 86, 100));
  // Two dates of eight digits, 21/03/2026 at 138 for the occurrence and 22/03/2026 at 146 for the
  // credit.
  Por(u, 138, "2103202622032026");
  return Juntar({cab, lote, t, u, fim});
}

// Same approach as RetornoSICOB400, but the nosso número changes place: the remittance has it at
// 63-73 and the return carries it at 127-137.
std::string RetornoHSBC400(const std::vector<std::string>& r) {
  std::string cab(400, ' '), det(400, ' '), fim(400, ' ');
  Por(cab, 1, "02RETORNO01COBRANCA");
  Por(cab, 28, "1234");
  Por(cab, 38, "12345" "06");
  Por(cab, 77, "399HSBC");
  Por(cab, 95, "210326");
  Por(cab, 109, "00001234567");
  Por(det, 1, "102");
  // Position 108 gets 1, 109-110 the settlement code 06, and 111-116 the date 210326.
  Por(det, 108, "106210326");
  Por(det, 117, Pos(r[1], 111, 120));
  Por(det, 127, Pos(r[1], 63, 73));
  Por(det, 147, Pos(r[1], 121, 139));
  Por(det, 254, Pos(r[1], 127, 139));
  Por(det, 319, std::string(10, '0'));
  Por(fim, 1, "9");
  return Juntar({cab, det, fim});
}

// [Banco] has to stay the last section, because the two constants below add the CNAB key by
// appending text. The eleven digits of CodigoCedente close the barcode, right after branch 1234.
const std::string kCedenteSICOB =
    "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=87012345678\r\n"
    "[Conta]\r\nAgencia=1234\r\nConta=12345678\r\nDigitoConta=0\r\n"
    "[Banco]\r\nIndiceVozu=6\r\n";
// The number sent has eight digits. The layout puts 82 before it, and modulo 11 with weights 2 to
// 9 over 8212345678 sums to 184, remainder 8, giving the digit 3 in the expected 8212345678-3.
const std::string kTituloSICOB =
    std::string("[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=SR\r\nNossoNumero=12345678\r\n") + kSacado;

const std::string kCedenteSICOB400 = kCedenteSICOB + "CNAB=1\r\n";
const std::string kCedenteSICOB240 = kCedenteSICOB + "CNAB=0\r\n";
// CONVENIO takes part in the nosso número: 12345, then the title's 1 as 00001, then the digit 0,
// make 12345000010.
const std::string kCedenteHSBC =
    "[Cedente]\r\nNome=Cooperativa Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=1234567\r\n"
    "CONVENIO=12345\r\n[Conta]\r\nAgencia=1234\r\nDigitoAgencia=0\r\nConta=12345\r\nDigitoConta=6\r\n"
    "[Banco]\r\nNumero=399\r\nCNAB=1\r\n";
const std::string kTituloHSBC =
    std::string("[Titulo1]\r\nNumeroDocumento=NF77\r\nCarteira=CSB\r\nNossoNumero=1\r\n") + kSacado;

// The rows keep pointers into the strings above, which must therefore be defined earlier in the
// file and never modified. Both SICOB rows expect the same number, barcode and line, since the
// CNAB choice affects the files exchanged and not the title.
const CasoBanco kCasos[] = {
    {"CaixaSICOB400", kCedenteSICOB400.c_str(), kTituloSICOB.c_str(), 400, "8212345678-3",
     "10493139100000250008212345678123487012345678", "10498.21232 45678.123485 70123.456785 3 13910000025000", 3,
     RetornoSICOB400, "8212345678"},
    {"CaixaSICOB240", kCedenteSICOB240.c_str(), kTituloSICOB.c_str(), 240, "8212345678-3",
     "10493139100000250008212345678123487012345678", "10498.21232 45678.123485 70123.456785 3 13910000025000", 7,
     RetornoSICOB240, "8212345678"},
    {"HSBC400", kCedenteHSBC.c_str(), kTituloHSBC.c_str(), 400, "12345000010",
     "39998139100000250001234500001012341234506001", "39991.23452 00001.012343 12345.060011 8 13910000025000", 3,
     RetornoHSBC400, "0012345000010"},
};

class BoletoSICOBHSBC : public CaixaPreta, public ::testing::WithParamInterface<CasoBanco> {
 protected:
  TToolSandbox box{"vero-boletosicobhsbc"};
};

TEST_P(BoletoSICOBHSBC, TituloPDFRemessaERetorno) {
  const CasoBanco& b = GetParam();
  const int porta = IniTCP();
  std::filesystem::create_directories(Home() + "pdf");
  std::filesystem::create_directories(Home() + "rem");
  std::filesystem::create_directories(Home() + "ret");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  // Takes the message that arrives on connecting. Left unread, it would be mistaken for the reply
  // to the first command.
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.ConfigurarDados(\"") + b.cedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, std::string("BOLETO.IncluirTitulos(\"") + b.titulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.MontarNossoNumero(0)"), Ok(b.nossoNumero));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaCodigoBarras(0)"), Ok(b.barras));
  EXPECT_EQ(Pedir(*c, "BOLETO.RetornaLinhaDigitavel(0)"), Ok(b.linha));

  EXPECT_EQ(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + Home() + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = Home() + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Comparing the whole output, with zbarimg's symbology prefix and one line end, also fails if a
  // second barcode is read from the page.
  EXPECT_EQ(BarrasDoPDF(box, pdf), std::string("I2/5:") + b.barras + "\n");
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(b.linha), std::string::npos) << texto;

  EXPECT_EQ(Pedir(*c, "BOLETO.GerarRemessa(" + Home() + "rem,3,BANCO.REM)"),
            Ok("\r\nArquivo Gerado =" + Home() + "rem/BANCO.REM"));
  const std::string arquivo = LerArquivo(Home() + "rem/BANCO.REM");
  std::vector<std::string> linhas;
  // Cuts the file at each CR LF. A last record without its terminator stops the test here instead
  // of being accepted as a short line.
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    ASSERT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), static_cast<size_t>(b.largura)) << "linha " << linhas.size();
    p = fim + 2;
  }
  // Has to stop the test on a mismatch, as the checks below index records up to linhas[6].
  ASSERT_EQ(linhas.size(), b.registros);
  if (b.largura == 400) {
    EXPECT_EQ(Pos(linhas[0], 1, 11), "01REMESSA01");
    EXPECT_EQ(Pos(linhas[1], 121, 139), "200326" "0000000025000");
    EXPECT_EQ(Pos(linhas.back(), 395, 400), "000003");
  } else {
    // The 3 given to GerarRemessa comes back as file number 000003, followed by layout version
    // 030.
    EXPECT_EQ(Pos(linhas[0], 158, 166), "000003030");
    EXPECT_EQ(Pos(linhas[2], 14, 14) + Pos(linhas[3], 14, 14) + Pos(linhas[4], 14, 14), "PQR");
    EXPECT_EQ(Pos(linhas[2], 78, 100), "20032026000000000025000");
    // The lot trailer counts five records, from lot header through P, Q and R to itself. The file
    // trailer counts all seven.
    EXPECT_EQ(Pos(linhas[5], 18, 23) + Pos(linhas[6], 24, 29), "000005" "000007");
  }

  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // LerRetorno opens it.
  std::ofstream(Home() + "ret/BANCO.RET", std::ios::binary) << b.retorno(linhas);
  const std::string lido = Pedir(*c, "BOLETO.LerRetorno(" + Home() + "ret,BANCO.RET,0,1)");
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  // substr(6) drops "OK: " and the CR LF after it, leaving the INI text.
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), b.nossoNumeroRetorno) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), "toRetornoLiquidado") << lido;
  // Reading the return must leave one title in the list, not add a second beside the one included
  // earlier.
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoSICOBHSBC, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBanco>& info) { return std::string(info.param.nome); });

class BoletoSICOBHSBCErros : public CaixaPreta {};

TEST_F(BoletoSICOBHSBCErros, BancoDesconhecidoOuIndiceForaDaFaixa) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::pair<const char*, const char*> casos[] = {
      {"[Banco]\r\nNumero=998\r\n", "Número do Banco inválido: 998"},
      {"[Banco]\r\nIndiceVozu=66\r\n", "Valor inválido para a chave IndiceVozu: 66"},
  };
  // Both refusals go through the same connection, so the second also shows that the first left it
  // usable. The message is searched for inside the reply because other text may come before it.
  for (const auto& [ini, mensagem] : casos) {
    c->Comando(std::string("BOLETO.ConfigurarDados(\"") + ini + "\")");
    const std::string r = c->Resposta(120000ms).value_or("(sem resposta)");
    EXPECT_TRUE(r.starts_with("ERRO: ")) << r;
    EXPECT_NE(r.find(mensagem), std::string::npos) << r;
  }
  // Still serving, and the SICOB type configures.
  c->Comando("BOLETO.ConfigurarDados(\"[Banco]\r\nIndiceVozu=6\r\n\")");
  EXPECT_EQ(c->Resposta(120000ms).value_or(""), Ok(""));
  c->Comando("BOLETO.TotalTitulosLista");
  // No title was included in this test, so the count is zero.
  EXPECT_EQ(c->Resposta(120000ms).value_or(""), Ok("0"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
