// The labour process: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; the layout differences
// between versions, the groups decided by content and the INI rules
// (numbered sections, conversions that fail, unguarded groups) as tables.

#include "documents/esocial/vkesS2500.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2500;

using teste::Entre;

// The digits after a section name are counters by level. remuneracao0101 is contract 01, item 01;
// idePeriodo01001 is contract 01, period 001; infoInterm0100102 is contract 01, period 001, item
// 02. The text mixes keys of several layouts, such as indUnic and infoInterm, and the version
// decides which are written. The period amounts use both a point and a comma, and both are read,
// while vrSalFx accepts the comma alone.
const char* const kIniCompleto = R"([evtProcTrab]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideResp]
tpInsc=1
nrInsc=12345678000195
dtAdmRespDir=15/03/2019
matRespDir=RESP-1

[infoProcesso]
origem=1
nrProcTrab=000123420245010
obsProcTrab=Acordo homologado

[infoProcJud]
dtSent=10/03/2024
ufVara=SP
codMunic=3550308
idVara=12
infoPatPrec=1500,50

[ideTrab]
cpfTrab=12345678909
nmTrab=Maria da Silva
dtNascto=01/05/1980
ideSeqTrab=7

[dependente01]
cpfDep=98765432100
tpDep=03
descDep=Filho

[infoContr01]
tpContr=1
indContr=S
dtAdmOrig=01/02/2015
indReint=N
indCateg=N
indNatAtiv=N
indMotDeslig=N
matricula=MAT-01
codCateg=101
dtInicio=01/02/2015
indUnic=S

[infoCompl01]
codCBO=252105
natAtividade=1

[remuneracao0101]
dtRemun=01/01/2023
vrSalFx=3500,25
undSalFixo=6
dscSalVar=Comissao por tarefa

[infoVinc01]
tpRegTrab=1
tpRegPrev=1
dtAdm=01/02/2015
tmpParc=0

[duracao01]
TpContr=2
dtTerm=31/12/2023
clauAssec=N

[observacoes0101]
observacao=Primeira

[observacoes0102]
observacao=Segunda

[sucessaoVinc01]
tpInsc=1
nrInsc=11222333000181
matricAnt=ANT-9
dtTransf=01/01/2018

[infoDeslig01]
dtDeslig=31/12/2023
mtvDeslig=02
dtProjFimAPI=30/01/2024
pensAlim=1
percAliment=10,5
vrAlim=0

[infoTerm01]
dtTerm=31/12/2023
mtvDesligTSV=01

[mudCategAtiv0101]
codCateg=102
natAtividade=2
dtMudCategAtiv=01/06/2020

[unicContr0101]
matUnic=MAT-00
codCateg=103
dtInicio=01/01/2014

[ideEstab01]
tpInsc=1
nrInsc=06157250000116

[infoVlr01]
compIni=2023-01
compFim=2023-12
repercProc=1
vrRemun=10,00
vrAPI=20
vr13API=30,5
vrInden=40
vrBaseIndenFGTS=50
pagDiretoResc=N

[abono0101]
anoBase=2022

[idePeriodo01001]
perRef=2023-01

[baseCalculo01001]
vrBcCpMensal=3500.25
vrBcCp13=291,69
vrBcFgts=3400
vrBcFgts13=283.33

[infoAgNocivo01001]
grauExp=1

[infoFGTS01001]
vrBcFGTSProcTrab=3500.25
vrBcFGTSSefip=100
vrBcFGTSDecAnt=50
vrBcFgtsGuia=3300
vrBcFgts13Guia=275
pagDireto=N

[baseMudCateg01001]
codCateg=102
vrBcCPrev=1000

[infoInterm0100101]
dia=5
hrsTrab=0800

[infoInterm0100102]
dia=6
hrsTrab=0400
)";

// One contract with only what the layout requires.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[infoProcesso]
nrProcTrab=000123420245010

[infoProcJud]
dtSent=10/03/2024
ufVara=SP
codMunic=3550308
idVara=12

[ideTrab]
cpfTrab=12345678909
nmTrab=Jo

[infoContr01]
tpContr=1
indContr=S

[infoVinc01]
tpRegTrab=1
tpRegPrev=1
dtAdm=01/02/2015

[duracao01]
TpContr=1

[infoDeslig01]
dtDeslig=31/12/2023
mtvDeslig=02

[infoTerm01]
dtTerm=31/12/2023

[ideEstab01]
nrInsc=06157250000116

[infoVlr01]
compIni=2023-01
compFim=2023-12
vrRemun=0
vrAPI=0
vr13API=0
vrInden=0
vrBaseIndenFGTS=0
)";

const std::string kSchema13 = "v_S_01_03_00/evtProcTrab-v_S_01_03_00.xsd";
const std::string kSchema12 = "v_S_01_02_00/evtProcTrab-v_S_01_02_00.xsd";

// The INI read into the model alone, without generating or signing.
struct TEvtProcTrabLida : TEvtProcTrab {
  using TEvtProcTrab::LerIni;
  using TEvtProcTrab::TEvtProcTrab;
};

// The text with one line replaced (or, when `de` is absent, with `por`
// appended).
std::string Trocar(std::string texto, const std::string& de, const std::string& por) {
  // The test for an empty `de` is needed because find("") returns 0, which would put `por` at the
  // start of the text. The append path adds a line break first, so an appended section header
  // begins its own line.
  const size_t i = de.empty() ? std::string::npos : texto.find(de);
  if (i == std::string::npos) return texto + "\n" + por + "\n";
  // Only the first match is replaced, and the search respects case. In the minimal text
  // "TpContr=1" therefore passes over tpContr=1 of infoContr01 and hits the key in duracao01.
  return texto.replace(i, de.size(), por);
}

bool Tem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

struct eSocialS2500 : ::testing::Test {
  // dono must come before lista, which is built with its address and so must also be destroyed
  // first.
  teste::TDonoEventoDeTeste dono;
  TS2500Collection lista{&dono};

  // The INI read in a version, then generated; the XML text.
  std::string Gerar(TEvtProcTrabLida& e, const std::string& ini) {
    // The event is built directly rather than through LerArqIni, so its version is copied from the
    // configuration before reading. Some keys are read in certain layouts only, so reading and
    // writing must agree on the version.
    e.VersaoDF = dono.conf.VersaoDF;
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    // The result is not checked here. Callers judge the returned text, the alerts or the model,
    // and some of them ignore the text altogether.
    e.GerarXML();
    return e.XML();
  }
};

