// The change of a beneficiary's registration: INI text in, signed XML out,
// judged by xmllint against both layouts' schemas and by xmlsec1; the INI
// defaults, the address sections, the dependants by version and the list
// limit as case tables.

#include "documents/esocial/vkesS2405.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2405;

using teste::Entre;

// Exactly 70 characters: shorter names add an alert.
const std::string kNome70 = "Maria Aparecida dos Santos Oliveira Pereira da Silva Souza Lima Costas";

// A rectification, so indRetif=2 comes with a receipt number. The address is given only under
// [exterior], which makes this the foreign-address sample, while kIniMinimo has the Brazilian one.
// The beneficiary's flag key is incFisMen, but the dependant's is incTrab.
const std::string kIniCompleto = R"([evtCdBenefAlt]
Id=ID1061572500000002024070112000000003
Sequencial=3

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000001
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[alteracao]
dtAlteracao=01/07/2024

[dadosBenef]
nmBenefic=)" + kNome70 + R"(
sexo=F
racaCor=2
estCiv=1
incFisMen=N

[exterior]
paisResid=589
dscLograd=Calle Mayor
nrLograd=12
complemento=Piso 2
bairro=Centro
nmCid=Lima
codPostal=15001

[dependente01]
nmDep=Joao
tpDep=01
dtNascto=05/05/1962
cpfDep=98765432100
sexoDep=M
depIRRF=N
incTrab=N
descrDep=Conjuge
)";

// Holds everything up to the change date and stops before [dadosBenef], so that a case can open
// that section and put its own keys first. There is no event section, so Id is left to be
// generated.
const std::string kCabecalho = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[alteracao]
dtAlteracao=01/07/2024
)";

// A case's keys go before these: the first of two equal keys is read.
const std::string kDadosMinimos = R"(
nmBenefic=Jo
sexo=M
)";

// Here the section is called brasil, not enderecoBrasil as in the registration event. The string
// starts with a newline and can be appended straight after a key; whatever follows it must open a
// new section.
const std::string kBrasil = R"(
[brasil]
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308
uf=SP
)";

// Adds the [dadosBenef] header between the two parts; kDadosMinimos starts with the newline that
// ends the header line. It leaves out racaCor, estCiv and incFisMen, so their defaults show.
const std::string kIniMinimo = kCabecalho + "[dadosBenef]" + kDadosMinimos + kBrasil;

// Makes LerIni callable from the tests and takes over the base's constructors, so an event can be
// read from a parsed document and generated without a collection item.
struct TEvtLido : TEvtCdBenefAlt {
  using TEvtCdBenefAlt::LerIni;
  using TEvtCdBenefAlt::TEvtCdBenefAlt;
};

// The owner stands before the list that points to it, so it is built first and destroyed last.
// Each test gets its own pair, so changes to the configuration end with the test.
struct eSocialS2405 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2405Collection lista{&dono};

  // Reads and generates in that order, since GerarXML writes what LerIni stored. A failed
  // generation is recorded but does not stop the test, as an ASSERT could not be used in a
  // function with a return value.
  std::string Gerado(TEvtLido& e, const std::string& ini) {
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    EXPECT_TRUE(e.GerarXML());
    return e.XML();
  }
};

// For v_S_01_02_00 this gives v_S_01_02_00/evtCdBenefAlt-v_S_01_02_00.xsd.
std::string Schema(const char* versao) { return std::string(versao) + "/evtCdBenefAlt-" + versao + ".xsd"; }

