#pragma once
// Whole notes built in code for the tests and benchmarks: a sale with its
// items, totals, transport and payment kept in step, and the changes that
// turn it into each kind of operation.

#include <functional>
#include <string>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "documents/tests/nfe/EscritaTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::testes {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

inline Currency Valor(double v) { return Currency::FromDouble(v); }


// One goods item of 2 × 50.00 with ICMS 18 %, IPI 10 % (model 55), PIS and
// COFINS; the note's totals are kept in step.
inline void AdicionarItem(TNFe& nfe, const std::string& codigo, const std::string& cfop = "5102") {
  TDetCollectionItem& det = *nfe.det.New();
  TProd& p = det.prod;
  p.nItem = nfe.det.Count();
  p.cProd = codigo;
  // Layouts before 4.00 have no "SEM GTIN": the barcode is left empty.
  const bool semGTIN = nfe.infNFe.versao >= 4.00;
  p.cEAN = semGTIN ? "SEM GTIN" : "";
  p.xProd = "PRODUTO " + codigo;
  p.NCM = "94036000";
  p.CFOP = cfop;
  p.uCom = "UN";
  p.qCom = Valor(2);
  p.vUnCom = 50;
  p.vProd = Valor(100);
  p.cEANTrib = semGTIN ? "SEM GTIN" : "";
  p.uTrib = "UN";
  p.qTrib = Valor(2);
  p.vUnTrib = 50;
  p.indTot = TvknIndicadorTotal::itSomaTotalNFe;

  TImposto& imp = det.imposto;
  imp.vTotTrib = Valor(30);
  TICMSTot& tot = nfe.total.ICMSTot;
  if (nfe.emit.CRT == TvknCRT::crtRegimeNormal) {
    imp.ICMS.CST = TCSTIcms::cst00;
    imp.ICMS.modBC = TvknModalidadeBCIcms::dbiValorOperacao;
    imp.ICMS.vBC = Valor(100);
    imp.ICMS.pICMS = Valor(18);
    imp.ICMS.vICMS = Valor(18);
    tot.vBC = tot.vBC + Valor(100);
    tot.vICMS = tot.vICMS + Valor(18);
  } else {
    imp.ICMS.CSOSN = TCSOSNIcms::csosn102;
  }
  if (nfe.ide.mod == 55) {
    imp.IPI.cEnq = "999";
    imp.IPI.CST = TvknCSTIpi::ipi50;
    imp.IPI.vBC = Valor(100);
    imp.IPI.pIPI = Valor(10);
    imp.IPI.vIPI = Valor(10);
    tot.vIPI = tot.vIPI + Valor(10);
  }
  imp.PIS.CST = TCSTPis::pis01;
  imp.PIS.vBC = Valor(100);
  imp.PIS.pPIS = Valor(1.65);
  imp.PIS.vPIS = Valor(1.65);
  imp.COFINS.CST = TCSTCofins::cof01;
  imp.COFINS.vBC = Valor(100);
  imp.COFINS.pCOFINS = Valor(7.6);
  imp.COFINS.vCOFINS = Valor(7.6);
  tot.vProd = tot.vProd + Valor(100);
  tot.vPIS = tot.vPIS + Valor(1.65);
  tot.vCOFINS = tot.vCOFINS + Valor(7.6);
  tot.vTotTrib = tot.vTotTrib + Valor(30);
  tot.vNF = tot.vProd + tot.vIPI;
}

