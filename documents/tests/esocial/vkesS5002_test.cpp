// S-5002 read from signed documents the schemas accept, and the groups
// and values each layout version reads.

#include "documents/esocial/vkesS5002.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/tests/esocial/eSocialTesteTotalizador.h"

namespace {

using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s5002;
using vero::documents::esocial::teste::Assinado;
using vero::documents::esocial::teste::Dia;
using vero::documents::esocial::teste::Fixture;
using vero::documents::esocial::teste::Trocado;

// What S-1.2 and S-1.3 both read from the two fixtures.
void ComumAsDuasVersoes(const TEvtIrrfBenef& e) {
  // The three calls to this helper pass readings of both layout versions, so it may hold just the
  // values that do not differ between them. A field that one version alone fills belongs in that
  // version's test; placed here, it would break the other one.
  EXPECT_EQ(e.Id, "ID1061572500000002026123011000500002");
  EXPECT_EQ(e.ideEvento.nrRecArqBase, "1.1.0000000000000000007");
  EXPECT_EQ(e.ideEvento.perApur, "2026-11");
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
  const TideTrabalhador4& t = e.ideTrabalhador;
  EXPECT_EQ(t.cpfBenef, "12345678909");
  // An ASSERT ends this helper and not the test that called it, so the caller goes on after a
  // failure. The counts are asserted and not merely expected because the Items calls after them
  // need the group to exist.
  ASSERT_EQ(t.dmDev().Count(), 2);
  const TdmDevCollectionItem& dm = t.dmDev().Items(0);
  EXPECT_EQ(dm.perRef, "2026-11");
  EXPECT_EQ(dm.ideDmDev, "DM-1");
  EXPECT_EQ(dm.tpPgto, 1);
  EXPECT_EQ(Dia(dm.dtPgto), "2026-12-05");
  EXPECT_EQ(dm.codCateg, 101);
  // The two infoIR groups are told apart by position. Court data belongs to the first, and the
  // presence check on the second shows that it was not carried over. The Inst form asks whether a
  // group exists without going through infoProcJudRub().
  ASSERT_EQ(dm.infoIR().Count(), 2);
  EXPECT_EQ(dm.infoIR().Items(0).tpInfoIR, 11);
  EXPECT_DOUBLE_EQ(dm.infoIR().Items(0).valor, 5000.00);
  ASSERT_EQ(dm.infoIR().Items(0).infoProcJudRub().Count(), 1);
  EXPECT_EQ(dm.infoIR().Items(0).infoProcJudRub().Items(0).nrProc, "00012345620264010001");
  EXPECT_EQ(dm.infoIR().Items(0).infoProcJudRub().Items(0).ufVara, "SP");
  EXPECT_EQ(dm.infoIR().Items(0).infoProcJudRub().Items(0).codMunic, 3550308);
  EXPECT_EQ(dm.infoIR().Items(0).infoProcJudRub().Items(0).idVara, 12);
  EXPECT_EQ(dm.infoIR().Items(1).tpInfoIR, 31);
  EXPECT_FALSE(dm.infoIR().Items(1).infoProcJudRubInst());
  ASSERT_EQ(dm.totApurMen().Count(), 1);
  // CRMen is text, so its leading zero survives: as a number, 056107 would turn into 56107. The
  // process numbers depend on the same choice.
  EXPECT_EQ(dm.totApurMen().Items(0).CRMen, "056107");
  EXPECT_DOUBLE_EQ(dm.totApurMen().Items(0).vlrCRMen, 420.10);
  ASSERT_EQ(dm.totApurDia().Count(), 1);
  EXPECT_EQ(dm.totApurDia().Items(0).perApurDia, 5);
  EXPECT_EQ(dm.totApurDia().Items(0).CRDia, "047301");
  EXPECT_DOUBLE_EQ(dm.totApurDia().Items(0).vlrCRDia, 135.00);
  // infoRRA and infoPgtoExt are single groups that can be absent, so their presence is asserted
  // before their fields are used. The 12.5 months need a floating type; an integer field would
  // lose the half.
  ASSERT_TRUE(dm.infoRRAInst());
  EXPECT_EQ(dm.infoRRA().tpProcRRA, tpTpProcRRA::tprraJudicial);
  EXPECT_EQ(dm.infoRRA().nrProcRRA, "00012345620264010001");
  EXPECT_EQ(dm.infoRRA().descRRA, "RRA de teste");
  EXPECT_DOUBLE_EQ(dm.infoRRA().qtdMesesRRA, 12.5);
  EXPECT_DOUBLE_EQ(dm.infoRRA().despProcJud().vlrDespCustas, 100.00);
  EXPECT_DOUBLE_EQ(dm.infoRRA().despProcJud().vlrDespAdvogados, 200.00);
  ASSERT_EQ(dm.infoRRA().ideAdv().Count(), 1);
  EXPECT_EQ(dm.infoRRA().ideAdv().Items(0).tpInsc, tpTpInsc::tiCPF);
  EXPECT_EQ(dm.infoRRA().ideAdv().Items(0).nrInsc, "12345678909");
  EXPECT_DOUBLE_EQ(dm.infoRRA().ideAdv().Items(0).vlrAdv, 150.00);
  ASSERT_TRUE(dm.infoPgtoExtInst());
  EXPECT_EQ(dm.infoPgtoExt().paisResidExt, 63);
  EXPECT_EQ(dm.infoPgtoExt().indNIF, tpIndNIF::inifDispensado);
  EXPECT_EQ(dm.infoPgtoExt().nifBenef, "NIF-9");
  EXPECT_EQ(dm.infoPgtoExt().frmTribut, 10);
  const TEndExtV110& end = dm.infoPgtoExt().endExt;
  EXPECT_EQ(end.endDscLograd, "Calle Uno");
  EXPECT_EQ(end.endNrLograd, "10");
  EXPECT_EQ(end.endComplem, "Piso 2");
  EXPECT_EQ(end.endBairro, "Centro");
  EXPECT_EQ(end.endCidade, "Buenos Aires");
  EXPECT_EQ(end.endEstado, "BA");
  EXPECT_EQ(end.endCodPostal, "C1000");
  EXPECT_EQ(end.telef, "541100000000");
  // The second dmDev has few groups, which tests that the reader starts it afresh: neither the two
  // infoIR of DM-1 nor its RRA or foreign payment may turn up here.
  const TdmDevCollectionItem& dm2 = t.dmDev().Items(1);
  EXPECT_EQ(dm2.ideDmDev, "DM-2");
  EXPECT_EQ(dm2.codCateg, 701);
  // Lists are made by their first group: none for this dmDev.
  EXPECT_FALSE(dm2.infoIRInst());
  EXPECT_FALSE(dm2.totApurMenInst());
  EXPECT_FALSE(dm2.totApurDiaInst());
  EXPECT_FALSE(dm2.infoRRAInst());
  EXPECT_FALSE(dm2.infoPgtoExtInst());

  ASSERT_EQ(t.infoIRComplem().Count(), 1);
  // infoIRComplem hangs on the worker, beside the dmDev list and not inside it. That is why it can
  // still be read from a document that has no dmDev at all.
  const TinfoIRComplemCollectionItem& c = t.infoIRComplem().Items(0);
  EXPECT_EQ(Dia(c.dtLaudo), "2019-03-04");
  ASSERT_EQ(c.ideDep().Count(), 2);
  EXPECT_EQ(c.ideDep().Items(0).cpfDep, "98765432100");
  EXPECT_EQ(Dia(c.ideDep().Items(0).dtNascto), "2010-06-15");
  EXPECT_EQ(c.ideDep().Items(0).nome, "Filha");
  EXPECT_EQ(c.ideDep().Items(0).depIRRF, tpSimNaoFacultativo::snfSim);
  EXPECT_EQ(c.ideDep().Items(0).tpDep, tpTpDep::tdep03);
  // snfNada is the value this enumeration holds when nothing was read, so a missing answer is not
  // mistaken for snfSim.
  EXPECT_EQ(c.ideDep().Items(1).depIRRF, tpSimNaoFacultativo::snfNada);
  EXPECT_EQ(c.ideDep().Items(1).tpDep, tpTpDep::tdep99);
  EXPECT_EQ(c.ideDep().Items(1).descrDep, "Outro dependente");
  ASSERT_EQ(c.infoIRCR().Count(), 1);
  // Four lists hang on this one infoIRCR item: dedDepen, penAlim, previdCompl and infoProcRet. The
  // tag cpfDep occurs in penAlim and again much deeper, in benefPen, so the reader has to stay
  // inside the group at hand.
  const TinfoIRCRCollectionItem& cr = c.infoIRCR().Items(0);
  EXPECT_EQ(cr.tpCR, "056107");
  ASSERT_EQ(cr.dedDepen().Count(), 1);
  EXPECT_EQ(cr.dedDepen().Items(0).tpRend, 11);
  EXPECT_DOUBLE_EQ(cr.dedDepen().Items(0).vlrDedDep, 189.59);
  ASSERT_EQ(cr.penAlim().Count(), 1);
  EXPECT_EQ(cr.penAlim().Items(0).cpfDep, "11144477735");
  EXPECT_DOUBLE_EQ(cr.penAlim().Items(0).vlrDedPenAlim, 300.00);
  ASSERT_EQ(cr.previdCompl().Count(), 1);
  EXPECT_EQ(cr.previdCompl().Items(0).tpPrev, tpTpPrev::tprvFAPI);
  EXPECT_EQ(cr.previdCompl().Items(0).cnpjEntidPC, "11222333000181");
  EXPECT_DOUBLE_EQ(cr.previdCompl().Items(0).vlrDedPC, 50.00);
  EXPECT_DOUBLE_EQ(cr.previdCompl().Items(0).vlrPatrocFunp, 6.00);
  ASSERT_EQ(cr.infoProcRet().Count(), 1);
  const TinfoProcRetCollectionItem& ret = cr.infoProcRet().Items(0);
  EXPECT_EQ(ret.tpProcRet, tpTpProcRet::tprJudicial);
  EXPECT_EQ(ret.nrProcRet, "00012345620264010001");
  EXPECT_EQ(ret.codSusp, 77);
  // Each infoValores holds only the dedSusp groups inside it.
  ASSERT_EQ(ret.infoValores().Count(), 2);
  // The two infoValores hold one and two dedSusp groups. A search running from infoProcRet
  // downwards would find 1 + 2 = 3 for both, and the counts would catch it. The five amounts go
  // from 10.00 to 14.00 without repeats, so two swapped fields fail too.
  const TinfoValoresCollectionItem& v1 = ret.infoValores().Items(0);
  EXPECT_EQ(v1.indApuracao, tpIndApuracao::iapuMensal);
  EXPECT_DOUBLE_EQ(v1.vlrNRetido, 10.00);
  EXPECT_DOUBLE_EQ(v1.vlrDepJud, 11.00);
  EXPECT_DOUBLE_EQ(v1.vlrCmpAnoCal, 12.00);
  EXPECT_DOUBLE_EQ(v1.vlrCmpAnoAnt, 13.00);
  EXPECT_DOUBLE_EQ(v1.vlrRendSusp, 14.00);
  ASSERT_EQ(v1.dedSusp().Count(), 1);
  EXPECT_EQ(v1.dedSusp().Items(0).indTpDeducao, tpIndTpDeducao::itd5);
  EXPECT_DOUBLE_EQ(v1.dedSusp().Items(0).vlrDedSusp, 20.00);
  ASSERT_EQ(v1.dedSusp().Items(0).benefPen().Count(), 2);
  // Checking the second benefPen, with its own 22.00, shows that a later entry is added to the
  // list and does not overwrite the first.
  EXPECT_EQ(v1.dedSusp().Items(0).benefPen().Items(1).cpfDep, "11144477735");
  EXPECT_DOUBLE_EQ(v1.dedSusp().Items(0).benefPen().Items(1).vlrDepenSusp, 22.00);
  const TinfoValoresCollectionItem& v2 = ret.infoValores().Items(1);
  EXPECT_EQ(v2.indApuracao, tpIndApuracao::iapuAnual);
  // Zero, and not the 10.00 of the first infoValores, shows that amounts do not carry over from
  // one item to the next.
  EXPECT_DOUBLE_EQ(v2.vlrNRetido, 0);
  ASSERT_EQ(v2.dedSusp().Count(), 2);
  EXPECT_EQ(v2.dedSusp().Items(0).indTpDeducao, tpIndTpDeducao::itd2);
  EXPECT_EQ(v2.dedSusp().Items(0).cnpjEntidPC, "11222333000181");
  EXPECT_DOUBLE_EQ(v2.dedSusp().Items(0).vlrPatrocFunp, 23.00);
  EXPECT_FALSE(v2.dedSusp().Items(0).benefPenInst());
  EXPECT_EQ(v2.dedSusp().Items(1).indTpDeducao, tpIndTpDeducao::itd7);
  ASSERT_EQ(c.planSaude().Count(), 1);
  EXPECT_EQ(c.planSaude().Items(0).cnpjOper, "11222333000181");
  EXPECT_EQ(c.planSaude().Items(0).regANS, "123456");
  EXPECT_DOUBLE_EQ(c.planSaude().Items(0).vlrSaudeTit, 400.00);
  ASSERT_EQ(c.planSaude().Items(0).infoDepSau().Count(), 1);
  EXPECT_DOUBLE_EQ(c.planSaude().Items(0).infoDepSau().Items(0).vlrSaudeDep, 120.00);
  ASSERT_EQ(c.infoReembMed().Count(), 1);
  // Reimbursements take two branches: detReembTit directly under infoReembMed, and detReembDep one
  // level deeper, under a dependant's infoReembDep. Both use the tags tpInsc and vlrReemb, so
  // 80.00 in one and 60.00 in the other tell which branch was read.
  const TInfoReembMedCollectionItem& r = c.infoReembMed().Items(0);
  EXPECT_EQ(r.indOrgReemb, "1");
  EXPECT_EQ(r.regANS, "123456");
  ASSERT_EQ(r.detReembTit().Count(), 1);
  EXPECT_EQ(r.detReembTit().Items(0).tpInsc, tpTpInsc::tiCNPJ);
  EXPECT_DOUBLE_EQ(r.detReembTit().Items(0).vlrReemb, 80.00);
  EXPECT_DOUBLE_EQ(r.detReembTit().Items(0).vlrReembAnt, 8.00);
  ASSERT_EQ(r.infoReembDep().Count(), 1);
  EXPECT_EQ(r.infoReembDep().Items(0).cpfBenef, "98765432100");
  ASSERT_EQ(r.infoReembDep().Items(0).detReembDep().Count(), 1);
  EXPECT_EQ(r.infoReembDep().Items(0).detReembDep().Items(0).tpInsc, tpTpInsc::tiCPF);
  EXPECT_EQ(r.infoReembDep().Items(0).detReembDep().Items(0).nrInsc, "12345678909");
  EXPECT_DOUBLE_EQ(r.infoReembDep().Items(0).detReembDep().Items(0).vlrReemb, 60.00);
}

TEST(vkesS5002, S13ReadFieldByField) {
  TS5002 w;
  ASSERT_TRUE(w.SetXml(Assinado("s5002_13.xml", "evtIrrfBenef", "v_S_01_03_00")));
  const TEvtIrrfBenef& e = w.EvtIrrfBenef();
  EXPECT_EQ(e.Versao, TVersaoeSocial::veS01_03_00);
  ComumAsDuasVersoes(e);
  const TTotApurMenCollectionItem& men = e.ideTrabalhador.dmDev().Items(0).totApurMen().Items(0);
  // The eighteen amounts of this group all differ, so a field filled from another one's tag fails.
  // Pairs such as vlrRendTrib and vlrRendTrib13 need this most, since one name begins with the
  // other.
  EXPECT_DOUBLE_EQ(men.vlrRendTrib, 5000.00);
  EXPECT_DOUBLE_EQ(men.vlrRendTrib13, 1.00);
  EXPECT_DOUBLE_EQ(men.vlrPrevOficial, 550.00);
  EXPECT_DOUBLE_EQ(men.vlrPrevOficial13, 2.00);
  EXPECT_DOUBLE_EQ(men.vlrCR13Men, 3.00);
  EXPECT_DOUBLE_EQ(men.vlrParcIsenta65, 4.00);
  EXPECT_DOUBLE_EQ(men.vlrParcIsenta65Dec, 5.00);
  EXPECT_DOUBLE_EQ(men.vlrDiarias, 6.00);
  EXPECT_DOUBLE_EQ(men.vlrAjudaCusto, 7.00);
  EXPECT_DOUBLE_EQ(men.vlrIndResContrato, 8.00);
  EXPECT_DOUBLE_EQ(men.vlrAbonoPec, 9.00);
  EXPECT_DOUBLE_EQ(men.vlrRendMoleGrave, 10.00);
  EXPECT_DOUBLE_EQ(men.vlrRendMoleGrave13, 11.00);
  EXPECT_DOUBLE_EQ(men.vlrAuxMoradia, 12.00);
  EXPECT_DOUBLE_EQ(men.vlrBolsaMedico, 13.00);
  EXPECT_DOUBLE_EQ(men.vlrBolsaMedico13, 14.00);
  EXPECT_DOUBLE_EQ(men.vlrJurosMora, 15.00);
  EXPECT_DOUBLE_EQ(men.vlrIsenOutros, 16.00);
  // XML does not allow a bare ampersand in text, so the document has to carry it escaped and the
  // reader has to turn it back into one character.
  EXPECT_EQ(men.descRendimento, "Outros & mais");
  const TTotApurDiaCollectionItem& dia = e.ideTrabalhador.dmDev().Items(0).totApurDia().Items(0);
  EXPECT_EQ(dia.frmTribut, 10);
  EXPECT_EQ(dia.paisResidExt, 63);
  EXPECT_DOUBLE_EQ(dia.vlrPagoDia, 900.00);
  // One totInfoIR for the two dmDev groups.
  ASSERT_TRUE(e.ideTrabalhador.totInfoIRInst());
  // These groups reuse the tag names of totApurMen, and the first even has the same CRMen. The
  // amounts tell them apart: vlrCRMen is 7.70 here and 420.10 in the dmDev, vlrIsenOutros 99.99
  // here and 16.00 there.
  const auto& cons = e.ideTrabalhador.totInfoIR().consolidApurMen();
  ASSERT_EQ(cons.Count(), 2);
  EXPECT_EQ(cons.Items(0).CRMen, "056107");
  EXPECT_DOUBLE_EQ(cons.Items(0).vlrRendTrib, 1.10);
  EXPECT_DOUBLE_EQ(cons.Items(0).vlrCRMen, 7.70);
  EXPECT_DOUBLE_EQ(cons.Items(0).vlrIsenOutros, 99.99);
  // An empty description must stay empty: neither the text of the second group nor that of the
  // dmDev total may leak into it.
  EXPECT_EQ(cons.Items(0).descRendimento, "");
  EXPECT_EQ(cons.Items(1).CRMen, "058806");
  EXPECT_EQ(cons.Items(1).descRendimento, "Segundo");
  // perAnt is filled under S-1.3 and stays empty under S-1.2. The vlrDedPC13 checked after it has
  // no such limit, as the next test reads the same 5.00 under the S-1.2 namespace.
  const TinfoIRComplemCollectionItem& c = e.ideTrabalhador.infoIRComplem().Items(0);
  EXPECT_EQ(c.perAnt.perRefAjuste, "2026-09");
  EXPECT_EQ(c.perAnt.nrRec1210Orig, "1.1.0000000000000000005");
  EXPECT_DOUBLE_EQ(c.infoIRCR().Items(0).previdCompl().Items(0).vlrDedPC13, 5.00);
  EXPECT_DOUBLE_EQ(c.infoIRCR().Items(0).previdCompl().Items(0).vlrPatrocFunp13, 7.00);
}

TEST(vkesS5002, S12ReadsTheS12GroupsOnly) {
  TS5002 w;
  ASSERT_TRUE(w.SetXml(Assinado("s5002_12.xml", "evtIrrfBenef", "v_S_01_02_00")));
  EXPECT_EQ(w.EvtIrrfBenef().Versao, TVersaoeSocial::veS01_02_00);
  ComumAsDuasVersoes(w.EvtIrrfBenef());

  // The S-1.3 text under an S-1.2 namespace: its S-1.3 parts stay empty.
  TS5002 v12;
  // The reader picks its rules by the namespace, so replacing that is enough to have one text read
  // as another version. The S-1.3 values are still in the text, which makes the zeros and empty
  // strings below proof that they were skipped.
  ASSERT_TRUE(v12.SetXml(Trocado(Fixture("s5002_13.xml"), "v_S_01_03_00", "v_S_01_02_00")));
  const TEvtIrrfBenef& e = v12.EvtIrrfBenef();
  ComumAsDuasVersoes(e);
  const TTotApurMenCollectionItem& men = e.ideTrabalhador.dmDev().Items(0).totApurMen().Items(0);
  EXPECT_DOUBLE_EQ(men.vlrRendTrib, 0);
  EXPECT_DOUBLE_EQ(men.vlrIsenOutros, 0);
  EXPECT_EQ(men.descRendimento, "");
  EXPECT_DOUBLE_EQ(men.vlrCRMenSusp, 0);
  EXPECT_EQ(e.ideTrabalhador.dmDev().Items(0).totApurDia().Items(0).frmTribut, 0);
  EXPECT_DOUBLE_EQ(e.ideTrabalhador.dmDev().Items(0).totApurDia().Items(0).vlrPagoDia, 0);
  // A list or group that was not read shows as a false Inst form. perAnt is a plain member and can
  // be reached either way, so its absence shows as empty strings.
  EXPECT_FALSE(e.ideTrabalhador.totInfoIRInst());
  EXPECT_EQ(e.ideTrabalhador.infoIRComplem().Items(0).perAnt.perRefAjuste, "");
  EXPECT_DOUBLE_EQ(e.ideTrabalhador.infoIRComplem().Items(0).infoIRCR().Items(0).previdCompl().Items(0).vlrDedPC13, 5.00);
}

TEST(vkesS5002, S11AndOlderReadTheSuspendedValuesAndNoLaterGroup) {
  // The suspended amounts go in right after the closing tag of the amount they accompany, which
  // keeps them in the same parent group and leaves 420.10 and 135.00 untouched.
  const std::string s13 = Trocado(Trocado(Fixture("s5002_13.xml"), "</vlrCRMen>", "</vlrCRMen><vlrCRMenSusp>4.20</vlrCRMenSusp>"),
                                  "</vlrCRDia>", "</vlrCRDia><vlrCRDiaSusp>1.35</vlrCRDiaSusp>");
  // Both spellings of a version, v_S_01_01_00 and v02_04_02, must be recognised and lead to the
  // same expectations. SCOPED_TRACE puts the version into the failure message, since the checks
  // are the same in both passes.
  for (const char* versao : {"v_S_01_01_00", "v02_04_02"}) {
    SCOPED_TRACE(versao);
    TS5002 w;
    ASSERT_TRUE(w.SetXml(Trocado(s13, "v_S_01_03_00", versao)));
    const TideTrabalhador4& t = w.EvtIrrfBenef().ideTrabalhador;
    const TdmDevCollectionItem& dm = t.dmDev().Items(0);
    EXPECT_DOUBLE_EQ(dm.totApurMen().Items(0).vlrCRMenSusp, 4.20);
    EXPECT_DOUBLE_EQ(dm.totApurMen().Items(0).vlrCRMen, 420.10);
    EXPECT_DOUBLE_EQ(dm.totApurMen().Items(0).vlrRendTrib, 0);
    EXPECT_DOUBLE_EQ(dm.totApurDia().Items(0).vlrCRDiaSusp, 1.35);
    EXPECT_DOUBLE_EQ(dm.totApurDia().Items(0).vlrCRDia, 135.00);
    // The shared helper finds these three groups in the same fixture under S-1.2, so together the
    // tests fix S-1.2 as the version from which they are read.
    EXPECT_FALSE(dm.infoIR().Items(0).infoProcJudRubInst());
    EXPECT_FALSE(dm.infoRRAInst());
    EXPECT_FALSE(dm.infoPgtoExtInst());
    EXPECT_FALSE(t.totInfoIRInst());
    EXPECT_EQ(t.infoIRComplem().Items(0).perAnt.nrRec1210Orig, "");
    // Skipping perAnt must not cost the rest of infoIRComplem: both dependants are still there.
    EXPECT_EQ(t.infoIRComplem().Items(0).ideDep().Count(), 2);
  }
  // S-1.3 reads neither suspended value.
  TS5002 w13;
  ASSERT_TRUE(w13.SetXml(s13));
  // This is the text of the loop with its namespace left alone, so 4.20 and 1.35 are present in it
  // and the zeros mean skipped, not missing.
  EXPECT_DOUBLE_EQ(w13.EvtIrrfBenef().ideTrabalhador.dmDev().Items(0).totApurMen().Items(0).vlrCRMenSusp, 0);
  EXPECT_DOUBLE_EQ(w13.EvtIrrfBenef().ideTrabalhador.dmDev().Items(0).totApurDia().Items(0).vlrCRDiaSusp, 0);
}

TEST(vkesS5002, WithoutDmDevTheTotalsAndComplementsAreStillRead) {
  std::string xml = Fixture("s5002_13.xml");
  const auto i = xml.find("<dmDev>");
  // One cut runs from the first opening tag to just past the last closing one, so both groups go.
  // "</dmDev>" has 8 characters: with the first tag at 100 and the last closing tag at 300, f is
  // 308 and 208 characters are erased. Were the opening tag missing, find would give npos and
  // erase would throw.
  const auto f = xml.rfind("</dmDev>") + std::string("</dmDev>").size();
  xml.erase(i, f - i);
  TS5002 w;
  ASSERT_TRUE(w.SetXml(xml));
  const TideTrabalhador4& t = w.EvtIrrfBenef().ideTrabalhador;
  EXPECT_FALSE(t.dmDevInst());
  ASSERT_TRUE(t.totInfoIRInst());
  EXPECT_EQ(t.totInfoIR().consolidApurMen().Count(), 2);
  ASSERT_EQ(t.infoIRComplem().Count(), 1);
  EXPECT_EQ(t.infoIRComplem().Items(0).infoReembMed().Count(), 1);
}

TEST(vkesS5002, WrapperFrameAndRegistry) {
  const std::shared_ptr<IEventoeSocial> a = CriarTotalizador("S5002");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetTipoEvento(), TTipoEvento::teS5002);
  // GetEvento returns the wrapper itself and not a copy or an inner object, hence the comparison
  // of addresses.
  EXPECT_EQ(&a->GetEvento(), a.get());
  // The pointer cast gives null for another type. Asserting it here protects the reference casts
  // below, which would throw std::bad_cast instead.
  ASSERT_NE(dynamic_cast<TS5002*>(a.get()), nullptr);
  // The version path is this event's own.
  EXPECT_FALSE(a->SetXml(Trocado(Fixture("s5002_13.xml"), "/evt/evtIrrfBenef/", "/evt/evtBasesTrab/")));
  // With another event's name in the namespace SetXml reports failure and not even the Id is
  // filled.
  EXPECT_EQ(dynamic_cast<TS5002&>(*a).EvtIrrfBenef().Id, "");
  // A second, different text replaces the partial reading.
  EXPECT_TRUE(a->SetXml(Fixture("s5002_12.xml")));
  EXPECT_EQ(dynamic_cast<TS5002&>(*a).EvtIrrfBenef().Versao, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(dynamic_cast<TS5002&>(*a).EvtIrrfBenef().ideTrabalhador.dmDev().Count(), 2);
  // False does not always mean a failed read: SetXml also returns it for the text it has just
  // read. The count stays at 2, where reading the two groups again on top of the old ones would
  // give 4.
  EXPECT_FALSE(a->SetXml(Fixture("s5002_12.xml")));
  EXPECT_EQ(dynamic_cast<TS5002&>(*a).EvtIrrfBenef().ideTrabalhador.dmDev().Count(), 2);
}

}  // namespace
