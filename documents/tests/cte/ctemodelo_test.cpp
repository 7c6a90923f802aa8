// The CT-e model: what a new document holds, and the lists.

#include <gtest/gtest.h>

#include "documents/cte/CTeClass.h"

namespace vero::documents::cte {
namespace {

TEST(CTeModelo, NovoDocumentoTemOsPadroesDoLeiaute) {
  TCTe cte;
  // The few fields that do not start at their first value.
  EXPECT_EQ(cte.ide.indGlobalizado, TIndicador::tiNao);
  EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, TIndicador::tiNao);
  EXPECT_EQ(cte.infCteSub.indAlteraToma, TIndicador::tiNao);
  // The first values.
  EXPECT_EQ(cte.ide.tpCTe, TvkteTipoCTe::tcNormal);
  EXPECT_EQ(cte.ide.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(cte.ide.retira, TvkteRetira::rtSim);
  EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmRemetente);
  EXPECT_EQ(cte.emit.CRT, TCRT::crtNenhum);
  EXPECT_EQ(cte.imp.ICMS.CST, TCSTIcms::cstVazio);
  EXPECT_EQ(cte.infCTeNorm.duto.classDuto, TclassDuto::tcdNenhum);
  EXPECT_EQ(cte.infCTeNorm.duto.tpContratacao, TtpContratacao::tcNenhum);
  EXPECT_EQ(cte.infCTeNorm.rodoOS.infFretamento.tpFretamento, TtpFretamento::tfNenhum);
  EXPECT_EQ(cte.imp.IBSCBS.CST, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(cte.ide.gCompraGov.tpEnteGov, TtpEnteGov::tcgNenhum);
  // Zeros: no date, no number, no text, no protocol.
  EXPECT_EQ(cte.ide.dhEmi, 0.0);
  EXPECT_EQ(cte.ide.cCT, 0);
  EXPECT_EQ(cte.infCte.versao, 0.0);
  EXPECT_TRUE(cte.infCte.Id.empty());
  EXPECT_EQ(cte.vPrest.vTPrest.ToDouble(), 0.0);
  EXPECT_EQ(cte.imp.ICMS.ICMS45.vICMSDeson, 0.0);
  EXPECT_TRUE(cte.procCTe.nProt.empty());
  EXPECT_EQ(cte.procCTe.cStat, 0);
}

TEST(CTeModelo, TodasAsListasComecamVazias) {
  TCTe cte;
  const int contagens[] = {
      cte.ide.infPercurso.Count(), cte.ide.gCompraGov.refDFe.Count(), cte.compl_.fluxo.pass.Count(),
      cte.compl_.ObsCont.Count(), cte.compl_.ObsFisco.Count(), cte.vPrest.Comp.Count(),
      cte.infCTeNorm.infCarga.infQ.Count(), cte.infCTeNorm.infDoc.infNF.Count(),
      cte.infCTeNorm.infDoc.infNFe.Count(), cte.infCTeNorm.infDoc.infOutros.Count(),
      cte.infCTeNorm.infDoc.infDCe.Count(), cte.infCTeNorm.docAnt.emiDocAnt.Count(), cte.infCTeNorm.seg.Count(),
      cte.infCTeNorm.rodo.occ.Count(), cte.infCTeNorm.rodo.valePed.Count(), cte.infCTeNorm.rodo.veic.Count(),
      cte.infCTeNorm.rodo.lacRodo.Count(), cte.infCTeNorm.rodo.moto.Count(),
      cte.infCTeNorm.aereo.natCarga.cInfManu.Count(), cte.infCTeNorm.aereo.peri.Count(),
      cte.infCTeNorm.aquav.balsa.Count(), cte.infCTeNorm.aquav.detCont.Count(),
      cte.infCTeNorm.ferrov.ferroEnv.Count(), cte.infCTeNorm.ferrov.detVag.Count(), cte.infCTeNorm.peri.Count(),
      cte.infCTeNorm.veicNovos.Count(), cte.infCTeNorm.cobr.dup.Count(),
      cte.infCTeNorm.infServVinc.infCTeMultimodal.Count(), cte.infCTeNorm.infDocRef.Count(),
      cte.infCTeNorm.infGTVe.Count(), cte.infCteCompLista.Count(), cte.autXML.Count(),
      cte.detGTV.infEspecie.Count(), cte.detGTV.infVeiculo.Count(), cte.infCarga.infQ.Count(), cte.det.Count(),
      cte.infModal.rodo.veic.Count(), cte.cobr.dup.Count(), cte.pgtoVinc.pgto.Count()};
  for (size_t i = 0; i < std::size(contagens); ++i) EXPECT_EQ(contagens[i], 0) << "lista " << i;
}

TEST(CTeModelo, NewDevolveItemComSuasListasEItemsODevolveNaOrdem) {
  TCTe cte;
  TInfNFCollectionItem* nf = cte.infCTeNorm.infDoc.infNF.New();
  ASSERT_NE(nf, nullptr);
  EXPECT_EQ(nf->infUnidTransp.Count(), 0);
  EXPECT_EQ(nf->infUnidCarga.Count(), 0);
  TinfUnidTranspCollectionItem* ut = nf->infUnidTransp.New();
  EXPECT_EQ(ut->lacUnidTransp.Count(), 0);
  EXPECT_EQ(ut->infUnidCarga.Count(), 0);
  ut->lacUnidTransp.New()->nLacre = "L1";
  ut->infUnidCarga.New()->lacUnidCarga.New()->nLacre = "L2";
  TInfNFCollectionItem* segunda = cte.infCTeNorm.infDoc.infNF.New();
  segunda->nDoc = "2";
  nf->nDoc = "1";
  ASSERT_EQ(cte.infCTeNorm.infDoc.infNF.Count(), 2);
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Items(0), nf);
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Items(1)->nDoc, "2");
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Items(0)->infUnidTransp.Items(0)->infUnidCarga.Items(0)->lacUnidCarga.Items(0)->nLacre,
            "L2");
  // An item of a detail of the simplified CT-e and of a previous document.
  TdetCollectionItem* det = cte.det.New();
  EXPECT_EQ(det->Comp.Count() + det->infNFe.Count() + det->infDocAnt.Count(), 0);
  EXPECT_EQ(det->infDocAnt.New()->infNFeTranspParcial.Count(), 0);
  TEmiDocAntCollectionItem* emi = cte.infCTeNorm.docAnt.emiDocAnt.New();
  TIdDocAntCollectionItem* id = emi->idDocAnt.New();
  EXPECT_EQ(id->idDocAntPap.Count() + id->idDocAntEle.Count(), 0);
  // Clear and Delete free the items.
  cte.infCTeNorm.infDoc.infNF.Delete(0);
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Items(0)->nDoc, "2");
  cte.infCTeNorm.infDoc.infNF.Clear();
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Count(), 0);
  EXPECT_THROW(cte.infCTeNorm.infDoc.infNF.Items(0), vero::rtl::EListError);
}

