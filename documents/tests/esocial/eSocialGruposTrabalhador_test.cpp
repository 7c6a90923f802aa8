// The worker and contract groups: written from small models and compared
// with the layout's element order, sizes and occurrences; the choices
// between groups as tables; some groups judged by xmllint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/esocial/eSocialGrupos.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

using VozuDFeConversao::TVozuTipoAmbiente;
using vero::rtl::EncodeDate;

// Ties one generator to the group writer that fills it. A test fills a model, calls a Gerar method
// on grupos, then reads the text through xml() and the warnings through alertas(). Text builds up
// in the generator, so a case that must start from nothing needs its own TGeracao. Unless a test
// passes a version, groups are written for veS01_03_00, for a legal entity in the homologation
// environment.
struct TGeracao {
  // Must stay declared before grupos: members are built in declaration order, and the constructor
  // of grupos receives this object.
  TGerador gerador;
  TGruposeSocial grupos;
  explicit TGeracao(TVersaoeSocial v = TVersaoeSocial::veS01_03_00)
      : grupos(gerador, v, TEmpregador::tePessoaJuridica, TVozuTipoAmbiente::taHomologacao) {
    // Fixes the shape of the alert text that the tests spell out: tag, description and message,
    // parted by bars.
    gerador.Opcoes().FormatoAlerta = "%TAG%|%DESCRICAO%|%MSG%";
  }
  const std::string& xml() const { return gerador.ArquivoFormatoXML(); }
  // Copies the list into a vector, so one EXPECT_EQ checks the texts, their number and their order
  // together.
  std::vector<std::string> alertas() const {
    std::vector<std::string> r;
    for (int i = 0; i < gerador.ListaDeAlertas().Count(); ++i) r.push_back(gerador.ListaDeAlertas()[i]);
    return r;
  }
};

// Validates one group with xmllint against grupos.xsd. The text becomes a whole document, so it
// must have a single root element. A failure prints the tool's error output followed by the XML.
// The tests that call this need xmllint on the machine.
void NoEsquema(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-grupos-trab");
  pasta.Write("grupo.xml", xml);
  // The schema path is quoted so that a directory name with spaces stays one argument. The file
  // name is relative, so the command has to run inside the sandbox folder.
  const auto r = pasta.Run("xmllint --noout --schema '" + std::string(VERO_TESTDATA_DIR) +
                           "/esocial-grupos/grupos.xsd' grupo.xml");
  EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << xml;
}

// Fills one worker that serves both group names in the first test. Some fields are filled although
// the expected text lacks them, so a writer that began to emit them would break the comparison.
void Preencher(TTrabalhador& t) {
  t.cpfTrab = "12345678909";
  t.nmTrab = "Ana Souza";
  t.sexo = "F";
  t.racaCor = 1;
  t.estCiv = 2;
  t.grauInstr = "07";
  t.paisNac = "105";
  t.nascimento.dtNascto = EncodeDate(1990, 5, 12);
  t.nascimento.paisNascto = "105";
  t.nascimento.paisNac = "105";
  // The marker text should never reach the XML: nascimento is expected to end after paisNac, and
  // contato after fonePrinc.
  t.nascimento.nmMae = "nao escrito";
  t.endereco.brasil.dscLograd = "Rua A";
  t.endereco.brasil.nrLograd = "10";
  t.endereco.brasil.cep = "01001000";
  t.endereco.brasil.codMunic = 3550308;
  t.endereco.brasil.uf = "SP";
  t.contato.fonePrinc = "11999999999";
  t.contato.foneAlternat = "nao escrito";
}

// The address as both worker groups must write it, kept once because only the elements around it
// differ between them.
constexpr const char* kBrasil =
    "<endereco><brasil><dscLograd>Rua A</dscLograd><nrLograd>10</nrLograd><cep>01001000</cep>"
    "<codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>";

