// The return summary form judged by pdftotext and pdfinfo: header cells,
// one line per title with its amounts, credit date and rejection texts.

#include <gtest/gtest.h>

#include <string>

#include "JuizesPDF.h"
#include "boleto/print/DezeVudezoVezizezazAvu.h"
#include "boleto/tests/core/BancoTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

// The fixture turns a return summary into text that can be searched. SetUp prepares the bank and
// beneficiary, Titulo adds titles to the list, and Texto saves the form as a PDF in the sandbox
// and reads it back through TJuizPDF. Titles must be added before Texto runs, and paginas and
// tamanho hold nothing useful until it has.
class RelatorioRetorno : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SubstituirBancoClass(std::make_unique<TBancoTeste>(boleto.Banco(), 237, std::string(25, '0')));
    PreencherCedente(boleto);
    boleto.Cedente()->CodigoCedente = "445566";
  }
  // Currency raw units are ten-thousandths, so cents are multiplied by 100: 123456 becomes
  // 12345600, printed as R$ 1.234,56.
  TVozuTitulo* Titulo(const std::string& documento, int64_t centavos) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = documento;
    t->SetCarteira("09");
    t->SetNossoNumero("123");
    t->SetValorDocumento(Currency::FromRaw(centavos * 100));
    return t;
  }
  std::string Texto() {
    TfrmDezeVudezoVezizezazAvu form;
    form.VidoZizave = &boleto;
    form.ArquivoRetorno = "CB150324.RET";
    // Neither test that calls Texto creates this folder, so those reports are laid out with no
    // bank logo file to find.
    form.DirLogo = caixa.Path("logos");
    form.SalvarPDF(caixa.Path("resumo.pdf"));
    TJuizPDF juiz(caixa, caixa.Path("resumo.pdf"));
    // EXPECT, not ASSERT: a fatal assertion returns void and would not compile in a function that
    // returns a string.
    EXPECT_TRUE(juiz.Integro());
    paginas = juiz.Paginas();
    tamanho = juiz.TamanhoPagina();
    return juiz.Texto();
  }
  vero::testsupport::TToolSandbox caixa{"boleto-resumo"};
  TVidoZizave boleto;
  int paginas = 0;
  std::pair<double, double> tamanho;
};

// Hides the helper of the same signature in JuizesPDF.h for code inside this unnamed namespace; a
// call placed after its closing brace would see both and be ambiguous.
bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

TEST_F(RelatorioRetorno, CabecalhoELinhasDosTitulos) {
  TVozuTitulo* pago = Titulo("NF-881", 123456);
  pago->DataCredito = EncodeDate(2024, 4, 5);
  // Set in raw units directly: 1200005000 / 10000 is 120000.50, expected below as R$ 120.000,50.
  pago->ValorRecebido = Currency::FromRaw(1200005000);
  pago->DescricaoMotivoRejeicaoComando = {"03-CEP inválido", "12-Nome do pagador", "99-Outros"};
  // Gets neither a received amount nor a credit date, which is where the expected R$ 0,00 comes
  // from.
  Titulo("NF-882", 990);
  const std::string t = Texto();
  EXPECT_EQ(paginas, 1);
  // Landscape A4.
  EXPECT_NEAR(tamanho.first, 297, 1);
  EXPECT_NEAR(tamanho.second, 210, 1);
  for (const char* trecho : {"Resumo: Retorno da Remessa", "Arquivo retorno:", "CB150324.RET", "Beneficiário",
                             "Cedente de Teste", "237 - Não definido", "1234-5", "Código Cendete", "445566", "6789-0",
                             "Car", "Nosso Numero", "Valor Titulo", "Data Baixa", "Valor Pago", "Ocorrencia",
                             "Motivo Rejeição", "Página: 1", "NF-881", "NF-882", "R$ 1.234,56", "R$ 120.000,50",
                             "05/04/2024", "R$ 9,90", "R$ 0,00", "03-CEP inválido", "12-Nome do pagador", "99-Outros"})
    EXPECT_TRUE(Contem(t, trecho)) << trecho << "\n" << t;
  // The second title has no credit date: one date in the whole report.
  EXPECT_EQ(t.find("/2024"), t.rfind("/2024")) << t;
}

TEST_F(RelatorioRetorno, SemTitulosSoCabecalhos) {
  const std::string t = Texto();
  EXPECT_EQ(paginas, 1);
  EXPECT_TRUE(Contem(t, "Resumo: Retorno da Remessa"));
  EXPECT_TRUE(Contem(t, "Motivo Rejeição"));
  // Each title line prints amounts, even zero ones, so a missing currency sign shows that no title
  // line was drawn.
  EXPECT_FALSE(Contem(t, "R$")) << t;
}

TEST_F(RelatorioRetorno, LogoDoBancoPeloNumero) {
  // A one-digit number shows the zero padding to three digits: 1 gives 001.bmp.
  boleto.Banco()->BancoClass()->Numero = 1;
  TfrmDezeVudezoVezizezazAvu form;
  form.VidoZizave = &boleto;
  form.DirLogo = "/pasta/logos";
  EXPECT_EQ(form.ArquivoLogoBanco(), "/pasta/logos/001.bmp");
  // With no folder the name must come out bare, without a leading slash.
  form.DirLogo.clear();
  EXPECT_EQ(form.ArquivoLogoBanco(), "001.bmp");
}

// Both logos are drawn when their files are there; a missing company logo
// is left out.
TEST_F(RelatorioRetorno, LogosDesenhadosQuandoExistem) {
  std::filesystem::create_directories(caixa.Path("logos"));
  caixa.Write("logos/237.bmp", BitmapTeste(40, 20));
  Titulo("NF-1", 100);
  TfrmDezeVudezoVezizezazAvu form;
  form.VidoZizave = &boleto;
  form.DirLogo = caixa.Path("logos");
  form.LogoEmpresa = caixa.Path("nao-existe.bmp");
  form.SalvarPDF(caixa.Path("um.pdf"));
  // pdfimages prints two heading lines, so tail starts at the third and wc counts one line per
  // image: here the bank logo alone.
  EXPECT_EQ(caixa.Must("pdfimages -list um.pdf | tail -n +3 | wc -l"), "1\n");
  caixa.Write("empresa.bmp", BitmapTeste(30, 30));
  form.LogoEmpresa = caixa.Path("empresa.bmp");
  form.SalvarPDF(caixa.Path("dois.pdf"));
  EXPECT_EQ(caixa.Must("pdfimages -list dois.pdf | tail -n +3 | wc -l"), "2\n");
}

}  // namespace
}  // namespace vero::boleto::teste
