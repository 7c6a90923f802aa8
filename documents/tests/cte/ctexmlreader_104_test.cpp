// The CT-e XML reader on a published 1.04 CT-e: it is read and written again
// as 2.00, the oldest layout the writer knows, and the two texts are
// compared node by node after xmllint's canonical form. What the 2.00
// layout makes the writer do otherwise is listed, each with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using vero::testsupport::ReadWholeFile;
using vero::testsupport::TToolSandbox;

const std::string kAmostra =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/cte.xml";

// Every element's path with its attributes and its text, in document
// order: "/CTe/infCte/ide/cUF=51".
void Achatar(const TVozuXmlNode* no, const std::string& pai, std::vector<std::string>& linhas) {
  const std::string caminho = pai + "/" + no->LocalName();
  for (int i = 0; i < no->Attributes().Count(); ++i)
    linhas.push_back(caminho + "@" + no->Attributes()[i]->Name() + "=" + no->Attributes()[i]->Content());
  bool temFilho = false;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) {
    const TVozuXmlNode* f = no->ChildNodes()[i];
    // libxml2 names its text nodes "text"; the layout has no such element.
    if (f->Name() == "text") continue;
    temFilho = true;
    Achatar(f, caminho, linhas);
  }
  if (!temFilho) linhas.push_back(caminho + "=" + no->Content());
}

std::vector<std::string> Canonico(const TToolSandbox& caixa, const std::string& nome, const std::string& xml) {
  caixa.Write(nome, xml);
  const auto r = caixa.Run("xmllint --nonet --c14n '" + caixa.Path(nome) + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  TVozuXmlDocument doc;
  doc.LoadFromXml(r.output);
  std::vector<std::string> linhas;
  Achatar(doc.Root(), "", linhas);
  return linhas;
}

// The lines of one side the other lacks ("-" only in the sample, "+" only
// in what was written again), each line once per surplus.
std::vector<std::string> Diferencas(const std::vector<std::string>& amostra, const std::vector<std::string>& nova) {
  std::map<std::string, int> conta;
  for (const std::string& l : amostra) ++conta[l];
  for (const std::string& l : nova) --conta[l];
  std::vector<std::string> r;
  for (const auto& [linha, n] : conta) {
    for (int i = 0; i < n; ++i) r.push_back("-" + linha);
    for (int i = 0; i > n; --i) r.push_back("+" + linha);
  }
  std::sort(r.begin(), r.end());
  return r;
}

struct TDiferenca {
  std::string linha;
  const char* motivo;
};

// What the writer does otherwise, each by the 2.00 layout's rules.
const std::string kHomologacao = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
const char* const kNomeHomologacao = "in homologation (tpAmb 2) a party's name is the layout's fixed text";
const std::vector<TDiferenca> kDiferencas = {
    {"+/CTe/infCte/rem/xNome=" + kHomologacao, kNomeHomologacao},
    {"-/CTe/infCte/rem/xNome=COOP DE CRED DE LIVRE ADMISSAO DE ASS NORTE MT", kNomeHomologacao},
    {"+/CTe/infCte/exped/xNome=" + kHomologacao, kNomeHomologacao},
    {"-/CTe/infCte/exped/xNome=INVIOSEG SEG PRIVADA LTDA", kNomeHomologacao},
    {"+/CTe/infCte/dest/xNome=" + kHomologacao, kNomeHomologacao},
    {"-/CTe/infCte/dest/xNome=COOP DE CRED DE LIVRE ADMISSAO DE ASS NORTE MT", kNomeHomologacao},
    {"-/CTe/infCte/compl/fluxo=", "fluxo is written only with an origin, destination, route or pass"},
    {"-/CTe/infCte/rem/IE=", "an IE without digits writes no element"},
    {"-/CTe/infCte/rem/infOutros/tpDoc=99",
     "1.04 kept the documents in rem; the reader takes from rem only its own fields and address (the "
     "documents are read from infCTeNorm/infDoc), so the item is not read"},
    {"+/CTe/infCte/infCTeNorm/infModal@versaoModal=2.00",
     "versaoModal is the version written, whatever the modal; the reader does not read it"},
    {"-/CTe/infCte/infCTeNorm/infModal@versaoModal=1.04",
     "versaoModal is the version written, whatever the modal; the reader does not read it"},
};

TEST(CTeXmlReader104, LidoEEscritoDeNovoComo200) {
  FusoDoEstado fuso;
  const std::string original = ReadWholeFile(kAmostra);
  ASSERT_NE(original.find("versao=\"1.04\""), std::string::npos);
  TCTe cte;
  TCTeXmlReader leitor(&cte);
  leitor.SetArquivo(original);
  ASSERT_TRUE(leitor.LerXml());
  TCTeXmlWriter w(cte);
  w.VersaoDF = TVersaoCTe::ve200;
  w.ModeloDF = TModeloCTe::moCTe;
  w.GerarXml();
  TToolSandbox caixa("cte-104");
  // The whole document, the signature read with it included.
  const std::vector<std::string> d =
      Diferencas(Canonico(caixa, "amostra.xml", original), Canonico(caixa, "nova.xml", w.Document().SaveToXml()));
  std::string texto;
  for (const std::string& l : d) texto += l + "\n";
  std::vector<std::string> esperadas;
  for (const TDiferenca& e : kDiferencas) esperadas.push_back(e.linha);
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(d, esperadas) << texto;
}

}  // namespace
}  // namespace vero::documents::cte
