/*
 * Exercises a report component's settings and the number texts, PDF folder and document name
 * derived from them. Each test starts with a new object, so nothing carries over between tests,
 * but within a test the setters build on each other and their order decides what later checks see.
 * Decimal counts and masks sit in a nested settings object that the formatting methods consult.
 * Folder and document name are two stored values, and one setter call may change one, both or
 * neither.
 */
#include "documents/core/dfe/VozuDFeReport.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents {
namespace {

TEST(VozuDFeReport, Defaults) {
  TVozuDFeReport r;
  EXPECT_EQ(r.NumCopias(), 1);
  EXPECT_TRUE(r.MostraPreview());
  EXPECT_TRUE(r.MostraStatus());
  EXPECT_FALSE(r.MostraSetup());
  EXPECT_DOUBLE_EQ(r.MargemInferior(), 8.0);
  EXPECT_DOUBLE_EQ(r.MargemSuperior(), 8.0);
  EXPECT_DOUBLE_EQ(r.MargemEsquerda(), 6.0);
  EXPECT_DOUBLE_EQ(r.MargemDireita(), 5.1);
  EXPECT_EQ(r.NovaEscala(), 96);
  EXPECT_FALSE(r.Sistema().empty());
  EXPECT_EQ(r.CasasDecimais().Name(), "CasasDecimais");
  EXPECT_EQ(r.ExpandeLogoMarcaConfig().Name(), "ExpandeLogoMarcaConfig");
  EXPECT_TRUE(r.ExpandeLogoMarcaConfig().Esticar);
  EXPECT_EQ(r.CasasDecimais().MaskqCom(), ",0.00");
  EXPECT_EQ(r.PathPDF(), vero::foundation::ApplicationPath() + "pdf/");
}

TEST(VozuDFeReport, DecimalCountsAreKeptInRange) {
  TCasasDecimais c;
  struct Caso {
    int dado, qCom, vUnCom, aliquota;
  };
  // The same input goes to three setters with different ceilings. 12 becomes 4, 10 and 4, and -1
  // becomes 0 in all three: a value out of range is moved to the nearest limit, not ignored.
  for (const auto& k : {Caso{7, 4, 7, 4}, Caso{12, 4, 10, 4}, Caso{-1, 0, 0, 0}, Caso{3, 3, 3, 3}}) {
    c.SetqCom(k.dado);
    c.SetvUnCom(k.dado);
    c.SetAliquota(k.dado);
    EXPECT_EQ(c.qCom(), k.qCom) << k.dado;
    EXPECT_EQ(c.vUnCom(), k.vUnCom) << k.dado;
    EXPECT_EQ(c.Aliquota(), k.aliquota) << k.dado;
  }
}

TEST(VozuDFeReport, Formatters) {
  TVozuDFeReport r;
  // A whole quantity loses its decimals unless the second argument asks for them; 1234.5 has a
  // fraction and shows them anyway.
  EXPECT_EQ(r.FormatarQuantidade(3.0), "3");
  EXPECT_EQ(r.FormatarQuantidade(3.0, true), "3,00");
  EXPECT_EQ(r.FormatarQuantidade(1234.5), "1.234,50");
  r.CasasDecimais().SetqCom(3);
  EXPECT_EQ(r.FormatarQuantidade(3.5), "3,500");
  r.CasasDecimais().SetqCom(0);
  EXPECT_EQ(r.FormatarQuantidade(3.5, true), "4");

  EXPECT_EQ(r.FormatarValorUnitario(1234567.891), "1.234.567,89");
  r.CasasDecimais().SetvUnCom(4);
  EXPECT_EQ(r.FormatarValorUnitario(0.12345), "0,1235");
  EXPECT_EQ(r.FormatarAliquota(18), "18,00");

  // From here the masks decide and the counts set above no longer matter: qCom still has a count
  // of 0, yet the mask 0.0 yields one decimal. Without a comma in the mask, 1234,5 has no
  // thousands separator.
  r.CasasDecimais().SetFormato(TDetFormato::tdetMascara);
  r.CasasDecimais().SetMaskvUnCom(",0.000");
  EXPECT_EQ(r.FormatarValorUnitario(10), "10,000");
  r.CasasDecimais().SetMaskqCom("0.0");
  EXPECT_EQ(r.FormatarQuantidade(1234.5), "1234,5");
  r.CasasDecimais().SetMaskAliquota("0%");
  EXPECT_EQ(r.FormatarAliquota(7), "7%");
}

TEST(VozuDFeReport, PdfFolderAndName) {
  TVozuDFeReport r;
  r.SetPathPDF("  /saida/pdfs/nota.pdf ");
  EXPECT_EQ(r.PathPDF(), "/saida/pdfs/");
  EXPECT_EQ(r.NomeDocumento(), "nota.pdf");

  // A path that does not end in a PDF file name is taken whole as the folder and gains the closing
  // slash; the stored name stays.
  r.SetPathPDF("/outra");
  EXPECT_EQ(r.PathPDF(), "/outra/");
  EXPECT_EQ(r.NomeDocumento(), "nota.pdf");

  r.SetNomeDocumento("danfe");
  EXPECT_EQ(r.NomeDocumento(), "danfe.pdf");
  // A folder in the name no longer moves the PDF folder.
  r.SetNomeDocumento(" /outra/extrato.PDF ");
  EXPECT_EQ(r.NomeDocumento(), "/outra/extrato.PDF");
  EXPECT_EQ(r.PathPDF(), "/outra/");
  r.SetNomeDocumento("");
  EXPECT_EQ(r.NomeDocumento(), "/outra/extrato.PDF");
  // A file name alone keeps the folder.
  r.SetPathPDF("so-nome.pdf");
  EXPECT_EQ(r.PathPDF(), "/outra/");
  EXPECT_EQ(r.NomeDocumento(), "so-nome.pdf");
}

// The caller's name stays inside the configured folder: a folder of its own
// is taken under it, one that leads out is refused and changes nothing.
TEST(VozuDFeReport, DocumentNameStaysInsidePdfFolder) {
  struct TCaso {
    const char* nome;
    const char* guardado;  // empty: refused
  };
  // The folder is /saida/pdf/. Dot segments are resolved before the comparison, so mes/../nota.pdf
  // stays inside, and /saida/pdf-outra is outside although its text begins the same way.
  const TCaso casos[] = {
      {"nota", "nota.pdf"},
      {"/saida/pdf/nota.pdf", "/saida/pdf/nota.pdf"},
      {"/saida/pdf/mes/nota", "/saida/pdf/mes/nota.pdf"},
      {"mes/nota.pdf", "/saida/pdf/mes/nota.pdf"},
      {"mes/../nota.pdf", "/saida/pdf/nota.pdf"},
      {"/tmp/x.pdf", ""},
      {"/saida/pdf-outra/x.pdf", ""},
      {"../x.pdf", ""},
      {"mes/../../x.pdf", ""},
      {"/saida/pdf/../x.pdf", ""},
  };
  for (const TCaso& c : casos) {
    TVozuDFeReport r;
    r.SetPathPDF("/saida/pdf");
    // A known earlier name shows that a refused one leaves the stored value untouched.
    r.SetNomeDocumento("anterior.pdf");
    if (*c.guardado != '\0') {
      r.SetNomeDocumento(c.nome);
      EXPECT_EQ(r.NomeDocumento(), c.guardado) << c.nome;
    } else {
      try {
        r.SetNomeDocumento(c.nome);
        ADD_FAILURE() << c.nome << " accepted";
      } catch (const vero::rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("Erro ao gerar PDF. Arquivo: ") + c.nome + " fora da pasta de PDF: /saida/pdf/");
      }
      EXPECT_EQ(r.NomeDocumento(), "anterior.pdf") << c.nome;
    }
    EXPECT_EQ(r.PathPDF(), "/saida/pdf/") << c.nome;
  }
}

