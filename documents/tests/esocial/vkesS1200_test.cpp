// The worker remuneration: INI text in, signed XML out, judged by xmllint
// against the S-1.3 and S-1.2 schemas and by xmlsec1; the writing rules,
// the nested INI sections and the list bounds as case tables.

#include "documents/esocial/vkesS1200.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <vector>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1200;

using teste::Entre;

// The digits in a section name are counters, one per level: dmDev001 is statement 1,
// ideEstabLot001001 adds a three-digit establishment, remunPerApur0010011 a one-digit registration
// and itensRemun0010011001 a three-digit pay item. detOper and detPlano each add two digits. Other
// tests cut or replace lines of this text by plain search, so a new line that repeats one of
// theirs can break them.
const char* const kIniCompleto = R"([evtRemun]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-01
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideTrabalhador]
cpfTrab=12345678909
nisTrab=12345678901

[infoMV]
indMV=1

[remunOutrEmpr001]
tpInsc=1
nrInsc=11222333000181
codCateg=101
vlrRemunOE=1500,5

[infoComplem]
nmTrab=Maria da Silva
dtNascto=01/02/1980

[sucessaoVinc]
tpInscAnt=1
cnpjEmpregAnt=11222333000181
matricAnt=M-9
dtAdm=01/03/2020
observacao=Sucessao

[procJudTrab01]
tpTrib=2
nrProcJud=12345678901234567890
codSusp=1

[infoInterm01]
dia=15

[dmDev001]
ideDmDev=DM1
codCateg=101
indRRA=S
notAFT=AB1234567

[infoRRA001]
tpProcRRA=2
nrProcRRA=12345678901234567
descRRA=Acordo
qtdMesesRRA=3
vlrDespCustas=100
vlrDespAdvogados=200

[ideAdv00101]
tpInsc=1
nrInsc=06157250000116
vlrAdv=200

[ideEstabLot001001]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT01
qtdDiasAv=5

[remunPerApur0010011]
matricula=MAT-001
indSimples=2

[itensRemun0010011001]
codRubr=R001
ideTabRubr=TAB1
qtdRubr=1
fatorRubr=2
vrUnit=9
vrRubr=1500,25
indApurIR=1

[descFolha0010011001]
tpDesc=1
instFinanc=001
nrDoc=DOC01
observacao=Consignado

[itensRemun0010011002]
codRubr=R002
ideTabRubr=TAB1
vrRubr=10

[detOper001001101]
cnpjOper=11222333000181
regANS=123456
vrPgTit=50

[detPlano00100110101]
nmDep=Ana
tpDep=03
cpfDep=98765432100
dtNascto=05/06/2010
vlrPgDep=20,5

[infoAgNocivo0010011]
grauExp=2

[ideADC0011]
dtAcConv=10/01/2024
dtEfAcConv=15/01/2024
tpAcConv=B
compAcConv=2024-01
dsc=Acordo coletivo
remunSuc=N

[idePeriodo0011001]
perRef=2023-12

[ideEstabLot0011001001]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT02

[remunPerAnt00110010011]
matricula=MAT-001

[itensRemun00110010011001]
codRubr=R003
ideTabRubr=TAB1
vrRubr=20

[infoAgNocivo00110010011]
grauExp=1

[infoTrabInterm00101]
codConv=CONV1

[infoComplCont001]
codCBO=123456
natAtividade=1
qtdDiasTrab=20
)";

// Besides order, this pins the conversions: 1500,5 becomes 1500.50, qtdMesesRRA 3 becomes 3.0,
// 01/02/1980 becomes 1980-02-01, and the employer's fourteen-digit number is cut to 06157250 while
// an establishment keeps all its digits. The nrRecibo of the fixture is absent because indRetif is
// 1. A missing indApurIR is left out of a current pay item (R002) but written as 0 in the earlier
// period's (R003).
const char* const kEsperadoCompleto =
    "<evtRemun Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
    "<indApuracao>1</indApuracao><perApur>2024-01</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb>"
    "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
    "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoMV><indMV>1</indMV><remunOutrEmpr><tpInsc>1</tpInsc>"
    "<nrInsc>11222333000181</nrInsc><codCateg>101</codCateg><vlrRemunOE>1500.50</vlrRemunOE></remunOutrEmpr>"
    "</infoMV><infoComplem><nmTrab>Maria da Silva</nmTrab><dtNascto>1980-02-01</dtNascto><sucessaoVinc>"
    "<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><matricAnt>M-9</matricAnt><dtAdm>2020-03-01</dtAdm>"
    "<observacao>Sucessao</observacao></sucessaoVinc></infoComplem><procJudTrab><tpTrib>2</tpTrib>"
    "<nrProcJud>12345678901234567890</nrProcJud><codSusp>1</codSusp></procJudTrab><infoInterm><dia>15</dia>"
    "</infoInterm></ideTrabalhador>"
    "<dmDev><ideDmDev>DM1</ideDmDev><codCateg>101</codCateg><indRRA>S</indRRA><notAFT>AB1234567</notAFT>"
    "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA><descRRA>Acordo</descRRA>"
    "<qtdMesesRRA>3.0</qtdMesesRRA><despProcJud><vlrDespCustas>100.00</vlrDespCustas>"
    "<vlrDespAdvogados>200.00</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><vlrAdv>200.00</vlrAdv></ideAdv></infoRRA>"
    "<infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><codLotacao>LOT01</codLotacao>"
    "<qtdDiasAv>5</qtdDiasAv><remunPerApur><matricula>MAT-001</matricula><indSimples>2</indSimples>"
    "<itensRemun><codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr><qtdRubr>1.00</qtdRubr>"
    "<fatorRubr>2.00</fatorRubr><vrRubr>1500.25</vrRubr><indApurIR>1</indApurIR><descFolha><tpDesc>1</tpDesc>"
    "<instFinanc>001</instFinanc><nrDoc>DOC01</nrDoc><observacao>Consignado</observacao></descFolha>"
    "</itensRemun><itensRemun><codRubr>R002</codRubr><ideTabRubr>TAB1</ideTabRubr><vrRubr>10.00</vrRubr>"
    "</itensRemun><infoAgNocivo><grauExp>2</grauExp></infoAgNocivo></remunPerApur></ideEstabLot></infoPerApur>"
    "<infoPerAnt><ideADC><dtAcConv>2024-01-10</dtAcConv><tpAcConv>B</tpAcConv><dsc>Acordo coletivo</dsc>"
    "<remunSuc>N</remunSuc><idePeriodo><perRef>2023-12</perRef><ideEstabLot><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><codLotacao>LOT02</codLotacao><remunPerAnt><matricula>MAT-001</matricula>"
    "<indSimples>1</indSimples><itensRemun><codRubr>R003</codRubr><ideTabRubr>TAB1</ideTabRubr>"
    "<vrRubr>20.00</vrRubr><indApurIR>0</indApurIR></itensRemun><infoAgNocivo><grauExp>1</grauExp>"
    "</infoAgNocivo></remunPerAnt></ideEstabLot></idePeriodo></ideADC></infoPerAnt>"
    "<infoComplCont><codCBO>123456</codCBO><natAtividade>1</natAtividade><qtdDiasTrab>20</qtdDiasTrab>"
    "</infoComplCont></dmDev></evtRemun>";

