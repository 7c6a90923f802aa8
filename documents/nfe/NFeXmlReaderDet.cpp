// The NF-e reader's items: product, specific products and item taxes.

#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlReaderCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

using namespace leitura;
namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;

namespace {

// The variant elements of ICMS, in reading order: a later one overwrites.
constexpr std::string_view kVariantesICMS[] = {
    "ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",    "ICMS40",
    "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",    "ICMSSN101",
    "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart", "ICMSST",
};

const TCampoMoeda<TICMSUFDest> kICMSUFDest[] = {
    {"vBCUFDest", &TICMSUFDest::vBCUFDest},       {"vBCFCPUFDest", &TICMSUFDest::vBCFCPUFDest},
    {"pFCPUFDest", &TICMSUFDest::pFCPUFDest},     {"pICMSUFDest", &TICMSUFDest::pICMSUFDest},
    {"pICMSInter", &TICMSUFDest::pICMSInter},     {"pICMSInterPart", &TICMSUFDest::pICMSInterPart},
    {"vFCPUFDest", &TICMSUFDest::vFCPUFDest},     {"vICMSUFDest", &TICMSUFDest::vICMSUFDest},
    {"vICMSUFRemet", &TICMSUFDest::vICMSUFRemet},
};

const TCampoMoeda<TII> kII[] = {
    {"vBC", &TII::vBC}, {"vDespAdu", &TII::vDespAdu}, {"vII", &TII::vII}, {"vIOF", &TII::vIOF}};

template <typename T>
T TipoPorInteiro(T (*Conversor)(bool&, std::string_view), const TVozuXmlNode* Pai, std::string_view Tag) {
  // Read as a number: "01" and "1" are the same code.
  bool ok = false;
  return Conversor(ok, vero::rtl::IntToStr(Inteiro(Pai, Tag)));
}

}  // namespace

void TNFeXmlReader::LerDet(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDetCollectionItem& item = *nfe_->det.New();
  // Numbered by position; the nItem attribute is not trusted.
  item.prod.nItem = nfe_->det.Count();

  item.infAdProd = Texto(ANode, "infAdProd");
  LerProd(item, Filho(ANode, "prod"));
  LerImposto(item, Filho(ANode, "imposto"));
  if (const TVozuXmlNode* devol = Filho(ANode, "impostoDevol")) {
    item.pDevol = Moeda(devol, "pDevol");
    if (const TVozuXmlNode* ipi = Filho(devol, "IPI")) item.vIPIDevol = Moeda(ipi, "vIPIDevol");
  }
  LerObsItem(item, Filho(ANode, "obsItem"));
  item.vItem = Moeda(ANode, "vItem");
  LerDFeReferenciado(item, Filho(ANode, "DFeReferenciado"));
}

