// The income-tax information: filled field by field (the INI form reads
// nothing), signed, judged against our schema of the event's layout (no
// S-1.x schema has it) and by xmlsec1; the value a deduction writes in
// each place, the digits of the whole numbers and the list limits as case
// tables.

#include "documents/esocial/vkesS1220.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteLayoutProprio.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1220;

using teste::Entre;

// 36 characters: "ID", the digit 1, 14 digits that start with the employer's 06157250, 14 for date
// and time (20240601120000) and a 5-digit sequence (00004). Fixing it by hand lets the complete
// event be compared as one literal string.
const char* const kId = "ID1061572500000002024060112000000004";

// Every group once or twice, each value distinct.
void Preencher(TEvtInfoIR& e) {
  e.Id = kId;
  e.ideEvento.indRetif = tpIndRetificacao::ireRetificacao;
  e.ideEvento.nrRecibo = "1.2.0000000000000000009";
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "Vero 1.0";
  // All 14 digits are given, but the expected XML carries just the first eight, 06157250, next to
  // tpInsc 1, which is not set here.
  e.ideEmpregador.nrInsc = "06157250000116";
  TIdeBenef& b = e.ideBenef;
  b.cpfBenef = "12345678909";
  TIdeDepCollectionItem& d1 = b.ideDep().New();
  d1.cpfDep = "11111111111";
  d1.dtNascto = vero::rtl::EncodeDate(2010, 3, 4);
  // The ampersand is deliberate: the expected XML has it escaped as "&amp;", so this value also
  // exercises the escaping of text.
  d1.nome = "Ana & Bia";
  d1.relDep = tpRelDep::rd03;
  d1.descrDep = "Enteada";
  // The second dependant leaves birth date, name and description unset. Its expected group holds
  // cpfDep and relDep alone, which shows that empty optional fields leave no tag behind.
  TIdeDepCollectionItem& d2 = b.ideDep().New();
  d2.cpfDep = "22222222222";
  d2.relDep = tpRelDep::rd99;
  TInfoIR& ir = b.infoIR;
  ir.vlrDedPC = 100.5;
  ir.vlrDedDepen = 189.59;
  TDedDepenCollectionItem& dd = ir.dedDepen().New();
  dd.cpfDep = "11111111111";
  dd.vlrDeducao = 189.59;
  // A suspended amount has no place in a deduction directly under infoIR: the expected dedDepen
  // there shows vlrDeducao 189.59 and no trace of the 7. The 8 and the 9 set below, under
  // infoComplemDed, are dropped the same way.
  dd.vlrDedSusp = 7;
  TInfoComplemDedCollectionItem& cd = ir.infoComplemDed().New();
  TPenAlimCollectionItem& pa = cd.penAlim().New();
  pa.cpfDep = "33333333333";
  pa.vlrPensao = 500;
  pa.vlrPensaoSusp = 8;
  TPrevidComplCollectionItem& pc = cd.previdCompl().New();
  pc.cnpjEntidPC = "11222333000181";
  pc.vlrDedPC = 100.5;
  pc.vlrDedPCSusp = 9;
  TPlanSaudeCollectionItem& ps = ir.planSaude().New();
  ps.cnpjOper = "44555666000199";
  ps.regANS = 123456;
  ps.vlrSaude = 350;
  TInfoDepCollectionItem& idp = ps.infoDep().New();
  idp.cpfDep = "11111111111";
  idp.vlrSaude = 120;
  TInfoReembMedCollectionItem& rm = ir.infoReembMed().New();
  rm.indOrgReemb = 1;
  rm.cnpjOper = "44555666000199";
  rm.regANS = 654321;
  TDetReembTitCollectionItem& rt = rm.detReembTit().New();
  rt.tpInsc = tpTpInsc::tiCPF;
  rt.nrInsc = "12345678909";
  rt.vlrReemb = 80;
  TInfoReembDepCollectionItem& rd = rm.infoReembDep().New();
  rd.cpfBenef = "11111111111";
  // tpInsc stays at its default here and is expected as 1, whereas the holder's reimbursement
  // above sets tiCPF and is expected as 2.
  TDetReembDepCollectionItem& rdd = rd.detReembDep().New();
  rdd.nrInsc = "44555666000199";
  rdd.vlrReembAnt = 30.25;
  TInfoProcRetCollectionItem& pr = ir.infoProcRet().New();
  pr.tpProcRet = tpTpProcRet::tprJudicial;
  pr.nrProcRet = "000123456202482600019";
  // Fourteen digits do not fit in 32 bits, so this value also shows that the number is kept and
  // written whole.
  pr.codSusp = 12345678901234;
  // These three lines fill by position: identifier, deducted amount, suspended amount. The two
  // amounts are both numbers, so swapping them would still compile. Under a process the choice is
  // the reverse of the one under infoIR: of 500 and 8, the expected XML has vlrPensaoSusp 8.00 and
  // no vlrPensao.
  pr.penAlim().New() = {"33333333333", 500, 8};
  pr.previdCompl().New() = {"11222333000181", 100.5, 9};
  pr.dedDepen().New() = {"11111111111", 189.59, 7};
}