// There is no remunPerApur section here: the pay item itensRemun0010011001 alone brings its
// registration into being. The codes left out, such as indRetif, procEmi and tpInsc, have to come
// from the reader's defaults.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-01
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideTrabalhador]
cpfTrab=12345678909

[dmDev001]
ideDmDev=DM1
codCateg=101

[ideEstabLot001001]
nrInsc=06157250000116
codLotacao=LOT01

[itensRemun0010011001]
codRubr=R001
ideTabRubr=TAB1
vrRubr=100
)";

// These paths are relative to teste::kSchemasEvento. A schema fits an event only if the owner's
// VersaoDF names the same layout, because the version is part of the XML namespace.
const char* const kSchema13 = "v_S_01_03_00/evtRemun-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtRemun-v_S_01_02_00.xsd";

using TEvtRemunLido = teste::TLido<TEvtRemun>;
using teste::Sem;

using eSocialS1200 = teste::TTesteTabela<TS1200Collection>;

// One LerArqIni call must read the text, generate the XML and sign it, as both XML() and
// XMLAssinado are examined straight afterwards. VersaoDF is left untouched, so the S-1.3 namespace
// expected below also pins the owner's default.
TEST_F(eSocialS1200, FullIniGivesSignedEventValidUnderS13) {
  TS1200CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1200);
  // Pins the enumerator's numeric value too; adding a value before teS1200 in the enumeration
  // would shift it from 12 and fail here.
  EXPECT_EQ(static_cast<int>(item.TipoEvento), 12);
  TEvtRemun& e = item.EvtRemun();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // Entre keeps both marks in what it returns, which is why the expected text starts with the
  // opening tag and ends with the closing one. The envelope and the signature fall outside the
  // slice.
  EXPECT_EQ(Entre(e.XML(), "<evtRemun ", "</evtRemun>"), kEsperadoCompleto);
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_03_00\""),
            std::string::npos);
  // An empty judgement means the document was accepted; otherwise the string holds the complaint,
  // which the failure message then shows.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRemun", kSchema13), "");

  // What the XML does not carry stays in the model.
  EXPECT_EQ(e.ideTrabalhador.nisTrab, "12345678901");
  const TDMDevCollectionItemS1200& dm = e.dmDev.Items(0);
  const TRemunPer1200CollectionItem& r = dm.infoPerApur().ideEstabLot.Items(0).remunPerApur.Items(0);
  EXPECT_DOUBLE_EQ(r.itensRemun.Items(0).vrUnit, 9);
  // The Inst() form asks whether the group exists. It is asserted first so that a missing health
  // group stops the test here and not at the item access that follows.
  ASSERT_TRUE(r.infoSaudeColetInst());
  const TDetOperCollectionItem& op = r.infoSaudeColet().detOper.Items(0);
  EXPECT_EQ(op.regANS, "123456");
  EXPECT_DOUBLE_EQ(op.vrPgTit, 50);
  EXPECT_EQ(op.detPlano.Items(0).cpfDep, "98765432100");
  EXPECT_EQ(TpDepToStr(op.detPlano.Items(0).tpDep), "03");
  EXPECT_DOUBLE_EQ(op.detPlano.Items(0).vlrPgDep, 20.5);
  const TIdeADCCollectionItem& adc = dm.infoPerAnt().ideADC.Items(0);
  EXPECT_EQ(adc.compAcConv, "2024-01");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", adc.dtEfAcConv), "2024-01-15");
  ASSERT_EQ(dm.infoTrabInterm.Count(), 1);
  EXPECT_EQ(dm.infoTrabInterm.Items(0).codConv, "CONV1");
}

TEST_F(eSocialS1200, S12LayoutIsValid) {
  // The S-1.2 layout has neither notAFT nor a payroll deduction in the
  // pay items; the event writes what it is given, so the fixture leaves
  // them out.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtRemun& e = lista.New().EvtRemun();
  // Taking out the tpDesc line leaves the rest of the descFolha section in the text. Its
  // instFinanc, nrDoc and observacao are still there, yet the group must stay out of the XML, or
  // the S-1.2 schema would refuse it.
  ASSERT_TRUE(e.LerArqIni(Sem(Sem(kIniCompleto, "notAFT=AB1234567\n"), "tpDesc=1\n")));
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_02_00\""),
            std::string::npos);
  // The slice ends at the infoRRA tag, so this shows that infoRRA follows indRRA directly once
  // notAFT is empty.
  EXPECT_EQ(Entre(e.XML(), "<dmDev>", "<infoRRA>"),
            "<dmDev><ideDmDev>DM1</ideDmDev><codCateg>101</codCateg><indRRA>S</indRRA><infoRRA>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRemun", kSchema12), "");
}

TEST_F(eSocialS1200, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1200-ini");
  // Here LerArqIni gets a path instead of INI text, so the same entry point is exercised with a
  // file on disk.
  const std::string arquivo = pasta.Write("s1200.ini", kIniMinimo);
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    // The version must be set before the reading, because LerArqIni also generates and signs. A
    // new list item per version keeps the two events apart.
    dono.conf.VersaoDF = versao;
    TEvtRemun& e = lista.New().EvtRemun();
    ASSERT_TRUE(e.LerArqIni(arquivo));
    // The INI gives no Id, so the event makes one. Its 36 characters are the prefix ID, 1 digit
    // for the registration type, 14 for the number, 14 for the timestamp and 5 for the sequence.
    EXPECT_EQ(e.Id.size(), 36u);
    // The statement owns an RRA group it does not write; the registration
    // reads indSimples "1" and the pay item no indApurIR.
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtRemun>"),
              "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
              "<dmDev><ideDmDev>DM1</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot><tpInsc>1</tpInsc>"
              "<nrInsc>06157250000116</nrInsc><codLotacao>LOT01</codLotacao><remunPerApur>"
              "<indSimples>1</indSimples><itensRemun><codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr>"
              "<vrRubr>100.00</vrRubr></itensRemun></remunPerApur></ideEstabLot></infoPerApur></dmDev></evtRemun>");
    // The RRA group and its costs exist in the model although the XML above shows neither.
    // Existence alone does not get the group written; that also takes an indRRA of S.
    EXPECT_TRUE(e.dmDev.Items(0).infoRRAInst());
    EXPECT_TRUE(e.dmDev.Items(0).infoRRA().despProcJudInst());
    // Groups whose sections are absent must not be created at all, in contrast to the RRA group.
    // Asking through Inst() matters, because the plain accessor makes the group on a model that
    // can be changed.
    EXPECT_FALSE(e.ideTrabalhador.infoMVInst());
    EXPECT_FALSE(e.ideTrabalhador.infoComplemInst());
    EXPECT_FALSE(e.ideTrabalhador.procJudTrabInst());
    EXPECT_FALSE(e.ideTrabalhador.infoIntermInst());
    EXPECT_FALSE(e.dmDev.Items(0).infoPerAntInst());
    EXPECT_FALSE(e.dmDev.Items(0).infoComplContInst());
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRemun",
                                  versao == TVersaoeSocial::veS01_03_00 ? kSchema13 : kSchema12),
              "");
  }
}