// A family's report that adds folders by document data.
class TRelatorioFamilia : public TVozuDFeReport {
 public:
  using TVozuDFeReport::TVozuDFeReport;
  std::string GetSeparadorPathPDF(const std::string& p) override { return p + "34128745000152/202403"; }
};

TEST(VozuDFeReport, SeparatorHook) {
  TRelatorioFamilia r;
  r.SetPathPDF("/pdf");
  EXPECT_EQ(r.PathPDF(), "/pdf/");
  // The hook is consulted only once this switch is on, and its result gets the closing slash it
  // lacks.
  r.SetUsaSeparadorPathPDF(true);
  EXPECT_EQ(r.PathPDF(), "/pdf/34128745000152/202403/");
}

TEST(VozuDFeReport, CopiesAndMargins) {
  TVozuDFeReport r;
  r.SetNumCopias(3);
  // A negative count is ignored and keeps 3, while 0 is accepted.
  r.SetNumCopias(-2);
  EXPECT_EQ(r.NumCopias(), 3);
  r.SetNumCopias(0);
  EXPECT_EQ(r.NumCopias(), 0);
  r.SetMargemDireita(0);
  EXPECT_DOUBLE_EQ(r.MargemDireita(), 0);
}

TEST(VozuDFeReport, DestacarTermo) {
  EXPECT_EQ(TVozuDFeReport::DestacarTermo("Total R$ 10 e R$ 5", "<n>", "R$"), "Total <n>R$</n> 10 e <n>R$</n> 5");
  // The closing tags follow the order of the opening ones, not the reverse.
  EXPECT_EQ(TVozuDFeReport::DestacarTermo("CANCELADA", "<ce><n>", "CANCELADA"), "<ce><n>CANCELADA</ce></n>");
  EXPECT_EQ(TVozuDFeReport::DestacarTermo("abc", "<n>", "x"), "abc");
}

}  // namespace
}  // namespace vero::documents
