#pragma once
// The MDF-e writer tests' fixture: a road manifest of São Paulo in layout
// 3.00 with every group filled, the other modals' groups, xmllint over a
// written document or over its modal group, and the States' clock for the
// offsets.

#include <string>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe::testes {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

inline const std::string kXsd = std::string(VERO_TESTDATA_DIR) + "/xsd-mdfe/";
inline const std::string kPL300a = kXsd + "nfephp-org+sped-mdfe/schemes/PL_MDFe_300a/";
inline const std::string kPL300b = kXsd + "wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03/";
inline const std::string kPL100 = kXsd + "nfephp-org+sped-mdfe/schemes/PL_MDFe_100a_NT032015/";

using vero::documents::testes::FusoDoEstado;

// A valid key of another document of São Paulo.
inline std::string ChaveDe(int modelo, int numero) {
  return MontarChaveAcesso(35, EncodeDate(2024, 1, 10), "11222333000181", 1, numero, 1, 10203040, modelo);
}

inline void UnidadeTransporte(TinfUnidTranspCTeCollection& lista) {
  TinfUnidTranspCollectionItem* u = lista.New();
  u->tpUnidTransp = TUnidTransp::utRodoReboque;
  u->idUnidTransp = "ABC1D23";
  u->lacUnidTransp.New()->nLacre = "L1";
  TinfUnidCargaCollectionItem* c = u->infUnidCarga.New();
  c->tpUnidCarga = TUnidCarga::ucPallet;
  c->idUnidCarga = "PALETE1";
  c->lacUnidCarga.New()->nLacre = "L2";
  c->qtdRat = 1.5;
  u->qtdRat = 2;
}

