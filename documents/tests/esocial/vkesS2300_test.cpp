// The start of a worker without an employment bond: INI text in, signed
// XML out, judged by xmllint against the S-1.2 and S-1.3 schemas and by
// xmlsec1; the conditions between groups and the INI guards, keys and
// defaults as case tables; the dependants' numbered sections.

#include "documents/esocial/vkesS2300.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2300;

using teste::Entre;

// Fills almost every section the reader knows, with values picked so that the conditional groups
// open: codCateg 304 lets infoMandElet through, cadIni N lets mudancaCPF through, and
// cnpjInstEnsino selects the short form of the school. The schema path test below edits this text
// by exact substrings, so changing a key, a value or the order of lines here can break those
// replacements.
const char* const kIniCompleto = R"([evtTSVInicio]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[trabalhador]
cpfTrab=12345678909
nisTrab=12345678901
nmTrab=Maria da Silva
sexo=F
racaCor=2
estCiv=2
grauInstr=09
nmSoc=Maria
ExtrangeiroSN=false

[nascimento]
dtNascto=15/03/1990
codMunic=3550308
uf=SP
paisNascto=105
paisNac=105
nmMae=Ana da Silva

[RG]
nrRg=123456
orgaoEmissor=SSP

[enderecoBrasil]
tpLograd=R
dscLograd=Rua das Flores
nrLograd=100
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP

[trabImig]
tmpResid=1
condIng=1

[infoDeficiencia]
defFisica=S
infoCota=S
observacao=Cadeirante

[dependente01]
tpDep=01
nmDep=Joao da Silva
dtNascto=01/02/1988
cpfDep=11144477735
depIRRF=S
depSF=N
incTrab=N
descrDep=Conjuge

[contato]
fonePrinc=11999998888
foneAlternat=1133334444
emailPrinc=maria@example.com

[infoTSVInicio]
cadIni=N
codCateg=304
dtInicio=02/01/2024
nrProcTrab=12345678901234567890
natAtividade=1
matricula=TSV-001

[cargoFuncao]
codCargo=C1
nmCargo=Vereadora
CBOCargo=111120

[remuneracao]
vrSalFx=1.234,56
undSalFixo=5
dscSalVar=Jetons

[FGTS]
opcFGTS=1
dtOpcFGTS=02/01/2024

[infoDirigenteSindical]
categOrig=111
tpInsc=1
nrInsc=11222333000181
dtAdmOrig=01/06/2010
matricOrig=SIND-7
tpTpRegTrab=1
tpTpRegPrev=1

[infoTrabCedido]
categOrig=301
cnpjCednt=11222333000181
matricCed=CED-9
dtAdmCed=01/02/2015
tpRegTrab=2
tpRegPrev=2
infOnus=2

[infoMandElet]
categOrig=301
cnpjOrig=11222333000181
matricOrig=ORIG-3
dtExercOrig=01/01/2021
indRemunCargo=S
tpRegTrab=2
tpTpRegPrev=2

[infoEstagiario]
natEstagio=N
nivEstagio=4
areaAtuacao=Contabilidade
nrApol=AP-55
vlrBolsa=800,50
dtPrevTerm=31/12/2024

[instEnsino]
cnpjInstEnsino=11222333000181
nmRazao=Faculdade X

[ageIntegracao]
cnpjAgntInteg=99888777000166
nmRazao=Agente Y

[supervisorEstagio]
cpfSupervisor=52998224725
nmSuperv=Carlos

[localTrabGeral]
tpInsc=1
nrInsc=06157250000116
descComp=Camara

[mudancaCPF]
cpfAnt=11144477735
dtAltCPF=01/12/2023
observacao=Troca

[afastamento]
dtIniAfast=05/01/2024
codMotAfast=03

[termino]
dtTerm=31/12/2024
)";

// Leaves out the Id, racaCor, estCiv, grauInstr, uf and cadIni so that the defaults show. It ends
// with a line break inside [infoTSVInicio], which lets tests append further sections straight
// after it; a key appended without a section header would land in [infoTSVInicio].
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[trabalhador]
cpfTrab=12345678909
nmTrab=Jose
sexo=M

[nascimento]
dtNascto=15/03/1990
paisNascto=105
paisNac=105

[enderecoBrasil]
tpLograd=R
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308

[infoTSVInicio]
codCateg=901
dtInicio=02/01/2024
)";

const char* const kSchema13 = "v_S_01_03_00/evtTSVInicio-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtTSVInicio-v_S_01_02_00.xsd";

// The INI read and generated without signing, for the cases the schema
// refuses.
struct TEvtTSVInicioLida : TEvtTSVInicio {
  using TEvtTSVInicio::LerIni;
  using TEvtTSVInicio::TEvtTSVInicio;
};

// The owner is declared before the list because the list is built with its address: members are
// constructed in this order and destroyed in reverse. GoogleTest builds a new fixture for each
// test, so a version set in dono.conf does not leak into the next one.
struct eSocialS2300 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2300Collection lista{&dono};
};