void TNFeXmlReader::LerProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TProd& p = Item.prod;
  const bool v4 = Versao() >= 4.0;

  p.cProd = Texto(ANode, "cProd");
  p.cEAN = Texto(ANode, "cEAN");
  p.cBarra = Texto(ANode, "cBarra");
  p.xProd = Texto(ANode, "xProd");
  p.NCM = Texto(ANode, "NCM");
  p.CEST = Texto(ANode, "CEST");
  if (v4) {
    p.indEscala = Codigo(convNFe::StrToIndEscala, ANode, "indEscala");
    p.CNPJFab = Texto(ANode, "CNPJFab");
    p.cBenef = Texto(ANode, "cBenef");
    for (const TVozuXmlNode* g : Filhos(ANode, "gCred")) {
      TCredPresumidoCollectionItem& cred = *p.gCred.New();
      cred.cCredPresumido = TextoLocal(g, "cCredPresumido");
      cred.pCredPresumido = DecimalLocal(g, "pCredPresumido", F::fcDecimal4);
      cred.vCredPresumido = DecimalLocal(g, "vCredPresumido");
    }
  }
  p.tpCredPresIBSZFM = convNFe::StrToTpCredPresIBSZFM(Texto(ANode, "tpCredPresIBSZFM"));
  p.EXTIPI = Texto(ANode, "EXTIPI");
  p.CFOP = Texto(ANode, "CFOP");
  p.uCom = Texto(ANode, "uCom");
  p.qCom = Moeda(ANode, "qCom", F::fcDecimal4);
  p.vUnCom = Decimal(ANode, "vUnCom", F::fcDecimal10);
  p.vProd = Moeda(ANode, "vProd");
  p.cEANTrib = Texto(ANode, "cEANTrib");
  p.cBarraTrib = Texto(ANode, "cBarraTrib");
  p.uTrib = Texto(ANode, "uTrib");
  p.qTrib = Moeda(ANode, "qTrib", F::fcDecimal4);
  p.vUnTrib = Decimal(ANode, "vUnTrib", F::fcDecimal10);
  p.vFrete = Moeda(ANode, "vFrete");
  p.vSeg = Moeda(ANode, "vSeg");
  p.vDesc = Moeda(ANode, "vDesc");
  p.vOutro = Moeda(ANode, "vOutro");
  p.indTot = Codigo(convNFe::StrToIndTot, ANode, "indTot");
  p.xPed = Texto(ANode, "xPed");
  p.nItemPed = Texto(ANode, "nItemPed");
  p.nRECOPI = Texto(ANode, "nRECOPI");
  p.nFCI = Texto(ANode, "nFCI");
  p.indBemMovelUsado = Codigo(conv::StrToIndicadorExFlag, ANode, "indBemMovelUsado");

  for (const TVozuXmlNode* nve : Filhos(ANode, "NVE")) p.NVE.New()->NVE = LerConteudoTag(nve, F::fcTexto).AsString();

  p.DI.Clear();
  for (const TVozuXmlNode* di : Filhos(ANode, "DI")) LerDI(Item, di);
  p.detExport.Clear();
  for (const TVozuXmlNode* e : Filhos(ANode, "detExport")) LerDetExport(Item, e);
  p.rastro.Clear();
  for (const TVozuXmlNode* r : Filhos(ANode, "rastro")) LerRastro(Item, r);
  LerVeicProd(Item, Filho(ANode, "veicProd"));
  p.med.Clear();
  for (const TVozuXmlNode* m : Filhos(ANode, "med")) LerMed(Item, m);
  p.arma.Clear();
  for (const TVozuXmlNode* a : Filhos(ANode, "arma")) LerArma(Item, a);
  LerComb(Item, Filho(ANode, "comb"));
}

void TNFeXmlReader::LerDI(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDICollectionItem& di = *Item.prod.DI.New();
  di.nDI = Texto(ANode, "nDI");
  di.dDI = Data(ANode, "dDI");
  di.xLocDesemb = Texto(ANode, "xLocDesemb");
  di.UFDesemb = Texto(ANode, "UFDesemb");
  di.dDesemb = Data(ANode, "dDesemb");
  di.tpViaTransp = TipoPorInteiro(convNFe::StrToTipoViaTransp, ANode, "tpViaTransp");
  di.vAFRMM = Moeda(ANode, "vAFRMM");
  di.tpIntermedio = TipoPorInteiro(convNFe::StrToTipoIntermedio, ANode, "tpIntermedio");
  di.CNPJCPF = LerCNPJCPFNode(ANode);
  di.UFTerceiro = Texto(ANode, "UFTerceiro");
  di.cExportador = Texto(ANode, "cExportador");

  di.adi.Clear();
  for (const TVozuXmlNode* a : Filhos(ANode, "adi")) {
    TAdiCollectionItem& adi = *di.adi.New();
    adi.nAdicao = Inteiro(a, "nAdicao");
    adi.nSeqAdic = Inteiro(a, "nSeqAdic");
    adi.cFabricante = Texto(a, "cFabricante");
    adi.vDescDI = Moeda(a, "vDescDI");
    adi.nDraw = Texto(a, "nDraw");
  }
}

