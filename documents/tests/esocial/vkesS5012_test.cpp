// S-5012 read from signed documents the schemas accept; the suspended
// values only before S-1.2.

#include "documents/esocial/vkesS5012.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5012;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Loads S-5012 XML into a TS5012 through SetXml and checks the model that EvtIrrf() then exposes.
// One test reads a signed document per layout version and compares it field by field. The others
// alter the fixture text first, by adding suspended amounts under four namespace versions or by
// cutting infoIRRF out. Each case uses a fresh wrapper, so nothing read earlier can satisfy a
// check.
TEST(vkesS5012, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    // v + 1 is pointer arithmetic that skips the first digit: "12" leaves "2", which gives
    // "v_S_01_02_00", and "13" gives "v_S_01_03_00".
    const std::string versao = std::string("v_S_01_0") + (v + 1) + "_00";
    TS5012 w;
    ASSERT_TRUE(w.SetXml(Assinado(std::string("s5012_") + v + ".xml", "evtIrrf", versao)));
    const TEvtIrrf& e = w.EvtIrrf();
    EXPECT_EQ(e.Versao, std::string(v) == "12" ? TVersaoeSocial::veS01_02_00 : TVersaoeSocial::veS01_03_00);
    EXPECT_EQ(e.Id, "ID1061572500000002026123011000500012");
    EXPECT_EQ(e.ideEvento.perApur, "2026-11");
    EXPECT_EQ(e.ideEvento.nrRecArqBase, "");  // not read by this event
    EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
    EXPECT_EQ(e.infoIRRF.nrRecArqBase, "1.1.0000000000000000012");
    EXPECT_EQ(e.infoIRRF.indExistInfo, 1);
    // Asserted rather than expected, because the Items calls below need both entries to exist.
    ASSERT_EQ(e.infoIRRF.infoCRMen().Count(), 2);
    EXPECT_EQ(e.infoIRRF.infoCRMen().Items(0).CRMen, "056107");
    EXPECT_DOUBLE_EQ(e.infoIRRF.infoCRMen().Items(0).vrCRMen, 1234.56);
    EXPECT_EQ(e.infoIRRF.infoCRMen().Items(1).CRMen, "188901");
    EXPECT_DOUBLE_EQ(e.infoIRRF.infoCRMen().Items(1).vrCRMen, 0.01);
    ASSERT_EQ(e.infoIRRF.infoCRDia().Count(), 1);
    EXPECT_EQ(e.infoIRRF.infoCRDia().Items(0).perApurDia, 15);
    EXPECT_EQ(e.infoIRRF.infoCRDia().Items(0).CRDia, "047301");
    EXPECT_DOUBLE_EQ(e.infoIRRF.infoCRDia().Items(0).vrCRDia, 77.70);
  }
}

// Suspended values exist in the layouts before S-1.2 only; their presence
// in a newer document is not read.
TEST(vkesS5012, SuspendedValuesReadOnlyBeforeS12) {
  // The base text carries both suspended amounts whatever version it is given later, so a zero
  // below comes from the reader's version rule and not from a missing element.
  const std::string base = Trocado(Trocado(Fixture("s5012_13.xml"), "</vrCRMen>", "</vrCRMen><vrCRMenSusp>5.50</vrCRMenSusp>"),
                                   "</vrCRDia>", "</vrCRDia><vrCRDiaSusp>6.60</vrCRDiaSusp>");
  struct {
    const char* versao;
    double men, dia;
  } casos[] = {{"v02_05_00", 5.50, 6.60}, {"v_S_01_01_00", 5.50, 6.60}, {"v_S_01_02_00", 0, 0}, {"v_S_01_03_00", 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    TS5012 w;
    ASSERT_TRUE(w.SetXml(Trocado(base, "v_S_01_03_00", c.versao)));
    ASSERT_EQ(w.EvtIrrf().infoIRRF.infoCRMen().Count(), 2);
    EXPECT_DOUBLE_EQ(w.EvtIrrf().infoIRRF.infoCRMen().Items(0).vrCRMenSusp, c.men);
    EXPECT_DOUBLE_EQ(w.EvtIrrf().infoIRRF.infoCRDia().Items(0).vrCRDiaSusp, c.dia);
  }
}

TEST(vkesS5012, WithoutInfoIRRFOnlyTheIdentificationIsReadAndNoListIsMade) {
  TS5012 w;
  std::string xml = Fixture("s5012_13.xml");
  // erase takes a start and a length. The 11 is the length of "</infoIRRF>", so the closing tag
  // goes too and the XML stays well formed.
  xml.erase(xml.find("<infoIRRF>"), xml.find("</infoIRRF>") + 11 - xml.find("<infoIRRF>"));
  ASSERT_TRUE(w.SetXml(xml));
  EXPECT_EQ(w.EvtIrrf().ideEvento.perApur, "2026-11");
  EXPECT_EQ(w.EvtIrrf().infoIRRF.nrRecArqBase, "");
  EXPECT_FALSE(w.EvtIrrf().infoIRRF.infoCRMenInst());
  EXPECT_FALSE(w.EvtIrrf().infoIRRF.infoCRDiaInst());
}

}  // namespace