// Both layouts are expected to give the same text, so the comparisons sit inside the loop and only
// the schema file changes. The list is shared by the two passes, and each pass adds its own item,
// so nothing read in the first can fill a gap in the second.
TEST_F(eSocialS2300, FullIniGivesSignedEventValidUnderBothLayouts) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    const bool s13 = versao == TVersaoeSocial::veS01_03_00;
    // Set before the event is created and loaded, since generation takes place inside LerArqIni.
    dono.conf.VersaoDF = versao;
    TS2300CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2300);
    TEvtTSVInicio& e = item.EvtTSVInicio();
    // The generic accessor and the typed one must lead to the same object; otherwise code that
    // works through the base class would sign or send a different event from the one filled here.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // The argument here is the INI text itself, while the minimal test passes a file path to the
    // same method. One call reads, generates and signs: XML and XMLAssinado are both used below
    // with no further step.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto));
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // An empty string is the passing verdict. Comparing with it, rather than testing a flag, puts
    // the tool's complaint into the failure message.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVInicio", s13 ? kSchema13 : kSchema12), "") << s13;
    // No infoCota under this event; no nisTrab in the worker.
    EXPECT_EQ(Entre(e.XML(), "<evtTSVInicio ", "</nascimento>"),
              "<evtTSVInicio Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
              "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><trabalhador><cpfTrab>12345678909</cpfTrab>"
              "<nmTrab>Maria da Silva</nmTrab><sexo>F</sexo><racaCor>2</racaCor><estCiv>2</estCiv>"
              "<grauInstr>09</grauInstr><nmSoc>Maria</nmSoc><nascimento><dtNascto>1990-03-15</dtNascto>"
              "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>");
    // Only defFisica is given in the INI; the other four disabilities and reabReadap come out as
    // an explicit N rather than being left out. The contact section holds two telephones, but only
    // fonePrinc is written.
    EXPECT_EQ(Entre(e.XML(), "<infoDeficiencia>", "</trabalhador>"),
              "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
              "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
              "<observacao>Cadeirante</observacao></infoDeficiencia><dependente><tpDep>01</tpDep>"
              "<nmDep>Joao da Silva</nmDep><dtNascto>1988-02-01</dtNascto><cpfDep>11144477735</cpfDep>"
              "<depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab><descrDep>Conjuge</descrDep></dependente>"
              "<contato><fonePrinc>11999998888</fonePrinc><emailPrinc>maria@example.com</emailPrinc></contato>"
              "</trabalhador>");
    // Pins order and conversion together. matricula comes last in its INI section but is written
    // before codCateg, 1.234,56 becomes 1234.56, and 01/06/2010 becomes 2010-06-01. The INI keys
    // tpTpRegTrab and tpTpRegPrev supply elements named tpRegTrab and tpRegPrev. codCargo,
    // opcFGTS, infOnus and vlrBolsa are read but do not appear in this text.
    EXPECT_EQ(Entre(e.XML(), "<infoTSVInicio>", "</evtTSVInicio>"),
              "<infoTSVInicio><cadIni>N</cadIni><matricula>TSV-001</matricula><codCateg>304</codCateg>"
              "<dtInicio>2024-01-02</dtInicio><nrProcTrab>12345678901234567890</nrProcTrab>"
              "<natAtividade>1</natAtividade><infoComplementares><cargoFuncao><nmCargo>Vereadora</nmCargo>"
              "<CBOCargo>111120</CBOCargo></cargoFuncao><remuneracao><vrSalFx>1234.56</vrSalFx>"
              "<undSalFixo>5</undSalFixo><dscSalVar>Jetons</dscSalVar></remuneracao><FGTS>"
              "<dtOpcFGTS>2024-01-02</dtOpcFGTS></FGTS><infoDirigenteSindical><categOrig>111</categOrig>"
              "<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><dtAdmOrig>2010-06-01</dtAdmOrig>"
              "<matricOrig>SIND-7</matricOrig><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
              "</infoDirigenteSindical><infoTrabCedido><categOrig>301</categOrig><cnpjCednt>11222333000181</cnpjCednt>"
              "<matricCed>CED-9</matricCed><dtAdmCed>2015-02-01</dtAdmCed><tpRegTrab>2</tpRegTrab>"
              "<tpRegPrev>2</tpRegPrev></infoTrabCedido><infoMandElet><categOrig>301</categOrig>"
              "<cnpjOrig>11222333000181</cnpjOrig><matricOrig>ORIG-3</matricOrig><dtExercOrig>2021-01-01</dtExercOrig>"
              "<indRemunCargo>S</indRemunCargo><tpRegTrab>2</tpRegTrab><tpRegPrev>2</tpRegPrev></infoMandElet>"
              "<infoEstagiario><natEstagio>N</natEstagio><nivEstagio>4</nivEstagio>"
              "<areaAtuacao>Contabilidade</areaAtuacao><nrApol>AP-55</nrApol><dtPrevTerm>2024-12-31</dtPrevTerm>"
              "<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino><ageIntegracao>"
              "<cnpjAgntInteg>99888777000166</cnpjAgntInteg></ageIntegracao><supervisorEstagio>"
              "<cpfSupervisor>52998224725</cpfSupervisor></supervisorEstagio></infoEstagiario><localTrabGeral>"
              "<tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><descComp>Camara</descComp></localTrabGeral>"
              "</infoComplementares><mudancaCPF><cpfAnt>11144477735</cpfAnt><dtAltCPF>2023-12-01</dtAltCPF>"
              "<observacao>Troca</observacao></mudancaCPF><afastamento><dtIniAfast>2024-01-05</dtIniAfast>"
              "<codMotAfast>03</codMotAfast></afastamento><termino><dtTerm>2024-12-31</dtTerm></termino>"
              "</infoTSVInicio></evtTSVInicio>");
    // The event has no XML reader: a loaded text stays as it is.
    EXPECT_FALSE(item.Evento().LerXML());
    // Kept in the model, written nowhere.
    const TinfoComplementares& c = e.infoTSVInicio.infoComplementares;
    // These assertions look at the model because the XML cannot show a reading error in a field
    // that is not written.
    EXPECT_EQ(e.trabalhador.nisTrab, "12345678901");
    EXPECT_EQ(e.trabalhador.contato.foneAlternat, "1133334444");
    EXPECT_EQ(e.trabalhador.documentos.RG.orgaoEmissor, "SSP");
    EXPECT_EQ(c.cargoFuncao.codCargo, "C1");
    EXPECT_EQ(c.infoTrabCedido.infOnus, tpInfOnus::ioCessionario);
    // The comma is the decimal mark in the INI: 800,50 is held as 800.5.
    EXPECT_DOUBLE_EQ(c.infoEstagiario.vlrBolsa, 800.5);
    EXPECT_EQ(c.infoEstagiario.instEnsino.nmRazao, "Faculdade X");
    EXPECT_EQ(c.infoEstagiario.ageIntegracao.nmRazao, "Agente Y");
    // The [ageIntegracao] section above has no uf key, so SP is the reader's default and not a
    // value taken from the text.
    EXPECT_EQ(c.infoEstagiario.ageIntegracao.uf, "SP");
    EXPECT_EQ(c.infoEstagiario.supervisorEstagio.nmSuperv, "Carlos");
  }
}

TEST_F(eSocialS2300, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s2300-ini");
  // Goes through a real file so that the path form of LerArqIni is covered as well as the text
  // form.
  const std::string arquivo = pasta.Write("s2300.ini", kIniMinimo);
  TEvtTSVInicio& e = lista.New().EvtTSVInicio();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // The INI has no Id, so the event makes its own. Only the length is checked: 36 characters, the
  // same as the Id in the full text, made of ID, one digit for the registration type, 14 for the
  // registration, 14 for date and time and 5 for the sequence.
  EXPECT_EQ(e.Id.size(), 36u);
  // cadIni "S", racaCor and estCiv 1, grauInstr "01", uf "SP"; category
  // 901 writes no natAtividade; nothing opens the complementary data.
  EXPECT_EQ(Entre(e.XML(), "<racaCor>", "</grauInstr>"),
            "<racaCor>1</racaCor><estCiv>1</estCiv><grauInstr>01</grauInstr>");
  EXPECT_EQ(Entre(e.XML(), "<infoTSVInicio>", "</infoTSVInicio>"),
            "<infoTSVInicio><cadIni>S</cadIni><codCateg>901</codCateg><dtInicio>2024-01-02</dtInicio>"
            "</infoTSVInicio>");
  // The model does hold a value, so the missing natAtividade element above comes from category 901
  // and not from an unset field.
  EXPECT_EQ(e.infoTSVInicio.natAtividade, tpNatAtividade::navUrbano);
  // Neither [nascimento] nor [enderecoBrasil] has a uf key in the minimal text; both fall back to
  // SP on their own.
  EXPECT_EQ(e.trabalhador.nascimento.uf, "SP");
  EXPECT_EQ(e.trabalhador.endereco.brasil.uf, "SP");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVInicio", kSchema13), "");
}