void TNFeXmlReader::LerDetExport(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TdetExportCollectionItem& e = *Item.prod.detExport.New();
  e.nDraw = Texto(ANode, "nDraw");
  if (const TVozuXmlNode* ind = Filho(ANode, "exportInd")) {
    e.nRE = Texto(ind, "nRE");
    e.chNFe = Texto(ind, "chNFe");
    e.qExport = Moeda(ind, "qExport", F::fcDecimal4);
  }
}

void TNFeXmlReader::LerRastro(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TRastroCollectionItem& r = *Item.prod.rastro.New();
  r.nLote = Texto(ANode, "nLote");
  r.qLote = Moeda(ANode, "qLote", F::fcDecimal3);
  r.dFab = Data(ANode, "dFab");
  r.dVal = Data(ANode, "dVal");
  r.cAgreg = Texto(ANode, "cAgreg");
}

void TNFeXmlReader::LerVeicProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TveicProd& v = Item.prod.veicProd;
  v.tpOp = Codigo(convNFe::StrToTipoOperacao, ANode, "tpOp");
  v.chassi = Texto(ANode, "chassi");
  v.cCor = Texto(ANode, "cCor");
  v.xCor = Texto(ANode, "xCor");
  v.pot = Texto(ANode, "pot");
  v.cilin = Texto(ANode, "cilin");
  v.pesoL = Texto(ANode, "pesoL");
  v.pesoB = Texto(ANode, "pesoB");
  v.nSerie = Texto(ANode, "nSerie");
  v.tpComb = Texto(ANode, "tpComb");
  v.nMotor = Texto(ANode, "nMotor");
  v.CMT = Texto(ANode, "CMT");
  v.dist = Texto(ANode, "dist");
  v.anoMod = Inteiro(ANode, "anoMod");
  v.anoFab = Inteiro(ANode, "anoFab");
  v.tpPint = Texto(ANode, "tpPint");
  v.tpVeic = Inteiro(ANode, "tpVeic");
  v.espVeic = Inteiro(ANode, "espVeic");
  v.VIN = Texto(ANode, "VIN");
  v.condVeic = Codigo(convNFe::StrToCondicaoVeiculo, ANode, "condVeic");
  v.cMod = Texto(ANode, "cMod");
  v.cCorDENATRAN = Texto(ANode, "cCorDENATRAN");
  v.lota = Inteiro(ANode, "lota");
  v.tpRest = Inteiro(ANode, "tpRest");
}

void TNFeXmlReader::LerMed(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TMedCollectionItem& m = *Item.prod.med.New();
  m.cProdANVISA = Texto(ANode, "cProdANVISA");
  m.xMotivoIsencao = Texto(ANode, "xMotivoIsencao");
  m.nLote = Texto(ANode, "nLote");
  m.qLote = Moeda(ANode, "qLote", F::fcDecimal3);
  m.dFab = Data(ANode, "dFab");
  m.dVal = Data(ANode, "dVal");
  m.vPMC = Moeda(ANode, "vPMC");
}

void TNFeXmlReader::LerArma(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TArmaCollectionItem& a = *Item.prod.arma.New();
  a.tpArma = Codigo(convNFe::StrToTipoArma, ANode, "tpArma");
  a.nSerie = Texto(ANode, "nSerie");
  a.nCano = Texto(ANode, "nCano");
  a.descr = Texto(ANode, "descr");
}