TEST_F(eSocialS2500, FullIniGivesSignedEventValidAgainstItsSchema) {
  TS2500CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2500);
  TEvtProcTrab& e = item.EvtProcTrab();
  // The configuration is left as the fixture made it, and the expected text is that of S-1.3:
  // infoInterm is present and the schema is the S-1.3 one. A change to the fixture's default
  // version would break this test.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  const std::string& x = e.XML();
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // The employer's number is cut to its first eight digits, while ideResp keeps all 14. idVara is
  // padded to four digits, so 12 becomes 0012, and the amount 1500,50 is written with a point.
  EXPECT_EQ(Entre(x, "<ideEvento>", "</infoProcesso>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc>"
            "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc><ideResp><tpInsc>1</tpInsc>"
            "<nrInsc>12345678000195</nrInsc><dtAdmRespDir>2019-03-15</dtAdmRespDir><matRespDir>RESP-1</matRespDir>"
            "</ideResp></ideEmpregador><infoProcesso><origem>1</origem><nrProcTrab>000123420245010</nrProcTrab>"
            "<obsProcTrab>Acordo homologado</obsProcTrab><dadosCompl><infoProcJud><dtSent>2024-03-10</dtSent>"
            "<ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>0012</idVara><infoPatPrec>1500.50</infoPatPrec>"
            "</infoProcJud></dadosCompl></infoProcesso>");
  // The INI has a dependente01 section and indUnic=S, yet neither appears here: this layout writes
  // no dependants and no indUnic. The first layout of the version table below does write them.
  EXPECT_EQ(Entre(x, "<ideTrab>", "<infoCompl>"),
            "<ideTrab><cpfTrab>12345678909</cpfTrab><nmTrab>Maria da Silva</nmTrab><dtNascto>1980-05-01</dtNascto>"
            "<ideSeqTrab>7</ideSeqTrab><infoContr><tpContr>1</tpContr><indContr>S</indContr>"
            "<dtAdmOrig>2015-02-01</dtAdmOrig><indReint>N</indReint><indCateg>N</indCateg><indNatAtiv>N</indNatAtiv>"
            "<indMotDeslig>N</indMotDeslig><matricula>MAT-01</matricula><codCateg>101</codCateg>"
            "<dtInicio>2015-02-01</dtInicio><infoCompl>");
  // Zero is treated by field: tmpParc=0 is a code and is written, while vrAlim=0 is an amount and
  // is left out. The two numbered observacoes sections become two sibling elements in counter
  // order.
  EXPECT_EQ(Entre(x, "<infoCompl>", "</infoCompl>"),
            "<infoCompl><codCBO>252105</codCBO><natAtividade>1</natAtividade><remuneracao><dtRemun>2023-01-01</dtRemun>"
            "<vrSalFx>3500.25</vrSalFx><undSalFixo>6</undSalFixo><dscSalVar>Comissao por tarefa</dscSalVar>"
            "</remuneracao><infoVinc><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><dtAdm>2015-02-01</dtAdm>"
            "<tmpParc>0</tmpParc><duracao><tpContr>2</tpContr><dtTerm>2023-12-31</dtTerm><clauAssec>N</clauAssec>"
            "</duracao><observacoes><observacao>Primeira</observacao></observacoes><observacoes>"
            "<observacao>Segunda</observacao></observacoes><sucessaoVinc><tpInsc>1</tpInsc>"
            "<nrInsc>11222333000181</nrInsc><matricAnt>ANT-9</matricAnt><dtTransf>2018-01-01</dtTransf>"
            "</sucessaoVinc><infoDeslig><dtDeslig>2023-12-31</dtDeslig><mtvDeslig>02</mtvDeslig>"
            "<dtProjFimAPI>2024-01-30</dtProjFimAPI><pensAlim>1</pensAlim><percAliment>10.50</percAliment>"
            "</infoDeslig></infoVinc><infoTerm><dtTerm>2023-12-31</dtTerm><mtvDesligTSV>01</mtvDesligTSV></infoTerm>"
            "</infoCompl>");
  // The key repercProc comes out as indReperc in this layout, and the amounts from vrRemun to
  // vrBaseIndenFGTS are read but not written. baseCalculo likewise drops vrBcFgts and vrBcFgts13,
  // and infoFGTS holds the three vrBcFGTS amounts in place of the Guia ones. The establishment
  // keeps its 14 digits, unlike the employer.
  EXPECT_EQ(Entre(x, "<mudCategAtiv>", "</infoContr>"),
            "<mudCategAtiv><codCateg>102</codCateg><natAtividade>2</natAtividade>"
            "<dtMudCategAtiv>2020-06-01</dtMudCategAtiv></mudCategAtiv><unicContr><matUnic>MAT-00</matUnic>"
            "<codCateg>103</codCateg><dtInicio>2014-01-01</dtInicio></unicContr><ideEstab><tpInsc>1</tpInsc>"
            "<nrInsc>06157250000116</nrInsc><infoVlr><compIni>2023-01</compIni><compFim>2023-12</compFim>"
            "<indReperc>1</indReperc><abono><anoBase>2022</anoBase></abono><idePeriodo><perRef>2023-01</perRef>"
            "<baseCalculo><vrBcCpMensal>3500.25</vrBcCpMensal><vrBcCp13>291.69</vrBcCp13><infoAgNocivo>"
            "<grauExp>1</grauExp></infoAgNocivo></baseCalculo><infoFGTS><vrBcFGTSProcTrab>3500.25</vrBcFGTSProcTrab>"
            "<vrBcFGTSSefip>100.00</vrBcFGTSSefip><vrBcFGTSDecAnt>50.00</vrBcFGTSDecAnt></infoFGTS><baseMudCateg>"
            "<codCateg>102</codCateg><vrBcCPrev>1000.00</vrBcCPrev></baseMudCateg><infoInterm><dia>5</dia>"
            "<hrsTrab>0800</hrsTrab></infoInterm><infoInterm><dia>6</dia><hrsTrab>0400</hrsTrab></infoInterm>"
            "</idePeriodo></infoVlr></ideEstab></infoContr>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // Stops the test before the external tools run when there is no signature for them to judge.
  ASSERT_TRUE(Tem(e.XMLAssinado, "<Signature"));
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtProcTrab", kSchema13), "");
}

TEST_F(eSocialS2500, MinimalIniFileIsValidInBothSchemas) {
  vero::testsupport::TToolSandbox pasta("esocial-s2500-ini");
  // The file is written once and read again for each version, so any difference between the two
  // results comes from the layout and not from the input.
  const std::string arquivo = pasta.Write("s2500.ini", kIniMinimo);
  for (const auto& [versao, schema] : {std::pair{TVersaoeSocial::veS01_02_00, kSchema12},
                                        std::pair{TVersaoeSocial::veS01_03_00, kSchema13}}) {
    dono.conf.VersaoDF = versao;
    TEvtProcTrab& e = lista.New().EvtProcTrab();
    ASSERT_TRUE(e.LerArqIni(arquivo)) << schema;
    // The text gives no Id, so the event builds one, and its length is fixed at 36 characters.
    EXPECT_EQ(e.Id.size(), 36u);
    // Every contract read gets infoCompl, infoVinc, infoDeslig and infoTerm.
    EXPECT_EQ(Entre(e.XML(), "<infoContr>", "</infoContr>"),
              "<infoContr><tpContr>1</tpContr><indContr>S</indContr><indCateg>N</indCateg><indNatAtiv>N</indNatAtiv>"
              "<indMotDeslig>N</indMotDeslig><infoCompl><infoVinc><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
              "<dtAdm>2015-02-01</dtAdm><duracao><tpContr>1</tpContr></duracao><infoDeslig>"
              "<dtDeslig>2023-12-31</dtDeslig><mtvDeslig>02</mtvDeslig><pensAlim>0</pensAlim></infoDeslig></infoVinc>"
              "<infoTerm><dtTerm>2023-12-31</dtTerm></infoTerm></infoCompl><ideEstab><tpInsc>1</tpInsc>"
              "<nrInsc>06157250000116</nrInsc><infoVlr><compIni>2023-01</compIni><compFim>2023-12</compFim>"
              "<indReperc>1</indReperc></infoVlr></ideEstab></infoContr>")
        << schema;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtProcTrab", schema), "") << schema;
  }
}

// The same INI in the three layout generations.
TEST_F(eSocialS2500, LayoutVersionsWriteTheirOwnFields) {
  // The fragments in `com` run across neighbouring elements, so they check order as well as
  // presence: indUnic stands before matricula in the XML although it is the last key of its INI
  // section. `sem` holds tags that the layout must not write even though the INI supplies their
  // values.
  struct {
    TVersaoeSocial versao;
    std::vector<std::string> com;
    std::vector<std::string> sem;
  } casos[] = {
      {TVersaoeSocial::veS01_01_00,
       {"<dependente><cpfDep>98765432100</cpfDep><tpDep>03</tpDep><descDep>Filho</descDep></dependente>",
        "<indMotDeslig>N</indMotDeslig><indUnic>S</indUnic><matricula>",
        "<compFim>2023-12</compFim><repercProc>1</repercProc><vrRemun>10.00</vrRemun><vrAPI>20.00</vrAPI>"
        "<vr13API>30.50</vr13API><vrInden>40.00</vrInden><vrBaseIndenFGTS>50.00</vrBaseIndenFGTS>"
        "<pagDiretoResc>N</pagDiretoResc><idePeriodo>",
        "<baseCalculo><vrBcCpMensal>3500.25</vrBcCpMensal><vrBcCp13>291.69</vrBcCp13><vrBcFgts>3400.00</vrBcFgts>"
        "<vrBcFgts13>283.33</vrBcFgts13><infoAgNocivo>",
        "<infoFGTS><vrBcFgtsGuia>3300.00</vrBcFgtsGuia><vrBcFgts13Guia>275.00</vrBcFgts13Guia>"
        "<pagDireto>N</pagDireto></infoFGTS>",
        "<mtvDeslig>02</mtvDeslig><dtProjFimAPI>2024-01-30</dtProjFimAPI></infoDeslig>"},
       {"<abono>", "<indReperc>", "<infoInterm>", "<pensAlim>", "<vrBcFGTSProcTrab>"}},
      {TVersaoeSocial::veS01_02_00,
       {"<compFim>2023-12</compFim><indReperc>1</indReperc><abono><anoBase>2022</anoBase></abono><idePeriodo>",
        "<infoFGTS><vrBcFGTSProcTrab>3500.25</vrBcFGTSProcTrab><vrBcFGTSSefip>100.00</vrBcFGTSSefip>"
        "<vrBcFGTSDecAnt>50.00</vrBcFGTSDecAnt></infoFGTS>",
        "<baseCalculo><vrBcCpMensal>3500.25</vrBcCpMensal><vrBcCp13>291.69</vrBcCp13><infoAgNocivo>",
        "<pensAlim>1</pensAlim><percAliment>10.50</percAliment></infoDeslig>",
        "<indMotDeslig>N</indMotDeslig><matricula>"},
       {"<dependente>", "<indUnic>", "<repercProc>", "<vrRemun>", "<pagDiretoResc>", "<vrBcFgts>", "<pagDireto>",
        "<infoInterm>"}},
      {TVersaoeSocial::veS01_03_00,
       {"<infoInterm><dia>5</dia><hrsTrab>0800</hrsTrab></infoInterm><infoInterm><dia>6</dia>",
        "<indReperc>1</indReperc><abono>"},
       {"<dependente>", "<indUnic>", "<repercProc>", "<vrBcFgtsGuia>"}},
  };
  // S-1.1 is judged by these fragments alone. The schema check after the loop covers S-1.2, and
  // the first test covers S-1.3.
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtProcTrabLida e(&dono);
    const std::string x = Gerar(e, kIniCompleto);
    for (const std::string& t : c.com) EXPECT_TRUE(Tem(x, t)) << static_cast<int>(c.versao) << ": " << t;
    for (const std::string& t : c.sem) EXPECT_FALSE(Tem(x, t)) << static_cast<int>(c.versao) << ": " << t;
  }
  // S-1.2 passes its schema with the full text too, once the four fields
  // written in every version that only the S-1.3 schema knows are left out.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  // Trocar with an empty replacement leaves a blank line where the key was, and the reader passes
  // over it. The strings must match the lines of the full INI exactly; a key that is not found
  // would stay in the text and make the schema check fail.
  std::string s12 = kIniCompleto;
  for (const char* chave : {"ideSeqTrab=7", "infoPatPrec=1500,50", "dtAdmRespDir=15/03/2019", "matRespDir=RESP-1"})
    s12 = Trocar(s12, chave, "");
  TEvtProcTrab& e = lista.New().EvtProcTrab();
  ASSERT_TRUE(e.LerArqIni(s12));
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtProcTrab", kSchema12), "");
}