// The writing rules of the statement, field by field.
TEST_F(eSocialS1200, WritingRulesDecideTheGroups) {
  using Preencher = std::function<void(TEvtRemun&)>;
  // Adds a new establishment at each call, with just enough data to give a predictable slice. The
  // explicit reference return type is needed: without it the lambda would return a copy, and the
  // registrations added by the caller would be lost.
  auto estab = [](TEvtRemun& e) -> TIdeEstabLotCollectionItemS1200& {
    TIdeEstabLotCollectionItemS1200& el = e.dmDev.Items(0).infoPerApur().ideEstabLot.New();
    el.nrInsc = "1";
    el.codLotacao = "L";
    return el;
  };
  // Each row fills a prepared event through preencher, then compares the slice from de to ate,
  // both marks included, with esperado. A narrow slice keeps a row independent of the groups it is
  // not about.
  struct {
    const char* nome;
    Preencher preencher;
    std::string de, ate;
    std::string esperado;
  } casos[] = {
      {"indRRA S without infoRRA writes neither",
       [](TEvtRemun& e) { e.dmDev.Items(0).indRRA = tpSimNaoFacultativo::snfSim; }, "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg></dmDev>"},
      {"indRRA S with infoRRA writes both, notAFT between",
       [](TEvtRemun& e) {
         // This is the one combination of the four RRA rows that writes the group: S together with
         // an existing infoRRA. tpProcRRA comes out as 1 without being set, and no despProcJud
         // appears because the row never touches the costs.
         auto& dm = e.dmDev.Items(0);
         dm.indRRA = tpSimNaoFacultativo::snfSim;
         dm.notAFT = "123456789";
         dm.infoRRA().descRRA = "R";
         dm.infoRRA().qtdMesesRRA = 2;
       },
       "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg><indRRA>S</indRRA><notAFT>123456789</notAFT>"
       "<infoRRA><tpProcRRA>1</tpProcRRA><descRRA>R</descRRA><qtdMesesRRA>2.0</qtdMesesRRA></infoRRA></dmDev>"},
      {"indRRA N with infoRRA writes neither",
       [](TEvtRemun& e) {
         // An existing group with an explicit N is as silent as one with no answer, and indRRA
         // itself is dropped as well. A statement therefore never shows indRRA as N, even when the
         // model holds it.
         e.dmDev.Items(0).indRRA = tpSimNaoFacultativo::snfNao;
         e.dmDev.Items(0).infoRRA().descRRA = "R";
       },
       "<dmDev>", "</dmDev>", "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg></dmDev>"},
      {"indRRA none with infoRRA writes neither", [](TEvtRemun& e) { e.dmDev.Items(0).infoRRA().descRRA = "R"; },
       "<dmDev>", "</dmDev>", "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg></dmDev>"},
      {"indSimples 0 is left out, a registration without pay items keeps its group",
       [&](TEvtRemun& e) { estab(e).remunPerApur.New().matricula = "M"; }, "<remunPerApur>", "</infoPerApur>",
       "<remunPerApur><matricula>M</matricula></remunPerApur></ideEstabLot></infoPerApur>"},
      {"indSimples 3 is written, qtdDiasAv 0 is not",
       [&](TEvtRemun& e) { estab(e).remunPerApur.New().indSimples = tpIndSimples::idsSubstituidaConcomitante; },
       "<ideEstabLot>", "</ideEstabLot>",
       "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>1</nrInsc><codLotacao>L</codLotacao><remunPerApur>"
       "<indSimples>3</indSimples></remunPerApur></ideEstabLot>"},
      {"an infoPerAnt without instruments is not written",
       [](TEvtRemun& e) { e.dmDev.Items(0).infoPerAnt(); }, "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg></dmDev>"},
      {"a zero dtAcConv is left out",
       [](TEvtRemun& e) {
         // dtAcConv keeps its initial zero, which counts as no date; written out, it would become
         // a meaningless calendar day. The expected remunSuc S is a default too, since the row
         // does not set it.
         auto& adc = e.dmDev.Items(0).infoPerAnt().ideADC.New();
         adc.tpAcConv = tpTpAcConv::tacJ;
         adc.dsc = "X";
         adc.idePeriodo.New().perRef = "2023-01";
       },
       "<infoPerAnt>", "</infoPerAnt>",
       "<infoPerAnt><ideADC><tpAcConv>J</tpAcConv><dsc>X</dsc><remunSuc>S</remunSuc><idePeriodo>"
       "<perRef>2023-01</perRef></idePeriodo></ideADC></infoPerAnt>"},
      {"an infoComplCont of blanks is not written", [](TEvtRemun& e) { e.dmDev.Items(0).infoComplCont().codCBO = "  "; },
       "<dmDev>", "</dmDev>", "<dmDev><ideDmDev>D</ideDmDev><codCateg>101</codCateg></dmDev>"},
      {"natAtividade and qtdDiasTrab left out when zero",
       [](TEvtRemun& e) { e.dmDev.Items(0).infoComplCont().codCBO = "123456"; }, "<infoComplCont>",
       "</infoComplCont>", "<infoComplCont><codCBO>123456</codCBO></infoComplCont>"},
      {"an intermittent day 0 is written", [](TEvtRemun& e) { e.ideTrabalhador.infoInterm().New(); },
       "<ideTrabalhador>", "</ideTrabalhador>",
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoInterm><dia>0</dia></infoInterm></ideTrabalhador>"},
      {"another employer's zero amount is left out",
       [](TEvtRemun& e) {
         // The other employer has a number but vlrRemunOE stays zero, and that drops the whole
         // remunOutrEmpr group, not just the amount. indMV is still written, so infoMV does not
         // depend on its list.
         auto& mv = e.ideTrabalhador.infoMV();
         mv.indMV = tpIndMV::imvSemRetencao;
         mv.remunOutrEmpr.New().nrInsc = "11222333000181";
       },
       "<ideTrabalhador>", "</ideTrabalhador>",
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoMV><indMV>3</indMV></infoMV></ideTrabalhador>"},
      {"the earlier period's establishment has no qtdDiasAv and writes remunPerAnt",
       [](TEvtRemun& e) {
         // Both periods use the same establishment type, which holds qtdDiasAv, remunPerApur and
         // remunPerAnt side by side. The writer of the earlier period must pick remunPerAnt alone,
         // so the 7 and the text NAO may not show up. Unset texts such as perRef and nrInsc appear
         // as empty elements and are not left out.
         auto& adc = e.dmDev.Items(0).infoPerAnt().ideADC.New();
         adc.dsc = "X";
         auto& el = adc.idePeriodo.New().ideEstabLot.New();
         el.qtdDiasAv = 7;
         el.remunPerApur.New().matricula = "NAO";
         el.remunPerAnt.New().matricula = "SIM";
       },
       "<idePeriodo>", "</idePeriodo>",
       "<idePeriodo><perRef/><ideEstabLot><tpInsc>1</tpInsc><nrInsc/><codLotacao/>"
       "<remunPerAnt><matricula>SIM</matricula></remunPerAnt></ideEstabLot></idePeriodo>"},
  };
  for (const auto& c : casos) {
    TEvtRemun e(&dono);
    // The common base comes first because the rows reach for dmDev.Items(0), which has to exist by
    // then. The worker number, D and 101 recur in the expected texts, so changing them here means
    // changing those as well.
    e.ideTrabalhador.cpfTrab = "12345678909";
    auto& dm = e.dmDev.New();
    dm.ideDmDev = "D";
    dm.codCateg = 101;
    c.preencher(e);
    // The event is filled in memory and generated directly, with no INI reading in between. What
    // shows up as a default is thus the model's own, not the reader's: indSimples, for one, stays
    // 0 here while the minimal INI yields 1.
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    EXPECT_EQ(Entre(e.XML(), c.de, c.ate), c.esperado) << c.nome;
  }
}

// Each list of the event over its maximum: every item written, one alert
// with the list's description; at the maximum none.
TEST_F(eSocialS1200, ListsOverTheirMaximumAlertOnce) {
  // An owner whose alerts are formatted as description, colon, message. The expected texts below
  // depend on this format, as the description is what tells apart two lists that share a tag.
  teste::TDonoEventoDeTeste descr("%DESCRICAO%: %MSG%");
  using Encher = std::function<void(TEvtRemun&, int)>;
  // Creates the statement on first use and returns that same one afterwards, so repeated calls
  // pile up their items in a single statement and do not spread them over many.
  auto dm = [](TEvtRemun& e) -> TDMDevCollectionItemS1200& {
    if (e.dmDev.Count() == 0) e.dmDev.New().ideDmDev = "D";
    return e.dmDev.Items(0);
  };
  // Each call adds an establishment. The row for the limit of 500 relies on that and calls it in
  // the loop, while the row for registrations calls it once and keeps the reference.
  auto estabApur = [&](TEvtRemun& e) -> TIdeEstabLotCollectionItemS1200& {
    return dm(e).infoPerApur().ideEstabLot.New();
  };
  // Each call adds an instrument as well as a period, so a row that needs many children of one
  // period has to call it once, outside its loop. Inside the loop every child would get a parent
  // of its own and the list under test would never grow past one.
  auto periodo = [&](TEvtRemun& e) -> TIdePeriodoCollectionItem& {
    return dm(e).infoPerAnt().ideADC.New().idePeriodo.New();
  };
  // For a row to mean anything, encher must put its n items into one and the same list, since the
  // maximum applies per list. The number in maximo is repeated in the alert text, so both have to
  // change together.
  struct {
    const char* tag;
    int maximo;
    Encher encher;
    std::string alerta;
  } casos[] = {
      {"<dmDev>", 999,
       [](TEvtRemun& e, int n) {
         for (int i = 0; i < n; ++i) e.dmDev.New().ideDmDev = "D";
       },
       "Lista de Demostrativo de Valores: Número de ocorrências maior que o máximo permitido - Máximo 999"},
      {"<ideEstabLot>", 500,
       [&](TEvtRemun& e, int n) {
         for (int i = 0; i < n; ++i) estabApur(e);
       },
       "Lista de Estabelecimentos/Locação: Número de ocorrências maior que o máximo permitido - Máximo 500"},
      {"<remunPerApur>", 8,
       [&](TEvtRemun& e, int n) {
         auto& el = estabApur(e);
         for (int i = 0; i < n; ++i) el.remunPerApur.New();
       },
       "Lista de remunPerApur: Número de ocorrências maior que o máximo permitido - Máximo 8"},
      {"<ideADC>", 8,
       [&](TEvtRemun& e, int n) {
         // Calling infoPerAnt() again returns the group already made, so all n instruments end up
         // in one list.
         for (int i = 0; i < n; ++i) dm(e).infoPerAnt().ideADC.New();
       },
       "Lista de Identificação de Instrumentos: Número de ocorrências maior que o máximo permitido - Máximo 8"},
      {"<idePeriodo>", 180,
       [&](TEvtRemun& e, int n) {
         auto& adc = dm(e).infoPerAnt().ideADC.New();
         for (int i = 0; i < n; ++i) adc.idePeriodo.New();
       },
       "Lista de Periodos: Número de ocorrências maior que o máximo permitido - Máximo 180"},
      {"<ideEstabLot>", 99,
       [&](TEvtRemun& e, int n) {
         // ideEstabLot appears twice in the table: up to 500 in the current period, up to 99
         // inside an earlier one. The two descriptions differ in wording, and that wording is
         // compared exactly.
         auto& per = periodo(e);
         for (int i = 0; i < n; ++i) per.ideEstabLot.New();
       },
       "Lista de Estabelecimento/Lotação: Número de ocorrências maior que o máximo permitido - Máximo 99"},
      {"<remunPerAnt>", 8,
       [&](TEvtRemun& e, int n) {
         auto& el = periodo(e).ideEstabLot.New();
         for (int i = 0; i < n; ++i) el.remunPerAnt.New();
       },
       "Lista de remunPerAnt: Número de ocorrências maior que o máximo permitido - Máximo 8"},
  };
  teste::ConferirLimites<TEvtRemun>(descr, casos);
}


// Section names to the item they fill: the widths of each level, gaps,
// empty stop keys and the tests that decide the optional groups.
TEST_F(eSocialS1200, NestedSectionNamesReachTheirItems) {
  // Builds numbered sections that hold one key each, with the counter as the value. With base X,
  // range 1 to 2, three digits and key k it gives [X001] k=1 and [X002] k=2.
  auto repetir = [](const std::string& base, int de, int ate, int digitos, const std::string& chave) {
    std::string t;
    for (int i = de; i <= ate; ++i) {
      std::string n = std::to_string(i);
      // Pads with zeros on the left. The min matters when a number is longer than digitos: the
      // unsigned subtraction would otherwise wrap round to a huge count, whereas now it yields
      // zero and the number is used at full length.
      n.insert(0, static_cast<size_t>(digitos) - std::min<size_t>(n.size(), digitos), '0');
      t += "[" + base + n + "]\n" + chave + "=" + std::to_string(i) + "\n";
    }
    return t;
  };
  using Sonda = std::function<std::string(TEvtRemun&)>;
  auto dm = [](TEvtRemun& e, int i) -> TDMDevCollectionItemS1200& { return e.dmDev.Items(i); };
  auto estab = [&](TEvtRemun& e) -> TIdeEstabLotCollectionItemS1200& {
    return dm(e, 0).infoPerApur().ideEstabLot.Items(0);
  };
  auto antEstab = [&](TEvtRemun& e) -> TIdeEstabLotCollectionItemS1200& {
    return dm(e, 0).infoPerAnt().ideADC.Items(0).idePeriodo.Items(0).ideEstabLot.Items(0);
  };
  auto n = [](int v) { return std::to_string(v); };
  // The shortest text that opens a statement. est and ant extend it down to an establishment of
  // the current and of an earlier period, so each row has to add just the sections it is about.
  const std::string dm1 = "[dmDev001]\nideDmDev=D1\n";
  const std::string est = dm1 + "[ideEstabLot001001]\nnrInsc=1\ncodLotacao=E1\n";
  // The names on this path count differently from the current period's: statement 001, instrument
  // 1, period 001, establishment 001 give ideEstabLot0011001001.
  const std::string ant = dm1 + "[ideADC0011]\ntpAcConv=B\n[idePeriodo0011001]\nperRef=2023-01\n"
                                "[ideEstabLot0011001001]\nnrInsc=2\ncodLotacao=E2\n";
  // Here valor condenses the read model into a short string, so one comparison can cover counts,
  // codes and texts together. Nothing is generated; the table judges the reading alone.
  struct {
    const char* nome;
    std::string ini;
    Sonda valor;
    std::string esperado;
  } casos[] = {
      {"a gap ends the statements", dm1 + "[dmDev003]\nideDmDev=D3\n", [&](TEvtRemun& e) { return n(e.dmDev.Count()); },
       "1"},
      {"an empty stop key ends the statements", dm1 + "[dmDev002]\nideDmDev=\n[dmDev003]\nideDmDev=D3\n",
       [&](TEvtRemun& e) { return n(e.dmDev.Count()); }, "1"},
      {"statements are three digits wide", "[dmDev01]\nideDmDev=D1\n", [&](TEvtRemun& e) { return n(e.dmDev.Count()); },
       "0"},
      {"itensRemun0010011002: the second pay item of the first registration",
       est + "[itensRemun0010011001]\ncodRubr=R1\n[itensRemun0010011002]\ncodRubr=R2\n",
       [&](TEvtRemun& e) {
         // The digits split as 001 statement, 001 establishment, 1 registration, 002 pay item.
         // Both sections share the registration digit, so the count must stay 1 and the second
         // code must sit at index 1.
         const auto& r = estab(e).remunPerApur;
         return n(r.Count()) + " " + r.Items(0).itensRemun.Items(1).codRubr;
       },
       "1 R2"},
      {"remunPerApur0010012: the second registration, its section holds matricula",
       est + "[itensRemun0010011001]\ncodRubr=R1\n[remunPerApur0010012]\nmatricula=M2\nindSimples=3\n"
             "[itensRemun0010012001]\ncodRubr=R9\n",
       [&](TEvtRemun& e) {
         // The registration is opened by its pay item; the remunPerApur section then supplies
         // matricula and indSimples. The row after this one shows that the section by itself opens
         // nothing.
         const auto& r = estab(e).remunPerApur.Items(1);
         return r.matricula + " " + IndSimplesToStr(r.indSimples) + " " + r.itensRemun.Items(0).codRubr;
       },
       "M2 3 R9"},
      {"a registration section alone makes no registration", est + "[remunPerApur0010011]\nmatricula=M1\n",
       [&](TEvtRemun& e) { return n(estab(e).remunPerApur.Count()); }, "0"},
      {"an operator alone makes the registration",
       est + "[detOper001001101]\ncnpjOper=11222333000181\n[detPlano00100110101]\nnmDep=Ana\n",
       [&](TEvtRemun& e) {
         // detOper001001101 is statement 001, establishment 001, registration 1, operator 01. The
         // registration comes into being with no pay items at all, hence the leading 0.
         const auto& r = estab(e).remunPerApur.Items(0);
         return n(r.itensRemun.Count()) + " " + r.infoSaudeColet().detOper.Items(0).detPlano.Items(0).nmDep;
       },
       "0 Ana"},
      {"a harmful agent alone makes the registration", est + "[infoAgNocivo0010011]\ngrauExp=4\n",
       [&](TEvtRemun& e) { return GrauExpToStr(estab(e).remunPerApur.Items(0).infoAgNocivo().grauExp); }, "4"},
      {"an empty grauExp makes no harmful agent",
       est + "[itensRemun0010011001]\ncodRubr=R1\n[infoAgNocivo0010011]\ngrauExp=\n",
       [&](TEvtRemun& e) { return n(estab(e).remunPerApur.Items(0).infoAgNocivoInst()); }, "0"},
      {"a gap ends the registrations",
       est + "[itensRemun0010011001]\ncodRubr=R1\n[itensRemun0010013001]\ncodRubr=R3\n",
       [&](TEvtRemun& e) { return n(estab(e).remunPerApur.Count()); }, "1"},
      {"pay items without the registration's digit make no registration",
       est + repetir("itensRemun001001", 1, 3, 3, "codRubr"),
       [&](TEvtRemun& e) { return n(estab(e).remunPerApur.Count()); }, "0"},
      {"registrations of one digit: 1 to 9",
       [&] {
         std::string t = est;
         // Uses all nine values that one digit offers from 1 up, through names ending in 0010011
         // to 0010019. A harmful agent section is enough to open each registration, which keeps
         // the text short.
         for (int k = 1; k <= 9; ++k) t += "[infoAgNocivo001001" + n(k) + "]\ngrauExp=1\n";
         return t;
       }(),
       [&](TEvtRemun& e) { return n(estab(e).remunPerApur.Count()); }, "9"},
      {"a descFolha section with an empty tpDesc is read",
       est + "[itensRemun0010011001]\ncodRubr=R1\n[descFolha0010011001]\nnrDoc=X\n",
       [&](TEvtRemun& e) {
         // An empty tpDesc leaves the code at 0 but does not stop the rest of the section from
         // being read. The number and nrDoc are joined without a space, so 0X is the two values
         // side by side.
         const auto& d = estab(e).remunPerApur.Items(0).itensRemun.Items(0).descFolha;
         return n(static_cast<int>(d.tpDesc)) + d.nrDoc;
       },
       "0X"},
      {"itensRemun00110010011001: the first pay item of the earlier period",
       ant + "[remunPerAnt00110010011]\nmatricula=M\n[itensRemun00110010011001]\ncodRubr=RA\n"
             "[descFolha00110010011001]\ntpDesc=1\n",
       [&](TEvtRemun& e) {
         const auto& r = antEstab(e).remunPerAnt.Items(0).itensRemun.Items(0);
         // No payroll deduction at this level; indApurIR defaults to "0".
         return r.codRubr + " " + IndApurIRToStr(r.indApurIR) + " " + n(static_cast<int>(r.descFolha.tpDesc));
       },
       "RA 0 0"},
      {"unknown codes read as the first value",
       ant + "[remunPerAnt00110010011]\nmatricula=M\nindSimples=9\n[ideADC0012]\ntpAcConv=Z\nremunSuc=X\n",
       [&](TEvtRemun& e) {
         // Index 1, because ant already holds ideADC0011. The unknown 9, Z and X fall back
         // silently to position 0, A and S. tpDesc behaves otherwise: an unknown code there
         // raises, as a later test shows.
         const auto& adc = dm(e, 0).infoPerAnt().ideADC.Items(1);
         return n(static_cast<int>(antEstab(e).remunPerAnt.Items(0).indSimples)) + " " +
                TpAcConvToStr(adc.tpAcConv) + " " + SimNaoToStr(adc.remunSuc);
       },
       "0 A S"},
      {"an empty matricula ends the earlier registrations",
       ant + "[remunPerAnt00110010011]\nmatricula=\n[remunPerAnt00110010012]\nmatricula=M2\n",
       [&](TEvtRemun& e) { return n(antEstab(e).remunPerAnt.Count()); }, "0"},
      {"no instrument without ideADC0011", dm1 + "[ideADC0012]\ntpAcConv=C\n",
       [&](TEvtRemun& e) { return n(dm(e, 0).infoPerAntInst()); }, "0"},
      {"the second statement's sections carry its own counter",
       dm1 + "[dmDev002]\nideDmDev=D2\n[infoRRA002]\ndescRRA=R2\n[ideEstabLot002001]\nnrInsc=9\n"
             "[ideADC0021]\ntpAcConv=D\n[infoComplCont002]\ncodCBO=123456\n[infoTrabInterm00201]\ncodConv=C2\n",
       [&](TEvtRemun& e) {
         // The sections numbered 002 must all land in the second statement. The closing 000 is
         // three existence flags of the first one printed as digits, which proves that nothing
         // leaked back into it.
         return dm(e, 1).infoRRA().descRRA + " " + dm(e, 1).infoPerApur().ideEstabLot.Items(0).nrInsc + " " +
                TpAcConvToStr(dm(e, 1).infoPerAnt().ideADC.Items(0).tpAcConv) + " " +
                dm(e, 1).infoComplCont().codCBO + " " + dm(e, 1).infoTrabInterm.Items(0).codConv + " " +
                n(dm(e, 0).infoPerApurInst()) + n(dm(e, 0).infoPerAntInst()) + n(dm(e, 0).infoComplContInst());
       },
       "R2 9 D 123456 C2 000"},
      {"an infoComplCont with an empty codCBO is not made", dm1 + "[infoComplCont001]\ncodCBO=\nqtdDiasTrab=3\n",
       [&](TEvtRemun& e) { return n(dm(e, 0).infoComplContInst()); }, "0"},
      {"ideAdv00102: the lawyer's sentinel is tpInsc",
       dm1 + "[ideAdv00101]\ntpInsc=1\n[ideAdv00102]\ntpInsc=2\nnrInsc=12345678909\nvlrAdv=abc\n",
       [&](TEvtRemun& e) {
         // The first lawyer has no number and still counts, since it is tpInsc that keeps the list
         // going. An unreadable vlrAdv becomes 0 here, where vrRubr with the same text would
         // raise. No infoRRA section is needed to reach the lawyers.
         const auto& a = dm(e, 0).infoRRA().ideAdv().Items(1);
         return TpInscToStr(a.tpInsc) + " " + a.nrInsc + " " + n(static_cast<int>(a.vlrAdv));
       },
       "2 12345678909 0"},
      {"the costs are read from the RRA section and never raise",
       dm1 + "[infoRRA001]\nqtdMesesRRA=4\nvlrDespCustas=abc\nvlrDespAdvogados=7\n",
       [&](TEvtRemun& e) {
         // The costs form a group of their own in the model, but their keys sit in the RRA
         // section. The unreadable first amount becomes 0 and the key after it is still read,
         // giving 4 0 7.
         const auto& r = dm(e, 0).infoRRA();
         return n(static_cast<int>(r.qtdMesesRRA)) + " " + n(static_cast<int>(r.despProcJud().vlrDespCustas)) + " " +
                n(static_cast<int>(r.despProcJud().vlrDespAdvogados));
       },
       "4 0 7"},
      {"both predecessor key sets: the second wins",
       "[infoComplem]\nnmTrab=N\n[sucessaoVinc]\ntpInscAnt=1\ncnpjEmpregAnt=11222333000181\ntpInsc=2\n"
       "nrInsc=12345678909\n",
       [&](TEvtRemun& e) {
         // The section is read with tpInscAnt and cnpjEmpregAnt first and with tpInsc and nrInsc
         // after them, into the same two fields. Present later keys therefore replace the older 1
         // and 11222333000181.
         const auto& s = e.ideTrabalhador.infoComplem().sucessaoVinc();
         return TpInscToStr(s.tpInsc) + " " + s.nrInsc;
       },
       "2 12345678909"},
      {"only the older predecessor keys",
       "[infoComplem]\nnmTrab=N\n[sucessaoVinc]\ntpInscAnt=1\ncnpjEmpregAnt=11222333000181\n",
       [&](TEvtRemun& e) {
         // With tpInsc and nrInsc absent, the values taken from the older keys must survive;
         // reading the absent keys as defaults would wipe them.
         const auto& s = e.ideTrabalhador.infoComplem().sucessaoVinc();
         return TpInscToStr(s.tpInsc) + " " + s.nrInsc;
       },
       "1 11222333000181"},
      {"no complement without a name", "[infoComplem]\ndtNascto=01/01/1990\n[sucessaoVinc]\nnrInsc=1\n",
       [&](TEvtRemun& e) { return n(e.ideTrabalhador.infoComplemInst()); }, "0"},
      {"qtdDiasInterm makes one day 0, then the numbered days",
       "[infoInterm]\nqtdDiasInterm=4\n[infoInterm01]\ndia=3\n[infoInterm02]\ndia=x\n",
       [&](TEvtRemun& e) {
         // Three items result: index 0 comes from qtdDiasInterm, with day 0 and the count 4; index
         // 1 is day 3; index 2 is the unreadable day, which becomes 0 and neither raises nor ends
         // the list.
         const auto& l = e.ideTrabalhador.infoInterm();
         return n(l.Count()) + " " + n(l.Items(0).dia) + "/" + n(l.Items(0).qtdDiasInterm) + " " + n(l.Items(1).dia) +
                " " + n(l.Items(2).dia);
       },
       "3 0/4 3 0"},
      {"an empty indMV ignores the other employers", "[infoMV]\nindMV=\n[remunOutrEmpr001]\nnrInsc=1\n",
       [&](TEvtRemun& e) { return n(e.ideTrabalhador.infoMVInst()); }, "0"},
      {"remunOutrEmpr002: sentinel nrInsc, three digits",
       "[infoMV]\nindMV=2\n[remunOutrEmpr001]\nnrInsc=1\n[remunOutrEmpr002]\nnrInsc=2\ncodCateg=701\n"
       "[remunOutrEmpr03]\nnrInsc=3\n",
       [&](TEvtRemun& e) {
         // The name remunOutrEmpr03 has two digits where three are looked for, so it is never
         // found and the count stays 2.
         const auto& mv = e.ideTrabalhador.infoMV();
         return IndMVToStr(mv.indMV) + " " + n(mv.remunOutrEmpr.Count()) + " " + n(mv.remunOutrEmpr.Items(1).codCateg);
       },
       "2 2 701"},
      {"procJudTrab02: sentinel nrProcJud, tpTrib defaults to 1",
       "[procJudTrab01]\nnrProcJud=P1\ntpTrib=4\n[procJudTrab02]\nnrProcJud=P2\n",
       [&](TEvtRemun& e) {
         // The two codes are joined without a space: 4 as given in the first section, then the
         // default 1 for the second, which names none.
         const auto& l = e.ideTrabalhador.procJudTrab();
         return n(l.Count()) + " " + TpTribToStr(l.Items(0).tpTrib) + TpTribToStr(l.Items(1).tpTrib);
       },
       "2 41"},
  };
  for (const auto& c : casos) {
    // A new event per row, so no lists or groups carry over. Ler stops after filling the model,
    // which lets rows use fragments that would make no valid event.
    TEvtRemunLido e(&dono);
    e.Ler(c.ini);
    EXPECT_EQ(c.valor(e), c.esperado) << c.nome;
  }
}

TEST_F(eSocialS1200, IndRRAFromTheStatementSectionIsEnough) {
  // A statement read from INI always owns its RRA group and costs.
  TEvtRemunLido e(&dono);
  e.Ler("[dmDev001]\nideDmDev=D1\ncodCateg=101\nindRRA=S\n");
  ASSERT_TRUE(e.GerarXML());
  const std::string grupo = Entre(e.XML(), "<dmDev>", "</dmDev>");
  // The first 84 characters end just inside the first child of infoRRA. That proves the group was
  // opened without fixing the defaults written in it.
  EXPECT_EQ(grupo.substr(0, 84),
            "<dmDev><ideDmDev>D1</ideDmDev><codCateg>101</codCateg><indRRA>S</indRRA><infoRRA><tp");
  // The costs are written although the text gives none, because the reader has already created
  // their group. An event filled by hand has no such group until its accessor is used.
  EXPECT_NE(grupo.find("<despProcJud>"), std::string::npos) << grupo;
}

// The codes and numbers that stop LerIni, with what was read before kept.
TEST_F(eSocialS1200, RaisingKeysStopTheReading) {
  // The text ends inside the pay item section, so a row that appends a bare key, such as
  // vrRubr=abc, adds it to that pay item. Rows about other groups must open a section of their own
  // first.
  const std::string est = "[dmDev001]\nideDmDev=D1\n[ideEstabLot001001]\nnrInsc=1\n"
                          "[itensRemun0010011001]\ncodRubr=R1\n";
  // The messages are compared whole. The value 1x shows that a number must be readable to its last
  // character: a leading digit is not enough.
  struct {
    const char* nome;
    std::string ini;
    std::string mensagem;
  } casos[] = {
      {"tpDesc 2", est + "[descFolha0010011001]\ntpDesc=2\n", "Valor string inválido para TtpDesc: 2"},
      {"vrRubr not a number", est + "vrRubr=abc\n", "\"abc\" is an invalid float"},
      {"vlrRemunOE not a number", "[infoMV]\nindMV=1\n[remunOutrEmpr001]\nnrInsc=1\nvlrRemunOE=1x\n",
       "\"1x\" is an invalid float"},
      {"vlrPgDep not a number",
       est + "[detOper001001101]\ncnpjOper=1\n[detPlano00100110101]\nnmDep=A\nvlrPgDep=y\n",
       "\"y\" is an invalid float"},
  };
  for (const auto& c : casos) {
    TEvtRemun& e = lista.New().EvtRemun();
    try {
      // The worker section is put in front as a witness: it is read before the key that raises, so
      // its value shows later how far the reading got.
      e.LerArqIni("[ideTrabalhador]\ncpfTrab=12345678909\n" + c.ini);
      // Reached when the call returns normally. Without it, a key that stopped raising would pass
      // unnoticed, since the checks on the exception sit in the handler.
      ADD_FAILURE() << c.nome << ": no exception";
    } catch (const std::exception& erro) {
      EXPECT_EQ(std::string(erro.what()), c.mensagem) << c.nome;
    }
    // The exception does not undo the reading: what was stored before it stays in the model. A
    // caller that catches it is left holding a partly filled event.
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909") << c.nome;
    // The exception leaves LerArqIni before generation, so there is no XML at all rather than a
    // truncated one.
    EXPECT_EQ(e.XML(), "") << c.nome;
  }
}


// ---- the event against the schema's own element tree ----

// Every element path the schema allows, in order, with its minimum, as
// the independent walker lists them.
std::vector<std::pair<std::string, int>> CaminhosDoSchema(const std::string& schema) {
  vero::testsupport::TToolSandbox pasta("esocial-s1200-xsd");
  // The walker gets the schema file and the name of the element to start from, and prints one
  // element per line: its path, a tab, its minimum.
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + teste::kSchemasEvento + schema +
                                       "' evtRemun");
  std::vector<std::pair<std::string, int>> caminhos;
  std::istringstream in(saida);
  std::string linha;
  while (std::getline(in, linha)) {
    if (linha.empty()) continue;
    const size_t t1 = linha.find('\t');
    // A line with evtRemun/dmDev, a tab and 1 becomes that path paired with 1. stoi stops at the
    // first character that is not a digit, so text after the number would do no harm.
    caminhos.emplace_back(linha.substr(0, t1), std::stoi(linha.substr(t1 + 1)));
  }
  return caminhos;
}

// The element paths the event wrote, each once, in the order first met.
std::vector<std::string> CaminhosEscritos(const std::string& xml) {
  // pilha holds the names of the elements open at the current position; joined with slashes they
  // give the path of the next one. vistos exists only to drop repeats while caminhos keeps the
  // order.
  std::vector<std::string> caminhos, pilha;
  std::set<std::string> vistos;
  // Starts at the event's root, past the envelope, and jumps from one tag opening to the next, so
  // text between tags is never looked at. This works because a literal less-than sign inside XML
  // text is written escaped.
  for (size_t i = xml.find("<evtRemun"); i != std::string::npos && i < xml.size(); i = xml.find('<', i + 1)) {
    const size_t f = xml.find('>', i);
    const std::string marca = xml.substr(i + 1, f - i - 1);
    if (marca[0] == '/') {
      if (!pilha.empty()) pilha.pop_back();
      // The stack runs empty when the root closes. Stopping there keeps anything after the event,
      // such as a signature, out of the list.
      if (pilha.empty()) break;
      continue;
    }
    // Cutting at the first space or slash removes attributes and the slash of an empty element:
    // the root loses its Id, and perRef/ becomes perRef.
    const std::string nome = marca.substr(0, marca.find_first_of(" /"));
    std::string caminho;
    for (const std::string& p : pilha) caminho += p + "/";
    caminho += nome;
    // insert reports whether the path was new. The second itensRemun of a registration adds no
    // path of its own, so repeats do not disturb the comparison with the schema's order.
    if (vistos.insert(caminho).second) caminhos.push_back(caminho);
    // An empty element such as perRef/ is listed but not stacked. No closing tag will come to
    // remove it, and everything after it would otherwise be placed beneath it.
    if (marca.back() != '/') pilha.push_back(nome);
  }
  return caminhos;
}

// One path per line, so a failed comparison of two lists shows which paths differ instead of two
// long rows of values.
std::string Juntar(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& c : l) t += c + "\n";
  return t;
}