// The road manifest of a carrier, layout 3.00, with every group filled.
inline void Preencher(TMDFe& m) {
  m.infMDFe.versao = 3.00;
  TIde& ide = m.ide;
  ide.cUF = 35;
  ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ide.tpEmit = TTpEmitenteMDFe::teTransportadora;
  ide.tpTransp = TTransportadorMDFe::ttETC;
  ide.mod = "58";
  ide.serie = 1;
  ide.nMDF = 123;
  ide.cMDF = 12345678;
  ide.modal = TModalMDFe::moRodoviario;
  ide.dhEmi = EncodeDateTime(2024, 1, 15, 10, 30, 0, 0);
  ide.tpEmis = TVozuTipoEmissao::teNormal;
  ide.procEmi = TVozuProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = "1.0";
  ide.UFIni = "SP";
  ide.UFFim = "RJ";
  TinfMunCarregaCollectionItem* carrega = ide.infMunCarrega.New();
  carrega->cMunCarrega = 3550308;
  carrega->xMunCarrega = "SAO PAULO";
  ide.infPercurso.New()->UFPer = "MG";
  ide.dhIniViagem = EncodeDateTime(2024, 1, 15, 12, 0, 0, 0);
  ide.indCanalVerde = TIndicador::tiSim;

  m.emit.CNPJCPF = "11222333000181";
  m.emit.IE = "111.222.333.444";
  m.emit.xNome = "TRANSPORTADORA TESTE";
  m.emit.xFant = "TRANSPORTES";
  TenderEmit& e = m.emit.enderEmit;
  e.xLgr = "RUA A";
  e.nro = "10";
  e.xCpl = "SALA 1";
  e.xBairro = "CENTRO";
  e.cMun = 3550308;
  e.xMun = "SAO PAULO";
  e.CEP = 1001000;
  e.UF = "SP";
  e.fone = "(11) 3333-4444";
  e.email = "mdfe@exemplo.com.br";

  Trodo& rodo = m.rodo;
  TinfANTT& antt = rodo.infANTT;
  antt.RNTRC = "12.345.678";
  TinfCIOTCollectionItem* ciot = antt.infCIOT.New();
  ciot->CIOT = "123456789012";
  ciot->CNPJCPF = "11222333000181";
  TdispCollectionItem* d = antt.valePed.disp.New();
  d->CNPJForn = "11222333000181";
  d->CNPJPg = "12345678909";
  d->nCompra = "999";
  d->vValePed = 45.9;
  d->tpValePed = TtpValePed::tvpTAG;
  antt.valePed.categCombVeic = TcategCombVeic::tcVeicCom2Eixos;
  TinfContratanteCollectionItem* contr = antt.infContratante.New();
  contr->xNome = "CONTRATANTE LTDA";
  contr->CNPJCPF = "11222333000181";
  contr->infContrato.NroContrato = "C-1";
  contr->infContrato.vContratoGlobal = 1000;
  TinfPagCollectionItem* pag = antt.infPag.New();
  pag->xNome = "RECEBEDOR";
  pag->CNPJCPF = "12345678909";
  TCompCollectionItem* comp = pag->Comp.New();
  comp->tpComp = TComp::tcFrete;
  comp->vComp = 900;
  pag->vContrato = 900;
  pag->indAltoDesemp = TIndicador::tiSim;
  pag->indPag = TIndPag::ipPrazo;
  pag->vAdiant = 100;
  pag->indAntecipaAdiant = TIndicador::tiSim;
  TInfPrazoCollectionItem* prazo = pag->infPrazo.New();
  prazo->nParcela = 1;
  prazo->dVenc = EncodeDate(2024, 2, 15);
  prazo->vParcela = 800;
  pag->tpAntecip = TtpAntecip::taPermiteAntecipar;
  pag->infBanc.PIX = "mdfe@exemplo.com.br";

  TveicTracao& v = rodo.veicTracao;
  v.cInt = "V1";
  v.placa = "ABC1234";
  v.RENAVAM = "123456789";
  v.tara = 8000;
  v.capKG = 20000;
  v.capM3 = 60;
  v.prop.CNPJCPF = "12345678909";
  v.prop.RNTRC = "87654321";
  v.prop.xNome = "PROPRIETARIO";
  v.prop.IE = "ISENTO";
  v.prop.UF = "SP";
  v.prop.tpProp = TtpProp::tpTACIndependente;
  TcondutorCollectionItem* cond = v.condutor.New();
  cond->xNome = "MOTORISTA";
  cond->CPF = "12345678909";
  v.tpRod = TTipoRodado::trCavaloMecanico;
  v.tpCar = TTipoCarroceria::tcFechada;
  v.UF = "SP";
  TveicReboqueCollectionItem* reb = rodo.veicReboque.New();
  reb->placa = "DEF5678";
  reb->tara = 5000;
  reb->capKG = 25000;
  reb->tpCar = TTipoCarroceria::tcAberta;
  reb->UF = "SP";
  rodo.codAgPorto = "AG1";
  rodo.lacRodo.New()->nLacre = "R1";

  TinfMunDescargaCollectionItem* mun = m.infDoc.infMunDescarga.New();
  mun->cMunDescarga = 3304557;
  mun->xMunDescarga = "RIO DE JANEIRO";
  TinfCTeCollectionItem* cte = mun->infCTe.New();
  cte->chCTe = ChaveDe(57, 1);
  cte->indReentrega = "1";
  UnidadeTransporte(cte->infUnidTransp);
  TPeriCollectionItem* peri = cte->peri.New();
  peri->nONU = "1203";
  peri->xNomeAE = "GASOLINA";
  peri->qTotProd = "1000 L";
  cte->indPrestacaoParcial = TIndicadorEx::tieSim;
  cte->infNFePrestParcial.New()->chNFe = ChaveDe(55, 2);

  TSegCollectionItem* seg = m.seg.New();
  seg->respSeg = TRspSegMDFe::rsTomadorServico;
  seg->CNPJCPF = "11222333000181";
  seg->xSeg = "SEGURADORA";
  seg->CNPJ = "11222333000181";
  seg->nApol = "AP1";
  seg->aver.New()->nAver = "AV1";

  m.prodPred.tpCarga = TCarga::tcCargaGeral;
  m.prodPred.xProd = "MERCADORIAS";
  m.prodPred.NCM = "84713012";
  m.prodPred.infLocalCarrega.CEP = 1001000;
  m.prodPred.infLocalDescarrega.latitude = -22.9;
  m.prodPred.infLocalDescarrega.longitude = -43.2;

  m.tot.qCTe = 1;
  m.tot.vCarga = 5000;
  m.tot.cUnid = TUnidMed::uKG;
  m.tot.qCarga = 1200.5;
  m.lacres.New()->nLacre = "M1";
  m.autXML.New()->CNPJCPF = "12345678909";
  m.infAdic.infCpl = "OBSERVACAO";
  m.infRespTec.CNPJ = "11222333000181";
  m.infRespTec.xContato = "SUPORTE";
  m.infRespTec.email = "suporte@exemplo.com.br";
  m.infRespTec.fone = "1133334444";

  m.signature.DigestValue = "AAAA";
  m.signature.SignatureValue = "AAAA";
  m.signature.X509Certificate = "AAAA";
}