TEST_F(eSocialS2500, IniWithoutContractStillMakesIdeRespAndInfoProcJud) {
  TEvtProcTrabLida e(&dono);
  // There is no infoProcJud section, yet the group is written. Its two numbers come out as zeros
  // padded to their widths, seven digits for codMunic and four for idVara, while the missing date
  // and state leave no element. ideResp exists in the model too, but without a number it is not
  // written.
  const std::string x = Gerar(e, "[evtProcTrab]\nSequencial=3\n[ideEmpregador]\nnrInsc=06157250000116\n"
                                 "[infoProcesso]\nnrProcTrab=000123420245010\n[ideTrab]\ncpfTrab=12345678909\n");
  EXPECT_TRUE(e.ideEmpregador.ideRespInst());
  EXPECT_TRUE(e.infoProcesso.dadosCompl.infoProcJudInst());
  EXPECT_FALSE(e.infoProcesso.dadosCompl.infoCCPInst());
  EXPECT_FALSE(e.ideTrab.infoContrInst());
  EXPECT_EQ(Entre(x, "<ideEmpregador>", "</ideTrab>"),
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><infoProcesso>"
            "<origem>1</origem><nrProcTrab>000123420245010</nrProcTrab><dadosCompl><infoProcJud>"
            "<codMunic>0000000</codMunic><idVara>0000</idVara></infoProcJud></dadosCompl></infoProcesso><ideTrab>"
            "<cpfTrab>12345678909</cpfTrab><nmTrab/></ideTrab>");
  // The last five of the Id's 36 characters, from index 31, carry Sequencial padded with zeros: 3
  // gives 00003.
  EXPECT_EQ(e.Id.substr(31), "00003");
}

