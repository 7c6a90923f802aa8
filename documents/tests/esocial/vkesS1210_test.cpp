// The payments event: INI text in, signed XML out, judged by xmllint
// against the S-1.3 and S-1.2 schemas and by xmlsec1; the foreign part,
// the payment width, the loops that end on "FIM" alone, the income-tax
// fields and the list bounds as case tables.

#include "documents/esocial/vkesS1210.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1210;

using teste::Entre;

// Counter widths differ from section to section. [detPgtoFl01001] is payment 01, detail 001;
// [detPgtoFer011] is payment 01 with a one-digit counter. Three unrelated groups share the name
// penAlim and are told apart by their digits: 010010101 hangs on payment 01, detail 001, total 01;
// 0110101 on payment 01, holiday 1, item 01; 010101 on complement 01, revenue code 01.
// [idePgtoExt01] and [infoPgtoExt01] hold different values on purpose, so that a mix-up of the two
// shows.
const char* const kIniCompleto = R"([evtPgtos]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
indApuracao=2
perApur=2024-01
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[deps]
vrDedDep=189,59

[infoPgto01]
dtPgto=05/02/2024
tpPgto=1
indResBr=N
PerRef=2024-01
IdeDmDev=DM-01
vrLiq=1500,25
paisResidExt=249

[detPgtoFl01001]
perRef=2024-01
ideDmDev=DM-01
indPagtoTt=N
vrLiq=10
nrRecArq=1.1.0000000000000000001

[retPgtoTot0100101]
codRubr=R001
ideTabRubr=TAB1
vrRubr=100

[penAlim010010101]
cpfBenef=98765432100
dtNasctoBenef=01/01/2010
nmBenefic=Filho
vlrPensao=50

[infoPgtoParc0100101]
codRubr=R002
matricula=M1
vrRubr=20

[detPgtoBenPr01]
perRef=2024-01
ideDmDev=BEN
vrLiq=30

[retPgtoTot0101]
codRubr=R003

[infoPgtoParc0101]
codRubr=R004

[detPgtoFer011]
codCateg=101
matricula=M2
dtIniGoz=10/01/2024
qtDias=30
vrLiq=3000

[detRubrFer01101]
codRubr=R005
vrRubr=3000

[penAlim0110101]
cpfBenef=98765432100
vlrPensao=10

[detPgtoAnt0101]
codCateg=102

[infoPgtoAnt010101]
tpBcIRRF=11
vrBcIRRF=100

[idePgtoExt01]
codPais=249
indNIF=2
nifBenef=OLD
dscLograd=Old Street

[infoPgtoExt01]
indNIF=1
nifBenef=NIF123
frmTribut=10

[endExt01]
endDscLograd=Main Street
endNrLograd=100
endComplem=Apt 1
endBairro=Downtown
endCidade=Springfield
endEstado=IL
endCodPostal=62701
telef=55512345678

[infoPgto02]
dtPgto=20/02/2024
tpPgto=2
PerRef=2024-01
IdeDmDev=DM-02
vrLiq=0

[infoIRComplem01]
dtLaudo=15/01/2024

[perAnt01]
perRefAjuste=2023-12
nrRec1210Orig=1.1.0000000000000000002

[infoDep01001]
cpfDep=11144477735
dtNascto=01/01/2010
nome=Dependente
depIRRF=S
tpDep=03
descrDep=

[infoIRCR0101]
tpCR=056107

[dedDepen0101001]
tpRend=11
cpfDep=11144477735
vlrDedDep=189,59

[penAlim010101]
tpRend=11
cpfDep=11144477735
vlrDedPenAlim=500

[previdCompl010101]
tpPrev=1
cnpjEntidPC=11222333000181
vlrDedPC=100
vlrDedPC13=50
vlrPatrocFunp=0
vlrPatrocFunp13=5

[infoProcRet010101]
tpProcRet=2
nrProcRet=12345678901234567
codSusp=123

[infoValores01010101]
indApuracao=1
vlrNRetido=10
vlrDepJud=20
vlrCmpAnoCal=30
vlrCmpAnoAnt=40
vlrRendSusp=50

[dedSusp0101010101]
indTpDeducao=2
vlrDedSusp=15
cnpjEntidPC=11222333000181

[benefPen010101010101]
cpfDep=11144477735
vlrDepenSusp=15

[planSaude0101]
cnpjOper=11222333000181
regANS=123456
vlrSaudeTit=200

[infoDepSau010101]
cpfDep=11144477735
vlrSaudeDep=100

[infoReembMed0101]
indOrgReemb=1
cnpjOper=11222333000181
regANS=123456

[detReembTit010101]
tpInsc=1
nrInsc=11222333000181
vlrReemb=80
vlrReembAnt=20

[infoReembDep010101]
cpfBenef=11144477735

[detReembDep01010101]
tpInsc=2
nrInsc=12345678909
vlrReemb=40
)";

