// R-3010 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the writer's formats and
// conditions, the list limits and the reader's numbered sections.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR3010.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Kept as a path and not as text because the last test hands the path itself to Ler, which takes
// either form.
const std::string kFixture = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r3010.ini";

// Reads the file again on each call, so every test edits a copy of its own.
std::string Fixture() { return vero::testsupport::ReadWholeFile(kFixture); }

using teste::Trocar;

// Pads to two digits for section names: 7 gives "07" and 42 gives "42". A number of three digits
// would come out unpadded at its full width.
std::string Dois(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

using ReinfR3010 = teste::TEventoTeste<r3010::TR3010Collection, &r3010::TR3010CollectionItem::evtEspDesportivo>;

// Each layout is paired with its own schema file, and the version is set before Ler because the
// XML is built for the layout in force at that moment.
TEST_F(ReinfR3010, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtEspDesportivo-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtEspDesportivo-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtEspDesportivo-v1_05_01.xsd"}};
  for (const auto& l : layouts) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r3010::TevtEspDesportivo& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtEspDesportivo", l.schema), "") << l.schema;
    // The generated Id has a fixed length of 36 characters, whatever the layout.
    EXPECT_EQ(e.Id.size(), 36u);
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtEspDesportivo); }), "") << l.schema;
    // The alert list is checked apart from the schema, since an alert does not stop the XML from
    // being written.
    EXPECT_EQ(Alertas(e), "") << l.schema;
  }
}

TEST_F(ReinfR3010, WritesTheGroupsInOrderWithTheirFormats) {
  r3010::TevtEspDesportivo& e = Ler(Fixture());
  // This event is dated by a full day, dtApuracao, instead of a month. The INI's 15/03/2024 comes
  // out as 2024-03-15.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
            "<ideEvento><indRetif>1</indRetif><dtApuracao>2024-03-15</dtApuracao><tpAmb>2</tpAmb>"
            "<procEmi>1</procEmi><verProc>VeroRevaruz 1.0</verProc></ideEvento>");
  // codMunic padded to 7; qtdePagantes 0 written; vlrCP 0 as 0,00;
  // vlrCPSuspTotal 0 left out.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideContri>", "</ideContri>"),
            "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc><ideEstab><tpInscEstab>1</tpInscEstab>"
            "<nrInscEstab>06157250000116</nrInscEstab><boletim><nrBoletim>0001</nrBoletim>"
            "<tpCompeticao>1</tpCompeticao><categEvento>2</categEvento><modDesportiva>Futebol</modDesportiva>"
            "<nomeCompeticao>Campeonato Estadual</nomeCompeticao><cnpjMandante>06157250000116</cnpjMandante>"
            "<cnpjVisitante>11222333000181</cnpjVisitante><nomeVisitante>Clube Visitante</nomeVisitante>"
            "<pracaDesportiva>Estadio Municipal</pracaDesportiva><codMunic>0355030</codMunic><uf>RJ</uf>"
            "<qtdePagantes>0</qtdePagantes><qtdeNaoPagantes>150</qtdeNaoPagantes>"
            "<receitaIngressos><tpIngresso>1</tpIngresso><descIngr>Arquibancada</descIngr>"
            "<qtdeIngrVenda>1000</qtdeIngrVenda><qtdeIngrVendidos>800</qtdeIngrVendidos>"
            "<qtdeIngrDev>5</qtdeIngrDev><precoIndiv>12,50</precoIndiv><vlrTotal>1234,56</vlrTotal>"
            "</receitaIngressos><outrasReceitas><tpReceita>2</tpReceita><vlrReceita>300,00</vlrReceita>"
            "<descReceita>Bar</descReceita></outrasReceitas></boletim>"
            "<receitaTotal><vlrReceitaTotal>1534,56</vlrReceitaTotal><vlrCP>0,00</vlrCP>"
            "<vlrReceitaClubes>1534,56</vlrReceitaClubes><vlrRetParc>76,73</vlrRetParc>"
            "<infoProc><tpProc>1</tpProc><nrProc>12345678901234567890</nrProc><codSusp>123</codSusp>"
            "<vlrCPSusp>10,00</vlrCPSusp></infoProc></receitaTotal></ideEstab></ideContri>");
  // The same amounts seen from the model: the INI's comma decimals are held as numbers, 12.5 and
  // 1234.56, and get their comma and two places back only when written.
  const r3010::TreceitaIngressosCollectionItem& ingr =
      *e.ideEstab.GetItem(0)->boletim.GetItem(0)->receitaIngressos.GetItem(0);
  EXPECT_DOUBLE_EQ(ingr.precoIndiv, 12.5);
  EXPECT_DOUBLE_EQ(ingr.vlrTotal, 1234.56);
}