// What Preencher must produce, in the order the layout demands. tpAmb 2 and procEmi 1 come from
// the configuration or defaults, since Preencher does not set them. Nothing in it depends on the
// layout version, so one string serves both; a value changed in Preencher has to be changed here
// too.
const char* const kEsperadoCompleto =
    "<evtInfoIR Id=\"ID1061572500000002024060112000000004\"><ideEvento><indRetif>2</indRetif>"
    "<nrRecibo>1.2.0000000000000000009</nrRecibo><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
    "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
    "</ideEmpregador><ideBenef><cpfBenef>12345678909</cpfBenef>"
    "<ideDep><cpfDep>11111111111</cpfDep><dtNascto>2010-03-04</dtNascto><nome>Ana &amp; Bia</nome>"
    "<relDep>03</relDep><descrDep>Enteada</descrDep></ideDep>"
    "<ideDep><cpfDep>22222222222</cpfDep><relDep>99</relDep></ideDep>"
    "<infoIR><vlrDedPC>100.50</vlrDedPC><vlrDedDepen>189.59</vlrDedDepen>"
    "<dedDepen><cpfDep>11111111111</cpfDep><vlrDeducao>189.59</vlrDeducao></dedDepen>"
    "<infoComplemDed><penAlim><cpfDep>33333333333</cpfDep><vlrPensao>500.00</vlrPensao></penAlim>"
    "<previdCompl><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>100.50</vlrDedPC></previdCompl>"
    "</infoComplemDed>"
    "<planSaude><cnpjOper>44555666000199</cnpjOper><regANS>123456</regANS><vlrSaude>350.00</vlrSaude>"
    "<infoDep><cpfDep>11111111111</cpfDep><vlrSaude>120.00</vlrSaude></infoDep></planSaude>"
    "<infoReembMed><indOrgReemb>1</indOrgReemb><cnpjOper>44555666000199</cnpjOper><regANS>654321</regANS>"
    "<detReembTit><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><vlrReemb>80.00</vlrReemb></detReembTit>"
    "<infoReembDep><cpfBenef>11111111111</cpfBenef><detReembDep><tpInsc>1</tpInsc><nrInsc>44555666000199</nrInsc>"
    "<vlrReembAnt>30.25</vlrReembAnt></detReembDep></infoReembDep></infoReembMed>"
    "<infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
    "<codSusp>12345678901234</codSusp>"
    "<penAlim><cpfDep>33333333333</cpfDep><vlrPensaoSusp>8.00</vlrPensaoSusp></penAlim>"
    "<previdCompl><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPCSusp>9.00</vlrDedPCSusp></previdCompl>"
    "<dedDepen><cpfDep>11111111111</cpfDep><vlrDedSusp>7.00</vlrDedSusp></dedDepen></infoProcRet>"
    "</infoIR></ideBenef></evtInfoIR>";

// The identification every case shares, so only the case's own alerts
// are left.
void Identificar(TEvtInfoIR& e) {
  // Id is left out, so GerarXML has to supply it; the cases that use this compare slices of the
  // XML that do not include it.
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideBenef.cpfBenef = "12345678909";
}