// The model filled by hand: which groups and elements the conditions
// between fields let through, inside infoTSVInicio.
TEST_F(eSocialS2300, ConditionsBetweenFieldsAndGroups) {
  using E = TEvtTSVInicio;
  // Each row changes a fresh event through preencher and gives in esperado the exact text that
  // must stand between dtInicio and the end of infoTSVInicio. An empty esperado means that nothing
  // at all may be written there.
  struct {
    const char* nome;
    std::function<void(E&)> preencher;
    const char* esperado;
  } casos[] = {
      {"category 304 with a position name writes cargoFuncao and infoMandElet",
       [](E& e) {
         // Only the position name and the CNPJ are set, which shows how the rest of infoMandElet
         // behaves when unset: numbers and regimes come out as 0, the registration and the date as
         // empty elements, and indRemunCargo is left out because its third state means no answer.
         e.infoTSVInicio.codCateg = 304;
         e.infoTSVInicio.infoComplementares.cargoFuncao.nmCargo = "Prefeito";
         e.infoTSVInicio.infoComplementares.infoMandElet.cnpjOrig = "11222333000181";
       },
       "<infoComplementares><cargoFuncao><nmCargo>Prefeito</nmCargo></cargoFuncao><infoMandElet><categOrig>0"
       "</categOrig><cnpjOrig>11222333000181</cnpjOrig><matricOrig/><dtExercOrig/>"
       "<tpRegTrab>0</tpRegTrab><tpRegPrev>0</tpRegPrev></infoMandElet></infoComplementares>"},
      {"the same data under category 305 writes no infoMandElet",
       [](E& e) {
         // Same data as the row before, with only the category changed from 304 to 305, so the
         // missing group can be put down to the category alone.
         e.infoTSVInicio.codCateg = 305;
         e.infoTSVInicio.infoComplementares.cargoFuncao.nmCargo = "Prefeito";
         e.infoTSVInicio.infoComplementares.infoMandElet.cnpjOrig = "11222333000181";
       },
       "<infoComplementares><cargoFuncao><nmCargo>Prefeito</nmCargo></cargoFuncao></infoComplementares>"},
      {"category 304 with the mandate alone still opens infoComplementares",
       [](E& e) {
         // No position and no CNPJ here: infoMandElet has to open its parent group by itself, and
         // cnpjOrig is then written empty. Setting indRemunCargo to snfNao makes the element
         // appear as N, unlike in the first row.
         e.infoTSVInicio.codCateg = 304;
         TinfoMandElet& m = e.infoTSVInicio.infoComplementares.infoMandElet;
         m.categOrig = 101;
         m.indRemunCargo = tpSimNaoFacultativo::snfNao;
         m.tpRegTrab = tpTpRegTrab::trtCLT;
         m.tpRegPrev = tpTpRegPrev::rpRGPS;
       },
       "<infoComplementares><infoMandElet><categOrig>101</categOrig><cnpjOrig/><matricOrig/>"
       "<dtExercOrig/><indRemunCargo>N</indRemunCargo><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
       "</infoMandElet></infoComplementares>"},
      {"cadIni S writes no mudancaCPF even with cpfAnt",
       [](E& e) { e.infoTSVInicio.mudancaCPF.cpfAnt = "11144477735"; }, ""},
      {"cadIni N writes mudancaCPF",
       [](E& e) {
         // An event starts with cadIni S, which is why the row above writes nothing and why this
         // one has to set N. dtAltCPF is written empty when no date is given, while an empty
         // observacao is left out.
         e.infoTSVInicio.cadIni = tpSimNao::tpNao;
         e.infoTSVInicio.mudancaCPF.cpfAnt = "11144477735";
       },
       "<mudancaCPF><cpfAnt>11144477735</cpfAnt><dtAltCPF/></mudancaCPF>"},
      {"category 901 writes no natAtividade",
       [](E& e) {
         // The rural value is set by hand so that a field left at its default cannot explain the
         // missing element; the category suppresses it. The next row is the counterpart, where
         // category 101 lets natAtividade through.
         e.infoTSVInicio.codCateg = 901;
         e.infoTSVInicio.natAtividade = tpNatAtividade::navRural;
       },
       ""},
      {"category 101 with natAtividade 1 writes it",
       [](E& e) {
         e.infoTSVInicio.codCateg = 101;
         e.infoTSVInicio.natAtividade = tpNatAtividade::navUrbano;
       },
       "<natAtividade>1</natAtividade>"},
      {"union officer of category 250: no tpRegTrab",
       [](E& e) {
         // tpRegTrab is set but must not appear for origin category 250, while tpRegPrev does.
         // With nrInsc empty, tpInsc is left out too, since the type and the number are written as
         // a pair.
         TinfoDirSind& d = e.infoTSVInicio.infoComplementares.infoDirigenteSindical;
         d.categOrig = 250;
         d.tpRegTrab = tpTpRegTrab::trtCLT;
         d.tpRegPrev = tpTpRegPrev::rpRGPS;
       },
       "<infoComplementares><infoDirigenteSindical><categOrig>250</categOrig><tpRegPrev>1</tpRegPrev>"
       "</infoDirigenteSindical></infoComplementares>"},
      {"union officer of category 111: tpRegTrab, and the registration with its number",
       [](E& e) {
         // Category 111 brings tpRegTrab back, and filling nrInsc brings tpInsc with it: its 1 is
         // the model's starting value, as the row never sets it. The empty registration and
         // admission date are skipped here, whereas infoMandElet writes its own as empty elements.
         TinfoDirSind& d = e.infoTSVInicio.infoComplementares.infoDirigenteSindical;
         d.categOrig = 111;
         d.nrInsc = "11222333000181";
         d.tpRegTrab = tpTpRegTrab::trtCLT;
         d.tpRegPrev = tpTpRegPrev::rpRGPS;
       },
       "<infoComplementares><infoDirigenteSindical><categOrig>111</categOrig><tpInsc>1</tpInsc>"
       "<nrInsc>11222333000181</nrInsc><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
       "</infoDirigenteSindical></infoComplementares>"},
      {"a school with a CNPJ is written by the CNPJ alone",
       [](E& e) {
         TinfoEstagiario& s = e.infoTSVInicio.infoComplementares.infoEstagiario;
         // Dates in the model are serial day numbers. In this file 45292 is 2024-01-01, and as
         // 2024 is a leap year, adding 365 gives 45657, its last day.
         s.dtPrevTerm = 45657;  // 2024-12-31
         s.instEnsino.cnpjInstEnsino = "11222333000181";
         // The name and municipality are filled on purpose: once the CNPJ is present they must be
         // ignored, not written beside it.
         s.instEnsino.nmRazao = "Escola";
         s.instEnsino.codMunic = 3550308;
       },
       "<infoComplementares><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>1</nivEstagio>"
       "<dtPrevTerm>2024-12-31</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino>"
       "</instEnsino></infoEstagiario></infoComplementares>"},
      {"a school without a CNPJ by name and address, a zero municipality as 0",
       [](E& e) {
         // Without a CNPJ the school falls back to its name, and codMunic is written even when it
         // is 0, while the other empty address fields are dropped. A supervisor with a name but no
         // CPF does not open supervisorEstagio.
         TinfoEstagiario& s = e.infoTSVInicio.infoComplementares.infoEstagiario;
         s.dtPrevTerm = 45657;
         s.instEnsino.nmRazao = "Escola";
         s.supervisorEstagio.nmSuperv = "sem CPF";
       },
       "<infoComplementares><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>1</nivEstagio>"
       "<dtPrevTerm>2024-12-31</dtPrevTerm><instEnsino><nmRazao>Escola</nmRazao><codMunic>0</codMunic>"
       "</instEnsino></infoEstagiario></infoComplementares>"},
      {"pay with zero salary and unit 7 is written with the zero",
       [](E& e) { e.infoTSVInicio.infoComplementares.remuneracao.undSalFixo = tpUndSalFixo::usfNaoAplicavel; },
       "<infoComplementares><remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo></remuneracao>"
       "</infoComplementares>"},
      {"a function code alone opens nothing",
       [](E& e) { e.infoTSVInicio.infoComplementares.cargoFuncao.codFuncao = "F1"; }, ""},
      {"a position code alone opens an empty cargoFuncao",
       [](E& e) { e.infoTSVInicio.infoComplementares.cargoFuncao.codCargo = "C1"; },
       "<infoComplementares><cargoFuncao></cargoFuncao></infoComplementares>"},
      {"a ceded worker by the admission date",
       [](E& e) {
         // The admission date is enough to open the group although the CNPJ and the registration
         // are empty; both are then written as empty elements instead of being dropped.
         TinfoTrabCedido& c = e.infoTSVInicio.infoComplementares.infoTrabCedido;
         c.dtAdmCed = 45292;  // 2024-01-01
         c.categOrig = 101;
         c.tpRegTrab = tpTpRegTrab::trtCLT;
         c.tpRegPrev = tpTpRegPrev::rpRGPS;
       },
       "<infoComplementares><infoTrabCedido><categOrig>101</categOrig><cnpjCednt/><matricCed/>"
       "<dtAdmCed>2024-01-01</dtAdmCed><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
       "</infoTrabCedido></infoComplementares>"},
      {"a leave and an end date",
       [](E& e) {
         // Only the two dates are set. The reason code 01 in the expected text is the model's
         // starting value, so a leave always carries some reason once its date is filled.
         e.infoTSVInicio.afastamento.dtIniAfast = 45292;
         e.infoTSVInicio.termino.dtTerm = 45657;
       },
       "<afastamento><dtIniAfast>2024-01-01</dtIniAfast><codMotAfast>01</codMotAfast></afastamento>"
       "<termino><dtTerm>2024-12-31</dtTerm></termino>"},
  };
  // The events are built directly on the owner and only generated, not signed or checked, because
  // several rows give XML that is deliberately incomplete.
  for (const auto& c : casos) {
    E e(&dono);
    e.ideEmpregador.nrInsc = "06157250000116";
    // Gives every row the same dtInicio, which serves as the left marker for the cut below. It is
    // set before preencher runs, so a row that changed it would lose the marker.
    e.infoTSVInicio.dtInicio = 45293;  // 2024-01-02
    c.preencher(e);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    // The natAtividade case needs the code after dtInicio.
    const std::string corpo = Entre(e.XML(), "<dtInicio>2024-01-02</dtInicio>", "</infoTSVInicio>");
    // The cut includes both markers, so they are added around the expected text. Comparing the
    // whole stretch makes an unexpected extra group fail as surely as a missing one.
    EXPECT_EQ(corpo, std::string("<dtInicio>2024-01-02</dtInicio>") + c.esperado + "</infoTSVInicio>") << c.nome;
  }
}