// Much of the fixture is missing here by design: ideEvento's indApuracao, vrDedDep and the detPgto
// sections are read but not written. Day-first dates turn round, 05/02/2024 giving 2024-02-05. A
// zero is treated field by field: vrLiq=0 of the second payment is written as 0.00, while
// vlrPatrocFunp=0 is left out beside a vlrPatrocFunp13 of 5.00. The empty descrDep gives no
// element, and the second payment, having no country, gets no foreign part.
const char* const kEsperadoCompleto =
    "<evtPgtos Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
    "<perApur>2024-01</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi>"
    "<verProc>Vero 1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
    "<ideBenef><cpfBenef>12345678909</cpfBenef>"
    "<infoPgto><dtPgto>2024-02-05</dtPgto><tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>DM-01</ideDmDev>"
    "<vrLiq>1500.25</vrLiq><paisResidExt>249</paisResidExt><infoPgtoExt><indNIF>1</indNIF>"
    "<nifBenef>NIF123</nifBenef><frmTribut>10</frmTribut><endExt><endDscLograd>Main Street</endDscLograd>"
    "<endNrLograd>100</endNrLograd><endComplem>Apt 1</endComplem><endBairro>Downtown</endBairro>"
    "<endCidade>Springfield</endCidade><endEstado>IL</endEstado><endCodPostal>62701</endCodPostal>"
    "<telef>55512345678</telef></endExt></infoPgtoExt></infoPgto>"
    "<infoPgto><dtPgto>2024-02-20</dtPgto><tpPgto>2</tpPgto><perRef>2024-01</perRef><ideDmDev>DM-02</ideDmDev>"
    "<vrLiq>0.00</vrLiq></infoPgto>"
    "<infoIRComplem><dtLaudo>2024-01-15</dtLaudo><perAnt><perRefAjuste>2023-12</perRefAjuste>"
    "<nrRec1210Orig>1.1.0000000000000000002</nrRec1210Orig></perAnt>"
    "<infoDep><cpfDep>11144477735</cpfDep><dtNascto>2010-01-01</dtNascto><nome>Dependente</nome>"
    "<depIRRF>S</depIRRF><tpDep>03</tpDep></infoDep>"
    "<infoIRCR><tpCR>056107</tpCR><dedDepen><tpRend>11</tpRend><cpfDep>11144477735</cpfDep>"
    "<vlrDedDep>189.59</vlrDedDep></dedDepen><penAlim><tpRend>11</tpRend><cpfDep>11144477735</cpfDep>"
    "<vlrDedPenAlim>500.00</vlrDedPenAlim></penAlim><previdCompl><tpPrev>1</tpPrev>"
    "<cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>100.00</vlrDedPC><vlrDedPC13>50.00</vlrDedPC13>"
    "<vlrPatrocFunp13>5.00</vlrPatrocFunp13></previdCompl>"
    "<infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>12345678901234567</nrProcRet><codSusp>123</codSusp>"
    "<infoValores><indApuracao>1</indApuracao><vlrNRetido>10.00</vlrNRetido><vlrDepJud>20.00</vlrDepJud>"
    "<vlrCmpAnoCal>30.00</vlrCmpAnoCal><vlrCmpAnoAnt>40.00</vlrCmpAnoAnt><vlrRendSusp>50.00</vlrRendSusp>"
    "<dedSusp><indTpDeducao>2</indTpDeducao><vlrDedSusp>15.00</vlrDedSusp>"
    "<cnpjEntidPC>11222333000181</cnpjEntidPC><benefPen><cpfDep>11144477735</cpfDep>"
    "<vlrDepenSusp>15.00</vlrDepenSusp></benefPen></dedSusp></infoValores></infoProcRet></infoIRCR>"
    "<planSaude><cnpjOper>11222333000181</cnpjOper><regANS>123456</regANS><vlrSaudeTit>200.00</vlrSaudeTit>"
    "<infoDepSau><cpfDep>11144477735</cpfDep><vlrSaudeDep>100.00</vlrSaudeDep></infoDepSau></planSaude>"
    "<infoReembMed><indOrgReemb>1</indOrgReemb><cnpjOper>11222333000181</cnpjOper><regANS>123456</regANS>"
    "<detReembTit><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><vlrReemb>80.00</vlrReemb>"
    "<vlrReembAnt>20.00</vlrReembAnt></detReembTit><infoReembDep><cpfBenef>11144477735</cpfBenef>"
    "<detReembDep><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><vlrReemb>40.00</vlrReemb></detReembDep>"
    "</infoReembDep></infoReembMed></infoIRComplem></ideBenef></evtPgtos>";

// Its payment section is numbered in three digits, where the full fixture uses two, so the wider
// form also goes through signing and validation. tpPgto, vrLiq and indResBr are left to their
// defaults.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-01
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[infoPgto001]
dtPgto=05/02/2024
PerRef=2024-01
IdeDmDev=DM1
)";

// Paths below the schema folder, in the form JulgarEvento takes them.
const char* const kSchema13 = "v_S_01_03_00/evtPgtos-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtPgtos-v_S_01_02_00.xsd";

// The INI read and generated without signing, for the cases the schema
// refuses and for looking at the model.
struct TEvtPgtosLido : TEvtPgtos {
  using TEvtPgtos::LerIni;
  using TEvtPgtos::TEvtPgtos;
  // LerIni is made public by the using declaration above, which lets a test stop after the
  // reading. LerArqIni would go on to sign and validate, and throw for the incomplete texts used
  // in most cases.
  void Ler(const std::string& AIni) { LerIni(*CarregarIniEvento(AIni)); }
};

// Removes the first occurrence and quietly returns the text unchanged when there is none. A caller
// that must know the fragment was there uses Substituir, which throws.
std::string Apagar(std::string texto, const std::string& trecho) {
  const size_t i = texto.find(trecho);
  if (i != std::string::npos) texto.erase(i, trecho.size());
  return texto;
}

// Copies the alerts out in the order they were raised, so that a test can compare the whole list
// at once and notice an extra alert as well as a missing one.
std::vector<std::string> Alertas(TeSocialEvento& e) {
  std::vector<std::string> r;
  for (int i = 0; i < e.Gerador().ListaDeAlertas().Count(); ++i) r.push_back(e.Gerador().ListaDeAlertas()[i]);
  return r;
}

struct eSocialS1210 : ::testing::Test {
  // Declared before lista, which is given its address: members are built in this order and
  // destroyed in reverse, so the owner outlives the list.
  teste::TDonoEventoDeTeste dono;
  TS1210Collection lista{&dono};
};

TEST_F(eSocialS1210, FullIniGivesSignedEventValidUnderS13) {
  TS1210CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1210);
  TEvtPgtos& e = item.EvtPgtos();
  // Reading, generating, signing and validating all happen in this call. A refused event comes out
  // as an exception and not as false, as the length test below shows.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_EQ(Entre(e.XML(), "<evtPgtos ", "</evtPgtos>"), kEsperadoCompleto);
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_03_00\""),
            std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtPgtos", kSchema13), "");
}

