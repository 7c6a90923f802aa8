#pragma once
// The published manifest with a PIX payment, every field it holds, as
// either reader must give it.

#include <gtest/gtest.h>

#include <string>

#include "documents/mdfe/MDFeClass.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/AmostrasDFe.h"

namespace vero::documents::mdfe::teste {

inline std::string AmostraPIX() {
  return vero::documents::testes::LerArquivo(
      vero::documents::testes::PastaAmostras() +
      "akretion+nfelib/nfelib/mdfe/samples/v3_0/ComPagtoPIX_41210780568835000181580010402005751006005791-procMDFe.xml");
}

inline void ConferirAmostraPIX(const TMDFe& mdfe) {
  using vero::rtl::EncodeDate;
  using vero::rtl::EncodeTime;
  EXPECT_EQ(mdfe.infMDFe.Id, "MDFe41120700000000000000000000000000000000000001");
  EXPECT_DOUBLE_EQ(mdfe.infMDFe.versao, 3.0);
  const TIde& i = mdfe.ide;
  EXPECT_EQ(i.cUF, 41);
  EXPECT_EQ(i.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(i.tpEmit, TTpEmitenteMDFe::teTransportadora);
  EXPECT_EQ(i.mod, "58");
  EXPECT_EQ(i.serie, 1);
  EXPECT_EQ(i.nMDF, 0);
  EXPECT_EQ(i.cMDF, 0);
  EXPECT_EQ(i.cDV, 1);
  EXPECT_EQ(i.modal, TModalMDFe::moRodoviario);
  EXPECT_DOUBLE_EQ(i.dhEmi, EncodeDate(2021, 7, 6) + EncodeTime(15, 4, 52, 0));
  EXPECT_EQ(i.tpEmis, TVozuTipoEmissao::teNormal);
  EXPECT_EQ(i.procEmi, TVozuProcessoEmissao::peAplicativoContribuinte);
  EXPECT_EQ(i.verProc, "XXXXX V8.0");
  EXPECT_EQ(i.UFIni, "PR");
  EXPECT_EQ(i.UFFim, "PR");
  ASSERT_EQ(i.infMunCarrega.Count(), 1);
  EXPECT_EQ(i.infMunCarrega[0]->xMunCarrega, "PARANAVAI");
  EXPECT_DOUBLE_EQ(i.dhIniViagem, EncodeDate(2021, 7, 6) + EncodeTime(15, 2, 0, 0));
  EXPECT_EQ(mdfe.emit.CNPJCPF, "00000000000000");
  EXPECT_EQ(mdfe.emit.xFant, "XXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(mdfe.emit.enderEmit.nro, "2222");
  EXPECT_EQ(mdfe.emit.enderEmit.xMun, "PARANAVAI");
  EXPECT_EQ(mdfe.emit.enderEmit.fone, "00000000000");
  const Trodo& r = mdfe.rodo;
  EXPECT_EQ(r.infANTT.RNTRC, "00000000");
  ASSERT_EQ(r.infANTT.infContratante.Count(), 1);
  EXPECT_EQ(r.infANTT.infContratante[0]->CNPJCPF, "00000000000000");
  ASSERT_EQ(r.infANTT.infPag.Count(), 1);
  const TinfPagCollectionItem& p = *r.infANTT.infPag[0];
  EXPECT_EQ(p.xNome, "XXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(p.CNPJCPF, "0000000000000");
  ASSERT_EQ(p.Comp.Count(), 1);
  EXPECT_EQ(p.Comp[0]->tpComp, TComp::tcOutros);
  EXPECT_DOUBLE_EQ(p.Comp[0]->vComp, 500);
  EXPECT_DOUBLE_EQ(p.vContrato, 500);
  EXPECT_EQ(p.indPag, TIndPag::ipVista);
  EXPECT_EQ(p.infBanc.PIX, "00000000000");
  EXPECT_EQ(r.veicTracao.cInt, "XXX9999");
  EXPECT_EQ(r.veicTracao.capKG, 13000);
  ASSERT_EQ(r.veicTracao.condutor.Count(), 1);
  EXPECT_EQ(r.veicTracao.condutor[0]->CPF, "00000000000");
  EXPECT_EQ(r.veicTracao.tpRod, TTipoRodado::trTruck);
  EXPECT_EQ(r.veicTracao.UF, "PR");
  ASSERT_EQ(mdfe.infDoc.infMunDescarga.Count(), 1);
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[0]->cMunDescarga, 4113700);
  ASSERT_EQ(mdfe.infDoc.infMunDescarga[0]->infCTe.Count(), 1);
  ASSERT_EQ(mdfe.seg.Count(), 1);
  EXPECT_EQ(mdfe.seg[0]->respSeg, TRspSegMDFe::rsEmitente);
  EXPECT_EQ(mdfe.seg[0]->xSeg, "XXXXXXXXXXXXX");
  EXPECT_EQ(mdfe.seg[0]->nApol, "000000000000");
  ASSERT_EQ(mdfe.seg[0]->aver.Count(), 1);
  EXPECT_EQ(mdfe.seg[0]->aver[0]->nAver, "teste123");
  EXPECT_EQ(mdfe.prodPred.tpCarga, TCarga::tcGranelSolido);
  EXPECT_EQ(mdfe.prodPred.xProd, "XXXXX");
  EXPECT_EQ(mdfe.tot.qCTe, 1);
  EXPECT_DOUBLE_EQ(mdfe.tot.vCarga, 1000);
  EXPECT_EQ(mdfe.tot.cUnid, TUnidMed::uKG);
  EXPECT_DOUBLE_EQ(mdfe.tot.qCarga, 1000);
  EXPECT_EQ(mdfe.infAdic.infCpl, "DATA/HORA PREVISTA PARA O INICO DA VIAGEM: 06/07/2021 as 15:02");
  EXPECT_EQ(mdfe.infRespTec.email, "XXXXXXXX@unimake.com.br");
  EXPECT_EQ(mdfe.infRespTec.xContato, "XXXXXXXXXXXXXXXXXXXXXXXX");
}

}  // namespace vero::documents::mdfe::teste