TEST_F(eSocialS1200, FullEventWritesEveryPathOfTheSchemaInOrder) {
  // What the S-1.2 layout lacks is still written when given: the event
  // has no version branch of its own.
  const std::string rubricaApur = "evtRemun/dmDev/infoPerApur/ideEstabLot/remunPerApur/itensRemun/descFolha";
  // soNoEvento holds the paths that the event writes although the schema of that row does not know
  // them. They are taken out before the comparison; for S-1.3 the set is empty and nothing is
  // forgiven.
  struct {
    TVersaoeSocial versao;
    const char* schema;
    std::set<std::string> soNoEvento;
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, kSchema13, {}},
      {TVersaoeSocial::veS01_02_00,
       kSchema12,
       {"evtRemun/dmDev/notAFT", rubricaApur, rubricaApur + "/tpDesc", rubricaApur + "/instFinanc",
        rubricaApur + "/nrDoc", rubricaApur + "/observacao"}},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtRemunLido e(&dono);
    // The event is read without being generated, because some fields still have to be set before
    // GerarXML runs.
    e.Ler(kIniCompleto);
    // The receipt and the hours are not in the fixture's defaults.
    e.ideEvento.indRetif = tpIndRetificacao::ireRetificacao;
    e.ideTrabalhador.infoInterm().Items(0).hrsTrab = "0800";
    // The fixture's earlier pay item R003 has no quantity or factor, and zero values are left out.
    // They are set to 1 here because the paths under remunPerAnt are separate from those under
    // remunPerApur.
    TRubricaCollectionItem& anterior = e.dmDev.Items(0)
                                           .infoPerAnt()
                                           .ideADC.Items(0)
                                           .idePeriodo.Items(0)
                                           .ideEstabLot.Items(0)
                                           .remunPerAnt.Items(0)
                                           .itensRemun.Items(0);
    anterior.qtdRubr = 1;
    anterior.fatorRubr = 1;
    ASSERT_TRUE(e.GerarXML());
    std::vector<std::string> esperados;
    for (const auto& [caminho, minimo] : CaminhosDoSchema(c.schema)) esperados.push_back(caminho);
    std::vector<std::string> escritos;
    for (const std::string& p : CaminhosEscritos(e.XML()))
      if (!c.soNoEvento.count(p)) escritos.push_back(p);
    // Equality of the ordered lists catches a missing path, an extra one and two that changed
    // places. The minimum that comes with each schema path plays no part here.
    EXPECT_EQ(Juntar(escritos), Juntar(esperados)) << c.schema;
  }
}