TEST_F(eSocialS1210, FullIniKeepsTheDetailsInTheModelOnly) {
  TEvtPgtos& e = lista.New().EvtPgtos();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // Read into the identification, never written.
  EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::iapuAnual);
  // The Inst question comes before the accessor, so that the check is about what the reading made
  // and not about what asking for the object might give.
  ASSERT_TRUE(e.ideBenef.depsInst());
  EXPECT_DOUBLE_EQ(e.ideBenef.deps().vrDedDep, 189.59);
  ASSERT_EQ(e.ideBenef.infoPgto.Count(), 2);
  const TInfoPgtoItem& p = e.ideBenef.infoPgto.Items(0);
  EXPECT_EQ(p.indResBr, tpSimNao::tpNao);
  // Counts are asserted before the items are taken, which ends the test with a message when a list
  // is shorter than expected instead of reaching past its end.
  ASSERT_EQ(p.detPgtoFl.Count(), 1);
  const TdetPgtoFlItem& fl = p.detPgtoFl.Items(0);
  EXPECT_EQ(fl.indPagtoTt, tpSimNao::tpNao);
  EXPECT_EQ(fl.nrRecArq, "1.1.0000000000000000001");
  ASSERT_EQ(fl.retPgtoTot().Count(), 1);
  EXPECT_DOUBLE_EQ(fl.retPgtoTot().Items(0).vrRubr, 100);
  // Pension of the first kind: payment 01, detail 001, total 01, pension 01, read from
  // [penAlim010010101].
  ASSERT_EQ(fl.retPgtoTot().Items(0).penAlim().Count(), 1);
  EXPECT_EQ(fl.retPgtoTot().Items(0).penAlim().Items(0).nmBenefic, "Filho");
  EXPECT_EQ(fl.infoPgtoParc().Items(0).matricula, "M1");
  ASSERT_TRUE(p.detPgtoBenPrInst());
  EXPECT_EQ(p.detPgtoBenPr().ideDmDev, "BEN");
  EXPECT_EQ(p.detPgtoBenPr().retPgtoTot().Items(0).codRubr, "R003");
  EXPECT_EQ(p.detPgtoBenPr().infoPgtoParc().Items(0).codRubr, "R004");
  ASSERT_EQ(p.detPgtoFer().Count(), 1);
  EXPECT_EQ(p.detPgtoFer().Items(0).codCateg, 101);
  EXPECT_EQ(p.detPgtoFer().Items(0).qtDias, 30);
  // The same group name below a holiday item, from [penAlim0110101]. It has no nmBenefic in the
  // fixture, so the beneficiary's number is what is compared.
  EXPECT_EQ(p.detPgtoFer().Items(0).detRubrFer.Items(0).penAlim().Items(0).cpfBenef, "98765432100");
  EXPECT_EQ(p.detPgtoAnt().Items(0).codCateg, 102);
  EXPECT_EQ(CodIncIRRFToStr(p.detPgtoAnt().Items(0).infoPgtoAnt.Items(0).tpBcIRRF), "11");
  EXPECT_EQ(p.idePgtoExt.idePais.codPais, "249");
  // indNIF is 2 in [idePgtoExt01] and 1 in [infoPgtoExt01]. The value 2 here, against the 1 in the
  // expected XML, shows that the two foreign records are filled separately.
  EXPECT_EQ(p.idePgtoExt.idePais.indNIF, tpIndNIF::inifDispensado);
  EXPECT_EQ(p.idePgtoExt.endExt.dscLograd, "Old Street");
  // The second payment has no sections of its own: its foreign record is
  // made all the same, with the defaults.
  const TInfoPgtoItem& p2 = e.ideBenef.infoPgto.Items(1);
  ASSERT_TRUE(p2.infoPgtoExtInst());
  EXPECT_EQ(p2.infoPgtoExt().frmTribut, 0);
  EXPECT_EQ(p2.infoPgtoExt().indNIF, tpIndNIF::inifComNIF);
  // Unlike the foreign record, the detail groups exist only when their sections do.
  EXPECT_FALSE(p2.detPgtoBenPrInst());
  EXPECT_FALSE(p2.detPgtoFerInst());
  EXPECT_FALSE(p2.detPgtoAntInst());
}

TEST_F(eSocialS1210, S12LayoutWithOneComplementAndNoEarlierPeriodIsValid) {
  // The version picks the namespace and the schema, not the elements: the writers would put perAnt
  // into an S-1.2 event too. The text has to be cut to what that layout knows before it is read.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtPgtos& e = lista.New().EvtPgtos();
  // S-1.2 has neither perAnt nor the thirteenth-salary pension amounts.
  std::string ini = Apagar(kIniCompleto, "[perAnt01]\nperRefAjuste=2023-12\nnrRec1210Orig=1.1.0000000000000000002\n");
  // With the key gone the amount is 0, and a 0 beside a vlrDedPC of 100 isn't written. That is how
  // this element disappears from the XML.
  ini = Apagar(ini, "vlrDedPC13=50\n");
  ini = Apagar(ini, "vlrPatrocFunp13=5\n");
  ASSERT_TRUE(e.LerArqIni(ini));
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_02_00\""),
            std::string::npos);
  // vlrPatrocFunp=0 is still in the text and is left out as a zero, so vlrDedPC is the one amount
  // that remains.
  EXPECT_EQ(Entre(e.XML(), "<previdCompl>", "</previdCompl>"),
            "<previdCompl><tpPrev>1</tpPrev><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>100.00</vlrDedPC>"
            "</previdCompl>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtPgtos", kSchema12), "");
}

TEST_F(eSocialS1210, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1210-ini");
  // A path goes to LerArqIni here, to cover reading from a file; the other signed cases pass the
  // text.
  const std::string arquivo = pasta.Write("s1210.ini", kIniMinimo);
  TEvtPgtos& e = lista.New().EvtPgtos();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // The text has no Id, so one is generated, of the same 36 characters as the fixture's: "ID" and
  // 34 digits.
  EXPECT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideBenef>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><ideBenef><cpfBenef>12345678909</cpfBenef><infoPgto><dtPgto>2024-02-05</dtPgto>"
            "<tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>DM1</ideDmDev><vrLiq>0.00</vrLiq></infoPgto>"
            "</ideBenef>");
  // A default that can be seen in the model alone, since indResBr isn't written.
  EXPECT_EQ(e.ideBenef.infoPgto.Items(0).indResBr, tpSimNao::tpSim);
  EXPECT_FALSE(e.ideBenef.depsInst());
  // No section of the complement groups is present, so the list stays empty and no infoIRComplem
  // appears in the XML above.
  EXPECT_EQ(e.ideBenef.infoIRComplem.Count(), 0);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtPgtos", kSchema13), "");
}

// ---- against the schema's own element paths ----

std::vector<std::string> Linhas(const std::string& texto) {
  // Drops empty lines, so that the newline closing a script's output doesn't add an empty path to
  // the comparison.
  std::vector<std::string> v;
  std::string l;
  std::istringstream in(texto);
  while (std::getline(in, l))
    if (!l.empty()) v.push_back(l);
  return v;
}

// The schema's paths as the independent walker lists them; only the
// required ones (the path and every group above it at least once) when
// asked.
std::vector<std::string> CaminhosSchema(const std::string& versao, bool soObrigatorios) {
  vero::testsupport::TToolSandbox pasta("esocial-xsd-s1210");
  const std::string schema = teste::kSchemasEvento + versao + "/evtPgtos-" + versao + ".xsd";
  // The walker prints one line per element: its path, a tab and its minimum number of occurrences.
  // The test relies on a group being listed before its children.
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + schema + "' evtPgtos");
  std::vector<std::string> caminhos;
  // Holds the paths whose own minimum is 0. A required element below one of them is not required
  // of the event, because the group around it may be absent.
  std::set<std::string> opcionais;
  for (const std::string& l : Linhas(saida)) {
    const std::string caminho = l.substr(0, l.find('\t'));
    // The text after the tab is the minimum. Without a tab find gives npos, the sum wraps to 0 and
    // stoi meets the path itself, which throws instead of passing for a number.
    const int min = std::stoi(l.substr(l.find('\t') + 1));
    bool dentroDeOpcional = min == 0;
    // The slash matters: without it "x/vlrDedPC" would count as a parent of its neighbour
    // "x/vlrDedPC13". Comparing from the start of the path covers every depth, so the required
    // children of an optional group need no entry in the set themselves.
    for (const std::string& o : opcionais)
      if (caminho.rfind(o + "/", 0) == 0) dentroDeOpcional = true;
    if (min == 0) opcionais.insert(caminho);
    // With soObrigatorios false every line is kept. With it true an element survives when neither
    // it nor a group above it has a minimum of 0.
    if (!soObrigatorios || !dentroDeOpcional) caminhos.push_back(caminho);
  }
  return caminhos;
}