// A model-55 sale in São Paulo from a normal-regime issuer to a taxpayer,
// or a model-65 sale to an anonymous consumer, with one item.
inline void PreencherNota(TNFe& nfe, int modelo, double versao = 4.00) {
  nfe.infNFe.versao = versao;
  TIde& ide = nfe.ide;
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = "VENDA DE MERCADORIA";
  ide.indPag = versao < 4.00 ? TvknIndicadorPagamento::ipVista : TvknIndicadorPagamento::ipNenhum;
  ide.mod = modelo;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = EncodeDateTime(2025, 3, 10, 14, 30, 0, 0);
  ide.tpNF = TTipoNFe::tnSaida;
  ide.idDest = TvknDestinoOperacao::doInterna;
  ide.cMunFG = 3550308;
  ide.tpImp = modelo == 65 ? TVozuTipoImpressao::tiNFCe : TVozuTipoImpressao::tiRetrato;
  ide.tpEmis = TVozuTipoEmissao::teNormal;
  ide.tpAmb = TVozuTipoAmbiente::taProducao;
  ide.finNFe = TvknFinalidadeNFe::fnNormal;
  ide.indFinal = modelo == 65 ? TvknConsumidorFinal::cfConsumidorFinal : TvknConsumidorFinal::cfNao;
  ide.indPres = modelo == 65 ? TvknPresencaComprador::pcPresencial : TvknPresencaComprador::pcNao;
  ide.indIntermed = versao >= 4.00 ? TindIntermed::iiOperacaoSemIntermediador : TindIntermed::iiSemOperacao;
  ide.procEmi = TVozuProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = "VozuNFe 1.0";

  TEmit& emit = nfe.emit;
  emit.CNPJCPF = "11222333000181";
  emit.xNome = "EMPRESA DE TESTE LTDA";
  emit.xFant = "TESTE";
  emit.enderEmit = {"RUA DAS FLORES", "100", "SALA 2", "CENTRO", 3550308, "SAO PAULO", "SP", 1001000, 1058,
                    "BRASIL", "1133334444"};
  emit.IE = "110042490114";
  emit.CRT = TvknCRT::crtRegimeNormal;

  if (modelo == 55) {
    TDest& dest = nfe.dest;
    dest.CNPJCPF = "06157250000116";
    dest.xNome = "CLIENTE DE TESTE LTDA";
    dest.enderDest = {"AV PAULISTA", "1000", "", "BELA VISTA", 3550308, "SAO PAULO", "SP", 1310100, 1058, "BRASIL",
                      "1144445555"};
    dest.indIEDest = TindIEDest::inContribuinte;
    dest.IE = "111222333444";
    dest.email = "compras@cliente.com.br";
  }

  AdicionarItem(nfe, "P001");

  nfe.transp.modFrete = modelo == 65 ? TvknModalidadeFrete::mfSemFrete : TvknModalidadeFrete::mfContaEmitente;
  if (versao >= 3.00 && (versao >= 4.00 || modelo != 55)) {
    TpagCollectionItem& pag = *nfe.pag.New();
    pag.tPag = TvknFormaPagamento::fpDinheiro;
    pag.vPag = nfe.total.ICMSTot.vNF;
  }
  nfe.infAdic.infCpl = "PEDIDO 778";
  if (versao >= 4.00) nfe.infRespTec = {"11222333000181", "SUPORTE", "suporte@teste.com.br", "1133334444", 0, ""};
}

struct TipoDeNota {
  const char* nome;
  int modelo;
  double versao;
  std::function<void(TNFe&)> montar;
};

inline void NotaComReferencias(TNFe& n) {
  n.ide.finNFe = TvknFinalidadeNFe::fnComplementar;
  n.ide.NFref.New()->refNFe = "35250311222333000181550010000012301123456784";
  TNFrefCollectionItem& nf = *n.ide.NFref.New();
  nf.refNF = {35, "2503", "11222333000181", 1, 1, 99};
  TNFrefCollectionItem& ecf = *n.ide.NFref.New();
  ecf.refECF = {TvknECFModRef::ECFModRef2D, "001", "000123"};
  n.ide.NFref.New()->refCTe = "35250311222333000181570010000000011000000014";
  n.infAdic.obsCont.New()->xCampo = "CONTRATO";
  n.infAdic.obsCont[0]->xTexto = "778/2025";
}

inline void NotaDoSimples(TNFe& n) {
  n.emit.CRT = TvknCRT::crtSimplesNacional;
  n.det.Clear();
  n.total.ICMSTot = {};
  AdicionarItem(n, "S001");
  AdicionarItem(n, "S002");
  n.pag[0]->vPag = n.total.ICMSTot.vNF;
}

