// Writer, reader, writer: a small CT-e of each kind and modal written, read
// back into an empty model and written again gives the same text. A field
// the reader missed, or put elsewhere, changes the second text.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using testes::Preencher;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

std::string Escrever(TCTe& cte, TModeloCTe modelo, TVersaoCTe versao) {
  TCTeXmlWriter w(cte);
  w.ModeloDF = modelo;
  w.VersaoDF = versao;
  w.GerarXml();
  return w.Document().SaveToXml();
}

struct Caso {
  const char* nome;
  TModeloCTe modelo;
  // A tag the document must hold, so that the group is really written.
  const char* marca;
  std::function<void(TCTe&)> preencher;
  TVersaoCTe versao = TVersaoCTe::ve400;
};

void Partes(TCTe& c) {
  c.rem.CNPJCPF = "11111111000191";
  c.rem.IE = "ISENTO";
  c.rem.xNome = "REMETENTE";
  c.rem.enderReme = {};
  c.rem.enderReme.xLgr = "RUA R";
  c.rem.enderReme.nro = "1";
  c.rem.enderReme.xBairro = "B";
  c.rem.enderReme.cMun = 3550308;
  c.rem.enderReme.xMun = "SAO PAULO";
  c.rem.enderReme.UF = "SP";
  c.rem.enderReme.cPais = 1058;
  c.rem.enderReme.xPais = "BRASIL";
  c.dest.CNPJCPF = "12345678909";
  c.dest.xNome = "DESTINATARIO";
  c.dest.email = "d@exemplo.com";
  c.dest.enderDest.xLgr = "RUA D";
  c.dest.enderDest.nro = "2";
  c.dest.enderDest.xBairro = "C";
  c.dest.enderDest.cMun = 3304557;
  c.dest.enderDest.xMun = "RIO DE JANEIRO";
  c.dest.enderDest.UF = "RJ";
}

void Carga(TInfCarga& c) {
  c.vCarga = Currency::FromDouble(1500.5);
  c.proPred = "DIVERSOS";
  TInfQCollectionItem& q = *c.infQ.New();
  q.cUnid = TUnidMed::uKG;
  q.tpMed = "PESO BRUTO";
  q.qCarga = Currency::FromDouble(12.3456);
}

void Documentos(TInfCTeNorm& n) {
  TInfNFeCollectionItem& nfe = *n.infDoc.infNFe.New();
  nfe.chave = "35240511222333000181550010000001231000001236";
  nfe.dPrev = EncodeDate(2024, 2, 1);
  TinfUnidTranspCollectionItem& u = *nfe.infUnidTransp.New();
  u.tpUnidTransp = TUnidTransp::utRodoReboque;
  u.idUnidTransp = "ABC1234";
  u.lacUnidTransp.New()->nLacre = "L1";
  u.qtdRat = 1.5;
  TinfUnidCargaCollectionItem& uc = *u.infUnidCarga.New();
  uc.tpUnidCarga = TUnidCarga::ucPallet;
  uc.idUnidCarga = "P1";
}

void Normal(TCTe& c) {
  Partes(c);
  c.ide.toma3.toma = TvkteTomador::tmRemetente;
  Carga(c.infCTeNorm.infCarga);
  Documentos(c.infCTeNorm);
  TCompCollectionItem& comp = *c.vPrest.Comp.New();
  comp.xNome = "FRETE";
  comp.vComp = Currency::FromDouble(100);
  c.imp.ICMS.CST = VozuDFeConversao::TCSTIcms::cst00;
  c.imp.ICMS.ICMS00.CST = VozuDFeConversao::TCSTIcms::cst00;
  c.imp.ICMS.ICMS00.vBC = Currency::FromDouble(100);
  c.imp.ICMS.ICMS00.pICMS = Currency::FromDouble(12);
  c.imp.ICMS.ICMS00.vICMS = Currency::FromDouble(12);
  c.compl_.xObs = "OBSERVACAO";
  c.compl_.Entrega.TipoData = TvkteTipoDataPeriodo::tdNoPeriodo;
  c.compl_.Entrega.noPeriodo.tpPer = TvkteTipoDataPeriodo::tdNoPeriodo;
  c.compl_.Entrega.noPeriodo.dIni = EncodeDate(2024, 1, 20);
  c.compl_.Entrega.noPeriodo.dFim = EncodeDate(2024, 1, 25);
  c.compl_.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNoHorario;
  c.compl_.Entrega.comHora.tpHor = TvkteTipoHorarioIntervalo::thNoHorario;
  c.compl_.Entrega.comHora.hProg = vero::rtl::EncodeTime(14, 30, 15, 0);
  TObsContCollectionItem& o = *c.compl_.ObsCont.New();
  o.xCampo = "CAMPO";
  o.xTexto = "TEXTO";
}