TEST_F(eSocialS2405, FullIniGivesSignedEventValidUnderBothLayouts) {
  TS2405CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2405);
  TEvtCdBenefAlt& e = item.EvtCdBenefAlt();
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  // The public-body flag of the employer is left as it was made.
  dono.conf.TipoEmpregador = TEmpregador::teOrgaoPublico;
  // Read while the configuration says public body, so the next check can show that this setting
  // does not reach the event's employer. In the XML below nrInsc is accordingly still shortened to
  // 06157250.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_FALSE(e.ideEmpregador.OrgaoPublico);
  // Put back so that the second event further down is generated for an ordinary legal entity.
  dono.conf.TipoEmpregador = TEmpregador::tePessoaJuridica;
  EXPECT_EQ(&lista.GetItem(0), &item);
  EXPECT_EQ(e.Id, "ID1061572500000002024070112000000003");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // The slice starts at ideEvento, so the Id is checked separately above. The date 01/07/2024
  // becomes 2024-07-01, the [exterior] section ends up inside endereco, and the dependant's
  // incTrab=N comes out as incFisMen N.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtCdBenefAlt>"),
            "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo><tpAmb>2</tpAmb>"
            "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
            "<nrInsc>06157250</nrInsc></ideEmpregador><ideBenef><cpfBenef>12345678909</cpfBenef></ideBenef>"
            "<alteracao><dtAlteracao>2024-07-01</dtAlteracao><dadosBenef><nmBenefic>" + kNome70 + "</nmBenefic>"
            "<sexo>F</sexo><racaCor>2</racaCor><estCiv>1</estCiv><incFisMen>N</incFisMen><endereco><exterior>"
            "<paisResid>589</paisResid><dscLograd>Calle Mayor</dscLograd><nrLograd>12</nrLograd>"
            "<complemento>Piso 2</complemento><bairro>Centro</bairro><nmCid>Lima</nmCid><codPostal>15001</codPostal>"
            "</exterior></endereco><dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto>"
            "<cpfDep>98765432100</cpfDep><sexoDep>M</sexoDep><depIRRF>N</depIRRF><incFisMen>N</incFisMen>"
            "<descrDep>Conjuge</descrDep></dependente></dadosBenef></alteracao></evtCdBenefAlt>");
  // The signed text is judged, not the plain XML; an empty string means that nothing was found.
  // The version is still the one the test owner started with.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenefAlt", Schema("v_S_01_03_00")), "");

  // Changed before the new event is made, so that its namespace, checked below, and its contents
  // belong to the older layout. The same INI has to be valid there as well.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtCdBenefAlt& v12 = lista.New().EvtCdBenefAlt();
  ASSERT_TRUE(v12.LerArqIni(kIniCompleto));
  EXPECT_NE(v12.XMLAssinado.find("http://www.esocial.gov.br/schema/evt/evtCdBenefAlt/v_S_01_02_00"),
            std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtCdBenefAlt", Schema("v_S_01_02_00")), "");
}

TEST_F(eSocialS2405, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s2405-ini");
  // The same content as kIniMinimo, but handed over as a file path, which LerArqIni must accept
  // just as it accepts INI text.
  const std::string arquivo = pasta.Write("s2405.ini", kIniMinimo);
  TEvtCdBenefAlt& e = lista.New().EvtCdBenefAlt();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  EXPECT_EQ(e.Id.size(), 36u);
  // racaCor 1 and incFisMen yes when their keys are missing.
  EXPECT_EQ(Entre(e.XML(), "<dadosBenef>", "</dadosBenef>"),
            "<dadosBenef><nmBenefic>Jo</nmBenefic><sexo>M</sexo><racaCor>1</racaCor><incFisMen>S</incFisMen>"
            "<endereco><brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep>"
            "<codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco></dadosBenef>");
  const auto& alertas = e.Gerador().ListaDeAlertas();
  // The single alert comes from the name Jo, which is below the minimum of 70 characters. The
  // defaults for the missing keys must not add any. The ASSERT guards the access to entry 0 on the
  // next line.
  ASSERT_EQ(alertas.Count(), 1) << alertas.Text();
  EXPECT_NE(alertas.Strings(0).find("Tamanho menor que o mínimo permitido"), std::string::npos) << alertas.Text();
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenefAlt", Schema("v_S_01_03_00")), "");
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtCdBenefAlt& v12 = lista.New().EvtCdBenefAlt();
  ASSERT_TRUE(v12.LerArqIni(kIniMinimo));
  EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtCdBenefAlt", Schema("v_S_01_02_00")), "");
}