TEST_F(eSocialS1200, MinimalEventWritesEveryRequiredPath) {
  // The same INI is held against both schemas and the owner's version is not changed. Element
  // paths can be compared this way, since they carry no namespace.
  for (const char* schema : {kSchema13, kSchema12}) {
    TEvtRemunLido e(&dono);
    e.Ler(kIniMinimo);
    ASSERT_TRUE(e.GerarXML());
    const std::vector<std::string> lista = CaminhosEscritos(e.XML());
    const std::set<std::string> escritos(lista.begin(), lista.end());
    std::set<std::string> doSchema;
    for (const auto& [caminho, minimo] : CaminhosDoSchema(schema)) {
      doSchema.insert(caminho);
      const std::string pai = caminho.substr(0, caminho.rfind('/'));
      // A required element is due only if its parent was written, since an optional group may be
      // absent as a whole. For the root, rfind finds no slash and substr returns the full path, so
      // caminho equals pai and the root is checked in any case.
      if (minimo > 0 && (caminho == pai || escritos.count(pai))) {
        EXPECT_TRUE(escritos.count(caminho)) << schema << ": required " << caminho << " missing";
      }
    }
    // The opposite direction: whatever was written must be known to the schema. Order is not
    // judged here, because both sides are sets.
    for (const std::string& p : escritos) EXPECT_TRUE(doSchema.count(p)) << schema << ": " << p << " not in schema";
  }
}