// Separates the numeric rule of codMunic from what happens to the fields that may be missing.
TEST_F(ReinfR3010, CityCodeAndTheOptionalFields) {
  // A code of 0 and one that is not a number both leave the element out. A six-digit code gains a
  // leading zero, 355030 to 0355030, and a seven-digit one is written unchanged.
  struct {
    const char* codMunic;
    const char* esperado;
  } casos[] = {{"0", ""}, {"355030", "<codMunic>0355030</codMunic>"}, {"3550308", "<codMunic>3550308</codMunic>"},
               {"abc", ""}};
  for (const auto& caso : casos) {
    const std::string& xml = Ler(Trocar(Fixture(), "codMunic=355030", std::string("codMunic=") + caso.codMunic)).XML();
    // The window runs from the tag before codMunic to the tag after it. When the code is left out
    // the two must touch, which a plain search for the tag would not show.
    EXPECT_EQ(teste::Entre(xml, "</pracaDesportiva>", "<uf>"),
              std::string("</pracaDesportiva>") + caso.esperado + "<uf>")
        << caso.codMunic;
  }
  // Without uf the bulletin is from SP; the optional texts go when empty.
  r3010::TevtEspDesportivo& e =
      Ler(Trocar(Trocar(Trocar(Fixture(), "uf=RJ\n", ""), "cnpjVisitante=11222333000181", "cnpjVisitante="),
                 "vlrCPSuspTotal=0", "vlrCPSuspTotal=5"));
  // Trocar removed the uf line together with its line break, so the key is truly missing and not
  // merely empty.
  EXPECT_NE(e.XML().find("<codMunic>0355030</codMunic><uf>SP</uf>"), std::string::npos);
  EXPECT_EQ(e.XML().find("<cnpjVisitante>"), std::string::npos);
  // vlrCP is written even at zero, while vlrCPSuspTotal appears only with a value: the fixture's 0
  // leaves it out and the 5 given here writes 5,00 right after vlrCP.
  EXPECT_NE(e.XML().find("<vlrCP>0,00</vlrCP><vlrCPSuspTotal>5,00</vlrCPSuspTotal>"), std::string::npos);
}

// The receipt key is slipped into the INI by replacing indRetif with two lines. It reaches the XML
// only when the rectification code is 2, not when the code is unknown.
TEST_F(ReinfR3010, RectificationWritesTheReceiptBeforeTheDate) {
  r3010::TevtEspDesportivo& e =
      Ler(Trocar(Fixture(), "indRetif=1", "indRetif=2\nnrRecibo=1-00-1234-123456-1"));
  EXPECT_NE(e.XML().find("<indRetif>2</indRetif><nrRecibo>1-00-1234-123456-1</nrRecibo><dtApuracao>2024-03-15"),
            std::string::npos);
  // An unknown rectification code reads as the first value: no receipt.
  EXPECT_EQ(Ler(Trocar(Fixture(), "indRetif=1", "indRetif=7\nnrRecibo=1-00")).XML().find("<nrRecibo>"),
            std::string::npos);
}