// The element paths an event wrote, in document order, read by ElementTree.
std::vector<std::string> CaminhosEscritos(const std::string& xml) {
  // Starts from the first child of the root, the event itself, and strips the namespace, so that
  // the paths look like the walker's. A repeated element gives its path once per occurrence,
  // whereas the schema lists it once; texts compared for equality can therefore hold one item per
  // list.
  vero::testsupport::TToolSandbox pasta("esocial-caminhos-s1210");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Python(R"(
import xml.etree.ElementTree as ET
def nome(e): return e.tag.split('}')[-1]
def andar(e, caminho):
    for f in e:
        c = caminho + '/' + nome(f)
        print(c)
        andar(f, c)
raiz = ET.parse('evento.xml').getroot()[0]
print(nome(raiz))
andar(raiz, nome(raiz))
)");
  // Unreadable XML is raised as an error carrying the text. An empty list returned instead would
  // look like an event that wrote nothing.
  if (r.exitCode != 0) throw std::runtime_error("event XML unreadable: " + xml);
  return Linhas(r.output);
}

// Replaces the first occurrence and throws when there is none. A fixture changed without its tests
// thus stops here, where otherwise the test would run on a text that never got the new value.
std::string Substituir(std::string texto, const std::string& de, const std::string& por) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) throw std::logic_error("fixture without " + de);
  return texto.replace(i, de.size(), por);
}

// The full text with one item of every list and every optional field
// filled.
std::string IniMaximo() {
  // The second payment goes because its elements would repeat the infoPgto paths and break the
  // equality with the schema's list.
  std::string ini = Apagar(kIniCompleto, "[infoPgto02]\ndtPgto=20/02/2024\ntpPgto=2\nPerRef=2024-01\nIdeDmDev=DM-02\nvrLiq=0\n");
  // indRetif goes to 2 together with the receipt, so that nrRecibo, absent from the original event
  // of the full fixture, is written too.
  ini = Substituir(ini, "indRetif=1\n", "indRetif=2\nnrRecibo=1.1.0000000000000000009\n");
  ini = Substituir(ini, "descrDep=\n", "descrDep=Enteado\n");
  // A value of 0 would leave the element out, hence 3.
  ini = Substituir(ini, "vlrPatrocFunp=0\n", "vlrPatrocFunp=3\n");
  // The amount and the number before it pick out the dependant's reimbursement; the holder's
  // already has its vlrReembAnt.
  ini = Substituir(ini, "nrInsc=12345678909\nvlrReemb=40\n", "nrInsc=12345678909\nvlrReemb=40\nvlrReembAnt=1\n");
  // The line with cnpjEntidPC also stands in [previdCompl010101], so the search begins at
  // vlrDedSusp to reach the suspended deduction.
  return Substituir(ini, "vlrDedSusp=15\ncnpjEntidPC=11222333000181\n",
                    "vlrDedSusp=15\ncnpjEntidPC=11222333000181\nvlrPatrocFunp=4\n");
}

TEST_F(eSocialS1210, MaximalEventWritesEveryPathOfTheSchemaInOrder) {
  TEvtPgtosLido e(&dono);
  e.Ler(IniMaximo());
  ASSERT_TRUE(e.GerarXML());
  // Compares two vectors, so the order, the number and the names of the elements all have to
  // agree.
  EXPECT_EQ(CaminhosEscritos(e.XML()), CaminhosSchema("v_S_01_03_00", false));
  // S-1.2 lacks only the earlier period and the thirteenth-salary pension
  // amounts; the writers have no version rule, so they are left out of
  // the text given.
  std::vector<std::string> s12;
  // Builds the expected S-1.2 list by taking elements out of the S-1.3 one. "/perAnt" also removes
  // the group's children, as their paths contain it. "vlrDedPC13" is searched with its digits and
  // leaves vlrDedPC alone.
  for (const std::string& c : CaminhosSchema("v_S_01_03_00", false))
    if (c.find("/perAnt") == std::string::npos && c.find("vlrDedPC13") == std::string::npos &&
        c.find("vlrPatrocFunp13") == std::string::npos)
      s12.push_back(c);
  EXPECT_EQ(CaminhosSchema("v_S_01_02_00", false), s12);
}

TEST_F(eSocialS1210, MinimalEventWritesTheRequiredPaths) {
  // The first event has no payment at all, which S-1.3 accepts. Equality is asked here, not
  // containment, so an optional element written without a value would fail too.
  TEvtPgtosLido sem(&dono);
  sem.Ler("[ideEvento]\nperApur=2024-01\n[ideBenef]\ncpfBenef=12345678909\n");
  ASSERT_TRUE(sem.GerarXML());
  EXPECT_EQ(CaminhosEscritos(sem.XML()), CaminhosSchema("v_S_01_03_00", true));
  // S-1.2 requires a payment, and in it perRef, which the layout of this
  // event leaves optional: a payment without it writes every required
  // path but that one.
  TEvtPgtosLido com(&dono);
  // One payment with just its date: the other elements S-1.2 requires in infoPgto have to come
  // from defaults, and perRef, which has none, is the one left out.
  com.Ler("[ideEvento]\nperApur=2024-01\n[ideBenef]\ncpfBenef=12345678909\n[infoPgto01]\ndtPgto=01/02/2024\n");
  ASSERT_TRUE(com.GerarXML());
  std::vector<std::string> esperado;
  for (const std::string& c : CaminhosSchema("v_S_01_02_00", true))
    if (c != "evtPgtos/ideBenef/infoPgto/perRef") esperado.push_back(c);
  EXPECT_EQ(CaminhosEscritos(com.XML()), esperado);
}

