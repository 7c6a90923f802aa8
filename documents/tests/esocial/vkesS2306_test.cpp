// The contract change of a worker without an employment bond: INI text
// in, signed XML out, judged by xmllint against the S-1.2 and S-1.3
// schemas and by xmlsec1; the conditions of each optional group and the
// INI guards and defaults as case tables.

#include "documents/esocial/vkesS2306.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2306;

using teste::Entre;

// Carries values the model keeps but the XML leaves out, such as nisTrab, codCargo, vlrBolsa and
// the agent's nmRazao, so one text serves both checks. It has no [infoMandElet], whose written
// position the schema refuses beside the union office and the cession. The schema path test swaps
// the literal lines indRetif=1 and codCateg=901 through Trocar, so an edit to either has to be
// repeated there.
const char* const kIniCompleto = R"([evtTSVAltContr]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideTrabSemVinculo]
cpfTrab=12345678909
nisTrab=12345678901
codCateg=901
matricula=TSV-001

[infoTSVAlteracao]
dtAlteracao=01/03/2024
natAtividade=2

[cargoFuncao]
codCargo=C1
codFuncao=F1
nmCargo=Estagiario
CBOCargo=252105
nmFuncao=Apoio
CBOFuncao=411010

[remuneracao]
vrSalFx=1.234,56
undSalFixo=5
dscSalVar=Bolsa

[infoDirigenteSindical]
tpRegPrev=1

[infoTrabCedido]
tpRegPrev=3

[infoEstagiario]
natEstagio=N
nivEstagio=4
areaAtuacao=Contabilidade
nrApol=AP-55
vlrBolsa=800,50
dtPrevTerm=31/12/2024

[instEnsino]
nmRazao=Faculdade X
dscLograd=Rua B
nrLograd=10
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP

[ageIntegracao]
cnpjAgntInteg=99888777000166
nmRazao=Agente Y

[supervisorEstagio]
cpfSupervisor=52998224725
nmSuperv=Carlos

[localTrabGeral]
tpInsc=1
nrInsc=06157250000116
descComp=Matriz
)";

// Ends in a line break because other tests append whole sections to it; without that break the
// appended header would run into the dtAlteracao line. Id, tpInsc and natAtividade are absent on
// purpose for the defaults, and category 721 is one that writes no natAtividade.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideTrabSemVinculo]
cpfTrab=12345678909
codCateg=721

[infoTSVAlteracao]
dtAlteracao=01/03/2024
)";

// JulgarEvento takes one of these paths, which has to match the layout set in VersaoDF. Tests that
// leave VersaoDF alone judge with the S-1.3 path and so count on the test owner starting at that
// layout.
const char* const kSchema13 = "v_S_01_03_00/evtTSVAltContr-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtTSVAltContr-v_S_01_02_00.xsd";

// Makes LerIni callable from the tests, so the model can be filled from an INI without the
// generating and signing that LerArqIni adds. The inherited constructors let it be built straight
// from the owner, outside any collection.
struct TEvtTSVAltContrLida : TEvtTSVAltContr {
  using TEvtTSVAltContr::LerIni;
  using TEvtTSVAltContr::TEvtTSVAltContr;
};

// GoogleTest builds a new fixture for each test, so a VersaoDF changed in one test does not reach
// the next.
struct eSocialS2306 : ::testing::Test {
  // Declared before lista, which receives its address: members are built in this order and
  // destroyed in reverse, so the owner outlives the items that refer to it.
  teste::TDonoEventoDeTeste dono;
  TS2306Collection lista{&dono};
};

