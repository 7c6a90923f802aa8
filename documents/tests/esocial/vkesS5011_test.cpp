// S-5011 read from signed documents the schemas accept, and the fields
// each layout version reads.

#include "documents/esocial/vkesS5011.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5011;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

TEST(vkesS5011, SignedDocumentsOfBothVersionsReadEveryField) {
  for (const char* v : {"12", "13"}) {
    SCOPED_TRACE(v);
    const bool s13 = std::string(v) == "13";
    TS5011 w;
    // File name and version both come from v. Since v + 1 points at its second character, "12"
    // asks for s5011_12.xml with v_S_01_02_00, and "13" for s5011_13.xml with v_S_01_03_00.
    ASSERT_TRUE(w.SetXml(Assinado(std::string("s5011_") + v + ".xml", "evtCS", std::string("v_S_01_0") + (v + 1) + "_00")));
    const TEvtCS& e = w.EvtCS();
    EXPECT_EQ(e.Id, "ID1061572500000002026123011000505011");
    EXPECT_EQ(e.ideEvento.IndApuracao, tpIndApuracao::iapuAnual);
    // In a yearly document perApur is a bare year. It has to be kept as text, as monthly events
    // put a year and month in the same field.
    EXPECT_EQ(e.ideEvento.perApur, "2026");
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
    const TInfoCS& cs = e.infoCS;
    EXPECT_EQ(cs.nrRecArqBase, "1.1.0000000000000005011");
    EXPECT_EQ(cs.indExistInfo, 1);
    EXPECT_DOUBLE_EQ(cs.infoCPSeg.vrDescCP, 11.11);
    EXPECT_DOUBLE_EQ(cs.infoCPSeg.vrCpSeg, 22.22);
    // classTrib is text here, with its leading zero, whereas the S-5003 reading turns it into an
    // enumeration value.
    EXPECT_EQ(cs.infoContrib.classTrib, "03");
    const TInfoPJ& pj = cs.infoContrib.infoPJ;
    EXPECT_EQ(pj.indCoop, 2);
    EXPECT_EQ(pj.indConstr, 1);
    EXPECT_EQ(pj.indSubstPatr, 2);
    EXPECT_DOUBLE_EQ(pj.percRedContrib, 12.50);
    EXPECT_EQ(pj.percTransf, tpPercTransf::pt3);
    // S-1.2 names it indTribFolhaPisCofins, which is not read.
    EXPECT_EQ(pj.indTribFolhaPisPasep, s13 ? tpSimNaoFacultativo::snfSim : tpSimNaoFacultativo::snfNada);
    EXPECT_DOUBLE_EQ(pj.infoAtConc.fatorMes, 0.75);
    EXPECT_DOUBLE_EQ(pj.infoAtConc.fator13, 0.25);

    ASSERT_EQ(cs.ideEstab.Count(), 2);
    const TideEstabCollectionItem& est = cs.ideEstab.Items(0);
    EXPECT_EQ(est.tpInsc, tpTpInsc::tiCNPJ);
    EXPECT_EQ(est.nrInsc, "11222333000181");
    EXPECT_EQ(est.infoEstab.cnaePrep, "1234567");
    EXPECT_EQ(est.infoEstab.cnpjResp, "11222333000262");
    EXPECT_EQ(est.infoEstab.aliqRat, tpAliqRat::arat2);
    // The figures of the three places that hold aliqRat, fap and aliqRatAjust agree with each
    // other: 2 x 1.2345 = 2.469 here, 3 x 0.5 = 1.5 in infoEstabRef and 1 x 0.6 = 0.6 in
    // dadosOpPort. As the tag names repeat, the different values also show that each was taken
    // from its own group.
    EXPECT_DOUBLE_EQ(est.infoEstab.fap, 1.2345);
    EXPECT_DOUBLE_EQ(est.infoEstab.aliqRatAjust, 2.469);
    EXPECT_EQ(est.infoEstab.infoEstabRef.aliqRat, tpAliqRat::arat3);
    EXPECT_DOUBLE_EQ(est.infoEstab.infoEstabRef.fap, 0.5);
    EXPECT_DOUBLE_EQ(est.infoEstab.infoEstabRef.aliqRatAjust, 1.5);
    EXPECT_EQ(est.infoEstab.infoComplObra.indSubstPatrObra, 2);

    ASSERT_EQ(est.ideLotacao.Count(), 1);
    const TideLotacaoCollectionItem& lot = est.ideLotacao.Items(0);
    EXPECT_EQ(lot.codLotacao, "LOT-CS");
    EXPECT_EQ(lot.fpas, 507);
    EXPECT_EQ(lot.codTercs, "0115");
    EXPECT_EQ(lot.codTercsSusp, "0001");
    ASSERT_EQ(lot.infoTercSusp.Count(), 2);
    EXPECT_EQ(lot.infoTercSusp.Items(0).codTerc, "0002");
    EXPECT_EQ(lot.infoTercSusp.Items(1).codTerc, "0003");
    EXPECT_EQ(lot.infoEmprParcial.tpInscContrat, 1);
    EXPECT_EQ(lot.infoEmprParcial.nrInscContrat, "11222333000343");
    EXPECT_EQ(lot.infoEmprParcial.tpInscProp, 2);
    EXPECT_EQ(lot.infoEmprParcial.nrInscProp, "12345678909");
    EXPECT_EQ(lot.infoEmprParcial.cnoObra, "123456789012");
    EXPECT_EQ(lot.dadosOpPort.cnpjOpPortuario, "11222333000424");
    EXPECT_EQ(lot.dadosOpPort.aliqRat, tpAliqRat::arat1);
    EXPECT_DOUBLE_EQ(lot.dadosOpPort.fap, 0.6);
    EXPECT_DOUBLE_EQ(lot.dadosOpPort.aliqRatAjust, 0.6);
    ASSERT_EQ(lot.basesRemun.Count(), 1);
    const TbasesRemunCollectionItem& r = lot.basesRemun.Items(0);
    EXPECT_EQ(r.indIncid, 1);
    EXPECT_EQ(r.codCateg, 101);
    // The fixture's value of each base is 1<length of the tag>.01 and of
    // its VA twin 2<length>.02.
    const TbasesCp& cp = r.basesCp;
    // vrBcCp00 has 8 letters, which gives 18.01, and vrSuspBcCp00 has 12, which gives 112.01. A VA
    // twin counts the letters without its suffix, so vrBcCp00VA is 28.02 and not 210.02. Normal,
    // suspended and VA values therefore cannot be confused with one another.
    EXPECT_DOUBLE_EQ(cp.vrBcCp00, 18.01);
    EXPECT_DOUBLE_EQ(cp.vrBcCp25, 18.01);
    EXPECT_DOUBLE_EQ(cp.vrSuspBcCp00, 112.01);
    EXPECT_DOUBLE_EQ(cp.vrSuspBcCp25, 112.01);
    EXPECT_DOUBLE_EQ(cp.vrBcCp00VA, 28.02);
    EXPECT_DOUBLE_EQ(cp.vrBcCp20VA, 28.02);
    EXPECT_DOUBLE_EQ(cp.vrSuspBcCp15VA, 212.02);
    EXPECT_DOUBLE_EQ(cp.vrSuspBcCp25VA, 212.02);
    EXPECT_DOUBLE_EQ(cp.vrDescSest, 31);
    EXPECT_DOUBLE_EQ(cp.vrCalcSest, 32);
    EXPECT_DOUBLE_EQ(cp.vrDescSenat, 33);
    EXPECT_DOUBLE_EQ(cp.vrCalcSenat, 34);
    EXPECT_DOUBLE_EQ(cp.vrSalFam, 35);
    EXPECT_DOUBLE_EQ(cp.vrSalMat, 36);
    // basesCp13 follows the same scheme with 4 and .04: 8 letters give 48.04 and 12 give 412.04.
    // Its fields are named as in basesCp, and these values prove which group they came from. In
    // the S-1.2 pass they must stay 0.
    EXPECT_DOUBLE_EQ(r.basesCp13.vrBcCp00, s13 ? 48.04 : 0);
    EXPECT_DOUBLE_EQ(r.basesCp13.vrSuspBcCp20, s13 ? 412.04 : 0);
    // Here too vrBcCp00 is a repeated name, with 51 against the 18.01 of basesCp.
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrBcCp00, 51);
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrBcCp15, 52);
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrBcCp20, 53);
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrBcCp25, 54);
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrBcCp13, 55);
    EXPECT_DOUBLE_EQ(lot.basesAvNPort.vrDescCP, 56);
    ASSERT_EQ(lot.infoSubstPatrOpPort.Count(), 1);
    EXPECT_EQ(lot.infoSubstPatrOpPort.Items(0).cnpjOpPortuario, "11222333000505");

    ASSERT_EQ(est.basesAquis.Count(), 1);
    const TbasesAquisCollectionItem& aq = est.basesAquis.Items(0);
    EXPECT_EQ(aq.indAquis, 1);
    // The amounts run from 61 to 70 without repeats, so a mix-up between close names such as
    // vrCPDescPR and vrCPCalcPR fails.
    EXPECT_DOUBLE_EQ(aq.vlrAquis, 61);
    EXPECT_DOUBLE_EQ(aq.vrCPDescPR, 62);
    EXPECT_DOUBLE_EQ(aq.vrCPNRet, 63);
    EXPECT_DOUBLE_EQ(aq.vrRatNRet, 64);
    EXPECT_DOUBLE_EQ(aq.vrSenarNRet, 65);
    EXPECT_DOUBLE_EQ(aq.vrCPCalcPR, 66);
    EXPECT_DOUBLE_EQ(aq.vrRatDescPR, 67);
    EXPECT_DOUBLE_EQ(aq.vrRatCalcPR, 68);
    EXPECT_DOUBLE_EQ(aq.vrSenarDesc, 69);
    EXPECT_DOUBLE_EQ(aq.vrSenarCalc, 70);
    ASSERT_EQ(est.basesComerc.Count(), 1);
    EXPECT_EQ(est.basesComerc.Items(0).indComerc, 2);
    EXPECT_DOUBLE_EQ(est.basesComerc.Items(0).vrBcComPr, 71);
    EXPECT_DOUBLE_EQ(est.basesComerc.Items(0).vrCPSusp, 72);
    EXPECT_DOUBLE_EQ(est.basesComerc.Items(0).vrRatSusp, 73);
    EXPECT_DOUBLE_EQ(est.basesComerc.Items(0).vrSenarSusp, 74);
    ASSERT_EQ(est.infoCREstab.Count(), 1);
    EXPECT_EQ(est.infoCREstab.Items(0).tpCR, "108201");
    EXPECT_DOUBLE_EQ(est.infoCREstab.Items(0).vrCR, 81);
    EXPECT_DOUBLE_EQ(est.infoCREstab.Items(0).vrSuspCR, 82);
    // A plain member, so it can be read in both passes; under S-1.2 its amounts are 0.
    EXPECT_DOUBLE_EQ(est.basesPisPasep.vrBcPisPasep, s13 ? 91 : 0);
    EXPECT_DOUBLE_EQ(est.basesPisPasep.vrBcPisPasepSusp, s13 ? 92 : 0);

    // An establishment without infoEstab keeps an empty record.
    const TideEstabCollectionItem& est2 = cs.ideEstab.Items(1);
    EXPECT_EQ(est2.tpInsc, tpTpInsc::tiCNO);
    EXPECT_EQ(est2.infoEstab.cnaePrep, "");
    EXPECT_DOUBLE_EQ(est2.infoEstab.fap, 0);
    // The first establishment has one allocation; a count of 0 here shows that it was not attached
    // to the second as well.
    EXPECT_EQ(est2.ideLotacao.Count(), 0);

    ASSERT_EQ(cs.infoCRContrib.Count(), 1);
    // The code is the same as in infoCREstab, so the amounts have to tell the two levels apart:
    // 101 for the whole document and 81 for the establishment. The suspended amount also changes
    // its name, from vrSuspCR to vrCRSusp.
    EXPECT_EQ(cs.infoCRContrib.Items(0).tpCR, "108201");
    EXPECT_DOUBLE_EQ(cs.infoCRContrib.Items(0).vrCR, 101);
    EXPECT_DOUBLE_EQ(cs.infoCRContrib.Items(0).vrCRSusp, 102);
  }
}

