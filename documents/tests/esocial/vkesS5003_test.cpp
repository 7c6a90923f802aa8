// S-5003 read from signed documents the schemas accept: the allocation type
// that decides its inscription, procCS only under infoBaseFGTS, and the
// fields each layout version reads.

#include "documents/esocial/vkesS5003.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5003;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Dia;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// Shared by basePerApur and basePerAntE, whose detRubrSusp lists have the same type and the same
// expected content. A failed ASSERT leaves this helper, while the test that called it continues.
void ConferirSuspensa(const TdetRubrSuspCollection& l) {
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Items(0).codRubr, "R-SUSP");
  EXPECT_EQ(l.Items(0).ideTabRubr, "TAB1");
  EXPECT_DOUBLE_EQ(l.Items(0).vrRubr, 12.34);
  ASSERT_EQ(l.Items(0).ideProcessoFGTS().Count(), 2);
  EXPECT_EQ(l.Items(0).ideProcessoFGTS().Items(0).nrProc, "00000000000000000001");
  EXPECT_EQ(l.Items(0).ideProcessoFGTS().Items(1).nrProc, "00000000000000000002");
}

TEST(vkesS5003, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    // The conversion to std::string makes this a comparison of contents; comparing v with the
    // literal directly would compare two pointers.
    const bool s13 = std::string(v) == "13";
    TS5003 w;
    // v is a pointer to characters, so v + 1 skips the first one and does not add to a number:
    // "12" gives "2" and thus v_S_01_02_00, "13" gives v_S_01_03_00. The parentheses matter,
    // because without them the 1 would be applied to the string built so far.
    ASSERT_TRUE(w.SetXml(
        Assinado(std::string("s5003_") + v + ".xml", "evtBasesFGTS", std::string("v_S_01_0") + (v + 1) + "_00")));
    const TEvtBasesFGTS& e = w.EvtBasesFGTS();
    EXPECT_EQ(e.Id, "ID1061572500000002026123011000505003");
    EXPECT_EQ(e.ideEvento.nrRecArqBase, "1.1.0000000000000005003");
    EXPECT_EQ(e.ideEvento.IndApuracao, tpIndApuracao::iapuMensal);
    EXPECT_EQ(e.ideEvento.perApur, "2026-07");
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909");
    EXPECT_EQ(Dia(e.infoFGTS.dtVenc), "2026-08-07");
    EXPECT_EQ(e.infoFGTS.classTrib, tpClassTrib::ct22);
    ASSERT_EQ(e.infoFGTS.ideEstab().Count(), 1);
    const TIdeEstabCollectionItem& est = e.infoFGTS.ideEstab().Items(0);
    EXPECT_EQ(est.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(est.nrInsc, "11222333000181");
    ASSERT_EQ(est.ideLotacao().Count(), 2);
    const TideLotacaoCollectionItem& l1 = est.ideLotacao().Items(0);
    EXPECT_EQ(l1.codLotacao, "LOT-A");
    EXPECT_EQ(l1.tpLotacao, "02");
    EXPECT_EQ(l1.tpInsc, tpTpInsc::tiCNO);
    EXPECT_EQ(l1.nrInsc, "123456789012");
    ASSERT_EQ(l1.infoTrabFGTS().Count(), 2);
    const TInfoTrabFGTSCollectionItem& t = l1.infoTrabFGTS().Items(0);
    EXPECT_EQ(t.matricula, "MAT-9");
    EXPECT_EQ(t.codCateg, 101);
    EXPECT_EQ(t.categOrig, 102);
    EXPECT_EQ(t.tpRegTrab, tpTpRegTrab::trtCLT);
    EXPECT_EQ(t.remunSuc, tpSimNaoFacultativo::snfSim);
    EXPECT_EQ(Dia(t.dtDeslig), "2026-07-20");
    EXPECT_EQ(t.mtvDeslig, "02");
    // Dia gives an empty string for a date that was not read. The first contract has dtDeslig and
    // the second dtTerm, so the two between them test both dates.
    EXPECT_EQ(Dia(t.dtTerm), "");
    EXPECT_EQ(t.sucessaoVinc.tpInsc, tpTpInsc::tiCPF);
    EXPECT_EQ(t.sucessaoVinc.nrInsc, "98765432100");
    EXPECT_EQ(t.sucessaoVinc.matricAnt, "ANT-1");
    EXPECT_EQ(Dia(t.sucessaoVinc.dtAdm), "2020-02-29");
    ASSERT_EQ(t.infoBaseFGTS.basePerApur().Count(), 1);
    const TBasePerApurCollectionItem& b = t.infoBaseFGTS.basePerApur().Items(0);
    EXPECT_EQ(b.tpValor, 11);
    EXPECT_EQ(b.indIncid, 1);
    EXPECT_DOUBLE_EQ(b.remFGTS, 2500.50);
    EXPECT_DOUBLE_EQ(b.dpsFGTS, 200.04);
    // notAFT and natRubr are expected from the S-1.3 document alone; the S-1.2 pass must leave
    // them empty while the rest of the base reads alike.
    EXPECT_EQ(b.notAFT, s13 ? "XY9876543" : "");
    EXPECT_EQ(b.natRubr, s13 ? "1002" : "");
    ConferirSuspensa(b.detRubrSusp());
    ASSERT_EQ(t.infoBaseFGTS.infoBasePerAntE().Count(), 1);
    const TinfoBasePerAntECollectionItem& ant = t.infoBaseFGTS.infoBasePerAntE().Items(0);
    EXPECT_EQ(ant.perRef, "2025-12");
    EXPECT_EQ(ant.tpAcConv, "I");
    ASSERT_EQ(ant.basePerAntE().Count(), 1);
    EXPECT_EQ(ant.basePerAntE().Items(0).tpValorE, 13);
    EXPECT_EQ(ant.basePerAntE().Items(0).indIncidE, 9);
    EXPECT_DOUBLE_EQ(ant.basePerAntE().Items(0).remFGTSE, 50);
    EXPECT_DOUBLE_EQ(ant.basePerAntE().Items(0).dpsFGTSE, 4);
    ConferirSuspensa(ant.basePerAntE().Items(0).detRubrSusp());
    EXPECT_EQ(t.procCS.nrProcJud, "00000000000000000777");
    // eConsignado is a list held as a plain member, so it exists even when nothing was read and
    // absence shows as a count of 0.
    ASSERT_EQ(t.eConsignado.Count(), 1);
    EXPECT_EQ(t.eConsignado.Items(0).instFinanc, "001");
    EXPECT_EQ(t.eConsignado.Items(0).nrContrato, "12345678");
    EXPECT_DOUBLE_EQ(t.eConsignado.Items(0).vreConsignado, 300);
    // A contract without infoBaseFGTS never fills procCS.
    const TInfoTrabFGTSCollectionItem& t2 = l1.infoTrabFGTS().Items(1);
    EXPECT_EQ(t2.codCateg, 701);
    EXPECT_EQ(Dia(t2.dtTerm), "2026-07-31");
    EXPECT_EQ(t2.mtvDesligTSV, "07");
    // trtNenhum and snfNada are the values of fields that were not read. Finding them here, after
    // trtCLT and snfSim in the first contract, shows that nothing carried over.
    EXPECT_EQ(t2.tpRegTrab, tpTpRegTrab::trtNenhum);
    EXPECT_EQ(t2.remunSuc, tpSimNaoFacultativo::snfNada);
    EXPECT_EQ(t2.procCS.nrProcJud, "");
    EXPECT_FALSE(t2.infoBaseFGTS.basePerApurInst());
    // Type "10": the inscription is not read.
    const TideLotacaoCollectionItem& l2 = est.ideLotacao().Items(1);
    EXPECT_EQ(l2.tpLotacao, "10");
    EXPECT_EQ(l2.nrInsc, "");
    // Leaving out the inscription does not end the allocation: its contract is still read.
    EXPECT_EQ(l2.infoTrabFGTS().Count(), 1);
  }
}

