// The INI sections of billing, substitution, the complemented CT-e, the
// closing groups, the CT-e OS, simplified CT-e and GTV-e groups, the
// protocol, the linked payments and IBS/CBS: expected texts from the
// layout, the readers' rules, and what is written reading back.

#include <gtest/gtest.h>

#include <string>

#include "documents/cte/CTeIniCargaFechamento.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {
namespace {

using namespace secoesini;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::TMemIniFile;
using VozuDFeConversao::TCSTIBSCBS;

// Rebuilds the text from the parsed sections, in stored order and with plain \n endings, so one
// comparison covers section names, key order and values at once. A file with no sections gives an
// empty string.
std::string Texto(const TMemIniFile& ini) {
  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  std::string r;
  for (int i = 0; i < secoes.Count(); ++i) {
    r += "[" + secoes[i] + "]\n";
    vero::rtl::TStringList linhas;
    ini.ReadSectionValues(secoes[i], linhas);
    for (int j = 0; j < linhas.Count(); ++j) r += linhas[j] + "\n";
  }
  return r;
}

void Carregar(TMemIniFile& ini, const std::string& texto) { ini.LoadFromText(texto); }

// Runs f and returns the message of the std::exception it throws. An empty result means nothing
// was thrown, so comparing with the full message also proves that the call failed.
std::string Erro(auto&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Fixes the number and date formats: 90.5 is written as 90,5, a whole 100 as 100 with no decimals,
// and dates as day/month/year. The discount that was not set still gets its key, with 0.
TEST(CTeIniFechamento, CobrancaNoTextoDoLeiaute) {
  TCobr c;
  c.fat.nFat = "F1";
  c.fat.vOrig = Currency::FromDouble(100);
  c.fat.vLiq = Currency::FromDouble(90.5);
  TDupCollectionItem& d = Novo(c.dup);
  d.nDup = "001";
  d.dVenc = EncodeDate(2024, 3, 10);
  d.vDup = Currency::FromDouble(90.5);
  TMemIniFile ini;
  GravarCobr(ini, c);
  EXPECT_EQ(Texto(ini),
            "[cobr]\nnFat=F1\nvOrig=100\nvDesc=0\nvLiq=90,5\n[dup001]\nnDup=001\ndVenc=10/03/2024\nvDup=90,5\n");
  // Reading the written text into a fresh object proves that the decimal comma and the date format
  // are understood on the way in too.
  TCobr l;
  LerCobr(ini, l);
  EXPECT_EQ(l.fat.vLiq, c.fat.vLiq);
  ASSERT_EQ(l.dup.Count(), 1);
  EXPECT_EQ(Item(l.dup, 0).dVenc, d.dVenc);
}

TEST(CTeIniFechamento, SubstituicaoComTomaICMSSoEm300) {
  TInfCteSub s;
  s.chCte = "35240112345678000199570010000001231000001234";
  s.indAlteraToma = VozuDFeConversao::TIndicador::tiSim;
  s.tomaICMS.refNFe = "NFE";
  s.tomaICMS.refNF.serie = 2;
  TMemIniFile v3, v4;
  GravarInfCteSub(v3, s, 3.00);
  GravarInfCteSub(v4, s, 4.00);
  EXPECT_EQ(Texto(v4), "[infCTeSub]\nchCTe=35240112345678000199570010000001231000001234\nindAlteraToma=1\n");
  // The comparison starts at [tomaICMS], since the section before it is already covered by the
  // 4.00 text. The unset dEmi is the zero date, which prints as 30/12/1899.
  EXPECT_EQ(Texto(v3).substr(Texto(v3).find("[tomaICMS]")),
            "[tomaICMS]\nrefNFe=NFE\nCNPJ=\nmod=\nserie=2\nsubserie=0\nnro=0\nvalor=0\ndEmi=30/12/1899\nrefCte=\n");
  TInfCteSub l;
  LerInfCteSub(v3, l);
  EXPECT_EQ(l.chCte, s.chCte);
  EXPECT_EQ(l.indAlteraToma, VozuDFeConversao::TIndicador::tiSim);
  EXPECT_EQ(l.tomaICMS.refNF.serie, 2);

  TMemIniFile ini;
  // The hand-written text spells the section and key infCteSub and chCte, while the writer uses
  // infCTeSub and chCTe; the reader takes both. A value of 2 is outside TIndicador and raises an
  // error that names the type and the text.
  Carregar(ini, "[infCteSub]\nchCte=K\nindAlteraToma=2\n");
  TInfCteSub r;
  EXPECT_EQ(Erro([&] { LerInfCteSub(ini, r); }), "Valor string inválido para TIndicador: 2");
  // Loading again has to replace the earlier content: if indAlteraToma=2 were still there, this
  // read would throw.
  Carregar(ini, "[infCteSub]\nchCte=K\n[tomaICMS]\nrefCteAnu=ANU\n");
  TInfCteSub a;
  LerInfCteSub(ini, a);
  // A refCteAnu found under tomaICMS lands in two places, the group's own field and the one in
  // tomaNaoICMS, so code that looks at either finds it.
  EXPECT_EQ(a.refCteAnu, "ANU");
  EXPECT_EQ(a.tomaNaoICMS.refCteAnu, "ANU");
  // The group hangs on chCte: with an empty key nothing is written, not even the tomaICMS section
  // that 3.00 would otherwise bring.
  TInfCteSub vazio;
  TMemIniFile nada;
  GravarInfCteSub(nada, vazio, 3.00);
  EXPECT_EQ(Texto(nada), "");
}

// One numbered section feeds two targets. The key of infCteComp01 goes both to the single group
// and to item 0 of the list, so two sections give a list of two, not a single group plus one item.
TEST(CTeIniFechamento, CTeComplementado) {
  TMemIniFile ini;
  Carregar(ini, "[infCteComp01]\nchave=A\n[infCteComp02]\nchave=B\n");
  TCTe c;
  LerInfCteComp(ini, c);
  EXPECT_EQ(c.infCteComp.chCTe, "A");
  ASSERT_EQ(c.infCteCompLista.Count(), 2);
  EXPECT_EQ(Item(c.infCteCompLista, 1).chCTe, "B");

  TCTe w;
  w.infCteComp.chCTe = "UNICO";
  Novo(w.infCteCompLista).chCTe = "L1";
  Novo(w.infCteCompLista).chCTe = "L2";
  TMemIniFile s;
  GravarInfCteComp(s, w);
  // The single group and the first list item share section 01 and stay apart by key, chave for the
  // group and chCTe for the item. From the second item on there is only chCTe. The comparison is
  // exact, so the capital in InfCteComp02 counts.
  EXPECT_EQ(Texto(s), "[infCteComp01]\nchave=UNICO\nchCTe=L1\n[InfCteComp02]\nchCTe=L2\n");
}

TEST(CTeIniFechamento, LeitoresAutorizadosEPagamentos) {
  TMemIniFile ini;
  Carregar(ini,
           "[autXML01]\nCNPJCPF=12.345.678/0001-99\n[autXML02]\nCNPJCPF=./-\n[autXML03]\nCNPJCPF=1\n"
           "[pgtoVinc01]\nnPag=X\nCNPJReceb=12.345.678/0001-99\n[pgtoVinc02]\nnPag=\n");
  TCTe c;
  // Punctuation is stripped before the value is judged. "./-" leaves nothing, so the second entry
  // is not taken, and neither is the third one that follows it.
  LerAutXML(ini, c.autXML);
  ASSERT_EQ(c.autXML.Count(), 1);
  EXPECT_EQ(Item(c.autXML, 0).CNPJCPF, "12345678000199");
  // A payment counts as present by the text of nPag, not by its number: "X" is kept and becomes 0,
  // while the empty nPag of the second section brings no item.
  LerPgtoVinc(ini, c.pgtoVinc);
  ASSERT_EQ(c.pgtoVinc.pgto.Count(), 1);
  EXPECT_EQ(Item(c.pgtoVinc.pgto, 0).nPag, 0);
  EXPECT_EQ(Item(c.pgtoVinc.pgto, 0).CNPJReceb, "12345678000199");
  TMemIniFile s;
  GravarPgtoVinc(s, c.pgtoVinc);
  EXPECT_EQ(Texto(s),
            "[pgtoVinc01]\nnPag=0\nidTransacao=\ntpMeioPgto=\nCNPJReceb=12345678000199\nCNPJBasePSP=\n");
}

// A missing cPais becomes 1058 when read. The written text has no email or indIEToma, although the
// reader takes both, so those two do not survive a write.
TEST(CTeIniFechamento, TomadorDaOSEDoSimplificado) {
  TMemIniFile ini;
  Carregar(ini, "[toma]\nCNPJCPF=123\nindIEToma=9\nemail=a@b\nUF=SP\n");
  TToma t;
  LerToma(ini, t);
  EXPECT_EQ(t.enderToma.cPais, 1058);
  EXPECT_EQ(t.email, "a@b");
  TMemIniFile s;
  GravarToma(s, t);
  EXPECT_EQ(Texto(s),
            "[toma]\nCNPJCPF=123\nIE=\nxNome=\nxFant=\nfone=\nxLgr=\nnro=\nxCpl=\nxBairro=\ncMun=0\nxMun=\nCEP=0\n"
            "UF=SP\ncPais=1058\nxPais=\n");
  // 9 passed above and 3 does not: the accepted codes are not a plain range.
  Carregar(ini, "[toma]\nCNPJCPF=123\nindIEToma=3\n");
  TToma r;
  EXPECT_EQ(Erro([&] { LerToma(ini, r); }), "Valor string inválido para TindIEDest: 3");
}

// One delivery is filled down to its deepest level to fix how section names are numbered. Each
// level adds three digits: Comp001001 is component 1 of delivery 1, and lacUnidTransp001001001001
// is seal 1 of unit 1 of NF-e 1 of delivery 1.
TEST(CTeIniFechamento, EntregasDoSimplificado) {
  TdetCollection det;
  TdetCollectionItem& d = Novo(det);
  d.cMunIni = 3550308;
  d.vPrest = Currency::FromDouble(10.5);
  Novo(d.Comp).xNome = "FRETE";
  TInfNFeCollectionItem& n = Novo(d.infNFe);
  n.chave = "K1";
  TinfUnidTranspCollectionItem& t = Novo(n.infUnidTransp);
  t.idUnidTransp = "T1";
  Novo(t.lacUnidTransp).nLacre = "L";
  TinfDocAntCollectionItem& a = Novo(d.infDocAnt);
  a.chCTe = "ANT";
  Novo(a.infNFeTranspParcial).chNFe = "P1";
  TMemIniFile ini;
  GravarDet(ini, det);
  // Child sections follow their parent directly, depth first. Enumerations left unset are written
  // as 1, as in tpUnidTransp and tpPrest, and the unset dPrev as the zero date.
  EXPECT_EQ(Texto(ini),
            "[det001]\ncMunIni=3550308\nxMunIni=\ncMunFim=0\nxMunFim=\nvPrest=10,5\nvRec=0\n"
            "[Comp001001]\nxNome=FRETE\nvComp=0\n"
            "[infNFe001001]\nchave=K1\nPIN=\ndPrev=30/12/1899\n"
            "[infUnidTransp001001001]\ntpUnidTransp=1\nidUnidTransp=T1\nqtdRat=0\n"
            "[lacUnidTransp001001001001]\nnLacre=L\n"
            "[infDocAnt001001]\nchCTe=ANT\ntpPrest=1\n[infNFeTranspParcial001001001]\nchNFe=P1\n");
  TdetCollection l;
  LerDet(ini, l);
  // Writing the re-read list again compares all the nested levels in one step, without going
  // through them field by field.
  TMemIniFile denovo;
  GravarDet(denovo, l);
  EXPECT_EQ(Texto(denovo), Texto(ini));

  // The delivery's NF-e may give its key as chNFe.
  TMemIniFile chNFe;
  // The fallback works only where the chave key is absent. Section 001001 has none, so K9 is
  // taken; section 001002 has an empty chave, which adds no item even though chNFe holds K8.
  Carregar(chNFe, "[det001]\ncMunIni=1\n[infNFe001001]\nchNFe=K9\n[infNFe001002]\nchave=\nchNFe=K8\n");
  TdetCollection c;
  LerDet(chNFe, c);
  ASSERT_EQ(Item(c, 0).infNFe.Count(), 1);
  EXPECT_EQ(Item(Item(c, 0).infNFe, 0).chave, "K9");
  // The bad code sits three levels down, in a cargo unit of an NF-e of a delivery, and its error
  // still reaches the caller of LerDet.
  Carregar(chNFe, "[det001]\ncMunIni=1\n[infNFe001001]\nchave=K\n[infUnidCarga001001001]\nidUnidCarga=X\ntpUnidCarga=9\n");
  TdetCollection e;
  EXPECT_EQ(Erro([&] { LerDet(chNFe, e); }), "Valor string inválido para TUnidCarga: 9");
}

TEST(CTeIniFechamento, DocumentosReferenciadosDoBPeVoltam) {
  TinfDocRefCollection lista;
  Novo(lista).chBPe = "BPE1";
  TinfDocRefCollectionItem& nf = Novo(lista);
  nf.nDoc = "55";
  nf.serie = "1";
  nf.vDoc = Currency::FromDouble(7);
  TMemIniFile ini;
  GravarInfDocRef(ini, lista);
  // Both kinds of reference are written with the full set of keys, so a BP-e entry carries an
  // empty nDoc, and an ordinary document an empty chBPe.
  EXPECT_EQ(Texto(ini),
            "[infDocRef001]\nchBPe=BPE1\nnDoc=\nserie=\nsubserie=\ndEmi=30/12/1899\nvDoc=0\n"
            "[infDocRef002]\nchBPe=\nnDoc=55\nserie=1\nsubserie=\ndEmi=30/12/1899\nvDoc=7\n");
  // The empty nDoc of a BP-e reference does not end the list.
  TinfDocRefCollection l;
  LerInfDocRef(ini, l);
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(Item(l, 0).chBPe, "BPE1");
  EXPECT_EQ(Item(l, 1).nDoc, "55");
  EXPECT_EQ(Item(l, 1).vDoc, Currency::FromDouble(7));

  TMemIniFile so;
  // Here the first entry has no nDoc key at all and still counts through chBPe. The second has
  // neither value and adds nothing.
  Carregar(so, "[infDocRef001]\nchBPe=B\n[infDocRef002]\nnDoc=\n");
  TinfDocRefCollection s;
  LerInfDocRef(so, s);
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(Item(s, 0).chBPe, "B");
}

TEST(CTeIniFechamento, SeguroDaOSEscritoComoInfSegVolta) {
  TSegCollection lista;
  TSegCollectionItem& s = Novo(lista);
  s.respSeg = vkteConversaoCTe::TvkteRspSeg::rsTomadorServico;
  s.xSeg = "SEGURADORA";
  s.nAver = "AV";
  s.vCarga = Currency::FromDouble(3);
  TMemIniFile ini;
  GravarSeg(ini, lista);
  // The code of respSeg comes from the same conversion function the library offers, so this text
  // fixes the layout of the section and not the code itself.
  EXPECT_EQ(Texto(ini), "[infSeg001]\nrespSeg=" + vkteConversaoCTe::TpRspSegToStr(s.respSeg) +
                            "\nxSeg=SEGURADORA\nnApol=\nnAver=AV\nvCarga=3\n");
  TSegCollection l;
  LerSeg(ini, l);
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(Item(l, 0).respSeg, s.respSeg);
  EXPECT_EQ(Item(l, 0).nAver, "AV");

  // A hand-written "seg" comes first; nAver is not one of its keys.
  TMemIniFile mao;
  // When both names are present only seg is read: the count of 1 shows that the two lists are not
  // joined.
  Carregar(mao, "[seg001]\nrespSeg=1\nxSeg=A\nnAver=X\n[infSeg001]\nrespSeg=2\n");
  TSegCollection m;
  LerSeg(mao, m);
  ASSERT_EQ(m.Count(), 1);
  EXPECT_EQ(Item(m, 0).xSeg, "A");
  EXPECT_EQ(Item(m, 0).nAver, "");
}

TEST(CTeIniFechamento, GTVeComponentesEValores) {
  TMemIniFile ini;
  // A component with an empty vComp adds no item. The one that is kept has no tpComp, and reads as
  // tcCustodia.
  Carregar(ini, "[infGTVe001]\nchCTe=G\n[infGTVeComp001001]\nvComp=5\n[infGTVeComp001002]\nvComp=\n");
  TinfGTVeCollection g;
  LerInfGTVe(ini, g);
  ASSERT_EQ(Item(g, 0).Comp.Count(), 1);
  EXPECT_EQ(Item(Item(g, 0).Comp, 0).tpComp, vkteConversaoCTe::TtpComp::tcCustodia);

  TdetGTV d;
  d.qCarga = 1.23456;
  TinfEspecieCollectionItem& e = Novo(d.infEspecie);
  e.vEspecie = 10.123456;
  Novo(d.infVeiculo).placa = "AAA1111";
  TMemIniFile s;
  GravarDetGTV(s, d);
  // Quantities and values here are rounded to four decimals: 1.23456 becomes 1,2346 and 10.123456
  // becomes 10,1235.
  EXPECT_EQ(Texto(s),
            "[detGTV]\nqCarga=1,2346\n[infEspecie001]\ntpEspecie=1\nvEspecie=10,1235\ntpNumerario=1\nxMoedaEstr=\n"
            "[infVeiculo001]\nplaca=AAA1111\nUF=\nRNTRC=\n");
  TdetGTV l;
  LerDetGTV(s, l);
  // The rounding is final. What comes back is 1.2346, not the 1.23456 first assigned, so only the
  // rounded value can be compared.
  EXPECT_DOUBLE_EQ(l.qCarga, 1.2346);
  ASSERT_EQ(l.infEspecie.Count(), 1);
  ASSERT_EQ(l.infVeiculo.Count(), 1);

  TEnderEmit o;
  o.xLgr = "RUA";
  o.cMun = 3550308;
  TMemIniFile os;
  // The section name is an argument, so one routine can write any place of the GTV-e. The text
  // holds no country keys.
  GravarLocalGTVe(os, "origem", o);
  EXPECT_EQ(Texto(os), "[origem]\nxLgr=RUA\nnro=\nxCpl=\nxBairro=\ncMun=3550308\nxMun=\nCEP=0\nUF=\nfone=\n");
}

TEST(CTeIniFechamento, ProtocoloSoComStatus) {
  TProcCTe p;
  // With cStat still at zero the protocol counts as absent, and no section is written.
  TMemIniFile vazio;
  GravarProcCTe(vazio, p);
  EXPECT_EQ(Texto(vazio), "");
  p.cStat = 100;
  p.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  p.nProt = "135";
  // A date and a time of day add up to one value: whole days plus a fraction, here 10:30:05.
  p.dhRecbto = EncodeDate(2024, 1, 15) + vero::rtl::EncodeTime(10, 30, 5, 0);
  TMemIniFile ini;
  GravarProcCTe(ini, p);
  EXPECT_EQ(Texto(ini),
            "[procCTe]\ntpAmb=2\nverAplic=\nchCTe=\ndhRecbto=15/01/2024 10:30:05\nnProt=135\ndigVal=\ncStat=100\n"
            "xMotivo=\n");
  TProcCTe l;
  LerProcCTe(ini, l);
  EXPECT_EQ(l.cStat, 100);
  EXPECT_EQ(l.tpAmb, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_DOUBLE_EQ(l.dhRecbto, p.dhRecbto);
  // Reading a file without the section leaves the object as it was, instead of clearing it.
  TProcCTe intacto;
  intacto.nProt = "FICA";
  LerProcCTe(vazio, intacto);
  EXPECT_EQ(intacto.nProt, "FICA");
}

// With CST 410 and no base amounts, the credit reversal still gets its own section beside IBSCBS,
// and no gIBSCBS section appears.
TEST(CTeIniFechamento, IBSCBSSemBaseEscritoQuandoOXmlEscreve) {
  TIde ide;
  ide.mod = 57;
  TIBSCBS g;
  g.CST = TCSTIBSCBS::cst410;
  g.cClassTrib = "410001";
  g.gEstornoCred.vIBSEstCred = 1.5;
  TMemIniFile ini;
  GravarIBSCBS(ini, g, ide);
  EXPECT_EQ(Texto(ini),
            "[IBSCBS]\nCST=410\ncClassTrib=410001\nindDoacao=\n[gEstornoCred]\nvIBSEstCred=1,5\nvCBSEstCred=0\n");
  TIBSCBS l;
  LerIBSCBS(ini, l);
  EXPECT_EQ(l.CST, TCSTIBSCBS::cst410);
  EXPECT_EQ(l.cClassTrib, "410001");
  EXPECT_DOUBLE_EQ(l.gEstornoCred.vIBSEstCred, 1.5);

  // Without CST and cClassTrib nothing is written, even though the credit reversal holds a value:
  // the whole group depends on its head.
  TIBSCBS nada;
  nada.gEstornoCred.vCBSEstCred = 2;
  TMemIniFile vazio;
  GravarIBSCBS(vazio, nada, ide);
  EXPECT_EQ(Texto(vazio), "");
}

TEST(CTeIniFechamento, IBSCBSGruposPorModeloECST) {
  TIBSCBS g;
  g.CST = TCSTIBSCBS::cst222;
  g.cClassTrib = "222001";
  g.gIBSCBS.vBC = 100;
  g.gIBSCBS.gIBSUF.pIBSUF = 0.1;
  g.gIBSCBS.gIBSUF.gDif.pDif = 5;
  g.gIBSCBS.gTribCompraGov.pAliqIBSUF = 1;
  TIde cte;
  cte.mod = 57;
  TIde os;
  os.mod = 67;
  // The same group goes out under two models. With CST 222, model 57 writes IBSCBS alone, while
  // model 67 also writes gIBSCBS and the sections below it.
  TMemIniFile a, b;
  GravarIBSCBS(a, g, cte);
  GravarIBSCBS(b, g, os);
  EXPECT_TRUE(a.SectionExists("IBSCBS"));
  EXPECT_FALSE(a.SectionExists("gIBSCBS"));
  ASSERT_TRUE(b.SectionExists("gIBSCBS"));
  vero::rtl::TStringList chaves;
  b.ReadSection("gIBSUF", chaves);
  // The nested gDif has no section of its own: its pDif stands among the keys of gIBSUF, so the
  // order here also fixes how the subgroups are flattened.
  EXPECT_EQ(chaves.Text(), "pIBSUF\r\nvIBSUF\r\npDif\r\nvDif\r\nvDevTrib\r\npRedAliq\r\npAliqEfet\r\n");
  EXPECT_EQ(b.ReadString("gIBSUF", "pIBSUF", ""), "0,1");
  // Optional groups appear only when filled: gTribRegular was left alone, while gTribCompraGov has
  // one rate set.
  EXPECT_FALSE(b.SectionExists("gTribRegular"));
  EXPECT_TRUE(b.SectionExists("gTribCompraGov"));
  TIBSCBS l;
  LerIBSCBS(b, l);
  EXPECT_DOUBLE_EQ(l.gIBSCBS.gIBSUF.gDif.pDif, 5);
  EXPECT_DOUBLE_EQ(l.gIBSCBS.vBC, 100);

  TMemIniFile ruim;
  Carregar(ruim, "[IBSCBS]\nCST=999\n");
  TIBSCBS r;
  EXPECT_EQ(Erro([&] { LerIBSCBS(ruim, r); }), "Valor string inválido para TCSTIBSCBS: 999");
  // The new text has no CST, and the error now names indDoacao's type, so each key is checked on
  // its own.
  Carregar(ruim, "[IBSCBS]\nindDoacao=7\n");
  EXPECT_EQ(Erro([&] { LerIBSCBS(ruim, r); }), "Valor string inválido para TIndicadorEx: 7");
}

TEST(CTeIniFechamento, FechoPercursoServicoGlobalizado) {
  TCTe c;
  Novo(c.autXML).CNPJCPF = "12345678000199";
  c.infRespTec.CNPJ = "1";
  c.infRespTec.xContato = "FULANO";
  c.infCTeSupl.qrCodCTe = "QR";
  TMemIniFile ini;
  // One call writes three closing groups in a fixed order, and LerFecho is its counterpart.
  GravarFecho(ini, c);
  EXPECT_EQ(Texto(ini),
            "[autXML01]\nCNPJCPF=12345678000199\n[infRespTec]\nCNPJ=1\nxContato=FULANO\nemail=\nfone=\n"
            "[infCTeSupl]\nqrCodCTe=QR\n");
  TCTe l;
  LerFecho(ini, l);
  EXPECT_EQ(l.infRespTec.xContato, "FULANO");
  EXPECT_EQ(l.infCTeSupl.qrCodCTe, "QR");

  TinfPercursoCollection p;
  Novo(p).UFPer = "MG";
  TInfServico s;
  s.xDescServ = "SERVICO";
  s.qCarga = Currency::FromDouble(1.5);
  TInfGlobalizado g;
  TInfCteSub sub;
  sub.chCte = "OS";
  TMemIniFile os;
  // The four writers add to the same file, and the expected text follows the order of these calls.
  GravarInfPercurso(os, p);
  GravarInfServico(os, s);
  GravarInfCteSubOS(os, sub);
  GravarInfGlobalizado(os, g);
  // infGlobalizado is written even when empty, with a blank xObs. For the CT-e OS the substitution
  // section holds the key alone and is spelled infCteSub.
  EXPECT_EQ(Texto(os),
            "[infPercurso001]\nUFPer=MG\n[infServico]\nxDescServ=SERVICO\nqCarga=1,5\n[infCteSub]\nchCte=OS\n"
            "[infGlobalizado]\nxObs=\n");
  TinfPercursoCollection pl;
  LerInfPercurso(os, pl);
  EXPECT_EQ(pl.Count(), 1);
  TInfCteSub sl;
  LerInfCteSubOS(os, sl);
  EXPECT_EQ(sl.chCte, "OS");
}

}  // namespace
}  // namespace vero::documents::cte