// The VA bases and cnoObra from S-1.0 on; the PIS/PASEP fields in S-1.3
// only, even when an older document holds them.
TEST(vkesS5011, VersionWindows) {
  struct {
    const char* versao;
    // s10 marks the versions that read the VA bases and cnoObra, s13 those that read the PIS/PASEP
    // fields. The four versions lie on both sides of each limit.
    bool s10, s13;
  } casos[] = {{"v02_05_00", false, false}, {"v_S_01_00_00", true, false}, {"v_S_01_02_00", true, false},
               {"v_S_01_03_00", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    TS5011 w;
    // The same S-1.3 text is used for the four versions with just the namespace replaced, so an
    // empty field means that the version skips it and not that the document lacks it.
    ASSERT_TRUE(w.SetXml(Trocado(Fixture("s5011_13.xml"), "v_S_01_03_00", c.versao)));
    const TideEstabCollectionItem& est = w.EvtCS().infoCS.ideEstab.Items(0);
    const TideLotacaoCollectionItem& lot = est.ideLotacao.Items(0);
    EXPECT_EQ(lot.infoEmprParcial.cnoObra, c.s10 ? "123456789012" : "");
    EXPECT_DOUBLE_EQ(lot.basesRemun.Items(0).basesCp.vrBcCp00VA, c.s10 ? 28.02 : 0);
    EXPECT_DOUBLE_EQ(lot.basesRemun.Items(0).basesCp.vrSuspBcCp25VA, c.s10 ? 212.02 : 0);
    // A base without a limit, checked in each pass to show that skipping its VA twin leaves it
    // alone.
    EXPECT_DOUBLE_EQ(lot.basesRemun.Items(0).basesCp.vrBcCp00, 18.01);
    EXPECT_EQ(w.EvtCS().infoCS.infoContrib.infoPJ.indTribFolhaPisPasep,
              c.s13 ? tpSimNaoFacultativo::snfSim : tpSimNaoFacultativo::snfNada);
    EXPECT_DOUBLE_EQ(est.basesPisPasep.vrBcPisPasep, c.s13 ? 91 : 0);
  }
}

// Unknown codes give the first value of their enumeration, no error.
TEST(vkesS5011, UnknownCodesGiveTheFirstValue) {
  std::string xml = Trocado(Fixture("s5011_13.xml"), "<percTransf>3</percTransf>", "<percTransf>9</percTransf>");
  // The old value is part of the searched text, so the aliqRat of infoEstabRef, which holds 3, is
  // not touched.
  xml = Trocado(xml, "<aliqRat>2</aliqRat>", "<aliqRat>7</aliqRat>");
  TS5011 w;
  ASSERT_TRUE(w.SetXml(xml));
  EXPECT_EQ(w.EvtCS().infoCS.infoContrib.infoPJ.percTransf, tpPercTransf::pt1);
  // The fixture gave arat2 before the change, so arat1 comes from the fallback and is not a
  // leftover. It cannot be told from a real code 1 afterwards.
  EXPECT_EQ(w.EvtCS().infoCS.ideEstab.Items(0).infoEstab.aliqRat, tpAliqRat::arat1);
  EXPECT_EQ(w.EvtCS().infoCS.ideEstab.Items(0).infoEstab.infoEstabRef.aliqRat, tpAliqRat::arat3);
}

}  // namespace