TEST_F(eSocialS2405, IniDefaultsAndFlags) {
  // A required integer is padded to its minimum even when 0.
  const std::string vazio = "<brasil><dscLograd/><nrLograd/><cep/><codMunic>0000000</codMunic><uf/></brasil>";
  // For incFisMen the rows separate three situations that are easily mixed up: a missing key gives
  // S, an empty value gives N and an unknown one such as X gives S. The address rows show that
  // country 105 selects the Brazilian group even when only [exterior] was given, and that its
  // street, Calle, is then not written.
  struct {
    const char* caso;
    std::string dados;   // keys of dadosBenef before the minimal ones
    std::string secoes;  // address and other sections
    std::string esperado;  // dadosBenef after sexo, up to endereco
    std::string endereco;  // inside endereco
  } casos[] = {
      {"incFisMen N", "incFisMen=N\n", kBrasil, "<racaCor>1</racaCor><incFisMen>N</incFisMen>", ""},
      {"incFisMen empty is no", "incFisMen=\n", kBrasil, "<racaCor>1</racaCor><incFisMen>N</incFisMen>", ""},
      {"incFisMen unknown is yes", "incFisMen=X\n", kBrasil, "<racaCor>1</racaCor><incFisMen>S</incFisMen>", ""},
      {"racaCor 0 is written", "racaCor=0\n", kBrasil, "<racaCor>0</racaCor><incFisMen>S</incFisMen>", ""},
      {"estCiv 6 is not written", "estCiv=6\n", kBrasil, "<racaCor>1</racaCor><incFisMen>S</incFisMen>", ""},
      {"estCiv 3 is written", "estCiv=3\n", kBrasil,
       "<racaCor>1</racaCor><estCiv>3</estCiv><incFisMen>S</incFisMen>", ""},
      {"country 105 writes the Brazilian address", "",
       kBrasil + "[exterior]\npaisResid=105\ndscLograd=Calle\nnrLograd=2\nnmCid=Lima\n",
       "<racaCor>1</racaCor><incFisMen>S</incFisMen>",
       "<brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
       "<uf>SP</uf></brasil>"},
      {"country 105 without brasil: empty fields", "", "[exterior]\npaisResid=105\ndscLograd=Calle\n",
       "<racaCor>1</racaCor><incFisMen>S</incFisMen>", vazio},
      {"brasil with an empty dscLograd is skipped whole", "",
       "[brasil]\ndscLograd=\nnrLograd=1\ncep=01001000\ncodMunic=3550308\nuf=SP\n",
       "<racaCor>1</racaCor><incFisMen>S</incFisMen>", vazio},
      {"exterior with an empty paisResid is skipped", "", kBrasil + "[exterior]\npaisResid=\ndscLograd=Calle\n",
       "<racaCor>1</racaCor><incFisMen>S</incFisMen>",
       "<brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
       "<uf>SP</uf></brasil>"},
  };
  for (const auto& c : casos) {
    TEvtLido e(&dono);
    // The row's keys stand before kDadosMinimos so that they would win over an equal key there.
    // The sections come last, because each of them ends the one before it.
    const std::string xml = Gerado(e, kCabecalho + "[dadosBenef]\n" + c.dados + kDadosMinimos + c.secoes);
    // Every row has sexo M, so the slice can start at its closing tag. Both markers are part of
    // what Entre returns and are therefore added to the expected text.
    EXPECT_EQ(Entre(xml, "</sexo>", "<endereco>"), "</sexo>" + c.esperado + "<endereco>") << c.caso;
    // Rows about flags leave endereco empty and skip this comparison; the address rows compare the
    // whole group. With an empty dscLograd, even the cep 01001000 given in the INI must be missing
    // from it.
    if (!c.endereco.empty()) {
      EXPECT_EQ(Entre(xml, "<endereco>", "</endereco>"), "<endereco>" + c.endereco + "</endereco>") << c.caso;
    }
  }
}

