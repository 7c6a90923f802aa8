// The Sicoob and Bradesco-Sicoob boletos as outside tools read them:
// boleto-brasileiro-validator judges every barcode and typeable line, and
// on the printed form zbarimg reads the barcodes and pdftotext the lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AjudantesTeste.h"
#include "JuizesPDF.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

// For each bank setup, the fixture fills an issuer and three titles, and the tests compare what
// the library composes with what outside tools accept or read. Barras and Linha compose the
// expected codes from the same boleto object that the printer draws, so both tests rest on the
// data set in SetUp. One test passes the codes straight to a node validator; the other generates
// the PDF and looks for them in it.
const std::string kJuiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";

struct TCasoImpresso {
  const char* nome;
  TVozuTipoCobranca tipo;
  const char* carteira;
  const char* numeroImpresso;
};

// googletest finds this overload by the argument's type and shows the case name in failures;
// without it the struct would be dumped as raw bytes.
void PrintTo(const TCasoImpresso& caso, std::ostream* os) { *os << caso.nome; }

// The issuer is the same for the three cases, yet the last one must print Bradesco's 237-2 rather
// than 756-0.
constexpr TCasoImpresso kCasos[] = {
    {"Sicoob", TVozuTipoCobranca::cobBancoob, "1", "756-0"},
    {"SicoobCarteira9", TVozuTipoCobranca::cobBancoSicoob, "9", "756-0"},
    {"BradescoSICOOB", TVozuTipoCobranca::cobBradescoSICOOB, "09", "237-2"},
};

class BoletoSicoob : public ::testing::TestWithParam<TCasoImpresso> {
 protected:
  void SetUp() override {
    const TCasoImpresso& caso = GetParam();
    boleto.Banco()->SetTipoCobranca(caso.tipo);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cooperativa Vero";
    c->SetCNPJCPF("11222333000181");
    c->SetAgencia("4277");
    c->AgenciaDigito = "3";
    c->CodigoCedente = "172278";
    c->Convenio = "12";
    c->SetConta("6498");
    c->ContaDigito = "0";
    c->Modalidade = "01";
    // The printer receives the address of boleto, so the titles added below are in place by the
    // time a test calls GerarPDF.
    LigarImpressora(impressora, boleto, caixa);
    // The titles get numbers 77, 1078 and 2079, due dates from March 20 to 22, and values 250.00,
    // 263.57 and 277.14, so that each has its own barcode.
    for (int i = 0; i < 3; ++i) {
      TVozuTitulo* t = boleto.CriarTituloNaLista();
      t->SetCarteira(caso.carteira);
      t->SetNossoNumero(std::to_string(77 + i * 1001));
      t->SetVencimento(EncodeDate(2026, 3, 20 + i));
      t->SetValorDocumento(Currency::FromDouble(250 + i * 13.57));
      t->DataDocumento = EncodeDate(2026, 3, 1);
      t->NumeroDocumento = "NF" + std::to_string(77 + i);
      t->Sacado()->NomeSacado = "Pagador Vero";
      t->Sacado()->CNPJCPF = "12345678909";
    }
  }
  std::string Barras(int i) { return boleto.Banco()->ComporCodigoBarras(boleto.ListadeBoletos()->GetObject(i)); }
  std::string Linha(int i) {
    return boleto.Banco()->ComporLinhaDigitavel(Barras(i), boleto.ListadeBoletos()->GetObject(i));
  }

  // Order matters: members are destroyed in reverse, so the printer goes before the boleto it
  // points to, and the sandbox holding its output goes last.
  vero::testsupport::TToolSandbox caixa{"vero-bolsicoob"};
  TVidoZizave boleto;
  TVidoZizaveFPDF impressora;
};

TEST_P(BoletoSicoob, ValidadorAceitaBarrasELinhas) {
  ASSERT_TRUE(std::filesystem::exists(kJuiz + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  std::string codigos;
  // The quotes keep each code a single shell argument even if the typeable line contains spaces.
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) codigos += " '" + Barras(i) + "' '" + Linha(i) + "'";
  // A barcode with one digit changed must be refused: the judge judges.
  std::string errado = Barras(0);
  // Index 43 is the last of the 44 digits. A 9 wraps to 0 so the character stays a digit, and the
  // check digit at index 4 is left as it was.
  errado[43] = errado[43] == '9' ? '0' : static_cast<char>(errado[43] + 1);
  codigos += " '" + errado + "'";
  const std::string saida = caixa.Must("node '" + kJuiz + "/validar.js'" + codigos);
  // Three titles give six accepted codes, barcode then line for each, followed by the damaged
  // barcode.
  EXPECT_EQ(saida, "ok\nok\nok\nok\nok\nok\nfalha\n") << codigos;
}

TEST_P(BoletoSicoob, FormularioImpressoLidoDeVolta) {
  const TJuizPDF juiz(caixa, impressora.GerarPDF());
  EXPECT_TRUE(juiz.Integro());
  std::vector<std::string> lidos;
  for (int p = 1; p <= juiz.Paginas(); ++p)
    for (const std::string& s : juiz.Simbolos(p)) lidos.push_back(s);
  std::vector<std::string> esperados;
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) esperados.push_back("I2/5:" + Barras(i));
  // Sorting removes the dependence on the order in which symbols are found on the pages, while a
  // missing, extra or repeated barcode still fails the comparison.
  std::sort(lidos.begin(), lidos.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(lidos, esperados);
  const std::string texto = juiz.Texto();
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) EXPECT_TRUE(Contem(texto, Linha(i))) << Linha(i);
  EXPECT_TRUE(Contem(texto, GetParam().numeroImpresso)) << texto;
}

// The case name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Bancos, BoletoSicoob, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoImpresso>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace vero::boleto::teste
