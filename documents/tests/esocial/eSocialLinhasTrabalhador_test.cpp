// The worker's and the contract's rows serve every event that registers a
// worker: the same INI sections give the same model to the admission, the
// change of personal data and the start without a bond, and the elements
// only older layouts had are read back but never written.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/vkesS2200.h"
#include "documents/esocial/vkesS2205.h"
#include "documents/esocial/vkesS2300.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

// The sections after the worker's own, alike for the three events.
const char* const kSecoesComuns = R"(
[nascimento]
dtNascto=10/02/1990
codMunic=3304557
uf=RJ
paisNascto=105
paisNac=105
nmMae=Maria Souza
nmPai=Joao Souza

[CTPS]
nrCtps=1234567
serieCtps=00012

[CNH]
nrRegCnh=99887766554
categoriaCnh=AB

[enderecoExterior]
paisResid=063
dscLograd=Calle 9
nrLograd=12
nmCid=Buenos Aires

[trabEstrangeiro]
dtChegada=01/03/2010
classTrabEstrang=03

[trabImig]
tmpResid=1
condIng=2

[infoDeficiencia]
defFisica=S

[dependente01]
tpDep=03
nmDep=Ana
dtNascto=05/06/2015
sexoDep=F
depIRRF=N
descrDep=Filha

[dependente02]
nmDep=FIM

[aposentadoria]
trabAposent=N

[contato]
fonePrinc=21999998888
foneAlternat=2133334444
emailAlternat=outro@exemplo.com.br
)";

// The text has no section header because the events read it under different names: the test puts
// [trabalhador] or [dadostrabalhador] in front. The line break that opens the raw string ends that
// header line, so it must stay. paisNac=063 differs on purpose from the 105 in [nascimento], which
// shows which section a value came from.
const char* const kTrabalhador = R"(
cpfTrab=12345678909
nisTrab=12345678901
nmTrab=Carlos Souza
sexo=M
grauInstr=07
indPriEmpr=N
paisNac=063
)";

// Holds the owner that every event in these tests is built with. It is a fixture member, so it
// outlives the events declared inside a test body.
struct eSocialLinhasTrabalhador : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
};

// The reading alone: the INI's sections into the model, nothing generated.
struct TEvtAdmissaoLida : s2200::TEvtAdmissao {
  using s2200::TEvtAdmissao::LerIni;
  using s2200::TEvtAdmissao::TEvtAdmissao;
  // Hands the event a ready XML text so that LerXML can parse it with no generation or signing
  // first.
  void SetXMLSemAssinar(const std::string& AXml) { DefinirXML(AXml); }
};
// The using lines make LerIni callable from the test and inherit the base constructors, so an
// event can be built and filled without running the steps that follow a normal INI load.
struct TEvtAltCadastralLida : s2205::TEvtAltCadastral {
  using s2205::TEvtAltCadastral::LerIni;
  using s2205::TEvtAltCadastral::TEvtAltCadastral;
};
struct TEvtTSVInicioLida : s2300::TEvtTSVInicio {
  using s2300::TEvtTSVInicio::LerIni;
  using s2300::TEvtTSVInicio::TEvtTSVInicio;
};