inline void Aereo(TMDFe& m) {
  m.ide.modal = TModalMDFe::moAereo;
  m.aereo.nac = "PR";
  m.aereo.matr = "ABCD";
  m.aereo.nVoo = "AB1234";
  m.aereo.cAerEmb = "GRU";
  m.aereo.cAerDes = "GIG";
  m.aereo.dVoo = EncodeDate(2024, 1, 15);
  TinfEntregaParcial& p = m.infDoc.infMunDescarga.Items(0)->infCTe.Items(0)->infEntregaParcial;
  p.qtdTotal = 10;
  p.qtdParcial = 4;
}

inline void Aquaviario(TMDFe& m) {
  m.ide.modal = TModalMDFe::moAquaviario;
  Taquav& a = m.aquav;
  a.CNPJAgeNav = "11222333000181";
  a.irin = "IRIN1";
  a.tpEmb = "01";
  a.cEmbar = "E1";
  a.xEmbar = "NAVIO UM";
  a.nViag = "1";
  a.cPrtEmb = "BRSSZ";
  a.cPrtDest = "BRRIO";
  a.prtTrans = "ITAJAI";
  a.tpNav = TTipoNavegacao::tnCabotagem;
  TinfTermCarregCollectionItem* tc = a.infTermCarreg.New();
  tc->cTermCarreg = "T1";
  tc->xTermCarreg = "TERMINAL UM";
  TinfTermDescarregCollectionItem* td = a.infTermDescarreg.New();
  td->cTermDescarreg = "T2";
  td->xTermDescarreg = "TERMINAL DOIS";
  TinfEmbCombCollectionItem* ec = a.infEmbComb.New();
  ec->cEmbComb = "B1";
  ec->xBalsa = "BALSA UM";
  TinfUnidCargaVaziaCollectionItem* cv = a.infUnidCargaVazia.New();
  cv->idUnidCargaVazia = "C1";
  cv->tpUnidCargaVazia = TUnidCarga::ucContainer;
  TinfUnidTranspVaziaCollectionItem* tv = a.infUnidTranspVazia.New();
  tv->idUnidTranspVazia = "U1";
  tv->tpUnidTranspVazia = TUnidTransp::utRodoReboque;
  a.MMSI = "123456789";
  TinfMDFeTranspCollectionItem* t = m.infDoc.infMunDescarga.Items(0)->infMDFeTransp.New();
  t->chMDFe = ChaveDe(58, 3);
  t->indReentrega = "1";
  UnidadeTransporte(t->infUnidTransp);
}

inline void Ferroviario(TMDFe& m) {
  m.ide.modal = TModalMDFe::moFerroviario;
  Tferrov& f = m.ferrov;
  // The layout allows 1-10; the writer sizes it 14-14 and alerts.
  f.xPref = "PREF123456";
  f.dhTrem = EncodeDateTime(2024, 1, 15, 8, 0, 0, 0);
  f.xOri = "SPO";
  f.xDest = "RIO";
  f.qVag = 1;
  TvagCollectionItem* vag = f.vag.New();
  vag->pesoBC = 12.5;
  vag->pesoR = 12;
  vag->tpVag = "HFE";
  vag->serie = "ABC";
  vag->nVag = 1234;
  vag->nSeq = 1;
  vag->TU = 60;
}

// The writer's alerts, one a line.
inline std::string Alertas(const TMDFeXmlWriter& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas().Strings(i) + "\n";
  return r;
}

// xmllint over the whole document.
inline vero::testsupport::TToolResult ValidarDocumento(const vero::testsupport::TToolSandbox& caixa,
                                                       const std::string& xml, const std::string& esquema) {
  caixa.Write("doc.xml", xml);
  return caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' doc.xml 2>&1");
}

// xmllint over the one child of infModal, taken out by an independent
// parser, against the modal's own layout.
inline vero::testsupport::TToolResult ValidarModal(const vero::testsupport::TToolSandbox& caixa,
                                                   const std::string& xml, const std::string& esquema) {
  caixa.Write("doc.xml", xml);
  const char* script =
      "import xml.etree.ElementTree as ET\n"
      "ns='http://www.portalfiscal.inf.br/mdfe'\n"
      "ET.register_namespace('', ns)\n"
      "m=ET.parse('doc.xml').getroot().find('.//{%s}infModal' % ns)\n"
      "open('modal.xml','wb').write(ET.tostring(list(m)[0]))\n";
  const vero::testsupport::TToolResult extrai = caixa.Python(script);
  if (extrai.exitCode != 0) return extrai;
  return caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' modal.xml 2>&1");
}

}  // namespace vero::documents::mdfe::testes