struct eSocialS1220 : ::testing::Test {
  // The format fixes how an alert reads in the expected lists: tag, description and message split
  // by bars. An alert without description therefore shows two bars in a row, as in
  // "codSusp||Tamanho...". It must be declared before lista, which takes its address, so that it
  // is built first and destroyed last.
  teste::TDonoEventoDeTeste dono{"%TAG%|%DESCRICAO%|%MSG%"};
  TS1220Collection lista{&dono};
};

TEST_F(eSocialS1220, FilledEventGivesSignedEventValidInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    // The version is set before the item is created and generated, so the whole round runs under
    // it.
    dono.conf.VersaoDF = versao;
    TS1220CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1220);
    // The number itself is pinned as well as the name, so inserting an enumerator before this one
    // makes the test fail.
    EXPECT_EQ(static_cast<int>(item.TipoEvento), 16);
    TEvtInfoIR& e = item.EvtInfoIR();
    // The generic access through the base class must reach the very same object, not a copy; the
    // cast makes both sides pointers to the base.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    Preencher(e);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(Entre(e.XML(), "<evtInfoIR ", "</evtInfoIR>"), kEsperadoCompleto) << teste::NomeVersao(versao);
    // Dropping the suspended or the deducted amounts that do not belong in a place must happen
    // silently, without an alert.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    teste::AssinarSemSchema(e, versao);
    // The namespace ends in the version's name, so it is the part of the signed event that differs
    // between the two rounds. The closing quote in the searched text keeps a longer suffix from
    // matching.
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoIR/" +
                                 teste::NomeVersao(versao) + "\""),
              std::string::npos);
    ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
    // An Id set by the caller must survive both generating and signing.
    EXPECT_EQ(e.Id, kId);
    // An empty result means no complaint; otherwise the text returned appears in the failure
    // message.
    EXPECT_EQ(teste::JulgarLayoutProprio(e.XMLAssinado, "evtInfoIR", versao), "") << teste::NomeVersao(versao);
  }
}

TEST_F(eSocialS1220, MinimalEventWritesTheBeneficiaryAndAnEmptyInfoIR) {
  TEvtInfoIR& e = lista.New().EvtInfoIR();
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideBenef.cpfBenef = "12345678909";
  ASSERT_TRUE(e.GerarXML());
  // No Id was given, so this one was generated. Just its length is checked, and the comparison
  // below starts at ideEvento to leave it out.
  ASSERT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtInfoIR>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><ideBenef><cpfBenef>12345678909</cpfBenef><infoIR></infoIR></ideBenef></evtInfoIR>");
  // Asked after generating on purpose: writing the XML must not create lists that the caller never
  // touched.
  EXPECT_FALSE(e.ideBenef.ideDepInst());
  EXPECT_FALSE(e.ideBenef.infoIR.dedDepenInst());
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  teste::AssinarSemSchema(e, TVersaoeSocial::veS01_03_00);
  EXPECT_EQ(teste::JulgarLayoutProprio(e.XMLAssinado, "evtInfoIR", TVersaoeSocial::veS01_03_00), "");
}

TEST_F(eSocialS1220, IniTextIsNeitherReadNorChecked) {
  const teste::TArquivoIni arquivo("s1220", "[ideBenef]\ncpfBenef=99999999999\n");
  // The texts cover a full INI, plain words, a path that does not exist, a real file and nothing
  // at all. Each element is spelled as std::string because the braced list needs a single type to
  // be deduced.
  for (const std::string& texto :
       {std::string("[evtInfoIR]\nId=ID1061572500000002024060112000000009\n[ideBenef]\ncpfBenef=99999999999\n"),
        std::string("nada disso"), std::string("/nao/existe.ini"), arquivo.caminho, std::string()}) {
    TEvtInfoIR& e = lista.New().EvtInfoIR();
    // Success is expected even for the missing file and the empty text, so the result says nothing
    // about whether the input was usable.
    EXPECT_TRUE(e.LerArqIni(texto)) << texto;
    EXPECT_EQ(e.Id, "") << texto;
    EXPECT_EQ(e.ideBenef.cpfBenef, "") << texto;
    EXPECT_EQ(e.XML(), "") << texto;
    // Nor does it touch what the caller built.
    e.ideBenef.cpfBenef = "12345678909";
    ASSERT_TRUE(e.GerarXML());
    // A copy is taken before the second read, so the comparison is against the earlier text and
    // not against the event's current one.
    const std::string antes(e.XML());
    EXPECT_TRUE(e.LerArqIni(texto));
    EXPECT_EQ(e.XML(), antes);
    EXPECT_EQ(e.ideBenef.cpfBenef, "12345678909");
  }
}

