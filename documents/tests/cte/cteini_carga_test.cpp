// The INI sections of the cargo, the documents with their units, the
// previous documents and the modals: expected texts written from the
// layout, the readers' defaults and ends of lists, the strict codes, and
// what is written reading back.

#include <gtest/gtest.h>

#include <string>

#include "documents/cte/CTeIniCargaFechamento.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {
namespace {

using namespace secoesini;
using vero::rtl::EncodeDate;
using vero::rtl::TMemIniFile;

// Sections in the order first written, each "[name]" then its "key=value" lines.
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

TEST(CTeIniCarga, CargaENotaFiscalComUnidadesNoTextoDoLeiaute) {
  TInfCarga carga;
  carga.vCarga = vero::rtl::Currency::FromDouble(1500.5);
  carga.proPred = "SOJA";
  carga.vCargaAverb = vero::rtl::Currency::FromDouble(1500);
  TInfQCollectionItem& q = Novo(carga.infQ);
  q.cUnid = VozuDFeConversao::TUnidMed::uKG;
  q.tpMed = "PESO BRUTO";
  q.qCarga = vero::rtl::Currency::FromDouble(1.2345);

  TInfDoc doc;
  TInfNFCollectionItem& nf = Novo(doc.infNF);
  nf.mod = vkteConversaoCTe::TvkteModeloNF::moNFProdutor;
  nf.serie = "1";
  nf.nDoc = "123";
  nf.dEmi = EncodeDate(2024, 1, 10);
  nf.vNF = vero::rtl::Currency::FromDouble(99.9);
  nf.nCFOP = 5102;
  nf.dPrev = EncodeDate(2024, 1, 20);
  TinfUnidCargaCollectionItem& propria = Novo(nf.infUnidCarga);
  propria.idUnidCarga = "CONT1";
  Novo(propria.lacUnidCarga).nLacre = "L9";
  TinfUnidTranspCollectionItem& t = Novo(nf.infUnidTransp);
  t.tpUnidTransp = VozuDFeConversao::TUnidTransp::utRodoReboque;
  t.idUnidTransp = "ABC1234";
  t.qtdRat = 1.5;
  Novo(t.lacUnidTransp).nLacre = "L1";
  Novo(t.infUnidCarga).idUnidCarga = "PAL1";

  TMemIniFile ini;
  GravarInfCarga(ini, carga);
  GravarInfDoc(ini, doc);
  EXPECT_EQ(Texto(ini),
            "[infCarga]\nvCarga=1500,5\nproPred=SOJA\nxOutCat=\nvCargaAverb=1500\n"
            "[infQ001]\ncUnid=01\ntpMed=PESO BRUTO\nqCarga=1,2345\n"
            "[infNF001]\nnRoma=\nnPed=\nmod=04\nserie=1\nnDoc=123\ndEmi=10/01/2024\nvBC=0\nvICMS=0\nvBCST=0\n"
            "vST=0\nvProd=0\nvNF=99,9\nnCFOP=5102\nnPeso=0\nPIN=\ndPrev=20/01/2024\n"
            "[infUnidCarga001001]\ntpUnidCarga=1\nidUnidCarga=CONT1\nqtdRat=0\n"
            "[lacUnidCarga001001001]\nnLacre=L9\n"
            "[infUnidTransp001001]\ntpUnidTransp=2\nidUnidTransp=ABC1234\nqtdRat=1,5\n"
            "[lacUnidTransp001001001]\nnLacre=L1\n"
            "[infUnidCarga001001001]\ntpUnidCarga=1\nidUnidCarga=PAL1\nqtdRat=0\n");

  // dPrev of an NF is written, so it reads back.
  TInfDoc lido;
  LerInfDoc(ini, lido);
  ASSERT_EQ(lido.infNF.Count(), 1);
  const TInfNFCollectionItem& l = Item(lido.infNF, 0);
  EXPECT_EQ(l.dPrev, EncodeDate(2024, 1, 20));
  EXPECT_EQ(l.mod, vkteConversaoCTe::TvkteModeloNF::moNFProdutor);
  ASSERT_EQ(l.infUnidTransp.Count(), 1);
  EXPECT_DOUBLE_EQ(Item(l.infUnidTransp, 0).qtdRat, 1.5);
  ASSERT_EQ(Item(l.infUnidTransp, 0).infUnidCarga.Count(), 1);
  EXPECT_EQ(Item(Item(l.infUnidTransp, 0).infUnidCarga, 0).idUnidCarga, "PAL1");
  ASSERT_EQ(l.infUnidCarga.Count(), 1);
  EXPECT_EQ(Item(Item(l.infUnidCarga, 0).lacUnidCarga, 0).nLacre, "L9");
}

TEST(CTeIniCarga, SeloAninhadoPeloNomeDaSecao) {
  // The second seal of the first cargo unit of the third transport unit
  // of the second NF.
  TMemIniFile ini;
  Carregar(ini,
           "[infNF001]\nmod=01\n[infNF002]\nmod=01\n"
           "[infUnidTransp002001]\nidUnidTransp=A\n[infUnidTransp002002]\nidUnidTransp=B\n"
           "[infUnidTransp002003]\nidUnidTransp=C\n"
           "[infUnidCarga002003001]\nidUnidCarga=U\n"
           "[lacUnidCarga002003001001]\nnLacre=S1\n[lacUnidCarga002003001002]\nnLacre=S2\n");
  TInfDoc doc;
  LerInfDoc(ini, doc);
  ASSERT_EQ(doc.infNF.Count(), 2);
  const auto& t = Item(Item(doc.infNF, 1).infUnidTransp, 2);
  EXPECT_EQ(t.tpUnidTransp, VozuDFeConversao::TUnidTransp::utRodoTracao);
  ASSERT_EQ(t.infUnidCarga.Count(), 1);
  ASSERT_EQ(Item(t.infUnidCarga, 0).lacUnidCarga.Count(), 2);
  EXPECT_EQ(Item(Item(t.infUnidCarga, 0).lacUnidCarga, 1).nLacre, "S2");
  EXPECT_EQ(Item(doc.infNF, 0).infUnidTransp.Count(), 0);
}

struct CasoLista {
  const char* nome;
  const char* texto;
  int nfs;
  int nfes;
};

TEST(CTeIniCarga, FinsDeListaDosDocumentos) {
  const CasoLista casos[] = {
      {"NF sem mod encerra", "[infNF001]\nmod=01\n[infNF002]\nserie=1\nnDoc=2\nvNF=3\n[infNF003]\nmod=01\n", 1, 0},
      {"lacuna encerra", "[infNF001]\nmod=01\n[infNF002]\nmod=01\n[infNF004]\nmod=01\n", 2, 0},
      {"FIM encerra", "[infNFe001]\nchave=1\n[infNFe002]\nchave=FIM\n[infNFe003]\nchave=3\n", 0, 1},
      {"brancos encerram", "[infNFe001]\nchave=1\n[infNFe002]\nchave=  \n[infNFe003]\nchave=3\n", 0, 1},
      {"chNFe sozinha encerra", "[infNFe001]\nchNFe=1\n", 0, 0},
      {"chave vazia com chNFe encerra", "[infNFe001]\nchave=\nchNFe=1\n", 0, 0},
  };
  for (const CasoLista& c : casos) {
    TMemIniFile ini;
    Carregar(ini, c.texto);
    TInfDoc doc;
    LerInfDoc(ini, doc);
    EXPECT_EQ(doc.infNF.Count(), c.nfs) << c.nome;
    EXPECT_EQ(doc.infNFe.Count(), c.nfes) << c.nome;
  }
}

struct CasoCodigo {
  const char* texto;
  const char* mensagem;  // empty: read without error
};

TEST(CTeIniCarga, CodigosEstritos) {
  const CasoCodigo casos[] = {
      {"[infNF001]\nmod=04\n", ""},
      {"[infNF001]\nmod=55\n", "Valor string inválido para TvkteModeloNF: 55"},
      {"[infNF001]\nmod=01\n[infUnidTransp001001]\nidUnidTransp=X\ntpUnidTransp=9\n",
       "Valor string inválido para TUnidTransp: 9"},
      {"[infNF001]\nmod=01\n[infUnidCarga001001]\nidUnidCarga=X\ntpUnidCarga=7\n",
       "Valor string inválido para TUnidCarga: 7"},
  };
  for (const CasoCodigo& c : casos) {
    TMemIniFile ini;
    Carregar(ini, c.texto);
    TInfDoc doc;
    if (std::string(c.mensagem).empty()) {
      EXPECT_NO_THROW(LerInfDoc(ini, doc)) << c.texto;
      continue;
    }
    try {
      LerInfDoc(ini, doc);
      ADD_FAILURE() << c.texto;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  TMemIniFile ini;
  Carregar(ini, "[infQ001]\ncUnid=07\n");
  TInfCarga carga;
  EXPECT_THROW(LerInfCarga(ini, carga), std::exception);
}

TEST(CTeIniCarga, RateioComVirgulaOuPontoEOutrosEmFloat) {
  TMemIniFile ini;
  Carregar(ini,
           "[infOutros001]\ntpDoc=99\nvDocFisc=10,25\n[infUnidTransp001001]\nidUnidTransp=A\nqtdRat=1,5\n"
           "[infUnidTransp001002]\nidUnidTransp=B\nqtdRat=1.5\n[infOutros002]\ntpDoc=XX\n");
  TInfDoc doc;
  LerInfDoc(ini, doc);
  ASSERT_EQ(doc.infOutros.Count(), 2);
  EXPECT_DOUBLE_EQ(Item(Item(doc.infOutros, 0).infUnidTransp, 0).qtdRat, 1.5);
  EXPECT_DOUBLE_EQ(Item(Item(doc.infOutros, 0).infUnidTransp, 1).qtdRat, 1.5);
  EXPECT_EQ(Item(doc.infOutros, 1).tpDoc, vkteConversaoCTe::TvkteTipoDocumento::tdDeclaracao);
  TMemIniFile saida;
  GravarInfDoc(saida, doc);
  EXPECT_EQ(saida.ReadString("infOutros001", "vDocFisc", ""), "10,25");
  EXPECT_EQ(saida.ReadString("infUnidTransp001001", "qtdRat", ""), "1,5");
}

TEST(CTeIniCarga, UnidadeJaEscritaNaoSeRepete) {
  // An NF and an NF-e numbered 1 share their unit sections: the NF's win.
  TInfDoc doc;
  Novo(Novo(doc.infNF).infUnidTransp).idUnidTransp = "DA NF";
  TInfNFeCollectionItem& nfe = Novo(doc.infNFe);
  nfe.chave = "35240112345678000199550010000001231000001234";
  TinfUnidTranspCollectionItem& t = Novo(nfe.infUnidTransp);
  t.idUnidTransp = "DA NFE";
  Novo(t.lacUnidTransp).nLacre = "NAO";
  TMemIniFile ini;
  GravarInfDoc(ini, doc);
  EXPECT_EQ(ini.ReadString("infUnidTransp001001", "idUnidTransp", ""), "DA NF");
  EXPECT_FALSE(ini.SectionExists("lacUnidTransp001001001"));
}

TEST(CTeIniCarga, NumerosDeListaGuardamTodosOsDigitos) {
  // The thousandth NF-e and its unit keep their own sections instead of
  // overwriting the hundredth's.
  TInfDoc doc;
  for (int i = 1; i <= 1000; ++i) {
    TInfNFeCollectionItem& n = Novo(doc.infNFe);
    n.chave = "CHAVE" + std::to_string(i);
    Novo(n.infUnidTransp).idUnidTransp = "U" + std::to_string(i);
  }
  TMemIniFile ini;
  GravarInfDoc(ini, doc);
  EXPECT_EQ(ini.ReadString("infNFe1000", "chave", ""), "CHAVE1000");
  EXPECT_EQ(ini.ReadString("infNFe100", "chave", ""), "CHAVE100");
  EXPECT_EQ(ini.ReadString("infUnidTransp100001", "idUnidTransp", ""), "U100");
  EXPECT_EQ(ini.ReadString("infUnidTransp1000001", "idUnidTransp", ""), "U1000");
  TInfDoc lido;
  LerInfDoc(ini, lido);
  ASSERT_EQ(lido.infNFe.Count(), 1000);
  EXPECT_EQ(Item(Item(lido.infNFe, 99).infUnidTransp, 0).idUnidTransp, "U100");
  EXPECT_EQ(Item(Item(lido.infNFe, 999).infUnidTransp, 0).idUnidTransp, "U1000");

  TInfCarga carga;
  for (int i = 1; i <= 1000; ++i) Novo(carga.infQ).tpMed = "M" + std::to_string(i);
  TMemIniFile q;
  GravarInfCarga(q, carga);
  TInfCarga cargaLida;
  LerInfCarga(q, cargaLida);
  ASSERT_EQ(cargaLida.infQ.Count(), 1000);
  EXPECT_EQ(Item(cargaLida.infQ, 99).tpMed, "M100");
}

TEST(CTeIniCarga, RefCTeCancDoCTeOS) {
  TInfCTeNorm norm;
  norm.refCTeCanc = "35240112345678000199670010000001231000001234";
  TMemIniFile ini;
  GravarRefCTeCanc(ini, norm);
  EXPECT_EQ(Texto(ini), "[infCTeNorm]\nrefCTeCanc=35240112345678000199670010000001231000001234\n");
  TInfCTeNorm lido;
  LerRefCTeCanc(ini, lido);
  EXPECT_EQ(lido.refCTeCanc, norm.refCTeCanc);
}

// ---- previous documents ----

TEST(CTeIniCarga, DocumentosAnterioresPapelEEletronico) {
  TMemIniFile ini;
  Carregar(ini,
           "[DocAnt001]\nxNome=EMITENTE\nUF=SP\n"
           "[idDocAnt001001]\nnDoc=10\ntpDoc=07\n[idDocAntPap001002]\nnDoc=11\n"
           "[idDocAntEle001001]\nchCTe=K1\n[idDocAntEle001002]\nchCTe=K2\n"
           "[emiDocAnt002]\nxNome=OUTRO\n[idDocAntPap002001]\nnDoc=\n");
  TDocAnt d;
  LerDocAnt(ini, d);
  ASSERT_EQ(d.emiDocAnt.Count(), 2);
  const auto& e = Item(d.emiDocAnt, 0);
  EXPECT_EQ(e.UF, "SP");
  ASSERT_EQ(e.idDocAnt.Count(), 2);
  ASSERT_EQ(Item(e.idDocAnt, 0).idDocAntPap.Count(), 2);
  EXPECT_EQ(Item(Item(e.idDocAnt, 0).idDocAntPap, 1).nDoc, "11");
  EXPECT_EQ(Item(Item(e.idDocAnt, 0).idDocAntPap, 1).tpDoc, vkteConversaoCTe::TvkteTipoDocumentoAnterior::daCTRC);
  ASSERT_EQ(Item(e.idDocAnt, 1).idDocAntEle.Count(), 2);
  EXPECT_EQ(Item(Item(e.idDocAnt, 1).idDocAntEle, 1).chCTe, "K2");
  // A blank nDoc: an empty item and no paper document.
  const auto& e2 = Item(d.emiDocAnt, 1);
  ASSERT_EQ(e2.idDocAnt.Count(), 1);
  EXPECT_EQ(Item(e2.idDocAnt, 0).idDocAntPap.Count(), 0);

  TMemIniFile saida;
  GravarDocAnt(saida, d);
  EXPECT_EQ(saida.ReadString("emiDocAnt001", "xNome", ""), "EMITENTE");
  EXPECT_EQ(saida.ReadString("idDocAntPap001002", "nDoc", ""), "11");
  EXPECT_EQ(saida.ReadString("idDocAntEle001002", "chCTe", ""), "K2");

  TMemIniFile vazio;
  TDocAnt nenhum;
  LerDocAnt(vazio, nenhum);
  EXPECT_EQ(nenhum.emiDocAnt.Count(), 0);
}

// ---- modals ----

TEST(CTeIniCarga, RodoviarioSemRNTRCNaoLeListasMasGravaOcc) {
  TMemIniFile ini;
  Carregar(ini, "[Rodo]\nRNTRC=\n[Occ001]\nnOcc=5\n");
  TRodo r;
  LerRodo(ini, r);
  EXPECT_EQ(r.occ.Count(), 0);
  Novo(r.occ).nOcc = 5;
  TMemIniFile saida;
  GravarRodo(saida, r);
  EXPECT_FALSE(saida.SectionExists("Rodo"));
  EXPECT_EQ(saida.ReadString("occ001", "nOcc", ""), "5");

  // "lota": a missing key reads as "0", an empty one keeps the field.
  TMemIniFile lota;
  Carregar(lota, "[Rodo]\nRNTRC=1\n");
  TRodo semLota;
  semLota.lota = vkteConversaoCTe::TvkteLotacao::ltSim;
  LerRodo(lota, semLota);
  EXPECT_EQ(semLota.lota, vkteConversaoCTe::TvkteLotacao::ltNao);
  Carregar(lota, "[Rodo]\nRNTRC=1\nlota=\n");
  TRodo lotaVazia;
  lotaVazia.lota = vkteConversaoCTe::TvkteLotacao::ltSim;
  LerRodo(lota, lotaVazia);
  EXPECT_EQ(lotaVazia.lota, vkteConversaoCTe::TvkteLotacao::ltSim);

  TRodo cheio;
  cheio.RNTRC = "12345678";
  cheio.dPrev = EncodeDate(2024, 2, 1);
  cheio.CIOT = "NAO ESCRITO";
  TMemIniFile s2;
  GravarRodo(s2, cheio);
  EXPECT_EQ(Texto(s2), "[Rodo]\nRNTRC=12345678\ndPrev=01/02/2024\nlota=0\n");
}

TEST(CTeIniCarga, VeiculoRodoviarioEDono) {
  TMemIniFile ini;
  Carregar(ini,
           "[Rodo]\nRNTRC=12345678\n[veic001]\nRENAVAM=111\nplaca=AAA1111\nUF=SP\ntpProp=P\nProptpProp=1\n"
           "[veic002]\nRENAVAM=222\nUF=RJ\ntpProp=T\n[prop002]\nCNPJ=123\nProptpProp=2\n"
           "[lacre001]\nnLacre=X\n[moto001]\nxNome=JOSE\nCPF=1\n");
  TRodo r;
  LerRodo(ini, r);
  ASSERT_EQ(r.veic.Count(), 2);
  EXPECT_EQ(Item(r.veic, 0).prop.UF, "SP");
  EXPECT_EQ(Item(r.veic, 0).prop.tpProp, VozuDFeConversao::TtpProp::tpTACIndependente);
  EXPECT_EQ(Item(r.veic, 1).prop.CNPJCPF, "123");
  EXPECT_EQ(Item(r.veic, 1).prop.UF, "RJ");
  EXPECT_EQ(r.lacRodo.Count(), 1);
  EXPECT_EQ(r.moto.Count(), 1);

  TMemIniFile ruim;
  Carregar(ruim, "[Rodo]\nRNTRC=12345678\n[veic001]\nRENAVAM=111\ntpProp=P\n");
  TRodo r2;
  try {
    LerRodo(ruim, r2);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Valor string inválido para TtpProp: P");
  }
}

TEST(CTeIniCarga, RodoOSGuardaOUltimoVeiculo) {
  TMemIniFile ini;
  Carregar(ini,
           "[RodoOS]\nTAF=123456789012\n[veic001]\nplaca=AAA1111\ntpProp=0\n"
           "[veic002]\nplaca=BBB2222\nUF=MG\n[prop002]\nxNome=DONO\nUF=PR\ntpProp=2\n"
           "[infFretamento]\ntpFretamento=2\ndhViagem=05/03/2024 10:20:30\n");
  TRodoOS r;
  LerRodoOS(ini, r);
  EXPECT_EQ(r.veic.placa, "BBB2222");
  EXPECT_EQ(r.veic.prop.UF, "PR");
  EXPECT_EQ(r.veic.prop.tpProp, VozuDFeConversao::TtpProp::tpOutros);
  TMemIniFile saida;
  GravarRodoOS(saida, r);
  EXPECT_EQ(Texto(saida),
            "[RodoOS]\nTAF=123456789012\nNroRegEstadual=\n[veic001]\nplaca=BBB2222\nRENAVAM=\nUF=MG\n"
            "[prop001]\nCNPJCPF=\nTAF=\nNroRegEstadual=\nxNome=DONO\nIE=\nUF=PR\ntpProp=2\n"
            "[infFretamento]\ntpFretamento=2\ndhViagem=05/03/2024 10:20:30\n");
  TMemIniFile nada;
  Carregar(nada, "[RodoOS]\nTAF=\n[infFretamento]\ntpFretamento=2\n");
  TRodoOS vazio;
  LerRodoOS(nada, vazio);
  EXPECT_EQ(vazio.infFretamento.tpFretamento, TRodoOS().infFretamento.tpFretamento);
}

TEST(CTeIniCarga, AereoCodigosDeManuseioEPerigosos) {
  TAereo a;
  a.nMinu = 123;
  a.tarifa.CL = "G";
  a.xLAgEmi = "SO 2.00";
  Novo(a.natCarga.cInfManu).cInfManu = TpInfManu::imAPCDEA;
  Novo(a.natCarga.cInfManu).cInfManu = TpInfManu::imOUTRO;
  Novo(a.peri).nONU = "1";
  TPeriCollectionItem& p = Novo(a.peri);
  p.nONU = "2345";
  p.qTotEmb = "3";
  p.qTotProd = "10";
  p.uniAP = TpUniMed::umLitros;
  TMemIniFile ini;
  GravarAereo(ini, a, 4.00);
  // Two-digit handling codes, as the layout's element has them.
  EXPECT_EQ(ini.ReadString("aereo", "cInfManu001", ""), "02");
  EXPECT_EQ(ini.ReadString("aereo", "cInfManu002", ""), "99");
  EXPECT_FALSE(ini.ValueExists("aereo", "xLAgEmi"));
  EXPECT_EQ(Texto(ini).substr(Texto(ini).find("[peri002]")),
            "[peri002]\nnONU=2345\nqTotEmb=3\n[infTotAP002]\nqTotProd=10\nuniAP=3\n");
  TAereo lido;
  LerAereo(ini, lido);
  ASSERT_EQ(lido.natCarga.cInfManu.Count(), 2);
  EXPECT_EQ(Item(lido.natCarga.cInfManu, 0).cInfManu, TpInfManu::imAPCDEA);
  EXPECT_EQ(Item(lido.natCarga.cInfManu, 1).cInfManu, TpInfManu::imOUTRO);
  EXPECT_EQ(lido.nMinu, 123);
  // The dangerous goods as written ("peri" and "infTotAP") read back.
  ASSERT_EQ(lido.peri.Count(), 2);
  EXPECT_EQ(Item(lido.peri, 1).qTotEmb, "3");
  EXPECT_EQ(Item(lido.peri, 1).qTotProd, "10");
  EXPECT_EQ(Item(lido.peri, 1).uniAP, TpUniMed::umLitros);

  // A one-digit code of the older layout reads by the older table.
  TMemIniFile velho;
  Carregar(velho, "[aereo]\nCL=G\ncInfManu001=3\n");
  TAereo v;
  LerAereo(velho, v);
  ASSERT_EQ(v.natCarga.cInfManu.Count(), 1);
  EXPECT_EQ(Item(v.natCarga.cInfManu, 0).cInfManu, TpInfManu::imDUD);

  TMemIniFile v2;
  GravarAereo(v2, a, 2.00);
  EXPECT_EQ(v2.ReadString("aereo", "cInfManu001", ""), "2");
  EXPECT_EQ(v2.ReadString("aereo", "xLAgEmi", ""), "SO 2.00");
  EXPECT_FALSE(v2.SectionExists("peri001"));

  TMemIniFile semCL;
  Carregar(semCL, "[aereo]\nnMinu=5\n");
  TAereo nada;
  LerAereo(semCL, nada);
  EXPECT_EQ(nada.nMinu, 0);
}

TEST(CTeIniCarga, AquaviarioSemTipoDeNavegacaoFalha) {
  TMemIniFile ini;
  Carregar(ini, "[aquav]\nxNavio=NAVIO\n");
  TAquav a;
  try {
    LerAquav(ini, a);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Valor string inválido para TTipoNavegacao: ");
  }
  Carregar(ini, "[aquav]\nxNavio=NAVIO\ntpNav=1\ndirec=X\n[balsa001]\nxBalsa=B1\n");
  TAquav b;
  LerAquav(ini, b);
  EXPECT_EQ(b.tpNav, VozuDFeConversao::TTipoNavegacao::tnCabotagem);
  EXPECT_EQ(b.direc, vkteConversaoCTe::TvkteDirecao::drNorte);
  EXPECT_EQ(b.balsa.Count(), 1);
}

TEST(CTeIniCarga, FerroviarioPorLeiaute) {
  const char* texto =
      "[ferrov]\ntpTraf=1\nidTrem=T1\nchCTeFerroOrigem=K\n[detVag001]\nnVag=12345678\n[ferroEnv001]\nCNPJ=1\ncMun=3550308\n";
  TMemIniFile ini;
  Carregar(ini, texto);
  TFerrov v200, v400;
  LerFerrov(ini, v200, TVersaoCTe::ve200);
  LerFerrov(ini, v400, TVersaoCTe::ve400);
  EXPECT_EQ(v200.idTrem, "T1");
  EXPECT_EQ(v200.trafMut.chCTeFerroOrigem, "");
  EXPECT_EQ(v200.detVag.Count(), 1);
  EXPECT_EQ(v400.idTrem, "");
  EXPECT_EQ(v400.trafMut.chCTeFerroOrigem, "K");
  EXPECT_EQ(v400.detVag.Count(), 0);
  EXPECT_EQ(Item(v400.ferroEnv, 0).enderFerro.cMun, 3550308);

  TMemIniFile ruim;
  Carregar(ruim, "[ferrov]\ntpTraf=1\n[detVag001]\nnVag=ABC\n");
  TFerrov f;
  EXPECT_THROW(LerFerrov(ruim, f, TVersaoCTe::ve200), std::exception);

  TMemIniFile s;
  GravarFerrov(s, v400, 4.00);
  EXPECT_FALSE(s.ValueExists("ferrov", "idTrem"));
  EXPECT_EQ(s.ReadString("ferrov", "chCTeFerroOrigem", ""), "K");
}

TEST(CTeIniCarga, SimplificadoGravaOsTresModais) {
  TinfModal m;
  TMemIniFile ini;
  GravarModaisSimplificado(ini, m, 4.00);
  EXPECT_TRUE(ini.SectionExists("aereo"));
  EXPECT_TRUE(ini.SectionExists("aquav"));
  TinfModal lido;
  LerModaisSimplificado(ini, lido);
  EXPECT_EQ(lido.aquav.xNavio, "");
  EXPECT_EQ(lido.aereo.tarifa.CL, "");
}

TEST(CTeIniCarga, ModalDoNormalSoOdoIde) {
  TInfCTeNorm n;
  n.duto.dIni = EncodeDate(2024, 1, 1);
  TMemIniFile ini;
  GravarModal(ini, n, VozuDFeConversao::TModal::mdDutoviario, 4.00);
  EXPECT_EQ(Texto(ini),
            "[duto]\nvTar=0\ndIni=01/01/2024\ndFim=30/12/1899\nclassDuto=\ntpContratacao=\ncodPontoEntrada=\n"
            "codPontoSaida=\nnContrato=\n");
  TMemIniFile m;
  GravarModal(m, n, VozuDFeConversao::TModal::mdMultimodal, 4.00);
  EXPECT_EQ(Texto(m), "");
}

// ---- the whole normal contents ----

TEST(CTeIniCarga, ConteudoNormalIdaEVolta) {
  TCTe cte;
  cte.infCte.versao = 4.00;
  cte.ide.mod = 57;
  cte.ide.modal = VozuDFeConversao::TModal::mdAereo;
  TInfCTeNorm& n = cte.infCTeNorm;
  n.infCarga.proPred = "CAIXAS";
  Novo(n.infCarga.infQ).qCarga = vero::rtl::Currency::FromDouble(2);
  TInfNFeCollectionItem& nfe = Novo(n.infDoc.infNFe);
  nfe.chave = "35240112345678000199550010000001231000001234";
  nfe.dPrev = EncodeDate(2024, 5, 1);
  TEmiDocAntCollectionItem& e = Novo(n.docAnt.emiDocAnt);
  e.xNome = "ANTERIOR";
  Novo(Novo(e.idDocAnt).idDocAntEle).chCTe = "K";
  n.aereo.tarifa.CL = "M";
  Novo(n.aereo.natCarga.cInfManu).cInfManu = TpInfManu::imPI969;
  Novo(n.veicNovos).chassi = "9BWZZZ377VT004251";
  n.cobr.fat.nFat = "F1";
  Novo(n.cobr.dup).nDup = "001";
  n.infCteSub.chCte = "35240112345678000199570010000001231000001234";
  n.infGlobalizado.xObs = "GLOBALIZADO";
  Novo(n.infServVinc.infCTeMultimodal).chCTeMultimodal = "M1";

  TMemIniFile ini;
  GravarConteudoNormal(ini, cte);
  TCTe lido;
  LerConteudoNormal(ini, lido, TVersaoCTe::ve400);
  TMemIniFile denovo;
  lido.infCte.versao = 4.00;
  lido.ide.mod = 57;
  lido.ide.modal = VozuDFeConversao::TModal::mdAereo;
  GravarConteudoNormal(denovo, lido);
  EXPECT_EQ(Texto(denovo), Texto(ini));
  EXPECT_EQ(Item(lido.infCTeNorm.aereo.natCarga.cInfManu, 0).cInfManu, TpInfManu::imPI969);
  EXPECT_EQ(lido.infCTeNorm.infCteSub.chCte, n.infCteSub.chCte);
  EXPECT_EQ(lido.infCTeNorm.infGlobalizado.xObs, "GLOBALIZADO");
  EXPECT_EQ(Item(lido.infCTeNorm.infDoc.infNFe, 0).dPrev, EncodeDate(2024, 5, 1));
  EXPECT_EQ(Item(lido.infCTeNorm.veicNovos, 0).chassi, "9BWZZZ377VT004251");
  EXPECT_EQ(Item(lido.infCTeNorm.infServVinc.infCTeMultimodal, 0).chCTeMultimodal, "M1");
}

}  // namespace
}  // namespace vero::documents::cte