// At each bound the layout and the schema share, the generator's alert
// and the schema agree: the longest value passes xmllint without an
// alert, one more character gets the alert and the event's validation
// refuses it.
TEST_F(eSocialS1210, LengthBoundsAgreeWithTheSchema) {
  // The line is matched with its exact spelling, since Substituir changes the first occurrence:
  // "IdeDmDev=DM-01" with a capital is the payment's own key, while the detail section has
  // "ideDmDev=DM-01", whose value is never written.
  struct {
    const char* linha;  // the line of the full fixture that gets the value
    const char* tag;
    int maximo;
    char preenchimento;
  } casos[] = {
      {"IdeDmDev=DM-01", "ideDmDev", 30, 'A'},
      {"nifBenef=NIF123", "nifBenef", 30, 'N'},
      {"endCidade=Springfield", "endCidade", 40, 'C'},
      {"telef=55512345678", "telef", 15, '5'},
      {"nome=Dependente", "nome", 70, 'D'},
      {"nrProcRet=12345678901234567", "nrProcRet", 17, '1'},
  };
  for (const auto& c : casos) {
    for (const int n : {c.maximo, c.maximo + 1}) {
      // Keeps the key with its equals sign: "telef=55512345678" gives "telef=".
      const std::string chave = std::string(c.linha).substr(0, std::string(c.linha).find('=') + 1);
      // As many copies of the filler as the bound asks: 15 fives for telef, then 16. The filler
      // suits the field, digits where the schema may want digits, so that length is what differs
      // between the two values.
      const std::string valor(static_cast<size_t>(n), c.preenchimento);
      const std::string ini = Substituir(kIniCompleto, std::string(c.linha) + "\n", chave + valor + "\n");
      // Made outside the try below, so that the alerts are still there to read once LerArqIni has
      // thrown.
      TEvtPgtos& e = lista.New().EvtPgtos();
      if (n == c.maximo) {
        ASSERT_TRUE(e.LerArqIni(ini)) << c.tag;
        EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.tag << e.Gerador().ListaDeAlertas().Text();
        EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtPgtos", kSchema13), "") << c.tag;
      } else {
        try {
          e.LerArqIni(ini);
          ADD_FAILURE() << c.tag << ": accepted with " << n;
        } catch (const std::exception& x) {
          // Only the beginning is fixed; what follows in the message comes from the validation.
          EXPECT_EQ(std::string(x.what()).rfind("Falha na validação dos dados do evento: ", 0), 0u) << x.what();
        }
        // Exactly one alert, naming the tag and the full value that was too long. The text isn't
        // cut to the maximum, or the schema would have had nothing to refuse.
        EXPECT_EQ(Alertas(e),
                  std::vector<std::string>{std::string(c.tag) + ": Tamanho maior que o máximo permitido [" + valor + "]"})
            << c.tag;
      }
    }
  }
}

// The foreign part: a country above 105, from March 2023 on.
TEST_F(eSocialS1210, ForeignPartNeedsACountryAbove105FromMarch2023) {
  // Shared by the cases where the foreign data is written with defaults: indNIF 1 and frmTribut 0
  // appear although no key gives them, and nifBenef is left out when empty.
  const std::string ext = "<paisResidExt>106</paisResidExt><infoPgtoExt><indNIF>1</indNIF><frmTribut>0</frmTribut>"
                          "</infoPgtoExt>";
  // Both conditions are tried on each side of their limit. Country 106 with 2023-03 passes,
  // 2023-02 falls one month short, and 105 fails even in 2024. "AB" and an empty country behave
  // like a number not above 105.
  struct {
    const char* nome;
    std::string pais, perApur, ext;  // ext: the infoPgtoExt section's keys
    std::string esperado;            // what follows vrLiq in infoPgto
  } casos[] = {
      {"106 in 2023-03 writes the country and the foreign data", "106", "2023-03", "", ext},
      {"106 in 2023-02 writes neither", "106", "2023-02", "", ""},
      {"105 is never abroad", "105", "2024-01", "", ""},
      {"063 is never abroad", "063", "2024-01", "", ""},
      {"a country that is no number is none", "AB", "2024-01", "", ""},
      {"no country", "", "2024-01", "", ""},
      {"an address without its street writes no endExt", "106", "2024-01",
       "nifBenef=\n[endExt01]\nendNrLograd=10\nendCidade=X\n", ext},
      {"the NIF and the form of taxation", "300", "2023-12", "indNIF=3\nnifBenef=N1\nfrmTribut=40\n",
       "<paisResidExt>300</paisResidExt><infoPgtoExt><indNIF>3</indNIF><nifBenef>N1</nifBenef>"
       "<frmTribut>40</frmTribut></infoPgtoExt>"},
  };
  for (const auto& c : casos) {
    TEvtPgtosLido e(&dono);
    // The text ends inside [infoPgtoExt01], so the keys of a case fall into that section. A case
    // can also open a section of its own after them, as the one with [endExt01] does.
    e.Ler("[ideEvento]\nperApur=" + c.perApur + "\n[infoPgto01]\ndtPgto=01/01/2024\nvrLiq=1\npaisResidExt=" +
          c.pais + "\n[infoPgtoExt01]\n" + c.ext);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    const std::string pg = Entre(e.XML(), "<infoPgto>", "</infoPgto>");
    // The 8 is the length of "</vrLiq>". What is left runs to the closing tag, so a payment
    // without a foreign part gives just "</infoPgto>".
    EXPECT_EQ(pg.substr(pg.find("</vrLiq>") + 8), c.esperado + "</infoPgto>") << c.nome;
  }
}

TEST_F(eSocialS1210, FieldByFieldPaymentWithoutForeignRecordWritesTheCountryAlone) {
  TEvtPgtos e(&dono);
  e.ideEvento.perApur = "2024-01";
  // Filled by hand, without an INI. It is the reading that makes a foreign record for each
  // payment, so none exists here.
  TInfoPgtoItem& p = e.ideBenef.infoPgto.New();
  p.paisResidExt = "106";
  ASSERT_TRUE(e.GerarXML());
  // Writing the payment mustn't create the record as a side effect; if it did, an infoPgtoExt full
  // of defaults would follow the country.
  EXPECT_FALSE(p.infoPgtoExtInst());
  EXPECT_NE(e.XML().find("<vrLiq>0.00</vrLiq><paisResidExt>106</paisResidExt></infoPgto>"), std::string::npos);
}

