// S-5001 read from signed documents the schemas accept, the frame's
// version detection, reread and failure handling, and the tipo registry.

#include "documents/esocial/vkesS5001.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5001;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Dia;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

TEST(vkesS5001, S13ReadFieldByField) {
  TS5001 w;
  // SetXml stores the text and reads it in one call. Its result has to be checked first, because a
  // read that stops halfway leaves the event partly filled.
  ASSERT_TRUE(w.SetXml(Assinado("s5001_13.xml", "evtBasesTrab", "v_S_01_03_00")));
  const TEvtBasesTrab& e = w.EvtBasesTrab();
  EXPECT_EQ(e.Versao, TVersaoeSocial::veS01_03_00);
  EXPECT_EQ(e.Id, "ID1061572500000002026123011000500001");
  EXPECT_EQ(e.ideEvento.nrRecArqBase, "1.1.0000000000000000009");
  EXPECT_EQ(e.ideEvento.IndApuracao, tpIndApuracao::iapuAnual);
  EXPECT_EQ(e.ideEvento.perApur, "2026");
  EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCNPJ);
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");

  const TIdeTrabalhador4& t = e.ideTrabalhador;
  EXPECT_EQ(t.cpfTrab, "12345678909");
  // The Inst() methods tell whether an optional group was read. The assertion ends the test here
  // if it was not, before its fields are used.
  ASSERT_TRUE(t.infoCompl.sucessaoVincInst());
  EXPECT_EQ(t.infoCompl.sucessaoVinc().nrInsc, "11222333000181");
  EXPECT_EQ(t.infoCompl.sucessaoVinc().matricAnt, "M-ANT");
  // A leap day, so the date must be read as a real calendar date: 29 February exists in 2020 but
  // not in 2021.
  EXPECT_EQ(Dia(t.infoCompl.sucessaoVinc().dtAdm), "2020-02-29");
  ASSERT_EQ(t.infoCompl.infoInterm().Count(), 2);
  EXPECT_EQ(t.infoCompl.infoInterm().Items(0).dia, 5);
  EXPECT_EQ(t.infoCompl.infoInterm().Items(0).hrsTrab, "0830");
  EXPECT_EQ(t.infoCompl.infoInterm().Items(1).dia, 6);
  // The second day has no hours. That gives an empty text and does not stop the read.
  EXPECT_EQ(t.infoCompl.infoInterm().Items(1).hrsTrab, "");
  ASSERT_EQ(t.infoCompl.infoComplCont().Count(), 1);
  EXPECT_EQ(t.infoCompl.infoComplCont().Items(0).codCBO, "252105");
  EXPECT_EQ(t.infoCompl.infoComplCont().Items(0).natAtividade, tpNatAtividade::navRural);
  EXPECT_EQ(t.infoCompl.infoComplCont().Items(0).qtdDiasTrab, 20);
  ASSERT_EQ(t.procJudTrab.Count(), 1);
  EXPECT_EQ(t.procJudTrab.Items(0).nrProcJud, "00012345620264010001");
  EXPECT_EQ(t.procJudTrab.Items(0).codSusp, "0042");

  ASSERT_EQ(e.infoCpCalc.Count(), 2);
  EXPECT_EQ(e.infoCpCalc.Items(0).tpCR, "108201");
  // Amounts are held as double, so they are compared with a tolerance of a few units in the last
  // place instead of exactly.
  EXPECT_DOUBLE_EQ(e.infoCpCalc.Items(0).vrCpSeg, 110.50);
  EXPECT_DOUBLE_EQ(e.infoCpCalc.Items(0).vrDescSeg, 110.50);
  EXPECT_EQ(e.infoCpCalc.Items(1).tpCR, "108221");
  EXPECT_DOUBLE_EQ(e.infoCpCalc.Items(1).vrCpSeg, 1.25);

  EXPECT_EQ(ClassTribToStr(e.infoCp.classTrib), "99");
  ASSERT_EQ(e.infoCp.ideEstabLot.Count(), 1);
  const TIdeEstabLotCollectionItem& lot = e.infoCp.ideEstabLot.Items(0);
  EXPECT_EQ(lot.nrInsc, "06157250000116");
  // A bare ampersand is not allowed in XML text, so this value also shows that escaped characters
  // are decoded.
  EXPECT_EQ(lot.codLotacao, "LOT & 1");
  ASSERT_EQ(lot.infoCategIncid.Count(), 1);
  const TInfoCategIncidCollectionItem& cat = lot.infoCategIncid.Items(0);
  EXPECT_EQ(cat.matricula, "MAT-1");
  EXPECT_EQ(cat.codCateg, 101);
  EXPECT_EQ(cat.indSimples, tpIndSimples::idsSubstituidaConcomitante);
  ASSERT_EQ(cat.infoBaseCS.Count(), 2);
  EXPECT_EQ(cat.infoBaseCS.Items(1).ind13, 1);
  EXPECT_EQ(cat.infoBaseCS.Items(1).tpValor, 12);
  EXPECT_DOUBLE_EQ(cat.infoBaseCS.Items(1).valor, 1250.75);
  ASSERT_EQ(cat.calcTerc.Count(), 1);
  // Here tpCR is an integer, while the field of the same name in infoCpCalc above is text. A later
  // test shows what that means for leading zeros.
  EXPECT_EQ(cat.calcTerc.Items(0).tpCR, 121802);
  EXPECT_DOUBLE_EQ(cat.calcTerc.Items(0).vrCsSegTerc, 15.10);
  ASSERT_EQ(cat.infoPerRef.Count(), 1);
  const TInfoPerRefCollectionItem& per = cat.infoPerRef.Items(0);
  EXPECT_EQ(per.perRef, "2025-12");
  ASSERT_EQ(per.ideADC().Count(), 1);
  EXPECT_EQ(Dia(per.ideADC().Items(0).dtAcConv), "2026-01-15");
  EXPECT_EQ(per.ideADC().Items(0).tpAcConv, tpTpAcConv::tacB);
  EXPECT_EQ(per.ideADC().Items(0).dsc, "Acordo coletivo");
  EXPECT_EQ(per.ideADC().Items(0).remunSuc, tpSimNaoFacultativo::snfNao);
  ASSERT_EQ(per.detInfoPerRef().Count(), 1);
  EXPECT_EQ(per.detInfoPerRef().Items(0).tpVrPerRef, 11);
  EXPECT_DOUBLE_EQ(per.detInfoPerRef().Items(0).vrPerRef, 300.00);

  ASSERT_TRUE(e.infoPisPasepInst());
  ASSERT_EQ(e.infoPisPasep().ideEstab.Count(), 2);
  const TideEstabCollectionItem& est = e.infoPisPasep().ideEstab.Items(0);
  EXPECT_EQ(est.nrInsc, "06157250000116");
  ASSERT_EQ(est.infoCategPisPasep.Count(), 1);
  ASSERT_EQ(est.infoCategPisPasep.Items(0).infoBasePisPasep().Count(), 2);
  EXPECT_EQ(est.infoCategPisPasep.Items(0).infoBasePisPasep().Items(0).tpValorPisPasep,
            TtpValorPisPasep::tpvBaseCalculoPISPASEP);
  EXPECT_DOUBLE_EQ(est.infoCategPisPasep.Items(0).infoBasePisPasep().Items(0).valorPisPasep, 2500.00);
  EXPECT_EQ(est.infoCategPisPasep.Items(0).infoBasePisPasep().Items(1).tpValorPisPasep,
            TtpValorPisPasep::tpvIncidenciaSuspensaPISPASEP);
  const TideEstabCollectionItem& cno = e.infoPisPasep().ideEstab.Items(1);
  EXPECT_EQ(cno.tpInsc, tpTpInsc::tiCNO);
  EXPECT_EQ(cno.nrInsc, "123456789012");
  EXPECT_EQ(cno.infoCategPisPasep.Items(0).codCateg, 701);
  // The category was read but has no bases. The group then counts as absent, which Inst() reports
  // without going through the accessor.
  EXPECT_FALSE(cno.infoCategPisPasep.Items(0).infoBasePisPasepInst());
}

