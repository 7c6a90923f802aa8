// The work-environment table event: INI text in, signed XML out, its groups
// compared with the layout's texts and its signature judged by xmlsec1; the
// operations as a case table; and the event's XML read back into the model.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1060.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1060;

using teste::Entre;

// The keys tpInsc and nrInsc occur in two sections with different values, 1 and 4, so a reader
// that mixed up the employer's registration and the environment's would be noticed. The operation
// is an alteration because that is the one for which novaValidade is read.
const char* const kIniCompleto = R"([evtTabAmbiente]
Id=ID1061572500000002024010112000000003
Sequencial=3
ModoLancamento=alteracao

[ideEvento]
procEmi=2
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideAmbiente]
codAmb=AMB-01
iniValid=2024-01
fimValid=2024-12

[dadosAmbiente]
nmAmb=Galpao de pintura
dscAmb=Cabine de pintura com exaustao & filtros
localAmb=2
tpInsc=4
nrInsc=123456789012
codLotacao=LOT-7

[novaValidade]
iniValid=2025-01
fimValid=2025-06
)";

// Keeps only the two texts of the environment; the location, the registration type, its number and
// codLotacao are all absent.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideAmbiente]
codAmb=A1
iniValid=2024-01

[dadosAmbiente]
nmAmb=Escritorio
dscAmb=Sala administrativa
)";