TEST_F(eSocialS2405, ChangeDateReadAsText) {
  // A missing key, a 0 and an empty value all count as no date: reading succeeds, an empty element
  // is written and an alert is added. Text that is not a date behaves differently and raises, as
  // the next test shows.
  struct {
    const char* caso;
    std::string chave;
  } casos[] = {{"missing", ""}, {"zero", "dtAlteracao=0\n"}, {"empty", "dtAlteracao=\n"}};
  for (const auto& c : casos) {
    TEvtLido e(&dono);
    // The header is spelt out here because kCabecalho already contains a valid dtAlteracao. The
    // case's key has to land directly below [alteracao].
    const std::string xml = Gerado(e, "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[ideBenef]\n"
                                      "cpfBenef=12345678909\n[alteracao]\n" + c.chave + "[dadosBenef]" + kDadosMinimos +
                                          kBrasil);
    EXPECT_EQ(Entre(xml, "<alteracao>", "<dadosBenef>"), "<alteracao><dtAlteracao/><dadosBenef>") << c.caso;
    // Searched for in the whole text instead of counted, since the short name adds an alert of its
    // own.
    EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find("dtAlteracao: Nenhum valor informado"), std::string::npos)
        << c.caso << e.Gerador().ListaDeAlertas().Text();
  }
}

TEST_F(eSocialS2405, UnreadableDatesRaiseAndNothingIsGenerated) {
  // The first row has a well-formed date that does not exist, 31 February; the second has a word
  // in a dependant's section. The message must name the key, the section and the rejected text, so
  // changing its wording breaks this test.
  struct {
    std::string ini;
    std::string erro;
  } falhas[] = {
      {"[ideEvento]\nverProc=1\n[ideBenef]\ncpfBenef=12345678909\n[alteracao]\ndtAlteracao=31/02/2024\n",
       "Erro ao ler a chave dtAlteracao da seção alteracao: esperada uma data. Conteúdo inválido = 31/02/2024"},
      {kIniMinimo + "[dependente01]\nnmDep=Ana\ndtNascto=ontem\n",
       "Erro ao ler a chave dtNascto da seção dependente01: esperada uma data. Conteúdo inválido = ontem"},
  };
  for (const auto& f : falhas) {
    TEvtCdBenefAlt& e = lista.New().EvtCdBenefAlt();
    try {
      e.LerArqIni(f.ini);
      // Reached only when no exception was thrown. It records a failure without leaving the test,
      // so the checks after the catch block still run.
      ADD_FAILURE() << "read " << f.ini;
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), f.erro);
    }
    // The keys before the failure keep what they read.
    EXPECT_EQ(e.ideBenef.cpfBenef, "12345678909");
    // The exception leaves LerArqIni before anything is generated, so the XML stays empty although
    // the event is already partly filled.
    EXPECT_EQ(e.XML(), "");
  }
}