// Amounts read through the strict conversion (default settings: the comma
// separates decimals) stop the reading in every version; the three
// period groups read 0 when a key is missing and fail when it is empty.
TEST_F(eSocialS2500, IniConversionsThatStopTheReading) {
  // This base text reads without error, so that a case fails through its own change alone.
  // baseCalculo01001 gives just one of its amounts, and the sections for infoFGTS and baseMudCateg
  // are absent, which the last check of this test uses.
  const std::string comPeriodo = std::string(kIniMinimo) +
                                 "\n[idePeriodo01001]\nperRef=2023-01\n[baseCalculo01001]\nvrBcCpMensal=1\n"
                                 "[mudCategAtiv0101]\ncodCateg=102\n[remuneracao0101]\ndtRemun=01/01/2023\n"
                                 "vrSalFx=10,5\nundSalFixo=5\n";
  // Whether `de` ends in a line break decides what is tested. With it, the whole line goes and the
  // key is missing; without it, the key stays with an empty value. The strict amounts fail alike
  // in both cases, with "" in the message.
  struct {
    const char* caso;
    const char* de;
    const char* por;
    const char* erro;
  } casos[] = {
      {"vrSalFx ausente", "vrSalFx=10,5\n", "", "\"\" is an invalid float"},
      {"vrSalFx vazio", "vrSalFx=10,5", "vrSalFx=", "\"\" is an invalid float"},
      {"vrSalFx com ponto", "vrSalFx=10,5", "vrSalFx=10.5", "\"10.5\" is an invalid float"},
      {"vrSalFx texto", "vrSalFx=10,5", "vrSalFx=dez", "\"dez\" is an invalid float"},
      {"vrRemun ausente", "vrRemun=0\n", "", "\"\" is an invalid float"},
      {"vrBaseIndenFGTS vazio", "vrBaseIndenFGTS=0", "vrBaseIndenFGTS=", "\"\" is an invalid float"},
      {"mudCategAtiv não inteiro", "codCateg=102\n[remuneracao", "codCateg=1x\n[remuneracao",
       "\"1x\" is an invalid integer"},
      {"baseCalculo vazio", "vrBcCpMensal=1", "vrBcCpMensal=", "\"\" is an invalid float"},
      {"baseMudCateg vazio", "[remuneracao0101]", "[baseMudCateg01001]\nvrBcCPrev=\n[remuneracao0101]",
       "\"\" is an invalid float"},
  };
  // The two versions show that reading does not depend on what is written: vrRemun has no element
  // in S-1.3, yet a missing vrRemun stops the reading there as well.
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_01_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    for (const auto& c : casos) {
      // An exception leaves a half-read model behind, so a new event is used for each case.
      TEvtProcTrabLida e(&dono);
      e.VersaoDF = versao;
      const auto ini = CarregarIniEvento(Trocar(comPeriodo, c.de, c.por));
      try {
        e.LerIni(*ini);
        ADD_FAILURE() << c.caso << ": leu sem erro";
      } catch (const std::exception& x) {
        // The whole message is compared, since it carries the rejected text: "10.5" fails because
        // the point is not the decimal separator here.
        EXPECT_STREQ(x.what(), c.erro) << c.caso;
      }
    }
  }
  // The failing category was added before its code was converted.
  TEvtProcTrabLida e(&dono);
  const auto ini = CarregarIniEvento(Trocar(comPeriodo, "codCateg=102\n[remuneracao", "codCateg=1x\n[remuneracao"));
  EXPECT_THROW(e.LerIni(*ini), std::exception);
  // The contract and its category both remain after the exception, as nothing read earlier is
  // undone. A caller that catches the error holds an incomplete model.
  ASSERT_EQ(e.ideTrab.infoContr().Count(), 1);
  EXPECT_EQ(e.ideTrab.infoContr().Items(0).mudCategAtiv().Count(), 1);
  // Missing period keys read 0; the read reached the end.
  TEvtProcTrabLida ok(&dono);
  // The configuration still holds S-1.3 from the last pass of the loop, which is why baseCalculo
  // shows no vrBcFgts. A codCateg that was not given is written as 000, padded to three digits,
  // and grauExp falls back to 1.
  const std::string x = Gerar(ok, comPeriodo);
  EXPECT_TRUE(Tem(x, "<baseCalculo><vrBcCpMensal>1.00</vrBcCpMensal><infoAgNocivo><grauExp>1</grauExp></infoAgNocivo>"
                     "</baseCalculo><infoFGTS><vrBcFGTSProcTrab>0.00"
                     "</vrBcFGTSProcTrab></infoFGTS><baseMudCateg><codCateg>000</codCateg><vrBcCPrev>0.00</vrBcCPrev>"
                     "</baseMudCateg>"))
      << x;
}

// Numbered sections: names by level, stop keys, lists without one.
TEST_F(eSocialS2500, NestedSectionNamesAndStopKeys) {
  // The second contract is built from sections whose counter starts with 02. Its five infoVlr
  // amounts must be given even as 0, because a missing one would stop the reading.
  // infoInterm0200203 is left out on purpose, so 0200204 lies beyond a gap.
  const std::string dois = std::string(kIniMinimo) +
                           "\n[infoContr02]\nindContr=N\ntpContr=2\n[remuneracao0201]\ndtRemun=01/01/2023\n"
                           "vrSalFx=1\nundSalFixo=5\n[remuneracao0202]\ndtRemun=01/02/2023\nvrSalFx=2\nundSalFixo=5\n"
                           "[observacoes0201]\nobservacao=a\n[abono0201]\nanoBase=2021\n[abono0202]\nanoBase=2022\n"
                           "[ideEstab02]\nnrInsc=1\n[infoVlr02]\nvrRemun=0\nvrAPI=0\nvr13API=0\nvrInden=0\n"
                           "vrBaseIndenFGTS=0\n[idePeriodo02001]\nperRef=2023-01\n[idePeriodo02002]\nperRef=2023-02\n"
                           "[infoInterm0200201]\nhrsTrab=0100\n[infoInterm0200202]\ndia=3\n[infoInterm0200204]\ndia=4\n"
                           "[mudCategAtiv0201]\ncodCateg=101\n[unicContr0201]\ncodCateg=103\nmatUnic=M\n";
  TEvtProcTrabLida e(&dono);
  // The returned text is not used: this test looks at the model that the reader built.
  Gerar(e, dois);
  ASSERT_EQ(e.ideTrab.infoContr().Count(), 2);
  TInfoContrCollectionItem& c1 = e.ideTrab.infoContr().Items(0);
  TInfoContrCollectionItem& c2 = e.ideTrab.infoContr().Items(1);
  EXPECT_EQ(c2.indContr, tpSimNao::tpNao);
  EXPECT_EQ(c2.tpContr, tpTpContrProcesso::tcp2);
  // The minimal text has no remuneracao section for contract 01, so the items of contract 02 must
  // not show up in the first contract.
  EXPECT_FALSE(c1.infoCompl().remuneracaoInst());
  ASSERT_EQ(c2.infoCompl().remuneracao().Count(), 2);
  EXPECT_DOUBLE_EQ(c2.infoCompl().remuneracao().Items(1).vrSalFx, 2);
  EXPECT_EQ(c2.infoCompl().infoVinc().observacoes().Count(), 1);
  EXPECT_EQ(c2.ideEstab.infoVlr.abono().Count(), 2);
  ASSERT_EQ(c2.ideEstab.infoVlr.idePeriodo().Count(), 2);
  const TIdePeriodoCollectionItem& p1 = c2.ideEstab.infoVlr.idePeriodo().Items(0);
  const TIdePeriodoCollectionItem& p2 = c2.ideEstab.infoVlr.idePeriodo().Items(1);
  // A list for which no section was found is not created at all, which differs from a list that
  // exists with no items.
  EXPECT_FALSE(p1.infoIntermInst());
  // No stop key: any key makes the item; the gap ends the list.
  ASSERT_EQ(p2.infoInterm().Count(), 2);
  // The section has hrsTrab but no dia, and the missing number reads as 0 without ending the list.
  EXPECT_EQ(p2.infoInterm().Items(0).dia, 0);
  EXPECT_EQ(p2.infoInterm().Items(0).hrsTrab, "0100");
  EXPECT_EQ(p2.infoInterm().Items(1).dia, 3);
  // Every period gets these groups even without their sections.
  EXPECT_TRUE(p1.baseCalculo.infoAgNocivoInst());
  EXPECT_TRUE(p1.infoFGTSInst());
  EXPECT_TRUE(p1.baseMudCategInst());
  // The category code is held as a number in the model, while the XML writes it with three digits.
  EXPECT_EQ(c2.mudCategAtiv().Items(0).codCateg, 101);
  EXPECT_EQ(c2.unicContr().Items(0).matUnic, "M");
  EXPECT_EQ(c2.unicContr().Items(0).codCateg, 103);
  EXPECT_FALSE(c1.mudCategAtivInst());
}