TEST_F(eSocialS1220, ValuesAndLimitsByPlace) {
  struct {
    const char* caso;
    std::function<void(TInfoIR&)> preencher;
    // The slice of XML to compare runs from de to ate with both marks included, so each case
    // spells out just the part it is about.
    const char* de;
    const char* ate;
    const char* esperado;
    // Compared as a whole list: a missing alert, an extra one or a different order fails the case.
    std::vector<std::string> alertas;
  } casos[] = {
      {"codSusp 0 is written 0, with the length alert",
       [](TInfoIR& ir) {
         // codSusp is left unset to show that zero is written as 0 rather than omitted, and that
         // it raises the alert for being too short.
         TInfoProcRetCollectionItem& p = ir.infoProcRet().New();
         p.nrProcRet = "000123456202482600019";
       },
       "<infoProcRet>", "</infoProcRet>",
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet><codSusp>0</codSusp>"
       "</infoProcRet>",
       {"codSusp||Tamanho menor que o mínimo permitido [0]"}},
      {"regANS and indOrgReemb 0 are written 0",
       [](TInfoIR& ir) {
         TPlanSaudeCollectionItem& p = ir.planSaude().New();
         p.cnpjOper = "44555666000199";
         p.vlrSaude = 1;
         // regANS and indOrgReemb stay at zero and, unlike codSusp, raise no alert. The slice
         // spans both groups, so it also checks that infoReembMed follows planSaude directly.
         ir.infoReembMed().New().cnpjOper = "44555666000199";
       },
       "<planSaude>", "</infoReembMed>",
       "<planSaude><cnpjOper>44555666000199</cnpjOper><regANS>0</regANS><vlrSaude>1.00</vlrSaude></planSaude>"
       "<infoReembMed><indOrgReemb>0</indOrgReemb><cnpjOper>44555666000199</cnpjOper><regANS>0</regANS>"
       "</infoReembMed>",
       {}},
      {"a pension plan deduction of 0 is written without alert (minimum 0)",
       [](TInfoIR& ir) { ir.infoComplemDed().New().previdCompl().New().cnpjEntidPC = "11222333000181"; },
       "<infoComplemDed>", "</infoComplemDed>",
       "<infoComplemDed><previdCompl><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>0.00</vlrDedPC>"
       "</previdCompl></infoComplemDed>",
       {}},
      {"an empty complement is written empty", [](TInfoIR& ir) { ir.infoComplemDed().New(); }, "<infoComplemDed>",
       "</infoComplemDed>", "<infoComplemDed></infoComplemDed>", {}},
      {"five processes are written, with one alert",
       [](TInfoIR& ir) {
         // One more than the maximum of 4. Exceeding the limit does not cut the list: all five are
         // expected, ending in 10000000000000 to 10000000000004, which proves that order is kept
         // and none is lost. The codes have 14 digits so that the length alert stays out of the
         // result.
         for (int i = 0; i < 5; ++i) {
           TInfoProcRetCollectionItem& p = ir.infoProcRet().New();
           p.nrProcRet = "000123456202482600019";
           p.codSusp = 10000000000000 + i;
         }
       },
       "<infoIR>", "</infoIR>",
       "<infoIR>"
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>10000000000000</codSusp></infoProcRet>"
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>10000000000001</codSusp></infoProcRet>"
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>10000000000002</codSusp></infoProcRet>"
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>10000000000003</codSusp></infoProcRet>"
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>10000000000004</codSusp></infoProcRet></infoIR>",
       {"infoProcRet|Informações de processos relacionados a não retenção de tributos ou depósitos judiciais.|"
        "Número de ocorrências maior que o máximo permitido - Máximo 4"}},
      {"four complements: one alert",
       [](TInfoIR& ir) {
         // Four against a maximum of 3; being empty does not exempt a group from the count.
         for (int i = 0; i < 4; ++i) ir.infoComplemDed().New();
       },
       "<infoIR>", "</infoIR>",
       "<infoIR><infoComplemDed></infoComplemDed><infoComplemDed></infoComplemDed><infoComplemDed>"
       "</infoComplemDed><infoComplemDed></infoComplemDed></infoIR>",
       {"infoComplemDed|Informações complementares relativas a deduções do rendimento tributável|Número de "
        "ocorrências maior que o máximo permitido - Máximo 3"}},
      {"the suspended pensions' limit holds under a process",
       [](TInfoIR& ir) {
         TInfoProcRetCollectionItem& p = ir.infoProcRet().New();
         p.nrProcRet = "000123456202482600019";
         p.codSusp = 12345678901234;
         // One hundred against a maximum of 99. The slice ends at the first penAlim tag, so the
         // hundred groups need not be written out in the expected text.
         for (int i = 0; i < 100; ++i) p.penAlim().New() = {"33333333333", 0, 0};
       },
       "<infoProcRet>", "<penAlim>",
       "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>000123456202482600019</nrProcRet>"
       "<codSusp>12345678901234</codSusp><penAlim>",
       {"penAlim|Informação dos beneficiários da pensão alimentícia|Número de ocorrências maior que o máximo "
        "permitido - Máximo 99"}},
  };
  for (const auto& c : casos) {
    // Each case gets an event of its own, so neither groups nor alerts carry over from the
    // previous one.
    TEvtInfoIR& e = lista.New().EvtInfoIR();
    Identificar(e);
    c.preencher(e.ideBenef.infoIR);
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), c.de, c.ate), c.esperado) << c.caso;
    EXPECT_EQ(teste::Alertas(e), c.alertas) << c.caso;
  }
}