// An event with nothing filled in still generates and returns true. Mandatory elements are kept
// rather than dropped: the category as 0 and the start date as an empty element, leaving it to the
// schema to refuse them.
TEST_F(eSocialS2300, ZeroCategoryIsWrittenAsZero) {
  TEvtTSVInicio& e = lista.New().EvtTSVInicio();
  ASSERT_TRUE(e.GerarXML());
  EXPECT_NE(e.XML().find("<cadIni>S</cadIni><codCateg>0</codCateg><dtInicio/>"), std::string::npos)
      << e.XML();
}

// Each snippet over an empty event; the result is the model after LerIni.
TEST_F(eSocialS2300, IniGuardsKeysAndDefaults) {
  using E = TEvtTSVInicioLida;
  // Each row pairs an INI snippet with a predicate over the resulting model. Nothing is generated
  // here, so fields that are not written to the XML can be checked like the others.
  struct {
    const char* nome;
    const char* ini;
    std::function<bool(const E&)> confere;
  } casos[] = {
      {"cnpjOrigem serves while nrInsc is absent", "[infoDirigenteSindical]\ncategOrig=111\ncnpjOrigem=11222333000181\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.infoDirigenteSindical.nrInsc == "11222333000181"; }},
      {"nrInsc, even empty, takes the place of cnpjOrigem",
       "[infoDirigenteSindical]\ncategOrig=111\ncnpjOrigem=11222333000181\nnrInsc=\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.infoDirigenteSindical.nrInsc.empty(); }},
      {"union officer regimes from tpTpRegTrab and tpTpRegPrev",
       "[infoDirigenteSindical]\ncategOrig=111\ntpRegTrab=2\ntpRegPrev=3\ntpTpRegTrab=1\ntpTpRegPrev=2\n",
       [](const E& e) {
         // Both spellings of each key are present with different values, so the result shows which
         // one is read: 1 and 2 from the tpTp keys, not 2 and 3 from the plain ones.
         const TinfoDirSind& d = e.infoTSVInicio.infoComplementares.infoDirigenteSindical;
         return d.tpRegTrab == tpTpRegTrab::trtCLT && d.tpRegPrev == tpTpRegPrev::rpRPPS && d.categOrig == 111;
       }},
      {"union officer without the regime keys: code 0 for both", "[infoDirigenteSindical]\ncategOrig=111\n",
       [](const E& e) {
         // With the keys missing, both regimes convert back to code 0 rather than to the first
         // real regime, while tpInsc does get a usable default of 1.
         const TinfoDirSind& d = e.infoTSVInicio.infoComplementares.infoDirigenteSindical;
         return TpRegTrabToStr(d.tpRegTrab) == "0" && TpRegPrevToStr(d.tpRegPrev) == "0" &&
                TpInscToStr(d.tpInsc) == "1";
       }},
      {"elected officer: tpRegTrab by its name, the other as tpTpRegPrev",
       "[infoMandElet]\ncategOrig=101\ntpRegTrab=2\ntpRegPrev=3\ntpTpRegPrev=1\n",
       [](const E& e) {
         // This group mixes the two spellings. tpRegTrab=2 is taken by its plain name, but
         // tpRegPrev=3 is ignored in favour of tpTpRegPrev=1. Making the key names uniform across
         // the groups would change what existing INI files mean.
         const TinfoMandElet& m = e.infoTSVInicio.infoComplementares.infoMandElet;
         return m.tpRegTrab == tpTpRegTrab::trtEstatutario && m.tpRegPrev == tpTpRegPrev::rpRGPS &&
                m.indRemunCargo == tpSimNaoFacultativo::snfNada;
       }},
      {"ceded worker: tpRegTrab and tpRegPrev, both 1 by default, infOnus 1",
       "[infoTrabCedido]\ncategOrig=101\ntpTpRegTrab=2\ntpTpRegPrev=2\n",
       [](const E& e) {
         // The reverse of the union officer: here the tpTp keys are the ignored ones. Had they
         // been read, both regimes would be 2; the expected 1 is the default for the absent plain
         // keys.
         const TinfoTrabCedido& c = e.infoTSVInicio.infoComplementares.infoTrabCedido;
         return c.tpRegTrab == tpTpRegTrab::trtCLT && c.tpRegPrev == tpTpRegPrev::rpRGPS &&
                c.infOnus == tpInfOnus::ioCedente;
       }},
      {"categOrig absent leaves the three origin groups unread",
       "[infoDirigenteSindical]\nnrInsc=1\n[infoTrabCedido]\ncnpjCednt=1\n[infoMandElet]\ncnpjOrig=1\n",
       [](const E& e) {
         // categOrig acts as the guard of each of these sections, so a section that has other keys
         // but lacks this one counts as absent.
         const TinfoComplementares& c = e.infoTSVInicio.infoComplementares;
         return c.infoDirigenteSindical.nrInsc.empty() && c.infoTrabCedido.cnpjCednt.empty() &&
                c.infoMandElet.cnpjOrig.empty();
       }},
      {"categOrig that is no number gives 1", "[infoTrabCedido]\ncategOrig=x\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.infoTrabCedido.categOrig == 1; }},
      {"internship without natEstagio leaves school, agent and supervisor unread",
       "[infoEstagiario]\nnivEstagio=2\ndtPrevTerm=31/12/2024\n[instEnsino]\nnmRazao=E\n"
       "[ageIntegracao]\ncnpjAgntInteg=1\n[supervisorEstagio]\ncpfSupervisor=1\n",
       [](const E& e) {
         // natEstagio guards the internship and, through it, three sections with names of their
         // own. They carry valid keys here and are still skipped, and so is dtPrevTerm, which
         // stays 0.
         const TinfoEstagiario& s = e.infoTSVInicio.infoComplementares.infoEstagiario;
         return s.dtPrevTerm == 0 && s.instEnsino.nmRazao.empty() && s.ageIntegracao.cnpjAgntInteg.empty() &&
                s.supervisorEstagio.cpfSupervisor.empty();
       }},
      {"internship defaults: level 1, school uf empty, agent uf SP",
       "[infoEstagiario]\nnatEstagio=O\n[instEnsino]\nnmRazao=E\n[ageIntegracao]\ncnpjAgntInteg=1\n",
       [](const E& e) {
         // The two uf defaults differ: an absent key leaves the school's state empty but gives the
         // integration agent SP. Sharing one address reader between them would lose this
         // difference.
         const TinfoEstagiario& s = e.infoTSVInicio.infoComplementares.infoEstagiario;
         return s.nivEstagio == tpNivEstagio::nv1 && s.instEnsino.uf.empty() && s.ageIntegracao.uf == "SP" &&
                s.instEnsino.nmRazao == "E";
       }},
      {"FGTS date without opcFGTS is still read", "[FGTS]\ndtOpcFGTS=02/01/2024\n",
       [](const E& e) {
         // The date is read independently of opcFGTS, which falls back to ofOptante when its key
         // is missing.
         const TFGTS& f = e.infoTSVInicio.infoComplementares.FGTS;
         return f.dtOpcFGTS == 45293 && f.opcFGTS == tpOpcFGTS::ofOptante;
       }},
      {"opcFGTS 2 is read with its date", "[FGTS]\nopcFGTS=2\ndtOpcFGTS=02/01/2024\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.FGTS.opcFGTS == tpOpcFGTS::ofNaoOptante; }},
      {"remuneracao without vrSalFx is not read", "[remuneracao]\nundSalFixo=7\ndscSalVar=X\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.remuneracao.dscSalVar.empty(); }},
      {"undSalFixo absent gives code 1", "[remuneracao]\nvrSalFx=10.5\n",
       [](const E& e) {
         // With no comma in the number, the dot is the decimal mark, so 10.5 stays ten and a half;
         // in 1.234,56 of the full text the dot separates thousands.
         const TRemuneracao& r = e.infoTSVInicio.infoComplementares.remuneracao;
         return UndSalFixoToStr(r.undSalFixo) == "1" && r.vrSalFx == 10.5;
       }},
      {"trabImig has no guard: empty keys give code 0", "[trabImig]\nobservacao=\n",
       [](const E& e) {
         // The snippet holds no key of interest, yet both fields are assigned: empty text becomes
         // code 0. Any load without these keys therefore resets them.
         return TmpResidToStr(e.trabalhador.trabImig.tmpResid) == "0" && CondIngToStr(e.trabalhador.trabImig.condIng) == "0";
       }},
      {"trabImig read without its condIng", "[trabImig]\ntmpResid=2\n",
       [](const E& e) { return TmpResidToStr(e.trabalhador.trabImig.tmpResid) == "2"; }},
      {"classTrabEstrang default 1 is no code: the first value", "[trabEstrangeiro]\ndtChegada=01/01/2020\n",
       [](const E& e) {
         return e.trabalhador.trabEstrangeiro.classTrabEstrang == tpClassTrabEstrang::cte01 &&
                e.trabalhador.trabEstrangeiro.filhosBr == "S";
       }},
      {"afastamento codMotAfast default 00 gives 01", "[afastamento]\ndtIniAfast=01/01/2024\n",
       [](const E& e) { return CodMotAfastToStr(e.infoTSVInicio.afastamento.codMotAfast) == "01"; }},
      {"localTrabGeral without tpInsc is not read", "[localTrabGeral]\nnrInsc=1\n",
       [](const E& e) { return e.infoTSVInicio.infoComplementares.localTrabGeral.nrInsc.empty(); }},
      {"CNH category default A, uf SP", "[CNH]\nnrRegCnh=1\n",
       [](const E& e) {
         return e.trabalhador.documentos.CNH.categoriaCnh == tpCategoriaCnh::ccA && e.trabalhador.documentos.CNH.ufCnh == "SP";
       }},
      {"OC by nrOc", "[OC]\nnrOc=77\ndtValid=01/01/2030\n",
       [](const E& e) { return e.trabalhador.documentos.OC.nrOc == "77" && e.trabalhador.documentos.OC.dtValid > 0; }},
      {"a dependant without tpDep has the empty code's value", "[dependente01]\nnmDep=A\n",
       [](const E& e) {
         // The name alone is enough for a dependant to be added. Its missing type becomes
         // tdepNenhum, while the missing depSF counts as yes, so leaving that key out is not the
         // same as answering N.
         return e.trabalhador.dependente.Count() == 1 && e.trabalhador.dependente.Items(0).tpDep == tpTpDep::tdepNenhum &&
                e.trabalhador.dependente.Items(0).depSF == tpSimNao::tpSim;
       }},
      {"ExtrangeiroSN that is no boolean keeps the flag", "[trabalhador]\nExtrangeiroSN=talvez\n",
       [](const E& e) { return !e.trabalhador.ExtrangeiroSN; }},
      {"ExtrangeiroSN as a number", "[trabalhador]\nExtrangeiroSN=1\n", [](const E& e) { return e.trabalhador.ExtrangeiroSN; }},
      {"natAtividade absent gives 1, an unknown code the first value", "[infoTSVInicio]\ncadIni=X\n",
       [](const E& e) {
         // An unknown cadIni such as X does not raise an error: it silently becomes the first
         // value, tpSim.
         return e.infoTSVInicio.natAtividade == tpNatAtividade::navUrbano && e.infoTSVInicio.cadIni == tpSimNao::tpSim;
       }},
  };
  for (const auto& c : casos) {
    E e(&dono);
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    EXPECT_TRUE(c.confere(e)) << c.nome;
  }
}

// Follows the older cnpjOrigem key all the way to the XML: it ends up in nrInsc, and the filled
// number makes tpInsc appear with its default 1. Category 250 keeps tpRegTrab out.
TEST_F(eSocialS2300, UnionOfficerByTheOlderKeyWritesItsRegistration) {
  TEvtTSVInicioLida e(&dono);
  const auto ini = CarregarIniEvento(
      "[infoDirigenteSindical]\ncategOrig=250\ncnpjOrigem=11222333000181\ntpTpRegPrev=1\n");
  e.LerIni(*ini);
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<infoDirigenteSindical>", "</infoDirigenteSindical>"),
            "<infoDirigenteSindical><categOrig>250</categOrig><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
            "<tpRegPrev>1</tpRegPrev></infoDirigenteSindical>");
}

// Loading does not reset the event. A section whose guard key is missing is skipped as a whole, so
// its fields keep what an earlier load put there; whoever reuses an event for another worker must
// take a new one or clear it.
TEST_F(eSocialS2300, SecondIniLoadKeepsTheGuardedSectionsItLeavesOut) {
  TEvtTSVInicioLida e(&dono);
  const auto primeiro = CarregarIniEvento(
      "[CTPS]\nnrCtps=123\n[contato]\nfonePrinc=11\n[infoTrabCedido]\ncategOrig=101\ncnpjCednt=11222333000181\n"
      "[infoEstagiario]\nnatEstagio=N\ndtPrevTerm=31/12/2024\n[mudancaCPF]\ncpfAnt=11144477735\n"
      "[termino]\ndtTerm=31/12/2024\n[infoTSVInicio]\nmatricula=A\n");
  e.LerIni(*primeiro);
  const auto segundo = CarregarIniEvento("[infoTSVInicio]\nmatricula=B\n");
  e.LerIni(*segundo);
  // A reference into the event, not a copy, so the checks after the later loads below see the
  // current values.
  const TinfoComplementares& c = e.infoTSVInicio.infoComplementares;
  EXPECT_EQ(e.infoTSVInicio.matricula, "B");
  EXPECT_EQ(e.trabalhador.documentos.CTPS.nrCtps, "123");
  EXPECT_EQ(e.trabalhador.contato.fonePrinc, "11");
  EXPECT_EQ(c.infoTrabCedido.cnpjCednt, "11222333000181");
  EXPECT_EQ(c.infoEstagiario.natEstagio, tpNatEstagio::neNaoObrigatorio);
  EXPECT_EQ(e.infoTSVInicio.mudancaCPF.cpfAnt, "11144477735");
  EXPECT_EQ(e.infoTSVInicio.termino.dtTerm, 45657);
  // The FGTS date is read every time: an absent key sets the zero date.
  const auto comData = CarregarIniEvento("[FGTS]\ndtOpcFGTS=02/01/2024\n");
  // Fills the date first so that the next load has something to erase: 45293 must drop to 0 when
  // [FGTS] is absent, in contrast to the guarded sections above.
  e.LerIni(*comData);
  EXPECT_EQ(c.FGTS.dtOpcFGTS, 45293);
  e.LerIni(*segundo);
  EXPECT_EQ(c.FGTS.dtOpcFGTS, 0);
}

TEST_F(eSocialS2300, DependantSections) {
  std::string cem;
  // Builds dependente01 to dependente100. Numbers below 10 get a leading zero, and the hundredth
  // section has three digits, which the two-digit numbering cannot reach, so 99 are expected.
  for (int i = 1; i <= 100; ++i) cem += "[dependente" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\nnmDep=D\n";
  struct {
    const char* nome;
    std::string ini;
    int esperado;
  } casos[] = {
      {"dependente01 to 99: the last number two digits name", cem, 99},
      {"dependente01 and 03: a gap ends the list", "[dependente01]\nnmDep=A\n[dependente03]\nnmDep=C\n", 1},
      {"an empty stop key ends the list", "[dependente01]\nnmDep=A\n[dependente02]\nnmDep=\n[dependente03]\nnmDep=C\n", 1},
      {"FIM ends the list", "[dependente01]\nnmDep=A\n[dependente02]\nnmDep=FIM\n[dependente03]\nnmDep=C\n", 1},
      {"dependente1 is no name of the two-digit list", "[dependente1]\nnmDep=A\n", 0},
  };
  // A new event for each row is needed for the counts to hold, as a list filled by one row must
  // not be seen by the next.
  for (const auto& c : casos) {
    TEvtTSVInicioLida e(&dono);
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    EXPECT_EQ(e.trabalhador.dependente.Count(), c.esperado) << c.nome;
  }
  TEvtTSVInicioLida e(&dono);
  // The second section carries keys the first one lacks, which shows that values go to the item of
  // their own section number.
  const auto ini = CarregarIniEvento("[dependente01]\nnmDep=A\n[dependente02]\nnmDep=B\nsexoDep=F\ndepIRRF=N\n");
  e.LerIni(*ini);
  ASSERT_EQ(e.trabalhador.dependente.Count(), 2);
  EXPECT_EQ(e.trabalhador.dependente.Items(1).nmDep, "B");
  EXPECT_EQ(e.trabalhador.dependente.Items(1).sexoDep, "F");
  EXPECT_EQ(e.trabalhador.dependente.Items(1).depIRRF, tpSimNao::tpNao);
  // 99 dependants are more than the layout's list holds: written, one alert.
  TEvtTSVInicioLida cheio(&dono);
  const auto todos = CarregarIniEvento(cem);
  cheio.LerIni(*todos);
  // The INI can supply at most 99 dependants, so the hundredth is added by hand to pass the limit
  // of 99 named in the alert. Generation still returns true: exceeding the limit is reported, not
  // refused.
  cheio.trabalhador.dependente.New().nmDep = "E";
  ASSERT_TRUE(cheio.GerarXML());
  const std::string alertas = cheio.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("Máximo 99"), std::string::npos) << alertas;
}

// The platform's conversion text for a number; the shared date reading
// names the key and section.
TEST_F(eSocialS2300, BadNumberOrDateRaisesAndNothingIsGenerated) {
  // The second number has capital letters O in place of zeros, and the date is in year-first order
  // where the reader expects day/month/year. The whole message is compared, so rewording it breaks
  // this test.
  struct {
    const char* ini;
    const char* erro;
  } casos[] = {
      {"[remuneracao]\nvrSalFx=abc\n", "\"abc\" is an invalid float"},
      {"[infoEstagiario]\nnatEstagio=O\nvlrBolsa=8OO\n", "\"8OO\" is an invalid float"},
      {"[termino]\ndtTerm=2024-12-31\n",
       "Erro ao ler a chave dtTerm da seção termino: esperada uma data. Conteúdo inválido = 2024-12-31"},
  };
  for (const auto& c : casos) {
    // A new item per row, so that the empty XML checked at the end cannot be confused with text
    // left by an earlier load.
    TEvtTSVInicio& e = lista.New().EvtTSVInicio();
    try {
      e.LerArqIni(std::string(kIniMinimo) + c.ini);
      // Reached only when nothing was thrown. ADD_FAILURE records the failure without leaving the
      // test, so the remaining rows still run.
      ADD_FAILURE() << "no exception for " << c.ini;
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), c.erro);
    }
    // Reading comes before generation, and the exception cuts the call short between them, so no
    // partial XML is left behind.
    EXPECT_TRUE(e.XML().empty()) << c.ini;
  }
}

// S-1.2 and S-1.3 share this event's layout: the version changes only the
// shared worker rows.
TEST_F(eSocialS2300, VersionRules) {
  const std::string ini = std::string(kIniMinimo) +
                          "[dependente01]\ntpDep=01\nnmDep=A\ndtNascto=01/01/2000\nsexoDep=F\ndescrDep=Conjuge\n";
  // The lists hold XML fragments, each closed by a bar. Expected fragments include the value,
  // while unwanted ones are only the opening tag, so that the element is caught whatever it
  // contains. From the rows, sexoDep arrives with S-1.0 and descrDep is present from S-1.2.
  struct {
    TVersaoeSocial versao;
    const char* presentes;
    const char* ausentes;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00, "", "<sexoDep>|<descrDep>|"},
      {TVersaoeSocial::veS01_00_00, "<sexoDep>F</sexoDep>|", "<descrDep>|"},
      {TVersaoeSocial::veS01_02_00, "<sexoDep>F</sexoDep>|<descrDep>Conjuge</descrDep>|", ""},
      {TVersaoeSocial::veS01_03_00, "<sexoDep>F</sexoDep>|<descrDep>Conjuge</descrDep>|", ""},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtTSVInicioLida e(&dono);
    const auto carregado = CarregarIniEvento(ini);
    e.LerIni(*carregado);
    ASSERT_TRUE(e.GerarXML());
    // Walks a list bar by bar. For "<sexoDep>|<descrDep>|" the bar is found at 9, the search goes
    // on from 10, finds the next at 20, and stops at 21. An empty list checks nothing, and a last
    // fragment without its closing bar would be skipped without notice.
    auto cada = [&](const std::string& nos, bool presente) {
      for (size_t i = 0, f; (f = nos.find('|', i)) != std::string::npos; i = f + 1) {
        const std::string no = nos.substr(i, f - i);
        EXPECT_EQ(e.XML().find(no) != std::string::npos, presente) << VersaoeSocialToStr(c.versao) << " " << no;
      }
    };
    cada(c.presentes, true);
    cada(c.ausentes, false);
  }
}

