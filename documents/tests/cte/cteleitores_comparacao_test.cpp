// The older CT-e reader against the current one: each sample and each INI
// fixture's XML is read by both into two models, and the models are
// compared field by field, each written out by the same writer at the
// document's version and flattened to "path=value" lines of the main
// groups. What one reader fills and the other does not is listed per
// document with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/cte/vkteCTeR.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using vero::testsupport::ReadWholeFile;

const std::string kPasta = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/";

// The groups compared: the frame's identification, parties, values,
// taxes, the normal CT-e's cargo, documents and modal, the GTV-e's places
// and valuables, the simplified CT-e's deliveries.
const char* const kGrupos[] = {"ide", "compl", "emit", "toma", "rem", "exped", "receb", "dest",
                               "vPrest", "imp", "infCTeNorm", "infServico", "infDocRef", "infCteComp",
                               "infCteAnu", "origem", "destino", "detGTV", "infCarga", "det", "infModal",
                               "cobr", "total", "autXML", "infRespTec"};

void Achatar(const TVozuXmlNode* no, const std::string& pai, std::vector<std::string>& linhas) {
  const std::string caminho = pai + "/" + no->LocalName();
  for (int i = 0; i < no->Attributes().Count(); ++i)
    linhas.push_back(caminho + "@" + no->Attributes()[i]->Name() + "=" + no->Attributes()[i]->Content());
  bool temFilho = false;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) {
    const TVozuXmlNode* f = no->ChildNodes()[i];
    if (f->Name() == "text") continue;
    temFilho = true;
    Achatar(f, caminho, linhas);
  }
  if (!temFilho) linhas.push_back(caminho + "=" + no->Content());
}

// The model's main groups as lines "ide/cUF=35", in document order.
std::vector<std::string> Campos(TCTe& cte, TVersaoCTe versao, TModeloCTe modelo) {
  TCTeXmlWriter w(cte);
  w.VersaoDF = versao;
  w.ModeloDF = modelo;
  w.GerarXml();
  const TVozuXmlNode* inf = w.Document().Root()->ChildNodes().Find("infCte");
  EXPECT_NE(inf, nullptr);
  std::vector<std::string> linhas;
  if (inf == nullptr) return linhas;
  for (int i = 0; i < inf->ChildNodes().Count(); ++i) {
    const TVozuXmlNode* g = inf->ChildNodes()[i];
    if (std::find_if(std::begin(kGrupos), std::end(kGrupos), [&](const char* n) { return g->LocalName() == n; }) !=
        std::end(kGrupos))
      Achatar(g, "", linhas);
  }
  return linhas;
}

// "-" only in the current reader's model, "+" only in the older one's.
std::vector<std::string> Diferencas(const std::vector<std::string>& atual, const std::vector<std::string>& antigo) {
  std::map<std::string, int> conta;
  for (const std::string& l : atual) ++conta[l];
  for (const std::string& l : antigo) --conta[l];
  std::vector<std::string> r;
  for (const auto& [linha, n] : conta) {
    for (int i = 0; i < n; ++i) r.push_back("-" + linha);
    for (int i = 0; i > n; --i) r.push_back("+" + linha);
  }
  std::sort(r.begin(), r.end());
  return r;
}

struct Amostra {
  const char* arquivo;
  TVersaoCTe versao;
  TModeloCTe modelo;
  std::vector<std::string> diferencas;
};

class CTeLeitoresTest : public ::testing::TestWithParam<Amostra> {};

TEST_P(CTeLeitoresTest, OsDoisLeitoresConcordamNosCampos) {
  FusoDoEstado fuso;
  const Amostra& a = GetParam();
  const std::string xml = ReadWholeFile(kPasta + a.arquivo);
  TCTe atual;
  TCTeXmlReader leitor(&atual);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
  TCTe antigo;
  TCTeR r(antigo);
  r.Leitor().SetArquivo(xml);
  ASSERT_TRUE(r.LerXml());
  const std::vector<std::string> ca = Campos(atual, a.versao, a.modelo);
  const std::vector<std::string> co = Campos(antigo, a.versao, a.modelo);
  EXPECT_GT(ca.size(), 40u);
  const std::vector<std::string> d = Diferencas(ca, co);
  std::string texto;
  for (const std::string& l : d) texto += "\"" + l + "\",\n";
  std::vector<std::string> esperadas = a.diferencas;
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(d, esperadas) << texto;
}