// At each length bound of the event's own texts the generator's alert and
// xmllint agree, apart from the bound the layout sets apart from the
// schema (an establishment's number: 15 in the layout, 14 in the schema).
TEST_F(eSocialS1200, LengthBoundsAgreeWithTheSchema) {
  // tabela is the length above which the generator alerts, schema the one above which the document
  // is refused. tag is the name in the XML and may differ from the INI key: cnpjEmpregAnt comes
  // out as nrInsc. digitos picks a filler that a field of digits accepts, so that length is the
  // only thing wrong.
  struct {
    const char* linha;  // the fixture's line, unique; what follows the value stays
    const char* tag;
    int tabela, schema;
    bool digitos;
  } casos[] = {
      {"cpfTrab=12345678909", "cpfTrab", 11, 11, true},
      {"nmTrab=Maria da Silva", "nmTrab", 70, 70, false},
      {"cnpjEmpregAnt=11222333000181", "nrInsc", 14, 14, true},
      {"matricAnt=M-9", "matricAnt", 30, 30, false},
      {"observacao=Sucessao", "observacao", 255, 255, false},
      {"ideDmDev=DM1", "ideDmDev", 30, 30, false},
      {"notAFT=AB1234567", "notAFT", 9, 9, false},
      {"nrInsc=06157250000116\ncodLotacao=LOT01", "nrInsc", 15, 14, true},
      {"codLotacao=LOT01", "codLotacao", 30, 30, false},
      {"matricula=MAT-001\nindSimples=2", "matricula", 30, 30, false},
      {"dsc=Acordo coletivo", "dsc", 255, 255, false},
      {"codLotacao=LOT02", "codLotacao", 30, 30, false},
      {"codCBO=123456", "codCBO", 6, 6, true},
  };
  const std::string corpo = kIniCompleto;
  for (const auto& c : casos) {
    const std::string linha = c.linha;
    const size_t p = corpo.find(linha);
    ASSERT_NE(p, std::string::npos) << linha;
    // The replacement acts on the first match, so a second one would leave it unclear which field
    // was lengthened. matricula=MAT-001 occurs in both periods, which is why its row also takes in
    // the line that follows.
    ASSERT_EQ(corpo.find(linha, p + 1), std::string::npos) << linha << ": not unique";
    const std::string chave = linha.substr(0, linha.find('=') + 1);
    const size_t quebra = linha.find('\n');
    // Keeps the line break and whatever follows it. For the establishment's number that is the
    // codLotacao line, which must go back in after the longer value.
    const std::string resto = quebra == std::string::npos ? "" : linha.substr(quebra);
    // The set removes duplicates: limits 11 and 11 give the lengths 11 and 12, while 15 and 14
    // give 14, 15 and 16. Of these, 14 passes both checks, 15 is refused by the schema without an
    // alert, and 16 fails both.
    for (const int n : std::set<int>{c.tabela, c.tabela + 1, c.schema, c.schema + 1}) {
      const std::string valor(static_cast<size_t>(n), c.digitos ? '1' : 'A');
      std::string ini = corpo;
      ini.replace(p, linha.size(), chave + valor + resto);
      TEvtRemun& e = lista.New().EvtRemun();
      std::string erro;
      try {
        // A value too long for the schema makes this call raise, and that is an expected outcome.
        // The message is kept, not reported at once, because the alerts and the signed XML are
        // still examined afterwards.
        e.LerArqIni(ini);
      } catch (const std::exception& x) {
        erro = x.what();
      }
      const std::string onde = linha + " length " + std::to_string(n);
      const std::string alertas = e.Gerador().ListaDeAlertas().Text();
      const std::string alerta = std::string(c.tag) + ": Tamanho maior que o máximo permitido [" + valor + "]";
      // Comparing two truth values tests both directions at once: the alert must appear above the
      // limit and must be absent up to it. The alert quotes the whole value, so one about another
      // field cannot be mistaken for it.
      EXPECT_EQ(alertas.find(alerta) != std::string::npos, n > c.tabela) << onde << ": " << alertas;
      const std::string juizo = teste::JulgarEvento(e.XMLAssinado, "evtRemun", kSchema13);
      EXPECT_EQ(juizo.empty(), n <= c.schema) << onde << ": " << juizo;
      // The exception from the event's own check must agree with the outside judgement of the same
      // XML at every length tried.
      EXPECT_EQ(erro.empty(), n <= c.schema) << onde << ": " << erro;
    }
  }
}


TEST_F(eSocialS1200, PublicBodyFlagFollowsTheEmployerType) {
  // The INI is the same in each row and only the owner's configuration varies, so the flag cannot
  // come from the employer's number. The federal executive counts as false here, even though its
  // name also says public body.
  struct {
    TEmpregador tipo;
    bool orgaoPublico;
  } casos[] = {
      {TEmpregador::teOrgaoPublico, true},
      {TEmpregador::tePessoaJuridica, false},
      {TEmpregador::teOrgaoPublicoExecutivoFederal, false},
  };
  for (const auto& c : casos) {
    // Set before the event is built and read, so the configured type is in place whichever of the
    // two steps consults it.
    dono.conf.TipoEmpregador = c.tipo;
    TEvtRemunLido e(&dono);
    e.Ler("[ideEmpregador]\nnrInsc=06157250000116\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, c.orgaoPublico) << static_cast<int>(c.tipo);
  }
}

}  // namespace