TEST_F(eSocialS1210, ForeignCountryWithAPeriodThatIsNoNumberEndsTheGeneration) {
  TEvtPgtos e(&dono);
  // The error message starts with the event's Id, so a fixed one is set to make that beginning
  // predictable.
  e.Id = "ID1061572500000002024010112000000001";
  e.ideEvento.perApur = "2024-01";
  e.ideBenef.infoPgto.New().paisResidExt = "106";
  // A first generation that succeeds gives an XML to compare with after the failures.
  ASSERT_TRUE(e.GerarXML());
  const std::string antes = e.XML();
  // No period, a year that isn't a number and a month that isn't one. With a country above 105 the
  // date condition needs both parts.
  for (const char* per : {"", "20AB-01", "2024-XY"}) {
    e.ideEvento.perApur = per;
    try {
      e.GerarXML();
      ADD_FAILURE() << "no error for [" << per << "]";
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()).rfind("ID: ID1061572500000002024010112000000001\r\n ", 0), 0u) << x.what();
    }
    // A failed generation leaves the earlier XML in place, so a caller has to go by the exception
    // and not by an empty text.
    EXPECT_EQ(e.XML(), antes);
  }
  // A country of 105 or less never looks at the period.
  e.ideBenef.infoPgto.Items(0).paisResidExt = "105";
  // perApur is still "2024-XY" from the last round of the loop, and the generation succeeds all
  // the same.
  EXPECT_TRUE(e.GerarXML());
}

// The payment sections count in two digits when "infoPgto01" has a date,
// in three otherwise.
TEST_F(eSocialS1210, PaymentSectionsTakeTheirWidthFromTheFirst) {
  // In the empty-date case [infoPgto01] has no date, so the loop takes three digits, starts at
  // [infoPgto001] and reads C; A is never picked up. In the mixed case the width is settled by
  // [infoPgto01], the next name sought is [infoPgto02], and [infoPgto002] is passed over.
  struct {
    const char* nome;
    std::string secoes;
    std::vector<std::string> dmDev;
  } casos[] = {
      {"two digits", "[infoPgto01]\ndtPgto=01/01/2024\nIdeDmDev=A\n[infoPgto02]\ndtPgto=01/01/2024\nIdeDmDev=B\n",
       {"A", "B"}},
      {"three digits", "[infoPgto001]\ndtPgto=01/01/2024\nIdeDmDev=A\n[infoPgto002]\ndtPgto=01/01/2024\nIdeDmDev=B\n",
       {"A", "B"}},
      {"two digits then three: one", "[infoPgto01]\ndtPgto=01/01/2024\nIdeDmDev=A\n[infoPgto002]\ndtPgto=01/01/2024\n",
       {"A"}},
      {"an empty date in the first makes it three",
       "[infoPgto01]\ndtPgto=\nIdeDmDev=A\n[infoPgto001]\ndtPgto=01/01/2024\nIdeDmDev=C\n", {"C"}},
      {"a gap ends the list", "[infoPgto01]\ndtPgto=01/01/2024\nIdeDmDev=A\n[infoPgto03]\ndtPgto=01/01/2024\n",
       {"A"}},
  };
  for (const auto& c : casos) {
    TEvtPgtosLido e(&dono);
    e.Ler(c.secoes);
    std::vector<std::string> lidos;
    // Collects the statement names in reading order, which shows which sections were read and not
    // just how many.
    for (const TInfoPgtoItem& p : e.ideBenef.infoPgto) lidos.push_back(p.ideDmDev);
    EXPECT_EQ(lidos, c.dmDev) << c.nome;
  }
}

TEST_F(eSocialS1210, NestedSectionsEndOnFimAloneWhereTheLayoutSaysSo) {
  TEvtPgtosLido e(&dono);
  // One text for two kinds of ending. Some lists end when the key is absent and accept an empty
  // one, as perRef, tpCR and tpRend show; others, such as codRubr, end on an empty key as well.
  e.Ler("[infoPgto01]\ndtPgto=01/01/2024\n"
        // An empty perRef still makes a detail; an empty codRubr ends its list.
        "[detPgtoFl01001]\nperRef=\n[detPgtoFl01002]\nperRef=2024-01\n"
        "[retPgtoTot0100201]\ncodRubr=\n[retPgtoTot0100202]\ncodRubr=R2\n"
        // An empty vrDedDep leaves deps out.
        "[deps]\nvrDedDep=\n"
        "[infoDep01001]\ncpfDep=11144477735\n"
        "[perAnt01]\nnrRec1210Orig=1.1.0000000000000000002\n"
        "[infoIRCR0101]\ntpCR=\n[infoIRCR0102]\ntpCR=056107\n"
        "[dedDepen0102001]\ntpRend=AB\n[dedDepen0102002]\ntpRend=\n[dedDepen0102003]\ntpRend=12\n"
        "[infoReembMed0101]\nindOrgReemb=2\n"
        "[detReembTit010101]\ntpInsc=1\n[detReembTit010102]\ntpInsc=2\n[detReembTit010103]\ntpInsc=1\n");
  const TInfoPgtoItem& p = e.ideBenef.infoPgto.Items(0);
  ASSERT_EQ(p.detPgtoFl.Count(), 2);
  EXPECT_EQ(p.detPgtoFl.Items(0).perRef, "");
  EXPECT_EQ(p.detPgtoFl.Items(1).perRef, "2024-01");
  // The first codRubr is empty, so the list ends before it is made, and R2 in the second section
  // isn't reached.
  EXPECT_FALSE(p.detPgtoFl.Items(1).retPgtoTotInst());
  EXPECT_FALSE(e.ideBenef.depsInst());
  // There is no [infoIRComplem01] section. The dependant is enough to bring the item into being,
  // and the other groups numbered 01 are then read into it.
  ASSERT_EQ(e.ideBenef.infoIRComplem.Count(), 1);
  const TinfoIRComplemCollectionItem& ir = e.ideBenef.infoIRComplem.Items(0);
  ASSERT_TRUE(ir.perAntInst());
  // The earlier period has a receipt but no month. It is read because the item exists already; by
  // itself it wouldn't have made the item, as the next test shows.
  EXPECT_EQ(ir.perAnt().perRefAjuste, "");
  EXPECT_EQ(ir.perAnt().nrRec1210Orig, "1.1.0000000000000000002");
  ASSERT_EQ(ir.infoIRCR().Count(), 2);
  EXPECT_EQ(ir.infoIRCR().Items(0).tpCR, "");
  // The deductions are numbered 0102, below the second revenue code, so the first gets no list.
  EXPECT_FALSE(ir.infoIRCR().Items(0).dedDepenInst());
  const TdedDepenCollection& ded = ir.infoIRCR().Items(1).dedDepen();
  // A tpRend that is no number, empty included, reads as 1.
  ASSERT_EQ(ded.Count(), 3);
  EXPECT_EQ(ded.Items(0).tpRend, 1);
  EXPECT_EQ(ded.Items(1).tpRend, 1);
  EXPECT_EQ(ded.Items(2).tpRend, 12);
  // tpInsc 1, 2 and 1 again: a change of type along the way doesn't end the list.
  EXPECT_EQ(ir.infoReembMed().Items(0).detReembTit().Count(), 3);
  EXPECT_EQ(ir.infoReembMed().Items(0).detReembTit().Items(1).tpInsc, tpTpInsc::tiCPF);
  EXPECT_FALSE(ir.planSaudeInst());
}