// The layout has no schema of this event: LerArqIni signs it and then
// fails on the schema lookup. The signed text stays with the event.
void LerSemSchema(TEvtTabAmbiente& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

// Judges the signed text for the event element named here and is also handed to the operations
// table.
const teste::TJuiz Julgar{"evtTabAmbiente"};

// A hand-written event: the ideEvento group (may be empty) and the content
// of infoAmbiente.
std::string EventoEscrito(const std::string& ideEvento, const std::string& info) {
  // The arguments are pasted in without escaping, so callers must pass well-formed XML. The
  // employer is a type 2 registration with eleven digits, unlike the one in the INI texts, so a
  // value left over from elsewhere would not match.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
         "xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabAmbiente/v_S_01_03_00\">"
         "<evtTabAmbiente Id=\"ID1061572500000002024050110300000001\">" +
         ideEvento + "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678901</nrInsc></ideEmpregador><infoAmbiente>" +
         info + "</infoAmbiente></evtTabAmbiente></eSocial>";
}

// Derives from the shared fixture instead of being an alias for it as in the other table tests,
// because the reading tests need a helper with access to the list.
struct eSocialS1060 : teste::TTesteTabela<TS1060Collection> {
  // Signed the way a loaded event arrives, then read back.
  TEvtTabAmbiente& Carregado(const std::string& xml) {
    // Steps in a fixed order: the text is signed first, then stored in the event, and only then
    // parsed, since LerXML takes no argument and works on what SetXML stored.
    TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
    e.SetXML(e.Assinar(xml, "evtTabAmbiente"));
    // Uses EXPECT and not ASSERT: a failing ASSERT does a bare return, which does not compile in a
    // function that returns a reference.
    EXPECT_NE(e.XML().find("<Signature"), std::string::npos);
    EXPECT_TRUE(e.LerXML());
    return e;
  }
};

TEST_F(eSocialS1060, FullIniGivesSignedEvent) {
  // Returns the event by reference, so that reading fills the list's own item.
  TEvtTabAmbiente& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1060, [](auto& i) -> auto& { return i.EvtTabAmbiente(); });
  LerSemSchema(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000003");
  EXPECT_EQ(Entre(e.XML(), "<eSocial ", ">"),
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabAmbiente/v_S_01_03_00\">");
  // The number under ideEmpregador is cut to the eight-digit root, while the one under
  // dadosAmbiente, checked next, keeps all twelve digits.
  EXPECT_EQ(Entre(e.XML(), "<evtTabAmbiente ", "</ideEmpregador>"),
            "<evtTabAmbiente Id=\"ID1061572500000002024010112000000003\"><ideEvento><tpAmb>2</tpAmb>"
            "<procEmi>2</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // The same element names, iniValid and fimValid, appear under ideAmbiente and under
  // novaValidade; comparing the whole stretch shows that each pair of months went into its own
  // group.
  EXPECT_EQ(Entre(e.XML(), "<infoAmbiente>", "</evtTabAmbiente>"),
            "<infoAmbiente><alteracao><ideAmbiente><codAmb>AMB-01</codAmb><iniValid>2024-01</iniValid>"
            "<fimValid>2024-12</fimValid></ideAmbiente><dadosAmbiente><nmAmb>Galpao de pintura</nmAmb>"
            "<dscAmb>Cabine de pintura com exaustao &amp; filtros</dscAmb><localAmb>2</localAmb><tpInsc>4</tpInsc>"
            "<nrInsc>123456789012</nrInsc><codLotacao>LOT-7</codLotacao></dadosAmbiente><novaValidade>"
            "<iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao></infoAmbiente>"
            "</evtTabAmbiente>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1060, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1060", kIniMinimo);
  TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
  // Asked before reading, which shows that a new event has no data group and that the one written
  // below comes from the INI.
  EXPECT_FALSE(e.infoAmbiente.dadosAmbienteInst());
  LerSemSchema(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // Type 1 and the root 06157250 padded with six zeros make up the predictable part of a generated
  // Id; the remainder is not compared.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // Without their keys the location and the registration type are "1";
  // empty optional texts are left out.
  EXPECT_EQ(Entre(e.XML(), "<infoAmbiente>", "</infoAmbiente>"),
            "<infoAmbiente><inclusao><ideAmbiente><codAmb>A1</codAmb><iniValid>2024-01</iniValid></ideAmbiente>"
            "<dadosAmbiente><nmAmb>Escritorio</nmAmb><dscAmb>Sala administrativa</dscAmb><localAmb>1</localAmb>"
            "<tpInsc>1</tpInsc></dadosAmbiente></inclusao></infoAmbiente>");
  // An event filled mostly by defaults must still be signed and accepted by the judge.
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1060, OperationsShapeTheInformationGroup) {
  // Shared by all rows and complete in its data, so an exclusion that wrote or read too much would
  // show in the XML or in the model.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideAmbiente]\ncodAmb=A1\niniValid=2024-01\nfimValid=2024-12\n"
      "[dadosAmbiente]\nnmAmb=N\ndscAmb=D\nlocalAmb=3\ntpInsc=9\ncodLotacao=L1\n";
  const std::string ide =
      "<ideAmbiente><codAmb>A1</codAmb><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideAmbiente>";
  // A registration type outside its codes is the first one.
  const std::string dados =
      "<dadosAmbiente><nmAmb>N</nmAmb><dscAmb>D</dscAmb><localAmb>3</localAmb><tpInsc>1</tpInsc>"
      "<codLotacao>L1</codLotacao></dadosAmbiente>";
  // Expected texts include the infoAmbiente tags, in line with the true passed to
  // ConferirOperacoes below. The last row shows that an operation word the reader does not know is
  // treated as an inclusion.
  const teste::TCasoOperacaoAlerta casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n",
       "<infoAmbiente><inclusao>" + ide + dados + "</inclusao></infoAmbiente>", ""},
      {"alteracao", "[novaValidade]\niniValid=2025-01\n",
       "<infoAmbiente><alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid></novaValidade></alteracao></infoAmbiente>",
       ""},
      // The new validity exists after an alteration and is written even
      // without its start month.
      {"alteracao", "",
       "<infoAmbiente><alteracao>" + ide + dados +
           "<novaValidade><iniValid></iniValid></novaValidade></alteracao></infoAmbiente>",
       "iniValid: Nenhum valor informado"},
      {"exclusao", "[novaValidade]\niniValid=2025-01\n",
       "<infoAmbiente><exclusao>" + ide + "</exclusao></infoAmbiente>", ""},
      {"qualquer", "", "<infoAmbiente><inclusao>" + ide + dados + "</inclusao></infoAmbiente>", ""},
  };
  // Each call of the factory adds another event to the list, so groups created for one row are not
  // present in the next.
  teste::ConferirOperacoes(casos, {"EvtTabAmbiente", comum, "infoAmbiente", true},
                           [&]() -> auto& { return lista.New().EvtTabAmbiente(); }, LerSemSchema, Julgar,
                           [](const TEvtTabAmbiente& e, const auto& c) {
                             // Copied into a std::string so that the comparisons below look at the
                             // characters and not at pointers.
                             const std::string modo = c.modo;
                             EXPECT_EQ(e.infoAmbiente.dadosAmbienteInst(), modo != "exclusao") << c.modo;
                             // Only an alteration creates the new validity. For the inclusion and
                             // the exclusion the INI does contain the section, and it must be
                             // ignored.
                             EXPECT_EQ(e.infoAmbiente.novaValidadeInst(), modo == "alteracao") << c.modo;
                           });
}

// Shows that too long a text is reported but never shortened: the XML carries it to the last
// character.
TEST_F(eSocialS1060, LongDescriptionIsWrittenWholeWithAnAlert) {
  TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.infoAmbiente.ideAmbiente.codAmb = "A1";
  e.infoAmbiente.ideAmbiente.iniValid = "2024-01";
  e.infoAmbiente.dadosAmbiente().nmAmb = "N";
  // 7999 + 2 = 8001 characters. The ending differs from the filler, so a cut of even one character
  // at the end would be visible in the comparison.
  const std::string longa = std::string(7999, 'x') + "yz";
  e.infoAmbiente.dadosAmbiente().dscAmb = longa;
  // An assertion, because without generated XML the checks that follow would have nothing to look
  // at. The alert does not make GerarXML return false.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<dscAmb>", "</dscAmb>"), "<dscAmb>" + longa + "</dscAmb>");
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  // Only the first 200 characters go into the failure output, since the alert may quote the whole
  // value.
  EXPECT_NE(alertas.find("dscAmb: Tamanho maior que o máximo permitido"), std::string::npos) << alertas.substr(0, 200);
  // Exactly one alert: the optional texts left empty in the model, such as nrInsc and codLotacao,
  // raise none.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 1);
}

// Round trip: INI to signed XML in one event, that XML into the model of a second, and from there
// to XML again. A field lost on either way makes the two texts differ.
TEST_F(eSocialS1060, SignedEventReadsBackAndRegeneratesEqual) {
  TEvtTabAmbiente& origem = lista.New().EvtTabAmbiente();
  LerSemSchema(origem, kIniCompleto);

  // A second, empty event, so whatever it holds later must have come from the XML. The reference
  // to the first is used again at the end, so list items must stay where they are when the list
  // grows.
  TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
  e.SetXML(origem.XMLAssinado);
  ASSERT_TRUE(e.LerXML());
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000003");
  // The XML has no field for the operation; it is recognised by the name of the group, here
  // alteracao.
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlAlteracao);
  // The codes are mapped back to enumeration values: procEmi 2 here, and further down localAmb 2
  // and tpInsc 4.
  EXPECT_EQ(e.ideEvento.procEmi, tpProcEmi::peAplicGovSimplPessoaFisica);
  EXPECT_EQ(e.ideEvento.verProc, "Vero 1.0");
  EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCNPJ);
  // The written number is the CNPJ root.
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
  const TIdeAmbiente& ide = e.infoAmbiente.ideAmbiente;
  EXPECT_EQ(ide.codAmb, "AMB-01");
  EXPECT_EQ(ide.iniValid, "2024-01");
  EXPECT_EQ(ide.fimValid, "2024-12");
  // Has to come before the call to dadosAmbiente: the accessor creates the group when there is
  // none, and a later check would then pass in any case.
  ASSERT_TRUE(e.infoAmbiente.dadosAmbienteInst());
  const TDadosAmbiente& d = e.infoAmbiente.dadosAmbiente();
  EXPECT_EQ(d.nmAmb, "Galpao de pintura");
  // The escaped ampersand of the XML is a plain one again in the model.
  EXPECT_EQ(d.dscAmb, "Cabine de pintura com exaustao & filtros");
  EXPECT_EQ(d.localAmb, tpLocalAmb::lamb2);
  EXPECT_EQ(d.tpInsc, tpTpInsc::tiCNO);
  EXPECT_EQ(d.nrInsc, "123456789012");
  EXPECT_EQ(d.codLotacao, "LOT-7");
  // Asserted first for the same reason as the data group, so that the months below come from a
  // group the reader made.
  ASSERT_TRUE(e.infoAmbiente.novaValidadeInst());
  EXPECT_EQ(e.infoAmbiente.novaValidade().iniValid, "2025-01");
  EXPECT_EQ(e.infoAmbiente.novaValidade().fimValid, "2025-06");

  // The employer number is now eight digits long and must pass through the shortening unchanged
  // for the texts to be equal.
  ASSERT_TRUE(e.GerarXML());
  // The comparison begins at ideEvento and ends before the signature; the Id has been checked on
  // its own above.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoAmbiente>"),
            Entre(origem.XML(), "<ideEvento>", "</infoAmbiente>"));
}