TEST(GruposeSocialTrabalhador, TrabalhadorEDadosTrabalhador) {
  TGeracao g;
  TTrabalhador t;
  Preencher(t);
  // Under this name and mode the CPF, estCiv and nascimento are written. The worker's own paisNac
  // is not: the one in the text belongs to nascimento.
  g.grupos.GerarTrabalhador(t, "trabalhador", 2);
  EXPECT_EQ(g.xml(), std::string("<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>Ana Souza</nmTrab><sexo>F</sexo>"
                                 "<racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr>"
                                 "<nascimento><dtNascto>1990-05-12</dtNascto><paisNascto>105</paisNascto>"
                                 "<paisNac>105</paisNac></nascimento>") +
                         kBrasil + "<contato><fonePrinc>11999999999</fonePrinc></contato></trabalhador>");
  EXPECT_TRUE(g.alertas().empty());

  // A second generator is needed because g already holds the first group, and new text would
  // follow it.
  TGeracao d;
  // estCiv moves from 2 to 6 and the element is gone from the expected text. The dadosTrabalhador
  // form also lacks cpfTrab and nascimento, and writes paisNac directly under the worker instead.
  t.estCiv = 6;
  d.grupos.GerarTrabalhador(t, "dadosTrabalhador", 1);
  EXPECT_EQ(d.xml(), std::string("<dadosTrabalhador><nmTrab>Ana Souza</nmTrab><sexo>F</sexo><racaCor>1</racaCor>"
                                 "<grauInstr>07</grauInstr><paisNac>105</paisNac>") +
                         kBrasil + "<contato><fonePrinc>11999999999</fonePrinc></contato></dadosTrabalhador>");
}

TEST(GruposeSocialTrabalhador, EnderecoExteriorSoComPaisEstrangeiro) {
  struct Caso {
    bool estrangeiro;
    const char* pais;
    bool exterior;
  };
  // The foreign address needs both the flag and a country that is filled and is not 105. So true
  // with 063 gives exterior, while true with 105, true with an empty country, and false with 063
  // all fall back to brasil.
  const Caso casos[] = {{true, "063", true}, {true, "105", false}, {true, "", false}, {false, "063", false}};
  for (const Caso& c : casos) {
    TEndereco e;
    // Both addresses are filled in each case, so the choice cannot come from one of them being
    // empty.
    e.brasil.dscLograd = "Rua A";
    e.exterior.paisResid = c.pais;
    e.exterior.dscLograd = "Calle B";
    e.exterior.nrLograd = "5";
    e.exterior.nmCid = "Buenos Aires";
    TGeracao g;
    g.grupos.GerarEndereco(e, c.estrangeiro);
    if (c.exterior)
      EXPECT_EQ(g.xml(), "<endereco><exterior><paisResid>063</paisResid><dscLograd>Calle B</dscLograd>"
                         "<nrLograd>5</nrLograd><nmCid>Buenos Aires</nmCid></exterior></endereco>");
    else
      EXPECT_EQ(g.xml().substr(0, 19), "<endereco><brasil><") << c.pais;
  }
}

TEST(GruposeSocialTrabalhador, DeficienciaConformeOsIndicadoresEOModo) {
  struct Caso {
    tpSimNao fisica;
    tpSimNaoFacultativo cota;
    int modo;
    const char* esperado;
  };
  // With no disability, a quota of snfNada or snfNao writes nothing. One indicator set to S opens
  // the group, and then the other indicators are written too, as N. A quota of snfSim opens it as
  // well, even with all indicators at N, but in mode 3 the infoCota element itself is left out.
  const Caso casos[] = {
      {tpSimNao::tpNao, tpSimNaoFacultativo::snfNada, 2, ""},
      {tpSimNao::tpNao, tpSimNaoFacultativo::snfNao, 2, ""},
      {tpSimNao::tpSim, tpSimNaoFacultativo::snfNao, 2,
       "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
       "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
       "<infoCota>N</infoCota></infoDeficiencia>"},
      {tpSimNao::tpNao, tpSimNaoFacultativo::snfSim, 3,
       "<infoDeficiencia><defFisica>N</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
       "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap></infoDeficiencia>"},
  };
  for (const Caso& c : casos) {
    TInfoDeficiencia d;
    d.defFisica = c.fisica;
    d.infoCota = c.cota;
    TGeracao g;
    g.grupos.GerarInfoDeficiencia(d, c.modo);
    EXPECT_EQ(g.xml(), c.esperado);
  }
}

