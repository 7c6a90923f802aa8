// The MDF-e model: what a new manifest holds, and the lists.

#include <gtest/gtest.h>

#include "documents/mdfe/MDFeClass.h"

namespace vero::documents::mdfe {
namespace {

// Nothing is assigned before the checks, so they see the model's own initial values. A plain
// number or enumeration that lost its initialiser would hold an indeterminate value here, not a
// dependable zero.
TEST(MDFeModelo, NovoManifestoTemOsPadroesDoLeiaute) {
  TMDFe m;
  // The fields that do not start at their enumeration's first value.
  EXPECT_EQ(m.ide.indCanalVerde, TIndicador::tiNao);
  EXPECT_EQ(m.ide.indCarregaPosterior, TIndicador::tiNao);
  // First values.
  EXPECT_EQ(m.ide.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(m.ide.modal, TModalMDFe::moRodoviario);
  EXPECT_EQ(m.ide.tpTransp, TTransportadorMDFe::ttNenhum);
  EXPECT_EQ(m.tot.cUnid, TUnidMed::uM3);
  EXPECT_EQ(m.prodPred.tpCarga, TCarga::tcGranelSolido);
  EXPECT_EQ(m.rodo.valePed.categCombVeic, TcategCombVeic::tcNenhum);
  // Empty texts, zero numbers and dates.
  EXPECT_TRUE(m.infMDFe.Id.empty());
  EXPECT_EQ(m.infMDFe.versao, 0.0);
  EXPECT_TRUE(m.ide.mod.empty());
  // Dates are floating-point numbers, and 0.0 stands for a date not filled in.
  EXPECT_EQ(m.ide.dhEmi, 0.0);
  EXPECT_EQ(m.ide.dhIniViagem, 0.0);
  EXPECT_EQ(m.aereo.dVoo, 0.0);
  EXPECT_EQ(m.ferrov.dhTrem, 0.0);
  EXPECT_EQ(m.prodPred.infLocalCarrega.CEP, 0);
  EXPECT_EQ(m.prodPred.infLocalDescarrega.latitude, 0.0);
  EXPECT_TRUE(m.infMDFeSupl.qrCodMDFe.empty());
  EXPECT_TRUE(m.signature.DigestValue.empty());
}

// The marks are there before any protocol is read, while nProt is still empty: filled marks do not
// mean that the manifest was processed.
TEST(MDFeModelo, ProtocoloNasceComAsMarcasDoManifestoProcessado) {
  TMDFe m;
  EXPECT_EQ(m.procMDFe.Versao, "3.00");
  // NameSpace holds the whole attribute, name and quotes included, not just the address.
  EXPECT_EQ(m.procMDFe.NameSpace, "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"");
  EXPECT_EQ(m.procMDFe.TagProc, "mdfeProc");
  EXPECT_EQ(m.procMDFe.TagDFe, "MDFe");
  EXPECT_TRUE(m.procMDFe.nProt.empty());
}

TEST(MDFeModelo, TodasAsListasComecamVazias) {
  TMDFe m;
  const int contagens[] = {
      m.ide.infMunCarrega.Count(), m.ide.infPercurso.Count(), m.rodo.infANTT.infCIOT.Count(),
      m.rodo.infANTT.infContratante.Count(), m.rodo.infANTT.valePed.disp.Count(), m.rodo.infANTT.infPag.Count(),
      m.rodo.veicTracao.condutor.Count(), m.rodo.veicReboque.Count(), m.rodo.valePed.disp.Count(),
      m.rodo.lacRodo.Count(), m.aquav.infTermCarreg.Count(), m.aquav.infTermDescarreg.Count(),
      m.aquav.infEmbComb.Count(), m.aquav.infUnidCargaVazia.Count(), m.aquav.infUnidTranspVazia.Count(),
      m.ferrov.vag.Count(), m.infDoc.infMunDescarga.Count(), m.seg.Count(), m.lacres.Count(), m.autXML.Count()};
  // The message gives only the position in the array, counted from zero: "lista 9" is
  // rodo.lacRodo. A list inserted in the middle shifts the numbers after it.
  for (size_t i = 0; i < std::size(contagens); ++i) EXPECT_EQ(contagens[i], 0) << "lista " << i;
}

TEST(MDFeModelo, ValesPedagioDoRodoEDaANTTSaoDistintos) {
  TMDFe m;
  EXPECT_NE(&m.rodo.valePed, &m.rodo.infANTT.valePed);
  // Different addresses would not rule out a shared list inside, so an item is added to one
  // voucher and both are counted.
  m.rodo.infANTT.valePed.disp.New()->CNPJForn = "1";
  EXPECT_EQ(m.rodo.valePed.disp.Count(), 0);
  EXPECT_EQ(m.rodo.infANTT.valePed.disp.Count(), 1);
}

TEST(MDFeModelo, NewDevolveItensComOsPadroesESeusGrupos) {
  TMDFe m;
  // New adds the item to the list and returns a pointer to it. The list keeps ownership, so the
  // test deletes nothing.
  auto* pag = m.rodo.infANTT.infPag.New();
  // As in ide, these two indicators start at "no", which is not their enumeration's first value.
  EXPECT_EQ(pag->indAltoDesemp, TIndicador::tiNao);
  EXPECT_EQ(pag->indAntecipaAdiant, TIndicador::tiNao);
  EXPECT_EQ(pag->indPag, TIndPag::ipVista);
  EXPECT_EQ(pag->tpAntecip, TtpAntecip::taNenhum);
  EXPECT_EQ(pag->Comp.Count(), 0);
  EXPECT_EQ(pag->infPrazo.Count(), 0);
  EXPECT_TRUE(pag->infBanc.PIX.empty());

  auto* mun = m.infDoc.infMunDescarga.New();
  auto* cte = mun->infCTe.New();
  // This indicator has a type of its own with a "none" value, so not informed can be told apart
  // from yes.
  EXPECT_EQ(cte->indPrestacaoParcial, TIndicadorEx::tieNenhum);
  EXPECT_EQ(cte->infEntregaParcial.qtdTotal, 0.0);
  EXPECT_EQ(cte->infEntregaParcial.qtdParcial, 0.0);
  EXPECT_EQ(cte->infNFePrestParcial.Count(), 0);

  auto* contr = m.rodo.infANTT.infContratante.New();
  EXPECT_TRUE(contr->infContrato.NroContrato.empty());
}

TEST(MDFeModelo, ItemsDevolveNaOrdemEClearEsvaziaTodosOsNiveis) {
  TMDFe m;
  // Items at every level: ASan proves each is freed once.
  for (int i = 0; i < 3; ++i) {
    auto* mun = m.infDoc.infMunDescarga.New();
    // Each municipality gets its own code, 3550300 to 3550302, so that a change of order would
    // show.
    mun->cMunDescarga = 3550300 + i;
    auto* ut = mun->infNFe.New()->infUnidTransp.New();
    ut->lacUnidTransp.New()->nLacre = "L" + std::to_string(i);
    // From here to the end of the loop the items carry no value to check; they only put something
    // to free on each branch.
    ut->infUnidCarga.New()->lacUnidCarga.New();
    mun->infCT.New()->infUnidTransp.New();
    mun->infNF.New()->infUnidTransp.New();
    mun->infMDFeTransp.New()->peri.New();
    mun->infCTe.New()->infNFePrestParcial.New();
  }
  m.seg.New()->aver.New()->nAver = "A";
  m.rodo.veicReboque.New()->prop.CNPJCPF = "1";
  ASSERT_EQ(m.infDoc.infMunDescarga.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.infDoc.infMunDescarga.Items(i)->cMunDescarga, 3550300 + i);
  // Goes down four lists from the third municipality, the one made with i = 2, hence "L2".
  EXPECT_EQ(m.infDoc.infMunDescarga.Items(2)->infNFe.Items(0)->infUnidTransp.Items(0)->lacUnidTransp.Items(0)->nLacre,
            "L2");
  // Clearing the outer list must also release the nested lists of its three items.
  m.infDoc.infMunDescarga.Clear();
  EXPECT_EQ(m.infDoc.infMunDescarga.Count(), 0);
  // The insurance list has another parent and stays whole, so its nested item is freed only when m
  // is destroyed.
  EXPECT_EQ(m.seg.Items(0)->aver.Count(), 1);
}

}  // namespace
}  // namespace vero::documents::mdfe