void TNFeXmlReader::LerComb(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TComb& c = Item.prod.comb;
  c.cProdANP = Inteiro(ANode, "cProdANP");
  c.pMixGN = Moeda(ANode, "pMixGN", F::fcDecimal4);
  c.descANP = Texto(ANode, "descANP");
  c.pGLP = Moeda(ANode, "pGLP", F::fcDecimal4);
  c.pGNn = Moeda(ANode, "pGNn", F::fcDecimal4);
  c.pGNi = Moeda(ANode, "pGNi", F::fcDecimal4);
  c.vPart = Moeda(ANode, "vPart");
  c.CODIF = Texto(ANode, "CODIF");
  c.qTemp = Moeda(ANode, "qTemp", F::fcDecimal4);
  c.UFCons = Texto(ANode, "UFCons");
  // The lower-case spelling some issuers use at the fuel group's level.
  c.ICMSCons.UFCons = Texto(ANode, "UFcons");
  if (const TVozuXmlNode* cide = Filho(ANode, "CIDE")) {
    c.CIDE.qBCProd = Moeda(cide, "qBCProd", F::fcDecimal4);
    c.CIDE.vAliqProd = Moeda(cide, "vAliqProd", F::fcDecimal4);
    c.CIDE.vCIDE = Moeda(cide, "vCIDE");
  }
  if (const TVozuXmlNode* enc = Filho(ANode, "encerrante")) {
    c.encerrante.nBico = Inteiro(enc, "nBico");
    c.encerrante.nBomba = Inteiro(enc, "nBomba");
    c.encerrante.nTanque = Inteiro(enc, "nTanque");
    c.encerrante.vEncIni = Moeda(enc, "vEncIni", F::fcDecimal3);
    c.encerrante.vEncFin = Moeda(enc, "vEncFin", F::fcDecimal3);
  }
  c.pBio = Moeda(ANode, "pBio", F::fcDecimal4);
  for (const TVozuXmlNode* o : Filhos(ANode, "origComb")) {
    TorigCombCollectionItem& orig = *c.origComb.New();
    orig.indImport = Codigo(convNFe::StrToindImport, o, "indImport");
    orig.cUFOrig = Inteiro(o, "cUFOrig");
    orig.pOrig = Moeda(o, "pOrig", F::fcDecimal4);
  }
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSComb")) {
    c.ICMSComb.vBCICMS = Moeda(n, "vBCICMS");
    c.ICMSComb.vICMS = Moeda(n, "vICMS");
    c.ICMSComb.vBCICMSST = Moeda(n, "vBCICMSST");
    c.ICMSComb.vICMSST = Moeda(n, "vICMSST");
  }
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSInter")) {
    c.ICMSInter.vBCICMSSTDest = Moeda(n, "vBCICMSSTDest");
    c.ICMSInter.vICMSSTDest = Moeda(n, "vICMSSTDest");
  }
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSCons")) {
    c.ICMSCons.vBCICMSSTCons = Moeda(n, "vBCICMSSTCons");
    c.ICMSCons.vICMSSTCons = Moeda(n, "vICMSSTCons");
    c.ICMSCons.UFCons = Texto(n, "UFCons");
  }
}