TEST(GruposeSocialTrabalhador, DependenteDeAdmissaoEDeBeneficio) {
  TDependenteCollection l;
  TDependenteCollectionItem& d = l.New();
  d.tpDep = tpTpDep::tdep03;
  d.nmDep = "Bia";
  d.dtNascto = EncodeDate(2015, 1, 2);
  // With X the admission text has no sexoDep. The value becomes F before the benefit case, where
  // the element is written.
  d.sexoDep = "X";
  d.descrDep = "filha";
  // depSF is the one flag set here. The others keep the model's defaults, which the expected texts
  // show as S, so a changed default would break this test.
  d.depSF = tpSimNao::tpNao;
  TGeracao adm;
  adm.grupos.GerarDependente(l, false);
  EXPECT_EQ(adm.xml(), "<dependente><tpDep>03</tpDep><nmDep>Bia</nmDep><dtNascto>2015-01-02</dtNascto>"
                       "<depIRRF>S</depIRRF><depSF>N</depSF><incTrab>S</incTrab><descrDep>filha</descrDep></dependente>");
  d.sexoDep = "F";
  TGeracao ben(TVersaoeSocial::veS01_01_00);
  // The benefit form of the same dependant writes sexoDep and incFisMen, and drops depSF, incTrab
  // and descrDep.
  ben.grupos.GerarDependente(l, true);
  EXPECT_EQ(ben.xml(), "<dependente><tpDep>03</tpDep><nmDep>Bia</nmDep><dtNascto>2015-01-02</dtNascto>"
                       "<sexoDep>F</sexoDep><depIRRF>S</depIRRF><incFisMen>S</incFisMen></dependente>");
  // In the 2.5 layout sexoDep must be absent although the model now holds F, so only that absence
  // is checked and not the whole text.
  TGeracao antes(TVersaoeSocial::ve02_05_00);
  antes.grupos.GerarDependente(l, false);
  EXPECT_EQ(antes.xml().find("sexoDep"), std::string::npos);
}

TEST(GruposeSocialContrato, CeletistaSoComSindicato) {
  TInfoCeletista c;
  c.dtAdm = EncodeDate(2024, 2, 1);
  // dtBase is filled with 13 and the expected group has no dtBase element.
  c.dtBase = 13;
  c.FGTS.dtOpcFGTS = EncodeDate(2024, 2, 1);
  c.matAnotJud = "MJ";
  TGeracao sem;
  // The admission date and the FGTS date are already set, yet nothing is written: while
  // cnpjSindCategProf is empty the whole group is left out.
  sem.grupos.GerarInfoCeletista(c);
  EXPECT_EQ(sem.xml(), "");
  c.cnpjSindCategProf = "12345678000199";
  c.aprend.nrInsc = "12345678000199";
  c.aprend.cnpjPrat = "11222333000144";
  TGeracao g;
  g.grupos.GerarInfoCeletista(c);
  EXPECT_EQ(g.xml(), "<infoCeletista><dtAdm>2024-02-01</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>"
                     "<tpRegJor>1</tpRegJor><natAtividade>0</natAtividade><cnpjSindCategProf>12345678000199"
                     "</cnpjSindCategProf><matAnotJud>MJ</matAnotJud><FGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></FGTS>"
                     "<aprend><indAprend>1</indAprend><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc>"
                     "<cnpjPrat>11222333000144</cnpjPrat></aprend></infoCeletista>");
  // The apprentice group is called directly for the older layout. indAprend and cnpjPrat disappear
  // although cnpjPrat is still filled, so the version decides and not the data.
  TGeracao antigo(TVersaoeSocial::veS01_01_00);
  antigo.grupos.GerarAprend(c.aprend);
  EXPECT_EQ(antigo.xml(), "<aprend><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc></aprend>");
}

