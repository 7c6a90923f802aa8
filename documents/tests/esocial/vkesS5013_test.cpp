// S-5013 read from signed documents the schemas accept: fixed-point
// amounts, the allocation type that decides its inscription, and the read
// a non-numeric allocation type ends.

#include "documents/esocial/vkesS5013.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5013;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Reads S-5013 XML through TS5013::SetXml and walks the resulting tree from establishment to
// allocation to the current and earlier periods. C builds an expected Currency from a raw count of
// ten-thousandths, so C(500) is 0.05 and amounts compare exactly, without a floating-point
// tolerance. The first test takes signed documents of two versions. The other two swap one piece
// of the fixture, the allocation type or the namespace version, to show how it steers what is
// read.
Currency C(int64_t decimilesimos) { return Currency::FromRaw(decimilesimos); }

TEST(vkesS5013, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    const bool s13 = std::string(v) == "13";
    TS5013 w;
    // The version text is built from the second digit alone: "13" + 1 is "3", giving
    // "v_S_01_03_00".
    ASSERT_TRUE(w.SetXml(Assinado(std::string("s5013_") + v + ".xml", "evtFGTS", std::string("v_S_01_0") + (v + 1) + "_00")));
    const TEvtFGTS& e = w.EvtFGTS();
    EXPECT_EQ(e.Id, "ID1061572500000002026123011000505013");
    EXPECT_EQ(e.ideEvento.IndApuracao, tpIndApuracao::iapuAnual);
    EXPECT_EQ(e.ideEvento.perApur, "2026-08");
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
    EXPECT_EQ(e.infoFGTS.nrRecArqBase, "1.1.0000000000000005013");
    EXPECT_EQ(e.infoFGTS.indExistInfo, 2);
    ASSERT_EQ(e.infoFGTS.ideEstab().Count(), 1);
    const TIdeEstabCollectionItem& est = e.infoFGTS.ideEstab().Items(0);
    EXPECT_EQ(est.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(est.nrInsc, "11222333000181");
    ASSERT_EQ(est.ideLotacao().Count(), 2);
    // Type "01": the inscription the XML holds is not read.
    const TIdeLotacaoCollectionItem& l1 = est.ideLotacao().Items(0);
    EXPECT_EQ(l1.codLotacao, "LOT-01");
    EXPECT_EQ(l1.tpLotacao, "01");
    EXPECT_EQ(l1.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(l1.nrInsc, "");
    // Checked before infoBaseFGTS() is used below, and fatal, because the rest of this block reads
    // inside it.
    ASSERT_TRUE(l1.infoBaseFGTSInst());
    ASSERT_EQ(l1.infoBaseFGTS().basePerApur().Count(), 1);
    const TBasePerApurCollectionItem& b = l1.infoBaseFGTS().basePerApur().Items(0);
    EXPECT_EQ(b.tpValor, 11);
    EXPECT_EQ(b.indIncid, 1);
    // In ten-thousandths 30001000 is 3000.10, and the 2400100 below is 240.01.
    EXPECT_EQ(b.baseFGTS, C(30001000));
    EXPECT_EQ(b.vrFGTS, C(2400100));
    // These two fields are filled from the "13" document only. From the "12" one they stay empty
    // and the read still succeeds.
    EXPECT_EQ(b.notAFT, s13 ? "AB1234567" : "");
    EXPECT_EQ(b.natRubr, s13 ? "1000" : "");
    ASSERT_EQ(l1.infoBaseFGTS().infoBasePerAntE().Count(), 2);
    const TInfoBasePerAntECollectionItem& a1 = l1.infoBaseFGTS().infoBasePerAntE().Items(0);
    EXPECT_EQ(a1.perRef, "2025-03");
    EXPECT_EQ(a1.tpAcConv, "H");
    ASSERT_EQ(a1.basePerAntE().Count(), 1);
    EXPECT_EQ(a1.basePerAntE().Items(0).tpValorE, 13);
    EXPECT_EQ(a1.basePerAntE().Items(0).indIncidE, 9);
    EXPECT_EQ(a1.basePerAntE().Items(0).baseFGTSE, C(500));
    EXPECT_EQ(a1.basePerAntE().Items(0).vrFGTSE, C(100));
    // Each earlier period keeps its own list.
    const TInfoBasePerAntECollectionItem& a2 = l1.infoBaseFGTS().infoBasePerAntE().Items(1);
    EXPECT_EQ(a2.tpAcConv, "E");
    ASSERT_EQ(a2.basePerAntE().Count(), 2);
    EXPECT_EQ(a2.basePerAntE().Items(0).baseFGTSE, C(1000000));
    EXPECT_EQ(a2.basePerAntE().Items(1).tpValorE, 17);
    EXPECT_EQ(a2.basePerAntE().Items(1).baseFGTSE, C(2000000));
    EXPECT_EQ(a2.basePerAntE().Items(1).vrFGTSE, C(0));
    // Type "02": read.
    const TIdeLotacaoCollectionItem& l2 = est.ideLotacao().Items(1);
    EXPECT_EQ(l2.tpInsc, tpTpInsc::tiCPF);
    EXPECT_EQ(l2.nrInsc, "12345678909");
    // An allocation without the base group leaves it uncreated, which is told apart from a group
    // that exists but is empty.
    EXPECT_FALSE(l2.infoBaseFGTSInst());
  }
}

TEST(vkesS5013, AllocationTypeDecidesTheInscription) {
  // lido says whether the inscription is expected, leitura whether SetXml succeeds. "2" and "09"
  // bring the inscription in, the second despite its leading zero; "1" and "10" are numeric but do
  // not. "" and "A1" are not numbers, so the read ends there.
  struct {
    const char* tipo;
    bool lido;
    bool leitura;
  } casos[] = {{"2", true, true},   {"09", true, true}, {"1", false, true}, {"10", false, true},
               {"", false, false}, {"A1", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.tipo + "]");
    TS5013 w;
    // Only the first allocation, the one of type "01", is altered; the second keeps its own type
    // and so still reads normally when the first does not fail.
    const std::string xml = Trocado(Fixture("s5013_13.xml"), "<tpLotacao>01</tpLotacao>",
                                    std::string("<tpLotacao>") + c.tipo + "</tpLotacao>");
    EXPECT_EQ(w.SetXml(xml), c.leitura);
    const TIdeEstabCollectionItem& est = w.EvtFGTS().infoFGTS.ideEstab().Items(0);
    EXPECT_EQ(est.ideLotacao().Items(0).nrInsc, c.lido ? "123456789012" : "");
    // The XML holds a tiCNO inscription here, so tiCNPJ with an empty number is what an item shows
    // when its inscription was not read.
    EXPECT_EQ(est.ideLotacao().Items(0).tpInsc, c.lido ? tpTpInsc::tiCNO : tpTpInsc::tiCNPJ);
    // A failed read keeps what it read before: the establishment and the
    // allocation's code, nothing after.
    EXPECT_EQ(est.nrInsc, "11222333000181");
    EXPECT_EQ(est.ideLotacao().Items(0).codLotacao, "LOT-01");
    // The failure falls inside the first allocation, so the second is never added: 1 item instead
    // of 2.
    EXPECT_EQ(est.ideLotacao().Count(), c.leitura ? 2 : 1);
    EXPECT_EQ(est.ideLotacao().Items(0).infoBaseFGTSInst(), c.leitura);
  }
}

TEST(vkesS5013, IndApuracaoReadFromS10On) {
  // The body is the same in both cases and holds the annual value. Under v02_05_00 the field stays
  // iapuMensal, while under v_S_01_00_00 the annual value is taken; perApur is read either way.
  for (const auto& [versao, esperado] :
       {std::pair{"v02_05_00", tpIndApuracao::iapuMensal}, std::pair{"v_S_01_00_00", tpIndApuracao::iapuAnual}}) {
    SCOPED_TRACE(versao);
    TS5013 w;
    ASSERT_TRUE(w.SetXml(Trocado(Fixture("s5013_13.xml"), "v_S_01_03_00", versao)));
    EXPECT_EQ(w.EvtFGTS().ideEvento.IndApuracao, esperado);
    EXPECT_EQ(w.EvtFGTS().ideEvento.perApur, "2026-08");
  }
}

}  // namespace
