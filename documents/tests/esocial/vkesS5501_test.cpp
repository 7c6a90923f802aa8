// S-5501 read from signed documents the schemas accept; the namespace's
// version is never looked at.

#include "documents/esocial/vkesS5501.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5501;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Compares an S-5501 model with the one set of values that its fixtures share. The tests fill a
// TS5501 through SetXml and hand its event to this helper, so signed documents of two versions and
// texts with an unknown or removed namespace are held to the same result. The last test cuts
// ideProc out and looks at what is left.
void Conferir(const TEvtTribProcTrab& e) {
  EXPECT_EQ(e.Id, "ID1061572500000002026123011000505501");
  EXPECT_EQ(e.ideEvento.nrRecArqBase, "1.1.0000000000000005501");
  EXPECT_EQ(e.ideEvento.perApur, "");  // perApur is ideProc's here
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
  const TIdeProc& p = e.ideProc;
  EXPECT_EQ(p.nrProcTrab, "00012345620264010001");
  EXPECT_EQ(p.perApur, "2026-10");
  // A failed ASSERT returns from this helper only. The calling test goes on with its next case,
  // and the trace set there names the case that failed.
  ASSERT_EQ(p.infoTributos().Count(), 2);
  EXPECT_EQ(p.infoTributos().Items(0).perRef, "2025-01");
  ASSERT_EQ(p.infoTributos().Items(0).infoCRContrib().Count(), 2);
  EXPECT_EQ(p.infoTributos().Items(0).infoCRContrib().Items(0).tpCR, "113851");
  // The amounts are doubles, so they are compared within a few units in the last place instead of
  // bit by bit.
  EXPECT_DOUBLE_EQ(p.infoTributos().Items(0).infoCRContrib().Items(0).vrCR, 100.10);
  EXPECT_EQ(p.infoTributos().Items(0).infoCRContrib().Items(1).tpCR, "164651");
  EXPECT_DOUBLE_EQ(p.infoTributos().Items(0).infoCRContrib().Items(1).vrCR, 20.20);
  // The same revenue code under another period is an item of its own.
  EXPECT_EQ(p.infoTributos().Items(1).perRef, "2025-02");
  ASSERT_EQ(p.infoTributos().Items(1).infoCRContrib().Count(), 1);
  EXPECT_EQ(p.infoTributos().Items(1).infoCRContrib().Items(0).tpCR, "113851");
  EXPECT_DOUBLE_EQ(p.infoTributos().Items(1).infoCRContrib().Items(0).vrCR, 30.30);
  ASSERT_EQ(p.infoCRIRRF().Count(), 1);
  EXPECT_EQ(p.infoCRIRRF().Items(0).tpCR, "593656");
  EXPECT_DOUBLE_EQ(p.infoCRIRRF().Items(0).vrCR, 40.40);
}

TEST(vkesS5501, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    TS5501 w;
    // "12" + 1 is the text "2", so the expected version becomes "v_S_01_02_00".
    ASSERT_TRUE(w.SetXml(Assinado(std::string("s5501_") + v + ".xml", "evtTribProcTrab",
                                  std::string("v_S_01_0") + (v + 1) + "_00")));
    Conferir(w.EvtTribProcTrab());
  }
}

// A version no conversion knows, or no version path at all, does not stop it.
TEST(vkesS5501, AnyNamespaceIsReadTheSameWay) {
  // "nada" is a marker for the branch below, not a namespace: it selects the text without any
  // xmlns.
  for (const char* ns : {"v_S_09_09_09", "nada"}) {
    SCOPED_TRACE(ns);
    TS5501 w;
    std::string xml = Fixture("s5501_13.xml");
    // For "nada" the whole attribute is removed, with its leading space. Otherwise only the
    // version inside it is swapped, so the rest of the address stays.
    xml = std::string(ns) == "nada" ? Trocado(xml, " xmlns=\"http://www.esocial.gov.br/schema/evt/evtTribProcTrab/v_S_01_03_00\"", "")
                                    : Trocado(xml, "v_S_01_03_00", ns);
    ASSERT_TRUE(w.SetXml(xml));
    Conferir(w.EvtTribProcTrab());
  }
}

TEST(vkesS5501, WithoutIdeProcNothingAfterTheIdentificationIsRead) {
  std::string xml = Fixture("s5501_13.xml");
  // The 10 is the length of "</ideProc>", so the element goes with its closing tag and the XML
  // stays well formed.
  xml.erase(xml.find("<ideProc>"), xml.find("</ideProc>") + 10 - xml.find("<ideProc>"));
  TS5501 w;
  ASSERT_TRUE(w.SetXml(xml));
  // The identification is still read, which shows that a missing ideProc is not a failed read.
  EXPECT_EQ(w.EvtTribProcTrab().ideEvento.nrRecArqBase, "1.1.0000000000000005501");
  EXPECT_EQ(w.EvtTribProcTrab().ideProc.nrProcTrab, "");
  // Neither list exists when its parent was absent, so a caller can ask this before touching the
  // lists.
  EXPECT_FALSE(w.EvtTribProcTrab().ideProc.infoTributosInst());
  EXPECT_FALSE(w.EvtTribProcTrab().ideProc.infoCRIRRFInst());
}

}  // namespace