// A missing date and an unreadable one end differently: the first still gives an XML, with an
// alert, and the second raises.
TEST_F(ReinfR3010, CalculationDate) {
  r3010::TevtEspDesportivo& sem = Ler(Trocar(Fixture(), "dtApuracao=15/03/2024\n", ""));
  // Zero stands for no date. The element is then written empty and not dropped, and the alert
  // names it.
  EXPECT_EQ(sem.ideEvento.dtApuracao, 0);
  EXPECT_NE(sem.XML().find("<dtApuracao></dtApuracao>"), std::string::npos);
  EXPECT_NE(Alertas(sem).find("dtApuracao: Nenhum valor informado"), std::string::npos) << Alertas(sem);
  // The event is created here and kept by pointer because a raising Ler would return nothing to
  // look at. After the failure its XML is still empty, so reading stopped before anything was
  // generated.
  r3010::TevtEspDesportivo* ruim = &lista.New().evtEspDesportivo();
  EXPECT_NE(teste::Erro([&] { ruim->LerArqIni(Trocar(Fixture(), "dtApuracao=15/03/2024", "dtApuracao=ontem")); }),
            "");
  EXPECT_EQ(ruim->XML(), "");
}

// The reader is strict with amounts and lenient with whole numbers: "muito" in vlrRetParc raises,
// but "muitos" in qtdeNaoPagantes becomes 0 and is written as 0.
TEST_F(ReinfR3010, AmountsThatAreNoNumberRaiseIntegersReadAsZero) {
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrRetParc=76,73", "vlrRetParc=muito")); }), "");
  r3010::TevtEspDesportivo& e = Ler(Trocar(Fixture(), "qtdeNaoPagantes=150", "qtdeNaoPagantes=muitos"));
  EXPECT_NE(e.XML().find("<qtdeNaoPagantes>0</qtdeNaoPagantes>"), std::string::npos);
}

// A list ends at the first number whose section is missing, or whose first key is empty or FIM.
// Later sections are not looked for, even when they exist.
TEST_F(ReinfR3010, ListsEndAtTheFirstMissingOrFinalSection) {
  struct {
    const char* de;
    const char* por;
    int estabs;
    int boletins;
  } casos[] = {
      // No establishment: ideContri holds only the contributor.
      {"[ideEstab01]", "[outra01]", 0, 0},
      {"tpInscEstab=1", "tpInscEstab=FIM", 0, 0},
      {"tpInscEstab=1", "tpInscEstab=", 0, 0},
      // A gap ends the bulletins; the totals are still read.
      {"[boletim01001]", "[boletim01002]", 2, 0},
      {"nrBoletim=0001", "nrBoletim=FIM", 2, 0},
  };
  for (const auto& caso : casos) {
    // ideEstab02 is appended after the replacement, so it is valid in every row. Where the first
    // establishment is missing or final, the expected count is 0 and not 1, which shows that the
    // reader does not skip ahead to the second.
    r3010::TevtEspDesportivo& e = Ler(Trocar(Fixture(), caso.de, caso.por) + "\n[ideEstab02]\ntpInscEstab=1\n");
    // An ASSERT, because the lines below take item 0 of this list.
    ASSERT_EQ(e.ideEstab.Count(), caso.estabs) << caso.por;
    if (caso.estabs == 0) {
      EXPECT_EQ(teste::Entre(e.XML(), "<ideContri>", "</ideContri>"),
                "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideContri>");
      continue;
    }
    EXPECT_EQ(e.ideEstab.GetItem(0)->boletim.Count(), caso.boletins) << caso.por;
    // Ending the bulletin list early must not cost the establishment its totals, which are still
    // read from their own section.
    EXPECT_DOUBLE_EQ(e.ideEstab.GetItem(0)->receitaTotal.vlrRetParc, 76.73);
  }
  // The second establishment of the fixture plus ideEstab02: two, with
  // the second one's totals written as zeros.
  r3010::TevtEspDesportivo& dois = Ler(Fixture() + "\n[ideEstab02]\ntpInscEstab=1\nnrInscEstab=11222333000181\n");
  ASSERT_EQ(dois.ideEstab.Count(), 2);
  // An establishment without bulletins goes from its number straight to receitaTotal. Four totals
  // are written as 0,00, and vlrCPSuspTotal, being zero, is left out.
  EXPECT_NE(dois.XML().find("<nrInscEstab>11222333000181</nrInscEstab><receitaTotal><vlrReceitaTotal>0,00"
                            "</vlrReceitaTotal><vlrCP>0,00</vlrCP><vlrReceitaClubes>0,00</vlrReceitaClubes>"
                            "<vlrRetParc>0,00</vlrRetParc></receitaTotal></ideEstab>"),
            std::string::npos);
}