// Replaces the first occurrence only. When the text is not found it returns a short marker instead
// of the unchanged input, so an edit to the INI constants that breaks a replacement makes the test
// fail rather than run on the wrong text.
std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) return "(sem " + de + ")";
  return texto.replace(i, de.size(), para);
}

// The schema walker's paths against the written ones: a maximal event
// writes every path the schema allows, in its order, but for the listed
// ones; a minimal event every required one.
TEST_F(eSocialS2300, SchemaPathsOfMaximalAndMinimalEvents) {
  // The replacements add what the full text lacks: the receipt number that goes with indRetif 2,
  // the school's name and address form, the address complement, the function fields and the
  // previous registration. Without them those optional paths would not be written and the
  // comparison would fail.
  std::string maximo = Trocar(kIniCompleto, "indRetif=1\n", "indRetif=2\nnrRecibo=1.2.0000000000000000001\n");
  maximo = Trocar(maximo, "cnpjInstEnsino=11222333000181\nnmRazao=Faculdade X\n",
                  "nmRazao=Faculdade X\ndscLograd=Rua B\nnrLograd=10\nbairro=Centro\ncep=01001000\n"
                  "codMunic=3550308\nuf=SP\n");
  // The searched text runs on to [trabImig] to pin it to the worker's address, because the school
  // section has just been given the same neighbourhood, postcode, municipality and state lines.
  maximo = Trocar(maximo, "bairro=Centro\ncep=01001000\ncodMunic=3550308\nuf=SP\n\n[trabImig]",
                  "complemento=Casa 2\nbairro=Centro\ncep=01001000\ncodMunic=3550308\nuf=SP\n\n[trabImig]");
  maximo = Trocar(maximo, "CBOCargo=111120\n", "CBOCargo=111120\nnmFuncao=Relatora\nCBOFuncao=111120\n");
  maximo = Trocar(maximo, "cpfAnt=11144477735\n", "cpfAnt=11144477735\nmatricAnt=MATRICULA-ANTERIOR-00000000001\n");
  // Paths that the schema offers but this event cannot write along with the others. They are taken
  // off the schema's list before comparing, so any further path that stops being written shows up
  // as a difference.
  const std::vector<std::string> fora = {
      // A choice: the address is Brazilian.
      "evtTSVInicio/trabalhador/endereco/exterior",
      // The school by its CNPJ or by name and address, never both.
      "evtTSVInicio/infoTSVInicio/infoComplementares/infoEstagiario/instEnsino/cnpjInstEnsino",
  };
  for (const char* versao : {"v_S_01_03_00", "v_S_01_02_00"}) {
    dono.conf.VersaoDF = std::string(versao) == "v_S_01_02_00" ? TVersaoeSocial::veS01_02_00 : TVersaoeSocial::veS01_03_00;
    // Gives the same relative path as the schema constants at the top, for instance
    // v_S_01_03_00/evtTSVInicio-v_S_01_03_00.xsd.
    const std::string schema = std::string(versao) + "/evtTSVInicio-" + versao + ".xsd";
    const auto caminhos = teste::CaminhosDoSchema(schema, "evtTSVInicio");
    TEvtTSVInicio& e = lista.New().EvtTSVInicio();
    ASSERT_TRUE(e.LerArqIni(maximo)) << versao;
    // Both lists are joined into one text, so an omission, a surplus and a wrong order all fail
    // this one comparison.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)), teste::Juntar(teste::CaminhosMenos(caminhos, fora))) << versao;
    TEvtTSVInicio& m = lista.New().EvtTSVInicio();
    ASSERT_TRUE(m.LerArqIni(kIniMinimo)) << versao;
    // The minimal event is held only to the required paths; an empty result means that none is
    // missing.
    EXPECT_EQ(teste::Juntar(teste::ObrigatoriosFaltando(caminhos, teste::CaminhosEscritos(m.XMLAssinado))), "")
        << versao;
  }
}