// Takes hand-written XML, so reading is tested apart from the writer, including an alteration
// without a new validity, which the writer itself does not produce.
TEST_F(eSocialS1060, ReadingFollowsTheOperationGroups) {
  const std::string ideEvento = "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>2.0</verProc></ideEvento>";
  const std::string ide =
      "<ideAmbiente><codAmb>Z9</codAmb><iniValid>2023-03</iniValid><fimValid>2023-09</fimValid></ideAmbiente>";
  // Has location 3, which is not the first code, so that a value actually read can be told from a
  // fallback.
  const std::string dados = "<dadosAmbiente><nmAmb>N</nmAmb><dscAmb>D</dscAmb><localAmb>3</localAmb></dadosAmbiente>";
  // The last two columns say which groups must exist after reading. They are separate from the
  // operation, because an alteration has a new validity only if the XML contains one.
  struct {
    const char* caso;
    std::string info;
    tpModoLancamento modo;
    bool comDados;
    bool comNova;
  } casos[] = {
      {"inclusao", "<inclusao>" + ide + dados + "</inclusao>", tpModoLancamento::mlInclusao, true, false},
      {"exclusao", "<exclusao>" + ide + "</exclusao>", tpModoLancamento::mlExclusao, false, false},
      {"alteracao", "<alteracao>" + ide + dados + "</alteracao>", tpModoLancamento::mlAlteracao, true, false},
      {"alteracao nova",
       "<alteracao>" + ide + dados + "<novaValidade><iniValid>2024-02</iniValid></novaValidade></alteracao>",
       tpModoLancamento::mlAlteracao, true, true},
  };
  for (const auto& c : casos) {
    // Loads each case into an event of its own; a group created by an earlier case would otherwise
    // falsify the checks for existence.
    TEvtTabAmbiente& e = Carregado(EventoEscrito(ideEvento, c.info));
    EXPECT_EQ(e.ModoLancamento, c.modo) << c.caso;
    EXPECT_EQ(e.ideEvento.verProc, "2.0") << c.caso;
    // Type 2 in the XML becomes tiCPF, and the eleven digits are read whole.
    EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCPF) << c.caso;
    EXPECT_EQ(e.ideEmpregador.nrInsc, "12345678901") << c.caso;
    EXPECT_EQ(e.infoAmbiente.ideAmbiente.codAmb, "Z9") << c.caso;
    EXPECT_EQ(e.infoAmbiente.ideAmbiente.iniValid, "2023-03") << c.caso;
    // The fourth case has a second iniValid further down; the months of the identification must
    // not be overwritten by it.
    EXPECT_EQ(e.infoAmbiente.ideAmbiente.fimValid, "2023-09") << c.caso;
    EXPECT_EQ(e.infoAmbiente.dadosAmbienteInst(), c.comDados) << c.caso;
    // The location is looked at only where data is expected, so an exclusion does not get a data
    // group merely through the check.
    if (c.comDados) {
      EXPECT_EQ(e.infoAmbiente.dadosAmbiente().localAmb, tpLocalAmb::lamb3) << c.caso;
    }
    // An ASSERT, which on failure ends the whole test and not just this case, because the
    // following lines call the accessor of the group.
    ASSERT_EQ(e.infoAmbiente.novaValidadeInst(), c.comNova) << c.caso;
    // The new validity's months, not the identification's.
    if (c.comNova) {
      EXPECT_EQ(e.infoAmbiente.novaValidade().iniValid, "2024-02") << c.caso;
      // The new validity in the XML has no fimValid, but the identification before it has 2023-09.
      // An empty result shows that the search stayed inside its own group.
      EXPECT_EQ(e.infoAmbiente.novaValidade().fimValid, "") << c.caso;
    }
  }
}