TEST_F(eSocialS2306, FullIniGivesSignedEventValidUnderBothLayouts) {
  // Both rounds use the same owner and list; the expected XML is the same for the two layouts and
  // just the schema that judges it changes.
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    const bool s13 = versao == TVersaoeSocial::veS01_03_00;
    // Set before the item is created and read, so neither step can run under the layout of the
    // previous round.
    dono.conf.VersaoDF = versao;
    TS2306CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2306);
    TEvtTSVAltContr& e = item.EvtTSVAltContr();
    // Compares addresses, not contents: the item has to hand out one and the same event through
    // the base type and through the concrete type. A copy would pass a comparison of values but
    // fail here.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    ASSERT_TRUE(e.LerArqIni(kIniCompleto));
    // Zero alerts shows that the full text stays within the generator's own checks; the alert text
    // is printed on failure to name the field concerned.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // An empty verdict means accepted; otherwise the returned text is the reason and shows up in
    // the failure. The streamed flag tells the layout, 1 for S-1.3 and 0 for S-1.2.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVAltContr", s13 ? kSchema13 : kSchema12), "") << s13;
    // The registration number names the worker, so no category; 901 takes
    // no nature of the activity.
    EXPECT_EQ(Entre(e.XML(), "<evtTSVAltContr ", "</evtTSVAltContr>"),
              "<evtTSVAltContr Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
              "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideTrabSemVinculo>"
              "<cpfTrab>12345678909</cpfTrab><matricula>TSV-001</matricula></ideTrabSemVinculo><infoTSVAlteracao>"
              "<dtAlteracao>2024-03-01</dtAlteracao><infoComplementares><cargoFuncao><nmCargo>Estagiario</nmCargo>"
              "<CBOCargo>252105</CBOCargo><nmFuncao>Apoio</nmFuncao><CBOFuncao>411010</CBOFuncao></cargoFuncao>"
              "<remuneracao><vrSalFx>1234.56</vrSalFx><undSalFixo>5</undSalFixo><dscSalVar>Bolsa</dscSalVar>"
              "</remuneracao><infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"
              "<infoTrabCedido><tpRegPrev>3</tpRegPrev></infoTrabCedido><infoEstagiario><natEstagio>N</natEstagio>"
              "<nivEstagio>4</nivEstagio><areaAtuacao>Contabilidade</areaAtuacao><nrApol>AP-55</nrApol>"
              "<dtPrevTerm>2024-12-31</dtPrevTerm><instEnsino><nmRazao>Faculdade X</nmRazao><dscLograd>Rua B"
              "</dscLograd><nrLograd>10</nrLograd><bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308"
              "</codMunic><uf>SP</uf></instEnsino><ageIntegracao><cnpjAgntInteg>99888777000166</cnpjAgntInteg>"
              "</ageIntegracao><supervisorEstagio><cpfSupervisor>52998224725</cpfSupervisor></supervisorEstagio>"
              "</infoEstagiario><localTrabGeral><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
              "<descComp>Matriz</descComp></localTrabGeral></infoComplementares></infoTSVAlteracao>"
              "</evtTSVAltContr>");
    // The event has no XML reader: a loaded text stays as it is.
    EXPECT_FALSE(item.Evento().LerXML());
    // Kept in the model, written nowhere.
    const TinfoComplementares& c = e.infoTSVAlteracao.infoComplementares;
    EXPECT_EQ(e.ideTrabSemVinculo.nisTrab, "12345678901");
    // The category is read although the matricula keeps it out of the XML, so the choice between
    // the two is made when writing, not when reading.
    EXPECT_EQ(e.ideTrabSemVinculo.codCateg, 901);
    EXPECT_EQ(c.cargoFuncao.codCargo, "C1");
    EXPECT_EQ(c.cargoFuncao.codFuncao, "F1");
    // The INI holds 800,50 with a decimal comma, and the model has to hold 800.5.
    EXPECT_DOUBLE_EQ(c.infoEstagiario.vlrBolsa, 800.5);
    EXPECT_EQ(c.infoEstagiario.ageIntegracao.nmRazao, "Agente Y");
    // [ageIntegracao] in the text has no uf, so this SP is the reader's default and not the uf
    // given under [instEnsino].
    EXPECT_EQ(c.infoEstagiario.ageIntegracao.uf, "SP");
    EXPECT_EQ(c.infoEstagiario.supervisorEstagio.nmSuperv, "Carlos");
  }
}

