// Written, read and written again: a manifest of each modal in both
// layouts, bare and processed, read back by each reader must write the
// same text node by node after xmllint's canonical form, but for what a
// reader does not read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/mdfe/vkmdfeMDFeR.h"
#include "documents/tests/mdfe/MDFeCanonico.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using teste::Canonico;
using teste::Diferencas;
using teste::Juntar;
using namespace testes;
using vero::testsupport::TToolSandbox;

// Both sides of a comparison go through this same writer, the manifest as built and the one read
// back, so a difference between the two texts comes from what the reader stored.
std::string Escrever(TMDFe& m) {
  TMDFeXmlWriter w(m);
  w.GerarXml();
  return w.Document().SaveToXml();
}

// montar is a plain function pointer, so a case takes a free function or a lambda that captures
// nothing. nome is used in the failure trace only.
struct CasoModal {
  const char* nome;
  void (*montar)(TMDFe&);
};
// The road case changes nothing: Preencher alone gives its manifest, and the other three functions
// work on top of it.
const CasoModal kModais[] = {
    {"rodoviario", [](TMDFe&) {}}, {"aereo", Aereo}, {"aquaviario", Aquaviario}, {"ferroviario", Ferroviario}};

// The order matters: the common filling comes first, the modal's function next, and the
// adjustments for the layout last, so that these have the final word.
void Montar(TMDFe& m, const CasoModal& c, double versao, bool processado) {
  Preencher(m);
  c.montar(m);
  m.infMDFe.versao = versao;
  // The older layout holds RNTRC, CIOT and the voucher directly under rodo, in fields apart from
  // those of infANTT, so they need values of their own.
  if (versao < 3) {
    m.rodo.RNTRC = "12345678";
    m.rodo.CIOT = "123456789012";
    TdispCollectionItem* d = m.rodo.valePed.disp.New();
    d->CNPJForn = "11222333000181";
    d->CNPJPg = "11222333000181";
    d->nCompra = "1";
    // Cleared after c.montar has run, so that a value set there does not survive into the older
    // layout.
    m.aquav.MMSI.clear();
  }
  if (processado) {
    m.procMDFe.tpAmb = TVozuTipoAmbiente::taHomologacao;
    m.procMDFe.verAplic = "SVRS2024";
    m.procMDFe.chDFe = "35240111222333000181580010000001231123456781";
    m.procMDFe.dhRecbto = EncodeDateTime(2024, 1, 15, 10, 31, 0, 0);
    m.procMDFe.nProt = "935240000000001";
    m.procMDFe.digVal = "AAAA";
    m.procMDFe.cStat = 100;
    m.procMDFe.xMotivo = "Autorizado o uso do MDF-e";
  }
}

// Lines whose path holds one of the parts.
std::vector<std::string> So(const std::vector<std::string>& linhas, std::initializer_list<std::string_view> partes) {
  std::vector<std::string> r;
  for (const std::string& l : linhas)
    for (std::string_view p : partes)
      if (l.find(p) != std::string::npos) {
        r.push_back(l);
        // Leaves the inner loop only: a line that holds two of the parts is kept once, and the
        // order of the input is preserved.
        break;
      }
  return r;
}

TEST(MDFeLeitoresIdaEVolta, OLeitorXmlLeTudoOQueOEscritorEscreve) {
  FusoDoEstado fuso;
  TToolSandbox caixa("mdfe-idavolta");
  for (const CasoModal& c : kModais)
    for (double versao : {3.00, 1.00})
      for (bool processado : {false, true}) {
        // Names the combination in a failure, for example "aereo 1.00 processado"; there are 16 of
        // them, four modals by two layouts by bare or processed.
        SCOPED_TRACE(std::string(c.nome) + (versao < 3 ? " 1.00" : " 3.00") + (processado ? " processado" : ""));
        TMDFe original;
        Montar(original, c, versao, processado);
        const std::string xml = Escrever(original);
        TMDFe lido;
        TMDFeXmlReader leitor(lido);
        leitor.SetArquivo(xml);
        // A failed ASSERT leaves the whole test, so the combinations after it are not run.
        ASSERT_TRUE(leitor.LerXml());
        const std::vector<std::string> d = Diferencas(Canonico(caixa, xml), Canonico(caixa, Escrever(lido)));
        EXPECT_TRUE(d.empty()) << Juntar(d) << xml;
      }
}

// The older reader leaves the road seals and the MMSI out; the rest comes
// back as written.
TEST(MDFeLeitoresIdaEVolta, OLeitorAntigoLeTudoMenosLacresDoRodoEMMSI) {
  FusoDoEstado fuso;
  TToolSandbox caixa("mdfe-idavolta-antigo");
  for (const CasoModal& c : kModais)
    for (double versao : {3.00, 1.00})
      for (bool processado : {false, true}) {
        SCOPED_TRACE(std::string(c.nome) + (versao < 3 ? " 1.00" : " 3.00") + (processado ? " processado" : ""));
        TMDFe original;
        Montar(original, c, versao, processado);
        const std::string xml = Escrever(original);
        TMDFe lido;
        TMDFeR leitor(lido);
        leitor.Leitor().SetArquivo(xml);
        ASSERT_TRUE(leitor.LerXml());
        // Kept because it serves twice: as the left side of the comparison and as the source of
        // the losses expected.
        const std::vector<std::string> antes = Canonico(caixa, xml);
        const std::vector<std::string> d = Diferencas(antes, Canonico(caixa, Escrever(lido)));
        std::vector<std::string> esperadas;
        // The expected losses are taken from the written text itself, so a combination that has
        // neither group expects an empty list. The "-" marks a line found only in the first text.
        for (const std::string& l : So(antes, {"/rodo/lacRodo", "/aquav/MMSI"})) esperadas.push_back("-" + l);
        // The two lists are compared as a whole, so the expected one must be in sorted order too.
        // One more loss, or a seal that does come back, fails the test.
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(d, esperadas) << Juntar(d) << xml;
      }
}

}  // namespace
}  // namespace vero::documents::mdfe