TEST_F(eSocialS2500, IniEdgeCases) {
  // An empty `de` makes Trocar append, so the first two cases run on the minimal text plus blank
  // lines. An empty `com` or `sem` means that side is not checked.
  struct {
    const char* caso;
    const char* de;
    const char* por;
    const char* com;  // expected in the XML, or empty
    const char* sem;  // not expected, or empty
  } casos[] = {
      {"origem ausente fica 1", "", "", "<origem>1</origem>", ""},
      {"tmpParc ausente não é escrito", "", "", "", "<tmpParc>"},
      // The conversion reads an empty text as "N".
      {"indicadores ausentes leem N", "indContr=S", "indContr=S\nindCateg=S", "<indCateg>S</indCateg><indNatAtiv>N</indNatAtiv>", ""},
      {"seção com outra caixa", "[infoVinc01]", "[INFOVINC01]", "<tpRegTrab>1</tpRegTrab>", ""},
      {"chave com outra caixa", "TpContr=1", "tpcontr=3", "<duracao><tpContr>3</tpContr>", ""},
      {"infoCCP sem dtCCP é ignorado", "", "[infoCCP]\ntpCCP=2\ncnpjCCP=11222333000181", "", "<infoCCP>"},
      {"infoCCP com dtCCP", "", "[infoCCP]\ndtCCP=05/05/2024\ntpCCP=2",
       "</infoProcJud><infoCCP><dtCCP>2024-05-05</dtCCP><tpCCP>2</tpCCP></infoCCP></dadosCompl>", ""},
      {"dependente vazio encerra a lista", "", "[dependente01]\ncpfDep=\n[dependente02]\ncpfDep=98765432100", "",
       "<dependente>"},
      {"unicContr sem codCateg encerra", "", "[unicContr0101]\nmatUnic=M1", "", "<unicContr>"},
      {"ideResp sem nrInsc não é escrito", "", "[ideResp]\ntpInsc=2\nmatRespDir=X", "", "<ideResp>"},
      {"sucessaoVinc sem nrInsc", "", "[sucessaoVinc01]\ndtTransf=01/01/2018", "", "<sucessaoVinc>"},
  };
  for (const auto& c : casos) {
    // S-1.1 is needed for the dependant case. That layout does write dependants, so the missing
    // tag shows that the empty cpfDep of dependente01 ended the list before dependente02, and not
    // that the layout dropped the group.
    dono.conf.VersaoDF = TVersaoeSocial::veS01_01_00;
    TEvtProcTrabLida e(&dono);
    const std::string x = Gerar(e, Trocar(kIniMinimo, c.de, c.por));
    if (*c.com != 0) {
      EXPECT_TRUE(Tem(x, c.com)) << c.caso << "\n" << x;
    }
    if (*c.sem != 0) {
      EXPECT_FALSE(Tem(x, c.sem)) << c.caso << "\n" << x;
    }
  }
}

TEST_F(eSocialS2500, AlimonyKeysAreReadFromS12Only) {
  // The same three keys are read under both versions. In S-1.1 they are ignored and the model
  // keeps papNaoExiste and 0; from S-1.2 on, 3 becomes papPercentualEValor and 99,9 becomes 99.9.
  const std::string ini = Trocar(kIniMinimo, "mtvDeslig=02", "mtvDeslig=02\npensAlim=3\npercAliment=5\nvrAlim=99,9");
  for (const auto& [versao, pens, vr] : {std::tuple{TVersaoeSocial::veS01_01_00, tpPensAlimProcesso::papNaoExiste, 0.0},
                                         std::tuple{TVersaoeSocial::veS01_02_00,
                                                    tpPensAlimProcesso::papPercentualEValor, 99.9}}) {
    dono.conf.VersaoDF = versao;
    TEvtProcTrabLida e(&dono);
    Gerar(e, ini);
    const TInfoDeslig& d = e.ideTrab.infoContr().Items(0).infoCompl().infoVinc().infoDeslig();
    EXPECT_EQ(d.pensAlim, pens);
    EXPECT_DOUBLE_EQ(d.vrAlim, vr);
  }
}

// The widest counter a two-digit level names is 99: the list stops there.
TEST_F(eSocialS2500, NumberedSectionsEndAtTheLastNumberTheirWidthNames) {
  std::string ini = kIniMinimo;
  // Counters below 10 get a leading zero, since the reader looks for two digits after the
  // contract's 01: item 7 is abono0107.
  for (int i = 1; i <= 99; ++i) ini += "\n[abono01" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\nanoBase=2020\n";
  // Neither section may be read: 0100 would be item 00, before the first number, and 01100 needs
  // three digits at a level that has two. Reading either one would raise the count above 99.
  ini += "\n[abono0100]\nanoBase=2019\n[abono01100]\nanoBase=2018\n";
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtProcTrabLida e(&dono);
  Gerar(e, ini);
  EXPECT_EQ(e.ideTrab.infoContr().Items(0).ideEstab.infoVlr.abono().Count(), 99);
  // The reader's limit and the layout's maximum are separate. All 99 items enter the model, and
  // generation then reports that they exceed 9.
  EXPECT_TRUE(Tem(e.Gerador().ListaDeAlertas().Text(),
                  "abono: Número de ocorrências maior que o máximo permitido - Máximo 9"))
      << e.Gerador().ListaDeAlertas().Text();
}

