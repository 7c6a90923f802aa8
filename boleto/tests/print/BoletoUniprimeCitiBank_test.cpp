// The Uniprime and Citibank boletos as outside tools read them:
// boleto-brasileiro-validator judges every barcode and typeable line, and
// on the printed form zbarimg reads the barcodes and pdftotext the lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// Each bank brings its own issuer data through a function in the case table, and the fixture adds
// the shared fields and two titles. The codes composed by Barras and Linha then serve two checks:
// a node validator must accept them, and the PDF drawn from the same boleto must contain them.
// SetUp has to finish before either check, as both take their expected values from the live
// objects instead of from fixed strings.
const std::string kJuiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";

struct TCasoImpresso {
  const char* nome;
  TVozuTipoCobranca tipo;
  const char* carteira;
  // The bank's number and digit as the form prints them; a digit of ten is X.
  const char* numeroImpresso;
  // A plain function pointer: the lambdas in the table convert to it only because they capture
  // nothing.
  void (*cedente)(TVozuCedente&);
};

void PrintTo(const TCasoImpresso& caso, std::ostream* os) { *os << caso.nome; }

// The issuers differ in shape: Uniprime sets a branch digit and a seven-digit account, while
// CitiBank sets no branch digit and uses a ten-digit account.
const TCasoImpresso kCasos[] = {
    {"Uniprime", TVozuTipoCobranca::cobUniprime, "09", "099-X",
     [](TVozuCedente& c) {
       c.SetAgencia("0001");
       c.AgenciaDigito = "5";
       c.SetConta("0012345");
       c.ContaDigito = "6";
     }},
    {"CitiBank", TVozuTipoCobranca::cobCitiBank, "001", "745-5",
     [](TVozuCedente& c) {
       c.SetAgencia("01234");
       c.SetConta("0123456789");
       c.ContaDigito = "0";
     }},
};

class BoletoUniprimeCitiBank : public ::testing::TestWithParam<TCasoImpresso> {
 protected:
  void SetUp() override {
    const TCasoImpresso& caso = GetParam();
    boleto.Banco()->SetTipoCobranca(caso.tipo);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("11222333000181");
    c->CodigoCedente = "172278";
    // Runs after the shared fields are set, so a case may also replace one of them.
    caso.cedente(*c);
    LigarImpressora(impressora, boleto, caixa);
    // Two titles, numbered 12345 and 13346, worth 250.00 and 263.57 and due a day apart, which
    // keeps their barcodes distinct.
    for (int i = 0; i < 2; ++i) {
      TVozuTitulo* t = boleto.CriarTituloNaLista();
      t->SetCarteira(caso.carteira);
      t->SetNossoNumero(std::to_string(12345 + i * 1001));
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
    // The line is derived from the barcode just composed for the same title, so the two describe
    // the same data.
    return boleto.Banco()->ComporLinhaDigitavel(Barras(i), boleto.ListadeBoletos()->GetObject(i));
  }

  // The sandbox is declared first so that it outlives the printer, whose output path lies inside
  // it; the boleto likewise outlives the printer that points to it.
  vero::testsupport::TToolSandbox caixa{"vero-boluni"};
  TVidoZizave boleto;
  TVidoZizaveFPDF impressora;
};

TEST_P(BoletoUniprimeCitiBank, ValidadorAceitaBarrasELinhas) {
  ASSERT_TRUE(std::filesystem::exists(kJuiz + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  std::string codigos;
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) codigos += " '" + Barras(i) + "' '" + Linha(i) + "'";
  // A barcode with one digit changed must be refused: the judge judges.
  std::string errado = Barras(0);
  // Index 30 falls in the free field, indexes 19 to 43, which each bank fills in its own way. The
  // replacement is still a digit, so the length and character set stay valid and only the content
  // is wrong.
  errado[30] = errado[30] == '9' ? '0' : static_cast<char>(errado[30] + 1);
  codigos += " '" + errado + "'";
  const std::string saida = caixa.Must("node '" + kJuiz + "/validar.js'" + codigos);
  // Two titles give four accepted codes; the last answer belongs to the damaged barcode.
  EXPECT_EQ(saida, "ok\nok\nok\nok\nfalha\n") << codigos;
}

TEST_P(BoletoUniprimeCitiBank, FormularioImpressoLidoDeVolta) {
  const TJuizPDF juiz(caixa, impressora.GerarPDF());
  EXPECT_TRUE(juiz.Integro());
  std::vector<std::string> lidos;
  // Pages count from 1, and the symbols of all pages go into one list because the comparison does
  // not depend on which page holds which title.
  for (int p = 1; p <= juiz.Paginas(); ++p)
    for (const std::string& s : juiz.Simbolos(p)) lidos.push_back(s);
  std::vector<std::string> esperados;
  // zbarimg puts the symbology before the data, so the prefix also proves that the bars were read
  // as Interleaved 2 of 5.
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) esperados.push_back("I2/5:" + Barras(i));
  std::sort(lidos.begin(), lidos.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(lidos, esperados);
  const std::string texto = juiz.Texto();
  // The typeable line must appear in the extracted text exactly as composed, punctuation included.
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) EXPECT_TRUE(Contem(texto, Linha(i))) << Linha(i);
  EXPECT_TRUE(Contem(texto, GetParam().numeroImpresso)) << texto;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoUniprimeCitiBank, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoImpresso>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace vero::boleto::teste