TEST_F(eSocialS1210, IncomeTaxItemIsReadOnlyWhenOneOfItsGroupsHasItsKey) {
  // An item is sought through the keys of its groups, not through [infoIRComplem01]: a dtLaudo
  // alone gives 0 items. In the last case item 01 has a health plan, item 02 has nothing and ends
  // the loop, and the revenue code of item 03 isn't read, so the count is 1.
  struct {
    const char* nome;
    std::string secoes;
    int itens;
  } casos[] = {
      {"only the item's own section", "[infoIRComplem01]\ndtLaudo=01/01/2024\n", 0},
      {"an earlier period without its month", "[perAnt01]\nnrRec1210Orig=1.1.0000000000000000002\n", 0},
      {"an earlier period with its month", "[perAnt01]\nperRefAjuste=2023-12\n", 1},
      {"a dependant", "[infoDep01001]\ncpfDep=1\n", 1},
      {"a revenue code", "[infoIRCR0101]\ntpCR=056107\n", 1},
      {"a health plan", "[planSaude0101]\ncnpjOper=1\n", 1},
      {"a reimbursement", "[infoReembMed0101]\nindOrgReemb=1\n", 1},
      {"an empty dependant key", "[infoDep01001]\ncpfDep=\n", 0},
      {"two items", "[planSaude0101]\ncnpjOper=1\n[infoIRCR0201]\ntpCR=056107\n", 2},
      {"a gap ends the list", "[planSaude0101]\ncnpjOper=1\n[infoIRCR0301]\ntpCR=056107\n", 1},
  };
  for (const auto& c : casos) {
    TEvtPgtosLido e(&dono);
    e.Ler(c.secoes);
    EXPECT_EQ(e.ideBenef.infoIRComplem.Count(), c.itens) << c.nome;
  }
}

TEST_F(eSocialS1210, CategoryThatIsNoWholeNumberStopsTheReading) {
  // The two sections number their items differently, one digit in detPgtoFer011 and two in
  // detPgtoAnt0101. A wrong width would leave the section unread and no exception would come.
  for (const char* secao : {"detPgtoFer011", "detPgtoAnt0101"}) {
    TEvtPgtosLido e(&dono);
    EXPECT_THROW(e.Ler(std::string("[ideBenef]\ncpfBenef=12345678909\n[infoPgto01]\ndtPgto=01/01/2024\n[") + secao +
                       "]\ncodCateg=1A\n"),
                 std::exception)
        << secao;
    // What was read before stays; the refused section makes no item.
    EXPECT_EQ(e.ideBenef.cpfBenef, "12345678909");
    // The payment was added before its details were read and stays in the list, so a caller that
    // catches the exception holds a partly filled event.
    ASSERT_EQ(e.ideBenef.infoPgto.Count(), 1);
    EXPECT_FALSE(e.ideBenef.infoPgto.Items(0).detPgtoFerInst());
    EXPECT_FALSE(e.ideBenef.infoPgto.Items(0).detPgtoAntInst());
  }
}

TEST_F(eSocialS1210, AmountThatIsNoNumberStopsTheReading) {
  TEvtPgtosLido e(&dono);
  // vrLiq is strict: text that isn't a number raises an exception and isn't taken as 0, even
  // though a missing vrLiq is.
  EXPECT_THROW(e.Ler("[infoPgto01]\ndtPgto=01/01/2024\nvrLiq=abc\n"), std::exception);
}

TEST_F(eSocialS1210, IncomeTaxFieldsFollowTheirConditions) {
  // An absent key and an empty one can differ: without tpDep the dependant gets 01, with "tpDep="
  // no element. The pension amounts are decided as a pair: 0 and 0 writes both as 0.00, 0 and 7
  // writes vlrDedPC13 alone. codSusp takes 123 as it stands, without padding, and 12A gives no
  // element. With indOrgReemb 2 the operator's cnpjOper and regANS are dropped although the text
  // has them.
  struct {
    const char* nome;
    std::string secoes;  // below infoIRComplem01
    std::string de, ate, esperado;
  } casos[] = {
      {"depIRRF S and tpDep 01", "[infoDep01001]\ncpfDep=11144477735\ndepIRRF=S\ntpDep=01\n", "<infoDep>",
       "</infoDep>", "<infoDep><cpfDep>11144477735</cpfDep><depIRRF>S</depIRRF><tpDep>01</tpDep></infoDep>"},
      {"depIRRF N and no tpDep key", "[infoDep01001]\ncpfDep=11144477735\ndepIRRF=N\n", "<infoDep>", "</infoDep>",
       "<infoDep><cpfDep>11144477735</cpfDep><tpDep>01</tpDep></infoDep>"},
      {"an empty tpDep is none", "[infoDep01001]\ncpfDep=11144477735\ntpDep=\n", "<infoDep>", "</infoDep>",
       "<infoDep><cpfDep>11144477735</cpfDep></infoDep>"},
      {"codSusp 123", "[infoIRCR0101]\ntpCR=056107\n[infoProcRet010101]\ntpProcRet=1\nnrProcRet=1\ncodSusp=123\n",
       "<codSusp>", "</codSusp>", "<codSusp>123</codSusp>"},
      {"codSusp of 14 digits",
       "[infoIRCR0101]\ntpCR=056107\n[infoProcRet010101]\ntpProcRet=1\nnrProcRet=1\ncodSusp=12345678901234\n",
       "<codSusp>", "</codSusp>", "<codSusp>12345678901234</codSusp>"},
      {"codSusp that is no number",
       "[infoIRCR0101]\ntpCR=056107\n[infoProcRet010101]\ntpProcRet=1\nnrProcRet=1\ncodSusp=12A\n", "<infoProcRet>",
       "</infoProcRet>", "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>1</nrProcRet></infoProcRet>"},
      {"codSusp empty", "[infoIRCR0101]\ntpCR=056107\n[infoProcRet010101]\ntpProcRet=2\nnrProcRet=1\n",
       "<infoProcRet>", "</infoProcRet>",
       "<infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>1</nrProcRet></infoProcRet>"},
      {"reimbursement not through the operator names none",
       "[infoReembMed0101]\nindOrgReemb=2\ncnpjOper=11222333000181\nregANS=123456\n", "<infoReembMed>",
       "</infoReembMed>", "<infoReembMed><indOrgReemb>2</indOrgReemb></infoReembMed>"},
      {"both pension deductions 0 are both written",
       "[infoIRCR0101]\ntpCR=056107\n[previdCompl010101]\ntpPrev=3\ncnpjEntidPC=11222333000181\n",
       "<previdCompl>", "</previdCompl>",
       "<previdCompl><tpPrev>3</tpPrev><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>0.00</vlrDedPC>"
       "<vlrDedPC13>0.00</vlrDedPC13></previdCompl>"},
      {"only the thirteenth deduction",
       "[infoIRCR0101]\ntpCR=056107\n[previdCompl010101]\ntpPrev=2\ncnpjEntidPC=11222333000181\nvlrDedPC13=7\n",
       "<previdCompl>", "</previdCompl>",
       "<previdCompl><tpPrev>2</tpPrev><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC13>7.00</vlrDedPC13>"
       "</previdCompl>"},
      {"an empty reason of deduction is the first",
       "[infoIRCR0101]\ntpCR=056107\n[infoProcRet010101]\ntpProcRet=1\nnrProcRet=1\n[infoValores01010101]\n"
       "indApuracao=2\n[dedSusp0101010101]\nindTpDeducao=7\n[dedSusp0101010102]\nindTpDeducao=\n",
       "<infoValores>", "</infoValores>",
       "<infoValores><indApuracao>2</indApuracao><dedSusp><indTpDeducao>7</indTpDeducao></dedSusp>"
       "<dedSusp><indTpDeducao>1</indTpDeducao></dedSusp></infoValores>"},
  };
  for (const auto& c : casos) {
    TEvtPgtosLido e(&dono);
    // Neither beneficiary nor payment is given. The event is incomplete, but it is generated
    // without validation, so a case can hold just the sections it is about.
    e.Ler("[ideEvento]\nperApur=2024-01\n" + c.secoes);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    EXPECT_EQ(Entre(e.XML(), c.de, c.ate), c.esperado) << c.nome;
  }
}