TEST(CTeModelo, GruposDeMesmaClasseSaoIndependentes) {
  TCTe cte;
  cte.compl_.ObsCont.New()->xTexto = "contribuinte";
  EXPECT_EQ(cte.compl_.ObsFisco.Count(), 0);
  cte.infCTeNorm.infCarga.vCarga = Currency::FromDouble(10);
  cte.infCTeNorm.infCarga.infQ.New();
  EXPECT_EQ(cte.infCarga.vCarga.ToDouble(), 0.0);
  EXPECT_EQ(cte.infCarga.infQ.Count(), 0);
  cte.infModal.rodo.RNTRC = "12345678";
  cte.infModal.rodo.veic.New();
  EXPECT_TRUE(cte.infCTeNorm.rodo.RNTRC.empty());
  EXPECT_EQ(cte.infCTeNorm.rodo.veic.Count(), 0);
  cte.imp.IBSCBS.gIBSCBS.gIBSUF.gDif.pDif = 1;
  EXPECT_EQ(cte.imp.IBSCBS.gIBSCBS.gIBSMun.gDif.pDif, 0.0);
  EXPECT_EQ(cte.imp.IBSCBS.gIBSCBS.gCBS.gDif.pDif, 0.0);
  cte.origem.xMun = "A";
  EXPECT_TRUE(cte.destino.xMun.empty());
}

}  // namespace
}  // namespace vero::documents::cte