// Groups decided by content, on a model filled field by field.
TEST_F(eSocialS2500, GroupsDecidedByContent) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  // For an employer who is a natural person nrInsc is written whole, so 12345678909123 keeps its
  // 14 digits. The second half of the test switches to a legal person, whose number is cut to
  // eight.
  dono.conf.TipoEmpregador = TEmpregador::tePessoaFisica;
  TEvtProcTrab& e = lista.New().EvtProcTrab();
  e.ideEmpregador.nrInsc = "12345678909123";
  // Filling any field creates the group, but ideResp is written only when it has a number. The
  // checks below expect it to exist in the model and be absent from the XML.
  e.ideEmpregador.ideResp().matRespDir = "X";
  EXPECT_FALSE(e.ideTrab.dependenteInst());
  TInfoContrCollectionItem& c = e.ideTrab.infoContr().New();
  EXPECT_EQ(c.codCateg, 0);
  EXPECT_EQ(c.indReint, tpSimNaoFacultativo::snfNada);
  // The Inst methods ask whether a group exists without creating it. The plain accessor creates
  // it, so the order matters: calling infoCompl() first would make this check fail.
  EXPECT_FALSE(c.infoComplInst());
  // Left at its initial values, infoCompl is written empty: the test makes
  // an infoVinc whose tmpParc is "0".
  c.infoCompl();
  // The three units differ in how dscSalVar is treated. It is written for 6 and 7 and dropped for
  // 5, although all three items have it filled. vrSalFx is set to 0 and still written as 0.00,
  // unlike amounts that disappear at zero.
  for (tpUndSalFixo und : {tpUndSalFixo::usfPorTarefa, tpUndSalFixo::usfPorMes, tpUndSalFixo::usfNaoAplicavel}) {
    TInfoContrCollectionItem& r = e.ideTrab.infoContr().New();
    TRemuneracaoCollectionItem& rem = r.infoCompl().remuneracao().New();
    rem.undSalFixo = und;
    rem.dscSalVar = "var";
    rem.vrSalFx = 0;
    // A date alone makes sucessaoVinc exist without a number, which is enough to bring infoVinc
    // into the XML but not sucessaoVinc itself.
    r.infoCompl().infoVinc().sucessaoVinc().dtTransf = 1;
  }
  TIdePeriodoCollectionItem& zero = c.ideEstab.infoVlr.idePeriodo().New();
  zero.perRef = "2023-01";
  // Ten items are one more than the maximum of nine. They must all be written, with an alert
  // beside them.
  for (int i = 0; i < 10; ++i) c.ideEstab.infoVlr.abono().New().anoBase = "2020";
  ASSERT_TRUE(e.GerarXML());
  const std::string& x = e.XML();
  EXPECT_TRUE(Tem(x, "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678909123</nrInsc></ideEmpregador>")) << x;
  // An element without content may be written as a pair of tags or as one closed tag, and both
  // forms are accepted.
  EXPECT_TRUE(Tem(x, "<dadosCompl></dadosCompl>") || Tem(x, "<dadosCompl/>")) << x;
  EXPECT_FALSE(Tem(x, "<dtInicio>"));
  // In a model filled by code indMotDeslig starts at S, whereas the INI reader turns a missing key
  // into N, as the minimal test shows. The two ways of filling an event do not share this default.
  EXPECT_TRUE(Tem(x, "<indMotDeslig>S</indMotDeslig><infoCompl></infoCompl><ideEstab>") ||
              Tem(x, "<indMotDeslig>S</indMotDeslig><infoCompl/><ideEstab>"))
      << x;
  // This test never asked for infoVinc on this contract. Generation created it while deciding
  // whether infoCompl has content, so GerarXML can change the model it writes.
  EXPECT_TRUE(c.infoCompl().infoVincInst());
  EXPECT_TRUE(Tem(x, "<undSalFixo>6</undSalFixo><dscSalVar>var</dscSalVar>"));
  EXPECT_TRUE(Tem(x, "<vrSalFx>0.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"));
  EXPECT_TRUE(Tem(x, "<undSalFixo>7</undSalFixo><dscSalVar>var</dscSalVar>"));
  // A sucessaoVinc that exists brings infoVinc, but writes nothing
  // without its number.
  EXPECT_FALSE(Tem(x, "<sucessaoVinc>"));
  EXPECT_TRUE(Tem(x, "</remuneracao><infoVinc><tmpParc>0</tmpParc></infoVinc></infoCompl>")) << x;
  // From S-1.2 a period with both amounts 0 has no baseCalculo.
  EXPECT_TRUE(Tem(x, "<idePeriodo><perRef>2023-01</perRef></idePeriodo>")) << x;
  // The search resumes one character after each hit, so each opening tag is counted once.
  size_t abonos = 0;
  for (size_t i = x.find("<abono>"); i != std::string::npos; i = x.find("<abono>", i + 1)) ++abonos;
  EXPECT_EQ(abonos, 10u);
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  EXPECT_TRUE(Tem(alertas, "abono: Número de ocorrências maior que o máximo permitido - Máximo 9")) << alertas;
  EXPECT_TRUE(e.ideEmpregador.ideRespInst());

  // Up to S-1.1 the period keeps its baseCalculo; a PJ writes the root.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_01_00;
  dono.conf.TipoEmpregador = TEmpregador::tePessoaJuridica;
  // A second event is made after the configuration changes, so it is created and generated
  // entirely under S-1.1 and for a legal person.
  TEvtProcTrab& v = lista.New().EvtProcTrab();
  v.ideEmpregador.nrInsc = "06157250000116";
  v.ideEmpregador.ideResp().nrInsc = "11222333000181";
  TInfoContrCollectionItem& cv = v.ideTrab.infoContr().New();
  cv.ideEstab.nrInsc = "06157250000116";
  cv.ideEstab.infoVlr.idePeriodo().New().perRef = "2023-01";
  cv.ideEstab.infoVlr.abono().New().anoBase = "2020";
  ASSERT_TRUE(v.GerarXML());
  EXPECT_TRUE(Tem(v.XML(), "<nrInsc>06157250</nrInsc><ideResp><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
                           "</ideResp>"))
      << v.XML();
  // S-1.1 writes the four amounts as 0.00, where the S-1.2 event above leaves out the whole group
  // for the same zero values.
  EXPECT_TRUE(Tem(v.XML(), "<idePeriodo><perRef>2023-01</perRef><baseCalculo><vrBcCpMensal>0.00</vrBcCpMensal>"
                           "<vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts><vrBcFgts13>0.00</vrBcFgts13>"
                           "</baseCalculo></idePeriodo>"))
      << v.XML();
  // The abono was added to the model and is dropped without failing the generation, because this
  // layout has no such group.
  EXPECT_FALSE(Tem(v.XML(), "<abono>"));
}