TEST_F(eSocialS2405, DependantsByVersionAndTheirFlags) {
  // The first dependant has neither flag key, so its defaults show; the second has an empty
  // depIRRF and incTrab=N. Section 04 follows a gap and must not be read.
  const std::string dependentes = R"(
[dependente01]
nmDep=Joao
tpDep=01
dtNascto=05/05/1962
sexoDep=M
descrDep=Conjuge
[dependente02]
nmDep=Ana
tpDep=03
dtNascto=07/07/2010
sexoDep=F
depIRRF=
incTrab=N
[dependente04]
nmDep=nunca
)";
  // Missing flags are written as S here, the opposite of the registration event, where they are N.
  // The version rules are the same: sexoDep is absent from ve02_05_00 and written from
  // veS01_00_00, descrDep from veS01_02_00.
  struct {
    TVersaoeSocial versao;
    std::string primeiro;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><depIRRF>S</depIRRF>"
       "<incFisMen>S</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_00_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>S</depIRRF><incFisMen>S</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_01_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>S</depIRRF><incFisMen>S</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_02_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>S</depIRRF><incFisMen>S</incFisMen><descrDep>Conjuge</descrDep></dependente>"},
      {TVersaoeSocial::veS01_03_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>S</depIRRF><incFisMen>S</incFisMen><descrDep>Conjuge</descrDep></dependente>"},
  };
  for (const auto& c : casos) {
    // Must precede generation, because the version decides which of the dependant's elements are
    // written.
    dono.conf.VersaoDF = c.versao;
    TEvtLido e(&dono);
    const std::string xml = Gerado(e, kIniMinimo + dependentes);
    // 01 and 02 only: the gap at 03 ends the list.
    EXPECT_EQ(teste::Ocorrencias(xml, "<dependente>"), 2u) << static_cast<int>(c.versao);
    EXPECT_EQ(Entre(xml, "<dependente>", "</dependente>"), c.primeiro) << static_cast<int>(c.versao);
    // depIRRF empty is no; incTrab is written under incFisMen; no depSF.
    EXPECT_NE(Entre(xml, "<nmDep>Ana", "</dependente>").find("<depIRRF>N</depIRRF><incFisMen>N</incFisMen>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("depSF"), std::string::npos);
    // The INI key's name must not leak into the XML as a tag; its value appears only under
    // incFisMen.
    EXPECT_EQ(xml.find("incTrab"), std::string::npos);
  }
}

using eSocialS2405Descricao = teste::TTesteTabela<TS2405Collection, teste::TDonoComDescricao>;

TEST_F(eSocialS2405Descricao, MoreThan99DependantsAreWrittenWithOneAlert) {
  // 99 is the last count without an alert and 100 the first with one. The second row also shows
  // that the surplus dependant is kept in the XML.
  struct {
    int itens;
    int alertas;
  } casos[] = {{99, 0}, {100, 1}};
  for (const auto& c : casos) {
    TEvtCdBenefAlt& e = lista.New().EvtCdBenefAlt();
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.verProc = "1";
    e.ideBenef.cpfBenef = "12345678909";
    // Needed for the alert count: without a change date the event would add an alert of its own
    // and the row with 99 dependants would no longer expect 0.
    e.alteracao.dtAlteracao = vero::rtl::EncodeDate(2024, 7, 1);
    TDadosBenef& d = e.alteracao.dadosBenef;
    d.nmBenefic = kNome70;
    d.sexo = "M";
    d.racaCor = 1;
    d.endereco.brasil.dscLograd = "Rua A";
    d.endereco.brasil.nrLograd = "1";
    d.endereco.brasil.cep = "01001000";
    d.endereco.brasil.codMunic = 3550308;
    d.endereco.brasil.uf = "SP";
    // Only the name and the birth date are set. That is enough for each dependant to be written
    // without an alert, so the alert in the second row comes from the number of entries alone.
    for (int i = 0; i < c.itens; ++i) {
      TDependenteCollectionItem& p = d.dependente.New();
      p.nmDep = "Filho";
      p.dtNascto = vero::rtl::EncodeDate(2010, 1, 1);
    }
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<dependente>"), static_cast<size_t>(c.itens));
    const auto& alertas = e.Gerador().ListaDeAlertas();
    ASSERT_EQ(alertas.Count(), c.alertas) << alertas.Text();
    // The text is compared only in the row that expects an alert, as the list is empty in the
    // other.
    if (c.alertas == 1) {
      EXPECT_EQ(alertas.Strings(0),
                "dependente|Lista de Dependentes|Número de ocorrências maior que o máximo permitido - Máximo 99");
    }
  }
}

// The walker's view: tags, order and occurrences of both layouts.
TEST_F(eSocialS2405, WrittenElementsFollowTheSchemas) {
  for (const char* versao : {"v_S_01_02_00", "v_S_01_03_00"}) {
    // Chooses the version that matches the schema's name, so that each layout's XML is compared
    // with its own schema.
    dono.conf.VersaoDF = std::string(versao) == "v_S_01_02_00" ? TVersaoeSocial::veS01_02_00
                                                                : TVersaoeSocial::veS01_03_00;
    // Together the two texts cover both forms of the address, exterior in the full INI and brasil
    // in the minimal one, and a list with one dependant as well as an empty one.
    for (const std::string& ini : {kIniCompleto, kIniMinimo}) {
      TEvtLido e(&dono);
      EXPECT_EQ(teste::CompararComSchema(Gerado(e, ini), Schema(versao), "evtCdBenefAlt"), "") << versao;
    }
  }
}

}  // namespace
