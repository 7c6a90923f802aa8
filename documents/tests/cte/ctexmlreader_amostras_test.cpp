// The CT-e XML reader on the published 3.00 samples: each is read and
// written again as 3.00, and the two texts are compared node by node after
// xmllint's canonical form. What the layout makes the writer do otherwise
// is listed per sample.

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

const std::string kPasta = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/";

// Every element's path with its attributes and its text, in document
// order: "/CTe/infCte/ide/cUF=35".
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

// The lines of one side the other lacks ("-" only in the sample, "+"
// only in what was written again), each line once per surplus.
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

struct Amostra {
  const char* arquivo;
  TModeloCTe modelo;
  std::vector<std::string> diferencas;
};

class CTeXmlReaderAmostraTest : public ::testing::TestWithParam<Amostra> {};

TEST_P(CTeXmlReaderAmostraTest, LidaEEscritaDeNovoComo300) {
  FusoDoEstado fuso;
  const Amostra& a = GetParam();
  const std::string original = ReadWholeFile(kPasta + a.arquivo);
  TCTe cte;
  TCTeXmlReader leitor(&cte);
  leitor.SetArquivo(original);
  ASSERT_TRUE(leitor.LerXml());
  TCTeXmlWriter w(cte);
  w.VersaoDF = TVersaoCTe::ve300;
  w.ModeloDF = a.modelo;
  w.GerarXml();
  TToolSandbox caixa("cte-amostra");
  const std::vector<std::string> d =
      Diferencas(Canonico(caixa, "amostra.xml", original), Canonico(caixa, "nova.xml", w.Document().SaveToXml()));
  std::string texto;
  for (const std::string& l : d) texto += l + "\n";
  std::vector<std::string> esperadas = a.diferencas;
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(d, esperadas) << texto;
}

// What the writer does otherwise, by the layout's rules: it works out the
// check digit (and so the key) itself, and the States' offset of the
// moment; it leaves out zero tax and component values and an empty
// "fluxo"; texts lose their accents and doubled blanks; in homologation the
// parties' names are the layout's; an empty service type reads as the
// first one; with a taker outside the ICMS and two States the destination
// State's ICMS group is written even with no values.
const std::string kHomologacao = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
INSTANTIATE_TEST_SUITE_P(
    Amostras, CTeXmlReaderAmostraTest,
    ::testing::Values(
        Amostra{"35170799999999999999670000000000261309301440-cte-of.xml",
                TModeloCTe::moCTeOS,
                {"+/CTeOS/infCte/ide/cDV=1", "+/CTeOS/infCte@Id=CTe35170799999999999999670000000000261309301441",
                 "-/CTeOS/infCte/ide/cDV=0", "-/CTeOS/infCte/imp/infTribFed/vCOFINS=0.00",
                 "-/CTeOS/infCte/imp/infTribFed/vCSLL=0.00", "-/CTeOS/infCte/imp/infTribFed/vINSS=0.00",
                 "-/CTeOS/infCte/imp/infTribFed/vIR=0.00", "-/CTeOS/infCte/imp/infTribFed/vPIS=0.00",
                 "-/CTeOS/infCte@Id=CTe35170799999999999999670000000000261309301440"}},
        Amostra{"35190602427026001207570040000522031000522035-cte-multimodal.xml",
                TModeloCTe::moCTe,
                {"+/CTe/infCte/compl/ObsCont/xTexto=O valor aproximado de tributos incidentes sobre o preco deste "
                 "servico e de R$ 1918,76.",
                 "+/CTe/infCte/compl/xObs=Qtde: 1 container de 40 HC pes; / Com Ova, Sem Desova / Modal:PORTA A "
                 "PORTA / Valor Comercial: 204166,06 / DATA DE COLETA DA CARGA NO ARMAZEM DO EMBARCADOR: 14/06/2019",
                 "+/CTe/infCte/ide/cDV=7", "+/CTe/infCte@Id=CTe35190611111111111111570040000222221000222227",
                 "-/CTe/infCte/compl/ObsCont/xTexto=O valor aproximado de tributos incidentes sobre o pre\xC3\xA7o "
                 "deste servi\xC3\xA7o \xC3\xA9 de R$ 1918,76.",
                 "-/CTe/infCte/compl/xObs=Qtde: 1 container de 40 HC p\xC3\xA9s; / Com Ova, Sem Desova / Modal:PORTA "
                 "A PORTA / Valor Comercial: 204166,06 /  DATA DE COLETA DA CARGA NO ARMAZEM DO EMBARCADOR: "
                 "14/06/2019",
                 "-/CTe/infCte/ide/cDV=2", "-/CTe/infCte/vPrest/Comp/vComp=0.00", "-/CTe/infCte/vPrest/Comp/xNome=AFRMM",
                 "-/CTe/infCte@Id=CTe35190611111111111111570040000222221000222222"}},
        Amostra{"43120178408960000182570010000000041000000047-cte.xml",
                TModeloCTe::moCTe,
                {"+/CTe/infCte/dest/xNome=" + kHomologacao, "+/CTe/infCte/exped/xNome=" + kHomologacao,
                 "+/CTe/infCte/ide/cDV=4", "+/CTe/infCte/ide/tpServ=0",
                 "+/CTe/infCte/imp/ICMSUFFim/pFCPUFFim=0.00", "+/CTe/infCte/imp/ICMSUFFim/pICMSInter=0.00",
                 "+/CTe/infCte/imp/ICMSUFFim/pICMSUFFim=0.00", "+/CTe/infCte/imp/ICMSUFFim/vBCUFFim=0.00",
                 "+/CTe/infCte/imp/ICMSUFFim/vFCPUFFim=0.00", "+/CTe/infCte/imp/ICMSUFFim/vICMSUFFim=0.00",
                 "+/CTe/infCte/imp/ICMSUFFim/vICMSUFIni=0.00", "+/CTe/infCte/receb/xNome=" + kHomologacao,
                 "+/CTe/infCte/rem/xNome=" + kHomologacao,
                 "+/CTe/infCte@Id=CTe43120178408960000182570010000000041000000044",
                 "-/CTe/infCte/dest/xNome=HOBI E CIA LTDA. - MATRIZ", "-/CTe/infCte/exped/xNome=KERBER E CIA. LTDA.",
                 "-/CTe/infCte/ide/cDV=7", "-/CTe/infCte/ide/tpServ=",
                 "-/CTe/infCte/receb/xNome=HOBI E CIA LTDA. - MATRIZ", "-/CTe/infCte/rem/xNome=KERBER E CIA. LTDA.",
                 "-/CTe/infCte@Id=CTe43120178408960000182570010000000041000000047"}},
        Amostra{"51160624686092000173570010000000031000000020-cte.XML",
                TModeloCTe::moCTe,
                {"+/CTe/infCte/dest/xNome=" + kHomologacao, "+/CTe/infCte/ide/dhEmi=2016-06-07T17:58:40-04:00",
                 "+/CTe/infCte/rem/xNome=" + kHomologacao, "-/CTe/infCte/compl/fluxo=",
                 "-/CTe/infCte/dest/xNome=FRICAL FRIGORIFICO LTDA EPP",
                 "-/CTe/infCte/ide/dhEmi=2016-06-07T17:58:40-02:00", "-/CTe/infCte/rem/xNome=ROGERIO MARCIO TOLARDO"}}));

}  // namespace
}  // namespace vero::documents::cte