// LerArqIni accepts a file path as well as the INI text itself; the other tests pass text, this
// one goes through a real file in a temporary folder.
TEST_F(eSocialS2306, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s2306-ini");
  const std::string arquivo = pasta.Write("s2306.ini", kIniMinimo);
  TEvtTSVAltContr& e = lista.New().EvtTSVAltContr();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // The INI gives no Id, yet the event ends up with one as long as the Id spelled out in
  // kIniCompleto.
  EXPECT_EQ(e.Id.size(), 36u);
  // An absent key gives navUrbano, while an unknown code gives navNaoInformada, as the guard table
  // further down shows. The value stays in the model: the XML compared next has no natAtividade,
  // as the category is 721.
  EXPECT_EQ(e.infoTSVAlteracao.natAtividade, tpNatAtividade::navUrbano);
  EXPECT_EQ(Entre(e.XML(), "<ideTrabSemVinculo>", "</infoTSVAlteracao>"),
            "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><codCateg>721</codCateg></ideTrabSemVinculo>"
            "<infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao></infoTSVAlteracao>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVAltContr", kSchema13), "");
}

// The model filled by hand: what the conditions let through between
// cpfTrab and the end of infoTSVAlteracao.
TEST_F(eSocialS2306, ConditionsOfTheOptionalGroups) {
  using E = TEvtTSVAltContr;
  // preencher sets just what the case is about, on top of the fields the loop fills for all of
  // them. esperado starts right after the closing cpfTrab tag and stops before the closing
  // infoTSVAlteracao tag; the loop adds both ends.
  struct {
    const char* nome;
    std::function<void(E&)> preencher;
    const char* esperado;
  } casos[] = {
      {"matricula filled: no codCateg, even when set",
       [](E& e) {
         // Both ways of naming the worker are set, to show that the matricula wins whatever
         // category is present.
         e.ideTrabSemVinculo.matricula = "M1";
         e.ideTrabSemVinculo.codCateg = 101;
       },
       "<matricula>M1</matricula></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"},
      {"matricula empty and codCateg 0: codCateg 0", [](E&) {},
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"},
      {"codCateg 721 with natAtividade 2: no natAtividade",
       [](E& e) {
         // This case and the next differ in the category alone: with the same navRural, 721 drops
         // natAtividade and 101 writes it as 2.
         e.ideTrabSemVinculo.codCateg = 721;
         e.infoTSVAlteracao.natAtividade = tpNatAtividade::navRural;
       },
       "<codCateg>721</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"},
      {"codCateg 101 with natAtividade 2 writes it",
       [](E& e) {
         e.ideTrabSemVinculo.codCateg = 101;
         e.infoTSVAlteracao.natAtividade = tpNatAtividade::navRural;
       },
       "<codCateg>101</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<natAtividade>2</natAtividade>"},
      {"only codCargo: an empty cargoFuncao",
       [](E& e) { e.infoTSVAlteracao.infoComplementares.cargoFuncao.codCargo = "C1"; },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><cargoFuncao></cargoFuncao></infoComplementares>"},
      {"only the mandate still opens infoComplementares",
       [](E& e) {
         // Guards the test that decides whether infoComplementares is opened: a group missing from
         // that test would vanish from the XML when it is the only one filled.
         TinfoMandElet& m = e.infoTSVAlteracao.infoComplementares.infoMandElet;
         m.indRemunCargo = tpSimNaoFacultativo::snfSim;
         m.tpRegPrev = tpTpRegPrev::rpRGPS;
       },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><infoMandElet><indRemunCargo>S</indRemunCargo><tpRegPrev>1</tpRegPrev>"
       "</infoMandElet></infoComplementares>"},
      {"only the union office still opens infoComplementares",
       [](E& e) { e.infoTSVAlteracao.infoComplementares.infoDirSind.tpRegPrev = tpTpRegPrevTSV::rptRPPS; },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><infoDirigenteSindical><tpRegPrev>2</tpRegPrev></infoDirigenteSindical>"
       "</infoComplementares>"},
      // Written in the order of the event's table; the schema puts the
      // mandate after the union office and cession, so it refuses both
      // together.
      {"mandate before union office and cession",
       [](E& e) {
         // Filled in the reverse of the expected order, so the output order can come only from the
         // writer. The mandate's regime is left unset and is still written, as 0, once
         // indRemunCargo opens the group.
         TinfoComplementares& c = e.infoTSVAlteracao.infoComplementares;
         c.infoTrabCedido.tpRegPrev = tpTpRegPrevTSV::rptExterior;
         c.infoDirSind.tpRegPrev = tpTpRegPrevTSV::rptRGPS;
         c.infoMandElet.indRemunCargo = tpSimNaoFacultativo::snfNao;
       },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><infoMandElet><indRemunCargo>N</indRemunCargo><tpRegPrev>0</tpRegPrev></infoMandElet>"
       "<infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical><infoTrabCedido>"
       "<tpRegPrev>3</tpRegPrev></infoTrabCedido></infoComplementares>"},
      {"pay of unit 7 without a salary writes nothing",
       [](E& e) { e.infoTSVAlteracao.infoComplementares.remuneracao.undSalFixo = tpUndSalFixo::usfNaoAplicavel; },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"},
      {"a school with a CNPJ alone; agent and supervisor without numbers left out",
       [](E& e) {
         // The end date alone is enough to open the internship, whose unset kind and level come
         // out as O and 1. With the CNPJ present the school's name is dropped, while the agent and
         // the supervisor, having a name but no number, leave no element at all.
         TinfoEstagiario& s = e.infoTSVAlteracao.infoComplementares.infoEstagiario;
         // Dates are day counts: 45352 is 2024-03-01, and 305 days later 45657 is 2024-12-31.
         s.dtPrevTerm = 45657;  // 2024-12-31
         s.instEnsino.cnpjInstEnsino = "11222333000181";
         s.instEnsino.nmRazao = "Escola";
         s.ageIntegracao.nmRazao = "Agente";
         s.supervisorEstagio.nmSuperv = "Carlos";
       },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>1</nivEstagio>"
       "<dtPrevTerm>2024-12-31</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino>"
       "</instEnsino></infoEstagiario></infoComplementares>"},
      {"a school without CNPJ: the name required, a zero municipality left out",
       [](E& e) { e.infoTSVAlteracao.infoComplementares.infoEstagiario.dtPrevTerm = 45657; },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>1</nivEstagio>"
       "<dtPrevTerm>2024-12-31</dtPrevTerm><instEnsino><nmRazao/></instEnsino></infoEstagiario>"
       "</infoComplementares>"},
      {"a place of work opens the group",
       [](E& e) { e.infoTSVAlteracao.infoComplementares.localTrabGeral.nrInsc = "06157250000116"; },
       "<codCateg>0</codCateg></ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>"
       "<infoComplementares><localTrabGeral><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></localTrabGeral>"
       "</infoComplementares>"},
  };
  // These cases compare text and do not go through xmllint, so a case may hold what the schema
  // would refuse, such as the mandate written ahead of the union office.
  for (const auto& c : casos) {
    // A new event for each case, so nothing set by one preencher is left over for the next.
    E e(&dono);
    e.ideEmpregador.nrInsc = "06157250000116";
    // The same number is the left anchor in the comparison below; changing it here alone would
    // leave Entre without its starting text.
    e.ideTrabSemVinculo.cpfTrab = "12345678909";
    e.infoTSVAlteracao.dtAlteracao = 45352;  // 2024-03-01
    c.preencher(e);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    // Entre returns the slice with both anchors included, so they are put back around esperado.
    // Comparing the whole slice also catches an element too many, which a search for the expected
    // part would miss.
    EXPECT_EQ(Entre(e.XML(), "<cpfTrab>12345678909</cpfTrab>", "</infoTSVAlteracao>"),
              std::string("<cpfTrab>12345678909</cpfTrab>") + c.esperado + "</infoTSVAlteracao>")
        << c.nome;
  }
}

// The trigger cases above fill the model by hand; here the same groups come from INI sections and
// go on to signing and the schema. One section is added per round, so no other group can open
// infoComplementares in its place.
TEST_F(eSocialS2306, LoneComplementsFromIniAreSignedAndValid) {
  // Each alone: without counting as a trigger it would be dropped.
  for (const char* secao : {"[infoMandElet]\nindRemunCargo=S\ntpRegPrev=1\n", "[infoDirigenteSindical]\ntpRegPrev=2\n",
                            "[infoTrabCedido]\ntpRegPrev=1\n"}) {
    TEvtTSVAltContr& e = lista.New().EvtTSVAltContr();
    ASSERT_TRUE(e.LerArqIni(std::string(kIniMinimo) + secao)) << secao;
    // Checked apart from the schema verdict, because an event whose group was silently dropped
    // would still be valid: the minimal INI passes without any complement.
    EXPECT_NE(e.XML().find("<infoComplementares>"), std::string::npos) << secao;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVAltContr", kSchema13), "") << secao;
  }
}

TEST_F(eSocialS2306, IniGuardsAndDefaults) {
  using E = TEvtTSVAltContrLida;
  // Each text holds just the sections under test, as LerIni fills the model and generates nothing.
  // confere looks at the model, so a value that is read but never written can be checked too.
  struct {
    const char* nome;
    const char* ini;
    std::function<bool(const E&)> confere;
  } casos[] = {
      {"vrSalFx with thousands point and decimal comma", "[remuneracao]\nvrSalFx=1.234,56\n",
       [](const E& e) { return e.infoTSVAlteracao.infoComplementares.remuneracao.vrSalFx == 1234.56; }},
      {"remuneracao without vrSalFx is not read", "[remuneracao]\nundSalFixo=7\ndscSalVar=X\n",
       [](const E& e) { return e.infoTSVAlteracao.infoComplementares.remuneracao.dscSalVar.empty(); }},
      {"undSalFixo absent gives code 1", "[remuneracao]\nvrSalFx=10\n",
       [](const E& e) { return UndSalFixoToStr(e.infoTSVAlteracao.infoComplementares.remuneracao.undSalFixo) == "1"; }},
      {"codFuncao is read only with codCargo", "[cargoFuncao]\ncodFuncao=F1\nnmCargo=N\n",
       [](const E& e) {
         // nmCargo is checked along with codFuncao: it proves the section was read, so the empty
         // codFuncao comes from the missing codCargo and not from a section skipped as a whole.
         const TcargoFuncao& c = e.infoTSVAlteracao.infoComplementares.cargoFuncao;
         return c.codFuncao.empty() && c.nmCargo == "N";
       }},
      {"codCargo brings codFuncao", "[cargoFuncao]\ncodCargo=C1\ncodFuncao=F1\n",
       [](const E& e) { return e.infoTSVAlteracao.infoComplementares.cargoFuncao.codFuncao == "F1"; }},
      {"internship without natEstagio leaves school, agent and supervisor unread",
       "[infoEstagiario]\nnivEstagio=2\ndtPrevTerm=31/12/2024\n[instEnsino]\nnmRazao=E\n"
       "[ageIntegracao]\ncnpjAgntInteg=1\n[supervisorEstagio]\ncpfSupervisor=1\n",
       [](const E& e) {
         // The texts do carry values for all four fields, so finding them empty or zero shows that
         // the missing natEstagio stops the reading of the internship and of the three sections
         // that depend on it.
         const TinfoEstagiario& s = e.infoTSVAlteracao.infoComplementares.infoEstagiario;
         return s.dtPrevTerm == 0 && s.instEnsino.nmRazao.empty() && s.ageIntegracao.cnpjAgntInteg.empty() &&
                s.supervisorEstagio.cpfSupervisor.empty();
       }},
      {"ageIntegracao without uf gives SP", "[infoEstagiario]\nnatEstagio=O\n[ageIntegracao]\ncnpjAgntInteg=1\n",
       [](const E& e) { return e.infoTSVAlteracao.infoComplementares.infoEstagiario.ageIntegracao.uf == "SP"; }},
      {"the regimes without keys: code 0, the mandate's indRemunCargo none", "[infoMandElet]\nx=1\n",
       [](const E& e) {
         // The only key, x, is one the reader does not look for, and the other two sections are
         // absent. A regime thus gets code 0 both from a section without the key and from no
         // section at all.
         const TinfoComplementares& c = e.infoTSVAlteracao.infoComplementares;
         return c.infoMandElet.indRemunCargo == tpSimNaoFacultativo::snfNada &&
                TpRegPrevToStr(c.infoMandElet.tpRegPrev) == "0" && TpRegPrevTSVToStr(c.infoDirSind.tpRegPrev) == "0" &&
                TpRegPrevTSVToStr(c.infoTrabCedido.tpRegPrev) == "0";
       }},
      {"each group its own tpRegPrev",
       "[infoMandElet]\ntpRegPrev=3\n[infoDirigenteSindical]\ntpRegPrev=2\n[infoTrabCedido]\ntpRegPrev=1\n",
       [](const E& e) {
         // Three different codes, 3, 2 and 1, so a group reading its regime from another group's
         // section would show up as a wrong value.
         const TinfoComplementares& c = e.infoTSVAlteracao.infoComplementares;
         return c.infoMandElet.tpRegPrev == tpTpRegPrev::rpExterior && c.infoDirSind.tpRegPrev == tpTpRegPrevTSV::rptRPPS &&
                c.infoTrabCedido.tpRegPrev == tpTpRegPrevTSV::rptRGPS;
       }},
      {"localTrabGeral without tpInsc is not read", "[localTrabGeral]\nnrInsc=1\n",
       [](const E& e) { return e.infoTSVAlteracao.infoComplementares.localTrabGeral.nrInsc.empty(); }},
      {"codCateg that is no number gives 0", "[ideTrabSemVinculo]\ncodCateg=abc\n",
       [](const E& e) { return e.ideTrabSemVinculo.codCateg == 0; }},
      {"an unknown natAtividade gives the first value", "[infoTSVAlteracao]\nnatAtividade=7\n",
       [](const E& e) { return e.infoTSVAlteracao.natAtividade == tpNatAtividade::navNaoInformada; }},
  };
  for (const auto& c : casos) {
    E e(&dono);
    // Held in a local because LerIni receives a reference to the loaded INI, which has to live
    // until the reading is over.
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    EXPECT_TRUE(c.confere(e)) << c.nome;
  }
}

// The platform's conversion text for a number; the shared date reading
// names the key and section.
TEST_F(eSocialS2306, BadNumberOrDateRaisesAndNothingIsGenerated) {
  // erro is the complete message and is compared for equality, so a change of wording, accent or
  // punctuation fails the case.
  struct {
    const char* ini;
    const char* erro;
  } casos[] = {
      {"[remuneracao]\nvrSalFx=abc\n", "\"abc\" is an invalid float"},
      {"[infoEstagiario]\nnatEstagio=O\nvlrBolsa=x1\n", "\"x1\" is an invalid float"},
      {"[infoEstagiario]\nnatEstagio=O\ndtPrevTerm=31/31/2024\n",
       "Erro ao ler a chave dtPrevTerm da seção infoEstagiario: esperada uma data. Conteúdo inválido = 31/31/2024"},
  };
  for (const auto& c : casos) {
    TEvtTSVAltContr& e = lista.New().EvtTSVAltContr();
    // Reaching ADD_FAILURE means the bad value was accepted. It records a failure without
    // throwing, so the handler below is not entered and the remaining cases still run.
    try {
      e.LerArqIni(std::string(kIniMinimo) + c.ini);
      ADD_FAILURE() << "no exception for " << c.ini;
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), c.erro);
    }
    // The bad value stops the reading before anything is generated, so the event must not be left
    // with a partly built XML.
    EXPECT_TRUE(e.XML().empty()) << c.ini;
  }
}

// Replaces the first occurrence only. When de is not found the result is a marker naming it, not
// the unchanged text, so a test whose anchor line was edited away does not go on with an INI that
// lacks the intended change.
std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) return "(sem " + de + ")";
  return texto.replace(i, de.size(), para);
}