void TNFeXmlReader::LerImposto(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TImposto& imp = Item.imposto;
  imp.vTotTrib = Moeda(ANode, "vTotTrib");

  if (const TVozuXmlNode* icms = Filho(ANode, "ICMS")) {
    for (std::string_view variante : kVariantesICMS) LerICMS(imp.ICMS, icms, variante);
    // The sharing and pass-on situations have no codes of their own: the
    // variant element tells them apart.
    using VozuDFeConversao::TCSTIcms;
    TCSTIcms& cst = imp.ICMS.CST;
    if (FilhoLocal(icms, "ICMSPart") != nullptr) {
      if (cst == TCSTIcms::cst10) cst = TCSTIcms::cstPart10;
      else if (cst == TCSTIcms::cst90) cst = TCSTIcms::cstPart90;
    } else if (FilhoLocal(icms, "ICMSST") != nullptr) {
      if (cst == TCSTIcms::cst41) cst = TCSTIcms::cstRep41;
      else if (cst == TCSTIcms::cst60) cst = TCSTIcms::cstRep60;
    }
  }

  if (const TVozuXmlNode* n = Filho(ANode, "ICMSUFDest")) LerMoedas(imp.ICMSUFDest, n, kICMSUFDest);

  if (const TVozuXmlNode* ipi = Filho(ANode, "IPI")) {
    TIPI& i = imp.IPI;
    i.clEnq = Texto(ipi, "clEnq");
    i.CNPJProd = Texto(ipi, "CNPJProd");
    i.cSelo = Texto(ipi, "cSelo");
    i.qSelo = Inteiro(ipi, "qSelo");
    i.cEnq = Texto(ipi, "cEnq");
    // Without a CST the untaxed situation of the note's direction.
    if (nfe_->ide.tpNF == VozuDFeConversao::TTipoNFe::tnEntrada) i.CST = TvknCSTIpi::ipi53;
    else i.CST = TvknCSTIpi::ipi03;
    if (const TVozuXmlNode* trib = Filho(ipi, "IPITrib")) {
      i.CST = Codigo(convNFe::StrToCSTIPI, trib, "CST");
      i.vBC = Moeda(trib, "vBC");
      i.qUnid = Moeda(trib, "qUnid", F::fcDecimal4);
      i.vUnid = Moeda(trib, "vUnid", F::fcDecimal4);
      i.pIPI = Moeda(trib, "pIPI");
      i.vIPI = Moeda(trib, "vIPI");
    }
    if (const TVozuXmlNode* nt = Filho(ipi, "IPINT")) i.CST = Codigo(convNFe::StrToCSTIPI, nt, "CST");
  }

  if (const TVozuXmlNode* n = Filho(ANode, "II")) LerMoedas(imp.II, n, kII);

  if (const TVozuXmlNode* pis = Filho(ANode, "PIS")) {
    TPIS& p = imp.PIS;
    if (const TVozuXmlNode* g = Filho(pis, "PISAliq")) {
      p.CST = Codigo(conv::StrToPISCST, g, "CST");
      p.vBC = Moeda(g, "vBC");
      p.pPIS = Moeda(g, "pPIS");
      p.vPIS = Moeda(g, "vPIS");
    }
    if (const TVozuXmlNode* g = Filho(pis, "PISQtde")) {
      p.CST = Codigo(conv::StrToPISCST, g, "CST");
      p.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
      p.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
      p.vPIS = Moeda(g, "vPIS");
    }
    if (const TVozuXmlNode* g = Filho(pis, "PISNT")) p.CST = Codigo(conv::StrToPISCST, g, "CST");
    if (const TVozuXmlNode* g = Filho(pis, "PISOutr")) {
      p.CST = Codigo(conv::StrToPISCST, g, "CST");
      p.vBC = Moeda(g, "vBC");
      p.pPIS = Moeda(g, "pPIS");
      p.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
      p.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
      p.vPIS = Moeda(g, "vPIS");
    }
  }

  if (const TVozuXmlNode* g = Filho(ANode, "PISST")) {
    TPISST& p = imp.PISST;
    p.vBC = Moeda(g, "vBC");
    p.pPIS = Moeda(g, "pPIS");
    p.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
    p.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
    p.vPIS = Moeda(g, "vPIS");
    p.indSomaPISST = Codigo(convNFe::StrToIndSomaPISST, g, "indSomaPISST");
  }

  if (const TVozuXmlNode* cofins = Filho(ANode, "COFINS")) {
    TCOFINS& c = imp.COFINS;
    if (const TVozuXmlNode* g = Filho(cofins, "COFINSAliq")) {
      c.CST = Codigo(conv::StrToCOFINSCST, g, "CST");
      c.vBC = Moeda(g, "vBC");
      c.pCOFINS = Moeda(g, "pCOFINS");
      c.vCOFINS = Moeda(g, "vCOFINS");
    }
    if (const TVozuXmlNode* g = Filho(cofins, "COFINSQtde")) {
      c.CST = Codigo(conv::StrToCOFINSCST, g, "CST");
      c.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
      c.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
      c.vCOFINS = Moeda(g, "vCOFINS");
    }
    if (const TVozuXmlNode* g = Filho(cofins, "COFINSNT")) c.CST = Codigo(conv::StrToCOFINSCST, g, "CST");
    if (const TVozuXmlNode* g = Filho(cofins, "COFINSOutr")) {
      c.CST = Codigo(conv::StrToCOFINSCST, g, "CST");
      c.vBC = Moeda(g, "vBC");
      c.pCOFINS = Moeda(g, "pCOFINS");
      c.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
      c.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
      c.vCOFINS = Moeda(g, "vCOFINS");
    }
  }

  if (const TVozuXmlNode* g = Filho(ANode, "COFINSST")) {
    TCOFINSST& c = imp.COFINSST;
    c.vBC = Moeda(g, "vBC");
    c.pCOFINS = Moeda(g, "pCOFINS");
    c.qBCProd = Moeda(g, "qBCProd", F::fcDecimal4);
    c.vAliqProd = Moeda(g, "vAliqProd", F::fcDecimal4);
    c.vCOFINS = Moeda(g, "vCOFINS");
    c.indSomaCOFINSST = Codigo(convNFe::StrToIndSomaCOFINSST, g, "indSomaCOFINSST");
  }

  if (const TVozuXmlNode* g = Filho(ANode, "ISSQN")) {
    TISSQN& s = imp.ISSQN;
    s.vBC = Moeda(g, "vBC");
    s.vAliq = Moeda(g, "vAliq");
    s.vISSQN = Moeda(g, "vISSQN");
    s.cMunFG = Inteiro(g, "cMunFG");
    s.cListServ = Texto(g, "cListServ");
    s.cSitTrib = Codigo(convNFe::StrToISSQNcSitTrib, g, "cSitTrib");
    s.vDeducao = Moeda(g, "vDeducao");
    s.vOutro = Moeda(g, "vOutro");
    s.vDescIncond = Moeda(g, "vDescIncond");
    s.vDescCond = Moeda(g, "vDescCond");
    s.vISSRet = Moeda(g, "vISSRet");
    s.indISS = Codigo(convNFe::StrToIndISS, g, "indISS");
    s.cServico = Texto(g, "cServico");
    s.cMun = Inteiro(g, "cMun");
    s.cPais = Inteiro(g, "cPais");
    s.nProcesso = Texto(g, "nProcesso");
    s.indIncentivo = Codigo(conv::StrToIndIncentivo, g, "indIncentivo");
  }

  LerIS(imp.IS, Filho(ANode, "IS"));
  LerIBSCBS(imp.IBSCBS, Filho(ANode, "IBSCBS"));
}