inline void NotaDeExportacao(TNFe& n) {
  n.ide.idDest = TvknDestinoOperacao::doExterior;
  n.dest.CNPJCPF = "";
  n.dest.idEstrangeiro = "A1234567";
  n.dest.xNome = "FOREIGN BUYER INC";
  n.dest.enderDest = {"MAIN STREET", "10", "", "DOWNTOWN", 9999999, "EXTERIOR", "EX", 0, 2496, "ESTADOS UNIDOS", ""};
  n.dest.indIEDest = TindIEDest::inNaoContribuinte;
  n.dest.IE = "";
  TProd& p = n.det[0]->prod;
  p.CFOP = "7101";
  TdetExportCollectionItem& e = *p.detExport.New();
  e.nRE = "000000000000";
  e.chNFe = "35250311222333000181550010000012301123456784";
  e.qExport = Valor(2);
  n.exporta = {"", "", "SP", "PORTO DE SANTOS", "SANTOS"};
}

inline void NotaDeVeiculo(TNFe& n) {
  TveicProd& v = n.det[0]->prod.veicProd;
  v.tpOp = TvknTipoOperacao::toVendaConcessionaria;
  v.chassi = "9BWZZZ377VT004251";
  v.cCor = "01";
  v.xCor = "BRANCO";
  v.pot = "110";
  v.cilin = "1600";
  v.pesoL = "1100";
  v.pesoB = "1200";
  v.nSerie = "SERIE01";
  v.tpComb = "16";
  v.nMotor = "MOTOR12345";
  v.CMT = "1500.0000";
  v.dist = "2500";
  v.anoMod = 2025;
  v.anoFab = 2024;
  v.tpPint = "S";
  v.tpVeic = 6;
  v.espVeic = 1;
  v.VIN = "N";
  v.condVeic = TvknCondicaoVeiculo::cvAcabado;
  v.cMod = "123456";
  v.cCorDENATRAN = "16";
  v.lota = 5;
  v.tpRest = 0;
  n.det[0]->prod.NCM = "87032310";
}

inline void NotaDeMedicamento(TNFe& n) {
  TProd& p = n.det[0]->prod;
  p.NCM = "30049099";
  TMedCollectionItem& m = *p.med.New();
  m.cProdANVISA = "1234567890123";
  m.vPMC = Valor(60);
  TRastroCollectionItem& r = *p.rastro.New();
  r.nLote = "L2025A";
  r.qLote = Valor(2);
  r.dFab = EncodeDate(2025, 1, 5);
  r.dVal = EncodeDate(2027, 1, 5);
}

inline void NotaDeArma(TNFe& n) {
  TProd& p = n.det[0]->prod;
  p.NCM = "93020000";
  TArmaCollectionItem& a = *p.arma.New();
  a.tpArma = TvknTipoArma::taUsoPermitido;
  a.nSerie = "ARM123";
  a.nCano = "CANO456";
  a.descr = "PISTOLA CALIBRE .380";
}

inline void NotaDeCombustivel(TNFe& n) {
  TProd& p = n.det[0]->prod;
  p.NCM = "27101259";
  p.CFOP = "5656";
  p.uCom = "L";
  p.uTrib = "L";
  TComb& c = p.comb;
  c.cProdANP = 320102001;
  c.descANP = "GASOLINA C COMUM";
  c.UFCons = "SP";
  c.CIDE = {Valor(2), Valor(0.1), Valor(0.2)};
  c.encerrante = {1, 1, 2, Valor(1000), Valor(1002)};
  c.pBio = Valor(27);
  TorigCombCollectionItem& o = *c.origComb.New();
  o.indImport = vknConversaoNFe::TindImport::iiNacional;
  o.cUFOrig = 35;
  o.pOrig = Valor(100);
}

inline void NotaAoConsumidorComCartao(TNFe& n) {
  n.pag.Clear();
  TpagCollectionItem& cartao = *n.pag.New();
  cartao.indPag = TvknIndicadorPagamento::ipVista;
  cartao.tPag = TvknFormaPagamento::fpCartaoCredito;
  cartao.vPag = Valor(60);
  cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
  cartao.CNPJ = "06157250000116";
  cartao.tBand = TvknBandeiraCartao::bcVisa;
  cartao.cAut = "AUT123456";
  TpagCollectionItem& dinheiro = *n.pag.New();
  dinheiro.tPag = TvknFormaPagamento::fpDinheiro;
  dinheiro.vPag = Valor(50);
  n.pag.vTroco = Valor(10);
}