const Caso kCasos[] = {
    {"rodoviário", TModeloCTe::moCTe, "<rodo>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdRodoviario;
       c.infCTeNorm.rodo.RNTRC = "12345678";
       TOccCollectionItem& o = *c.infCTeNorm.rodo.occ.New();
       o.serie = "1";
       o.nOcc = 55;
       o.dEmi = EncodeDate(2024, 1, 10);
       o.emiOcc.CNPJ = "11222333000181";
       o.emiOcc.IE = "111222333444";
       o.emiOcc.UF = "SP";
     }},
    {"aéreo", TModeloCTe::moCTe, "<cInfManu>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdAereo;
       TAereo& a = c.infCTeNorm.aereo;
       a.nMinu = 123456789;
       a.nOCA = "12345678901";
       a.dPrevAereo = EncodeDate(2024, 1, 20);
       a.tarifa.CL = "G";
       a.tarifa.cTar = "1";
       a.tarifa.vTar = Currency::FromDouble(10.5);
       a.natCarga.xDime = "1X2X3";
       a.natCarga.cInfManu.New()->cInfManu = TpInfManu::imDUD;
       a.natCarga.cInfManu.New()->cInfManu = TpInfManu::imOUTRO;
       TPeriCollectionItem& p = *a.peri.New();
       p.nONU = "1234";
       p.qTotEmb = "2 CAIXAS";
       p.qTotProd = "10";
       p.uniAP = TpUniMed::umLitros;
     }},
    {"aquaviário", TModeloCTe::moCTe, "<detCont>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdAquaviario;
       TAquav& a = c.infCTeNorm.aquav;
       a.vPrest = Currency::FromDouble(50);
       a.vAFRMM = Currency::FromDouble(5);
       a.xNavio = "NAVIO";
       a.balsa.New()->xBalsa = "BALSA1";
       a.nViag = "9";
       a.direc = TvkteDirecao::drSul;
       a.irin = "IRIN1";
       a.tpNav = TTipoNavegacao::tnCabotagem;
       TdetContCollectionItem& d = *a.detCont.New();
       d.nCont = "CONT1";
       d.lacre.New()->nLacre = "LAC";
       TInfNFeAquavCollectionItem& nfe = *d.infDoc.infNFe.New();
       nfe.chave = "35240511222333000181550010000001231000001236";
       nfe.unidRat = 2;
     }},
    {"ferroviário", TModeloCTe::moCTe, "<ferroEnv>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdFerroviario;
       TFerrov& f = c.infCTeNorm.ferrov;
       f.tpTraf = TvkteTipoTrafego::ttMutuo;
       f.trafMut.respFat = TvkteTrafegoMutuo::tmDestino;
       f.trafMut.ferrEmi = TvkteTrafegoMutuo::tmOrigem;
       f.trafMut.vFrete = Currency::FromDouble(30);
       f.trafMut.chCTeFerroOrigem = "35240511222333000181570010000001231000001236";
       f.fluxo = "FLUXO1";
       TFerroEnvCollectionItem& e = *f.ferroEnv.New();
       e.CNPJ = "11222333000181";
       e.cInt = "7";
       e.IE = "111222333444";
       e.xNome = "FERROVIA";
       e.enderFerro.xLgr = "RUA F";
       e.enderFerro.cMun = 3550308;
       e.enderFerro.xMun = "SAO PAULO";
       e.enderFerro.UF = "SP";
     }},
    {"dutoviário", TModeloCTe::moCTe, "<duto>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdDutoviario;
       TDuto& d = c.infCTeNorm.duto;
       d.vTar = Currency::FromDouble(1.1234);
       d.dIni = EncodeDate(2024, 1, 1);
       d.dFim = EncodeDate(2024, 1, 31);
       d.classDuto = TclassDuto::tcdGasoduto;
       d.tpContratacao = TtpContratacao::tcPontaPonto;
       d.codPontoEntrada = "E1";
       d.codPontoSaida = "S1";
       d.nContrato = "C1";
     }},
    {"multimodal", TModeloCTe::moCTe, "<multimodal>",
     [](TCTe& c) {
       Normal(c);
       c.ide.modal = TModal::mdMultimodal;
       TMultimodal& m = c.infCTeNorm.multimodal;
       m.COTM = "COTM1";
       m.indNegociavel = TvknindNegociavel::inNegociavel;
       m.xSeg = "SEGURADORA";
       m.CNPJ = "11222333000181";
       m.nApol = "AP1";
       m.nAver = "AV1";
     }},
    {"substituto", TModeloCTe::moCTe, "<infCteSub>",
     [](TCTe& c) {
       Normal(c);
       c.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
       c.infCTeNorm.rodo.RNTRC = "12345678";
       c.infCTeNorm.infCteSub.chCte = "35240511222333000181570010000001231000001236";
       c.infCTeNorm.infCteSub.indAlteraToma = TIndicador::tiSim;
     }},
    {"complementar", TModeloCTe::moCTe, "<infCteComp>",
     [](TCTe& c) {
       Partes(c);
       c.ide.tpCTe = TvkteTipoCTe::tcComplemento;
       c.infCteCompLista.New()->chCTe = "35240511222333000181570010000001231000001236";
       c.infCteCompLista.New()->chCTe = "35240511222333000181570010000001241000001241";
     }},
    {"IBS/CBS", TModeloCTe::moCTe, "<IBSCBS>",
     [](TCTe& c) {
       Normal(c);
       c.infCTeNorm.rodo.RNTRC = "12345678";
       TIBSCBS& t = c.imp.IBSCBS;
       t.CST = TCSTIBSCBS::cst000;
       t.cClassTrib = "000001";
       t.gIBSCBS.vBC = 100;
       t.gIBSCBS.gIBSUF.pIBSUF = 0.1;
       t.gIBSCBS.gIBSUF.vIBSUF = 0.1;
       t.gIBSCBS.gIBSMun.pIBSMun = 0.05;
       t.gIBSCBS.gIBSMun.vIBSMun = 0.05;
       t.gIBSCBS.vIBS = 0.15;
       t.gIBSCBS.gCBS.pCBS = 0.9;
       t.gIBSCBS.gCBS.vCBS = 0.9;
     }},
    {"CT-e OS", TModeloCTe::moCTeOS, "<rodoOS>",
     [](TCTe& c) {
       c.ide.mod = 67;
       c.ide.modal = TModal::mdRodoviario;
       c.toma.CNPJCPF = "11222333000181";
       c.toma.IE = "111222333444";
       c.toma.xNome = "TOMADOR";
       c.toma.enderToma.xLgr = "RUA T";
       c.toma.enderToma.nro = "3";
       c.toma.enderToma.xBairro = "B";
       c.toma.enderToma.cMun = 3550308;
       c.toma.enderToma.xMun = "SAO PAULO";
       c.toma.enderToma.UF = "SP";
       c.infCTeNorm.infServico.qCarga = Currency::FromDouble(3);
       TSegCollectionItem& s = *c.infCTeNorm.seg.New();
       s.respSeg = TvkteRspSeg::rsEmitenteCTe;
       s.xSeg = "SEGURADORA";
       TRodoOS& r = c.infCTeNorm.rodoOS;
       r.TAF = "123456789012";
       r.veic.placa = "ABC1234";
       r.veic.UF = "SP";
       r.veic.prop.CNPJCPF = "12345678909";
       r.veic.prop.TAF = "123456789012";
       r.veic.prop.xNome = "DONO";
       r.veic.prop.UF = "SP";
       r.veic.prop.tpProp = TtpProp::tpOutros;
       r.infFretamento.tpFretamento = TtpFretamento::tfEventual;
       r.infFretamento.dhViagem = EncodeDateTime(2024, 2, 2, 8, 0, 0, 0);
     }},
    {"GTV-e", TModeloCTe::moGTVe, "<detGTV>",
     [](TCTe& c) {
       Partes(c);
       c.ide.mod = 64;
       c.ide.tpCTe = TvkteTipoCTe::tcGTVe;
       c.ide.dhSaidaOrig = EncodeDateTime(2024, 1, 16, 8, 0, 0, 0);
       c.ide.dhChegadaDest = EncodeDateTime(2024, 1, 16, 18, 0, 0, 0);
       c.origem.xLgr = "RUA O";
       c.origem.nro = "1";
       c.origem.xBairro = "B";
       c.origem.cMun = 3550308;
       c.origem.xMun = "SAO PAULO";
       c.origem.UF = "SP";
       c.destino.xLgr = "RUA X";
       c.destino.nro = "2";
       c.destino.xBairro = "C";
       c.destino.cMun = 3304557;
       c.destino.xMun = "RIO DE JANEIRO";
       c.destino.UF = "RJ";
       c.detGTV.qCarga = 2.5;
       TinfEspecieCollectionItem& e = *c.detGTV.infEspecie.New();
       e.tpEspecie = TEspecie::teMoeda;
       e.vEspecie = 1000;
       e.tpNumerario = TtpNumerario::tnEstrangeiro;
       e.xMoedaEstr = "DOLAR";
       TinfVeiculoCollectionItem& v = *c.detGTV.infVeiculo.New();
       v.placa = "ABC1234";
       v.UF = "SP";
     }},
    {"simplificado", TModeloCTe::moCTeSimp, "<det ",
     [](TCTe& c) {
       c.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
       c.toma.toma = TvkteTomador::tmDestinatario;
       c.toma.CNPJCPF = "11222333000181";
       c.toma.IE = "111222333444";
       c.toma.xNome = "TOMADOR";
       c.toma.enderToma.xLgr = "RUA T";
       c.toma.enderToma.nro = "3";
       c.toma.enderToma.xBairro = "B";
       c.toma.enderToma.cMun = 3550308;
       c.toma.enderToma.xMun = "SAO PAULO";
       c.toma.enderToma.UF = "SP";
       Carga(c.infCarga);
       TdetCollectionItem& d = *c.det.New();
       d.cMunIni = 3550308;
       d.xMunIni = "SAO PAULO";
       d.cMunFim = 3304557;
       d.xMunFim = "RIO DE JANEIRO";
       d.vPrest = Currency::FromDouble(100);
       d.vRec = Currency::FromDouble(100);
       TCompCollectionItem& comp = *d.Comp.New();
       comp.xNome = "FRETE";
       comp.vComp = Currency::FromDouble(100);
       d.infNFe.New()->chave = "35240511222333000181550010000001231000001236";
       c.infModal.rodo.RNTRC = "12345678";
       c.total.vTPrest = Currency::FromDouble(100);
       c.total.vTRec = Currency::FromDouble(100);
       c.imp.ICMS.CST = VozuDFeConversao::TCSTIcms::cst00;
       c.imp.ICMS.ICMS00.CST = VozuDFeConversao::TCSTIcms::cst00;
     }},
    {"rodoviário 3.00", TModeloCTe::moCTe, "<rodo>",
     [](TCTe& c) {
       Normal(c);
       c.infCte.versao = 3.00;
       c.infCTeNorm.rodo.RNTRC = "12345678";
       TInfNFCollectionItem& nf = *c.infCTeNorm.infDoc.infNF.New();
       nf.mod = TvkteModeloNF::moNFProdutor;
       nf.serie = "1";
       nf.nDoc = "123";
       nf.dEmi = EncodeDate(2024, 1, 2);
       nf.vNF = Currency::FromDouble(10);
       nf.nCFOP = 5102;
     },
     TVersaoCTe::ve300},
};

class CTeIdaEVoltaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CTeIdaEVoltaTest, EscritoLidoEEscritoDeNovo) {
  FusoDoEstado fuso;
  const Caso& c = GetParam();
  TCTe original;
  Preencher(original);
  c.preencher(original);
  const std::string xml = Escrever(original, c.modelo, c.versao);
  ASSERT_NE(xml.find(c.marca), std::string::npos) << xml.substr(0, 3000);
  TCTe lido;
  // The taker's role of "toma" is not read: the simplified CT-e writes it
  // from the model, which keeps it.
  lido.toma.toma = original.toma.toma;
  TCTeXmlReader leitor(&lido);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
  const std::string denovo = Escrever(lido, c.modelo, c.versao);
  size_t i = 0;
  while (i < xml.size() && i < denovo.size() && xml[i] == denovo[i]) ++i;
  EXPECT_EQ(denovo, xml) << "differ at " << i << ": [" << xml.substr(i > 80 ? i - 80 : 0, 200) << "] vs ["
                         << denovo.substr(i > 80 ? i - 80 : 0, 200) << "]";
}

INSTANTIATE_TEST_SUITE_P(TiposEModais, CTeIdaEVoltaTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
}  // namespace vero::documents::cte
