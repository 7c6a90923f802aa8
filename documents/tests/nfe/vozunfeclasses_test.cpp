#include "documents/nfe/VozuNFeClasses.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::documents::nfe {
namespace {

using vero::rtl::Currency;

TEST(TNFeTest, NovoDocumentoTemOsPadroes) {
  TNFe nfe;
  EXPECT_EQ(nfe.infNFe.versao, 0.0);
  EXPECT_EQ(nfe.infNFe.Id, "");
  EXPECT_EQ(nfe.emit.enderEmit.cPais, 1058);
  EXPECT_EQ(nfe.emit.enderEmit.xPais, "BRASIL");
  EXPECT_EQ(nfe.dest.enderDest.cPais, 1058);
  EXPECT_EQ(nfe.dest.enderDest.xPais, "BRASIL");
  EXPECT_EQ(nfe.emit.CRT, TvknCRT::crtRegimeNormal);
  EXPECT_EQ(vknConversaoNFe::CRTToStr(nfe.emit.CRT), "3");
  EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgNenhum);
  EXPECT_EQ(nfe.pag.vTroco, Currency());
}

TEST(TNFeTest, SoOsEnderecosDoEmitenteEDoDestinatarioRecebemOPais) {
  TNFe nfe;
  EXPECT_EQ(nfe.retirada.cPais, 0);
  EXPECT_EQ(nfe.retirada.xPais, "");
  EXPECT_EQ(nfe.entrega.cPais, 0);
  EXPECT_EQ(nfe.entrega.xPais, "");
  // The group classes alone zero the country; the document sets it.
  TenderEmit ender;
  EXPECT_EQ(ender.cPais, 0);
  EXPECT_EQ(ender.xPais, "");
}

TEST(TNFeTest, CamposSemPadraoComecamZerados) {
  TNFe nfe;
  EXPECT_EQ(nfe.ide.cUF, 0);
  EXPECT_EQ(nfe.ide.cNF, 0);
  EXPECT_EQ(nfe.ide.mod, 0);
  EXPECT_EQ(nfe.ide.dEmi, 0.0);
  EXPECT_EQ(nfe.ide.dhCont, 0.0);
  EXPECT_EQ(nfe.ide.dPrevEntrega, 0.0);
  EXPECT_EQ(nfe.ide.natOp, "");
  EXPECT_EQ(nfe.ide.indPag, TvknIndicadorPagamento::ipVista);
  EXPECT_EQ(nfe.ide.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.ide.tpEmis, TVozuTipoEmissao::teNormal);
  EXPECT_EQ(nfe.ide.tpImp, TVozuTipoImpressao::tiSemGeracao);
  EXPECT_EQ(nfe.ide.procEmi, TVozuProcessoEmissao::peAplicativoContribuinte);
  EXPECT_EQ(nfe.ide.finNFe, TvknFinalidadeNFe::fnNormal);
  EXPECT_EQ(nfe.ide.tpNFDebito, TtpNFDebito::tdNenhum);
  EXPECT_EQ(nfe.ide.tpNFCredito, TtpNFCredito::tcNenhum);
  EXPECT_EQ(nfe.ide.gCompraGov.tpEnteGov, TtpEnteGov::tcgNenhum);
  EXPECT_EQ(nfe.ide.gCompraGov.pRedutor, 0.0);
  EXPECT_EQ(nfe.dest.indIEDest, TindIEDest::inContribuinte);
  EXPECT_EQ(nfe.avulsa.vDAR, Currency());
  EXPECT_EQ(nfe.total.ICMSTot.vNF, Currency());
  EXPECT_EQ(nfe.total.vNFTot, 0.0);
  EXPECT_EQ(nfe.total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSMicroempresaMunicipal);
  EXPECT_EQ(nfe.total.IBSCBSTot.gIBS.gIBSUF.vIBSUF, 0.0);
  EXPECT_EQ(nfe.transp.modFrete, TvknModalidadeFrete::mfContaEmitente);
  EXPECT_EQ(nfe.transp.retTransp.cMunFG, 0);
  EXPECT_EQ(nfe.cobr.fat.vLiq, Currency());
  EXPECT_EQ(nfe.cana.qTotGer, 0.0);
  EXPECT_EQ(nfe.infRespTec.idCSRT, 0);
  EXPECT_EQ(nfe.procNFe.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.procNFe.nProt, "");
  EXPECT_EQ(nfe.procNFe.cStat, 0);
  EXPECT_EQ(nfe.procNFe.dhRecbto, 0.0);
  EXPECT_EQ(nfe.Signature.URI, "");
  EXPECT_EQ(nfe.Signature.DigestValue, "");
}

