// The two MDF-e readers over the published manifests of the samples'
// index: each sample read by the XML reader and written again is compared
// node by node with the original after xmllint's canonical form, and the
// older reader's model, written the same way, must give the same text as
// the XML reader's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/mdfe/vkmdfeMDFeR.h"
#include "documents/tests/mdfe/MDFeCanonico.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using teste::Canonico;
using teste::Diferencas;
using teste::Juntar;
using testes::FusoDoEstado;
using vero::testsupport::TToolSandbox;

std::string Escrever(TMDFe& m) {
  // The writer draws a zero code at random; a fixed one keeps the texts
  // comparable.
  if (m.ide.cMDF == 0) m.ide.cMDF = 12345678;
  TMDFeXmlWriter w(m);
  w.GerarXml();
  return w.Document().SaveToXml();
}

// The manifests of the index, bare or processed.
std::vector<std::string> Manifestos() {
  std::vector<std::string> r;
  for (const auto& linha : vero::documents::testes::LerIndice()) {
    const std::string raiz = linha.at("root");
    if ((raiz == "MDFe" || raiz == "mdfeProc") && linha.at("mod") == "58") r.push_back(linha.at("path"));
  }
  return r;
}

struct Amostra {
  const char* arquivo;
  std::vector<std::string> diferencas;
};

class MDFeAmostraTest : public ::testing::TestWithParam<Amostra> {};

TEST_P(MDFeAmostraTest, LidaEEscritaDeNovo) {
  FusoDoEstado fuso;
  const Amostra& a = GetParam();
  const std::string original = vero::documents::testes::LerArquivo(vero::documents::testes::PastaAmostras() +
                                                                     "akretion+nfelib/nfelib/mdfe/samples/v3_0/" +
                                                                     a.arquivo);
  TMDFe mdfe;
  TMDFeXmlReader leitor(mdfe);
  leitor.SetArquivo(original);
  ASSERT_TRUE(leitor.LerXml());
  TToolSandbox caixa("mdfe-amostra");
  const std::vector<std::string> d =
      Diferencas(Canonico(caixa, original), Canonico(caixa, Escrever(mdfe)));
  std::vector<std::string> esperadas = a.diferencas;
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(d, esperadas) << Juntar(d);
}

// What the writer does otherwise, by the layout's rules: it builds the key
// (and so the check digit) from the fields, drawing no code here since a
// zero one is fixed above; it writes the State's offset of the moment; it
// leaves out optional zeros (capKG, a CEP of zeros, whose place then has
// nothing to write) and the responsible's CNPJ of an issuer's insurance;
// numbers lose their leading zeros and a CNPJ of 13 digits gets its 14th.
INSTANTIATE_TEST_SUITE_P(
    Amostras, MDFeAmostraTest,
    ::testing::Values(
        Amostra{"26999999999999999999999999999999999999999991-mdfe.xml",
                {"+/MDFe/infMDFe/ide/cDV=1", "+/MDFe/infMDFe@Id=MDFe26200500000000000000580010000202631413000261",
                 "-/MDFe/infMDFe/ide/cDV=0", "-/MDFe/infMDFe@Id=MDFe26200500000000000000222220000202631413000260"}},
        Amostra{"41190876676436000167580010000500001000437558-mdfe.xml",
                {"+/MDFe/infMDFe/ide/dhEmi=2019-08-16T15:00:00-03:00",
                 "-/MDFe/infMDFe/ide/dhEmi=2019-08-16T15:00:00-02:00"}},
        Amostra{"50170876063965000276580010000011311421039568-mdfe.xml",
                {"+/MDFe/infMDFe/ide/cDV=1", "+/MDFe/infMDFe/ide/dhEmi=2017-08-21T10:41:00-04:00",
                 "+/MDFe/infMDFe@Id=MDFe50170800000000000000580010000011311421039561", "-/MDFe/infMDFe/ide/cDV=8",
                 "-/MDFe/infMDFe/ide/dhEmi=2017-08-21T10:41:00-03:00",
                 "-/MDFe/infMDFe/infModal/rodo/veicTracao/capKG=0",
                 "-/MDFe/infMDFe@Id=MDFe50170876063965000276580010000011311421039568"}},
        Amostra{"ComPagtoPIX_41210780568835000181580010402005751006005791-procMDFe.xml",
                {"+/MDFe/infMDFe/ide/cDV=2", "+/MDFe/infMDFe/ide/cMDF=12345678", "+/MDFe/infMDFe/ide/nMDF=0",
                 "+/MDFe/infMDFe/infModal/rodo/infANTT/infPag/CNPJ=00000000000000",
                 "+/MDFe/infMDFe/seg/infSeg/CNPJ=00000000000000",
                 "+/MDFe/infMDFe@Id=MDFe41210700000000000000580010000000001123456782", "-/MDFe/infMDFe/ide/cDV=1",
                 "-/MDFe/infMDFe/ide/cMDF=00000000", "-/MDFe/infMDFe/ide/nMDF=00000000",
                 "-/MDFe/infMDFe/infModal/rodo/infANTT/infPag/CNPJ=0000000000000",
                 "-/MDFe/infMDFe/prodPred/infLotacao/infLocalCarrega/CEP=00000000",
                 "-/MDFe/infMDFe/prodPred/infLotacao/infLocalDescarrega/CEP=0000000",
                 "-/MDFe/infMDFe/seg/infResp/CNPJ=0000000000000", "-/MDFe/infMDFe/seg/infSeg/CNPJ=0000000000000",
                 "-/MDFe/infMDFe@Id=MDFe41120700000000000000000000000000000000000001"}}));

// Both readers on every manifest of the index: the same written text, or
// both refusing the text.
TEST(MDFeLeitores, ConcordamEmCadaManifestoDoIndice) {
  FusoDoEstado fuso;
  const std::vector<std::string> arquivos = Manifestos();
  ASSERT_GE(arquivos.size(), 4u);
  TToolSandbox caixa("mdfe-leitores");
  for (const std::string& arquivo : arquivos) {
    const std::string xml = vero::documents::testes::LerArquivo(vero::documents::testes::PastaAmostras() + arquivo);
    TMDFe novo;
    TMDFeXmlReader leitor(novo);
    leitor.SetArquivo(xml);
    bool novoLeu = true;
    try {
      leitor.LerXml();
    } catch (const std::exception&) {
      novoLeu = false;
    }
    TMDFe antigo;
    TMDFeR leitorAntigo(antigo);
    leitorAntigo.Leitor().SetArquivo(xml);
    bool antigoLeu = true;
    try {
      leitorAntigo.LerXml();
    } catch (const std::exception&) {
      antigoLeu = false;
    }
    ASSERT_EQ(novoLeu, antigoLeu) << arquivo;
    if (!novoLeu) continue;
    const std::vector<std::string> d =
        Diferencas(Canonico(caixa, Escrever(novo)), Canonico(caixa, Escrever(antigo)));
    EXPECT_TRUE(d.empty()) << arquivo << "\n" << Juntar(d);
  }
}

}  // namespace
}  // namespace vero::documents::mdfe