TEST(GruposeSocialContrato, DuracaoConformeOTipo) {
  struct Caso {
    tpTpContr tipo;
    int modo;
    const char* esperado;
  };
  // Type 4 writes no duracao at all. Type 1 writes only tpContr, type 2 adds the end date and
  // clauAssec, and type 3, here in mode 3, writes the end date and objDet. localTrabalho is
  // written even when it is empty.
  const Caso casos[] = {
      {tpTpContr::tpc4, 2, "<infoContrato><codCateg>101</codCateg><localTrabalho></localTrabalho></infoContrato>"},
      {tpTpContr::tpc1, 2,
       "<infoContrato><codCateg>101</codCateg><duracao><tpContr>1</tpContr></duracao><localTrabalho></localTrabalho>"
       "</infoContrato>"},
      {tpTpContr::tpc2, 2,
       "<infoContrato><codCateg>101</codCateg><duracao><tpContr>2</tpContr><dtTerm>2025-01-31</dtTerm>"
       "<clauAssec>S</clauAssec></duracao><localTrabalho></localTrabalho></infoContrato>"},
      {tpTpContr::tpc3, 3,
       "<infoContrato><codCateg>101</codCateg><duracao><tpContr>3</tpContr><dtTerm>2025-01-31</dtTerm>"
       "<objDet/></duracao><localTrabalho></localTrabalho></infoContrato>"},
  };
  for (const Caso& c : casos) {
    TInfoContrato i;
    i.codCateg = 101;
    i.duracao.tpContr = c.tipo;
    // Type 4 also receives an end date, which shows that its missing duracao follows from the type
    // and not from an empty date.
    if (c.tipo != tpTpContr::tpc1) i.duracao.dtTerm = EncodeDate(2025, 1, 31);
    TGeracao g;
    g.grupos.GerarInfoContrato(i, c.modo, TInfoRegimeTrab{});
    EXPECT_EQ(g.xml(), c.esperado);
    // Type 3 leaves objDet empty: the element is still written as <objDet/>, and the gap is
    // reported by one alert. The other types must raise none.
    EXPECT_EQ(g.alertas().size(), c.tipo == tpTpContr::tpc3 ? 1u : 0u);
  }
}

TEST(GruposeSocialContrato, RemuneracaoHorarioELocaisNoEsquema) {
  TInfoRegimeTrab regime;
  regime.infoCeletista.cnpjSindCategProf = "12345678000199";
  TInfoContrato i;
  i.codCateg = 101;
  // Amounts and hours come out with two decimals: 2500 becomes 2500.00 and 44 becomes 44.00.
  i.remuneracao.vrSalFx = 2500;
  i.remuneracao.undSalFixo = tpUndSalFixo::usfPorMes;
  i.horContratual.qtdHrsSem = 44;
  i.horContratual.tpJornada = tpTpJornada::tj2;
  i.horContratual.dscJorn = "Seg a sex";
  i.horContratual.horNoturno = tpSimNao::tpNao;
  i.localTrabalho.localTrabGeral.nrInsc = "12345678000199";
  i.alvaraJudicial.nrProcJud = "00000000000000000001";
  // Of the two training codes only 1006 reaches the text; 3720 is dropped.
  i.treiCap().New().codTreiCap = 1006;
  i.treiCap().New().codTreiCap = 3720;
  TGeracao g;
  g.grupos.GerarInfoContrato(i, 2, regime);
  // The parts are kept in separate strings because they are used twice: joined for the full
  // comparison and then judged one by one. The joined text also fixes the order, with
  // localTrabalho before horContratual although the model is filled the other way round.
  const std::string remuneracao =
      "<remuneracao><vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>";
  const std::string horario =
      "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
      "<horNoturno>N</horNoturno><dscJorn>Seg a sex</dscJorn></horContratual>";
  const std::string local = "<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc></localTrabGeral>";
  const std::string alvara = "<alvaraJudicial><nrProcJud>00000000000000000001</nrProcJud></alvaraJudicial>";
  EXPECT_EQ(g.xml(), "<infoContrato><codCateg>101</codCateg>" + remuneracao + "<localTrabalho>" + local +
                         "</localTrabalho>" + horario + alvara + "<treiCap><codTreiCap>1006</codTreiCap></treiCap>"
                         "</infoContrato>");
  // Each part is validated as a document of its own, so the schema has to declare each of these
  // elements at its top level. The infoContrato around them is checked by text only.
  for (const std::string& grupo : {remuneracao, horario, local, alvara}) NoEsquema(grupo);
}