// At the length bounds the generator's alert and xmllint agree, but where
// this event's table and the schema differ: the area of an internship
// takes 50 characters here, 100 in the schema.
TEST_F(eSocialS2300, LengthBoundsAgainstTheSchema) {
  // Rows come in pairs, at the bound and one character over it. alerta says whether the generator
  // complains and valido whether xmllint accepts the result. In most pairs the two change
  // together; areaAtuacao with 51 characters is the exception, with an alert on an event the
  // schema accepts.
  struct {
    const char* secao;
    const char* chave;
    size_t tamanho;
    bool alerta;
    bool valido;
  } casos[] = {
      {"infoTSVInicio", "matricula", 30, false, true},   {"infoTSVInicio", "matricula", 31, true, false},
      {"infoTSVInicio", "nrProcTrab", 20, false, true},  {"infoTSVInicio", "nrProcTrab", 21, true, false},
      {"instEnsino", "dscLograd", 100, false, true},     {"instEnsino", "dscLograd", 101, true, false},
      {"instEnsino", "bairro", 90, false, true},         {"instEnsino", "bairro", 91, true, false},
      {"infoEstagiario", "areaAtuacao", 50, false, true}, {"infoEstagiario", "areaAtuacao", 51, true, true},
  };
  for (const auto& c : casos) {
    TEvtTSVInicioLida e(&dono);
    // A repeated digit keeps the content uniform, so the rows of a pair differ in length alone.
    const std::string valor(c.tamanho, '7');
    // The base text already has a school without a CNPJ, because its street and neighbourhood are
    // written only in that form; natEstagio is needed for the school to be read at all.
    std::string ini = std::string(kIniMinimo) +
                      "[infoEstagiario]\nnatEstagio=O\ndtPrevTerm=31/12/2024\n[instEnsino]\nnmRazao=Escola\n"
                      "codMunic=3550308\n";
    // The key goes directly under its section header. None of the tested keys is already present
    // in that section, so there is no duplicate to compete with the long value.
    ini = Trocar(ini, std::string("[") + c.secao + "]\n", std::string("[") + c.secao + "]\n" + c.chave + "=" + valor + "\n");
    const auto carregado = CarregarIniEvento(ini);
    e.LerIni(*carregado);
    // An overlong value raises an alert but does not stop generation, which is why true is
    // expected for all rows, including those over the bound.
    ASSERT_TRUE(e.GerarXML());
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(alertas.find("Tamanho maior que o máximo permitido") != std::string::npos, c.alerta)
        << c.chave << " " << c.tamanho << " " << alertas;
    // Signed; the event's own check may refuse it, xmllint judges.
    try {
      // Assigning the generated text back is what signs it, since GerarXML alone does not. An
      // exception is tolerated because the overlong rows are meant to be refused.
      e.SetXML(std::string(e.XML()));
    } catch (const std::exception&) {
    }
    // Makes sure the signature was in place even if the call above threw; otherwise xmllint would
    // reject the event for lacking a signature and the length verdict would mean nothing.
    ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos) << c.chave;
    const std::string juizo = teste::JulgarEvento(e.XMLAssinado, "evtTSVInicio", kSchema13);
    EXPECT_EQ(juizo.empty(), c.valido) << c.chave << " " << c.tamanho << " " << juizo;
  }
}

}  // namespace
