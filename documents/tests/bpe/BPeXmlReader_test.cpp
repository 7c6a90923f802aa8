// The BP-e XML reader: the public sample read field by field; a ticket
// and a metropolitan ticket written, read and written again, node by node
// after xmllint's canonical form; flat and indented text; the failures
// with their messages.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/bpe/BPeXmlReader.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "documents/tests/mdfe/MDFeCanonico.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::testsupport::TToolSandbox;
namespace teste = vero::documents::mdfe::teste;

using vero::documents::testes::FusoDoEstado;

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ler(TBPe& b, const std::string& xml) {
  TBPeXmlReader r(b);
  r.SetArquivo(xml);
  EXPECT_TRUE(r.LerXml());
}

std::string Escrever(TBPe& b, TModeloBPe modelo = TModeloBPe::moBPe) {
  TBPeXmlWriter w(b);
  w.ModeloDF = modelo;
  w.GerarXml();
  return w.Document().SaveToXml();
}

Currency M(double v) { return Currency::FromDouble(v); }

TEST(BPeXmlReader, AmostraPublicaLidaCampoACampo) {
  TBPe b;
  Ler(b, LerArquivo(std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/bpe/samples/v1_0/bpe.xml"));
  EXPECT_EQ(b.infBPe.Id, "BPe35260712345678000195630010000000011234567890");
  EXPECT_DOUBLE_EQ(b.infBPe.versao, 1.0);
  EXPECT_EQ(b.ide.cUF, 35);
  EXPECT_EQ(b.ide.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(b.ide.mod, 63);
  EXPECT_EQ(b.ide.serie, 1);
  EXPECT_EQ(b.ide.nBP, 1);
  EXPECT_EQ(b.ide.cBP, 12345678);
  EXPECT_EQ(b.ide.cDV, 0);
  EXPECT_EQ(b.ide.modal, TModalBPe::moRodoviario);
  // The offset is dropped, the clock time kept.
  EXPECT_DOUBLE_EQ(b.ide.dhEmi, EncodeDateTime(2026, 7, 6, 8, 0, 0, 0));
  EXPECT_EQ(b.ide.tpEmis, TTipoEmissao::teNormal);
  EXPECT_EQ(b.ide.verProc, "1.0");
  EXPECT_EQ(b.ide.tpBPe, TTipoBPe::tbNormal);
  EXPECT_EQ(b.ide.indPres, TPresencaComprador::pcPresencial);
  EXPECT_EQ(b.ide.UFIni, "SP");
  EXPECT_EQ(b.ide.cMunIni, 3550308);
  EXPECT_EQ(b.ide.UFFim, "RJ");
  EXPECT_EQ(b.ide.cMunFim, 3304557);
  EXPECT_EQ(b.emit.CNPJ, "12345678000195");
  EXPECT_EQ(b.emit.IE, "123456789012");
  EXPECT_EQ(b.emit.xNome, "EMPRESA BP-E");
  EXPECT_EQ(b.emit.CRT, TCRT::crtRegimeNormal);
  EXPECT_EQ(b.emit.enderEmit.xLgr, "RUA TESTE");
  EXPECT_EQ(b.emit.enderEmit.nro, "100");
  EXPECT_EQ(b.emit.enderEmit.xBairro, "CENTRO");
  EXPECT_EQ(b.emit.enderEmit.cMun, 3550308);
  EXPECT_EQ(b.emit.enderEmit.xMun, "SAO PAULO");
  EXPECT_EQ(b.emit.enderEmit.UF, "SP");
  EXPECT_EQ(b.infPassagem.cLocOrig, "3550308");
  EXPECT_EQ(b.infPassagem.xLocDest, "RIO DE JANEIRO");
  EXPECT_DOUBLE_EQ(b.infPassagem.dhEmb, EncodeDateTime(2026, 7, 6, 10, 0, 0, 0));
  EXPECT_DOUBLE_EQ(b.infPassagem.dhValidade, EncodeDateTime(2026, 7, 7, 10, 0, 0, 0));
  EXPECT_EQ(b.infPassagem.infPassageiro.xNome, "PASSAGEIRO TESTE");
  EXPECT_EQ(b.infPassagem.infPassageiro.CPF, "12345678901");
  EXPECT_EQ(b.infPassagem.infPassageiro.tpDoc, TTipoDocumento::tdRG);
  EXPECT_EQ(b.infPassagem.infPassageiro.nDoc, "12345678");
  ASSERT_EQ(b.infViagem.Count(), 1);
  const TInfViagemCollectionItem& v = *b.infViagem.Items(0);
  EXPECT_EQ(v.cPercurso, "001");
  EXPECT_EQ(v.xPercurso, "SAO PAULO - RIO DE JANEIRO");
  EXPECT_EQ(v.tpViagem, TTipoViagem::tvRegular);
  EXPECT_EQ(v.tpServ, TTipoServico::tsConvencionalComSanitario);
  EXPECT_EQ(v.tpAcomodacao, TTipoAcomodacao::taAssento);
  EXPECT_EQ(v.tpTrecho, TTipoTrecho::ttNormal);
  EXPECT_DOUBLE_EQ(v.dhViagem, EncodeDateTime(2026, 7, 6, 10, 0, 0, 0));
  EXPECT_EQ(b.infValorBPe.vBP, M(100));
  EXPECT_EQ(b.infValorBPe.vPgto, M(100));
  EXPECT_EQ(b.infValorBPe.vDesconto, M(0));
  ASSERT_EQ(b.infValorBPe.Comp.Count(), 1);
  EXPECT_EQ(b.infValorBPe.Comp.Items(0)->tpComp, TTipoComponente::tcTarifa);
  EXPECT_EQ(b.infValorBPe.Comp.Items(0)->vComp, M(100));
  // The sample is indented: blank text before ICMS00 is not the group.
  EXPECT_EQ(b.imp.ICMS.CST, TCSTIcms::cst00);
  EXPECT_EQ(b.imp.ICMS.vBC, M(100));
  EXPECT_EQ(b.imp.ICMS.pICMS, M(18));
  EXPECT_EQ(b.imp.ICMS.vICMS, M(18));
  ASSERT_EQ(b.pag.Count(), 1);
  EXPECT_EQ(b.pag.Items(0)->tPag, TFormaPagamento::fpDinheiro);
  EXPECT_EQ(b.pag.Items(0)->vPag, M(100));
  EXPECT_EQ(b.infBPeSupl.qrCodBPe, "");
  EXPECT_EQ(b.procBPe.nProt, "");
}

// ---- write, read, write ----

void Partes(TBPe& b) {
  b.infBPe.versao = 1.0;
  b.ide.cUF = 35;
  b.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  b.ide.mod = 63;
  b.ide.serie = 1;
  b.ide.nBP = 123;
  b.ide.cBP = 7654321;
  b.ide.dhEmi = EncodeDateTime(2025, 3, 10, 9, 30, 0, 0);
  b.ide.verProc = "Vero 1.0";
  b.ide.UFIni = "SP";
  b.ide.cMunIni = 3550308;
  b.ide.UFFim = "RJ";
  b.ide.cMunFim = 3304557;
  b.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao;
  b.ide.gCompraGov.pRedutor = 12.5;
  b.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
  b.ide.gCompraGov.refDFe.New()->refDFeAnt = "35250311222333000181630010000001001123456789";
  b.ide.gCompraGov.refDFe.New()->refDFeAnt = "35250311222333000181630010000001002123456780";
  b.emit.CNPJ = "11222333000181";
  b.emit.IE = "111222333444";
  b.emit.xNome = "VIACAO TESTE LTDA";
  b.emit.xFant = "VIACAO";
  b.emit.IM = "12345";
  b.emit.CNAE = "4922101";
  b.emit.CRT = TCRT::crtRegimeNormal;
  b.emit.enderEmit = {"RUA A", "100", "SALA 1", "CENTRO", 3550308, "SAO PAULO", 1001000, "SP", "1133334444", "a@b.com"};
  b.emit.TAR = "TAR123";
  b.autXML.New()->CNPJCPF = "12345678909";
  b.infAdic.infAdFisco = "FISCO";
  b.infAdic.infCpl = "COMPLEMENTO";
  b.infRespTec.CNPJ = "11222333000181";
  b.infRespTec.xContato = "FULANO";
  b.infRespTec.email = "resp@tec.com";
  b.infRespTec.fone = "11999998888";
  b.infBPeSupl.qrCodBPe = "https://bpe.example/qrcode?chBPe=1&tpAmb=1";
}

void Grupos(TIBSCBS& t) {
  t.CST = TCSTIBSCBS::cst000;
  t.cClassTrib = "000001";
  t.indDoacao = TIndicadorEx::tieSim;
  TgIBSCBS& g = t.gIBSCBS;
  g.vBC = 100;
  g.vIBS = 0.2;
  g.gIBSUF = {0.1, {5, 1.23}, {0.5}, {10, 0.09}, 9.87};
  g.gIBSMun = {0.05, {}, {}, {20, 0.04}, 0.05};
  g.gCBS = {0.9, {3, 0.03}, {0.1}, {10, 0.81}, 0.9};
  g.gTribRegular = {TCSTIBSCBS::cst200, "200001", 0.1, 0.1, 0.05, 0.05, 0.9, 0.9};
  g.gTribCompraGov = {0.1, 0.1, 0.05, 0.05, 0.9, 0.9};
  t.gEstornoCred = {1.5, 2.5};
}

void Bilhete(TBPe& b) {
  Partes(b);
  b.comp.xNome = "COMPRADOR";
  b.comp.CNPJCPF = "12345678909";
  b.comp.IE = "ISENTO";
  b.comp.enderComp = {"RUA B", "200", "", "BAIRRO", 3304557, "RIO DE JANEIRO", 20000000, "RJ", 1058, "BRASIL", "2122223333", ""};
  b.agencia.xNome = "AGENCIA";
  b.agencia.CNPJ = "11222333000181";
  b.agencia.enderAgencia = {"RUA C", "300", "", "CENTRO", 3550308, "SAO PAULO", 1002000, "SP", 1058, "BRASIL", "", ""};
  b.infBPeSub.chBPe = "35250311222333000181630010000000991123456781";
  b.infBPeSub.tpSub = TTipoSubstituicao::tsTransferencia;
  b.infPassagem = {"1", "ORIGEM", "2", "DESTINO", EncodeDateTime(2025, 3, 11, 8, 0, 0, 0),
                   EncodeDateTime(2025, 4, 11, 8, 0, 0, 0), {}};
  b.infPassagem.infPassageiro = {"PASSAGEIRO", "12345678909", TTipoDocumento::tdPassaporte, "AB123", "PASS",
                                 EncodeDate(1990, 5, 6), "11988887777", "p@x.com"};
  TInfViagemCollectionItem* v = b.infViagem.New();
  v->cPercurso = "P1";
  v->xPercurso = "SAO PAULO - RIO";
  v->tpServ = TTipoServico::tsExecutivo;
  v->dhViagem = EncodeDateTime(2025, 3, 11, 8, 0, 0, 0);
  v->prefixo = "PRF";
  v->poltrona = 12;
  v->plataforma = "5";
  TInfViagemCollectionItem* c = b.infViagem.New();
  c->cPercurso = "P2";
  c->xPercurso = "RIO - NITEROI";
  c->tpTrecho = TTipoTrecho::ttConexao;
  c->dhViagem = EncodeDateTime(2025, 3, 11, 14, 0, 0, 0);
  c->dhConexao = EncodeDateTime(2025, 3, 11, 13, 0, 0, 0);
  c->infTravessia = {TTipoVeiculo::tvAutomovel, TSitVeiculo::svCarregado};
  b.infValorBPe.vBP = M(150);
  b.infValorBPe.vDesconto = M(10);
  b.infValorBPe.vPgto = M(140);
  b.infValorBPe.tpDesconto = TTipoDesconto::tdIdoso;
  b.infValorBPe.xDesconto = "IDOSO";
  b.infValorBPe.cDesconto = "D1";
  TCompCollectionItem* k = b.infValorBPe.Comp.New();
  k->tpComp = TTipoComponente::tcPedagio;
  k->vComp = M(7.5);
  b.infValorBPe.Comp.New()->vComp = M(142.5);
  b.imp.ICMS.CST = TCSTIcms::cst20;
  b.imp.ICMS.pRedBC = M(10);
  b.imp.ICMS.vBC = M(135);
  b.imp.ICMS.pICMS = M(12);
  b.imp.ICMS.vICMS = M(16.2);
  b.imp.ICMS.vICMSDeson = M(1.8);
  b.imp.ICMS.cBenef = "SP123456";
  b.imp.vTotTrib = M(20);
  b.imp.infAdFisco = "IMP";
  b.imp.ICMSUFFim = {M(135), M(2), M(18), M(12), M(0), M(2.7), M(8.1), M(0)};
  Grupos(b.imp.IBSCBS);
  b.imp.vTotDFe = 150;
  TpagCollectionItem* p = b.pag.New();
  p->tPag = TFormaPagamento::fpCartaoCredito;
  p->xPag = "CARTAO";
  p->vPag = M(140);
  p->tpIntegra = TtpIntegra::tiPagIntegrado;
  p->CNPJ = "11222333000181";
  p->tBand = TBandeiraCard::bcElo;
  p->cAut = "AUT1";
  p->nParcelas = 3;
  TpgtoCollectionItem* g = b.pgtoVinc.pgto.New();
  g->nPag = 1;
  g->idTransacao = "TX-1";
  g->tpMeioPgto = "03";
  g->CNPJReceb = "11222333000181";
  g->CNPJBasePSP = "11222333";
}

void BilheteTM(TBPe& b) {
  Partes(b);
  b.ide.tpBPe = TTipoBPe::tbBPeTM;
  b.ide.dCompet = EncodeDate(2025, 3, 10);
  b.ide.CFOP = 5357;
  TdetBPeTMCollectionItem* v = b.detBPeTM.New();
  v->idEqpCont = 77;
  v->UFIniViagem = "SP";
  v->UFFimViagem = "SP";
  v->placa = "ABC1D23";
  v->prefixo = "L10";
  for (int n = 1; n <= 2; ++n) {
    TdetCollectionItem* d = v->det.New();
    d->nViagem = n;
    d->cMunIni = 3550308;
    d->cMunFim = 3509502;
    d->nContInicio = "100";
    d->nContFim = "180";
    d->qPass = "80";
    d->vBP = M(400 + n);
    d->imp.infAdFisco = "VIAGEM " + std::to_string(n);
    d->imp.ICMS.CST = n == 1 ? TCSTIcms::cst90 : TCSTIcms::cstSN;
    d->imp.ICMS.vBC = M(400);
    d->imp.ICMS.pICMS = M(12);
    d->imp.ICMS.vICMS = M(48);
    d->imp.ICMS.vCred = M(1);
    Grupos(d->imp.IBSCBS);
    TdetCompCollectionItem* c = d->Comp.New();
    c->xNome = "INTEIRA";
    c->qComp = 60;
  }
  b.total.qPass = 160;
  b.total.vBP = M(803);
  b.total.vBC = M(800);
  b.total.vICMS = M(96);
  TIBSCBSTot& t = b.total.IBSCBSTot;
  t.vBCIBSCBS = 800;
  t.gIBS = {{1, 2, 10}, {0.5, 0.25, 4}, 14};
  t.gCBS = {3, 1, 5};
  t.gEstornoCred = {0.5, 0.7};
  b.total.vTotDFe = 803;
}

void Processado(TBPe& b) {
  b.procBPe.tpAmb = TVozuTipoAmbiente::taProducao;
  b.procBPe.verAplic = "SVRS202503";
  b.procBPe.chDFe = "35250311222333000181630010000001231076543210";
  b.procBPe.dhRecbto = EncodeDateTime(2025, 3, 10, 9, 31, 5, 0);
  b.procBPe.nProt = "135250000012345";
  b.procBPe.digVal = "ZGlnZXN0";
  b.procBPe.cStat = 100;
  b.procBPe.xMotivo = "Autorizado o uso do BP-e";
}

struct CasoIdaEVolta {
  const char* nome;
  void (*montar)(TBPe&);
  TModeloBPe modelo;
  bool processado;
};
const CasoIdaEVolta kIdaEVolta[] = {
    {"bilhete", Bilhete, TModeloBPe::moBPe, false},
    {"bilhete processado", Bilhete, TModeloBPe::moBPe, true},
    {"BP-e TM", BilheteTM, TModeloBPe::moBPeTM, false},
    {"BP-e TM processado", BilheteTM, TModeloBPe::moBPeTM, true},
};

TEST(BPeXmlReader, OQueOEscritorEscreveVoltaNoAPorNo) {
  FusoDoEstado fuso;
  TToolSandbox caixa("bpe-idavolta");
  for (const CasoIdaEVolta& c : kIdaEVolta) {
    SCOPED_TRACE(c.nome);
    TBPe original;
    c.montar(original);
    if (c.processado) Processado(original);
    const std::string antes = Escrever(original, c.modelo);
    TBPe lido;
    Ler(lido, antes);
    const std::string depois = Escrever(lido, c.modelo);
    const auto a = teste::Canonico(caixa, antes);
    EXPECT_GT(a.size(), 60u);
    EXPECT_EQ(teste::Juntar(teste::Diferencas(a, teste::Canonico(caixa, depois))), "") << antes;
  }
}

// What the writer writes its own way comes back to the model as it was.
TEST(BPeXmlReader, FormasDoEscritorVoltamAoModelo) {
  FusoDoEstado fuso;
  TBPe o;
  BilheteTM(o);
  Processado(o);
  TBPe b;
  Ler(b, Escrever(o, TModeloBPe::moBPeTM));
  EXPECT_EQ(b.procBPe.nProt, "135250000012345");
  EXPECT_EQ(b.procBPe.cStat, 100);
  ASSERT_EQ(b.ide.gCompraGov.refDFe.Count(), 2);
  EXPECT_EQ(b.ide.gCompraGov.refDFe.Items(1)->refDFeAnt, "35250311222333000181630010000001002123456780");
  ASSERT_EQ(b.detBPeTM.Count(), 1);
  EXPECT_EQ(b.detBPeTM.Items(0)->idEqpCont, 77);
  ASSERT_EQ(b.detBPeTM.Items(0)->det.Count(), 2);
  const TdetCollectionItem& d1 = *b.detBPeTM.Items(0)->det.Items(0);
  EXPECT_EQ(d1.imp.ICMS.CST, TCSTIcms::cst90);
  EXPECT_EQ(d1.imp.ICMS.vICMS, M(48));
  EXPECT_EQ(d1.imp.ICMS.vCred, M(1));
  EXPECT_EQ(d1.imp.infAdFisco, "VIAGEM 1");
  EXPECT_DOUBLE_EQ(d1.imp.IBSCBS.gIBSCBS.gIBSUF.gDif.vDif, 1.23);
  EXPECT_EQ(b.detBPeTM.Items(0)->det.Items(1)->imp.ICMS.CST, TCSTIcms::cstSN);
  EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.gIBS.gIBSUF.vIBSUF, 10);
  EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.gCBS.vCBS, 5);
  EXPECT_EQ(b.infBPeSupl.qrCodBPe, "https://bpe.example/qrcode?chBPe=1&tpAmb=1");
}

// ---- flat and indented ----

TEST(BPeXmlReader, TextoPlanoEIndentadoLemIgual) {
  FusoDoEstado fuso;
  TToolSandbox caixa("bpe-indentado");
  TBPe o;
  Bilhete(o);
  const std::string plano = Escrever(o);
  caixa.Write("plano.xml", plano);
  const auto r = caixa.Run("xmllint --format plano.xml");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_NE(r.output.find("\n  "), std::string::npos);
  for (const std::string& xml : {plano, r.output}) {
    TBPe b;
    Ler(b, xml);
    EXPECT_EQ(b.imp.ICMS.CST, TCSTIcms::cst20);
    EXPECT_EQ(b.imp.ICMS.pRedBC, M(10));
    EXPECT_EQ(b.imp.ICMS.vBC, M(135));
    EXPECT_EQ(b.imp.ICMS.vICMS, M(16.2));
    EXPECT_EQ(b.imp.ICMS.vICMSDeson, M(1.8));
    EXPECT_EQ(b.imp.ICMS.cBenef, "SP123456");
    EXPECT_EQ(b.imp.IBSCBS.CST, TCSTIBSCBS::cst000);
    EXPECT_EQ(b.imp.IBSCBS.indDoacao, TIndicadorEx::tieSim);
    EXPECT_DOUBLE_EQ(b.imp.IBSCBS.gIBSCBS.gIBSUF.pIBSUF, 0.1);
    EXPECT_DOUBLE_EQ(b.imp.IBSCBS.gIBSCBS.gIBSUF.vIBSUF, 9.87);
    EXPECT_DOUBLE_EQ(b.imp.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet, 0.81);
    ASSERT_EQ(b.pgtoVinc.pgto.Count(), 1);
    EXPECT_EQ(b.pgtoVinc.pgto.Items(0)->idTransacao, "TX-1");
    EXPECT_EQ(b.infViagem.Items(0)->poltrona, 12);
    EXPECT_EQ(b.comp.enderComp.cPais, 1058);
  }
}

// ---- small fixtures ----

std::string Documento(const std::string& ide, const std::string& resto, const std::string& raiz = "BPe") {
  return "<" + raiz + " xmlns=\"http://www.portalfiscal.inf.br/bpe\"><infBPe Id=\"BPe1\" versao=\"1.00\"><ide>" + ide +
         "</ide>" + resto + "</infBPe></" + raiz + ">";
}
const std::string kIde = "<tpAmb>2</tpAmb>";

TEST(BPeXmlReader, RegrasDeLeitura) {
  TBPe b;
  Ler(b, Documento(kIde + "<cMunIni>-3550308</cMunIni>",
                   "<emit><CNPJ>11222333000181</CNPJ></emit>"
                   "<comp><xNome>X</xNome><CNPJ>11222333000181</CNPJ><idEstrangeiro>E1</idEstrangeiro></comp>"
                   "<infViagem><poltrona>12A</poltrona></infViagem>"
                   "<imp><ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS></imp>"
                   "<pag><card><tpIntegra>1</tpIntegra></card></pag><pag><card><tBand>77</tBand></card></pag>"
                   "</infBPe><infBPeSupl><qrCodBPe>&lt;![CDATA[http://q?p=1]]&gt;</qrCodBPe></infBPeSupl><infBPe>"));
  EXPECT_EQ(b.ide.cMunIni, 3550308);
  EXPECT_EQ(b.emit.CRT, TCRT::crtSimplesNacional);
  EXPECT_EQ(b.comp.CNPJCPF, "11222333000181");
  EXPECT_EQ(b.comp.idEstrangeiro, "");
  EXPECT_EQ(b.infViagem.Items(0)->poltrona, 12);
  EXPECT_EQ(b.imp.ICMS.CST, TCSTIcms::cstSN);
  EXPECT_EQ(b.pag.Items(0)->tBand, TBandeiraCard::bcNenhum);
  EXPECT_EQ(b.pag.Items(1)->tBand, TBandeiraCard::bcVisa);
  EXPECT_EQ(b.infBPeSupl.qrCodBPe, "http://q?p=1");

  // A prefixed ide is not the layout's: a TM's groups are not read.
  TBPe p;
  Ler(p, "<BPeTM xmlns:b=\"urn:x\"><infBPe versao=\"1.00\" Id=\"BPe2\"><b:ide><tpBPe>4</tpBPe></b:ide>"
         "<detBPeTM/></infBPe></BPeTM>");
  EXPECT_EQ(p.ide.tpBPe, TTipoBPe::tbNormal);
  EXPECT_EQ(p.detBPeTM.Count(), 0);
  EXPECT_EQ(p.infBPe.Id, "BPe2");
}

struct CasoFalha {
  const char* nome;
  std::string xml;
  const char* mensagem;
};

TEST(BPeXmlReader, FalhasComSuasMensagens) {
  const CasoFalha casos[] = {
      {"vazio", "", "Arquivo xml da BPe não carregado."},
      // Blanks are a text, so the parser refuses them.
      {"so brancos", " \r\n", "Start tag expected, '<' not found"},
      {"raiz procBPe", "<procBPe><BPe><infBPe Id=\"a\" versao=\"1.00\"/></BPe></procBPe>", "Arquivo xml incorreto."},
      {"ID", "<BPe><infBPe ID=\"a\" versao=\"1.00\"/></BPe>", "Não encontrei o atributo: Id"},
      {"sem versao", "<BPe><infBPe Id=\"a\"/></BPe>", "Não encontrei o atributo: versao"},
      {"sem tpAmb", Documento("<mod>63</mod>", ""), "Valor string inválido para TVozuTipoAmbiente: "},
      {"pgto sem nPag", Documento(kIde, "<pgtoVinc><pgto/></pgtoVinc>"), "\"\" is an invalid integer"},
      {"det sem nViagem", Documento(kIde + "<tpBPe>4</tpBPe>", "<detBPeTM><det/></detBPeTM>"),
       "\"\" is an invalid integer"},
      {"valor nao numerico", Documento(kIde, "<infValorBPe><vBP>abc</vBP></infValorBPe>"),
       "\"abc\" is an invalid float"},
      {"CST 999", Documento(kIde, "<imp><IBSCBS><CST>999</CST></IBSCBS></imp>"),
       "Valor string inválido para TCSTIBSCBS: 999"},
      {"indDoacao 7", Documento(kIde, "<imp><IBSCBS><CST>000</CST><indDoacao>7</indDoacao></IBSCBS></imp>"),
       "Valor string inválido para TIndicadorEx: 7"},
  };
  for (const CasoFalha& c : casos) {
    SCOPED_TRACE(c.nome);
    TBPe b;
    TBPeXmlReader r(b);
    r.SetArquivo(c.xml);
    try {
      r.LerXml();
      ADD_FAILURE() << "leu sem falhar";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  TBPeXmlReader semBilhete(nullptr);
  semBilhete.SetArquivo("<BPe/>");
  EXPECT_THROW(
      {
        try {
          semBilhete.LerXml();
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Destino não informado, informe a classe [TBPe] de destino.");
          throw;
        }
      },
      std::exception);
  TBPe b;
  TBPeXmlReader malformado(b);
  malformado.SetArquivo("<BPe><infBPe></BPe>");
  EXPECT_THROW(malformado.LerXml(), std::exception);
}

}  // namespace
}  // namespace vero::documents::bpe