// What the shared sections put in the model, written out from the INI above.
void ConferirSecoesComuns(const TTrabalhador& t, const std::string& evento) {
  // The same checks run for three events, so the trace adds the event's name to a failure message
  // that would otherwise look identical.
  SCOPED_TRACE(evento);
  EXPECT_EQ(t.nmTrab, "Carlos Souza");
  EXPECT_EQ(t.nisTrab, "12345678901");
  // The INI text has no racaCor, so the 1 is a default and not a value that was read.
  EXPECT_EQ(t.racaCor, 1);
  EXPECT_EQ(t.grauInstr, "07");
  EXPECT_EQ(t.nascimento.codMunic, 3304557);
  EXPECT_EQ(t.nascimento.uf, "RJ");
  EXPECT_EQ(t.nascimento.nmMae, "Maria Souza");
  EXPECT_EQ(t.nascimento.nmPai, "Joao Souza");
  EXPECT_EQ(t.documentos.CTPS.serieCtps, "00012");
  // [CTPS] gives the number and the series but no ufCtps, so "SP" is the default that must survive
  // reading the section.
  EXPECT_EQ(t.documentos.CTPS.ufCtps, "SP");
  EXPECT_EQ(t.documentos.CNH.categoriaCnh, tpCategoriaCnh::ccAB);
  EXPECT_EQ(t.documentos.RG.nrRg, "");
  // There is no [RG] section, so its fields stay empty although CTPS and CNH beside it are filled.
  EXPECT_EQ(t.endereco.exterior.nmCid, "Buenos Aires");
  EXPECT_EQ(t.endereco.brasil.dscLograd, "");
  EXPECT_EQ(t.trabEstrangeiro.classTrabEstrang, tpClassTrabEstrang::cte03);
  // casadoBr is missing from [trabEstrangeiro], and a missing key leaves "S" here, not an empty
  // value.
  EXPECT_EQ(t.trabEstrangeiro.casadoBr, "S");
  EXPECT_EQ(TmpResidToStr(t.trabImig.tmpResid), "1");
  EXPECT_EQ(CondIngToStr(t.trabImig.condIng), "2");
  EXPECT_EQ(t.infoDeficiencia.defFisica, tpSimNao::tpSim);
  EXPECT_EQ(t.infoDeficiencia.defVisual, tpSimNao::tpNao);
  // dependente02 has nmDep=FIM, which ends the list and is not stored, so one item remains. The
  // assertion must stop the function on failure because Items(0) is read next.
  ASSERT_EQ(t.dependente.Count(), 1);
  const TDependenteCollectionItem& d = t.dependente.Items(0);
  EXPECT_EQ(d.nmDep, "Ana");
  EXPECT_EQ(d.sexoDep, "F");
  EXPECT_EQ(d.descrDep, "Filha");
  EXPECT_EQ(d.depIRRF, tpSimNao::tpNao);
  // Dependent flags default to yes: depSF is absent and gives tpSim, while depIRRF=N was read and
  // gives tpNao.
  EXPECT_EQ(d.depSF, tpSimNao::tpSim);
  EXPECT_EQ(t.contato.foneAlternat, "2133334444");
  EXPECT_EQ(t.contato.emailAlternat, "outro@exemplo.com.br");
}

// The three texts differ only in the name of the worker's section; the body and the shared
// sections are the same strings. Any difference between the models therefore comes from the
// events' reading code.
TEST_F(eSocialLinhasTrabalhador, SameSectionsGiveTheSameWorkerToTheThreeEvents) {
  const std::string comum = kSecoesComuns;
  TEvtAdmissaoLida adm(&dono);
  adm.LerIni(*CarregarIniEvento(std::string("[trabalhador]") + kTrabalhador + comum));
  ConferirSecoesComuns(adm.trabalhador, "S-2200");
  TEvtAltCadastralLida alt(&dono);
  alt.LerIni(*CarregarIniEvento(std::string("[dadostrabalhador]") + kTrabalhador + comum));
  ConferirSecoesComuns(alt.trabalhador, "S-2205");
  TEvtTSVInicioLida ini(&dono);
  ini.LerIni(*CarregarIniEvento(std::string("[trabalhador]") + kTrabalhador + comum));
  ConferirSecoesComuns(ini.trabalhador, "S-2300");

  // Where the events' sections differ: the change takes the CPF from its
  // identification and the nationality from its own section; only the
  // admission knows the first job; the start without a bond reads no
  // retirement.
  EXPECT_EQ(adm.trabalhador.cpfTrab, "12345678909");
  EXPECT_EQ(ini.trabalhador.cpfTrab, "12345678909");
  EXPECT_EQ(alt.trabalhador.cpfTrab, "");
  // 063 comes from [dadostrabalhador]. The other two events leave the field empty even though
  // their own section carries the same line, and the 105 of [nascimento] does not end up here
  // either.
  EXPECT_EQ(alt.trabalhador.paisNac, "063");
  EXPECT_EQ(adm.trabalhador.paisNac, "");
  EXPECT_EQ(ini.trabalhador.paisNac, "");
  EXPECT_EQ(adm.trabalhador.indPriEmpr, tpSimNao::tpNao);
  // All three texts say indPriEmpr=N. The admission reads it, while the other two ignore the key
  // and keep the default tpSim.
  EXPECT_EQ(alt.trabalhador.indPriEmpr, tpSimNao::tpSim);
  EXPECT_EQ(ini.trabalhador.indPriEmpr, tpSimNao::tpSim);
  EXPECT_EQ(adm.trabalhador.aposentadoria.trabAposent, tpSimNao::tpNao);
  EXPECT_EQ(alt.trabalhador.aposentadoria.trabAposent, tpSimNao::tpNao);
  // The shared text says trabAposent=N, so tpSim shows that this event skipped [aposentadoria] and
  // kept the default.
  EXPECT_EQ(ini.trabalhador.aposentadoria.trabAposent, tpSimNao::tpSim);
}