TEST_F(eSocialS2500, FreshEventHasOnlyItsConstructorParts) {
  // Nothing is read here, so the groups are as the constructors leave them. After reading even a
  // small INI several of these are present, as the last test shows.
  TEvtProcTrab& e = lista.New().EvtProcTrab();
  EXPECT_FALSE(e.ideEmpregador.ideRespInst());
  EXPECT_FALSE(e.infoProcesso.dadosCompl.infoProcJudInst());
  EXPECT_FALSE(e.infoProcesso.dadosCompl.infoCCPInst());
  EXPECT_FALSE(e.ideTrab.infoContrInst());
  TIdePeriodoCollectionItem& p = e.ideTrab.infoContr().New().ideEstab.infoVlr.idePeriodo().New();
  EXPECT_FALSE(p.baseCalculo.infoAgNocivoInst());
  EXPECT_FALSE(p.infoFGTSInst());
  EXPECT_EQ(p.baseCalculo.vrBcCpMensal, 0);
  // tmpParc starts at "0", not at "not given".
  EXPECT_EQ(e.ideTrab.infoContr().Items(0).infoCompl().infoVinc().tmpParc, tpTmpParc::tmpNaoParcial);
  EXPECT_EQ(TmpParcToStr(tpTmpParc::tmpNaoParcial), "0");
}

// ---- the writer held against the published schemas ----

// The element paths of a text, in document order ("evtProcTrab/ideTrab").
std::vector<std::string> CaminhosDoXml(const std::string& xml, const std::string& raiz) {
  std::vector<std::string> caminhos, pilha;
  // Group 1 holds the slash of a closing tag, group 2 the name and group 3 the slash of an element
  // closed in place. Attributes are matched lazily so that the final slash falls into group 3 and
  // not among them.
  const std::regex marca("<(/?)([A-Za-z0-9]+)[^>]*?(/?)>");
  // Starts at the event's own element and so skips what encloses it. The text must contain that
  // element, as the position is used as it comes.
  const size_t inicio = xml.find("<" + raiz);
  for (std::sregex_iterator it(xml.begin() + static_cast<std::ptrdiff_t>(inicio), xml.end(), marca), fim; it != fim;
       ++it) {
    const std::string nome = (*it)[2];
    if ((*it)[1] == "/") {
      pilha.pop_back();
      // An empty stack means the root has just closed, so nothing after it is collected.
      if (pilha.empty()) break;
      continue;
    }
    pilha.push_back(nome);
    std::string caminho;
    // Joins the open elements with slashes, so cpfTrab inside ideTrab gives
    // evtProcTrab/ideTrab/cpfTrab. A repeated element adds its path again, which the order check
    // relies on.
    for (const std::string& p : pilha) caminho += (caminho.empty() ? "" : "/") + p;
    caminhos.push_back(caminho);
    // An element closed in place has no closing tag to come, so it leaves the stack at once.
    // Otherwise its next sibling would be taken for its child.
    if ((*it)[3] == "/") pilha.pop_back();
  }
  return caminhos;
}

// One line of the script's output. `min` is the least number of occurrences, and `escolha` is "-"
// for an element that is not part of a choice.
struct TLinhaXsd {
  std::string caminho;
  int min;
  std::string escolha;
};

std::vector<TLinhaXsd> PercorrerXsd(const std::string& schema, const std::string& raiz) {
  vero::testsupport::TToolSandbox pasta("esocial-xsd-s2500");
  // The schema is walked by a Python script, so python3 must be available where the tests run. Its
  // output has one element per line, with columns separated by tabs.
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + teste::kSchemasEvento + schema +
                                       "' " + raiz);
  std::vector<TLinhaXsd> linhas;
  std::istringstream in(saida);
  std::string l;
  while (std::getline(in, l)) {
    std::istringstream campos(l);
    TLinhaXsd x;
    // The columns come in the order path, minimum, maximum, choice. The maximum is read just to
    // reach the fourth column and is not kept.
    std::string min, max;
    std::getline(campos, x.caminho, '\t');
    std::getline(campos, min, '\t');
    std::getline(campos, max, '\t');
    std::getline(campos, x.escolha, '\t');
    x.min = std::stoi(min);
    linhas.push_back(x);
  }
  return linhas;
}

// A path with no slash is returned whole, because rfind gives npos. The root is thus its own
// parent, and both checks that use Pai accept it without a special case.
std::string Pai(const std::string& caminho) { return caminho.substr(0, caminho.rfind('/')); }

// Every path written exists in the schema, siblings follow the schema's
// order, and every required path outside a choice whose parent is written
// is written; `fora` are the paths the event writes that this schema lacks.
std::string ConferirComXsd(const std::string& xml, const std::string& schema, const std::string& raiz,
                           const std::set<std::string>& fora) {
  const std::vector<TLinhaXsd> xsd = PercorrerXsd(schema, raiz);
  std::map<std::string, size_t> posicao;
  // The index in the list serves as the element's place in the schema's order. emplace keeps the
  // first place if a path occurs twice.
  for (size_t i = 0; i < xsd.size(); ++i) posicao.emplace(xsd[i].caminho, i);
  std::string falhas;
  std::map<std::string, size_t> ultimoFilho;
  std::set<std::string> escritos;
  for (const std::string& c : CaminhosDoXml(xml, raiz)) {
    // The path is recorded before the exceptions are skipped, since the check on `fora` further
    // down needs to know that they were written.
    escritos.insert(c);
    if (fora.count(c) != 0) continue;
    const auto achado = posicao.find(c);
    if (achado == posicao.end()) {
      falhas += "fora do schema: " + c + "\n";
      continue;
    }
    // A new parent element restarts its children's order.
    ultimoFilho[c] = 0;
    size_t& ultimo = ultimoFilho[Pai(c)];
    // Equal positions pass, so a repeated element such as two infoInterm in a row is in order. A
    // sibling at place 3 after one at place 5 is reported.
    if (achado->second < ultimo) falhas += "fora de ordem: " + c + "\n";
    ultimo = achado->second;
  }
  // An exception must really occur in the XML. Once the event stops writing such a path, its entry
  // here fails the test and has to be removed.
  for (const std::string& f : fora)
    if (escritos.count(f) == 0) falhas += "diferença não escrita: " + f + "\n";
  // A required child counts only when its parent was written, as an optional group that is absent
  // owes nothing. Members of a choice are left out because just one branch is expected. The
  // comparison is by path and not by occurrence: one contract with the element satisfies the rule
  // for all contracts.
  for (const TLinhaXsd& l : xsd)
    if (l.min >= 1 && l.escolha == "-" && escritos.count(Pai(l.caminho)) != 0 && escritos.count(l.caminho) == 0)
      falhas += "obrigatório ausente: " + l.caminho + "\n";
  return falhas;
}