TEST(GruposeSocialContrato, ListasDeContratoComLimites) {
  TtreiCapCollection t;
  // 1006, 1207, 3701 and 3719 are kept in the order given, while 3720 and 1000 are dropped. The
  // pair 3719 and 3720 marks an upper edge.
  for (int c : {1006, 1207, 3701, 3719, 3720, 1000}) t.New().codTreiCap = c;
  TGeracao g;
  g.grupos.GerarTreiCap(t);
  EXPECT_EQ(g.xml(), "<treiCap><codTreiCap>1006</codTreiCap></treiCap><treiCap><codTreiCap>1207</codTreiCap></treiCap>"
                     "<treiCap><codTreiCap>3701</codTreiCap></treiCap><treiCap><codTreiCap>3719</codTreiCap></treiCap>");

  TTrabTemporario tt;
  tt.hipLeg = 1;
  tt.justContr = "Pico";
  // Ten entries are one more than the limit of 9. They must all be written, because passing the
  // limit raises an alert and does not cut the list.
  for (int k = 0; k < 10; ++k) tt.ideTrabSubstituido.New().cpfTrabSubst = "12345678909";
  TGeracao s;
  s.grupos.GerarTrabTemporario(tt);
  size_t n = 0;
  // Counts opening tags. The search resumes at p + 1, since starting again at p would find the
  // same tag for ever.
  for (size_t p = s.xml().find("<ideTrabSubstituido>"); p != std::string::npos;
       p = s.xml().find("<ideTrabSubstituido>", p + 1))
    ++n;
  EXPECT_EQ(n, 10u);
  EXPECT_EQ(s.alertas(), std::vector<std::string>{"ideTrabSubstituido|Lista de Trabalhadores Substituido|Número de "
                                                  "ocorrências maior que o máximo permitido - Máximo 9"});
}

TEST(GruposeSocialContrato, VinculoComGruposOpcionais) {
  TVinculo v;
  v.matricula = "M1";
  v.cadIni = tpSimNao::tpNao;
  v.infoContrato.codCateg = 101;
  // Filled before the regime but expected last: the order of the elements belongs to the writer,
  // not to the order of assignment.
  v.afastamento.dtIniAfast = EncodeDate(2024, 3, 1);
  v.afastamento.codMotAfast = tpCodMotAfast::mtv01;
  // Only the statutory part of the regime is filled, so infoRegimeTrab holds infoEstatutario and
  // no infoCeletista. tpProv is not set here and comes out as its default, 1.
  v.infoRegimeTrab.infoEstatutario.dtExercicio = EncodeDate(2020, 1, 2);
  v.infoRegimeTrab.infoEstatutario.indAbonoPerm = tpSimNaoFacultativo::snfSim;
  TGeracao g;
  g.grupos.GerarVinculo(v, 2);
  EXPECT_EQ(g.xml(), "<vinculo><matricula>M1</matricula><tpRegTrab>0</tpRegTrab><tpRegPrev>0</tpRegPrev>"
                     "<cadIni>N</cadIni><infoRegimeTrab><infoEstatutario><tpProv>1</tpProv>"
                     "<dtExercicio>2020-01-02</dtExercicio><indAbonoPerm>S</indAbonoPerm></infoEstatutario>"
                     "</infoRegimeTrab><infoContrato><codCateg>101</codCateg><localTrabalho></localTrabalho>"
                     "</infoContrato><afastamento><dtIniAfast>2024-03-01</dtIniAfast><codMotAfast>01</codMotAfast>"
                     "</afastamento></vinculo>");
}

}  // namespace
}  // namespace vero::documents::esocial
