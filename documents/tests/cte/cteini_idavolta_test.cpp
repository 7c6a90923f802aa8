// Whole CT-e documents of every kind through the INI writer and reader:
// what the writer writes reads back into the same document, so writing it
// again gives the same text; the sections of the cargo, modals and
// closing groups are in it.

#include <gtest/gtest.h>

#include <string>

#include "CTeDeTeste.h"
#include "documents/cte/CTeIniCargaFechamento.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeIniWriter.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::cte {
namespace {

using secoesini::Item;
using secoesini::Novo;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TModal;
using vkteConversaoCTe::TvkteTipoCTe;

// Builds an Id for the given model: the prefix "CTe", 43 fixed digits with the model inside, and a
// modulo 11 check digit. Callers that need the bare key of 44 digits cut the prefix with
// substr(3).
std::string Chave(const std::string& mod) {
  const std::string c43 = "35240111222333000181" + mod + "001000000123112345678";
  int soma = 0, peso = 2;
  for (auto it = c43.rbegin(); it != c43.rend(); ++it) {
    soma += (*it - '0') * peso;
    // Weights run from 2 to 9 starting at the rightmost digit, then begin again at 2.
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0. For
  // model 57 the sum is 476, the remainder 3 and the digit 8.
  return "CTe" + c43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}

const std::string kNFe = "35240112345678000199550010000001231000001234";

// Sets the Id from the document's own model before writing, and so changes its argument. Both
// passes of a round trip go through here, so the Id itself is not put to the test; a wrong model
// would still show through it.
std::string Gravar(TCTe& cte) {
  cte.infCte.Id = Chave(std::to_string(cte.ide.mod));
  return TCTeIniWriter(&cte).GravarIni();
}

// The first line where two texts part, for the failure message.
std::string PrimeiraDiferenca(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // The texts are equal up to i, so the line start found in one serves for the other. Lines end in
  // CRLF, hence the cut at \r.
  const size_t inicio = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
  return "de novo: " + a.substr(inicio, a.find('\r', i) - inicio) + " | antes: " + b.substr(inicio, b.find('\r', i) - inicio);
}

// The parties' country as the reader gives a missing one (those keys are
// not this test's subject).
void PaisDasPartes(TCTe& c) {
  for (TEndereco* e : {&c.rem.enderReme, &c.exped.enderExped, &c.receb.enderReceb, &c.dest.enderDest}) {
    // Values already set are kept. Without this step the first text would carry blank country data
    // and the second the reader's defaults, and the two would differ.
    if (e->cPais == 0) e->cPais = 1058;
    if (e->xPais.empty()) e->xPais = "BRASIL";
  }
}

// Written, read into a new document, written again: the same text.
std::string IdaEVolta(TCTe& cte, TCTe& lido) {
  // Has to come before the first write, since that text is the reference for the second one. It
  // changes the caller's document.
  PaisDasPartes(cte);
  const std::string texto = Gravar(cte);
  TCTeIniReader r(&lido);
  // The version is set before LerIni, so that it is in place while the text is being read.
  r.VersaoDF = TVersaoCTe::ve400;
  r.LerIni(texto);
  const std::string denovo = Gravar(lido);
  // Equal texts prove only that nothing written is lost. A field the writer leaves out would be
  // missing from both, which is why the tests also look for sections and read single fields. A
  // mismatch does not stop the test, so those checks still run.
  EXPECT_EQ(denovo, texto) << PrimeiraDiferenca(denovo, texto);
  return texto;
}

// Parses the text instead of searching it, so a name that appears inside a value or as the start
// of a longer section name does not count.
bool TemSecao(const std::string& texto, const std::string& secao) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(texto);
  return ini.SectionExists(secao);
}

// Fills the groups shared by several document kinds. The nonzero cStat matters: without it the
// protocol section is not written at all.
void Fechamento(TCTe& c) {
  Novo(c.autXML).CNPJCPF = "12345678000199";
  c.infRespTec.CNPJ = "11222333000181";
  c.infRespTec.xContato = "SUPORTE";
  c.procCTe.cStat = 100;
  c.procCTe.nProt = "135240000000001";
  c.procCTe.dhRecbto = EncodeDate(2024, 1, 15) + vero::rtl::EncodeTime(10, 31, 0, 0);
  TpgtoCollectionItem& p = Novo(c.pgtoVinc.pgto);
  p.nPag = 1;
  p.CNPJReceb = "11222333000181";
}

TEST(CTeIniDocumentoInteiro, CTeNormalAereoComDocumentosEFechamento) {
  testes::FusoDoEstado fuso;
  TCTe cte;
  // The base document is filled first, and the lines below change or add to it. The same order
  // holds in the other tests.
  testes::Preencher(cte);
  cte.ide.modal = TModal::mdAereo;
  TInfCTeNorm& n = cte.infCTeNorm;
  Novo(n.infCarga.infQ).tpMed = "PESO";
  TInfNFeCollectionItem& nfe = Novo(n.infDoc.infNFe);
  nfe.chave = kNFe;
  nfe.dPrev = EncodeDate(2024, 1, 20);
  TinfUnidTranspCollectionItem& t = Novo(nfe.infUnidTransp);
  t.idUnidTransp = "AAA1111";
  t.qtdRat = 2.5;
  Novo(t.lacUnidTransp).nLacre = "L1";
  TEmiDocAntCollectionItem& emi = Novo(n.docAnt.emiDocAnt);
  emi.xNome = "ANTERIOR";
  // Novo appends an item and returns a reference to it, so the calls nest: the inner one adds a
  // document group, the outer one a paper document inside it.
  Novo(Novo(emi.idDocAnt).idDocAntPap).nDoc = "77";
  n.aereo.tarifa.CL = "G";
  n.aereo.nMinu = 123456789;
  Novo(n.aereo.natCarga.cInfManu).cInfManu = TpInfManu::imAPCC;
  TPeriCollectionItem& peri = Novo(n.aereo.peri);
  peri.nONU = "1234";
  peri.qTotEmb = "2";
  peri.qTotProd = "3";
  Novo(n.veicNovos).chassi = "9BWZZZ377VT004251";
  n.cobr.fat.nFat = "F1";
  Novo(n.cobr.dup).nDup = "001";
  // substr(3) drops the "CTe" prefix, since this field takes the bare key.
  n.infCteSub.chCte = Chave("57").substr(3);
  Novo(n.infServVinc.infCTeMultimodal).chCTeMultimodal = Chave("57").substr(3);
  TIBSCBS& ibs = cte.imp.IBSCBS;
  ibs.CST = TCSTIBSCBS::cst410;
  ibs.cClassTrib = "410001";
  ibs.gEstornoCred.vCBSEstCred = 1.25;
  Fechamento(cte);

  TCTe lido;
  const std::string texto = IdaEVolta(cte, lido);
  // Unit sections have one level less than in the simplified CT-e: infUnidTransp001001 is unit 1
  // of NF-e 1, with no delivery number in front. infGlobalizado is expected although this test
  // sets nothing in it.
  for (const char* s : {"infCarga", "infQ001", "infNFe001", "infUnidTransp001001", "lacUnidTransp001001001",
                        "emiDocAnt001", "idDocAntPap001001", "aereo", "peri001", "infTotAP001", "veicNovos001",
                        "cobr", "dup001", "infCTeSub", "infGlobalizado", "infCTeMultimodal001", "IBSCBS",
                        "gEstornoCred", "pgtoVinc01", "autXML01", "infRespTec", "infCTeSupl", "procCTe"})
    EXPECT_TRUE(TemSecao(texto, s)) << s;
  // These fields are of the kinds that change form in the text, such as enumerations, dates and
  // decimals, along with values from the last sections.
  EXPECT_EQ(Item(lido.infCTeNorm.aereo.natCarga.cInfManu, 0).cInfManu, TpInfManu::imAPCC);
  EXPECT_EQ(Item(lido.infCTeNorm.infDoc.infNFe, 0).dPrev, EncodeDate(2024, 1, 20));
  EXPECT_EQ(lido.imp.IBSCBS.CST, TCSTIBSCBS::cst410);
  EXPECT_DOUBLE_EQ(lido.imp.IBSCBS.gEstornoCred.vCBSEstCred, 1.25);
  EXPECT_EQ(lido.procCTe.nProt, "135240000000001");
  EXPECT_EQ(Item(lido.pgtoVinc.pgto, 0).CNPJReceb, "11222333000181");
}

TEST(CTeIniDocumentoInteiro, CadaModalDoNormal) {
  testes::FusoDoEstado fuso;
  const struct {
    TModal modal;
    const char* secao;
  } casos[] = {{TModal::mdRodoviario, "Rodo"},
               {TModal::mdAquaviario, "aquav"},
               {TModal::mdFerroviario, "ferrov"},
               {TModal::mdDutoviario, "duto"}};
  // Each pass starts from new documents, so nothing read for one modal can leak into the next.
  for (const auto& c : casos) {
    TCTe cte;
    testes::Preencher(cte);
    cte.ide.modal = c.modal;
    TInfCTeNorm& n = cte.infCTeNorm;
    // The groups of all four modals are filled on every pass, so ide.modal alone decides which
    // section is written.
    n.rodo.RNTRC = "12345678";
    Novo(n.rodo.occ).nOcc = 7;
    n.aquav.xNavio = "NAVIO";
    n.aquav.tpNav = VozuDFeConversao::TTipoNavegacao::tnCabotagem;
    Novo(n.aquav.balsa).xBalsa = "B1";
    n.ferrov.fluxo = "F1";
    n.ferrov.trafMut.chCTeFerroOrigem = Chave("57").substr(3);
    Novo(n.ferrov.ferroEnv).CNPJ = "11222333000181";
    n.duto.dIni = EncodeDate(2024, 1, 1);
    n.duto.dFim = EncodeDate(2024, 1, 31);
    TCTe lido;
    const std::string texto = IdaEVolta(cte, lido);
    EXPECT_TRUE(TemSecao(texto, c.secao)) << c.secao;
    for (const char* outra : {"Rodo", "aereo", "aquav", "ferrov", "duto"})
      if (std::string(outra) != c.secao) {
        // The other modals must be absent even though their groups hold data.
        EXPECT_FALSE(TemSecao(texto, outra)) << c.secao << " " << outra;
      }
  }
}

TEST(CTeIniDocumentoInteiro, Simplificado) {
  testes::FusoDoEstado fuso;
  TCTe cte;
  testes::Preencher(cte);
  // This type moves the contents: cargo, modal, billing and substitution are taken from the
  // document itself, not from infCTeNorm, and so are filled there below.
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  cte.toma.CNPJCPF = "11222333000181";
  cte.toma.xNome = "TOMADOR";
  cte.infCarga.proPred = "CAIXAS";
  TdetCollectionItem& d = Novo(cte.det);
  d.cMunIni = 3550308;
  d.cMunFim = 3304557;
  d.vPrest = Currency::FromDouble(100);
  Novo(d.Comp).xNome = "FRETE";
  TInfNFeCollectionItem& nfe = Novo(d.infNFe);
  nfe.chave = kNFe;
  Novo(nfe.infUnidCarga).idUnidCarga = "C1";
  TinfDocAntCollectionItem& a = Novo(d.infDocAnt);
  a.chCTe = Chave("57").substr(3);
  Novo(a.infNFeTranspParcial).chNFe = kNFe;
  cte.infModal.rodo.RNTRC = "12345678";
  cte.cobr.fat.nFat = "F9";
  cte.infCteSub.chCte = Chave("57").substr(3);
  cte.total.vTPrest = Currency::FromDouble(100);
  Fechamento(cte);
  TCTe lido;
  const std::string texto = IdaEVolta(cte, lido);
  // Unlike the normal CT-e, which writes the section of its own modal alone, this kind brings
  // Rodo, aereo and aquav together.
  for (const char* s : {"toma", "infCarga", "det001", "Comp001001", "infNFe001001", "infUnidCarga001001001",
                        "infDocAnt001001", "infNFeTranspParcial001001001", "Rodo", "aereo", "aquav", "cobr",
                        "infCTeSub", "total"})
    EXPECT_TRUE(TemSecao(texto, s)) << s;
  EXPECT_EQ(lido.infCarga.proPred, "CAIXAS");
  EXPECT_EQ(lido.cobr.fat.nFat, "F9");
  EXPECT_EQ(lido.infCteSub.chCte, cte.infCteSub.chCte);
  // The cargo must land only in the document's own group; finding it here as well would mean the
  // reader took the path of the normal CT-e.
  EXPECT_EQ(lido.infCTeNorm.infCarga.proPred, "");
}

TEST(CTeIniDocumentoInteiro, CTeOSComReferenciaDeBPeESeguro) {
  testes::FusoDoEstado fuso;
  TCTe cte;
  testes::Preencher(cte);
  // Model 67 makes this a CT-e OS, and Gravar also builds the Id from it.
  cte.ide.mod = 67;
  Novo(cte.ide.infPercurso).UFPer = "MG";
  cte.toma.CNPJCPF = "11222333000181";
  TInfCTeNorm& n = cte.infCTeNorm;
  n.refCTeCanc = Chave("67").substr(3);
  n.infServico.xDescServ = "FRETAMENTO";
  // The BP-e reference, which has no nDoc, is placed first on purpose: if it ended the list, the
  // second one would be lost.
  Novo(n.infDocRef).chBPe = "35240111222333000181630010000001231000001234";
  Novo(n.infDocRef).nDoc = "55";
  TSegCollectionItem& s = Novo(n.seg);
  s.respSeg = vkteConversaoCTe::TvkteRspSeg::rsTomadorServico;
  s.xSeg = "SEGURADORA";
  n.rodoOS.TAF = "123456789012";
  n.rodoOS.veic.placa = "AAA1111";
  n.infCteSub.chCte = Chave("67").substr(3);
  TinfGTVeCollectionItem& g = Novo(n.infGTVe);
  g.chCTe = Chave("64").substr(3);
  Novo(g.Comp).vComp = Currency::FromDouble(10);
  TIBSCBS& ibs = cte.imp.IBSCBS;
  // With CST 222 the gIBSCBS section depends on the model, and 67 is one that writes it.
  ibs.CST = TCSTIBSCBS::cst222;
  ibs.cClassTrib = "222001";
  ibs.gIBSCBS.vBC = 50;
  Fechamento(cte);
  TCTe lido;
  const std::string texto = IdaEVolta(cte, lido);
  // prop001, infFretamento and cobr are expected although this test puts nothing in them.
  for (const char* sec : {"infPercurso001", "toma", "infServico", "infDocRef001", "infDocRef002", "infSeg001",
                          "RodoOS", "veic001", "prop001", "infFretamento", "infCteSub", "cobr", "infGTVe001",
                          "infGTVeComp001001", "IBSCBS", "gIBSCBS"})
    EXPECT_TRUE(TemSecao(texto, sec)) << sec;
  // The BP-e reference and the insurance come back.
  ASSERT_EQ(lido.infCTeNorm.infDocRef.Count(), 2);
  EXPECT_EQ(Item(lido.infCTeNorm.infDocRef, 0).chBPe, "35240111222333000181630010000001231000001234");
  EXPECT_EQ(Item(lido.infCTeNorm.infDocRef, 1).nDoc, "55");
  ASSERT_EQ(lido.infCTeNorm.seg.Count(), 1);
  EXPECT_EQ(Item(lido.infCTeNorm.seg, 0).xSeg, "SEGURADORA");
  EXPECT_EQ(lido.infCTeNorm.refCTeCanc, n.refCTeCanc);
  EXPECT_EQ(lido.infCTeNorm.rodoOS.veic.placa, "AAA1111");
}

TEST(CTeIniDocumentoInteiro, GTVeEComplemento) {
  testes::FusoDoEstado fuso;
  TCTe gtve;
  testes::Preencher(gtve);
  // Model 64 selects the GTV-e, whose contents are the two places and detGTV.
  gtve.ide.mod = 64;
  gtve.origem.xLgr = "RUA A";
  gtve.destino.xMun = "RIO";
  gtve.detGTV.qCarga = 1.5;
  Novo(gtve.detGTV.infEspecie).vEspecie = 1000;
  Novo(gtve.detGTV.infVeiculo).placa = "AAA1111";
  TCTe lido;
  const std::string texto = IdaEVolta(gtve, lido);
  for (const char* s : {"origem", "destino", "detGTV", "infEspecie001", "infVeiculo001"})
    EXPECT_TRUE(TemSecao(texto, s)) << s;
  EXPECT_EQ(lido.destino.xMun, "RIO");

  // A substitute CT-e carries the normal contents, a complement does not.
  TCTe subst;
  testes::Preencher(subst);
  subst.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
  subst.infCTeNorm.infCteSub.chCte = Chave("57").substr(3);
  TCTe lidoSubst;
  const std::string t1 = IdaEVolta(subst, lidoSubst);
  EXPECT_TRUE(TemSecao(t1, "infCarga"));
  EXPECT_EQ(lidoSubst.infCTeNorm.infCteSub.chCte, subst.infCTeNorm.infCteSub.chCte);

  TCTe comp;
  testes::Preencher(comp);
  comp.ide.tpCTe = TvkteTipoCTe::tcComplemento;
  comp.infCteComp.chCTe = Chave("57").substr(3);
  // The single group and the list get the same key because they share section infCteComp01, and
  // both are read back from it.
  Novo(comp.infCteCompLista).chCTe = Chave("57").substr(3);
  TCTe lidoComp;
  // The complement is written and read once, without comparing a second text; the checks below
  // look at the fields instead.
  const std::string t2 = Gravar(comp);
  EXPECT_TRUE(TemSecao(t2, "infCteComp01"));
  EXPECT_FALSE(TemSecao(t2, "infCarga"));
  TCTeIniReader r(&lidoComp);
  r.LerIni(t2);
  EXPECT_EQ(lidoComp.infCteComp.chCTe, comp.infCteComp.chCTe);
  // The shared section gives one list item, not two, although it carries the key for both targets.
  EXPECT_EQ(lidoComp.infCteCompLista.Count(), 1);
}

}  // namespace
}  // namespace vero::documents::cte