TEST_F(eSocialS1220, DependantLimitAndRelationshipCodes) {
  TEvtInfoIR& e = lista.New().EvtInfoIR();
  Identificar(e);
  const tpRelDep codigos[] = {tpRelDep::rd01, tpRelDep::rd02, tpRelDep::rd03, tpRelDep::rd04,
                              tpRelDep::rd05, tpRelDep::rd06, tpRelDep::rd07, tpRelDep::rd99};
  // One above the maximum of 999, and enough to go through the eight codes many times: i = 0 gives
  // 01, i = 7 gives 99 and i = 8 starts again at 01. The repeated cpfDep raises no alert.
  for (int i = 0; i < 1000; ++i) {
    TIdeDepCollectionItem& d = e.ideBenef.ideDep().New();
    d.cpfDep = "11111111111";
    d.relDep = codigos[i % 8];
  }
  ASSERT_TRUE(e.GerarXML());
  const std::string x(e.XML());
  EXPECT_EQ(Entre(x, "<ideDep>", "</ideDep>"), "<ideDep><cpfDep>11111111111</cpfDep><relDep>01</relDep></ideDep>");
  std::string relacoes;
  // Gathers the first eight codes in document order. The opening tag has 8 characters, so the
  // code's two digits start at p + 8; each round adds three characters with the space, and 8 x 3 =
  // 24 ends the loop.
  for (size_t p = x.find("<relDep>"); p != std::string::npos && relacoes.size() < 24; p = x.find("<relDep>", p + 1))
    relacoes += x.substr(p + 8, 2) + " ";
  EXPECT_EQ(relacoes, "01 02 03 04 05 06 07 99 ");
  // A single alert for the whole list, and none for any individual code.
  EXPECT_EQ(teste::Alertas(e), (std::vector<std::string>{"ideDep|Identificação dos dependentes|Número de ocorrências "
                                                         "maior que o máximo permitido - Máximo 999"}));
}

}  // namespace