// The schema walker's paths against the written ones: a maximal event
// writes every path the schema allows, in its order, but for the listed
// ones; a minimal event every required one.
TEST_F(eSocialS2306, SchemaPathsOfMaximalAndMinimalEvents) {
  // A maximal event has to write the receipt number as well, so the text becomes a rectification,
  // indRetif 2, with an nrRecibo.
  std::string maximo = Trocar(kIniCompleto, "indRetif=1\n", "indRetif=2\nnrRecibo=1.2.0000000000000000001\n");
  // Category 901 suppresses natAtividade and 101 lets it through. The category itself stays out of
  // the XML in both cases, because the text has a matricula.
  maximo = Trocar(maximo, "codCateg=901\n", "codCateg=101\n");
  const std::string complementos = "evtTSVAltContr/infoTSVAlteracao/infoComplementares/";
  // Paths of the schema that the maximal event does not write. infoMandElet is listed without its
  // two leaves, so the comparison counts on CaminhosMenos dropping what lies beneath a listed path
  // too.
  const std::vector<std::string> fora = {
      // The registration number names the worker instead of the category.
      "evtTSVAltContr/ideTrabSemVinculo/codCateg",
      // The school by its CNPJ or by name and address, never both.
      complementos + "infoEstagiario/instEnsino/cnpjInstEnsino",
      // The event's table writes the mandate before the union office and
      // the cession, the schema after them: held apart below.
      complementos + "infoMandElet",
  };
  for (const char* versao : {"v_S_01_03_00", "v_S_01_02_00"}) {
    // Has to follow the schema chosen by the loop; otherwise an event of one layout would be
    // compared with the paths of the other.
    dono.conf.VersaoDF = std::string(versao) == "v_S_01_02_00" ? TVersaoeSocial::veS01_02_00 : TVersaoeSocial::veS01_03_00;
    // For v_S_01_03_00 this gives the same path as kSchema13.
    const std::string schema = std::string(versao) + "/evtTSVAltContr-" + versao + ".xsd";
    const auto caminhos = teste::CaminhosDoSchema(schema, "evtTSVAltContr");
    TEvtTSVAltContr& e = lista.New().EvtTSVAltContr();
    ASSERT_TRUE(e.LerArqIni(maximo)) << versao;
    // Both lists are joined into one text before comparing, so a path out of order fails just as a
    // missing or an extra one does.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)), teste::Juntar(teste::CaminhosMenos(caminhos, fora))) << versao;
    // The mandate's own paths, with the group alone.
    TEvtTSVAltContr& mandato = lista.New().EvtTSVAltContr();
    // Starts from the minimal INI so that neither the union office nor the cession is present,
    // next to which the mandate's position would not fit the schema.
    ASSERT_TRUE(mandato.LerArqIni(std::string(kIniMinimo) + "[infoMandElet]\nindRemunCargo=N\ntpRegPrev=2\n"));
    const auto escritos = teste::CaminhosEscritos(mandato.XMLAssinado);
    // The group and both leaves must be known to the schema and written by the event. The first
    // check keeps a misspelt path from being blamed on the writer.
    for (const char* folha : {"infoMandElet", "infoMandElet/indRemunCargo", "infoMandElet/tpRegPrev"}) {
      bool noSchema = false;
      // Whole paths are compared, so the group's own path is not taken as found just because a
      // leaf begins with it.
      for (const auto& c : caminhos) noSchema = noSchema || c.caminho == complementos + folha;
      EXPECT_TRUE(noSchema) << folha;
      EXPECT_NE(std::find(escritos.begin(), escritos.end(), complementos + folha), escritos.end()) << folha;
    }
    TEvtTSVAltContr& m = lista.New().EvtTSVAltContr();
    ASSERT_TRUE(m.LerArqIni(kIniMinimo)) << versao;
    // The helper returns the required paths that were not written; an empty text means none is
    // missing.
    EXPECT_EQ(teste::Juntar(teste::ObrigatoriosFaltando(caminhos, teste::CaminhosEscritos(m.XMLAssinado))), "")
        << versao;
  }
}