// A section's name is the chain of its parents' numbers followed by its own: two digits for the
// establishment, three for the bulletin and three for the item. receitaIngressos02002001 is thus
// item 1 of bulletin 2 of establishment 2. infoProc hangs directly on the establishment and uses
// two digits for each, as in infoProc0201.
TEST_F(ReinfR3010, NestedSectionsCarryEveryEnclosingNumber) {
  std::string ini = Fixture() +
                    "\n[ideEstab02]\ntpInscEstab=1\nnrInscEstab=11222333000181\n"
                    "[boletim02001]\nnrBoletim=21\n[boletim02002]\nnrBoletim=22\n"
                    "[receitaIngressos02002001]\ntpIngresso=3\ndescIngr=Camarote\n"
                    "[receitaIngressos02002002]\ntpIngresso=4\ndescIngr=Cadeira\n"
                    "[outrasReceitas02001001]\ntpReceita=5\ndescReceita=Outra\n"
                    "[infoProc0201]\ntpProc=2\nnrProc=999\n[infoProc0202]\ntpProc=3\nnrProc=998\n";
  r3010::TevtEspDesportivo& e = Ler(ini);
  ASSERT_EQ(e.ideEstab.Count(), 2);
  const r3010::TideEstabCollectionItem& segundo = *e.ideEstab.GetItem(1);
  ASSERT_EQ(segundo.boletim.Count(), 2);
  // Bulletin 1 has other revenue but no tickets, and bulletin 2 the reverse. An item filed under
  // the wrong parent would change one of these counts.
  EXPECT_EQ(segundo.boletim.GetItem(0)->receitaIngressos.Count(), 0);
  EXPECT_EQ(segundo.boletim.GetItem(0)->outrasReceitas.Count(), 1);
  EXPECT_EQ(segundo.boletim.GetItem(0)->outrasReceitas.GetItem(0)->tpReceita, TtpReceitaReinf::c5);
  ASSERT_EQ(segundo.boletim.GetItem(1)->receitaIngressos.Count(), 2);
  // The second ticket item, with type 4, shows that items keep the order of their numbers.
  EXPECT_EQ(segundo.boletim.GetItem(1)->receitaIngressos.GetItem(1)->tpIngresso, TtpIngressoReinf::c4);
  EXPECT_EQ(segundo.boletim.GetItem(1)->outrasReceitas.Count(), 0);
  ASSERT_EQ(segundo.receitaTotal.infoProc.Count(), 2);
  EXPECT_EQ(segundo.receitaTotal.infoProc.GetItem(1)->tpProc, TtpProcReinf::c3);
  // The first establishment keeps only its own.
  EXPECT_EQ(e.ideEstab.GetItem(0)->boletim.Count(), 1);
  EXPECT_EQ(e.ideEstab.GetItem(0)->receitaTotal.infoProc.Count(), 1);
}

TEST_F(ReinfR3010, EstablishmentsEndAtTheLastNumberTheWidthNames) {
  // The fixture's own first establishment is renamed away so that the loop can supply all of 01 to
  // 99 without repeating a section.
  std::string ini = Trocar(Fixture(), "[ideEstab01]", "[antes01]");
  for (int i = 1; i <= 99; ++i) ini += "\n[ideEstab" + Dois(i) + "]\ntpInscEstab=1\nnrInscEstab=06157250000116\n";
  // What a hundredth number would be cut to must not be read again.
  ini += "\n[ideEstab100]\ntpInscEstab=1\n[ideEstab10]\ntpInscEstab=1\n";
  // Two digits can name 99 establishments. Cut to two digits, 100 would turn into 10, find that
  // section and add an establishment that was already read.
  EXPECT_EQ(Ler(ini).ideEstab.Count(), 99);
}