// Both read a sample without "Entrega" as a schedule not informed, and
// nothing is written for it. The CT-e OS has no delivery group.
INSTANTIATE_TEST_SUITE_P(
    Amostras, CTeLeitoresTest,
    ::testing::Values(
        Amostra{"35170799999999999999670000000000261309301440-cte-of.xml", TVersaoCTe::ve300, TModeloCTe::moCTeOS, {}},
        Amostra{"35190602427026001207570040000522031000522035-cte-multimodal.xml", TVersaoCTe::ve300,
                TModeloCTe::moCTe, {}},
        Amostra{"43120178408960000182570010000000041000000047-cte.xml", TVersaoCTe::ve300, TModeloCTe::moCTe, {}},
        Amostra{"51160624686092000173570010000000031000000020-cte.XML", TVersaoCTe::ve300, TModeloCTe::moCTe, {}}));

// The INI fixtures, written as 4.00, read back by both readers.
struct Fixture {
  const char* arquivo;
  std::vector<std::string> diferencas;
  TModeloCTe modelo = TModeloCTe::moCTe;
};

class CTeLeitoresFixtureTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(CTeLeitoresFixtureTest, OsDoisLeitoresConcordamNosCampos) {
  FusoDoEstado fuso;
  const Fixture& f = GetParam();
  TCTe origem;
  TCTeIniReader ini(&origem);
  ini.VersaoDF = TVersaoCTe::ve400;
  ini.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  ini.LerIni(ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/cte-ini/" + f.arquivo));
  TCTeXmlWriter w(origem);
  w.GerarXml();
  const std::string xml = w.Document().SaveToXml();
  TCTe atual;
  TCTeXmlReader leitor(&atual);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
  TCTe antigo;
  TCTeR r(antigo);
  r.Leitor().SetArquivo(xml);
  ASSERT_TRUE(r.LerXml());
  const std::vector<std::string> ca = Campos(atual, TVersaoCTe::ve400, f.modelo);
  const std::vector<std::string> co = Campos(antigo, TVersaoCTe::ve400, f.modelo);
  EXPECT_GT(ca.size(), 40u);
  const std::vector<std::string> d = Diferencas(ca, co);
  std::string texto;
  for (const std::string& l : d) texto += "\"" + l + "\",\n";
  std::vector<std::string> esperadas = f.diferencas;
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(d, esperadas) << texto;
}

// The older reader knows none of the tax reform's groups: the IBS/CBS
// group and the document's total value stay as the model had them.
const std::vector<std::string> kSemIBSCBS = {
    "-/imp/IBSCBS/CST=000", "-/imp/IBSCBS/cClassTrib=000001", "-/imp/IBSCBS/gIBSCBS/gCBS/pCBS=0.9000",
    "-/imp/IBSCBS/gIBSCBS/gCBS/vCBS=1.35", "-/imp/IBSCBS/gIBSCBS/gIBSMun/pIBSMun=0.6000",
    "-/imp/IBSCBS/gIBSCBS/gIBSMun/vIBSMun=0.90", "-/imp/IBSCBS/gIBSCBS/gIBSUF/pIBSUF=0.1000",
    "-/imp/IBSCBS/gIBSCBS/gIBSUF/vIBSUF=0.15", "-/imp/IBSCBS/gIBSCBS/vBC=150.00", "-/imp/IBSCBS/gIBSCBS/vIBS=1.05",
    "-/imp/vTotDFe=151.05"};

INSTANTIATE_TEST_SUITE_P(Fixtures, CTeLeitoresFixtureTest,
                         ::testing::Values(Fixture{"rodoviario.ini", {}}, Fixture{"rodoviario-ibscbs.ini", kSemIBSCBS},
                                           Fixture{"complemento.ini", {}},
                                           Fixture{"cteos.ini", {}, TModeloCTe::moCTeOS},
                                           Fixture{"gtve.ini", {}, TModeloCTe::moGTVe},
                                           Fixture{"simplificado.ini", {}, TModeloCTe::moCTeSimp},
                                           Fixture{"substituto.ini", {}}, Fixture{"aereo.ini", {}}, Fixture{"aquaviario.ini", {}},
                                           Fixture{"ferroviario.ini", {}}, Fixture{"dutoviario.ini", {}}));

}  // namespace
}  // namespace vero::documents::cte