TEST(vkesS5001, S12ReadsWithoutTheS13Parts) {
  TS5001 w;
  ASSERT_TRUE(w.SetXml(Assinado("s5001_12.xml", "evtBasesTrab", "v_S_01_02_00")));
  const TEvtBasesTrab& e = w.EvtBasesTrab();
  EXPECT_EQ(e.Versao, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(e.ideTrabalhador.infoCompl.infoInterm().Count(), 2);
  EXPECT_EQ(e.infoCp.ideEstabLot.Items(0).infoCategIncid.Items(0).infoBaseCS.Count(), 2);
  EXPECT_FALSE(e.infoPisPasepInst());

  // The S-1.3 groups under an S-1.2 namespace are left alone.
  TS5001 v12;
  // Only the version in the namespace changes; the body still carries the S-1.3 groups. The
  // version alone decides: the day of infoInterm is read as before, but hrsTrab and infoPisPasep
  // are passed over.
  ASSERT_TRUE(v12.SetXml(Trocado(Fixture("s5001_13.xml"), "v_S_01_03_00", "v_S_01_02_00")));
  EXPECT_EQ(v12.EvtBasesTrab().ideTrabalhador.infoCompl.infoInterm().Items(0).dia, 5);
  EXPECT_EQ(v12.EvtBasesTrab().ideTrabalhador.infoCompl.infoInterm().Items(0).hrsTrab, "");
  EXPECT_FALSE(v12.EvtBasesTrab().infoPisPasepInst());
}

TEST(vkesS5001, LayoutsBeforeS10IgnoreInfoCompl) {
  // "v02_05_00" is shorter than the 16 characters taken: the quote ends it.
  TS5001 w;
  ASSERT_TRUE(w.SetXml(Trocado(Fixture("s5001_13.xml"), "v_S_01_03_00", "v02_05_00")));
  const TEvtBasesTrab& e = w.EvtBasesTrab();
  EXPECT_EQ(e.Versao, TVersaoeSocial::ve02_05_00);
  EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909");
  EXPECT_FALSE(e.ideTrabalhador.infoCompl.sucessaoVincInst());
  EXPECT_FALSE(e.ideTrabalhador.infoCompl.infoIntermInst());
  EXPECT_FALSE(e.ideTrabalhador.infoCompl.infoComplContInst());
  // Still read under the old layout. The version test covers infoCompl, not the whole worker
  // group.
  EXPECT_EQ(e.ideTrabalhador.procJudTrab.Count(), 1);
  EXPECT_FALSE(e.infoPisPasepInst());
}

TEST(vkesS5001, TextCodesKeepLeadingZerosIntegerCodesDoNot) {
  TS5001 w;
  // The inner call changes the text code and the outer one the integer code. 008201 keeps its six
  // characters, while 0121802 becomes 121802.
  ASSERT_TRUE(w.SetXml(Trocado(Trocado(Fixture("s5001_13.xml"), "<tpCR>108201</tpCR>", "<tpCR>008201</tpCR>"),
                               "<tpCR>121802</tpCR>", "<tpCR>0121802</tpCR>")));
  EXPECT_EQ(w.EvtBasesTrab().infoCpCalc.Items(0).tpCR, "008201");
  EXPECT_EQ(w.EvtBasesTrab().infoCp.ideEstabLot.Items(0).infoCategIncid.Items(0).calcTerc.Items(0).tpCR, 121802);
}

TEST(vkesS5001, UnknownPisPasepValueStopsTheReadKeepingWhatCameBefore) {
  TS5001 w;
  // The read runs in document order and stops at the first code it does not know. The result is
  // false, yet everything read so far stays, so a caller that ignores the result would take half a
  // document for a whole one.
  EXPECT_FALSE(w.SetXml(Trocado(Fixture("s5001_13.xml"), "<tpValorPisPasep>91</tpValorPisPasep>",
                                "<tpValorPisPasep>12</tpValorPisPasep>")));
  const TEvtBasesTrab& e = w.EvtBasesTrab();
  EXPECT_EQ(e.infoCp.ideEstabLot.Count(), 1);
  // The full fixture has two establishments. Finding one shows that the outer loops stopped as
  // well, not just the innermost item.
  ASSERT_EQ(e.infoPisPasep().ideEstab.Count(), 1);
  const auto& bases = e.infoPisPasep().ideEstab.Items(0).infoCategPisPasep.Items(0).infoBasePisPasep();
  ASSERT_EQ(bases.Count(), 2);
  EXPECT_DOUBLE_EQ(bases.Items(0).valorPisPasep, 2500.00);
  // The failing item exists with what was read before its code.
  EXPECT_EQ(bases.Items(1).ind13, 1);
  EXPECT_DOUBLE_EQ(bases.Items(1).valorPisPasep, 0);
}

TEST(vkesS5001, MalformedDateStopsTheRead) {
  TS5001 w;
  // Month 13 and day 45 cannot be a date. cpfTrab comes before the date and is kept; infoCpCalc
  // comes after the worker group and is never reached.
  EXPECT_FALSE(w.SetXml(Trocado(Fixture("s5001_13.xml"), "2020-02-29", "2020-13-45")));
  EXPECT_EQ(w.EvtBasesTrab().ideTrabalhador.cpfTrab, "12345678909");
  EXPECT_EQ(w.EvtBasesTrab().infoCpCalc.Count(), 0);
}

TEST(vkesS5001, ASecondDifferentXmlReplacesTheFirstReading) {
  TS5001 w;
  // The address is taken before any read to show that a new text refills the same event object, so
  // references already handed out stay valid and see the new content.
  const TEvtBasesTrab* antes = &w.EvtBasesTrab();
  ASSERT_TRUE(w.SetXml(Fixture("s5001_13.xml")));
  ASSERT_EQ(w.EvtBasesTrab().infoCpCalc.Count(), 2);
  // Much smaller than the first document on purpose: whatever it does not mention must come back
  // empty, which exposes any field, list or optional group that is not reset.
  const std::string menor =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_02_00\">"
      "<evtBasesTrab Id=\"ID2\"><ideEvento><perApur>2026-10</perApur></ideEvento>"
      "<infoCpCalc><tpCR>108202</tpCR></infoCpCalc></evtBasesTrab></eSocial>";
  ASSERT_TRUE(w.SetXml(menor));
  const TEvtBasesTrab& e = w.EvtBasesTrab();
  EXPECT_EQ(&e, antes);
  EXPECT_EQ(w.GetXml(), menor);
  EXPECT_EQ(e.Versao, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(e.Id, "ID2");
  EXPECT_EQ(e.ideEvento.nrRecArqBase, "");
  EXPECT_EQ(e.ideEvento.perApur, "2026-10");
  ASSERT_EQ(e.infoCpCalc.Count(), 1);
  EXPECT_EQ(e.infoCpCalc.Items(0).tpCR, "108202");
  EXPECT_EQ(e.ideTrabalhador.cpfTrab, "");
  EXPECT_EQ(e.infoCp.ideEstabLot.Count(), 0);
  EXPECT_FALSE(e.infoPisPasepInst());
  // The same text again reads nothing.
  EXPECT_FALSE(w.SetXml(menor));
  // The repeated text is refused before anything is cleared. So false from SetXml can mean a
  // failed read or simply unchanged text.
  EXPECT_EQ(e.infoCpCalc.Count(), 1);
}

// The frame's outcomes before any group of the event is read.
struct TCasoFrame {
  const char* nome;
  std::string xml;
  bool resultado;
  std::string id;
};

TEST(vkesS5001, FrameOutcomes) {
  const std::string ns = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/";
  // The prefix ends just before the version, so each case completes the path itself. The empty
  // text equals what GetXml gives on a new wrapper, so it behaves like a repeated text and returns
  // false.
  const TCasoFrame casos[] = {
      {"empty text on a new wrapper", "", false, ""},
      {"unknown version", ns + "v_S_09_00_00\"><evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>", false, ""},
      {"no version path", "<eSocial><evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>", false, ""},
      {"other event's path", "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
                             "<evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>",
       false, ""},
      {"known version, no event element", ns + "v_S_01_03_00\"><outro/></eSocial>", true, ""},
      {"known version, event element", ns + "v02_04_02\"><evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>", true,
       "ID1"},
  };
  for (const TCasoFrame& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new wrapper for each case keeps the comparison with the previous text from influencing the
    // result.
    TS5001 w;
    // True means that the version was recognised, not that the event was found: with a known
    // version and no event element the result is true and the Id stays empty.
    EXPECT_EQ(w.SetXml(c.xml), c.resultado);
    // The text is kept even when the read is refused.
    EXPECT_EQ(w.GetXml(), c.xml);
    EXPECT_EQ(w.EvtBasesTrab().Id, c.id);
    EXPECT_EQ(w.EvtBasesTrab().ideEvento.perApur, "");
    EXPECT_EQ(w.EvtBasesTrab().infoCpCalc.Count(), 0);
  }
}

TEST(vkesS5001, WrapperAndRegistry) {
  const std::shared_ptr<IEventoeSocial> a = CriarTotalizador("S5001");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetTipoEvento(), TTipoEvento::teS5001);
  EXPECT_EQ(&a->GetEvento(), a.get());
  // w only borrows the object; the shared pointer a still owns it and must stay alive while w is
  // used.
  auto* w = dynamic_cast<TS5001*>(a.get());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TipoEvento, TTipoEvento::teS5001);
  // Reached through the base class, the event must be the same object that the typed accessor
  // returns.
  EXPECT_EQ(&static_cast<TTotalizadoreSocial*>(w)->Evento(), &w->EvtBasesTrab());
  EXPECT_EQ(w->GetXml(), "");
  // Each call makes a wrapper of its own; tipos are compared exactly.
  EXPECT_NE(CriarTotalizador("S5001"), a);
  EXPECT_EQ(CriarTotalizador("s5001"), nullptr);
  EXPECT_EQ(CriarTotalizador("S-5001"), nullptr);
  EXPECT_EQ(CriarTotalizador("S9999"), nullptr);
}

}  // namespace
