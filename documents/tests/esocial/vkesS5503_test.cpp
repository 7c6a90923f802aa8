// S-5503 read from signed documents the schemas accept, and its frame's
// failures.

#include "documents/esocial/vkesS5503.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5503;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Reads S-5503 XML through TS5503::SetXml and follows the model from the process and worker down
// to the contracts and their reference periods. The first test compares signed documents of two
// versions field by field. The second swaps the origin code to show which value each text gives.
// The third covers the wrapper itself: what it returns and keeps for an empty text, an unknown
// version and a repeated text.
TEST(vkesS5503, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    TS5503 w;
    ASSERT_TRUE(w.SetXml(Assinado(std::string("s5503_") + v + ".xml", "evtFGTSProcTrab",
                                  std::string("v_S_01_0") + (v + 1) + "_00")));
    const TevtFGTSProcTrab& e = w.EvtFGTSProcTrab();
    // Versao comes from the namespace, so each document has to yield its own value: "12" gives
    // veS01_02_00 and "13" gives veS01_03_00.
    EXPECT_EQ(e.Versao, std::string(v) == "12" ? TVersaoeSocial::veS01_02_00 : TVersaoeSocial::veS01_03_00);
    EXPECT_EQ(e.Id, "ID1061572500000002026123011000505503");
    EXPECT_EQ(e.ideEvento.nrRecArqBase, "1.1.0000000000000005503");
    EXPECT_EQ(e.ideEvento.perApur, "2026-09");
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
    EXPECT_EQ(e.ideProc.origem, tpOrigem::orDemandaCCPNinter);
    EXPECT_EQ(e.ideProc.nrProcTrab, "000123456202640");
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909");
    // Both contracts count as items, even the second, which carries almost nothing. The assertion
    // guards the Items calls below.
    ASSERT_EQ(e.infoTrabFGTS.Count(), 2);
    const TInfoTrabFGTSCollectionItem& t = e.infoTrabFGTS.Items(0);
    EXPECT_EQ(t.matricula, "MAT-1");
    EXPECT_EQ(t.codCateg, 101);
    EXPECT_EQ(t.categOrig, 103);
    EXPECT_DOUBLE_EQ(t.infoFGTSProcTrab.totalFGTS, 999.99);
    // ideEstab is a single record inside the contract, not a list; only basePerRef under it
    // repeats.
    const TideEstab& est = t.infoFGTSProcTrab.ideEstab;
    EXPECT_EQ(est.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(est.nrInsc, "11222333000181");
    ASSERT_EQ(est.basePerRef.Count(), 2);
    const TbasePerRefCollectionItem& b = est.basePerRef.Items(0);
    EXPECT_EQ(b.perRef, "2024-05");
    EXPECT_EQ(b.codCateg, 101);
    EXPECT_EQ(b.tpValorProcTrab, 72);
    EXPECT_DOUBLE_EQ(b.remFGTSProcTrab, 1500.00);
    EXPECT_DOUBLE_EQ(b.dpsFGTSProcTrab, 120.00);
    EXPECT_DOUBLE_EQ(b.remFGTSSefip, 10.01);
    EXPECT_DOUBLE_EQ(b.dpsFGTSSefip, 0.80);
    EXPECT_DOUBLE_EQ(b.remFGTSDecAnt, 20.02);
    EXPECT_DOUBLE_EQ(b.dpsFGTSDecAnt, 1.60);
    EXPECT_EQ(est.basePerRef.Items(1).perRef, "2024-06");
    EXPECT_EQ(est.basePerRef.Items(1).tpValorProcTrab, 73);
    // The second period shows 0 for this amount, unlike the 1.60 of the first, so values do not
    // carry over from one item to the next.
    EXPECT_DOUBLE_EQ(est.basePerRef.Items(1).dpsFGTSDecAnt, 0);
    // The second contract has no establishment: its record stays empty.
    const TInfoTrabFGTSCollectionItem& t2 = e.infoTrabFGTS.Items(1);
    EXPECT_EQ(t2.matricula, "");
    EXPECT_DOUBLE_EQ(t2.infoFGTSProcTrab.totalFGTS, 0);
    EXPECT_EQ(t2.infoFGTSProcTrab.ideEstab.nrInsc, "");
    EXPECT_EQ(t2.infoFGTSProcTrab.ideEstab.basePerRef.Count(), 0);
  }
}

TEST(vkesS5503, OrigemCodes) {
  // Only "2" gives orDemandaCCPNinter. An empty code and the unknown "7" both end as
  // orProcessoJudicial, the same value as "1", and the read still succeeds, so a caller cannot
  // tell them apart from the model.
  struct {
    const char* codigo;
    tpOrigem esperado;
  } casos[] = {{"1", tpOrigem::orProcessoJudicial}, {"2", tpOrigem::orDemandaCCPNinter},
               {"", tpOrigem::orProcessoJudicial}, {"7", tpOrigem::orProcessoJudicial}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    TS5503 w;
    ASSERT_TRUE(w.SetXml(Trocado(Fixture("s5503_13.xml"), "<origem>2</origem>",
                                 std::string("<origem>") + c.codigo + "</origem>")));
    EXPECT_EQ(w.EvtFGTSProcTrab().ideProc.origem, c.esperado);
  }
}

// An unknown version ends the read before anything is filled; the text is
// kept. The same text again is refused without reading.
TEST(vkesS5503, UnknownVersionReadsNothingAndTheSameTextIsRefused) {
  // v_S_01_04_00 is a version the reader does not know; the body itself is the valid fixture.
  const std::string xml = Trocado(Fixture("s5503_13.xml"), "v_S_01_03_00", "v_S_01_04_00");
  TS5503 w;
  // An empty text is refused on a new wrapper too.
  EXPECT_FALSE(w.SetXml(""));
  EXPECT_FALSE(w.SetXml(xml));
  // The failed text is stored although nothing was read, so GetXml alone does not prove that the
  // model is filled.
  EXPECT_EQ(w.GetXml(), xml);
  EXPECT_EQ(w.EvtFGTSProcTrab().Id, "");
  EXPECT_EQ(w.EvtFGTSProcTrab().ideProc.nrProcTrab, "");
  EXPECT_EQ(w.EvtFGTSProcTrab().infoTrabFGTS.Count(), 0);
  const std::string bom = Fixture("s5503_13.xml");
  // A failed read does not block the wrapper: the next, different text is read normally.
  EXPECT_TRUE(w.SetXml(bom));
  EXPECT_FALSE(w.SetXml(bom));
  // The refused repeat leaves the earlier reading in place: still 2 contracts, neither emptied nor
  // doubled to 4.
  EXPECT_EQ(w.EvtFGTSProcTrab().infoTrabFGTS.Count(), 2);
}

}  // namespace