TEST_F(eSocialS2500, WrittenPathsFollowThePublishedSchemas) {
  // Written in every version, known only to the S-1.3 schema.
  const std::set<std::string> so13 = {"evtProcTrab/ideEmpregador/ideResp/dtAdmRespDir",
                                      "evtProcTrab/ideEmpregador/ideResp/matRespDir",
                                      "evtProcTrab/infoProcesso/dadosCompl/infoProcJud/infoPatPrec",
                                      "evtProcTrab/ideTrab/ideSeqTrab"};
  // `fora` lists the known differences for each schema. For S-1.3 it is empty, so everything the
  // full INI produces must be in that schema.
  struct {
    TVersaoeSocial versao;
    std::string schema;
    std::set<std::string> fora;
  } casos[] = {
      {TVersaoeSocial::veS01_02_00, kSchema12, so13},
      {TVersaoeSocial::veS01_03_00, kSchema13, {}},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtProcTrabLida e(&dono);
    // The result lists the failures one per line, so comparing it with an empty string prints all
    // of them at once when the test fails.
    EXPECT_EQ(ConferirComXsd(Gerar(e, kIniCompleto), c.schema, "evtProcTrab", c.fora), "") << c.schema;
  }
}

// A list over its maximum is written whole and adds exactly one alert.
TEST_F(eSocialS2500, ListsOverTheirMaximumAddOneAlertEach) {
  using FEnche = void (*)(TEvtProcTrab&, int);
  // The lambdas capture nothing, which lets them convert to the plain function pointer type
  // FEnche. An entry needs the exact alert text, the opening tag to count and the maximum.
  struct {
    const char* alerta;
    const char* tag;
    int maximo;
    FEnche encher;
  } casos[] = {
      {"dependente: Número de ocorrências maior que o máximo permitido - Máximo 99", "<dependente>", 99,
       [](TEvtProcTrab& e, int n) {
         for (int i = 0; i < n; ++i) e.ideTrab.dependente().New().cpfDep = "98765432100";
       }},
      {"infoContr: Número de ocorrências maior que o máximo permitido - Máximo 99", "<infoContr>", 99,
       [](TEvtProcTrab& e, int n) {
         for (int i = 0; i < n; ++i) e.ideTrab.infoContr().New();
       }},
      {"remuneracao: Número de ocorrências maior que o máximo permitido - Máximo 999", "<remuneracao>", 999,
       [](TEvtProcTrab& e, int n) {
         // All n items go into a single contract, because the maximum applies to one parent's
         // list. Spread over several contracts they would not exceed it.
         TInfoCompl& c = e.ideTrab.infoContr().New().infoCompl();
         for (int i = 0; i < n; ++i) c.remuneracao().New();
       }},
      {"mudCategAtiv: Número de ocorrências maior que o máximo permitido - Máximo 99", "<mudCategAtiv>", 99,
       [](TEvtProcTrab& e, int n) {
         TInfoContrCollectionItem& c = e.ideTrab.infoContr().New();
         for (int i = 0; i < n; ++i) c.mudCategAtiv().New();
       }},
      {"unicContr: Número de ocorrências maior que o máximo permitido - Máximo 99", "<unicContr>", 99,
       [](TEvtProcTrab& e, int n) {
         TInfoContrCollectionItem& c = e.ideTrab.infoContr().New();
         for (int i = 0; i < n; ++i) c.unicContr().New();
       }},
      {"idePeriodo: Número de ocorrências maior que o máximo permitido - Máximo 999", "<idePeriodo>", 999,
       [](TEvtProcTrab& e, int n) {
         // The periods hang below the establishment's amounts, so the reference is taken once and
         // the items are added to that one list.
         TInfoVlr& v = e.ideTrab.infoContr().New().ideEstab.infoVlr;
         for (int i = 0; i < n; ++i) v.idePeriodo().New();
       }},
  };
  // Up to S-1.1, where the dependants are written.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_01_00;
  for (const auto& c : casos) {
    // Checks both sides of the limit: 99 items give no alert, and 100 give one.
    for (int n : {c.maximo, c.maximo + 1}) {
      TEvtProcTrab& e = lista.New().EvtProcTrab();
      c.encher(e, n);
      // Most fields are blank in these events, so other alerts can appear as well. Generation
      // still succeeds, and only the alert under test is counted below.
      ASSERT_TRUE(e.GerarXML());
      int escritos = 0;
      for (size_t i = e.XML().find(c.tag); i != std::string::npos; i = e.XML().find(c.tag, i + 1)) ++escritos;
      EXPECT_EQ(escritos, n) << c.tag;
      const std::string alertas = e.Gerador().ListaDeAlertas().Text();
      size_t vezes = 0;
      for (size_t i = alertas.find(c.alerta); i != std::string::npos; i = alertas.find(c.alerta, i + 1)) ++vezes;
      // Exactly one alert is expected however the list is nested, so an alert repeated for each
      // extra item would fail here.
      EXPECT_EQ(vezes, n > c.maximo ? 1u : 0u) << c.tag << " " << n;
    }
  }
}

TEST_F(eSocialS2500, IniReaderCreatesTheUnguardedGroupsOfEveryContract) {
  TEvtProcTrabLida e(&dono);
  // The only addition to the minimal text is a period with nothing but perRef, so the groups found
  // below it come from the reader and not from sections of their own.
  Gerar(e, std::string(kIniMinimo) + "\n[idePeriodo01001]\nperRef=2023-01\n");
  TInfoContrCollectionItem& c = e.ideTrab.infoContr().Items(0);
  ASSERT_TRUE(c.infoComplInst());
  EXPECT_FALSE(c.infoCompl().remuneracaoInst());
  ASSERT_TRUE(c.infoCompl().infoVincInst());
  const TInfoVinc& v = c.infoCompl().infoVinc();
  EXPECT_TRUE(v.duracaoInst());
  // The group exists although its section is missing. Without a number it is not written, so its
  // presence in the model does not show in the XML.
  EXPECT_TRUE(v.sucessaoVincInst());
  EXPECT_TRUE(v.infoDesligInst());
  // Lists behave differently from single groups: without a first numbered section the list is not
  // created.
  EXPECT_FALSE(v.observacoesInst());
  // The missing key is read as "not given", which overrides the "0" that the constructor set and
  // keeps tmpParc out of the XML.
  EXPECT_EQ(v.tmpParc, tpTmpParc::tmpNenhum);
  EXPECT_TRUE(c.infoCompl().infoTermInst());
  EXPECT_FALSE(c.mudCategAtivInst());
  EXPECT_FALSE(c.unicContrInst());
  EXPECT_FALSE(c.ideEstab.infoVlr.abonoInst());
  const TIdePeriodoCollectionItem& p = c.ideEstab.infoVlr.idePeriodo().Items(0);
  EXPECT_TRUE(p.baseCalculo.infoAgNocivoInst());
  EXPECT_TRUE(p.infoFGTSInst());
  EXPECT_TRUE(p.baseMudCategInst());
  // infoInterm is a list, so unlike the three groups above it is not created without a section.
  EXPECT_FALSE(p.infoIntermInst());
  // The period's groups are written from their defaults; baseCalculo with
  // both amounts 0 is left out from S-1.2.
  EXPECT_TRUE(Tem(e.XML(), "<idePeriodo><perRef>2023-01</perRef><infoFGTS>"
                           "<vrBcFGTSProcTrab>0.00</vrBcFGTSProcTrab></infoFGTS><baseMudCateg><codCateg>000</codCateg>"
                           "<vrBcCPrev>0.00</vrBcCPrev></baseMudCateg></idePeriodo>"))
      << e.XML();
}

}  // namespace