TEST(TNFeTest, TodasAsListasComecamVazias) {
  TNFe nfe;
  const int contagens[] = {
      nfe.ide.NFref.Count(),          nfe.ide.gPagAntecipado.Count(), nfe.det.Count(),
      nfe.pag.Count(),                nfe.autXML.Count(),             nfe.transp.vol.Count(),
      nfe.transp.reboque.Count(),     nfe.cobr.dup.Count(),           nfe.infAdic.obsCont.Count(),
      nfe.infAdic.obsFisco.Count(),   nfe.infAdic.procRef.Count(),    nfe.cana.forDia.Count(),
      nfe.cana.deduc.Count(),         nfe.agropecuario.defensivo.Count(),
  };
  for (int c : contagens) EXPECT_EQ(c, 0);
}

TEST(TNFeTest, NovoItemTemProdutoEImpostoComPadroes) {
  TNFe nfe;
  TDetCollectionItem* item = nfe.det.New();
  ASSERT_EQ(nfe.det.Count(), 1);
  EXPECT_EQ(nfe.det.Items(0), item);
  EXPECT_EQ(item->prod.indEscala, TvknIndEscala::ieNenhum);
  EXPECT_EQ(item->imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
  EXPECT_NE(&item->obsCont, &item->obsFisco);
  EXPECT_EQ(item->prod.nItem, 0);
  EXPECT_EQ(item->prod.vUnCom, 0.0);
  EXPECT_EQ(item->prod.vProd, Currency());
  EXPECT_EQ(item->prod.indBemMovelUsado, TIndicadorEx::tieNenhum);
  EXPECT_EQ(item->imposto.ICMS.orig, TOrigemMercadoria::oeNacional);
  EXPECT_EQ(item->imposto.ICMS.CST, TCSTIcms::cstVazio);
  EXPECT_EQ(item->imposto.ICMS.CSOSN, TCSOSNIcms::csosnVazio);
  EXPECT_EQ(item->imposto.PIS.CST, TCSTPis::pis01);
  EXPECT_EQ(item->imposto.IBSCBS.CST, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(item->imposto.IBSCBS.gCredPresOper.cCredPres, TcCredPres::cpNenhum);
  EXPECT_EQ(item->imposto.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet, 0.0);
  EXPECT_EQ(item->DFeReferenciado.nItem, 0);
  const int listas[] = {item->prod.DI.Count(),   item->prod.NVE.Count(),  item->prod.detExport.Count(),
                        item->prod.rastro.Count(), item->prod.med.Count(), item->prod.arma.Count(),
                        item->prod.gCred.Count(),  item->prod.comb.origComb.Count()};
  for (int c : listas) EXPECT_EQ(c, 0);
}

TEST(TNFeTest, NovoPagamentoNaoTemIndicadorNemBandeira) {
  TNFe nfe;
  TpagCollectionItem* pag = nfe.pag.New();
  EXPECT_EQ(pag->indPag, TvknIndicadorPagamento::ipNenhum);
  EXPECT_EQ(static_cast<int>(pag->tBand), 255);
  EXPECT_EQ(vknConversaoNFe::BandeiraCartaoToStr(pag->tBand), "");
  EXPECT_EQ(pag->tPag, TvknFormaPagamento::fpDinheiro);
  EXPECT_EQ(pag->tpIntegra, TtpIntegra::tiNaoInformado);
  EXPECT_EQ(pag->vPag, Currency());
  EXPECT_EQ(pag->dPag, 0.0);
  EXPECT_EQ(nfe.pag.vTroco, Currency());
}

// Builds a note with something in every list, the nested ones included;
// under the sanitizer build any item not freed with the note is reported as
// a leak.
TEST(TNFeTest, LiberarODocumentoLiberaTodasAsListas) {
  auto nfe = std::make_unique<TNFe>();
  nfe->ide.NFref.New()->refNFe = std::string(60, '1');
  nfe->ide.gPagAntecipado.New()->refNFe = std::string(60, '2');
  nfe->autXML.New()->CNPJCPF = std::string(60, '3');
  for (int i = 0; i < 3; ++i) {
    TDetCollectionItem* det = nfe->det.New();
    TDICollectionItem* di = det->prod.DI.New();
    di->adi.New()->cFabricante = std::string(60, 'a');
    di->adi.New()->nDraw = std::string(60, 'b');
    det->prod.NVE.New()->NVE = std::string(60, 'c');
    det->prod.detExport.New()->nRE = std::string(60, 'd');
    det->prod.rastro.New()->nLote = std::string(60, 'e');
    det->prod.med.New()->cProdANVISA = std::string(60, 'f');
    det->prod.arma.New()->descr = std::string(60, 'g');
    det->prod.gCred.New()->cCredPresumido = std::string(60, 'h');
    det->prod.comb.origComb.New()->cUFOrig = 35;
  }
  TVolCollectionItem* vol = nfe->transp.vol.New();
  vol->lacres.New()->nLacre = std::string(60, 'i');
  vol->lacres.New()->nLacre = std::string(60, 'j');
  nfe->transp.reboque.New()->placa = std::string(60, 'k');
  nfe->cobr.dup.New()->nDup = std::string(60, 'l');
  nfe->pag.New()->xPag = std::string(60, 'm');
  nfe->infAdic.obsCont.New()->xTexto = std::string(60, 'n');
  nfe->infAdic.obsFisco.New()->xTexto = std::string(60, 'o');
  nfe->infAdic.procRef.New()->nProc = std::string(60, 'p');
  nfe->cana.forDia.New()->dia = 1;
  nfe->cana.deduc.New()->xDed = std::string(60, 'q');
  nfe->agropecuario.defensivo.New()->nReceituario = std::string(60, 'r');

  EXPECT_EQ(nfe->det.Count(), 3);
  EXPECT_EQ(nfe->det.Items(2)->prod.DI.Items(0)->adi.Count(), 2);
  EXPECT_EQ(nfe->transp.vol.Items(0)->lacres.Count(), 2);
  nfe.reset();
}

// The operations every list has, over each of the 24 list classes.
template <typename L>
class ListaNFeTest : public ::testing::Test {};

using Listas = ::testing::Types<TNFrefCollection, TgPagAntecipadoCollection, TautXMLCollection, TDetCollection,
                                TDICollection, TAdiCollection, TdetExportCollection, TRastroCollection,
                                TMedCollection, TArmaCollection, TNVECollection, TCredPresumidoCollection,
                                TorigCombCollection, TVolCollection, TLacresCollection, TReboqueCollection,
                                TDupCollection, TpagCollection, TobsContCollection, TobsFiscoCollection,
                                TprocRefCollection, TForDiaCollection, TDeducCollection, TdefensivoCollection>;
TYPED_TEST_SUITE(ListaNFeTest, Listas);

template <typename L>
std::string MensagemDoIndice(const L& lista, int indice) {
  try {
    lista.Items(indice);
  } catch (const vero::rtl::EListError& e) {
    return e.Message();
  }
  return "(nenhum erro)";
}

TYPED_TEST(ListaNFeTest, NewAcrescentaNaOrdem) {
  TypeParam lista;
  EXPECT_EQ(lista.Count(), 0);
  auto* a = lista.New();
  auto* b = lista.New();
  auto* c = lista.New();
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista.Items(0), a);
  EXPECT_EQ(lista.Items(1), b);
  EXPECT_EQ(lista.Items(2), c);
  EXPECT_FALSE(lista.Sorted());
}

TYPED_TEST(ListaNFeTest, IndiceForaDaListaLevantaErro) {
  TypeParam lista;
  EXPECT_EQ(MensagemDoIndice(lista, 0), "List index (0) out of bounds");
  lista.New();
  lista.New();
  EXPECT_EQ(MensagemDoIndice(lista, lista.Count()), "List index (2) out of bounds");
  EXPECT_EQ(MensagemDoIndice(lista, -1), "List index (-1) out of bounds");
}

TYPED_TEST(ListaNFeTest, DeleteEClearLiberamOsItens) {
  TypeParam lista;
  auto* a = lista.New();
  lista.New();
  auto* c = lista.New();
  lista.Delete(1);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0), a);
  EXPECT_EQ(lista.Items(1), c);
  lista.Clear();
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_EQ(MensagemDoIndice(lista, 0), "List index (0) out of bounds");
  // Usable again after Clear.
  auto* d = lista.New();
  EXPECT_EQ(lista.Items(0), d);
}

TEST(TDICollectionTest, ItemExcluidoLevaSuasAdicoes) {
  TDICollection di;
  di.New()->adi.New()->nAdicao = 1;
  TDICollectionItem* segundo = di.New();
  segundo->adi.New()->nAdicao = 2;
  segundo->adi.New()->nAdicao = 3;
  di.Delete(0);
  ASSERT_EQ(di.Count(), 1);
  EXPECT_EQ(di.Items(0)->adi.Count(), 2);
  EXPECT_EQ(di.Items(0)->adi.Items(1)->nAdicao, 3);
}

}  // namespace
}  // namespace vero::documents::nfe