// Parses an XML that mixes current and older elements, checks the model, then generates again from
// that same model. A value that is present in the model but absent from the new XML shows that the
// writer left it out, not that the reader lost it.
TEST_F(eSocialLinhasTrabalhador, OlderElementsAreReadBackAndNeverWritten) {
  TEvtAdmissaoLida e(&dono);
  e.SetXMLSemAssinar(
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\">"
      "<evtAdmissao Id=\"ID1\"><trabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
      "<nmTrab>A</nmTrab><nascimento><dtNascto>1990-02-10</dtNascto><codMunic>3304557</codMunic><uf>RJ</uf>"
      "<nmMae>Maria</nmMae></nascimento><contato><fonePrinc>21</fonePrinc><foneAlternat>22</foneAlternat>"
      "<emailAlternat>b@c.d</emailAlternat></contato></trabalhador>"
      "<vinculo><matricula>M1</matricula><nrRecInfPrelim>1.2.3</nrRecInfPrelim><infoRegimeTrab><infoCeletista>"
      "<dtAdm>2024-01-02</dtAdm><FGTS><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-01-02</dtOpcFGTS></FGTS></infoCeletista>"
      "<infoEstatutario><indProvim>1</indProvim><tpProv>1</tpProv><dtNomeacao>2023-12-01</dtNomeacao>"
      "<dtPosse>2023-12-15</dtPosse><dtExercicio>2024-01-02</dtExercicio><nrProcJud>555</nrProcJud>"
      "</infoEstatutario></infoRegimeTrab><infoContrato><codCargo>C9</codCargo><codFuncao>F9</codFuncao>"
      "<codCarreira>K9</codCarreira><codCateg>101</codCateg><horContratual><tpJornada>9</tpJornada>"
      "<dscTpJorn>Escala</dscTpJorn></horContratual></infoContrato></vinculo></evtAdmissao></eSocial>");
  // The later checks depend on a parsed model, so the test stops here if reading fails.
  ASSERT_TRUE(e.LerXML());
  const TTrabalhador& t = e.trabalhador;
  EXPECT_EQ(t.nisTrab, "12345678901");
  EXPECT_EQ(t.nascimento.codMunic, 3304557);
  EXPECT_EQ(t.nascimento.uf, "RJ");
  EXPECT_EQ(t.nascimento.nmMae, "Maria");
  EXPECT_EQ(t.contato.foneAlternat, "22");
  EXPECT_EQ(t.contato.emailAlternat, "b@c.d");
  const TVinculo& v = e.vinculo;
  EXPECT_EQ(v.nrRecInfPrelim, "1.2.3");
  // In the XML nrProcJud sits directly under infoEstatutario, but the model keeps it in
  // infoDecJud, so the reader has to map the older position to the newer group.
  EXPECT_EQ(v.infoRegimeTrab.infoEstatutario.infoDecJud.nrProcJud, "555");
  EXPECT_EQ(v.infoContrato.codCargo, "C9");
  EXPECT_EQ(v.infoContrato.codCarreira, "K9");
  EXPECT_EQ(v.infoContrato.horContratual.dscTpJorn, "Escala");

  // Generation replaces the text that was set above, so XML() from here on returns what the writer
  // made of the model.
  ASSERT_TRUE(e.GerarXML());
  const std::string xml = e.XML();
  // These two positive checks keep the absence checks below from passing on an empty or truncated
  // document.
  EXPECT_NE(xml.find("<nmTrab>A</nmTrab>"), std::string::npos);
  EXPECT_NE(xml.find("<matricula>M1</matricula>"), std::string::npos);
  const std::string nascimento = teste::Entre(xml, "<nascimento>", "</nascimento>");
  EXPECT_NE(nascimento.find("<dtNascto>1990-02-10</dtNascto>"), std::string::npos) << nascimento;
  // codMunic and uf are looked for inside <nascimento> alone, because elements with these names
  // may be valid in other groups of the event.
  for (const char* tag : {"codMunic", "uf"})
    EXPECT_EQ(nascimento.find(std::string("<") + tag + ">"), std::string::npos) << tag;
  // These names must be absent from the whole event. indPriEmpr was not in the input, so its check
  // guards against the writer adding a model default.
  for (const char* tag : {"nisTrab", "nmMae", "foneAlternat", "emailAlternat", "nrRecInfPrelim",
                          "opcFGTS", "indProvim", "dtNomeacao", "dtPosse", "codCargo", "codFuncao", "codCarreira",
                          "dscTpJorn", "indPriEmpr"})
    EXPECT_EQ(xml.find(std::string("<") + tag + ">"), std::string::npos) << tag;
}

}  // namespace