TEST_F(eSocialS1210, EmptyComplementIsAnEmptyGroup) {
  TEvtPgtos e(&dono);
  e.ideEvento.perApur = "2024-01";
  e.ideBenef.cpfBenef = "12345678909";
  // The item is added by hand because the reading wouldn't make one without a group's key. Its
  // element is written even so, as an opening and a closing tag with nothing between.
  e.ideBenef.infoIRComplem.New();
  ASSERT_TRUE(e.GerarXML());
  EXPECT_NE(e.XML().find("<cpfBenef>12345678909</cpfBenef><infoIRComplem></infoIRComplem></ideBenef>"),
            std::string::npos)
      << e.XML();
}

TEST_F(eSocialS1210, ListsOverTheirMaximumAreWrittenWithOneAlert) {
  // Bars separate tag, description and message, which keeps the three parts of an alert visible in
  // the expected strings below.
  teste::TDonoEventoDeTeste donoAlerta("%TAG%|%DESCRICAO%|%MSG%");
  TEvtPgtos e(&donoAlerta);
  e.ideEvento.perApur = "2024-01";
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideBenef.cpfBenef = "12345678909";
  // One more than the maximum of 60. The same is done for each list below: 14 against 13, 3
  // against 2 and 100 against 99.
  for (int i = 0; i < 61; ++i) {
    TInfoPgtoItem& p = e.ideBenef.infoPgto.New();
    p.dtPgto = 45000;
    p.ideDmDev = "D";
  }
  for (int i = 0; i < 14; ++i) e.ideBenef.infoIRComplem.New();
  // Only the first of the 14 complements gets content, so the lists inside it raise their alerts
  // once.
  TinfoIRCRCollectionItem& cr = e.ideBenef.infoIRComplem.Items(0).infoIRCR().New();
  cr.tpCR = "056107";
  TinfoProcRetCollectionItem& pr = cr.infoProcRet().New();
  pr.nrProcRet = "1";
  for (int i = 0; i < 3; ++i) pr.infoValores().New();
  for (int i = 0; i < 100; ++i) {
    TprevidComplCollectionItem& pc = cr.previdCompl().New();
    pc.cnpjEntidPC = "11222333000181";
    pc.vlrDedPC = 1;
  }
  ASSERT_TRUE(e.GerarXML());
  const std::string& x = e.XML();
  // Counts opening tags. The closing ">" is part of the text sought, so "<infoPgto>" doesn't match
  // a longer name such as "<infoPgtoExt>".
  auto contar = [&](const std::string& tag) {
    int n = 0;
    for (size_t i = x.find(tag); i != std::string::npos; i = x.find(tag, i + 1)) ++n;
    return n;
  };
  // The surplus items are written too: passing a maximum raises an alert and cuts nothing off.
  EXPECT_EQ(contar("<infoPgto>"), 61);
  EXPECT_EQ(contar("<infoIRComplem>"), 14);
  EXPECT_EQ(contar("<infoValores>"), 3);
  EXPECT_EQ(contar("<previdCompl>"), 100);
  // The order tells when a list is checked: after its items are written. infoIRComplem therefore
  // comes last, behind the lists it contains, and previd stands before infoValores because
  // previdCompl is written ahead of infoProcRet. The tag in the alert is "previd", not the
  // element's name previdCompl.
  EXPECT_EQ(Alertas(e),
            (std::vector<std::string>{
                "infoPgto|Lista de Informações de Pagamento|Número de ocorrências maior que o máximo permitido - "
                "Máximo 60",
                "previd|Informações relativas a planos de previdência complementar|Número de ocorrências maior "
                "que o máximo permitido - Máximo 99",
                "infoValores|Informações de valores relacionados a não retenção de tributos ou a depósitos "
                "judiciais|Número de ocorrências maior que o máximo permitido - Máximo 2",
                "infoIRComplem|Lista de infoIRComplem|Número de ocorrências maior que o máximo permitido - Máximo "
                "13",
            }));
}

TEST_F(eSocialS1210, PublicBodyFlagFollowsTheEmployerType) {
  for (const TEmpregador tipo : {TEmpregador::teOrgaoPublico, TEmpregador::tePessoaJuridica}) {
    // Set before the event is made and read, as the flag comes from this configuration. The text
    // is the same in both rounds, so nothing but the employer type can change the result.
    dono.conf.TipoEmpregador = tipo;
    TEvtPgtosLido e(&dono);
    e.Ler("[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, tipo == TEmpregador::teOrgaoPublico);
  }
}

TEST_F(eSocialS1210, RectifyingEventWritesItsReceipt) {
  TEvtPgtosLido e(&dono);
  // The receipt is given before the period in the text and is also written before it, straight
  // after indRetif. The slice ends at perApur, which leaves the defaults that follow out of the
  // comparison.
  e.Ler("[ideEvento]\nindRetif=2\nnrRecibo=1.1.0000000000000000009\nperApur=2024-01\n");
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</perApur>"),
            "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000009</nrRecibo>"
            "<perApur>2024-01</perApur>");
}

}  // namespace