// At the length bounds the generator's alert and xmllint agree, but where
// this event's table is narrower than the schema: the school's street and
// district (80 and 60 here, 100 and 90 there), the area of an internship
// (50, 100) and the variable pay (255, 999).
TEST_F(eSocialS2306, LengthBoundsAgainstTheSchema) {
  // alerta tells whether the generator reports the value as too long, valido whether the schema
  // accepts it. They are separate because the two limits can differ: a dscLograd of 81 raises the
  // alert yet is valid, one of 101 fails both.
  struct {
    const char* secao;
    const char* chave;
    size_t tamanho;
    bool alerta;
    bool valido;
  } casos[] = {
      {"ideTrabSemVinculo", "matricula", 30, false, true}, {"ideTrabSemVinculo", "matricula", 31, true, false},
      {"instEnsino", "nmRazao", 100, false, true},         {"instEnsino", "nmRazao", 101, true, false},
      {"instEnsino", "dscLograd", 80, false, true},        {"instEnsino", "dscLograd", 81, true, true},
      {"instEnsino", "dscLograd", 101, true, false},       {"instEnsino", "bairro", 61, true, true},
      {"instEnsino", "bairro", 91, true, false},           {"infoEstagiario", "nrApol", 30, false, true},
      {"infoEstagiario", "nrApol", 31, true, false},       {"infoEstagiario", "areaAtuacao", 51, true, true},
      {"remuneracao", "dscSalVar", 255, false, true},      {"remuneracao", "dscSalVar", 256, true, true},
  };
  for (const auto& c : casos) {
    TEvtTSVAltContrLida e(&dono);
    const std::string valor(c.tamanho, '7');
    // Opens the groups the cases write into: without natEstagio the school would not be read, and
    // without vrSalFx neither would dscSalVar.
    std::string ini = std::string(kIniMinimo) +
                      "[infoEstagiario]\nnatEstagio=O\ndtPrevTerm=31/12/2024\n[instEnsino]\nnmRazao=Escola\n"
                      "[remuneracao]\nvrSalFx=10\n";
    // The key goes in directly below its section header. For nmRazao this leaves two such keys in
    // [instEnsino], the long one first and Escola after it, so the case depends on the reader
    // taking the first.
    ini = Trocar(ini, std::string("[") + c.secao + "]\n", std::string("[") + c.secao + "]\n" + c.chave + "=" + valor + "\n");
    const auto carregado = CarregarIniEvento(ini);
    e.LerIni(*carregado);
    // An alert does not make generation fail: the call has to succeed for the oversized values
    // too, or there would be no XML for xmllint to judge.
    ASSERT_TRUE(e.GerarXML());
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // Searched as a part of the text, since the list may hold other alerts as well, and those are
    // not what the case is about.
    EXPECT_EQ(alertas.find("Tamanho maior que o máximo permitido") != std::string::npos, c.alerta)
        << c.chave << " " << c.tamanho << " " << alertas;
    // Signed; the event's own check may refuse it, xmllint judges.
    try {
      // Signing comes before the event's own check, so XMLAssinado is filled even when this call
      // throws. The exception is dropped because the verdict wanted is the one from xmllint.
      e.SetXML(std::string(e.XML()));
    } catch (const std::exception&) {
    }
    // Without a signature the verdict below could be a refusal for that reason, and a case
    // expecting an invalid event would pass without its length having been judged.
    ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos) << c.chave;
    const std::string juizo = teste::JulgarEvento(e.XMLAssinado, "evtTSVAltContr", kSchema13);
    EXPECT_EQ(juizo.empty(), c.valido) << c.chave << " " << c.tamanho << " " << juizo;
  }
}

}  // namespace