inline void NotaComReforma(TNFe& n) {
  n.ide.cMunFGIBS = 3550308;
  TIBSCBS& r = n.det[0]->imposto.IBSCBS;
  r.CST = TCSTIBSCBS::cst000;
  r.cClassTrib = "000001";
  r.gIBSCBS.vBC = 100;
  r.gIBSCBS.gIBSUF.pIBSUF = 0.1;
  r.gIBSCBS.gIBSUF.vIBSUF = 0.1;
  r.gIBSCBS.gIBSMun.pIBSMun = 0;
  r.gIBSCBS.gIBSMun.vIBSMun = 0;
  r.gIBSCBS.vIBS = 0.1;
  r.gIBSCBS.gCBS.pCBS = 0.9;
  r.gIBSCBS.gCBS.vCBS = 0.9;
  TIBSCBSTot& t = n.total.IBSCBSTot;
  t.vBCIBSCBS = 100;
  t.gIBS.gIBSUF.vIBSUF = 0.1;
  t.gIBS.vIBS = 0.1;
  t.gCBS.vCBS = 0.9;
  n.total.vNFTot = n.total.ICMSTot.vNF.ToDouble() + 1.0;
}

inline void NotaSemAlteracao(TNFe&) {}

inline const TipoDeNota kTipos[] = {
    {"NFeRegimeNormal", 55, 4.00, NotaSemAlteracao},
    {"NFeComReferencias", 55, 4.00, NotaComReferencias},
    {"NFeSimplesNacional", 55, 4.00, NotaDoSimples},
    {"NFeExportacao", 55, 4.00, NotaDeExportacao},
    {"NFeVeiculo", 55, 4.00, NotaDeVeiculo},
    {"NFeMedicamento", 55, 4.00, NotaDeMedicamento},
    {"NFeArma", 55, 4.00, NotaDeArma},
    {"NFeCombustivel", 55, 4.00, NotaDeCombustivel},
    {"NFeReformaTributaria", 55, 4.00, NotaComReforma},
    {"NFCeDinheiro", 65, 4.00, NotaSemAlteracao},
    {"NFCeCartao", 65, 4.00, NotaAoConsumidorComCartao},
    {"NFCeSimplesNacional", 65, 4.00, NotaDoSimples},
    {"NFeLeiaute310", 55, 3.10, NotaSemAlteracao},
    {"NFCeLeiaute310", 65, 3.10, NotaAoConsumidorComCartao},
};

inline std::string Certificado() {
  return std::string(VERO_TESTDATA_DIR) +
         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
}

// The NFC-e QR code for the note's key: the online form of layout 4.00,
// the first form (with its hashes) before.
inline std::string QrCodeNFCe(const std::string& chave, double versao) {
  const std::string url = "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx";
  if (versao >= 4.00) return url + "?p=" + chave + "|2|1|1|0123456789ABCDEF0123456789ABCDEF01234567";
  return url + "?chNFe=" + chave + "&nVersao=100&tpAmb=1&dhEmi=" + std::string(50, 'A') +
         "&vNF=110.00&vICMS=18.00&digVal=" + std::string(56, 'B') + "&cIdToken=000001&cHashQRCode=" +
         std::string(40, 'C');
}

// Writes the note; an NFC-e is written twice, its QR code carrying the key
// the first run built.
inline bool GerarNota(TNFeXmlWriter& escritor) {
  if (!escritor.GerarXml()) return false;
  TNFe& nfe = escritor.NFe();
  if (nfe.ide.mod != 65) return true;
  nfe.infNFeSupl.qrCode = QrCodeNFCe(escritor.ChaveNFe, nfe.infNFe.versao);
  nfe.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta";
  return escritor.GerarXml();
}

// A model-55 sale with that many items.
inline void PreencherNotaComItens(TNFe& nfe, int itens) {
  PreencherNota(nfe, 55);
  for (int i = 2; i <= itens; ++i) AdicionarItem(nfe, "P" + std::to_string(1000 + i));
  nfe.pag[0]->vPag = nfe.total.ICMSTot.vNF;
}

inline void PrintTo(const TipoDeNota& tipo, std::ostream* os) { *os << tipo.nome; }

}  // namespace vero::documents::nfe::testes