// Builds the event in code, because lists of a thousand items are easier to grow through New than
// through INI sections. Each list is tried at its limit and one above it.
TEST_F(ReinfR3010, ListsOverTheirLimitsAreWrittenWholeWithOneAlert) {
  r3010::TevtEspDesportivo& e = lista.New().evtEspDesportivo();
  e.ideContri.nrInsc = "06157250000116";
  e.ideEvento.dtApuracao = vero::rtl::EncodeDate(2024, 3, 15);
  // Rebuilds the same event with the given list sizes and returns the occurrence alerts alone. All
  // nested lists hang on establishment 0, so estabs must be at least 1, and boletins must be at
  // least 1 whenever tickets or other revenue are asked for.
  const auto alertas = [&](int estabs, int boletins, int ingressos, int outras, int processos) {
    // Dropping the establishments drops everything nested in them, so each call starts from empty
    // lists.
    e.ideEstab.Clear();
    for (int i = 0; i < estabs; ++i) e.ideEstab.New()->nrInscEstab = "06157250000116";
    r3010::TideEstabCollectionItem& estab = *e.ideEstab.GetItem(0);
    for (int i = 0; i < boletins; ++i) estab.boletim.New()->nrBoletim = "1";
    for (int i = 0; i < ingressos; ++i) estab.boletim.GetItem(0)->receitaIngressos.New()->descIngr = "A";
    for (int i = 0; i < outras; ++i) estab.boletim.GetItem(0)->outrasReceitas.New()->descReceita = "B";
    for (int i = 0; i < processos; ++i) estab.receitaTotal.infoProc.New()->nrProc = "123";
    // The alerts pile up on the generator, so without this an earlier call's alerts would be
    // counted again.
    e.Gerador().ListaDeAlertas().Clear();
    e.GerarXML();
    // Going over a limit does not shorten the output: every item must still be found in the XML.
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<ideEstab>"), estabs);
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<boletim>"), boletins);
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<receitaIngressos>"), ingressos);
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<outrasReceitas>"), outras);
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProc>"), processos);
    // This text hides the fixture's list of events, also called lista, for the rest of the lambda.
    std::string lista;
    // Nearly bare items may raise alerts of other kinds, so only those about the number of
    // occurrences are collected.
    const vero::rtl::TStringList& todos = e.Gerador().ListaDeAlertas();
    for (int i = 0; i < todos.Count(); ++i)
      if (todos[i].find("Número de ocorrências") != std::string::npos) lista += todos[i] + "\n";
    return lista;
  };
  // Exactly at the limits, 25 establishments, 999 of each bulletin list and 50 processes, nothing
  // is reported.
  EXPECT_EQ(alertas(25, 999, 999, 999, 50), "");
  const char* texto = "Número de ocorrências maior que o máximo permitido - Máximo ";
  // One establishment too many gives a single alert that names the list and its maximum. The
  // equality also proves that the other lists stay silent.
  EXPECT_EQ(alertas(26, 1, 1, 0, 0), std::string("ideEstab: ") + texto + "25\n");
  EXPECT_EQ(alertas(1, 1, 0, 0, 51), std::string("infoProc: ") + texto + "50\n");
  // A bulletin's lists are judged before the bulletins of its establishment.
  EXPECT_EQ(alertas(1, 1000, 1000, 1000, 0), std::string("receitaIngressos: ") + texto + "999\n" +
                                                  "outrasReceitas: " + texto + "999\n" + "boletim: " + texto +
                                                  "999\n");
}

// Text that is not INI and a path that does not exist raise two different messages. The last check
// gives an existing path, so that the error for a missing file is not simply the result of any
// path.
TEST_F(ReinfR3010, BrokenIniTextAndMissingFileRaise) {
  EXPECT_EQ(teste::Erro([&] { Ler("<Reinf/>"); }), "String INI informada não é válida.");
  EXPECT_EQ(teste::Erro([&] { Ler("/nao/existe/r3010.ini"); }), "Arquivo: /nao/existe/r3010.ini não encontrado.");
  EXPECT_EQ(Ler(kFixture).ideEstab.GetItem(0)->boletim.GetItem(0)->nomeCompeticao, "Campeonato Estadual");
}

}  // namespace