TEST(vkesS5003, AllocationTypeDecidesTheInscription) {
  struct {
    const char* tipo;
    // lido says whether the inscription is expected, leitura whether SetXml succeeds. The type is
    // compared as a number, so "2" counts like "02". "01", "10" and the empty type skip the
    // inscription without failing, and "A2" stops the read.
    bool lido;
    bool leitura;
  } casos[] = {{"2", true, true}, {"09", true, true}, {"01", false, true}, {"10", false, true},
               {"", false, true}, {"A2", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.tipo + "]");
    TS5003 w;
    // EXPECT and not ASSERT, because the "A2" case goes on to inspect what a failed read left
    // behind.
    EXPECT_EQ(w.SetXml(Trocado(Fixture("s5003_13.xml"), "<tpLotacao>02</tpLotacao>",
                               std::string("<tpLotacao>") + c.tipo + "</tpLotacao>")),
              c.leitura);
    const TideLotacaoCollectionItem& l = w.EvtBasesFGTS().infoFGTS.ideEstab().Items(0).ideLotacao().Items(0);
    EXPECT_EQ(l.codLotacao, "LOT-A");
    EXPECT_EQ(l.nrInsc, c.lido ? "123456789012" : "");
    // A non-numeric type ends the read: nothing of the allocation after it.
    EXPECT_EQ(l.infoTrabFGTSInst(), c.leitura);
  }
}

TEST(vkesS5003, ClassTribFromS10On) {
  // One text under two versions: the fixture holds the code for ct22, so ct00 under v02_05_00
  // means the field was skipped. dtVenc is checked in both passes because it has no such limit.
  for (const auto& [versao, esperado] :
       {std::pair{"v02_05_00", tpClassTrib::ct00}, std::pair{"v_S_01_00_00", tpClassTrib::ct22}}) {
    SCOPED_TRACE(versao);
    TS5003 w;
    ASSERT_TRUE(w.SetXml(Trocado(Fixture("s5003_13.xml"), "v_S_01_03_00", versao)));
    EXPECT_EQ(w.EvtBasesFGTS().infoFGTS.classTrib, esperado);
    EXPECT_EQ(Dia(w.EvtBasesFGTS().infoFGTS.dtVenc), "2026-08-07");
  }
}

// A malformed date ends the read; what came before stays.
TEST(vkesS5003, MalformedDateEndsTheReadKeepingWhatCameBefore) {
  TS5003 w;
  EXPECT_FALSE(w.SetXml(Trocado(Fixture("s5003_13.xml"), "<dtDeslig>2026-07-20</dtDeslig>", "<dtDeslig>20/07/2026</dtDeslig>")));
  const TideLotacaoCollectionItem& l = w.EvtBasesFGTS().infoFGTS.ideEstab().Items(0).ideLotacao().Items(0);
  // One contract and not two: the first entered the list before its fields were complete, and the
  // second was never reached. matricula comes before the bad date and is kept, eConsignado comes
  // after it and stays empty.
  ASSERT_EQ(l.infoTrabFGTS().Count(), 1);
  EXPECT_EQ(l.infoTrabFGTS().Items(0).matricula, "MAT-9");
  EXPECT_FALSE(l.infoTrabFGTS().Items(0).eConsignado.Count() > 0);
}

}  // namespace