void TNFeXmlReader::LerICMS(TICMS& ICMS, const TVozuXmlNode* AICMS, std::string_view Variante) {
  const TVozuXmlNode* n = Filho(AICMS, Variante);
  if (n == nullptr) return;
  const TmotRedAdRem motivo = ICMS.motRedAdRem;
  LerCampos(ICMS, n, campos::kICMS);
  // The reason only means something with a reduction.
  if (ICMS.pRedAdRem == vero::rtl::Currency()) ICMS.motRedAdRem = motivo;
}

void TNFeXmlReader::LerIS(TgIS& IS, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  IS.CSTIS = Texto(ANode, "CSTIS");
  IS.cClassTribIS = Texto(ANode, "cClassTribIS");
  IS.vBCIS = Decimal(ANode, "vBCIS");
  IS.pIS = Decimal(ANode, "pIS");
  IS.pISEspec = Decimal(ANode, "pISEspec");
  IS.uTrib = Texto(ANode, "uTrib");
  IS.qTrib = Decimal(ANode, "qTrib", F::fcDecimal4);
  IS.vIS = Decimal(ANode, "vIS");
}

void TNFeXmlReader::LerObsItem(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  auto ler = [](TobsItem& obs, const TVozuXmlNode* n) {
    if (n == nullptr) return;
    if (const TVozuXmlAttribute* campo = n->Attributes().Find("xCampo")) obs.xCampo = campo->Content();
    obs.xTexto = Texto(n, "xTexto");
  };
  ler(Item.obsCont, Filho(ANode, "obsCont"));
  ler(Item.obsFisco, Filho(ANode, "obsFisco"));
}

void TNFeXmlReader::LerDFeReferenciado(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Item.DFeReferenciado.chaveAcesso = Texto(ANode, "chaveAcesso");
  Item.DFeReferenciado.nItem = Inteiro(ANode, "nItem");
}

}  // namespace vero::documents::nfe