// Separates two situations: an absent group leaves the model as it was, whereas an absent element
// in a group that is present empties its field.
TEST_F(eSocialS1060, MissingGroupsKeepTheModelAndUnknownCodesTakeTheFirst) {
  TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
  // Values that differ from the defaults are set beforehand, so that what reading keeps can be
  // told from what it overwrites. Exclusion, for instance, must give way to inclusion.
  e.ModoLancamento = tpModoLancamento::mlExclusao;
  e.ideEvento.procEmi = tpProcEmi::peAplicGovSimplPessoaFisica;
  e.ideEvento.verProc = "antes";
  // Creates the data group before reading; the old texts in it must not survive, since the XML
  // does bring a dadosAmbiente.
  e.infoAmbiente.dadosAmbiente().nrInsc = "antes";
  e.infoAmbiente.dadosAmbiente().codLotacao = "antes";
  // Neither 7 as location nor 9 as registration type is a known code; they are expected to become
  // lamb1 and tiCNPJ without making LerXML fail.
  const std::string dados =
      "<dadosAmbiente><nmAmb>N</nmAmb><dscAmb>D</dscAmb><localAmb>7</localAmb><tpInsc>9</tpInsc>"
      "</dadosAmbiente>";
  // No ideEvento and no operation group: the event's ideEvento stays, the
  // operation falls back to inclusion, absent elements read as empty.
  e.SetXML(e.Assinar(EventoEscrito("", "<ideAmbiente><codAmb>C</codAmb></ideAmbiente>" + dados), "evtTabAmbiente"));
  ASSERT_TRUE(e.LerXML());
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  EXPECT_EQ(e.ideEvento.procEmi, tpProcEmi::peAplicGovSimplPessoaFisica);
  EXPECT_EQ(e.ideEvento.verProc, "antes");
  // Found directly under infoAmbiente, so the identification is read even when no operation group
  // surrounds it.
  EXPECT_EQ(e.infoAmbiente.ideAmbiente.codAmb, "C");
  EXPECT_EQ(e.infoAmbiente.ideAmbiente.iniValid, "");
  const TDadosAmbiente& d = e.infoAmbiente.dadosAmbiente();
  EXPECT_EQ(d.localAmb, tpLocalAmb::lamb1);
  EXPECT_EQ(d.tpInsc, tpTpInsc::tiCNPJ);
  // Was "antes" before reading and has no element in the XML, so it is emptied, in contrast to
  // verProc above, whose whole group was absent.
  EXPECT_EQ(d.nrInsc, "");
  EXPECT_EQ(d.codLotacao, "");
}

// A path that does not exist must give the reader's own message with the path in it, not the
// schema error that the other readings in these tests expect.
TEST_F(eSocialS1060, IniErrorsPassThrough) {
  TEvtTabAmbiente& e = lista.New().EvtTabAmbiente();
  teste::ConferirIniAusente(e, "/nao/existe/s1060.ini", "Arquivo: /nao/existe/s1060.ini não encontrado.");
  // The failure comes before anything is generated, so the event's text is still empty.
  EXPECT_EQ(e.XML(), "");
}

}  // namespace
